#pragma once

#include "nlib/core/RttiDecl.h"

#include <type_traits>
#include <utility>

namespace nlib {

class TypeInfo;

/// A member that owns one object of its holder (a child value, a link, a part group, a
/// temporary document): the object is freed with the holder, or when Reset gives the member
/// another. It reads as the pointer it holds, and it is registered, streamed and copied as that
/// pointer (a field `c.Field(u"FRohrLink", &C::FRohrLink)` is described exactly as a `T*`).
///
/// The holder's destructor is defined where the classes it owns are complete (in its .cpp,
/// `= default` where nothing else is to do). Members are freed after the holder's destructor
/// body, in the reverse order of their declaration, while the holder's bases still stand. A
/// holder whose children must go in another order, or before its other members, frees them
/// with Reset in its destructor. While the object goes, its member no longer holds it, so
/// whatever the object's destructor asks of its holder finds it gone.
template<class T>
class TNLOwned {
public:
    using element_type = T;

    TNLOwned() noexcept = default;
    explicit TNLOwned(T* object) noexcept : m_object(object) {}
    TNLOwned(const TNLOwned&) = delete;
    TNLOwned& operator=(const TNLOwned&) = delete;
    ~TNLOwned() { Reset(); }

    /// Frees the object held, after the member has taken `object` (by default none).
    void Reset(T* object = nullptr)
    {
        static_assert(sizeof(T) > 0, "an owned object is freed where its class is complete");
        delete std::exchange(m_object, object);
    }
    /// Hands the object over to the caller, who frees it from now on; the member is empty.
    [[nodiscard]] T* Release() noexcept { return std::exchange(m_object, nullptr); }

    T* Get() const noexcept { return m_object; }
    operator T*() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }

private:
    T* m_object = nullptr;
};

/// An owned member is described by the class it holds, as a pointer to it is. The registry
/// reads and writes its slot as that pointer: the member holds nothing else.
template<class T>
const TypeInfo& NLTypeOf(TypeTag<TNLOwned<T>>)
{
    static_assert(sizeof(TNLOwned<T>) == sizeof(T*) && std::is_standard_layout_v<TNLOwned<T>>,
                  "an owned member is laid out as the pointer it holds");
    return NLTypeOf(TypeTag<T*>{});
}

} // namespace nlib
