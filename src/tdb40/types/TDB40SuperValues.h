/*
 * Declares the value kinds that hold a single member of an enumeration, each as a thin class over
 * the same template. The declarations at the top name the template instances that
 * TDB40SuperValues.cpp compiles; the classes below them add a distinct type and inherited
 * constructors, with no fields or overrides. TDB40EnumSuperValues.h builds on this header and adds
 * choice lists for twelve of the same enumerations.
 */
#pragma once

#include "nlib/core/TNLSuperValueT.h"
#include "tdb40/types/TDB40Types.h"

// Each line needs its NL_INSTANTIATE_SUPER_VALUE partner in the source file. The last three
// enumerations get no class below, but their instances are requested at registration and need the
// line just the same.
NL_DECLARE_SUPER_VALUE(tdb40::TIsolierungTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TWerkstoffTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TEN_558_1)
NL_DECLARE_SUPER_VALUE(tdb40::TBogenRadiusTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TNenndruckTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TKammerTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TKammerAusf)
NL_DECLARE_SUPER_VALUE(tdb40::TVerteilerTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TLunoxAnschlussTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TVerwendung)
NL_DECLARE_SUPER_VALUE(tdb40::TSanitaerTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TKonsoleTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TStutzenTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TRohrTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TRundrohrAnschlussTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TVorekTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TLunoxTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TLunoxAbgangTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TAusrichtung)
NL_DECLARE_SUPER_VALUE(tdb40::TPosAlign)
NL_DECLARE_SUPER_VALUE(tdb40::THYSTyp)
NL_DECLARE_SUPER_VALUE(tdb40::Tk40KammerVerbTyp)
NL_DECLARE_SUPER_VALUE(tdb40::Tk40WinkelStMontageTyp)
NL_DECLARE_SUPER_VALUE(tdb40::TKonsolePosKind)

