#include "k40/stutzen/Tk40AutoStuClassList.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

void TSVAutoStuClassList::SetTypedValue(const Tk40AutoStuClassList& value)
{
    InChange([&] { m_prepare = value; });
}

void TSVAutoStuClassList::Commit()
{
    if (IsChanged())
        m_current = m_prepare;
    TNLSuperValue::Commit();
}

void TSVAutoStuClassList::Rollback()
{
    m_prepare = m_current;
    TNLSuperValue::Rollback();
}

NL_REGISTER_CLASS(TSVAutoStuClassList, "K40.Stutzen.AutoStuClassList") {}

void RegisterTypesOfTk40AutoStuClassList() { TypeOf<TSVAutoStuClassList>(); }

} // namespace k40
