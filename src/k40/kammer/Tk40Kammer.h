/*
 * Declares the chamber class on which the separator and distributor chambers build: a node that
 * keeps its quantities in super values instead of plain numbers. A Validate method checks the
 * super values it depends on, sets its own result and reports success through AValid, so execution
 * and definition come first and measures and stack position follow from them. Subclasses take part
 * by overriding the virtual validators. Lists and neighbouring chambers read the results through
 * the getters, which return the super values themselves.
 */
#pragma once

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSuperValueT.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QStringList>

namespace nlib {
// Forward declarations are enough here because the class only holds and returns pointers to these
// types. A source file that calls a method on one of them has to include its header itself, as the
// distributor chamber does for TNLActionSuperValue.
class TNLActionSuperValue;
class TNLGraphicGroup;
class TNLSVBoolean;
class TNLSVColor;
class TNLSVDouble;
class TNLSVInteger;
class TNLSVIntegerEnum;
class TNLSVString;
class TOCC_Assembly;
class TOCC_Node;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TKammerDef;
class TTDBBauteil;
} // namespace tdb40

namespace k40 {

class Ik40KammerList;

/// One chamber of a product: its execution, its chamber definition, its medium with name,
/// short name and colour, its profile calculation with the cross-section values taken from
/// it, and its place in the stack. Name, short name, colour, medium, connection kind and
/// distance may be changed by the user and then stay as the user set them.
class Tk40Kammer : public nlib::TNLCustomNode, public Ik40Kammer, public Ik40NodeArtikel {
    NL_OBJECT(Tk40Kammer, nlib::TNLCustomNode)
public:
    // The parent may be null at construction, but the subclasses' validators search the parents
    // for the product, the distributor or the separator. Their values can therefore be worked out
    // only once the chamber hangs below such a node.
    explicit Tk40Kammer(nlib::TNLCustomNode* parent = nullptr);

    /// "Kammer %d" with the index + 1.
    QString GetName() override;