namespace tdb40 {

// Value kinds of one member each: a class name of their own for the registry and the streams,
// all behaviour from TNLSuperValueT. Unit "TDB40.Types". The model uses the generic instances
// over Tk40KammerVerbTyp, Tk40WinkelStMontageTyp and TKonsolePosKind without a class of their own.

class TSVIsolierungTyp : public nlib::TNLSuperValueT<TIsolierungTyp> {
    // Names the class and its direct base; both must agree with the class head. The using line
    // takes over the base constructors, so a value is created with the same arguments as the
    // generic one.
    NL_OBJECT(TSVIsolierungTyp, nlib::TNLSuperValueT<TIsolierungTyp>)
public:
    using nlib::TNLSuperValueT<TIsolierungTyp>::TNLSuperValueT;
};

class TSVWerkstoffTyp : public nlib::TNLSuperValueT<TWerkstoffTyp> {
    NL_OBJECT(TSVWerkstoffTyp, nlib::TNLSuperValueT<TWerkstoffTyp>)
public:
    using nlib::TNLSuperValueT<TWerkstoffTyp>::TNLSuperValueT;
};

// Has no choice-list counterpart in TDB40EnumSuperValues.h, unlike the two value kinds before it.
class TSVEN_558_1 : public nlib::TNLSuperValueT<TEN_558_1> {
    NL_OBJECT(TSVEN_558_1, nlib::TNLSuperValueT<TEN_558_1>)
public:
    using nlib::TNLSuperValueT<TEN_558_1>::TNLSuperValueT;
};

class TSVBogenRadiusTyp : public nlib::TNLSuperValueT<TBogenRadiusTyp> {
    NL_OBJECT(TSVBogenRadiusTyp, nlib::TNLSuperValueT<TBogenRadiusTyp>)
public:
    using nlib::TNLSuperValueT<TBogenRadiusTyp>::TNLSuperValueT;
};

// Shortened from TNenndruckTyp: the class drops the Typ. The name goes into the registry and the
// streams, so aligning it with the enumeration would change what stored data refers to.
class TSVNenndruck : public nlib::TNLSuperValueT<TNenndruckTyp> {
    NL_OBJECT(TSVNenndruck, nlib::TNLSuperValueT<TNenndruckTyp>)
public:
    using nlib::TNLSuperValueT<TNenndruckTyp>::TNLSuperValueT;
};

// Holds the medium of a chamber; the design of the chamber is a separate value, TSVKammerAusf. The
// two enumerations have different members, and as distinct classes they cannot be mixed up by the
// compiler.
class TSVKammerTyp : public nlib::TNLSuperValueT<TKammerTyp> {
    NL_OBJECT(TSVKammerTyp, nlib::TNLSuperValueT<TKammerTyp>)
public:
    using nlib::TNLSuperValueT<TKammerTyp>::TNLSuperValueT;
};

class TSVKammerAusf : public nlib::TNLSuperValueT<TKammerAusf> {
    NL_OBJECT(TSVKammerAusf, nlib::TNLSuperValueT<TKammerAusf>)
public:
    using nlib::TNLSuperValueT<TKammerAusf>::TNLSuperValueT;
};

// Can also hold the two vtObsolet members, since they remain registered names of the enumeration
// and this class does not restrict its value.
class TSVVerteilerTyp : public nlib::TNLSuperValueT<TVerteilerTyp> {
    NL_OBJECT(TSVVerteilerTyp, nlib::TNLSuperValueT<TVerteilerTyp>)
public:
    using nlib::TNLSuperValueT<TVerteilerTyp>::TNLSuperValueT;
};

// Not to be confused with TSVLunoxAbgangTyp. This one holds catFixDurchm or catVarDurchm and has
// no None member, while the other starts with catNone; both enumerations use the prefix cat.
class TSVLunoxAnschlussTyp : public nlib::TNLSuperValueT<TLunoxAnschlussTyp> {
    NL_OBJECT(TSVLunoxAnschlussTyp, nlib::TNLSuperValueT<TLunoxAnschlussTyp>)
public:
    using nlib::TNLSuperValueT<TLunoxAnschlussTyp>::TNLSuperValueT;
};

class TSVVerwendung : public nlib::TNLSuperValueT<TVerwendung> {
    NL_OBJECT(TSVVerwendung, nlib::TNLSuperValueT<TVerwendung>)
public:
    using nlib::TNLSuperValueT<TVerwendung>::TNLSuperValueT;
};

class TSVSanitaerTyp : public nlib::TNLSuperValueT<TSanitaerTyp> {
    NL_OBJECT(TSVSanitaerTyp, nlib::TNLSuperValueT<TSanitaerTyp>)
public:
    using nlib::TNLSuperValueT<TSanitaerTyp>::TNLSuperValueT;
};

class TSVKonsoleTyp : public nlib::TNLSuperValueT<TKonsoleTyp> {
    NL_OBJECT(TSVKonsoleTyp, nlib::TNLSuperValueT<TKonsoleTyp>)
public:
    using nlib::TNLSuperValueT<TKonsoleTyp>::TNLSuperValueT;
};

class TSVStutzenTyp : public nlib::TNLSuperValueT<TStutzenTyp> {
    NL_OBJECT(TSVStutzenTyp, nlib::TNLSuperValueT<TStutzenTyp>)
public:
    using nlib::TNLSuperValueT<TStutzenTyp>::TNLSuperValueT;
};

class TSVRohrTyp : public nlib::TNLSuperValueT<TRohrTyp> {
    NL_OBJECT(TSVRohrTyp, nlib::TNLSuperValueT<TRohrTyp>)
public:
    using nlib::TNLSuperValueT<TRohrTyp>::TNLSuperValueT;
};

class TSVRundrohrAnschlussTyp : public nlib::TNLSuperValueT<TRundrohrAnschlussTyp> {
    NL_OBJECT(TSVRundrohrAnschlussTyp, nlib::TNLSuperValueT<TRundrohrAnschlussTyp>)
public:
    using nlib::TNLSuperValueT<TRundrohrAnschlussTyp>::TNLSuperValueT;
};

// The members of this enumeration carry the prefix st, as those of TStutzenTyp do, so the prefix
// alone does not tell which of the two value kinds fits.
class TSVVorekTyp : public nlib::TNLSuperValueT<TVorekTyp> {
    NL_OBJECT(TSVVorekTyp, nlib::TNLSuperValueT<TVorekTyp>)
public:
    using nlib::TNLSuperValueT<TVorekTyp>::TNLSuperValueT;
};

class TSVLunoxTyp : public nlib::TNLSuperValueT<TLunoxTyp> {
    NL_OBJECT(TSVLunoxTyp, nlib::TNLSuperValueT<TLunoxTyp>)
public:
    using nlib::TNLSuperValueT<TLunoxTyp>::TNLSuperValueT;
};

class TSVLunoxAbgangTyp : public nlib::TNLSuperValueT<TLunoxAbgangTyp> {
    NL_OBJECT(TSVLunoxAbgangTyp, nlib::TNLSuperValueT<TLunoxAbgangTyp>)
public:
    using nlib::TNLSuperValueT<TLunoxAbgangTyp>::TNLSuperValueT;
};

// Includes an arNone member, which TSVPosAlign lacks; the two are therefore not interchangeable
// even where both mean the centre.
class TSVAusrichtung : public nlib::TNLSuperValueT<TAusrichtung> {
    NL_OBJECT(TSVAusrichtung, nlib::TNLSuperValueT<TAusrichtung>)
public:
    using nlib::TNLSuperValueT<TAusrichtung>::TNLSuperValueT;
};

class TSVPosAlign : public nlib::TNLSuperValueT<TPosAlign> {
    NL_OBJECT(TSVPosAlign, nlib::TNLSuperValueT<TPosAlign>)
public:
    using nlib::TNLSuperValueT<TPosAlign>::TNLSuperValueT;
};

// Holds one member. A selection of several belongs to the set type THYSTyps, registered in
// TDB40Types.cpp.
class TSVHYSTyp : public nlib::TNLSuperValueT<THYSTyp> {
    NL_OBJECT(TSVHYSTyp, nlib::TNLSuperValueT<THYSTyp>)
public:
    using nlib::TNLSuperValueT<THYSTyp>::TNLSuperValueT;
};

/// Registers the value kinds above and their generic instances (called by InitTDB40).
void RegisterTDB40SuperValues();

} // namespace tdb40
