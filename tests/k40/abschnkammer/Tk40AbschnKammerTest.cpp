// The section chambers of the real distributor and separator planned on the demo database:
// their end kinds by link and product kind, lengths and offsets, the production offset over
// sections, the turned profile cut, volume and surface with end caps from the catalogue,
// drawings, solids and articles, and a product read back.

#include "k40/K40Fixtures.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenHYS.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerMK.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeWinkel.h"
#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/calculate/Tk40CalcKloepperbodenIntersection.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/stutzen/Tk40ExtraStutzen.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/productdef/TDB40ProductDefMaxStutzenDim.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/TNLEnumSuperValueTRtti.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/core/TNLSVPlane.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include "TestSupport.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/util/Format.h"
#include "ModelChange.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {

using nlib::TNLSuperValue;
using nlib::TypeInfo;
using nlib::TypeOf;
using namespace tdb40;

// Stand-in products, kept only for what no real product on the demo database reaches: a
// separator whose kind is none; a double-chamber distributor on a single-chamber definition
// (the moment between a kind change and the replacement of its ends); and a Calvex boiler
// double chamber with an automatic nozzle on an end face (the demo has no Calvex definition,
// and its boiler double chamber as the program plans it brings no automatic nozzle there).
// Every other test plans the real distributor or separator.

/// A separator whose kind the test sets, none included (a real separator always has one).
class AKHYS : public TestHYS {
    NL_OBJECT(AKHYS, TestHYS)
public:
    explicit AKHYS(nlib::TNLCustomNode* parent = nullptr)
        : TestHYS(parent), m_typ(new TSVHYSTyp(this, nlib::TNLValidateEvent(this, &AKHYS::ValidateTyp)))
    {
    }
    TSVHYSTyp* GetSVHYSTyp() const override { return m_typ; }
    void ValidateIsHYS(TNLSuperValue* ASender, bool& AValid) override
    {
        static_cast<nlib::TNLSVBoolean*>(ASender)->SetTypedValue(true);
        AValid = true;
    }

private:
    void ValidateTyp(TNLSuperValue*, bool& AValid) { AValid = true; }
    TSVHYSTyp* m_typ;
};

/// A distributor that is a double chamber whatever its definition (a real one offers only
/// double-chamber definitions to that kind), Calvex when the test says so.
class AKDKVerteiler : public TestVerteiler {
    NL_OBJECT(AKDKVerteiler, TestVerteiler)
public:
    explicit AKDKVerteiler(nlib::TNLCustomNode* parent = nullptr)
        : TestVerteiler(parent), m_calvex(new nlib::TNLSVBoolean(this, nlib::TNLValidateEvent(this, &AKDKVerteiler::ValidateCalvex)))
    {
    }
    nlib::TNLSVBoolean* GetSVIsCalvex() const override { return m_calvex; }
    void ValidateIsVerteiler(TNLSuperValue* ASender, bool& AValid) override { Set(ASender, AValid, true); }
    void ValidateIsDoppelkammer(TNLSuperValue* ASender, bool& AValid) override { Set(ASender, AValid, true); }
    bool Calvex = false;

private:
    static void Set(TNLSuperValue* ASender, bool& AValid, bool AWert)
    {
        static_cast<nlib::TNLSVBoolean*>(ASender)->SetTypedValue(AWert);
        AValid = true;
    }
    void ValidateCalvex(TNLSuperValue* ASender, bool& AValid) { Set(ASender, AValid, Calvex); }
    nlib::TNLSVBoolean* m_calvex;
};

NL_REGISTER_CLASS(AKHYS, "K40AbschnKammerTest") {}
// The test's setting is stored, so that it goes with the product into every update's copy.
NL_REGISTER_CLASS(AKDKVerteiler, "K40AbschnKammerTest")
{
    c.Field(u"Calvex", &AKDKVerteiler::Calvex).IO();
}

void RegisterAbschnKammerTestTypes()
{
    kp7test::RegisterSamplePhase<AKHYS, AKDKVerteiler>(u"K40AbschnKammerTest");
}

namespace {

using Kind = Tk40AbschnVerknTyp;

const TypeInfo* LinkKlasse(Kind AKind)
{
    switch (AKind) {
    case Kind::Abschluss:
        return &TypeOf<Tk40AbschlussAbschnVerkn>();
    case Kind::Verbindung:
        return &TypeOf<Tk40VerbindungAbschnVerkn>();
    case Kind::Winkel:
        return &TypeOf<Tk40WinkelAbschnVerkn>();
    default:
        return &TypeOf<Tk40AbschnittVerknuepfung>();
    }
}

/// The section chambers of the real distributor and separator on a database of the suite's
/// own: tests add end caps to its catalogue and change definitions, and put them back.
class K40AbschnKammer : public OwnDemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
        // The database is shared by the suite: what a test added or changed is put back.
        for (auto it = zusatz.rbegin(); it != zusatz.rend(); ++it)
            it->first->Delete(it->second);
        zusatz.clear();
        for (auto it = zurueck.rbegin(); it != zurueck.rend(); ++it)
            (*it)();
        zurueck.clear();
    }

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }

    /// The demo database's distributor or separator definition of the name.
    TCustomVerteilerDef* DemoDef(const QString& name)
    {
        std::function<TCustomVerteilerDef*(nlib::TNLCustomNode*)> suche = [&](nlib::TNLCustomNode* n) -> TCustomVerteilerDef* {
            if (auto* d = dynamic_cast<TCustomVerteilerDef*>(n); d && d->GetName() == name)
                return d;
            if (dynamic_cast<TTDBBauteilGrp*>(n))
                return nullptr;
            for (int32_t i = 0; i < n->GetCount(); ++i)
                if (nlib::TNLCustomNode* c = n->GetItem(i))
                    if (TCustomVerteilerDef* d = suche(c))
                        return d;
            return nullptr;
        };
        return suche(TDB()->Root());
    }

    /// A steel square end cap added to a list of the catalogue for this test.
    TBauEndboden* Kappe(TBauEndbodenLinkList* (TBauEndbodenGrp::*AListe)() const, double B, double H, double s,
                        bool individuell = false)
    {
        TBauEndbodenLinkList* liste = (TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->EndbodenGrp()->*AListe)();
        TBauEndboden* e = liste->Add();
        e->SetBreite(B);
        e->SetHoehe(H);
        e->SetWandst(s);
        e->SetPruefdruck(16);
        e->SetIndividuell(individuell);
        zusatz.emplace_back(liste, liste->GetCount() - 1);
        return e;
    }

    /// The end-face nozzle limits of a round-tube definition, standard (welded in directly from
    /// there on) and reduced (reduced to from there on), for this test: the demo's definitions
    /// set none.
    void StirnGrenzen(const QString& defName, int32_t standard, int32_t reduziert)
    {
        auto* def = dynamic_cast<TVerteilerDef*>(DemoDef(defName));
        auto* dim = def ? dynamic_cast<TMaxStutzenDimRundrohr*>(def->CustomMaxStutzenDim()) : nullptr;
        ASSERT_NE(dim, nullptr) << "no round-tube definition " << defName.toStdString();
        TEndbodenRundMaxStuDim* e = dim->Endboden();
        zurueck.push_back([e, s = e->Standard(), r = e->Reduziert()] {
            e->SetStandard(s);
            e->SetReduziert(r);
        });
        e->SetStandard(standard);
        e->SetReduziert(reduziert);
    }

    /// The real distributor of the demo definition's kind on that definition, its run a link of
    /// the first kind, then per length a section and a link of the next kind, as the program
    /// inserts them before the closing link. A section with ends at both sides is as long as
    /// their end distances, one without an end at some side as its top row's nozzle at half the
    /// length and the row's end distance. None when a step is refused.
    Tk40Verteiler* Plan(const QString& defName, const std::vector<double>& laengen, const std::vector<Kind>& links)
    {
        TCustomVerteilerDef* def = DemoDef(defName);
        EXPECT_NE(def, nullptr) << "no demo definition " << defName.toStdString();
        Tk40Verteiler* p = def ? RealVerteiler(modul, def->VerteilerTyp(), defName) : nullptr;
        if (!p)
            return nullptr;
        const bool aufgebaut = Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            for (size_t i = 1; i < laengen.size(); ++i) {
                const int32_t ende = liste->Count();
                liste->Insert(ende - 1, LinkKlasse(links.at(i)));
                liste->Insert(ende, &p->VerAbschnittClass());
            }
            if (links.front() != Kind::Abschluss) {
                liste->Delete(0);
                liste->Insert(0, LinkKlasse(links.front()));
            }
            if (links.back() != Kind::Abschluss) {
                liste->Delete(liste->Count() - 1);
                liste->Add(LinkKlasse(links.back()));
            }
        });
        EXPECT_TRUE(aufgebaut) << Seen();
        if (!aufgebaut)
            return nullptr;
        // The lengths in one change.
        const bool lang = Change([&] {
            for (size_t i = 0; i < laengen.size(); ++i)
                SetzeLaenge(Abschnitt(p, int32_t(i)), laengen[i]);
        });
        EXPECT_TRUE(lang) << Seen();
        bool gleich = lang;
        for (size_t i = 0; i < laengen.size(); ++i) {
            EXPECT_DOUBLE_EQ(Abschnitt(p, int32_t(i))->GetSVLaenge()->TypedValue(), laengen[i]) << "section " << i;
            gleich = gleich && std::fabs(Abschnitt(p, int32_t(i))->GetSVLaenge()->TypedValue() - laengen[i]) < 1e-9;
        }
        return gleich ? p : nullptr;
    }

    /// Sets the section's length in one change (see Plan); false when refused or missed.
    bool Laenge(Tk40Product* p, int32_t i, double laenge)
    {
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(Abschnitt(p, i));
        EXPECT_NE(a, nullptr);
        if (!a)
            return false;
        const bool genommen = Change([&] { SetzeLaenge(a, laenge); });
        EXPECT_TRUE(genommen) << Seen();
        EXPECT_DOUBLE_EQ(a->GetSVLaenge()->TypedValue(), laenge) << "section " << i;
        return genommen && std::fabs(a->GetSVLaenge()->TypedValue() - laenge) < 1e-9;
    }

    /// What sets a distributor section's length, in a change (see Plan).
    static void SetzeLaenge(Tk40Abschnitt* abschnitt, double laenge)
    {
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(abschnitt);
        ASSERT_NE(a, nullptr);
        if (a->GetEndeLinks() && a->GetEndeRechts()) {
            a->GetEndeLinks()->GetSVStuAbstand()->SetTypedValue(laenge / 2);
            a->GetEndeRechts()->GetSVStuAbstand()->SetTypedValue(laenge / 2);
            return;
        }
        if (a->GetPrimaryList()->GetStutzenCount() == 0)
            a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        Tk40AbstandStutzenList* r = a->GetPrimaryList();
        r->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(laenge / 2);
        r->GetAbstStutzen(r->GetCount() - 1)->SVSollAbstand()->SetTypedValue(laenge / 2);
    }

    static TCustomDimension* DN(int32_t wert)
    {
        TRohrDimensionList* dims = TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList();
        for (int32_t i = 0; i < dims->GetCount(); ++i)
            if (auto* dim = dynamic_cast<TCustomDimension*>(dims->GetItem(i)); dim && dim->Wert() == wert)
                return dim;
        return nullptr;
    }
    /// An extra nozzle of the section at that side on the chamber, of the size and diameter.
    Tk40Stutzen* EndStutzen(Tk40Product* p, int32_t abschnitt, nlib::TNLSide seite, int32_t kammer, int32_t dn,
                            double durchm)
    {
        Tk40Stutzen* s = nullptr;
        EXPECT_TRUE(Change([&] {
            s = static_cast<Tk40Stutzen*>(Abschnitt(p, abschnitt)->GetSVExtraList()->Add(&TypeOf<Tk40VerExtraStutzen>()));
            s->GetSVVerteilerSeite()->SetTypedValue(seite);
            s->GetSVKammerIndex()->SetTypedValue(kammer);
            s->GetSVDimension()->SetTypedObject(DN(dn));
            s->GetSVAnschlussDurchm()->SetTypedValue(durchm);
            s->GetSVDimDurchm()->SetTypedValue(durchm);
        })) << Seen();
        return s;
    }

    /// The real distributor changed to the kind and the definition of the demo definition's name.
    bool Umstellen(Tk40Verteiler* p, const QString& defName)
    {
        TCustomVerteilerDef* def = DemoDef(defName);
        EXPECT_NE(def, nullptr);
        return def && Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(def->VerteilerTyp()); }) &&
               Change([&] { p->GetSVVerteilerDefLink()->SetTypedObject(dynamic_cast<TVerteilerDef*>(def)); });
    }

    /// Takes the separators' caps (the small one's are single-chamber caps) and the dished heads
    /// out of reach of every search for this test: a catalogue that has none of them.
    void OhneKappen()
    {
        TBauEndbodenGrp* grp = TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->EndbodenGrp();
        for (TBauEndbodenLinkList* liste : {grp->HYSEndbList(), grp->EinkList()})
        for (int32_t i = 0; i < liste->GetCount(); ++i)
            if (auto* t = dynamic_cast<TBauEndboden*>(liste->GetItem(i))) {
                zurueck.push_back([t, b = t->Breite(), h = t->Hoehe()] {
                    t->SetBreite(b);
                    t->SetHoehe(h);
                });
                t->SetBreite(1e6);
                t->SetHoehe(1e6);
            }
        for (int32_t i = 0; i < grp->KloepperbList()->GetCount(); ++i)
            if (auto* t = dynamic_cast<TBauCustomRundrohrEBO*>(grp->KloepperbList()->GetItem(i))) {
                zurueck.push_back([t, d = t->Durchmesser()] { t->SetDurchmesser(d); });
                t->SetDurchmesser(1e6);
            }
    }

    /// The real separator of the kind on the demo definition of the name (the kind's first when
    /// none is named).
    Tk40HYS* PlanHYS(THYSTyp typ, const QString& defName = {})
    {
        nlib::TNLCustomListNode* list = TDB()->Root()->HYSDefGrp()->StahlHYSGrp()->GetHYSDefLinkList(typ);
        int32_t index = defName.isEmpty() ? 0 : -1;
        for (int32_t i = 0; index < 0 && list && i < list->GetCount(); ++i)
            if (list->GetItem(i)->GetName() == defName)
                index = i;
        EXPECT_GE(index, 0) << "no separator definition " << defName.toStdString();
        return index < 0 ? nullptr : RealHYS(modul, typ, index);
    }

    /// A stand-in product of the class (see above) with test sections of the lengths set.
    template<class P>
    P* StandIn(const std::vector<double>& laengen, const std::vector<Kind>& links, const QString& defName = {})
    {
        auto* p = modul.AddChild<P>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        EXPECT_TRUE(Change([&] {
            if (!defName.isEmpty())
                p->GetSVCustomVerteilerDef()->SetTypedObject(DemoDef(defName));
            else
                p->GetSVDefaultKammerCount()->SetTypedValue(1);
            p->GetSVPruefdruck()->SetTypedValue(10);
        })) << Seen();
        EXPECT_TRUE(Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(LinkKlasse(links.at(0)));
            for (size_t i = 0; i < laengen.size(); ++i) {
                auto* a = static_cast<TestAbschnitt*>(liste->Add(&TypeOf<TestAbschnitt>()));
                a->GetSVLaenge()->SetTypedValue(laengen[i]);
                liste->Add(LinkKlasse(links.at(i + 1)));
            }
        })) << Seen();
        return p;
    }

    static Tk40Abschnitt* Abschnitt(Tk40Product* p, int32_t i) { return p->GetAbschnittList()->GetAbschnitt(i); }
    static Tk40AbschnKammer* AK(Tk40Product* p, int32_t abschnitt, int32_t kammer = 0)
    {
        return Abschnitt(p, abschnitt)->GetAbschnKammerList()->GetListItem(kammer);
    }
    /// The distributor's end-cap end of the first chamber.
    static Tk40AbschnKammerEndeEndbodenVer* KappenEnde(Tk40Product* p, int32_t abschnitt, bool rechts)
    {
        Tk40AbschnKammer* ak = AK(p, abschnitt);
        return dynamic_cast<Tk40AbschnKammerEndeEndbodenVer*>(rechts ? ak->EndeRechts() : ak->EndeLinks());
    }
    /// The product written and read back into a new product of its class in the module, validated.
    template<class P>
    P* Wiedergelesen(P* p)
    {
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        {
            nlib::TNLBinWriter writer(&out);
            writer.Save(p);
        }
        auto* geladen = modul.AddChild<P>();
        QBuffer in;
        in.setData(out.data());
        in.open(QIODevice::ReadOnly);
        nlib::TNLBinReader reader(&in);
        nlib::TObject* object = geladen;
        reader.Load(object, &modul);
        EXPECT_EQ(object, geladen);
        return geladen;
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
    std::vector<std::pair<TBauEndbodenLinkList*, int32_t>> zusatz;
    std::vector<std::function<void()>> zurueck;
};

const TypeInfo* KlasseVon(const nlib::TNLCustomNode* n) { return n ? &n->ClassType() : nullptr; }

