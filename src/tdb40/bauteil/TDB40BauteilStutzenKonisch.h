#pragma once

#include "nlib/math/TNLPoint2d.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "nlib/core/TNLOwned.h"

#include <vector>

namespace tdb40 {

/// A turned nozzle body: a tube section of the outer diameter from the base (height 0) up to
/// the cone's start, a cone to the cone diameter at the top (Laenge), and a shoulder below the
/// base (-AnsatzHoehe .. 0). The cone diameter is the linked cone dimension's while one is
/// linked; the cone dimension is the tube base's dimension. Cone angle and tube length are not
/// stored: setting them changes the cone length.
class TBauKonischerStutzen : public TBauCustomRohr {
    NL_OBJECT(TBauKonischerStutzen, TBauCustomRohr)
public:
    explicit TBauKonischerStutzen(nlib::TNLCustomNode* parent = nullptr);
    ~TBauKonischerStutzen() override;

    nlib::TNLCustomLink* GetDimensionLink() const override;
    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Stutzen; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Stu_KonischerStutzen; }
    QString GetTypTitle() override;
    /// "%s x %.0f" of the cone dimension's name and the length; "%.2f x %.0f" of the cone
    /// diameter and the length without cone dimension.
    QString GetMeasurementTitle() override;
    /// The body has no constant section: sections and circumference are 0.
    double GetLichterQuerschnitt() override { return 0; }
    double GetMaterialQuerschnitt() override { return 0; }
    double GetAussenUmfang() override { return 0; }
    double GetLichtesVolumen() override;
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauCustomRohr::CreatePart;
    /// The revolved body; the size is not used.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    nlib::TOCC_Node* CreatePart() override { return CreatePart(0.0); }
    /// The tube's values, then "Dk" (unlinking the cone dimension), "Hk", "H", "f", "Da", "Ha"
    /// and "Stutzen".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauCustomRohr::GetGraphic;
    /// The section for the four sides, discs and rings from above and under; the size is not
    /// used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection) override { return GetGraphic(ADirection, 0.0, 10); }
    double GetDurchmBeiHoehe(double AHoehe) override;

    /// The wire of the revolved body (radius, height), closed on its first point.
    std::vector<nlib::TNLPoint2d> WirePoints();

    TRohrDimensionLink* KonusDimLink() const { return m_konusDimLink; }
    /// The linked cone dimension's diameter, else the typed-in one.
    double GetKonusDurchm() const;
    /// Types the diameter in and unlinks the cone dimension.
    void SetKonusDurchm(double value);
    double GetInnendurchmKonus() const { return GetKonusDurchm() - 2 * Wandst(); }
    void SetInnendurchmKonus(double value) { SetKonusDurchm(value + 2 * Wandst()); }
    double GetRohrlaenge() const { return m_laenge - m_konusLaenge; }
    void SetRohrlaenge(double value) { m_konusLaenge = m_laenge - value; }
    /// Half the opening angle in degrees (negative for a widening cone); 0 for a cone length not
    /// above 1e-4.
    double GetKonuswinkel() const;
    /// The cone length for the angle; ignored outside 0 < angle < 90 and while the cone
    /// diameter is 0. The overall length stays.
    void SetKonuswinkel(double value);

    double KonusDurchm() const { return GetKonusDurchm(); }
    double InnendurchmKonus() const { return GetInnendurchmKonus(); }
    double Rohrlaenge() const { return GetRohrlaenge(); }
    double Konuswinkel() const { return GetKonuswinkel(); }
    double KonusLaenge() const { return m_konusLaenge; }
    void SetKonusLaenge(double v) { m_konusLaenge = v; }
    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }
    double Fase() const { return m_fase; }
    void SetFase(double v) { m_fase = v; }
    double AnsatzDurchm() const { return m_ansatzDurchm; }
    void SetAnsatzDurchm(double v) { m_ansatzDurchm = v; }
    double AnsatzHoehe() const { return m_ansatzHoehe; }
    void SetAnsatzHoehe(double v) { m_ansatzHoehe = v; }
    bool Stutzen() const { return m_stutzen; }
    void SetStutzen(bool v) { m_stutzen = v; }

private:
    nlib::TNLOwned<TRohrDimensionLink> m_konusDimLink;
    double m_konusDurchm = 0;
    double m_konusLaenge = 0;
    double m_laenge = 0;
    double m_fase = 0;
    double m_ansatzDurchm = 0;
    double m_ansatzHoehe = 0;
    bool m_stutzen = false;
};

/// "Konischer Stutzen": the conical nozzles of a material.
class TBauKonischerStutzenLinkList : public TCustomWSLinkList<TBauKonischerStutzen> {
    NL_OBJECT(TBauKonischerStutzenLinkList, TCustomWSLinkList<TBauKonischerStutzen>)
public:
    using TCustomWSLinkList<TBauKonischerStutzen>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Konischer Stutzen"); }
};

void RegisterTypesOfTDB40BauteilStutzenKonisch();

} // namespace tdb40
