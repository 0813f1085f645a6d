#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/math/TNLRect2d.h"

#include <QString>

class QIODevice;

namespace nlib {

class TNLPage;
class TNLPainter;
class TNLStyleSheet;

/// A paged document: pages numbered from 1 and a style sheet for the painter (referenced, not
/// owned). Its preview lays the pages out one below the other in a vertical strip centred on
/// x = 0, each with a gap above and on both sides and one more gap below the last. The base has
/// no pages and no output; concrete documents supply them.
class TNLDocument : public TNLCustomNode {
    NL_OBJECT(TNLDocument, TNLCustomNode)
public:
    using TNLCustomNode::TNLCustomNode;

    bool IsPaintPrepared() const { return m_isPaintPrepared; }
    TNLStyleSheet* StyleSheet() const { return m_styleSheet; }
    void SetStyleSheet(TNLStyleSheet* AValue) { m_styleSheet = AValue; }
    int32_t PageCount() const { return GetPageCount(); }

    // -- virtual operations, in their slot order
    virtual int32_t GetPageCount() const { return 0; }
    /// Pages count from 1; none in the base.
    virtual TNLPage* GetPage(int32_t APageNo) const { return nullptr; }
    virtual void PreparePaint();
    /// Every page at least partly inside the visible area of the strip previews itself; the
    /// painter gets the document's style sheet, and EndDocument runs also after a failure.
    virtual void Preview(TNLPainter* APainter, const TNLRect2d& ADeviceRect, const TNLPoint2d& AViewPoint,
                         double AZoom, double APageGap);
    virtual void Paint(TNLPainter* APainter) {}
    virtual void Print(const QString& APrinterName, const QString& ADocumentTitle) {}
    virtual void SaveAsPDF(const QString& AFileName) {}
    virtual void SaveAsPDF(QIODevice* AStream) {}

    /// The strip's width: the widest page + 2 gaps; 0 without pages.
    double DocumentWidth(double APageGap) const;
    /// The strip's height: every page's height + gap, one gap more; 0 without pages.
    double DocumentHeight(double APageGap) const;

private:
    bool m_isPaintPrepared = false;
    TNLStyleSheet* m_styleSheet = nullptr;
};

} // namespace nlib
