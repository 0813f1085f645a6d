#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// The cold-formed C-profile: a closed web at y = H, two side walls and at y = 0 two lips of
/// width Schenkel beside the slot. The corners opposite the slot bend with Radius1, those at
/// the slot side with Radius2 (inner radii; the outer ones are s larger).
class TBauCProfil : public TBauCustomProfil {
    NL_OBJECT(TBauCProfil, TBauCustomProfil)
public:
    using TBauCustomProfil::TBauCustomProfil;

    double Radius1() const { return m_radius1; }
    void SetRadius1(double v) { m_radius1 = v; }
    double Radius2() const { return m_radius2; }
    void SetRadius2(double v) { m_radius2 = v; }
    double Schenkel() const { return m_schenkel; }
    void SetSchenkel(double v) { m_schenkel = v; }
    /// The slot width B - 2 Schenkel.
    double GetAusschnitt() const;
    /// Keeps B and sets the lips to (B - AValue) / 2.
    void SetAusschnitt(double AValue);
    double Ausschnitt() const { return GetAusschnitt(); }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Prf_CProfil; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    /// The inner rectangle less the two pairs of corners, plus the slot's one wall of depth.
    double GetLichterQuerschnitt() override;
    /// The wall's mid-line length times s.
    double GetMaterialQuerschnitt() override;
    /// Web, side walls and the four outer arcs; the lips' faces are not part of it.
    double GetAussenUmfang() override;
    using TBauCustomProfil::CreatePart;
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The profile's values, then "H", "R1", "R2", "Bs".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauCustomProfil::GetGraphic;
    /// M (material brush) and F (ABrushID); the cross-section's clear area is drawn into F
    /// only for a brush other than 10.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;

private:
    double m_radius1 = 0;
    double m_radius2 = 0;
    double m_schenkel = 0;
};

/// The cold-formed U-profile: a web at y = H and two legs ending at y = 0, both corners bent
/// with Radius. The chamfer is stored and imported; no value uses it.
class TBauUProfil : public TBauCustomProfil {
    NL_OBJECT(TBauUProfil, TBauCustomProfil)
public:
    using TBauCustomProfil::TBauCustomProfil;

    double Radius() const { return m_radius; }
    void SetRadius(double v) { m_radius = v; }
    double Fase() const { return m_fase; }
    void SetFase(double v) { m_fase = v; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Prf_UProfil; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    double GetLichterQuerschnitt() override;
    double GetMaterialQuerschnitt() override;
    double GetAussenUmfang() override;
    using TBauCustomProfil::CreatePart;
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The profile's values, then "H", "R", "f".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauCustomProfil::GetGraphic;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;

private:
    double m_radius = 0;
    double m_fase = 0;
};

class TBauCProfilLinkList : public TCustomWSLinkList<TBauCProfil> {
    NL_OBJECT(TBauCProfilLinkList, TCustomWSLinkList<TBauCProfil>)
public:
    using TCustomWSLinkList<TBauCProfil>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("C-Profil"); }
};

class TBauUProfilLinkList : public TCustomWSLinkList<TBauUProfil> {
    NL_OBJECT(TBauUProfilLinkList, TCustomWSLinkList<TBauUProfil>)
public:
    using TCustomWSLinkList<TBauUProfil>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("U-Profil"); }
};

using TBauUProfilLink = nlib::TNLLink<TBauUProfil>;
using TSVBauUProfilLink = nlib::TNLLinkSuperValueT<TBauUProfil>;

/// The drawing of a profile for one side: a new group holding M with the material brush and F
/// with the caller's brush, in that order.
nlib::TNLGraphicGroup* NewProfilGraphic(int32_t AMaterialBrushID, int32_t ABrushID, nlib::TNLGraphicGroup*& AM,
                                        nlib::TNLGraphicGroup*& AF);

void RegisterTypesOfTDB40BauteilCUProfil();

} // namespace tdb40
