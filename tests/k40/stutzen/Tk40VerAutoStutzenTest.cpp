// The distributor's automatic nozzles on the demo database: connection nozzles from the
// definition by ID, the LUNOX kinds, the chambers' drains, and the chamber-connection pairs
// across a connection link with their heights, copied and mirrored values and bends.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/Tk40VerAbschnittTestSupport.h"
#include "k40/SharedDemoTDB.h"

#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"
#include "k40/stutzensegment/Tk40AutoStuAbschluss.h"
#include "k40/stutzensegment/Tk40VerbindungBogenSegment.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "nlib/core/TNLSVSideEnum.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/math/TNLPoint2d.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <memory>

#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TypeOf;
using namespace tdb40;

class K40VerAutoStutzen : public VerAbschnittFixture {
protected:
    /// A distributor as the program makes it, of the kind: its own sections, chambers and
    /// definition (a double chamber unless told otherwise).
    Tk40Verteiler* Verteiler(TVerteilerTyp typ = TVerteilerTyp::vtDoppelkammer)
    {
        auto* p = modul.AddChild<Tk40Verteiler>();
        EXPECT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
        if (p->GetSVVerteilerTyp()->TypedValue() != typ)
            EXPECT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(typ); })) << Seen();
        EXPECT_EQ(p->GetSVVerteilerTyp()->TypedValue(), typ);
        return p;
    }
    /// A real distributor of two sections joined by a connection link with a gap of 400: the
    /// square double chamber, or the single round tube. Pairs and drains come only on kinds
    /// without fixed spacing (a LUNOX chamber has neither).
    Tk40Verteiler* Paar(bool ARundrohr = false)
    {
        Tk40Verteiler* p = Verteiler(ARundrohr ? TVerteilerTyp::vtRundrohr : TVerteilerTyp::vtDoppelkammer);
        EXPECT_TRUE(Change([&] { p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count()); })) << Seen();
        EXPECT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 2);
        EXPECT_TRUE(Change([&] { Link(p)->GetSVAbstand()->SetTypedValue(400); })) << Seen();
        return p;
    }
    static int32_t KammerAnzahl(Tk40Product* p) { return p->GetKammerList()->GetCount(); }
    static Tk40VerbindungAbschnVerkn* Link(Tk40Product* p) { return dynamic_cast<Tk40VerbindungAbschnVerkn*>(Abschnitt(p, 0)->NextItem()); }
    static Tk40LeadingVerbindungAutoStutzen* Leading(Tk40Product* p, int32_t AKammer)
    {
        return dynamic_cast<Tk40LeadingVerbindungAutoStutzen*>(
            Abschnitt(p, 0)->GetAutoList()->FindAutoStutzen(TypeOf<Tk40LeadingVerbindungAutoStutzen>(), AKammer));
    }
    static Tk40DependVerbindungAutoStutzen* Depend(Tk40Product* p, int32_t AKammer)
    {
        return dynamic_cast<Tk40DependVerbindungAutoStutzen*>(
            Abschnitt(p, 1)->GetAutoList()->FindAutoStutzen(TypeOf<Tk40DependVerbindungAutoStutzen>(), AKammer));
    }
    static Tk40VerEntleerungAutoStutzen* Entleerung(Tk40Product* p, int32_t AKammer)
    {
        return dynamic_cast<Tk40VerEntleerungAutoStutzen*>(
            Abschnitt(p, 0)->GetAutoList()->FindAutoStutzen(TypeOf<Tk40VerEntleerungAutoStutzen>(), AKammer));
    }
    static Tk40Kammer* Kammer(Tk40Product* p, int32_t i) { return dynamic_cast<Tk40Kammer*>(p->GetKammerList()->GetItem(i)); }
};

TEST_F(K40VerAutoStutzen, PairHeightsFillTheGapOfTheLink)
{
    struct Fall {
        TStutzenTyp typ;
        double leadingIst;
        double leadingSoll, dependSoll;
    };
    // The link reserves 50 mm between the ends: only flanges keep that room free. A partner
    // taller than the gap leaves the dependent target at 0, never below.
    const Fall faelle[] = {
        {TStutzenTyp::stGewinde, 210, 200, 190},
        {TStutzenTyp::stFlansch, 210, 175, 140},
        {TStutzenTyp::stGewinde, 520, 200, 0},
    };
    auto* p = Paar();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.leadingIst);
        ASSERT_TRUE(Change([&] {
            Link(p)->GetSVEntkopplung()->SetTypedValue(50);
            Leading(p, 0)->SVStutzenTyp()->SetTypedValue(f.typ);
        })) << Seen();
        EXPECT_DOUBLE_EQ(Leading(p, 0)->SVSollHoehe()->TypedValue(), f.leadingSoll);
        // The dependent nozzle follows what its partner actually became.
        ASSERT_TRUE(Change([&] { Leading(p, 0)->SVIstHoehe()->SetTypedValue(f.leadingIst); })) << Seen();
        EXPECT_EQ(Depend(p, 0)->SVStutzenTyp()->TypedValue(), f.typ);
        EXPECT_DOUBLE_EQ(Depend(p, 0)->SVEntkopplung()->TypedValue(), Leading(p, 0)->SVEntkopplung()->TypedValue());
        EXPECT_DOUBLE_EQ(Depend(p, 0)->SVSollHoehe()->TypedValue(), f.dependSoll);
    }
}

TEST_F(K40VerAutoStutzen, AManualLeadingTargetIsClampedToTheGapOnSquareChambersOnly)
{
    for (const bool rund : {false, true}) {
        SCOPED_TRACE(rund);
        auto* p = Paar(rund);
        ASSERT_NE(Leading(p, 0), nullptr);
        EXPECT_EQ(&Leading(p, 0)->ClassType(), rund ? &TypeOf<Tk40RundLeadingVerbindungAutoStutzen>()
                                                    : &TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>());
        ASSERT_TRUE(Change([&] { Leading(p, 0)->SVSollHoehe()->SetTypedValue(500); })) << Seen();
        EXPECT_DOUBLE_EQ(Leading(p, 0)->SVSollHoehe()->TypedValue(), rund ? 500 : 400);
        Clear();
    }
}

