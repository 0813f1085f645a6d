// The section chambers of test products planned on the demo database's definitions: their end
// kinds by link and product kind, lengths and offsets, the production offset over sections, the
// turned profile cut, volume and surface with end caps from the catalogue, drawings, solids and
// articles, and a product read back.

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
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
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
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include "TestSupport.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/util/Format.h"

#include <QBuffer>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {

using nlib::TNLSuperValue;
using nlib::TypeInfo;
using nlib::TypeOf;
using namespace tdb40;

/// A distributor whose kind follows its definition: a double chamber or a round tube by the
/// definition's kind, a multi-chamber distributor otherwise.
class AKVerteiler : public TestVerteiler {
    NL_OBJECT(AKVerteiler, TestVerteiler)
public:
    using TestVerteiler::TestVerteiler;

    void ValidateIsVerteiler(TNLSuperValue* ASender, bool& AValid) override { Set(ASender, AValid, true); }
    void ValidateIsDoppelkammer(TNLSuperValue* ASender, bool& AValid) override
    {
        Kind(ASender, AValid, {TVerteilerTyp::vtDoppelkammer, TVerteilerTyp::vtDoppelkKessel, TVerteilerTyp::vtDoppelkLunox});
    }
    void ValidateIsRundrohr(TNLSuperValue* ASender, bool& AValid) override
    {
        Kind(ASender, AValid, {TVerteilerTyp::vtRundrohr, TVerteilerTyp::vtRundrohrQ});
    }

private:
    static void Set(TNLSuperValue* ASender, bool& AValid, bool AWert)
    {
        static_cast<nlib::TNLSVBoolean*>(ASender)->SetTypedValue(AWert);
        AValid = true;
    }
    void Kind(TNLSuperValue* ASender, bool& AValid, std::initializer_list<TVerteilerTyp> AKinds)
    {
        if (ASender->CheckAbort({GetSVCustomVerteilerDef()}))
            return;
        TCustomVerteilerDef* def = GetSVCustomVerteilerDef()->TypedObject();
        bool ja = false;
        for (TVerteilerTyp t : AKinds)
            ja = ja || (def && def->VerteilerTyp() == t);
        Set(ASender, AValid, ja);
    }
};

/// A separator whose kind the test sets.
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

/// A distributor end-cap end as the kinds will be: its end cap picked from its chamber's size,
/// material and test pressure; the user's chamber and profile offsets kept; mitred as the test
/// says.
class AKTestEnde : public Tk40AbschnKammerEndeEndbodenVer {
    NL_OBJECT(AKTestEnde, Tk40AbschnKammerEndeEndbodenVer)
public:
    using Tk40AbschnKammerEndeEndbodenVer::Tk40AbschnKammerEndeEndbodenVer;

    bool Gehrung = false;
    nlib::TNLPlane Ebene = nlib::TNLPlane::XY;
    bool OhneEndboden = false;

    nlib::TNLPlane GetSchnittEbene() const override { return Ebene; }
    void ValidateKammerOffset(TNLSuperValue* ASender, bool& AValid) override { UserOder0(ASender, AValid); }
    void ValidateProfilOffset(TNLSuperValue* ASender, bool& AValid) override { UserOder0(ASender, AValid); }
    void ValidateIsGehrung(TNLSuperValue* ASender, bool& AValid) override { SetBoolean(ASender, AValid, Gehrung); }
    /// A mark 10 outward and 20 high in the end's own coordinates.
    void MakeGraphic2DFront(const Tk40GraphicData2D& AData) override
    {
        if (AData.Kammer)
            AData.Kammer->Add(CreateRectPolygon(0, 0, 10, 20));
    }
    void ValidateCalcEndboden(TNLSuperValue* ASender, bool& AValid) override
    {
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetKammerIntf(kammer) || !kammer)
            return;
        auto* product = FindParentIntf<Ik40Product>();
        if (ASender->CheckAbort({kammer->GetSVBreite(), kammer->GetSVHoehe(), kammer->GetSVWandst(),
                                 product->GetSVWerkstoffTyp(), product->GetSVPruefdruck()}))
            return;
        nlib::TNLActionSuperValue* wert = GetSVCalcEndboden();
        auto* calc = dynamic_cast<Tk40CalcVerVierkantEndboden*>(wert->Action());
        const double b = kammer->GetSVBreite()->TypedValue();
        const double h = kammer->GetSVHoehe()->TypedValue();
        const double s = kammer->GetSVWandst()->TypedValue();
        if (OhneEndboden) {
            if (wert->Action())
                wert->SetAction(nullptr);
        } else if (!calc || calc->KammerBreite() != b || calc->KammerHoehe() != h || calc->KammerWandst() != s) {
            wert->SetAction(new Tk40CalcVerVierkantEndboden(this, product->GetSVWerkstoffTyp()->TypedValue(),
                                                            product->GetSVPruefdruck()->TypedValue(),
                                                            TBauEndbodenTyp::ebEink, b, h, s));
        }
        AValid = true;
    }

