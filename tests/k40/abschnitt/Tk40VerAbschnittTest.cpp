// The distributor section on the demo database: the rows with their end-distance nozzles,
// count limits and class conversion, the numbering over the whole distributor, lengths and
// end distances, the classes of its parts and automatic nozzles, iterations, trimming, and
// the distributor that makes these sections.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/Tk40VerAbschnittTestSupport.h"
#include "k40/SharedDemoTDB.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"
#include "k40/positionlist/Tk40KammerVerbindungPositionList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AutoStuClassList.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzensegment/Tk40LunoxAbschluss.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/kammer/Tk40KammerList.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40Position3D.h"

#include <QBuffer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;

class K40VerAbschnitt : public VerAbschnittFixture {};

/// The tests that change a definition of the parts database: on a database of the suite's own.
class K40VerAbschnittEigeneDB : public K40VerAbschnitt {
public:
    static void SetUpTestSuite() { SharedDemoTDB::EnterOwn(); }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }
};

// The LUNOX double chamber has fixed spacing: its definition limits the top row (6 to 10 on the
// demo), the boiler connection from below takes two places of it; a kind without fixed spacing
// sets no limit. The new LUNOX chamber fills its row to the minimum; a side connection chosen
// next keeps the six nozzles, which lie within its limits.
TEST_F(K40VerAbschnitt, FixedSpacingLimitsTheTopRowByDefinitionAndLunoxKind)
{
    struct Fall {
        std::optional<TLunoxTyp> lunox; // none: the heating use's double chamber
        int32_t minimum;
        int32_t maximum;
    };
    const Fall faelle[] = {
        {TLunoxTyp::ctOben, 6, 10},
        {TLunoxTyp::ctSULinks, 4, 8},
        {TLunoxTyp::ctSURechts, 4, 8},
        {std::nullopt, 0, -1},
    };
    Tk40Verteiler* lunox = FuerVerwendung(TVerwendung::veLunox);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.lunox ? int(*f.lunox) : -1);
        Tk40Verteiler* p = f.lunox ? lunox : Echt();
        if (f.lunox)
            ASSERT_TRUE(Change([&] { p->GetSVLunoxTyp()->SetTypedValue(*f.lunox); })) << Seen();
        ASSERT_EQ(p->GetSVIsFixAbstand()->TypedValue(), f.lunox.has_value());
        Tk40VerAbschnitt* a = Abschnitt(p, 0);
        EXPECT_EQ(a->GetSVMinPrimStuAnzahl()->TypedValue(), f.minimum);
        EXPECT_EQ(a->GetSVMaxPrimStuAnzahl()->TypedValue(), f.maximum);
        // The row holds the kind's nozzles and ends with its end distance.
        const int32_t anzahl = f.lunox ? 6 : 0;
        Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
        ASSERT_EQ(oben->GetCount(), anzahl + 1);
        for (int32_t i = 0; i < anzahl; ++i)
            EXPECT_EQ(&oben->GetItem(i)->ClassType(), &TypeOf<Tk40LUNOXAbstStutzen>()) << i;
        EXPECT_NE(dynamic_cast<Tk40EndabstandStutzen*>(oben->GetItem(anzahl)), nullptr);
        ASSERT_EQ(a->GetSecondaryList()->GetCount(), 1);
        EXPECT_NE(dynamic_cast<Tk40EndabstandStutzen*>(a->GetSecondaryList()->GetItem(0)), nullptr);
    }
}

// A definition whose counts are smaller than the places the boiler connection takes: the limits
// stay at zero (a negative maximum would read as no limit), and a nozzle added is cut again,
// leaving the row's end distance. No demo definition is that small: the suite's own copy of the
// LUNOX definition is made so.
TEST_F(K40VerAbschnittEigeneDB, SmallDefinitionLimitsStayAtZeroAndTheCutKeepsTheEndDistance)
{
    TDoppelkLunoxDef* def = Lunox();
    ASSERT_NE(def, nullptr);
    def->SetMinPrimaryStutzenCount(1);
    def->SetMaxPrimaryStutzenCount(1);
    Tk40Verteiler* p = FuerVerwendung(TVerwendung::veLunox, TLunoxTyp::ctSURechts);
    ASSERT_EQ(p->GetSVVerteilerDefLink()->TypedObject()->ObjID(), def->ObjID());
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    EXPECT_EQ(a->GetSVMinPrimStuAnzahl()->TypedValue(), 0);
    EXPECT_EQ(a->GetSVMaxPrimStuAnzahl()->TypedValue(), 0);
    ASSERT_EQ(a->GetPrimaryList()->GetCount(), 1);
    dialog.Seen.clear();
    ASSERT_TRUE(Change([&] { a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40LUNOXAbstStutzen>()); })) << Seen();
    EXPECT_TRUE(dialog.Has(u"msQuestion|Die Anzahl der Stutzen (ohne Kesselanschluss) ist auf 0 begrenzt "_s)) << Seen();
    ASSERT_EQ(a->GetPrimaryList()->GetCount(), 1);
    EXPECT_NE(dynamic_cast<Tk40EndabstandStutzen*>(a->GetPrimaryList()->GetItem(0)), nullptr);
    Clear();
}

TEST_F(K40VerAbschnitt, TooManyTopNozzlesAskAndLoseTheFirstOnes)
{
    Tk40Verteiler* p = FuerVerwendung(TVerwendung::veLunox, TLunoxTyp::ctOben);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    ASSERT_EQ(a->GetPrimaryList()->GetStutzenCount(), 6);
    dialog.Seen.clear();
    ASSERT_TRUE(Change([&] {
        for (int32_t i = 6; i < 12; ++i)
            a->GetSVPrimaryList()->Insert(i, &TypeOf<Tk40LUNOXAbstStutzen>());
        for (int32_t i = 0; i < 12; ++i)
            a->GetPrimaryList()->GetAbstStutzen(i)->SVSollAbstand()->SetTypedValue(100.0 + i);
    })) << Seen();
    EXPECT_TRUE(dialog.Has(u"msQuestion|Die Anzahl der Stutzen (ohne Kesselanschluss) ist auf 10 begrenzt "_s)) << Seen();
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    ASSERT_EQ(oben->GetStutzenCount(), 10);
    EXPECT_DOUBLE_EQ(oben->GetAbstStutzen(0)->SVSollAbstand()->TypedValue(), 102);
    EXPECT_DOUBLE_EQ(oben->GetAbstStutzen(9)->SVSollAbstand()->TypedValue(), 111);
}