TEST_F(K40VerAutoStutzen, RoundPairsBendByTheAngleOfTheLink)
{
    struct Fall {
        double winkel;
        Tk40BogenMode leading, depend;
    };
    const Fall faelle[] = {
        {180, Tk40BogenMode::None, Tk40BogenMode::None},
        {90, Tk40BogenMode::C90, Tk40BogenMode::C270},
        {270, Tk40BogenMode::C270, Tk40BogenMode::C90},
    };
    auto* p = Paar(true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.winkel);
        ASSERT_TRUE(Change([&] { Link(p)->GetSVWinkel()->SetTypedValue(f.winkel); })) << Seen();
        ASSERT_GE(KammerAnzahl(p), 1);
        for (int32_t k = 0; k < KammerAnzahl(p); ++k) {
            ASSERT_NE(Leading(p, k), nullptr) << k;
            ASSERT_NE(Depend(p, k), nullptr) << k;
            EXPECT_EQ(Leading(p, k)->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Right);
            EXPECT_EQ(Depend(p, k)->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Left);
            EXPECT_EQ(Leading(p, k)->SVBogenMode()->TypedValue(), f.leading);
            EXPECT_EQ(Depend(p, k)->SVBogenMode()->TypedValue(), f.depend);
        }
        // A bend of the pair's kind on each partner that turns.
        Tk40BogenSegment* lb = Leading(p, 0)->BogenSegment();
        Tk40BogenSegment* db = Depend(p, 0)->BogenSegment();
        const bool bogen = f.leading != Tk40BogenMode::None;
        EXPECT_EQ(lb && &lb->ClassType() == &TypeOf<Tk40LeadingVerbindungBogenSegment>(), bogen);
        EXPECT_EQ(db && &db->ClassType() == &TypeOf<Tk40DependVerbindungBogenSegment>(), bogen);
        if (lb && db) {
            // Between two sections no insulation allowance counts; the partner's outreach is taken.
            EXPECT_DOUBLE_EQ(lb->SVMinAusladungDaemmung()->TypedValue(), 0);
            EXPECT_DOUBLE_EQ(lb->SVSollAusladung()->TypedValue(), lb->SVMinAusladung()->TypedValue());
            EXPECT_EQ(db->SVBogenRadiusTyp()->TypedValue(), lb->SVBogenRadiusTyp()->TypedValue());
            EXPECT_DOUBLE_EQ(db->SVSollAusladung()->TypedValue(), lb->SVSollAusladung()->TypedValue());
        }
    }
    // After the last case both partners are bent. The user's outreach on the leading bend never
    // goes below its minimum, and the partner's bend follows it.
    ASSERT_NE(Leading(p, 0)->BogenSegment(), nullptr);
    ASSERT_NE(Depend(p, 0)->BogenSegment(), nullptr);
    const double minimum = Leading(p, 0)->BogenSegment()->SVMinAusladung()->TypedValue();
    for (const double ausladung : {minimum + 50, minimum - 10}) {
        ASSERT_TRUE(Change([&] { Leading(p, 0)->SetAusladung(ausladung); })) << Seen();
        EXPECT_DOUBLE_EQ(Leading(p, 0)->Ausladung(), std::max(ausladung, minimum));
        EXPECT_DOUBLE_EQ(Depend(p, 0)->Ausladung(), Leading(p, 0)->Ausladung());
    }
    // The round leading nozzle takes the largest size offered; the partner the same.
    TSVDimensionEnum* auswahl = Leading(p, 0)->SVDimensionEnum();
    const int32_t n = auswahl->GetCount();
    EXPECT_EQ(Leading(p, 0)->SVDimension()->TypedObject(), n > 0 ? auswahl->TypedItems(n - 1)->GetTypedObject() : nullptr);
    EXPECT_EQ(Depend(p, 0)->SVDimension()->TypedObject(), Leading(p, 0)->SVDimension()->TypedObject());
}

TEST_F(K40VerAutoStutzen, TheSquareDependentMirrorsItsPartnerUntilTheUserSetsItsValues)
{
    auto* p = Paar();
    EXPECT_EQ(Leading(p, 0)->GetName(), u"Verb. K1 führend"_s);
    EXPECT_EQ(Depend(p, 1)->GetName(), u"Verb. K2 folgend"_s);
    // On the end face: no bend; across the link the end faces change places.
    EXPECT_EQ(Leading(p, 1)->SVKammerIndex()->TypedValue(), 1);
    EXPECT_EQ(Leading(p, 0)->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Right);
    EXPECT_EQ(Depend(p, 0)->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Left);
    EXPECT_EQ(Leading(p, 0)->SVBogenMode()->TypedValue(), Tk40BogenMode::None);
    EXPECT_EQ(Leading(p, 0)->BogenSegment(), nullptr);
    EXPECT_EQ(Depend(p, 0)->SVDimension()->TypedObject(), Leading(p, 0)->SVDimension()->TypedObject());
    EXPECT_EQ(Depend(p, 0)->SVNenndruck()->TypedValue(), Leading(p, 0)->SVNenndruck()->TypedValue());

    // On top the leading nozzle bends towards the link, its partner back.
    ASSERT_TRUE(Change([&] { Leading(p, 0)->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above); })) << Seen();
    EXPECT_EQ(Leading(p, 0)->SVBogenMode()->TypedValue(), Tk40BogenMode::C0);
    EXPECT_EQ(Depend(p, 0)->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Above);
    EXPECT_EQ(Depend(p, 0)->SVBogenMode()->TypedValue(), Tk40BogenMode::C180);
    ASSERT_NE(Depend(p, 0)->BogenSegment(), nullptr);
    EXPECT_EQ(&Depend(p, 0)->BogenSegment()->ClassType(), &TypeOf<Tk40DependVerbindungBogenSegment>());

    // A type the user set on the dependent nozzle stays when the partner changes.
    ASSERT_TRUE(Change([&] { Depend(p, 0)->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stMuffe); })) << Seen();
    ASSERT_TRUE(Change([&] { Leading(p, 0)->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stGewinde); })) << Seen();
    EXPECT_EQ(Depend(p, 0)->SVStutzenTyp()->TypedValue(), TStutzenTyp::stMuffe);
    EXPECT_EQ(Depend(p, 1)->SVStutzenTyp()->TypedValue(), Leading(p, 1)->SVStutzenTyp()->TypedValue());
}

