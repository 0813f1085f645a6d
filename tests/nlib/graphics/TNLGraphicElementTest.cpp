/*
 * Checks that each creatable element class in the type registry shifts its outer rectangle by the
 * same step through Move and through Transform. A table maps class names to factories; the test
 * walks the registry and looks up the factory of each class it meets. Move and Transform each get
 * a fresh sample and are held against one expected rectangle. At the end the table is compared
 * with the names seen, so registry and table have to cover the same classes.
 */
#include <gtest/gtest.h>

#include "nlib/core/Rtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLBitmapGraphic.h"
#include "nlib/graphics/TNLCustomBarcode.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLGraphicView.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLPenGraphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/math/TNLMatrix33.h"

#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

/// An element of each registered element class with a shape of its own; none for a class of
/// no shape (the style elements and the bare base).
using ElementSample = std::function<std::unique_ptr<TNLGraphicElement>()>;

// Returns a factory and not an element, because the test needs two untouched samples per class:
// one to move and one to transform.
template<class G> ElementSample PointsSample()
{
    return [] {
        auto g = std::make_unique<G>();
        g->Add({{1, 2}, {5, 7}, {3, 9}});
        return std::unique_ptr<TNLGraphicElement>(std::move(g));
    };
}

template<class G> ElementSample GroupSample()
{
    return [] {
        auto group = std::make_unique<G>();
        // The raw pointer is handed to the group and not deleted here.
        auto* line = new TNLPolyline;
        line->Add({{1, 2}, {5, 7}});
        group->Add(line);
        group->Add(new TNLArrow({-2, 0}, {4, 3}));
        return std::unique_ptr<TNLGraphicElement>(std::move(group));
    };
}

const std::map<QString, ElementSample>& ElementSamples()
{
    // A null function marks a class without a shape. The row must still be there, since a missing
    // row counts as a failure.
    static const std::map<QString, ElementSample> samples = {
        {u"TNLGraphicElement"_s, nullptr},
        {u"TNLPenGraphic"_s, nullptr},
        {u"TNLLinePatternGraphic"_s, nullptr},
        {u"TNLBrushGraphic"_s, nullptr},
        {u"TNLFontGraphic"_s, nullptr},
        {u"TNLMeasureGraphic"_s, nullptr},
        {u"TNLArrowGraphic"_s, nullptr},
        {u"TNLGraphicGroup"_s, GroupSample<TNLGraphicGroup>()},
        {u"TNLDeepSortingGraphicGroup"_s, GroupSample<TNLDeepSortingGraphicGroup>()},
        {u"TNLGraphic"_s, PointsSample<TNLGraphic>()},
        {u"TNLPolyline"_s, PointsSample<TNLPolyline>()},
        {u"TNLPolygon"_s, PointsSample<TNLPolygon>()},
        {u"TNLCustomBarcode"_s, PointsSample<TNLCustomBarcode>()},
        {u"TNLCode39"_s, [] { return std::make_unique<TNLCode39>(1, 2, 10, 0.5, u"AB1"_s); }},
        {u"TNLCodabar"_s, [] { return std::make_unique<TNLCodabar>(1, 2, 10, 0.5, u"A12B"_s); }},
        {u"TNLTextGraphic"_s, [] { return std::make_unique<TNLTextGraphic>(TNLPoint2d(10, 20), u"Abc"_s); }},
        {u"TNLLabel"_s, [] { return std::make_unique<TNLLabel>(TNLPoint2d(10, 20), u"Abc"_s); }},
        {u"TNLMeasure"_s, [] { return std::make_unique<TNLMeasure>(TNLPoint2d(1, 2), TNLPoint2d(6, 9), 0); }},
        {u"TNLArrow"_s, [] { return std::make_unique<TNLArrow>(TNLPoint2d(1, 2), TNLPoint2d(6, 9)); }},
        {u"TNLGraphicView"_s,
         [] {
             // The first pair of brackets makes the factory, the second runs it. The drawing dies
             // when the lambda returns, so the sample relies on the view keeping its own copy.
             auto drawing = GroupSample<TNLGraphicGroup>()();
             return std::make_unique<TNLGraphicView>(TNLPoint2d(10, 20), 30, 15, TNLAlign::aCenter, 0,
                                                     static_cast<TNLGraphicGroup*>(drawing.get()));
         }},
        {u"TNLBitmapGraphic"_s, [] { return std::make_unique<TNLBitmapGraphic>(TNLPoint2d(1, 2), 10, 5, nullptr); }},
        {u"TNLVCLGraphic"_s, [] { return std::make_unique<TNLVCLGraphic>(TNLPoint2d(1, 2), 10, 5, nullptr); }},
    };
    return samples;
}

