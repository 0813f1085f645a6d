#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Types.h"

namespace tdb40 {

/// The radius series a node stands in: the first answer other than -1 of GetSubClass asked
/// with TBogenRadiusTyp, from the node up through its parents; bt2S when none answers.
TBogenRadiusTyp FindBogenRadiusTyp(const nlib::TNLCustomNode* node);

/// A pipe bend of a tube dimension: bend radius on the centre line and the radius series,
/// taken once from the list it is made in. Its volumes and surface are those of the catalogued
/// 90-degree bend, whatever angle it is drawn or built with.
class TBauBogen : public TBauCustomDimRohr {
    NL_OBJECT(TBauBogen, TBauCustomDimRohr)
public:
    /// The series of the nearest ancestor that answers one (bt2S without).
    explicit TBauBogen(nlib::TNLCustomNode* parent = nullptr);

    TBogenRadiusTyp BogenRadiusTyp() const { return m_bogenRadiusTyp; }
    double Radius() const { return m_radius; }
    void SetRadius(double v) { m_radius = v; }

    /// The series for TBogenRadiusTyp; otherwise the material-typed node's answer.
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override;
    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Formteil; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_Bogen; }
    /// "Bogen " + the series text.
    QString GetTypTitle() override;
    /// The tube's title + " R %.1f" of the radius.
    QString GetMeasurementTitle() override;
    /// A quarter torus of the inner diameter.
    double GetLichtesVolumen() override;
    /// The quarter torus of the outer diameter less that of the inner one.
    double GetMaterialVolumen() override;
    /// A quarter of the outer torus surface.
    double GetAussenFlaeche() override;
    using TBauCustomDimRohr::GetGraphic;
    /// Six groups (outer and inner outline, outer and inner circle, wall strips, inner wall
    /// lines) by side, ASize being the bend angle in degrees.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// At 90 degrees.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, int32_t ABrushID) override
    {
        return GetGraphic(ADirection, 90.0, ABrushID);
    }
    /// At 90 degrees with brush 10.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection) override { return GetGraphic(ADirection, 90.0, 10); }
    using TBauCustomDimRohr::CreatePart;
    /// A bend part of diameter, wall, radius and the angle ASize in degrees, named ShortName.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The catalogued 90-degree bend (a tube's 1000 would be read as degrees).
    nlib::TOCC_Node* CreatePart() override { return CreatePart(90.0); }
    /// The dimensioned tube's values, then "R".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    TBogenRadiusTyp m_bogenRadiusTyp;
    double m_radius = 0;
};

/// A bend with two straight legs.
class TBauSonderBogen : public TBauBogen {
    NL_OBJECT(TBauSonderBogen, TBauBogen)
public:
    using TBauBogen::TBauBogen;

    double SchenkelA() const { return m_schenkelA; }
    void SetSchenkelA(double v) { m_schenkelA = v; }
    double SchenkelB() const { return m_schenkelB; }
    void SetSchenkelB(double v) { m_schenkelB = v; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_SonderBogen; }
    /// The bend's values, then "SchenkelA" and "SchenkelB".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    double m_schenkelA = 0;
    double m_schenkelB = 0;
};

/// A tube cut to a catalogued length; the base of reducers, tees and intermediate pipes.
class TBauRohrFix : public TBauCustomDimRohr {
    NL_OBJECT(TBauRohrFix, TBauCustomDimRohr)
public:
    using TBauCustomDimRohr::TBauCustomDimRohr;

