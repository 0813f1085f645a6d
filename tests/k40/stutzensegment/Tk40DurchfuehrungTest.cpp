// Nozzles that pass other chambers, on distributors of the demo database: the sleeves of the
// multi-chamber connections, the intermediate tube of a double chamber, the catalogue actions
// behind them, and the end faces.

#include "nlib/math/TNLSVMatrix3D.h"
#include "k40/K40Fixtures.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/calculate/Tk40CalcHuelse.h"
#include "k40/calculate/Tk40CalcReduzierung.h"
#include "k40/calculate/Tk40CalcRohr.h"
#include "k40/calculate/Tk40CalcZwischenrohr.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungVierkant.h"
#include "k40/stutzensegment/Tk40Huelse.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/productdef/TDB40ProductDefHuelse.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {

/// For the pins: a test distributor whose operating pressure, chamber count and kind are what
/// the test sets; it plans on the demo database.
class DurchfVerteiler : public TestVerteiler {
    NL_OBJECT(DurchfVerteiler, TestVerteiler)
public:
    using TestVerteiler::TestVerteiler;

    tdb40::TTDBRoot* GetTDBRoot() const override { return DemoTDBFixture::TDB()->Root(); }
    void ValidateBetriebsdruck(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVBetriebsdruck()->SetTypedValue(6);
        AValid = true;
    }
    bool ValidGetMinDimWert(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 0;
        return true;
    }
    bool ValidGetMaxDimWertHigh(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 1000;
        return true;
    }
    bool ValidGetMaxDimWertLow(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 1000;
        return true;
    }
    /// With `MitEnden` a distributor whose closed sections end in real chamber ends, of round
    /// tubes for the round kinds.
    void ValidateIsVerteiler(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        static_cast<nlib::TNLSVBoolean*>(ASender)->SetTypedValue(MitEnden);
        AValid = true;
    }
    void ValidateIsRundrohr(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        static_cast<nlib::TNLSVBoolean*>(ASender)->SetTypedValue(
            MitEnden && VerteilerTyp
            && (*VerteilerTyp == tdb40::TVerteilerTyp::vtRundrohr || *VerteilerTyp == tdb40::TVerteilerTyp::vtRundrohrQ));
        AValid = true;
    }
    bool MitEnden = false;
};

/// The real distributor of the demo database at 6 bar whose nozzles may take any dimension (the
/// sleeves and feed-throughs are tested on sizes the definition's lists need not offer).
class EchtDurchfVerteiler : public Tk40Verteiler {
    NL_OBJECT(EchtDurchfVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;

    void ValidateBetriebsdruck(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVBetriebsdruck()->SetTypedValue(6);
        AValid = true;
    }
    bool ValidGetMinDimWert(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 0;
        return true;
    }
    bool ValidGetMaxDimWertHigh(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 1000;
        return true;
    }
    bool ValidGetMaxDimWertLow(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 1000;
        return true;
    }
};

/// A sleeve of 120 mm outer diameter, whatever it crosses.
class FesteHuelse : public Tk40Huelse {
    NL_OBJECT(FesteHuelse, Tk40Huelse)
public:
    using Tk40Huelse::Tk40Huelse;
    void ValidateDurchm(nlib::TNLSuperValue*, bool& AValid) override
    {
        SVDurchm()->SetTypedValue(120);
        AValid = true;
    }
};

/// A test connection with one such sleeve through chamber 0.
class HuelseAnschluss : public TestAnschluss {
    NL_OBJECT(HuelseAnschluss, TestAnschluss)
public:
    using TestAnschluss::TestAnschluss;
    void ValidateHuelseList(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        if (ASender->CheckAbort(AValid))
            return;
        SVHuelseList()->Clear();
        SVHuelseList()->Add(new FesteHuelse(nullptr, 0));
        AValid = true;
    }
};

/// A test nozzle whose connection is a HuelseAnschluss.
class HuelseStutzen : public TestStutzen {
    NL_OBJECT(HuelseStutzen, TestStutzen)
public:
    using TestStutzen::TestStutzen;
    void ValidateAnschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        static_cast<nlib::TNLObjectSuperValue*>(ASender)->SetObjectClass(&nlib::TypeOf<HuelseAnschluss>());
        AValid = true;
    }
};

/// An extra nozzle whose type is the one it was set to, also a type no list offers it (a drain
/// or vent of the product's automatic nozzles).
class TypStutzen : public Tk40VerExtraStutzen {
    NL_OBJECT(TypStutzen, Tk40VerExtraStutzen)
public:
    using Tk40VerExtraStutzen::Tk40VerExtraStutzen;
    void ValidateStutzenTyp(nlib::TNLSuperValue*, bool& AValid) override { AValid = true; }
};

/// An extra nozzle whose direct mode and heights are what the test sets.
class StirnStutzen : public Tk40VerExtraStutzen {
    NL_OBJECT(StirnStutzen, Tk40VerExtraStutzen)
public:
    using Tk40VerExtraStutzen::Tk40VerExtraStutzen;
    void ValidateRundrohrDirektMode(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVRundrohrDirektMode()->SetTypedValue(Direkt);
        AValid = true;
    }
    void ValidateSollHoehe(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVSollHoehe()->SetTypedValue(SollHoehe);
        AValid = true;
    }
    void ValidateAbsMinHoehe(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVAbsMinHoehe()->SetTypedValue(AbsMinHoehe);
        AValid = true;
    }
    bool Direkt = false;
    double SollHoehe = 120;
    double AbsMinHoehe = 150;
};

/// An extra nozzle whose connection's target length is what the test sets.
class LaengeStutzen : public Tk40VerExtraStutzen {
    NL_OBJECT(LaengeStutzen, Tk40VerExtraStutzen)
public:
    using Tk40VerExtraStutzen::Tk40VerExtraStutzen;
    void ValidateSollAnschlussLaenge(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVSollAnschlussLaenge()->SetTypedValue(Soll);
        AValid = true;
    }
    double Soll = 40;
};

/// An extra nozzle of the type it was set to whose dimension is the one the test hands it, a
/// dimension the product's lists need not offer.
class DimStutzen : public TypStutzen {
    NL_OBJECT(DimStutzen, TypStutzen)
public:
    using TypStutzen::TypStutzen;
    void ValidateDimension(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVDimension()->SetTypedObject(Dim);
        AValid = true;
    }
    tdb40::TCustomDimension* Dim = nullptr;
};

/// A distributor whose every end-face dimension lies in the range its chamber ends narrow
/// with a reducer.
class ReduzierVerteiler : public DurchfVerteiler {
    NL_OBJECT(ReduzierVerteiler, DurchfVerteiler)
public:
    using DurchfVerteiler::DurchfVerteiler;
    bool ValidGetMaxDimWertLow(nlib::TNLSide, int32_t, int32_t& ADimWert) override
    {
        ADimWert = 0;
        return true;
    }
};

NL_REGISTER_CLASS(LaengeStutzen, "K40DurchfuehrungTest") {}
NL_REGISTER_CLASS(DimStutzen, "K40DurchfuehrungTest") {}
NL_REGISTER_CLASS(ReduzierVerteiler, "K40DurchfuehrungTest") {}
NL_REGISTER_CLASS(TypStutzen, "K40DurchfuehrungTest") {}
NL_REGISTER_CLASS(StirnStutzen, "K40DurchfuehrungTest") {}
NL_REGISTER_CLASS(DurchfVerteiler, "K40DurchfuehrungTest") {}
NL_REGISTER_CLASS(EchtDurchfVerteiler, "K40DurchfuehrungTest") {}
NL_REGISTER_CLASS(FesteHuelse, "K40DurchfuehrungTest") {}
NL_REGISTER_CLASS(HuelseAnschluss, "K40DurchfuehrungTest") {}
NL_REGISTER_CLASS(HuelseStutzen, "K40DurchfuehrungTest") {}

