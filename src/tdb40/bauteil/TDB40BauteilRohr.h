#pragma once

#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace nlib {
class TNLCustomLink;
}

namespace tdb40 {

/// Base of every tube-shaped component of circular section: outer diameter (its own while no
/// dimension supplies one) and wall thickness, the ring section, the standard tube drawing
/// standing on the origin along +Y, the drawing of a tube joined to a cylindrical chamber and
/// the tube part. Subclasses link the dimension.
class TBauCustomRohr : public TTDBBauteil {
    NL_OBJECT(TBauCustomRohr, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    /// The link of the component's dimension; none in this class.
    virtual nlib::TNLCustomLink* GetDimensionLink() const { return nullptr; }
    virtual double GetDurchm() const { return m_durchm; }
    virtual void SetDurchm(double value) { m_durchm = value; }
    /// Durchm - 2 Wandst.
    virtual double GetInnenDurchm() const { return GetDurchm() - 2 * m_wandst; }
    /// Durchm := value + 2 Wandst.
    virtual void SetInnenDurchm(double value) { SetDurchm(value + 2 * m_wandst); }

    double Durchm() const { return GetDurchm(); }
    double InnenDurchm() const { return GetInnenDurchm(); }
    double Wandst() const { return m_wandst; }
    void SetWandst(double v) { m_wandst = v; }
    /// The linked dimension; none without.
    TCustomDimension* Dimension() const;
    /// The link ID stored in the dimension link; 0 without.
    int64_t DimensionID() const;
    /// The dimension's nominal value; 0 without dimension.
    int32_t DimWert() const;
    /// The dimension's name; empty without dimension.
    QString DimName() const;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Rohr; }
    /// "Ø %.2f x %.2f" of diameter and wall thickness.
    QString GetMeasurementTitle() override;
    double GetSaegeLaenge() override { return GetDurchm(); }
    double GetLichterQuerschnitt() override;
    double GetMaterialQuerschnitt() override;
    double GetAussenUmfang() override;
    double GetDurchmBeiHoehe(double) override { return GetDurchm(); }
    using TTDBBauteil::CreatePart;
    /// A tube part (diameter, length ASize, wall thickness) named ShortName.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// 1000 mm long.
    nlib::TOCC_Node* CreatePart() override { return CreatePart(1000.0); }
    /// The component's values, then "D" (through SetDurchm) and "s".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TTDBBauteil::GetGraphic;
    /// Side views: the two walls (material brush) and the bore (ABrushID) from 0 up to ASize;
    /// above and under: the outer and the inner circle; no view: two empty groups.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// Drawn 4 x D long with brush 10.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection) override { return GetGraphic(ADirection, 4 * GetDurchm(), 10); }
    /// The tube joined to a cylindrical chamber of outer diameter AKammerDurchm and wall
    /// AKammerWandst, by connection type; none for None. A tube passed through but wider than
    /// the chamber's inside reaches down to the chamber's centre line.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID,
                                      TRundrohrAnschlussTyp ARundrohrAnschlussTyp, double AKammerDurchm,
                                      double AKammerWandst);

private:
    double m_durchm = 0;
    double m_wandst = 0;
};

/// A tube of a tube dimension: the dimension's diameter rules while it is linked; an explicit
/// diameter breaks the link, and a linked dimension clears the own diameter at the next change.
class TBauCustomDimRohr : public TBauCustomRohr {
    NL_OBJECT(TBauCustomDimRohr, TBauCustomRohr)
public:
    explicit TBauCustomDimRohr(nlib::TNLCustomNode* parent = nullptr);
    ~TBauCustomDimRohr() override;

    TRohrDimensionLink* DimLink() const { return m_dimLink; }
    nlib::TNLCustomLink* GetDimensionLink() const override;
    double GetDurchm() const override;
    /// The own diameter, then the dimension link emptied.
    void SetDurchm(double value) override;
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Rhr_Rohr; }
    /// The dimension's name and a blank ahead of the tube title while a dimension is linked.
    QString GetMeasurementTitle() override;
    /// The tube's values, then "DimensionID".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    /// The reference under `name` when it names a tube dimension of this import; else none.
    static TRohrDimension* ImportRohrDim(TTDB30ImportHandler& importHandler, const QString& name);

protected:
    void DoChange() override;

private:
    nlib::TNLOwned<TRohrDimensionLink> m_dimLink;
};

/// A stock tube with the longest length supplied.
class TBauRohr : public TBauCustomDimRohr {
    NL_OBJECT(TBauRohr, TBauCustomDimRohr)
public:
    using TBauCustomDimRohr::TBauCustomDimRohr;
    double MaxProfilLaenge() const { return m_maxProfilLaenge; }
    void SetMaxProfilLaenge(double v) { m_maxProfilLaenge = v; }
    /// The grid shows the computed sections for a tube with a diameter.
    bool RTTI_Visible_LichterQuerschnitt() const { return GetDurchm() > 0; }

private:
    double m_maxProfilLaenge = 0;
};

