#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"

namespace nlib {
class TOCC_PrismPart;
}

namespace tdb40 {

class TBauEndboden;

/// One drilling of a square end cap: diameter and centre in the plate's coordinates (x from
/// the left edge, y from the bottom edge), in mm.
class TEboBohrung : public nlib::TNLCustomNode {
    NL_OBJECT(TEboBohrung, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    double Durchm() const { return m_durchm; }
    void SetDurchm(double v) { m_durchm = v; }
    double XPos() const { return m_xPos; }
    void SetXPos(double v) { m_xPos = v; }
    double YPos() const { return m_yPos; }
    void SetYPos(double v) { m_yPos = v; }
    /// A diameter of at least 1e-5 mm: smaller ones stand for "no drilling".
    bool Enabled() const { return m_durchm >= 1e-5; }

private:
    double m_durchm = 0;
    double m_xPos = 0;
    double m_yPos = 0;
};

/// The weld chamfer of a square end cap: width across the wall and angle in degrees. Its
/// parent is the end cap, whose wall, width and height the derived values use.
class TEboFase : public nlib::TNLCustomNode {
    NL_OBJECT(TEboFase, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    double Breite() const { return m_breite; }
    void SetBreite(double v) { m_breite = v; }
    double Winkel() const { return m_winkel; }
    void SetWinkel(double v) { m_winkel = v; }
    /// tan(Winkel) x Breite.
    double Hoehe() const;
    /// The end cap's wall less the chamfer width; setting it sets the width.
    double Ansatz() const;
    void SetAnsatz(double v);
    double BreiteInnen() const;
    double HoeheInnen() const;

private:
    const TBauCustomEBO* EndCap() const;

    double m_breite = 0;
    double m_winkel = 0;
};

/// The flat rectangular end cap of a square chamber: B x H x s with two upper corners of radius
/// R1 and two lower ones of radius R2, up to two drillings and a weld chamfer.
class TBauEndboden : public TBauCustomEBO {
    NL_OBJECT(TBauEndboden, TBauCustomEBO)
public:
    explicit TBauEndboden(nlib::TNLCustomNode* parent = nullptr);
    ~TBauEndboden() override;

    void Setup() override;

    double Radius1() const { return m_radius1; }
    void SetRadius1(double v) { m_radius1 = v; }
    double Radius2() const { return m_radius2; }
    void SetRadius2(double v) { m_radius2 = v; }
    TEboBohrung* Bohrung1() const { return m_bohrung1; }
    TEboBohrung* Bohrung2() const { return m_bohrung2; }
    TEboFase* Fase() const { return m_fase; }
    bool Individuell() const { return m_individuell; }
    void SetIndividuell(bool v) { m_individuell = v; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ebo_Endboden; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    /// The perimeter of the plate with its rounded corners.
    double GetSchweissLaenge() override;
    /// The plate's face; the drillings are not subtracted.
    double GetAussenFlaeche() override;
    double GetMaterialVolumen() override;
    using TBauCustomEBO::GetGraphic;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// The plate as a prism of its wall thickness with the drillings as holes.
    nlib::TOCC_PrismPart* CreatePrismPart();
    using TBauCustomEBO::CreatePart;
    /// The prism, stood up on its lower edge and centred across.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    double m_radius1 = 0;
    double m_radius2 = 0;
    TEboBohrung* m_bohrung1;
    TEboBohrung* m_bohrung2;
    TEboFase* m_fase;
    bool m_individuell = false;
};

/// The baffle plate of a hydraulic separator: a plain plate B x H x s. It has no 3-D part of
/// its own; the CAD file stands in.
class TBauHYSPrallbl : public TBauCustomEBO {
    NL_OBJECT(TBauHYSPrallbl, TBauCustomEBO)
public:
    using TBauCustomEBO::TBauCustomEBO;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ebo_HYSPrallbl; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    double GetMaterialVolumen() override;
    using TBauCustomEBO::GetGraphic;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// The end-cap values, then "B" and "H".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
};

using TBauEndbodenLinkList = TCustomEBOLinkList<TBauEndboden>;
using TBauHYSPrallblLinkList = TCustomEBOLinkList<TBauHYSPrallbl>;
using TBauEndbodenLink = nlib::TNLLink<TBauEndboden>;
using TBauHYSPrallblLink = nlib::TNLLink<TBauHYSPrallbl>;
/// A model value linking one end cap.
using TSVBauEndbodenLink = nlib::TNLLinkSuperValueT<TBauEndboden>;
/// A model value choosing one end cap from a choice list.
using TSVBauEndbodenEnum = nlib::TNLLinkEnumSuperValueT<TBauEndboden>;
using TSVBauEndbodenEnumItem = nlib::TNLSVLinkEnumItem<TBauEndboden>;
using TSVBauEndbodenEnumList = nlib::TNLSVLinkEnumList<TBauEndboden>;

void RegisterTypesOfTDB40BauteilEndbodenStandard();

} // namespace tdb40
