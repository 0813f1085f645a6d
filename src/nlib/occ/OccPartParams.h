#pragma once

/* The numbered parameters of the part builders: parameter n is the record's double at
 * fields[n - 1], so one table per builder states which number names which field. */

#include <cstddef>
#include <cstdint>

namespace nlib {

/// The field of parameter `index`; 0 for a number outside the table.
template<class R, std::size_t N>
double GetOccParam(const R& data, double R::* const (&fields)[N], int32_t index)
{
    return index >= 1 && index <= int32_t(N) ? data.*fields[index - 1] : 0.0;
}

/// Stores `value` in the field of parameter `index`; false (and nothing stored) for a number
/// outside the table.
template<class R, std::size_t N>
bool SetOccParam(R& data, double R::* const (&fields)[N], int32_t index, double value)
{
    if (index < 1 || index > int32_t(N))
        return false;
    data.*fields[index - 1] = value;
    return true;
}

} // namespace nlib
