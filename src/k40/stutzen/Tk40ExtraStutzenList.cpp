#include "k40/stutzen/Tk40ExtraStutzenList.h"

#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

Tk40ExtraStutzenList::Tk40ExtraStutzenList(TNLCustomNode* parent) : Tk40StutzenList(parent)
{
    SetMode(tdb40::Tk40StutzenListMode::Extra);
}

Tk40ExtraStutzen* Tk40ExtraStutzenList::GetExtraStutzen(int32_t AIndex) const
{
    return dynamic_cast<Tk40ExtraStutzen*>(GetListItem(AIndex));
}

const TypeInfo* Tk40VerExtraStutzenList::DefaultChildClass() const { return &TypeOf<Tk40VerExtraStutzen>(); }

const TypeInfo* Tk40HYSExtraStutzenList::DefaultChildClass() const { return &TypeOf<Tk40HYSExtraStutzen>(); }

NL_REGISTER_CLASS(Tk40ExtraStutzenList, "K40.StutzenList.Extra") {}
NL_REGISTER_CLASS(Tk40VerExtraStutzenList, "K40.StutzenList.Extra.Verteiler") {}
NL_REGISTER_CLASS(Tk40HYSExtraStutzenList, "K40.StutzenList.Extra.HYS") {}

void RegisterTypesOfTk40ExtraStutzenList()
{
    TypeOf<Tk40ExtraStutzenList>();
    TypeOf<Tk40VerExtraStutzenList>();
    TypeOf<Tk40HYSExtraStutzenList>();
}

} // namespace k40