// A stainless sanitary single chamber turned into the fixed single chamber by its use: the top
// row's nozzles become fixed-spacing nozzles with the targets the planner gave them.
TEST_F(K40VerAbschnitt, AFixedKindConvertsTheTopRowKeepingItsValues)
{
    Tk40Verteiler* p = modul.AddChild<Tk40Verteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaer); })) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVSanitaerTyp()->SetTypedValue(TSanitaerTyp::saKaltwasser); })) << Seen();
    ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtEinkammer);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    ASSERT_TRUE(Change([&] {
        for (int32_t i = 0; i < 3; ++i) {
            a->GetSVPrimaryList()->Insert(i, &TypeOf<Tk40AbstStutzen>());
            a->GetPrimaryList()->GetAbstStutzen(i)->SVSollAbstand()->SetTypedValue(100.0 * (i + 1));
        }
        a->GetSVSecondaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
    })) << Seen();
    ASSERT_EQ(&a->GetPrimaryList()->GetItem(0)->ClassType(), &TypeOf<Tk40AbstStutzen>());
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaerFix); })) << Seen();
    ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtEinkammerFix);
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    ASSERT_EQ(oben->GetCount(), 4);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(&oben->GetItem(i)->ClassType(), &TypeOf<Tk40FixAbstStutzen>()) << i;
        EXPECT_DOUBLE_EQ(oben->GetAbstStutzen(i)->SVSollAbstand()->TypedValue(), 100.0 * (i + 1)) << i;
        EXPECT_FALSE(oben->GetAbstStutzen(i)->SVSollAbstand()->AutoMode()) << i;
    }
    EXPECT_EQ(&oben->GetItem(3)->ClassType(), &TypeOf<Tk40EndabstandStutzen>());
    EXPECT_EQ(&a->GetSecondaryList()->GetItem(0)->ClassType(), &TypeOf<Tk40AbstStutzen>());
}

TEST_F(K40VerAbschnitt, NozzlesAreNumberedTopRowsThenBottomRowsThenExtraNozzles)
{
    Tk40Verteiler* p = Echt(std::nullopt, VerLink::Winkel);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    Tk40VerAbschnitt* b = Abschnitt(p, 1);
    ASSERT_NE(b, nullptr);
    // A top row of only its end distance still takes a column.
    EXPECT_EQ(b->GetSVAufbauColOffset()->TypedValue(), 1);
    EXPECT_EQ(a->GetSVLastPrimaryStuNr()->TypedValue(), 0);
    ASSERT_TRUE(Change([&] {
        a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        b->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        a->GetSVSecondaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        b->GetSVExtraList()->Add();
    })) << Seen();
    auto nr = [](Tk40AbstandStutzenList* r, int32_t i) { return r->GetListItem(i)->SVStutzenNr()->TypedValue(); };
    EXPECT_EQ(nr(a->GetPrimaryList(), 0), 1);
    EXPECT_EQ(nr(a->GetPrimaryList(), 1), 2);
    EXPECT_EQ(nr(b->GetPrimaryList(), 0), 3);
    EXPECT_EQ(nr(a->GetSecondaryList(), 0), 4);
    EXPECT_EQ(b->GetExtraList()->GetListItem(0)->SVStutzenNr()->TypedValue(), 5);
    struct Wert {
        nlib::TNLSVInteger* wert;
        int32_t soll;
    };
    for (auto [wert, soll] : {Wert{a->GetSVFirstPrimaryStuNr(), 0}, Wert{a->GetSVLastPrimaryStuNr(), 2},
                              Wert{b->GetSVFirstPrimaryStuNr(), 2}, Wert{b->GetSVLastPrimaryStuNr(), 3},
                              Wert{a->GetSVFirstSecondaryStuNr(), 3}, Wert{a->GetSVLastSecondaryStuNr(), 4},
                              Wert{b->GetSVFirstSecondaryStuNr(), 4}, Wert{b->GetSVLastSecondaryStuNr(), 4},
                              Wert{a->GetSVFirstExtraStuNr(), 4}, Wert{b->GetSVFirstExtraStuNr(), 4},
                              Wert{b->GetSVLastExtraStuNr(), 5}, Wert{a->GetSVAufbauColOffset(), 0},
                              Wert{b->GetSVAufbauColOffset(), 3}})
        EXPECT_EQ(wert->TypedValue(), soll);
}

// The rows of the program's new double chamber hold only their end distances: the section is as
// long as the definition's end distances and warns that it has no nozzles.
TEST_F(K40VerAbschnitt, EmptyRowsGiveTheEndDistancesAsLengthAndAWarning)
{
    Tk40Verteiler* p = Echt();
    auto* def = dynamic_cast<TVerteilerDef*>(p->GetSVVerteilerDef()->TypedObject());
    ASSERT_NE(def, nullptr);
    const double links = def->EndabstandLinks();
    const double rechts = def->EndabstandRechts();
    ASSERT_GT(links, 0);
    ASSERT_GT(rechts, 0);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    EXPECT_DOUBLE_EQ(a->GetSVEndabstandLinks()->TypedValue(), links);
    EXPECT_DOUBLE_EQ(a->GetSVEndabstandRechts()->TypedValue(), rechts);
    EXPECT_DOUBLE_EQ(a->GetSVLaenge()->TypedValue(), links + rechts);
    EXPECT_DOUBLE_EQ(a->GetSVStandardLaenge()->TypedValue(), links + rechts);
    EXPECT_EQ(a->GetSVStutzenAnzahl()->TypedValue(), 0);
    EXPECT_TRUE(dialog.Has(u"msWarning|Es sind keine Stutzen vorhanden."_s)) << Seen();
    // Automatic and end-distance nozzles are not counted.
    ASSERT_GT(a->GetAutoList()->GetCount(), 0);
    ASSERT_TRUE(Change([&] {
        a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        a->GetSVExtraList()->Add();
    })) << Seen();
    EXPECT_EQ(a->GetSVStutzenAnzahl()->TypedValue(), 2);
}

