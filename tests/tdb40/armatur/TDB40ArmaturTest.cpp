/*
 * Checks a single valve together with the two objects it owns, its kind and its operating element.
 * Sizes set on the valve are passed to the kind, and drawing joins the kind's symbol with that of
 * the element placed at the spindle height. Further tests cover the order of notification and
 * deletion when one of the two is replaced, their copying through the object stream, and the class
 * choices attached to the properties. Most tests start from EquipGlobeValve, which gives the valve
 * a kind and a hand wheel with known sizes.
 */
#include <gtest/gtest.h>

#include "tdb40/armatur/ArmaturSample.h"

#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdb40armaturtest {

using namespace tdb40::test;
using nlib::TNLChangeMode;
using nlib::TNLCustomObject;
using nlib::TNLGraphicGroup;
using nlib::TNLSight;

namespace {

// A valve without its two parts must still answer every query. Lengths come back as 0 and the name
// as an empty text, so callers need no check beforehand.
TEST(Armatur, WithoutKindAndElementEverythingIsZeroAndEmpty)
{
    TTDB40Armatur valve;
    EXPECT_EQ(valve.GetSegmentID(), 104);
    valve.SetBreite(50);
    valve.SetHoehe(60);
    EXPECT_EQ(valve.Breite(), 0) << "ignored without kind";
    EXPECT_EQ(valve.Hoehe(), 0);
    EXPECT_EQ(valve.GetSpindelHoehe(true), 0);
    EXPECT_EQ(valve.DimWert(), 0);
    EXPECT_EQ(valve.Name(), QString());
    EXPECT_EQ(valve.GetCSVData(), u"\"\",,,,,,,,,,,,"_s) << "the quoted name and eleven empty fields";

    // Without a linked dimension the valve's own value is 0, so it matches a dimension of value 0
    // and nothing else. A null argument matches nothing, not even here.
    TCustomDimension zero, one;
    one.SetWert(1);
    EXPECT_TRUE(valve.Filter(&zero));
    EXPECT_FALSE(valve.Filter(&one));
    EXPECT_FALSE(valve.Filter(nullptr));

    // The caller owns the returned group, which is present but empty rather than null.
    std::unique_ptr<TNLGraphicGroup> g(valve.GetGraphic(TNLSight::Front, TSchaltrichtung::RechtsOben, true));
    EXPECT_EQ(g->Count(), 0);
}

TEST(Armatur, SizesPassThroughTheKindAndTheSymbolPutsTheElementAtTheSpindle)
{
    TTDB40Armatur valve;
    // The spindle heights come from half the height plus or minus the offset: 50 + 10 = 60, and 50
    // - 10 = 40 when turned.
    EquipGlobeValve(valve); // Hoehe 100, OffY 10: spindle 60, turned 40
    EXPECT_EQ(valve.ArmaturArt()->Parent(), &valve);
    EXPECT_EQ(valve.Bedienelement()->Parent(), &valve);
    valve.SetBreite(220);
    EXPECT_EQ(valve.ArmaturArt()->Breite(), 220);
    EXPECT_EQ(valve.Hoehe(), 100);

    Tk40ArmaturGraphicData2D data;
    // Gedreht is read by FillGraphicData, so it has to be set before the call. It selects the
    // spindle height 40.
    data.Gedreht = true;
    valve.FillGraphicData(data);
    EXPECT_EQ(data.Breite, 220);
    EXPECT_EQ(data.Hoehe, 100);
    EXPECT_EQ(data.Spindelhoehe, 40);
    EXPECT_EQ(data.Durchflussrichtung, TDurchflussrichtung::None);

    for (const bool gedreht : {false, true}) {
        SCOPED_TRACE(gedreht);
        std::unique_ptr<TNLGraphicGroup> g(valve.GetGraphic(TNLSight::Front, TSchaltrichtung::UntenRechts, gedreht));
        ASSERT_EQ(g->Count(), 2) << "the kind's symbol, then the element's";
        // The order is fixed: the element comes second, which is why index 1 below gives the hand
        // wheel.
        const auto wheel = Shapes(dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(1)));
        ASSERT_FALSE(wheel.empty());
        // The outer rim starts at (r, spindle height).
        EXPECT_NEAR(wheel[0].Points[0].X, 80, 1e-9);
        // The wheel of diameter 160 has its rim start at X = 80, whether turned or not. Turning
        // the valve moves the wheel in Y alone.
        EXPECT_NEAR(wheel[0].Points[0].Y, gedreht ? 40 : 60, 1e-9);
        for (const TShape& s : Shapes(g.get()))
            EXPECT_NE(s.Kind, u"arrow"_s) << "a standard valve carries no flow arrow";
    }

    // From below the operating element has no symbol, so nothing is added for it and the group
    // holds a single entry.
    std::unique_ptr<TNLGraphicGroup> under(valve.GetGraphic(TNLSight::Under));
    ASSERT_EQ(under->Count(), 1) << "only the kind's result";
    auto* kind = dynamic_cast<TNLGraphicGroup*>(under->GetGraphic(0));
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->Count(), 1);
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(kind->GetGraphic(0))->Count(), 0) << "the empty frame";
}

