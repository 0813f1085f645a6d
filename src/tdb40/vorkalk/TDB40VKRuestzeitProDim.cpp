/*
 * Builds the parameter nodes that keep set-up times as functions sampled over one tube-dimension
 * interval per node, and registers their fields and editor properties. Construction runs from base
 * to subclass, and each level appends its own function through CreateFunc with an empty name and
 * unit. Setup later runs in the same direction and fills in the texts, so a node is fully labelled
 * only once Setup has run. The end-cap variant adds two plain time values instead of a further
 * function.
 */
#include "tdb40/vorkalk/TDB40VKRuestzeitProDim.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// The header declares m_children ahead of the other members, so it exists when the interval and
// the function are made from it. Moving it below them would use it before its construction.
TTDB40VKRuestzeitProDim::TTDB40VKRuestzeitProDim(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_review(new TNLReview), m_interval(m_children.CreateInterval<TTDB40RohrDimInterval>()),
      m_ruestzeitProDim(CreateFunc())
{
}

TTDB40VKRuestzeitProDim::~TTDB40VKRuestzeitProDim() = default;

void TTDB40VKRuestzeitProDim::Setup()
{
    TNLCustomNode::Setup();
    m_interval->SetName(u"Intervall"_s);
    NameFunc(m_ruestzeitProDim, u"Ruestzeit pro Dim."_s, u"IndMinute"_s);
}

// The base constructor has already made the interval and the set-up time, so the overlap is the
// second function created.
TTDB40VKRuestzeitStutzenAufsetzen::TTDB40VKRuestzeitStutzenAufsetzen(TNLCustomNode* parent)
    : TTDB40VKRuestzeitProDim(parent), m_ueberlappungProDim(CreateFunc())
{
}

void TTDB40VKRuestzeitStutzenAufsetzen::Setup()
{
    // The base goes first: it sets up the children and labels the inherited function, which leaves
    // only the one added here.
    TTDB40VKRuestzeitProDim::Setup();
    NameFunc(m_ueberlappungProDim, u"Überlappung pro Dim."_s, u"mm"_s);
}

TTDB40VKRuestzeitStutzenAufsetzenHand::TTDB40VKRuestzeitStutzenAufsetzenHand(TNLCustomNode* parent)
    : TTDB40VKRuestzeitStutzenAufsetzen(parent), m_ruestzeitBogenProDim(CreateFunc())
{
}

void TTDB40VKRuestzeitStutzenAufsetzenHand::Setup()
{
    // This call reaches the labels of both upper levels; without it their functions would stay
    // unnamed on a new node.
    TTDB40VKRuestzeitStutzenAufsetzen::Setup();
    NameFunc(m_ruestzeitBogenProDim, u"Ruestzeit Bogen pro Dim."_s, u"IndMinute"_s);
}

// --- registration ----------------------------------------------------------------------------

namespace {

/// A sub-object edited in place: shown, not replaced.
MemberBuilder<PropertyInfo> Shown(MemberBuilder<PropertyInfo> p, const char16_t* caption, int32_t sort)
{
    // The builder is returned so that the caller can chain ReviewAttribute, which the functions
    // get and the interval does not.
    return p.Attr<EditAttribute>(sort).Attr<CaptionAttribute>(caption, u"").Attr<CategoryAttribute>(u"Allgemein", 0);
}

} // namespace

NL_REGISTER_CLASS(TTDB40VKRuestzeitProDim, "TDB40.VK.RuestzeitProDim")
{
    using C = TTDB40VKRuestzeitProDim;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FInterval", &C::m_interval).IO();
    c.Field(u"FRuestzeitProDim", &C::m_ruestzeitProDim).IO();
    c.Property(u"Review", &C::Review);
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
    Shown(c.Property(u"Interval", &C::Interval), u"Intervall", 900);
    Shown(c.Property(u"RuestzeitProDim", &C::RuestzeitProDim), u"Rüstzeit pro Dimension", 900).Attr<ReviewAttribute>();
}

NL_REGISTER_CLASS(TTDB40VKRuestzeitStutzenAufsetzen, "TDB40.VK.RuestzeitStutzenAufsetzen")
{
    using C = TTDB40VKRuestzeitStutzenAufsetzen;
    c.Field(u"FUeberlappungProDim", &C::m_ueberlappungProDim).IO();
    Shown(c.Property(u"UeberlappungProDim", &C::UeberlappungProDim), u"Überlappung", 910).Attr<ReviewAttribute>();
}

NL_REGISTER_CLASS(TTDB40VKRuestzeitStutzenAufsetzenHand, "TDB40.VK.RuestzeitStutzenAufsetzen.Hand")
{
    using C = TTDB40VKRuestzeitStutzenAufsetzenHand;
    c.Field(u"FRuestzeitBogenProDim", &C::m_ruestzeitBogenProDim).IO();
    Shown(c.Property(u"RuestzeitBogenProDim", &C::RuestzeitBogenProDim), u"Rüstzeit Bogen pro Dimension", 920)
        .Attr<ReviewAttribute>();
}

// Empty because the class adds no field or property to its base.
NL_REGISTER_CLASS(TTDB40VKRuestzeitStutzenAufsetzenAuto, "TDB40.VK.RuestzeitStutzenAufsetzen.Auto") {}

NL_REGISTER_CLASS(TTDB40VKRuestzeitEndbodenAufsetzen, "TDB40.VK.RuestzeitEndbodenAufsetzen")
{
    using C = TTDB40VKRuestzeitEndbodenAufsetzen;
    c.Field(u"FHeften", &C::m_heften).IO();
    c.Field(u"FVerputzen", &C::m_verputzen).IO();
    // The zero limit is only declared as an attribute; the setters in the header assign without
    // testing it.
    const auto value = [&](const char16_t* name, TSIValue (C::*getter)() const, void (C::*setter)(const TSIValue&),
                           const char16_t* caption, const char16_t* description) {
        c.Property(name, getter, setter)
            .Attr<EditAttribute>(201)
            .Attr<CategoryAttribute>(u"Allgemein", 0)
            .Attr<CaptionAttribute>(caption, u"")
            .Attr<DescriptionAttribute>(description)
            .Attr<FormatAttribute>(u"0.00 IndMinute/m")
            .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error)
            .Attr<ReviewAttribute>();
    };
    value(u"Heften", &C::Heften, &C::SetHeften, u"Heften", u"Zeit zum Heften pro Endboden");
    value(u"Verputzen", &C::Verputzen, &C::SetVerputzen, u"Verputzen", u"Zeit zum Verputzen pro Endboden");
}

void RegisterTypesOfTDB40VKRuestzeitProDim()
{
    // Names the three leaf classes; their two base classes have registration blocks above but no
    // entry here.
    TypeOf<TTDB40VKRuestzeitStutzenAufsetzenHand>();
    TypeOf<TTDB40VKRuestzeitStutzenAufsetzenAuto>();
    TypeOf<TTDB40VKRuestzeitEndbodenAufsetzen>();
}

} // namespace tdb40
