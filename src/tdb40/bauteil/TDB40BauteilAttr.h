#pragma once

// The registration pieces the catalogue's component and valve classes share: where a measure is
// shown and edited, the computed values, the usual conditions, and the release of owned lists.
// Include only in the .cpp files that register such classes; they name the pieces with
// using-declarations (using detail::Mass;), so that a file of the catalogue defines no helper of
// its own under one of these names.

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <cstdint>
#include <utility>

namespace tdb40::detail {

using Prop = nlib::MemberBuilder<nlib::PropertyInfo>;

/// A measure: edited with sort value `sort` in the category "Maße", with its captions, and with
/// its display format unless `format` is nullptr.
inline Prop Mass(Prop p, int32_t sort, const char16_t* caption, const char16_t* shortCaption,
                 const char16_t* format = nullptr)
{
    p.Attr<nlib::EditAttribute>(sort)
        .Attr<nlib::CategoryAttribute>(u"Maße", 0)
        .Attr<nlib::CaptionAttribute>(caption, shortCaption);
    if (format)
        p.Attr<nlib::FormatAttribute>(format);
    return p;
}

/// A value the component computes: shown, not edited, in the category "Berechnet".
inline Prop Berechnet(Prop p, const char16_t* caption, const char16_t* format)
{
    return p.Attr<nlib::EditAttribute>(0)
        .Attr<nlib::CategoryAttribute>(u"Berechnet", 1)
        .Attr<nlib::CaptionAttribute>(caption, u"")
        .Attr<nlib::FormatAttribute>(format);
}

/// A condition whose breach is an error.
inline Prop Condition(Prop p, nlib::TNLCondition condition)
{
    return p.Attr<nlib::ConditionAttribute>(condition, nlib::TNLConditionState::Error);
}

/// The value must be greater than zero (an error otherwise).
inline Prop GreaterZero(Prop p) { return Condition(p, nlib::TNLCondition::GreaterZero); }

/// A length in millimetres that must be greater than zero, in the category "Maße".
inline Prop PositiveMass(Prop p, int32_t sort, const char16_t* caption, const char16_t* shortCaption,
                         const char16_t* format = u"0.00 mm")
{
    return GreaterZero(Mass(p, sort, caption, shortCaption, format));
}

/// Deletes an owned list and clears the field, so that a later release finds nothing.
template<class L> void Free(L*& field) { delete std::exchange(field, nullptr); }

} // namespace tdb40::detail
