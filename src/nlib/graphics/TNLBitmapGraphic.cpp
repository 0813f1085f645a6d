/*
 * Holds the two drawing elements that show a picture in the box between two corner points: one for
 * bitmaps, one for six picture classes. An element copies the picture it is given, moves, scales
 * and turns by changing only its corners, and on painting hands corner, size and picture to the
 * painter. For saving, the picture becomes bytes in its own file form and goes out as one stream
 * value; loading reads that value whole before trying to decode it. The kind number ties
 * PictureKind, CreatePicture and the range check on loading together, so the three must agree.
 */
#include "nlib/graphics/TNLBitmapGraphic.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <QBuffer>
#include <QImage>
#include <QPicture>

namespace nlib {

namespace {

// Start value for the corner helpers. Each builds a fresh matrix from it, so one call applies
// exactly one step and nothing carries over from the call before.
TNLMatrix33 BitmapMatrix()
{
    TNLMatrix33 m;
    m.SetIdentity();
    return m;
}

void WriteBytes(TNLBinWriter& writer, const QByteArray& bytes)
{
    // QBuffer wants a pointer to a non-const array. The copy shares its data with bytes, and being
    // declared before the buffer it also outlives it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    writer.WriteStream(&buffer);
}

QByteArray ReadBytes(TNLBinReader& reader)
{
    QBuffer buffer;
    // Open for writing too, since ReadStream has to fill the buffer.
    buffer.open(QIODevice::ReadWrite);
    reader.ReadStream(&buffer);
    // The whole content, wherever the read position stands; an empty stream value gives an empty
    // array.
    return buffer.data();
}

/// The picture decoded from the bytes; none for no bytes or bytes that do not decode.
template<class P> std::unique_ptr<P> Decoded(std::unique_ptr<P> picture, const QByteArray& bytes)
{
    // The null test covers kinds for which CreatePicture has no class.
    if (!picture || bytes.isEmpty())
        return nullptr;
    // Only a decoding failure is swallowed here. The bytes were already taken from the reader, so
    // its own errors do not pass through this handler and the next value can still be read.
    try {
        picture->LoadFromBytes(bytes);
    } catch (const Exception&) {
        return nullptr;
    }
    return picture;
}

void Transformed(TNLPoint2d& a, TNLPoint2d& b, const TNLMatrix33& m)
{
    a = m * a;
    b = m * b;
}

// Both picture elements are a box between two corners: moving, scaling and turning moves the
// corners; the picture stays upright between them.
void MoveCorners(TNLPoint2d& a, TNLPoint2d& b, double DX, double DY)
{
    TNLMatrix33 m = BitmapMatrix();
    m.Move(DX, DY);
    Transformed(a, b, m);
}

void ScaleCorners(TNLPoint2d& a, TNLPoint2d& b, double cX, double cY)
{
    TNLMatrix33 m = BitmapMatrix();
    m.Scale(cX, cY);
    Transformed(a, b, m);
}

// The box is spanned anew between the turned corners, so its size may change. Corners (0, 0) and
// (10, 10) turned by 45 degrees about the origin put the second corner on an axis, which leaves a
// box of practically no width or no height.
void RotateCorners(TNLPoint2d& a, TNLPoint2d& b, double Xm, double Ym, double AAngleDeg)
{
    TNLMatrix33 m = BitmapMatrix();
    m.RotateDeg(Xm, Ym, AAngleDeg);
    Transformed(a, b, m);
}

} // namespace

// ---------------------------------------------------------------- picture kinds

uint8_t PictureKind(const TGraphic* AGraphic)
{
    // The numbers returned below are written to streams, so an existing one must keep its meaning.
    if (!AGraphic)
        return 0;
    if (dynamic_cast<const TBitmap*>(AGraphic))
        return 1;
    if (dynamic_cast<const TMetafile*>(AGraphic))
        return 2;
    if (dynamic_cast<const TIcon*>(AGraphic))
        return 3;
    if (dynamic_cast<const TGIFImage*>(AGraphic))
        return 4;
    if (dynamic_cast<const TJPEGImage*>(AGraphic))
        return 5;
    if (dynamic_cast<const TPngImage*>(AGraphic))
        return 6;
    return 0;
}

std::unique_ptr<TGraphic> CreatePicture(uint8_t AKind)
{
    switch (AKind) {
    case 1:
        return std::make_unique<TBitmap>();
    case 2:
        return std::make_unique<TMetafile>();
    case 3:
        return std::make_unique<TIcon>();
    case 4:
        return std::make_unique<TGIFImage>();
    case 5:
        return std::make_unique<TJPEGImage>();
    case 6:
        return std::make_unique<TPngImage>();
    default:
        return nullptr;
    }
}

std::unique_ptr<TGraphic> CopyPicture(const TGraphic* AGraphic)
{
    const uint8_t kind = PictureKind(AGraphic);
    // Copying the image directly avoids encoding and decoding a BMP. The cast is sound because
    // kind 1 comes from a successful dynamic_cast.
    if (kind == 1) {
        auto copy = std::make_unique<TBitmap>();
        copy->Image() = static_cast<const TBitmap*>(AGraphic)->Image();
        return copy;
    }
    if (kind == 2) {
        const auto* source = static_cast<const TMetafile*>(AGraphic);
        auto copy = std::make_unique<TMetafile>();
        copy->Picture() = source->Picture();
        // The size is held beside the QPicture, not taken from it, so it has to be copied
        // separately.
        copy->SetWidth(source->Width());
        copy->SetHeight(source->Height());
        return copy;
    }
    // Kinds 3 to 6 are copied through their file bytes. For kind 0 the result is null, and the
    // test of copy then keeps a null AGraphic from being used. An empty source gives an empty
    // picture of its kind. Unlike in Decoded, an Exception from saving or loading reaches the
    // caller.
    std::unique_ptr<TGraphic> copy = CreatePicture(kind);
    if (copy && !AGraphic->Empty())
        copy->LoadFromBytes(AGraphic->SaveToBytes());
    return copy;
}

// ---------------------------------------------------------------- TNLBitmapGraphic

TNLBitmapGraphic::TNLBitmapGraphic() = default;

TNLBitmapGraphic::TNLBitmapGraphic(const TNLPoint2d& APoint, double AWidth, double AHeight, const TBitmap* ABitmap)
    : m_point1(APoint), m_point2(APoint.X + AWidth, APoint.Y + AHeight)
{
    if (ABitmap) {
        m_bitmap = std::make_unique<TBitmap>();
        // QImage shares its pixels until one side changes them, so this is cheap and later changes
        // to the source do not show here.
        m_bitmap->Image() = ABitmap->Image();
    }
}

TNLBitmapGraphic::TNLBitmapGraphic(double ALeft, double ATop, double AWidth, double AHeight, const TBitmap* ABitmap)
    : TNLBitmapGraphic(TNLPoint2d(ALeft, ATop), AWidth, AHeight, ABitmap)
{
}

TNLBitmapGraphic::~TNLBitmapGraphic() = default;

void TNLBitmapGraphic::DoPaint(TNLPainter* APainter)
{
    // Width and height are signed. Corners (0, 0) and (10, 5) turned by 180 degrees about the
    // origin become (0, 0) and (-10, -5), so the painter gets -10 and -5.
    if (m_bitmap)
        APainter->PaintGraphic(m_point1, m_point2.X - m_point1.X, m_point2.Y - m_point1.Y, m_bitmap.get());
}

TNLRect2d TNLBitmapGraphic::OuterRect() { return PointsRect(m_point1, m_point2); }

void TNLBitmapGraphic::Move(double DX, double DY) { MoveCorners(m_point1, m_point2, DX, DY); }

void TNLBitmapGraphic::Scale(double cX, double cY) { ScaleCorners(m_point1, m_point2, cX, cY); }

void TNLBitmapGraphic::RotateDeg(double AAngleDeg) { RotateDeg(0, 0, AAngleDeg); }

void TNLBitmapGraphic::RotateDeg(double Xm, double Ym, double AAngleDeg)
{
    RotateCorners(m_point1, m_point2, Xm, Ym, AAngleDeg);
}

void TNLBitmapGraphic::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // An empty value is written even without a bitmap, because RTTI_PreLoad reads one in every
    // case.
    WriteBytes(writer, m_bitmap ? m_bitmap->SaveToBytes() : QByteArray());
}

