#pragma once

#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <QString>

namespace nlib {
class TNLSuperValue;
class Tk40GraphicData3D;
class TOCC_Assembly;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
} // namespace tdb40

namespace k40 {

class Ik40AbschnKammer;
class Ik40Abschnitt;
class Ik40AbschnittVerknuepfung;
class Ik40ExtraStutzen;
class Ik40Stutzen;
class Tk40AutoStutzen;

/// The end of a section chamber at one side: where the chamber stretch stops in the section, the
/// offsets between the section boundary, the chamber end, the profile end and the cut, and what
/// a closing part adds. This class is the plain straight end with nothing attached; the class
/// of the object its value holds is the kind of end. Every end knows the side it stands on.
class Tk40AbschnKammerEnde : public nlib::TNLCustomNode, public virtual Ik40AbschnKammerEnde, public Ik40NodeArtikel {
    NL_OBJECT(Tk40AbschnKammerEnde, nlib::TNLCustomNode)
public:
    explicit Tk40AbschnKammerEnde(nlib::TNLCustomNode* parent = nullptr);

    /// "Kammerende " and the side's caption.
    QString GetName() override;

    nlib::TNLSide GetSeite() const { return FSeite; }
    void SetSeite(nlib::TNLSide ASeite) { FSeite = ASeite; }
    bool IsRechts() const { return FSeite == nlib::TNLSide::Right; }

