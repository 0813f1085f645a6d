/*
 * Declares twelve classes that each bind the generic choice list to one enumeration, together with
 * the template instances they rest on. An including unit sees the class definitions but takes the
 * compiled template code from TDB40EnumSuperValues.cpp. The classes hold no fields and override
 * nothing themselves, so a change of behaviour belongs in the template and reaches all of them.
 */
#pragma once

#include "nlib/core/TNLEnumSuperValueT.h"
#include "tdb40/types/TDB40SuperValues.h"

// Each choice value comes with the instances of its item, its list and the list's enumerator.
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TIsolierungTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TIsolierungTyp>>;
// The extern form stops including units from instantiating the enumerator's non-inline members
// themselves. The program may hold only one explicit definition, so an enumeration added here
// needs its counterpart in the source file.
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TWerkstoffTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TWerkstoffTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TBogenRadiusTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TBogenRadiusTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TNenndruckTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TNenndruckTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TVerteilerTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TVerteilerTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TVerwendung)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TVerwendung>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TSanitaerTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TSanitaerTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TStutzenTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TStutzenTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TRohrTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TRohrTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TRundrohrAnschlussTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TRundrohrAnschlussTyp>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::TPosAlign)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TPosAlign>>;
NL_DECLARE_ENUM_SUPER_VALUE(tdb40::THYSTyp)
extern template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::THYSTyp>>;

namespace tdb40 {

// Choice values: the ordered choices (member and caption) an owner offers for the plain value
// of the same enumeration and checks it against with ValidateContain; all behaviour from
// TNLEnumSuperValueT. Unit "TDB40.Types".

class TSVIsolierungTypEnum : public nlib::TNLEnumSuperValueT<TIsolierungTyp> {
    // The base is spelled out in the class head, here and in the using line that inherits its
    // constructors. A class copied for another enumeration must change all three; a using line
    // that names a foreign base does not compile.
    NL_OBJECT(TSVIsolierungTypEnum, nlib::TNLEnumSuperValueT<TIsolierungTyp>)
public:
    using nlib::TNLEnumSuperValueT<TIsolierungTyp>::TNLEnumSuperValueT;
};

class TSVWerkstoffTypEnum : public nlib::TNLEnumSuperValueT<TWerkstoffTyp> {
    NL_OBJECT(TSVWerkstoffTypEnum, nlib::TNLEnumSuperValueT<TWerkstoffTyp>)
public:
    using nlib::TNLEnumSuperValueT<TWerkstoffTyp>::TNLEnumSuperValueT;
};

class TSVBogenRadiusTypEnum : public nlib::TNLEnumSuperValueT<TBogenRadiusTyp> {
    NL_OBJECT(TSVBogenRadiusTypEnum, nlib::TNLEnumSuperValueT<TBogenRadiusTyp>)
public:
    using nlib::TNLEnumSuperValueT<TBogenRadiusTyp>::TNLEnumSuperValueT;
};

// The class name leaves out the Typ of its enumeration TNenndruckTyp, as the plain value
// TSVNenndruck does, so it cannot be built from the enumeration's name by rule.
class TSVNenndruckEnum : public nlib::TNLEnumSuperValueT<TNenndruckTyp> {
    NL_OBJECT(TSVNenndruckEnum, nlib::TNLEnumSuperValueT<TNenndruckTyp>)
public:
    using nlib::TNLEnumSuperValueT<TNenndruckTyp>::TNLEnumSuperValueT;
};

// The enumeration still has two vtObsolet members and this class adds no filter for them; the
// choices put into the list decide whether they are offered.
class TSVVerteilerTypEnum : public nlib::TNLEnumSuperValueT<TVerteilerTyp> {
    NL_OBJECT(TSVVerteilerTypEnum, nlib::TNLEnumSuperValueT<TVerteilerTyp>)
public:
    using nlib::TNLEnumSuperValueT<TVerteilerTyp>::TNLEnumSuperValueT;
};

class TSVVerwendungEnum : public nlib::TNLEnumSuperValueT<TVerwendung> {
    NL_OBJECT(TSVVerwendungEnum, nlib::TNLEnumSuperValueT<TVerwendung>)
public:
    using nlib::TNLEnumSuperValueT<TVerwendung>::TNLEnumSuperValueT;
};

class TSVSanitaerTypEnum : public nlib::TNLEnumSuperValueT<TSanitaerTyp> {
    NL_OBJECT(TSVSanitaerTypEnum, nlib::TNLEnumSuperValueT<TSanitaerTyp>)
public:
    using nlib::TNLEnumSuperValueT<TSanitaerTyp>::TNLEnumSuperValueT;
};

// As with the distributor kinds, stObsoletWinkelstelle is a valid member of the enumeration and is
// not held back by this class.
class TSVStutzenTypEnum : public nlib::TNLEnumSuperValueT<TStutzenTyp> {
    NL_OBJECT(TSVStutzenTypEnum, nlib::TNLEnumSuperValueT<TStutzenTyp>)
public:
    using nlib::TNLEnumSuperValueT<TStutzenTyp>::TNLEnumSuperValueT;
};

class TSVRohrTypEnum : public nlib::TNLEnumSuperValueT<TRohrTyp> {
    NL_OBJECT(TSVRohrTypEnum, nlib::TNLEnumSuperValueT<TRohrTyp>)
public:
    using nlib::TNLEnumSuperValueT<TRohrTyp>::TNLEnumSuperValueT;
};

class TSVRundrohrAnschlussTypEnum : public nlib::TNLEnumSuperValueT<TRundrohrAnschlussTyp> {
    NL_OBJECT(TSVRundrohrAnschlussTypEnum, nlib::TNLEnumSuperValueT<TRundrohrAnschlussTyp>)
public:
    using nlib::TNLEnumSuperValueT<TRundrohrAnschlussTyp>::TNLEnumSuperValueT;
};

// TPosAlign registers no None member, so a choice of this kind names a real position: paLow,
// paCenter or paHigh.
class TSVPosAlignEnum : public nlib::TNLEnumSuperValueT<TPosAlign> {
    NL_OBJECT(TSVPosAlignEnum, nlib::TNLEnumSuperValueT<TPosAlign>)
public:
    using nlib::TNLEnumSuperValueT<TPosAlign>::TNLEnumSuperValueT;
};

class TSVHYSTypEnum : public nlib::TNLEnumSuperValueT<THYSTyp> {
    NL_OBJECT(TSVHYSTypEnum, nlib::TNLEnumSuperValueT<THYSTyp>)
public:
    using nlib::TNLEnumSuperValueT<THYSTyp>::TNLEnumSuperValueT;
};

/// Registers the choice kinds above with their items and lists (called by InitTDB40).
void RegisterTDB40EnumSuperValues();

} // namespace tdb40