/// Holds the kind it last saw and reads it on every change, as a view does.
struct TKindWatcher {
    TTDB40Armatur* Valve = nullptr;
    TTDB40ArmaturArt* Held = nullptr;
    QStringList Seen;
    void Changed(TNLCustomObject*, TNLChangeMode mode, int32_t, const QString& name)
    {
        if (mode != TNLChangeMode::cmValue)
            return;
        // Reads the width from the kind it still holds, not from the valve, which already returns
        // the new one. If the old kind were deleted before the report, this would touch freed
        // memory. A held null is written as -1.
        Seen << name + u'=' + QString::number(Held ? Held->Breite() : -1);
        Held = Valve->ArmaturArt();
    }
};

// A replaced kind or element is reported while the old one still exists, and goes after that:
// whoever holds it learns of the change and never reads freed memory (under ASan).
TEST(Armatur, ReplacingKindOrElementReportsBeforeTheOldOneGoes)
{
    TTDB40Armatur valve;
    EquipGlobeValve(valve);
    TKindWatcher watcher{&valve, valve.ArmaturArt(), {}};
    valve.ChangeSignal().Connect(&watcher, &TKindWatcher::Changed);

    // The valve takes over the object passed in. The width is set beforehand, so it causes no
    // report of its own.
    auto* klappe = new TTDB40ArmaturArtKlappe;
    klappe->SetBreite(80);
    valve.SetArmaturArt(klappe);
    // 200 is the width of the old kind, read during the report, and afterwards the watcher holds
    // the new one.
    EXPECT_EQ(watcher.Seen, QStringList{u"ArmaturArt=200"_s});
    EXPECT_EQ(watcher.Held, klappe);
    EXPECT_EQ(watcher.Held->Breite(), 80);

    valve.SetArmaturArt(klappe);
    EXPECT_EQ(watcher.Seen.size(), 1) << "the same kind again: nothing happens";

    // Replacing the element leaves the kind alone, so the width read is still the 80 of the
    // current kind.
    valve.SetBedienelement(new TTDB40BedienelementHebel);
    EXPECT_EQ(watcher.Seen.last(), u"Bedienelement=80"_s);
    // Null removes the kind. The report again comes while the old kind can be read, and later
    // width queries fall back to 0.
    valve.SetArmaturArt(nullptr);
    EXPECT_EQ(watcher.Seen.last(), u"ArmaturArt=80"_s);
    EXPECT_EQ(watcher.Held, nullptr);
    EXPECT_EQ(valve.Breite(), 0);
}

// Kind and element travel with the valve as objects of their own class with their fields.
TEST(Armatur, KindAndElementAreStoredAsObjects)
{
    TTDB40Armatur valve;
    // A negative, fractional offset differs from the default of the helper, so a value that was
    // not stored would show.
    EquipGlobeValve(valve, -7.5);
    std::unique_ptr<nlib::TObject> copy(nlib::TNLIO::Clone(&valve));
    auto* clone = dynamic_cast<TTDB40Armatur*>(copy.get());
    ASSERT_NE(clone, nullptr);
    auto* ventil = dynamic_cast<TTDB40ArmaturArtVentil*>(clone->ArmaturArt());
    ASSERT_NE(ventil, nullptr);
    // The copy is deep: the clone has a kind of its own, and that kind's parent is the clone and
    // not the source valve.
    EXPECT_NE(ventil, valve.ArmaturArt());
    EXPECT_EQ(ventil->Parent(), clone);
    EXPECT_EQ(ventil->OffY(), -7.5);
    EXPECT_EQ(ventil->Hoehe(), 100);
    auto* rad = dynamic_cast<TTDB40BedienelementHandrad*>(clone->Bedienelement());
    ASSERT_NE(rad, nullptr);
    EXPECT_EQ(rad->Durchmesser(), 160);
    EXPECT_EQ(rad->AusladungMax(), 180);

    // A part that is null must come back as null and not as a default object.
    TTDB40Armatur empty;
    std::unique_ptr<nlib::TObject> emptyCopy(nlib::TNLIO::Clone(&empty));
    EXPECT_EQ(dynamic_cast<TTDB40Armatur*>(emptyCopy.get())->ArmaturArt(), nullptr);
}

TEST(Armatur, ChoicesOfferTheKindsAndElementsInOrder)
{
    // Collects class and caption from the attributes attached to a property. An ASSERT macro
    // returns from a void function and cannot be used in this lambda, so a missing property is
    // recorded by EXPECT_NE and then guarded against.
    const auto choices = [](const QString& property) {
        QStringList list;
        const nlib::PropertyInfo* p = nlib::TypeOf<TTDB40Armatur>().FindProperty(property);
        EXPECT_NE(p, nullptr);
        if (p)
            for (const nlib::TCustomAttribute* attribute : p->Attributes())
                if (const auto* a = dynamic_cast<const nlib::ClassEnumAttribute*>(attribute))
                    list << a->EnumClass()->Name() + u'=' + a->Caption();
        return list;
    };
    // The comparison covers the whole list, so the order, the class names and the captions are all
    // fixed by it.
    EXPECT_EQ(choices(u"ArmaturArt"_s),
              (QStringList{u"TTDB40ArmaturArtVentil=Ventil"_s, u"TTDB40ArmaturArtKlappe=Klappe"_s,
                           u"TTDB40ArmaturArtKugelhahn=Kugelhahn"_s, u"TTDB40ArmaturArtSchieber=Schieber"_s,
                           u"TTDB40ArmaturArtSchraegsitz=Schrägsitz"_s}));
    EXPECT_EQ(choices(u"Bedienelement"_s),
              (QStringList{u"TTDB40BedienelementHandrad=Handrad"_s, u"TTDB40BedienelementHebel=Hebel"_s}));
}

} // namespace

} // namespace tdb40armaturtest
