#pragma once

#include "k40/konsole/Tk40KonsoleGrp.h"
#include "tdb40/types/TDB40Types.h"

namespace nlib {
class TNLSVInteger;
template<class T> class TNLLinkSuperValueT;
template<class T> class TNLLinkEnumSuperValueT;
} // namespace nlib

namespace tdb40 {
class TCustomVerteilerDef;
class TKonsoleDef;
} // namespace tdb40

namespace k40 {

/// The console group of a distributor: the choice of console definitions, the chosen
/// definition and the default number of console positions, beside the special console of the
/// base. The model layer offers no definition yet and keeps the default count as it is given;
/// the application layer fills both.
class Tk40VerKonsoleGrp : public Tk40KonsoleGrp {
    NL_OBJECT(Tk40VerKonsoleGrp, Tk40KonsoleGrp)
public:
    explicit Tk40VerKonsoleGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40VerKonsoleGrp() override;

    nlib::TNLLinkSuperValue* GetSVKonsoleDefLink() const override;

    nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* SVKonsoleDefEnum() const { return FSVKonsoleDefEnum; }
    nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* SVKonsoleDef() const { return FSVKonsoleDef; }
    nlib::TNLSVInteger* SVDefaultAnzahl() const { return FSVDefaultAnzahl; }

protected:
    /// Fills the choice list for the distributor's definition and insulation; empty here.
    virtual void FillKonsoleDefEnum(tdb40::TCustomVerteilerDef* AVerteilerDef, tdb40::TIsolierungTyp AIsolierungTyp);
    /// Validator of the default count: valid, the count unchanged.
    virtual void ValidateDefaultAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);

private:
    void ValidateKonsoleDefEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKonsoleDef(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDefaultAnzahlSlot(nlib::TNLSuperValue* ASender, bool& AValid) { ValidateDefaultAnzahl(ASender, AValid); }

    nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* FSVKonsoleDefEnum;
    nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* FSVKonsoleDef;
    nlib::TNLSVInteger* FSVDefaultAnzahl;
};

void RegisterTypesOfTk40VerKonsoleGrp();

} // namespace k40
