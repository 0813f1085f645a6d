#pragma once

// What the valve tests share: the drawn shapes of a symbol flattened in paint order, a scoped
// program number format, and valves built through the real classes.

#include "nlib/core/NLib5Types.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/util/Format.h"

#include <QString>

#include <memory>
#include <vector>

namespace nlib {
class TNLGraphicGroup;
}

namespace tdb40 {
class TTDB40Armatur;
}

namespace tdb40::test {

/// One drawn element: "polyline", "polygon" or "arrow" with its points, and the depth and
/// pen, brush and line pattern of the innermost group around it.
struct TShape {
    QString Kind;
    std::vector<nlib::TNLPoint2d> Points;
};

/// Every element that is not a group, in paint order; empty for none.
std::vector<TShape> Shapes(nlib::TNLGraphicGroup* group);
/// The same, and the group is freed.
std::vector<TShape> TakeShapes(nlib::TNLGraphicGroup* group);
/// Points compared with a tolerance of 1e-9; the trace names the shape.
void ExpectPoints(const std::vector<nlib::TNLPoint2d>& actual, const std::vector<nlib::TNLPoint2d>& expected);

/// The program's number format for the life of the object.
class TScopedFormat {
public:
    explicit TScopedFormat(const nlib::TFormatSettings& settings) : m_old(nlib::DefaultFormatSettings())
    {
        nlib::SetDefaultFormatSettings(settings);
    }
    ~TScopedFormat() { nlib::SetDefaultFormatSettings(m_old); }

private:
    nlib::TFormatSettings m_old;
};

/// Globe valve 200 wide, 100 high, seat offset `offY`, with a hand wheel of diameter 160 at
/// projections 150 and 180, on `valve`.
void EquipGlobeValve(TTDB40Armatur& valve, double offY = 10);

} // namespace tdb40::test
