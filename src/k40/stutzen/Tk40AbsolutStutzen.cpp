#include "k40/stutzen/Tk40AbsolutStutzen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"

using namespace nlib;

namespace k40 {

Tk40AbsolutStutzen::Tk40AbsolutStutzen(TNLCustomNode* parent)
    : Tk40Stutzen(parent), FSVKloepperbIntersec(new TNLActionSuperValue(this))
{
}

NL_REGISTER_CLASS(Tk40AbsolutStutzen, "K40.Stutzen.Absolut")
{
    using C = Tk40AbsolutStutzen;
    c.Field(u"FSVKloepperbIntersec", &C::FSVKloepperbIntersec).IO();
    c.Property(u"SVKloepperbIntersec", &C::SVKloepperbIntersec);
}
NL_REGISTER_CLASS(Tk40ExtraStutzen, "K40.Stutzen.Absolut.Extra") {}
NL_REGISTER_CLASS(Tk40VerExtraStutzen, "K40.Stutzen.Absolut.Extra.Verteiler") {}
NL_REGISTER_CLASS(Tk40HYSExtraStutzen, "K40.Stutzen.Absolut.Extra.HYS") {}

void RegisterTypesOfTk40AbsolutStutzen()
{
    TypeOf<Tk40AbsolutStutzen>();
    TypeOf<Tk40ExtraStutzen>();
    TypeOf<Tk40VerExtraStutzen>();
    TypeOf<Tk40HYSExtraStutzen>();
}

} // namespace k40