    virtual void ValidateStuMinEndAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosX(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLowZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateCenterZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHighZ(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussXOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKammerOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateProfilOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateGehrungOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateGesamtOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateFertigungOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateNeutralFertOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateNeutralFertLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateExtraSchnitt(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSchnittWinkel(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSchnittOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsGehrung(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateGehrungEbene(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateGehrungWinkel(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid);
    /// XY here; the multi-chamber ends cut in other planes.
    virtual nlib::TNLPlane GetSchnittEbene() const override { return nlib::TNLPlane::XY; }
    nlib::TNLPlane SchnittEbene() const { return GetSchnittEbene(); }

    /// The drawing of one sight in the end's own coordinates: X = 0 at the end, growing
    /// outward. Nothing here.
    virtual void MakeGraphic2DAbove(const tdb40::Tk40GraphicData2D& AData);
    virtual void MakeGraphic2DUnder(const tdb40::Tk40GraphicData2D& AData);
    virtual void MakeGraphic2DFront(const tdb40::Tk40GraphicData2D& AData);
    virtual void MakeGraphic2DBehind(const tdb40::Tk40GraphicData2D& AData);
    virtual void MakeGraphic2DLeft(const tdb40::Tk40GraphicData2D& AData);
    virtual void MakeGraphic2DRight(const tdb40::Tk40GraphicData2D& AData);
    virtual void MakeGehrungGraphic2D(const tdb40::Tk40GraphicData2D& AData);
    /// The mitre first (on the caller's context), then the sight's drawing in a child context,
    /// mirrored for a right end and moved to PosX.
    virtual void MakeGraphic2D(const tdb40::Tk40GraphicData2D& AData);
    /// The end's own solids; nothing here.
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AData);
    /// What the end cuts away from the chamber profile; nothing here.
    virtual void AddKammerSubtrahend(nlib::Tk40GraphicData3D& AData);
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    void AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel) override;

    /// The index of the section chamber in its list, which is the product chamber's.
    int32_t KammerIndex() const;
    /// The number of section chambers of the section.
    int32_t KammerCount() const;
    int32_t GetKammerIndex() const override { return KammerIndex(); }
    bool ValidGetKammerIntf(Ik40Kammer*& AKammer) const override;
    bool ValidGetKammerListIntf(Ik40KammerList*& AKammerList) const override;
    bool ValidGetKammerIndex(int32_t& AIndex) const;
    bool ValidGetKammerCount(int32_t& ACount) const;
    /// The link beside the section at the end's side.
    bool ValidGetAbschnittVerknuepfungIntf(Ik40AbschnittVerknuepfung*& AVerknuepfung) const;
    /// The section's first automatic (extra) nozzle on the end's side: false while the list value
    /// is invalid or the nozzle found is of another kind; true with none when there is none.
    bool ValidGetFirstAutoStutzen(Tk40AutoStutzen*& AStutzen) const;
    bool ValidGetFirstExtraStutzenIntf(Ik40ExtraStutzen*& AStutzen) const;
    /// The nozzle nearest to this end on this chamber: false while the section's automatic
    /// nozzle list value is invalid; true with none when there is no nozzle.
    bool ValidGetFirstStutzenIntf(Ik40Stutzen*& AStutzen) const;
    /// The section chamber of the same index in the previous section; ask only when there is one.
    bool ValidGetPrevAbschnKammer(Ik40AbschnKammer*& AAbschnKammer) const;

    nlib::TNLSVDouble* GetSVStuMinEndAbstand() const override { return FSVStuMinEndAbstand; }
    nlib::TNLSVDouble* GetSVBreite() const override { return FSVBreite; }
    nlib::TNLSVDouble* GetSVPosX() const override { return FSVPosX; }
    nlib::TNLSVDouble* GetSVLowZ() const override { return FSVLowZ; }
    nlib::TNLSVDouble* GetSVCenterZ() const override { return FSVCenterZ; }
    nlib::TNLSVDouble* GetSVHighZ() const override { return FSVHighZ; }
    nlib::TNLSVDouble* GetSVAnschlussXOffset() const override { return FSVAnschlussXOffset; }
    tdb40::TSVKammerTyp* GetSVKammerTyp() const override { return FSVKammerTyp; }
    nlib::TNLSVDouble* GetSVKammerOffset() const override { return FSVKammerOffset; }
    nlib::TNLSVDouble* GetSVProfilOffset() const override { return FSVProfilOffset; }
    nlib::TNLSVDouble* GetSVGehrungOffset() const override { return FSVGehrungOffset; }
    nlib::TNLSVDouble* GetSVGesamtOffset() const override { return FSVGesamtOffset; }
    nlib::TNLSVDouble* GetSVFertigungOffset() const override { return FSVFertigungOffset; }
    nlib::TNLSVDouble* GetSVNeutralFertOffset() const override { return FSVNeutralFertOffset; }
    nlib::TNLSVDouble* GetSVNeutralFertLaenge() const override { return FSVNeutralFertLaenge; }
    nlib::TNLSVBoolean* GetSVExtraSchnitt() const override { return FSVExtraSchnitt; }
    nlib::TNLSVDouble* GetSVSchnittWinkel() const override { return FSVSchnittWinkel; }
    nlib::TNLSVDouble* GetSVSchnittOffset() const override { return FSVSchnittOffset; }
    nlib::TNLSVBoolean* GetSVIsGehrung() const override { return FSVIsGehrung; }
    nlib::TNLSVPlane* GetSVGehrungEbene() const override { return FSVGehrungEbene; }
    nlib::TNLSVDouble* GetSVGehrungWinkel() const override { return FSVGehrungWinkel; }
    nlib::TNLSVDouble* GetSVLichtesVolumen() const override { return FSVLichtesVolumen; }
    nlib::TNLSVDouble* GetSVAussenFlaeche() const override { return FSVAussenFlaeche; }

protected:
    /// The section chamber above the end (FindParentIntf).
    Ik40AbschnKammer* AbschnKammerIntf() const;
    /// The value set to the number, valid.
    static void SetDouble(nlib::TNLSuperValue* ASender, bool& AValid, double AWert);
    static void SetBoolean(nlib::TNLSuperValue* ASender, bool& AValid, bool AWert);
    /// Kept while the input is unchanged, else the input's number.
    static void CopyDouble(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSVDouble* AInput);

private:
    nlib::TNLSide FSeite = nlib::TNLSide::Left;
    nlib::TNLSVDouble* FSVStuMinEndAbstand;
    nlib::TNLSVDouble* FSVBreite;
    nlib::TNLSVDouble* FSVPosX;
    nlib::TNLSVDouble* FSVLowZ;
    nlib::TNLSVDouble* FSVCenterZ;
    nlib::TNLSVDouble* FSVHighZ;
    nlib::TNLSVDouble* FSVAnschlussXOffset;
    tdb40::TSVKammerTyp* FSVKammerTyp;
    nlib::TNLSVDouble* FSVKammerOffset;
    nlib::TNLSVDouble* FSVProfilOffset;
    nlib::TNLSVDouble* FSVGehrungOffset;
    nlib::TNLSVDouble* FSVGesamtOffset;
    nlib::TNLSVDouble* FSVFertigungOffset;
    nlib::TNLSVDouble* FSVNeutralFertOffset;
    nlib::TNLSVDouble* FSVNeutralFertLaenge;
    nlib::TNLSVBoolean* FSVExtraSchnitt;
    nlib::TNLSVDouble* FSVSchnittWinkel;
    nlib::TNLSVDouble* FSVSchnittOffset;
    nlib::TNLSVBoolean* FSVIsGehrung;
    nlib::TNLSVPlane* FSVGehrungEbene;
    nlib::TNLSVDouble* FSVGehrungWinkel;
    nlib::TNLSVDouble* FSVLichtesVolumen;
    nlib::TNLSVDouble* FSVAussenFlaeche;
};

/// The value that holds a section chamber's end at one side. Whatever end class it is given,
/// the new object gets the value's side, so no end stands on the wrong side.
class TSVAbschnKammerEnde : public nlib::TNLObjectSuperValueT<Tk40AbschnKammerEnde> {
    NL_OBJECT(TSVAbschnKammerEnde, nlib::TNLObjectSuperValueT<Tk40AbschnKammerEnde>)
public:
    using nlib::TNLObjectSuperValueT<Tk40AbschnKammerEnde>::TNLObjectSuperValueT;

    nlib::TNLSide GetSeite() const { return FSeite; }
    void SetSeite(nlib::TNLSide ASeite) { FSeite = ASeite; }

    void SetObjectClass(const nlib::TypeInfo* objectClass) override;

private:
    nlib::TNLSide FSeite = nlib::TNLSide::Left;
};

void RegisterTypesOfTk40AbschnKammerEnde();

} // namespace k40
