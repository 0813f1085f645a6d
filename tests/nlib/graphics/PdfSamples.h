#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ToolRunner.h"
#include "nlib/math/TNLPoint2d.h"

#include <vector>

namespace kp7test {

/// A page of a hand-made PDF: its media box in points and its /Rotate entry (none when 0).
struct PdfPageSpec {
    PdfPageSpec(double AWidth = 595, double AHeight = 842, int ARotate = 0, QString AText = QString())
        : Width(AWidth), Height(AHeight), Rotate(ARotate), Text(std::move(AText))
    {
    }
    double Width;
    double Height;
    int Rotate;
    /// Drawn on the page in 24 pt Helvetica at (72, 72) from the bottom left.
    QString Text;
};

/// Compares two plane points coordinate by coordinate.
void ExpectNear2d(const nlib::TNLPoint2d& AActual, const nlib::TNLPoint2d& AExpected, double ATolerance);

/// A minimal PDF of the pages, with a correct cross-reference table.
QByteArray HandMadePdf(const std::vector<PdfPageSpec>& APages);

} // namespace kp7test