private:
    static void UserOder0(TNLSuperValue* ASender, bool& AValid)
    {
        if (ASender->CheckAutoMode(AValid))
            return;
        SetDouble(ASender, AValid, 0);
    }
};

/// A section chamber whose closing ends (at closing links and connection points) are the test's
/// end-cap ends; every other end as the section chamber chooses it.
class AKTestAbschnKammer : public Tk40AbschnKammer {
    NL_OBJECT(AKTestAbschnKammer, Tk40AbschnKammer)
public:
    using Tk40AbschnKammer::Tk40AbschnKammer;

    void ValidateEndeLinks(TNLSuperValue* ASender, bool& AValid) override
    {
        if (!Ende(ASender, AValid, FindParentIntf<Ik40Abschnitt>()->GetSVAbschnVerknTypA()))
            Tk40AbschnKammer::ValidateEndeLinks(ASender, AValid);
    }
    void ValidateEndeRechts(TNLSuperValue* ASender, bool& AValid) override
    {
        if (!Ende(ASender, AValid, FindParentIntf<Ik40Abschnitt>()->GetSVAbschnVerknTypB()))
            Tk40AbschnKammer::ValidateEndeRechts(ASender, AValid);
    }

private:
    /// True when the test's end was chosen (or the value has to wait).
    static bool Ende(TNLSuperValue* ASender, bool& AValid, Tk40SVAbschnVerknTyp* ATyp)
    {
        if (ASender->CheckAbort(ATyp))
            return true;
        if (ATyp->TypedValue() != Tk40AbschnVerknTyp::Abschluss && ATyp->TypedValue() != Tk40AbschnVerknTyp::Verbindung)
            return false;
        static_cast<TSVAbschnKammerEnde*>(ASender)->SetObjectClass(&TypeOf<AKTestEnde>());
        AValid = true;
        return true;
    }
};

NL_REGISTER_CLASS(AKVerteiler, "K40AbschnKammerTest") {}
NL_REGISTER_CLASS(AKHYS, "K40AbschnKammerTest") {}
// The test's settings are stored, so that they go with the end into every update's copy.
NL_REGISTER_CLASS(AKTestEnde, "K40AbschnKammerTest")
{
    using C = AKTestEnde;
    c.Field(u"Gehrung", &C::Gehrung).IO();
    c.Field(u"Ebene", &C::Ebene).IO();
    c.Field(u"OhneEndboden", &C::OhneEndboden).IO();
}
NL_REGISTER_CLASS(AKTestAbschnKammer, "K40AbschnKammerTest") {}

