#pragma once

// Registration pieces the pre-calculation's work steps and their parameter nodes share.
// Include only in the .cpp files that register such classes.

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <cstdint>

namespace tdb40::detail {

/// A child edited in place: sort value, the category "Allgemein" when `category`, the caption
/// (none for nullptr), review marks when `review`.
template<class C, class R>
void Shown(nlib::ClassBuilder<C>& c, const char16_t* name, R* (C::*getter)() const, int32_t sort, bool category,
           const char16_t* caption, bool review)
{
    auto p = c.Property(name, getter);
    p.template Attr<nlib::EditAttribute>(sort);
    if (category)
        p.template Attr<nlib::CategoryAttribute>(u"Allgemein", 0);
    if (caption)
        p.template Attr<nlib::CaptionAttribute>(caption, u"");
    if (review)
        p.template Attr<nlib::ReviewAttribute>();
}

/// The set-up time per distributor section, edited with sort 201 (under "Allgemein" when
/// withCategory), in IndMinute, at least zero, with review marks.
template<class C>
void AddRuestzeitProAbschnitt(nlib::ClassBuilder<C>& c, bool withCategory)
{
    auto p = c.Property(u"RuestzeitProAbschnitt", &C::RuestzeitProAbschnitt, &C::SetRuestzeitProAbschnitt);
    p.template Attr<nlib::EditAttribute>(201);
    if (withCategory)
        p.template Attr<nlib::CategoryAttribute>(u"Allgemein", 0);
    p.template Attr<nlib::CaptionAttribute>(u"Rüstzeit pro Verteilerabschnitt", u"")
        .template Attr<nlib::FormatAttribute>(u"0.00 IndMinute")
        .template Attr<nlib::ConditionAttribute>(nlib::TNLCondition::GreaterOrEqualZero, nlib::TNLConditionState::Error)
        .template Attr<nlib::ReviewAttribute>();
}

} // namespace tdb40::detail
