#pragma once

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdlib>

namespace kp7test {

// Each source's own, as the golden-file helpers are (GoldenFile.h).
namespace {

/// Compares a rendered image with its checked-in reference (a PNG below the source checkout):
/// the sizes must agree, and at most `maxDifferingShare` of the pixels may differ by more than
/// `channelTolerance` in a colour channel, so that a font's hinting or antialiasing of another
/// build passes and a changed drawing does not. With KP7_UPDATE_REFERENCE_IMAGES set (see
/// scripts/update-reference-images) the reference is written instead and the test is skipped;
/// review the new image before committing it.
inline void ExpectMatchesReferenceImage(const QImage& rendered, const QString& relativePath, int channelTolerance = 24,
                                        double maxDifferingShare = 0.002)
{
    const QString path = SourcePath(relativePath);
    const QImage actual = rendered.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("KP7_UPDATE_REFERENCE_IMAGES")) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(actual.save(path, "PNG"));
        GTEST_SKIP() << "reference image written: " << path.toStdString();
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "missing " << path.toStdString()
                                    << "; run scripts/update-reference-images to write it";
    ASSERT_EQ(actual.size(), expected.size()) << path.toStdString();
    qint64 differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            if (std::abs(qRed(a[x]) - qRed(e[x])) > channelTolerance
                || std::abs(qGreen(a[x]) - qGreen(e[x])) > channelTolerance
                || std::abs(qBlue(a[x]) - qBlue(e[x])) > channelTolerance)
                ++differing;
        }
    }
    const double share = double(differing) / double(qint64(actual.width()) * actual.height());
    EXPECT_LE(share, maxDifferingShare) << differing << " pixels differ from " << path.toStdString()
                                        << "; when the drawing changed on purpose, run "
                                           "scripts/update-reference-images and review the images";
}

} // namespace

} // namespace kp7test