namespace {

using nlib::TNLSide;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using tdb40::TStutzenTyp;
using tdb40::TVerteilerTyp;
using tdb40::TWerkstoffTyp;

tdb40::TCustomVerteilerDef* DefinitionNamed(nlib::TNLCustomNode* n, const QString& name)
{
    if (auto* d = dynamic_cast<tdb40::TCustomVerteilerDef*>(n); d && d->GetName() == name)
        return d;
    if (dynamic_cast<tdb40::TTDBBauteilGrp*>(n))
        return nullptr;
    for (int32_t i = 0; i < n->GetCount(); ++i)
        if (nlib::TNLCustomNode* c = n->GetItem(i))
            if (tdb40::TCustomVerteilerDef* d = DefinitionNamed(c, name))
                return d;
    return nullptr;
}

/// Counts the bores of a walk.
struct BohrungZaehler {
    int32_t Anzahl = 0;
    void Eine(Tk40Bohrung*, bool&) { ++Anzahl; }
};

class K40Durchfuehrung : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        p = nullptr;
        if (!Echt)
            p = modul.AddChild<DurchfVerteiler>();
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }

    /// The product of the kind with a 1000 mm section: by definition name, else with the count
    /// of chambers. The real distributor takes the definition named or its kind's own, which
    /// must have the chambers asked for; its section is made 1000 long by a top nozzle 400 from
    /// its start and the end distance.
    void Produkt(TVerteilerTyp typ, const QString& definition, int32_t kammern, double pruefdruck = 10,
                 bool abschluss = false)
    {
        if (Echt) {
            auto* v = modul.AddChild<EchtDurchfVerteiler>();
            p = v;
            ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
            ASSERT_TRUE(Change([&] { v->GetSVVerteilerTyp()->SetTypedValue(typ); })) << Seen();
            ASSERT_TRUE(Change([&] {
                if (!definition.isEmpty())
                    v->GetSVCustomVerteilerDef()->SetTypedObject(DefinitionNamed(TDB()->Root(), definition));
                v->GetSVPruefdruck()->SetTypedValue(pruefdruck);
            })) << Seen();
            if (kammern > 0)
                ASSERT_EQ(v->GetKammerList()->GetCount(), kammern);
            auto* a = dynamic_cast<Tk40VerAbschnitt*>(Abschnitt());
            ASSERT_NE(a, nullptr);
            const nlib::TypeInfo* klasse = nullptr;
            ASSERT_TRUE(a->GetStutzenClass(tdb40::Tk40StutzenListMode::Primary, klasse) && klasse);
            ASSERT_TRUE(Change([&] {
                a->GetSVPrimaryList()->Insert(0, klasse);
                Tk40AbstandStutzenList* row = a->GetPrimaryList();
                row->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(400);
                row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(600);
            })) << Seen();
            ASSERT_DOUBLE_EQ(Abschnitt()->GetSVLaenge()->TypedValue(), 1000);
            return;
        }
        auto* d = static_cast<DurchfVerteiler*>(p);
        const nlib::TypeInfo& ende = abschluss ? TypeOf<Tk40AbschlussAbschnVerkn>() : TypeOf<Tk40AbschnittVerknuepfung>();
        d->MitEnden = abschluss;
        d->VerteilerTyp = typ;
        ASSERT_TRUE(Change([&] {
            if (!definition.isEmpty())
                d->GetSVCustomVerteilerDef()->SetTypedObject(DefinitionNamed(TDB()->Root(), definition));
            if (definition.isEmpty() || kammern > 0)
                d->GetSVDefaultKammerCount()->SetTypedValue(kammern);
            d->GetSVPruefdruck()->SetTypedValue(pruefdruck);
            nlib::TNLListNodeSuperValue* liste = d->GetSVAbschnittList();
            liste->Add(&ende);
            liste->Add(&TypeOf<TestAbschnitt>());
            liste->Add(&ende);
        })) << Seen();
        ASSERT_TRUE(Change([&] { Abschnitt()->GetSVLaenge()->SetTypedValue(1000); })) << Seen();
    }
    Tk40Abschnitt* Abschnitt() const { return p->GetAbschnittList()->GetAbschnitt(0); }
    Tk40Stutzen* S(int32_t AIndex) const { return Abschnitt()->GetExtraList()->GetListItem(AIndex); }
    Tk40Stutzen* Neu(TNLSide side, int32_t kammer, double relX = 500, TStutzenTyp typ = TStutzenTyp::stFlansch,
                     const nlib::TypeInfo& cls = TypeOf<Tk40VerExtraStutzen>())
    {
        Tk40Abschnitt* a = Abschnitt();
        EXPECT_TRUE(Change([&] {
            auto* s = static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add(&cls));
            s->SVVerteilerSeite()->SetTypedValue(side);
            s->SVStutzenTyp()->SetTypedValue(typ);
            s->SVKammerIndex()->SetTypedValue(kammer);
            s->SVRelX()->SetTypedValue(relX);
        })) << Seen();
        return a->GetExtraList()->GetListItem(a->GetExtraList()->GetCount() - 1);
    }
    /// An automatic nozzle above on chamber 1 of a two-chamber boiler distributor whose
    /// feed-through definition names the tube, 5 mm offset; its connection.
    Tk40DoppelkammerAutoStuAnschluss* DurchfAutoStutzen(tdb40::TBauCustomRohr* rohr)
    {
        auto* def = dynamic_cast<tdb40::TDurchfAutoStuDef*>(
            nlib::TNLTypeDefList::CreateObject(TypeOf<tdb40::TDurchfAutoStuDef>(), &modul));
        if (!def)
            return nullptr;
        halt = std::make_unique<nlib::TNLLink<tdb40::TAutoStutzenDef>>(&modul);
        halt->SetTypedObject(def);
        def->SetOffset(5);
        def->DurchfuehrungLink()->SetTypedObject(rohr);
        // A flanged nozzle up to DN 50 at PN 16 above, as a product's place would offer it.
        def->SetSeite(TNLSide::Above);
        def->SetStutzenTyps({TStutzenTyp::stFlansch});
        def->SetDefaultStutzenTyp(TStutzenTyp::stFlansch);
        def->SetMaxDim(50);
        def->SetNenndruecke({tdb40::TNenndruckTyp::pn16});
        def->SetDefaultNenndruck(tdb40::TNenndruckTyp::pn16);

        Produkt(TVerteilerTyp::vtDoppelkKessel, {}, 2);
        Tk40Stutzen* s = Neu(TNLSide::Above, 1);
        EXPECT_TRUE(Change([&] { s->GetSVAutoStutzenDefLink()->SetTypedObject(def); })) << Seen();
        EXPECT_FALSE(dialog.Has(u"Stutzendefinition konnte nicht ermittelt werden."_s)) << Seen();
        return dynamic_cast<Tk40DoppelkammerAutoStuAnschluss*>(S(0)->AnschlussSegment());
    }
    static std::vector<int32_t> Kammern(Tk40StuAnschluss* an)
    {
        std::vector<int32_t> k;
        for (int32_t i = 0; i < an->HuelseCount(); ++i)
            k.push_back(an->Huelse(i)->KammerIndex());
        return k;
    }

    /// The real distributor; the pins below set it false.
    bool Echt = true;
    RecordingMessageDialog dialog;
    TestModul modul;
    Tk40Product* p = nullptr;
    std::unique_ptr<nlib::TNLLink<tdb40::TAutoStutzenDef>> halt;
};

/// The real distributor on a copy of the demo database of the suite's own, for the tests that
/// change a definition.
class K40DurchfuehrungEigeneTDB : public K40Durchfuehrung {
public:
    static void SetUpTestSuite() { SharedDemoTDB::EnterOwn(); }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }
};

/// The same on the test distributor, for the cases no distributor of the demo database reaches
/// (each says which).
class K40DurchfuehrungPin : public K40Durchfuehrung {
protected:
    K40DurchfuehrungPin() { Echt = false; }
};