// The program's double chamber of three sections joined at two connection points: the middle
// section follows the first and leads to the third on each chamber, and every chamber drains.
TEST_F(K40VerAbschnitt, ConnectionLinksLeadAndFollowAndEveryChamberDrains)
{
    Tk40Verteiler* p = Echt(std::nullopt, VerLink::Verbindung);
    Anfuegen(p, VerLink::Verbindung);
    ASSERT_EQ(p->GetSVKammerCount()->TypedValue(), 2);
    ASSERT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 3);
    Tk40VerAbschnitt* b = Abschnitt(p, 1);
    const Tk40AutoStuClassList klassen = b->GetSVAutoStuClassList()->TypedValue();
    const std::vector<std::pair<const nlib::TypeInfo*, int32_t>> soll = {
        {&TypeOf<Tk40VierkantDependVerbindungAutoStutzen>(), 0}, {&TypeOf<Tk40VierkantDependVerbindungAutoStutzen>(), 1},
        {&TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>(), 0}, {&TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>(), 1},
        {&TypeOf<Tk40VerEntleerungAutoStutzen>(), 0}, {&TypeOf<Tk40VerEntleerungAutoStutzen>(), 1},
    };
    ASSERT_EQ(klassen.GetCount(), int32_t(soll.size()));
    for (int32_t i = 0; i < klassen.GetCount(); ++i) {
        EXPECT_EQ(klassen.GetAutoStuClass(i), soll[size_t(i)].first) << i;
        EXPECT_EQ(klassen.GetAutoStuID(i), soll[size_t(i)].second) << i;
    }
    EXPECT_EQ(Abschnitt(p, 0)->GetSVAutoStuClassList()->TypedValue().GetCount(), 4);
    // The nozzles follow the list; another update keeps the list and its nozzles.
    ASSERT_EQ(b->GetAutoList()->GetCount(), 6);
    Tk40AutoStutzen* erster = b->GetAutoList()->GetAutoStutzen(0);
    ASSERT_TRUE(Change([&] { b->GetSVExtraList()->Add(); })) << Seen();
    EXPECT_FALSE(b->GetSVAutoStuClassList()->IsChanged());
    EXPECT_EQ(b->GetAutoList()->GetAutoStutzen(0), erster);
    // Each connection and drain nozzle serves the chamber of its ID.
    for (int32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Tk40AutoStutzen* s = b->GetAutoList()->GetAutoStutzen(i);
        EXPECT_EQ(s->AutoStuID(), soll[size_t(i)].second);
        EXPECT_EQ(s->SVKammerIndex()->TypedValue(), s->AutoStuID());
    }
    Tk40LeadingVerbindungAutoStutzen* leading = nullptr;
    Tk40DependVerbindungAutoStutzen* depend = nullptr;
    ASSERT_TRUE(b->ValidGetLeadingVerbindungStutzen(1, leading));
    EXPECT_EQ(leading, b->GetAutoList()->GetAutoStutzen(3));
    ASSERT_TRUE(b->ValidGetDependVerbindungStutzen(0, depend));
    EXPECT_EQ(depend, b->GetAutoList()->GetAutoStutzen(0));
    // None on that chamber, or none of the kind at all: a valid answer, so that the ends asking
    // for both chambers do not wait for ever.
    EXPECT_TRUE(Abschnitt(p, 0)->ValidGetDependVerbindungStutzen(0, depend));
    EXPECT_EQ(depend, nullptr);
    EXPECT_TRUE(b->ValidGetLeadingVerbindungStutzen(2, leading));
    EXPECT_EQ(leading, nullptr);
    // While a nozzle's chamber is not known the answer waits; a chamber set from outside goes
    // back to the one of the nozzle's ID.
    ASSERT_TRUE(Change([&] {
        b->GetAutoList()->GetAutoStutzen(2)->SVKammerIndex()->SetTypedValue(1);
        EXPECT_FALSE(b->ValidGetLeadingVerbindungStutzen(0, leading));
    })) << Seen();
    EXPECT_EQ(b->GetAutoList()->GetAutoStutzen(2)->SVKammerIndex()->TypedValue(), 0);
    ASSERT_TRUE(b->ValidGetLeadingVerbindungStutzen(0, leading));
    EXPECT_EQ(leading, b->GetAutoList()->GetAutoStutzen(2));
}

// The fixed-spacing kinds take the automatic nozzles of their definition's active places: the
// LUNOX chamber its drains, and its boiler connections on a side connection; the demo's boiler
// double chamber has no active place and takes none.
TEST_F(K40VerAbschnitt, FixedSpacingTakesTheDefinitionsActivePlaces)
{
    struct Fall {
        TVerwendung verwendung;
        TLunoxTyp lunox;
        std::vector<const nlib::TypeInfo*> klassen;
    };
    const Fall faelle[] = {
        {TVerwendung::veLunox, TLunoxTyp::ctSULinks,
         {&TypeOf<Tk40LUNOXKesselanschlussAutoStutzen>(), &TypeOf<Tk40LUNOXKesselanschlussAutoStutzen>(),
          &TypeOf<Tk40LUNOXEntleerungAutoStutzen>(), &TypeOf<Tk40LUNOXEntleerungAutoStutzen>()}},
        {TVerwendung::veLunox, TLunoxTyp::ctOben, {&TypeOf<Tk40LUNOXEntleerungAutoStutzen>(), &TypeOf<Tk40LUNOXEntleerungAutoStutzen>()}},
        {TVerwendung::veKesselverteiler, TLunoxTyp::ctNone, {}},
    };
    Tk40Verteiler* p = FuerVerwendung(TVerwendung::veLunox);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.lunox));
        if (p->GetSVVerwendung()->TypedValue() != f.verwendung)
            ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(f.verwendung); })) << Seen();
        if (f.lunox != TLunoxTyp::ctNone)
            ASSERT_TRUE(Change([&] { p->GetSVLunoxTyp()->SetTypedValue(f.lunox); })) << Seen();
        ASSERT_TRUE(p->GetSVIsFixAbstand()->TypedValue());
        ASSERT_EQ(p->GetSVLunoxTyp()->TypedValue(), f.lunox);
        const Tk40AutoStuClassList klassen = Abschnitt(p, 0)->GetSVAutoStuClassList()->TypedValue();
        ASSERT_EQ(klassen.GetCount(), int32_t(f.klassen.size()));
        for (int32_t i = 0; i < klassen.GetCount(); ++i)
            EXPECT_EQ(klassen.GetAutoStuClass(i), f.klassen[size_t(i)]) << i;
        EXPECT_EQ(Abschnitt(p, 0)->GetAutoList()->GetCount(), klassen.GetCount());
    }
}

