#pragma once

#include "k40/calculate/Tk40Calculate.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLOwned.h"

namespace nlib {
class TNLGraphicGroup;
template<class T>
class TNLLink;
} // namespace nlib

namespace tdb40 {
class TBauCustomProfil;
class TBauRohr;
class TBauZwischenblech;
class TKammerDef;
class TTDBBauteil;
} // namespace tdb40

namespace k40 {

class Ik40AbschnKammerEnde;

/// The profile of one chamber, picked from its chamber definition: the cross-section values the
/// chamber publishes, its drawing, its 3-D part and its material. The definition is not stored:
/// an action read back keeps its stored results and links; a new definition means a new action.
class Tk40CalcKammerProfil : public Tk40Calculate {
    NL_OBJECT(Tk40CalcKammerProfil, Tk40Calculate)
public:
    explicit Tk40CalcKammerProfil(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcKammerProfil(nlib::TNLCustomNode* parent, tdb40::TKammerDef* AKammerDef);

    /// Without a chamber definition the strict error "Systemfehler: Ungültige Kammerdefinition".
    void Execute() override;

    tdb40::TKammerDef* KammerDef() const { return FKammerDef; }
    /// The catalogue part; none in this class.
    virtual tdb40::TTDBBauteil* GetBauteil();
    tdb40::TTDBBauteil* Bauteil() { return GetBauteil(); }
    /// A new group owned by the caller whose data is this action; none in this class.
    virtual nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, double ALaenge, int32_t ABrushID);
    /// The articles of one chamber piece of the length with the saw cuts of its ends (either may
    /// be none); nothing in this class.
    virtual void FillProfilArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource, double ALaenge,
                                       Ik40AbschnKammerEnde* ALinkesEnde, Ik40AbschnKammerEnde* ARechtesEnde);

    double Breite() const { return FBreite; }
    double ProfilHoehe() const { return FProfilHoehe; }
    double Hoehe() const { return FHoehe; }
    double Wandst() const { return FWandst; }
    double MaxRadiusAussen() const { return FMaxRadiusAussen; }
    double MaxRadiusInnen() const { return FMaxRadiusInnen; }
    double LichteBreite() const { return FLichteBreite; }
    double LichteHoehe() const { return FLichteHoehe; }
    double LichteBreiteCProfil() const { return FLichteBreiteCProfil; }
    double LichteHoeheCProfil() const { return FLichteHoeheCProfil; }
    double LichterQuerschnitt() const { return FLichterQuerschnitt; }
    double AussenUmfang() const { return FAussenUmfang; }
    double MaxFertigungLaenge() const { return FMaxFertigungLaenge; }
    bool Geschlossen() const { return FGeschlossen; }

protected:
    /// The ends' saw cuts on the article.
    static void AddSaegeSchnitte(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel,
                                 Ik40AbschnKammerEnde* ALinkesEnde, Ik40AbschnKammerEnde* ARechtesEnde);

    double FBreite = 0;
    double FProfilHoehe = 0;
    double FHoehe = 0;
    double FWandst = 0;
    double FMaxRadiusAussen = 0;
    double FMaxRadiusInnen = 0;
    double FLichteBreite = 0;
    double FLichteHoehe = 0;
    double FLichteBreiteCProfil = 0;
    double FLichteHoeheCProfil = 0;
    double FLichterQuerschnitt = 0;
    double FAussenUmfang = 0;
    double FMaxFertigungLaenge = 0;
    bool FGeschlossen = false;

private:
    tdb40::TKammerDef* FKammerDef = nullptr;
};

