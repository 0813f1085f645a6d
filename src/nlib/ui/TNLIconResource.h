#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>

namespace nlib {

/// The fields of an image's header that the icon routines read: the bitmap-info header of a
/// device-independent bitmap, or for an image stored as PNG the size and depth from its IHDR
/// chunk (Size is then 0).
struct TNLIconImageInfo {
    uint32_t Size = 0;
    int32_t Width = 0;
    int32_t Height = 0; ///< of a bitmap: colour and mask rows together
    uint16_t Planes = 0;
    uint16_t BitCount = 0;
    uint32_t SizeImage = 0;
};

/// One image of an icon. Buffer holds the image data exactly as an icon file stores it (a
/// bitmap-info header with colour and mask bits, or a whole PNG file); Info is read from its
/// start. Handle is the image as a pixmap when handles were made.
struct TNLIconImage {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Colors = 0; ///< planes × bits per pixel
    QByteArray Buffer;
    uint32_t NumBytes = 0;
    TNLIconImageInfo Info;
    QPixmap Handle;
    bool IsPng = false;
};

/// The images of one icon (at most 32): read from and written to icon files (.ico) and read
/// from the program's Qt resources, where an icon group named N is the icon file
/// ":/icons/N.ico". Images stored as PNG are taken as they are, sized from their PNG header.
/// Every read checks counts, offsets and sizes against the data: a damaged file gives false and
/// an empty object, never a read beyond the data. No executable is ever rewritten, so
/// SaveToResource always answers false.
class TNLIconResource {
public:
    static constexpr int kMaxImages = 32;

    TNLIconResource();
    ~TNLIconResource();
    TNLIconResource(const TNLIconResource&) = delete;
    TNLIconResource& operator=(const TNLIconResource&) = delete;

    bool LoadFromFile(const QString& fileName);
    /// The icon file ":/icons/" + resourceName + ".ico" of the program's resources; false when
    /// it is missing, damaged or holds no image.
    bool LoadFromResource(const QString& resourceName);
    /// The icon file of bytes; false for damaged data.
    bool LoadFromData(const QByteArray& data);
    bool SaveToFile(const QString& fileName) const;
    /// The file as SaveToFile writes it.
    QByteArray SaveToData() const;
    /// Always false: rewriting the resources of an executable file is not done.
    bool SaveToResource(const QString& exeFileName, const QString& resourceName);
    /// The image best fitting size: an exact width, else (depth 0) the widest narrower one, else
    /// the narrowest wider one; with a depth only images of that many bits per pixel, and only
    /// an exact width. -1 when none.
    int FindIconImageIndex(int size, uint8_t depth) const;

    TNLIconImage GetImage(int index) const;
    TNLIconImage Images(int index) const { return GetImage(index); }
    int ImageCount() const { return m_imageCount; }
    bool CreateIconHandles() const { return m_createIconHandles; }
    void SetCreateIconHandles(bool on) { m_createIconHandles = on; }

private:
    void Clear();
    /// The pixmap of one image: the image alone as an icon file, read by Qt's icon reader.
    QPixmap MakeHandle(const TNLIconImage& image) const;

    int m_imageCount = 0;
    std::array<TNLIconImage, kMaxImages> m_iconImages;
    bool m_createIconHandles = false;
};

} // namespace nlib