// A fixed-spacing kind without a LUNOX side takes plain connection nozzles at its definition's
// active places. The demo's boiler double chamber has none: the suite's own copy activates its
// places.
TEST_F(K40VerAbschnittEigeneDB, AFixedKindWithoutLunoxSideTakesConnectionNozzlesAtItsActivePlaces)
{
    // The database's definition, before a module holds its copy of it.
    TCustomVerteilerDef* def = nullptr;
    nlib::TNLCustomListNode* kessel = TDB()->Root()->VerteilerGrp()->StahlVerteilerDefGrp()->GetVerteilerList(TVerteilerTyp::vtDoppelkKessel);
    for (int32_t i = 0; kessel && i < kessel->GetCount() && !def; ++i)
        if (auto* d = dynamic_cast<TCustomVerteilerDef*>(kessel->GetItem(i)); d && d->GetName() == u"DKK-1"_s)
            def = d;
    ASSERT_NE(def, nullptr);
    TAutoStutzenDefGrp* plaetze = def->AutoStutzenDefGrp();
    ASSERT_NE(plaetze, nullptr);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < plaetze->GetCount(); ++i)
        if (TAutoStutzenDef* d = plaetze->GetAutoStutzenDef(i); d && !d->PrimaryStu()) {
            d->SetActive(true);
            ids.push_back(d->AutoStuID());
        }
    ASSERT_FALSE(ids.empty());
    Tk40Verteiler* p = FuerVerwendung(TVerwendung::veKesselverteiler);
    ASSERT_EQ(p->GetSVVerteilerDefLink()->TypedObject()->GetName(), u"DKK-1"_s);
    ASSERT_EQ(p->GetSVLunoxTyp()->TypedValue(), TLunoxTyp::ctNone);
    const Tk40AutoStuClassList klassen = Abschnitt(p, 0)->GetSVAutoStuClassList()->TypedValue();
    ASSERT_EQ(klassen.GetCount(), int32_t(ids.size()));
    for (int32_t i = 0; i < klassen.GetCount(); ++i) {
        EXPECT_EQ(klassen.GetAutoStuClass(i), &TypeOf<Tk40VerAutoAnschlussStutzen>()) << i;
        EXPECT_EQ(klassen.GetAutoStuID(i), ids[size_t(i)]) << i;
    }
    Clear();
}

// One distributor changed from kind to kind (the boiler kind under its own use): the square and
// round type Q hold their chamber connection, the others none; the section's children stand in
// their order.
TEST_F(K40VerAbschnitt, TheKindChoosesTheChamberConnectionAndTheChildren)
{
    struct Fall {
        TVerwendung verwendung;
        TVerteilerTyp typ;
        const nlib::TypeInfo* klasse;
    };
    const Fall faelle[] = {
        {TVerwendung::veHeizung, TVerteilerTyp::vtTypQ, &TypeOf<Tk40AbschnKammerVerbindungVierkant>()},
        {TVerwendung::veHeizung, TVerteilerTyp::vtRundrohrQ, &TypeOf<Tk40AbschnKammerVerbindungRundrohr>()},
        {TVerwendung::veKesselverteiler, TVerteilerTyp::vtTypQKessel, nullptr},
        {TVerwendung::veHeizung, TVerteilerTyp::vtEinkammer, nullptr},
    };
    Tk40Verteiler* p = Echt();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        if (p->GetSVVerwendung()->TypedValue() != f.verwendung)
            ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(f.verwendung); })) << Seen();
        ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(f.typ); })) << Seen();
        ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), f.typ);
        Tk40VerAbschnitt* a = Abschnitt(p, 0);
        Tk40AbschnKammerVerbindung* v = a->GetAbschnKammerVerbindung();
        EXPECT_EQ(v ? &v->ClassType() : nullptr, f.klasse);
        ASSERT_EQ(a->GetCount(), 10);
        EXPECT_EQ(a->GetItem(7), a->GetPrimaryList());
        EXPECT_EQ(a->GetItem(8), a->GetSecondaryList());
        EXPECT_EQ(a->GetItem(9), v);
        EXPECT_EQ(a->GetItem(5), a->GetExtraList());
        EXPECT_NE(dynamic_cast<Tk40AbschnittEndeStandard*>(a->GetEndeLinks()), nullptr);
        EXPECT_NE(dynamic_cast<Tk40VerExtraStutzenList*>(a->GetExtraList()), nullptr);
        EXPECT_NE(dynamic_cast<Tk40VerAutoStutzenList*>(a->GetAutoList()), nullptr);
    }
}

/// Records the nozzles a walk meets and aborts at the given call.
struct Besuch {
    std::vector<Ik40Stutzen*> Gesehen;
    int32_t AbbruchBei = -1;
    void Stutzen(Ik40Stutzen* AStutzen, bool& AAbort)
    {
        Gesehen.push_back(AStutzen);
        AAbort = int32_t(Gesehen.size()) == AbbruchBei;
    }
};

