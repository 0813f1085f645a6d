#pragma once

#include <QStringView>

#include <cstdint>

namespace nlib {

// The integer syntax: leading blanks, an optional sign, then decimal digits or a
// hexadecimal number after "$", "0x" or "x" (either letter case; up to 8 hex digits, taken as the 32-bit pattern, so
// "$FFFFFFFF" is -1; a sign negates the pattern). Nothing may follow. Decimal values must fit
// 32 bits.

/// False, and `value` unchanged, for a text that is not an integer.
bool TryStrToInt(QStringView text, int32_t& value);
/// defaultValue for a text that is not an integer.
int32_t StrToIntDef(QStringView text, int32_t defaultValue);
/// Raises EConvertError "'<text>' is not a valid integer value" for a text that is not an
/// integer.
int32_t StrToInt(QStringView text);

} // namespace nlib
