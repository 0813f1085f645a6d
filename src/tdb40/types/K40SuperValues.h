/*
 * Gives eight enumerations a wrapper class each, so that a single enumeration value can be held as
 * an object with a class name of its own. The macro lines declare the generic value for each
 * enumeration, the classes derive from it, and K40SuperValues.cpp holds the matching
 * instantiations and registrations. The classes add no data and no behaviour, so they differ only
 * in enumeration and name.
 */
#pragma once

#include "nlib/core/TNLSuperValueT.h"
#include "tdb40/types/K40Types.h"

// These lines stand at global scope, hence the qualified names. Each one pairs with an
// NL_INSTANTIATE_SUPER_VALUE line in the .cpp, so the two lists must change together.
NL_DECLARE_SUPER_VALUE(tdb40::Tk40OberflaecheTyp)
NL_DECLARE_SUPER_VALUE(tdb40::Tk40EndbodenRundrohrTyp)
NL_DECLARE_SUPER_VALUE(tdb40::Tk40EndbodenDoppelkTyp)
NL_DECLARE_SUPER_VALUE(tdb40::Tk40EndbodenMultikTyp)
NL_DECLARE_SUPER_VALUE(tdb40::Tk40AbschnVerknTyp)
NL_DECLARE_SUPER_VALUE(tdb40::Tk40BogenMode)
NL_DECLARE_SUPER_VALUE(tdb40::Tk40ReduzierungMode)
NL_DECLARE_SUPER_VALUE(tdb40::Tk40HYSDuesenrohrTyp)

namespace tdb40 {

// Value kinds of one member each: a class name of their own for the registry and the streams,
// all behaviour from TNLSuperValueT. Unit "K40.Types".

class Tk40SVOberflaecheTyp : public nlib::TNLSuperValueT<Tk40OberflaecheTyp> {
    // The macro is given the class and its direct base, which must both agree with the class head
    // when a block is copied for a new kind. The inherited constructors are sufficient because the
    // class has no members of its own to initialise.
    NL_OBJECT(Tk40SVOberflaecheTyp, nlib::TNLSuperValueT<Tk40OberflaecheTyp>)
public:
    using nlib::TNLSuperValueT<Tk40OberflaecheTyp>::TNLSuperValueT;
};

class Tk40SVEndbodenRundrohrTyp : public nlib::TNLSuperValueT<Tk40EndbodenRundrohrTyp> {
    NL_OBJECT(Tk40SVEndbodenRundrohrTyp, nlib::TNLSuperValueT<Tk40EndbodenRundrohrTyp>)
public:
    using nlib::TNLSuperValueT<Tk40EndbodenRundrohrTyp>::TNLSuperValueT;
};

// Has no choice counterpart in K40EnumSuperValues.h, which covers five of the eight enumerations.
class Tk40SVEndbodenDoppelkTyp : public nlib::TNLSuperValueT<Tk40EndbodenDoppelkTyp> {
    NL_OBJECT(Tk40SVEndbodenDoppelkTyp, nlib::TNLSuperValueT<Tk40EndbodenDoppelkTyp>)
public:
    using nlib::TNLSuperValueT<Tk40EndbodenDoppelkTyp>::TNLSuperValueT;
};

class Tk40SVEndbodenMultikTyp : public nlib::TNLSuperValueT<Tk40EndbodenMultikTyp> {
    NL_OBJECT(Tk40SVEndbodenMultikTyp, nlib::TNLSuperValueT<Tk40EndbodenMultikTyp>)
public:
    using nlib::TNLSuperValueT<Tk40EndbodenMultikTyp>::TNLSuperValueT;
};

class Tk40SVAbschnVerknTyp : public nlib::TNLSuperValueT<Tk40AbschnVerknTyp> {
    NL_OBJECT(Tk40SVAbschnVerknTyp, nlib::TNLSuperValueT<Tk40AbschnVerknTyp>)
public:
    using nlib::TNLSuperValueT<Tk40AbschnVerknTyp>::TNLSuperValueT;
};

class Tk40SVBogenMode : public nlib::TNLSuperValueT<Tk40BogenMode> {
    NL_OBJECT(Tk40SVBogenMode, nlib::TNLSuperValueT<Tk40BogenMode>)
public:
    using nlib::TNLSuperValueT<Tk40BogenMode>::TNLSuperValueT;
};

class Tk40SVReduzierungMode : public nlib::TNLSuperValueT<Tk40ReduzierungMode> {
    NL_OBJECT(Tk40SVReduzierungMode, nlib::TNLSuperValueT<Tk40ReduzierungMode>)
public:
    using nlib::TNLSuperValueT<Tk40ReduzierungMode>::TNLSuperValueT;
};

class Tk40SVHYSDuesenrohrTyp : public nlib::TNLSuperValueT<Tk40HYSDuesenrohrTyp> {
    NL_OBJECT(Tk40SVHYSDuesenrohrTyp, nlib::TNLSuperValueT<Tk40HYSDuesenrohrTyp>)
public:
    using nlib::TNLSuperValueT<Tk40HYSDuesenrohrTyp>::TNLSuperValueT;
};

/// Registers the value kinds above and their generic instances (called by InitTDB40).
void RegisterK40SuperValues();

} // namespace tdb40
