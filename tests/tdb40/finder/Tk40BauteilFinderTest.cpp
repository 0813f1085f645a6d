// The lookup machinery on a real end-cap list: class test before the searcher's rules, empty
// entries passed over, the three modes with the first of equals, the nil root, and the second
// pass of Find without the preferred material.

#include "tdb40/finder/FinderTest.h"

#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/finder/Tk40BauteilFinder.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <vector>

namespace tdb40::test {
namespace {

/// Accepts caps of at least `MinWandst`; ranks by wall thickness; records what it saw.
class FrameworkSearcher : public Tk40BauteilSearcher<TBauEndboden, Tk40BauteilSearchData> {
public:
    using Tk40BauteilSearcher::Tk40BauteilSearcher;

    void Reset() override
    {
        Tk40BauteilSearcher::Reset();
        ++Resets;
    }
    bool Reject(TBauEndboden* AItem) override
    {
        Seen.push_back(AItem);
        return AItem->Wandst() < MinWandst;
    }
    bool IsBetter(TBauEndboden* AItem) override { return IsBetterScore(AItem->Wandst()); }

    double MinWandst = 0;
    int Resets = 0;
    std::vector<TBauEndboden*> Seen;
};

/// Keeps the base Reject (the preferred-material filter) and takes the first cap of the
/// steel single-cap list; counts its passes.
class FrameworkFinder : public Tk40BauteilFinder<TBauEndboden, Tk40BauteilSearchData> {
public:
    explicit FrameworkFinder(TTDBBauteilGrp* grp)
        : Tk40BauteilFinder(grp), m_searcher(Data(), TNLSearchMode::smFirst)
    {
    }
    TBauEndboden* FindBauteil() override
    {
        ++Passes;
        m_searcher.SetRoot(Data()->BauteilGrp()->StahlBauteilGrp()->EndbodenGrp()->EinkList());
        return m_searcher.Search();
    }

    int Passes = 0;

private:
    Tk40BauteilSearcher<TBauEndboden, Tk40BauteilSearchData> m_searcher;
};

TEST_F(FinderTest, TheSearcherPassesOverOtherClassesAndEmptyEntriesBeforeItsRules)
{
    TBauEndbodenLinkList* list = StahlEbo()->EinkList();
    TBauEndboden* a = AddEndboden(list, 100, 100, 2, 10);
    TBauHYSPrallbl* plate = StahlEbo()->HYSPrallblList()->Add();
    list->List().Add(plate);
    list->List().Add(nullptr);
    TBauEndboden* b = AddEndboden(list, 100, 100, 4, 10);
    TBauEndboden* c = AddEndboden(list, 100, 100, 4, 10);
    TBauEndboden* d = AddEndboden(list, 100, 100, 3, 10);

    struct Case {
        TNLSearchMode mode;
        double minWandst;
        TBauEndboden* expected;
    };
    const Case cases[] = {
        {TNLSearchMode::smFirst, 4, b},
        {TNLSearchMode::smLast, 4, c},
        {TNLSearchMode::smNearest, 3.5, b}, // b and c equally thin: the first stays
        {TNLSearchMode::smNearest, 0, a},
        {TNLSearchMode::smFirst, 6, nullptr},
        {TNLSearchMode::smNearest, 6, nullptr},
    };
    Tk40BauteilSearchData data;
    data.Clear();
    for (const Case& c0 : cases) {
        SCOPED_TRACE(int(c0.mode) * 100 + int(c0.minWandst));
        FrameworkSearcher s(&data, c0.mode);
        s.MinWandst = c0.minWandst;
        s.SetRoot(list);
        EXPECT_EQ(s.Search(), c0.expected);
        EXPECT_EQ(s.Resets, 1);
        // The plate and the empty entry never reach Reject; the first mode stops at its hit.
        const std::vector<TBauEndboden*> all{a, b, c, d};
        const size_t seen = c0.mode == TNLSearchMode::smFirst && c0.expected ? 2 : 4;
        EXPECT_EQ(s.Seen, std::vector<TBauEndboden*>(all.begin(), all.begin() + seen));
    }
}

TEST_F(FinderTest, ASearcherWithoutRootFindsNothingWithoutReset)
{
    Tk40BauteilSearchData data;
    FrameworkSearcher s(&data, TNLSearchMode::smNearest);
    EXPECT_EQ(s.Root(), nullptr);
    EXPECT_EQ(s.Search(), nullptr);
    EXPECT_EQ(s.Resets, 0);
    s.SetRoot(StahlEbo()->EinkList());
    EXPECT_EQ(s.Search(), nullptr); // empty list
    EXPECT_EQ(s.Resets, 1);
}

TEST_F(FinderTest, TheFinderIsMadeZeroedAndClearSetsTheDefaultsButKeepsThePartGroup)
{
    FrameworkFinder f(BauteilGrp());
    Tk40BauteilSearchData& d = *f.Data();
    EXPECT_EQ(d.Epsilon(), 0);
    EXPECT_EQ(d.BauteilGrp(), BauteilGrp());
    d.SetErrorMessage(QStringLiteral("x"));
    d.SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    d.SetDefaultWerkstoff(m_db.Stahl(0));
    d.SetUseDefaultWerkstoff(true);
    d.Clear();
    EXPECT_TRUE(d.ErrorMessage().isEmpty());
    EXPECT_EQ(d.Epsilon(), 0.0001);
    EXPECT_EQ(d.WerkstoffTyp(), TWerkstoffTyp::wsNone);
    EXPECT_EQ(d.DefaultWerkstoff(), nullptr);
    EXPECT_FALSE(d.UseDefaultWerkstoff());
    EXPECT_EQ(d.BauteilGrp(), BauteilGrp());
}

TEST_F(FinderTest, FindFallsBackToAnyMaterialOnlyWhenAPreferredOneFindsNothing)
{
    TBauEndboden* cap = AddEndboden(StahlEbo()->EinkList(), 100, 100, 5, 10);
    cap->WerkstoffLink()->SetObj(m_db.Stahl(0));
    FrameworkFinder f(BauteilGrp());

    f.Data()->Clear();
    EXPECT_EQ(f.Find(), cap);
    EXPECT_EQ(f.Passes, 1);

    f.Passes = 0;
    f.Data()->SetDefaultWerkstoff(m_db.Stahl(0));
    EXPECT_EQ(f.Find(), cap);
    EXPECT_EQ(f.Passes, 1);
    EXPECT_TRUE(f.Data()->UseDefaultWerkstoff());

    f.Passes = 0;
    f.Data()->SetDefaultWerkstoff(m_db.Stahl(1));
    EXPECT_EQ(f.Find(), cap);
    EXPECT_EQ(f.Passes, 2);
    EXPECT_FALSE(f.Data()->UseDefaultWerkstoff());
}

} // namespace
} // namespace tdb40::test
