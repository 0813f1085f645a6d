#pragma once

#include "tdb40/types/K40Types.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

namespace nlib {
class TypeInfo;
}

namespace k40 {

class IK40FertProfilzuschnitt;
class Ik40AusgabeGrp;
class Ik40Product;

/// The module that holds a product, as the model reaches it from below (FindParentIntf): the
/// application type it plans for, the kind of product it holds and the class of product data
/// the product creates. Implemented by the application layer's module.
class Ik40Modul {
public:
    virtual tdb40::TApplicationTyp GetApplTyp() const = 0;
    virtual tdb40::Tk40ProductTyp GetProductTyp() const = 0;
    /// The class of the product data the product creates as its first child; none while the
    /// module does not know it.
    virtual const nlib::TypeInfo* GetProductDataClass() const = 0;
    /// The product the module holds; none while it holds none.
    virtual Ik40Product* GetProductIntf() const = 0;
    /// The module's output group, created on first request; none when the module makes none.
    virtual Ik40AusgabeGrp* GetAusgabeGrpIntf() = 0;
    /// The chamber-profile cut list of the output group's production output, made on demand;
    /// none without an output group.
    virtual IK40FertProfilzuschnitt* GetProfilzuschnittIntf() = 0;
    /// The planner's name of the module; empty while none is given.
    virtual QString Bezeichnung() const = 0;

protected:
    ~Ik40Modul() = default;
};

} // namespace k40
