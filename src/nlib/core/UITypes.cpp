#include "nlib/core/UITypes.h"

#include "nlib/core/RttiRegistration.h"

namespace nlib {

NL_REGISTER_INTEGER(TColor, "System.UITypes") {}
NL_REGISTER_ENUM(TFontStyle, "System.UITypes") { e.Names({u"fsBold", u"fsItalic", u"fsUnderline", u"fsStrikeOut"}); }
NL_REGISTER_SET(TFontStyles, "System.UITypes", TFontStyle) {}

} // namespace nlib
