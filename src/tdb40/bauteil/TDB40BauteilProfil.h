#pragma once

#include "tdb40/bauteil/TDB40Bauteil.h"

namespace tdb40 {

/// Base of the steel profiles: the cross-section of a rectangular hollow section (height,
/// width, wall thickness) and the longest length supplied. The square tube answers the
/// section as it is; the other profiles override where theirs differs. Profiles lie along +X.
class TBauCustomProfil : public TTDBBauteil {
    NL_OBJECT(TBauCustomProfil, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }
    double Breite() const { return m_breite; }
    void SetBreite(double v) { m_breite = v; }
    double Wandst() const { return m_wandst; }
    void SetWandst(double v) { m_wandst = v; }
    double MaxProfilLaenge() const { return m_maxProfilLaenge; }
    void SetMaxProfilLaenge(double v) { m_maxProfilLaenge = v; }

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Profil; }
    /// The height: the saw cuts through the section upright.
    double GetSaegeLaenge() override { return m_hoehe; }
    /// (B - 2 s) x (H - 2 s).
    double GetLichterQuerschnitt() override;
    /// 2 B s + 2 (H - 2 s) s.
    double GetMaterialQuerschnitt() override;
    /// 2 (B + H).
    double GetAussenUmfang() override;
    using TTDBBauteil::CreatePart;
    /// 1000 mm long: the length a 3-D file shows without a size.
    nlib::TOCC_Node* CreatePart() override { return CreatePart(1000.0); }
    /// The component's values, then "B" and "s"; height and longest length are the profile
    /// classes' own keys.
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TTDBBauteil::GetGraphic;
    /// Drawn 10 x B long with brush 10.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight) override { return GetGraphic(ASight, 10 * m_breite, 10); }

private:
    double m_hoehe = 0;
    double m_breite = 0;
    double m_wandst = 0;
    double m_maxProfilLaenge = 0;
};

using TBauCustomProfilLink = nlib::TNLLink<TBauCustomProfil>;

void RegisterTypesOfTDB40BauteilProfil();

} // namespace tdb40
