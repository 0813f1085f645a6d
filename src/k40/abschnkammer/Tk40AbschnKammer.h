#pragma once

#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace nlib {
class TNLSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
} // namespace tdb40

namespace k40 {

class Tk40AbschnKammerEnde;
class TSVAbschnKammerEnde;

/// The stretch of one product chamber inside one section: which ends close it, its lengths and
/// the production offset carried over from earlier sections, the chamber's cross-section, its
/// extent, volume and surface, its drawings, solids and profile article. Its node index is the
/// index of its product chamber. The ends are owned by the two end values; an end value that
/// validly holds no end counts as an end that adds nothing.
class Tk40AbschnKammer : public nlib::TNLCustomNode, public Ik40AbschnKammer, public Ik40NodeArtikel {
    NL_OBJECT(Tk40AbschnKammer, nlib::TNLCustomNode)
public:
    explicit Tk40AbschnKammer(nlib::TNLCustomNode* parent = nullptr);

    /// "Kammer " with the section's letter and the index + 1.
    QString GetName() override;
    /// The two ends: item 0 left, item 1 right.
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    bool GetIsItemValid(int32_t AIndex) const override;

    virtual void MakeGraphic2DAbove(const tdb40::Tk40GraphicData2D& AData);
    virtual void MakeGraphic2DUnder(const tdb40::Tk40GraphicData2D& AData);
    virtual void MakeGraphic2DFront(const tdb40::Tk40GraphicData2D& AData);
    /// The profile article of the stretch with the saw cuts of its ends.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    /// A child context; Above, Under and Front draw, other sights nothing.
    void MakeGraphic2D(const tdb40::Tk40GraphicData2D& AData);
    /// The chamber's assembly with the differences "Profil", "Links" and "Rechts".
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData);