    // The overrides share one order: CheckAbort on the inputs, return with AValid untouched if it
    // reports true, then read the inputs, set the value and last of all set AValid to true. A new
    // override should keep to it, since AValid set early would report a value that was not yet
    // made.
    virtual void ValidateKammerAusf(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerDefIndex(nlib::TNLSuperValue* ASender, bool& AValid);
    // The overrides take the definition from the chamber definitions of the chosen execution. The
    // separator uses entry 0, the distributor the entry at SVKammerDefIndex, so there the index
    // has to be valid first. Null is a valid result and means that there is no definition.
    virtual void ValidateKammerDef(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateZwischenblWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerVerbTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerVerbBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    // The gap belongs to the chamber above it. The list adds the gap of each chamber to its
    // height, the last one included, so a gap other than 0 on the last chamber makes the whole
    // stack higher.
    virtual void ValidateAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLowY(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHighY(nlib::TNLSuperValue* ASender, bool& AValid);
    // In the distributor this depends on the chamber above and on the height of the list, so a
    // change to one chamber's height or gap also moves others.
    virtual void ValidateLowZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateCenterZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHighZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLichterQuerschnitt(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAussenUmfang(nlib::TNLSuperValue* ASender, bool& AValid);
    /// Brush 1000 + the index; the depth by the sight.
    nlib::TNLGraphicGroup* CreateProfilGraphic2D(nlib::TNLSight ASight, double ALaenge) override;
    bool CreateGraphic3D(nlib::TOCC_Assembly* AParent, nlib::TOCC_Node*& ANode, double ALaenge) override;
    /// Nothing in this class.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override {}

    /// The product's chamber list; the out parameter is cleared first.
    bool ValidGetKammerListIntf(Ik40KammerList*& AKammerList) const;
    /// The part of the chamber-profile calculation; none without one.
    tdb40::TTDBBauteil* Profil() const;

    /// The caption of the choice whose value is the definition index; empty when none is.
    QString KammerDefName() const;
    /// A caption of the choices sets the definition index; an empty text hands it back to
    /// automatic mode.
    void SetKammerDefName(const QString& AName);
    /// The inspector's hooks: the offered texts, and default while automatic.
    void RTTI_Lookup_KammerDefName(QStringList& AItems);
    void RTTI_ValueState_KammerDefName(nlib::TNLValueStateRec& AState);

    // The getters return the pointer as it is and validate nothing. A validator that uses one
    // passes it to CheckAbort before reading TypedValue.
    tdb40::TSVKammerAusf* GetSVKammerAusf() const override { return FSVKammerAusf; }
    nlib::TNLSVIntegerEnum* GetSVKammerDefIndexEnum() const override { return FSVKammerDefIndexEnum; }
    nlib::TNLSVInteger* GetSVKammerDefIndex() const override { return FSVKammerDefIndex; }
    nlib::TNLLinkSuperValueT<tdb40::TKammerDef>* GetSVKammerDef() const override { return FSVKammerDef; }
    tdb40::TSVKammerTyp* GetSVDefaultKammerTyp() const override { return FSVDefaultKammerTyp; }
    tdb40::TSVKammerTyp* GetSVKammerTyp() const override { return FSVKammerTyp; }
    nlib::TNLSVString* GetSVKammerName() const override { return FSVKammerName; }
    nlib::TNLSVString* GetSVKammerShortName() const override { return FSVKammerShortName; }
    nlib::TNLSVColor* GetSVKammerColor() const override { return FSVKammerColor; }
    nlib::TNLActionSuperValue* GetSVCalcProfil() const override { return FSVCalcProfil; }
    nlib::TNLSVDouble* GetSVHoehe() const override { return FSVHoehe; }
    nlib::TNLSVDouble* GetSVBreite() const override { return FSVBreite; }
    nlib::TNLSVDouble* GetSVLichteHoehe() const override { return FSVLichteHoehe; }
    nlib::TNLSVDouble* GetSVLichteBreite() const override { return FSVLichteBreite; }
    nlib::TNLSVDouble* GetSVLichteHoeheCProfil() const override { return FSVLichteHoeheCProfil; }
    nlib::TNLSVDouble* GetSVLichteBreiteCProfil() const override { return FSVLichteBreiteCProfil; }
    nlib::TNLSVDouble* GetSVWandst() const override { return FSVWandst; }
    nlib::TNLSVDouble* GetSVMaxRadiusAussen() const override { return FSVMaxRadiusAussen; }
    nlib::TNLSVDouble* GetSVMaxRadiusInnen() const override { return FSVMaxRadiusInnen; }
    nlib::TNLSVDouble* GetSVRadius1() const override { return FSVRadius1; }
    nlib::TNLSVDouble* GetSVRadius2() const override { return FSVRadius2; }
    nlib::TNLSVDouble* GetSVZwischenblWandst() const override { return FSVZwischenblWandst; }
    TSVKammerVerbTyp* GetSVKammerVerbTyp() const override { return FSVKammerVerbTyp; }
    nlib::TNLSVDouble* GetSVKammerVerbBreite() const override { return FSVKammerVerbBreite; }
    nlib::TNLSVDouble* GetSVAbstand() const override { return FSVAbstand; }
    nlib::TNLSVDouble* GetSVLowY() const override { return FSVLowY; }
    nlib::TNLSVDouble* GetSVHighY() const override { return FSVHighY; }
    nlib::TNLSVDouble* GetSVLowZ() const override { return FSVLowZ; }
    nlib::TNLSVDouble* GetSVCenterZ() const override { return FSVCenterZ; }
    nlib::TNLSVDouble* GetSVHighZ() const override { return FSVHighZ; }
    nlib::TNLSVDouble* GetSVLichterQuerschnitt() const override { return FSVLichterQuerschnitt; }
    nlib::TNLSVDouble* GetSVAussenUmfang() const override { return FSVAussenUmfang; }
    nlib::TNLSVDouble* GetSVMaxFertigungLaenge() const override { return FSVMaxFertigungLaenge; }
    nlib::TNLSVBoolean* GetSVProfilGeschlossen() const override { return FSVProfilGeschlossen; }

    // Non-virtual access to the same pointers for subclasses and lists. Tk40KammerList passes
    // SVBreite and SVWandst as member pointers, so these two must keep the form of a const method
    // without parameters that returns TNLSVDouble.
    tdb40::TSVKammerAusf* SVKammerAusf() const { return FSVKammerAusf; }
    nlib::TNLSVInteger* SVKammerDefIndex() const { return FSVKammerDefIndex; }
    nlib::TNLLinkSuperValueT<tdb40::TKammerDef>* SVKammerDef() const { return FSVKammerDef; }
    nlib::TNLSVDouble* SVHoehe() const { return FSVHoehe; }
    nlib::TNLSVDouble* SVBreite() const { return FSVBreite; }
    nlib::TNLSVDouble* SVWandst() const { return FSVWandst; }
    nlib::TNLSVDouble* SVAbstand() const { return FSVAbstand; }
    nlib::TNLSVDouble* SVLowZ() const { return FSVLowZ; }

private:
    // These validators are private and not virtual. A subclass method of the same name would
    // merely hide one of them and would not be called in its place; to vary a rule by chamber
    // kind, the validator must first become virtual.
    void ValidateKammerDefIndexEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDefaultKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKammerName(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKammerShortName(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKammerColor(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateCalcProfil(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The profile's values the chamber publishes, 0 without a profile.
    void ValidateFromProfil(nlib::TNLSuperValue* ASender, bool& AValid);
    // The first template parameter appears in no argument, so a call has to name it, while the
    // type of AValue is deduced. The body is not in this header, so the template can be used only
    // where its definition is visible.
    template<class V, class T> void SetTo(nlib::TNLSuperValue* ASender, bool& AValid, T AValue);

    // The pointers have no default initialiser. A field added here needs its entry in the
    // constructor, otherwise its getter would return an indeterminate pointer.
    tdb40::TSVKammerAusf* FSVKammerAusf;
    nlib::TNLSVIntegerEnum* FSVKammerDefIndexEnum;
    nlib::TNLSVInteger* FSVKammerDefIndex;
    nlib::TNLLinkSuperValueT<tdb40::TKammerDef>* FSVKammerDef;
    tdb40::TSVKammerTyp* FSVDefaultKammerTyp;
    tdb40::TSVKammerTyp* FSVKammerTyp;
    nlib::TNLSVString* FSVKammerName;
    nlib::TNLSVString* FSVKammerShortName;
    nlib::TNLSVColor* FSVKammerColor;
    // The calculation is reached through Action(), and its class depends on the kind of chamber.
    // Code that needs a value found in one kind only casts to that class and must cope with null,
    // as the distributor does for the wall of the intermediate plate.
    nlib::TNLActionSuperValue* FSVCalcProfil;
    nlib::TNLSVDouble* FSVHoehe;
    nlib::TNLSVDouble* FSVBreite;
    nlib::TNLSVDouble* FSVLichteHoehe;
    nlib::TNLSVDouble* FSVLichteBreite;
    nlib::TNLSVDouble* FSVLichteHoeheCProfil;
    nlib::TNLSVDouble* FSVLichteBreiteCProfil;
    nlib::TNLSVDouble* FSVWandst;
    nlib::TNLSVDouble* FSVMaxRadiusAussen;
    nlib::TNLSVDouble* FSVMaxRadiusInnen;
    nlib::TNLSVDouble* FSVRadius1;
    nlib::TNLSVDouble* FSVRadius2;
    nlib::TNLSVDouble* FSVZwischenblWandst;
    TSVKammerVerbTyp* FSVKammerVerbTyp;
    nlib::TNLSVDouble* FSVKammerVerbBreite;
    nlib::TNLSVDouble* FSVAbstand;
    nlib::TNLSVDouble* FSVLowY;
    nlib::TNLSVDouble* FSVHighY;
    nlib::TNLSVDouble* FSVLowZ;
    nlib::TNLSVDouble* FSVCenterZ;
    nlib::TNLSVDouble* FSVHighZ;
    nlib::TNLSVDouble* FSVLichterQuerschnitt;
    nlib::TNLSVDouble* FSVAussenUmfang;
    nlib::TNLSVDouble* FSVMaxFertigungLaenge;
    nlib::TNLSVBoolean* FSVProfilGeschlossen;
};

void RegisterTypesOfTk40Kammer();

} // namespace k40
