#pragma once

#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"

#include <vector>

namespace nlib {
struct TNLPoint2d;
}

namespace tdb40 {

/// A conical threaded nozzle: from the bottom an optional shoulder (below 0), a pipe of its
/// own diameter and wall up to Lr, a cone up to the thread start h, and the threaded end of
/// the thread's diameter up to Laenge. Lr = Laenge - GewindeLaenge - KonusLaenge, h = Laenge -
/// GewindeLaenge; the cone angle, pipe length and pipe bore are not stored but set through
/// KonusLaenge and RohrDurchm.
class TBauGewindeStutzenKonisch : public TBauGewindeStutzen {
    NL_OBJECT(TBauGewindeStutzenKonisch, TBauGewindeStutzen)
public:
    using TBauGewindeStutzen::TBauGewindeStutzen;

    double GewindeLaenge() const { return m_gewindeLaenge; }
    void SetGewindeLaenge(double v) { m_gewindeLaenge = v; }
    double KonusLaenge() const { return m_konusLaenge; }
    void SetKonusLaenge(double v) { m_konusLaenge = v; }
    double RohrDurchm() const { return m_rohrDurchm; }
    void SetRohrDurchm(double v) { m_rohrDurchm = v; }
    double RohrWandst() const { return m_rohrWandst; }
    void SetRohrWandst(double v) { m_rohrWandst = v; }
    double AnsatzDurchm() const { return m_ansatzDurchm; }
    void SetAnsatzDurchm(double v) { m_ansatzDurchm = v; }
    double AnsatzLaenge() const { return m_ansatzLaenge; }
    void SetAnsatzLaenge(double v) { m_ansatzLaenge = v; }

    /// RohrDurchm - 2 RohrWandst.
    double GetRohrInnenDurchm() const { return m_rohrDurchm - 2 * m_rohrWandst; }
    /// RohrDurchm := value + 2 RohrWandst.
    void SetRohrInnenDurchm(double value) { m_rohrDurchm = value + 2 * m_rohrWandst; }
    /// Lr.
    double GetRohrlaenge() const { return Laenge() - m_gewindeLaenge - m_konusLaenge; }
    /// KonusLaenge := Laenge - GewindeLaenge - value.
    void SetRohrlaenge(double value) { m_konusLaenge = Laenge() - m_gewindeLaenge - value; }
    /// Degrees; 0 for a cone length not above 1e-4.
    double GetKonuswinkel() const;
    /// KonusLaenge from the angle; ignored outside 0 < value < 90 and while Durchm is 0.
    void SetKonuswinkel(double value);
    /// True when both the shoulder's diameter and its length are above 0.
    bool HatAnsatz() const { return m_ansatzDurchm > 0 && m_ansatzLaenge > 0; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Stu_GewindeStutzenKonisch; }
    QString GetTypTitle() override { return QStringLiteral("Konischer Stutzen"); }
    /// "%s x %.0f" of thread name and length; without thread "%.2f x %.0f" of Durchm and length.
    QString GetMeasurementTitle() override;
    double GetLichtesVolumen() override;
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauGewindeStutzen::CreatePart;
    /// An assembly named ShortName: the revolved outline (turned upright) and, with a thread,
    /// the thread part "Gewinde" from h on. The size is not used.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    using TBauGewindeStutzen::GetGraphic;
    /// Discs and ring lines from above and under, the outline, bore and outer thread from the
    /// sides; the size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// Shoulder, pipe, cone (linear), threaded end; 0 below the shoulder and above Laenge.
    double GetDurchmBeiHoehe(double AHoehe) override;
    /// The shoulder's diameter when there is a shoulder, else RohrDurchm.
    double GetAnschlussDurchm() override { return HatAnsatz() ? m_ansatzDurchm : m_rohrDurchm; }

    double RohrInnenDurchm() const { return GetRohrInnenDurchm(); }
    double Rohrlaenge() const { return GetRohrlaenge(); }
    double Konuswinkel() const { return GetKonuswinkel(); }

private:
    /// The right half of the section from the bottom round to the bore's foot; the shoulder's
    /// points only when there is a shoulder, so no edge runs back on itself.
    std::vector<nlib::TNLPoint2d> Umriss() const;

    double m_gewindeLaenge = 0;
    double m_konusLaenge = 0;
    double m_rohrDurchm = 0;
    double m_rohrWandst = 0;
    double m_ansatzDurchm = 0;
    double m_ansatzLaenge = 0;
};

/// "Gewindestutzen konisch": the conical threaded nozzles of a material.
class TBauGewindeStutzenKonischLinkList : public TCustomWSLinkList<TBauGewindeStutzenKonisch> {
    NL_OBJECT(TBauGewindeStutzenKonischLinkList, TCustomWSLinkList<TBauGewindeStutzenKonisch>)
public:
    using TCustomWSLinkList<TBauGewindeStutzenKonisch>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Gewindestutzen konisch"); }
    /// In list order, the length of every nozzle of the dimension (and connection diameter,
    /// unless 0) appended; nothing for no dimension.
    void FillStutzenLaengen(TCustomDimension* ADimension, double AAnschlussDurchm, std::vector<double>& ALaengen) const;
};

void RegisterTypesOfTDB40BauteilStutzenGewindeKonisch();

} // namespace tdb40
