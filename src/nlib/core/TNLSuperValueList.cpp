#include "nlib/core/TNLSuperValueList.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/util/Format.h"

#include <algorithm>

namespace nlib {

void TNLSuperValueList::IndexError(int32_t index)
{
    throw EListError(Format(u"Listenindex außerhalb des gültigen Bereichs (%d)", {index}));
}

TNLSuperValueList::~TNLSuperValueList()
{
    std::vector<TNLSuperValue*> values;
    values.swap(m_list);
    for (TNLSuperValue* v : values)
        v->ClearOwner();
    for (TNLSuperValue* v : values)
        delete v;
}

void TNLSuperValueList::Add(TNLSuperValue* superValue)
{
    // The list stays sorted by sort index, later ones of an index behind earlier ones. Values
    // mostly come in that order (a node makes them one after the other), so the end is tried
    // first: a node of a hundred values is not searched a hundred times over.
    if (m_list.empty() || m_list.back()->SortIndex() <= superValue->SortIndex()) {
        m_list.push_back(superValue);
        return;
    }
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

NL_REGISTER_CLASS(TNLSuperValueList, "NLib5.SuperValue") {}

} // namespace nlib
