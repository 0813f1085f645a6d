/*
 * Implements the closing plug: its titles, the import of its measures from the older database and
 * their registration as properties. Five measures are stored; the head length is computed from two
 * of them and therefore appears as a property but neither in the import nor among the fields.
 * Import and setters take values unchecked, and the conditions attached at registration flag the
 * ones that are not positive.
 */
#include "tdb40/bauteil/TDB40BauteilVerschlussStopfen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

QString TBauVerschlussStopfen::GetTypTitle() { return u"Verschlußstopfen"_s; }

QString TBauVerschlussStopfen::GetMeasurementTitle()
{
    // Both measures are rounded to whole numbers: 33.2 and 29.8 give "Ø 33 x 30".
    return Format(u"Ø %.0f x %.0f", {m_gewindeDurchmesser, m_gesamtLaenge});
}

void TBauVerschlussStopfen::TDB30Import(TTDB30ImportHandler& h)
{
    // The base class reads its share first, then the plug's own measures follow by their short
    // names. These are not the captions throughout: the width across flats is read as "Sa" but
    // shown as "S".
    TTDBBauteil::TDB30Import(h);
    m_gewindeDurchmesser = h.ReadDouble(u"Dg"_s);
    m_kopfDurchmesser = h.ReadDouble(u"Dk"_s);
    m_schluesselweite = h.ReadDouble(u"Sa"_s);
    m_gesamtLaenge = h.ReadDouble(u"L"_s);
    m_gewindeLaenge = h.ReadDouble(u"Lg"_s);
}

NL_REGISTER_CLASS(TBauVerschlussStopfen, "TDB40.Bauteil.VerschlussStopfen")
{
    using C = TBauVerschlussStopfen;
    c.Field(u"FGewindeDurchmesser", &C::m_gewindeDurchmesser).IO();
    c.Field(u"FKopfDurchmesser", &C::m_kopfDurchmesser).IO();
    c.Field(u"FSchluesselweite", &C::m_schluesselweite).IO();
    c.Field(u"FGesamtLaenge", &C::m_gesamtLaenge).IO();
    c.Field(u"FGewindeLaenge", &C::m_gewindeLaenge).IO();
    // Gives a measure its shared attributes and returns the builder, which lets the head length
    // append its description.
    const auto mass = [&](MemberBuilder<PropertyInfo> p, const char16_t* caption, const char16_t* shortCaption) {
        return p.Attr<EditAttribute>(0)
            .Attr<CategoryAttribute>(u"Maße", 0)
            .Attr<CaptionAttribute>(caption, shortCaption)
            .Attr<FormatAttribute>(u"0.00 mm")
            .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    };
    mass(c.Property(u"GewindeDurchmesser", &C::GewindeDurchmesser, &C::SetGewindeDurchmesser), u"Gewindedurchmesser",
         u"Dg");
    mass(c.Property(u"KopfDurchmesser", &C::KopfDurchmesser, &C::SetKopfDurchmesser), u"Kopfdurchmesser", u"Dk");
    mass(c.Property(u"Schluesselweite", &C::Schluesselweite, &C::SetSchluesselweite), u"Schlüsselweite", u"S");
    mass(c.Property(u"GesamtLaenge", &C::GesamtLaenge, &C::SetGesamtLaenge), u"Gesamtlänge", u"L");
    mass(c.Property(u"GewindeLaenge", &C::GewindeLaenge, &C::SetGewindeLaenge), u"Gewindelänge", u"Lg");
    // The condition also covers the computed value: a thread as long as the plug, say L 30 and Lg
    // 30, gives Lk 0 and so an error state.
    mass(c.Property(u"KopfLaenge", &C::KopfLaenge, &C::SetKopfLaenge), u"Kopflänge", u"Lk")
        .Attr<DescriptionAttribute>(u"Errechnet sich aus\r\n  Lk = L -Lg.\r\nEingaben verändern Lg");
}

// The list adds no members of its own to the registration.
NL_REGISTER_CLASS(TBauVerschlussStopfenLinkList, "TDB40.Bauteil.VerschlussStopfen") {}

void RegisterTypesOfTDB40BauteilVerschlussStopfen()
{
    TypeOf<TBauVerschlussStopfen>();
    TypeOf<TBauVerschlussStopfenLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK_LIST(tdb40::TBauVerschlussStopfen)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauVerschlussStopfen)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauVerschlussStopfen)
