/*
 * Implements the standard valves for flanged, threaded and press-fitting connections, which differ
 * mainly in the type of their dimension link. Each constructor creates that link with the valve as
 * its parent, and the registrations expose it as a stored field and as an editable property. The
 * norms of the catalogue hold these valves in link lists, so the file also registers and
 * instantiates the link and list types over them.
 */
#include "tdb40/armatur/TDB40StandardArmatur.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

// The link object is made together with the valve, before any dimension is chosen; a new valve
// therefore has a link, but one that was given no target here.
TTDB40StdFlanschArmatur::TTDB40StdFlanschArmatur(TNLCustomNode* parent)
    : TTDB40StandardArmatur(parent), m_dimensionLink(new TRohrDimensionLink(this))
{
}
TTDB40StdFlanschArmatur::~TTDB40StdFlanschArmatur() = default;

TTDB40StdGewindeArmatur::TTDB40StdGewindeArmatur(TNLCustomNode* parent)
    : TTDB40StandardArmatur(parent), m_dimensionLink(new TGewindeDimensionLink(this))
{
}
TTDB40StdGewindeArmatur::~TTDB40StdGewindeArmatur() = default;

TTDB40StdPressfiArmatur::TTDB40StdPressfiArmatur(TNLCustomNode* parent)
    : TTDB40StandardArmatur(parent), m_dimensionLink(new TPressfDimensionLink(this))
{
}
TTDB40StdPressfiArmatur::~TTDB40StdPressfiArmatur() = default;

namespace {

// Gives the three valve classes the same Dimension property, though their links have different
// types: C only has to offer GetDimensionLink and SetDimensionLink. The template keyword is
// required because the builder depends on C; without it the angle bracket after Attr would be read
// as a comparison.
template<class C>
void DimensionLinkProperty(ClassBuilder<C>& c)
{
    c.Property(u"DimensionLink", &C::GetDimensionLink, &C::SetDimensionLink)
        .template Attr<CaptionAttribute>(u"Dimension", u"Dim")
        .template Attr<CategoryAttribute>(u"Allgemein", 0)
        .template Attr<EditAttribute>(130)
        .template Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Warning);
}

} // namespace

NL_REGISTER_CLASS(TTDB40StandardArmatur, "TDB40.Armatur.Standard") {}

NL_REGISTER_CLASS(TTDB40StdFlanschArmatur, "TDB40.Armatur.Standard")
{
    c.Field(u"FDimensionLink", &TTDB40StdFlanschArmatur::m_dimensionLink).IO();
    DimensionLinkProperty(c);
}

NL_REGISTER_CLASS(TTDB40StdGewindeArmatur, "TDB40.Armatur.Standard")
{
    c.Field(u"FDimensionLink", &TTDB40StdGewindeArmatur::m_dimensionLink).IO();
    DimensionLinkProperty(c);
}

NL_REGISTER_CLASS(TTDB40StdPressfiArmatur, "TDB40.Armatur.Standard")
{
    using C = TTDB40StdPressfiArmatur;
    // The insertion depth exists only for press-fitting valves, so it is stored next to the link
    // and gets its own property; a value of 0 or less meets the Warning condition, as an empty
    // dimension does.
    c.Field(u"FDimensionLink", &C::m_dimensionLink).IO();
    c.Field(u"FEinpresstiefe", &C::m_einpresstiefe).IO();
    DimensionLinkProperty(c);
    c.Property(u"Einpresstiefe", &C::Einpresstiefe, &C::SetEinpresstiefe)
        .Attr<CaptionAttribute>(u"Einpresstiefe", u"")
        .Attr<CategoryAttribute>(u"Allgemein", 0)
        .Attr<EditAttribute>(150)
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Warning);
}

void RegisterTypesOfTDB40StandardArmatur()
{
    TypeOf<TTDB40StdFlanschArmatur>();
    TypeOf<TTDB40StdGewindeArmatur>();
    TypeOf<TTDB40StdPressfiArmatur>();
    // TTDB40StdArmaturNorm derives from this list over the common base class, so norms of all
    // three kinds share it. The lists over the concrete classes are separate types and need their
    // own registration.
    TypeOf<TNLLinkListNode<TTDB40StandardArmatur>>();
    TypeOf<TNLLinkListNode<TTDB40StdFlanschArmatur>>();
    TypeOf<TNLLinkListNode<TTDB40StdGewindeArmatur>>();
    TypeOf<TNLLinkListNode<TTDB40StdPressfiArmatur>>();
}

} // namespace tdb40

// The plain generic layers over the standard valves.
NL_INSTANTIATE_LINK(tdb40::TTDB40StandardArmatur)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40StandardArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40StandardArmatur)
NL_INSTANTIATE_LINK(tdb40::TTDB40StdFlanschArmatur)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40StdFlanschArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40StdFlanschArmatur)
NL_INSTANTIATE_LINK(tdb40::TTDB40StdGewindeArmatur)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40StdGewindeArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40StdGewindeArmatur)
NL_INSTANTIATE_LINK(tdb40::TTDB40StdPressfiArmatur)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40StdPressfiArmatur)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40StdPressfiArmatur)
