#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>
#include <string>

namespace nlib::test {

/// Bytes from a list of numbers 0..255.
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

/// "0A 00 0D ..." for readable failure output.
inline QString Hex(const QByteArray& b)
{
    return QString::fromLatin1(b.toHex(' ').toUpper());
}

/// UTF-8 of a text, for comparisons whose failures should print readably.
inline std::string U8(const QString& s)
{
    return s.toStdString();
}

/// A read-write memory stream over `data`, positioned at 0.
inline std::unique_ptr<QBuffer> MemoryStream(const QByteArray& data = {})
{
    auto s = std::make_unique<QBuffer>();
    s->setData(data);
    s->open(QIODevice::ReadWrite);
    return s;
}

} // namespace nlib::test
