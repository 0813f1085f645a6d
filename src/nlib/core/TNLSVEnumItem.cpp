/*
 * Builds a named choice and registers its look twice: as fields marked for IO and as properties
 * that go through the accessors.
 */
#include "nlib/core/TNLSVEnumItem.h"

#include "nlib/core/RttiRegistration.h"

namespace nlib {

// Colours and font styles keep their in-class defaults.
TNLSVEnumItem::TNLSVEnumItem(TNLCustomNode* parent, const QString& name) : TNLNode(parent) { SetName(name); }

NL_REGISTER_CLASS(TNLSVEnumItem, "NLib5.SuperValue")
{
    using C = TNLSVEnumItem;
    c.Field(u"FBGColor", &C::m_bgColor).IO();
    c.Field(u"FFontColor", &C::m_fontColor).IO();
    c.Field(u"FFontStyles", &C::m_fontStyles).IO();
    c.Property(u"BGColor", &C::BGColor, &C::SetBGColor);
    c.Property(u"FontColor", &C::FontColor, &C::SetFontColor);
    c.Property(u"FontStyles", &C::FontStyles, &C::SetFontStyles);
}

} // namespace nlib
