/*
 * Extends the socket by a thread length, which is imported and streamed after the socket's own
 * data and limits how much of the inner thread is drawn.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenEntleerrohr.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

void TBauEntleerrohr::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauMuffe::TDB30Import(importHandler);
    m_gewindeLaenge = importHandler.ReadDouble(u"Hg"_s);
}

TNLGraphicGroup* TBauEntleerrohr::GetGewindeGraphic(TNLSight ADirection)
{
    // The thread dimension is the one linked in the socket; this class adds only the length.
    // Without a linked dimension the result is nullptr, so a caller has to cope with having no
    // graphic.
    TGewindeDimension* dim = DimLink()->TypedObject();
    return dim ? dim->GetGraphicInnen(ADirection, m_gewindeLaenge) : nullptr;
}

NL_REGISTER_CLASS(TBauEntleerrohr, "TDB40.Bauteil.Stutzen.Entleerrohr")
{
    using C = TBauEntleerrohr;
    c.Field(u"FGewindeLaenge", &C::m_gewindeLaenge).IO();
    // The length starts at 0, which fails this condition until a value is set or imported.
    c.Property(u"GewindeLaenge", &C::GewindeLaenge, &C::SetGewindeLaenge)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Gewindelänge", u"Lg")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    // Getter and setter are inherited from the socket; there is no member for it here.
    c.Property(u"DIN", &C::DIN, &C::SetDIN);
}

NL_REGISTER_CLASS(TBauEntleerrohrLinkList, "TDB40.Bauteil.Stutzen.Entleerrohr") {}

void RegisterTypesOfTDB40BauteilStutzenEntleerrohr()
{
    TypeOf<TBauEntleerrohr>();
    TypeOf<TBauEntleerrohrLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK_LIST(tdb40::TBauEntleerrohr)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauEntleerrohr)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauEntleerrohr)
