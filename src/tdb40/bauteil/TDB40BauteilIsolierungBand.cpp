/*
 * Supplies the titles of the insulation strap and registers its three measures for storage and
 * editing, along with the list type that groups straps.
 */
#include "tdb40/bauteil/TDB40BauteilIsolierungBand.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

QString TBauIsoBand::GetTypTitle() { return u"Band"_s; }

QString TBauIsoBand::GetMeasurementTitle() { return Format(u"%.0f x %.0f x %.2f", {m_laenge, m_breite, m_dicke}); }

NL_REGISTER_CLASS(TBauIsoBand, "TDB40.Bauteil.Isolierung.Band")
{
    using C = TBauIsoBand;
    c.Field(u"FBreite", &C::m_breite).IO();
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FDicke", &C::m_dicke).IO();
    c.Property(u"WerkstoffLink", &C::WerkstoffLink);
    // Gives the three measures the same category, format and check. The condition asks for a value
    // above zero, which a new strap does not meet until its measures are set, as they start at 0.
    const auto mass = [&](MemberBuilder<PropertyInfo> p, const char16_t* caption) {
        p.Attr<EditAttribute>(0)
            .Attr<CategoryAttribute>(u"Maße", 0)
            .Attr<CaptionAttribute>(caption, u"")
            .Attr<FormatAttribute>(u"0.00 mm")
            .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    };
    mass(c.Property(u"Breite", &C::Breite, &C::SetBreite), u"Breite");
    mass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), u"Länge");
    mass(c.Property(u"Dicke", &C::Dicke, &C::SetDicke), u"Dicke");
}

NL_REGISTER_CLASS(TBauIsoBandLinkList, "TDB40.Bauteil.Isolierung.Band") {}

void RegisterTypesOfTDB40BauteilIsolierungBand()
{
    TypeOf<TBauIsoBand>();
    TypeOf<TBauIsoBandLink>();
    TypeOf<TBauIsoBandLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauIsoBand)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauIsoBand)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauIsoBand)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauIsoBand)