TEST_F(K40VerAutoStutzen, DrainsAreNamedByTheirChambersMedium)
{
    struct Fall {
        TKammerTyp typ;
        QString name, kurz, lang;
    };
    const Fall faelle[] = {
        {TKammerTyp::ktKaltwasser, u"Kaltwasser Entl."_s, u"KW Entl."_s, u"Kaltwasser Entleerung"_s},
        {TKammerTyp::ktHeizungRL, u"Rücklauf Entl."_s, u"RL Entl."_s, u"Rücklauf Entleerung"_s},
        {TKammerTyp::ktZirkulation, u"Zirkulation Entl."_s, u"Zirk Entl."_s, u"Zirkulation Entleerung"_s},
        {TKammerTyp::ktNeutral, u"Entleerung"_s, u"Entleerung"_s, u"Entleerung"_s},
    };
    Tk40Verteiler* p = Verteiler();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        ASSERT_TRUE(Change([&] { Kammer(p, 1)->GetSVKammerTyp()->SetTypedValue(f.typ); })) << Seen();
        Tk40VerEntleerungAutoStutzen* e = Entleerung(p, 1);
        ASSERT_NE(e, nullptr);
        // The drain of chamber 1 sits below its own chamber.
        EXPECT_EQ(e->SVKammerIndex()->TypedValue(), 1);
        EXPECT_EQ(e->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Under);
        EXPECT_EQ(e->GetName(), f.name);
        EXPECT_EQ(e->GetNameShort(), f.kurz);
        EXPECT_EQ(e->GetNameLong(), f.lang);
        EXPECT_EQ(e->GetDocCellText(Tk40DocStuColTyp::Armatur), u"Entleermuffe"_s);
    }
}

TEST_F(K40VerAutoStutzen, ADrainGrowsByTwoThreadSizesAtMost)
{
    // The database's definition of the distributor's size; the distributor works on a copy.
    const QString name = Verteiler()->GetSVVerteilerDefLink()->TypedObject()->GetName();
    Clear();
    TVerteilerDef* def = nullptr;
    const nlib::TNLCustomNode* liste = TDB()->Root()->VerteilerGrp()->StahlVerteilerDefGrp()->DoppelkammerList();
    for (int32_t i = 0; i < liste->GetCount() && !def; ++i)
        if (auto* d = dynamic_cast<TVerteilerDef*>(liste->GetItem(i)); d && d->GetName() == name)
            def = d;
    ASSERT_NE(def, nullptr);
    const nlib::TNLCustomNode* gewinde = TDB()->Root()->BasicGrp()->DimensionGrp()->GewindeDimensionList();
    ASSERT_GE(gewinde->GetCount(), 3);
    const auto wert = [&](int32_t i) { return dynamic_cast<TCustomDimension*>(gewinde->GetItem(i))->Wert(); };
    const int32_t letzte = gewinde->GetCount() - 1;
    struct Fall {
        int32_t index;
        int32_t maximum;
    };
    // The largest thread size leaves no room to grow.
    for (const Fall f : {Fall{0, wert(2)}, Fall{letzte, wert(letzte)}}) {
        SCOPED_TRACE(f.index);
        auto* dim = dynamic_cast<TGewindeDimension*>(gewinde->GetItem(f.index));
        ASSERT_NE(dim, nullptr);
        TGewindeDimension* vorher = def->EntleerungDimLink()->TypedObject();
        def->EntleerungDimLink()->SetTypedObject(dim);
        Tk40Verteiler* p = Verteiler();
        Tk40VerEntleerungAutoStutzen* e = Entleerung(p, 0);
        def->EntleerungDimLink()->SetTypedObject(vorher);
        ASSERT_EQ(p->GetSVVerteilerDefLink()->TypedObject()->GetName(), name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->SVDefaultStutzenTyp()->TypedValue(), TStutzenTyp::stEntleerung);
        ASSERT_NE(e->SVDefaultDimension()->TypedObject(), nullptr);
        EXPECT_EQ(e->SVDefaultDimension()->TypedObject()->Wert(), dim->Wert());
        EXPECT_EQ(e->SVMinDimWert()->TypedValue(), dim->Wert());
        EXPECT_EQ(e->SVMaxDimWert()->TypedValue(), f.maximum);
        EXPECT_DOUBLE_EQ(e->SVDefaultHoehe()->TypedValue(), def->EntleerungHoehe());
        Clear();
    }
}

/// Sets a definition place of the database for one test and puts it back after.
class PlatzAenderung {
public:
    PlatzAenderung(TAutoStutzenDef* ADef, TAusrichtung AAusrichtung, double AAbstand)
        : fDef(ADef), fAusrichtung(ADef->Ausrichtung()), fAbstand(ADef->Abstand())
    {
        fDef->SetAusrichtung(AAusrichtung);
        fDef->SetAbstand(AAbstand);
    }
    ~PlatzAenderung()
    {
        fDef->SetAusrichtung(fAusrichtung);
        fDef->SetAbstand(fAbstand);
    }

private:
    TAutoStutzenDef* fDef;
    TAusrichtung fAusrichtung;
    double fAbstand;
};

