#pragma once

#include "nlib/occ/TOCC_Part.h"

#include <cstddef>
#include <cstdint>

namespace nlib {

/// A part whose shape the bridge builds from one record R, all zero at creation. Its numbered
/// parameters are the record's doubles: parameter n is fields[n - 1] of the builder's table, so
/// one table per builder states which number names which field.
///
/// A value stored where it already is changes nothing: re-applying unchanged parameters
/// leaves the shape as it is; any other value has it made again at the next make pass.
template<class R>
class TOCC_RecordPart : public TOCC_Part {
public:
    using TOCC_Part::TOCC_Part;

    /// The record handed to the bridge.
    const R& Data() const { return m_data; }

protected:
    template<std::size_t N>
    using TFields = double R::* const (&)[N];

    /// The field of parameter `index`; 0 for a number outside the table.
    template<std::size_t N>
    double ParamOf(TFields<N> fields, int32_t index) const
    {
        return index >= 1 && index <= int32_t(N) ? m_data.*fields[index - 1] : 0.0;
    }
    /// Stores `value` in the field of parameter `index`; a number outside the table changes
    /// and invalidates nothing.
    template<std::size_t N>
    void StoreParam(TFields<N> fields, int32_t index, double value)
    {
        if (index >= 1 && index <= int32_t(N))
            StoreField(m_data.*fields[index - 1], value);
    }
    /// Stores `value` in a field of the record or of the builder, when it differs.
    template<class V>
    void StoreField(V& field, V value)
    {
        if (field == value)
            return;
        field = value;
        Update(TOCC_UpdateState::Made);
    }
    /// Registers parameter i + 1 under names[i], through the builder's GetParam and SetParam.
    template<class C, std::size_t N>
    static void RegisterParams(ClassBuilder<C>& c, const char16_t* const (&names)[N])
    {
        for (int i = 0; i < int(N); ++i)
            c.IndexedProperty(names[i], i + 1, &C::GetParam, &C::SetParam);
    }

    R m_data{};
};

} // namespace nlib