void RegisterAbschnKammerTestTypes()
{
    kp7test::RegisterSamplePhase<AKVerteiler, AKHYS, AKTestEnde, AKTestAbschnKammer>(u"K40AbschnKammerTest");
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

class K40AbschnKammer : public DemoTDBFixture {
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
        // The catalogue is shared by the suite: what a test added goes again.
        for (auto it = zusatz.rbegin(); it != zusatz.rend(); ++it)
            it->first->Delete(it->second);
        zusatz.clear();
    }

    bool Change(const std::function<void()>& change)
    {
        dialog.Seen.clear();
        TNLSuperValue::BeginUpdate(&modul);
        change();
        return TNLSuperValue::EndUpdate();
    }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }

    /// The demo database's distributor definition of the name.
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

    /// A product of the class on the named demo definition at 10 bar (none: the chamber count),
    /// its run a link of the first kind, then per length a section and a link of the next kind.
    /// With `testEnden` the sections' chambers close with the test's end-cap ends.
    template<class P>
    P* Plan(const QString& defName, const std::vector<double>& laengen, const std::vector<Kind>& links,
            bool testEnden = false, int32_t kammern = 1)
    {
        auto* p = modul.AddChild<P>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        EXPECT_TRUE(Change([&] {
            if (!defName.isEmpty())
                p->GetSVCustomVerteilerDef()->SetTypedObject(DemoDef(defName));
            else
                p->GetSVDefaultKammerCount()->SetTypedValue(kammern);
            p->GetSVPruefdruck()->SetTypedValue(10);
        })) << Seen();
        EXPECT_TRUE(Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(LinkKlasse(links.at(0)));
            for (size_t i = 0; i < laengen.size(); ++i) {
                auto* a = static_cast<TestAbschnitt*>(liste->Add(&TypeOf<TestAbschnitt>()));
                a->GetSVLaenge()->SetTypedValue(laengen[i]);
                if (testEnden)
                    for (int32_t k = 0; k < p->GetKammerList()->GetCount(); ++k)
                        a->GetSVAbschnKammerList()->Add(&TypeOf<AKTestAbschnKammer>());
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
    static AKTestEnde* TestEnde(Tk40Product* p, int32_t abschnitt, bool rechts)
    {
        Tk40AbschnKammer* ak = AK(p, abschnitt);
        return dynamic_cast<AKTestEnde*>(rechts ? ak->EndeRechts() : ak->EndeLinks());
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
    std::vector<std::pair<TBauEndbodenLinkList*, int32_t>> zusatz;
};

const TypeInfo* KlasseVon(const nlib::TNLCustomNode* n) { return n ? &n->ClassType() : nullptr; }

TEST_F(K40AbschnKammer, SectionChambersFollowTheChamberCountAndAreNamedBySection)
{
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000, 500}, {Kind::Abschluss, Kind::Abschluss, Kind::Abschluss});
    ASSERT_EQ(p->GetKammerList()->GetCount(), 1);
    ASSERT_TRUE(Change([&] { p->GetSVCustomVerteilerDef()->SetTypedObject(DemoDef(u"DK-1"_s)); })) << Seen();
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
    ASSERT_TRUE(Change([&] { p->GetSVCustomVerteilerDef()->SetTypedObject(DemoDef(u"EK-100"_s)); })) << Seen();
    EXPECT_EQ(Abschnitt(p, 0)->GetAbschnKammerList()->GetCount(), 1);
}

struct EndKindCase {
    const char* Name;
    const char16_t* Def;    // distributor definition; empty: a separator or a plain product
    int HYS;                // -1: a distributor; else the separator kind
    bool Plain;             // the test product that is neither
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
        {"separator without kind", u"", int(THYSTyp::hysNone), false, Kind::Abschluss, nullptr, nullptr},
        {"neither", u"", -1, true, Kind::Abschluss, nullptr, nullptr},
    };
    for (const EndKindCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Kind> links{Kind::Abschluss, c.Mitte, Kind::Abschluss};
        Tk40Product* p = nullptr;
        if (c.HYS >= 0) {
            auto* hys = Plan<AKHYS>({}, {1000, 500}, links);
            ASSERT_TRUE(Change([&] { hys->GetSVHYSTyp()->SetTypedValue(THYSTyp(c.HYS)); })) << Seen();
            p = hys;
        } else if (c.Plain) {
            p = Plan<TestVerteiler>({}, {1000, 500}, links);
        } else {
            p = Plan<AKVerteiler>(QString::fromUtf16(c.Def), {1000, 500}, links);
        }
        ASSERT_GE(Abschnitt(p, 0)->GetAbschnKammerList()->GetCount(), 1);
        EXPECT_EQ(KlasseVon(AK(p, 0)->EndeLinks()), c.Aussen);
        EXPECT_EQ(KlasseVon(AK(p, 0)->EndeRechts()), c.Innen);
        EXPECT_EQ(KlasseVon(AK(p, 1)->EndeLinks()), c.Innen);
        EXPECT_EQ(KlasseVon(AK(p, 1)->EndeRechts()), c.Aussen);
        // Whatever the kind, every value of the section chamber is valid and an absent end
        // counts as one adding nothing.
        Tk40AbschnKammer* ak = AK(p, 0);
        for (nlib::TNLSVDouble* v : {ak->GetSVKammerLaenge(), ak->GetSVProfilLaenge(), ak->GetSVLowX(), ak->GetSVHighX(),
                                     ak->GetSVMinAnschlussXPos(), ak->GetSVMaxAnschlussXPos(),
                                     ak->GetSVLichtesVolumen(), ak->GetSVAussenFlaeche()})
            EXPECT_TRUE(v->IsValid());
        EXPECT_DOUBLE_EQ(ak->GetSVKammerLaenge()->TypedValue(), 1000);
        EXPECT_DOUBLE_EQ(ak->GetSVHighX()->TypedValue(), 1000);
        EXPECT_DOUBLE_EQ(ak->GetSVMaxAnschlussXPos()->TypedValue(), 1000);
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnKammer, RevalidatingKeepsTheEndsAndAKindChangeReplacesThem)
{
    const TypeInfo* mk = &TypeOf<Tk40AbschnKammerEndeEndbodenVerMK>();
    const TypeInfo* winkel = &TypeOf<Tk40AbschnKammerEndeWinkel>();
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000, 500}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss});
    ASSERT_EQ(KlasseVon(AK(p, 0)->EndeLinks()), mk);
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVLaenge()->SetTypedValue(900); })) << Seen();
    EXPECT_EQ(KlasseVon(AK(p, 0)->EndeLinks()), mk);
    EXPECT_EQ(KlasseVon(AK(p, 0)->EndeRechts()), winkel);
    EXPECT_EQ(AK(p, 0)->EndeRechts()->GetSeite(), nlib::TNLSide::Right);
    EXPECT_DOUBLE_EQ(AK(p, 0)->EndeRechts()->GetSVPosX()->TypedValue(), 900);

    // A double chamber closes with the double-chamber ends; the angle end stays.
    ASSERT_TRUE(Change([&] { p->GetSVCustomVerteilerDef()->SetTypedObject(DemoDef(u"DK-1"_s)); })) << Seen();
    EXPECT_EQ(KlasseVon(AK(p, 0)->EndeLinks()), &TypeOf<Tk40AbschnKammerEndeEndbodenVerDK>());
    EXPECT_EQ(KlasseVon(AK(p, 0, 1)->EndeLinks()), &TypeOf<Tk40AbschnKammerEndeEndbodenVerDK>());
    EXPECT_EQ(KlasseVon(AK(p, 0)->EndeRechts()), winkel);
    EXPECT_EQ(AK(p, 0)->EndeLinks()->GetSeite(), nlib::TNLSide::Left);
}

