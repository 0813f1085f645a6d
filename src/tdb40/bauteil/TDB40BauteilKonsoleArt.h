#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TNLPoint2dArray.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"

namespace tdb40 {

/// The standing console: a floor stand adjustable between MinHoehe and MaxHoehe carrying one
/// mount, whose offset it passes on.
class TBauStandKonsole : public TBauKonsole {
    NL_OBJECT(TBauStandKonsole, TBauKonsole)
public:
    explicit TBauStandKonsole(nlib::TNLCustomNode* parent = nullptr);
    ~TBauStandKonsole() override;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Kon_StandKonsole; }
    QString GetTypTitle() override;
    /// "MinHoehe - MaxHoehe".
    QString GetMeasurementTitle() override;
    /// The component's values, then "Hmax", "Hmin" and the mount "ASt".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    QString GetPrintTitle() override;
    /// The mount's offset; 0 without mount.
    double GetOffset() override;

    double MaxHoehe() const { return m_maxHoehe; }
    void SetMaxHoehe(double v) { m_maxHoehe = v; }
    double MinHoehe() const { return m_minHoehe; }
    void SetMinHoehe(double v) { m_minHoehe = v; }
    TBauKonsoleAufnahmeLink* AufnahmeLink() const { return m_aufnahmeLink; }

private:
    double m_maxHoehe = 0;
    double m_minHoehe = 0;
    nlib::TNLOwned<TBauKonsoleAufnahmeLink> m_aufnahmeLink;
};

/// The wall console: a bracket of projection Ausladung with a short and a long mount; the
/// short one gives the offset.
class TBauWandKonsole : public TBauKonsole {
    NL_OBJECT(TBauWandKonsole, TBauKonsole)
public:
    explicit TBauWandKonsole(nlib::TNLCustomNode* parent = nullptr);
    ~TBauWandKonsole() override;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Kon_WandKonsole; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    /// The component's values, then "A" and the mounts "AkSt" and "AlSt".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    QString GetPrintTitle() override;
    /// The short mount's offset; 0 without it, whatever the long one.
    double GetOffset() override;

    double Ausladung() const { return m_ausladung; }
    void SetAusladung(double v) { m_ausladung = v; }
    TBauKonsoleAufnahmeLink* AufnahmeKurzLink() const { return m_aufnahmeKurzLink; }
    TBauKonsoleAufnahmeLink* AufnahmeLangLink() const { return m_aufnahmeLangLink; }

private:
    double m_ausladung = 0;
    nlib::TNLOwned<TBauKonsoleAufnahmeLink> m_aufnahmeKurzLink;
    nlib::TNLOwned<TBauKonsoleAufnahmeLink> m_aufnahmeLangLink;
};

/// The wall fixing: a wall bracket of projection Ausladung that may enclose the insulation.
class TBauWandbefestigung : public TBauKonsole {
    NL_OBJECT(TBauWandbefestigung, TBauKonsole)
public:
    using TBauKonsole::TBauKonsole;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Kon_Wandbefestigung; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    QString GetPrintTitle() override;

    double Ausladung() const { return m_ausladung; }
    void SetAusladung(double v) { m_ausladung = v; }
    bool Isolierung() const { return m_isolierung; }
    void SetIsolierung(bool v) { m_isolierung = v; }

private:
    double m_ausladung = 0;
    bool m_isolierung = false;
};

/// The standing console of the hydraulic separator: a bent plate of width Profilbreite with a
/// bottom flange Schenkel1 long, an inclined web and an upper flange Schenkel2 long, B wide and
/// H high overall, s thick on the inner side. It is drawn and built from these dimensions; it
/// has no sized part.
class TBauHYSStehkonsole : public TTDBBauteil {
    NL_OBJECT(TBauHYSStehkonsole, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Konsole; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Kon_HYSStehkonsole; }
    QString GetTypTitle() override;
    /// "H x B x s".
    QString GetMeasurementTitle() override;
    /// The component's values, then "B", "H", "Bs", "Hs", "Bp", "s".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TTDBBauteil::GetGraphic;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection) override;
    using TTDBBauteil::CreateGraphic3D;
    /// The section as a prism of length Profilbreite named by Name, added to AParent; without
    /// AParent the prism is handed back without parent. Not hashed: no two consoles share it.
    bool CreateGraphic3D(nlib::TOCC_Assembly* AParent, nlib::TOCC_Node*& ANode) override;

    /// The outline of the plate's section: (0, 0), (Bs, 0), (B, H - Hs), (B, H), (B - s, H),
    /// (B - s, H - k2), (k1, s), (0, s). A web standing upright (B = Bs) has the angle 90
    /// degrees.
    nlib::TNLPoint2dArray Section() const;

    double Breite() const { return m_breite; }
    void SetBreite(double v) { m_breite = v; }
    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }
    double Schenkel1() const { return m_schenkel1; }
    void SetSchenkel1(double v) { m_schenkel1 = v; }
    double Schenkel2() const { return m_schenkel2; }
    void SetSchenkel2(double v) { m_schenkel2 = v; }
    double Profilbreite() const { return m_profilbreite; }
    void SetProfilbreite(double v) { m_profilbreite = v; }
    double Wandst() const { return m_wandst; }
    void SetWandst(double v) { m_wandst = v; }

private:
    double m_breite = 0;
    double m_hoehe = 0;
    double m_schenkel1 = 0;
    double m_schenkel2 = 0;
    double m_profilbreite = 0;
    double m_wandst = 0;
};

class TBauStandKonsoleLinkList : public TCustomWSLinkList<TBauStandKonsole> {
    NL_OBJECT(TBauStandKonsoleLinkList, TCustomWSLinkList<TBauStandKonsole>)
public:
    using TCustomWSLinkList<TBauStandKonsole>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Standkonsole"); }
};

class TBauWandKonsoleLinkList : public TCustomWSLinkList<TBauWandKonsole> {
    NL_OBJECT(TBauWandKonsoleLinkList, TCustomWSLinkList<TBauWandKonsole>)
public:
    using TCustomWSLinkList<TBauWandKonsole>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Wandkonsole"); }
};

class TBauWandbefestigungLinkList : public TCustomWSLinkList<TBauWandbefestigung> {
    NL_OBJECT(TBauWandbefestigungLinkList, TCustomWSLinkList<TBauWandbefestigung>)
public:
    using TCustomWSLinkList<TBauWandbefestigung>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Wandbefestigung"); }
};

class TBauHYSStehkonsoleLinkList : public TCustomWSLinkList<TBauHYSStehkonsole> {
    NL_OBJECT(TBauHYSStehkonsoleLinkList, TCustomWSLinkList<TBauHYSStehkonsole>)
public:
    using TCustomWSLinkList<TBauHYSStehkonsole>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("HYS-Stehkonsole"); }
};

using TBauHYSStehkonsoleLink = nlib::TNLLink<TBauHYSStehkonsole>;
using TSVBauHYSStehkonsoleLink = nlib::TNLLinkSuperValueT<TBauHYSStehkonsole>;

void RegisterTypesOfTDB40BauteilKonsoleArt();

} // namespace tdb40
