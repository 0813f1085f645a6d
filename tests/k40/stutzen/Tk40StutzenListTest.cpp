// The nozzle lists: the first and last nozzle of a side, the search of automatic nozzles by
// class and ID, the counts of the rows and the iteration with abort.

#include "k40/K40Fixtures.h"

#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"

namespace k40::test {
namespace {

using nlib::TNLSide;
using nlib::TNLSuperValue;
using nlib::TypeOf;

/// Sets the side and chamber of each nozzle in one update, so that every value of the module
/// is valid afterwards.
void PlaceStutzen(TestModul& modul, Tk40StutzenList& list, const std::vector<std::pair<TNLSide, int32_t>>& places)
{
    // The pair at index i goes to nozzle i, so the list must already hold at least as many nozzles
    // as there are places.
    TNLSuperValue::BeginUpdate(&modul);
    for (size_t i = 0; i < places.size(); ++i) {
        Tk40Stutzen* stutzen = list.GetListItem(int32_t(i));
        stutzen->SVVerteilerSeite()->SetTypedValue(places[i].first);
        stutzen->SVKammerIndex()->SetTypedValue(places[i].second);
    }
    // A fatal assertion leaves only this helper, not its caller. Called from SetUp it still counts
    // as a fatal failure there, so googletest does not run the test body on half-placed nozzles.
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
}

// Nozzles 0 and 1 lie above in chambers 1 and 0, nozzle 2 lies under in chamber 0. The chambers
// run against the list order, so a search that ignored the chamber would give a different index:
// the first one above is 0, the first above in chamber 0 is 1.
class K40StutzenListLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = modul.AddChild<Tk40VerExtraStutzenList>();
        for (int i = 0; i < 3; ++i)
            list->Add();
        PlaceStutzen(modul, *list, {{TNLSide::Above, 1}, {TNLSide::Above, 0}, {TNLSide::Under, 0}});
    }

    TestModul modul;
    Tk40VerExtraStutzenList* list = nullptr;
};

struct StutzenLookupCase {
    const char* name;
    TNLSide side;
    // The value -1 accepts any chamber: the last nozzle above is then 1, while chamber 1 narrows
    // the same search to nozzle 0.
    int32_t kammer;
    bool last;
    // The expected return value, which is separate from whether a nozzle was found: the row for
    // Behind expects true together with index -1.
    bool valid;
    int32_t expected; // index of the nozzle found, -1 for none
};

// With every nozzle valid the lookups answer true, with none when nothing matches.
TEST_F(K40StutzenListLookup, FindsTheFirstAndLastNozzleOfASideAndChamber)
{
    const StutzenLookupCase cases[] = {
        {"first above", TNLSide::Above, -1, false, true, 0},
        {"last above", TNLSide::Above, -1, true, true, 1},
        {"first above in chamber 0", TNLSide::Above, 0, false, true, 1},
        {"last above in chamber 1", TNLSide::Above, 1, true, true, 0},
        {"first under", TNLSide::Under, -1, false, true, 2},
        {"nothing behind", TNLSide::Behind, -1, false, true, -1},
        {"nothing under in chamber 1", TNLSide::Under, 1, true, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer starts as a non-null address that is no nozzle, so a row expecting none
        // passes only if the lookup itself writes null. It is compared here and not dereferenced.
        Tk40Stutzen* found = reinterpret_cast<Tk40Stutzen*>(this);
        const bool valid = c.last ? list->ValidGetLastStutzen(c.side, c.kammer, found)
                                  : list->ValidGetFirstStutzen(c.side, c.kammer, found);
        EXPECT_EQ(valid, c.valid);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : list->GetListItem(c.expected));
        Ik40Stutzen* intf = nullptr;
        const bool intfValid = c.last ? list->ValidGetLastStutzenIntf(c.side, c.kammer, intf)
                                      : list->ValidGetFirstStutzenIntf(c.side, c.kammer, intf);
        EXPECT_EQ(intfValid, c.valid);
        // The cast gives the interface pointer belonging to the same nozzle and keeps null as
        // null, so one comparison serves both the rows with a match and those without.
        EXPECT_EQ(intf, static_cast<Ik40Stutzen*>(found));
    }
}

