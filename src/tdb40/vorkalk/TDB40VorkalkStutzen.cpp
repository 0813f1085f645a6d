/*
 * Builds the parameter nodes for making nozzles and registers them, together with the
 * flame-cutting work step, with the run-time type system. The nozzle step creates and deletes its
 * two child nodes itself. Each child lets its m_children create one interval and several
 * functions, and keeps plain pointers to them for its getters. Registration then exposes the
 * members as F-prefixed fields marked IO and, under plain names, as properties.
 */
#include "tdb40/vorkalk/TDB40VorkalkStutzen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/vorkalk/TDB40VKRegistration.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// The interval and the functions go with m_children.

TTDB40VKRohrSchweissen::TTDB40VKRohrSchweissen(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_review(new TNLReview), m_interval(m_children.CreateInterval<TTDB40RohrDimInterval>()),
      m_ruestzeitProDim(m_children.CreateFunc(u"Rüstzeit pro Dim"_s, u"IndMinute"_s)),
      m_ruestzeit(m_children.CreateFunc(u"Rüstzeit pro Schweißvorgang"_s, u"IndMinute"_s)),
      m_ruestzeitBogen(m_children.CreateFunc(u"Rüstzeit pro Schweißvorgang Bogen"_s, u"IndMinute"_s)),
      m_ueberlappung(m_children.CreateFunc(u"Überlappung"_s, u"mm"_s))
{
}

// Nothing is deleted by hand: m_review sits in a TNLOwned, and the interval and function pointers
// refer to objects held by m_children.
TTDB40VKRohrSchweissen::~TTDB40VKRohrSchweissen() = default;

// Members are initialised in the order the header declares them, so m_children exists before the
// calls on it run. Moving a member in the header changes the order of creation, whatever the order
// of this list.
TTDB40VKSattelBrennen::TTDB40VKSattelBrennen(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_review(new TNLReview), m_interval(m_children.CreateInterval<TTDB40RohrDimInterval>()),
      m_ruestzeitProDim(m_children.CreateFunc(u"Rüstzeit pro Dim"_s, u"IndMinute"_s)),
      m_ruestzeit(m_children.CreateFunc(u"Rüstzeit"_s, u"IndMinute"_s)),
      m_hauptzeit(m_children.CreateFunc(u"Hauptzeit"_s, u"IndMinute"_s))
{
}

TTDB40VKSattelBrennen::~TTDB40VKSattelBrennen() = default;

// The children receive this node as parent while its own pointers are still being filled. A child
// constructor must not walk back through GetItem: while the first child is built, neither slot
// holds a value yet.
TTDB40VorkalkArbeitsgangStutzenAnfertigen::TTDB40VorkalkArbeitsgangStutzenAnfertigen(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgang(parent), m_review(new TNLReview), m_rohrSchweissen(new TTDB40VKRohrSchweissen(this)),
      m_sattelBrennen(new TTDB40VKSattelBrennen(this))
{
}

TTDB40VorkalkArbeitsgangStutzenAnfertigen::~TTDB40VorkalkArbeitsgangStutzenAnfertigen()
{
    // The exchange nulls the member before the delete runs, so code called back during a child's
    // destruction finds nullptr and not a dying object. A further owned raw pointer needs its own
    // line here.
    delete std::exchange(m_review, nullptr);
    delete std::exchange(m_rohrSchweissen, nullptr);
    delete std::exchange(m_sattelBrennen, nullptr);
}

// The cases must agree with GetCount, which returns 2; an index outside 0 and 1, negative ones
// included, gives nullptr.
TNLCustomNode* TTDB40VorkalkArbeitsgangStutzenAnfertigen::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_rohrSchweissen;
    case 1: return m_sattelBrennen;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------

namespace {

/// A sampled function shown in place with its review marks.
template<class C>
void Func(ClassBuilder<C>& c, const char16_t* name, TTDB40ApproximationFunc* (C::*getter)() const, int32_t sort,
          const char16_t* caption)
{
    // The template keyword is needed because the builder's type depends on C. No setter is passed,
    // so the property hands out the function object but cannot replace the pointer.
    c.Property(name, getter)
        .template Attr<EditAttribute>(sort)
        .template Attr<CaptionAttribute>(caption, u"")
        .template Attr<ReviewAttribute>();
}

} // namespace

NL_REGISTER_CLASS(TTDB40VKRohrSchweissen, "TDB40.VKStutzenFertigen.RohrSchweissen")
{
    using C = TTDB40VKRohrSchweissen;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FRuestzeitProAbschnitt", &C::m_ruestzeitProAbschnitt).IO();
    // m_children itself is not registered; the interval and the functions it holds are named
    // through these pointer fields.
    c.Field(u"FInterval", &C::m_interval).IO();
    c.Field(u"FRuestzeitProDim", &C::m_ruestzeitProDim).IO();
    c.Field(u"FRuestzeit", &C::m_ruestzeit).IO();
    c.Field(u"FRuestzeitBogen", &C::m_ruestzeitBogen).IO();
    c.Field(u"FUeberlappung", &C::m_ueberlappung).IO();
    c.Property(u"Review", &C::Review);
    // The flag is false for the two nested parameter nodes and true for the work step that
    // contains them.
    detail::AddRuestzeitProAbschnitt(c, false);
    c.Property(u"Interval", &C::Interval);
    Func(c, u"RuestzeitProDim", &C::RuestzeitProDim, 210, u"Rüstzeit pro Dimension");
    Func(c, u"Ruestzeit", &C::Ruestzeit, 210, u"Rüstzeit pro Schweißvorgang");
    Func(c, u"RuestzeitBogen", &C::RuestzeitBogen, 210, u"Rüstzeit pro Schweißvorgang Bogen");
    Func(c, u"Ueberlappung", &C::Ueberlappung, 210, u"Überlappung");
}

NL_REGISTER_CLASS(TTDB40VKSattelBrennen, "TDB40.VKStutzenFertigen.SattelBrennen")
{
    using C = TTDB40VKSattelBrennen;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FRuestzeitProAbschnitt", &C::m_ruestzeitProAbschnitt).IO();
    c.Field(u"FInterval", &C::m_interval).IO();
    c.Field(u"FRuestzeitProDim", &C::m_ruestzeitProDim).IO();
    c.Field(u"FRuestzeit", &C::m_ruestzeit).IO();
    c.Field(u"FHauptzeit", &C::m_hauptzeit).IO();
    c.Property(u"Review", &C::Review);
    detail::AddRuestzeitProAbschnitt(c, false);
    c.Property(u"Interval", &C::Interval).Attr<EditAttribute>(210);
    Func(c, u"RuestzeitProDim", &C::RuestzeitProDim, 210, u"Rüstzeit pro Dimension");
    Func(c, u"Ruestzeit", &C::Ruestzeit, 210, u"Rüstzeit");
    Func(c, u"Hauptzeit", &C::Hauptzeit, 210, u"Hauptzeit");
}

// The body is empty because the class declares no data members or properties of its own.
NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangBrennschneiden, "TDB40.Vorkalkulation.Arbeitsgang.Brennschneiden") {}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangStutzenAnfertigen, "TDB40.Vorkalkulation.Arbeitsgang.StutzenAnfertigen")
{
    using C = TTDB40VorkalkArbeitsgangStutzenAnfertigen;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FRuestzeitProAbschnitt", &C::m_ruestzeitProAbschnitt).IO();
    c.Field(u"FRohrSchweissen", &C::m_rohrSchweissen).IO();
    c.Field(u"FSattelBrennen", &C::m_sattelBrennen).IO();
    c.Property(u"Review", &C::Review);
    detail::AddRuestzeitProAbschnitt(c, true);
    c.Property(u"RohrSchweissen", &C::RohrSchweissen);
    c.Property(u"SattelBrennen", &C::SattelBrennen);
}

void RegisterTypesOfTDB40VorkalkStutzen()
{
    // The two parameter nodes are not named here; they appear as field types of the nozzle step.
    TypeOf<TTDB40VorkalkArbeitsgangBrennschneiden>();
    TypeOf<TTDB40VorkalkArbeitsgangStutzenAnfertigen>();
}

} // namespace tdb40