// Every chamber between the face and the nozzle's chamber gets a sleeve, from the face inwards,
// with a bore in each of its walls, the near one on the nozzle's side.
// Pinned on the test distributor: Typ Q bodies of three and four chambers, which no Typ Q of the
// demo database has.
TEST_F(K40DurchfuehrungPin, AMultiChamberNozzleGetsASleeveForEveryChamberItPassesInTheOrderFromItsFace)
{
    const struct {
        TNLSide seite;
        int32_t kammern;
        int32_t kammer;
        double relX;
        std::vector<int32_t> huelsen;
        int32_t kuerzer = -1; // a chamber whose left end stops 100 mm inside the section
    } faelle[] = {
        {TNLSide::Above, 3, 2, 500, {0, 1}},
        {TNLSide::Under, 4, 1, 500, {3, 2}},
        {TNLSide::Above, 3, 0, 500, {}},
        // Beyond the section no chamber reaches the nozzle: it passes none.
        {TNLSide::Above, 3, 2, -50, {}},
        // A chamber that does not reach the nozzle's X needs no sleeve.
        {TNLSide::Above, 3, 2, 50, {1}, 0},
        {TNLSide::Above, 3, 2, 150, {0, 1}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.seite) << " " << f.kammern << " " << f.kammer << " " << f.relX << " " << f.kuerzer);
        TearDown();
        SetUp();
        Produkt(TVerteilerTyp::vtTypQ, {}, f.kammern, 10, f.kuerzer >= 0);
        if (f.kuerzer >= 0) {
            ASSERT_TRUE(Change([&] {
                auto* kammer = dynamic_cast<Tk40AbschnKammer*>(Abschnitt()->GetSVAbschnKammerList()->List()->GetItem(f.kuerzer));
                ASSERT_NE(kammer, nullptr);
                ASSERT_NE(kammer->EndeLinks(), nullptr);
                kammer->EndeLinks()->GetSVKammerOffset()->SetAutoMode(false);
                kammer->EndeLinks()->GetSVKammerOffset()->SetTypedValue(-100);
            })) << Seen();
            Ik40AbschnKammer* kammer = nullptr;
            ASSERT_TRUE(Abschnitt()->ValidGetAbschnKammerIntf(f.kuerzer, kammer));
            ASSERT_DOUBLE_EQ(kammer->GetSVLowX()->TypedValue(), 100);
        }
        Tk40Stutzen* s = Neu(f.seite, f.kammer, f.relX);
        ASSERT_NE(s->AnschlussSegment(), nullptr);
        if (f.kammer == 0)
            continue;
        EXPECT_EQ(s->SVKammerDurchf()->TypedValue(), f.relX >= 0);
        if (f.relX < 0) {
            EXPECT_EQ(dynamic_cast<Tk40MultikammerStuAnschluss*>(s->AnschlussSegment()), nullptr);
            continue;
        }
        auto* an = dynamic_cast<Tk40MultikammerStuAnschluss*>(s->AnschlussSegment());
        ASSERT_NE(an, nullptr) << s->AnschlussSegment()->ClassType().Name().toStdString();
        EXPECT_EQ(Kammern(an), f.huelsen);
        // The sleeve list is the connection's last child.
        EXPECT_EQ(an->GetItem(an->GetCount() - 1), an->SVHuelseList()->List());
        EXPECT_EQ(an->SVHuelseCount()->TypedValue(), int32_t(f.huelsen.size()));
        const TNLSide gegen = f.seite == TNLSide::Above ? TNLSide::Under : TNLSide::Above;
        for (int32_t i = 0; i < an->HuelseCount(); ++i) {
            Tk40Huelse* h = an->Huelse(i);
            EXPECT_EQ(&h->ClassType(), &TypeOf<Tk40VierkantHuelse>());
            EXPECT_EQ(h->GetName(), QString::fromUtf8("Hülse Kammer %1").arg(h->KammerIndex() + 1));
            ASSERT_NE(h->Bohrung1(), nullptr);
            ASSERT_NE(h->Bohrung2(), nullptr);
            EXPECT_EQ(&h->Bohrung1()->ClassType(), &TypeOf<Tk40BohrungVierkantHuelse>());
            EXPECT_EQ(h->Bohrung1()->GetSide(), f.seite);
            EXPECT_EQ(h->Bohrung2()->GetSide(), gegen);
            EXPECT_EQ(h->Bohrung1()->GetKammerIndex(), h->KammerIndex());
        }
        // The bore walk: the connection's bore, then both of every sleeve.
        BohrungZaehler z;
        EXPECT_TRUE(an->IterateBohrung(Tk40BohrungMethod(&z, &BohrungZaehler::Eine)));
        EXPECT_EQ(z.Anzahl, 1 + 2 * an->HuelseCount());
        if (f.huelsen.empty())
            continue;
        // The crossed chamber is cut twice; another chamber not at all.
        nlib::TOCC_Assembly teile;
        an->AddKammerSubtrahendDurchf(&teile, f.huelsen[0]);
        EXPECT_EQ(teile.GetCount(), 2);
        nlib::TOCC_Assembly keine;
        an->AddKammerSubtrahendDurchf(&keine, f.kammer);
        EXPECT_EQ(keine.GetCount(), 0);
        // Each sleeve hands in its part under its name.
        RecordingArtikelHandler artikel;
        an->FillArtikelData(&artikel);
        ASSERT_EQ(artikel.Calls.size(), f.huelsen.size());
        EXPECT_EQ(artikel.Calls[0], u"AddCalculateArtikel(part, "_s + an->Huelse(0)->GetName() + u")"_s);
    }
}

// The sleeve rules of the TypQ definition: the drain rules for drains and vents, below the
// limit pressure the rule "from the limit", at or above it the rule "up to the limit".
// Pinned on the test distributor: test pressures on both sides of TQ-1's limit, which the real
// distributor derives from its operating pressure instead.
TEST_F(K40DurchfuehrungPin, TheSleeveRulesFollowTheNozzleTypeAndTheTestPressureAgainstTheLimit)
{
    const struct {
        double pruefdruck;
        TStutzenTyp typ;
        double aussen; // UeberstandAussen of the rule that applies
        const char16_t* regel;
    } faelle[] = {
        {16, TStutzenTyp::stFlansch, 5, u"Bis 16 bar"},
        {15.9, TStutzenTyp::stFlansch, 10, u"Ab 16 bar"},
        {16, TStutzenTyp::stEntleerung, 3, u"Bis 16 bar"},
        {10, TStutzenTyp::stEntlueftung, 6, u"Ab 16 bar"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.pruefdruck << " " << int(f.typ));
        TearDown();
        SetUp();
        Produkt(TVerteilerTyp::vtTypQ, u"TQ-1"_s, 0, f.pruefdruck);
        Tk40Stutzen* s = Neu(TNLSide::Above, 1, 500, f.typ, TypeOf<TypStutzen>());
        ASSERT_EQ(s->SVStutzenTyp()->TypedValue(), f.typ);
        auto* an = dynamic_cast<Tk40MultikammerStuAnschluss*>(s->AnschlussSegment());
        ASSERT_NE(an, nullptr);
        ASSERT_EQ(an->HuelseCount(), 1);
        Tk40Huelse* h = an->Huelse(0);
        EXPECT_TRUE(h->SVTempData()->TypedValue());
        ASSERT_NE(h->TempLaengeHuelseDef(), nullptr);
        EXPECT_EQ(h->TempLaengeHuelseDef()->GetName(), QString::fromUtf16(f.regel));
        EXPECT_EQ(h->TempHuelseDef() == h->TempHuelseDefGrp()->Entleerung(),
                  f.typ == TStutzenTyp::stEntleerung || f.typ == TStutzenTyp::stEntlueftung);
        const double hoehe = h->TempKammer()->GetSVHoehe()->TypedValue();
        const double innen = h->TempLaengeHuelseDef()->UeberstandInnen();
        EXPECT_DOUBLE_EQ(h->SVOffset()->TypedValue(), f.aussen);
        EXPECT_DOUBLE_EQ(h->SVSollLaenge()->TypedValue(), hoehe + f.aussen + innen);
        // The sleeve's part: the nozzle tube plus the allowance inside, at least the minimum.
        auto* calc = dynamic_cast<Tk40CalcHuelse*>(static_cast<Tk40StandardHuelse*>(h)->SVCalcHuelse()->Action());
        ASSERT_NE(calc, nullptr);
        EXPECT_DOUBLE_EQ(calc->SollInnenDurchm(), an->SVStutzenDurchm()->TypedValue() + h->TempDurchmesserHuelseDef()->Zugabe());
        EXPECT_DOUBLE_EQ(calc->MinAussenDurchm(), h->TempDurchmesserHuelseDef()->MindestDurchm());
        EXPECT_DOUBLE_EQ(h->SVDurchm()->TypedValue(), calc->IstDurchm());
        // The top face lies the chamber's top below the product's height.
        EXPECT_DOUBLE_EQ(h->SVAbsPosZ()->TypedValue(), h->TempKammer()->GetSVHighZ()->TypedValue());
        EXPECT_DOUBLE_EQ(h->SVRelPosZ()->TypedValue(),
                         h->TempKammer()->GetSVHighZ()->TypedValue() - p->GetSVKammerHoehe()->TypedValue());
        // The sleeves in an assembly of their own, each part placed at its chamber's wall less
        // its length plus the overhang; from the front both bores and the part.
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        an->MakeGraphic3D(data);
        ASSERT_EQ(doc.Root()->GetCount(), 1);
        auto* huelsen = dynamic_cast<nlib::TOCC_Assembly*>(doc.Root()->GetItem(0));
        ASSERT_NE(huelsen, nullptr);
        EXPECT_EQ(huelsen->GetName(), QString::fromUtf8("Hülsen"));
        ASSERT_EQ(huelsen->GetCount(), an->HuelseCount());
        for (int32_t i = 0; i < an->HuelseCount(); ++i) {
            Tk40Huelse* h = an->Huelse(i);
            auto* teil = dynamic_cast<nlib::TOCC_Node*>(huelsen->GetItem(i));
            ASSERT_NE(teil, nullptr);
            EXPECT_DOUBLE_EQ(teil->PosZ(),
                             h->SVRelPosZ()->TypedValue() - h->SVIstLaenge()->TypedValue() + h->SVOffset()->TypedValue());
            std::unique_ptr<nlib::TNLGraphicGroup> vorne(h->CreateGraphic(nlib::TNLSight::Front, 1));
            EXPECT_EQ(vorne->Count(), 3);
            std::unique_ptr<nlib::TNLGraphicGroup> oben(h->CreateGraphic(nlib::TNLSight::Above, 1));
            EXPECT_EQ(oben->Count(), 1);
        }
        // The nozzle tube starts at its own chamber, 10 mm overhang.
        Ik40Kammer* eigene = nullptr;
        ASSERT_TRUE(s->ValidGetAnschlussKammerIntf(eigene));
        EXPECT_DOUBLE_EQ(an->SVOffset()->TypedValue(),
                         p->GetSVKammerHoehe()->TypedValue() - eigene->GetSVHighZ()->TypedValue());
        EXPECT_DOUBLE_EQ(an->SVUeberstand()->TypedValue(), 10);
    }
}

