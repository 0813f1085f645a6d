#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLinkListNode.h"
#include "tdb40/vorkalk/TDB40VorkalkTypes.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tdb40 {

/// A row keyed by an integer dimension value (a DN), named after its key; segment 105. The
/// subclasses add the values.
class TTDB40VKKeyValue : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40VKKeyValue, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    int32_t Key() const { return m_key; }
    void SetKey(int32_t v) { m_key = v; }
    /// The key as "%d".
    QString GetName() override;
    /// The value of the text's leading digits (after blanks and a sign) as the key; 0 for a
    /// text without leading digits, the leading digits' value for one with trailing garbage.
    void SetName(const QString& name) override;

private:
    int32_t m_key = 0;
};

/// The leading-digits conversion of TTDB40VKKeyValue::SetName.
int32_t VKKeyFromText(const QString& text);

/// Rows in list order (the order of insertion; nothing sorts it), held in the owner's segment
/// 105 and linked from the list. The lower and higher lookups give the next key below or above
/// only while whoever fills the list keeps the keys ascending. The registration block is in
/// tdb40/vorkalk/TDB40VKKeyValueRtti.h for the .cpp file that makes an instance.
template<class T>
class TTDB40VKKeyValueList : public nlib::TNLLinkListNode<T> {
    NL_TEMPLATE_OBJECT(TTDB40VKKeyValueList, nlib::TNLLinkListNode<T>)
public:
    using nlib::TNLLinkListNode<T>::TNLLinkListNode;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }

    /// The smallest key; 0 for an empty list.
    int32_t MinKey() const
    {
        int32_t result = 0;
        for (int32_t i = 0; i < this->GetCount(); ++i)
            if (const T* row = this->GetListItem(i))
                result = i == 0 ? row->Key() : std::min(result, row->Key());
        return result;
    }
    /// The largest key; 0 for an empty list.
    int32_t MaxKey() const
    {
        int32_t result = 0;
        for (int32_t i = 0; i < this->GetCount(); ++i)
            if (const T* row = this->GetListItem(i))
                result = i == 0 ? row->Key() : std::max(result, row->Key());
        return result;
    }
    /// From the last row to the first: the first whose key is at most `key`.
    T* FindVKKeyValueLower(int32_t key) const
    {
        for (int32_t i = this->GetCount() - 1; i >= 0; --i)
            if (T* row = this->GetListItem(i); row && row->Key() <= key)
                return row;
        return nullptr;
    }
    /// From the first row: the first whose key is at least `key`.
    T* FindVKKeyValueHigher(int32_t key) const
    {
        for (int32_t i = 0; i < this->GetCount(); ++i)
            if (T* row = this->GetListItem(i); row && row->Key() >= key)
                return row;
        return nullptr;
    }
    /// The row of the smallest distance below 1,000,000; of equal distances the first.
    T* FindVKKeyValueNearest(int32_t key) const
    {
        int64_t best = 1000000;
        T* result = nullptr;
        for (int32_t i = 0; i < this->GetCount(); ++i)
            if (T* row = this->GetListItem(i)) {
                const int64_t d = std::llabs(int64_t(row->Key()) - int64_t(key));
                if (d < best) {
                    best = d;
                    result = row;
                }
            }
        return result;
    }
};

void RegisterTypesOfTDB40VKKeyValue();

} // namespace tdb40
