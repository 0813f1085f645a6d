#include "nlib/core/TNLSuperValueList.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/util/Format.h"

#include <algorithm>

namespace nlib {

namespace {

[[noreturn]] void IndexError(int32_t index)
{
    throw EListError(Format(u"Listenindex außerhalb des gültigen Bereichs (%d)", {index}));
}

} // namespace

TNLSuperValueList::~TNLSuperValueList()
{
    std::vector<TNLSuperValue*> values;
    values.swap(m_list);
    for (TNLSuperValue* v : values)
        v->ClearOwner();
    for (TNLSuperValue* v : values)
        delete v;
}

TNLSuperValue* TNLSuperValueList::GetSuperValue(int32_t index) const
{
    if (index < 0 || index >= Count())
        IndexError(index);
    return m_list[size_t(index)];
}

void TNLSuperValueList::Add(TNLSuperValue* superValue)
{
    auto it = std::find_if(m_list.begin(), m_list.end(),
                           [&](const TNLSuperValue* v) { return v->SortIndex() > superValue->SortIndex(); });
    m_list.insert(it, superValue);
}

void TNLSuperValueList::Delete(const TNLSuperValue* superValue)
{
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (m_list[size_t(i)] == superValue)
            m_list.erase(m_list.begin() + i);
}

void TNLSuperValueList::Exchange(int32_t index1, int32_t index2)
{
    if (index1 < 0 || index1 >= Count())
        IndexError(index1);
    if (index2 < 0 || index2 >= Count())
        IndexError(index2);
    std::swap(m_list[size_t(index1)], m_list[size_t(index2)]);
}

NL_REGISTER_CLASS(TNLSuperValueList, "NLib5.SuperValue") {}

} // namespace nlib