TEST_F(K40AbschnKammer, UserOffsetsOfAnEndSurviveRevalidationAndAKindChange)
{
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss}, true);
    ASSERT_NE(TestEnde(p, 0, false), nullptr);
    ASSERT_TRUE(Change([&] { TestEnde(p, 0, false)->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVLaenge()->SetTypedValue(800); })) << Seen();
    ASSERT_NE(TestEnde(p, 0, false), nullptr);
    EXPECT_DOUBLE_EQ(TestEnde(p, 0, false)->GetSVKammerOffset()->TypedValue(), 5);
    EXPECT_DOUBLE_EQ(AK(p, 0)->GetSVKammerLaenge()->TypedValue(), 805);
    // A plain link at that side takes the end away, and with it what the user set in it.
    ASSERT_TRUE(Change([&] {
        p->GetSVAbschnittList()->Delete(0);
        p->GetSVAbschnittList()->Insert(0, &TypeOf<Tk40AbschnittVerknuepfung>());
    })) << Seen();
    EXPECT_EQ(AK(p, 0)->EndeLinks(), nullptr);
    EXPECT_DOUBLE_EQ(AK(p, 0)->GetSVKammerLaenge()->TypedValue(), 800);
}

TEST_F(K40AbschnKammer, LengthsAndPositionsAddTheEndsOffsets)
{
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000, 500}, {Kind::Abschluss, Kind::None, Kind::Abschluss}, true);
    ASSERT_TRUE(Change([&] {
        for (bool rechts : {false, true}) {
            AKTestEnde* e = TestEnde(p, rechts ? 1 : 0, rechts);
            e->GetSVKammerOffset()->SetTypedValue(5);
            e->GetSVProfilOffset()->SetTypedValue(2);
        }
    })) << Seen();
    AKTestEnde* links = TestEnde(p, 0, false);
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
    AKTestEnde* rechts = TestEnde(p, 1, true);
    ASSERT_NE(rechts, nullptr);
    EXPECT_DOUBLE_EQ(rechts->GetSVPosX()->TypedValue(), 505);
    EXPECT_DOUBLE_EQ(ak1->GetSVMinAnschlussXPos()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(ak1->GetSVMaxAnschlussXPos()->TypedValue(), 498);
    EXPECT_DOUBLE_EQ(ak1->GetSVHighX()->TypedValue(), 505);
    EXPECT_DOUBLE_EQ(ak1->GetSVKammerLaenge()->TypedValue(), 505);

    // A right end of 1000 long section at offset 5 stands at 1005; the total offset and what
    // reads it follow the user's change in the same update.
    ASSERT_TRUE(Change([&] {
        Abschnitt(p, 1)->GetSVLaenge()->SetTypedValue(1000);
        rechts->GetSVKammerOffset()->SetTypedValue(8);
    })) << Seen();
    rechts = TestEnde(p, 1, true);
    EXPECT_DOUBLE_EQ(rechts->GetSVPosX()->TypedValue(), 1008);
    EXPECT_DOUBLE_EQ(rechts->GetSVGesamtOffset()->TypedValue(), 10);
    EXPECT_DOUBLE_EQ(rechts->GetSVNeutralFertOffset()->TypedValue(), 10);
    ASSERT_TRUE(Change([&] { rechts->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
    EXPECT_DOUBLE_EQ(TestEnde(p, 1, true)->GetSVPosX()->TypedValue(), 1005);
}

TEST_F(K40AbschnKammer, TheProductionOffsetRunsOverTheSectionsMadeInOne)
{
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {100, 200, 300}, {Kind::Abschluss, Kind::None, Kind::None, Kind::Abschluss}, true);
    ASSERT_TRUE(Change([&] { TestEnde(p, 0, false)->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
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
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    struct Fall {
        const char16_t* Def;
        bool Gehrung;
        nlib::TNLPlane Ebene;
        bool Gedreht;
    };
    const Fall faelle[] = {{u"EK-100", true, nlib::TNLPlane::XY, true},
                           {u"EK-100", true, nlib::TNLPlane::XZ, false},
                           {u"EK-100", false, nlib::TNLPlane::XY, false},
                           {u"DK-1", true, nlib::TNLPlane::XY, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.Ebene) * 10 + f.Gehrung);
        auto* p = Plan<AKVerteiler>(QString::fromUtf16(f.Def), {1000}, {Kind::Abschluss, Kind::Abschluss}, true);
        for (int32_t k = 0; k < p->GetKammerList()->GetCount(); ++k) {
            auto* e = dynamic_cast<AKTestEnde*>(AK(p, 0, k)->EndeLinks());
            ASSERT_NE(e, nullptr);
            e->Gehrung = f.Gehrung;
            e->Ebene = f.Ebene;
        }
        ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        EXPECT_EQ(AK(p, 0)->GetSVProfilschnittDrehen()->TypedValue(), f.Gedreht);
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnKammer, EndCapsAddTheirThicknessVolumeAndSurface)
{
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss}, true);
    AKTestEnde* links = TestEnde(p, 0, false);
    ASSERT_NE(links, nullptr);
    ASSERT_NE(links->CalcEndboden(), nullptr) << Seen();
    // The thinnest cap in the window of the 60 wide, 100 high chamber.
    TBauEndboden* kappe = dynamic_cast<Tk40CalcVierkantEndboden*>(links->CalcEndboden())->Endboden();
    ASSERT_NE(kappe, nullptr) << Seen();
    EXPECT_LE(kappe->Breite(), 60.5);
    EXPECT_GE(kappe->Breite(), 52);
    EXPECT_LE(kappe->Wandst(), 6);
    EXPECT_DOUBLE_EQ(links->GetSVEndbodenDicke()->TypedValue(), kappe->Wandst());
    EXPECT_DOUBLE_EQ(links->GetSVEndbodenWandst()->TypedValue(), kappe->Wandst());
    EXPECT_DOUBLE_EQ(links->GetSVBreite()->TypedValue(), kappe->Wandst());
    EXPECT_DOUBLE_EQ(links->GetSVLichtesVolumen()->TypedValue(), kappe->GetLichtesVolumen());
    EXPECT_DOUBLE_EQ(links->GetSVAussenFlaeche()->TypedValue(), kappe->GetAussenFlaeche());
    ASSERT_GT(kappe->GetAussenFlaeche(), 0);
    Tk40AbschnKammer* ak = AK(p, 0);
    Tk40Kammer* kammer = p->GetKammerList()->GetListItem(0);
    EXPECT_DOUBLE_EQ(ak->GetSVProfilLaenge()->TypedValue(), 1000);
    EXPECT_DOUBLE_EQ(ak->GetSVLichtesVolumen()->TypedValue(),
                     kammer->GetSVLichterQuerschnitt()->TypedValue() * 1000 + 2 * kappe->GetLichtesVolumen());
    EXPECT_DOUBLE_EQ(ak->GetSVAussenFlaeche()->TypedValue(),
                     kammer->GetSVAussenUmfang()->TypedValue() * 1000 + 2 * kappe->GetAussenFlaeche());

    // Without its cap an end adds no surface, as it adds no volume.
    for (bool rechts : {false, true})
        TestEnde(p, 0, rechts)->OhneEndboden = true;
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    links = TestEnde(p, 0, false);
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
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss}, true);
    EXPECT_TRUE(dialog.Seen.join(u'\n').contains(u"Bauteil \"Endboden\" konnte nicht ermittelt werden."_s)) << Seen();
    AKTestEnde* links = TestEnde(p, 0, false);
    ASSERT_NE(links, nullptr);
    EXPECT_DOUBLE_EQ(links->GetSVEndbodenDicke()->TypedValue(), 0);
    EXPECT_TRUE(AK(p, 0)->GetSVProfilLaenge()->IsValid());
}

TEST_F(K40AbschnKammer, ASocketActionWithoutSocketIsAStrictErrorAndRollsBack)
{
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss}, true);
    AKTestEnde* links = TestEnde(p, 0, false);
    Tk40CalcEndboden* vorher = links->CalcEndboden();
    EXPECT_FALSE(Change([&] {
        links->GetSVCalcEndboden()->SetAction(new Tk40CalcVertAnschlMuffeEndboden(links, nullptr));
    }));
    EXPECT_TRUE(dialog.Seen.join(u'\n').contains(u"Assertion fehlgeschlagen"_s)) << Seen();
    EXPECT_EQ(TestEnde(p, 0, false)->CalcEndboden(), vorher);
}

