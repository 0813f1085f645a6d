#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/math/TNLRect2d.h"

namespace nlib {

class TNLPainter;

/// One page of a paged document: a fixed size in millimetres, its own coordinates from the top
/// left corner with Y downwards, and a drawing it paints into a painter. The base is an empty
/// page of no size; concrete pages give number, size and drawing.
class TNLPage : public TNLNode {
    NL_OBJECT(TNLPage, TNLNode)
public:
    using TNLNode::TNLNode;

    int32_t PageNo() const { return GetPageNo(); }
    double Width() const { return GetWidth(); }
    double Height() const { return GetHeight(); }

    // -- virtual operations, in their slot order
    virtual int32_t GetPageNo() const { return 0; }
    virtual void PreparePage() {}
    virtual double GetWidth() const { return 0; }
    virtual double GetHeight() const { return 0; }
    virtual void Paint(TNLPainter* APainter) {}
    /// The page for the screen: a white sheet, the drawing, a thin black border; 100 mm of the
    /// page appear as AZoom mm on the device, AViewPoint in the middle of ADeviceRect. A page of
    /// no width or height draws nothing. EndPaint runs also when the drawing fails.
    virtual void Preview(TNLPainter* APainter, const TNLRect2d& ADeviceRect, const TNLPoint2d& AViewPoint,
                         double AZoom);
};

} // namespace nlib