TEST_F(K40AbschnKammer, SectionChambersFollowTheChamberCountAndAreNamedBySection)
{
    auto* p = Plan(u"EK-100"_s, {1000, 500}, {Kind::Abschluss, Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetKammerList()->GetCount(), 1);
    ASSERT_TRUE(Umstellen(p, u"DK-1"_s)) << Seen();
    ASSERT_EQ(p->GetKammerList()->GetCount(), 2);
    for (int32_t a = 0; a < 2; ++a) {
        Tk40AbschnKammerList* liste = Abschnitt(p, a)->GetAbschnKammerList();
        ASSERT_EQ(liste->GetCount(), 2);
        EXPECT_EQ(liste->GetName(), u"AbschnittKammerList"_s);
        for (int32_t k = 0; k < 2; ++k) {
            Tk40AbschnKammer* ak = liste->GetListItem(k);
            SCOPED_TRACE(a * 10 + k);
            EXPECT_EQ(liste->GetAbschnKammerIntf(k), ak);
            EXPECT_EQ(ak->GetCount(), 2);
            EXPECT_EQ(ak->GetItem(0), ak->EndeLinks());
            EXPECT_EQ(ak->GetItem(1), ak->EndeRechts());
            EXPECT_EQ(ak->GetItem(2), nullptr);
            EXPECT_TRUE(ak->GetIsItemValid(2));
            ASSERT_NE(ak->EndeLinks(), nullptr);
            EXPECT_EQ(ak->EndeLinks()->GetSeite(), nlib::TNLSide::Left);
            EXPECT_EQ(ak->EndeRechts()->GetSeite(), nlib::TNLSide::Right);
            EXPECT_EQ(ak->EndeLinks()->KammerIndex(), k);
            EXPECT_EQ(ak->EndeLinks()->KammerCount(), 2);
            EXPECT_EQ(ak->EndeLinks()->GetName(), u"Kammerende links"_s);
            EXPECT_EQ(ak->EndeRechts()->GetName(), u"Kammerende rechts"_s);
            // The chamber's cross-section is the section chamber's.
            Ik40Kammer* kammer = nullptr;
            ASSERT_TRUE(ak->ValidGetKammerIntf(kammer));
            EXPECT_EQ(kammer, static_cast<Ik40Kammer*>(p->GetKammerList()->GetListItem(k)));
            EXPECT_DOUBLE_EQ(ak->GetSVBreite()->TypedValue(), kammer->GetSVBreite()->TypedValue());
            EXPECT_DOUBLE_EQ(ak->GetSVHoehe()->TypedValue(), kammer->GetSVHoehe()->TypedValue());
            EXPECT_DOUBLE_EQ(ak->GetSVWandst()->TypedValue(), kammer->GetSVWandst()->TypedValue());
            EXPECT_DOUBLE_EQ(ak->GetSVProfilRadius1()->TypedValue(), kammer->GetSVRadius1()->TypedValue());
            EXPECT_DOUBLE_EQ(ak->GetSVLowZ()->TypedValue(), kammer->GetSVLowZ()->TypedValue());
            EXPECT_DOUBLE_EQ(ak->GetSVHighZ()->TypedValue(), kammer->GetSVHighZ()->TypedValue());
            EXPECT_DOUBLE_EQ(ak->GetSVCenterZ()->TypedValue(),
                             (kammer->GetSVLowZ()->TypedValue() + kammer->GetSVHighZ()->TypedValue()) / 2);
            Ik40AbschnKammerEnde* ende = nullptr;
            EXPECT_TRUE(ak->ValidGetAbschnKammerEndeIntf(nlib::TNLSide::Right, ende));
            EXPECT_EQ(ende, static_cast<Ik40AbschnKammerEnde*>(ak->EndeRechts()));
            EXPECT_FALSE(ak->ValidGetAbschnKammerEndeIntf(nlib::TNLSide::Above, ende));
            EXPECT_EQ(ende, nullptr);
        }
        Tk40AbschnKammerEnde* keins = AK(p, 0)->EndeLinks();
        EXPECT_TRUE(liste->ValidGetAbschnKammerEnde(-1, nlib::TNLSide::Left, keins));
        EXPECT_EQ(keins, nullptr);
    }
    EXPECT_EQ(AK(p, 1, 1)->GetName(), u"Kammer B2"_s);
    EXPECT_EQ(AK(p, 0, 0)->GetName(), u"Kammer A1"_s);
    Ik40AbschnKammer* vorher = nullptr;
    EXPECT_TRUE(AK(p, 1, 1)->ValidGetPrevAbschnKammerIntf(vorher));
    EXPECT_EQ(vorher, static_cast<Ik40AbschnKammer*>(AK(p, 0, 1)));
    EXPECT_TRUE(AK(p, 0, 1)->ValidGetPrevAbschnKammerIntf(vorher));
    EXPECT_EQ(vorher, nullptr);

    // Back to one chamber: the second section chambers go.
    ASSERT_TRUE(Umstellen(p, u"EK-100"_s)) << Seen();
    EXPECT_EQ(Abschnitt(p, 0)->GetAbschnKammerList()->GetCount(), 1);
}

struct EndKindCase {
    const char* Name;
    const char16_t* Def;    // distributor definition; empty: a separator or a plain product
    int HYS;                // -1: a distributor; else the separator kind (one section)
    bool Plain;             // the stand-in product that is neither distributor nor separator
    Kind Mitte;             // the link between the two sections
    const TypeInfo* Aussen; // the ends at the closing links
    const TypeInfo* Innen;  // the ends at the middle link
};

TEST_F(K40AbschnKammer, EndKindsFollowTheLinkAndTheProductKind)
{
    const TypeInfo* mk = &TypeOf<Tk40AbschnKammerEndeEndbodenVerMK>();
    const EndKindCase cases[] = {
        {"single chamber", u"EK-100", -1, false, Kind::Abschluss, mk, mk},
        {"double chamber", u"DK-1", -1, false, Kind::Abschluss, &TypeOf<Tk40AbschnKammerEndeEndbodenVerDK>(),
         &TypeOf<Tk40AbschnKammerEndeEndbodenVerDK>()},
        {"round tube", u"RR-168", -1, false, Kind::Abschluss, &TypeOf<Tk40AbschnKammerEndeEndbodenVerRR>(),
         &TypeOf<Tk40AbschnKammerEndeEndbodenVerRR>()},
        {"connection point", u"EK-100", -1, false, Kind::Verbindung, mk, mk},
        {"angle link", u"EK-100", -1, false, Kind::Winkel, mk, &TypeOf<Tk40AbschnKammerEndeWinkel>()},
        {"plain link", u"EK-100", -1, false, Kind::None, mk, nullptr},
        {"small separator", u"", int(THYSTyp::hysKlein), false, Kind::Abschluss,
         &TypeOf<Tk40AbschnKammerEndeEndbodenHYSKlein>(), &TypeOf<Tk40AbschnKammerEndeEndbodenHYSKlein>()},
        {"square separator with opening", u"", int(THYSTyp::hysVierkantROe), false, Kind::Abschluss,
         &TypeOf<Tk40AbschnKammerEndeEndbodenHYSVierkant>(), &TypeOf<Tk40AbschnKammerEndeEndbodenHYSVierkant>()},
        {"square separator", u"", int(THYSTyp::hysVierkant), false, Kind::Abschluss,
         &TypeOf<Tk40AbschnKammerEndeEndbodenHYSVierkant>(), &TypeOf<Tk40AbschnKammerEndeEndbodenHYSVierkant>()},
        {"round separator with opening", u"", int(THYSTyp::hysRundROe), false, Kind::Abschluss,
         &TypeOf<Tk40AbschnKammerEndeEndbodenHYSRund>(), &TypeOf<Tk40AbschnKammerEndeEndbodenHYSRund>()},
        // No real product reaches these two: on the stand-ins.
        {"separator without kind", u"", int(THYSTyp::hysNone), false, Kind::Abschluss, nullptr, nullptr},
        {"neither", u"", -1, true, Kind::Abschluss, nullptr, nullptr},
    };
    for (const EndKindCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Kind> links{Kind::Abschluss, c.Mitte, Kind::Abschluss};
        Tk40Product* p = nullptr;
        bool zweiAbschnitte = true;
        if (c.HYS == int(THYSTyp::hysNone)) {
            auto* hys = StandIn<AKHYS>({1000, 500}, links);
            ASSERT_TRUE(Change([&] { hys->GetSVHYSTyp()->SetTypedValue(THYSTyp::hysNone); })) << Seen();
            p = hys;
        } else if (c.HYS >= 0) {
            p = PlanHYS(THYSTyp(c.HYS));
            zweiAbschnitte = false;
        } else if (c.Plain) {
            p = StandIn<TestVerteiler>({1000, 500}, links);
        } else {
            p = Plan(QString::fromUtf16(c.Def), {1000, 500}, links);
        }
        ASSERT_NE(p, nullptr);
        ASSERT_GE(Abschnitt(p, 0)->GetAbschnKammerList()->GetCount(), 1);
        EXPECT_EQ(KlasseVon(AK(p, 0)->EndeLinks()), c.Aussen);
        if (zweiAbschnitte) {
            EXPECT_EQ(KlasseVon(AK(p, 0)->EndeRechts()), c.Innen);
            EXPECT_EQ(KlasseVon(AK(p, 1)->EndeLinks()), c.Innen);
            EXPECT_EQ(KlasseVon(AK(p, 1)->EndeRechts()), c.Aussen);
        } else {
            EXPECT_EQ(KlasseVon(AK(p, 0)->EndeRechts()), c.Aussen);
        }
        // Whatever the kind, every value of the section chamber is valid and an absent end
        // counts as one adding nothing.
        Tk40AbschnKammer* ak = AK(p, 0);
        for (nlib::TNLSVDouble* v : {ak->GetSVKammerLaenge(), ak->GetSVProfilLaenge(), ak->GetSVLowX(), ak->GetSVHighX(),
                                     ak->GetSVMinAnschlussXPos(), ak->GetSVMaxAnschlussXPos(),
                                     ak->GetSVLichtesVolumen(), ak->GetSVAussenFlaeche()})
            EXPECT_TRUE(v->IsValid());
        // The chamber runs over the section and the ends' chamber offsets.
        const double L = Abschnitt(p, 0)->GetSVLaenge()->TypedValue();
        EXPECT_DOUBLE_EQ(L, zweiAbschnitte ? 1000 : static_cast<Tk40HYS*>(p)->HYSDef()->GesamtLaenge());
        const auto offset = [](Tk40AbschnKammerEnde* e) { return e ? e->GetSVKammerOffset()->TypedValue() : 0.0; };
        EXPECT_DOUBLE_EQ(ak->GetSVKammerLaenge()->TypedValue(), L + offset(ak->EndeLinks()) + offset(ak->EndeRechts()));
        EXPECT_DOUBLE_EQ(ak->GetSVHighX()->TypedValue(), L + offset(ak->EndeRechts()));
        // Connections run to the section's length less the right end's connection offset.
        const double rechts = ak->EndeRechts() ? ak->EndeRechts()->GetSVAnschlussXOffset()->TypedValue() : 0.0;
        EXPECT_DOUBLE_EQ(ak->GetSVMaxAnschlussXPos()->TypedValue(), L - rechts);
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnKammer, RevalidatingKeepsTheEndsAndAKindChangeReplacesThem)
{
    const TypeInfo* mk = &TypeOf<Tk40AbschnKammerEndeEndbodenVerMK>();
    const TypeInfo* winkel = &TypeOf<Tk40AbschnKammerEndeWinkel>();
    auto* p = Plan(u"EK-100"_s, {1000, 500}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(KlasseVon(AK(p, 0)->EndeLinks()), mk);
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Laenge(p, 0, 900));
    EXPECT_EQ(KlasseVon(AK(p, 0)->EndeLinks()), mk);
    EXPECT_EQ(KlasseVon(AK(p, 0)->EndeRechts()), winkel);
    EXPECT_EQ(AK(p, 0)->EndeRechts()->GetSeite(), nlib::TNLSide::Right);
    EXPECT_DOUBLE_EQ(AK(p, 0)->EndeRechts()->GetSVPosX()->TypedValue(), 900);

    // A double chamber closes with the double-chamber ends; the angle end stays.
    ASSERT_TRUE(Umstellen(p, u"DK-1"_s)) << Seen();
    EXPECT_EQ(KlasseVon(AK(p, 0)->EndeLinks()), &TypeOf<Tk40AbschnKammerEndeEndbodenVerDK>());
    EXPECT_EQ(KlasseVon(AK(p, 0, 1)->EndeLinks()), &TypeOf<Tk40AbschnKammerEndeEndbodenVerDK>());
    EXPECT_EQ(KlasseVon(AK(p, 0)->EndeRechts()), winkel);
    EXPECT_EQ(AK(p, 0)->EndeLinks()->GetSeite(), nlib::TNLSide::Left);
}

TEST_F(K40AbschnKammer, UserOffsetsOfAnEndSurviveRevalidationAndAKindChange)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    ASSERT_NE(KappenEnde(p, 0, false), nullptr);
    ASSERT_TRUE(Change([&] { KappenEnde(p, 0, false)->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Laenge(p, 0, 800));
    ASSERT_NE(KappenEnde(p, 0, false), nullptr);
    EXPECT_DOUBLE_EQ(KappenEnde(p, 0, false)->GetSVKammerOffset()->TypedValue(), 5);
    EXPECT_DOUBLE_EQ(AK(p, 0)->GetSVKammerLaenge()->TypedValue(), 805);
    // A plain link at that side takes the end away, and with it what the user set in it.
    ASSERT_TRUE(Change([&] {
        p->GetSVAbschnittList()->Delete(0);
        p->GetSVAbschnittList()->Insert(0, &TypeOf<Tk40AbschnittVerknuepfung>());
    })) << Seen();
    EXPECT_EQ(AK(p, 0)->EndeLinks(), nullptr);
    EXPECT_DOUBLE_EQ(AK(p, 0)->GetSVKammerLaenge()->TypedValue(), Abschnitt(p, 0)->GetSVLaenge()->TypedValue());
}

TEST_F(K40AbschnKammer, LengthsAndPositionsAddTheEndsOffsets)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {1000, 500}, {Kind::Abschluss, Kind::None, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Change([&] {
        for (bool rechts : {false, true}) {
            Tk40AbschnKammerEndeEndbodenVer* e = KappenEnde(p, rechts ? 1 : 0, rechts);
            e->GetSVKammerOffset()->SetTypedValue(5);
            e->GetSVProfilOffset()->SetTypedValue(2);
        }
    })) << Seen();
    Tk40AbschnKammerEndeEndbodenVer* links = KappenEnde(p, 0, false);
    ASSERT_NE(links, nullptr);
    Tk40AbschnKammer* ak = AK(p, 0);
    EXPECT_EQ(ak->EndeRechts(), nullptr);
    EXPECT_DOUBLE_EQ(links->GetSVPosX()->TypedValue(), -5);
    EXPECT_DOUBLE_EQ(links->GetSVGesamtOffset()->TypedValue(), 7);
    for (nlib::TNLSVDouble* v : {links->GetSVFertigungOffset(), links->GetSVSchnittOffset(), links->GetSVNeutralFertOffset()})
        EXPECT_DOUBLE_EQ(v->TypedValue(), 7);
    EXPECT_DOUBLE_EQ(links->GetSVStuMinEndAbstand()->TypedValue(), 2);
    EXPECT_DOUBLE_EQ(links->GetSVAnschlussXOffset()->TypedValue(), 2);
    EXPECT_DOUBLE_EQ(ak->GetSVAbschnittLaenge()->TypedValue(), 1000);
    EXPECT_DOUBLE_EQ(ak->GetSVKammerLaenge()->TypedValue(), 1005);
    EXPECT_DOUBLE_EQ(ak->GetSVProfilLaenge()->TypedValue(), 1007);
    EXPECT_DOUBLE_EQ(ak->GetSVProfilFertigungLaenge()->TypedValue(), 1007);
    EXPECT_DOUBLE_EQ(ak->GetSVLowX()->TypedValue(), -5);
    EXPECT_DOUBLE_EQ(ak->GetSVHighX()->TypedValue(), 1000);
    EXPECT_DOUBLE_EQ(ak->GetSVCenterX()->TypedValue(), 497.5);
    EXPECT_DOUBLE_EQ(ak->GetSVMinAnschlussXPos()->TypedValue(), 2);
    // Connections stay inside their own section, not the whole product's 1500.
    EXPECT_DOUBLE_EQ(ak->GetSVMaxAnschlussXPos()->TypedValue(), 1000);

    Tk40AbschnKammer* ak1 = AK(p, 1);
    Tk40AbschnKammerEndeEndbodenVer* rechts = KappenEnde(p, 1, true);
    ASSERT_NE(rechts, nullptr);
    EXPECT_DOUBLE_EQ(rechts->GetSVPosX()->TypedValue(), 505);
    EXPECT_DOUBLE_EQ(ak1->GetSVMinAnschlussXPos()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(ak1->GetSVMaxAnschlussXPos()->TypedValue(), 498);
    EXPECT_DOUBLE_EQ(ak1->GetSVHighX()->TypedValue(), 505);
    EXPECT_DOUBLE_EQ(ak1->GetSVKammerLaenge()->TypedValue(), 505);

    // A right end of 1000 long section at offset 5 stands at 1005; the total offset and what
    // reads it follow the user's change in the same update.
    ASSERT_TRUE(Change([&] {
        SetzeLaenge(Abschnitt(p, 1), 1000);
        rechts->GetSVKammerOffset()->SetTypedValue(8);
    })) << Seen();
    ASSERT_DOUBLE_EQ(Abschnitt(p, 1)->GetSVLaenge()->TypedValue(), 1000);
    rechts = KappenEnde(p, 1, true);
    EXPECT_DOUBLE_EQ(rechts->GetSVPosX()->TypedValue(), 1008);
    EXPECT_DOUBLE_EQ(rechts->GetSVGesamtOffset()->TypedValue(), 10);
    EXPECT_DOUBLE_EQ(rechts->GetSVNeutralFertOffset()->TypedValue(), 10);
    ASSERT_TRUE(Change([&] { rechts->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
    EXPECT_DOUBLE_EQ(KappenEnde(p, 1, true)->GetSVPosX()->TypedValue(), 1005);
}

/// What the run of sections gives its sections and their chambers from the items beside them,
/// one line per value: the kinds of the links, the classes of the ends, the places along the run.
std::string AbschnittWerte(Tk40Product* p)
{
    QStringList zeilen;
    const auto zahl = [&zeilen](const QString& name, const nlib::TNLSVDouble* wert) {
        zeilen << name + u": "_s + (wert->IsValid() ? QString::number(wert->TypedValue(), 'g', 12) : u"invalid"_s);
    };
    const auto klasse = [](const nlib::TNLCustomNode* n) { return n ? n->ClassName() : u"none"_s; };
    Tk40AbschnittList* liste = p->GetAbschnittList();
    zahl(u"run length"_s, liste->SVGestreckteLaenge());
    for (int32_t i = 0; i < liste->GetAbschnittCount(); ++i) {
        Tk40Abschnitt* a = liste->GetAbschnitt(i);
        const QString n = u"section "_s + a->GetNr() + u" "_s;
        zeilen << n + u"links "_s + QString::number(int(a->GetSVAbschnVerknTypA()->TypedValue())) + u" "_s
                + QString::number(int(a->GetSVAbschnVerknTypB()->TypedValue())) + u", ends "_s + klasse(a->GetEndeLinks())
                + u" "_s + klasse(a->GetEndeRechts());
        zahl(n + u"from"_s, a->GetSVPosA());
        zahl(n + u"to"_s, a->GetSVPosB());
        for (int32_t k = 0; k < a->GetAbschnKammerList()->GetCount(); ++k) {
            Tk40AbschnKammer* ak = a->GetAbschnKammerList()->GetListItem(k);
            zeilen << ak->GetName() + u" ends "_s + klasse(ak->EndeLinks()) + u" "_s + klasse(ak->EndeRechts());
            zahl(ak->GetName() + u" length"_s, ak->GetSVAbschnittLaenge());
        }
    }
    return zeilen.join(u'\n').toStdString();
}

TEST_F(K40AbschnKammer, TheIncrementalPassesGiveTheSectionsTheLinksEndsAndPlacesOfTheFullPasses)
{
    // The incremental passes validate again only what read a changed value. A link put in or
    // replaced changes which items stand beside a section: the link kinds, the ends of the
    // sections and their chambers and the places along the run must follow as in the full
    // passes.
    struct Fall {
        const char* Name;
        const char16_t* Def;
        std::vector<double> Laengen;
        std::vector<Kind> Links;
    };
    const Fall faelle[] = {{"angle link", u"EK-200", {1000, 800}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss}},
                           {"connection link", u"EK-100", {1000, 500}, {Kind::Abschluss, Kind::Verbindung, Kind::Abschluss}},
                           {"three made in one", u"EK-100", {100, 200, 300}, {Kind::Abschluss, Kind::None, Kind::None, Kind::Abschluss}},
                           {"double chamber", u"DK-1", {1000, 800}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss}}};
    nlib::TNLSuperValueHandler& handler = nlib::SuperValueHandler();
    const bool inkrementell = handler.Incremental();
    const bool pruefend = handler.CheckIncremental();
    const nlib::ScopeExit zurueck([&] {
        handler.SetIncremental(inkrementell);
        handler.SetCheckIncremental(pruefend);
    });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        std::string werte[2];
        for (int32_t lauf = 0; lauf < 2; ++lauf) {
            handler.SetCheckIncremental(false);
            handler.SetIncremental(lauf == 1);
            auto* p = Plan(QString::fromUtf16(f.Def), f.Laengen, f.Links);
            ASSERT_NE(p, nullptr);
            werte[lauf] = AbschnittWerte(p);
            // The first section shorter: the run after it moves.
            ASSERT_TRUE(Laenge(p, 0, 900));
            werte[lauf] += "\n--\n" + AbschnittWerte(p);
            // The link after the first section replaced by another kind.
            ASSERT_TRUE(Change([&] {
                p->GetSVAbschnittList()->Delete(2);
                p->GetSVAbschnittList()->Insert(2, LinkKlasse(f.Links.at(1) == Kind::Winkel ? Kind::Verbindung : Kind::Winkel));
            })) << Seen();
            werte[lauf] += "\n--\n" + AbschnittWerte(p);
            modul.Delete(modul.GetCount() - 1);
        }
        EXPECT_EQ(werte[1], werte[0]);
    }
}

TEST_F(K40AbschnKammer, TheProductionOffsetRunsOverTheSectionsMadeInOne)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {100, 200, 300}, {Kind::Abschluss, Kind::None, Kind::None, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    // The profile set flush with the left end, 5 beyond the section.
    ASSERT_TRUE(Change([&] {
        KappenEnde(p, 0, false)->GetSVKammerOffset()->SetTypedValue(5);
        KappenEnde(p, 0, false)->GetSVProfilOffset()->SetTypedValue(0);
    })) << Seen();
    struct Fall {
        bool ErsterMit, ZweiterMit;
        double Offset[3];
    };
    const Fall faelle[] = {{true, true, {5, 105, 305}}, {true, false, {5, 105, 0}}, {false, true, {5, 0, 200}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Offset[2]);
        ASSERT_TRUE(Change([&] {
            AK(p, 0)->GetSVMitNaechsterKammerFertigen()->SetTypedValue(f.ErsterMit);
            AK(p, 1)->GetSVMitNaechsterKammerFertigen()->SetTypedValue(f.ZweiterMit);
        })) << Seen();
        EXPECT_DOUBLE_EQ(AK(p, 0)->GetSVProfilFertigungLaenge()->TypedValue(), 105);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(AK(p, i)->GetSVFertigungOffset()->TypedValue(), f.Offset[i]) << i;
    }
    // In automatic mode the section chamber follows its section.
    ASSERT_TRUE(Change([&] {
        AK(p, 0)->GetSVMitNaechsterKammerFertigen()->SetAutoMode(true);
        Abschnitt(p, 0)->GetSVMitNaechstemAbschnFertigen()->SetTypedValue(false);
    })) << Seen();
    EXPECT_FALSE(AK(p, 0)->GetSVMitNaechsterKammerFertigen()->TypedValue());
    EXPECT_DOUBLE_EQ(AK(p, 1)->GetSVFertigungOffset()->TypedValue(), 0);
}

TEST_F(K40AbschnKammer, TheProfileCutIsTurnedForAMitreInThePlaneOfASingleChamber)
{
    // Only the left end counts: a mitre across the chamber's width (an angle link) turns the
    // cut, one in its height (an end angled up by a large end nozzle) does not, nor a straight
    // end, nor any mitre of a double chamber.
    struct Fall {
        const char* Name;
        const char16_t* Def;
        bool Winkel;           // an angle link between two sections; the second is looked at
        bool GrosserStutzen;   // a nozzle wider than chamber 1 on the left end face
        int32_t Kammer;
        bool Gehrung, Gedreht;
    };
    const Fall faelle[] = {{"angle link", u"EK-200", true, false, 0, true, true},
                           {"straight", u"EK-200", false, false, 0, false, false},
                           {"angled up", u"TQ-1", false, true, 1, true, false},
                           {"double chamber", u"DK-1", true, false, 0, true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        auto* p = f.Winkel ? Plan(QString::fromUtf16(f.Def), {1000, 800}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss})
                           : Plan(QString::fromUtf16(f.Def), {1000}, {Kind::Abschluss, Kind::Abschluss});
        ASSERT_NE(p, nullptr);
        if (f.GrosserStutzen) {
            Tk40Kammer* k = p->GetKammerList()->GetListItem(f.Kammer);
            EndStutzen(p, 0, nlib::TNLSide::Left, f.Kammer, 150,
                       std::min(k->GetSVBreite()->TypedValue(), k->GetSVHoehe()->TypedValue()) + 10);
        }
        Tk40AbschnKammer* ak = AK(p, f.Winkel ? 1 : 0, f.Kammer);
        ASSERT_NE(ak->EndeLinks(), nullptr);
        EXPECT_EQ(ak->EndeLinks()->GetSVIsGehrung()->TypedValue(), f.Gehrung) << Seen();
        EXPECT_EQ(ak->GetSVProfilschnittDrehen()->TypedValue(), f.Gedreht);
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnKammer, EndCapsAddTheirThicknessVolumeAndSurface)
{
    TBauEndboden* eigene = Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    Tk40AbschnKammerEndeEndbodenVer* links = KappenEnde(p, 0, false);
    ASSERT_NE(links, nullptr);
    ASSERT_NE(links->CalcEndboden(), nullptr) << Seen();
    // A cap in the window of the 60 wide, 100 high chamber, as the one added.
    TBauEndboden* kappe = dynamic_cast<Tk40CalcVierkantEndboden*>(links->CalcEndboden())->Endboden();
    ASSERT_NE(kappe, nullptr) << Seen();
    EXPECT_DOUBLE_EQ(kappe->Breite(), eigene->Breite());
    EXPECT_DOUBLE_EQ(kappe->Hoehe(), eigene->Hoehe());
    EXPECT_DOUBLE_EQ(kappe->Wandst(), eigene->Wandst());
    EXPECT_DOUBLE_EQ(links->GetSVEndbodenDicke()->TypedValue(), kappe->Wandst());
    EXPECT_DOUBLE_EQ(links->GetSVEndbodenWandst()->TypedValue(), kappe->Wandst());
    EXPECT_DOUBLE_EQ(links->GetSVBreite()->TypedValue(), kappe->Wandst());
    EXPECT_DOUBLE_EQ(links->GetSVLichtesVolumen()->TypedValue(), kappe->GetLichtesVolumen());
    EXPECT_DOUBLE_EQ(links->GetSVAussenFlaeche()->TypedValue(), kappe->GetAussenFlaeche());
    ASSERT_GT(kappe->GetAussenFlaeche(), 0);
    Tk40AbschnKammer* ak = AK(p, 0);
    Tk40Kammer* kammer = p->GetKammerList()->GetListItem(0);
    // The profile stops short of both caps.
    const double PL = 1000 - 2 * kappe->Wandst();
    EXPECT_DOUBLE_EQ(ak->GetSVProfilLaenge()->TypedValue(), PL);
    EXPECT_DOUBLE_EQ(ak->GetSVLichtesVolumen()->TypedValue(),
                     kammer->GetSVLichterQuerschnitt()->TypedValue() * PL + 2 * kappe->GetLichtesVolumen());
    EXPECT_DOUBLE_EQ(ak->GetSVAussenFlaeche()->TypedValue(),
                     kammer->GetSVAussenUmfang()->TypedValue() * PL + 2 * kappe->GetAussenFlaeche());

    // Without its cap (a tube closed with none) an end adds no surface, as it adds no volume.
    p = Plan(u"RR-168"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Change([&] {
        for (bool rechts : {false, true}) {
            auto* rr = dynamic_cast<Tk40AbschnKammerEndeEndbodenVerRR*>(KappenEnde(p, 0, rechts));
            ASSERT_NE(rr, nullptr);
            rr->GetSVEndbodenRundrohrTyp()->SetTypedValue(Tk40EndbodenRundrohrTyp::Ohne);
            rr->GetSVEndbodenRundrohrTyp()->SetAutoMode(false);
        }
    })) << Seen();
    links = KappenEnde(p, 0, false);
    EXPECT_EQ(links->CalcEndboden(), nullptr);
    for (nlib::TNLSVDouble* v : {links->GetSVEndbodenDicke(), links->GetSVEndbodenWandst(), links->GetSVBreite(),
                                 links->GetSVLichtesVolumen(), links->GetSVAussenFlaeche()})
        EXPECT_DOUBLE_EQ(v->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(AK(p, 0)->GetSVAussenFlaeche()->TypedValue(),
                     p->GetKammerList()->GetListItem(0)->GetSVAussenUmfang()->TypedValue() * 1000);
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    links->MakeGraphic3D(data);
    EXPECT_EQ(data.CurAssembly()->GetCount(), 0);
}

TEST_F(K40AbschnKammer, AMissingCapIsAnErrorOnTheEndsActionValue)
{
    // The demo's catalogue has no cap for the small square chamber.
    dialog.Seen.clear();
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(dialog.Seen.join(u'\n').contains(u"Bauteil \"Endboden\" konnte nicht ermittelt werden."_s)) << Seen();
    Tk40AbschnKammerEndeEndbodenVer* links = KappenEnde(p, 0, false);
    ASSERT_NE(links, nullptr);
    EXPECT_DOUBLE_EQ(links->GetSVEndbodenDicke()->TypedValue(), 0);
    EXPECT_TRUE(AK(p, 0)->GetSVProfilLaenge()->IsValid());
}

TEST_F(K40AbschnKammer, ASocketActionWithoutSocketIsAStrictErrorAndRollsBack)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    Tk40AbschnKammerEndeEndbodenVer* links = KappenEnde(p, 0, false);
    Tk40CalcEndboden* vorher = links->CalcEndboden();
    EXPECT_FALSE(Change([&] {
        links->GetSVCalcEndboden()->SetAction(new Tk40CalcVertAnschlMuffeEndboden(links, nullptr));
    }));
    EXPECT_TRUE(dialog.Seen.join(u'\n').contains(u"Assertion fehlgeschlagen"_s)) << Seen();
    EXPECT_EQ(KappenEnde(p, 0, false)->CalcEndboden(), vorher);
}

TEST_F(K40AbschnKammer, EndCapEndsBillTheirActionAndSawTheRightEnd)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    RecordingArtikelHandler handler;
    AK(p, 0)->FillArtikelData(&handler);
    KappenEnde(p, 0, false)->FillArtikelData(&handler);
    KappenEnde(p, 0, true)->FillArtikelData(&handler);
    Tk40Kammer* kammer = p->GetKammerList()->GetListItem(0);
    ASSERT_GE(handler.Calls.size(), 3);
    EXPECT_TRUE(handler.Calls[0].startsWith(u"AddArtikel(part, 1, "_s)) << handler.Calls.join(u'\n').toStdString();
    EXPECT_TRUE(handler.Calls[0].contains(u"Kammer A1"_s)) << handler.Calls[0].toStdString();
    EXPECT_EQ(handler.Calls.last(), u"AddCalculateArtikel(part, Kammerende rechts)"_s);
    EXPECT_EQ(handler.Calls[handler.Calls.size() - 2], u"AddCalculateArtikel(part, Kammerende links)"_s);
    // The profile hands the saw cuts to the ends: only the right end cuts, and only with an article.
    RecordingArtikelHandler saege;
    KappenEnde(p, 0, false)->AddSaegeSchnitt(&saege, reinterpret_cast<Tk40Artikel*>(&saege));
    KappenEnde(p, 0, true)->AddSaegeSchnitt(&saege, nullptr);
    KappenEnde(p, 0, true)->AddSaegeSchnitt(&saege, reinterpret_cast<Tk40Artikel*>(&saege));
    ASSERT_EQ(saege.Calls.size(), 1);
    EXPECT_EQ(saege.Calls[0], u"AddSaegenJob(part, %1, %2)"_s.arg(kammer->GetSVBreite()->TypedValue())
                                  .arg(kammer->GetSVHoehe()->TypedValue()));
}

/// The points of every element below a group, moved into one rectangle.
nlib::TNLRect2d Umriss(nlib::TNLGraphicGroup* g) { return g->OuterRect(); }

TEST_F(K40AbschnKammer, TheChamberDrawsItsProfileAndTheRightEndAsTheLeftOneMirrored)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    Tk40Kammer* kammer = p->GetKammerList()->GetListItem(0);
    struct Fall {
        nlib::TNLSight Sight;
        bool Zeichnet;
    };
    for (const Fall& f : {Fall{nlib::TNLSight::Above, true}, Fall{nlib::TNLSight::Under, true},
                          Fall{nlib::TNLSight::Front, true}, Fall{nlib::TNLSight::Behind, false},
                          Fall{nlib::TNLSight::Left, false}, Fall{nlib::TNLSight::Right, false}}) {
        SCOPED_TRACE(int(f.Sight));
        nlib::TNLGraphicGroup root;
        Tk40GraphicData2D data;
        data.Clear();
        data.Sight = f.Sight;
        data.Kammer = &root;
        Abschnitt(p, 0)->GetAbschnKammerList()->MakeGraphic2D(data);
        // One child context for the section chamber, whatever the sight.
        ASSERT_EQ(root.Count(), 1);
        auto* schicht = dynamic_cast<nlib::TNLGraphicGroup*>(root.GetGraphic(0));
        ASSERT_NE(schicht, nullptr);
        if (!f.Zeichnet) {
            EXPECT_EQ(schicht->Count(), 0);
            continue;
        }
        ASSERT_GT(schicht->Count(), 0);
        const nlib::TNLRect2d r = Umriss(schicht);
        // With its caps from above and from the front. (From below the square end draws no cap
        // yet, so the profile alone shows there; not pinned here.)
        if (f.Sight != nlib::TNLSight::Under) {
            EXPECT_NEAR(r.Left, 0, 1e-6);
            EXPECT_NEAR(r.Right, 1000, 1e-6);
        }
        if (f.Sight == nlib::TNLSight::Above)
            EXPECT_EQ(schicht->Deep(), int32_t(nlib::Round(kammer->GetSVHighZ()->TypedValue())));
        if (f.Sight == nlib::TNLSight::Under)
            EXPECT_EQ(schicht->Deep(), -int32_t(nlib::Round(kammer->GetSVHighZ()->TypedValue())));
        if (f.Sight == nlib::TNLSight::Front) {
            // The caps' weld arcs, drawn as polylines, stand out by some hundredths.
            EXPECT_NEAR(r.Bottom, kammer->GetSVLowZ()->TypedValue(), 0.05);
            EXPECT_NEAR(r.Top, kammer->GetSVHighZ()->TypedValue(), 0.05);
        }
    }

    // An end draws in its own coordinates, moved to its place: the right one mirrored.
    nlib::TNLGraphicGroup gruppen[2];
    for (int i = 0; i < 2; ++i) {
        Tk40GraphicData2D data;
        data.Clear();
        data.Sight = nlib::TNLSight::Front;
        data.Kammer = &gruppen[i];
        KappenEnde(p, 0, i == 1)->MakeGraphic2D(data);
        ASSERT_EQ(gruppen[i].Count(), 1);
    }
    const nlib::TNLRect2d l = gruppen[0].OuterRect();
    EXPECT_GT(l.Right - l.Left, 1);
    EXPECT_NEAR(gruppen[1].OuterRect().Left, 1000 - l.Right, 1e-9);
    EXPECT_NEAR(gruppen[1].OuterRect().Right, 1000 - l.Left, 1e-9);
    EXPECT_DOUBLE_EQ(gruppen[1].OuterRect().Top, l.Top);
    // Moved by its chamber offset, the left end's drawing moves with it.
    ASSERT_TRUE(Change([&] { KappenEnde(p, 0, false)->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
    nlib::TNLGraphicGroup verschoben;
    Tk40GraphicData2D data;
    data.Clear();
    data.Sight = nlib::TNLSight::Front;
    data.Kammer = &verschoben;
    KappenEnde(p, 0, false)->MakeGraphic2D(data);
    EXPECT_NEAR(verschoben.OuterRect().Left, l.Left - 5, 1e-9);
}

TEST_F(K40AbschnKammer, TheChamberBuildsItsProfileAndEndsIn3D)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Change([&] { KappenEnde(p, 0, false)->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    Abschnitt(p, 0)->GetAbschnKammerList()->MakeGraphic3D(data);
    nlib::TOCC_Assembly* root = data.CurAssembly();
    ASSERT_EQ(root->GetCount(), 1);
    auto* liste = dynamic_cast<nlib::TOCC_Assembly*>(root->GetItem(0));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->GetName(), u"Kammerliste"_s);
    ASSERT_EQ(liste->GetCount(), 1);
    auto* kammer = dynamic_cast<nlib::TOCC_Assembly*>(liste->GetItem(0));
    ASSERT_NE(kammer, nullptr);
    EXPECT_EQ(kammer->GetName(), p->GetKammerList()->GetListItem(0)->GetName());
    ASSERT_EQ(kammer->GetCount(), 3);
    QStringList namen;
    for (int32_t i = 0; i < 3; ++i)
        namen << kammer->GetItem(i)->GetName();
    EXPECT_EQ(namen, (QStringList{u"Profil"_s, u"Links"_s, u"Rechts"_s}));
    auto* profil = dynamic_cast<nlib::TOCC_Difference*>(kammer->GetItem(0));
    ASSERT_NE(profil, nullptr);
    ASSERT_GT(profil->Minuend()->GetCount(), 0);
    auto* teil = dynamic_cast<nlib::TOCC_Node*>(profil->Minuend()->GetItem(0));
    // The profile starts where the left end's total offset puts it.
    EXPECT_DOUBLE_EQ(teil->Transform()->PosX(), -KappenEnde(p, 0, false)->GetSVGesamtOffset()->TypedValue());
    auto* rechts = dynamic_cast<nlib::TOCC_Difference*>(kammer->GetItem(2));
    EXPECT_DOUBLE_EQ(rechts->Minuend()->Transform()->PosX(), 1000);
    EXPECT_DOUBLE_EQ(rechts->Minuend()->Transform()->RotC(), 180);
    auto* links = dynamic_cast<nlib::TOCC_Difference*>(kammer->GetItem(1));
    EXPECT_DOUBLE_EQ(links->Minuend()->Transform()->PosX(), -5);
    // Each end builds its cap in an "Endboden" assembly.
    ASSERT_EQ(links->Minuend()->GetCount(), 1);
    EXPECT_EQ(links->Minuend()->GetItem(0)->GetName(), u"Endboden"_s);
    // Centred on the chamber's height.
    auto* endboden = dynamic_cast<nlib::TOCC_Assembly*>(links->Minuend()->GetItem(0));
    ASSERT_NE(endboden, nullptr);
    Tk40CalcEndboden* calc = KappenEnde(p, 0, false)->CalcEndboden();
    ASSERT_NE(calc, nullptr);
    EXPECT_DOUBLE_EQ(endboden->Transform()->PosZ(),
                     (p->GetKammerList()->GetListItem(0)->GetSVHoehe()->TypedValue() - calc->Hoehe()) / 2);
    EXPECT_GT(endboden->GetCount(), 0);
}

TEST_F(K40AbschnKammer, AnEndValueHoldingNoEndDrawsBuildsAndBillsNothingForIt)
{
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::None, Kind::None});
    ASSERT_NE(p, nullptr);
    Tk40AbschnKammer* ak = AK(p, 0);
    ASSERT_EQ(ak->EndeLinks(), nullptr);
    ASSERT_EQ(ak->EndeRechts(), nullptr);
    EXPECT_TRUE(ak->GetIsItemValid(0));
    EXPECT_DOUBLE_EQ(ak->GetSVProfilLaenge()->TypedValue(), 1000);
    EXPECT_DOUBLE_EQ(ak->GetSVLowX()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(ak->GetSVMinAnschlussXPos()->TypedValue(), 0);
    EXPECT_FALSE(ak->GetSVProfilschnittDrehen()->TypedValue());

    nlib::TNLGraphicGroup root;
    Tk40GraphicData2D data;
    data.Clear();
    data.Sight = nlib::TNLSight::Above;
    data.Kammer = &root;
    ak->MakeGraphic2D(data);
    auto* schicht = dynamic_cast<nlib::TNLGraphicGroup*>(root.GetGraphic(0));
    ASSERT_NE(schicht, nullptr);
    EXPECT_EQ(schicht->Count(), 1);

    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data3D(&doc);
    ak->MakeGraphic3D(data3D);
    auto* kammer = dynamic_cast<nlib::TOCC_Assembly*>(data3D.CurAssembly()->GetItem(0));
    ASSERT_NE(kammer, nullptr);
    ASSERT_EQ(kammer->GetCount(), 3);
    EXPECT_EQ(dynamic_cast<nlib::TOCC_Difference*>(kammer->GetItem(1))->Minuend()->GetCount(), 0);
    EXPECT_EQ(dynamic_cast<nlib::TOCC_Difference*>(kammer->GetItem(2))->Minuend()->GetCount(), 0);

    // The profile alone is billed, with no saw cut from an end.
    RecordingArtikelHandler handler;
    ak->FillArtikelData(&handler);
    ASSERT_EQ(handler.Calls.size(), 1);
    EXPECT_TRUE(handler.Calls[0].contains(u"Kammer A1"_s));
}

TEST_F(K40AbschnKammer, EndCapDrawingsTakeTheWeldBrushOfTheMaterial)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    Tk40AbschnKammerEndeEndbodenVer* e = KappenEnde(p, 0, false);
    ASSERT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsStahl);
    nlib::TNLGraphicGroup root;
    Tk40GraphicData2D data;
    data.Clear();
    data.Sight = nlib::TNLSight::Front;
    data.Kammer = &root;
    const Tk40GraphicData2D child = e->CreateKammerGraphicData(e, data, 12.5);
    ASSERT_NE(child.Kammer, nullptr);
    EXPECT_EQ(child.Kammer->BrushID(), 41);
    EXPECT_EQ(child.Kammer->PenID(), 1);
    EXPECT_EQ(child.Kammer->Deep(), 12);
    // An arc bulging by a twelfth of its chord (drawn as a polyline), closed over a point.
    std::unique_ptr<nlib::TNLPolygon> bogen(Tk40AbschnKammerEndeEndboden::CreateArcPolygon(0, 0, 0, 120, 0, 60));
    const nlib::TNLRect2d r = bogen->OuterRect();
    EXPECT_NEAR(r.Right - r.Left, 10, 0.05);
    EXPECT_NEAR(r.Top - r.Bottom, 120, 1e-6);
    std::unique_ptr<nlib::TNLPolygon> rechteck(Tk40AbschnKammerEndeEndboden::CreateRectPolygon(0, 0, 10, 20));
    EXPECT_NEAR(rechteck->OuterRect().Top, 20, 1e-9);
}

TEST_F(K40AbschnKammer, AnEndFindsTheFirstAutomaticNozzleOnItsSide)
{
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    Tk40AutoStutzen* stutzen = reinterpret_cast<Tk40AutoStutzen*>(p);
    Ik40ExtraStutzen* extra = reinterpret_cast<Ik40ExtraStutzen*>(p);
    EXPECT_TRUE(AK(p, 0)->EndeLinks()->ValidGetFirstAutoStutzen(stutzen));
    EXPECT_EQ(stutzen, nullptr);
    EXPECT_TRUE(AK(p, 0)->EndeRechts()->ValidGetFirstExtraStutzenIntf(extra));
    EXPECT_EQ(extra, nullptr);
    // An extra nozzle on the right end face is the right end's first, not the left one's.
    Tk40Stutzen* rechterStutzen = EndStutzen(p, 0, nlib::TNLSide::Right, 0, 50, 60.3);
    EXPECT_TRUE(AK(p, 0)->EndeRechts()->ValidGetFirstExtraStutzenIntf(extra));
    EXPECT_EQ(extra, static_cast<Ik40ExtraStutzen*>(dynamic_cast<Tk40ExtraStutzen*>(rechterStutzen)));
    EXPECT_TRUE(AK(p, 0)->EndeLinks()->ValidGetFirstExtraStutzenIntf(extra));
    EXPECT_EQ(extra, nullptr);

    // The round separator brings its automatic nozzles (the foot and the drain below, the vent
    // above): each end finds the first of its side.
    Tk40HYS* hys = PlanHYS(THYSTyp::hysRund, u"HYS-R-100"_s);
    ASSERT_NE(hys, nullptr);
    Tk40AutoStutzenList* auto_ = Abschnitt(hys, 0)->GetAutoList();
    ASSERT_GT(auto_->GetCount(), 0);
    int32_t gefunden = 0;
    for (bool rechts : {false, true}) {
        SCOPED_TRACE(rechts);
        Tk40AbschnKammerEnde* e = rechts ? AK(hys, 0)->EndeRechts() : AK(hys, 0)->EndeLinks();
        Tk40AutoStutzen* erster = nullptr;
        for (int32_t i = 0; !erster && i < auto_->GetCount(); ++i)
            if (auto_->GetAutoStutzen(i)->GetSVVerteilerSeite()->TypedValue() == e->GetSeite())
                erster = auto_->GetAutoStutzen(i);
        gefunden += erster != nullptr;
        EXPECT_TRUE(e->ValidGetFirstAutoStutzen(stutzen));
        EXPECT_EQ(stutzen, erster);
    }
    EXPECT_GT(gefunden, 0) << "no automatic nozzle on an end face";
}

TEST_F(K40AbschnKammer, AProductReadBackKeepsItsEndsAndWritesTheSameBytes)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"EK-100"_s, {1000, 500}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    // Saved after a full validation, as a stored document is: no value carries the marks of the
    // user's last change.
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(p);
    const QByteArray bytes = out.data();

    auto* loaded = modul.AddChild<Tk40Verteiler>();
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = loaded;
    reader.Load(object, &modul);
    ASSERT_EQ(object, loaded);
    ASSERT_NE(Abschnitt(loaded, 0), nullptr);
    Tk40AbschnKammer* ak = AK(loaded, 0);
    EXPECT_NE(dynamic_cast<Tk40AbschnKammerEndeEndbodenVerMK*>(ak->EndeLinks()), nullptr);
    EXPECT_NE(dynamic_cast<Tk40AbschnKammerEndeWinkel*>(ak->EndeRechts()), nullptr);
    EXPECT_EQ(ak->EndeRechts()->GetSeite(), nlib::TNLSide::Right);
    EXPECT_DOUBLE_EQ(ak->GetSVKammerLaenge()->TypedValue(), 1000);
    QBuffer again;
    again.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer2(&again);
    writer2.Save(loaded);
    // The same stored form; only the update marks of values changed in the last update differ.
    EXPECT_EQ(again.data().size(), bytes.size());
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ak = AK(loaded, 0);
    EXPECT_NE(dynamic_cast<Tk40AbschnKammerEndeEndbodenVerMK*>(ak->EndeLinks()), nullptr);
    EXPECT_DOUBLE_EQ(ak->GetSVKammerLaenge()->TypedValue(), 1000);
    EXPECT_DOUBLE_EQ(AK(loaded, 1)->EndeRechts()->GetSVPosX()->TypedValue(), 500);
}

} // namespace