// The connection takes the nozzle's cross-section and both circles of every sleeve from the
// surface.
TEST_F(K40Durchfuehrung, ASleeveOf120OnAConnectionOf100TakesTwoCirclesFromTheSurface)
{
    Produkt(TVerteilerTyp::vtEinkammer, {}, 1);
    Tk40Stutzen* s = nullptr;
    ASSERT_TRUE(Change([&] {
        s = static_cast<Tk40Stutzen*>(Abschnitt()->GetSVExtraList()->Add(&TypeOf<HuelseStutzen>()));
        s->SVVerteilerSeite()->SetTypedValue(TNLSide::Above);
        s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
    })) << Seen();
    auto* st = static_cast<HuelseStutzen*>(Abschnitt()->GetExtraList()->GetListItem(0));
    ASSERT_TRUE(Change([&] { st->Abschluss()->DurchmA = 100; st->Abschluss()->SVDurchmA()->SetIsChanged(true); })) << Seen();
    auto* an = static_cast<HuelseAnschluss*>(st->AnschlussSegment());
    ASSERT_EQ(an->HuelseCount(), 1);
    EXPECT_DOUBLE_EQ(an->SVStutzenDurchm()->TypedValue(), 100);
    EXPECT_NEAR(an->SVAussenFlaeche()->TypedValue(), -30473.45, 0.005);
    double d = 0;
    EXPECT_TRUE(an->ValidGetHuelseMaxDurchm(d));
    EXPECT_DOUBLE_EQ(d, 120);
}

// The sleeve part: a fixed sleeve within the length tolerance is one piece; a tube is cut to
// the target length with a saw job; nothing fits: 251.
TEST_F(K40Durchfuehrung, TheSleeveCalculationTakesAFixedSleeveOrCutsATube)
{
    TestModul m;
    m.SetTDB(TDB());
    auto* product = m.AddChild<DurchfVerteiler>();
    const tdb40::TRohrTyp rohrTyp = tdb40::TRohrTyp::rtNahtlNormalwSiederohr;
    // The demo sleeves are 100 mm long: 98 +- 5 reaches them.
    Tk40CalcHuelse fix(product, TWerkstoffTyp::wsStahl, rohrTyp, 50, 0, 98, 5);
    fix.Execute();
    ASSERT_NE(fix.Rohr(), nullptr);
    EXPECT_TRUE(fix.IsHuelse());
    EXPECT_DOUBLE_EQ(fix.IstLaenge(), 100);
    EXPECT_GE(fix.Rohr()->GetInnenDurchm(), 50);
    RecordingArtikelHandler a1;
    fix.FillArtikelData(&a1, u"Q"_s);
    EXPECT_EQ(a1.Calls, QStringList{u"AddArtikel(part, 1, Q, 0)"_s});

    Tk40CalcHuelse rohr(product, TWerkstoffTyp::wsStahl, rohrTyp, 50, 0, 150, 5);
    rohr.Execute();
    ASSERT_NE(rohr.Rohr(), nullptr);
    EXPECT_FALSE(rohr.IsHuelse());
    EXPECT_DOUBLE_EQ(rohr.IstLaenge(), 150);
    RecordingArtikelHandler a2;
    rohr.FillArtikelData(&a2, u"Q"_s);
    const QString d = QString::number(rohr.Rohr()->GetDurchm(), 'g', 12);
    EXPECT_EQ(a2.Calls, (QStringList{u"AddArtikel(part, 1, 150, Q, 0)"_s, u"AddSaegenJob(nil, "_s + d + u", "_s + d + u")"_s}));

    Tk40CalcHuelse keine(product, TWerkstoffTyp::wsStahl, rohrTyp, 5000, 0, 150, 5);
    try {
        keine.Execute();
        ADD_FAILURE() << "no error";
    } catch (const nlib::ESVError& e) {
        EXPECT_EQ(e.ErrorID(), 251);
        EXPECT_EQ(e.Message(), QString::fromUtf8("Bauteil \"Hülse\" konnte nicht ermittelt werden."));
    }
    EXPECT_EQ(keine.Rohr(), nullptr);
    EXPECT_DOUBLE_EQ(keine.IstLaenge(), 0);
}

// A straight tube of exactly the nozzle's outer diameter, cut to length; 251 without.
TEST_F(K40Durchfuehrung, TheTubeCalculationCutsATubeOfTheNozzleDiameter)
{
    TestModul m;
    m.SetTDB(TDB());
    auto* product = m.AddChild<DurchfVerteiler>();
    const tdb40::TRohrTyp rohrTyp = tdb40::TRohrTyp::rtNahtlNormalwSiederohr;
    Tk40CalcRohr rohr(product, TWerkstoffTyp::wsStahl, rohrTyp, 60.3, 40);
    rohr.Execute();
    ASSERT_NE(rohr.Rohr(), nullptr);
    EXPECT_DOUBLE_EQ(rohr.Durchm(), 60.3);
    EXPECT_DOUBLE_EQ(rohr.IstLaenge(), 40);
    EXPECT_NEAR(rohr.LichtesVolumen(), std::numbers::pi / 4 * rohr.InnenDurchm() * rohr.InnenDurchm() * 40, 1e-6);
    RecordingArtikelHandler a;
    rohr.FillArtikelData(&a, u"Q"_s);
    ASSERT_EQ(a.Calls.size(), 3);
    EXPECT_EQ(a.Calls[0], u"AddArtikel(part, 1, 40, Q, 0)"_s);
    EXPECT_EQ(a.Calls[1], u"AddSaegenJob(nil, 60.3)"_s);
    EXPECT_TRUE(a.Calls[2].startsWith(u"AddRundschweissmaschineJob(nil"_s)) << a.Calls[2].toStdString();

    Tk40CalcRohr negativ(product, TWerkstoffTyp::wsStahl, rohrTyp, 60.3, -5);
    negativ.Execute();
    EXPECT_DOUBLE_EQ(negativ.IstLaenge(), 0);
    RecordingArtikelHandler keinArtikel;
    negativ.FillArtikelData(&keinArtikel, u"Q"_s);
    EXPECT_TRUE(keinArtikel.Calls.isEmpty());

    Tk40CalcRohr keins(product, TWerkstoffTyp::wsStahl, rohrTyp, 61, 40);
    try {
        keins.Execute();
        ADD_FAILURE() << "no error";
    } catch (const nlib::ESVError& e) {
        EXPECT_EQ(e.ErrorID(), 251);
        EXPECT_EQ(e.Message(), u"Bauteil \"Rohr\" konnte nicht ermittelt werden."_s);
    }
}

// A double chamber: on the lower chamber the tube is as long as the chamber is high and stands
// on the partition plate; on the upper one, whose bottom is the plate, the definition's offsets
// apply, and a tube longer than the chamber passes the plate. On the real double chamber the
// program plans for its throughput, its definition's offsets set on the suite's own copy of the
// demo database.
TEST_F(K40DurchfuehrungEigeneTDB, ADoubleChamberNozzleGetsAnIntermediateTubeOfTheChamberHeight)
{
    Produkt(TVerteilerTyp::vtDoppelkammer, {}, 2);
    auto* dk = dynamic_cast<tdb40::TDoppelkammerDef*>(p->GetSVCustomVerteilerDef()->TypedObject());
    ASSERT_NE(dk, nullptr);
    const double minAlt = dk->MinZwRohHoeheOffset(), maxAlt = dk->MaxZwRohHoeheOffset(), optAlt = dk->OptZwRohHoeheOffset();
    struct Zurueck {
        tdb40::TDoppelkammerDef* dk;
        double min, max, opt;
        ~Zurueck()
        {
            dk->SetMinZwRohHoeheOffset(min);
            dk->SetMaxZwRohHoeheOffset(max);
            dk->SetOptZwRohHoeheOffset(opt);
        }
    } zurueck{dk, minAlt, maxAlt, optAlt};
    dk->SetMinZwRohHoeheOffset(0);
    dk->SetMaxZwRohHoeheOffset(2);
    dk->SetOptZwRohHoeheOffset(1);
    // Under, connected to the upper chamber 0: it sits on the lower chamber 1.
    Tk40Stutzen* unten = Neu(TNLSide::Under, 0);
    Tk40Stutzen* oben = Neu(TNLSide::Above, 1);
    unten = S(0);
    const struct {
        Tk40Stutzen* s;
        double plus; // over the chamber height
        const nlib::TypeInfo* platte;
    } faelle[] = {
        {unten, 0, &TypeOf<Tk40BohrungDoppelkammerAufgesetzt>()},
        {oben, 1, &TypeOf<Tk40BohrungVierkantDurchgefuehrt>()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.plus);
        auto* an = dynamic_cast<Tk40DoppelkammerStuAnschluss*>(f.s->AnschlussSegment());
        ASSERT_NE(an, nullptr);
        Ik40Kammer* aufsatz = nullptr;
        ASSERT_TRUE(an->ValidGetAufsatzKammerIntf(aufsatz));
        const double h = aufsatz->GetSVHoehe()->TypedValue();
        Tk40CalcZwischenrohr* calc = nullptr;
        ASSERT_TRUE(an->ValidGetCalcZwischenrohr(calc));
        ASSERT_NE(calc, nullptr) << Seen();
        EXPECT_DOUBLE_EQ(calc->MinLaenge(), h);
        EXPECT_DOUBLE_EQ(calc->MaxLaenge(), h + 2 * f.plus);
        EXPECT_DOUBLE_EQ(calc->OptLaenge(), h + f.plus);
        EXPECT_DOUBLE_EQ(an->SVIstZwischenrohrLaenge()->TypedValue(), h + f.plus);
        ASSERT_NE(an->Bohrung1(), nullptr);
        EXPECT_EQ(&an->Bohrung1()->ClassType(), f.platte);
        EXPECT_EQ(an->Bohrung1()->GetKammerIndex(), 0);
        EXPECT_EQ(an->Bohrung1()->GetSide(), TNLSide::Under);
        ASSERT_NE(an->Bohrung2(), nullptr);
        EXPECT_EQ(&an->Bohrung2()->ClassType(), &TypeOf<Tk40BohrungVierkantDurchgefuehrt>());
        EXPECT_EQ(an->Bohrung2()->GetSide(), f.s->SVVerteilerSeite()->TypedValue());
        // The first bore lies at the partition plate.
        EXPECT_DOUBLE_EQ(an->GetOffset(), h - aufsatz->GetSVZwischenblWandst()->TypedValue());
        BohrungZaehler z;
        EXPECT_TRUE(an->IterateValidBohrung(Tk40BohrungMethod(&z, &BohrungZaehler::Eine)));
        EXPECT_EQ(z.Anzahl, 2);
        RecordingArtikelHandler artikel;
        calc->FillArtikelData(&artikel, u"Q"_s);
        ASSERT_EQ(artikel.Calls.size(), 2);
        EXPECT_EQ(artikel.Calls[0], u"AddArtikel(part, 1, "_s + QString::number(h + f.plus) + u", Q, 2)"_s);
    }
}