void ExpectRect(const TNLRect2d& actual, const TNLRect2d& expected, const char* what)
{
    // Adds the checked step to each failure message below, as the same four comparisons serve
    // several steps.
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.Left, expected.Left, 1e-9);
    EXPECT_NEAR(actual.Top, expected.Top, 1e-9);
    EXPECT_NEAR(actual.Right, expected.Right, 1e-9);
    EXPECT_NEAR(actual.Bottom, expected.Bottom, 1e-9);
}

} // namespace

// Every element class the registry can create has a row here, so that a new element whose
// Transform or Move was forgotten shows at once: moved, or transformed by the same move, its
// outer rectangle moves by exactly the step; an element of no shape has none, before and after.
TEST(TNLGraphicElement, EveryElementClassMovesItsOuterRectangleByMoveAndByTransform)
{
    const TypeInfo& elementType = TypeOf<TNLGraphicElement>();
    QSet<QString> registered;
    for (const TypeInfo* type : TypeRegistry::Types()) {
        if (!type->InheritsFrom(elementType) || !type->CanCreate())
            continue;
        // Noted before the row is looked up, so that the closing loop knows every creatable
        // element class, with or without a row.
        registered.insert(type->Name());
        const auto row = ElementSamples().find(type->Name());
        if (row == ElementSamples().end()) {
            ADD_FAILURE() << type->QualifiedName().toStdString() << " is an element class without a row";
            continue;
        }
        SCOPED_TRACE(type->Name().toStdString());
        std::unique_ptr<TObject> created(type->Create());
        // The static_cast below relies on this check.
        ASSERT_NE(dynamic_cast<TNLGraphicElement*>(created.get()), nullptr);
        const TNLRect2d empty = EmptyOuterRect();
        if (!row->second) {
            auto* element = static_cast<TNLGraphicElement*>(created.get());
            ExpectRect(element->OuterRect(), empty, "no shape");
            element->Move(3, -4);
            ExpectRect(element->OuterRect(), empty, "no shape after the move");
            continue;
        }
        const std::unique_ptr<TNLGraphicElement> moved = row->second();
        ASSERT_EQ(&moved->ClassType(), type) << "the row builds an element of its own class";
        // A sample that reports the empty rectangle would prove nothing, because that rectangle is
        // expected to stay the same after a move.
        const TNLRect2d before = moved->OuterRect();
        if (before.Left == empty.Left && before.Top == empty.Top && before.Right == empty.Right
            && before.Bottom == empty.Bottom) {
            ADD_FAILURE() << "the sample has no shape";
            continue;
        }
        // For the three sample points, x from 1 to 5 becomes 4 to 8, and y from 2 to 9 becomes -2
        // to 5.
        const TNLRect2d expected(before.Left + 3, before.Top - 4, before.Right + 3, before.Bottom - 4);
        moved->Move(3, -4);
        ExpectRect(moved->OuterRect(), expected, "Move");

        const std::unique_ptr<TNLGraphicElement> transformed = row->second();
        TNLMatrix33 step;
        // The move is put onto an identity, so the matrix shifts and does nothing else.
        step.SetIdentity();
        step.Move(3, -4);
        transformed->Transform(step);
        ExpectRect(transformed->OuterRect(), expected, "Transform");
    }
    // The opposite direction: a row whose class was renamed, or can no longer be created, fails
    // here.
    for (const auto& [name, sample] : ElementSamples())
        EXPECT_TRUE(registered.contains(name)) << name.toStdString() << " has a row but is no creatable element class";
}
