#include "k40/stutzen/Tk40EndabstandStutzen.h"

#include "k40/abschnitt/Ik40VerAbschnitt.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVDouble.h"

using namespace nlib;

namespace k40 {

Tk40EndabstandStutzen::Tk40EndabstandStutzen(TNLCustomNode* parent)
    : Tk40CustomAbstStutzen(parent), FSVAbsolutMinAbstand(new TNLSVDouble(this)), FSVEndabstDifferenz(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40EndabstandStutzen::ValidateEndabstDifferenz)))
{
}

void Tk40EndabstandStutzen::ValidateEndabstDifferenz(TNLSuperValue* ASender, bool& AValid)
{
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    TNLSVDouble* differenz = abschnitt ? abschnitt->GetSVEndabstDifferenzRechts() : nullptr;
    if (!differenz) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {differenz}))
        return;
    const double x = differenz->TypedValue();
    double wert = 0;
    if (ListMode() == tdb40::Tk40StutzenListMode::Primary)
        wert = x < 0 ? -x : 0;
    else if (ListMode() == tdb40::Tk40StutzenListMode::Secondary)
        wert = x > 0 ? x : 0;
    FSVEndabstDifferenz->SetTypedValue(wert);
    AValid = true;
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
