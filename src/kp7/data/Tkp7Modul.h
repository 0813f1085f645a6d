#pragma once

#include "k40/appl/Tk40Modul.h"

namespace kp7 {

class Tkp7Modul;

/// The output group of an application module, with the module as its parent. The one place
/// that decides the group's class.
k40::Tk40AusgabeGrp* CreateKP7AusgabeGrp(Tkp7Modul* AModul);

/// The application's module: its product value takes the application's product class of the
/// module's kind, and its output group is the application's.
class Tkp7Modul : public k40::Tk40Modul {
    NL_OBJECT(Tkp7Modul, k40::Tk40Modul)
public:
    using k40::Tk40Modul::Tk40Modul;

    /// The application's product class of a kind: Tkp7Verteiler, Tkp7HYS; none for the others.
    static const nlib::TypeInfo* ProductClassOf(tdb40::Tk40ProductTyp AProductTyp);

protected:
    /// A product value without class gets the class of the module's kind; always valid.
    void ValidateProduct(nlib::TNLSuperValue* ASender, bool& AValid) override;
    k40::Tk40AusgabeGrp* CreateAusgabeGrp() override { return CreateKP7AusgabeGrp(this); }
};

void RegisterTypesOfTkp7Modul();

} // namespace kp7
