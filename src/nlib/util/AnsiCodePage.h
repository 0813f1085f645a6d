#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace nlib {

/// The system's ANSI code page, Windows-1252: the byte form of log files, of text files read
/// without a byte-order mark and of other 8-bit texts the system exchanges with its files.
/// Bytes without a character of their own (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
/// characters of the same number, both ways, so every byte survives a round trip.
QString AnsiToString(QByteArrayView bytes);
/// Characters outside the code page become "?".
QByteArray StringToAnsi(QStringView text);

} // namespace nlib
