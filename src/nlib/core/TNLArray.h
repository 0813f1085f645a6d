#pragma once

#include "nlib/util/Exception.h"

#include <utility>
#include <vector>

namespace nlib {

/// A growable array of T with list operations, for plain ordered collections without node
/// semantics. It never owns what its elements point to: a holder of pointers frees them itself.
/// Indices are 0-based; an index outside the documented range raises EArgumentOutOfRange.
template <typename T>
class TNLArray {
public:
    using TArrayType = std::vector<T>;

    int Count() const noexcept { return static_cast<int>(FList.size()); }
    const T& Items(int index) const { return FList[Checked(index, Count())]; }
    T& Items(int index) { return FList[Checked(index, Count())]; }
    const T& operator[](int index) const { return Items(index); }
    T& operator[](int index) { return Items(index); }

    void Add(const T& item) { FList.push_back(item); }
    /// Adds only when IndexOf answers -1.
    void AddIfNotExist(const T& item)
    {
        if (IndexOf(item) == -1)
            Add(item);
    }
    /// 0 <= index <= Count; index = Count appends.
    void Insert(int index, const T& item) { FList.insert(FList.begin() + Checked(index, Count() + 1), item); }
    void Delete(int index) { FList.erase(FList.begin() + Checked(index, Count())); }
    /// Swaps two elements. Equal indices do nothing, without any range test; otherwise an index
    /// outside the array raises EAssertionFailed "Assertion fehlgeschlagen" and nothing moves.
    void Exchange(int index1, int index2)
    {
        if (index1 == index2)
            return;
        if (index1 < 0 || index2 < 0 || index1 >= Count() || index2 >= Count())
            throw EAssertionFailed(QStringLiteral("Assertion fehlgeschlagen"));
        std::swap(FList[index1], FList[index2]);
    }
    /// Empties the array and releases its storage.
    void Clear() noexcept { TArrayType().swap(FList); }
    /// The last index whose element equals `value`, -1 when none.
    int IndexOf(const T& value) const
    {
        for (int i = Count() - 1; i >= 0; --i)
            if (FList[i] == value)
                return i;
        return -1;
    }

    typename TArrayType::const_iterator begin() const noexcept { return FList.begin(); }
    typename TArrayType::const_iterator end() const noexcept { return FList.end(); }
    typename TArrayType::iterator begin() noexcept { return FList.begin(); }
    typename TArrayType::iterator end() noexcept { return FList.end(); }

    TArrayType FList;

private:
    static int Checked(int index, int limit)
    {
        if (index < 0 || index >= limit)
            throw EArgumentOutOfRange(QStringLiteral("Range check error"));
        return index;
    }
};

} // namespace nlib
