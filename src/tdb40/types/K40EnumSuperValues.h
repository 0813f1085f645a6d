#pragma once

#include "nlib/core/TNLEnumSuperValueT.h"
#include "tdb40/types/K40SuperValues.h"

// Each choice value comes with the instances of its item, its list and the list's enumerator.
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::Tk40OberflaecheTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40OberflaecheTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::Tk40EndbodenRundrohrTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40EndbodenRundrohrTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::Tk40EndbodenMultikTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40EndbodenMultikTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::Tk40BogenMode)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40BogenMode>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::Tk40ReduzierungMode)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40ReduzierungMode>>;

namespace tdb40 {

// Choice values: the ordered choices (member and caption) an owner offers for the plain value
// of the same enumeration and checks it against with ValidateContain; all behaviour from
// TNLEnumSuperValueT. Unit "K40.Types".

class Tk40SVOberflaecheTypEnum : public nlib::TNLEnumSuperValueT<Tk40OberflaecheTyp> {
    NL_OBJECT(Tk40SVOberflaecheTypEnum, nlib::TNLEnumSuperValueT<Tk40OberflaecheTyp>)
public:
    using nlib::TNLEnumSuperValueT<Tk40OberflaecheTyp>::TNLEnumSuperValueT;
};

class Tk40SVEndbodenRundrohrTypEnum : public nlib::TNLEnumSuperValueT<Tk40EndbodenRundrohrTyp> {
    NL_OBJECT(Tk40SVEndbodenRundrohrTypEnum, nlib::TNLEnumSuperValueT<Tk40EndbodenRundrohrTyp>)
public:
    using nlib::TNLEnumSuperValueT<Tk40EndbodenRundrohrTyp>::TNLEnumSuperValueT;
};

class Tk40SVEndbodenMultikTypEnum : public nlib::TNLEnumSuperValueT<Tk40EndbodenMultikTyp> {
    NL_OBJECT(Tk40SVEndbodenMultikTypEnum, nlib::TNLEnumSuperValueT<Tk40EndbodenMultikTyp>)
public:
    using nlib::TNLEnumSuperValueT<Tk40EndbodenMultikTyp>::TNLEnumSuperValueT;
};

class Tk40SVBogenModeEnum : public nlib::TNLEnumSuperValueT<Tk40BogenMode> {
    NL_OBJECT(Tk40SVBogenModeEnum, nlib::TNLEnumSuperValueT<Tk40BogenMode>)
public:
    using nlib::TNLEnumSuperValueT<Tk40BogenMode>::TNLEnumSuperValueT;
};

class Tk40SVReduzierungModeEnum : public nlib::TNLEnumSuperValueT<Tk40ReduzierungMode> {
    NL_OBJECT(Tk40SVReduzierungModeEnum, nlib::TNLEnumSuperValueT<Tk40ReduzierungMode>)
public:
    using nlib::TNLEnumSuperValueT<Tk40ReduzierungMode>::TNLEnumSuperValueT;
};

/// Registers the choice kinds above with their items and lists (called by InitTDB40).
void RegisterK40EnumSuperValues();

} // namespace tdb40
