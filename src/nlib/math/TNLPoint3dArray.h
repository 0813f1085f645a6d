#pragma once

#include "nlib/math/TNLPoint3D.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace nlib {

/// A growable array of points with the sharing of a dynamic array: copies of a holder refer to
/// the same elements, so an element written through one holder is seen by all of them.
/// SetLength gives the holder an array of its own (with the old elements); a separate list is
/// made by building a new array.
class TNLPoint3dArray {
public:
    TNLPoint3dArray() = default;
    explicit TNLPoint3dArray(std::size_t length);
    TNLPoint3dArray(std::initializer_list<TNLPoint3D> points);

    std::size_t Length() const { return m_data ? m_data->size() : 0; }
    bool IsEmpty() const { return Length() == 0; }
    void SetLength(std::size_t length);

    /// Raises EArgumentOutOfRange for an index outside the array. Writes are seen by every holder.
    TNLPoint3D& operator[](std::size_t index) const;

    /// True when both hold the same elements (not equal copies).
    bool SharesWith(const TNLPoint3dArray& other) const { return m_data == other.m_data; }

    const TNLPoint3D* begin() const { return m_data ? m_data->data() : nullptr; }
    const TNLPoint3D* end() const { return m_data ? m_data->data() + m_data->size() : nullptr; }

    /// The count, then "[", the points "(%.3f %.3f %.3f)" separated by "; " (after the tenth of
    /// more than ten "; ..."), then "]".
    QString ToText() const;
    QString ToText(const TFormatSettings& settings) const;

private:
    std::shared_ptr<std::vector<TNLPoint3D>> m_data;
};

} // namespace nlib
