#pragma once

#include "nlib/graphics/NLib5Graphic.h"

#include <memory>

namespace nlib {

class TGraphic;
class TBitmap;

/// A bitmap placed in the rectangle between two opposite corners. The element owns its copy of
/// the bitmap, which it stores in its own file format.
class TNLBitmapGraphic : public TNLGraphicElement {
    NL_OBJECT(TNLBitmapGraphic, TNLGraphicElement)
public:
    TNLBitmapGraphic();
    /// Point2 = APoint + (AWidth, AHeight); the element keeps a copy of the bitmap (none for nil).
    TNLBitmapGraphic(const TNLPoint2d& APoint, double AWidth, double AHeight, const TBitmap* ABitmap);
    TNLBitmapGraphic(double ALeft, double ATop, double AWidth, double AHeight, const TBitmap* ABitmap);
    ~TNLBitmapGraphic() override;

    const TNLPoint2d& Point1() const { return m_point1; }
    const TNLPoint2d& Point2() const { return m_point2; }
    TBitmap* Bitmap() const { return m_bitmap.get(); }

    /// Nothing without a bitmap.
    void DoPaint(TNLPainter* APainter) override;
    TNLRect2d OuterRect() override;
    /// Maps both corners; the picture stays upright between them.
    void Transform(const TNLMatrix33& AMatrix) override;
    using TNLGraphicElement::Move;
    using TNLGraphicElement::RotateDeg;

    // Stream hooks: the bitmap as one stream value, empty without one. A value that does not
    // decode as a bitmap leaves none; reading goes on behind it.
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    TNLPoint2d m_point1;
    TNLPoint2d m_point2;
    std::unique_ptr<TBitmap> m_bitmap;
};

/// The stored kind of a picture: 1 bitmap, 2 metafile, 3 icon, 4 GIF, 5 JPEG, 6 PNG (the first
/// that matches, subclasses included); 0 for none or a picture of another class.
uint8_t PictureKind(const TGraphic* AGraphic);
/// An empty picture of the kind (none for 0 and unknown kinds).
std::unique_ptr<TGraphic> CreatePicture(uint8_t AKind);
/// A new picture of the same kind holding the same picture; none for none or another class.
std::unique_ptr<TGraphic> CopyPicture(const TGraphic* AGraphic);

/// Any picture placed in the rectangle between two opposite corners. The element owns its
/// copy, stored as its kind byte and, for the six kinds, the picture in its own file format.
class TNLVCLGraphic : public TNLGraphicElement {
    NL_OBJECT(TNLVCLGraphic, TNLGraphicElement)
public:
    TNLVCLGraphic();
    /// Point2 = APoint + (AWidth, AHeight); the element keeps a new picture of the same kind,
    /// assigned from the given one (none for nil or a class outside the six kinds).
    TNLVCLGraphic(const TNLPoint2d& APoint, double AWidth, double AHeight, const TGraphic* AVCLGraphic);
    TNLVCLGraphic(double ALeft, double ATop, double AWidth, double AHeight, const TGraphic* AVCLGraphic);
    ~TNLVCLGraphic() override;

    const TNLPoint2d& Point1() const { return m_point1; }
    const TNLPoint2d& Point2() const { return m_point2; }
    TGraphic* VCLGraphic() const { return m_vclGraphic.get(); }

    /// Nothing without a picture.
    void DoPaint(TNLPainter* APainter) override;
    TNLRect2d OuterRect() override;
    /// Maps both corners; the picture stays upright between them.
    void Transform(const TNLMatrix33& AMatrix) override;
    using TNLGraphicElement::Move;
    using TNLGraphicElement::RotateDeg;

    // Stream hooks: the kind byte, then for kinds 1 to 6 the picture as one stream value. A
    // kind outside 0..6 cannot be skipped and fails the read; a value that does not decode
    // leaves no picture and reading goes on behind it.
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

protected:
    std::unique_ptr<TGraphic> m_vclGraphic;

private:
    TNLPoint2d m_point1;
    TNLPoint2d m_point2;
};

} // namespace nlib
