#include <gtest/gtest.h>

#include "nlib/graphics/NLib5DXF.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLDXFPainter.h"
#include "nlib/graphics/TNLEMFPainter.h"
#include "nlib/graphics/TNLPDFLibrary.h"
#include "nlib/graphics/TNLPDFPainter.h"

#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QString>

#include <functional>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

constexpr auto kDevicesMM = TNLScaleUnit::suMillimeter;

using DeviceOperation = std::function<void(TNLPainter&)>;

/// One device: paints an operation into a fresh output and hands back what came out, in a form
/// that two outputs can be compared by.
struct PaintingDevice {
    const char* Name;
    std::function<QByteArray(const DeviceOperation&)> Output;
};

void DevicesFont(TNLPainter& painter)
{
    TNLFontRec font = painter.FontRec();
    font.FontName = u"Liberation Sans"_s;
    painter.SetFontRec(font);
}

QByteArray ImageBytes(const QImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// The world is 100 × 100 mm, fitted into each device.
const TNLRect2d kDevicesWorld(0, 100, 100, 0);

template<class P> QByteArray OnImage(const DeviceOperation& operation)
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // Opened as the painter views open theirs; it hands its drawing to the image when it ends.
        TCanvas canvas(&image);
        canvas.Begin();
        P painter(&canvas, nullptr, TNLAlign::aCenter);
        painter.BeginPaint(kDevicesWorld);
        DevicesFont(painter);
        operation(painter);
        painter.EndPaint();
    }
    return ImageBytes(image);
}

const PaintingDevice kPaintingDevices[] = {
    {"canvas", &OnImage<TNLDoubleBufferPainter>},
    {"antialiased", &OnImage<TNLDirect2DPainter>},
    {"bitmap",
     [](const DeviceOperation& operation) {
         TNLBitmapPainter painter(200, 200, 96, nullptr);
         painter.BeginPaint(kDevicesWorld);
         DevicesFont(painter);
         operation(painter);
         painter.EndPaint();
         return ImageBytes(painter.Bitmap()->Image());
     }},
    {"metafile",
     [](const DeviceOperation& operation) {
         TNLMetafilePainter painter(200, 200, 96, nullptr);
         painter.BeginPaint(kDevicesWorld);
         DevicesFont(painter);
         operation(painter);
         painter.EndPaint();
         const QPicture& picture = painter.Metafile()->Picture();
         return QByteArray(picture.data(), int(picture.size()));
     }},
    {"EMF",
     [](const DeviceOperation& operation) {
         TNLEMFPainter painter(200, 200, 96, nullptr);
         painter.BeginPaint(kDevicesWorld);
         DevicesFont(painter);
         operation(painter);
         painter.EndPaint();
         return painter.Bytes();
     }},
    {"PDF",
     [](const DeviceOperation& operation) {
         TNLPDFPainter painter(210, 297);
         painter.BeginDocument();
         painter.BeginPage(1, 210, 297);
         DevicesFont(painter);
         operation(painter);
         painter.EndPage();
         return painter.Library()->PageCommands(1).join(u'\n').toUtf8();
     }},
    {"DXF",
     [](const DeviceOperation& operation) {
         TdxfFile file;
         TNLDXFPainter painter(&file);
         painter.BeginPaint();
         operation(painter);
         painter.EndPaint();
         return QByteArray::number(file.Entities()->Count());
     }},
};

/// One operation of the scene and the devices that leave it out on purpose ("not drawn by this
/// device"); every other device must put something into its output for it.
struct SceneOperation {
    const char* Name;
    DeviceOperation Paint;
    QStringList NotDrawnBy;
};

} // namespace

// The recorded scene, each operation on its own, over every painter of the program: a device
// whose override was forgotten draws nothing and fails here, a device that leaves an
// operation out does so by a row.
TEST(TNLPainterDevices, EveryDeviceDrawsEachOperationOfTheSceneOrSaysItLeavesItOut)
{
    TBitmap picture(8, 8);
    picture.Image().fill(Qt::red);
    const SceneOperation scene[] = {
        {"polyline", [](TNLPainter& p) { p.PaintPolyline({{10, 10}, {90, 90}}); }, {}},
        {"polygon", [](TNLPainter& p) { p.PaintPolygon({{10, 10}, {90, 10}, {50, 90}}); }, {}},
        {"text",
         [](TNLPainter& p) {
             p.PaintText({20, 60}, 0, 0, 8, 0, 0, kDevicesMM, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, u"Text"_s);
         },
         {u"DXF"_s}},
        {"label", [](TNLPainter& p) { p.PaintLabel({50, 50}, u"Label"_s, true); }, {u"DXF"_s}},
        {"point", [](TNLPainter& p) { p.PaintPoint({50, 50}, TNLPointShapeTyp::psCross, 5, kDevicesMM); }, {}},
        {"measure",
         [](TNLPainter& p) {
             p.PaintMeasure(TNLMeasureKind::Direct, {10, 20}, {90, 20}, 1, 0, kDevicesMM, 2, kDevicesMM, QString(),
                            u"80"_s, QString());
         },
         {u"DXF"_s}},
        {"picture", [&](TNLPainter& p) { p.PaintGraphic({20, 80}, 40, 40, &picture); }, {u"DXF"_s}},
        {"background", [](TNLPainter& p) { p.PaintBackground(TColor(0x0000FF)); }, {u"PDF"_s, u"DXF"_s}},
        {"zero point", [](TNLPainter& p) { p.PaintZeroPoint(); }, {u"PDF"_s, u"DXF"_s}},
    };
    for (const PaintingDevice& device : kPaintingDevices) {
        SCOPED_TRACE(device.Name);
        const QByteArray nothing = device.Output([](TNLPainter&) {});
        for (const SceneOperation& operation : scene) {
            SCOPED_TRACE(operation.Name);
            const bool drawn = device.Output(operation.Paint) != nothing;
            const bool leftOut = operation.NotDrawnBy.contains(QString::fromUtf8(device.Name));
            EXPECT_EQ(drawn, !leftOut) << (leftOut ? "a device that leaves the operation out drew it"
                                                   : "the device drew nothing");
        }
    }
}