/// A stock tube that may serve for special consoles.
class TBauCustomSonderkonsoleRohr : public TBauRohr {
    NL_OBJECT(TBauCustomSonderkonsoleRohr, TBauRohr)
public:
    using TBauRohr::TBauRohr;
    bool Sonderkonsole() const { return m_sonderkonsole; }
    void SetSonderkonsole(bool v) { m_sonderkonsole = v; }
    /// The dimensioned tube's values, then "SonderKonsole".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    bool m_sonderkonsole = false;
};

#define TDB40_ROHR_KIND(Class, Parent, Typ)                                                      \
    class Class : public Parent {                                                                \
        NL_OBJECT(Class, Parent)                                                                 \
    public:                                                                                      \
        using Parent::Parent;                                                                    \
        Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Typ; }            \
        QString GetTypTitle() override;                                                          \
    };

TDB40_ROHR_KIND(TBauNahtlosStahlRohr, TBauCustomSonderkonsoleRohr, Rhr_NahtlosStahlRohr)
TDB40_ROHR_KIND(TBauGeschwStahlRohr, TBauCustomSonderkonsoleRohr, Rhr_GeschwStahlRohr)
TDB40_ROHR_KIND(TBauEdelstahlRohr, TBauCustomSonderkonsoleRohr, Rhr_EdelstahlRohr)
TDB40_ROHR_KIND(TBauKesselRohr, TBauRohr, Rhr_KesselRohr)
TDB40_ROHR_KIND(TBauStWKesselRohr, TBauRohr, Rhr_StWKesselRohr)
TDB40_ROHR_KIND(TBauSonderRohr, TBauRohr, Rhr_SonderRohr)
TDB40_ROHR_KIND(TBauZuganker, TBauRohr, Rhr_Zuganker)
#undef TDB40_ROHR_KIND

/// A press-fitting tube: the diameter of its press-fitting dimension.
class TBauPressfitting : public TBauCustomRohr {
    NL_OBJECT(TBauPressfitting, TBauCustomRohr)
public:
    explicit TBauPressfitting(nlib::TNLCustomNode* parent = nullptr);
    ~TBauPressfitting() override;

    double MaxProfilLaenge() const { return m_maxProfilLaenge; }
    void SetMaxProfilLaenge(double v) { m_maxProfilLaenge = v; }
    TPressfDimensionLink* DimLink() const { return m_dimLink; }
    nlib::TNLCustomLink* GetDimensionLink() const override;
    double GetDurchm() const override;
    void SetDurchm(double value) override;
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Rhr_Pressfitting; }
    QString GetTypTitle() override { return QStringLiteral("Pressfitting"); }
    QString GetMeasurementTitle() override;

protected:
    void DoChange() override;

private:
    double m_maxProfilLaenge = 0;
    nlib::TNLOwned<TPressfDimensionLink> m_dimLink;
};

#define TDB40_ROHR_LIST(Class, Item)                                                             \
    class Class : public TCustomWSLinkList<Item> {                                               \
        NL_OBJECT(Class, TCustomWSLinkList<Item>)                                                \
    public:                                                                                      \
        using TCustomWSLinkList<Item>::TCustomWSLinkList;                                        \
        QString GetName() override;                                                              \
    };

TDB40_ROHR_LIST(TBauNahtlosStahlRohrLinkList, TBauNahtlosStahlRohr)
TDB40_ROHR_LIST(TBauKesselRohrLinkList, TBauKesselRohr)
TDB40_ROHR_LIST(TBauStWKesselRohrLinkList, TBauStWKesselRohr)
TDB40_ROHR_LIST(TBauGeschwStahlRohrLinkList, TBauGeschwStahlRohr)
TDB40_ROHR_LIST(TBauSonderRohrLinkList, TBauSonderRohr)
TDB40_ROHR_LIST(TBauZugankerLinkList, TBauZuganker)
TDB40_ROHR_LIST(TBauEdelstahlRohrLinkList, TBauEdelstahlRohr)
TDB40_ROHR_LIST(TBauPressfittingLinkList, TBauPressfitting)
#undef TDB40_ROHR_LIST

using TBauCustomRohrLink = nlib::TNLLink<TBauCustomRohr>;
using TSVBauCustomRohrLink = nlib::TNLLinkSuperValueT<TBauCustomRohr>;
using TBauRohrLink = nlib::TNLLink<TBauRohr>;
using TSVBauRohrLink = nlib::TNLLinkSuperValueT<TBauRohr>;
using TSVBauRohrEnum = nlib::TNLLinkEnumSuperValueT<TBauRohr>;
using TBauZugankerLink = nlib::TNLLink<TBauZuganker>;
using TBauPressfittingLink = nlib::TNLLink<TBauPressfitting>;

void RegisterTypesOfTDB40BauteilRohr();

} // namespace tdb40