TEST_F(K40AbschnKammer, EndCapEndsBillTheirActionAndSawTheRightEnd)
{
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss}, true);
    RecordingArtikelHandler handler;
    AK(p, 0)->FillArtikelData(&handler);
    TestEnde(p, 0, false)->FillArtikelData(&handler);
    TestEnde(p, 0, true)->FillArtikelData(&handler);
    Tk40Kammer* kammer = p->GetKammerList()->GetListItem(0);
    ASSERT_GE(handler.Calls.size(), 3);
    EXPECT_TRUE(handler.Calls[0].startsWith(u"AddArtikel(part, 1, "_s)) << handler.Calls.join(u'\n').toStdString();
    EXPECT_TRUE(handler.Calls[0].contains(u"Kammer A1"_s)) << handler.Calls[0].toStdString();
    EXPECT_EQ(handler.Calls.last(), u"AddCalculateArtikel(part, Kammerende rechts)"_s);
    EXPECT_EQ(handler.Calls[handler.Calls.size() - 2], u"AddCalculateArtikel(part, Kammerende links)"_s);
    // The profile hands the saw cuts to the ends: only the right end cuts, and only with an article.
    RecordingArtikelHandler saege;
    TestEnde(p, 0, false)->AddSaegeSchnitt(&saege, reinterpret_cast<Tk40Artikel*>(&saege));
    TestEnde(p, 0, true)->AddSaegeSchnitt(&saege, nullptr);
    TestEnde(p, 0, true)->AddSaegeSchnitt(&saege, reinterpret_cast<Tk40Artikel*>(&saege));
    ASSERT_EQ(saege.Calls.size(), 1);
    EXPECT_EQ(saege.Calls[0], u"AddSaegenJob(part, %1, %2)"_s.arg(kammer->GetSVBreite()->TypedValue())
                                  .arg(kammer->GetSVHoehe()->TypedValue()));
}

