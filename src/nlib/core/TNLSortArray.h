#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {

/// Named values kept in the order of their names (compared without regard to case), each with
/// a count. An entry goes in before the first entry whose name is not smaller, so entries of
/// equal names stay in the order they were added in front of each other: the latest first.
template<class T> class TNLSortArray {
public:
    struct Entry {
        QString Name;
        T Value{};
        int32_t Count = 0;
    };

    /// Inserts the entry in name order and gives its position.
    int32_t Add(const QString& AName, const T& AValue, int32_t ACount)
    {
        auto it = m_entries.begin();
        while (it != m_entries.end() && QString::compare(it->Name, AName, Qt::CaseInsensitive) < 0)
            ++it;
        it = m_entries.insert(it, Entry{AName, AValue, ACount});
        return int32_t(it - m_entries.begin());
    }

    /// The position of the last entry holding AValue; -1 when none does.
    int32_t IndexOfValue(const T& AValue) const
    {
        for (int32_t i = Count() - 1; i >= 0; --i)
            if (m_entries[size_t(i)].Value == AValue)
                return i;
        return -1;
    }

    int32_t Count() const { return int32_t(m_entries.size()); }
    /// The entry at APos (std::out_of_range outside the array).
    const Entry& Item(int32_t APos) const { return m_entries.at(size_t(APos)); }
    const T& Value(int32_t APos) const { return Item(APos).Value; }
    int32_t ItemCount(int32_t APos) const { return Item(APos).Count; }
    void SetItemCount(int32_t APos, int32_t ACount) { m_entries.at(size_t(APos)).Count = ACount; }

private:
    std::vector<Entry> m_entries;
};

} // namespace nlib
