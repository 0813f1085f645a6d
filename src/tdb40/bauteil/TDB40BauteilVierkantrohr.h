#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// The square or rectangular hollow section: the ring between the outer rectangle B x H with
/// corner radius Radius + s and the inner one with corner radius Radius.
class TBauVierkantrohr : public TBauCustomProfil {
    NL_OBJECT(TBauVierkantrohr, TBauCustomProfil)
public:
    using TBauCustomProfil::TBauCustomProfil;

    /// Inner corner radius.
    double Radius() const { return m_radius; }
    void SetRadius(double v) { m_radius = v; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Prf_Vierkantrohr; }
    /// "Vierkantrohr" while B and H differ by less than 1e-5, else "Rechteckrohr".
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    double GetLichterQuerschnitt() override;
    double GetMaterialQuerschnitt() override;
    double GetAussenUmfang() override;
    using TBauCustomProfil::CreatePart;
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The profile's values, then "H" and "R".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauCustomProfil::GetGraphic;
    /// M (material brush) and F (ABrushID); the cross-section's ring is drawn twice into M, the
    /// second time with pen 2, and its clear area into F only for a brush other than 10.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;

private:
    double m_radius = 0;
};

/// The angle steel: a leg B along x and a leg H along y, both s thick, without radii. A length
/// of its own makes it a cut piece; 0 makes it a sawn part cut to the length of its use.
class TBauWinkelstahl : public TBauCustomProfil {
    NL_OBJECT(TBauWinkelstahl, TBauCustomProfil)
public:
    using TBauCustomProfil::TBauCustomProfil;

    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Prf_Winkelstahl; }
    QString GetTypTitle() override;
    /// With the length above 1e-4 mm.
    QString GetMeasurementTitle() override;
    double GetLichterQuerschnitt() override { return 0; }
    double GetMaterialQuerschnitt() override;
    double GetAussenUmfang() override;
    using TBauCustomProfil::CreatePart;
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The profile's values, then "H" and "L".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauCustomProfil::GetGraphic;
    /// One group with the material brush; the brush passed is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;

private:
    double m_laenge = 0;
};

class TBauVierkantrohrLinkList : public TCustomWSLinkList<TBauVierkantrohr> {
    NL_OBJECT(TBauVierkantrohrLinkList, TCustomWSLinkList<TBauVierkantrohr>)
public:
    using TCustomWSLinkList<TBauVierkantrohr>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Vierkantrohr"); }
};

class TBauWinkelstahlLinkList : public TCustomWSLinkList<TBauWinkelstahl> {
    NL_OBJECT(TBauWinkelstahlLinkList, TCustomWSLinkList<TBauWinkelstahl>)
public:
    using TCustomWSLinkList<TBauWinkelstahl>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Winkelstahl"); }
};

using TBauVierkantrohrLink = nlib::TNLLink<TBauVierkantrohr>;
using TSVBauVierkantrohrLink = nlib::TNLLinkSuperValueT<TBauVierkantrohr>;
using TSVBauVierkantrohrEnum = nlib::TNLLinkEnumSuperValueT<TBauVierkantrohr>;
using TSVBauVierkantrohrEnumItem = nlib::TNLSVLinkEnumItem<TBauVierkantrohr>;
using TSVBauVierkantrohrEnumList = nlib::TNLSVLinkEnumList<TBauVierkantrohr>;
using TBauWinkelstahlLink = nlib::TNLLink<TBauWinkelstahl>;
using TSVBauWinkelstahlLink = nlib::TNLLinkSuperValueT<TBauWinkelstahl>;

void RegisterTypesOfTDB40BauteilVierkantrohr();

} // namespace tdb40
