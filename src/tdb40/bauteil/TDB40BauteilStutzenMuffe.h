#pragma once

#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"

namespace tdb40 {

/// A weld-on socket: a short tube with an inner thread. Its measures are the inner diameter
/// (the thread's core diameter while a thread is linked, else its own) and the wall; the outer
/// diameter follows from them, so setting it moves only the wall.
class TBauMuffe : public TBauCustomGewindeRohr {
    NL_OBJECT(TBauMuffe, TBauCustomGewindeRohr)
public:
    using TBauCustomGewindeRohr::TBauCustomGewindeRohr;

    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }
    bool DIN() const { return m_din; }
    void SetDIN(bool v) { m_din = v; }

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Stutzen; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Stu_Muffe; }
    QString GetTypTitle() override { return QStringLiteral("Muffe"); }
    /// "%s x %.0f" of the thread's name (empty without) and the length.
    QString GetMeasurementTitle() override;
    double GetLichtesVolumen() override { return GetLichterQuerschnitt() * m_laenge; }
    double GetMaterialVolumen() override { return GetMaterialQuerschnitt() * m_laenge; }
    double GetAussenFlaeche() override { return GetAussenUmfang() * m_laenge; }
    using TBauCustomGewindeRohr::CreatePart;
    /// An assembly named ShortName: the tube part "Muffe" over the length and, with a thread,
    /// the inner thread over the same length. The size is not used.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The tube's values ("D", "s"), then "H" and, when present, "DIN". The entry's wall
    /// stays and the inner diameter is what it leaves of "D", so the outer diameter reads "D".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauCustomGewindeRohr::GetGraphic;
    /// The threaded tube's drawing over the length; the size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// InnenDurchm + 2 Wandst.
    double GetDurchm() const override { return GetInnenDurchm() + 2 * Wandst(); }
    /// Wandst := (value - InnenDurchm) / 2.
    void SetDurchm(double value) override { SetWandst((value - GetInnenDurchm()) / 2); }
    /// The thread's core diameter while one is linked, else the own inner diameter.
    double GetInnenDurchm() const override;
    /// The own inner diameter; the thread link is emptied.
    void SetInnenDurchm(double value) override;
    /// The inner thread over the whole length; none without thread.
    nlib::TNLGraphicGroup* GetGewindeGraphic(nlib::TNLSight ADirection) override;

protected:
    /// A linked thread replaces the own inner diameter.
    void DoChange() override;

private:
    double m_innenDurchm = 0;
    double m_laenge = 0;
    bool m_din = false;
};

/// "Muffe": the sockets of a material.
class TBauMuffeLinkList : public TCustomWSLinkList<TBauMuffe> {
    NL_OBJECT(TBauMuffeLinkList, TCustomWSLinkList<TBauMuffe>)
public:
    using TCustomWSLinkList<TBauMuffe>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Muffe"); }
};

using TBauMuffeLink = nlib::TNLLink<TBauMuffe>;
using TSVBauMuffeLink = nlib::TNLLinkSuperValueT<TBauMuffe>;
using TSVBauMuffeEnum = nlib::TNLLinkEnumSuperValueT<TBauMuffe>;

void RegisterTypesOfTDB40BauteilStutzenMuffe();

} // namespace tdb40
