#include "k40/stutzen/Tk40EndabstandStutzen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVDouble.h"

using namespace nlib;

namespace k40 {

Tk40EndabstandStutzen::Tk40EndabstandStutzen(TNLCustomNode* parent)
    : Tk40CustomAbstStutzen(parent), FSVAbsolutMinAbstand(new TNLSVDouble(this)), FSVEndabstDifferenz(new TNLSVDouble(this))
{
}

NL_REGISTER_CLASS(Tk40EndabstandStutzen, "K40.Stutzen.Abstand.Endabstand")
{
    using C = Tk40EndabstandStutzen;
    c.Field(u"FSVAbsolutMinAbstand", &C::FSVAbsolutMinAbstand).IO();
    c.Field(u"FSVEndabstDifferenz", &C::FSVEndabstDifferenz).IO();
    c.Property(u"SVAbsolutMinAbstand", &C::SVAbsolutMinAbstand);
    c.Property(u"SVEndabstDifferenz", &C::SVEndabstDifferenz);
}

void RegisterTypesOfTk40EndabstandStutzen() { TypeOf<Tk40EndabstandStutzen>(); }

} // namespace k40