TEST_F(K40VerAbschnitt, RowWalksNeverMeetTheEndDistanceNozzle)
{
    Tk40Verteiler* p = Echt();
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    ASSERT_TRUE(Change([&] {
        a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        a->GetSVPrimaryList()->Insert(1, &TypeOf<Tk40AbstStutzen>());
        a->GetSVSecondaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        a->GetSVExtraList()->Add();
    })) << Seen();
    ASSERT_TRUE(Change([&] {
        for (Tk40StutzenList* l : {static_cast<Tk40StutzenList*>(a->GetPrimaryList()), static_cast<Tk40StutzenList*>(a->GetSecondaryList()),
                                   static_cast<Tk40StutzenList*>(a->GetExtraList())})
            for (int32_t i = 0; i < l->GetCount(); ++i)
                l->GetListItem(i)->SVEnabled()->SetTypedValue(true);
        a->GetPrimaryList()->GetListItem(1)->SVEnabled()->SetTypedValue(false);
    })) << Seen();
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    Tk40Stutzen* unten = a->GetSecondaryList()->GetListItem(0);
    Tk40Stutzen* extra = a->GetExtraList()->GetListItem(0);
    struct Fall {
        const char* name;
        std::function<bool(Besuch&)> lauf;
        std::vector<Ik40Stutzen*> soll;
    };
    // The double chamber's drains follow the section's own nozzles.
    ASSERT_EQ(a->GetAutoList()->GetCount(), 2);
    Tk40Stutzen* ablauf[] = {a->GetAutoList()->GetAutoStutzen(0), a->GetAutoList()->GetAutoStutzen(1)};
    const Fall faelle[] = {
        {"Intf", [&](Besuch& b) { return a->IterateStutzenIntf(Tk40StutzenIntfMethod(&b, &Besuch::Stutzen)); },
         {oben->GetListItem(0), oben->GetListItem(1), unten, extra, ablauf[0], ablauf[1]}},
        {"Abstand", [&](Besuch& b) { return a->IterateAbstandStutzenIntf(Tk40StutzenIntfMethod(&b, &Besuch::Stutzen)); },
         {oben->GetListItem(0), oben->GetListItem(1), unten}},
        {"Secondary", [&](Besuch& b) { return a->IterateValidSecondaryStutzenIntf(Tk40StutzenIntfMethod(&b, &Besuch::Stutzen)); },
         {unten}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Besuch b;
        EXPECT_TRUE(f.lauf(b));
        EXPECT_EQ(b.Gesehen, f.soll);
        Besuch abbruch;
        abbruch.AbbruchBei = 1;
        EXPECT_FALSE(f.lauf(abbruch));
        EXPECT_EQ(abbruch.Gesehen.size(), 1u);
    }
    // The enabled walk passes the disabled nozzle by.
    struct Aktiv {
        std::vector<Tk40Stutzen*> Gesehen;
        void Stutzen(Tk40Stutzen* AStutzen, bool&) { Gesehen.push_back(AStutzen); }
    } aktiv;
    EXPECT_TRUE(a->IterateStutzen(Tk40StutzenMethod(&aktiv, &Aktiv::Stutzen)));
    EXPECT_EQ(aktiv.Gesehen, (std::vector<Tk40Stutzen*>{oben->GetListItem(0), unten, extra, ablauf[0], ablauf[1]}));
    EXPECT_EQ(a->GetStutzenCount({Tk40StutzenListMode::Primary}), 2);
    EXPECT_EQ(a->GetStutzenCount({Tk40StutzenListMode::Primary, Tk40StutzenListMode::Secondary, Tk40StutzenListMode::Extra}), 4);
}

// A section whose length is its end distances only has no gap to spread a new length over: a
// trim in either mode leaves it alone. (How each row takes its own share of a trim is pinned on
// rows with nozzles below.)
TEST_F(K40VerAbschnitt, ASectionOfOnlyItsEndDistancesIsLeftAloneByATrim)
{
    Tk40Verteiler* p = Echt();
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    const double laenge = a->GetSVLaenge()->TypedValue();
    ASSERT_GT(laenge, 0);
    for (Tk40TrimMode modus : {Tk40TrimMode::Proportional, Tk40TrimMode::Linear}) {
        SCOPED_TRACE(int(modus));
        a->Trim(3000, modus);
        EXPECT_DOUBLE_EQ(a->GetSVLaenge()->TypedValue(), laenge);
        EXPECT_TRUE(a->GetPrimaryList()->GetAbstStutzen(0)->SVSollAbstand()->AutoMode());
    }
}

// On the real distributor both rows end at the right end distance: the shorter row's end
// distance carries the difference. A linear trim spreads the change over each row's gaps by
// the row's length before either row is trimmed, so the second row does not take the first
// row's new length as its own; the first nozzles and the end distances keep their targets.
TEST_F(K40VerAbschnitt, LinearTrimOfRowsEndingAtOneEndDistanceTakesBothLengthsFirst)
{
    struct Fall {
        std::vector<double> Oben, Unten;
        double Aenderung;
        std::vector<double> ObenNeu, UntenNeu; // the gaps after the first nozzle
    };
    const Fall faelle[] = {
        {{400, 400, 400}, {200, 200, 200}, 300, {550, 550}, {350, 350}},
        {{300, 250, 250, 250}, {300, 500}, 100, {283, 284, 283}, {600}},
        {{200, 400, 400}, {200, 300, 300, 300}, -150, {325, 325}, {250, 250, 250}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Oben.size() << " above, " << f.Unten.size() << " below, by " << f.Aenderung);
        Tk40Verteiler* v = Echt();
        Tk40VerAbschnitt* a = Abschnitt(v, 0);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(Change([&] {
            for (nlib::TNLListNodeSuperValue* reihe : {a->GetSVPrimaryList(), a->GetSVSecondaryList()})
                while (reihe->Count() > 1)
                    reihe->Delete(0);
        })) << Seen();
        Reihe(a, f.Oben);
        Reihe(a, f.Unten, {}, true);
        Tk40AbstandStutzenList* reihen[] = {a->GetPrimaryList(), a->GetSecondaryList()};
        const double laenge = a->GetSVLaenge()->TypedValue();
        ASSERT_DOUBLE_EQ(reihen[0]->SVLaenge()->TypedValue(), laenge);
        ASSERT_DOUBLE_EQ(reihen[1]->SVLaenge()->TypedValue(), laenge);
        const double erster[] = {reihen[0]->GetAbstStutzen(0)->SVSollAbstand()->TypedValue(),
                                 reihen[1]->GetAbstStutzen(0)->SVSollAbstand()->TypedValue()};

        a->Trim(laenge + f.Aenderung, Tk40TrimMode::Linear);
        const std::vector<double>* neu[] = {&f.ObenNeu, &f.UntenNeu};
        for (int32_t r = 0; r < 2; ++r) {
            SCOPED_TRACE(r == 0 ? "top row" : "bottom row");
            Tk40AbstandStutzenList* reihe = reihen[r];
            ASSERT_EQ(reihe->GetCount(), int32_t(neu[r]->size()) + 2);
            EXPECT_DOUBLE_EQ(reihe->GetAbstStutzen(0)->SVSollAbstand()->TypedValue(), erster[r]);
            for (size_t i = 0; i < neu[r]->size(); ++i) {
                Tk40CustomAbstStutzen* s = reihe->GetAbstStutzen(int32_t(i) + 1);
                EXPECT_DOUBLE_EQ(s->SVSollAbstand()->TypedValue(), (*neu[r])[i]) << "gap " << i + 1;
                EXPECT_FALSE(s->SVSollAbstand()->AutoMode());
                EXPECT_DOUBLE_EQ(s->SVIstAbstand()->TypedValue(), (*neu[r])[i]);
            }
            EXPECT_TRUE(reihe->GetAbstStutzen(reihe->GetCount() - 1)->SVSollAbstand()->AutoMode());
            EXPECT_DOUBLE_EQ(reihe->SVLaenge()->TypedValue(), laenge + f.Aenderung);
        }
        EXPECT_DOUBLE_EQ(a->GetSVLaenge()->TypedValue(), laenge + f.Aenderung);
        Clear();
    }
}

TEST_F(K40VerAbschnitt, ASectionReadBackKeepsItsRowsAndValues)
{
    Tk40Verteiler* p = Echt(TVerteilerTyp::vtTypQ);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    ASSERT_TRUE(Change([&] {
        a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        a->GetPrimaryList()->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(77);
    })) << Seen();
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(a);
    // Made as the stream makes it, so the section's own list classes stand.
    std::unique_ptr<Tk40VerAbschnitt> geladen{
        dynamic_cast<Tk40VerAbschnitt*>(nlib::TNLTypeDefList::CreateObject(TypeOf<Tk40VerAbschnitt>(), &modul))};
    ASSERT_NE(geladen, nullptr);
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = geladen.get();
    reader.Load(object, &modul);
    ASSERT_EQ(geladen->GetPrimaryList()->GetCount(), 2);
    EXPECT_EQ(&geladen->GetPrimaryList()->GetItem(0)->ClassType(), &TypeOf<Tk40AbstStutzen>());
    EXPECT_DOUBLE_EQ(geladen->GetPrimaryList()->GetAbstStutzen(0)->SVSollAbstand()->TypedValue(), 77);
    EXPECT_EQ(geladen->GetSVFirstSecondaryStuNr()->TypedValue(), a->GetSVFirstSecondaryStuNr()->TypedValue());
    ASSERT_NE(geladen->GetAbschnKammerVerbindung(), nullptr);
    EXPECT_EQ(&geladen->GetAbschnKammerVerbindung()->ClassType(), &TypeOf<Tk40AbschnKammerVerbindungVierkant>());
}

TEST_F(K40VerAbschnitt, TheDistributorMakesManifoldSectionsInItsSectionList)
{
    auto* p = modul.AddChild<Tk40Verteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_NE(dynamic_cast<Tk40VerAbschnittList*>(p->GetAbschnittList()), nullptr);
    auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetFirstAbschnitt());
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->GetPrimaryList()->GetCount(), 1);
    EXPECT_NE(dynamic_cast<Tk40EndabstandStutzen*>(a->GetPrimaryList()->GetItem(0)), nullptr);
    int32_t anzahl = -1;
    double a1 = -1, a2 = -1;
    p->GetFirstPrimaryEntries(anzahl, a1, a2);
    EXPECT_EQ(anzahl, 1);
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

