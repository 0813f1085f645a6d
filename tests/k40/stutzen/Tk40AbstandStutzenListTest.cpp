// The rows of distance nozzles: their length values and the three trims.

#include "k40/K40Fixtures.h"

#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/math/TNLSVPoint3D.h"

#include <functional>

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;

/// A primary row: the nozzles at the x positions (first nozzle first), each with its actual
/// distance to its predecessor, a target of that distance and a minimum distance of 10, then
/// the end-distance nozzle at `ende`; set in one update.
class K40Reihe : public ::testing::Test {
protected:
    void Build(const std::vector<double>& xs, double ende)
    {
        row = modul.AddChild<Tk40PrimaryStutzenList>();
        for (size_t i = 0; i < xs.size(); ++i)
            row->Add(&TypeOf<Tk40AbstStutzen>());
        row->Add(&TypeOf<Tk40EndabstandStutzen>());
        TNLSuperValue::BeginUpdate(&modul);
        double prev = 0;
        for (int32_t i = 0; i < row->GetCount(); ++i) {
            const double x = size_t(i) < xs.size() ? xs[size_t(i)] : ende;
            Tk40CustomAbstStutzen* s = row->GetAbstStutzen(i);
            s->SVAbsLoc()->SetTypedValue(nlib::TNLPoint3D{x, 0, 0});
            s->SVIstAbstand()->SetTypedValue(x - prev);
            s->SVSollAbstand()->SetTypedValue(x - prev);
            s->SVMinAbstand()->SetTypedValue(10);
            prev = x;
        }
        ASSERT_TRUE(TNLSuperValue::EndUpdate());
    }
    std::vector<double> Soll() const
    {
        std::vector<double> soll;
        for (int32_t i = 0; i < row->GetCount(); ++i)
            soll.push_back(row->GetAbstStutzen(i)->SVSollAbstand()->TypedValue());
        return soll;
    }

    TestModul modul;
    Tk40PrimaryStutzenList* row = nullptr;
};

TEST_F(K40Reihe, TheLengthsFollowTheLastNozzlesAndTheMinimumDistances)
{
    Build({50, 150, 250}, 400);
    EXPECT_EQ(row->SVLaenge()->TypedValue(), 400);
    EXPECT_EQ(row->SVLaengeOhneLiEnde()->TypedValue(), 250);
    EXPECT_EQ(row->SVStandardLaenge()->TypedValue(), 40);
    EXPECT_TRUE(row->SVLaenge()->IsValid());
}

TEST_F(K40Reihe, ARowOfTheEndDistanceNozzleAloneIsAsLongAsItsPosition)
{
    Build({}, 120);
    EXPECT_EQ(row->GetStutzenCount(), 0);
    EXPECT_EQ(row->SVLaenge()->TypedValue(), 120);
    EXPECT_EQ(row->SVLaengeOhneLiEnde()->TypedValue(), 0);
}

// Each gap grows by the offset; the rounding rests are carried on, so they do not add up.
TEST_F(K40Reihe, TrimLinearRoundsToWholeMillimetresAndCarriesTheRest)
{
    Build({50, 150, 250, 350}, 500);
    row->TrimLinear(10.4);
    EXPECT_EQ(Soll(), (std::vector<double>{50, 110, 111, 110, 150}));
    // Set by the trim, the targets count as the user's.
    EXPECT_FALSE(row->GetAbstStutzen(1)->SVSollAbstand()->AutoMode());

    row->TrimLinear(-0.5);
    EXPECT_EQ(Soll(), (std::vector<double>{50, 100, 99, 100, 150}));
}

/// A value elsewhere in the module that refuses every update while asked to: the whole change
/// is discarded.
struct Einspruch {
    bool Aktiv = false;
    void Pruefe(nlib::TNLSuperValue* ASender, bool& AValid)
    {
        if (Aktiv)
            ASender->StrictError(QStringLiteral("Abgelehnt"));
        AValid = true;
    }
};

struct Meldungen {
    QStringList Seen;
    void Show(nlib::TNLMessageList* AList, bool& ATakeOver)
    {
        ATakeOver = true;
        for (int32_t i = 0; i < AList->GetCount(); ++i) {
            Seen << AList->GetListItem(i)->Message();
            if (AList->GetListItem(i)->State() == nlib::TNLMessageState::msStrictError)
                ATakeOver = false;
        }
    }
};

