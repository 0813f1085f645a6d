#pragma once

#include <QStringView>

namespace nlib {

/// Decimal integer text with an optional sign ("-12", "+4") to a 32-bit integer; leading blanks
/// are skipped. Anything else, an empty text, a sign alone or a value outside 32 bits raises
/// EConvertError "'<text>' is not a valid integer value".
int StrToInt(QStringView text);

} // namespace nlib
