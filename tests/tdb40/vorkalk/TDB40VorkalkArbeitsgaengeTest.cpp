/*
 * Checks the step that makes nozzles: its name, its two function groups, and the name and unit of
 * each function. ExpectFuncs sees a group through ITDB40MathFuncGrp alone, so one helper serves
 * both groups whatever their class.
 */
#include <gtest/gtest.h>

#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/vorkalk/TDB40VorkalkStutzen.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

// What one function should report; the position in the vector is the index passed to GetFunc.
struct FuncRow {
    QString name;
    QString unit;
};

/// The interval, then the functions with their names and units, through ITDB40MathFuncGrp.
void ExpectFuncs(ITDB40MathFuncGrp& grp, const std::vector<FuncRow>& rows)
{
    // A failed ASSERT leaves this helper, not the calling test, which goes on with its next check.
    ASSERT_NE(grp.GetInterval(), nullptr);
    ASSERT_EQ(grp.GetFuncCount(), int32_t(rows.size()));
    for (int32_t i = 0; i < int32_t(rows.size()); ++i) {
        SCOPED_TRACE(rows[size_t(i)].name.toStdString());
        ASSERT_NE(grp.GetFunc(i), nullptr);
        EXPECT_EQ(grp.GetFunc(i)->Name(), rows[size_t(i)].name);
        EXPECT_EQ(grp.GetFunc(i)->UnitExpr(), rows[size_t(i)].unit);
    }
    // The indexes just outside the range, the count itself and -1, have to give null.
    EXPECT_EQ(grp.GetFunc(int32_t(rows.size())), nullptr);
    EXPECT_EQ(grp.GetFunc(-1), nullptr);
}

TEST(TDB40VorkalkArbeitsgaenge, NozzleMakingStepHasWeldingAndSaddleCutting)
{
    TTDB40VorkalkArbeitsgangStutzenAnfertigen step;
    step.SetArbeitsgangNr(3);
    // The number is padded to two places, so 3 is preceded by a blank.
    EXPECT_EQ(step.Name(), u" 3 Stutzen Anfertigen"_s);
    EXPECT_EQ(step.GetSegmentID(), 105);
    ASSERT_EQ(step.GetCount(), 2);
    EXPECT_EQ(step.GetItem(2), nullptr);
    EXPECT_EQ(step.GetItem(0), step.RohrSchweissen());
    EXPECT_EQ(step.GetItem(1), step.SattelBrennen());
    EXPECT_EQ(step.GetItem(0)->Name(), u"Rohr Schweißen (Automat)"_s);
    EXPECT_EQ(step.GetItem(1)->Name(), u"Sattel brennen"_s);
    // The group answers segment 0 although the step holding it answers 105.
    EXPECT_EQ(step.RohrSchweissen()->GetSegmentID(), 0);
    ExpectFuncs(*step.RohrSchweissen(), {{u"Rüstzeit pro Dim"_s, u"IndMinute"_s},
                                         {u"Rüstzeit pro Schweißvorgang"_s, u"IndMinute"_s},
                                         {u"Rüstzeit pro Schweißvorgang Bogen"_s, u"IndMinute"_s},
                                         {u"Überlappung"_s, u"mm"_s}});
    ExpectFuncs(*step.SattelBrennen(), {{u"Rüstzeit pro Dim"_s, u"IndMinute"_s},
                                        {u"Rüstzeit"_s, u"IndMinute"_s},
                                        {u"Hauptzeit"_s, u"IndMinute"_s}});
    // GetInterval has to deliver the pipe dimension kind; with another class the cast gives null.
    EXPECT_NE(dynamic_cast<TTDB40RohrDimInterval*>(step.RohrSchweissen()->GetInterval()), nullptr);
    EXPECT_EQ(TTDB40VorkalkArbeitsgangBrennschneiden().ArbeitsgangTyp(), TTDB40VorkalkArbeitsgangTyp::Brennschneiden);
    EXPECT_EQ(TTDB40VorkalkArbeitsgangBrennschneiden().GetCount(), 0);
}

} // namespace