// The double-chamber connection draws both bores from the side, the outer one in the bore
// brush, and its tube down to the partition plate; the tube's part lies its length below end
// A; the partition plate is cut at its depth, the set-on chamber's wall where it is.
TEST_F(K40Durchfuehrung, ADoubleChamberConnectionDrawsAndCutsBothWallsAndItsTube)
{
    Produkt(TVerteilerTyp::vtDoppelkammer, u"DK-1"_s, 0);
    // Under, connected to chamber 0, sits on chamber 1; above, connected to 1, sits on 0.
    Neu(TNLSide::Under, 0);
    Neu(TNLSide::Above, 1);
    for (int32_t i : {0, 1}) {
        SCOPED_TRACE(i);
        auto* an = dynamic_cast<Tk40DoppelkammerStuAnschluss*>(S(i)->AnschlussSegment());
        ASSERT_NE(an, nullptr);
        Ik40Kammer* aufsatz = nullptr;
        ASSERT_TRUE(an->ValidGetAufsatzKammerIntf(aufsatz));
        const int32_t aufsatzIndex = dynamic_cast<nlib::TNLCustomNode*>(aufsatz)->Index();
        ASSERT_EQ(aufsatzIndex, 1 - i);
        Tk40CalcZwischenrohr* calc = nullptr;
        ASSERT_TRUE(an->ValidGetCalcZwischenrohr(calc));
        ASSERT_NE(calc, nullptr) << Seen();
        const double l = an->SVIstZwischenrohrLaenge()->TypedValue();
        ASSERT_GT(l, 0);
        Tk40Bohrung* b1 = an->Bohrung1();
        Tk40Bohrung* b2 = an->Bohrung2();
        ASSERT_NE(b1, nullptr);
        ASSERT_NE(b2, nullptr);

        // From above neither bore, from the front both; the tube last, reaching down its
        // length from end A.
        std::unique_ptr<nlib::TNLGraphicGroup> oben(an->MakeSegmentGraphic(nlib::TNLSight::Above, nlib::TNLSight::Above));
        std::unique_ptr<nlib::TNLGraphicGroup> vorne(an->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
        ASSERT_EQ(vorne->Count(), oben->Count() + 2);
        auto* aussen = dynamic_cast<nlib::TNLGraphicGroup*>(vorne->GetGraphic(vorne->Count() - 2));
        ASSERT_NE(aussen, nullptr);
        EXPECT_EQ(aussen->BrushID(), 24);
        EXPECT_NEAR(aussen->OuterRect().GetWidth(), b2->Durchm(), 1e-6);
        auto* platte = dynamic_cast<nlib::TNLGraphicGroup*>(vorne->GetGraphic(vorne->Count() - 3));
        ASSERT_NE(platte, nullptr);
        EXPECT_NE(platte->BrushID(), 24);
        const nlib::TNLRect2d rohr = vorne->GetGraphic(vorne->Count() - 1)->OuterRect();
        EXPECT_NEAR(rohr.Bottom, -l, 1e-6);
        EXPECT_NEAR(rohr.Top, 0, 1e-6);
        EXPECT_NEAR(rohr.GetWidth(), calc->Durchm(), 1e-6);

        // The tube's part only, without a sleeve assembly.
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        an->MakeGraphic3D(data);
        ASSERT_EQ(doc.Root()->GetCount(), 1);
        auto* teil = dynamic_cast<nlib::TOCC_Node*>(doc.Root()->GetItem(0));
        ASSERT_NE(teil, nullptr);
        EXPECT_EQ(dynamic_cast<nlib::TOCC_Assembly*>(teil), nullptr);
        EXPECT_DOUBLE_EQ(teil->PosZ(), -l);

        // Cut-outs by chamber: the plate with the first chamber's overlap at the plate's
        // depth, the outer wall of the set-on chamber with its own overlap, unmoved.
        Ik40Kammer* erste = nullptr;
        ASSERT_TRUE(p->ValidGetFirstKammerIntf(erste));
        const double overlap0 = erste->GetSVMaxRadiusInnen()->TypedValue();
        const double overlap = aufsatz->GetSVMaxRadiusInnen()->TypedValue();
        nlib::TOCC_Assembly allein;
        const double b2Z = b2->CreateGraphic3D(&allein, overlap)->PosZ();
        for (int32_t k : {0, 1}) {
            SCOPED_TRACE(k);
            nlib::TOCC_Assembly teile;
            an->AddKammerSubtrahendAnschluss(&teile, k);
            ASSERT_EQ(teile.GetCount(), int32_t(k == 0) + int32_t(k == aufsatzIndex));
            int32_t n = 0;
            if (k == 0) {
                auto* z = dynamic_cast<nlib::TCylinderPart*>(teile.GetItem(n++));
                ASSERT_NE(z, nullptr);
                EXPECT_DOUBLE_EQ(z->Diameter(), b1->Durchm());
                EXPECT_DOUBLE_EQ(z->PosZ(), -an->GetOffset() - overlap0);
            }
            if (k == aufsatzIndex) {
                auto* z = dynamic_cast<nlib::TCylinderPart*>(teile.GetItem(n));
                ASSERT_NE(z, nullptr);
                EXPECT_DOUBLE_EQ(z->Diameter(), b2->Durchm());
                EXPECT_DOUBLE_EQ(z->PosZ(), b2Z);
            }
        }

        // The tube goes to the articles under the connection's name.
        RecordingArtikelHandler artikel;
        an->FillArtikelData(&artikel);
        ASSERT_FALSE(artikel.Calls.isEmpty());
        EXPECT_EQ(artikel.Calls.last(), u"AddCalculateArtikel(part, "_s + an->GetName() + u")"_s);
    }
}

// A reduced nozzle takes a conical intermediate tube: its far end is the narrow one.
TEST_F(K40Durchfuehrung, AConicalIntermediateTubeNarrowsAtItsFarEnd)
{
    TestModul m;
    m.SetTDB(TDB());
    auto* product = m.AddChild<DurchfVerteiler>();
    tdb40::TBauZwischenrohrKonischLinkList* liste =
        TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->RohrFormteileGrp()->ZwischenrohrKonischList();
    ASSERT_GT(liste->GetCount(), 0);
    auto* konisch = dynamic_cast<tdb40::TBauZwischenrohrKonisch*>(liste->GetItem(0));
    ASSERT_NE(konisch, nullptr);
    Tk40CalcZwischenrohr calc(product, TWerkstoffTyp::wsStahl, konisch->Durchm(), konisch->InnenDurchm(),
                              konisch->Laenge() - 10, konisch->Laenge() + 10, konisch->Laenge(), true);
    calc.Execute();
    auto* gefunden = dynamic_cast<tdb40::TBauZwischenrohrKonisch*>(calc.Rohr());
    ASSERT_NE(gefunden, nullptr);
    EXPECT_DOUBLE_EQ(calc.IstLaenge(), gefunden->Laenge());
    EXPECT_DOUBLE_EQ(calc.Durchm(), gefunden->Durchm());
    EXPECT_DOUBLE_EQ(calc.Durchm2(), gefunden->Durchm2());
    EXPECT_LT(calc.Durchm2(), calc.Durchm());
    EXPECT_DOUBLE_EQ(calc.InnenDurchm2(), gefunden->InnenDurchm2());
    EXPECT_DOUBLE_EQ(calc.Wandst2(), calc.Wandst());
}

// No intermediate tube of the nozzle's diameter: 211 on the tube's value.
TEST_F(K40Durchfuehrung, WithoutAnIntermediateTubeTheConnectionReports211)
{
    TestModul m;
    m.SetTDB(TDB());
    auto* product = m.AddChild<DurchfVerteiler>();
    Tk40CalcZwischenrohr calc(product, TWerkstoffTyp::wsStahl, 5000, 4990, 100, 100, 100, false);
    try {
        calc.Execute();
        ADD_FAILURE() << "no error";
    } catch (const nlib::ESVError& e) {
        EXPECT_EQ(e.ErrorID(), 211);
        EXPECT_EQ(e.Message(), u"Bauteil \"Rohr\" konnte nicht ermittelt werden."_s);
    }
    EXPECT_DOUBLE_EQ(calc.IstLaenge(), 0);
}

// The automatic kinds take their tube and sleeve from the automatic-nozzle definition; a
// nozzle without a feed-through definition reports 101 on the tube's link and on each sleeve's.
// Pinned on the test distributor: boiler bodies of the chamber counts the cases need, which the
// boiler kinds of the demo database do not plan by default.
TEST_F(K40DurchfuehrungPin, TheAutomaticKindsWithoutAFeedThroughDefinitionReport101)
{
    const struct {
        TVerteilerTyp typ;
        int32_t kammern;
        bool multi;
    } faelle[] = {{TVerteilerTyp::vtTypQKessel, 3, true}, {TVerteilerTyp::vtDoppelkKessel, 2, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        TearDown();
        SetUp();
        Produkt(f.typ, {}, f.kammern);
        Tk40Stutzen* s = Neu(TNLSide::Above, f.kammern - 1);
        EXPECT_TRUE(dialog.Has(u"Stutzendefinition konnte nicht ermittelt werden."_s)) << Seen();
        auto enthaelt101 = [](nlib::TNLSuperValue* v) {
            const auto& ids = v->CurrentErrorIDs();
            return std::find(ids.begin(), ids.end(), 101) != ids.end();
        };
        if (f.multi) {
            auto* an = dynamic_cast<Tk40MultikammerAutoStuAnschluss*>(s->AnschlussSegment());
            ASSERT_NE(an, nullptr);
            EXPECT_TRUE(enthaelt101(an->SVBauDurchfLink()));
            EXPECT_EQ(an->SVBauDurchfLink()->TypedObject(), nullptr);
            EXPECT_DOUBLE_EQ(an->SVDurchfLaenge()->TypedValue(), 0);
            EXPECT_EQ(Kammern(an), (std::vector<int32_t>{0, 1}));
            for (int32_t i = 0; i < an->HuelseCount(); ++i) {
                auto* h = dynamic_cast<Tk40AutoStutzenHuelse*>(an->Huelse(i));
                ASSERT_NE(h, nullptr);
                EXPECT_TRUE(enthaelt101(h->SVBauHuelseLink()));
                EXPECT_DOUBLE_EQ(h->SVDurchm()->TypedValue(), 0);
            }
        } else {
            auto* an = dynamic_cast<Tk40DoppelkammerAutoStuAnschluss*>(s->AnschlussSegment());
            ASSERT_NE(an, nullptr);
            EXPECT_TRUE(enthaelt101(an->SVBauRohrLink()));
            // Without a tube both bores are sized for the nozzle tube.
            ASSERT_NE(an->Bohrung2(), nullptr);
            EXPECT_DOUBLE_EQ(an->Bohrung2()->GetStutzenDurchm(), an->SVStutzenDurchm()->TypedValue());
        }
    }
}

// An automatic double-chamber nozzle whose feed-through definition names a tube cut to a fixed
// length: the tube passes the partition by its own length, the offset is that length less the
// definition's offset. The tube is drawn and built from the offset down, cut-outs: the plate
// unmoved, the outer wall turned over at the chamber's height plus the plate; one article of it.
// Pinned on the test distributor: a two-chamber boiler body (see above).
TEST_F(K40DurchfuehrungPin, AnAutomaticDoubleChamberNozzleTakesTheFixedFeedThroughTubeOfItsDefinition)
{
    auto* rohr = FindFirstNode<tdb40::TBauZwischenrohr>(TDB()->Root()->BauteilGrp()->StahlBauteilGrp(),
                                                        [](auto* z) { return z->Laenge() > 0; });
    ASSERT_NE(rohr, nullptr);
    Tk40DoppelkammerAutoStuAnschluss* an = DurchfAutoStutzen(rohr);
    ASSERT_NE(an, nullptr);
    ASSERT_NE(an->SVBauRohrLink()->TypedObject(), nullptr);
    EXPECT_EQ(an->SVBauRohrLink()->TypedObject()->ArtikelNr(), rohr->ArtikelNr());
    EXPECT_DOUBLE_EQ(an->SVIstLaenge()->TypedValue(), rohr->Laenge());
    EXPECT_DOUBLE_EQ(an->SVOffset()->TypedValue(), rohr->Laenge() - 5);

    const double offset = an->SVOffset()->TypedValue();
    std::unique_ptr<nlib::TNLGraphicGroup> vorne(an->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
    ASSERT_GT(vorne->Count(), 0);
    const nlib::TNLRect2d bild = vorne->GetGraphic(vorne->Count() - 1)->OuterRect();
    EXPECT_NEAR(bild.Bottom, -offset, 1e-6);
    EXPECT_NEAR(bild.Top, rohr->Laenge() - offset, 1e-6);
    EXPECT_NEAR(bild.GetWidth(), rohr->Durchm(), 1e-6);

    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    an->MakeGraphic3D(data);
    ASSERT_EQ(doc.Root()->GetCount(), 1);
    auto* teil = dynamic_cast<nlib::TOCC_Node*>(doc.Root()->GetItem(0));
    ASSERT_NE(teil, nullptr);
    EXPECT_DOUBLE_EQ(teil->PosZ(), -offset);

    // Above on chamber 1 it sits on chamber 0: chamber 0 is cut twice, chamber 1 not.
    Ik40Kammer* aufsatz = nullptr;
    ASSERT_TRUE(an->ValidGetAufsatzKammerIntf(aufsatz));
    ASSERT_EQ(dynamic_cast<nlib::TNLCustomNode*>(aufsatz)->Index(), 0);
    ASSERT_NE(an->GetBohrung1(), nullptr);
    ASSERT_NE(an->Bohrung2(), nullptr);
    const double overlap = aufsatz->GetSVMaxRadiusInnen()->TypedValue();
    nlib::TOCC_Assembly allein;
    const double b1Z = an->GetBohrung1()->CreateGraphic3D(&allein, overlap)->PosZ();
    nlib::TOCC_Assembly teile;
    an->AddKammerSubtrahendAnschluss(&teile, 0);
    ASSERT_EQ(teile.GetCount(), 2);
    auto* platte = dynamic_cast<nlib::TCylinderPart*>(teile.GetItem(0));
    auto* wand = dynamic_cast<nlib::TCylinderPart*>(teile.GetItem(1));
    ASSERT_NE(platte, nullptr);
    ASSERT_NE(wand, nullptr);
    EXPECT_DOUBLE_EQ(platte->PosZ(), b1Z);
    EXPECT_DOUBLE_EQ(platte->RotA(), 0);
    EXPECT_DOUBLE_EQ(wand->Diameter(), an->Bohrung2()->Durchm());
    EXPECT_DOUBLE_EQ(wand->PosZ(), aufsatz->GetSVHoehe()->TypedValue() + aufsatz->GetSVZwischenblWandst()->TypedValue());
    EXPECT_DOUBLE_EQ(wand->RotA(), 180);
    nlib::TOCC_Assembly keine;
    an->AddKammerSubtrahendAnschluss(&keine, 1);
    EXPECT_EQ(keine.GetCount(), 0);

    RecordingArtikelHandler artikel;
    an->FillArtikelData(&artikel);
    ASSERT_FALSE(artikel.Calls.isEmpty());
    ASSERT_EQ(rohr->QuantumMode(), tdb40::TTDBQuantumMode::Piece);
    EXPECT_EQ(artikel.Calls.last(), u"AddArtikel(part, 1, "_s + an->GetName() + u", 0)"_s);
}

// A feed-through tube sold by length is cut to the offset: the chamber's height less the
// plate and the definition's offset; it stands on the plate; one cut length with its saw job.
// Pinned on the test distributor: a two-chamber boiler body (see above).
TEST_F(K40DurchfuehrungPin, AnAutomaticDoubleChamberNozzleCutsAFeedThroughTubeSoldByLengthToItsOffset)
{
    auto* rohr = FindFirstNode<tdb40::TBauCustomRohr>(TDB()->Root()->BauteilGrp()->StahlBauteilGrp(), [](auto* r) {
        return !dynamic_cast<tdb40::TBauRohrFix*>(r) && r->QuantumMode() == tdb40::TTDBQuantumMode::Size && r->GetDurchm() > 40;
    });
    ASSERT_NE(rohr, nullptr);
    Tk40DoppelkammerAutoStuAnschluss* an = DurchfAutoStutzen(rohr);
    ASSERT_NE(an, nullptr);
    ASSERT_NE(an->SVBauRohrLink()->TypedObject(), nullptr);
    ASSERT_EQ(an->SVBauRohrLink()->TypedObject()->ArtikelNr(), rohr->ArtikelNr());
    Ik40Kammer* aufsatz = nullptr;
    ASSERT_TRUE(an->ValidGetAufsatzKammerIntf(aufsatz));
    const double offset = aufsatz->GetSVHoehe()->TypedValue() - aufsatz->GetSVZwischenblWandst()->TypedValue() - 5;
    EXPECT_DOUBLE_EQ(an->SVOffset()->TypedValue(), offset);
    EXPECT_DOUBLE_EQ(an->SVIstLaenge()->TypedValue(), offset);
    ASSERT_NE(an->GetBohrung1(), nullptr);
    EXPECT_EQ(&an->GetBohrung1()->ClassType(), &TypeOf<Tk40BohrungDoppelkammerAufgesetzt>());
    EXPECT_EQ(an->GetBohrung1()->GetKammerIndex(), dynamic_cast<nlib::TNLCustomNode*>(aufsatz)->Index());
    EXPECT_EQ(an->GetBohrung1()->GetSide(), TNLSide::Under);
    ASSERT_NE(an->Bohrung2(), nullptr);
    EXPECT_DOUBLE_EQ(an->Bohrung2()->GetStutzenDurchm(), rohr->GetDurchm());

    RecordingArtikelHandler artikel;
    an->FillArtikelData(&artikel);
    ASSERT_GE(artikel.Calls.size(), 2);
    EXPECT_EQ(artikel.Calls[artikel.Calls.size() - 2],
              u"AddArtikel(part, 1, "_s + QString::number(offset, 'g', 12) + u", "_s + an->GetName() + u", 0)"_s);
    EXPECT_EQ(artikel.Calls.last(), u"AddSaegenJob(nil, "_s + QString::number(rohr->GetDurchm(), 'g', 12) + u")"_s);
}

// On a round tube's end face in direct mode the nozzle sits in the tube end: no length, end B
// at end A, the offset what the height falls short of its absolute minimum.
TEST_F(K40Durchfuehrung, ARoundEndFaceNozzleInDirectModeHasNoLengthAndTheHeightShortfallAsOffset)
{
    Produkt(TVerteilerTyp::vtRundrohr, u"RR-168"_s, 0);
    for (const auto& [direkt, offset] : {std::pair{true, 30.0}, std::pair{false, 0.0}}) {
        SCOPED_TRACE(direkt);
        ASSERT_TRUE(Change([&] {
            while (Abschnitt()->GetExtraList()->GetCount() > 0)
                Abschnitt()->GetSVExtraList()->Delete(0);
            auto* s = static_cast<StirnStutzen*>(Abschnitt()->GetSVExtraList()->Add(&TypeOf<StirnStutzen>()));
            s->Direkt = direkt;
            s->SVVerteilerSeite()->SetTypedValue(TNLSide::Left);
            s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
        })) << Seen();
        Tk40Stutzen* s = S(0);
        auto* an = dynamic_cast<Tk40RundrohrStirnStuAnschluss*>(s->AnschlussSegment());
        ASSERT_NE(an, nullptr);
        EXPECT_DOUBLE_EQ(an->SVOffset()->TypedValue(), offset);
        EXPECT_DOUBLE_EQ(an->SVIstLaenge()->TypedValue(), 0);
        if (direkt)
            EXPECT_EQ(an->SVMatrixB()->TypedValue().ToText(), an->SVMatrixA()->TypedValue().ToText());
        // The old reducer value is only kept to be read.
        EXPECT_EQ(an->SVCalcReduzierungObsolet()->Action(), nullptr);
    }
}

// A round end face closed by a reducer narrows the chamber's tube to the nozzle: a small end
// within 1 mm of the nozzle's diameter, for a press fitting within 10 mm either way; beyond
// the window no reducer fits (261). The reducer is drawn turned over, its length from end A.
// Pinned on the test distributor: every end-face dimension in the range its chamber ends narrow
// with a reducer, which no definition of the demo database offers.
TEST_F(K40DurchfuehrungPin, ARoundEndFaceReducerTakesASmallEndWithin10mmOnlyForAPressFitting)
{
    while (modul.GetCount() > 0)
        modul.Delete(modul.GetCount() - 1);
    p = modul.AddChild<ReduzierVerteiler>();
    Produkt(TVerteilerTyp::vtRundrohr, u"RR-168"_s, 0, 10, true);
    Ik40Kammer* kammer = nullptr;
    ASSERT_TRUE(p->ValidGetFirstKammerIntf(kammer));
    ASSERT_NE(kammer, nullptr);
    const double h = kammer->GetSVHoehe()->TypedValue();
    // The catalogue's reducers from the chamber's tube: the test aims at the narrowest, the
    // next lies beyond both windows.
    std::vector<double> kleine;
    tdb40::TBauReduzierungKonzLinkList* liste =
        TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->RohrFormteileGrp()->ReduzierungKonzList();
    for (int32_t i = 0; i < liste->GetCount(); ++i)
        if (auto* r = dynamic_cast<tdb40::TBauReduzierung*>(liste->GetItem(i)); r && std::abs(r->Durchm() - h) <= 1)
            kleine.push_back(r->Durchm2());
    std::sort(kleine.begin(), kleine.end());
    ASSERT_GE(kleine.size(), 2u);
    const double d2 = kleine[0];
    ASSERT_GT(kleine[1] - d2, 2 * 10.01);

    const struct {
        TStutzenTyp typ;
        double abstand; // nozzle diameter less the small end
        bool passt;
    } faelle[] = {
        {TStutzenTyp::stPressfitting, 9.99, true},  {TStutzenTyp::stPressfitting, -9.99, true},
        {TStutzenTyp::stPressfitting, 10.01, false}, {TStutzenTyp::stPressfitting, -10.01, false},
        {TStutzenTyp::stFlansch, 0.99, true},       {TStutzenTyp::stFlansch, -0.99, true},
        {TStutzenTyp::stFlansch, 1.01, false},      {TStutzenTyp::stFlansch, -5, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.typ) << " " << f.abstand);
        const bool press = f.typ == TStutzenTyp::stPressfitting;
        auto* dim = static_cast<tdb40::TCustomDimension*>(nlib::TNLTypeDefList::CreateObject(
            press ? TypeOf<tdb40::TPressfDimension>() : TypeOf<tdb40::TRohrDimension>(), &modul));
        dim->SetDurchm(d2 + f.abstand);
        dim->SetWert(int32_t(std::lround(d2 + f.abstand)));
        ASSERT_TRUE(Change([&] {
            while (Abschnitt()->GetExtraList()->GetCount() > 0)
                Abschnitt()->GetSVExtraList()->Delete(0);
            auto* s = static_cast<DimStutzen*>(Abschnitt()->GetSVExtraList()->Add(&TypeOf<DimStutzen>()));
            s->Dim = dim;
            s->SVVerteilerSeite()->SetTypedValue(TNLSide::Left);
            s->SVStutzenTyp()->SetTypedValue(f.typ);
        })) << Seen();
        Tk40Stutzen* s = S(0);
        ASSERT_EQ(s->SVDimension()->TypedObject(), dim);
        auto* red = dynamic_cast<Tk40RundrohrStirnReduzierSegment*>(s->PreReduzierSegment());
        ASSERT_NE(red, nullptr);
        ASSERT_EQ(red->SVEndbodenRundrohrTyp()->TypedValue(), tdb40::Tk40EndbodenRundrohrTyp::Reduzierung);
        Tk40CalcReduzierung* calc = red->CalcReduzierung();
        EXPECT_EQ(dialog.Has(u"Bauteil \"Reduzierung\" konnte nicht ermittelt werden."_s), !f.passt) << Seen();
        if (!f.passt) {
            EXPECT_TRUE(calc == nullptr || calc->Reduzierung() == nullptr);
            continue;
        }
        ASSERT_NE(calc, nullptr);
        ASSERT_NE(calc->Reduzierung(), nullptr);
        EXPECT_DOUBLE_EQ(calc->ToleranzLowDurchm(), press ? 10 : 1);
        EXPECT_DOUBLE_EQ(calc->Durchm1(), h);
        EXPECT_DOUBLE_EQ(calc->Durchm2(), d2);
        // The wide end meets the chamber.
        EXPECT_DOUBLE_EQ(red->SVDurchmA()->TypedValue(), h);
        EXPECT_DOUBLE_EQ(red->SVIstLaenge()->TypedValue(), calc->IstLaenge());
        // Drawn from end A along the segment, the wide end at the chamber.
        std::unique_ptr<nlib::TNLGraphicGroup> vorne(red->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
        ASSERT_GT(vorne->Count(), 0);
        const nlib::TNLRect2d bild = vorne->GetGraphic(vorne->Count() - 1)->OuterRect();
        EXPECT_NEAR(bild.Bottom, 0, 1e-6);
        EXPECT_NEAR(bild.Top, calc->IstLaenge(), 1e-6);
        EXPECT_NEAR(bild.Left, -h / 2, 1e-6);
        EXPECT_NEAR(bild.Right, h / 2, 1e-6);
    }
}

// A round end face the chamber end closes otherwise has no reducer: no length, the next
// segment's size passed through.
TEST_F(K40Durchfuehrung, ARoundEndFaceWithoutReducingEndHasNoReducer)
{
    Produkt(TVerteilerTyp::vtRundrohr, u"RR-168"_s, 0, 10, true);
    Tk40Stutzen* s = Neu(TNLSide::Left, 0);
    auto* red = dynamic_cast<Tk40RundrohrStirnReduzierSegment*>(s->PreReduzierSegment());
    ASSERT_NE(red, nullptr);
    EXPECT_NE(red->SVEndbodenRundrohrTyp()->TypedValue(), tdb40::Tk40EndbodenRundrohrTyp::Reduzierung);
    EXPECT_EQ(red->CalcReduzierung(), nullptr);
    EXPECT_DOUBLE_EQ(red->SVIstLaenge()->TypedValue(), 0);
    ASSERT_NE(s->AbschlussSegment(), nullptr);
    EXPECT_GT(red->SVDurchmA()->TypedValue(), 0);
}

// A nozzle of a multi-chamber round tube that passes chambers: a round sleeve per chamber
// passed, its own tube from the catalogue cut to the target length, only above 5 mm, starting
// at its chamber (plus the wall where the tube passes it); drawn and built from there down.
TEST_F(K40Durchfuehrung, AMultiChamberRoundTubeNozzleRunsItsOwnCatalogueTubeThroughItsSleeves)
{
    const struct {
        TNLSide seite;
        int32_t kammer;
        tdb40::TRundrohrAnschlussTyp typ;
        double soll;
        std::vector<int32_t> huelsen;
    } faelle[] = {
        {TNLSide::Above, 1, tdb40::TRundrohrAnschlussTyp::Aufgesetzt, 40, {0}},
        {TNLSide::Under, 0, tdb40::TRundrohrAnschlussTyp::Durchgef, 40, {1}},
        {TNLSide::Above, 1, tdb40::TRundrohrAnschlussTyp::Durchgef, 5.5, {0}},
        {TNLSide::Above, 1, tdb40::TRundrohrAnschlussTyp::Aufgesetzt, 5, {0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.seite) << " " << int(f.typ) << " " << f.soll);
        TearDown();
        SetUp();
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
        auto* v = modul.AddChild<Tk40Verteiler>();
        ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        ASSERT_TRUE(Change([&] { v->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtRundrohrQ); })) << Seen();
        ASSERT_EQ(v->GetSVKammerCount()->TypedValue(), 2);
        ASSERT_NE(v->GetSVCustomVerteilerDef()->TypedObject(), nullptr);
        EXPECT_EQ(v->GetSVCustomVerteilerDef()->TypedObject()->GetName(), u"RQ-168"_s);
        Tk40Abschnitt* abschnitt = v->GetAbschnittList()->GetAbschnitt(0);
        ASSERT_GT(abschnitt->GetSVLaenge()->TypedValue(), 100);
        ASSERT_TRUE(Change([&] {
            auto* s = static_cast<LaengeStutzen*>(abschnitt->GetSVExtraList()->Add(&TypeOf<LaengeStutzen>()));
            s->Soll = f.soll;
            s->SVVerteilerSeite()->SetTypedValue(f.seite);
            s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
            s->SVKammerIndex()->SetTypedValue(f.kammer);
            s->SVRelX()->SetTypedValue(abschnitt->GetSVLaenge()->TypedValue() / 2);
        })) << Seen();
        Tk40Stutzen* s = abschnitt->GetExtraList()->GetListItem(0);
        auto* an = dynamic_cast<Tk40MultiRundrohrStuAnschluss*>(s->AnschlussSegment());
        ASSERT_NE(an, nullptr);
        ASSERT_TRUE(Change([&] {
            an->SVRundrohrAnschlussTyp()->SetAutoMode(false);
            an->SVRundrohrAnschlussTyp()->SetTypedValue(f.typ);
        })) << Seen();
        an = dynamic_cast<Tk40MultiRundrohrStuAnschluss*>(s->AnschlussSegment());
        ASSERT_EQ(an->SVRundrohrAnschlussTyp()->TypedValue(), f.typ);
        EXPECT_EQ(Kammern(an), f.huelsen);
        EXPECT_EQ(an->GetItem(an->GetCount() - 1), an->SVHuelseList()->List());
        for (int32_t i = 0; i < an->HuelseCount(); ++i) {
            EXPECT_EQ(&an->Huelse(i)->ClassType(), &TypeOf<Tk40RundrohrHuelse>());
            EXPECT_NE(an->Huelse(i)->Bohrung1(), nullptr);
            EXPECT_NE(an->Huelse(i)->Bohrung2(), nullptr);
        }

        Ik40Kammer* eigene = nullptr;
        ASSERT_TRUE(s->ValidGetAnschlussKammerIntf(eigene));
        ASSERT_NE(eigene, nullptr);
        const double a = f.typ == tdb40::TRundrohrAnschlussTyp::Durchgef ? eigene->GetSVWandst()->TypedValue() : 0.0;
        const double offset = f.seite == TNLSide::Above
                                  ? v->GetSVKammerHoehe()->TypedValue() - eigene->GetSVHighZ()->TypedValue() + a
                                  : eigene->GetSVLowZ()->TypedValue() + a;
        ASSERT_GT(offset, 0);
        EXPECT_DOUBLE_EQ(an->SVOffset()->TypedValue(), offset);
        EXPECT_DOUBLE_EQ(an->SVSollLaenge()->TypedValue(), f.soll);
        EXPECT_DOUBLE_EQ(an->SVIstLaenge()->TypedValue(), f.soll);

        const bool rohr = f.soll > 5;
        auto* calc = dynamic_cast<Tk40CalcRohr*>(an->SVCalcRohr()->Action());
        ASSERT_EQ(calc != nullptr, rohr) << Seen();
        EXPECT_DOUBLE_EQ(an->SVRohrLaenge()->TypedValue(), rohr ? f.soll : 0.0);
        EXPECT_DOUBLE_EQ(an->SVAufsatzDurchm()->TypedValue(), rohr ? calc->Durchm() : 0.0);

        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        an->MakeGraphic3D(data);
        nlib::TOCC_Assembly* rohrTeil = nullptr;
        for (int32_t i = 0; i < doc.Root()->GetCount(); ++i)
            if (auto* teil = dynamic_cast<nlib::TOCC_Assembly*>(doc.Root()->GetItem(i)); teil && teil->GetName() == u"Rohr"_s)
                rohrTeil = teil;
        ASSERT_NE(rohrTeil, nullptr);
        EXPECT_DOUBLE_EQ(rohrTeil->PosZ(), -offset);
        ASSERT_EQ(rohrTeil->GetCount(), rohr ? 1 : 0);
        // The tube stands on the round chamber: cut to its saddle.
        if (rohr)
            EXPECT_NE(dynamic_cast<nlib::TOCC_Difference*>(rohrTeil->GetItem(0)), nullptr);

        RecordingArtikelHandler artikel;
        an->FillArtikelData(&artikel);
        ASSERT_FALSE(artikel.Calls.isEmpty());
        EXPECT_EQ(artikel.Calls.last(), u"AddCalculateArtikel(part, "_s + an->GetName() + u")"_s);
        if (!rohr)
            continue;
        EXPECT_DOUBLE_EQ(calc->Durchm(), an->SVDurchmB()->TypedValue());
        EXPECT_DOUBLE_EQ(calc->IstLaenge(), f.soll);
        std::unique_ptr<nlib::TNLGraphicGroup> vorne(an->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
        ASSERT_GT(vorne->Count(), 0);
        const nlib::TNLRect2d bild = vorne->GetGraphic(vorne->Count() - 1)->OuterRect();
        EXPECT_NEAR(bild.Bottom, -offset, 1e-6);
        EXPECT_NEAR(bild.Top, f.soll - offset, 1e-6);
        EXPECT_NEAR(bild.GetWidth(), calc->Durchm(), 1e-6);
        RecordingArtikelHandler rohrArtikel;
        calc->FillArtikelData(&rohrArtikel, an->GetName());
        ASSERT_EQ(rohrArtikel.Calls.size(), 3);
        EXPECT_EQ(rohrArtikel.Calls[0],
                  u"AddArtikel(part, 1, "_s + QString::number(f.soll) + u", "_s + an->GetName() + u", 0)"_s);
    }
}

} // namespace
} // namespace k40::test

namespace kp7test {
void RegisterDurchfuehrungTestTypes()
{
    RegisterSamplePhase<k40::test::DurchfVerteiler, k40::test::EchtDurchfVerteiler, k40::test::ReduzierVerteiler, k40::test::TypStutzen,
                        k40::test::LaengeStutzen, k40::test::DimStutzen, k40::test::StirnStutzen, k40::test::FesteHuelse, k40::test::HuelseAnschluss,
                        k40::test::HuelseStutzen>(u"K40DurchfuehrungTest");
}
} // namespace kp7test
