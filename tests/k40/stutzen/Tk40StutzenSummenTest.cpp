// The nozzle totals on nozzles of the demo database's dimensions.

#include "k40/K40Fixtures.h"

#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStuClassList.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;
using tdb40::TNenndruckTyp;
using tdb40::TStutzenTyp;

// Fixture for the nozzle totals: SetUp() hangs an empty nozzle list and a totals object under one
// module bound to the demo database. Tests fill the list through Add(), then hand its nozzles to a
// totals object through AddAll() and check the grouped counts.
class K40StutzenSummen : public DemoTDBFixture {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        list = modul.AddChild<Tk40VerExtraStutzenList>();
        summen = modul.AddChild<Tk40StutzenSummen>();
    }
    // Clears the module's children after each test, so list and summen must not be used past this
    // point.
    void TearDown() override { modul.DeleteAll(); }

    /// The demo database's tube dimension of the nominal size.
    static tdb40::TCustomDimension* DN(int32_t wert)
    {
        // Entries that are not a TCustomDimension are skipped and the first one with the wanted
        // size wins. If none matches, the result is null, which Add() passes on unchecked.
        tdb40::TRohrDimensionList* dims = TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList();
        for (int32_t i = 0; i < dims->GetCount(); ++i)
            if (auto* dim = dynamic_cast<tdb40::TCustomDimension*>(dims->GetItem(i)); dim && dim->Wert() == wert)
                return dim;
        return nullptr;
    }
    /// A nozzle of the class with type, dimension and pressure, set in one update.
    Tk40Stutzen* Add(TStutzenTyp typ, int32_t dn, TNenndruckTyp pn, Tk40StutzenList* into = nullptr)
    {
        // Without an explicit target the nozzle goes into the fixture's list.
        auto* stutzen = static_cast<Tk40Stutzen*>((into ? into : list)->Add());
        TNLSuperValue::BeginUpdate(&modul);
        stutzen->SVStutzenTyp()->SetTypedValue(typ);
        stutzen->SVDimension()->SetTypedObject(DN(dn));
        stutzen->SVNenndruck()->SetTypedValue(pn);
        // A failed update marks the test as failed but does not end it, so the nozzle is still
        // returned to the caller.
        EXPECT_TRUE(TNLSuperValue::EndUpdate());
        return stutzen;
    }
    // Stops at the first nozzle the totals refuse and returns false; nozzles after it are not
    // offered. An empty list gives true.
    bool AddAll(Tk40StutzenSummen& into, Tk40StutzenList* from = nullptr)
    {
        from = from ? from : list;
        for (int32_t i = 0; i < from->GetCount(); ++i)
            if (!into.ValidAddStutzenData(from->GetListItem(i)))
                return false;
        return true;
    }

    TestModul modul;
    Tk40VerExtraStutzenList* list = nullptr;
    Tk40StutzenSummen* summen = nullptr;
};

