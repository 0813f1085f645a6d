#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerMK.h"
#include "tdb40/types/K40Types.h"

namespace tdb40 {
class Tk40SVEndbodenMultikTyp;
class Tk40SVEndbodenMultikTypEnum;
} // namespace tdb40

namespace k40 {

class Ik40KammerList;

/// The end of a chamber of a multi-chamber distributor: straight with a square cap, bent up or
/// down by 90 degrees into a vertical stub (the angled piece is a mitred piece of profile), or
/// set back so that the chamber ends are staggered. A large nozzle at the closing link decides
/// which; at a connection point the left end follows the previous section's right end.
class Tk40AbschnKammerEndeEndbodenVerMK : public Tk40AbschnKammerEndeEndbodenVer,
                                          public virtual Ik40AbschnKammerEndeEndbodenVerMK {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenVerMK, Tk40AbschnKammerEndeEndbodenVer)
public:
    explicit Tk40AbschnKammerEndeEndbodenVerMK(nlib::TNLCustomNode* parent = nullptr);

    void ValidateLowZ(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateHighZ(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateFertigungOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Waits for the total offset in both branches, as it reads it in both.
    void ValidateNeutralFertOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateNeutralFertLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateExtraSchnitt(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSchnittWinkel(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSchnittOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsGehrung(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateGehrungEbene(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateGehrungWinkel(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateCalcEndboden(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The angled ends cut in the XZ plane.
    nlib::TNLPlane GetSchnittEbene() const override { return nlib::TNLPlane::XZ; }
    void MakeGraphic2DAbove(const tdb40::Tk40GraphicData2D& AData) override;
    /// As from above, mirrored: the cap of a straight end, the stub of an end bent down.
    void MakeGraphic2DUnder(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DFront(const tdb40::Tk40GraphicData2D& AData) override;
    void MakeGehrungGraphic2D(const tdb40::Tk40GraphicData2D& AData) override;
    /// Straight: the cap as every end-cap end; angled: the mitred piece of profile with its cap.
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    /// The vertical mitre's cutting plane.
    void AddKammerSubtrahend(nlib::Tk40GraphicData3D& AData) override;
    /// Then the vertical mitre saw cut of an angled end.
    void AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel) override;

    tdb40::Tk40SVEndbodenMultikTypEnum* GetSVEndbodenMultikTypEnum() const override { return FSVEndbodenMultikTypEnum; }
    tdb40::Tk40SVEndbodenMultikTyp* GetSVEndbodenMultikTyp() const override { return FSVEndbodenMultikTyp; }
    nlib::TNLSVBoolean* GetSVIsAbgewinkelt() const override { return FSVIsAbgewinkelt; }
    nlib::TNLSVDouble* GetSVWinkelLaenge() const override { return FSVWinkelLaenge; }
    nlib::TNLSVDouble* GetSVWinkelFertigungsOffset() const override { return FSVWinkelFertigungsOffset; }
    nlib::TNLSVDouble* GetSVVertiWinkel() const override { return FSVVertiWinkel; }
    nlib::TNLSVDouble* GetSVVertiWinkelPosZ() const override { return FSVVertiWinkelPosZ; }
    /// Bent up or down.
    bool IsAbgewinkelt() const;

private:
    void ValidateEndbodenMultikTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateEndbodenMultikTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateIsAbgewinkelt(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateWinkelLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateWinkelFertigungsOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateVertiWinkel(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateVertiWinkelPosZ(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The link kind at the end's side; false while it is pending.
    bool ValidGetVerknTyp(nlib::TNLSuperValue* ASender, tdb40::Tk40AbschnVerknTyp& ATyp) const;
    /// The right end of the previous section's chamber of this index when it is a multi-chamber
    /// end; none otherwise.
    Tk40AbschnKammerEndeEndbodenVerMK* VorherigesEnde() const;
    /// The chamber of the index in the product's list; none outside it.
    Ik40Kammer* KammerAt(int32_t AIndex) const;
    /// The end seen along the chamber's height: the cap and its fillets of a straight end, the
    /// stub and its cap of an end bent the way the view looks from (`ASichtbar`).
    void MakeGraphic2DDraufsicht(const tdb40::Tk40GraphicData2D& AData, tdb40::Tk40EndbodenMultikTyp ASichtbar);
    /// The set-back of a staggered end at a closing link; false while an input is pending.
    bool ValidGetVersatzOffset(nlib::TNLSuperValue* ASender, double& AOffset) const;
    /// Adds to the cap's volume (surface) the angled piece's cross-section (perimeter) times
    /// its extra length.
    void AddWinkelStueck(nlib::TNLSuperValue* ASender, bool& AValid, bool AFlaeche);

    tdb40::Tk40SVEndbodenMultikTypEnum* FSVEndbodenMultikTypEnum;
    tdb40::Tk40SVEndbodenMultikTyp* FSVEndbodenMultikTyp;
    nlib::TNLSVBoolean* FSVIsAbgewinkelt;
    nlib::TNLSVDouble* FSVWinkelLaenge;
    nlib::TNLSVDouble* FSVWinkelFertigungsOffset;
    nlib::TNLSVDouble* FSVVertiWinkel;
    nlib::TNLSVDouble* FSVVertiWinkelPosZ;
};

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerMK();

} // namespace k40