    double Laenge() const { return m_laenge; }
    void SetLaenge(double v) { m_laenge = v; }

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Formteil; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_RohrFix; }
    QString GetTypTitle() override;
    /// The tube's title + " x %.0f" of the length.
    QString GetMeasurementTitle() override;
    double GetLichtesVolumen() override { return GetLichterQuerschnitt() * m_laenge; }
    double GetMaterialVolumen() override { return GetMaterialQuerschnitt() * m_laenge; }
    double GetAussenFlaeche() override { return GetAussenUmfang() * m_laenge; }
    using TBauCustomDimRohr::GetGraphic;
    /// The tube drawn at its length with brush 10.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection) override { return GetGraphic(ADirection, m_laenge, 10); }
    /// The dimensioned tube's values, then "H" when the entry has it (older entries carry no
    /// length); a bad number still ends the import.
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    double m_laenge = 0;
};

/// A sleeve: a fixed-length tube of its own kind.
class TBauHuelse : public TBauRohrFix {
    NL_OBJECT(TBauHuelse, TBauRohrFix)
public:
    using TBauRohrFix::TBauRohrFix;
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_Huelse; }
    QString GetTypTitle() override;
};

/// The bends of one radius series; the series is given by the group that makes the list and
/// is not stored.
class TBauBogenLinkList : public TCustomWSLinkList<TBauBogen> {
    NL_OBJECT(TBauBogenLinkList, TCustomWSLinkList<TBauBogen>)
public:
    explicit TBauBogenLinkList(nlib::TNLCustomNode* parent = nullptr) : TCustomWSLinkList<TBauBogen>(parent) {}
    TBauBogenLinkList(nlib::TNLCustomNode* parent, TBogenRadiusTyp bogenRadiusTyp)
        : TCustomWSLinkList<TBauBogen>(parent), m_bogenRadiusTyp(bogenRadiusTyp) {}

    TBogenRadiusTyp BogenRadiusTyp() const { return m_bogenRadiusTyp; }
    /// "Bauart " + the series text.
    QString GetName() override;
    /// The series for TBogenRadiusTyp; otherwise the material-typed list's answer.
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override;

private:
    TBogenRadiusTyp m_bogenRadiusTyp = TBogenRadiusTyp::bt2S;
};

#define TDB40_BOGEN_LIST(Class, Item)                                                            \
    class Class : public TCustomWSLinkList<Item> {                                               \
        NL_OBJECT(Class, TCustomWSLinkList<Item>)                                                \
    public:                                                                                      \
        using TCustomWSLinkList<Item>::TCustomWSLinkList;                                        \
        QString GetName() override;                                                              \
    };

TDB40_BOGEN_LIST(TBauSonderBogenLinkList, TBauSonderBogen)
TDB40_BOGEN_LIST(TBauRohrFixLinkList, TBauRohrFix)
TDB40_BOGEN_LIST(TBauHuelseLinkList, TBauHuelse)
#undef TDB40_BOGEN_LIST

/// "Bogen": the bends of one material branch in three lists, one per radius series.
class TBauBogenGrp : public TCustomWSGrp {
    NL_OBJECT(TBauBogenGrp, TCustomWSGrp)
public:
    explicit TBauBogenGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TBauBogenGrp() override;

    QString GetName() override { return QStringLiteral("Bogen"); }
    int32_t GetCount() const override { return 3; }
    /// S2List, S3List, S5List; none outside.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The list of the series; none for a value outside the series.
    TBauBogenLinkList* GetBogenList(TBogenRadiusTyp ARadiusTyp) const;
    /// The three lists from "\Bauteile\<material>\Rohrformteile\Bögen\Bauart <series>".
    void TDB30Import(TTDB30ImportHandler& importHandler);

    TBauBogenLinkList* S2List() const { return m_s2List; }
    TBauBogenLinkList* S3List() const { return m_s3List; }
    TBauBogenLinkList* S5List() const { return m_s5List; }

private:
    nlib::TNLOwned<TBauBogenLinkList> m_s2List;
    nlib::TNLOwned<TBauBogenLinkList> m_s3List;
    nlib::TNLOwned<TBauBogenLinkList> m_s5List;
};

using TBauBogenLink = nlib::TNLLink<TBauBogen>;

void RegisterTypesOfTDB40BauteilRohrBogen();

} // namespace tdb40
