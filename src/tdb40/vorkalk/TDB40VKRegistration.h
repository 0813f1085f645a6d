#pragma once

// Registration pieces the pre-calculation's work steps and their parameter nodes share.
// Include only in the .cpp files that register such classes.

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

namespace tdb40::detail {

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
