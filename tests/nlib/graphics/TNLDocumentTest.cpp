#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "PdfSamples.h"
#include "TestSupport.h"

#include "nlib/graphics/TNLDocument.h"
#include "nlib/graphics/TNLPage.h"

#include <memory>
#include <vector>

using namespace nlib;
using namespace kp7test;
using namespace Qt::StringLiterals;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnldocumenttest {

namespace {

/// A page that marks its paint with a line from its top left corner to (1, 1).
class SamplePage : public TNLPage {
public:
    SamplePage(int32_t no, double w, double h) : m_no(no), m_w(w), m_h(h) {}
    int32_t GetPageNo() const override { return m_no; }
    double GetWidth() const override { return m_w; }
    double GetHeight() const override { return m_h; }
    void Paint(TNLPainter* APainter) override
    {
        ++Paints;
        if (Fails)
            throw Exception(u"Seite kaputt"_s);
        APainter->PaintPolyline({{0, 0}, {1, 1}});
    }
    int Paints = 0;
    bool Fails = false;

private:
    int32_t m_no;
    double m_w, m_h;
};

class SampleDocument : public TNLDocument {
public:
    std::vector<std::unique_ptr<SamplePage>> Pages;
    SamplePage* AddPage(double w, double h)
    {
        Pages.push_back(std::make_unique<SamplePage>(int32_t(Pages.size()) + 1, w, h));
        return Pages.back().get();
    }
    int32_t GetPageCount() const override { return int32_t(Pages.size()); }
    TNLPage* GetPage(int32_t APageNo) const override { return Pages.at(size_t(APageNo - 1)).get(); }
};

/// A recording painter whose device unit is the millimetre.
struct MillimetrePainter : RecordingPainter {
    MillimetrePainter()
    {
        SetResolution(25.4);
        RecordSetters = false;
    }
};

TEST(TNLDocument, EmptyDocumentHasNoSizeAndPreviewsNothing)
{
    SampleDocument document;
    EXPECT_FALSE(document.IsPaintPrepared());
    for (double gap : {0.0, 10.0}) {
        EXPECT_EQ(document.DocumentWidth(gap), 0);
        EXPECT_EQ(document.DocumentHeight(gap), 0);
    }
    MillimetrePainter painter;
    document.Preview(&painter, TNLRect2d(0, 0, 200, 200), TNLPoint2d(0, 0), 100, 10);
    EXPECT_EQ(painter.Calls, QStringList({u"BeginDocument"_s, u"EndDocument"_s}));
    EXPECT_TRUE(document.IsPaintPrepared());
}

TEST(TNLDocument, StripOfTwoA4PagesAndTheVisiblePagesOnly)
{
    SampleDocument document;
    SamplePage* first = document.AddPage(210, 297);
    SamplePage* second = document.AddPage(210, 297);
    EXPECT_EQ(document.DocumentWidth(10), 230);
    EXPECT_EQ(document.DocumentHeight(10), 624);

    // The second page runs from y = 317 to y = 614 of the strip: a view of 20 x 20 mm at
    // y = 320 shows it alone, its visible centre 3 mm below its top, on its middle.
    MillimetrePainter painter;
    document.Preview(&painter, TNLRect2d(0, 0, 20, 20), TNLPoint2d(0, 320), 100, 10);
    EXPECT_EQ(first->Paints, 0);
    EXPECT_EQ(second->Paints, 1);
    // The page's point (105, 3) lies in the middle of the device: its top left 105 mm left of it
    // and 3 mm above it.
    EXPECT_TRUE(painter.Calls.contains(u"Polyline -95,7 -94,8"_s)) << painter.Calls.join(u'\n').toStdString();

    // Between the pages (y = 308 … 316 is the gap) with a small view: neither page.
    MillimetrePainter between;
    document.Preview(&between, TNLRect2d(0, 0, 4, 4), TNLPoint2d(0, 311), 100, 10);
    EXPECT_EQ(first->Paints, 0);
    EXPECT_EQ(second->Paints, 1);
    // A view over both.
    MillimetrePainter both;
    document.Preview(&both, TNLRect2d(0, 0, 100, 100), TNLPoint2d(0, 310), 100, 10);
    EXPECT_EQ(first->Paints, 1);
    EXPECT_EQ(second->Paints, 2);
}

TEST(TNLPage, PreviewDrawsSheetDrawingAndBorderAtTheZoom)
{
    const struct {
        double zoom;
        TNLPoint2d viewPoint;
        QString marker; // the page's line from (0, 0) to (1, 1) on the device
    } cases[] = {
        {100, {0, 0}, u"Polyline 100,100 101,101"_s},
        {50, {0, 0}, u"Polyline 100,100 100,100"_s}, // half a millimetre rounds to the even 100
        {200, {0, 0}, u"Polyline 100,100 102,102"_s},
        {100, {10, 20}, u"Polyline 90,80 91,81"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker.toStdString());
        SamplePage page(1, 50, 30);
        MillimetrePainter painter;
        page.Preview(&painter, TNLRect2d(0, 0, 200, 200), c.viewPoint, c.zoom);
        ASSERT_EQ(painter.Calls.size(), 5) << painter.Calls.join(u'\n').toStdString();
        EXPECT_EQ(painter.Calls[0], u"BeginPaint");
        EXPECT_TRUE(painter.Calls[1].startsWith(u"Polygon "_s));
        EXPECT_EQ(painter.Calls[2], c.marker);
        EXPECT_EQ(painter.Calls[3], painter.Calls[1]);
        EXPECT_EQ(painter.Calls[4], u"EndPaint");
        // 100 mm of the page are AZoom mm on the device.
        ExpectNear2d(painter.GetDevicePoint(TNLPoint2d(c.viewPoint.X + 100, c.viewPoint.Y + 100)),
                   TNLPoint2d(100 + c.zoom, 100 + c.zoom), 1e-9);
    }
    // The sheet is white without outline; the border black without fill; the records come back.
    SamplePage page(1, 50, 30);
    MillimetrePainter painter;
    painter.RecordSetters = true;
    const TNLPenRec pen = painter.PenRec();
    page.Preview(&painter, TNLRect2d(0, 0, 200, 200), TNLPoint2d(0, 0), 100);
    EXPECT_EQ(painter.PenRec(), pen);
    const QString calls = painter.Calls.join(u'\n');
    EXPECT_TRUE(calls.contains(u"psClear"_s)) << calls.toStdString();
    EXPECT_TRUE(calls.contains(u"bsClear"_s));
}

TEST(TNLPage, PageWithoutSizePreviewsNothingAndFailuresEndThePaintAndTheDocument)
{
    for (const auto& [w, h] : {std::pair{0.0, 297.0}, std::pair{210.0, 0.0}}) {
        SamplePage page(1, w, h);
        MillimetrePainter painter;
        page.Preview(&painter, TNLRect2d(0, 0, 200, 200), TNLPoint2d(0, 0), 100);
        EXPECT_EQ(painter.Calls, QStringList({u"BeginPaint"_s, u"EndPaint"_s}));
        EXPECT_EQ(page.Paints, 0);
    }
    SampleDocument document;
    document.AddPage(210, 297)->Fails = true;
    MillimetrePainter painter;
    EXPECT_EQ(MessageOf([&] { document.Preview(&painter, TNLRect2d(0, 0, 200, 200), TNLPoint2d(0, 150), 100, 10); }),
              u"Seite kaputt");
    ASSERT_GE(painter.Calls.size(), 2);
    EXPECT_EQ(painter.Calls.mid(painter.Calls.size() - 2), QStringList({u"EndPaint"_s, u"EndDocument"_s}));
}

} // namespace

} // namespace tnldocumenttest
