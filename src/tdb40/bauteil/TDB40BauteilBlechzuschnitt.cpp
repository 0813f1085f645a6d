/*
 * Describes a sheet blank by width, height and thickness and prices it by weight. The three
 * measures feed the title and the edit form, while both price methods multiply the specific weight
 * by the specific price. An import fills the inherited data first and the measures after it.
 */
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

QString TBauBlechzuschnitt::GetTypTitle() { return u"Blechzuschnitt"_s; }

// Width and height are rounded to whole numbers, so a width of 1250.4 reads 1250.
QString TBauBlechzuschnitt::GetMeasurementTitle()
{
    return Format(u"%.0f x %.0f x %.1f", {m_breite, m_hoehe, m_wandst});
}

TSIValue TBauBlechzuschnitt::GetVKEPreis() const { return SpezifischesGewicht() * SpezifischerPreis(); }

// Repeats the product of GetVKEPreis, so a change to the price rule belongs in both. With quantity
// 3, weight 16 and price 2 the unit price is 32 and the total 96.
TSIValue TBauBlechzuschnitt::GetGesamtPreis(const TSIValue& AMenge)
{
    return GetPreisMenge(AMenge) * SpezifischesGewicht() * SpezifischerPreis();
}

void TBauBlechzuschnitt::TDB30Import(TTDB30ImportHandler& h)
{
    TTDBBauteil::TDB30Import(h);
    m_breite = h.ReadDouble(u"B"_s);
    m_hoehe = h.ReadDouble(u"H"_s);
    m_wandst = h.ReadDouble(u"s"_s);
}

NL_REGISTER_CLASS(TBauBlechzuschnitt, "TDB40.Bauteil.Blechzuschnitt")
{
    using C = TBauBlechzuschnitt;
    c.Field(u"FBreite", &C::m_breite).IO();
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    c.Field(u"FWandst", &C::m_wandst).IO();
    // The measures start at 0, so a new blank breaches GreaterZero until all three are set.
    const auto mass = [&](MemberBuilder<PropertyInfo> p, const char16_t* caption, const char16_t* shortCaption) {
        p.Attr<EditAttribute>(0)
            .Attr<CategoryAttribute>(u"Maße", 0)
            .Attr<CaptionAttribute>(caption, shortCaption)
            .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    };
    mass(c.Property(u"Breite", &C::Breite, &C::SetBreite), u"Breite", u"B");
    mass(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), u"Höhe", u"H");
    mass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), u"Wandstärke", u"s");
}

NL_REGISTER_CLASS(TBauBlechzuschnittLinkList, "TDB40.Bauteil.Blechzuschnitt") {}

void RegisterTypesOfTDB40BauteilBlechzuschnitt()
{
    TypeOf<TBauBlechzuschnitt>();
    TypeOf<TBauBlechzuschnittLink>();
    TypeOf<TSVBauBlechzuschnittLink>();
    TypeOf<TSVBauBlechzuschnittEnum>();
    TypeOf<TBauBlechzuschnittLinkList>();
}

} // namespace tdb40

// These stand outside the namespace, hence the qualified names.
NL_INSTANTIATE_LINK(tdb40::TBauBlechzuschnitt)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauBlechzuschnitt)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TBauBlechzuschnitt)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauBlechzuschnitt)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauBlechzuschnitt)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauBlechzuschnitt)
