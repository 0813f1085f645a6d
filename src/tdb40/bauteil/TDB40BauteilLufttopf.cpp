/*
 * Implements a catalogue component that holds an article, a link to a pipe dimension and the plain
 * values volume, length and connection value. Its titles are put together on each call from the
 * linked dimension and the length, so they follow a change of either at once. The dimension may be
 * missing, and the methods that read its title handle that case themselves.
 */
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// Article and link are created together with the component, so GetDimension can dereference the
// link without a check.
TBauLufttopf::TBauLufttopf(TNLCustomNode* parent)
    : TTDBBauteil(parent), m_artikel(new TArtikelDef(this)), m_dimLink(new TRohrDimensionLink(this))
{
}

TBauLufttopf::~TBauLufttopf() = default;

QString TBauLufttopf::GetTypTitle() { return u"Lufttopf"_s; }

// A title "DN 50" with length 300 gives "DN 50 x 300"; without a dimension the placeholder stands
// in: "DN ? x 300". GetArtikelBez puts the type title before it.
QString TBauLufttopf::GetMeasurementTitle()
{
    TCustomDimension* dim = GetDimension();
    return Format(u"%s x %.0f", {dim ? dim->ShortTitle() : u"DN ?"_s, m_laenge});
}

QString TBauLufttopf::GetArtikelBez() { return GetTypTitle() + u' ' + GetMeasurementTitle(); }

TCustomDimension* TBauLufttopf::GetDimension() const { return m_dimLink->TypedObject(); }

// Unlike the measurement title, a missing dimension gives an empty string here, not the
// placeholder.
QString TBauLufttopf::GetDimensionName() const
{
    TCustomDimension* dim = GetDimension();
    return dim ? dim->ShortTitle() : QString();
}

NL_REGISTER_CLASS(TBauLufttopf, "TDB40.Bauteil.Lufttopf")
{
    using C = TBauLufttopf;
    c.Field(u"FArtikel", &C::m_artikel).IO();
    c.Field(u"FDimLink", &C::m_dimLink).IO();
    c.Field(u"FVolumen", &C::m_volumen).IO();
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FAnschlussWert", &C::m_anschlussWert).IO();
    c.Property(u"Artikel", &C::Artikel)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"Artikel", 0)
        .Attr<CaptionAttribute>(u"Artikel", u"");
    // Attributes shared by the dimension link and the three measured values; the builder is
    // returned so that format and condition can be chained on.
    const auto mass = [&](MemberBuilder<PropertyInfo> p, const char16_t* caption, const char16_t* shortCaption) {
        return p.Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Maße", 0).Attr<CaptionAttribute>(caption, shortCaption);
    };
    mass(c.Property(u"DimensionLink", &C::DimensionLink), u"Dimension", u"Dim");
    mass(c.Property(u"Volumen", &C::Volumen, &C::SetVolumen), u"Volumen", u"V")
        .Attr<FormatAttribute>(u"0.00 l")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    mass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), u"Länge", u"L")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    // Must be greater than zero like volume and length, but has no format attribute and so no
    // unit.
    mass(c.Property(u"AnschlussWert", &C::AnschlussWert, &C::SetAnschlussWert), u"Anschlusswert", u"AW")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    // These two are registered with one accessor each and without edit or caption attributes; the
    // dimension is chosen through DimensionLink.
    c.Property(u"Dimension", &C::Dimension);
    c.Property(u"DimensionName", &C::DimensionName);
}

NL_REGISTER_CLASS(TBauLufttopfLinkList, "TDB40.Bauteil.Lufttopf") {}

void RegisterTypesOfTDB40BauteilLufttopf()
{
    TypeOf<TBauLufttopf>();
    TypeOf<TBauLufttopfLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK_LIST(tdb40::TBauLufttopf)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauLufttopf)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauLufttopf)
