/*
 * Chooses the product class of a module by its kind, at the moment its product value is validated
 * without one.
 */
#include "kp7/data/Tkp7Modul.h"

#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "kp7/data/Tkp7HYS.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace kp7 {

const TypeInfo* Tkp7Modul::ProductClassOf(tdb40::Tk40ProductTyp AProductTyp)
{
    switch (AProductTyp) {
    case tdb40::Tk40ProductTyp::Verteiler: return &TypeOf<Tkp7Verteiler>();
    case tdb40::Tk40ProductTyp::HYS: return &TypeOf<Tkp7HYS>();
    default: return nullptr;
    }
}

void Tkp7Modul::ValidateProduct(TNLSuperValue*, bool& AValid)
{
    // A class that is already set is kept. For a kind without a class here the value is given null
    // and still counts as valid.
    if (!SVProduct()->ObjectClass())
        SVProduct()->SetObjectClass(ProductClassOf(GetProductTyp()));
    AValid = true;
}

NL_REGISTER_CLASS(Tkp7Modul, "KP7.Modul") {}

void RegisterTypesOfTkp7Modul() { TypeOf<Tkp7Modul>(); }

} // namespace kp7
