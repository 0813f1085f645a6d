#pragma once

#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TNLPoint2d.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"

#include <vector>

namespace tdb40 {

/// The FERNO thread reducer: a turned body with a threaded spigot of the second thread
/// dimension below y = 0 (Laenge6 long), a collar, a cone and a threaded end of the first
/// thread dimension up to Laenge1. Laenge3 and Laenge6 are derived; setting them moves
/// Laenge1 (and, for Laenge3, the overall length). The diameter is the first thread's.
class TBauFERNORedStueck : public TBauCustomGewindeRohr {
    NL_OBJECT(TBauFERNORedStueck, TBauCustomGewindeRohr)
public:
    explicit TBauFERNORedStueck(nlib::TNLCustomNode* parent = nullptr);
    ~TBauFERNORedStueck() override;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Formteil; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_GewindeReduzierstueck; }
    QString GetTypTitle() override;
    /// "%s x %s": the second thread's name, then the first's (each empty without).
    QString GetMeasurementTitle() override;
    /// The first thread dimension's diameter; 0 without it.
    double GetDurchm() const override;
    using TBauCustomGewindeRohr::GetGraphic;
    /// The outer and the bore polygon in the side views, and both threads where they sit:
    /// the first running down from the upper face, the second over the spigot. The size is
    /// not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    using TBauCustomGewindeRohr::CreatePart;
    /// An assembly of the revolved body and a "Gewinde" thread part per linked thread. The
    /// size is not used.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    nlib::TOCC_Node* CreatePart() override { return CreatePart(0.0); }

    /// The wire of the revolved body (radius, height), closed on its first point.
    std::vector<nlib::TNLPoint2d> WirePoints() const;

    TGewindeDimensionLink* Dim2Link() const { return m_dim2Link; }
    TGewindeDimension* Dimension2() const;
    int32_t DimWert2() const;
    double Durchm2() const;
    double Durchm1() const { return GetDurchm(); }
    double Durchm3() const { return m_durchm3; }
    void SetDurchm3(double v) { m_durchm3 = v; }
    double Durchm4() const { return m_durchm4; }
    void SetDurchm4(double v) { m_durchm4 = v; }
    double LaengeGes() const { return m_laengeGes; }
    void SetLaengeGes(double v) { m_laengeGes = v; }
    double Laenge1() const { return m_laenge1; }
    void SetLaenge1(double v) { m_laenge1 = v; }
    double Laenge2() const { return m_laenge2; }
    void SetLaenge2(double v) { m_laenge2 = v; }
    /// Laenge1 - Laenge2 - Laenge4 - Laenge5.
    double Laenge3() const { return m_laenge1 - m_laenge2 - m_laenge4 - m_laenge5; }
    /// Laenge1 := Laenge2 + v + Laenge4 + Laenge5, the spigot (Laenge6) staying as it is.
    void SetLaenge3(double v);
    double Laenge4() const { return m_laenge4; }
    void SetLaenge4(double v) { m_laenge4 = v; }
    double Laenge5() const { return m_laenge5; }
    void SetLaenge5(double v) { m_laenge5 = v; }
    /// LaengeGes - Laenge1.
    double Laenge6() const { return m_laengeGes - m_laenge1; }
    /// Laenge1 := LaengeGes - v.
    void SetLaenge6(double v) { m_laenge1 = m_laengeGes - v; }

private:
    double m_laengeGes = 0;
    double m_laenge1 = 0;
    double m_laenge2 = 0;
    double m_laenge4 = 0;
    double m_laenge5 = 0;
    nlib::TNLOwned<TGewindeDimensionLink> m_dim2Link;
    double m_durchm3 = 0;
    double m_durchm4 = 0;
};

/// "FERNO-Red.-Stück": the FERNO thread reducers.
class TBauFERNORedStueckLinkList : public TCustomWSLinkList<TBauFERNORedStueck> {
    NL_OBJECT(TBauFERNORedStueckLinkList, TCustomWSLinkList<TBauFERNORedStueck>)
public:
    using TCustomWSLinkList<TBauFERNORedStueck>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("FERNO-Red.-Stück"); }
};

using TBauFERNORedStueckLink = nlib::TNLLink<TBauFERNORedStueck>;
using TSVBauFERNORedStueckLink = nlib::TNLLinkSuperValueT<TBauFERNORedStueck>;

void RegisterTypesOfTDB40BauteilFERNORedStueck();

} // namespace tdb40
