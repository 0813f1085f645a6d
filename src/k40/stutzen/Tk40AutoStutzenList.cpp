#include "k40/stutzen/Tk40AutoStutzenList.h"

#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

Tk40AutoStutzenList::Tk40AutoStutzenList(TNLCustomNode* parent) : Tk40StutzenList(parent)
{
    SetMode(tdb40::Tk40StutzenListMode::Auto);
}

Tk40AutoStutzen* Tk40AutoStutzenList::GetAutoStutzen(int32_t AIndex) const
{
    return dynamic_cast<Tk40AutoStutzen*>(GetListItem(AIndex));
}

Tk40AutoStutzen* Tk40AutoStutzenList::FindAutoStutzen(const TypeInfo& AClass, int32_t AAutoStuID) const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40AutoStutzen* stutzen = GetAutoStutzen(i);
        if (!stutzen || !stutzen->ClassType().InheritsFrom(AClass))
            continue;
        if (AAutoStuID == -1 || stutzen->AutoStuID() == AAutoStuID)
            return stutzen;
    }
    return nullptr;
}

const TypeInfo* Tk40VerAutoStutzenList::DefaultChildClass() const { return &TypeOf<Tk40VerAutoStutzen>(); }

const TypeInfo* Tk40HYSAutoStutzenList::DefaultChildClass() const { return &TypeOf<Tk40HYSAutoStutzen>(); }

NL_REGISTER_CLASS(Tk40AutoStutzenList, "K40.StutzenList.Auto") {}
NL_REGISTER_CLASS(Tk40VerAutoStutzenList, "K40.StutzenList.Auto.Verteiler") {}
NL_REGISTER_CLASS(Tk40HYSAutoStutzenList, "K40.StutzenList.Auto.HYS") {}

void RegisterTypesOfTk40AutoStutzenList()
{
    TypeOf<Tk40AutoStutzenList>();
    TypeOf<Tk40VerAutoStutzenList>();
    TypeOf<Tk40HYSAutoStutzenList>();
}

} // namespace k40
