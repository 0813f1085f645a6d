/*
 * Checks how a nozzle's connection to a round tube is chosen, and the saddle allowance that goes
 * with the nominal size. The choice takes the limits stored for a material and nozzle kind,
 * compares them with the angle given by the two diameters, and lets height and nominal size force
 * one family of connections. The first tests pass plain numbers to the group. The later ones use a
 * document, where linked tube dimensions feed the same decision through read-only style test
 * properties and sampled values give the allowance.
 */
#include <gtest/gtest.h>

#include "tdb40/param/ParamSample.h"
#include "TestSupport.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TValue.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40ParamRundrohr.h"

using namespace Qt::StringLiterals;
using namespace tdb40;
using T = tdb40::TRundrohrAnschlussTyp;

namespace {

// The first four limits are angles in degrees and rise from 30 to 70, which gives each connection
// type a band of its own. The last three are the forcing limits, and all of them are inclusive: a
// nominal size of 25, a chamber height of 1000 or a total height of 2000 already triggers the
// rule.
void SetLimits(TTDB40AnschlussTypParam& p)
{
    p.SetAufgesetztOhneSattel(30);
    p.SetDurchgefuehrtOhneSattel(40);
    p.SetDurchgefuehrtMitSattel(60);
    p.SetAufgesetztMitSattel(70);
    p.SetImmerDurchgefuehrtBisDimWert(25);
    p.SetImmerAufgesetztAbKammerhoehe(1000);
    p.SetImmerAufgesetztAbGesamthoehe(2000);
}

// Unless a rule forces the family, the angle is compared with the rising limits and the first one
// it does not exceed decides. An angle above the last limit means equal diameters.
TEST(TDB40ParamRundrohr, ConnectionTypesFollowTheAngleAndTheForcedRules)
{
    TTDB40AnschlussTypParamGrp grp;
    SetLimits(*grp.Stahl()->Flansch());
    struct Case {
        double kammerHoehe;
        double stuDurchm;
        int32_t dn;
        T expected;
    };
    // With a chamber diameter of 200 the angle is asin(stuDurchm / 200). For 120 that is asin(0.6)
    // = 36.87, above 30 but within 40, so the result is Durchgef. For 250 the ratio 1.25 lies
    // outside the domain of the arcsine, and the answer must still be Gleich.
    const Case cases[] = {
        {500, 60, 50, T::Aufgesetzt},        // 17.46
        {500, 120, 100, T::Durchgef},        // 36.87
        {500, 160, 150, T::DurchgefSattel},  // 53.13
        {500, 185, 150, T::AufgesetztSattel}, // 67.67
        {500, 200, 200, T::Gleich},          // 90
        {500, 250, 200, T::Gleich},          // wider than the tube
        // Forced through: the saddle limit is AufgesetztMitSattel, so 53.13 and 67.67 still
        // give a saddle and only 71.81 gives equal diameters.
        {500, 160, 25, T::DurchgefSattel},
        {500, 185, 25, T::DurchgefSattel},
        {500, 190, 25, T::Gleich},
        {500, 60, 25, T::Durchgef},
        // Forced set-on by the chamber height, and by the total height.
        {1000, 120, 100, T::AufgesetztSattel},
        {1000, 60, 100, T::Aufgesetzt},
        {1000, 190, 100, T::Gleich},
        // Both forced: set-on wins.
        {1000, 120, 25, T::AufgesetztSattel},
    };
    // The nozzle height of 300 brings the total to 800 or 1300, below the limit of 2000, so in
    // this loop only the chamber height can force set-on.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kammerHoehe << " " << c.stuDurchm << " DN " << c.dn);
        EXPECT_EQ(grp.GetRundrohrAnschlussTyp(TWerkstoffTyp::wsStahl, TStutzenTyp::stFlansch, 200, c.kammerHoehe,
                                              c.stuDurchm, c.dn, 300),
                  c.expected);
    }
    // The total height forces set-on from its limit on: 900 + 1100 = 2000.
    EXPECT_EQ(grp.GetRundrohrAnschlussTyp(TWerkstoffTyp::wsStahl, TStutzenTyp::stFlansch, 200, 900, 120, 100, 1100),
              T::AufgesetztSattel);
    // One less gives a total of 1999, so nothing is forced and the angle of 36.87 decides again.
    EXPECT_EQ(grp.GetRundrohrAnschlussTyp(TWerkstoffTyp::wsStahl, TStutzenTyp::stFlansch, 200, 900, 120, 100, 1099),
              T::Durchgef);
    // No limits exist for this material, nor for the two nozzle kinds that follow. The result
    // falls back to Aufgesetzt, although 53.13 degrees would give DurchgefSattel with the steel
    // flange limits.
    EXPECT_EQ(grp.GetRundrohrAnschlussTyp(TWerkstoffTyp::wsNone, TStutzenTyp::stFlansch, 200, 500, 160, 150, 300),
              T::Aufgesetzt);
    EXPECT_EQ(grp.GetRundrohrAnschlussTyp(TWerkstoffTyp::wsStahl, TStutzenTyp::stEntleerung, 200, 500, 160, 150, 300),
              T::Aufgesetzt);
    EXPECT_EQ(grp.GetRundrohrAnschlussTyp(TWerkstoffTyp::wsStahl, TStutzenTyp::stNone, 200, 500, 160, 150, 300),
              T::Aufgesetzt);
    // The limits of steel flanges do not reach stainless flanges, whose limits are all 0.
    EXPECT_EQ(grp.GetRundrohrAnschlussTyp(TWerkstoffTyp::wsEdelstahl, TStutzenTyp::stFlansch, 200, 500, 60, 50, 300),
              T::Gleich);
}