// A trim is one update: refused, every target is back as it was, the user's mode too.
TEST_F(K40Reihe, ADiscardedTrimRestoresEveryTarget)
{
    Build({50, 150, 250, 350}, 500);
    Einspruch einspruch;
    Meldungen meldungen;
    auto* knoten = modul.AddChild<nlib::TNLNode>();
    new nlib::TNLSVDouble(knoten, nlib::TNLValidateEvent(&einspruch, &Einspruch::Pruefe));
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul));
    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&meldungen, &Meldungen::Show);
    struct Zuruecksetzen {
        ~Zuruecksetzen() { nlib::SuperValueHandler().OnShowMessages = {}; }
    } zuruecksetzen;
    row->TrimAuto();
    const std::vector<double> vorher = Soll();
    std::vector<bool> automatisch;
    for (int32_t i = 0; i < row->GetCount(); ++i)
        automatisch.push_back(row->GetAbstStutzen(i)->SVSollAbstand()->AutoMode());
    einspruch.Aktiv = true;
    for (const auto& trim : std::vector<std::function<void()>>{[&] { row->TrimLinear(10.4); },
                                                               [&] { row->TrimProportional(2, 50); }}) {
        meldungen.Seen.clear();
        trim();
        ASSERT_FALSE(meldungen.Seen.isEmpty());
        EXPECT_EQ(meldungen.Seen.first(), QStringLiteral("Abgelehnt"));
        EXPECT_EQ(Soll(), vorher);
        for (int32_t i = 0; i < row->GetCount(); ++i)
            EXPECT_EQ(row->GetAbstStutzen(i)->SVSollAbstand()->AutoMode(), automatisch[size_t(i)]) << i;
    }
    // Accepted, the same trim changes the targets.
    einspruch.Aktiv = false;
    row->TrimLinear(10.4);
    EXPECT_NE(Soll(), vorher);
}

TEST_F(K40Reihe, TrimProportionalScalesThePositionsAboutTheLeftEndDistance)
{
    Build({50, 100, 150}, 300);
    row->TrimProportional(2, 50);
    EXPECT_EQ(Soll(), (std::vector<double>{50, 100, 100, 150}));
}

TEST_F(K40Reihe, TrimAutoReturnsEveryTargetButTheFirstToAutomatic)
{
    Build({50, 150}, 300);
    row->TrimLinear(5);
    row->TrimAuto();
    EXPECT_FALSE(row->GetAbstStutzen(0)->SVSollAbstand()->AutoMode());
    EXPECT_TRUE(row->GetAbstStutzen(1)->SVSollAbstand()->AutoMode());
    EXPECT_TRUE(row->GetAbstStutzen(2)->SVSollAbstand()->AutoMode());
}

TEST_F(K40Reihe, TrimsOfTooShortRowsChangeNothing)
{
    Build({50}, 300);
    const std::vector<double> before = Soll();
    row->TrimLinear(10);
    EXPECT_EQ(Soll(), before);
    auto* leer = modul.AddChild<Tk40SecondaryStutzenList>();
    leer->TrimProportional(2, 50);
    leer->TrimLinear(3);
    EXPECT_EQ(leer->GetCount(), 0);
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

// A copy goes through the stored form: the row's nozzles come back with their targets and
// their columns of build-up elements.
TEST_F(K40Reihe, ACopyOfTheRowKeepsItsNozzlesTargetsAndColumns)
{
    Build({50, 150}, 300);
    Tk40AufbauElementGrp* grp = static_cast<Tk40AbstStutzen*>(row->GetListItem(1))->AufbauElementGrp();
    grp->PreviewInsert(0, Tk40AufbauTyp::Lufttopf, QStringLiteral("L"));
    grp->TakeOverPreview();
    auto* copy = static_cast<Tk40PrimaryStutzenList*>(row->Clone(&modul));
    modul.Add(copy);
    ASSERT_EQ(copy->GetCount(), 3);
    EXPECT_NE(dynamic_cast<Tk40EndabstandStutzen*>(copy->GetAbstStutzen(2)), nullptr);
    EXPECT_EQ(copy->GetAbstStutzen(1)->SVSollAbstand()->TypedValue(), 100);
    EXPECT_EQ(copy->GetAbstStutzen(1)->SVAbsLoc()->TypedValue().X, 150);
    EXPECT_EQ(copy->GetListItem(1)->ListMode(), tdb40::Tk40StutzenListMode::Primary);
    Tk40AufbauElementGrp* copied = static_cast<Tk40AbstStutzen*>(copy->GetListItem(1))->AufbauElementGrp();
    ASSERT_EQ(copied->GetAufbauElementCount(), 1);
    EXPECT_EQ(copied->GetAufbauElement(0)->Title(), QStringLiteral("L"));
    EXPECT_EQ(copied->GetAufbauElement(0)->GetCol(), 1);
}

} // namespace
} // namespace k40::test
