#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace nlib {

/// A set of members of the enumeration E, stored as a bit mask in which bit n stands for the
/// member with ordinal n (the stored form of sets). Ordinals from 0 to 63.
template <typename E>
class TNLSet {
public:
    constexpr TNLSet() noexcept = default;
    constexpr TNLSet(std::initializer_list<E> members) noexcept
    {
        for (E m : members)
            m_bits |= Bit(m);
    }

    static constexpr TNLSet FromBits(uint64_t bits) noexcept
    {
        TNLSet s;
        s.m_bits = bits;
        return s;
    }
    constexpr uint64_t Bits() const noexcept { return m_bits; }

    constexpr bool Contains(E m) const noexcept { return (m_bits & Bit(m)) != 0; }
    constexpr bool IsEmpty() const noexcept { return m_bits == 0; }
    constexpr int Count() const noexcept { return std::popcount(m_bits); }
    constexpr TNLSet& Include(E m) noexcept
    {
        m_bits |= Bit(m);
        return *this;
    }
    constexpr TNLSet& Exclude(E m) noexcept
    {
        m_bits &= ~Bit(m);
        return *this;
    }

    /// Union (+), difference (-) and intersection (*).
    friend constexpr TNLSet operator+(TNLSet a, TNLSet b) noexcept { return FromBits(a.m_bits | b.m_bits); }
    friend constexpr TNLSet operator-(TNLSet a, TNLSet b) noexcept { return FromBits(a.m_bits & ~b.m_bits); }
    friend constexpr TNLSet operator*(TNLSet a, TNLSet b) noexcept { return FromBits(a.m_bits & b.m_bits); }
    constexpr TNLSet& operator+=(TNLSet b) noexcept { return *this = *this + b; }
    constexpr TNLSet& operator-=(TNLSet b) noexcept { return *this = *this - b; }
    constexpr TNLSet& operator*=(TNLSet b) noexcept { return *this = *this * b; }
    friend constexpr bool operator==(TNLSet a, TNLSet b) noexcept = default;
    /// Subset: every member of this one is in `b`.
    constexpr bool IsSubsetOf(TNLSet b) const noexcept { return (m_bits & ~b.m_bits) == 0; }

private:
    static constexpr uint64_t Bit(E m) noexcept { return uint64_t{1} << static_cast<unsigned>(m); }

    uint64_t m_bits = 0;
};

} // namespace nlib