/// The plain connection nozzles of a fixed-spacing kind stand at its definition's active places
/// when it has no LUNOX side: the boiler double chamber DKK-1. The demo activates no place of
/// it, so the suite plans on its own copy of the database with its boiler connection and drain
/// places active; the tests change a place or the definition before they plan (the module
/// takes its copy of the definition when it first links it) and put it back after.
class K40VerAutoStutzenKessel : public K40VerAutoStutzen {
public:
    static void SetUpTestSuite() { SharedDemoTDB::EnterOwn(); }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }

protected:
    void SetUp() override
    {
        K40VerAutoStutzen::SetUp();
        ASSERT_NE(Plaetze(), nullptr);
        for (TAutoStutzenDef* platz : {Plaetze()->KesselanschlussDefVL(), Plaetze()->KesselanschlussDefRL(),
                                       Plaetze()->EntleerungDefVL(), Plaetze()->EntleerungDefRL()}) {
            ASSERT_NE(platz, nullptr);
            platz->SetActive(true);
        }
    }
    /// The database's DKK-1.
    static TDoppelkKesselDef* Kessel()
    {
        nlib::TNLCustomListNode* liste = TDB()->Root()->VerteilerGrp()->StahlVerteilerDefGrp()->GetVerteilerList(TVerteilerTyp::vtDoppelkKessel);
        for (int32_t i = 0; liste && i < liste->GetCount(); ++i)
            if (auto* d = dynamic_cast<TDoppelkKesselDef*>(liste->GetItem(i)); d && d->GetName() == u"DKK-1"_s)
                return d;
        return nullptr;
    }
    static TDoppelkKesselAutoStuDefGrp* Plaetze()
    {
        TDoppelkKesselDef* def = Kessel();
        return def ? dynamic_cast<TDoppelkKesselAutoStuDefGrp*>(def->AutoStutzenDefGrp()) : nullptr;
    }
    /// The boiler double chamber as a planner makes it: the boiler use's first kind.
    Tk40Verteiler* Kesselverteiler()
    {
        Tk40Verteiler* p = FuerVerwendung(TVerwendung::veKesselverteiler);
        EXPECT_EQ(p->GetSVVerteilerDefLink()->TypedObject()->GetName(), u"DKK-1"_s);
        EXPECT_TRUE(p->GetSVIsFixAbstand()->TypedValue());
        return p;
    }
};

TEST_F(K40VerAutoStutzenKessel, ACentredConnectionLooksAtTheMiddleNozzleOfTheTopRow)
{
    TAutoStutzenDef* platz = Plaetze()->KesselanschlussDefVL();
    ASSERT_NE(platz, nullptr);
    struct Fall {
        double abstand;
    };
    std::vector<double> abstaende;
    for (const Fall f : {Fall{120}, Fall{-120}}) {
        SCOPED_TRACE(f.abstand);
        PlatzAenderung aenderung(platz, TAusrichtung::arCenter, f.abstand);
        Tk40Verteiler* p = Kesselverteiler();
        Tk40VerAbschnitt* a = Abschnitt(p, 0);
        Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
        // The row is filled to the definition's two nozzles; a third gives it a middle.
        EXPECT_EQ(a->GetSVMinPrimStuAnzahl()->TypedValue(), 2);
        EXPECT_EQ(a->GetSVMaxPrimStuAnzahl()->TypedValue(), 6);
        EXPECT_EQ(oben->GetStutzenCount(), 2);
        ASSERT_TRUE(Change([&] { a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40FixAbstStutzen>()); })) << Seen();
        oben = a->GetPrimaryList();
        // A positive distance looks at the middle nozzle, a negative one at the one before it.
        const int32_t n = oben->GetStutzenCount();
        ASSERT_GE(n, 3);
        const int32_t index = f.abstand >= 0 ? (n - 1) / 2 : (n - 1) / 2 - 1;
        auto* stutzen = dynamic_cast<Tk40VerAutoAnschlussStutzen*>(a->GetAutoList()->FindAutoStutzen(TypeOf<Tk40VerAutoAnschlussStutzen>(), platz->AutoStuID()));
        ASSERT_NE(stutzen, nullptr);
        ASSERT_NE(stutzen->SVAutoStutzenDefLink()->TypedObject(), nullptr);
        EXPECT_EQ(stutzen->SVAutoStutzenDefLink()->TypedObject()->AutoStuID(), platz->AutoStuID());
        // On the definition's chamber the distance stands, on the other it turns round.
        const bool gleich = oben->GetAbstStutzen(index)->SVKammerIndex()->TypedValue() == platz->KammerIndex();
        EXPECT_DOUBLE_EQ(stutzen->SVDefaultAbstand()->TypedValue(), gleich ? f.abstand : -f.abstand);
        abstaende.push_back(stutzen->SVDefaultAbstand()->TypedValue());
        Clear();
    }
    // The row alternates its chambers: the nozzles looked at for the two distances lie on
    // different chambers, so both point the same way.
    ASSERT_EQ(abstaende.size(), 2u);
    EXPECT_DOUBLE_EQ(abstaende[0], abstaende[1]);
    EXPECT_DOUBLE_EQ(std::abs(abstaende[0]), 120);
}

