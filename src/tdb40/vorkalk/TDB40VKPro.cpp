/*
 * Describes four rates, per section, length, weight and surface, to the type registry. The base
 * class registers the stored fields and plain properties. Its price and minute variants register
 * the same four properties again through one shared helper, which adds captions, edit attributes
 * and the variant's own number formats. Both variants thus use the base accessors and differ here
 * only in their formats.
 */
#include "tdb40/vorkalk/TDB40VKPro.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

TTDB40VKPro::TTDB40VKPro(TNLCustomNode* parent) : TNLCustomNode(parent), m_review(new TNLReview) {}

TTDB40VKPro::~TTDB40VKPro() = default;

namespace {

/// The four rates again, editable, with the captions and the formats of the subclass.
template<class C>
void Rates(ClassBuilder<C>& c, const char16_t* const (&formats)[4])
{
    // The accessors are typed on the base class, so one table serves each subclass the helper is
    // instantiated for.
    struct Rate {
        const char16_t* name;
        TSIValue (TTDB40VKPro::*getter)() const;
        void (TTDB40VKPro::*setter)(const TSIValue&);
        const char16_t* caption;
    };
    const Rate rates[] = {
        {u"Abschnitt", &TTDB40VKPro::Abschnitt, &TTDB40VKPro::SetAbschnitt, u"pro Abschnitt"},
        {u"Laenge", &TTDB40VKPro::Laenge, &TTDB40VKPro::SetLaenge, u"pro Länge"},
        {u"Gewicht", &TTDB40VKPro::Gewicht, &TTDB40VKPro::SetGewicht, u"pro Gewicht"},
        {u"Oberflaeche", &TTDB40VKPro::Oberflaeche, &TTDB40VKPro::SetOberflaeche, u"pro Oberfläche"},
    };
    // Rates and formats are paired by index alone, so both arrays must keep the same order and
    // length: index 2 joins Gewicht with "0.00 €/kg" in the price variant.
    for (int i = 0; i < 4; ++i)
        c.Property(rates[i].name, rates[i].getter, rates[i].setter)
            .template Attr<ReviewAttribute>()
            .template Attr<EditAttribute>(0)
            .template Attr<CaptionAttribute>(rates[i].caption, u"")
            .template Attr<FormatAttribute>(formats[i]);
}

} // namespace

NL_REGISTER_CLASS(TTDB40VKPro, "TDB40.VK.Pro")
{
    using C = TTDB40VKPro;
    // The IO mark sits on the fields, not on the properties below, and Review has no setter.
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FAbschnitt", &C::m_abschnitt).IO();
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FGewicht", &C::m_gewicht).IO();
    c.Field(u"FOberflaeche", &C::m_oberflaeche).IO();
    c.Property(u"Review", &C::Review);
    c.Property(u"Abschnitt", &C::Abschnitt, &C::SetAbschnitt).Attr<ReviewAttribute>();
    c.Property(u"Laenge", &C::Laenge, &C::SetLaenge).Attr<ReviewAttribute>();
    c.Property(u"Gewicht", &C::Gewicht, &C::SetGewicht).Attr<ReviewAttribute>();
    c.Property(u"Oberflaeche", &C::Oberflaeche, &C::SetOberflaeche).Attr<ReviewAttribute>();
}

NL_REGISTER_CLASS(TTDB40VKPreisPro, "TDB40.VK.Pro")
{
    const char16_t* const formats[4] = {u"0.00 €", u"0.00 €/m", u"0.00 €/kg", u"0.00 €/m²"};
    Rates(c, formats);
}

NL_REGISTER_CLASS(TTDB40VKMinPro, "TDB40.VK.Pro")
{
    // Same order as the rate table: section, length, weight, surface. Swapping two entries would
    // still compile but show the wrong unit.
    const char16_t* const formats[4] = {u"0.00 IndMinute", u"0.00 IndMinute/m", u"0.00 IndMinute/kg",
                                        u"0.00 IndMinute/m²"};
    Rates(c, formats);
}

void RegisterTypesOfTDB40VKPro()
{
    TypeOf<TTDB40VKPreisPro>();
    TypeOf<TTDB40VKMinPro>();
}

} // namespace tdb40
