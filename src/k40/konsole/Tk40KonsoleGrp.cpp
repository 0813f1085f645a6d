#include "k40/konsole/Tk40KonsoleGrp.h"

#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40KonsoleGrp)

using namespace nlib;

namespace k40 {

Tk40KonsoleGrp::Tk40KonsoleGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      FSVSonderkonsole(new Tk40SVSonderkonsole(this, TNLValidateEvent(this, &Tk40KonsoleGrp::ValidateSonderkonsole)))
{
}

Tk40Sonderkonsole* Tk40KonsoleGrp::Sonderkonsole() const { return FSVSonderkonsole->TypedObject(); }

Ik40Sonderkonsole* Tk40KonsoleGrp::GetSonderkonsoleIntf() const { return Sonderkonsole(); }

TNLSuperValue* Tk40KonsoleGrp::GetSVKonsoleTypQuelle() const { return GetSVKonsoleDefLink(); }

tdb40::TKonsoleTyp Tk40KonsoleGrp::GetKonsoleTyp() const
{
    TNLLinkSuperValue* link = GetSVKonsoleDefLink();
    const TValue v = link ? link->Value() : TValue();
    auto* def = v.IsEmpty() ? nullptr : dynamic_cast<tdb40::TKonsoleDef*>(v.AsObject());
    return def ? def->KonsoleTyp() : tdb40::TKonsoleTyp::kotNone;
}

void Tk40KonsoleGrp::ValidateSonderkonsole(TNLSuperValue* ASender, bool& AValid)
{
    TNLSuperValue* quelle = GetSVKonsoleTypQuelle();
    if (quelle && ASender->CheckAbort(quelle))
        return;
    if (quelle) {
        const bool sonder = GetKonsoleTyp() == tdb40::TKonsoleTyp::kotSonderkonsole;
        if (sonder && !Sonderkonsole())
            FSVSonderkonsole->SetObjectClass(&TypeOf<Tk40Sonderkonsole>());
        else if (!sonder && Sonderkonsole())
            FSVSonderkonsole->SetObjectClass(nullptr);
    }
    AValid = true;
}

void Tk40KonsoleGrp::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    if (Tk40Sonderkonsole* konsole = Sonderkonsole())
        konsole->FillArtikelData(AArtikelHandler, AAnzahl);
}

NL_REGISTER_CLASS(Tk40KonsoleGrp, "K40.Konsole.Grp")
{
    using C = Tk40KonsoleGrp;
    c.Field(u"FSVSonderkonsole", &C::FSVSonderkonsole).IO();
    c.Property(u"SVSonderkonsole", &C::SVSonderkonsole);
    c.Property(u"Sonderkonsole", &C::Sonderkonsole);
}

void RegisterTypesOfTk40KonsoleGrp()
{
    TypeOf<Tk40KonsoleGrp>();
    TypeOf<TSVKonsoleGrp>();
}

} // namespace k40
