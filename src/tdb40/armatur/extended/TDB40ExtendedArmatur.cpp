#include "tdb40/armatur/extended/TDB40ExtendedArmatur.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

void TTDB40ExtendedArmatur::FillGraphicData(Tk40ArmaturGraphicData2D& AData) const
{
    TTDB40Armatur::FillGraphicData(AData);
    AData.Durchflussrichtung = m_durchflussrichtung;
}

TTDB40ExtFlanschArmatur::TTDB40ExtFlanschArmatur(TNLCustomNode* parent)
    : TTDB40ExtendedArmatur(parent), m_dimensionLink(new TRohrDimensionLink(this))
{
}
TTDB40ExtFlanschArmatur::~TTDB40ExtFlanschArmatur() { delete std::exchange(m_dimensionLink, nullptr); }

bool TTDB40ExtFlanschArmatur::Filter(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck) const
{
    // Only the members of the enumeration have a bit of the set.
    if (ANenndruck == TNenndruckTyp::pnNone || uint8_t(ANenndruck) > uint8_t(TNenndruckTyp::pn40))
        return false;
    return Filter(ADimension) && m_nenndruecke.Contains(ANenndruck);
}

TTDB40ExtGewindeArmatur::TTDB40ExtGewindeArmatur(TNLCustomNode* parent)
    : TTDB40ExtendedArmatur(parent), m_dimensionLink(new TGewindeDimensionLink(this))
{
}
TTDB40ExtGewindeArmatur::~TTDB40ExtGewindeArmatur() { delete std::exchange(m_dimensionLink, nullptr); }

TTDB40ExtPressfiArmatur::TTDB40ExtPressfiArmatur(TNLCustomNode* parent)
    : TTDB40ExtendedArmatur(parent), m_dimensionLink(new TPressfDimensionLink(this))
{
}
TTDB40ExtPressfiArmatur::~TTDB40ExtPressfiArmatur() { delete std::exchange(m_dimensionLink, nullptr); }

// --- registration ----------------------------------------------------------------------------

namespace {

MemberBuilder<PropertyInfo> General(MemberBuilder<PropertyInfo> p, const char16_t* caption, int32_t sort,
                                    const char16_t* shortCaption = u"")
{
    p.Attr<CaptionAttribute>(caption, shortCaption).Attr<CategoryAttribute>(u"Allgemein", 0).Attr<EditAttribute>(sort);
    return p;
}

/// The dimension shown, not edited: the catalogue's types hold valves by dimension.
template<class C>
void DimensionLinkProperty(ClassBuilder<C>& c)
{
    General(c.Property(u"DimensionLink", &C::GetDimensionLink), u"Dimension", 130, u"Dim")
        .template Attr<ReadOnlyAttribute>()
        .template Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Warning);
}

} // namespace

NL_REGISTER_CLASS(TTDB40ExtendedArmatur, "TDB40.Armatur.Extended")
{
    using C = TTDB40ExtendedArmatur;
    c.Field(u"FDurchflussrichtung", &C::m_durchflussrichtung).IO();
    General(c.Property(u"Durchflussrichtung", &C::Durchflussrichtung, &C::SetDurchflussrichtung),
            u"Durchflussrichtung", 140)
        .Attr<EnumCaptionAttribute>(int32_t(TDurchflussrichtung::Bilateral), u"Beidseitig", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TDurchflussrichtung::Positiv), u"Auf", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TDurchflussrichtung::Negativ), u"Ab", u"");
}

NL_REGISTER_CLASS(TTDB40ExtFlanschArmatur, "TDB40.Armatur.Extended.Flansch")
{
    using C = TTDB40ExtFlanschArmatur;
    c.Field(u"FDimensionLink", &C::m_dimensionLink).IO();
    c.Field(u"FNenndruecke", &C::m_nenndruecke).IO();
    DimensionLinkProperty(c);
    auto pn = General(c.Property(u"Nenndruecke", &C::Nenndruecke, &C::SetNenndruecke), u"Nenndrücke", 150);
    const char16_t* const captions[] = {u"PN 06", u"PN 10", u"PN 16", u"PN 25", u"PN 40"};
    const char16_t* const shorts[] = {u"06", u"10", u"16", u"25", u"40"};
    for (int i = 0; i < 5; ++i)
        pn.Attr<EnumCaptionAttribute>(i + 1, captions[i], shorts[i]);
}

NL_REGISTER_CLASS(TTDB40ExtGewindeArmatur, "TDB40.Armatur.Extended.Gewinde")
{
    c.Field(u"FDimensionLink", &TTDB40ExtGewindeArmatur::m_dimensionLink).IO();
    DimensionLinkProperty(c);
}

NL_REGISTER_CLASS(TTDB40ExtPressfiArmatur, "TDB40.Armatur.Extended.Pressfitting")
{
    using C = TTDB40ExtPressfiArmatur;
    c.Field(u"FDimensionLink", &C::m_dimensionLink).IO();
    c.Field(u"FEinpresstiefe", &C::m_einpresstiefe).IO();
    DimensionLinkProperty(c);
    General(c.Property(u"Einpresstiefe", &C::Einpresstiefe, &C::SetEinpresstiefe), u"Einpresstiefe", 150)
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Warning);
}

void RegisterTypesOfTDB40ExtendedArmatur()
{
    TypeOf<TTDB40ExtFlanschArmatur>();
    TypeOf<TTDB40ExtGewindeArmatur>();
    TypeOf<TTDB40ExtPressfiArmatur>();
    TypeOf<TNLLinkListNode<TTDB40ExtFlanschArmatur>>();
    TypeOf<TNLLinkListNode<TTDB40ExtGewindeArmatur>>();
    TypeOf<TNLLinkListNode<TTDB40ExtPressfiArmatur>>();
}

} // namespace tdb40

// The list layers the catalogue's valve types build on.
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40ExtFlanschArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40ExtFlanschArmatur)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40ExtGewindeArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40ExtGewindeArmatur)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40ExtPressfiArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40ExtPressfiArmatur)