// A nozzle whose side is not valid yet ends every search that reaches it with false; one
// that matches before it is still found.
TEST_F(K40StutzenListLookup, AnswersFalseWhileANozzleBeforeTheMatchIsNotValid)
{
    // The new nozzle takes index 3, behind the three valid ones. A search from the front reaches
    // it only when none of them matches, a search from the back meets it first.
    list->Add(); // a fresh nozzle: none of its values has been validated
    Tk40Stutzen* found = nullptr;
    EXPECT_TRUE(list->ValidGetFirstStutzen(TNLSide::Above, found));
    EXPECT_EQ(found, list->GetListItem(0));
    // No nozzle lies behind, so the search runs on to nozzle 3 and fails. The pointer still holds
    // nozzle 0 from the call above, which shows that a failed search resets it to null.
    EXPECT_FALSE(list->ValidGetFirstStutzen(TNLSide::Behind, found));
    EXPECT_EQ(found, nullptr);
    // Nozzle 1 would match, but the search from the back stops at nozzle 3 before it gets there.
    EXPECT_FALSE(list->ValidGetLastStutzen(TNLSide::Above, found));
    EXPECT_EQ(found, nullptr);
    Ik40Stutzen* intf = nullptr;
    EXPECT_FALSE(list->ValidGetLastStutzenIntf(TNLSide::Under, intf));
    // Nozzles 0 and 1 are valid and lie above, so they are passed over, and nozzle 2 matches
    // before nozzle 3 is asked.
    EXPECT_TRUE(list->ValidGetFirstStutzenIntf(TNLSide::Under, intf));
    EXPECT_EQ(intf, static_cast<Ik40Stutzen*>(list->GetListItem(2)));
}

TEST(K40StutzenList, TheListModeReachesTheNozzlesItMakes)
{
    TestModul modul;
    struct ModeCase {
        Tk40StutzenList* list;
        tdb40::Tk40StutzenListMode mode;
        // The class the list makes when Add gets no argument. It is compared by the address of its
        // type info, so a derived class would not pass.
        const nlib::TypeInfo* child;
    } cases[] = {
        {modul.AddChild<Tk40PrimaryStutzenList>(), tdb40::Tk40StutzenListMode::Primary, &TypeOf<Tk40AbstStutzen>()},
        {modul.AddChild<Tk40SecondaryStutzenList>(), tdb40::Tk40StutzenListMode::Secondary, &TypeOf<Tk40AbstStutzen>()},
        {modul.AddChild<Tk40VerExtraStutzenList>(), tdb40::Tk40StutzenListMode::Extra, &TypeOf<Tk40VerExtraStutzen>()},
        {modul.AddChild<Tk40HYSExtraStutzenList>(), tdb40::Tk40StutzenListMode::Extra, &TypeOf<Tk40HYSExtraStutzen>()},
        {modul.AddChild<Tk40VerAutoStutzenList>(), tdb40::Tk40StutzenListMode::Auto, &TypeOf<Tk40VerAutoStutzen>()},
        {modul.AddChild<Tk40HYSAutoStutzenList>(), tdb40::Tk40StutzenListMode::Auto, &TypeOf<Tk40HYSAutoStutzen>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list->ClassType().Name().toStdString());
        EXPECT_EQ(c.list->Mode(), c.mode);
        auto* stutzen = dynamic_cast<Tk40Stutzen*>(c.list->Add());
        ASSERT_NE(stutzen, nullptr);
        EXPECT_EQ(&stutzen->ClassType(), c.child);
        // The nozzle must report the same mode as the list that made it.
        EXPECT_EQ(stutzen->ListMode(), c.mode);
    }
}

// The list holds a dependent connection with ID 0, two leading ones with IDs 0 and 1, and a drain
// nozzle with ID 0. IDs repeat across classes, so neither the class nor the ID alone settles each
// search.
class K40AutoStutzenListFind : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = modul.AddChild<Tk40VerAutoStutzenList>();
        Add(TypeOf<Tk40VierkantDependVerbindungAutoStutzen>(), 0);
        Add(TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>(), 0);
        Add(TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>(), 1);
        Add(TypeOf<Tk40VerEntleerungAutoStutzen>(), 0);
    }
    void Add(const nlib::TypeInfo& cls, int32_t id)
    {
        Tk40AutoStutzen* stutzen = Tk40AutoStutzen::Create(cls, list, id);
        ASSERT_NE(stutzen, nullptr);
        // Create has already set the parent at this point, before the nozzle is added to the list
        // below.
        EXPECT_EQ(stutzen->Parent(), list);
        list->Add(stutzen);
    }

    TestModul modul;
    Tk40VerAutoStutzenList* list = nullptr;
};

