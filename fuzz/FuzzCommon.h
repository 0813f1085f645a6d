#pragma once

// Shared by the fuzz targets: process start-up and the ways an input becomes text.

#include "nlib/core/TNLCustomNode.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace nlib {
class TNLActionSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVInteger;
class TNLSVMatrix3D;
class TNLSVPoint3D;
class TNLSVPoint3dArray;
class TNLSVPosList;
class TNLSVRangeList;
class TNLSVString;
} // namespace nlib

namespace kp7fuzz {

/// A node holding one property value of each stored kind the libraries offer (numbers, text,
/// an action, points, matrices, point arrays, position and range lists), so that files can
/// reach their load hooks.
class TFuzzNode : public nlib::TNLCustomNode {
    NL_OBJECT(TFuzzNode, nlib::TNLCustomNode)
public:
    explicit TFuzzNode(nlib::TNLCustomNode* parent = nullptr);
    nlib::TNLSVInteger* Anzahl;
    nlib::TNLSVString* Name;
    nlib::TNLSVDouble* Laenge;
    nlib::TNLSVBoolean* Aktiv;
    nlib::TNLActionSuperValue* Berechnung;
    nlib::TNLSVPoint3D* Punkt;
    nlib::TNLSVMatrix3D* Lage;
    nlib::TNLSVPoint3dArray* Kontur;
    nlib::TNLSVPosList* Positionen;
    nlib::TNLSVRangeList* Bereiche;
};


/// Brings up the base library and the geometry library and registers the sample classes of
/// the stream tests; once per process, never shut down (the fuzzer ends the process).
void StartLibraries();

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// The input as UTF-16 units exactly as they come (lone surrogates and U+0000 included); an odd
/// last byte is dropped.
inline QString Utf16(const uint8_t* data, size_t size)
{
    QString s(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        s[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    return s;
}

/// The input as text: UTF-16 when the first byte is odd, else UTF-8 (readable seeds).
inline QString Text(const uint8_t* data, size_t size)
{
    if (size == 0)
        return {};
    if (data[0] & 1)
        return Utf16(data + 1, size - 1);
    return QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
}

} // namespace kp7fuzz