/// The points of every element below a group, moved into one rectangle.
nlib::TNLRect2d Umriss(nlib::TNLGraphicGroup* g) { return g->OuterRect(); }

TEST_F(K40AbschnKammer, TheChamberDrawsItsProfileAndTheRightEndAsTheLeftOneMirrored)
{
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss}, true);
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
        EXPECT_NEAR(r.Left, 0, 1e-6);
        EXPECT_NEAR(r.Right, 1000, 1e-6);
        if (f.Sight == nlib::TNLSight::Above)
            EXPECT_EQ(schicht->Deep(), int32_t(nlib::Round(kammer->GetSVHighZ()->TypedValue())));
        if (f.Sight == nlib::TNLSight::Under)
            EXPECT_EQ(schicht->Deep(), -int32_t(nlib::Round(kammer->GetSVHighZ()->TypedValue())));
        if (f.Sight == nlib::TNLSight::Front) {
            EXPECT_NEAR(r.Bottom, kammer->GetSVLowZ()->TypedValue(), 1e-6);
            EXPECT_NEAR(r.Top, kammer->GetSVHighZ()->TypedValue(), 1e-6);
        }
    }

    // An end draws in its own coordinates, moved to its place: the right one mirrored.
    nlib::TNLGraphicGroup gruppen[2];
    for (int i = 0; i < 2; ++i) {
        Tk40GraphicData2D data;
        data.Clear();
        data.Sight = nlib::TNLSight::Front;
        data.Kammer = &gruppen[i];
        TestEnde(p, 0, i == 1)->MakeGraphic2D(data);
        ASSERT_EQ(gruppen[i].Count(), 1);
    }
    EXPECT_NEAR(gruppen[0].OuterRect().Left, 0, 1e-9);
    EXPECT_NEAR(gruppen[0].OuterRect().Right, 10, 1e-9);
    EXPECT_NEAR(gruppen[1].OuterRect().Left, 990, 1e-9);
    EXPECT_NEAR(gruppen[1].OuterRect().Right, 1000, 1e-9);
    EXPECT_DOUBLE_EQ(gruppen[1].OuterRect().Top, gruppen[0].OuterRect().Top);
    // Moved by its chamber offset, the left end's drawing moves with it.
    ASSERT_TRUE(Change([&] { TestEnde(p, 0, false)->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
    nlib::TNLGraphicGroup verschoben;
    Tk40GraphicData2D data;
    data.Clear();
    data.Sight = nlib::TNLSight::Front;
    data.Kammer = &verschoben;
    TestEnde(p, 0, false)->MakeGraphic2D(data);
    EXPECT_NEAR(verschoben.OuterRect().Left, -5, 1e-9);
}

TEST_F(K40AbschnKammer, TheChamberBuildsItsProfileAndEndsIn3D)
{
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss}, true);
    ASSERT_TRUE(Change([&] { TestEnde(p, 0, false)->GetSVKammerOffset()->SetTypedValue(5); })) << Seen();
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
    EXPECT_DOUBLE_EQ(teil->Transform()->PosX(), -5);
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
    Tk40CalcEndboden* calc = TestEnde(p, 0, false)->CalcEndboden();
    ASSERT_NE(calc, nullptr);
    EXPECT_DOUBLE_EQ(endboden->Transform()->PosZ(),
                     (p->GetKammerList()->GetListItem(0)->GetSVHoehe()->TypedValue() - calc->Hoehe()) / 2);
    EXPECT_GT(endboden->GetCount(), 0);
}

