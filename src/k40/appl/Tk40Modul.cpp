#include "k40/appl/Tk40Modul.h"

#include "k40/ausgabe/TK40AusgabeFertigung.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/product/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVBoolean.h"

using namespace nlib;

namespace k40 {

Tk40Modul::Tk40Modul(TNLCustomNode* parent)
    : TNLListNode<TNLCustomNode>(parent),
      FSVDeleteAusgabe(new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Modul::ValidateDeleteAusgabe)))
{
}

// The outputs go before the planned nodes: their lists point at the model's parts.
Tk40Modul::~Tk40Modul() { FreeAusgabeGrp(); }

void Tk40Modul::FreeAusgabeGrp()
{
    delete FAusgabeGrp;
    FAusgabeGrp = nullptr;
}

Ik40Product* Tk40Modul::GetProductIntf() const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* product = dynamic_cast<Ik40Product*>(GetItem(i)))
            return product;
    return nullptr;
}

Tk40AusgabeGrp* Tk40Modul::AusgabeGrp()
{
    if (!FAusgabeGrp)
        FAusgabeGrp = CreateAusgabeGrp();
    return FAusgabeGrp;
}

Ik40AusgabeGrp* Tk40Modul::GetAusgabeGrpIntf() { return AusgabeGrp(); }

IK40FertProfilzuschnitt* Tk40Modul::GetProfilzuschnittIntf()
{
    Tk40AusgabeGrp* grp = AusgabeGrp();
    return grp && grp->AusgabeFertigung() ? grp->AusgabeFertigung()->GetProfilzuschnittIntf() : nullptr;
}

Tk40AusgabeGrp* Tk40Modul::CreateAusgabeGrp() { return nullptr; }

void Tk40Modul::ClearAusgabe()
{
    if (FAusgabeGrp)
        FAusgabeGrp->Clear();
}

void Tk40Modul::ValidateDeleteAusgabe(TNLSuperValue*, bool& AValid)
{
    ClearAusgabe();
    AValid = true;
}

NL_REGISTER_CLASS(Tk40Modul, "K40.Appl.Modul")
{
    using C = Tk40Modul;
    c.Field(u"FBezeichnung", &C::FBezeichnung).IO();
    c.Field(u"FAusgabeGrp", &C::FAusgabeGrp).IO();
    c.Property(u"Bezeichnung", &C::Bezeichnung, &C::SetBezeichnung);
    c.Property(u"SVDeleteAusgabe", &C::SVDeleteAusgabe);
}

void RegisterTypesOfTk40Modul() { TypeOf<Tk40Modul>(); }

} // namespace k40
