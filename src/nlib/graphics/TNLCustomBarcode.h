#pragma once

#include "nlib/graphics/TNLGraphic.h"

#include <vector>

namespace nlib {

enum class TNLBarcodeType : uint8_t { bcCodabar, bcCode39 };
/// A narrow (S) or wide (W) element of a barcode.
enum class TNLBCLineTyp : uint8_t { S, W };
/// Elements alternating bar and space, starting with a bar.
using TNLBCLines = std::vector<TNLBCLineTyp>;

/// A one-dimensional barcode made of filled bars, four points per bar in the point list. The
/// text is encoded as it is: start and stop characters and check digits are the caller's.
class TNLCustomBarcode : public TNLGraphic {
    NL_OBJECT(TNLCustomBarcode, TNLGraphic)
public:
    TNLCustomBarcode() = default;
    /// Bars from (AX, AY) of height AH; narrow elements AModul wide, wide ones AModul × ARatio.
    TNLCustomBarcode(double AX, double AY, double AH, double AModul, double ARatio, const QString& AText);

    /// The elements of one character (none here).
    virtual TNLBCLines GetCharLines(QChar AChar);
    /// Every character's elements, each followed by one narrow gap.
    virtual TNLBCLines GetLines(const QString& AText);

    /// Every four points as one polygon, in a clear pen and a brush of the pen's colour.
    void DoPaint(TNLPainter* APainter) override;

protected:
    /// Builds the bars through the class's own GetCharLines; the subclasses' constructors call
    /// it, as a base constructor cannot reach their tables.
    void Build(double AX, double AY, double AH, double AModul, double ARatio, const QString& AText);
};

/// Code 39 (ratio 2.5): "0"-"9", "A"-"Z", "-", ".", blank, "$", "/", "+", "%" and "*".
class TNLCode39 : public TNLCustomBarcode {
    NL_OBJECT(TNLCode39, TNLCustomBarcode)
public:
    TNLCode39() = default;
    /// Raises "non-displayable character. (Code39)" for a character outside the table.
    TNLCode39(double AX, double AY, double AH, double AModul, const QString& AText);
    TNLBCLines GetCharLines(QChar AChar) override;
};

/// Codabar (ratio 2.5): "0"-"9", "-", "$", ":", "/", ".", "+", the start and stop characters
/// A, B, C, D and their alternates T, N, *, E.
class TNLCodabar : public TNLCustomBarcode {
    NL_OBJECT(TNLCodabar, TNLCustomBarcode)
public:
    TNLCodabar() = default;
    /// Raises "non-displayable character. (Codabar)" for a character outside the table.
    TNLCodabar(double AX, double AY, double AH, double AModul, const QString& AText);
    TNLBCLines GetCharLines(QChar AChar) override;
};

} // namespace nlib
