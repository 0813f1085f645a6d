#pragma once

#include "nlib/math/TNLAngle.h"
#include "nlib/math/TNLLine2d.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Constants.h"

namespace tdb40 {

/// The end-cap kind a node stands in: the first answer other than -1 of GetSubClass asked with
/// TBauEndbodenTyp, from the node up through its parents; ebNone when none answers.
TBauEndbodenTyp FindEndbodenTyp(const nlib::TNLCustomNode* node);

/// Base of every end cap: its kind (taken once from the ancestors when it is made, then
/// stored), plate width and height, wall thickness, test pressure and weld length.
class TBauCustomEBO : public TTDBBauteil {
    NL_OBJECT(TBauCustomEBO, TTDBBauteil)
public:
    explicit TBauCustomEBO(nlib::TNLCustomNode* parent = nullptr);

    TBauEndbodenTyp EndbodenTyp() const { return m_endbodenTyp; }
    double Breite() const { return m_breite; }
    void SetBreite(double v) { m_breite = v; }
    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }
    double Wandst() const { return m_wandst; }
    void SetWandst(double v) { m_wandst = v; }
    /// In bar.
    double Pruefdruck() const { return m_pruefdruck; }
    void SetPruefdruck(double v) { m_pruefdruck = v; }

    /// The kind for TBauEndbodenTyp; otherwise the material-typed node's answer.
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override;
    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Endboden; }
    /// The component's values, then "s" and "MaxDruck".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    /// Weld length in mm; none in this class.
    virtual double GetSchweissLaenge() { return 0; }
    double SchweissLaenge() { return GetSchweissLaenge(); }

private:
    TBauEndbodenTyp m_endbodenTyp;
    double m_breite = 0;
    double m_hoehe = 0;
    double m_wandst = 0;
    double m_pruefdruck = 0;
};

/// An end cap of a round-tube chamber: the tube's outer diameter and the nozzle intersection
/// the dished heads answer.
class TBauCustomRundrohrEBO : public TBauCustomEBO {
    NL_OBJECT(TBauCustomRundrohrEBO, TBauCustomEBO)
public:
    using TBauCustomEBO::TBauCustomEBO;

    double Durchmesser() const { return m_durchmesser; }
    void SetDurchmesser(double v) { m_durchmesser = v; }

    /// How far the head reaches beyond the tube's end: the stored width here; a kind that
    /// computes its height answers with that.
    virtual double Tiefe() const { return Breite(); }
    /// The circumferential seam: Durchmesser x pi.
    double GetSchweissLaenge() override;
    /// None in this class (the torispherical head answers it).
    virtual double ObsoletGetStutzenOffset(double AStutzenDurchm) { return 0; }
    /// The chord at which a nozzle meets the head: both points (0, 0) and angle 0 in this
    /// class, and true.
    virtual bool GetIntersection(double ARelYOff, double ADurchm, nlib::TNLLine2d& ALine, nlib::TNLAngle& AAngle);

private:
    double m_durchmesser = 0;
};

/// The answer of an end-cap list to the sub-class query (shared by every instance).
int32_t EndbodenListSubClass(TBauEndbodenTyp typ, TWerkstoffTyp werkstoffTyp, const nlib::TypeInfo& subClassType);

/// The list of one end-cap kind: material-typed, named after the kind, kind stored; it answers
/// its kind also when that is ebNone.
/// Instances: include tdb40/bauteil/TDB40BauteilEndbodenRtti.h in one .cpp and write the
/// instances it names there.
template<class T>
class TCustomEBOLinkList : public TCustomWSLinkList<T> {
    NL_TEMPLATE_OBJECT(TCustomEBOLinkList, TCustomWSLinkList<T>)
public:
    explicit TCustomEBOLinkList(nlib::TNLCustomNode* parent = nullptr) : TCustomWSLinkList<T>(parent) {}
    TCustomEBOLinkList(nlib::TNLCustomNode* parent, TBauEndbodenTyp endbodenTyp)
        : TCustomWSLinkList<T>(parent), m_endbodenTyp(endbodenTyp) {}

    TBauEndbodenTyp EndbodenTyp() const { return m_endbodenTyp; }
    QString GetName() override { return BauEndbodenTypText(m_endbodenTyp); }
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override
    {
        return EndbodenListSubClass(m_endbodenTyp, this->WerkstoffTyp(), subClassType);
    }

private:
    TBauEndbodenTyp m_endbodenTyp = TBauEndbodenTyp::ebNone;
};

using TBauCustomEBOLink = nlib::TNLLink<TBauCustomEBO>;
using TBauCustomRundrohrEBOLink = nlib::TNLLink<TBauCustomRundrohrEBO>;

// Solid geometry of end caps, fittings, nozzle parts and flanges: lengths in mm, results in
// mm² or mm³. No checks: every formula is a product (the cone's radicand is a sum of squares).
double CalcQuaderVolumen(double a, double b, double c);
/// (d/2)² pi.
double CalcKreisFlaeche(double d);
/// As the one-argument form; the second argument is not used.
double CalcKreisFlaeche(double d, double x);
/// d pi l.
double CalcMantelFlaeche(double d, double l);
double CalcZylinderVolumen(double d, double l);
/// Mantle and both ends.
double CalcZylinderOberflaeche(double d, double l);
/// h pi/3 ((d1/2)² + d1 d2/4 + (d2/2)²).
double CalcKegelstumpfVolumen(double d1, double d2, double h);
/// pi (d1 + d2)/2 sqrt(h² + ((d1 - d2)/2)²).
double CalcKegelstumpfMantel(double d1, double d2, double h);
/// The full torus of centre-line radius R and tube diameter d: 2 pi² R (d/2)².
double CalcTorusVolumen(double R, double d);
/// 4 pi² R d/2.
double CalcTorusOberflaeche(double R, double d);

void RegisterTypesOfTDB40BauteilEndboden();

} // namespace tdb40
