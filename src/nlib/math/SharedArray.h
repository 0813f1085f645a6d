#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace nlib {

/// A growable array shared by reference, as the geometry records hold their point and segment
/// lists: a copy of the holder refers to the same elements, so an element written through one
/// copy is seen by all. Changing the length (SetLength, Add) first gives the array being changed
/// elements of its own when they are shared, so a copy never grows or shrinks under its holder.
/// Indices are 0-based; the caller keeps them within 0..Length()-1.
template <typename T>
class SharedArray {
public:
    using value_type = T;

    SharedArray() = default;
    SharedArray(std::initializer_list<T> items)
    {
        if (items.size() > 0)
            m_data = std::make_shared<std::vector<T>>(items);
    }

    int Length() const { return m_data ? static_cast<int>(m_data->size()) : 0; }
    bool IsEmpty() const { return Length() == 0; }
    /// The vector-like view the type registry's dynamic arrays use.
    std::size_t size() const { return static_cast<std::size_t>(Length()); }
    void resize(std::size_t length) { SetLength(static_cast<int>(length)); }

    T& operator[](int index) { return (*m_data)[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return (*m_data)[static_cast<std::size_t>(index)]; }

    /// New elements are value-initialised (zeros for the geometry records).
    void SetLength(int length)
    {
        if (length <= 0) {
            m_data.reset();
            return;
        }
        Detach();
        m_data->resize(static_cast<std::size_t>(length));
    }
    void Add(const T& item)
    {
        Detach();
        m_data->push_back(item);
    }
    /// An independent copy of the elements.
    SharedArray Copy() const
    {
        SharedArray r;
        if (!IsEmpty())
            r.m_data = std::make_shared<std::vector<T>>(*m_data);
        return r;
    }
    /// True when both refer to the same elements (or are both empty).
    bool SharesWith(const SharedArray& other) const { return m_data == other.m_data; }

    T* begin() { return m_data ? m_data->data() : nullptr; }
    T* end() { return m_data ? m_data->data() + m_data->size() : nullptr; }
    const T* begin() const { return m_data ? m_data->data() : nullptr; }
    const T* end() const { return m_data ? m_data->data() + m_data->size() : nullptr; }

private:
    void Detach()
    {
        if (!m_data)
            m_data = std::make_shared<std::vector<T>>();
        else if (m_data.use_count() > 1)
            m_data = std::make_shared<std::vector<T>>(*m_data);
    }

    std::shared_ptr<std::vector<T>> m_data;
};

} // namespace nlib