// -- the end kinds

class K40AbschnKammerEnde : public K40AbschnKammer {
protected:
    /// DK-1 as a Calvex boiler double chamber (the stand-in, see above) with one automatic nozzle
    /// on the left end face; none when a step is refused.
    AKDKVerteiler* CalvexVerteiler()
    {
        auto* p = StandIn<AKDKVerteiler>({1000}, {Kind::Abschluss, Kind::Abschluss}, u"DK-1"_s);
        auto* a = static_cast<TestAbschnitt*>(Abschnitt(p, 0));
        const bool ok = Change([&] {
            p->VerteilerTyp = TVerteilerTyp::vtDoppelkKessel;
            p->Calvex = true;
            p->GetSVIsCalvex()->SetIsChanged(true);
            a->Klassen.Add(TypeOf<Tk40AutoStutzen>(), 1);
        }) && Change([&] {
            Abschnitt(p, 0)->GetAutoList()->GetAutoStutzen(0)->GetSVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Left);
        });
        EXPECT_TRUE(ok) << Seen();
        return ok ? p : nullptr;
    }
    template<class E>
    static E* Ende(Tk40Product* p, int32_t abschnitt, int32_t kammer, bool rechts)
    {
        Tk40AbschnKammer* ak = AK(p, abschnitt, kammer);
        return dynamic_cast<E*>(rechts ? ak->EndeRechts() : ak->EndeLinks());
    }
    /// A drawing context of the sight into a root group of its own.
    struct Zeichnung {
        explicit Zeichnung(nlib::TNLSight ASight)
        {
            data.Clear();
            data.Sight = ASight;
            data.Kammer = &root;
        }
        nlib::TNLGraphicGroup root;
        Tk40GraphicData2D data;
    };
    static bool HatFehler(nlib::TNLSuperValue* AWert, int32_t AID)
    {
        const auto& ids = AWert->CurrentErrorIDs();
        return std::find(ids.begin(), ids.end(), AID) != ids.end();
    }
    template<class V>
    static QStringList Captions(V* AEnum)
    {
        QStringList c;
        for (int32_t i = 0; i < AEnum->GetCount(); ++i)
            c << AEnum->GetItemName(i);
        return c;
    }
};

