/*
 * Shows a page on a screen painter as a white sheet with its drawing and a border. Preview
 * brackets the work with BeginPaint and EndPaint, sets the world matrix from view point and zoom,
 * and lets the virtual Paint draw in page millimetres.
 */
#include "nlib/graphics/TNLPage.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/util/ScopeExit.h"

#include <cfloat>
#include <cmath>

namespace nlib {

namespace {

// Pen and brush are pushed and popped around the polygon, so the page's drawing finds the
// painter's records unchanged.
void PaintSheet(TNLPainter* APainter, double AWidth, double AHeight, TPenStyle APenStyle, TBrushStyle ABrushStyle)
{
    APainter->PushPen(TNLPenRec::Create(TColor(0), TPenMode::pmCopy, APenStyle, 1, TNLScaleUnit::suDevice));
    APainter->PushBrush(TNLBrushRec::Create(TColor(0xFFFFFF), ABrushStyle));
    ScopeExit pop([APainter] {
        APainter->PopBrush();
        APainter->PopPen();
    });

    APainter->PaintPolygon({TNLPoint2d(0, 0), TNLPoint2d(AWidth, 0), TNLPoint2d(AWidth, AHeight),
                            TNLPoint2d(0, AHeight), TNLPoint2d(0, 0)});
}

} // namespace

void TNLPage::Preview(TNLPainter* APainter, const TNLRect2d& ADeviceRect, const TNLPoint2d& AViewPoint,
                      double AZoom)
{
    APainter->BeginPaint();
    // Ended by an explicit call on the normal paths, where a failure of the end propagates;
    // while another failure unwinds, the guard ends the paint and the first failure counts.
    ScopeExit end([APainter] { APainter->EndPaint(); });
    const double width = Width();
    const double height = Height();
    const TNLRect2d rect(0, 0, width, height);
    if (rect.IsInvalid() || std::abs(rect.GetWidth()) <= 1e-12 || std::abs(rect.GetHeight()) <= 1e-12
        || std::abs(rect.GetWidth()) >= DBL_MAX || std::abs(rect.GetHeight()) >= DBL_MAX) {
        end.Run();
        return;
    }
    const TNLPoint2d centre((ADeviceRect.Left + ADeviceRect.Right) / 2, (ADeviceRect.Top + ADeviceRect.Bottom) / 2);
    TNLMatrix33 m;
    // Two point pairs fix the matrix: the view point lands on the centre, and a point 100 mm
    // further lands AZoom mm away, so 50 shows half size. It is set after BeginPaint, which resets
    // the world matrix.
    m.SetTransformation(AViewPoint, TNLPoint2d(AViewPoint.X + 100, AViewPoint.Y + 100), centre,
                        TNLPoint2d(centre.X + APainter->GetDeviceWidth(AZoom, TNLScaleUnit::suMillimeter),
                                   centre.Y + APainter->GetDeviceHeight(AZoom, TNLScaleUnit::suMillimeter)));
    APainter->SetWorldMatrix(m);
    // The white sheet goes below the drawing and the border above it, so the drawing cannot cover
    // the border.
    PaintSheet(APainter, width, height, TPenStyle::psClear, TBrushStyle::bsSolid);
    Paint(APainter);
    PaintSheet(APainter, width, height, TPenStyle::psSolid, TBrushStyle::bsClear);
    end.Run();
}

NL_REGISTER_CLASS(TNLPage, "NLib5.Document")
{
    using C = TNLPage;
    c.Property(u"PageNo", &C::PageNo);
    c.Property(u"Width", &C::Width);
    c.Property(u"Height", &C::Height);
}

} // namespace nlib