    /// The end kind by the section's link on that side and the product kind; the class the
    /// value holds already keeps its object.
    virtual void ValidateEndeLinks(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateEndeRechts(nlib::TNLSuperValue* ASender, bool& AValid);

    TSVAbschnKammerEnde* GetSVEndeLinks() const { return FSVEndeLinks; }
    TSVAbschnKammerEnde* GetSVEndeRechts() const { return FSVEndeRechts; }
    /// The objects of the end values; none when a value holds none.
    Tk40AbschnKammerEnde* EndeLinks() const;
    Tk40AbschnKammerEnde* EndeRechts() const;

    /// False while the side's end value is invalid; any side but Left and Right: false.
    bool ValidGetAbschnKammerEnde(nlib::TNLSide ASide, Tk40AbschnKammerEnde*& AEnde) const;
    bool ValidGetAbschnKammerEndeIntf(nlib::TNLSide ASide, Ik40AbschnKammerEnde*& AEnde) const override;
    bool ValidGetEndeLinksIntf(Ik40AbschnKammerEnde*& AEnde) const override;
    bool ValidGetEndeRechtsIntf(Ik40AbschnKammerEnde*& AEnde) const override;
    Ik40AbschnKammerEnde* GetEndeLinksIntf() const override;
    Ik40AbschnKammerEnde* GetEndeRechtsIntf() const override;
    bool ValidGetKammerIntf(Ik40Kammer*& AKammer) const override;
    bool ValidGetKammerListIntf(Ik40KammerList*& AKammerList) const override;
    bool ValidGetPrevAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const override;

    nlib::TNLSVDouble* GetSVMinAnschlussXPos() const override { return FSVMinAnschlussXPos; }
    nlib::TNLSVDouble* GetSVMaxAnschlussXPos() const override { return FSVMaxAnschlussXPos; }
    nlib::TNLSVDouble* GetSVAbschnittLaenge() const override { return FSVAbschnittLaenge; }
    nlib::TNLSVDouble* GetSVKammerLaenge() const override { return FSVKammerLaenge; }
    nlib::TNLSVDouble* GetSVProfilLaenge() const override { return FSVProfilLaenge; }
    nlib::TNLSVDouble* GetSVFertigungOffset() const override { return FSVFertigungOffset; }
    nlib::TNLSVDouble* GetSVProfilFertigungLaenge() const override { return FSVProfilFertigungLaenge; }
    nlib::TNLSVBoolean* GetSVDefaultMitNaechsterKammerFertigen() const override
    {
        return FSVDefaultMitNaechsterKammerFertigen;
    }
    nlib::TNLSVBoolean* GetSVMitNaechsterKammerFertigen() const override { return FSVMitNaechsterKammerFertigen; }
    nlib::TNLSVBoolean* GetSVProfilschnittDrehen() const override { return FSVProfilschnittDrehen; }
    nlib::TNLSVDouble* GetSVProfilRadius1() const override { return FSVProfilRadius1; }
    nlib::TNLSVDouble* GetSVProfilRadius2() const override { return FSVProfilRadius2; }
    nlib::TNLSVDouble* GetSVBreite() const override { return FSVBreite; }
    nlib::TNLSVDouble* GetSVHoehe() const override { return FSVHoehe; }
    nlib::TNLSVDouble* GetSVWandst() const override { return FSVWandst; }
    nlib::TNLSVDouble* GetSVAbstand() const override { return FSVAbstand; }
    nlib::TNLSVDouble* GetSVLowX() const override { return FSVLowX; }
    nlib::TNLSVDouble* GetSVHighX() const override { return FSVHighX; }
    nlib::TNLSVDouble* GetSVCenterX() const override { return FSVCenterX; }
    nlib::TNLSVDouble* GetSVLowZ() const override { return FSVLowZ; }
    nlib::TNLSVDouble* GetSVHighZ() const override { return FSVHighZ; }
    nlib::TNLSVDouble* GetSVCenterZ() const override { return FSVCenterZ; }
    nlib::TNLSVDouble* GetSVLichtesVolumen() const { return FSVLichtesVolumen; }
    nlib::TNLSVDouble* GetSVAussenFlaeche() const { return FSVAussenFlaeche; }

private:
    void ValidateEnde(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSide ASide);
    void ValidateMinAnschlussXPos(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMaxAnschlussXPos(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAbschnittLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateKammerLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateProfilLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateFertigungOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateProfilFertigungLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDefaultMitNaechsterKammerFertigen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMitNaechsterKammerFertigen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateProfilschnittDrehen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateFromKammer(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLowX(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHighX(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateCenterX(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateCenterZ(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The section length plus a value of both ends (0 for an end value holding none); kept while
    /// nothing it reads changed.
    void ValidateMitEnden(nlib::TNLSuperValue* ASender, bool& AValid,
                          nlib::TNLSVDouble* (Tk40AbschnKammerEnde::*AEndWert)() const);
    /// The chamber's cross-section value times the profile length plus the ends' value.
    void ValidateMitKammer(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSVDouble* (Ik40Kammer::*AKammerWert)() const,
                           nlib::TNLSVDouble* (Tk40AbschnKammerEnde::*AEndWert)() const);
    /// The draw of one sight: the chamber's profile moved to the left end, then the ends.
    bool DrawProfil(const tdb40::Tk40GraphicData2D& AData, Ik40Kammer*& AKammer);
    void DrawEnden(const tdb40::Tk40GraphicData2D& AData);

    TSVAbschnKammerEnde* FSVEndeLinks;
    TSVAbschnKammerEnde* FSVEndeRechts;
    nlib::TNLSVDouble* FSVMinAnschlussXPos;
    nlib::TNLSVDouble* FSVMaxAnschlussXPos;
    nlib::TNLSVDouble* FSVAbschnittLaenge;
    nlib::TNLSVDouble* FSVKammerLaenge;
    nlib::TNLSVDouble* FSVProfilLaenge;
    nlib::TNLSVDouble* FSVFertigungOffset;
    nlib::TNLSVDouble* FSVProfilFertigungLaenge;
    nlib::TNLSVBoolean* FSVDefaultMitNaechsterKammerFertigen;
    nlib::TNLSVBoolean* FSVMitNaechsterKammerFertigen;
    nlib::TNLSVBoolean* FSVProfilschnittDrehen;
    nlib::TNLSVDouble* FSVProfilRadius1;
    nlib::TNLSVDouble* FSVProfilRadius2;
    nlib::TNLSVDouble* FSVBreite;
    nlib::TNLSVDouble* FSVHoehe;
    nlib::TNLSVDouble* FSVWandst;
    nlib::TNLSVDouble* FSVAbstand;
    nlib::TNLSVDouble* FSVLowX;
    nlib::TNLSVDouble* FSVHighX;
    nlib::TNLSVDouble* FSVCenterX;
    nlib::TNLSVDouble* FSVLowZ;
    nlib::TNLSVDouble* FSVHighZ;
    nlib::TNLSVDouble* FSVCenterZ;
    nlib::TNLSVDouble* FSVLichtesVolumen;
    nlib::TNLSVDouble* FSVAussenFlaeche;
};

/// Callback of the iterations over section chambers; setting the flag stops them.
using Tk40AbschnKammerMethod = nlib::TNLEvent<void(Tk40AbschnKammer* AAbschnKammer, bool& AAbort)>;

void RegisterTypesOfTk40AbschnKammer();

} // namespace k40