void TNLBitmapGraphic::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    const QByteArray bytes = ReadBytes(reader);
    // The former bitmap is replaced even when decoding fails.
    m_bitmap = Decoded(std::make_unique<TBitmap>(), bytes);
}

// ---------------------------------------------------------------- TNLVCLGraphic

TNLVCLGraphic::TNLVCLGraphic() = default;

TNLVCLGraphic::TNLVCLGraphic(const TNLPoint2d& APoint, double AWidth, double AHeight, const TGraphic* AVCLGraphic)
    : m_vclGraphic(CopyPicture(AVCLGraphic)), m_point1(APoint), m_point2(APoint.X + AWidth, APoint.Y + AHeight)
{
}

TNLVCLGraphic::TNLVCLGraphic(double ALeft, double ATop, double AWidth, double AHeight, const TGraphic* AVCLGraphic)
    : TNLVCLGraphic(TNLPoint2d(ALeft, ATop), AWidth, AHeight, AVCLGraphic)
{
}

TNLVCLGraphic::~TNLVCLGraphic() = default;

void TNLVCLGraphic::DoPaint(TNLPainter* APainter)
{
    if (m_vclGraphic)
        APainter->PaintGraphic(m_point1, m_point2.X - m_point1.X, m_point2.Y - m_point1.Y, m_vclGraphic.get());
}

