/*
 * Abstract interface through which the nodes below a product read it without knowing the
 * implementing class. The GetSV getters hand out pointers to value objects, while the ValidGet
 * operations resolve such state into a plain result and tell by their bool whether that result
 * counts. Chambers and sections can be fetched by index or as first and last. A caller tests the
 * bool first and, on false, leaves its own calculation for a later pass.
 */
#pragma once

#include "nlib/core/NLib5Types.h"
#include "tdb40/types/K40Types.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>

namespace nlib {
class TNLListNodeSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVInteger;
class TypeInfo;
// Declared without a body, which is enough for the pointer GetSVCustomVerteilerDef returns; code
// that calls a member of the link value has to include the template's definition.
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TCustomVerteilerDef;
class TSVRohrTyp;
class TSVRohrTypEnum;
class TSVWerkstoffTyp;
class TSVWerkstoffTypEnum;
class TTDBRoot;
class Tk40TDBQuery;
} // namespace tdb40

namespace k40 {

class IK40Isolierung;
class Ik40AuTxtParameter;
class Ik40Abschnitt;
class Ik40AbschnittList;
class Ik40Kammer;
class Ik40KammerList;
class Ik40KonsoleGrp;

/// The product as every model node below it reaches it (FindParentIntf<Ik40Product>): its
/// values, its section and chamber lists and the parts database it plans with. The operations
/// named ValidGet... answer false while their source value is not valid and then leave their
/// out parameter empty; callers try again in a later validation pass.
class Ik40Product {
public:
    // Not const, so a caller holding a const Ik40Product cannot ask for it.
    virtual int32_t GetAnzahl() = 0;
    virtual void SetAnzahl(int32_t AAnzahl) = 0;
    virtual nlib::TNLSVBoolean* GetSVAbschnittMode() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVAbschnittList() const = 0;
    // Returns the list without a validity report; ValidGetAbschnittListIntf delivers the same
    // pointer type together with one.
    virtual Ik40AbschnittList* GetAbschnittListIntf() const = 0;
    virtual tdb40::TSVWerkstoffTypEnum* GetSVWerkstoffTypEnum() const = 0;
    virtual tdb40::TSVWerkstoffTyp* GetSVDefaultWerkstoffTyp() const = 0;
    virtual tdb40::TSVWerkstoffTyp* GetSVWerkstoffTyp() const = 0;
    virtual tdb40::TSVRohrTypEnum* GetSVRohrTypEnum() const = 0;
    virtual tdb40::TSVRohrTyp* GetSVRohrTyp() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxPruefdruck() const = 0;
    virtual nlib::TNLSVDouble* GetSVBetriebsdruck() const = 0;
    virtual nlib::TNLSVDouble* GetSVPruefdruck() const = 0;
    virtual nlib::TNLSVDouble* GetSVBetriebstemp() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxDurchsatz() const = 0;
    virtual nlib::TNLSVDouble* GetSVSollDurchsatz() const = 0;
    virtual nlib::TNLSVDouble* GetSVIstDurchsatz() const = 0;
    virtual nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVCustomVerteilerDef() const = 0;
    virtual nlib::TNLSVInteger* GetSVDefaultKammerCount() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVKammerList() const = 0;
    virtual nlib::TNLSVInteger* GetSVKammerCount() const = 0;
    virtual nlib::TNLSVInteger* GetSVKonsoleIstAnzahl() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsVierkant() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsRundrohr() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsVerteiler() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsDoppelkammer() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsHYS() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsMultikammer() const = 0;
    virtual nlib::TNLSVBoolean* GetSVArmaturEnabled() const = 0;
    virtual nlib::TNLSVDouble* GetSVKammerLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVGesamtLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVKammerBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVGesamtBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVKammerHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVGesamtHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxWandst() const = 0;
    virtual nlib::TNLSVDouble* GetSVIsolierDicke() const = 0;
    virtual nlib::TNLSVInteger* GetSVDimWert() const = 0;
    virtual tdb40::TApplicationTyp GetApplTyp() const = 0;
    virtual IK40Isolierung* GetIsolierungIntf() = 0;
    /// None when the product has no console group.
    virtual Ik40KonsoleGrp* GetKonsoleGrpIntf() const = 0;
    virtual tdb40::Tk40ProductTyp GetProductTyp() const = 0;
    virtual tdb40::TTDBRoot* GetTDBRoot() const = 0;
    virtual tdb40::Tk40TDBQuery* GetTDBQuerry() const = 0;
    virtual QString GetArtikelBez() = 0;
    virtual QString GetArtikelNr() = 0;
    virtual int32_t GetDimension() = 0;
    // The chamber type comes back through the reference and the bool is separate from it, so check
    // the bool before using AKammerTyp.
    virtual bool GetDefaultKammerTyp(int32_t AKammerIndex, tdb40::TKammerTyp& AKammerTyp) = 0;
    virtual const nlib::TypeInfo* DefaultArmaturSegmentClass() = 0;
    virtual bool ValidGetKammerDefIndex(int32_t AKammerIndex, int32_t& AKammerDefIndex) = 0;
    // The four dimension queries have identical parameter types, so calling the wrong one still
    // compiles. On false the emptied ADimWert must not be taken for a real dimension.
    virtual bool ValidGetMaxDimWertHigh(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) = 0;
    // Ik40SKProduct declares an operation of this name and these parameters that is const, while
    // this one is not. They are different functions, so a class implementing both interfaces has
    // to override each of them.
    virtual bool ValidGetMaxDimWertMidd(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) = 0;
    virtual bool ValidGetMaxDimWertLow(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) = 0;
    virtual bool ValidGetMinDimWert(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) = 0;
    virtual bool ValidGetAussenReduzieren(nlib::TNLSide ASide, bool& AReduzieren) = 0;
    virtual bool ValidGetVerteilerTyp(tdb40::TVerteilerTyp& AVerteilerTyp) = 0;
    // The reference binds to a pointer variable of exactly this interface type; a pointer to an
    // implementing class cannot be passed.
    virtual bool ValidGetKammerListIntf(Ik40KammerList*& AKammerList) = 0;
    virtual bool ValidGetKammerIntf(int32_t AIndex, Ik40Kammer*& AKammer) = 0;
    virtual bool ValidGetFirstKammerIntf(Ik40Kammer*& AKammer) = 0;
    virtual bool ValidGetLastKammerIntf(Ik40Kammer*& AKammer) = 0;
    virtual bool ValidGetAbschnittListIntf(Ik40AbschnittList*& AAbschnittList) = 0;
    virtual bool ValidGetAbschnittIntf(int32_t AIndex, Ik40Abschnitt*& AAbschnitt) = 0;
    virtual bool ValidGetFirstAbschnittIntf(Ik40Abschnitt*& AAbschnitt) = 0;
    virtual bool ValidGetLastAbschnittIntf(Ik40Abschnitt*& AAbschnitt) = 0;
    virtual void SetAuTxtParameter(Ik40AuTxtParameter* AParameter, bool AERPMode) = 0;
    virtual int32_t GetDefaultAnzahlBezSchilder() = 0;

protected:
    // Protected and not virtual: nobody can delete the product through this interface, so its
    // lifetime stays with code that knows the implementing class.
    ~Ik40Product() = default;
};

} // namespace k40