TEST_F(K40VerAbschnitt, AChamberConnectionSetFromOutsideGivesWayToTheOneTheSectionHolds)
{
    Tk40Verteiler* p = Echt(TVerteilerTyp::vtTypQ);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    Tk40AbschnKammerVerbindung* v = a->GetAbschnKammerVerbindung();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->PositionListCount(), 1);
    ASSERT_TRUE(Change([&] { v->PositionList(0)->SVPosWidth()->SetTypedValue(35); })) << Seen();
    ASSERT_TRUE(Change([&] { a->GetSVAbschnKammerVerbindung()->SetObjectClass(&TypeOf<Tk40AbschnKammerVerbindungRundrohr>()); }))
        << Seen();
    // The value system copies the object in each update: the kind and its settings stay.
    v = a->GetAbschnKammerVerbindung();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(&v->ClassType(), &TypeOf<Tk40AbschnKammerVerbindungVierkant>());
    EXPECT_DOUBLE_EQ(v->PositionList(0)->SVPosWidth()->TypedValue(), 35);
    // A kind without connection frees it: the boiler type Q, under the boiler use.
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veKesselverteiler); })) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQKessel); })) << Seen();
    ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtTypQKessel);
    EXPECT_EQ(a->GetAbschnKammerVerbindung(), nullptr);
    EXPECT_EQ(a->GetItem(9), nullptr);
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

TEST_F(K40VerAbschnitt, AnEndAnswersTheFirstNozzleOnItsFace)
{
    Tk40Verteiler* p = Echt();
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    ASSERT_TRUE(Change([&] {
        auto* s = static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add());
        s->GetSVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Right);
        s->SVKammerIndex()->SetTypedValue(0);
    })) << Seen();
    Tk40Stutzen* rechts = a->GetExtraList()->GetListItem(0);
    Ik40Stutzen* gefunden = nullptr;
    ASSERT_TRUE(a->GetEndeRechts()->ValidGetFirstStutzenIntf(gefunden));
    EXPECT_EQ(gefunden, static_cast<Ik40Stutzen*>(rechts));
    ASSERT_TRUE(a->GetEndeRechts()->ValidGetFirstStutzenIntf(0, gefunden));
    EXPECT_EQ(gefunden, static_cast<Ik40Stutzen*>(rechts));
    ASSERT_TRUE(a->GetEndeRechts()->ValidGetFirstStutzenIntf(1, gefunden));
    EXPECT_EQ(gefunden, nullptr);
    ASSERT_TRUE(a->GetEndeLinks()->ValidGetFirstStutzenIntf(gefunden));
    EXPECT_EQ(gefunden, nullptr);
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