TEST_F(K40VerAutoStutzenKessel, AConnectionNozzleTakesItsDefinitionsChamberPressuresAndEndPiece)
{
    Tk40Verteiler* p = Kesselverteiler();
    Tk40AutoStutzenList* liste = Abschnitt(p, 0)->GetAutoList();
    ASSERT_EQ(liste->GetCount(), 4);
    for (int32_t i = 0; i < liste->GetCount(); ++i) {
        auto* s = dynamic_cast<Tk40VerAutoAnschlussStutzen*>(liste->GetAutoStutzen(i));
        ASSERT_NE(s, nullptr) << i;
        TAutoStutzenDef* def = s->SVAutoStutzenDefLink()->TypedObject();
        ASSERT_NE(def, nullptr) << i;
        EXPECT_EQ(def->AutoStuID(), s->AutoStuID());
        ASSERT_EQ(s->SVKammerIndexEnum()->GetCount(), 1);
        EXPECT_EQ(s->SVKammerIndexEnum()->GetTypedValue(0), def->KammerIndex());
        EXPECT_FALSE(s->SVKammerIndexEnum()->Enabled());
        // The default type holds the default size only (the drains are such places).
        const bool vorgabe = s->SVStutzenTyp()->TypedValue() == def->DefaultStutzenTyp() && def->DefaultDimension();
        EXPECT_EQ(s->SVMaxDimWert()->TypedValue(), vorgabe ? def->DefaultDimension()->Wert() : def->MaxDim()) << i;
    }
}

// A LUNOX chamber connected from the right, then planned for the boiler use: its boiler
// connections and drains become the boiler double chamber's plain connection nozzles.
TEST_F(K40VerAutoStutzenKessel, BackFromLunoxTheNozzlesArePlainConnectionNozzles)
{
    Tk40Verteiler* p = FuerVerwendung(TVerwendung::veLunox, TLunoxTyp::ctSURechts);
    Tk40AutoStutzenList* liste = Abschnitt(p, 0)->GetAutoList();
    ASSERT_EQ(liste->GetCount(), 4);
    // The boiler connections: chamber 0 on the connection's end face, centred; chamber 1 below,
    // towards the connection.
    for (int32_t i = 0; i < 2; ++i) {
        auto* kessel = dynamic_cast<Tk40LUNOXKesselanschlussAutoStutzen*>(liste->GetAutoStutzen(i));
        ASSERT_NE(kessel, nullptr) << i;
        const int32_t k = kessel->SVAutoStutzenDefLink()->TypedObject()->KammerIndex();
        SCOPED_TRACE(k);
        EXPECT_EQ(kessel->SVDefaultSeite()->TypedValue(), k == 0 ? nlib::TNLSide::Right : nlib::TNLSide::Under);
        EXPECT_EQ(kessel->SVDefaultAusrichtung()->TypedValue(), k == 0 ? TAusrichtung::arCenter : TAusrichtung::arRight);
        EXPECT_EQ(kessel->SVVerteilerSeite()->TypedValue(), kessel->SVDefaultSeite()->TypedValue());
        // As short as it can be.
        EXPECT_DOUBLE_EQ(kessel->SVSollHoehe()->TypedValue(), kessel->SVMinHoehe()->TypedValue());
    }
    auto* entleerung = dynamic_cast<Tk40LUNOXEntleerungAutoStutzen*>(liste->GetAutoStutzen(2));
    ASSERT_NE(entleerung, nullptr);
    EXPECT_EQ(entleerung->SVDefaultAusrichtung()->TypedValue(), TAusrichtung::arLeft);

    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veKesselverteiler); })) << Seen();
    ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtDoppelkKessel);
    EXPECT_EQ(p->GetSVLunoxTyp()->TypedValue(), TLunoxTyp::ctNone);
    liste = Abschnitt(p, 0)->GetAutoList();
    ASSERT_EQ(liste->GetCount(), 4);
    for (int32_t i = 0; i < liste->GetCount(); ++i)
        EXPECT_EQ(&liste->GetAutoStutzen(i)->ClassType(), &TypeOf<Tk40VerAutoAnschlussStutzen>()) << i;
}

TEST_F(K40VerAutoStutzen, ASquarePairOnTopStandsInFromTheEnds)
{
    auto* p = Paar();
    ASSERT_TRUE(Change([&] { Leading(p, 0)->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above); })) << Seen();
    Tk40LeadingVerbindungAutoStutzen* l = Leading(p, 0);
    Tk40DependVerbindungAutoStutzen* d = Depend(p, 0);
    ASSERT_NE(l->SVDimension()->TypedObject(), nullptr);
    const double abstand = TDB()->Root()->ParamGrp()->AbschnittParamGrp()->VerbAbstRohrEndb();
    EXPECT_EQ(l->SVRelAlignLaengs()->TypedValue(), TPosAlign::paHigh);
    EXPECT_DOUBLE_EQ(l->SVRelPosOffLaengs()->TypedValue(), l->SVDimension()->TypedObject()->Durchm() / 2 + abstand);
    // Seen from the other section the nozzle stands in from its low end by the same length.
    EXPECT_EQ(d->SVRelAlignLaengs()->TypedValue(), TPosAlign::paLow);
    EXPECT_DOUBLE_EQ(d->SVRelPosOffLaengs()->TypedValue(), l->SVRelPosOffLaengs()->TypedValue());
    EXPECT_EQ(d->SVRelAlignQuer()->TypedValue(), l->SVRelAlignQuer()->TypedValue());
    // The end faces: centred.
    EXPECT_EQ(Leading(p, 1)->SVRelAlignLaengs()->TypedValue(), TPosAlign::paCenter);
    EXPECT_DOUBLE_EQ(Leading(p, 1)->SVRelPosOffLaengs()->TypedValue(), 0);
    EXPECT_EQ(Depend(p, 1)->SVRelAlignLaengs()->TypedValue(), TPosAlign::paCenter);
    // The side lists leave out the end face away from the link.
    EXPECT_FALSE(l->SVVerteilerSeiteEnum()->Contain(nlib::TNLSide::Left));
    EXPECT_TRUE(l->SVVerteilerSeiteEnum()->Contain(nlib::TNLSide::Right));
    EXPECT_FALSE(d->SVVerteilerSeiteEnum()->Contain(nlib::TNLSide::Right));
    EXPECT_EQ(d->SVVerteilerSeiteEnum()->GetCount(), 5);
}

