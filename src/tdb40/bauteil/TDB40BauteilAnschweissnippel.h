#pragma once

#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"

namespace tdb40 {

/// A weld-on nipple: a threaded section of length Laenge2 (outer diameter Durchm, the thread's
/// when one is linked) on a thicker body (Durchm1) welded to the chamber, whose bore widens by
/// a chamfer of angle Fase to Durchm3 at the weld end. It stands with the threaded section
/// below the origin (-Laenge2 to 0) and the body above it (0 to Laenge3).
class TBauAnschweissnippel : public TBauCustomGewindeRohr {
    NL_OBJECT(TBauAnschweissnippel, TBauCustomGewindeRohr)
public:
    using TBauCustomGewindeRohr::TBauCustomGewindeRohr;

    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }
    double Laenge2() const { return m_laenge2; }
    void SetLaenge2(double v) { m_laenge2 = v; }
    /// The body's length: Laenge - Laenge2.
    double Laenge3() const { return m_laenge - m_laenge2; }
    double Durchm1() const { return m_durchm1; }
    void SetDurchm1(double v) { m_durchm1 = v; }
    double Durchm3() const { return m_durchm3; }
    void SetDurchm3(double v) { m_durchm3 = v; }
    double Fase() const { return m_fase; }
    void SetFase(double v) { m_fase = v; }
    /// The height of the chamfer's cone from the bore to Durchm3; 0 without a chamfer angle.
    double KegelHoehe() const;

    double GetDurchm() const override;
    /// The own diameter, then the thread link emptied.
    void SetDurchm(double value) override;
    double GetInnenDurchm() const override { return GetDurchm() - 2 * Wandst(); }
    /// Changes the wall thickness, not the diameter.
    void SetInnenDurchm(double value) override { SetWandst((GetDurchm() - value) / 2); }

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Formteil; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_Anschweissnippel; }
    QString GetTypTitle() override { return QStringLiteral("Anschweißnippel"); }
    /// The thread's name (empty without) and the total length.
    QString GetMeasurementTitle() override;
    /// The bore over the body's length; above a chamfer of 10 degrees the cone and the rest of
    /// the bore.
    double GetLichtesVolumen() override;
    double GetMaterialVolumen() override;
    /// The body's mantle.
    double GetAussenFlaeche() override;
    using TBauCustomGewindeRohr::CreatePart;
    /// The revolved section; the size is not used.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    using TBauCustomGewindeRohr::GetGraphic;
    /// Side views: the outline and the bore with its chamfer, the thread over the threaded
    /// section; above and under only the thread. The size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;

protected:
    void DoChange() override;

private:
    double m_laenge = 0;
    double m_laenge2 = 0;
    double m_durchm1 = 0;
    double m_durchm3 = 0;
    double m_fase = 0;
};

/// "Anschweißnippel".
class TBauAnschweissnippelLinkList : public TCustomWSLinkList<TBauAnschweissnippel> {
    NL_OBJECT(TBauAnschweissnippelLinkList, TCustomWSLinkList<TBauAnschweissnippel>)
public:
    using TCustomWSLinkList<TBauAnschweissnippel>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Anschweißnippel"); }
};

using TBauAnschweissnippelLink = nlib::TNLLink<TBauAnschweissnippel>;

void RegisterTypesOfTDB40BauteilAnschweissnippel();

} // namespace tdb40