TEST(TDB40ParamRundrohr, WithAllLimitsZeroEveryNozzleIsForcedSetOn)
{
    TTDB40AnschlussTypParamGrp grp;
    // A height of 0 already reaches a limit of 0, so unset height limits force set-on for heights
    // from 0 up.
    EXPECT_TRUE(grp.GetForceAufgesetzt(TWerkstoffTyp::wsStahl, TStutzenTyp::stRohr, 0, 0));
    EXPECT_TRUE(grp.GetForceDurchgefuehrt(TWerkstoffTyp::wsStahl, TStutzenTyp::stRohr, 0));
    // The nominal size rule works the other way, as an upper bound: 0 is within the limit 0, but 1
    // is not.
    EXPECT_FALSE(grp.GetForceDurchgefuehrt(TWerkstoffTyp::wsStahl, TStutzenTyp::stRohr, 1));
    // Without a parameter record neither rule applies, and the overload that takes the record
    // itself accepts null.
    EXPECT_FALSE(grp.GetForceAufgesetzt(TWerkstoffTyp::wsNone, TStutzenTyp::stRohr, 0, 0));
    EXPECT_FALSE(grp.GetForceDurchgefuehrt(TWerkstoffTyp::wsStahl, TStutzenTyp::stBohrung, 0));
    EXPECT_FALSE(TTDB40AnschlussTypParamGrp::GetForceAufgesetzt(nullptr, 0, 0));
    // Angle 0 is within the set-on limit 0; anything wider is equal diameters.
    EXPECT_EQ(grp.GetRundrohrAnschlussTyp(TWerkstoffTyp::wsStahl, TStutzenTyp::stRohr, 200, 500, 0, 0, 100),
              T::Aufgesetzt);
    // asin(60 / 200) = 17.46 exceeds both the set-on limit and the saddle limit, which are 0.
    EXPECT_EQ(grp.GetRundrohrAnschlussTyp(TWerkstoffTyp::wsStahl, TStutzenTyp::stRohr, 200, 500, 60, 50, 100),
              T::Gleich);
}

