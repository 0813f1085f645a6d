#pragma once

// Reading the constant tables of the enumerations by member. Include only in the .cpp files
// that hold such tables.

#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <QString>

#include <cstddef>

namespace tdb40::detail {

/// The member count of an enumeration with a table (specialised next to the tables), so that
/// a table of the wrong length does not compile.
template<class E> constexpr size_t kMembers = 0;

/// The entry of `member`; EArgumentOutOfRange for an ordinal the enumeration does not have.
template<class E, class V, size_t N>
const V& Entry(const V (&table)[N], E member)
{
    static_assert(N == kMembers<E>, "one entry per member");
    const auto i = size_t(member);
    if (i >= N)
        throw nlib::EArgumentOutOfRange(
            nlib::Format(u"%d is no member of the enumeration with %d members", {int(i), int(N)}));
    return table[i];
}

template<class E, size_t N>
QString Text(const char16_t* const (&table)[N], E member)
{
    return QString::fromUtf16(Entry(table, member));
}

} // namespace tdb40::detail
