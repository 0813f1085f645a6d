#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace nlib {

namespace detail {

/// The answers of one kind of cast for the last classes it met, per thread, keyed by the
/// virtual table of the source part: it names the class of the complete object (or the base
/// being built, while a constructor runs) and the place of the source part in it, and holds all
/// that dynamic_cast reads. So the target part lies at the same distance from the source part
/// (or the cast fails) for every object with that table, and a remembered answer is the answer
/// dynamic_cast gives.
struct TCastMemo {
    static constexpr int32_t Size = 16;
    struct Entry {
        const void* Table = nullptr;
        std::ptrdiff_t Offset = 0; ///< target minus source, when Ok
        bool Ok = false;
    };
    Entry Entries[Size];
    int32_t Next = 0;
};

template<class T, class S> TCastMemo& CastMemoOf()
{
    thread_local TCastMemo memo;
    return memo;
}

} // namespace detail

/// dynamic_cast<T*>(p), with the answer remembered for the class of the complete object. The
/// model's walks (a node's nearest ancestor of some interface, the typed items of a list, the
/// objects an object stream stores) cast the same few classes hundreds of thousands of times
/// per change, and a failed cross-cast searches the whole class graph each time; here only the
/// first cast of a class does. Classes must not be unloaded while the program runs (the memo
/// keys on the addresses of their virtual tables).
template<class T, class S> T* CachedCast(S* p)
{
    static_assert(std::is_polymorphic_v<S>, "a cast of a polymorphic class only");
    if (!p)
        return nullptr;
    using Target = std::remove_cv_t<T>;
    using Source = std::remove_cv_t<S>;
    const auto* source = reinterpret_cast<const char*>(p);
    // The first word of a polymorphic part is its virtual table pointer (the platform's ABI).
    const void* table = *reinterpret_cast<const void* const*>(source);
    detail::TCastMemo& memo = detail::CastMemoOf<Target, Source>();
    for (const detail::TCastMemo::Entry& e : memo.Entries)
        if (e.Table == table)
            return e.Ok ? reinterpret_cast<T*>(const_cast<char*>(source) + e.Offset) : nullptr;
    T* cast = dynamic_cast<T*>(p);
    detail::TCastMemo::Entry& slot = memo.Entries[memo.Next];
    memo.Next = (memo.Next + 1) % detail::TCastMemo::Size;
    slot.Table = table;
    slot.Ok = cast != nullptr;
    slot.Offset = cast ? reinterpret_cast<const char*>(cast) - source : 0;
    return cast;
}

} // namespace nlib
