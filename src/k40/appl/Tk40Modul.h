#pragma once

#include "k40/appl/Ik40Modul.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"

#include <QString>

namespace nlib {
class TNLSuperValue;
class TNLSVBoolean;
} // namespace nlib

namespace k40 {

class Tk40AusgabeGrp;

/// A module of a project: it holds the product it plans (its first child that is a product)
/// and the output group derived from it. The output group comes from CreateAusgabeGrp, which
/// the application layer overrides to make its own output class; it is made on first request,
/// since a constructor cannot reach an override. The module keeps the group apart from the
/// nodes it holds, frees it with itself and clears it whenever its values are validated.
class Tk40Modul : public nlib::TNLListNode<nlib::TNLCustomNode>, public Ik40Modul {
    NL_OBJECT(Tk40Modul, nlib::TNLListNode<nlib::TNLCustomNode>)
public:
    explicit Tk40Modul(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40Modul() override;

    QString Bezeichnung() const { return FBezeichnung; }
    void SetBezeichnung(const QString& ABezeichnung) { FBezeichnung = ABezeichnung; }

    tdb40::TApplicationTyp GetApplTyp() const override { return FApplTyp; }
    void SetApplTyp(tdb40::TApplicationTyp AApplTyp) { FApplTyp = AApplTyp; }
    tdb40::Tk40ProductTyp GetProductTyp() const override { return FProductTyp; }
    void SetProductTyp(tdb40::Tk40ProductTyp AProductTyp) { FProductTyp = AProductTyp; }
    const nlib::TypeInfo* GetProductDataClass() const override { return nullptr; }
    Ik40Product* GetProductIntf() const override;
    Ik40AusgabeGrp* GetAusgabeGrpIntf() override;
    IK40FertProfilzuschnitt* GetProfilzuschnittIntf() override;

    /// The output group, made through the factory when it does not exist yet.
    Tk40AusgabeGrp* AusgabeGrp();
    /// Not stored: its validation clears the output group, so every validation of the
    /// module's values drops the outputs derived from the model before.
    nlib::TNLSVBoolean* SVDeleteAusgabe() const { return FSVDeleteAusgabe; }
    /// Drops what the output group derived; the group stays.
    void ClearAusgabe();

protected:
    /// The output group of this module, with the module as its parent; none for no outputs.
    virtual Tk40AusgabeGrp* CreateAusgabeGrp();
    /// Frees the output group; for a subclass that must free it before what its lists name.
    void FreeAusgabeGrp();

private:
    void ValidateDeleteAusgabe(nlib::TNLSuperValue* ASender, bool& AValid);

    QString FBezeichnung;
    tdb40::TApplicationTyp FApplTyp = tdb40::TApplicationTyp::atKP7;
    tdb40::Tk40ProductTyp FProductTyp = tdb40::Tk40ProductTyp::None;
    Tk40AusgabeGrp* FAusgabeGrp = nullptr;
    nlib::TNLSVBoolean* FSVDeleteAusgabe;
};

void RegisterTypesOfTk40Modul();

} // namespace k40