TEST_F(K40StutzenSummen, FlangesCountByDimensionAndPressureThreadsByDimension)
{
    // Checked up front because Add() would otherwise set a null dimension.
    ASSERT_NE(DN(50), nullptr);
    ASSERT_NE(DN(25), nullptr);
    Add(TStutzenTyp::stFlansch, 50, TNenndruckTyp::pn16);
    Add(TStutzenTyp::stFlansch, 50, TNenndruckTyp::pn10);
    Add(TStutzenTyp::stFlansch, 50, TNenndruckTyp::pn16);
    Add(TStutzenTyp::stGewinde, 25, TNenndruckTyp::pn16);
    Add(TStutzenTyp::stGewinde, 25, TNenndruckTyp::pn10);
    // Starts from empty totals, so the counts below come from AddAll() alone.
    summen->Clear();
    ASSERT_TRUE(AddAll(*summen));

    ASSERT_EQ(summen->GetStutzenDataCount(TStutzenTyp::stFlansch), 2);
    // Entries come sorted by Dim, not in the order added: PN 16 went in first, yet PN 10 is at
    // index 0.
    const TStutzenDataRec pn10 = summen->GetStutzenData(TStutzenTyp::stFlansch, 0);
    const TStutzenDataRec pn16 = summen->GetStutzenData(TStutzenTyp::stFlansch, 1);
    // For flanges the key joins size and pressure: 50 * 100 + 10 = 5010. The two PN 16 nozzles
    // share 5016 and so count 2.
    EXPECT_EQ(pn10.Dim, 5010);
    EXPECT_EQ(pn10.Name, u"DN 50 / PN 10"_s);
    EXPECT_EQ(pn10.Count, 1);
    EXPECT_EQ(pn16.Dim, 5016);
    EXPECT_EQ(pn16.Count, 2);
    ASSERT_EQ(summen->GetStutzenDataCount(TStutzenTyp::stGewinde), 1);
    // For threads the key is the size alone, so the PN 16 and PN 10 nozzles fall into one entry
    // with count 2.
    EXPECT_EQ(summen->GetStutzenData(TStutzenTyp::stGewinde, 0).Dim, 25);
    EXPECT_EQ(summen->GetStutzenData(TStutzenTyp::stGewinde, 0).Name, u"DN 25"_s);
    EXPECT_EQ(summen->GetStutzenData(TStutzenTyp::stGewinde, 0).Count, 2);
    EXPECT_EQ(summen->GetNenndrueckeText(), u"PN 10 und PN 16"_s);
    EXPECT_EQ(summen->GetMinDimension(TStutzenTyp::stFlansch), 50);
    EXPECT_EQ(summen->GetMaxDimensionText(TStutzenTyp::stGewinde), u"DN 25"_s);
    // A type without nozzles.
    EXPECT_EQ(summen->GetMinDimension(TStutzenTyp::stMuffe), 999999);
    EXPECT_EQ(summen->GetMaxDimension(TStutzenTyp::stMuffe), 0);
}

TEST_F(K40StutzenSummen, ADisabledAutomaticNozzleIsLeftOutAnInvalidNozzleStopsTheCount)
{
    auto* autoList = modul.AddChild<Tk40VerAutoStutzenList>();
    Tk40Stutzen* auto0 = Add(TStutzenTyp::stMuffe, 25, TNenndruckTyp::pnNone, autoList);
    // Leaving out a disabled automatic nozzle is not an error: AddAll() still returns true for its
    // list.
    auto0->SVEnabled()->SetTypedValue(false);
    Tk40Stutzen* extra = Add(TStutzenTyp::stMuffe, 50, TNenndruckTyp::pnNone);
    // Disabling an extra nozzle does not exclude it; its DN 50 is the one entry expected below.
    extra->SVEnabled()->SetTypedValue(false);
    summen->Clear();
    ASSERT_TRUE(AddAll(*summen, autoList));
    ASSERT_TRUE(AddAll(*summen));
    ASSERT_EQ(summen->GetStutzenDataCount(TStutzenTyp::stMuffe), 1);
    EXPECT_EQ(summen->GetStutzenData(TStutzenTyp::stMuffe, 0).Dim, 50);

    // This nozzle gets no type, dimension or pressure. It sits behind a valid one, so AddAll()
    // returns false only when it reaches the second item.
    list->Add(); // not validated yet
    Tk40StutzenSummen other;
    EXPECT_FALSE(AddAll(other));
}

