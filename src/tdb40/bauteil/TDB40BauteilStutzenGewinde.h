#pragma once

#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"

#include <vector>

namespace tdb40 {

/// A threaded nozzle: a tube of its thread's diameter with the outer thread at the upper end,
/// welded onto a chamber with its lower end. Setting the diameter unlinks the thread.
class TBauGewindeStutzen : public TBauCustomGewindeRohr {
    NL_OBJECT(TBauGewindeStutzen, TBauCustomGewindeRohr)
public:
    using TBauCustomGewindeRohr::TBauCustomGewindeRohr;

    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }
    /// Data only.
    double Fase() const { return m_fase; }
    void SetFase(double v) { m_fase = v; }
    /// Laenge less the thread's reference plane; Laenge without thread.
    double GetEffektiveLaenge() const;
    double EffektiveLaenge() const { return GetEffektiveLaenge(); }
    double AnschlussDurchm() { return GetAnschlussDurchm(); }

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Stutzen; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Stu_GewindeStutzen; }
    QString GetTypTitle() override { return QStringLiteral("Gewindestutzen"); }
    /// "%s x %.0f" of the thread's name (empty without) and the length.
    QString GetMeasurementTitle() override;
    double GetLichtesVolumen() override { return GetLichterQuerschnitt() * m_laenge; }
    double GetMaterialVolumen() override { return GetMaterialQuerschnitt() * m_laenge; }
    double GetAussenFlaeche() override { return GetAussenUmfang() * m_laenge; }
    using TBauCustomGewindeRohr::CreatePart;
    /// An unnamed assembly over the size, or over Laenge for a size of 0: with a thread and a
    /// length, the outside-thread tube (D, length, s, usable thread length, taper 1:16) and
    /// the thread's outer part at the end of the length; empty otherwise.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The thread's diameter while one is linked, else the own one.
    double GetDurchm() const override;
    /// The own diameter; the thread link is emptied.
    void SetDurchm(double value) override;
    /// The diameter the nozzle joins its chamber with: Durchm.
    virtual double GetAnschlussDurchm() { return GetDurchm(); }

private:
    double m_laenge = 0;
    double m_fase = 0;
};

/// Appends the nozzle's length when it has the dimension (same link ID) and, unless
/// AAnschlussDurchm is 0, its connection diameter lies within 4 mm of AAnschlussDurchm.
void AppendGewindeStutzenLaenge(TBauGewindeStutzen& AStutzen, const TCustomDimension& ADimension,
                                double AAnschlussDurchm, std::vector<double>& ALaengen);

/// "Gewindestutzen": the threaded nozzles of a material.
class TBauGewindeStutzenLinkList : public TCustomWSLinkList<TBauGewindeStutzen> {
    NL_OBJECT(TBauGewindeStutzenLinkList, TCustomWSLinkList<TBauGewindeStutzen>)
public:
    using TCustomWSLinkList<TBauGewindeStutzen>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Gewindestutzen"); }
    /// In list order, the length of every nozzle of the thread dimension (and connection
    /// diameter, unless 0) appended; nothing unless ADimension is a thread dimension.
    void FillStutzenLaengen(TCustomDimension* ADimension, double AAnschlussDurchm, std::vector<double>& ALaengen) const;
};

using TBauGewindeStutzenLink = nlib::TNLLink<TBauGewindeStutzen>;
using TSVBauGewindeStutzenLink = nlib::TNLLinkSuperValueT<TBauGewindeStutzen>;

void RegisterTypesOfTDB40BauteilStutzenGewinde();

} // namespace tdb40
