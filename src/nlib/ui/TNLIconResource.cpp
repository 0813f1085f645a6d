/*
 * Converts between the bytes of an icon file and an array of up to 32 images. The file and
 * resource loads both end in LoadFromData, which checks the directory, cuts out each image's bytes
 * and lets ReadInfo take size and depth from them. Every load clears the object first, so a failed
 * one leaves it empty and not with the previous icon. SaveToData rebuilds header and directory
 * around the stored bytes, and MakeHandle does the same for one bitmap image so that Qt can decode
 * it.
 */
#include "nlib/ui/TNLIconResource.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// An icon file holds at most 32 images of at most 256 × 256 pixels; no real one comes near this.
constexpr qint64 kMaxFileSize = 64 << 20;
// Byte sizes of the fixed parts. With two images, the first image's data can start no earlier than
// 6 + 2 * 16 = 38.
constexpr int kDirEntrySize = 16;
constexpr int kHeaderSize = 6;
constexpr int kBitmapInfoSize = 40;

uint16_t U16(const uchar* p) { return uint16_t(p[0] | (p[1] << 8)); }
// Each byte is widened before its shift, because a byte of 0x80 or more moved up by 24 would not
// fit a signed int.
uint32_t U32(const uchar* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
uint32_t U32BE(const uchar* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]); }
void Put16(QByteArray& out, uint32_t v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}
void Put32(QByteArray& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

/// Reads the image header of data; false when data is too short for one.
bool ReadInfo(const QByteArray& data, TNLIconImageInfo& info, bool& isPng)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    isPng = data.startsWith(QByteArray(kPngSignature, 8));
    if (isPng) {
        // Signature, chunk length and type "IHDR", then width, height, bit depth, colour type.
        if (data.size() < 26 || data.mid(12, 4) != "IHDR")
            return false;
        // Samples per pixel, indexed by the PNG colour type; 1 and 5 do not exist and give 0. The
        // depth byte counts bits per sample, so 8-bit RGBA (type 6) yields 8 * 4 = 32 bits per
        // pixel.
        static const int channels[] = {1, 0, 3, 1, 2, 0, 4};
        const int colorType = p[25];
        info = TNLIconImageInfo();
        info.Width = int32_t(std::min<uint32_t>(U32BE(p + 16), 0x7FFFFFFF));
        info.Height = int32_t(std::min<uint32_t>(U32BE(p + 20), 0x7FFFFFFF));
        info.Planes = 1;
        info.BitCount = uint16_t(p[24] * (colorType <= 6 ? channels[colorType] : 0));
        return true;
    }
    if (data.size() < kBitmapInfoSize)
        return false;
    info.Size = U32(p);
    info.Width = int32_t(U32(p + 4));
    info.Height = int32_t(U32(p + 8));
    info.Planes = U16(p + 12);
    info.BitCount = U16(p + 14);
    info.SizeImage = U32(p + 20);
    // A header that claims to be shorter than the fields read above, or longer than the image's
    // own data, is refused.
    return info.Size >= uint32_t(kBitmapInfoSize) && info.Size <= uint32_t(data.size());
}

} // namespace

TNLIconResource::TNLIconResource() = default;
TNLIconResource::~TNLIconResource() { Clear(); }

void TNLIconResource::Clear()
{
    for (TNLIconImage& image : m_iconImages)
        image = TNLIconImage();
    m_imageCount = 0;
}

bool TNLIconResource::LoadFromFile(const QString& fileName)
{
    Clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return false;
    // Asks for one byte more than allowed, so content that exceeds the size reported above still
    // shows up as too large.
    const QByteArray data = file.read(kMaxFileSize + 1);
    if (data.size() > kMaxFileSize)
        return false;
    return LoadFromData(data);
}

bool TNLIconResource::LoadFromData(const QByteArray& data)
{
    Clear();
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qint64 size = data.size();
    // The first word must be 0 and the second 1, the type of an icon; a cursor file has type 2 and
    // is refused.
    if (size < kHeaderSize || U16(p) != 0 || U16(p + 2) != 1)
        return false;
    const int count = U16(p + 4);
    if (count > kMaxImages || kHeaderSize + qint64(count) * kDirEntrySize > size)
        return false;
    for (int i = 0; i < count; ++i) {
        const uchar* e = p + kHeaderSize + i * kDirEntrySize;
        const qint64 bytes = U32(e + 8);
        const qint64 offset = U32(e + 12);
        // The sums are 64-bit, so large 32-bit values from the file cannot wrap round and pass.
        // Data must lie behind the directory and end within the file.
        if (bytes == 0 || offset < kHeaderSize + qint64(count) * kDirEntrySize || offset + bytes > size) {
            Clear();
            return false;
        }
        TNLIconImage& image = m_iconImages[size_t(i)];
        image.Buffer = data.mid(offset, bytes);
        image.NumBytes = uint32_t(bytes);
        if (!ReadInfo(image.Buffer, image.Info, image.IsPng)) {
            Clear();
            return false;
        }
        image.Width = e[0];
        image.Height = e[1];
        if (image.IsPng || image.Width == 0 || image.Height == 0) {
            // 256-pixel entries store 0; a PNG's own header is the truth about its size.
            image.Width = image.Info.Width;
            // A bitmap's header counts colour and mask rows together, 512 for a 256-pixel image,
            // so the width stands in for the height.
            image.Height = image.IsPng ? image.Info.Height : image.Info.Width;
        }
        // Both factors can reach 65535, whose product exceeds an int32_t; hence the 64-bit product
        // and the cap.
        image.Colors = int32_t(std::min<int64_t>(int64_t(image.Info.Planes) * image.Info.BitCount, INT32_MAX));
        m_imageCount = i + 1;
        // Handles are made only while loading, so the switch must be set beforehand. A picture
        // that Qt cannot decode gets a null pixmap and does not fail the load.
        if (m_createIconHandles)
            image.Handle = MakeHandle(image);
    }
    return true;
}