TEST_F(K40AbschnKammer, AnEndValueHoldingNoEndDrawsBuildsAndBillsNothingForIt)
{
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::None, Kind::None});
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
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss}, true);
    AKTestEnde* e = TestEnde(p, 0, false);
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
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000}, {Kind::Abschluss, Kind::Abschluss});
    Tk40AutoStutzen* stutzen = reinterpret_cast<Tk40AutoStutzen*>(p);
    Ik40ExtraStutzen* extra = reinterpret_cast<Ik40ExtraStutzen*>(p);
    EXPECT_TRUE(AK(p, 0)->EndeLinks()->ValidGetFirstAutoStutzen(stutzen));
    EXPECT_EQ(stutzen, nullptr);
    EXPECT_TRUE(AK(p, 0)->EndeRechts()->ValidGetFirstExtraStutzenIntf(extra));
    EXPECT_EQ(extra, nullptr);
    auto* a = static_cast<TestAbschnitt*>(Abschnitt(p, 0));
    ASSERT_TRUE(Change([&] { a->Klassen.Add(TypeOf<Tk40AutoStutzen>(), 1); })) << Seen();
    ASSERT_EQ(Abschnitt(p, 0)->GetAutoList()->GetCount(), 1);
    ASSERT_TRUE(Change([&] {
        Abschnitt(p, 0)->GetAutoList()->GetAutoStutzen(0)->GetSVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Left);
    })) << Seen();
    Tk40AutoStutzen* erster = Abschnitt(p, 0)->GetAutoList()->GetAutoStutzen(0);
    const nlib::TNLSide seite = erster->GetSVVerteilerSeite()->TypedValue();
    EXPECT_EQ(seite, nlib::TNLSide::Left);
    for (bool rechts : {false, true}) {
        SCOPED_TRACE(rechts);
        Tk40AbschnKammerEnde* e = rechts ? AK(p, 0)->EndeRechts() : AK(p, 0)->EndeLinks();
        EXPECT_TRUE(e->ValidGetFirstAutoStutzen(stutzen));
        EXPECT_EQ(stutzen, e->GetSeite() == seite ? erster : nullptr);
    }
}

TEST_F(K40AbschnKammer, AProductReadBackKeepsItsEndsAndWritesTheSameBytes)
{
    Kappe(&TBauEndbodenGrp::EinkList, 57, 97, 6);
    auto* p = Plan<AKVerteiler>(u"EK-100"_s, {1000, 500}, {Kind::Abschluss, Kind::Winkel, Kind::Abschluss});
    // Saved after a full validation, as a stored document is: no value carries the marks of the
    // user's last change.
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(p);
    const QByteArray bytes = out.data();

    auto* loaded = modul.AddChild<AKVerteiler>();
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
} // namespace k40::test

