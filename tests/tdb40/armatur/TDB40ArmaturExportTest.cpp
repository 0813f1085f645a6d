#include <gtest/gtest.h>

#include "tdb40/armatur/ArmaturSample.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/math/TNLRect2d.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40Bedienelement.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdb40armaturexporttest {

using namespace tdb40::test;
using nlib::TNLGraphicGroup;
using nlib::TNLSight;

namespace {

// What these tests write is read back by independent readers (CheckArmatur.sh): the folder
// KP7_ARMATUR_DUMP_DIR names, else a temporary one that goes with the test.
class ArmaturExport : public ::testing::Test {
protected:
    QDir Dir() const
    {
        const QString dump = qEnvironmentVariable("KP7_ARMATUR_DUMP_DIR");
        return QDir(dump.isEmpty() ? temp.path() : dump);
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Dir().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir temp;
    TTDB40 doc;
};

// The row of a threaded valve whose dimension's name holds an inch mark; every field is
// followed by a comma, numbers in the program's number format and quoted.
TEST_F(ArmaturExport, CsvRowsUnderGermanAndEnglishNumbers)
{
    TGewindeDimension* dim = doc.Root()->BasicGrp()->DimensionGrp()->GewindeDimensionList()->Add();
    dim->SetWert(15);
    dim->SetName(u"R 1/2\""_s);
    TTDB40StandardArmaturGrp& cat = *doc.Root()->ArmaturGrp()->StandardArmaturGrp();
    TTDB40StdGewindeArmaturNorm* norm = cat.GewindeArmaturNormList()->Add();
    TTDB40StdGewindeArmatur* ventil = norm->AddArmatur();
    EquipGlobeValve(*ventil);
    ventil->SetDimensionLink(dim);
    TTDB40StdGewindeArmatur* klappe = norm->AddArmatur();
    auto* art = new TTDB40ArmaturArtKlappe;
    art->SetBreite(80.5);
    art->SetHoehe(46);
    klappe->SetArmaturArt(art);
    auto* hebel = new TTDB40BedienelementHebel;
    hebel->SetLaenge(250);
    hebel->SetStaerke(12.25);
    hebel->SetAusladung(90);
    klappe->SetBedienelement(hebel);
    klappe->SetDimensionLink(dim);
    TTDB40StdGewindeArmatur* leer = norm->AddArmatur();

    struct Case {
        const char* file;
        const nlib::TFormatSettings& format;
        QStringList rows;
    };
    const Case cases[] = {
        {"rows-de.csv", nlib::TFormatSettings::DeDE(),
         {uR"("R 1/2""",Ventil,"200,00","100,00","10,00",Handrad,0,0,0,"160,00","180,00","150,00",)"_s,
          uR"("R 1/2""",Klappe,"80,50","46,00",,Hebel,"250,00","12,25","90,00",0,0,0,)"_s,
          uR"("",,,,,,,,,,,,)"_s}},
        {"rows-en.csv", nlib::TFormatSettings::EnUS(),
         {uR"("R 1/2""",Ventil,"200.00","100.00","10.00",Handrad,0,0,0,"160.00","180.00","150.00",)"_s,
          uR"("R 1/2""",Klappe,"80.50","46.00",,Hebel,"250.00","12.25","90.00",0,0,0,)"_s,
          uR"("",,,,,,,,,,,,)"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TScopedFormat format(c.format);
        const QStringList rows{ventil->GetCSVData(), klappe->GetCSVData(), leer->GetCSVData()};
        EXPECT_EQ(rows, c.rows);
        Write(QString::fromLatin1(c.file), (rows.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    }
}

// A globe valve with hand wheel, turned and not, in the four switch directions, each as a DXF
// drawing, and all eight side by side in one bitmap in the catalogue's style.
TEST_F(ArmaturExport, GlobeValveSymbolsThroughDxfAndBitmap)
{
    TTDB40Armatur valve;
    EquipGlobeValve(valve);
    nlib::TTDB40StyleSheet style;
    TNLGraphicGroup sheet;
    int column = 0;
    for (const bool gedreht : {false, true}) {
        for (const TSchaltrichtung schalt : {TSchaltrichtung::UntenRechts, TSchaltrichtung::RechtsOben,
                                              TSchaltrichtung::ObenLinks, TSchaltrichtung::LinksUnten}) {
            const QString name = u"ventil-%1-%2.dxf"_s.arg(int(schalt)).arg(gedreht ? u"gedreht"_s : u"normal"_s);
            SCOPED_TRACE(name.toStdString());
            std::unique_ptr<TNLGraphicGroup> symbol(valve.GetGraphic(TNLSight::Front, schalt, gedreht));
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            symbol->SaveAsDXF(&buffer, u"0"_s, &style, nlib::TNLRect2d(5, 5, 5, 5));
            EXPECT_TRUE(buffer.data().contains("ENTITIES"));
            EXPECT_TRUE(buffer.data().trimmed().endsWith("EOF"));
            Write(name, buffer.data());
            symbol->Move(450.0 * (column % 4), gedreht ? -450 : 0);
            sheet.Add(symbol.release());
            ++column;
        }
    }

    const nlib::TNLRect2d extent = sheet.OuterRect();
    nlib::TNLBitmapPainter painter(1600, 900, 96, &style);
    painter.BeginPaint(nlib::TNLRect2d(20, 20, 20, 20), extent);
    sheet.Paint(&painter);
    painter.EndPaint();
    const QImage image = painter.Bitmap()->Image();
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 1000) << "the symbols are drawn";
    nlib::TPngImage png;
    png.Assign(image);
    png.SaveToFile(Dir().filePath(u"ventile.png"_s));
    EXPECT_TRUE(QFile::exists(Dir().filePath(u"ventile.png"_s)));
}

} // namespace

} // namespace tdb40armaturexporttest
