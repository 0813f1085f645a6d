#pragma once

#include "k40/intf/Ik40KonsoleGrp.h"

namespace nlib {
template<class T>
class TNLLinkEnumSuperValueT;
class TNLLinkSuperValue;
template<class T>
class TNLLinkSuperValueT;
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVInteger;
} // namespace nlib

namespace tdb40 {
class TBauAufnahmeRundrohr;
class TBauKonsoleAufnahme;
class TKonsoleDef;
class TSVKonsoleTyp;
} // namespace tdb40

namespace k40 {

class Ik40Sonderkonsole;

/// The console group of a distributor: its values in the order the section consoles and
/// documents read them.
class Ik40VerKonsoleGrp : public virtual Ik40KonsoleGrp {
public:
    virtual nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* GetSVKonsoleDefEnum() const = 0;
    virtual nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* GetSVKonsoleDef() const = 0;
    virtual tdb40::TSVKonsoleTyp* GetSVKonsoleTyp() const = 0;
    virtual nlib::TNLSVInteger* GetSVDefaultAnzahl() const = 0;
    virtual nlib::TNLLinkSuperValueT<tdb40::TBauKonsoleAufnahme>* GetSVAufnahmeLink() const = 0;
    virtual nlib::TNLSVDouble* GetSVAufnahmeBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVAufnahmeLaenge() const = 0;
    virtual nlib::TNLLinkSuperValueT<tdb40::TBauAufnahmeRundrohr>* GetSVRundrohrAufnahmeLink() const = 0;
    virtual nlib::TNLSVDouble* GetSVRundrohrAufnahmeBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVRundrohrAufnahmeLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVRundrohrAufnahmeOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVSicherheitsabstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVZOffset() const = 0;
    virtual nlib::TNLSVBoolean* GetSVDoppelkonsole() const = 0;
    virtual nlib::TNLSVDouble* GetSVDplKonAbstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVDplKonDistanz() const = 0;
    /// The special console the group holds, or none.
    virtual Ik40Sonderkonsole* GetSonderkonsoleIntf() const = 0;
    /// The console-definition value as an untyped link (the sections choose their console
    /// kind by it).
    virtual nlib::TNLLinkSuperValue* GetSVKonsoleDefLink() const = 0;

protected:
    ~Ik40VerKonsoleGrp() = default;
};

} // namespace k40