TEST(TDB40ParamRundrohr, MaterialRecordsHoldTheSevenKindsWithPaddedNames)
{
    TTDB40AnschlussTypParamGrp grp;
    EXPECT_EQ(grp.Name(), u"Stutzen Anschlusstyp"_s);
    ASSERT_EQ(grp.GetCount(), 2);
    EXPECT_EQ(grp.GetItem(0)->Name(), u"Stahl"_s);
    EXPECT_EQ(grp.GetItem(1)->Name(), u"Edelstahl"_s);
    EXPECT_EQ(grp.GetItem(2), nullptr);
    // The trailing spaces belong to the names and are compared exactly. They fill the shorter
    // names to the 12 characters of Pressfitting, while LosFlansch comes to 15.
    const QString names[] = {u"Flansch     "_s, u"LosFlansch     "_s, u"Gewinde     "_s, u"Rohr        "_s,
                             u"Nutrohr     "_s, u"Pressfitting"_s,   u"Muffe       "_s};
    // The casts give both list elements the same pointer type, which the braced list needs.
    for (TTDB40AnschlussTypParamWerkstoff* w :
         {static_cast<TTDB40AnschlussTypParamWerkstoff*>(grp.Stahl()), static_cast<TTDB40AnschlussTypParamWerkstoff*>(grp.Edelstahl())}) {
        ASSERT_EQ(w->GetCount(), 7);
        for (int32_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            auto* p = static_cast<TTDB40AnschlussTypParam*>(w->GetItem(i));
            // Kind values start one above the child index, because stNone has no record. Access by
            // index and by kind must lead to the same object.
            EXPECT_EQ(p->StutzenTyp(), TStutzenTyp(i + 1));
            EXPECT_EQ(p->Name(), names[i]);
            EXPECT_EQ(w->GetAnschlussTypParam(TStutzenTyp(i + 1)), p);
        }
        EXPECT_EQ(w->GetItem(7), nullptr);
        EXPECT_EQ(w->GetAnschlussTypParam(TStutzenTyp::stNone), nullptr);
        EXPECT_EQ(w->GetAnschlussTypParam(TStutzenTyp::stEntleerung), nullptr);
    }
    EXPECT_EQ(grp.GetAnschlussTypParam(TWerkstoffTyp::wsEdelstahl, TStutzenTyp::stGewinde), grp.Edelstahl()->Gewinde());
    EXPECT_EQ(grp.GetAnschlussTypParam(TWerkstoffTyp::wsNone, TStutzenTyp::stGewinde), nullptr);
    // The name depends on the nozzle kind, which a record created on its own does not have.
    EXPECT_TRUE(TTDB40AnschlussTypParam().Name().isEmpty());

    // The inspector order differs from the stored order.
    QStringList shown;
    for (const nlib::PropertyInfo* p : nlib::TypeOf<TTDB40AnschlussTypParam>().Properties())
        shown << p->Name();
    EXPECT_EQ(shown, (QStringList{u"ImmerAufgesetztAbKammerhoehe"_s, u"ImmerAufgesetztAbGesamthoehe"_s,
                                  u"ImmerDurchgefuehrtBisDimWert"_s, u"AufgesetztOhneSattel"_s,
                                  u"DurchgefuehrtOhneSattel"_s, u"DurchgefuehrtMitSattel"_s,
                                  u"AufgesetztMitSattel"_s}));
    QStringList stored;
    for (const nlib::FieldInfo* f : nlib::TypeOf<TTDB40AnschlussTypParam>().Fields())
        if (f->IsStored())
            stored << f->Name();
    // The angle limits come first here, while the list above starts with the forcing rules.
    EXPECT_EQ(stored.first(), u"FAufgesetztOhneSattel"_s);
    EXPECT_EQ(stored.size(), 7);
}

// The group takes both diameters and the nominal size from linked dimensions, and the heights from
// its own test fields. Each result is also read by property name, as an inspector would see it.
TEST(TDB40ParamRundrohr, TestPropertiesShowTheAngleAndTheTypes)
{
    tdb40::test::TParamSampleDoc doc;
    TRohrDimensionList& dims = *doc.Root().BasicGrp()->DimensionGrp()->RohrDimensionList();
    TRohrDimension* kammer = dims.Add();
    kammer->SetWert(150);
    kammer->SetDurchm(200);
    TRohrDimension* stutzen = dims.Add();
    stutzen->SetWert(100);
    stutzen->SetDurchm(120);
    TTDB40AnschlussTypParamGrp& grp = *doc.Params().RundrohrParamGrp()->AnschlussTypGrp();
    const nlib::TypeInfo& t = grp.ClassType();
    // The marker text keeps an unregistered property apart from one that returns an empty string,
    // which is a valid result below.
    auto text = [&](const char16_t* property) {
        const nlib::PropertyInfo* p = t.FindProperty(property);
        return p ? p->GetValue(&grp).AsType<QString>() : u"<missing>"_s;
    };

    // Before the dimensions are linked there is no angle to show, and the connection type stays
    // empty instead of naming a fallback.
    EXPECT_EQ(grp.TestWinkel(), 0);
    EXPECT_EQ(text(u"TestAnschlussTypStahlFlansch"), QString());

    grp.TestKammerDimLink()->SetTypedObject(kammer);
    grp.TestStutzenDimLink()->SetTypedObject(stutzen);
    grp.SetTestKammerHoehe(500);
    grp.SetTestStutzenHoehe(300);
    SetLimits(*grp.Stahl()->Flansch());
    SetLimits(*grp.Edelstahl()->Muffe());
    // Equal to the test chamber height, so set-on is forced for this record alone. The steel
    // flange keeps its limit of 1000.
    grp.Edelstahl()->Muffe()->SetImmerAufgesetztAbKammerhoehe(500);
    // asin(120 / 200), from the diameters of the linked dimensions and not from their nominal
    // sizes 150 and 100.
    EXPECT_NEAR(grp.TestWinkel(), 36.8699, 1e-4);
    EXPECT_NEAR(t.FindProperty(u"TestWinkel")->GetValue(&grp).AsType<double>(), 36.8699, 1e-4);
    // No rule applies: the height 500 is below 1000, the total 800 below 2000 and the size 100
    // above 25. The angle lies between 30 and 40.
    EXPECT_EQ(text(u"TestAnschlussTypStahlFlansch"), u"Durchgeführt ohne Sattel"_s);
    // Forced set-on leaves two limits to compare: 36.87 is above 30, so a saddle is needed, and
    // within 70.
    EXPECT_EQ(text(u"TestAnschlussTypEdelstahlMuffe"), u"Aufgesetzt mit Sattel"_s);
    EXPECT_EQ(text(u"TestAnschlussTypStahlLosFlansch"), u"Gleiche Durchmesser"_s) << "limits 0";

    QStringList names;
    for (const nlib::PropertyInfo* p : t.Properties())
        if (p->Name().startsWith(u"TestAnschlussTyp"_s))
            names << p->Name();
    // Seven kinds for each of two materials, with the steel block first, so index 7 starts the
    // stainless one.
    ASSERT_EQ(names.size(), 14);
    EXPECT_EQ(names[0], u"TestAnschlussTypStahlFlansch"_s);
    EXPECT_EQ(names[6], u"TestAnschlussTypStahlMuffe"_s);
    EXPECT_EQ(names[7], u"TestAnschlussTypEdelstahlFlansch"_s);
    const nlib::PropertyInfo* p = t.FindProperty(u"TestAnschlussTypEdelstahlPressfitting");
    EXPECT_EQ(p->Attribute<nlib::CaptionAttribute>()->Caption(), u"Pressfitting"_s);
    EXPECT_EQ(p->Attribute<nlib::CategoryAttribute>()->Category(), u"Testergebnisse Edelstahl"_s);
    EXPECT_EQ(p->Attribute<nlib::CategoryAttribute>()->Sort(), 104);
    EXPECT_EQ(t.FindProperty(u"TestWinkel")->Attribute<nlib::FormatAttribute>()->Format(), u"0.0°"_s);
}

