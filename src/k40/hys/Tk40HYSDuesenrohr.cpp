#include "k40/hys/Tk40HYSDuesenrohr.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/NLib5Types.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40HYSDuesenrohr)

using namespace nlib;

namespace k40 {

Tk40HYSDuesenrohrOben::Tk40HYSDuesenrohrOben(TNLCustomNode* parent) : Tk40HYSDuesenrohr(parent)
{
    FPosition = TNLSide::Above;
}

Tk40HYSDuesenrohrUnten::Tk40HYSDuesenrohrUnten(TNLCustomNode* parent) : Tk40HYSDuesenrohr(parent)
{
    FPosition = TNLSide::Under;
}

NL_REGISTER_CLASS(Tk40HYSDuesenrohr, "K40.HYS.Duesenrohr") {}
NL_REGISTER_CLASS(Tk40HYSDuesenrohrOben, "K40.HYS.Duesenrohr") {}
NL_REGISTER_CLASS(Tk40HYSDuesenrohrUnten, "K40.HYS.Duesenrohr") {}

void RegisterTypesOfTk40HYSDuesenrohr()
{
    TypeOf<Tk40HYSDuesenrohr>();
    TypeOf<Tk40HYSDuesenrohrOben>();
    TypeOf<Tk40HYSDuesenrohrUnten>();
    TypeOf<Tk40SVHYSDuesenrohr>();
}

} // namespace k40