using MK = Tk40AbschnKammerEndeEndbodenVerMK;
using RR = Tk40AbschnKammerEndeEndbodenVerRR;
using DK = Tk40AbschnKammerEndeEndbodenVerDK;

TEST_F(K40AbschnKammerEnde, ASquareSingleChamberClosesWithATypQCapOrReportsError112)
{
    // Without a Typ Q cap of the chamber's size the catalogue has none: error 112 on the value.
    auto* ohne = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    EXPECT_NE(Seen().find("Bauteil \"Endboden\" konnte nicht ermittelt werden."), std::string::npos) << Seen();
    MK* e = Ende<MK>(ohne, 0, 0, false);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(HatFehler(e->GetSVCalcEndboden(), 112));
    EXPECT_DOUBLE_EQ(e->GetSVEndbodenDicke()->TypedValue(), 0);
    modul.Delete(modul.GetCount() - 1);

    TBauEndboden* kappe = Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    Kappe(&TBauEndbodenGrp::EinkList, 60, 100, 3);
    auto* p = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    for (bool rechts : {false, true}) {
        SCOPED_TRACE(rechts);
        e = Ende<MK>(p, 0, 0, rechts);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(Captions(e->GetSVEndbodenMultikTypEnum()),
                  (QStringList{u"Standard"_s, u"abgewinkelt nach oben"_s, u"abgewinkelt nach unten"_s, u"Versatz"_s}));
        EXPECT_EQ(e->GetSVEndbodenMultikTyp()->TypedValue(), Tk40EndbodenMultikTyp::Standard);
        auto* calc = dynamic_cast<Tk40CalcVerVierkantEndboden*>(e->CalcEndboden());
        ASSERT_NE(calc, nullptr) << Seen();
        EXPECT_EQ(calc->EndbodenTyp(), TBauEndbodenTyp::ebTypQ);
        ASSERT_NE(calc->Endboden(), nullptr);
        EXPECT_DOUBLE_EQ(calc->Endboden()->Breite(), kappe->Breite());
        EXPECT_DOUBLE_EQ(calc->Endboden()->Hoehe(), kappe->Hoehe());
        EXPECT_DOUBLE_EQ(calc->Endboden()->Wandst(), kappe->Wandst());
        EXPECT_DOUBLE_EQ(e->GetSVProfilOffset()->TypedValue(), -6);
        EXPECT_DOUBLE_EQ(e->GetSVKammerOffset()->TypedValue(), 0);
        EXPECT_FALSE(e->GetSVIsGehrung()->TypedValue());
        EXPECT_EQ(e->GetSVGehrungEbene()->TypedValue(), nlib::TNLPlane::XZ);
        EXPECT_EQ(e->SchnittEbene(), nlib::TNLPlane::XZ);
        EXPECT_DOUBLE_EQ(e->GetSVSchnittOffset()->TypedValue(), e->GetSVGesamtOffset()->TypedValue());
        EXPECT_DOUBLE_EQ(e->GetSVNeutralFertOffset()->TypedValue(), e->GetSVGesamtOffset()->TypedValue());
    }
    // The profile stops short of both caps.
    EXPECT_DOUBLE_EQ(AK(p, 0)->GetSVProfilLaenge()->TypedValue(), 1000 - 2 * 6);
    // A user's kind that the list does not offer falls back to the first choice.
    e = Ende<MK>(p, 0, 0, false);
    ASSERT_TRUE(Change([&] {
        e->GetSVEndbodenMultikTyp()->SetTypedValue(Tk40EndbodenMultikTyp::None);
        e->GetSVEndbodenMultikTyp()->SetAutoMode(false);
    })) << Seen();
    EXPECT_EQ(Ende<MK>(p, 0, 0, false)->GetSVEndbodenMultikTyp()->TypedValue(), Tk40EndbodenMultikTyp::Standard);
}

TEST_F(K40AbschnKammerEnde, ALargeNozzleAnglesTheChamberItSitsOnAndStaggersTheOther)
{
    // Two stacked square chambers of the Typ Q distributor.
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"TQ-1"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_EQ(p->GetKammerList()->GetCount(), 2);
    Tk40Kammer* k1 = p->GetKammerList()->GetListItem(1);
    const double H = k1->GetSVHoehe()->TypedValue();
    const double B = k1->GetSVBreite()->TypedValue();
    EndStutzen(p, 0, nlib::TNLSide::Left, 1, 150, std::min(B, H) + 10);
    MK* oben = Ende<MK>(p, 0, 1, false);
    MK* versetzt = Ende<MK>(p, 0, 0, false);
    ASSERT_NE(oben, nullptr);
    ASSERT_NE(versetzt, nullptr);
    EXPECT_EQ(oben->GetSVEndbodenMultikTyp()->TypedValue(), Tk40EndbodenMultikTyp::WinkelOben) << Seen();
    EXPECT_EQ(versetzt->GetSVEndbodenMultikTyp()->TypedValue(), Tk40EndbodenMultikTyp::WinkelVersatz);
    // The right ends see no nozzle and stay straight.
    EXPECT_EQ(Ende<MK>(p, 0, 1, true)->GetSVEndbodenMultikTyp()->TypedValue(), Tk40EndbodenMultikTyp::Standard);

    Tk40Kammer* k0 = p->GetKammerList()->GetListItem(0);
    const double gap = k0->GetSVAbstand()->TypedValue();
    // The staggered end stands back by the other chamber's height and the gap.
    EXPECT_DOUBLE_EQ(versetzt->GetSVKammerOffset()->TypedValue(), -(H + gap));
    EXPECT_FALSE(versetzt->GetSVIsGehrung()->TypedValue());
    // The angled end: across both chambers, a mitre of -45 at the left, the angled piece's
    // volume and surface on top of the cap's.
    const double L = H + k0->GetSVHoehe()->TypedValue() + gap;
    EXPECT_DOUBLE_EQ(oben->GetSVWinkelLaenge()->TypedValue(), L);
    EXPECT_TRUE(oben->GetSVIsAbgewinkelt()->TypedValue());
    EXPECT_TRUE(oben->GetSVExtraSchnitt()->TypedValue());
    EXPECT_TRUE(oben->GetSVIsGehrung()->TypedValue());
    EXPECT_DOUBLE_EQ(oben->GetSVVertiWinkel()->TypedValue(), -45);
    EXPECT_DOUBLE_EQ(oben->GetSVGehrungWinkel()->TypedValue(), -45);
    EXPECT_DOUBLE_EQ(oben->GetSVSchnittWinkel()->TypedValue(), -45);
    EXPECT_DOUBLE_EQ(oben->GetSVVertiWinkelPosZ()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(oben->GetSVProfilOffset()->TypedValue(), 0);
    const double dicke = oben->GetSVEndbodenDicke()->TypedValue();
    const double extra = L - H - dicke;
    EXPECT_DOUBLE_EQ(oben->GetSVWinkelFertigungsOffset()->TypedValue(), extra);
    EXPECT_DOUBLE_EQ(oben->GetSVFertigungOffset()->TypedValue(), oben->GetSVGesamtOffset()->TypedValue() + extra);
    EXPECT_DOUBLE_EQ(oben->GetSVNeutralFertOffset()->TypedValue(), oben->GetSVGesamtOffset()->TypedValue() - H / 2);
    EXPECT_DOUBLE_EQ(oben->GetSVNeutralFertLaenge()->TypedValue(), L - dicke - H / 2);
    EXPECT_DOUBLE_EQ(oben->GetSVSchnittOffset()->TypedValue(), L / 2 - dicke);
    EXPECT_DOUBLE_EQ(oben->GetSVHighZ()->TypedValue(), AK(p, 0, 1)->GetSVLowZ()->TypedValue() + L);
    Tk40CalcEndboden* calc = oben->CalcEndboden();
    ASSERT_NE(calc, nullptr);
    EXPECT_DOUBLE_EQ(oben->GetSVLichtesVolumen()->TypedValue(),
                     calc->LichtesVolumen() + k1->GetSVLichterQuerschnitt()->TypedValue() * extra);
    EXPECT_DOUBLE_EQ(oben->GetSVAussenFlaeche()->TypedValue(),
                     calc->AussenFlaeche() + k1->GetSVAussenUmfang()->TypedValue() * extra);

    // The angled piece is sawn with a vertical mitre; a straight end only straight.
    RecordingArtikelHandler saege;
    oben->AddSaegeSchnitt(&saege, reinterpret_cast<Tk40Artikel*>(&saege));
    ASSERT_EQ(saege.Calls.size(), 1);
    EXPECT_TRUE(saege.Calls[0].startsWith(u"AddVertiGehrungJob(part"_s)) << saege.Calls[0].toStdString();
    // Its 3-D piece: the mitred profile with its cutting plane and the cap.
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    oben->MakeGraphic3D(data);
    ASSERT_EQ(data.CurAssembly()->GetCount(), 1);
    auto* winkel = dynamic_cast<nlib::TOCC_Assembly*>(data.CurAssembly()->GetItem(0));
    ASSERT_NE(winkel, nullptr);
    EXPECT_EQ(winkel->GetName(), u"Abgewinkelter-Endboden"_s);
    EXPECT_DOUBLE_EQ(winkel->Transform()->RotB(), 90);
    EXPECT_DOUBLE_EQ(winkel->Transform()->PosZ(), L);
    auto* differenz = dynamic_cast<nlib::TOCC_Difference*>(winkel->GetItem(0));
    ASSERT_NE(differenz, nullptr);
    ASSERT_EQ(differenz->Subtrahend()->GetCount(), 1);
    EXPECT_EQ(differenz->Subtrahend()->GetItem(0)->GetName(), u"Schnittebene links"_s);
}

TEST_F(K40AbschnKammerEnde, ATubeChamberOffersItsEndKindsByTheEndNozzle)
{
    auto* p = Plan(u"RR-168"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    RR* e = Ende<RR>(p, 0, 0, false);
    ASSERT_NE(e, nullptr);
    Tk40Kammer* kammer = p->GetKammerList()->GetListItem(0);
    EXPECT_DOUBLE_EQ(kammer->GetSVBreite()->TypedValue(), 168.3);
    EXPECT_EQ(Captions(e->GetSVEndbodenRundrohrTypEnum()),
              (QStringList{u"Ohne"_s, u"Klöpperboden"_s, u"Flachgewölbt"_s}));
    EXPECT_EQ(e->GetSVEndbodenRundrohrTyp()->TypedValue(), Tk40EndbodenRundrohrTyp::Kloepperboden);
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(e->CalcEndboden());
    ASSERT_NE(calc, nullptr) << Seen();
    ASSERT_NE(calc->Endboden(), nullptr);
    EXPECT_DOUBLE_EQ(calc->KammerDurchm(), 168.3);
    EXPECT_GT(calc->Offset(), 0);
    EXPECT_DOUBLE_EQ(e->GetSVKloepperbodenIntersection()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(e->GetSVEndbodenDicke()->TypedValue(), calc->Offset());
    EXPECT_DOUBLE_EQ(e->GetSVProfilOffset()->TypedValue(), -calc->Offset());
    EXPECT_DOUBLE_EQ(e->GetSVBreite()->TypedValue(), calc->Offset());
    EXPECT_DOUBLE_EQ(e->GetSVLichtesVolumen()->TypedValue(), calc->LichtesVolumen());

    // "Ohne": no head, nothing added, nothing built.
    ASSERT_TRUE(Change([&] {
        e->GetSVEndbodenRundrohrTyp()->SetTypedValue(Tk40EndbodenRundrohrTyp::Ohne);
        e->GetSVEndbodenRundrohrTyp()->SetAutoMode(false);
    })) << Seen();
    e = Ende<RR>(p, 0, 0, false);
    EXPECT_EQ(e->CalcEndboden(), nullptr);
    EXPECT_DOUBLE_EQ(e->GetSVEndbodenDicke()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(e->GetSVProfilOffset()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(e->GetSVLichtesVolumen()->TypedValue(), 0);
    // A kind no longer offered falls back to the first choice.
    ASSERT_TRUE(Change([&] { e->GetSVEndbodenRundrohrTyp()->SetTypedValue(Tk40EndbodenRundrohrTyp::Direkt); })) << Seen();
    EXPECT_EQ(Ende<RR>(p, 0, 0, false)->GetSVEndbodenRundrohrTyp()->TypedValue(), Tk40EndbodenRundrohrTyp::Ohne);
    // A shallow head for 10 bar is not in the catalogue: error 111.
    dialog.Seen.clear();
    Change([&] { Ende<RR>(p, 0, 0, false)->GetSVEndbodenRundrohrTyp()->SetTypedValue(Tk40EndbodenRundrohrTyp::Flachgewoelbt); });
    EXPECT_TRUE(HatFehler(Ende<RR>(p, 0, 0, false)->GetSVCalcEndboden(), 111)) << Seen();

    // The user's chamber offset stays through revalidation.
    RR* rechts = Ende<RR>(p, 0, 0, true);
    ASSERT_TRUE(Change([&] { rechts->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
    ASSERT_TRUE(Laenge(p, 0, 900));
    rechts = Ende<RR>(p, 0, 0, true);
    EXPECT_DOUBLE_EQ(rechts->GetSVKammerOffset()->TypedValue(), 5);
    EXPECT_DOUBLE_EQ(rechts->GetSVPosX()->TypedValue(), 905);
}

// An end-face nozzle's frame stands on its chamber end: outward along x, at the end's centre
// height, the end's offset beyond the section's end (the left one before its start).
TEST_F(K40AbschnKammerEnde, AnEndFaceNozzlesFrameStandsOnTheChamberEndsOffset)
{
    auto* p = Plan(u"RR-168"_s, {2000}, {Kind::Abschluss, Kind::Abschluss});
    for (RR* e : {Ende<RR>(p, 0, 0, false), Ende<RR>(p, 0, 0, true)})
        ASSERT_TRUE(Change([&] { e->GetSVKammerOffset()->SetTypedValue(30); })) << Seen();
    const struct {
        nlib::TNLSide Seite;
        double X;
        double Achse; // the frame's z axis along x
    } faelle[] = {{nlib::TNLSide::Right, 2030, 1}, {nlib::TNLSide::Left, -30, -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.Seite));
        Tk40Stutzen* s = EndStutzen(p, 0, f.Seite, 0, 50, 60.3);
        RR* ende = Ende<RR>(p, 0, 0, f.Seite == nlib::TNLSide::Right);
        ASSERT_DOUBLE_EQ(ende->GetSVKammerOffset()->TypedValue(), 30);
        const nlib::TNLMatrix3D m = s->SVRefMat()->TypedValue();
        EXPECT_DOUBLE_EQ(m.m41, f.X);
        EXPECT_DOUBLE_EQ(m.m42, 0);
        EXPECT_DOUBLE_EQ(m.m43, ende->GetSVCenterZ()->TypedValue());
        EXPECT_DOUBLE_EQ(m.m31, f.Achse);
        EXPECT_DOUBLE_EQ(m.m33, 0);
        ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVExtraList()->Delete(0); })) << Seen();
    }
}

// On a tube chamber the segment right after the connection draws its tube with the saddle cut
// of the connection's round-tube bore; a tube without saddle is drawn plainly.
TEST_F(K40AbschnKammerEnde, TheSegmentAfterARoundTubeBoreDrawsItsTubeWithTheSaddleCut)
{
    auto* p = Plan(u"RR-168"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    Tk40Stutzen* s = EndStutzen(p, 0, nlib::TNLSide::Above, 0, 50, 60.3);
    ASSERT_TRUE(Change([&] { s->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch); })) << Seen();
    Tk40BohrungRundrohr* bohrung = nullptr;
    ASSERT_TRUE(s->ValidGetAnschlussBohrungRundrohr(bohrung)) << Seen();
    ASSERT_NE(bohrung, nullptr);
    Tk40StutzenSegment* abschluss = s->AbschlussSegment();
    ASSERT_NE(abschluss, nullptr);
    const double sattel = abschluss->SVSattelHoehe()->TypedValue();
    ASSERT_GT(sattel, 1);
    EXPECT_DOUBLE_EQ(sattel, s->AnschlussSegment()->SVSattelHoehe()->TypedValue());
    auto* rohr = FindFirstNode<tdb40::TBauRohr>(TDB()->Root(), [](auto* r) { return std::abs(r->Durchm() - 60.3) < 1e-9; });
    ASSERT_NE(rohr, nullptr);
    // The length of the tube's bore outline: a saddle adds its curves to it.
    const auto punkte = [](nlib::TNLGraphicGroup* g) {
        std::unique_ptr<nlib::TNLGraphicGroup> halter(g);
        EXPECT_NE(g, nullptr);
        auto* sub = g && g->Count() > 1 ? dynamic_cast<nlib::TNLGraphicGroup*>(g->GetGraphic(1)) : nullptr;
        auto* p = sub && sub->Count() > 0 ? dynamic_cast<nlib::TNLPolygon*>(sub->GetGraphic(0)) : nullptr;
        return p ? p->Perimeter() : -1.0;
    };
    const int32_t brush = s->GetKammerBrushID();
    const double gerade = punkte(rohr->GetGraphic(nlib::TNLSight::Front, 100, brush));
    ASSERT_GT(gerade, 0);
    // The kind fixed to a saddle on the chamber.
    auto* an = dynamic_cast<Tk40RundrohrStuAnschluss*>(s->AnschlussSegment());
    ASSERT_NE(an, nullptr);
    ASSERT_TRUE(Change([&] { an->SetRundrohrAnschlTypText(tdb40::RundrohrAnschlussTypText(tdb40::TRundrohrAnschlussTyp::AufgesetztSattel)); }))
        << Seen();
    ASSERT_TRUE(s->ValidGetAnschlussBohrungRundrohr(bohrung));
    ASSERT_NE(bohrung, nullptr);
    ASSERT_EQ(bohrung->RundrohrAnschlussTyp(), tdb40::TRundrohrAnschlussTyp::AufgesetztSattel);
    abschluss = s->AbschlussSegment();
    ASSERT_GT(abschluss->SVSattelHoehe()->TypedValue(), 1);
    const double mitSattel = punkte(rohr->GetGraphic(nlib::TNLSight::Front, 100, brush, bohrung->RundrohrAnschlussTyp(),
                                                      bohrung->KammerDurchm(), bohrung->KammerWandst()));
    EXPECT_GT(mitSattel, gerade + 1);
    EXPECT_DOUBLE_EQ(punkte(abschluss->GetRohrGraphic(nlib::TNLSight::Front, rohr, 100)), mitSattel);
    // Seen from above there is no saddle to draw.
    EXPECT_DOUBLE_EQ(punkte(abschluss->GetRohrGraphic(nlib::TNLSight::Above, rohr, 100)),
              punkte(rohr->GetGraphic(nlib::TNLSight::Above, 100, brush)));

    // The connection draws its bore from the side, the offset down into the chamber; from above
    // it draws no bore.
    Tk40Bohrung* b1 = an->GetBohrung1();
    ASSERT_NE(b1, nullptr);
    std::unique_ptr<nlib::TNLGraphicGroup> seite(an->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
    std::unique_ptr<nlib::TNLGraphicGroup> bohrbild(b1->CreateGraphic(nlib::TNLSight::Front, brush));
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(bohrbild, nullptr);
    bohrbild->Move(0, -an->GetOffset());
    ASSERT_GT(seite->Count(), 0);
    const nlib::TNLRect2d soll = bohrbild->OuterRect();
    const nlib::TNLRect2d ist = seite->OuterRect();
    EXPECT_NEAR(ist.Left, soll.Left, 1e-9);
    EXPECT_NEAR(ist.Right, soll.Right, 1e-9);
    EXPECT_NEAR(ist.Top, soll.Top, 1e-9);
    EXPECT_NEAR(ist.Bottom, soll.Bottom, 1e-9);
    std::unique_ptr<nlib::TNLGraphicGroup> oben(an->MakeSegmentGraphic(nlib::TNLSight::Above, nlib::TNLSight::Above));
    ASSERT_NE(oben, nullptr);
    EXPECT_EQ(oben->Count(), 0);
    // With no sleeves it builds no 3-D part.
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    an->MakeGraphic3D(data);
    EXPECT_EQ(doc.Root()->GetCount(), 0);
}

TEST_F(K40AbschnKammerEnde, AnEndNozzleAtTheHighLimitOffersOnlyDirect)
{
    auto* p = Plan(u"RR-168"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    // The demo definition sets no limits: every nozzle reaches the high limit 0.
    Tk40Stutzen* s = EndStutzen(p, 0, nlib::TNLSide::Left, 0, 150, 168.3);
    ASSERT_TRUE(Change([&] {
        s->GetSVSollHoehe()->SetTypedValue(120);
        s->GetSVAbsMinHoehe()->SetTypedValue(80);
    })) << Seen();
    RR* e = Ende<RR>(p, 0, 0, false);
    EXPECT_EQ(Captions(e->GetSVEndbodenRundrohrTypEnum()), (QStringList{u"Direkt"_s}));
    EXPECT_EQ(e->GetSVEndbodenRundrohrTyp()->TypedValue(), Tk40EndbodenRundrohrTyp::Direkt);
    EXPECT_EQ(e->CalcEndboden(), nullptr);
    // The chamber runs on to the nozzle's height.
    EXPECT_DOUBLE_EQ(e->GetSVKammerOffset()->TypedValue(), 40);
    EXPECT_DOUBLE_EQ(e->GetSVPosX()->TypedValue(), -40);
    // The right end has no nozzle.
    EXPECT_EQ(Ende<RR>(p, 0, 0, true)->GetSVEndbodenRundrohrTyp()->TypedValue(), Tk40EndbodenRundrohrTyp::Kloepperboden);
    // The nozzle sits directly in the tube's end; one on the tube's front does not.
    EXPECT_TRUE(s->SVRundrohrDirektMode()->TypedValue());
    Tk40Stutzen* vorne = EndStutzen(p, 0, nlib::TNLSide::Front, 0, 50, 60.3);
    EXPECT_FALSE(vorne->SVRundrohrDirektMode()->TypedValue());
    // On a square chamber no end takes a nozzle directly.
    auto* q = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    Tk40Stutzen* eckig = EndStutzen(q, 0, nlib::TNLSide::Left, 0, 50, 60.3);
    EXPECT_FALSE(eckig->SVRundrohrDirektMode()->TypedValue());
}

TEST_F(K40AbschnKammerEnde, DoubleChamberEndsCloseTogether)
{
    auto* p = Plan(u"DK-1"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    ASSERT_EQ(p->GetKammerList()->GetCount(), 2);
    for (int32_t k = 0; k < 2; ++k) {
        DK* e = Ende<DK>(p, 0, k, false);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Einzel);
        auto* calc = dynamic_cast<Tk40CalcDoppelkammerEndboden*>(e->CalcEndboden());
        ASSERT_NE(calc, nullptr) << Seen();
        EXPECT_EQ(calc->EndbodenTyp(), k == 0 ? TBauEndbodenTyp::ebDKVL : TBauEndbodenTyp::ebDKRL);
        EXPECT_DOUBLE_EQ(e->GetSVProfilOffset()->TypedValue(), -e->GetSVEndbodenDicke()->TypedValue());
        // The definition's closure distance.
        EXPECT_DOUBLE_EQ(e->GetSVAbstandEndbodenverschluss()->TypedValue(), 20);
        EXPECT_DOUBLE_EQ(e->GetSVZwischenblAusschnittTiefe()->TypedValue(), 0);
        EXPECT_FALSE(e->GetSVIsDKVerschluss()->TypedValue());
        EXPECT_FALSE(e->GetSVIsAnschlMuffe()->TypedValue());
        EXPECT_FALSE(e->GetSVIsCalvex()->TypedValue());
    }
    // A user's closure distance is kept within 0 and 1000.
    for (const auto& [wert, erwartet] : {std::pair{1500.0, 1000.0}, std::pair{-5.0, 0.0}, std::pair{35.0, 35.0}}) {
        SCOPED_TRACE(wert);
        ASSERT_TRUE(Change([&] { Ende<DK>(p, 0, 0, true)->GetSVAbstandEndbodenverschluss()->SetTypedValue(wert); }))
            << Seen();
        EXPECT_DOUBLE_EQ(Ende<DK>(p, 0, 0, true)->GetSVAbstandEndbodenverschluss()->TypedValue(), erwartet);
    }

    // A nozzle wider than chamber 0 at the left end: one cap over both there, and chamber 1
    // closed by a plate whose passage reaches past the closure distance.
    Tk40Kammer* k0 = p->GetKammerList()->GetListItem(0);
    const double seite = std::min(k0->GetSVBreite()->TypedValue(), k0->GetSVHoehe()->TypedValue());
    EndStutzen(p, 0, nlib::TNLSide::Left, 0, 150, seite + 20);
    DK* ganz = Ende<DK>(p, 0, 0, false);
    DK* zu = Ende<DK>(p, 0, 1, false);
    EXPECT_EQ(ganz->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Ganz) << Seen();
    EXPECT_EQ(zu->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Verschluss);
    EXPECT_TRUE(zu->GetSVIsDKVerschluss()->TypedValue());
    auto* kappe = dynamic_cast<Tk40CalcDoppelkammerEndboden*>(ganz->CalcEndboden());
    ASSERT_NE(kappe, nullptr);
    EXPECT_EQ(kappe->EndbodenTyp(), TBauEndbodenTyp::ebDKGanz);
    EXPECT_DOUBLE_EQ(ganz->GetSVLowZ()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(ganz->GetSVHighZ()->TypedValue(), p->GetSVKammerHoehe()->TypedValue());
    auto* platte = dynamic_cast<Tk40CalcDoppelkammerVerschluss*>(zu->CalcEndboden());
    ASSERT_NE(platte, nullptr) << Seen();
    EXPECT_EQ(platte->EndbodenTyp(), TBauEndbodenTyp::ebDKVerschlVL);
    Tk40Kammer* k1 = p->GetKammerList()->GetListItem(1);
    const double d = std::hypot(platte->Hoehe(), platte->Wandst());
    const double a = k1->GetSVLichteHoeheCProfil()->TypedValue();
    const double abstand = zu->GetSVAbstandEndbodenverschluss()->TypedValue();
    EXPECT_DOUBLE_EQ(zu->GetSVZwischenblAusschnittTiefe()->TypedValue(),
                     d > a + 0.5 ? abstand + std::sqrt(d * d - a * a) : abstand);
    EXPECT_DOUBLE_EQ(zu->GetSVZwischenblAusschnittBreite()->TypedValue(), k1->GetSVLichteBreiteCProfil()->TypedValue());
    // The other side stays single.
    EXPECT_EQ(Ende<DK>(p, 0, 1, true)->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Einzel);

    // A nozzle lies in the closure when it stands on the closed chamber nearer than the closure
    // distance to that end: bottom nozzles sit on chamber 1, top ones on chamber 0.
    const struct {
        nlib::TNLSide Seite;
        double X;
        bool Innen;
    } lagen[] = {
        {nlib::TNLSide::Under, abstand - 5, true},
        {nlib::TNLSide::Under, abstand + 5, false},
        {nlib::TNLSide::Above, abstand - 5, false},
        {nlib::TNLSide::Under, 1000 - abstand + 5, false},
    };
    for (const auto& l : lagen) {
        SCOPED_TRACE(l.X);
        Tk40Stutzen* s = EndStutzen(p, 0, l.Seite, l.Seite == nlib::TNLSide::Under ? 1 : 0, 50, 60.3);
        ASSERT_TRUE(Change([&] { s->SVAbsX()->SetTypedValue(l.X); })) << Seen();
        ASSERT_DOUBLE_EQ(s->SVAbsX()->TypedValue(), l.X);
        EXPECT_EQ(s->SVInEndbodenverschluss()->TypedValue(), l.Innen);
        ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVExtraList()->Delete(Abschnitt(p, 0)->GetExtraList()->GetCount() - 1); }))
            << Seen();
    }

    // Chamber 0 cuts the passage of chamber 1's closure through the partition plate.
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    data.BeginDifference(u"Profil"_s);
    ganz->AddKammerSubtrahend(data);
    zu->AddKammerSubtrahend(data);
    ASSERT_EQ(data.CurDifference()->Subtrahend()->GetCount(), 1);
    data.EndDifference();
    // Both draw from the front without failing.
    for (DK* ende : {ganz, zu}) {
        Zeichnung z(nlib::TNLSight::Front);
        EXPECT_NO_THROW(ende->MakeGraphic2D(z.data));
        EXPECT_GT(z.root.Count(), 0);
    }
}

TEST_F(K40AbschnKammerEnde, ACalvexSideClosesChamberZeroWholeAndChamberOneAsCalvex)
{
    AKDKVerteiler* p = CalvexVerteiler();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(Abschnitt(p, 0)->GetAutoList()->GetCount(), 1);
    {
        Tk40AutoStutzen* st = nullptr;
        ASSERT_TRUE(Ende<DK>(p, 0, 0, false)->ValidGetFirstAutoStutzen(st));
        ASSERT_NE(st, nullptr);
        TVerteilerTyp vt{};
        ASSERT_TRUE(p->ValidGetVerteilerTyp(vt));
        ASSERT_EQ(vt, TVerteilerTyp::vtDoppelkKessel);
        ASSERT_TRUE(p->GetSVIsCalvex()->TypedValue());
    }
    DK* e0 = Ende<DK>(p, 0, 0, false);
    DK* e1 = Ende<DK>(p, 0, 1, false);
    ASSERT_NE(e0, nullptr);
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(e0->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Ganz) << Seen();
    EXPECT_EQ(e1->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Calvex);
    EXPECT_TRUE(e0->GetSVIsCalvex()->TypedValue());
    EXPECT_TRUE(e1->GetSVIsCalvex()->TypedValue());
    EXPECT_DOUBLE_EQ(e1->GetSVProfilOffset()->TypedValue(), e0->GetSVProfilOffset()->TypedValue());
    EXPECT_DOUBLE_EQ(e1->GetSVLowZ()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(e1->GetSVZwischenblAusschnittTiefe()->TypedValue(), e1->GetSVAbstandEndbodenverschluss()->TypedValue());
    // The right side has no automatic nozzle: single caps.
    EXPECT_EQ(Ende<DK>(p, 0, 0, true)->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Einzel);
}

TEST_F(K40AbschnKammerEnde, DoubleChamberEndsOnAnotherDefinitionHaveNoClosureAndRefuseToDrawOneChamber)
{
    // Between a kind change and the replacement of the ends a double-chamber end may meet a
    // single-chamber definition: its closure distance is then 0 and the change goes through.
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = StandIn<AKDKVerteiler>({1000}, {Kind::Abschluss, Kind::Abschluss}, u"EK-100"_s);
    DK* e = Ende<DK>(p, 0, 0, false);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->GetSVAbstandEndbodenverschluss()->IsValid());
    EXPECT_DOUBLE_EQ(e->GetSVAbstandEndbodenverschluss()->TypedValue(), 0);
    EXPECT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVLaenge()->SetTypedValue(800); })) << Seen();
    // One chamber cannot be drawn as a double chamber: an exception, never an abort.
    Zeichnung vorne(nlib::TNLSight::Front);
    EXPECT_THROW(Ende<DK>(p, 0, 0, false)->MakeGraphic2D(vorne.data), nlib::EAssertionFailed);
    try {
        Zeichnung oben(nlib::TNLSight::Above);
        Ende<DK>(p, 0, 0, false)->MakeGraphic2D(oben.data);
        ADD_FAILURE();
    } catch (const nlib::EAssertionFailed& x) {
        EXPECT_EQ(x.Message(), u"Assertion fehlgeschlagen"_s);
    }
}

TEST_F(K40AbschnKammerEnde, AnAngleLinkMitresBothEnds)
{
    auto* p = Plan(u"EK-200"_s, {1000, 800}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss});
    using W = Tk40AbschnKammerEndeWinkel;
    W* vorne = Ende<W>(p, 0, 0, true);
    W* hinten = Ende<W>(p, 1, 0, false);
    ASSERT_NE(vorne, nullptr);
    ASSERT_NE(hinten, nullptr);
    const double B = p->GetKammerList()->GetListItem(0)->GetSVBreite()->TypedValue();
    EXPECT_DOUBLE_EQ(B, 200);
    EXPECT_DOUBLE_EQ(vorne->GetSVHorizWinkel()->TypedValue(), -45);
    EXPECT_DOUBLE_EQ(hinten->GetSVHorizWinkel()->TypedValue(), 45);
    for (W* e : {vorne, hinten}) {
        EXPECT_TRUE(e->GetSVIsGehrung()->TypedValue());
        EXPECT_NEAR(e->GetSVGehrungOffset()->TypedValue(), 100, 1e-9);
        EXPECT_DOUBLE_EQ(e->GetSVSchnittWinkel()->TypedValue(), e->GetSVHorizWinkel()->TypedValue());
        EXPECT_FALSE(e->GetSVExtraSchnitt()->TypedValue());
        EXPECT_DOUBLE_EQ(e->GetSVNeutralFertLaenge()->TypedValue(), 0);
        EXPECT_NEAR(e->GetSVGesamtOffset()->TypedValue(), 100, 1e-9);
    }
    // Each saws a horizontal mitre.
    RecordingArtikelHandler saege;
    vorne->AddSaegeSchnitt(&saege, reinterpret_cast<Tk40Artikel*>(&saege));
    hinten->AddSaegeSchnitt(&saege, reinterpret_cast<Tk40Artikel*>(&saege));
    vorne->AddSaegeSchnitt(&saege, nullptr);
    ASSERT_EQ(saege.Calls.size(), 2);
    for (const QString& c : saege.Calls)
        EXPECT_TRUE(c.startsWith(u"AddHorizGehrungJob(part"_s)) << c.toStdString();
    // The cutting plane of each mitre end.
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    data.BeginDifference(u"Profil"_s);
    vorne->AddKammerSubtrahend(data);
    hinten->AddKammerSubtrahend(data);
    nlib::TOCC_SubtrahendAssembly* sub = data.CurDifference()->Subtrahend();
    ASSERT_EQ(sub->GetCount(), 2);
    auto* ebene0 = dynamic_cast<nlib::TOCC_Node*>(sub->GetItem(0));
    auto* ebene1 = dynamic_cast<nlib::TOCC_Node*>(sub->GetItem(1));
    ASSERT_NE(ebene0, nullptr);
    ASSERT_NE(ebene1, nullptr);
    EXPECT_EQ(ebene0->GetName(), u"Schnittebene rechts"_s);
    EXPECT_DOUBLE_EQ(ebene0->Transform()->RotC(), -45 + 180);
    EXPECT_DOUBLE_EQ(ebene0->Transform()->RotB(), -90);
    EXPECT_EQ(ebene1->GetName(), u"Schnittebene links"_s);
    EXPECT_DOUBLE_EQ(ebene1->Transform()->RotC(), 45);
    data.EndDifference();

    // A straight link (180) gives no mitre.
    ASSERT_TRUE(Change([&] { static_cast<Tk40AbschnittItem*>(p->GetAbschnittList()->GetItem(2))->GetSVWinkel()->SetTypedValue(180); })) << Seen();
    hinten = Ende<W>(p, 1, 0, false);
    EXPECT_DOUBLE_EQ(hinten->GetSVHorizWinkel()->TypedValue(), 0);
    EXPECT_FALSE(hinten->GetSVIsGehrung()->TypedValue());
    EXPECT_DOUBLE_EQ(hinten->GetSVGehrungOffset()->TypedValue(), 0);
}

