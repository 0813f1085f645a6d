#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace kp7test {

/// An enhanced metafile as the tests read it back: the file's structure checked record by
/// record (header and its counts, record sizes, object handles, the closing record), its texts,
/// and a picture replayed from the records the program's writer uses. Outside readers
/// (Inkscape, office suites) check the file as customers open it; this one lets the tests look
/// at pixels without them.
struct EmfPicture {
    /// Empty when the file is sound.
    QString Error;
    /// The logical size (the window's extent).
    QSize Window;
    /// The frame, in millimetres.
    QSizeF FrameMM;
    int Records = 0;
    QStringList Texts;
    QByteArray Bytes;

    bool Valid() const { return Error.isEmpty(); }
    /// The picture AWidth pixels wide on white, its height by the window's aspect.
    QImage Render(int AWidth) const;
};

EmfPicture ReadEmf(const QByteArray& ABytes);

} // namespace kp7test
