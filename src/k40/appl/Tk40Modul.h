#pragma once

#include "k40/intf/Ik40AusschrTextArtikelGrp.h"
#include "k40/intf/Ik40Modul.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <QString>

#include <functional>

namespace nlib {
class TNLBinReader;
class TNLBinWriter;
class TNLMessageList;
class TNLSuperValue;
class TNLSVBoolean;
} // namespace nlib

namespace k40 {

class Ik40Project;
class TK40AusschrTextArtikel;
class Tk40AusgabeGrp;
class Tk40Product;
using TSVProduct = nlib::TNLObjectSuperValueT<Tk40Product>;

/// A module of a project: one product (owned by its product value), its designation and
/// remarks, the order lock, its validation messages and the output group derived from the
/// product. Its tree shows exactly two children: the product and the output group. Value
/// updates started anywhere inside it validate the module.
///
/// The output group comes from CreateAusgabeGrp, which the application layer overrides to make
/// its own output class; since a constructor cannot reach an override it is made on first
/// request. The module stands on the list node so that the model's tests can hang the nodes
/// they plan under a module; a module itself holds no list children and stores none.
class Tk40Modul : public nlib::TNLListNode<nlib::TNLCustomNode>, public Ik40Modul {
    NL_OBJECT(Tk40Modul, nlib::TNLListNode<nlib::TNLCustomNode>)
public:
    explicit Tk40Modul(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40Modul() override;

    /// The product's name; "Modul:" without product.
    QString GetName() override;
    /// The product's short name; "Modul:" without product.
    virtual QString GetShortName();
    QString ShortName() { return GetShortName(); }

    /// 2: the product (none while there is none) and the output group.
    int32_t GetCount() const override { return 2; }
    TNLCustomNode* GetItem(int32_t AIndex) const override;
    /// The product value's validity for the product, true for the rest.
    bool GetIsItemValid(int32_t AIndex) const override;
    const nlib::TypeInfo* DefaultChildClass() const override { return nullptr; }
    /// The module itself: a change inside it validates the whole module.
    TNLCustomNode* GetUpdateRoot() override { return this; }

    /// The children, then Update; "Das Produkt \"%s\" kann nicht erstellt werden." with the
    /// module's name when the update fails.
    void Setup() override;
    /// Brings the module in line with the loaded parts database and validates every value: a
    /// module without product kind answers true at once, a locked one false. When the project's
    /// database revision is not the loaded one, the file's database-linked segments (ID 100
    /// and above) are reset once and the new revision is kept in the project.
    bool Update();
    /// Hands the method to the tender-text articles of the output group; false when the method
    /// stopped the walk. Without tender-text group there is nothing to walk: true.
    bool IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod);

    QString Bezeichnung() const override { return FBezeichnung; }
    void SetBezeichnung(const QString& ABezeichnung) { FBezeichnung = ABezeichnung; }
    QString Bemerkungen() const { return FBemerkungen; }
    void SetBemerkungen(const QString& ABemerkungen) { FBemerkungen = ABemerkungen; }
    nlib::TNLMessageList* MessageList() const { return FMessageList; }

    /// The project's application type; outside a project the one set here (atKP7 unless set).
    tdb40::TApplicationTyp GetApplTyp() const override;
    void SetApplTyp(tdb40::TApplicationTyp AApplTyp) { FApplTyp = AApplTyp; }
    tdb40::Tk40ProductTyp GetProductTyp() const override { return FProductTyp; }
    void SetProductTyp(tdb40::Tk40ProductTyp AProductTyp) { FProductTyp = AProductTyp; }
    /// The project's product-data class; none outside a project.
    const nlib::TypeInfo* GetProductDataClass() const override;
    /// The product the product value holds.
    Ik40Product* GetProductIntf() const override;
    Ik40AusgabeGrp* GetAusgabeGrpIntf() override;
    IK40FertProfilzuschnitt* GetProfilzuschnittIntf() override;
    /// The chamber-profile cut list of the output group's production output.
    IK40FertProfilzuschnitt* GetProfilzuschnitt() { return GetProfilzuschnittIntf(); }

    /// The order lock: while set, every validation of it is a strict error.
    nlib::TNLSVBoolean* SVLock() const { return FSVLock; }
    TSVProduct* SVProduct() const { return FSVProduct; }
    /// The product the value holds; none while it holds none.
    Tk40Product* Product() const;
    /// The output group, made through the factory when it does not exist yet.
    Tk40AusgabeGrp* AusgabeGrp();
    /// Not stored: its validation clears the output group, so every validation of the
    /// module's values drops the outputs derived from the model before.
    nlib::TNLSVBoolean* SVDeleteAusgabe() const { return FSVDeleteAusgabe; }
    /// Drops what the output group derived; the group stays.
    void ClearAusgabe();

    /// The module's stored form is its fields: no list children.
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done) { done = false; }
    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done) { done = false; }

protected:
    /// Validator of the product value: valid. The application layer gives the value the
    /// product class of the module's kind here.
    virtual void ValidateProduct(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The output group of this module, with the module as its parent; none for no outputs.
    virtual Tk40AusgabeGrp* CreateAusgabeGrp();
    /// Frees the output group; for a subclass that must free it before what its lists name.
    void FreeAusgabeGrp();
    /// The project holding the module; none outside one.
    Ik40Project* Project() const;

private:
    void ValidateLock(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDeleteAusgabe(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The product value's validator hands on to the overridable ValidateProduct.
    void ValidateProductSlot(nlib::TNLSuperValue* ASender, bool& AValid) { ValidateProduct(ASender, AValid); }

    tdb40::Tk40ProductTyp FProductTyp = tdb40::Tk40ProductTyp::None;
    QString FBezeichnung;
    QString FBemerkungen;
    nlib::TNLMessageList* FMessageList;
    nlib::TNLSVBoolean* FSVLock;
    TSVProduct* FSVProduct;
    nlib::TNLSVBoolean* FSVDeleteAusgabe;
    Tk40AusgabeGrp* FAusgabeGrp = nullptr;
    tdb40::TApplicationTyp FApplTyp = tdb40::TApplicationTyp::atKP7;
};

void RegisterTypesOfTk40Modul();

} // namespace k40