// A pair carries one dimension label: the leading nozzle's, centred and upright whichever way
// its outlet points (the base label turns by 90 or hangs below or above); the dependent writes
// none. The square pair stands on top, where the demo database offers it a size.
TEST_F(K40VerAutoStutzen, APairIsLabelledOnceByItsLeadingNozzleCentredAndUpright)
{
    const struct {
        bool rund, leading;
        double x, y;
    } faelle[] = {
        {false, true, 1, 0}, {false, true, 0, 1}, {false, true, 0, -1}, {false, false, 0, 1},
        {true, true, 1, 0},  {true, false, -1, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.rund << f.leading << " " << f.x << ", " << f.y);
        auto* p = Paar(f.rund);
        if (!f.rund)
            ASSERT_TRUE(Change([&] { Leading(p, 0)->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above); })) << Seen();
        Tk40Stutzen* s = f.leading ? static_cast<Tk40Stutzen*>(Leading(p, 0)) : Depend(p, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Depend(p, 0)->ShortDimensionText(), Leading(p, 0)->ShortDimensionText());
        nlib::TNLGraphicGroup gruppe;
        s->doMakeGraphic2DStuDim(&gruppe, nlib::TNLPoint2d(10, 20), nlib::TNLPoint2d(f.x, f.y));
        ASSERT_EQ(gruppe.Count(), f.leading ? 1 : 0);
        if (f.leading) {
            auto* text = dynamic_cast<nlib::TNLTextGraphic*>(gruppe.GetGraphic(0));
            ASSERT_NE(text, nullptr);
            if (!f.rund)
                EXPECT_FALSE(s->ShortDimensionText().isEmpty());
            EXPECT_EQ(text->Text(), s->ShortDimensionText());
            EXPECT_DOUBLE_EQ(text->Point().X, 10);
            EXPECT_DOUBLE_EQ(text->Point().Y, 20);
            EXPECT_EQ(text->Align(), nlib::TNLAlign::aCenter);
            EXPECT_DOUBLE_EQ(text->AngleDeg(), 0);
        }
        Clear();
    }
}

TEST_F(K40VerAutoStutzenKessel, FlangeStagesFollowTheOperatingPressureAndTheDefinition)
{
    TAutoStutzenDef* platz = Plaetze()->EntleerungDefVL();
    ASSERT_NE(platz, nullptr);
    // The place gets its lists back however the test ends.
    struct Zurueck {
        TAutoStutzenDef* def;
        TNenndruecke stufen;
        TStutzenTyps typen;
        ~Zurueck()
        {
            def->SetNenndruecke(stufen);
            def->SetStutzenTyps(typen);
        }
    } zurueck{platz, platz->Nenndruecke(), platz->StutzenTyps()};
    platz->SetStutzenTyps({TStutzenTyp::stFlansch, TStutzenTyp::stGewinde});
    struct Fall {
        TNenndruecke erlaubt;
        double druck;
        std::vector<TNenndruckTyp> stufen;
    };
    // The planning application goes up to PN 16; a stage counts up to 0.5 bar above it.
    const Fall faelle[] = {
        {{TNenndruckTyp::pn06, TNenndruckTyp::pn16}, 5.0, {TNenndruckTyp::pn06, TNenndruckTyp::pn16}},
        {{TNenndruckTyp::pn10, TNenndruckTyp::pn16}, 10.5, {TNenndruckTyp::pn10, TNenndruckTyp::pn16}},
        {{TNenndruckTyp::pn10, TNenndruckTyp::pn16}, 10.6, {TNenndruckTyp::pn16}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.druck);
        platz->SetNenndruecke(f.erlaubt);
        Tk40Verteiler* p = Kesselverteiler();
        ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(f.druck); })) << Seen();
        ASSERT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), f.druck);
        auto* s = dynamic_cast<Tk40VerAutoAnschlussStutzen*>(
            Abschnitt(p, 0)->GetAutoList()->FindAutoStutzen(TypeOf<Tk40VerAutoAnschlussStutzen>(), platz->AutoStuID()));
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(Change([&] { s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch); })) << Seen();
        TSVNenndruckEnum* auswahl = s->SVNenndruckEnum();
        ASSERT_EQ(auswahl->GetCount(), int32_t(f.stufen.size()));
        for (size_t i = 0; i < f.stufen.size(); ++i)
            EXPECT_EQ(auswahl->GetTypedValue(int32_t(i)), f.stufen[i]) << i;
        EXPECT_EQ(auswahl->Enabled(), f.stufen.size() > 1);
        // A threaded nozzle has no stages to choose.
        ASSERT_TRUE(Change([&] { s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stGewinde); })) << Seen();
        EXPECT_EQ(s->SVNenndruckEnum()->GetCount(), 0);
        Clear();
    }
}

