#pragma once

// The property registrations the special console's parts share. Only for the registering
// .cpp files: it needs the registration builder and the attributes.

#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBodenplatte.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <cstdint>

namespace k40 {

/// A length the user edits: its sort key, category (with its sort key) and caption, shown in
/// millimetres with two decimals.
template<class B, class G>
void SKMassProperty(B& c, const char16_t* AName, G AGetter, int32_t ASort, const char16_t* AKategorie, int32_t AKSort,
                    const char16_t* ACaption)
{
    c.Property(AName, AGetter)
        .template Attr<nlib::EditAttribute>(ASort)
        .template Attr<nlib::CategoryAttribute>(AKategorie, AKSort)
        .template Attr<nlib::CaptionAttribute>(ACaption, u"")
        .template Attr<nlib::FormatAttribute>(u"0.00 mm");
}

/// The number of a base plate's fixing holes, "Anzahl" in the category "Befestigungsbohrung".
template<class B, class G> void SKBohrungAnzahlProperty(B& c, G AGetter, int32_t ASort, int32_t AKSort)
{
    c.Property(u"SVBohrungAnzahlTyp", AGetter)
        .template Attr<nlib::EditAttribute>(ASort)
        .template Attr<nlib::CategoryAttribute>(u"Befestigungsbohrung", AKSort)
        .template Attr<nlib::CaptionAttribute>(u"Anzahl", u"")
        .template Attr<nlib::EnumCaptionAttribute>(int32_t(Tk40SKBohrungAnzahlTyp::None), u"Keine", u"")
        .template Attr<nlib::EnumCaptionAttribute>(int32_t(Tk40SKBohrungAnzahlTyp::Zwei), u"Zwei", u"")
        .template Attr<nlib::EnumCaptionAttribute>(int32_t(Tk40SKBohrungAnzahlTyp::Vier), u"Vier", u"");
}

} // namespace k40
