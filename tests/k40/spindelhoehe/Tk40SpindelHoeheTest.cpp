// The spindle heights of one side: bands merged within the tolerances, the nozzles counted per
// band, the proposal, the choice list and the chosen height, through the real value handler.

#include "k40/K40Fixtures.h"
#include "TestSupport.h"

#include "k40/intf/Ik40SpindelHoeheStutzen.h"
#include "k40/spindelhoehe/Tk40SpindelHoehe.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/util/Format.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {

/// A nozzle with a valve as the spindle heights read it; its values are what the test sets.
class TestSHStutzen : public nlib::TNLNode, public Ik40SpindelHoeheStutzen {
    NL_OBJECT(TestSHStutzen, nlib::TNLNode)
public:
    // Each value gets this node as owner and the same accepting event from Ok(), so the validators
    // a real nozzle would run play no part here.
    explicit TestSHStutzen(nlib::TNLCustomNode* parent = nullptr)
        : nlib::TNLNode(parent), Seite(new nlib::TNLSVSide(this, Ok(), true)), Bogen(new tdb40::Tk40SVBogenMode(this, Ok(), true)),
          MinHoehe(new nlib::TNLSVDouble(this, Ok(), true)), SollSpindel(new nlib::TNLSVDouble(this, Ok(), true)),
          Soll(new nlib::TNLSVDouble(this, Ok(), true)), Hoehen(new nlib::TNLSVDoubleEnum(this, Ok())),
          Typ(new tdb40::TSVStutzenTyp(this, Ok(), true)), Nr(new nlib::TNLSVInteger(this, Ok(), true))
    {
    }
    // Accepts without writing a value, so what the test set stays as it is through an update.
    void Valid(nlib::TNLSuperValue*, bool& AValid) { AValid = true; }
    nlib::TNLValidateEvent Ok() { return nlib::TNLValidateEvent(this, &TestSHStutzen::Valid); }

    nlib::TNLSVSide* GetSVVerteilerSeite() const override { return Seite; }
    tdb40::Tk40SVBogenMode* GetSVBogenMode() const override { return Bogen; }
    nlib::TNLSVDouble* GetSVMinSpindelHoehe() const override { return MinHoehe; }
    nlib::TNLSVDouble* GetSVSollSpindelHoehe() const override { return SollSpindel; }
    nlib::TNLSVDouble* GetSVSollHoehe() const override { return Soll; }
    nlib::TNLSVDoubleEnum* GetSVDefaultSpindelHoeheEnum() const override { return Hoehen; }
    tdb40::TSVStutzenTyp* GetSVStutzenTyp() const override { return Typ; }
    nlib::TNLSVInteger* GetSVStutzenNr() const override { return Nr; }

    nlib::TNLSVSide* Seite;
    tdb40::Tk40SVBogenMode* Bogen;
    nlib::TNLSVDouble* MinHoehe;
    nlib::TNLSVDouble* SollSpindel;
    nlib::TNLSVDouble* Soll;
    nlib::TNLSVDoubleEnum* Hoehen;
    tdb40::TSVStutzenTyp* Typ;
    nlib::TNLSVInteger* Nr;
};

/// The primary side over the nozzles the test hands it.
class TestSpindelHoehe : public Tk40PrimarySpindelHoehe {
    NL_OBJECT(TestSpindelHoehe, Tk40PrimarySpindelHoehe)
public:
    using Tk40PrimarySpindelHoehe::Tk40PrimarySpindelHoehe;
    bool IterateValidStutzenIntf(nlib::TNLSuperValue*, const Tk40SpindelHoeheStutzenMethod& AMethod) override
    {
        // AMethod sets the flag to end the walk. The result is then false, even if the flag came
        // with the last nozzle; an empty list gives true.
        bool abort = false;
        for (size_t i = 0; i < Stutzen.size() && !abort; ++i)
            AMethod(Stutzen[i], abort);
        return !abort;
    }
    // Plain pointers without ownership: Neu makes the nozzles as children of the module, which
    // deletes them in TearDown.
    std::vector<TestSHStutzen*> Stutzen;
};