TEST(TDB40ParamRundrohr, SaddleAllowanceIsASampledFunctionOfTheNominalSize)
{
    tdb40::test::TParamSampleDoc doc;
    TTDB40RundrohrParamGrp& rund = *doc.Params().RundrohrParamGrp();
    EXPECT_EQ(rund.GetItem(0), rund.Sattelzugabe());
    EXPECT_EQ(rund.GetItem(1), rund.AnschlussTypGrp());
    EXPECT_EQ(rund.GetItem(2), nullptr);
    TTDB40SattelzugabeParam& s = *rund.Sattelzugabe();
    EXPECT_EQ(s.Name(), u"Sattelzugabe"_s);
    EXPECT_EQ(s.GetSegmentID(), 106);
    ASSERT_EQ(s.GetCount(), 2);
    EXPECT_EQ(s.GetItem(0), s.Interval());
    EXPECT_EQ(s.GetItem(1), s.Zugabe());
    EXPECT_EQ(s.GetItem(2), nullptr);
    // The accessor may return a base type, so the cast checks the class of the object at run time.
    EXPECT_NE(dynamic_cast<TTDB40RohrDimInterval*>(s.Interval()), nullptr);
    EXPECT_EQ(s.GetInterval(), s.Interval());
    EXPECT_EQ(s.GetFuncCount(), 1);
    EXPECT_EQ(s.GetFunc(0), s.Zugabe());
    EXPECT_EQ(s.GetFunc(1), nullptr);
    EXPECT_EQ(s.Zugabe()->Name(), u"Zugabe"_s);
    EXPECT_EQ(s.Zugabe()->UnitExpr(), u"mm"_s);
    EXPECT_EQ(s.Zugabe()->GetInterval(), s.Interval());
    // Two samples on the line y = x / 10, enough to tell interpolation from picking the nearest
    // sample.
    for (auto [x, y] : {std::pair{20.0, 2.0}, std::pair{100.0, 10.0}}) {
        TTDB40Sample* sample = s.Zugabe()->Add();
        sample->SetX(x);
        sample->SetY(y);
    }
    // Halfway between the samples: 2 + (60 - 20) / (100 - 20) * (10 - 2) = 6.
    EXPECT_DOUBLE_EQ(s.Zugabe()->Fx(60), 6);
    // Past the last sample the function gives 0; it neither continues the line to 12.5 nor holds
    // the last value of 10.
    EXPECT_DOUBLE_EQ(s.Zugabe()->Fx(125), 0);
}

} // namespace
