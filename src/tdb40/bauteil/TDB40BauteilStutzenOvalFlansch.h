#pragma once

#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"

namespace tdb40 {

/// An oval-flange nozzle: a short tube of its thread's diameter carrying at its top a plate
/// cut from a circle by two side arcs, so that it is BreiteA wide at its upper chord and
/// BreiteB at its lower one. A fillet joins tube and plate, the bore's top edge is rounded.
/// It has no part builder: its 3-D part comes from its CAD file only.
class TBauOvalFlansch : public TBauCustomGewindeRohr {
    NL_OBJECT(TBauOvalFlansch, TBauCustomGewindeRohr)
public:
    using TBauCustomGewindeRohr::TBauCustomGewindeRohr;

    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }
    double FlanschDurchm() const { return m_flanschDurchm; }
    void SetFlanschDurchm(double v) { m_flanschDurchm = v; }
    double FlanschRadius() const { return m_flanschRadius; }
    void SetFlanschRadius(double v) { m_flanschRadius = v; }
    double FlanschBreiteA() const { return m_flanschBreiteA; }
    void SetFlanschBreiteA(double v) { m_flanschBreiteA = v; }
    double FlanschBreiteB() const { return m_flanschBreiteB; }
    void SetFlanschBreiteB(double v) { m_flanschBreiteB = v; }
    double FlanschHoehe() const { return m_flanschHoehe; }
    void SetFlanschHoehe(double v) { m_flanschHoehe = v; }
    double RadiusAussen() const { return m_radiusAussen; }
    void SetRadiusAussen(double v) { m_radiusAussen = v; }
    double RadiusInnen() const { return m_radiusInnen; }
    void SetRadiusInnen(double v) { m_radiusInnen = v; }

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Stutzen; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Stu_OvalFlansch; }
    QString GetTypTitle() override { return QStringLiteral("Ovalflansch"); }
    /// "%s x %.0f" of the thread's name (empty without) and the length.
    QString GetMeasurementTitle() override;
    /// The bore over the whole length, through the plate too.
    double GetLichtesVolumen() override;
    /// The plate counted as its full circle, plus the tube below it, less the bore.
    double GetMaterialVolumen() override;
    /// The plate as a closed cylinder, the tube's mantle and end, less both bore ends.
    double GetAussenFlaeche() override;
    using TBauCustomGewindeRohr::CreatePart;
    /// None: no part builder.
    nlib::TOCC_Node* CreatePart(double) override { return nullptr; }
    using TBauCustomGewindeRohr::GetGraphic;
    /// The plate's plan from above and under (under mirrored, with the tube circle), the
    /// profile from the sides; the size is not used. A plate whose side arcs cannot be built
    /// (a chord wider than the circle, a side radius below half the chord) is drawn as its
    /// uncut circle.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// The thread's diameter while one is linked, else the own one.
    double GetDurchm() const override;
    /// The own diameter; the thread link is emptied.
    void SetDurchm(double value) override;

private:
    double m_laenge = 0;
    double m_flanschDurchm = 0;
    double m_flanschRadius = 0;
    double m_flanschBreiteA = 0;
    double m_flanschBreiteB = 0;
    double m_flanschHoehe = 0;
    double m_radiusAussen = 0;
    double m_radiusInnen = 0;
};

/// "Ovalflansch": the oval-flange nozzles of a material.
class TBauOvalFlanschLinkList : public TCustomWSLinkList<TBauOvalFlansch> {
    NL_OBJECT(TBauOvalFlanschLinkList, TCustomWSLinkList<TBauOvalFlansch>)
public:
    using TCustomWSLinkList<TBauOvalFlansch>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Ovalflansch"); }
};

using TBauOvalflanschLink = nlib::TNLLink<TBauOvalFlansch>;
using TSVBauOvalflanschLink = nlib::TNLLinkSuperValueT<TBauOvalFlansch>;

void RegisterTypesOfTDB40BauteilStutzenOvalFlansch();

} // namespace tdb40