namespace {

using nlib::TNLSuperValue;
using namespace tdb40;

// The module holds the side and its nozzles as siblings; the side reaches the nozzles through its
// Stutzen list and not through the tree.
class K40SpindelHoehe : public ::testing::Test, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        // The default format settings are shared by the whole process, so they are kept here for
        // TearDown. German settings are needed because the expected texts have a decimal comma, as
        // in "205,0".
        m_format = nlib::DefaultFormatSettings();
        nlib::SetDefaultFormatSettings(nlib::TFormatSettings::DeDE());
        hoehe = modul.AddChild<TestSpindelHoehe>();
        ASSERT_TRUE(Change([&] {
            // Different tolerances per connection type let the width of a band show which one was
            // used: a single threaded height gives ±4, a flanged one ±10.
            hoehe->GetSVFlanschToleranz()->SetTypedValue(10);
            hoehe->GetSVGewindeToleranz()->SetTypedValue(4);
            hoehe->GetSVPressfToleranz()->SetTypedValue(2);
        }));
    }
    void TearDown() override
    {
        // The nodes go while the German settings still hold; the former settings come back last,
        // so that later tests do not inherit the comma.
        modul.DeleteAll();
        nlib::SetDefaultFormatSettings(m_format);
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    /// A nozzle of the type and number reaching the heights, needing at least the minimum.
    TestSHStutzen* Neu(TStutzenTyp ATyp, int32_t ANr, std::initializer_list<double> AHoehen, double AMin = 0)
    {
        auto* s = modul.AddChild<TestSHStutzen>();
        // The nozzle joins the list before the update runs, so the walk over Stutzen within that
        // update already meets it.
        hoehe->Stutzen.push_back(s);
        EXPECT_TRUE(Change([&] {
            // The stand-in's nozzles are a plain list no value carries: the side's values that
            // walk it are marked, as a real side's are by the nozzle list the nozzle joins.
            hoehe->GetSVMinHoehe()->SetIsChanged(true);
            hoehe->SVSpindelHoeheItemList()->SetIsChanged(true);
            s->Typ->SetTypedValue(ATyp);
            s->Nr->SetTypedValue(ANr);
            s->MinHoehe->SetTypedValue(AMin);
            // Above without a bend is the neutral start: the last test shows that such a nozzle
            // counts for the primary and the secondary side alike.
            s->Seite->SetTypedValue(nlib::TNLSide::Above);
            s->Bogen->SetTypedValue(Tk40BogenMode::None);
            for (double h : AHoehen)
                s->Hoehen->Add(h, nlib::Format(u"%.0f", {h}));
        }));
        return s;
    }
    TestModul modul;
    TestSpindelHoehe* hoehe = nullptr;
    nlib::TFormatSettings m_format;
};

TEST_F(K40SpindelHoehe, TwoFlangedNozzlesWithinTheToleranceShareOneBand)
{
    // With tolerance 10 the nozzles span 190 to 210 and 200 to 220. The spans overlap and merge
    // into 190 to 220, which is 205 ±15.
    Neu(TStutzenTyp::stFlansch, 1, {200});
    Neu(TStutzenTyp::stFlansch, 2, {210});
    // A nozzle whose target spindle height was set by hand takes no part.
    TestSHStutzen* hand = Neu(TStutzenTyp::stFlansch, 3, {400});
    ASSERT_TRUE(Change([&] { hand->SollSpindel->SetTypedValue(400); }));
    // The tolerance is 10 already since SetUp, so the number does not change; the explicit mark is
    // what has the bands worked out again.
    ASSERT_TRUE(Change([&] { hoehe->GetSVFlanschToleranz()->SetTypedValue(10); hoehe->GetSVFlanschToleranz()->SetIsChanged(true); }));
    Tk40SVSpindelHoeheItemList* list = hoehe->SVSpindelHoeheItemList();
    ASSERT_EQ(list->Count(), 1);
    Tk40SpindelHoeheItem* band = list->Items(0);
    EXPECT_DOUBLE_EQ(band->Hoehe(), 205);
    EXPECT_DOUBLE_EQ(band->Toleranz(), 15);
    // The band's limits lie half its tolerance from the middle: 205 - 7.5 and 205 + 7.5.
    EXPECT_DOUBLE_EQ(band->MinHoehe(), 197.5);
    EXPECT_DOUBLE_EQ(band->MaxHoehe(), 212.5);
    // Height and tolerance have one decimal, and a separator follows every nozzle number, the last
    // one too. Number 3 is missing because its height was set by hand.
    EXPECT_EQ(band->GetName(), u"205,0 ±15,0  1, 2, "_s);
    EXPECT_EQ(hoehe->GetCount(), 1);
    EXPECT_EQ(hoehe->GetItem(0), band);
    EXPECT_DOUBLE_EQ(hoehe->SVDefaultHoehe()->TypedValue(), 205);
    EXPECT_EQ(hoehe->SVHoeheItem()->TypedValue(), band->GetName());
    EXPECT_DOUBLE_EQ(hoehe->GetSVHoehe()->TypedValue(), 205);
    // The search compares with the middle of the band and not with its width: 0.005 away still
    // matches, 0.02 away does not, although both lie well within ±15.
    EXPECT_EQ(list->IndexOf(205.005), 0);
    EXPECT_EQ(list->IndexOf(205.02), -1);
}