bool TNLIconResource::LoadFromResource(const QString& resourceName)
{
    Clear();
    if (resourceName.isEmpty() || resourceName.contains(u'/'))
        return false;
    // An icon file with a count of 0 loads successfully, so the count is tested separately here.
    return LoadFromFile(u":/icons/"_s + resourceName + u".ico"_s) && m_imageCount > 0;
}

QByteArray TNLIconResource::SaveToData() const
{
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, uint32_t(m_imageCount));
    // Image data follows the whole directory. With two images the first starts at 6 + 2 * 16 = 38
    // and the second at 38 plus the first one's NumBytes.
    uint32_t offset = uint32_t(kHeaderSize + kDirEntrySize * m_imageCount);
    for (int i = 0; i < m_imageCount; ++i) {
        const TNLIconImage& image = m_iconImages[size_t(i)];
        const uint32_t bits = uint32_t(image.Info.Planes) * image.Info.BitCount;
        out.append(char(image.Width & 0xFF));
        out.append(char(image.Height & 0xFF));
        // The colour count exists only below 8 bits per pixel: 4 bits give 16, while 8 bits and
        // more store 0.
        out.append(char(bits < 8 ? (1u << bits) & 0xFF : 0));
        out.append('\0');
        Put16(out, image.Info.Planes);
        Put16(out, image.Info.BitCount);
        Put32(out, image.NumBytes);
        Put32(out, offset);
        offset += image.NumBytes;
    }
    for (int i = 0; i < m_imageCount; ++i) {
        const TNLIconImage& image = m_iconImages[size_t(i)];
        // A copy, so clearing the field leaves the held image as loaded. Four bytes replace four,
        // which keeps the lengths and offsets already written valid.
        QByteArray bytes = image.Buffer;
        // Icon files leave the image-size field of a bitmap's header 0.
        if (!image.IsPng && bytes.size() >= kBitmapInfoSize)
            bytes.replace(20, 4, QByteArray(4, '\0'));
        out.append(bytes);
    }
    return out;
}

bool TNLIconResource::SaveToFile(const QString& fileName) const
{
    try {
        ReplaceFileContent(fileName, SaveToData());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TNLIconResource::SaveToResource(const QString& exeFileName, const QString& resourceName) { return false; }

// Walks the images from the deepest to the shallowest, so among equal widths the one with the most
// bits per pixel wins. With widths 16, 32 and 48 and depth 0, size 24 finds 16 and size 8 also
// finds 16, as nothing narrower exists. With a depth given, size 24 finds nothing and returns -1.
int TNLIconResource::FindIconImageIndex(int size, uint8_t depth) const
{
    std::vector<int> order(static_cast<size_t>(m_imageCount));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const TNLIconImage& x = m_iconImages[size_t(a)];
        const TNLIconImage& y = m_iconImages[size_t(b)];
        if (x.Info.BitCount != y.Info.BitCount)
            return x.Info.BitCount < y.Info.BitCount;
        return x.Width < y.Width;
    });
    int narrowestWider = -1;
    int widestNarrower = -1;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const TNLIconImage& image = m_iconImages[size_t(*it)];
        if (depth != 0 && image.Info.BitCount != depth)
            continue;
        if (image.Width == size)
            return *it;
        if (image.Width > size && (narrowestWider < 0 || image.Width < m_iconImages[size_t(narrowestWider)].Width))
            narrowestWider = *it;
        if (image.Width < size && (widestNarrower < 0 || image.Width > m_iconImages[size_t(widestNarrower)].Width))
            widestNarrower = *it;
    }
    if (depth != 0)
        return -1;
    return widestNarrower >= 0 ? widestNarrower : narrowestWider;
}

TNLIconImage TNLIconResource::GetImage(int index) const
{
    if (index < 0 || index >= m_imageCount)
        return TNLIconImage();
    return m_iconImages[size_t(index)];
}

// Qt's icon reader expects a complete file, so the bitmap gets a header and a single directory
// entry, with its data at offset 6 + 16 = 22. A PNG is already a complete file and is decoded
// directly. Undecodable data gives a null pixmap.
QPixmap TNLIconResource::MakeHandle(const TNLIconImage& image) const
{
    QByteArray single;
    Put16(single, 0);
    Put16(single, 1);
    Put16(single, 1);
    single.append(char(image.Width & 0xFF));
    single.append(char(image.Height & 0xFF));
    single.append('\0');
    single.append('\0');
    Put16(single, image.Info.Planes);
    Put16(single, image.Info.BitCount);
    Put32(single, image.NumBytes);
    Put32(single, kHeaderSize + kDirEntrySize);
    single.append(image.Buffer);
    QImage picture;
    if (!picture.loadFromData(image.IsPng ? image.Buffer : single, image.IsPng ? "PNG" : "ICO"))
        return QPixmap();
    return QPixmap::fromImage(picture);
}

} // namespace nlib
