/*
 * Lays pages out in one vertical strip and previews those that the view touches. Preview turns the
 * device rectangle, view point and zoom into a visible rectangle in millimetres, walks down the
 * strip and gives each page it meets the view point in that page's own coordinates.
 */
#include "nlib/graphics/TNLDocument.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLPage.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>

namespace nlib {

void TNLDocument::PreparePaint()
{
    if (!m_isPaintPrepared)
        m_isPaintPrepared = true;
}

double TNLDocument::DocumentWidth(double APageGap) const
{
    if (PageCount() == 0)
        return 0;
    double width = 0;
    for (int32_t i = 1; i <= PageCount(); ++i)
        width = std::max(width, GetPage(i)->Width());
    return width + 2 * APageGap;
}

double TNLDocument::DocumentHeight(double APageGap) const
{
    if (PageCount() == 0)
        return 0;
    // Starts with the gap above the first page: two pages of 297 with a gap of 10 give 10 + 307 +
    // 307 = 624.
    double height = APageGap;
    for (int32_t i = 1; i <= PageCount(); ++i)
        height += GetPage(i)->Height() + APageGap;
    return height;
}

void TNLDocument::Preview(TNLPainter* APainter, const TNLRect2d& ADeviceRect, const TNLPoint2d& AViewPoint,
                          double AZoom, double APageGap)
{
    PreparePaint();
    APainter->SetStyleSheet(StyleSheet());
    APainter->BeginDocument();
    // Ended below on the normal path, where a failure of the end propagates; while another
    // failure unwinds, the guard ends the document and the first failure counts.
    ScopeExit end([APainter] { APainter->EndDocument(); });
    const double w = APainter->TransformWidth(ADeviceRect.GetWidth(), TNLScaleUnit::suDevice, TNLScaleUnit::suMillimeter);
    const double h = APainter->TransformHeight(ADeviceRect.GetHeight(), TNLScaleUnit::suDevice, TNLScaleUnit::suMillimeter);
    // AZoom is a percentage and must not be 0: a device 200 mm wide shows 100 mm to either side at
    // 100, and 50 mm at 200.
    const TNLRect2d visible(AViewPoint.X - w / 2 / AZoom * 100, AViewPoint.Y - h / 2 / AZoom * 100,
                            AViewPoint.X + w / 2 / AZoom * 100, AViewPoint.Y + h / 2 / AZoom * 100);
    const double centreX = (visible.Left + visible.Right) / 2;
    const double centreY = (visible.Top + visible.Bottom) / 2;
    double bottom = 0;
    for (int32_t i = 1; i <= PageCount(); ++i) {
        TNLPage* page = GetPage(i);
        const double width = page->Width();
        const TNLRect2d strip(-width / 2 - APageGap, bottom + APageGap, width / 2 + APageGap,
                              bottom + APageGap + page->Height());
        bottom = strip.Bottom;
        if (!strip.IntersectsWith(visible))
            continue;
        // Moves the origin from the strip's centre line to the page's top left corner. The gaps
        // cancel out, leaving centreX + width / 2: for a page 210 wide, x = 0 becomes 105.
        page->Preview(APainter, ADeviceRect,
                      TNLPoint2d(centreX + (strip.Right - strip.Left) / 2 - APageGap, centreY - strip.Top), AZoom);
    }
    end.Run();
}


NL_REGISTER_CLASS(TNLDocument, "NLib5.Document")
{
    using C = TNLDocument;
    c.Property(u"PageCount", &C::PageCount);
}

} // namespace nlib