TEST_F(K40VerAutoStutzenKessel, TheDefinitionLimitsTheSizesAndFernoThreadsEndAt50)
{
    TVerteilerDef* def = Kessel();
    ASSERT_NE(def, nullptr);
    TAutoStutzenDef* platz = Plaetze()->EntleerungDefVL();
    ASSERT_NE(platz, nullptr);
    // The definition and place get their values back however the test ends.
    struct Zurueck {
        TVerteilerDef* def;
        TAutoStutzenDef* platz;
        bool ferno;
        int32_t minDim, maxDim;
        TStutzenTyps typen;
        TStutzenTyp typ;
        TCustomDimension* dim;
        TNenndruecke stufen;
        ~Zurueck()
        {
            def->SetFERNO(ferno);
            platz->SetNenndruecke(stufen);
            platz->SetMinDim(minDim);
            platz->SetMaxDim(maxDim);
            platz->SetStutzenTyps(typen);
            platz->SetDefaultStutzenTyp(typ);
            platz->DefaultDimensionLink()->SetTypedObject(dim);
        }
    } zurueck{def, platz, def->FERNO(), platz->MinDim(), platz->MaxDim(), platz->StutzenTyps(), platz->DefaultStutzenTyp(),
              platz->DefaultDimensionLink()->TypedObject(), platz->Nenndruecke()};
    const nlib::TNLCustomNode* rohre = TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList();
    TCustomDimension* dn40 = nullptr;
    for (int32_t i = 0; i < rohre->GetCount() && !dn40; ++i)
        if (auto* d = dynamic_cast<TCustomDimension*>(rohre->GetItem(i)); d && d->Wert() == 40)
            dn40 = d;
    ASSERT_NE(dn40, nullptr);
    platz->SetMinDim(15);
    platz->SetMaxDim(80);
    platz->SetStutzenTyps({TStutzenTyp::stFlansch, TStutzenTyp::stGewinde});
    platz->SetDefaultStutzenTyp(TStutzenTyp::stFlansch);
    platz->SetNenndruecke({TNenndruckTyp::pn06, TNenndruckTyp::pn16});
    platz->DefaultDimensionLink()->SetTypedObject(dn40);
    struct Fall {
        bool ferno;
        TStutzenTyp typ;
        int32_t minimum, maximum;
    };
    // The default type holds the default size only; a FERNO thread ends at 50.
    const Fall faelle[] = {
        {false, TStutzenTyp::stFlansch, 40, 40},
        {false, TStutzenTyp::stGewinde, 15, 80},
        {true, TStutzenTyp::stGewinde, 15, 50},
        {true, TStutzenTyp::stFlansch, 40, 40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.typ) * 10 + int(f.ferno));
        def->SetFERNO(f.ferno);
        Tk40Verteiler* p = Kesselverteiler();
        auto* s = dynamic_cast<Tk40VerAutoAnschlussStutzen*>(
            Abschnitt(p, 0)->GetAutoList()->FindAutoStutzen(TypeOf<Tk40VerAutoAnschlussStutzen>(), platz->AutoStuID()));
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(Change([&] { s->SVStutzenTyp()->SetTypedValue(f.typ); })) << Seen();
        EXPECT_EQ(s->SVMinDimWert()->TypedValue(), f.minimum);
        EXPECT_EQ(s->SVMaxDimWert()->TypedValue(), f.maximum);
        Clear();
    }
}

/// The distributor written to its stream and read back into a new one in the module.
Tk40Verteiler* ReadBack(Tk40Verteiler* p, TestModul& modul)
{
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(p);
    auto* geladen = modul.AddChild<Tk40Verteiler>();
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = geladen;
    reader.Load(object, &modul);
    EXPECT_EQ(object, geladen);
    return geladen;
}

/// A user nozzle in every section, so that no row is empty.
void ExtraInJedemAbschnitt(Tk40Product* p)
{
    for (int32_t a = 0; a < p->GetAbschnittList()->GetAbschnittCount(); ++a)
        p->GetAbschnittList()->GetAbschnitt(a)->GetSVExtraList()->Add(&TypeOf<Tk40VerExtraStutzen>());
}

TEST_F(K40VerAutoStutzen, ADistributorWithPairsAndDrainsReadsBackAndValidatesWithoutMessage)
{
    Tk40Verteiler* p = Paar();
    ASSERT_TRUE(Change([&] {
        ExtraInJedemAbschnitt(p);
        Leading(p, 0)->SVSollHoehe()->SetTypedValue(150);
        Depend(p, 1)->SVSollHoehe()->SetTypedValue(80);
    })) << Seen();
    // The pairs, drains and end pieces find what they need in the demo database.
    dialog.Seen.clear();
    ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
    EXPECT_TRUE(dialog.Seen.isEmpty()) << Seen();
    // On the end face too the pair has a size.
    ASSERT_NE(Leading(p, 0)->SVDimension()->TypedObject(), nullptr);
    EXPECT_EQ(Depend(p, 0)->SVDimension()->TypedObject(), Leading(p, 0)->SVDimension()->TypedObject());
    const double folgend = Depend(p, 0)->SVSollHoehe()->TypedValue();

    Tk40Verteiler* geladen = ReadBack(p, modul);
    dialog.Seen.clear();
    ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
    EXPECT_TRUE(dialog.Seen.isEmpty()) << Seen();
    EXPECT_DOUBLE_EQ(Leading(geladen, 0)->SVSollHoehe()->TypedValue(), 150);
    EXPECT_DOUBLE_EQ(Depend(geladen, 1)->SVSollHoehe()->TypedValue(), 80);
    EXPECT_DOUBLE_EQ(Depend(geladen, 0)->SVSollHoehe()->TypedValue(), folgend);
    EXPECT_EQ(Depend(geladen, 1)->SVStutzenTyp()->TypedValue(), Leading(geladen, 1)->SVStutzenTyp()->TypedValue());
    ASSERT_NE(Entleerung(geladen, 1), nullptr);
}

