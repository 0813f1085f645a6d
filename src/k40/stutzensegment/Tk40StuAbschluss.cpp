#include "k40/stutzensegment/Tk40StuAbschluss.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40StuAbschluss)

using namespace nlib;

namespace k40 {

QString Tk40StuAbschluss::GetShortName() const { return QStringLiteral("Abschluß"); }

NL_REGISTER_CLASS(Tk40StuAbschluss, "K40.StuSeg.Abschluss") {}
NL_REGISTER_CLASS(Tk40FlanschAbschluss, "K40.StuSeg.Abschluss.Flansch") {}
NL_REGISTER_CLASS(Tk40GewindeAbschluss, "K40.StuSeg.Abschluss.Gewinde") {}
NL_REGISTER_CLASS(Tk40RohrAbschluss, "K40.StuSeg.Abschluss.Rohr") {}
NL_REGISTER_CLASS(Tk40PressfAbschluss, "K40.StuSeg.Abschluss.Pressf") {}
NL_REGISTER_CLASS(Tk40MuffeAbschluss, "K40.StuSeg.Abschluss.Muffe") {}
NL_REGISTER_CLASS(Tk40EntleerungAbschluss, "K40.StuSeg.Abschluss.Entleerung") {}
NL_REGISTER_CLASS(Tk40EntlueftungAbschluss, "K40.StuSeg.Abschluss.Entlueftung") {}
NL_REGISTER_CLASS(Tk40HYSStandfussAbschluss, "K40.StuSeg.Abschluss.HYSStandfuss") {}
NL_REGISTER_CLASS(Tk40OvalflanschAbschluss, "K40.StuSeg.Abschluss.Ovalflansch") {}

void RegisterTypesOfTk40StuAbschluss()
{
    TypeOf<Tk40StuAbschluss>();
    TypeOf<Tk40FlanschAbschluss>();
    TypeOf<Tk40GewindeAbschluss>();
    TypeOf<Tk40RohrAbschluss>();
    TypeOf<Tk40PressfAbschluss>();
    TypeOf<Tk40MuffeAbschluss>();
    TypeOf<Tk40EntleerungAbschluss>();
    TypeOf<Tk40EntlueftungAbschluss>();
    TypeOf<Tk40HYSStandfussAbschluss>();
    TypeOf<Tk40OvalflanschAbschluss>();
    TypeOf<TSVStuAbschluss>();
}

} // namespace k40
