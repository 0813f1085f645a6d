#include "k40/konsole/Tk40VerKonsoleGrp.h"

#include "k40/isolierung/TK40Isolierung.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

using namespace nlib;

namespace k40 {

Tk40VerKonsoleGrp::Tk40VerKonsoleGrp(TNLCustomNode* parent)
    : Tk40KonsoleGrp(parent),
      FSVKonsoleDefEnum(new tdb40::TSVKonsoleDefEnum(this, TNLValidateEvent(this, &Tk40VerKonsoleGrp::ValidateKonsoleDefEnum))),
      FSVKonsoleDef(new tdb40::TSVKonsoleDef(this, TNLValidateEvent(this, &Tk40VerKonsoleGrp::ValidateKonsoleDef), true)),
      FSVDefaultAnzahl(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40VerKonsoleGrp::ValidateDefaultAnzahlSlot)))
{
}

Tk40VerKonsoleGrp::~Tk40VerKonsoleGrp() = default;

TNLLinkSuperValue* Tk40VerKonsoleGrp::GetSVKonsoleDefLink() const { return FSVKonsoleDef; }

void Tk40VerKonsoleGrp::FillKonsoleDefEnum(tdb40::TCustomVerteilerDef*, tdb40::TIsolierungTyp) {}

void Tk40VerKonsoleGrp::ValidateKonsoleDefEnum(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentOrNil<Tk40Verteiler>();
    tdb40::TCustomVerteilerDef* def = nullptr;
    tdb40::TIsolierungTyp isolierung = tdb40::TIsolierungTyp::itNone;
    if (verteiler) {
        if (ASender->CheckAbort(verteiler->GetSVVerteilerDef()))
            return;
        def = verteiler->GetSVVerteilerDef()->TypedObject();
        if (TK40Isolierung* iso = verteiler->GetIsolierung(); iso && iso->GetSVIsolierungTyp()) {
            if (ASender->CheckAbort(iso->GetSVIsolierungTyp()))
                return;
            isolierung = iso->GetSVIsolierungTyp()->TypedValue();
        }
    }
    FSVKonsoleDefEnum->Clear();
    FillKonsoleDefEnum(def, isolierung);
    AValid = true;
}

// The chosen definition stays while the choices still offer it; else the first choice.
void Tk40VerKonsoleGrp::ValidateKonsoleDef(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVKonsoleDefEnum))
        return;
    tdb40::TKonsoleDef* current = FSVKonsoleDef->TypedObject();
    bool offered = false;
    for (int32_t i = 0; i < FSVKonsoleDefEnum->GetCount() && !offered; ++i)
        offered = FSVKonsoleDefEnum->TypedItems(i)->GetTypedObject() == current;
    if (!offered)
        FSVKonsoleDef->SetTypedObject(FSVKonsoleDefEnum->GetCount() > 0 ? FSVKonsoleDefEnum->TypedItems(0)->GetTypedObject()
                                                                         : nullptr);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateDefaultAnzahl(TNLSuperValue*, bool& AValid) { AValid = true; }

NL_REGISTER_CLASS(Tk40VerKonsoleGrp, "K40.Konsole.VerGrp")
{
    using C = Tk40VerKonsoleGrp;
    c.Field(u"FSVKonsoleDefEnum", &C::FSVKonsoleDefEnum).IO();
    c.Field(u"FSVKonsoleDef", &C::FSVKonsoleDef).IO();
    c.Field(u"FSVDefaultAnzahl", &C::FSVDefaultAnzahl).IO();
    c.Property(u"SVKonsoleDefEnum", &C::SVKonsoleDefEnum);
    c.Property(u"SVKonsoleDef", &C::SVKonsoleDef);
    c.Property(u"SVDefaultAnzahl", &C::SVDefaultAnzahl);
}

void RegisterTypesOfTk40VerKonsoleGrp() { TypeOf<Tk40VerKonsoleGrp>(); }

} // namespace k40