TEST_F(K40AbschnKammerEnde, SeparatorEndsCarryTheirMediaAndCaps)
{
    struct Fall {
        const char* Name;
        THYSTyp Typ;
        const TypeInfo* Klasse;
    };
    const Fall faelle[] = {
        {"small", THYSTyp::hysKlein, &TypeOf<Tk40AbschnKammerEndeEndbodenHYSKlein>()},
        {"square", THYSTyp::hysVierkant, &TypeOf<Tk40AbschnKammerEndeEndbodenHYSVierkant>()},
        {"round", THYSTyp::hysRund, &TypeOf<Tk40AbschnKammerEndeEndbodenHYSRund>()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        auto* hys = PlanHYS(f.Typ);
        ASSERT_NE(hys, nullptr);
        Tk40AbschnKammerEnde* unten = AK(hys, 0)->EndeLinks();
        Tk40AbschnKammerEnde* oben = AK(hys, 0)->EndeRechts();
        ASSERT_EQ(KlasseVon(unten), f.Klasse);
        EXPECT_EQ(unten->GetSVKammerTyp()->TypedValue(), TKammerTyp::ktHeizungRL);
        EXPECT_EQ(oben->GetSVKammerTyp()->TypedValue(), TKammerTyp::ktHeizungVL);
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnKammerEnde, ALargeSquareSeparatorStandsItsCapsBackAndTakesThePlateAtTheTopOnly)
{
    auto* hys = PlanHYS(THYSTyp::hysVierkant, u"HYS-V-10"_s);
    ASSERT_NE(hys, nullptr);
    ASSERT_TRUE(Change([&] { hys->GetSVPrallBlech()->SetTypedValue(true); })) << Seen();
    using V = Tk40AbschnKammerEndeEndbodenHYSVierkant;
    V* unten = Ende<V>(hys, 0, 0, false);
    V* oben = Ende<V>(hys, 0, 0, true);
    ASSERT_NE(unten, nullptr);
    ASSERT_NE(oben, nullptr);
    // The definition's offsets: 15 below, 10 above; the chamber stands out by as much.
    EXPECT_DOUBLE_EQ(unten->GetSVProfilOffset()->TypedValue(), 15);
    EXPECT_DOUBLE_EQ(unten->GetSVKammerOffset()->TypedValue(), -15);
    EXPECT_DOUBLE_EQ(oben->GetSVProfilOffset()->TypedValue(), 10);
    EXPECT_DOUBLE_EQ(oben->GetSVKammerOffset()->TypedValue(), -10);
    auto* calcUnten = dynamic_cast<Tk40CalcHYSVierkantEndboden*>(unten->GetSVCalcEndboden()->Action());
    auto* calcOben = dynamic_cast<Tk40CalcHYSVierkantEndboden*>(oben->GetSVCalcEndboden()->Action());
    ASSERT_NE(calcUnten, nullptr);
    ASSERT_NE(calcOben, nullptr);
    EXPECT_FALSE(calcUnten->PrallblechGewuenscht());
    EXPECT_TRUE(calcOben->PrallblechGewuenscht());
    // The clear volume between the cap and the chamber end.
    Tk40Kammer* kammer = hys->GetKammerList()->GetListItem(0);
    EXPECT_DOUBLE_EQ(unten->GetSVLichtesVolumen()->TypedValue(),
                     kammer->GetSVLichterQuerschnitt()->TypedValue()
                         * (unten->GetSVKammerOffset()->TypedValue() - unten->GetSVEndbodenDicke()->TypedValue()));
    const bool kappe = calcOben->Endboden() != nullptr;
    EXPECT_EQ(kappe, !HatFehler(oben->GetSVCalcEndboden(), 113)) << Seen();
    if (kappe)
        EXPECT_EQ(calcOben->Prallblech() != nullptr, !HatFehler(oben->GetSVCalcEndboden(), 114)) << Seen();

    // Without a plate wanted the top end's cap needs none.
    ASSERT_TRUE(Change([&] { hys->GetSVPrallBlech()->SetTypedValue(false); })) << Seen();
    calcOben = dynamic_cast<Tk40CalcHYSVierkantEndboden*>(Ende<V>(hys, 0, 0, true)->GetSVCalcEndboden()->Action());
    ASSERT_NE(calcOben, nullptr);
    EXPECT_FALSE(calcOben->PrallblechGewuenscht());
}

TEST_F(K40AbschnKammerEnde, AProductWithTheEndKindsReadsBack)
{
    TBauEndboden* kappe = Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    (void)kappe;
    auto* p = Plan(u"EK-100"_s, {1000, 500}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss});
    ASSERT_TRUE(Change([&] { Ende<MK>(p, 0, 0, false)->GetSVWinkelLaenge()->SetTypedValue(250); })) << Seen();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(p);
    auto* loaded = modul.AddChild<Tk40Verteiler>();
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = loaded;
    reader.Load(object, &modul);
    ASSERT_EQ(object, loaded);
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    MK* links = Ende<MK>(loaded, 0, 0, false);
    ASSERT_NE(links, nullptr);
    EXPECT_FALSE(links->GetSVWinkelLaenge()->AutoMode());
    EXPECT_DOUBLE_EQ(links->GetSVWinkelLaenge()->TypedValue(), 250);
    EXPECT_EQ(links->GetSVEndbodenMultikTypEnum()->GetCount(), 4);
    EXPECT_NE(links->CalcEndboden(), nullptr);
    auto* mitre = Ende<Tk40AbschnKammerEndeWinkel>(loaded, 1, 0, false);
    ASSERT_NE(mitre, nullptr);
    EXPECT_DOUBLE_EQ(mitre->GetSVHorizWinkel()->TypedValue(), 45);
}

TEST_F(K40AbschnKammerEnde, ALeftEndAtAConnectionPointFollowsThePreviousSectionsRightEnd)
{
    auto* p = Plan(u"TQ-1"_s, {1000, 500}, {Kind::Abschluss, Kind::Verbindung, Kind::Abschluss});
    ASSERT_NE(p, nullptr);
    // At a connection point the section's leading connection nozzle stands at its right end:
    // the first chamber's right end is angled up, the last one's down, each its chamber's width
    // long; the left ends of the next section take kind and length over.
    const double B = p->GetKammerList()->GetListItem(0)->GetSVBreite()->TypedValue();
    for (const auto& [kammer, kind] : {std::pair{0, Tk40EndbodenMultikTyp::WinkelOben}, std::pair{1, Tk40EndbodenMultikTyp::WinkelUnten}}) {
        SCOPED_TRACE(kammer);
        MK* rechtsEnde = Ende<MK>(p, 0, kammer, true);
        MK* linksEnde = Ende<MK>(p, 1, kammer, false);
        ASSERT_NE(rechtsEnde, nullptr);
        ASSERT_NE(linksEnde, nullptr);
        EXPECT_EQ(rechtsEnde->GetSVEndbodenMultikTyp()->TypedValue(), kind) << Seen();
        EXPECT_DOUBLE_EQ(rechtsEnde->GetSVWinkelLaenge()->TypedValue(), B);
        EXPECT_EQ(linksEnde->GetSVEndbodenMultikTyp()->TypedValue(), kind);
        EXPECT_DOUBLE_EQ(linksEnde->GetSVWinkelLaenge()->TypedValue(), B);
    }
    MK* vorne = Ende<MK>(p, 0, 0, true);
    MK* hinten = Ende<MK>(p, 1, 0, false);
    // A staggered right end chosen by the user: the next section's left end follows with the
    // same kind and set-back.
    ASSERT_TRUE(Change([&] {
        vorne->GetSVEndbodenMultikTyp()->SetTypedValue(Tk40EndbodenMultikTyp::WinkelVersatz);
        vorne->GetSVEndbodenMultikTyp()->SetAutoMode(false);
    })) << Seen();
    vorne = Ende<MK>(p, 0, 0, true);
    hinten = Ende<MK>(p, 1, 0, false);
    EXPECT_EQ(hinten->GetSVEndbodenMultikTyp()->TypedValue(), Tk40EndbodenMultikTyp::WinkelVersatz);
    EXPECT_LT(vorne->GetSVKammerOffset()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(hinten->GetSVKammerOffset()->TypedValue(), vorne->GetSVKammerOffset()->TypedValue());
}

TEST_F(K40AbschnKammerEnde, EndKindsDrawTheirCapsAndTheRightEndAsTheMirrorOfTheLeft)
{
    auto* p = Plan(u"RR-168"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    for (nlib::TNLSight sicht : {nlib::TNLSight::Front, nlib::TNLSight::Above}) {
        SCOPED_TRACE(int(sicht));
        Zeichnung links(sicht);
        Zeichnung rechts(sicht);
        Ende<RR>(p, 0, 0, false)->MakeGraphic2D(links.data);
        Ende<RR>(p, 0, 0, true)->MakeGraphic2D(rechts.data);
        ASSERT_EQ(links.root.Count(), 1);
        auto* schicht = dynamic_cast<nlib::TNLGraphicGroup*>(links.root.GetGraphic(0));
        ASSERT_NE(schicht, nullptr);
        // The head, and from the front also the end's outline.
        EXPECT_EQ(schicht->Count(), sicht == nlib::TNLSight::Front ? 2 : 1);
        const nlib::TNLRect2d l = links.root.OuterRect();
        const nlib::TNLRect2d r = rechts.root.OuterRect();
        EXPECT_GT(l.Right - l.Left, 1);
        EXPECT_NEAR(r.Left, 1000 - l.Right, 1e-6);
        EXPECT_NEAR(r.Right, 1000 - l.Left, 1e-6);
        EXPECT_NEAR(r.Top, l.Top, 1e-6);
        EXPECT_NEAR(r.Bottom, l.Bottom, 1e-6);
    }
    // A square cap from above with its two weld fillets in a layer of the weld brush.
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* q = Plan(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    Zeichnung oben(nlib::TNLSight::Above);
    Ende<MK>(q, 0, 0, false)->MakeGraphic2D(oben.data);
    ASSERT_EQ(oben.root.Count(), 1);
    auto* schicht = dynamic_cast<nlib::TNLGraphicGroup*>(oben.root.GetGraphic(0));
    ASSERT_NE(schicht, nullptr);
    ASSERT_EQ(schicht->Count(), 2);
    auto* naht = dynamic_cast<nlib::TNLGraphicGroup*>(schicht->GetGraphic(1));
    ASSERT_NE(naht, nullptr);
    EXPECT_EQ(naht->BrushID(), 41);
    EXPECT_EQ(naht->Count(), 2);
}

} // namespace k40::test


namespace k40::test {
namespace {

TEST_F(K40AbschnKammerEnde, ATubeEndNozzleBetweenTheLimitsIsReducedToAndTakesNoHead)
{
    struct Fall {
        int32_t dn;
        QStringList wahl;
        Tk40EndbodenRundrohrTyp typ;
    };
    const QStringList kopf{u"Klöpperboden"_s, u"Flachgewölbt"_s, u"Reduzierung"_s};
    const Fall faelle[] = {
        {80, kopf, Tk40EndbodenRundrohrTyp::Kloepperboden},
        {100, kopf, Tk40EndbodenRundrohrTyp::Reduzierung},
        {150, kopf, Tk40EndbodenRundrohrTyp::Reduzierung},
        {200, {u"Direkt"_s}, Tk40EndbodenRundrohrTyp::Direkt},
    };
    // From DN 100 on an end-face nozzle is reduced to, from DN 200 on welded in directly.
    StirnGrenzen(u"RR-168"_s, 200, 100);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dn);
        auto* p = Plan(u"RR-168"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
        ASSERT_NE(DN(f.dn), nullptr);
        EndStutzen(p, 0, nlib::TNLSide::Left, 0, f.dn, DN(f.dn)->Durchm());
        RR* e = Ende<RR>(p, 0, 0, false);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(Captions(e->GetSVEndbodenRundrohrTypEnum()), f.wahl);
        EXPECT_EQ(e->GetSVEndbodenRundrohrTyp()->TypedValue(), f.typ) << Seen();
        const bool kopfDa = f.typ == Tk40EndbodenRundrohrTyp::Kloepperboden;
        // A reducer or a nozzle welded in closes the tube: no head, nothing in front of it.
        EXPECT_EQ(e->CalcEndboden() != nullptr, kopfDa);
        if (!kopfDa) {
            EXPECT_DOUBLE_EQ(e->GetSVEndbodenDicke()->TypedValue(), 0);
            EXPECT_DOUBLE_EQ(e->GetSVProfilOffset()->TypedValue(), 0);
            EXPECT_DOUBLE_EQ(e->GetSVLichtesVolumen()->TypedValue(), 0);
        }
        // The kind on the other side without a nozzle.
        EXPECT_EQ(Ende<RR>(p, 0, 0, true)->GetSVEndbodenRundrohrTyp()->TypedValue(), Tk40EndbodenRundrohrTyp::Kloepperboden);
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnKammerEnde, ACentredNozzleSinksTheHeadByItsIntersection)
{
    // From DN 100 on an end-face nozzle is reduced to, from DN 200 on welded in directly.
    StirnGrenzen(u"RR-168"_s, 200, 100);
    auto* p = Plan(u"RR-168"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    Tk40Stutzen* s = EndStutzen(p, 0, nlib::TNLSide::Left, 0, 50, 60.3);
    RR* e = Ende<RR>(p, 0, 0, false);
    ASSERT_EQ(e->GetSVEndbodenRundrohrTyp()->TypedValue(), Tk40EndbodenRundrohrTyp::Kloepperboden);
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(e->CalcEndboden());
    ASSERT_NE(calc, nullptr);
    ASSERT_NE(calc->Endboden(), nullptr);
    const double offset = calc->Offset();
    auto* absolut = dynamic_cast<Tk40AbsolutStutzen*>(s);
    ASSERT_NE(absolut, nullptr);
    struct Fall {
        double versatz;
        bool zentriert;
    };
    // The nozzle meets the head itself, at its own place on the end face: centred, then moved
    // 20 off the tube's axis, then back to the middle.
    for (const Fall f : {Fall{0, true}, Fall{20, false}, Fall{0, true}}) {
        SCOPED_TRACE(f.versatz);
        ASSERT_TRUE(Change([&] {
            absolut->SVRelAlignLaengs()->SetTypedValue(tdb40::TPosAlign::paCenter);
            absolut->SVRelPosOffLaengs()->SetTypedValue(f.versatz);
        })) << Seen();
        auto* schnitt = dynamic_cast<Tk40CalcKloepperbodenIntersection*>(absolut->SVKloepperbIntersec()->Action());
        ASSERT_NE(schnitt, nullptr);
        EXPECT_DOUBLE_EQ(schnitt->PosOffset(), f.versatz);
        e = Ende<RR>(p, 0, 0, false);
        const double tiefe = f.zentriert ? -schnitt->IntersectPoint().Z : 0.0;
        if (f.zentriert)
            EXPECT_GT(tiefe, 0);
        // Only a centred nozzle counts: the head stands back by the intersection's depth.
        EXPECT_DOUBLE_EQ(e->GetSVKloepperbodenIntersection()->TypedValue(), tiefe);
        EXPECT_DOUBLE_EQ(e->GetSVEndbodenDicke()->TypedValue(), offset - tiefe);
    }
}

TEST_F(K40AbschnKammerEnde, SmallAndCylindricalSeparatorsCloseWithTheirCapsOrReportTheFault)
{
    struct Fall {
        const char* name;
        const char16_t* def;
        THYSTyp typ;
        int32_t fehler;
    };
    const Fall faelle[] = {
        {"small", u"HYS-60", THYSTyp::hysKlein, 113},
        {"cylindrical", u"HYS-R-100", THYSTyp::hysRund, 111},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TCustomVerteilerDef* def = DemoDef(QString::fromUtf16(f.def));
        if (!def) {
            // The names of the demo's separators: the first of the kind's list.
            ADD_FAILURE() << "no " << f.name << " separator";
            continue;
        }
        auto* hys = PlanHYS(f.typ, QString::fromUtf16(f.def));
        ASSERT_NE(hys, nullptr);
        Tk40Kammer* kammer = hys->GetKammerList()->GetListItem(0);
        const double B = kammer->GetSVBreite()->TypedValue();
        const double S = kammer->GetSVWandst()->TypedValue();
        for (bool oben : {false, true}) {
            Tk40AbschnKammerEnde* ende = oben ? AK(hys, 0)->EndeRechts() : AK(hys, 0)->EndeLinks();
            auto* e = dynamic_cast<Tk40AbschnKammerEndeEndboden*>(ende);
            ASSERT_NE(e, nullptr);
            Tk40CalcEndboden* calc = e->CalcEndboden();
            ASSERT_NE(calc, nullptr);
            if (f.typ == THYSTyp::hysKlein) {
                // Set inside the profile: two to four walls less than the chamber.
                auto* klein = dynamic_cast<Tk40CalcHYSVierkantKleinEndboden*>(calc);
                ASSERT_NE(klein, nullptr);
                if (klein->Endboden()) {
                    EXPECT_LE(klein->Endboden()->Breite(), B - 2 * S);
                    EXPECT_GE(klein->Endboden()->Breite(), B - 4 * S);
                } else {
                    EXPECT_TRUE(HatFehler(e->GetSVCalcEndboden(), 113)) << Seen();
                }
            } else {
                // A dished head on the tube, the profile stopping short of it.
                auto* rund = dynamic_cast<Tk40CalcRundrohrEndboden*>(calc);
                ASSERT_NE(rund, nullptr);
                EXPECT_DOUBLE_EQ(rund->KammerDurchm(), B);
                EXPECT_EQ(rund->EndbodenRundrohrTyp(), Tk40EndbodenRundrohrTyp::Kloepperboden);
                EXPECT_DOUBLE_EQ(e->GetSVKammerOffset()->TypedValue(), 0);
                EXPECT_DOUBLE_EQ(e->GetSVProfilOffset()->TypedValue(), rund->Endboden() ? -rund->Offset() : 0.0);
            }
        }
        modul.Delete(modul.GetCount() - 1);
    }
    // On a catalogue without separator caps and dished heads no cap fits: each kind's error with
    // its text. (A real separator keeps its test pressure within its definition's executions, so
    // the catalogue is what can lack the cap.)
    OhneKappen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dialog.Seen.clear();
        auto* hys = PlanHYS(f.typ, QString::fromUtf16(f.def));
        ASSERT_NE(hys, nullptr);
        auto* e = dynamic_cast<Tk40AbschnKammerEndeEndboden*>(AK(hys, 0)->EndeLinks());
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(HatFehler(e->GetSVCalcEndboden(), f.fehler)) << Seen();
        EXPECT_TRUE(dialog.Has(u"Bauteil \"Endboden\" konnte nicht ermittelt werden."_s)) << Seen();
        modul.Delete(modul.GetCount() - 1);
    }
}

/// Moves the parts of a catalogue list whose width lies in [von, bis] out of every search
/// window for as long as it lives, and puts them back.
template<class T, class L>
struct Verschoben {
    Verschoben(L* AListe, double von, double bis)
    {
        for (int32_t i = 0; i < AListe->GetCount(); ++i)
            if (auto* t = dynamic_cast<T*>(AListe->GetItem(i)); t && t->Breite() >= von && t->Breite() <= bis) {
                Teile.emplace_back(t, t->Breite());
                t->SetBreite(1);
            }
    }
    ~Verschoben()
    {
        for (auto& [t, b] : Teile)
            t->SetBreite(b);
    }
    std::vector<std::pair<T*, double>> Teile;
};

TEST_F(K40AbschnKammerEnde, ALargeSquareSeparatorReportsAMissingCapAndAMissingPlateByText)
{
    const auto plan = [&] {
        Tk40HYS* p = PlanHYS(THYSTyp::hysVierkant, u"HYS-V-10"_s);
        EXPECT_TRUE(p && Change([&] { p->GetSVPrallBlech()->SetTypedValue(true); })) << Seen();
        return p;
    };
    using V = Tk40AbschnKammerEndeEndbodenHYSVierkant;
    Tk40HYS* hys = plan();
    ASSERT_NE(hys, nullptr);
    Tk40Kammer* kammer = hys->GetKammerList()->GetListItem(0);
    const double B = kammer->GetSVBreite()->TypedValue();
    const double S = kammer->GetSVWandst()->TypedValue();
    ASSERT_NE(Ende<V>(hys, 0, 0, false)->CalcEndboden()->Breite(), 0) << "the demo's cap closes it";
    modul.Delete(modul.GetCount() - 1);
    TBauEndbodenGrp* grp = TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->EndbodenGrp();
    {
        // Without a plate of the window's width: the bottom end closes, the top one reports it.
        Verschoben<TBauHYSPrallbl, TBauHYSPrallblLinkList> ohnePlatte(grp->HYSPrallblList(), B - 4 * S - 1, B - 2 * S + 1);
        ASSERT_FALSE(ohnePlatte.Teile.empty());
        hys = plan();
        V* unten = Ende<V>(hys, 0, 0, false);
        V* oben = Ende<V>(hys, 0, 0, true);
        EXPECT_FALSE(HatFehler(unten->GetSVCalcEndboden(), 113));
        EXPECT_FALSE(HatFehler(unten->GetSVCalcEndboden(), 114));
        EXPECT_TRUE(HatFehler(oben->GetSVCalcEndboden(), 114)) << Seen();
        EXPECT_FALSE(HatFehler(oben->GetSVCalcEndboden(), 113));
        EXPECT_NE(Seen().find("msError|Bauteil \"Prallblech\" konnte nicht ermittelt werden."), std::string::npos) << Seen();
        // Without a plate wanted the top closes as the bottom does.
        ASSERT_TRUE(Change([&] { hys->GetSVPrallBlech()->SetTypedValue(false); })) << Seen();
        EXPECT_FALSE(HatFehler(Ende<V>(hys, 0, 0, true)->GetSVCalcEndboden(), 114));
        EXPECT_NE(Ende<V>(hys, 0, 0, true)->CalcEndboden()->Breite(), 0);
        modul.Delete(modul.GetCount() - 1);
    }
    // Without a cap of the window's width: error 113 at both ends, with its text.
    Verschoben<TBauEndboden, TBauEndbodenLinkList> ohneKappe(grp->HYSEndbList(), B - 4 * S - 1, B - 2 * S + 1);
    ASSERT_FALSE(ohneKappe.Teile.empty());
    hys = plan();
    for (bool oben : {false, true})
        EXPECT_TRUE(HatFehler(Ende<V>(hys, 0, 0, oben)->GetSVCalcEndboden(), 113)) << Seen();
    EXPECT_NE(Seen().find("msError|Bauteil \"Endboden\" konnte nicht ermittelt werden."), std::string::npos) << Seen();
}


TEST_F(K40AbschnKammerEnde, EachDoubleChamberKindDrawsItsOwnParts)
{
    auto* p = Plan(u"DK-1"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    Tk40Kammer* k0 = p->GetKammerList()->GetListItem(0);
    const double seite = std::min(k0->GetSVBreite()->TypedValue(), k0->GetSVHoehe()->TypedValue());
    EndStutzen(p, 0, nlib::TNLSide::Left, 0, 150, seite + 20);
    DK* ganz = Ende<DK>(p, 0, 0, false);
    DK* zu = Ende<DK>(p, 0, 1, false);
    DK* einzel = Ende<DK>(p, 0, 1, true);
    ASSERT_EQ(ganz->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Ganz) << Seen();
    ASSERT_EQ(zu->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Verschluss);
    ASSERT_EQ(einzel->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Einzel);
    const double T = p->GetKammerList()->GetSVHoehe()->TypedValue();
    const auto gruppen = [](nlib::TNLGraphicGroup& root) {
        std::vector<nlib::TNLGraphicGroup*> g;
        for (int32_t i = 0; i < root.Count(); ++i)
            if (auto* x = dynamic_cast<nlib::TNLGraphicGroup*>(root.GetGraphic(i)))
                g.push_back(x);
        return g;
    };

    // From above: a closure plate lies inside the chambers and is not seen; the caps are.
    for (DK* e : {ganz, einzel, zu}) {
        Zeichnung oben(nlib::TNLSight::Above);
        e->MakeGraphic2D(oben.data);
        oben.root.DeleteEmpty();
        EXPECT_EQ(oben.root.Count() > 0, e != zu) << int(e->GetSVEndbodenDoppelkTyp()->TypedValue());
    }

    // From the front: every kind ends with its outline, as wide as the cap adds to the chamber
    // and as high as its chamber; the closure draws the other chamber's medium passing the
    // plate first.
    struct Fall {
        DK* ende;
        Tk40Kammer* kammer;
    };
    for (const Fall& f : {Fall{ganz, k0}, Fall{zu, p->GetKammerList()->GetListItem(1)}, Fall{einzel, p->GetKammerList()->GetListItem(1)}}) {
        SCOPED_TRACE(int(f.ende->GetSVEndbodenDoppelkTyp()->TypedValue()));
        Zeichnung vorne(nlib::TNLSight::Front);
        f.ende->MakeGraphic2D(vorne.data);
        // The end draws into one layer of its own.
        ASSERT_EQ(vorne.root.Count(), 1);
        auto* schicht = dynamic_cast<nlib::TNLGraphicGroup*>(vorne.root.GetGraphic(0));
        ASSERT_NE(schicht, nullptr);
        const std::vector<nlib::TNLGraphicGroup*> g = gruppen(*schicht);
        ASSERT_GE(g.size(), 2u);
        const nlib::TNLRect2d umriss = g.back()->OuterRect();
        EXPECT_EQ(g.back()->PenID(), 2);
        EXPECT_NEAR(umriss.Right - umriss.Left, f.ende->GetSVEndbodenDicke()->TypedValue(), 1e-9);
        EXPECT_NEAR(std::fabs(umriss.Top - umriss.Bottom), f.kammer->GetSVHoehe()->TypedValue(), 1e-9);
        if (f.ende == zu) {
            EXPECT_EQ(g.front()->BrushID(), KammerTypBrushID(k0->GetSVKammerTyp()->TypedValue()));
            EXPECT_EQ(g.front()->Deep(), 0);
            // The plate stands at a slant, one deeper than the passage.
            ASSERT_GE(g.size(), 3u);
            EXPECT_EQ(g[1]->Deep(), 1);
        }
    }
}

TEST_F(K40AbschnKammerEnde, AMitreEndTrimsTheTopViewAlongItsCut)
{
    auto* p = Plan(u"EK-200"_s, {1000, 800}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss});
    using W = Tk40AbschnKammerEndeWinkel;
    W* vorne = Ende<W>(p, 0, 0, true);
    W* hinten = Ende<W>(p, 1, 0, false);
    ASSERT_NE(vorne, nullptr);
    ASSERT_NE(hinten, nullptr);
    const double g = vorne->GetSVGehrungOffset()->TypedValue();
    ASSERT_NEAR(g, 100, 1e-9);
    const double w = AK(p, 0)->GetSVBreite()->TypedValue();
    // Strips of a quarter of the chamber's width along each edge, running past both mitres: the
    // cut runs from PosX - g on one edge to PosX + g on the other, so a strip at the short edge
    // reaches a quarter of the way along the slant, one at the long edge the whole way.
    struct Fall {
        W* ende;
        double y0, y1;
        double links, rechts;
    };
    const double pv = vorne->GetSVPosX()->TypedValue();
    const double ph = hinten->GetSVPosX()->TypedValue();
    const Fall faelle[] = {
        // Right end at -45: the edge at 0 ends at PosX - g, the one at w at PosX + g.
        {vorne, 0, w / 4, -500, pv - g / 2},
        {vorne, 3 * w / 4, w, -500, pv + g},
        // Left end at +45: the edge at w starts at PosX - g, the one at 0 at PosX + g.
        {hinten, 0, w / 4, ph + g / 2, 1500},
        {hinten, 3 * w / 4, w, ph - g, 1500},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.y0);
        nlib::TNLGraphicGroup root;
        Tk40GraphicData2D data;
        data.Clear();
        data.Sight = nlib::TNLSight::Above;
        data.Kammer = &root;
        root.Add(Tk40AbschnKammerEndeEndboden::CreateRectPolygon(-500, f.y0, 1500, f.y1));
        f.ende->MakeGehrungGraphic2D(data);
        const nlib::TNLRect2d r = root.OuterRect();
        EXPECT_NEAR(r.Left, f.links, 1e-6);
        EXPECT_NEAR(r.Right, f.rechts, 1e-6);
    }
    // Only the top view is trimmed.
    nlib::TNLGraphicGroup root;
    Tk40GraphicData2D vorn;
    vorn.Clear();
    vorn.Sight = nlib::TNLSight::Front;
    vorn.Kammer = &root;
    root.Add(Tk40AbschnKammerEndeEndboden::CreateRectPolygon(-500, 0, 1500, w / 4));
    vorne->MakeGehrungGraphic2D(vorn);
    EXPECT_NEAR(root.OuterRect().Right, 1500, 1e-6);
}


TEST_F(K40AbschnKammerEnde, AStandingFootMeetsTheBottomHeadAtItsChordOrReports111)
{
    auto* hys = PlanHYS(THYSTyp::hysRund, u"HYS-R-100"_s);
    ASSERT_NE(hys, nullptr);
    auto* unten = dynamic_cast<Tk40AbschnKammerEndeEndbodenHYSRund*>(AK(hys, 0)->EndeLinks());
    ASSERT_NE(unten, nullptr);
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(unten->CalcEndboden());
    ASSERT_NE(calc, nullptr);
    TBauCustomRundrohrEBO* kopf = calc->Endboden();
    ASSERT_NE(kopf, nullptr) << Seen();
    // The round separator stands on its automatic foot.
    const auto Fuss = [&]() -> Tk40Stutzen* {
        Tk40AutoStutzenList* liste = Abschnitt(hys, 0)->GetAutoList();
        for (int32_t i = 0; i < liste->GetCount(); ++i)
            if (auto* f = dynamic_cast<Tk40HYSStandfussAutoStutzen*>(liste->GetAutoStutzen(i)))
                return f;
        return nullptr;
    };
    Tk40Stutzen* fuss = Fuss();
    ASSERT_NE(fuss, nullptr);
    EXPECT_EQ(fuss->GetSVStutzenTyp()->TypedValue(), TStutzenTyp::stHYSStandfuss);
    EXPECT_EQ(fuss->GetSVVerteilerSeite()->TypedValue(), nlib::TNLSide::Left);
    TCustomDimension* dim = fuss->GetSVDimension()->TypedObject();
    ASSERT_NE(dim, nullptr);
    auto* an = dynamic_cast<Tk40HYSStandfussAnschluss*>(fuss->AnschlussSegment());
    ASSERT_NE(an, nullptr) << (fuss->AnschlussSegment() ? fuss->AnschlussSegment()->ClassName().toStdString() : "none");
    // The foot's tube meets the head where the chord of its diameter cuts it: it stands back
    // from the head's depth by the chord's middle.
    nlib::TNLLine2d linie;
    nlib::TNLAngle winkel;
    ASSERT_TRUE(kopf->GetIntersection(0, dim->Durchm(), linie, winkel));
    const double erwartet = kopf->Breite() - (linie.A.X + linie.B.X) / 2;
    EXPECT_GT(erwartet, 0);
    EXPECT_DOUBLE_EQ(an->SVOffset()->TypedValue(), erwartet);

    // Without a head in the catalogue the foot cannot tell its height.
    modul.Delete(modul.GetCount() - 1);
    OhneKappen();
    dialog.Seen.clear();
    hys = PlanHYS(THYSTyp::hysRund, u"HYS-R-100"_s);
    ASSERT_NE(hys, nullptr);
    fuss = Fuss();
    ASSERT_NE(fuss, nullptr);
    an = dynamic_cast<Tk40HYSStandfussAnschluss*>(fuss->AnschlussSegment());
    ASSERT_NE(an, nullptr);
    EXPECT_TRUE(HatFehler(an->SVOffset(), 111)) << Seen();
    EXPECT_NE(Seen().find("Standfußhöhe kann nicht ermittelt werden."), std::string::npos) << Seen();
}


TEST_F(K40AbschnKammerEnde, ASeparatorsDrainCutsTheBottomHeadWithHalfItsWallAsOverlap)
{
    auto* hys = PlanHYS(THYSTyp::hysRund, u"HYS-R-100"_s);
    ASSERT_NE(hys, nullptr);
    // The round separator's automatic drain in its bottom head.
    Tk40Stutzen* s = nullptr;
    Tk40AutoStutzenList* liste = Abschnitt(hys, 0)->GetAutoList();
    for (int32_t i = 0; !s && i < liste->GetCount(); ++i)
        if (auto* d = dynamic_cast<Tk40HYSEntleerungAutoStutzen*>(liste->GetAutoStutzen(i)))
            s = d;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetSVStutzenTyp()->TypedValue(), TStutzenTyp::stEntleerung);
    auto* an = dynamic_cast<Tk40HYSRundrohrStirnStuAnschluss*>(s->AnschlussSegment());
    ASSERT_NE(an, nullptr) << (s->AnschlussSegment() ? s->AnschlussSegment()->ClassName().toStdString() : "none");
    auto* unten = dynamic_cast<Tk40AbschnKammerEndeEndboden*>(AK(hys, 0)->EndeLinks());
    ASSERT_NE(unten, nullptr);
    const double w = an->SVBohrungWandst()->TypedValue();
    EXPECT_DOUBLE_EQ(w, unten->GetSVEndbodenWandst()->TypedValue());
    ASSERT_GT(w, 0);
    Tk40Bohrung* bohrung = an->Bohrung1();
    ASSERT_NE(bohrung, nullptr);
    ASSERT_GT(bohrung->Durchm(), 0.001) << Seen();
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    an->AddKammerSubtrahendAnschluss(data.CurAssembly(), 0);
    ASSERT_EQ(data.CurAssembly()->GetCount(), 1);
    auto* zylinder = dynamic_cast<nlib::TCylinderPart*>(data.CurAssembly()->GetItem(0));
    ASSERT_NE(zylinder, nullptr);
    EXPECT_EQ(zylinder->GetName(), u"Bohrung"_s);
    EXPECT_DOUBLE_EQ(zylinder->Diameter(), bohrung->Durchm());
    // Half the head's wall beyond the bore on either side.
    EXPECT_DOUBLE_EQ(zylinder->Height(), bohrung->Wandst() + w);
    EXPECT_DOUBLE_EQ(zylinder->PosZ(), -(bohrung->Wandst() + w / 2));
}

} // namespace
} // namespace k40::test

// -- the drawn shapes of the end kinds

namespace k40::test {
namespace {

/// Every point list under a drawing element, depth first.
void Linien(nlib::TNLGraphicElement* AElement, std::vector<const nlib::TNLGraphic*>& ALinien)
{
    if (auto* g = dynamic_cast<nlib::TNLGraphicGroup*>(AElement)) {
        for (int32_t i = 0; i < g->Count(); ++i)
            Linien(g->GetGraphic(i), ALinien);
    } else if (auto* l = dynamic_cast<const nlib::TNLGraphic*>(AElement)) {
        ALinien.push_back(l);
    }
}

/// The smallest axis-parallel box around every point of the element.
struct Huelle {
    double X0 = 1e300, X1 = -1e300, Y0 = 1e300, Y1 = -1e300;
};
Huelle HuelleVon(nlib::TNLGraphicElement* AElement)
{
    std::vector<const nlib::TNLGraphic*> linien;
    Linien(AElement, linien);
    Huelle h;
    for (const nlib::TNLGraphic* l : linien)
        for (int32_t i = 0; i < l->Count(); ++i) {
            const nlib::TNLPoint2d& p = l->GetPoint(i);
            h.X0 = std::min(h.X0, p.X);
            h.X1 = std::max(h.X1, p.X);
            h.Y0 = std::min(h.Y0, p.Y);
            h.Y1 = std::max(h.Y1, p.Y);
        }
    return h;
}

void ErwarteHuelle(nlib::TNLGraphicElement* AElement, double AX0, double AX1, double AY0, double AY1)
{
    const Huelle h = HuelleVon(AElement);
    EXPECT_NEAR(h.X0, AX0, 1e-6);
    EXPECT_NEAR(h.X1, AX1, 1e-6);
    EXPECT_NEAR(h.Y0, AY0, 1e-6);
    EXPECT_NEAR(h.Y1, AY1, 1e-6);
}

/// Whether some line of the element passes through the point.
bool HatPunkt(nlib::TNLGraphicElement* AElement, double AX, double AY)
{
    std::vector<const nlib::TNLGraphic*> linien;
    Linien(AElement, linien);
    for (const nlib::TNLGraphic* l : linien)
        for (int32_t i = 0; i < l->Count(); ++i)
            if (std::fabs(l->GetPoint(i).X - AX) < 1e-6 && std::fabs(l->GetPoint(i).Y - AY) < 1e-6)
                return true;
    return false;
}

/// Whether the element or a group inside it paints with the brush.
bool HatPinsel(nlib::TNLGraphicElement* AElement, int32_t ABrush)
{
    auto* g = dynamic_cast<nlib::TNLGraphicGroup*>(AElement);
    if (!g)
        return false;
    if (g->BrushID() == ABrush)
        return true;
    for (int32_t i = 0; i < g->Count(); ++i)
        if (HatPinsel(g->GetGraphic(i), ABrush))
            return true;
    return false;
}

/// The groups directly inside the group, in order.
std::vector<nlib::TNLGraphicGroup*> Gruppen(nlib::TNLGraphicGroup* AGruppe)
{
    std::vector<nlib::TNLGraphicGroup*> g;
    for (int32_t i = 0; i < AGruppe->Count(); ++i)
        if (auto* x = dynamic_cast<nlib::TNLGraphicGroup*>(AGruppe->GetGraphic(i)))
            g.push_back(x);
    return g;
}

/// An end drawn in one sight: the layer it drew into, in the section chamber's coordinates.
class K40AbschnKammerEndeZeichnung : public K40AbschnKammerEnde {
protected:
    struct Bild {
        explicit Bild(Tk40AbschnKammerEnde* AEnde, nlib::TNLSight ASight) : z(ASight)
        {
            AEnde->MakeGraphic2D(z.data);
            P = AEnde->GetSVPosX()->TypedValue();
            Rechts = AEnde->IsRechts();
            Schicht = z.root.Count() == 1 ? dynamic_cast<nlib::TNLGraphicGroup*>(z.root.GetGraphic(0)) : nullptr;
        }
        /// A point of the end's own coordinates where the drawing puts it.
        double X(double ALokal) const { return Rechts ? P - ALokal : P + ALokal; }
        Zeichnung z;
        double P = 0;
        bool Rechts = false;
        nlib::TNLGraphicGroup* Schicht = nullptr;
    };

    /// DK-1 with its partition plate and, at the left end of the section, a nozzle wider than
    /// chamber `ganz`: that chamber closes whole, the other one by a plate.
    Tk40Verteiler* DK1MitBreitemEndStutzen(int32_t ganz)
    {
        auto* p = Plan(u"DK-1"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
        Tk40Kammer* k = p->GetKammerList()->GetListItem(ganz);
        EndStutzen(p, 0, nlib::TNLSide::Left, ganz, 150,
                   std::min(k->GetSVBreite()->TypedValue(), k->GetSVHoehe()->TypedValue()) + 20);
        return p;
    }
};

TEST_F(K40AbschnKammerEndeZeichnung, ADoubleChamberClosurePlateRunsFromItsDistanceToThePassageEnd)
{
    // A nozzle wider than one chamber at the left end closes that chamber whole and the other
    // one by a slanted plate; the right ends stay single.
    for (int32_t ganz : {0, 1}) {
        SCOPED_TRACE(ganz);
        auto* p = DK1MitBreitemEndStutzen(ganz);
        Tk40Kammer* k0 = p->GetKammerList()->GetListItem(0);
        Tk40Kammer* k1 = p->GetKammerList()->GetListItem(1);
        DK* zu = Ende<DK>(p, 0, 1 - ganz, false);
        ASSERT_EQ(zu->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Verschluss) << Seen();
        auto* platte = dynamic_cast<Tk40CalcDoppelkammerVerschluss*>(zu->CalcEndboden());
        ASSERT_NE(platte, nullptr);
        ASSERT_NE(platte->Endboden(), nullptr);
        const double s0 = k0->GetSVWandst()->TypedValue(), s1 = k1->GetSVWandst()->TypedValue();
        const double H0 = k0->GetSVHoehe()->TypedValue(), H1 = k1->GetSVHoehe()->TypedValue();
        const double z = k0->GetSVZwischenblWandst()->TypedValue();
        const double pr = zu->GetSVProfilOffset()->TypedValue();
        const double A = zu->GetSVAbstandEndbodenverschluss()->TypedValue();
        const double D = zu->GetSVZwischenblAusschnittTiefe()->TypedValue();
        ASSERT_GT(D, A);
        Bild b(zu, nlib::TNLSight::Front);
        ASSERT_NE(b.Schicht, nullptr);
        const std::vector<nlib::TNLGraphicGroup*> g = Gruppen(b.Schicht);
        ASSERT_EQ(g.size(), 3u);
        // The passage through the partition plate in the other chamber's medium, behind the plate.
        Tk40Kammer* andere = ganz == 0 ? k0 : k1;
        EXPECT_EQ(g[0]->BrushID(), KammerTypBrushID(andere->GetSVKammerTyp()->TypedValue()));
        EXPECT_EQ(g[0]->Deep(), 0);
        std::vector<const nlib::TNLGraphic*> durchgang;
        Linien(g[0], durchgang);
        ASSERT_EQ(durchgang.size(), 1u);
        // Chamber 1 from its bottom wall to the partition plate, chamber 0 from its top wall.
        const double Y = H0 - s0;
        const std::vector<nlib::TNLPoint2d> soll =
            ganz == 0 ? std::vector<nlib::TNLPoint2d>{{-pr, s1}, {A, s1}, {D, H1}, {D, H1 + z}, {-pr, H1 + z}}
                      : std::vector<nlib::TNLPoint2d>{{-pr, Y}, {A, Y}, {D, z}, {D, 0}, {-pr, 0}};
        ASSERT_EQ(durchgang[0]->Count(), int32_t(soll.size()));
        for (size_t i = 0; i < soll.size(); ++i) {
            EXPECT_NEAR(durchgang[0]->GetPoint(int32_t(i)).X, b.X(soll[i].X), 1e-9) << i;
            EXPECT_NEAR(durchgang[0]->GetPoint(int32_t(i)).Y, soll[i].Y, 1e-9) << i;
        }
        // The plate stands on the wall at the closure distance and leans, its full height long,
        // toward the passage's far corner at the partition plate.
        EXPECT_EQ(g[1]->Deep(), 1);
        const nlib::TNLPoint2d fuss = soll[1];
        const nlib::TNLPoint2d ziel = soll[2];
        const double l = std::hypot(ziel.X - fuss.X, ziel.Y - fuss.Y);
        const double h = platte->Hoehe();
        EXPECT_TRUE(HatPunkt(g[1], b.X(fuss.X), fuss.Y));
        EXPECT_TRUE(HatPunkt(g[1], b.X(fuss.X + h * (ziel.X - fuss.X) / l), fuss.Y + h * (ziel.Y - fuss.Y) / l));
        // Chamber 0's plate closes the return, chamber 1's the flow.
        EXPECT_EQ(platte->EndbodenTyp(), ganz == 0 ? TBauEndbodenTyp::ebDKVerschlVL : TBauEndbodenTyp::ebDKVerschlRL);

        // Chamber 0 cuts the passage into the partition plate whichever chamber the plate closes:
        // as deep as the passage reaches from the profile's end, as wide as the clear profile.
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        data.BeginDifference(u"Profil"_s);
        DK* e0 = Ende<DK>(p, 0, 0, false);
        e0->AddKammerSubtrahend(data);
        Ende<DK>(p, 0, 1, false)->AddKammerSubtrahend(data);
        ASSERT_EQ(data.CurDifference()->Subtrahend()->GetCount(), 1);
        auto* prisma = dynamic_cast<nlib::TOCC_PrismPart*>(data.CurDifference()->Subtrahend()->GetItem(0));
        ASSERT_NE(prisma, nullptr);
        EXPECT_DOUBLE_EQ(prisma->PrismLength(), z);
        EXPECT_DOUBLE_EQ(prisma->Transform()->PosX(), e0->GetSVPosX()->TypedValue());
        const double p0 = e0->GetSVProfilOffset()->TypedValue();
        const double W = zu->GetSVZwischenblAusschnittBreite()->TypedValue();
        EXPECT_GT(W, 0);
        const std::pair<double, double> umriss[] = {{-p0, -W / 2}, {D - p0, -W / 2}, {D - p0, W / 2}, {-p0, W / 2}, {-p0, -W / 2}};
        ASSERT_EQ(prisma->PointCount(), 5);
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(prisma->GetWirePoint(i).X, umriss[i].first, 1e-9) << i;
            EXPECT_NEAR(prisma->GetWirePoint(i).Y, umriss[i].second, 1e-9) << i;
        }
        data.EndDifference();
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnKammerEndeZeichnung, DoubleChamberCapsSitOnTheirChambersWithTheirFillets)
{
    auto* p = DK1MitBreitemEndStutzen(0);
    Tk40Kammer* k0 = p->GetKammerList()->GetListItem(0);
    Tk40Kammer* k1 = p->GetKammerList()->GetListItem(1);
    DK* ganz = Ende<DK>(p, 0, 0, false);
    ASSERT_EQ(ganz->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Ganz) << Seen();
    const double H0 = k0->GetSVHoehe()->TypedValue(), H1 = k1->GetSVHoehe()->TypedValue();
    const double z = k0->GetSVZwischenblWandst()->TypedValue();
    const double T = p->GetKammerList()->GetSVHoehe()->TypedValue();
    // The partition plate lies on chamber 1, under chamber 0.
    ASSERT_GT(z, 0);

    // From the front. Single caps (the right ends): chamber 0's stands on the partition plate,
    // which a weld fills below it, and its fillet runs up to the chamber's top; chamber 1's
    // reaches the chamber's top and its fillet runs down to the bottom.
    struct Fall {
        const char* name;
        DK* ende;
        double kappeUnten;  // where the cap starts, in the end's height
        std::vector<nlib::TNLPoint2d> naht;  // corners of the fillets, end coordinates
    };
    DK* einzel0 = Ende<DK>(p, 0, 0, true);
    DK* einzel1 = Ende<DK>(p, 0, 1, true);
    ASSERT_EQ(einzel0->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Einzel);
    const double h0 = einzel0->CalcEndboden()->Hoehe(), w0 = einzel0->CalcEndboden()->Wandst();
    const double h1 = einzel1->CalcEndboden()->Hoehe(), w1 = einzel1->CalcEndboden()->Wandst();
    const double hg = ganz->CalcEndboden()->Hoehe(), wg = ganz->CalcEndboden()->Wandst();
    const double c = (T - hg) / 2;
    const double dy = H0 - hg - c;
    const Fall faelle[] = {
        // The weld under chamber 0's cap fills the partition plate's thickness.
        {"single 0", einzel0, z, {{w0, H0}, {0, h0 + z}, {w0, h0 + z}, {0, 0}, {w0, z}}},
        {"single 1", einzel1, H1 - h1, {{0, H1 - h1}, {w1, 0}, {w1, H1 - h1}}},
        // The whole cap covers the stack: its fillets reach from chamber 0's top to the bottom.
        {"whole", ganz, dy, {{wg, H0}, {0, H0 - c}, {wg, H0 - c}, {0, dy}, {wg, H0 - T}, {wg, dy}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild b(f.ende, nlib::TNLSight::Front);
        ASSERT_NE(b.Schicht, nullptr);
        const std::vector<nlib::TNLGraphicGroup*> g = Gruppen(b.Schicht);
        // Cap, fillet layer, outline.
        ASSERT_EQ(g.size(), 3u);
        const double h = f.ende->CalcEndboden()->Hoehe();
        const double w = f.ende->CalcEndboden()->Wandst();
        const Huelle kappe = HuelleVon(g[0]);
        EXPECT_NEAR(kappe.Y0, f.kappeUnten, 1e-9);
        EXPECT_NEAR(kappe.Y1, f.kappeUnten + h, 1e-9);
        EXPECT_NEAR(kappe.X1 - kappe.X0, w, 1e-9);
        EXPECT_EQ(g[1]->BrushID(), 41);
        EXPECT_EQ(g[1]->Deep(), 200);
        for (const nlib::TNLPoint2d& q : f.naht)
            EXPECT_TRUE(HatPunkt(g[1], b.X(q.X), q.Y)) << q.X << ", " << q.Y;
        EXPECT_EQ(g[2]->PenID(), 2);
    }

    // From above the whole cap lies centred across the widest chamber, a fillet at each side.
    Bild oben(ganz, nlib::TNLSight::Above);
    ASSERT_NE(oben.Schicht, nullptr);
    const std::vector<nlib::TNLGraphicGroup*> g = Gruppen(oben.Schicht);
    ASSERT_EQ(g.size(), 2u);
    const double M = p->GetKammerList()->GetSVMaxBreite()->TypedValue();
    const double Bk = ganz->CalcEndboden()->Breite();
    ErwarteHuelle(g[0], oben.X(0), oben.X(wg), (M - Bk) / 2, (M + Bk) / 2);
    EXPECT_TRUE(HatPunkt(g[1], oben.X(wg), M));
    EXPECT_TRUE(HatPunkt(g[1], oben.X(wg), (M + Bk) / 2));
    EXPECT_TRUE(HatPunkt(g[1], oben.X(0), (M - Bk) / 2));
    EXPECT_TRUE(HatPunkt(g[1], oben.X(wg), 0));
}

TEST_F(K40AbschnKammerEndeZeichnung, ACalvexEndShowsItsWindowWithFourStripes)
{
    AKDKVerteiler* p = CalvexVerteiler();
    ASSERT_NE(p, nullptr);
    DK* e = Ende<DK>(p, 0, 1, false);
    ASSERT_EQ(e->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Calvex) << Seen();
    Tk40Kammer* k0 = p->GetKammerList()->GetListItem(0);
    Tk40Kammer* k1 = p->GetKammerList()->GetListItem(1);
    const double pr = e->GetSVProfilOffset()->TypedValue();
    const double A = e->GetSVAbstandEndbodenverschluss()->TypedValue();
    const double T = p->GetKammerList()->GetSVHoehe()->TypedValue();
    const double y0 = k1->GetSVWandst()->TypedValue();
    const double y1 = T - k0->GetSVWandst()->TypedValue();
    Bild b(e, nlib::TNLSight::Front);
    ASSERT_NE(b.Schicht, nullptr);
    const std::vector<nlib::TNLGraphicGroup*> g = Gruppen(b.Schicht);
    ASSERT_EQ(g.size(), 3u);
    // The window over both chambers, from the profile's end to the closure distance.
    EXPECT_EQ(g[0]->BrushID(), 4);
    EXPECT_EQ(g[0]->PenID(), 2);
    ErwarteHuelle(g[0], std::min(b.X(-pr), b.X(A)), std::max(b.X(-pr), b.X(A)), y0, y1);
    // Four stripes of chamber 0's medium, one ninth of the window wide with gaps between.
    EXPECT_EQ(g[1]->BrushID(), KammerTypBrushID(k0->GetSVKammerTyp()->TypedValue()));
    std::vector<const nlib::TNLGraphic*> streifen;
    Linien(g[1], streifen);
    ASSERT_EQ(streifen.size(), 4u);
    const double c = (A + pr) / 9;
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double xa = b.X(-pr + (2 * i + 1) * c), xb = b.X(-pr + (2 * i + 2) * c);
        ErwarteHuelle(const_cast<nlib::TNLGraphic*>(streifen[size_t(i)]), std::min(xa, xb), std::max(xa, xb), y0, y1);
    }
}

TEST_F(K40AbschnKammerEndeZeichnung, DoubleChamberCapsArePlacedIn3DByKind)
{
    auto* p = DK1MitBreitemEndStutzen(0);
    Tk40Kammer* k0 = p->GetKammerList()->GetListItem(0);
    Tk40Kammer* k1 = p->GetKammerList()->GetListItem(1);
    DK* ganz = Ende<DK>(p, 0, 0, false);
    DK* zu = Ende<DK>(p, 0, 1, false);
    ASSERT_EQ(zu->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Verschluss) << Seen();
    const double H0 = k0->GetSVHoehe()->TypedValue(), H1 = k1->GetSVHoehe()->TypedValue();
    const double T = p->GetKammerList()->GetSVHoehe()->TypedValue();
    const double z = k0->GetSVZwischenblWandst()->TypedValue();
    const auto hoehe = [](DK* e) { return e->CalcEndboden()->Hoehe(); };
    const auto wand = [](DK* e) { return e->CalcEndboden()->Wandst(); };
    DK* einzel0 = Ende<DK>(p, 0, 0, true);
    DK* einzel1 = Ende<DK>(p, 0, 1, true);
    // The closure plate leans from the closure distance toward the passage's end.
    const double alpha = std::atan2(k1->GetSVLichteHoeheCProfil()->TypedValue(),
                                    zu->GetSVZwischenblAusschnittTiefe()->TypedValue() -
                                        zu->GetSVAbstandEndbodenverschluss()->TypedValue()) * 180 / std::numbers::pi;
    const double beta = std::atan2(wand(zu), hoehe(zu)) * 180 / std::numbers::pi;
    // Each chamber's own cap, as the definition numbers them.
    ASSERT_EQ(k0->GetSVKammerDefIndex()->TypedValue(), 0);
    ASSERT_EQ(k1->GetSVKammerDefIndex()->TypedValue(), 1);
    struct Fall {
        const char* name;
        DK* ende;
        double x, z, rotB;
    };
    const Fall faelle[] = {
        // Chamber 0's cap above the partition plate, chamber 1's at its chamber's top.
        {"single 0", einzel0, -einzel0->GetSVKammerOffset()->TypedValue(), z, 0},
        {"single 1", einzel1, -einzel1->GetSVKammerOffset()->TypedValue(), H1 - hoehe(einzel1), 0},
        // The whole cap centred over the stack.
        {"whole", ganz, -ganz->GetSVKammerOffset()->TypedValue(), H0 - hoehe(ganz) - (T - hoehe(ganz)) / 2, 0},
        {"closure", zu, zu->GetSVAbstandEndbodenverschluss()->TypedValue() - zu->GetSVProfilOffset()->TypedValue(),
         wand(zu), 90 - (alpha - beta)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        f.ende->MakeGraphic3D(data);
        ASSERT_EQ(data.CurAssembly()->GetCount(), 1);
        auto* endboden = dynamic_cast<nlib::TOCC_Assembly*>(data.CurAssembly()->GetItem(0));
        ASSERT_NE(endboden, nullptr);
        EXPECT_EQ(endboden->GetName(), u"Endboden"_s);
        ASSERT_EQ(endboden->GetCount(), 1);
        EXPECT_NEAR(endboden->Transform()->PosX(), f.x, 1e-9);
        EXPECT_NEAR(endboden->Transform()->PosZ(), f.z, 1e-9);
        EXPECT_NEAR(endboden->Transform()->RotB(), f.rotB, 1e-9);
        EXPECT_DOUBLE_EQ(endboden->Transform()->RotA(), 0);
    }
}

TEST_F(K40AbschnKammerEndeZeichnung, AnAngledMultiChamberEndStandsUpOrHangsDownWithItsMitre)
{
    Kappe(&TBauEndbodenGrp::TypQList, 57, 97, 6);
    auto* p = Plan(u"TQ-1"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    Tk40Kammer* k0 = p->GetKammerList()->GetListItem(0);
    Tk40Kammer* k1 = p->GetKammerList()->GetListItem(1);
    const auto gross = [](Tk40Kammer* k) {
        return std::min(k->GetSVBreite()->TypedValue(), k->GetSVHoehe()->TypedValue()) + 10;
    };
    // Chamber 1 bends up at the left end, chamber 0 down at the right one.
    EndStutzen(p, 0, nlib::TNLSide::Left, 1, 150, gross(k1));
    EndStutzen(p, 0, nlib::TNLSide::Right, 0, 150, gross(k0));
    MK* oben = Ende<MK>(p, 0, 1, false);
    MK* unten = Ende<MK>(p, 0, 0, true);
    ASSERT_EQ(oben->GetSVEndbodenMultikTyp()->TypedValue(), Tk40EndbodenMultikTyp::WinkelOben) << Seen();
    ASSERT_EQ(unten->GetSVEndbodenMultikTyp()->TypedValue(), Tk40EndbodenMultikTyp::WinkelUnten);

    struct Fall {
        const char* name;
        MK* ende;
        Tk40Kammer* kammer;
    };
    // The piece standing up as seen from above (the first case).
    Huelle vonOben;
    for (const Fall& f : {Fall{"up", oben, k1}, Fall{"down", unten, k0}}) {
        SCOPED_TRACE(f.name);
        const bool auf = f.ende == oben;
        const double H = f.kammer->GetSVHoehe()->TypedValue();
        const double L = f.ende->GetSVWinkelLaenge()->TypedValue();
        const double w = f.ende->GetSVEndbodenWandst()->TypedValue();
        ASSERT_GT(L, H);
        // From the front the piece stands up over the chamber's height (or hangs down from its
        // top) by the angled length, the chamber's height wide.
        Bild b(f.ende, nlib::TNLSight::Front);
        ASSERT_NE(b.Schicht, nullptr);
        const Huelle ganz = HuelleVon(b.Schicht);
        EXPECT_NEAR(ganz.Y0, auf ? 0 : H - L, 1e-6);
        EXPECT_NEAR(ganz.Y1, auf ? L : H, 1e-6);
        // Its profile ends at the cap's wall and is mitred at 45 degrees where it meets the
        // chamber: nothing of it lies beyond the diagonal through the end's corner.
        ASSERT_FALSE(Gruppen(b.Schicht).empty());
        nlib::TNLGraphicGroup* profil = Gruppen(b.Schicht).back();
        ErwarteHuelle(profil, std::min(b.X(0), b.X(H)), std::max(b.X(0), b.X(H)), auf ? 0 : H - L + w, auf ? L - w : H);
        std::vector<const nlib::TNLGraphic*> linien;
        Linien(profil, linien);
        ASSERT_FALSE(linien.empty());
        for (const nlib::TNLGraphic* l : linien)
            for (int32_t i = 0; i < l->Count(); ++i) {
                const double x = b.Rechts ? b.P - l->GetPoint(i).X : l->GetPoint(i).X - b.P;
                const double y = l->GetPoint(i).Y;
                if (auf)
                    EXPECT_LE(x, y + 1e-6);
                else
                    EXPECT_LE(x + y, H + 1e-6);
            }
        // From above only the piece standing up shows: its section and the cap on top; from
        // below only the piece hanging down, as the other shows from above, on the side of the
        // axis the chamber lies seen from below.
        Bild a(f.ende, nlib::TNLSight::Above);
        Bild u(f.ende, nlib::TNLSight::Under);
        Bild& sichtbar = auf ? a : u;
        Bild& verdeckt = auf ? u : a;
        ASSERT_NE(sichtbar.Schicht, nullptr);
        EXPECT_EQ(Gruppen(sichtbar.Schicht).size(), 2u);
        EXPECT_TRUE(verdeckt.Schicht == nullptr || HuelleVon(verdeckt.Schicht).X0 > HuelleVon(verdeckt.Schicht).X1);
        const Huelle h = HuelleVon(sichtbar.Schicht);
        if (auf) {
            vonOben = h;
        } else {
            const double B = f.kammer->GetSVBreite()->TypedValue();
            EXPECT_NEAR(h.X1 - h.X0, vonOben.X1 - vonOben.X0, 1e-6);
            EXPECT_NEAR(h.Y0, vonOben.Y0 - B, 1e-6);
            EXPECT_NEAR(h.Y1, vonOben.Y1 - B, 1e-6);
        }

        // The section chamber's own front drawing is cut along the mitre: a strip along the
        // chamber's top and one along its bottom end where the diagonal crosses them.
        const double X = AK(p, 0, f.kammer->Index())->GetSVAbschnittLaenge()->TypedValue();
        for (const bool obenStreifen : {false, true}) {
            SCOPED_TRACE(obenStreifen);
            nlib::TNLGraphicGroup root;
            Tk40GraphicData2D data;
            data.Clear();
            data.Sight = nlib::TNLSight::Front;
            data.Kammer = &root;
            root.Add(Tk40AbschnKammerEndeEndboden::CreateRectPolygon(-500, obenStreifen ? 3 * H / 4 : 0, 1500,
                                                                      obenStreifen ? H : H / 4));
            f.ende->MakeGehrungGraphic2D(data);
            const Huelle h = HuelleVon(&root);
            if (auf)
                EXPECT_NEAR(h.X0, obenStreifen ? 3 * H / 4 : 0, 1e-6);
            else
                EXPECT_NEAR(h.X1, obenStreifen ? X : X - 3 * H / 4, 1e-6);
        }

        // In 3-D the mitred piece is turned up at its length or down from the chamber's top.
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        f.ende->MakeGraphic3D(data);
        ASSERT_EQ(data.CurAssembly()->GetCount(), 1);
        auto* winkel = dynamic_cast<nlib::TOCC_Assembly*>(data.CurAssembly()->GetItem(0));
        ASSERT_NE(winkel, nullptr);
        EXPECT_EQ(winkel->GetName(), u"Abgewinkelter-Endboden"_s);
        EXPECT_DOUBLE_EQ(winkel->Transform()->PosX(), auf ? 0 : H);
        EXPECT_DOUBLE_EQ(winkel->Transform()->PosZ(), auf ? L : -(L - H));
        EXPECT_DOUBLE_EQ(winkel->Transform()->RotB(), auf ? 90 : -90);
        auto* differenz = dynamic_cast<nlib::TOCC_Difference*>(winkel->GetItem(0));
        ASSERT_NE(differenz, nullptr);
        ASSERT_EQ(differenz->Subtrahend()->GetCount(), 1);
        auto* ebene = dynamic_cast<nlib::TOCC_Node*>(differenz->Subtrahend()->GetItem(0));
        ASSERT_NE(ebene, nullptr);
        EXPECT_EQ(ebene->GetName(), auf ? u"Schnittebene links"_s : u"Schnittebene rechts"_s);
        EXPECT_DOUBLE_EQ(ebene->Transform()->PosX(), auf ? L : L - H);
        EXPECT_DOUBLE_EQ(ebene->Transform()->RotB(), auf ? 45 : 135);
        ASSERT_EQ(differenz->Minuend()->GetCount(), 1);
        auto* stueck = dynamic_cast<nlib::TOCC_Node*>(differenz->Minuend()->GetItem(0));
        ASSERT_NE(stueck, nullptr);
        EXPECT_DOUBLE_EQ(stueck->Transform()->PosX(), w);
    }
}

TEST_F(K40AbschnKammerEndeZeichnung, SeparatorCapsAreDrawnAtTheirChambersFacesInEverySight)
{
    struct Fall {
        const char* name;
        const char16_t* def;
        THYSTyp typ;
    };
    const Fall faelle[] = {
        {"small", u"HYS-60", THYSTyp::hysKlein},
        {"square", u"HYS-V-10", THYSTyp::hysVierkant},
        {"round", u"HYS-R-100", THYSTyp::hysRund},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* hys = PlanHYS(f.typ, QString::fromUtf16(f.def));
        ASSERT_NE(hys, nullptr);
        Tk40Kammer* kammer = hys->GetKammerList()->GetListItem(0);
        const double B = kammer->GetSVBreite()->TypedValue();
        const double H = kammer->GetSVHoehe()->TypedValue();
        const double S = kammer->GetSVWandst()->TypedValue();
        for (bool rechts : {false, true}) {
            SCOPED_TRACE(rechts);
            auto* e = dynamic_cast<Tk40AbschnKammerEndeEndboden*>(rechts ? AK(hys, 0)->EndeRechts() : AK(hys, 0)->EndeLinks());
            ASSERT_NE(e, nullptr);
            Tk40CalcEndboden* calc = e->CalcEndboden();
            ASSERT_NE(calc, nullptr);
            auto* rund = dynamic_cast<Tk40CalcRundrohrEndboden*>(calc);
            auto* vierkant = dynamic_cast<Tk40CalcVierkantEndboden*>(calc);
            if (!(rund && rund->Endboden()) && !(vierkant && vierkant->Endboden())) {
                ADD_FAILURE() << "no cap in the demo catalogue";
                continue;
            }
            const double b = calc->Breite(), h = calc->Hoehe();
            Bild oben(e, nlib::TNLSight::Above);
            Bild unten(e, nlib::TNLSight::Under);
            Bild vorne(e, nlib::TNLSight::Front);
            ASSERT_NE(oben.Schicht, nullptr);
            ASSERT_NE(unten.Schicht, nullptr);
            ASSERT_NE(vorne.Schicht, nullptr);
            ASSERT_EQ(oben.Schicht->Count(), 1);
            ASSERT_EQ(unten.Schicht->Count(), 1);
            ASSERT_EQ(vorne.Schicht->Count(), 1);
            const Huelle o = HuelleVon(oben.Schicht), u = HuelleVon(unten.Schicht), v = HuelleVon(vorne.Schicht);
            if (f.typ == THYSTyp::hysRund) {
                // The head seen from the side, at the tube's end in every sight; from below on the
                // other side of the axis. The bottom head in the return's brush, the top one in
                // the flow's.
                EXPECT_TRUE(HatPinsel(oben.Schicht, rechts ? 1000 : 1001));
                EXPECT_FALSE(HatPinsel(oben.Schicht, rechts ? 1001 : 1000));
                EXPECT_NEAR(v.X0, o.X0, 1e-9);
                EXPECT_NEAR(v.X1, o.X1, 1e-9);
                EXPECT_NEAR(v.Y0, o.Y0, 1e-9);
                EXPECT_NEAR(v.Y1, o.Y1, 1e-9);
                EXPECT_NEAR(u.Y0, o.Y0 - H, 1e-9);
                EXPECT_NEAR(u.Y1, o.Y1 - H, 1e-9);
                // The head spans the tube and bulges out beyond the profile's end by its depth.
                EXPECT_NEAR(o.Y1 - o.Y0, B, 1e-6);
                // The head fills the length by which the profile stops short of the end.
                const double tiefe = -e->GetSVProfilOffset()->TypedValue();
                EXPECT_NEAR(tiefe, calc->Offset(), 1e-9);
                EXPECT_NEAR(rechts ? oben.P - o.X0 : o.X1 - oben.P, tiefe, 1e-6);
                EXPECT_NEAR(rechts ? oben.P - o.X1 : o.X0 - oben.P, 0, 0.01);
                continue;
            }
            // Square caps: centred on the chamber from above and from the front, from below
            // mirrored under the axis and one layer deeper by the cap's height within the wall.
            const double dicke = f.typ == THYSTyp::hysVierkant ? b : h;
            EXPECT_NEAR(o.Y0, (B - b) / 2, 1e-9);
            EXPECT_NEAR(o.Y1, (B - b) / 2 + dicke, 1e-9);
            EXPECT_NEAR(u.Y0, (-B - b) / 2, 1e-9);
            EXPECT_NEAR(u.Y1, (-B - b) / 2 + dicke, 1e-9);
            EXPECT_NEAR(v.Y0, (H - h) / 2, 1e-9);
            EXPECT_NEAR(v.Y1, (H + h) / 2, 1e-9);
            auto* kappeUnten = dynamic_cast<nlib::TNLGraphicGroup*>(unten.Schicht->GetGraphic(0));
            ASSERT_NE(kappeUnten, nullptr);
            EXPECT_EQ(kappeUnten->Deep(), int32_t(std::lround(S - h)));
        }
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnKammerEndeZeichnung, ATubeChambersHeadSinksInTheFrontViewByACentredNozzlesIntersection)
{
    // From DN 100 on an end-face nozzle is reduced to, from DN 200 on welded in directly.
    StirnGrenzen(u"RR-168"_s, 200, 100);
    auto* p = Plan(u"RR-168"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    RR* e = Ende<RR>(p, 0, 0, false);
    auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(e->CalcEndboden());
    ASSERT_NE(calc, nullptr);
    ASSERT_NE(calc->Endboden(), nullptr);
    const double D = p->GetKammerList()->GetListItem(0)->GetSVHoehe()->TypedValue();
    // Without nozzle: the head from above and from the front alike, across the tube and
    // outward to its depth from the end; the front view adds the end's outline.
    const auto kopf = [](const Bild& b) -> nlib::TNLGraphicGroup* {
        for (nlib::TNLGraphicGroup* g : Gruppen(b.Schicht))
            if (g->PenID() != 2)
                return g;
        return nullptr;
    };
    Bild oben(e, nlib::TNLSight::Above);
    Bild vorne(e, nlib::TNLSight::Front);
    ASSERT_NE(oben.Schicht, nullptr);
    ASSERT_NE(vorne.Schicht, nullptr);
    const Huelle o = HuelleVon(kopf(oben));
    const Huelle v0 = HuelleVon(kopf(vorne));
    EXPECT_NEAR(o.Y1 - o.Y0, D, 1e-6);
    EXPECT_NEAR(o.Y0, 0, 1e-6);
    EXPECT_NEAR(v0.X0, o.X0, 1e-9);
    EXPECT_NEAR(v0.X1, o.X1, 1e-9);
    EXPECT_NEAR(o.X1 - oben.P, calc->Offset(), 1e-6);
    EXPECT_NEAR(o.X0 - oben.P, 0, 0.01);
    const std::vector<nlib::TNLGraphicGroup*> g = Gruppen(vorne.Schicht);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0]->PenID(), 2);
    ErwarteHuelle(g[0], vorne.X(0), vorne.X(D / 2), 0, D);

    // A centred nozzle: the front view's head stands back by the intersection, the top view's not.
    Tk40Stutzen* s = EndStutzen(p, 0, nlib::TNLSide::Left, 0, 50, 60.3);
    auto* absolut = dynamic_cast<Tk40AbsolutStutzen*>(s);
    ASSERT_NE(absolut, nullptr);
    ASSERT_TRUE(Change([&] {
        absolut->SVRelAlignLaengs()->SetTypedValue(tdb40::TPosAlign::paCenter);
        absolut->SVRelPosOffLaengs()->SetTypedValue(0);
    })) << Seen();
    e = Ende<RR>(p, 0, 0, false);
    const double tiefe = e->GetSVKloepperbodenIntersection()->TypedValue();
    ASSERT_GT(tiefe, 0);
    Bild oben2(e, nlib::TNLSight::Above);
    Bild vorne2(e, nlib::TNLSight::Front);
    const Huelle o2 = HuelleVon(kopf(oben2));
    const Huelle v2 = HuelleVon(kopf(vorne2));
    EXPECT_NEAR(o2.X0, o.X0, 1e-9);
    EXPECT_NEAR(o2.X1, o.X1, 1e-9);
    EXPECT_NEAR(v2.X0, v0.X0 - tiefe, 1e-9);
    EXPECT_NEAR(v2.X1, v0.X1 - tiefe, 1e-9);
}

} // namespace
} // namespace k40::test