/// A circular tube chamber: the tube of a tube-chamber definition.
class Tk40CalcRundrohrProfil : public Tk40CalcKammerProfil {
    NL_OBJECT(Tk40CalcRundrohrProfil, Tk40CalcKammerProfil)
public:
    explicit Tk40CalcRundrohrProfil(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcRundrohrProfil(nlib::TNLCustomNode* parent, tdb40::TKammerDef* AKammerDef);
    ~Tk40CalcRundrohrProfil() override;

    /// Error 101 when the definition names no tube.
    void Execute() override;
    tdb40::TBauRohr* Rohr() const;
    tdb40::TTDBBauteil* GetBauteil() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, double ALaenge, int32_t ABrushID) override;
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    void FillProfilArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource, double ALaenge,
                               Ik40AbschnKammerEnde* ALinkesEnde, Ik40AbschnKammerEnde* ARechtesEnde) override;

private:
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauRohr>> FRohrLink;
};

/// A square chamber: a square tube, a C profile, or two U profiles welded into a box (U mode).
class Tk40CalcVierkantProfil : public Tk40CalcKammerProfil {
    NL_OBJECT(Tk40CalcVierkantProfil, Tk40CalcKammerProfil)
public:
    explicit Tk40CalcVierkantProfil(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcVierkantProfil(nlib::TNLCustomNode* parent, tdb40::TKammerDef* AKammerDef);
    ~Tk40CalcVierkantProfil() override;

    /// Error 102 when the definition names no profile.
    void Execute() override;
    tdb40::TBauCustomProfil* Profil() const;
    double Radius1() const { return FRadius1; }
    double Radius2() const { return FRadius2; }
    bool UProfilMode() const { return FUProfilMode; }
    tdb40::TTDBBauteil* GetBauteil() override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, double ALaenge, int32_t ABrushID) override;
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    void FillProfilArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource, double ALaenge,
                               Ik40AbschnKammerEnde* ALinkesEnde, Ik40AbschnKammerEnde* ARechtesEnde) override;

protected:
    double FRadius1 = 0;
    double FRadius2 = 0;
    bool FUProfilMode = false;

private:
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauCustomProfil>> FProfilLink;
};

/// One chamber of a double chamber: the other chamber closes its open side, so its clear height
/// counts one wall only.
class Tk40CalcDoppelkammerProfil : public Tk40CalcVierkantProfil {
    NL_OBJECT(Tk40CalcDoppelkammerProfil, Tk40CalcVierkantProfil)
public:
    using Tk40CalcVierkantProfil::Tk40CalcVierkantProfil;

    void Execute() override;
    double Schenkel() const { return FSchenkel; }
    /// Refuses the sight Behind with "Assertion fehlgeschlagen".
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, double ALaenge, int32_t ABrushID) override;
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;

protected:
    double FSchenkel = 0;
};

/// The chamber of a double chamber that carries the partition plate between the two.
class Tk40CalcDoppelkammerMitZwischenblProfil : public Tk40CalcDoppelkammerProfil {
    NL_OBJECT(Tk40CalcDoppelkammerMitZwischenblProfil, Tk40CalcDoppelkammerProfil)
public:
    explicit Tk40CalcDoppelkammerMitZwischenblProfil(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcDoppelkammerMitZwischenblProfil(nlib::TNLCustomNode* parent, tdb40::TKammerDef* AKammerDef);
    ~Tk40CalcDoppelkammerMitZwischenblProfil() override;

    /// Error 104 when a partition-plate definition names no plate.
    void Execute() override;
    tdb40::TBauZwischenblech* Zwischenblech() const;
    double ZwischenblBreite() const { return FZwischenblBreite; }
    double ZwischenblWandst() const { return FZwischenblWandst; }
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, double ALaenge, int32_t ABrushID) override;
    nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge) override;
    void FillProfilArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource, double ALaenge,
                               Ik40AbschnKammerEnde* ALinkesEnde, Ik40AbschnKammerEnde* ARechtesEnde) override;

private:
    nlib::TNLOwned<nlib::TNLLink<tdb40::TBauZwischenblech>> FZwischenblechLink;
    double FZwischenblBreite = 0;
    double FZwischenblWandst = 0;
};

void RegisterTypesOfTk40CalcKammerProfil();

} // namespace k40
