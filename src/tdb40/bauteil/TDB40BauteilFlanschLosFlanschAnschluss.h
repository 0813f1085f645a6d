#pragma once

#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// A collar a loose flange presses against: the tube dimension it fits (owned link), the
/// nominal pressures it serves and the height of its underside above the tube end, where the
/// loose flange's face rests.
class TBauLosflanschAnschluss : public TTDBBauteil {
    NL_OBJECT(TBauLosflanschAnschluss, TTDBBauteil)
public:
    explicit TBauLosflanschAnschluss(nlib::TNLCustomNode* parent = nullptr);
    ~TBauLosflanschAnschluss() override;

    /// "DimName" (nearest tube dimension), "PN06" .. "PN40" (in the set exactly for "Ja"); any
    /// other name goes to the component.
    void ValueImport(const QString& name, const QString& value) override;
    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Flansch; }
    /// None in the base.
    virtual double GetLosflanschOffset() { return 0; }
    double LosflanschOffset() { return GetLosflanschOffset(); }

    TRohrDimensionLink* DimensionLink() const { return m_dimLink; }
    TNenndruecke Nenndruecke() const { return m_nenndruecke; }
    void SetNenndruecke(TNenndruecke v) { m_nenndruecke = v; }
    /// The linked dimension's name; "DN ?" without one.
    QString GetDimName();
    /// The linked dimension's value; 0 without one.
    int32_t GetDimWert();
    QString DimName() { return GetDimName(); }
    int32_t DimWert() { return GetDimWert(); }

private:
    nlib::TNLOwned<TRohrDimensionLink> m_dimLink;
    TNenndruecke m_nenndruecke;
};

/// The flanged collar: the tube end flared outward with bend radius R into a collar plate of
/// diameter DB and thickness sb, H high from the tube end to the face. A linked dimension's
/// diameter stands for the tube; the typed-in one counts only without it.
class TBauBoerdel : public TBauLosflanschAnschluss {
    NL_OBJECT(TBauBoerdel, TBauLosflanschAnschluss)
public:
    using TBauLosflanschAnschluss::TBauLosflanschAnschluss;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Fla_Boerdel; }
    QString GetTypTitle() override;
    /// "%s x %.0f": dimension name and height.
    QString GetMeasurementTitle() override;
    double GetLichtesVolumen() override;
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauLosflanschAnschluss::GetGraphic;
    /// Rings from above and below; from the sides the wall with its flare (arcs at 5-degree
    /// steps) mirrored, and the bore. The size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// H - sb.
    double GetLosflanschOffset() override { return m_hoehe - m_boerdelWandst; }

    double GetRohrDurchm();
    /// Types the diameter in and unlinks the dimension.
    void SetRohrDurchm(double v);
    double RohrDurchm() { return GetRohrDurchm(); }
    double StoredRohrDurchm() const { return m_rohrDurchm; }
    double BoerdelDurchm() const { return m_boerdelDurchm; }
    void SetBoerdelDurchm(double v) { m_boerdelDurchm = v; }
    double BoerdelWandst() const { return m_boerdelWandst; }
    void SetBoerdelWandst(double v) { m_boerdelWandst = v; }
    double RohrWandst() const { return m_rohrWandst; }
    void SetRohrWandst(double v) { m_rohrWandst = v; }
    double Hoehe() const { return m_hoehe; }
    void SetHoehe(double v) { m_hoehe = v; }
    double Radius() const { return m_radius; }
    void SetRadius(double v) { m_radius = v; }

protected:
    void DoChange() override;

private:
    double m_boerdelDurchm = 0;
    double m_rohrDurchm = 0;
    double m_boerdelWandst = 0;
    double m_rohrWandst = 0;
    double m_hoehe = 0;
    double m_radius = 0;
};

/// The plain collar: a flat ring Da x Di, s thick, whose face lies RO above the tube end.
class TBauGlatterBund : public TBauLosflanschAnschluss {
    NL_OBJECT(TBauGlatterBund, TBauLosflanschAnschluss)
public:
    using TBauLosflanschAnschluss::TBauLosflanschAnschluss;

    /// "DurchmAussen", "DurchmInnen", "Dicke", "RohrOffset"; then the collar's keys.
    void ValueImport(const QString& name, const QString& value) override;
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Fla_GlatterBund; }
    QString GetTypTitle() override;
    /// "%s x %.0f": dimension name and thickness.
    QString GetMeasurementTitle() override;
    using TBauLosflanschAnschluss::GetGraphic;
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// RO - s.
    double GetLosflanschOffset() override { return m_rohrOffset - m_dicke; }

    double Durchm() const { return m_durchm; }
    void SetDurchm(double v) { m_durchm = v; }
    double DurchmInnen() const { return m_durchmInnen; }
    void SetDurchmInnen(double v) { m_durchmInnen = v; }
    double Dicke() const { return m_dicke; }
    void SetDicke(double v) { m_dicke = v; }
    double RohrOffset() const { return m_rohrOffset; }
    void SetRohrOffset(double v) { m_rohrOffset = v; }

private:
    double m_durchm = 0;
    double m_durchmInnen = 0;
    double m_dicke = 0;
    double m_rohrOffset = 0;
};

using TBauLosflanschAnschlussLink = nlib::TNLLink<TBauLosflanschAnschluss>;

/// The flanged collars of a loose-flange group ("Bördel").
class TBauBoerdelLinkList : public TCustomWSLinkList<TBauBoerdel> {
    NL_OBJECT(TBauBoerdelLinkList, TCustomWSLinkList<TBauBoerdel>)
public:
    using TCustomWSLinkList<TBauBoerdel>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Bördel"); }
};

/// The plain collars of a loose-flange group ("Glatter Bund").
class TBauGlatterBundLinkList : public TCustomWSLinkList<TBauGlatterBund> {
    NL_OBJECT(TBauGlatterBundLinkList, TCustomWSLinkList<TBauGlatterBund>)
public:
    using TCustomWSLinkList<TBauGlatterBund>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Glatter Bund"); }
};

void RegisterTypesOfTDB40BauteilFlanschLosFlanschAnschluss();

} // namespace tdb40