// An ID of -1 accepts any ID, and a base class matches its derived ones. For the leading base
// class, -1 gives index 1 because nozzle 0 is a dependent one, and ID 1 gives index 2. Class and
// ID must fit the same nozzle: the only dependent one has ID 0, so asking for ID 1 finds none.
TEST_F(K40AutoStutzenListFind, FindsTheFirstNozzleOfADerivedClassWithTheIDOrAny)
{
    const struct {
        const nlib::TypeInfo* cls;
        int32_t id;
        int32_t expected;
    } cases[] = {
        {&TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>(), 1, 2},
        {&TypeOf<Tk40LeadingVerbindungAutoStutzen>(), -1, 1},
        {&TypeOf<Tk40LeadingVerbindungAutoStutzen>(), 1, 2},
        {&TypeOf<Tk40VerbindungAutoStutzen>(), -1, 0},
        {&TypeOf<Tk40DependVerbindungAutoStutzen>(), 1, -1},
        {&TypeOf<Tk40AutoStutzen>(), 0, 0},
        {&TypeOf<Tk40VerEntleerungAutoStutzen>(), 0, 3},
        {&TypeOf<Tk40VerEntleerungAutoStutzen>(), 5, -1},
        {&TypeOf<Tk40RundLeadingVerbindungAutoStutzen>(), -1, -1},
        {&TypeOf<Tk40HYSAutoStutzen>(), -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls->Name().toStdString() + " " + std::to_string(c.id));
        EXPECT_EQ(list->FindAutoStutzen(*c.cls, c.id), c.expected < 0 ? nullptr : list->GetAutoStutzen(c.expected));
    }
}

TEST_F(K40AutoStutzenListFind, CreateMakesOnlyAutomaticNozzles)
{
    EXPECT_EQ(Tk40AutoStutzen::Create(TypeOf<Tk40VerExtraStutzen>(), list, 1), nullptr);
    // Without a parent no list takes the nozzle over, so the test owns it and the unique_ptr
    // deletes it.
    std::unique_ptr<Tk40AutoStutzen> loose(Tk40AutoStutzen::Create(TypeOf<Tk40HYSStandfussAutoStutzen>(), nullptr, 7));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->AutoStuID(), 7);
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(list->GetAutoStutzen(1)->AutoStuID(), 0);
    // One nozzle for each of the four Add calls in SetUp: neither the refused class nor the loose
    // nozzle has entered the list.
    EXPECT_EQ(list->GetStutzenCount(), 4);
}

TEST(K40AbstandStutzenList, CountsTheNozzlesLessTheEndDistanceNozzleAndTheValves)
{
    TestModul modul;
    auto* row = modul.AddChild<Tk40PrimaryStutzenList>();
    EXPECT_EQ(row->GetStutzenCount(), 0);
    row->Add(&TypeOf<Tk40EndabstandStutzen>());
    EXPECT_EQ(row->GetStutzenCount(), 0);
    // Both nozzles go in before the end-distance nozzle, which moves from index 0 to 2 and stays
    // last.
    row->Insert(0, &TypeOf<Tk40AbstStutzen>());
    row->Insert(1, &TypeOf<Tk40FixAbstStutzen>());
    // The row has three children, and the end-distance nozzle is the one left out.
    EXPECT_EQ(row->GetStutzenCount(), 2);
    EXPECT_EQ(row->GetCount(), 3);
    EXPECT_NE(dynamic_cast<Tk40EndabstandStutzen*>(row->GetAbstStutzen(2)), nullptr);
    EXPECT_NE(row->GetAbstStutzenIntf(1), nullptr);
    // Without the end-distance nozzle every child counts.
    auto* unten = modul.AddChild<Tk40SecondaryStutzenList>();
    unten->Add();
    unten->Add();
    EXPECT_EQ(unten->GetStutzenCount(), 2);

    EXPECT_EQ(row->GetArmaturCount(), 0);
    // The flag is set outside an update bracket, and the count of valves follows it at once.
    row->GetListItem(1)->SVArmaturExists()->SetTypedValue(true);
    EXPECT_EQ(row->GetArmaturCount(), 1);
}

class K40StutzenIteration : public ::testing::Test {
public:
    // Visit has to be public: the test bodies are classes derived from the fixture, and they could
    // not take the address of a protected member through the fixture's name.
    void Visit(Tk40Stutzen* stutzen, bool& abort)
    {
        visited.push_back(stutzen);
        // The nozzle is recorded before the check, so abortAt is the zero-based number of the
        // current call. With 0 the first call aborts, as the size is then 1.
        abort = abortAt == int32_t(visited.size()) - 1;
    }

protected:
    TestModul modul;
    std::vector<Tk40Stutzen*> visited;
    // The default -1 never aborts, because the size less one is at least 0 in every call.
    int32_t abortAt = -1;
};

