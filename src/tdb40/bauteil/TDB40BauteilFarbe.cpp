/*
 * Describes a paint by its yield and the unit that yield is given in, imports both from TDB30 data
 * and registers them for storing and editing. The import rejects an unknown unit, while a yield of
 * zero or less is accepted and only flagged by the property's condition.
 */
#include "tdb40/bauteil/TDB40BauteilFarbe.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

QString TBauFarbe::GetTypTitle() { return u"Farbe:"_s; }

void TBauFarbe::TDB30Import(TTDB30ImportHandler& h)
{
    TTDBBauteil::TDB30Import(h);
    // Only four units exist; an unknown ordinal would store a unit no caption or check knows.
    const int32_t einheit = h.ReadInteger(u"Einheit"_s);
    if (einheit < 0 || einheit > int32_t(TErgiebigkeitUnit::euL))
        throw Exception(Format(u"Ungültige Einheit der Ergiebigkeit: %d", {einheit}));
    // Assigned only after the range check, so a rejected ordinal leaves the unit and yield as they
    // were, although the base class has already imported its part. The check takes euL as the
    // highest ordinal.
    m_einheit = TErgiebigkeitUnit(einheit);
    m_ergiebigkeit = h.ReadDouble(u"Ergiebigkeit"_s);
}

NL_REGISTER_CLASS(TBauFarbe, "TDB40.Bauteil.Farbe")
{
    using C = TBauFarbe;
    c.Field(u"FEinheit", &C::m_einheit).IO();
    c.Field(u"FErgiebigkeit", &C::m_ergiebigkeit).IO();
    c.Property(u"Ergiebigkeit", &C::Ergiebigkeit, &C::SetErgiebigkeit)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Ergiebigkeit", u"Erg.")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    // The unit decides how the yield is to be read. A value of 5 means that one kilogram covers 5
    // m² under euM2pKG, but that 5 kg are used per Verteiler under euKG, so a larger number means
    // less paint in one case and more in the other.
    c.Property(u"Einheit", &C::Einheit, &C::SetEinheit)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Einheit", u"Einh.")
        .Attr<EnumCaptionAttribute>(int32_t(TErgiebigkeitUnit::euM2pKG), u"m² pro Kg", u"m²/Kg")
        .Attr<EnumCaptionAttribute>(int32_t(TErgiebigkeitUnit::euM2pL), u"m² pro L", u"m²/L")
        .Attr<EnumCaptionAttribute>(int32_t(TErgiebigkeitUnit::euKG), u"Kg pro Verteiler", u"Kg/Vert.")
        .Attr<EnumCaptionAttribute>(int32_t(TErgiebigkeitUnit::euL), u"L pro Verteiler", u"L/Vert.");
}

NL_REGISTER_CLASS(TBauFarbeLinkList, "TDB40.Bauteil.Farbe") {}

void RegisterTypesOfTDB40BauteilFarbe()
{
    TypeOf<TBauFarbe>();
    TypeOf<TBauFarbeLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK_LIST(tdb40::TBauFarbe)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauFarbe)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauFarbe)