// The pairs, the distributor's automatic nozzle and its extra nozzle are stored under their
// own units; a file that names them by the earlier names reads them back as the same classes
// and is written again under today's names.
TEST_F(K40VerAutoStutzen, TheNozzlesAreStoredUnderTheirUnitsAndTheEarlierNamesStillRead)
{
    struct Name {
        const nlib::TypeInfo* Typ;
        const char16_t* Neu;
        const char16_t* Alt;
    };
    const Name namen[] = {
        {&TypeOf<Tk40VerbindungAutoStutzen>(), u"K40.Stutzen.Auto.Verbindung.Tk40VerbindungAutoStutzen",
         u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Tk40VerbindungAutoStutzen"},
        {&TypeOf<Tk40LeadingVerbindungAutoStutzen>(), u"K40.Stutzen.Auto.Verbindung.Tk40LeadingVerbindungAutoStutzen",
         u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Tk40LeadingVerbindungAutoStutzen"},
        {&TypeOf<Tk40DependVerbindungAutoStutzen>(), u"K40.Stutzen.Auto.Verbindung.Tk40DependVerbindungAutoStutzen",
         u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Tk40DependVerbindungAutoStutzen"},
        {&TypeOf<Tk40RundLeadingVerbindungAutoStutzen>(), u"K40.Stutzen.Auto.Verbindung.Rund.Tk40RundLeadingVerbindungAutoStutzen",
         u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Rund.Tk40RundLeadingVerbindungAutoStutzen"},
        {&TypeOf<Tk40RundDependVerbindungAutoStutzen>(), u"K40.Stutzen.Auto.Verbindung.Rund.Tk40RundDependVerbindungAutoStutzen",
         u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Rund.Tk40RundDependVerbindungAutoStutzen"},
        {&TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>(),
         u"K40.Stutzen.Auto.Verbindung.Vierkant.Tk40VierkantLeadingVerbindungAutoStutzen",
         u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Vierkant.Tk40VierkantLeadingVerbindungAutoStutzen"},
        {&TypeOf<Tk40VierkantDependVerbindungAutoStutzen>(),
         u"K40.Stutzen.Auto.Verbindung.Vierkant.Tk40VierkantDependVerbindungAutoStutzen",
         u"K40.Stutzen.Absolut.Auto.Verteiler.Verbindung.Vierkant.Tk40VierkantDependVerbindungAutoStutzen"},
        {&TypeOf<Tk40VerAutoStutzen>(), u"K40.Stutzen.Absolut.Auto.Ver.Tk40VerAutoStutzen",
         u"K40.Stutzen.Absolut.Auto.Verteiler.Tk40VerAutoStutzen"},
        {&TypeOf<Tk40VerExtraStutzen>(), u"K40.Stutzen.Absolut.Extra.Ver.Tk40VerExtraStutzen",
         u"K40.Stutzen.Absolut.Extra.Verteiler.Tk40VerExtraStutzen"},
    };
    nlib::TNLTypeDefList liste(nullptr);
    for (const Name& n : namen) {
        const QString neu = QString::fromUtf16(n.Neu);
        const QString alt = QString::fromUtf16(n.Alt);
        SCOPED_TRACE(neu.toStdString());
        EXPECT_EQ(n.Typ->QualifiedName(), neu);
        EXPECT_EQ(liste.GetQualifiedNameByAlias(alt), neu);

        // A nozzle of the class under the module, whose links it keeps, written as a file of
        // the earlier name holds it.
        std::unique_ptr<nlib::TObject> stutzen(n.Typ->CreateWithParent(&modul));
        const QByteArray bytes = nlib::test::SaveBytes(stutzen.get());
        ASSERT_TRUE(bytes.contains(nlib::test::Str(neu)));
        const QByteArray frueher = nlib::test::Retable(bytes, [&](QString& type, QStringList&) {
            if (type == neu)
                type = alt;
        });
        ASSERT_FALSE(frueher.contains(nlib::test::Str(neu)));
        ASSERT_TRUE(frueher.contains(nlib::test::Str(alt)));
        std::unique_ptr<nlib::TObject> geladen(nlib::test::LoadBytes(frueher, nullptr, &modul));
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(&geladen->ClassType(), n.Typ);
        EXPECT_EQ(nlib::test::SaveBytes(geladen.get()), bytes);
    }
}

// The LUNOX chamber's drains come from its definition's places: below their chambers, the
// upper one fed through the lower chamber, as drain sockets. Its nozzle definitions are found,
// so it validates, and reads back, without a message.
TEST_F(K40VerAutoStutzen, ALunoxDistributorsDrainsSitBelowAndItValidatesWithoutMessage)
{
    Tk40Verteiler* p = Verteiler();
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veLunox); })) << Seen();
    ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtDoppelkLunox);
    ASSERT_TRUE(p->GetSVIsFixAbstand()->TypedValue());
    ASSERT_TRUE(Change([&] { ExtraInJedemAbschnitt(p); })) << Seen();
    dialog.Seen.clear();
    ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
    EXPECT_TRUE(dialog.Seen.isEmpty()) << Seen();
    const auto pruefe = [&](Tk40Verteiler* v) {
        Tk40AutoStutzenList* liste = Abschnitt(v, 0)->GetAutoList();
        ASSERT_EQ(liste->GetCount(), 2);
        for (int32_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            auto* e = dynamic_cast<Tk40LUNOXEntleerungAutoStutzen*>(liste->GetAutoStutzen(k));
            ASSERT_NE(e, nullptr);
            ASSERT_NE(e->SVAutoStutzenDefLink()->TypedObject(), nullptr);
            EXPECT_EQ(e->SVKammerIndex()->TypedValue(), k);
            EXPECT_EQ(e->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Under);
            EXPECT_EQ(e->SVStutzenTyp()->TypedValue(), TStutzenTyp::stEntleerung);
            ASSERT_NE(e->SVDimension()->TypedObject(), nullptr);
            EXPECT_EQ(e->SVDimension()->TypedObject()->Wert(), 15);
            EXPECT_NE(dynamic_cast<Tk40MuffeAutoStuAbschluss*>(e->AbschlussSegment()), nullptr);
            // The upper chamber's drain passes the lower chamber.
            EXPECT_EQ(e->GetSVKammerDurchf()->TypedValue(), k == 0);
        }
    };
    pruefe(p);

    Tk40Verteiler* geladen = ReadBack(p, modul);
    dialog.Seen.clear();
    ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
    EXPECT_TRUE(dialog.Seen.isEmpty()) << Seen();
    pruefe(geladen);
}

} // namespace
} // namespace k40::test