TEST_F(K40StutzenIteration, StopsAfterTheCallThatAborts)
{
    auto* list = modul.AddChild<Tk40VerExtraStutzenList>();
    // An empty list makes no call and counts as a complete run.
    EXPECT_TRUE(list->IterateStutzen(Tk40StutzenMethod(this, &K40StutzenIteration::Visit)));
    EXPECT_TRUE(visited.empty());
    for (int i = 0; i < 3; ++i)
        list->Add();
    EXPECT_TRUE(list->IterateStutzen(Tk40StutzenMethod(this, &K40StutzenIteration::Visit)));
    EXPECT_EQ(visited.size(), 3u);
    // The abort check counts from the size of this vector, so it must be emptied before each run.
    // With three entries left over, the next call would be number 3 and abortAt 2 would never be
    // met.
    visited.clear();
    abortAt = 2; // the last nozzle aborts: every nozzle was seen, all the same false
    EXPECT_FALSE(list->IterateStutzen(Tk40StutzenMethod(this, &K40StutzenIteration::Visit)));
    EXPECT_EQ(visited.size(), 3u);
    visited.clear();
    abortAt = 0;
    EXPECT_FALSE(list->IterateStutzen(Tk40StutzenMethod(this, &K40StutzenIteration::Visit)));
    EXPECT_EQ(visited.size(), 1u);
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

// The tallest nozzle of a side; a nozzle not yet valid anywhere in the list makes the answer
// wait, with the largest height seen before it.
TEST(K40StutzenListMaxLaenge, RaisesTheLengthToTheTallestNozzleOfTheSide)
{
    TestModul modul;
    auto* list = modul.AddChild<Tk40VerExtraStutzenList>();
    const std::pair<TNLSide, double> stutzen[] = {{TNLSide::Above, 120}, {TNLSide::Under, 300}, {TNLSide::Above, 180}};
    TNLSuperValue::BeginUpdate(&modul);
    for (const auto& [seite, hoehe] : stutzen) {
        auto* s = static_cast<Tk40Stutzen*>(list->Add());
        s->SVVerteilerSeite()->SetTypedValue(seite);
        s->SVIstHoehe()->SetTypedValue(hoehe);
    }
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
    const struct {
        TNLSide side;
        // The length passed in is a lower bound that is only ever raised: 500 stays above the
        // tallest nozzle of 180, and 7 stays where the side has no nozzle.
        double start;
        double expected;
    } cases[] = {
        {TNLSide::Above, 0, 180}, {TNLSide::Above, 500, 500}, {TNLSide::Under, 100, 300}, {TNLSide::Front, 7, 7},
    };
    for (const auto& c : cases) {
        double laenge = c.start;
        EXPECT_TRUE(list->GetMaxStutzenLaenge(c.side, laenge));
        EXPECT_EQ(laenge, c.expected);
    }
    list->Add(); // not validated yet
    double laenge = 0;
    // No nozzle lies in front, yet the answer is false, since the new nozzle's side is not known.
    EXPECT_FALSE(list->GetMaxStutzenLaenge(TNLSide::Front, laenge));
    EXPECT_FALSE(list->GetMaxStutzenLaenge(TNLSide::Above, laenge));
    // Nozzles 0 and 2 raise the length from 0 to 120 and then 180 before nozzle 3 ends the run.
    EXPECT_EQ(laenge, 180);
    EXPECT_TRUE(list->GetColumnReadOnly(tdb40::Tk40StutzenColumnTyp::Name));
    EXPECT_FALSE(list->GetColumnReadOnly(tdb40::Tk40StutzenColumnTyp::Dimension));
}

// Only with a nozzle group, only the visible nozzles of the section being drawn, each into a
// layer of its own.
TEST(K40StutzenListGraphic, DrawsTheVisibleNozzlesOfTheCurrentSection)
{
    TestModul modul;
    auto* list = modul.AddChild<Tk40VerExtraStutzenList>();
    const struct {
        int32_t abschnitt;
        // Each condition rules out one nozzle by itself: nozzle 1 is visible but in section 0,
        // nozzle 2 is in section 1 but hidden. Nozzles 0 and 3 remain.
        bool sichtbar;
    } stutzen[] = {{1, true}, {0, true}, {1, false}, {1, true}};
    TNLSuperValue::BeginUpdate(&modul);
    for (const auto& s : stutzen) {
        auto* n = static_cast<Tk40Stutzen*>(list->Add());
        n->SVAbschnittIndex()->SetTypedValue(s.abschnitt);
        n->SVVisible()->SetTypedValue(s.sichtbar);
    }
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
    nlib::TNLGraphicGroup gruppe;
    tdb40::Tk40GraphicData2D data;
    data.CurAbschn = 1;
    // No group is set yet, so this call has nowhere to draw and must simply return. The layers
    // counted below come from the second call.
    list->MakeGraphic2D(data);
    data.Stutzen = &gruppe;
    list->MakeGraphic2D(data);
    ASSERT_EQ(gruppe.Count(), 2);
    // Each layer carries its nozzle as data, and the layers follow the list order, so the second
    // one belongs to nozzle 3.
    EXPECT_EQ(dynamic_cast<nlib::TNLGraphicGroup*>(gruppe.GetGraphic(0))->Data(), list->GetListItem(0));
    EXPECT_EQ(dynamic_cast<nlib::TNLGraphicGroup*>(gruppe.GetGraphic(1))->Data(), list->GetListItem(3));
}

} // namespace
} // namespace k40::test