TNLRect2d TNLVCLGraphic::OuterRect() { return PointsRect(m_point1, m_point2); }

void TNLVCLGraphic::Move(double DX, double DY) { MoveCorners(m_point1, m_point2, DX, DY); }

void TNLVCLGraphic::Scale(double cX, double cY) { ScaleCorners(m_point1, m_point2, cX, cY); }

void TNLVCLGraphic::RotateDeg(double AAngleDeg) { RotateDeg(0, 0, AAngleDeg); }

void TNLVCLGraphic::RotateDeg(double Xm, double Ym, double AAngleDeg)
{
    RotateCorners(m_point1, m_point2, Xm, Ym, AAngleDeg);
}

void TNLVCLGraphic::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    const uint8_t kind = PictureKind(m_vclGraphic.get());
    writer.WriteByte(kind);
    // An empty picture keeps its kind byte but gets an empty value, which Decoded turns into no
    // picture on loading. Kind 0 has no value behind it.
    if (kind != 0)
        WriteBytes(writer, m_vclGraphic->Empty() ? QByteArray() : m_vclGraphic->SaveToBytes());
}

void TNLVCLGraphic::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // Dropped first, so that neither the early return nor the exception leaves the former picture
    // in place.
    m_vclGraphic.reset();
    const uint8_t kind = reader.ReadByte();
    if (kind == 0)
        return;
    // The limit has to grow with the cases of CreatePicture.
    if (kind > 6)
        throw ENLIOException(Format(u"Invalid picture kind %d", {int(kind)}));
    const QByteArray bytes = ReadBytes(reader);
    m_vclGraphic = Decoded(CreatePicture(kind), bytes);
}

} // namespace nlib

// ---------------------------------------------------------------- registration

using namespace nlib;

NL_REGISTER_CLASS(TNLBitmapGraphic, "NLib5.Graphic")
{
    // The corners are registered as fields, the bitmap is not: its content goes through the two
    // hooks.
    c.Field(u"FPoint1", &TNLBitmapGraphic::m_point1).IO();
    c.Field(u"FPoint2", &TNLBitmapGraphic::m_point2).IO();
    c.Property(u"Point1", &TNLBitmapGraphic::Point1);
    c.Property(u"Point2", &TNLBitmapGraphic::Point2);
    c.Method(u"RTTI_PreSave", &TNLBitmapGraphic::RTTI_PreSave);
    c.Method(u"RTTI_PreLoad", &TNLBitmapGraphic::RTTI_PreLoad);
}

NL_REGISTER_CLASS(TNLVCLGraphic, "NLib5.Graphic")
{
    c.Field(u"FPoint1", &TNLVCLGraphic::m_point1).IO();
    c.Field(u"FPoint2", &TNLVCLGraphic::m_point2).IO();
    c.Property(u"Point1", &TNLVCLGraphic::Point1);
    c.Property(u"Point2", &TNLVCLGraphic::Point2);
    // These hooks must stay a matching pair: kind byte first, then a value only for a kind other
    // than 0.
    c.Method(u"RTTI_PreSave", &TNLVCLGraphic::RTTI_PreSave);
    c.Method(u"RTTI_PreLoad", &TNLVCLGraphic::RTTI_PreLoad);
}
