#pragma once

#include "nlib/util/Exception.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace nlib {

class TObject;

template <typename Signature>
class TNLEvent;

/// A method pointer: a receiver object and one of its member functions. Two events are equal
/// when they call the same member function on the same object, so a handler can be found and
/// removed again ("is this still my handler?"). An empty event is unassigned; calling it
/// raises. The event does not own its receiver.
template <typename R, typename... Args>
class TNLEvent<R(Args...)> {
    struct Dummy {
        void Method();
    };
    // A member function pointer of any class fits here (two words on this ABI).
    using MethodBytes = unsigned char[sizeof(void (Dummy::*)())];

public:
    constexpr TNLEvent() noexcept = default;
    constexpr TNLEvent(std::nullptr_t) noexcept {}

    template <class C, class Obj>
    TNLEvent(Obj* receiver, R (C::*method)(Args...)) noexcept
        : m_receiver(static_cast<C*>(receiver)), m_object(ObjectOf(receiver)), m_invoke(&Invoke<C, decltype(method)>),
          m_methodType(&typeid(method))
    {
        Store(method);
    }
    template <class C, class Obj>
    TNLEvent(const Obj* receiver, R (C::*method)(Args...) const) noexcept
        : m_receiver(const_cast<C*>(static_cast<const C*>(receiver))), m_object(ObjectOf(const_cast<Obj*>(receiver))),
          m_invoke(&InvokeConst<C, decltype(method)>), m_methodType(&typeid(method))
    {
        Store(method);
    }

    bool Assigned() const noexcept { return m_invoke != nullptr; }
    explicit operator bool() const noexcept { return Assigned(); }
    /// The receiving object (as the class that declares the method), nullptr when unassigned.
    void* Receiver() const noexcept { return m_receiver; }
    /// The receiving object as a TObject when its class derives from TObject, else nullptr: a
    /// signal ties a connection to the lifetime of such a receiver.
    TObject* ReceiverObject() const noexcept { return m_object; }
    /// The member function as a registered method keeps its code: the type of the member
    /// pointer (nullptr when unassigned) and its MethodSize bytes, zero-padded.
    static constexpr std::size_t MethodSize = sizeof(MethodBytes);
    const std::type_info* MethodType() const noexcept { return m_methodType; }
    const unsigned char* MethodData() const noexcept { return m_method; }

    R operator()(Args... args) const
    {
        if (!m_invoke)
            throw Exception(QStringLiteral("Event handler not assigned"));
        return m_invoke(m_receiver, m_method, std::forward<Args>(args)...);
    }

    friend bool operator==(const TNLEvent& a, const TNLEvent& b) noexcept
    {
        return a.m_receiver == b.m_receiver && a.m_invoke == b.m_invoke
               && std::memcmp(a.m_method, b.m_method, sizeof(MethodBytes)) == 0;
    }

private:
    using Invoker = R (*)(void*, const MethodBytes&, Args...);

    template <class Obj>
    static TObject* ObjectOf(Obj* receiver) noexcept
    {
        if constexpr (std::is_base_of_v<TObject, Obj>)
            return static_cast<TObject*>(receiver);
        else
            return nullptr;
    }
    template <class M>
    void Store(M method) noexcept
    {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member function pointer too large");
        std::memcpy(m_method, &method, sizeof(M));
    }
    template <class C, class M>
    static R Invoke(void* receiver, const MethodBytes& bytes, Args... args)
    {
        M method;
        std::memcpy(&method, bytes, sizeof(M));
        return (static_cast<C*>(receiver)->*method)(std::forward<Args>(args)...);
    }
    template <class C, class M>
    static R InvokeConst(void* receiver, const MethodBytes& bytes, Args... args)
    {
        M method;
        std::memcpy(&method, bytes, sizeof(M));
        return (static_cast<const C*>(receiver)->*method)(std::forward<Args>(args)...);
    }

    void* m_receiver = nullptr;
    TObject* m_object = nullptr;
    Invoker m_invoke = nullptr;
    const std::type_info* m_methodType = nullptr;
    alignas(void*) MethodBytes m_method = {};
};

} // namespace nlib
