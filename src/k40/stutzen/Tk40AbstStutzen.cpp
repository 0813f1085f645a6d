#include "k40/stutzen/Tk40AbstStutzen.h"

#include "k40/abschnitt/Ik40VerAbschnitt.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "nlib/core/TNLSVInteger.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVDouble.h"

using namespace nlib;

namespace k40 {

Tk40CustomAbstStutzen::Tk40CustomAbstStutzen(TNLCustomNode* parent)
    : Tk40Stutzen(parent), FSVMinAbstand(new TNLSVDouble(this)), FSVSollAbstand(new TNLSVDouble(this, nullptr, true)),
      FSVIstAbstand(new TNLSVDouble(this))
{
}

void Tk40CustomAbstStutzen::ValidateStutzenNr(TNLSuperValue* ASender, bool& AValid)
{
    const bool reihe = ListMode() == tdb40::Tk40StutzenListMode::Primary || ListMode() == tdb40::Tk40StutzenListMode::Secondary;
    Ik40VerAbschnitt* abschnitt = reihe ? FindParentIntfOrNil<Ik40VerAbschnitt>() : nullptr;
    TNLSVInteger* erste = !abschnitt                                                ? nullptr
                          : ListMode() == tdb40::Tk40StutzenListMode::Primary ? abschnitt->GetSVFirstPrimaryStuNr()
                                                                                    : abschnitt->GetSVFirstSecondaryStuNr();
    if (!erste) {
        Tk40Stutzen::ValidateStutzenNr(ASender, AValid);
        return;
    }
    // The predecessor is read in every pass: a reordered row changes it without changing a value.
    auto* prev = dynamic_cast<Tk40Stutzen*>(PrevSibling());
    TNLSVInteger* vorher = prev ? prev->SVStutzenNr() : erste;
    if (ASender->CheckAbort(vorher))
        return;
    SVStutzenNr()->SetTypedValue(vorher->TypedValue() + 1);
    AValid = true;
}

Tk40AbstStutzen::Tk40AbstStutzen(TNLCustomNode* parent)
    : Tk40CustomAbstStutzen(parent), FAufbauElementGrp(new Tk40AufbauElementGrp(this))
{
}

Tk40AbstStutzen::~Tk40AbstStutzen() { delete FAufbauElementGrp; }

TNLCustomNode* Tk40AbstStutzen::GetItem(int32_t AIndex) const { return AIndex == 0 ? FAufbauElementGrp : nullptr; }

NL_REGISTER_CLASS(Tk40CustomAbstStutzen, "K40.Stutzen.Abstand")
{
    using C = Tk40CustomAbstStutzen;
    c.Field(u"FSVMinAbstand", &C::FSVMinAbstand).IO();
    c.Field(u"FSVSollAbstand", &C::FSVSollAbstand).IO();
    c.Field(u"FSVIstAbstand", &C::FSVIstAbstand).IO();
    c.Property(u"SVMinAbstand", &C::SVMinAbstand);
    c.Property(u"SVSollAbstand", &C::SVSollAbstand);
    c.Property(u"SVIstAbstand", &C::SVIstAbstand);
}
NL_REGISTER_CLASS(Tk40AbstStutzen, "K40.Stutzen.Abstand")
{
    using C = Tk40AbstStutzen;
    c.Field(u"FAufbauElementGrp", &C::FAufbauElementGrp).IO();
    c.Property(u"AufbauElementGrp", &C::AufbauElementGrp);
}
NL_REGISTER_CLASS(Tk40FixAbstStutzen, "K40.Stutzen.Abstand.Fix") {}
NL_REGISTER_CLASS(Tk40LUNOXAbstStutzen, "K40.Stutzen.Abstand.LUNOX") {}

void RegisterTypesOfTk40AbstStutzen()
{
    TypeOf<Tk40CustomAbstStutzen>();
    TypeOf<Tk40AbstStutzen>();
    TypeOf<Tk40FixAbstStutzen>();
    TypeOf<Tk40LUNOXAbstStutzen>();
}

} // namespace k40