TEST_F(K40VerAbschnitt, TubeChambersJoinAtAConnectionPointWithoutRoomForNozzles)
{
    auto* p = modul.AddChild<Tk40Verteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    TTDB40AbschnittParamGrp* param = p->GetTDBRoot()->ParamGrp()->AbschnittParamGrp();
    ASSERT_NE(param, nullptr);
    const double minAlt = param->VerbMinAbstand();
    const double entkAlt = param->VerbEntkopplung();
    struct Zurueck {
        std::function<void()> f;
        ~Zurueck() { f(); }
    } zurueck{[&] {
        param->SetVerbMinAbstand(minAlt);
        param->SetVerbEntkopplung(entkAlt);
    }};
    param->SetVerbMinAbstand(150);
    param->SetVerbEntkopplung(20);
    Tk40Abschnitt* zweiter = nullptr;
    ASSERT_TRUE(Change([&] {
        p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtRundrohr);
        zweiter = p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count());
    })) << Seen();
    ASSERT_TRUE(p->GetSVIsRundrohr()->TypedValue());
    ASSERT_NE(zweiter, nullptr);
    auto* verb = dynamic_cast<Tk40VerbindungAbschnVerkn*>(zweiter->PrevItem());
    ASSERT_NE(verb, nullptr);
    // The round tubes carry no connection nozzles: no room for them, only the parts database's
    // distance between the sections.
    EXPECT_DOUBLE_EQ(verb->GetSVMinAbstand()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(verb->GetSVEntkopplung()->TypedValue(), 20);
    EXPECT_DOUBLE_EQ(verb->GetSVAbstand()->TypedValue(), 150);
    const double ende = p->GetFirstAbschnitt()->GetSVAbsPositionB()->TypedValue().Basis.X;
    EXPECT_DOUBLE_EQ(zweiter->GetSVAbsPositionA()->TypedValue().Basis.X, ende + 150);

    // On square chambers the same point keeps room for the leading connection nozzles above the
    // decoupling distance.
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtDoppelkammer); })) << Seen();
    ASSERT_FALSE(p->GetSVIsRundrohr()->TypedValue());
    verb = dynamic_cast<Tk40VerbindungAbschnVerkn*>(p->GetSVAbschnittList()->List()->GetItem(2));
    ASSERT_NE(verb, nullptr);
    double hoehe = 0;
    Tk40AutoStutzenList* auto_ = p->GetFirstAbschnitt()->GetAutoList();
    for (int32_t i = 0; auto_ && i < auto_->GetCount(); ++i)
        if (auto* s = dynamic_cast<Tk40LeadingVerbindungAutoStutzen*>(auto_->GetAutoStutzen(i)))
            hoehe = std::max(hoehe, s->GetSVMinHoehe()->TypedValue());
    EXPECT_DOUBLE_EQ(verb->GetSVMinAbstand()->TypedValue(), 2 * hoehe + 20);
    EXPECT_DOUBLE_EQ(verb->GetSVAbstand()->TypedValue(), std::max(2 * hoehe + 20, 150.0));
}

TEST_F(K40VerAbschnitt, ADoubleChamberDistributorTakesAConnectionPointAndClosesBothChambersThere)
{
    auto* p = modul.AddChild<Tk40Verteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(p->GetSVIsDoppelkammer()->TypedValue());
    // The ends at the point ask the sections for a connection nozzle on each chamber; a chamber
    // without one is an answer, not a reason to wait.
    ASSERT_TRUE(Change([&] { p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count()); })) << Seen();
    ASSERT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 2);
    for (int32_t a = 0; a < 2; ++a)
        for (int32_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(a * 10 + k);
            Tk40AbschnKammer* ak = Abschnitt(p, a)->GetAbschnKammerList()->GetListItem(k);
            ASSERT_NE(ak, nullptr);
            auto* ende = dynamic_cast<Tk40AbschnKammerEndeEndbodenVerDK*>(a == 0 ? ak->EndeRechts() : ak->EndeLinks());
            ASSERT_NE(ende, nullptr);
            EXPECT_EQ(ende->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Einzel);
        }
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