TEST_F(K40StutzenSummen, TotalsAddUpWithTheirExtremesAndPressures)
{
    Add(TStutzenTyp::stFlansch, 50, TNenndruckTyp::pn16);
    Tk40StutzenSummen first;
    ASSERT_TRUE(AddAll(first));
    // Empties the list so that second counts only the nozzles added next; first keeps the totals
    // it has already taken.
    list->DeleteAll();
    Add(TStutzenTyp::stFlansch, 25, TNenndruckTyp::pn06);
    Add(TStutzenTyp::stFlansch, 50, TNenndruckTyp::pn16);
    Tk40StutzenSummen second;
    ASSERT_TRUE(AddAll(second));
    // The names differ in case and order on purpose: the text expected below, "a, B", is sorted
    // ignoring case, and "b" is dropped as a repeat of "B".
    second.AddFlanschArmatur(u"B"_s);
    second.AddFlanschArmatur(u"a"_s);
    second.AddFlanschArmatur(u"b"_s);

    // Merging adds the counts of equal keys, 1 + 1 = 2 for 5016, and puts the new key 2506 (25 *
    // 100 + 6) in front. The minimum falls from 50 to 25.
    first.AddStutzenSummenData(second);
    ASSERT_EQ(first.GetStutzenDataCount(TStutzenTyp::stFlansch), 2);
    EXPECT_EQ(first.GetStutzenData(TStutzenTyp::stFlansch, 0).Dim, 2506);
    EXPECT_EQ(first.GetStutzenData(TStutzenTyp::stFlansch, 1).Count, 2);
    EXPECT_EQ(first.GetMinDimension(TStutzenTyp::stFlansch), 25);
    EXPECT_EQ(first.GetMinDimensionText(TStutzenTyp::stFlansch), u"DN 25"_s);
    EXPECT_EQ(first.GetNenndrueckeText(), u"PN 06 und PN 16"_s);
    EXPECT_EQ(first.GetFlanschArmaturenText(), u"a, B"_s);
    // Clear() must also drop the pressures and the fitting names, not just the counts per type.
    first.Clear();
    EXPECT_EQ(first.GetStutzenDataCount(TStutzenTyp::stFlansch), 0);
    EXPECT_EQ(first.GetNenndrueckeText(), QString());
    EXPECT_EQ(first.GetFlanschArmaturenText(), QString());
}

TEST(K40AutoStuClassList, EqualComparesThePairsInOrder)
{
    Tk40AutoStuClassList a;
    a.Add(TypeOf<Tk40VierkantDependVerbindungAutoStutzen>(), 0);
    a.Add(TypeOf<Tk40VerEntleerungAutoStutzen>(), 1);
    EXPECT_EQ(a.GetCount(), 2);
    // The class is compared by address, so the list has to hand back the very type object that
    // TypeOf yields.
    EXPECT_EQ(a.GetAutoStuClass(1), &TypeOf<Tk40VerEntleerungAutoStutzen>());
    EXPECT_EQ(a.GetAutoStuID(1), 1);
    Tk40AutoStuClassList same = a;
    EXPECT_TRUE(a.Equal(same));
    // Same classes in the same order; only the second ID differs, 2 instead of 1.
    Tk40AutoStuClassList otherID;
    otherID.Add(TypeOf<Tk40VierkantDependVerbindungAutoStutzen>(), 0);
    otherID.Add(TypeOf<Tk40VerEntleerungAutoStutzen>(), 2);
    EXPECT_FALSE(a.Equal(otherID));
    // The same two pairs in reverse order are unequal, so the order of adding matters.
    Tk40AutoStuClassList swapped;
    swapped.Add(TypeOf<Tk40VerEntleerungAutoStutzen>(), 1);
    swapped.Add(TypeOf<Tk40VierkantDependVerbindungAutoStutzen>(), 0);
    EXPECT_FALSE(a.Equal(swapped));
    // Matches the first pair of a, so only the difference in length can make the two unequal.
    Tk40AutoStuClassList shorter;
    shorter.Add(TypeOf<Tk40VierkantDependVerbindungAutoStutzen>(), 0);
    EXPECT_FALSE(a.Equal(shorter));
    a.Clear();
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_TRUE(a.Equal(Tk40AutoStuClassList{}));
}

TEST(K40AutoStuClassList, TheValueCommitsTheListItIsGiven)
{
    TestModul modul;
    auto* holder = modul.AddChild<Tk40VerExtraStutzenList>();
    // Declared after modul and therefore destroyed before it, so the holder is still there while
    // the value exists.
    TSVAutoStuClassList value(holder);
    Tk40AutoStuClassList list;
    list.Add(TypeOf<Tk40VerEntleerungAutoStutzen>(), 0);
    value.SetTypedValue(list);
    // Checks the content pair by pair, not whether it is the same list object.
    EXPECT_TRUE(value.TypedValue().Equal(list));
    EXPECT_TRUE(value.IsValid());
}

} // namespace
} // namespace k40::test