TEST_F(K40SpindelHoehe, TheProposalIsTheBandOfMostNozzlesAboveTheMinimum)
{
    // All six nozzles reach both heights, so the count is a tie of six to six and the minimum has
    // to decide. Nozzle 1 alone needs 180, which rules out band 150.
    for (int32_t i = 1; i <= 3; ++i)
        Neu(TStutzenTyp::stGewinde, i, {150, 250}, i == 1 ? 180 : 0);
    for (int32_t i = 4; i <= 6; ++i)
        Neu(TStutzenTyp::stGewinde, i, {150, 250});
    ASSERT_TRUE(Change([&] { hoehe->GetSVGewindeToleranz()->SetTypedValue(4); hoehe->GetSVGewindeToleranz()->SetIsChanged(true); }));
    ASSERT_EQ(hoehe->SVSpindelHoeheItemList()->Count(), 2);
    // The side's minimum is the largest among its nozzles: 180 against five zeros.
    EXPECT_DOUBLE_EQ(hoehe->GetSVMinHoehe()->TypedValue(), 180);
    EXPECT_DOUBLE_EQ(hoehe->SVDefaultHoehe()->TypedValue(), 250);
    // The choices, as the inspector finds them: band 150, the minimum text, band 250.
    QStringList auswahl;
    ASSERT_TRUE(nlib::RttiPropertyLookup(hoehe, u"SVHoeheItem", auswahl));
    // Two bands and the minimum text, ordered by height, so 180 stands between 150 and 250.
    ASSERT_EQ(auswahl.size(), 3);
    // Just the start is compared, since the nozzle numbers follow it.
    EXPECT_TRUE(auswahl[0].startsWith(u"150,0 ±4,0  "_s));
    EXPECT_EQ(auswahl[1], u"180,0 mm Mindesthöhe"_s);
    EXPECT_TRUE(auswahl[2].startsWith(u"250,0 ±4,0  "_s));

    // The minimum text chosen by the user follows the minimum; the height reads its first word.
    ASSERT_TRUE(Change([&] { hoehe->SVHoeheItem()->SetTypedValue(auswahl[1]); }));
    // The first word "180,0" is read with the German decimal comma.
    EXPECT_DOUBLE_EQ(hoehe->GetSVHoehe()->TypedValue(), 180);
    ASSERT_TRUE(Change([&] { hoehe->Stutzen[0]->MinHoehe->SetTypedValue(190); hoehe->GetSVMinHoehe()->SetIsChanged(true); }));
    EXPECT_EQ(hoehe->SVHoeheItem()->TypedValue(), u"190,0 mm Mindesthöhe"_s);
    EXPECT_DOUBLE_EQ(hoehe->GetSVHoehe()->TypedValue(), 190);
    // A text whose first word is no number keeps the height.
    ASSERT_TRUE(Change([&] { hoehe->SVHoeheItem()->SetTypedValue(u"hoch oben"_s); }));
    EXPECT_DOUBLE_EQ(hoehe->GetSVHoehe()->TypedValue(), 190);
}

TEST_F(K40SpindelHoehe, ExtraNozzlesCountBySideAndBend)
{
    TestSHStutzen* s = Neu(TStutzenTyp::stFlansch, 1, {100});
    // Left counts for the primary side with C0 and Right for the secondary with C180; without a
    // bend Left counts for neither, and on Front C0 does not help.
    const struct {
        nlib::TNLSide seite;
        Tk40BogenMode bogen;
        bool primaer, sekundaer;
    } faelle[] = {
        {nlib::TNLSide::Above, Tk40BogenMode::None, true, true},
        {nlib::TNLSide::Left, Tk40BogenMode::C0, true, false},
        {nlib::TNLSide::Right, Tk40BogenMode::C180, false, true},
        {nlib::TNLSide::Left, Tk40BogenMode::None, false, false},
        {nlib::TNLSide::Front, Tk40BogenMode::C0, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.seite) * 10 + int(f.bogen));
        ASSERT_TRUE(Change([&] {
            s->Seite->SetTypedValue(f.seite);
            s->Bogen->SetTypedValue(f.bogen);
        }));
        bool zaehlt = false;
        // The return value says that the question was answered; whether the nozzle counts comes
        // back in zaehlt.
        ASSERT_TRUE(hoehe->ValidExtraStutzenCounts(s, true, zaehlt));
        EXPECT_EQ(zaehlt, f.primaer);
        // The variable still holds the primary answer, so the call must write false as well: for
        // Left with C0 it goes from true to false.
        ASSERT_TRUE(hoehe->ValidExtraStutzenCounts(s, false, zaehlt));
        EXPECT_EQ(zaehlt, f.sekundaer);
    }
}

} // namespace

// The empty body names no fields, unlike a class that stores one and lists it there with Field and
// IO.
NL_REGISTER_CLASS(TestSHStutzen, "K40SpindelHoeheTest") {}
NL_REGISTER_CLASS(TestSpindelHoehe, "K40SpindelHoeheTest") {}

} // namespace k40::test

namespace kp7test {
void RegisterSpindelHoeheTestTypes()
{
    RegisterSamplePhase<k40::test::TestSHStutzen, k40::test::TestSpindelHoehe>(u"K40SpindelHoeheTest");
}
} // namespace kp7test