TEST_F(K40VerAbschnitt, ATypQSectionPlacesItsJointsAsWideAsTheJointAndClearOfTheChamberEnds)
{
    auto* p = modul.AddChild<Tk40Verteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); })) << Seen();
    ASSERT_EQ(p->GetKammerList()->GetCount(), 2);
    auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetFirstAbschnitt());
    ASSERT_NE(a, nullptr);
    Tk40AbschnKammerVerbindung* v = a->GetAbschnKammerVerbindung();
    ASSERT_NE(dynamic_cast<Tk40AbschnKammerVerbindungVierkant*>(v), nullptr);
    ASSERT_EQ(v->PositionListCount(), 1);
    Tk40KammerVerbindungPositionList* pl = v->PositionList(0);
    // The automatic width is the joint's, which is its definition's.
    auto* def = dynamic_cast<TTypQDef*>(p->GetSVVerteilerDef()->TypedObject());
    ASSERT_NE(def, nullptr);
    ASSERT_NE(def->KammerVerbVerschweisst(), nullptr);
    const double breite = def->KammerVerbVerschweisst()->Breite();
    ASSERT_GT(breite, 0);
    EXPECT_DOUBLE_EQ(p->GetKammerList()->GetListItem(0)->GetSVKammerVerbBreite()->TypedValue(), breite);
    EXPECT_TRUE(pl->SVPosWidth()->AutoMode());
    EXPECT_DOUBLE_EQ(pl->SVPosWidth()->TypedValue(), breite);

    // The upper chamber's drain crosses the lower chamber in a sleeve near the left end; a
    // long section keeps its keep-out range clear of both end ranges.
    ASSERT_TRUE(Change([&] {
        Tk40AbstandStutzenList* row = a->GetPrimaryList();
        row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(600);
    })) << Seen();
    struct Huelsen {
        std::vector<std::pair<double, double>> Stutzen;
        void Call(Ik40Stutzen* s, bool&)
        {
            double d = 0;
            if (s->ValidGetHuelseMaxDurchm(d) && d > 0)
                Stutzen.emplace_back(s->GetSVAbsLoc()->TypedValue().X, d);
        }
    } huelsen;
    a->IterateStutzenIntf(Tk40StutzenIntfMethod(&huelsen, &Huelsen::Call));
    ASSERT_EQ(huelsen.Stutzen.size(), 1u);
    const auto [xHuelse, dHuelse] = huelsen.Stutzen[0];

    // Both chambers run 10 past the section's ends, then stop 30 short of its left end: the
    // end ranges keep every point inside both chamber pieces.
    struct Fall {
        double links, rechts;
    };
    for (const Fall f : {Fall{10, 10}, Fall{-30, 10}}) {
        SCOPED_TRACE(f.links);
        ASSERT_TRUE(Change([&] {
            pl->SVPosWidth()->SetTypedValue(40);
            for (int32_t k = 0; k < 2; ++k) {
                Tk40AbschnKammer* ak = a->GetAbschnKammerList()->GetListItem(k);
                ak->EndeLinks()->GetSVKammerOffset()->SetTypedValue(f.links);
                ak->EndeRechts()->GetSVKammerOffset()->SetTypedValue(f.rechts);
            }
        })) << Seen();
        Tk40AbschnKammer* ak = a->GetAbschnKammerList()->GetListItem(0);
        const double L = ak->GetSVAbschnittLaenge()->TypedValue();
        ASSERT_DOUBLE_EQ(ak->GetSVLowX()->TypedValue(), -f.links);
        ASSERT_DOUBLE_EQ(ak->GetSVHighX()->TypedValue(), L + f.rechts);
        const nlib::TNLRangeList verboten = pl->SVForbiddenRangeList()->TypedValue();
        ASSERT_EQ(verboten.GetCount(), 3);
        const double w0 = 2 * -f.links + 40;
        EXPECT_DOUBLE_EQ(verboten.GetLeft(0), -w0 / 2);
        EXPECT_DOUBLE_EQ(verboten.GetRight(0), w0 / 2);
        // The sleeve's range widened by the joint's width.
        EXPECT_DOUBLE_EQ(verboten.GetLeft(1), xHuelse - (dHuelse + 40) / 2);
        EXPECT_DOUBLE_EQ(verboten.GetRight(1), xHuelse + (dHuelse + 40) / 2);
        const int32_t n = verboten.GetCount() - 1;
        const double w1 = 2 * -f.rechts + 40;
        EXPECT_DOUBLE_EQ(verboten.GetLeft(n), L - w1 / 2);
        EXPECT_DOUBLE_EQ(verboten.GetRight(n), L + w1 / 2);
        const std::vector<double> punkte = pl->SVPositionList()->TypedValue().Positions();
        EXPECT_FALSE(punkte.empty());
        for (double x : punkte) {
            EXPECT_GE(x, ak->GetSVLowX()->TypedValue() + 20);
            EXPECT_LE(x, ak->GetSVHighX()->TypedValue() - 20);
        }
    }
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

TEST_F(K40VerAbschnitt, ALunoxConnectionOfVariableDiameterTakesThePlainEndPieces)
{
    tdb40::TDoppelkLunoxDef* lx = Lunox();
    ASSERT_NE(lx, nullptr);
    struct Zurueck {
        tdb40::TDoppelkLunoxDef* d;
        TLunoxAnschlussTyp t;
        ~Zurueck() { d->SetLunoxAnschlussTyp(t); }
    } zurueck{lx, lx->LunoxAnschlussTyp()};
    struct Fall {
        TLunoxAnschlussTyp typ;
        const nlib::TypeInfo* flansch;
        const nlib::TypeInfo* gewinde;
    };
    const Fall faelle[] = {
        {TLunoxAnschlussTyp::catFixDurchm, &TypeOf<Tk40LunoxFlanschAbschluss>(), &TypeOf<Tk40LunoxGewindeAbschluss>()},
        {TLunoxAnschlussTyp::catVarDurchm, &TypeOf<Tk40FlanschAbschluss>(), &TypeOf<Tk40GewindeAbschluss>()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        lx->SetLunoxAnschlussTyp(f.typ);
        Tk40Verteiler* p = FuerVerwendung(TVerwendung::veLunox, TLunoxTyp::ctOben);
        // The module holds its own copy of the definition, made when it is first linked.
        auto* kopie = dynamic_cast<TDoppelkLunoxDef*>(p->GetSVVerteilerDefLink()->TypedObject());
        ASSERT_NE(kopie, nullptr);
        ASSERT_EQ(kopie->ObjID(), lx->ObjID());
        ASSERT_EQ(kopie->LunoxAnschlussTyp(), f.typ);
        Tk40VerAbschnitt* a = Abschnitt(p, 0);
        ASSERT_GT(a->GetPrimaryList()->GetStutzenCount(), 0);
        int32_t geprueft = 0;
        for (TStutzenTyp typ : {TStutzenTyp::stFlansch, TStutzenTyp::stGewinde}) {
            SCOPED_TRACE(int(typ));
            Change([&] { a->GetPrimaryList()->GetAbstStutzen(0)->SVStutzenTyp()->SetTypedValue(typ); });
            auto* s = dynamic_cast<Tk40LUNOXAbstStutzen*>(a->GetPrimaryList()->GetAbstStutzen(0));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->SVLunoxAnschlussTyp()->TypedValue(), f.typ);
            if (s->SVStutzenTyp()->TypedValue() != typ)
                continue; // a type the row does not offer
            ASSERT_NE(s->AbschlussSegment(), nullptr) << Seen();
            EXPECT_EQ(&s->AbschlussSegment()->ClassType(), typ == TStutzenTyp::stFlansch ? f.flansch : f.gewinde) << Seen();
            ++geprueft;
        }
        EXPECT_GT(geprueft, 0);
        Clear();
    }
}

} // namespace
} // namespace k40::test
