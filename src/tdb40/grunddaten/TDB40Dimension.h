#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/types/TDB30Import.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <array>

namespace nlib {
class TNLGraphicGroup;
class TOCC_Part;
}

namespace tdb40 {

class TFlanschArmaturNorm;
class TFlanschArmaturNormList;

/// A nominal size of the basic data, held in segment 101 and listed by link. Wert is the size
/// number the lists search and step by (the DN of a tube size, the M size of a metric thread).
class TCustomDimension : public nlib::TNLNode, public ITDB30Importable {
    NL_OBJECT(TCustomDimension, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    uint16_t GetSegmentID() const override { return 101; }

    int32_t Wert() const { return m_wert; }
    void SetWert(int32_t v) { m_wert = v; }
    double Durchm() const { return m_durchm; }
    void SetDurchm(double v) { m_durchm = v; }
    double MinAbst() const { return m_minAbst; }
    void SetMinAbst(double v) { m_minAbst = v; }
    double StandardArmaturHoehe() const { return m_standardArmaturHoehe; }
    void SetStandardArmaturHoehe(double v) { m_standardArmaturHoehe = v; }

    virtual QString GetTitle() { return GetName(); }
    virtual QString GetShortTitle() { return GetTitle(); }
    QString Title() { return GetTitle(); }
    QString ShortTitle() { return GetShortTitle(); }

    /// "Dim", "RohrD", "MinAbst".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    int32_t m_wert = 0;
    double m_durchm = 0;
    double m_minAbst = 0;
    double m_standardArmaturHoehe = 0;
};

/// The flange pressure alias of each nominal pressure of a tube size.
using TFlanschNenndruckAlias = std::array<TNenndruckTyp, 6>;
NL_DECLARE_TYPE(TFlanschNenndruckAlias)

/// A tube size: its series, the groove data, the valve standards and the flange pressure
/// aliases (a new size holds the identity, every pressure its own alias).
class TRohrDimension : public TCustomDimension {
    NL_OBJECT(TRohrDimension, TCustomDimension)
public:
    explicit TRohrDimension(nlib::TNLCustomNode* parent = nullptr);
    ~TRohrDimension() override;

    /// "DN %d/%s" with Wert and "R1" or "R2".
    QString GetName() override;
    /// "DN %d" with Wert.
    QString GetShortTitle() override;

    TRohrDimReihe Reihe() const { return m_reihe; }
    void SetReihe(TRohrDimReihe v) { m_reihe = v; }
    double Dichtungssitz() const { return m_dichtungssitz; }
    void SetDichtungssitz(double v) { m_dichtungssitz = v; }
    double Nutbreite() const { return m_nutbreite; }
    void SetNutbreite(double v) { m_nutbreite = v; }
    double Nuttiefe() const { return m_nuttiefe; }
    void SetNuttiefe(double v) { m_nuttiefe = v; }
    /// Durchm - 2 x Nuttiefe; writing d sets Nuttiefe to (Durchm - d) / 2.
    double NutDurchm() const { return Durchm() - 2 * m_nuttiefe; }
    void SetNutDurchm(double d) { m_nuttiefe = (Durchm() - d) / 2; }
    double MinWandst() const { return m_minWandst; }
    void SetMinWandst(double v) { m_minWandst = v; }

    TFlanschArmaturNormList* ArmaturNormList() const { return m_armaturNormList; }
    TFlanschArmaturNorm* ArmaturNormF1() const;
    TFlanschArmaturNorm* ArmaturNormF4() const;
    TFlanschArmaturNorm* ArmaturNormK1() const;

    /// The alias stored for the pressure; pnNone means no flange at that pressure.
    TNenndruckTyp GetFlanschNenndruckAlias(TNenndruckTyp nenndruck) const
    {
        return m_flanschNenndruckAlias[size_t(nenndruck)];
    }
    /// The alias properties PN06Alias ... PN40Alias, by the pressure's ordinal.
    TNenndruckTyp GetAlias(int index) const { return m_flanschNenndruckAlias[size_t(index)]; }
    void SetAlias(int index, TNenndruckTyp alias) { m_flanschNenndruckAlias[size_t(index)] = alias; }

    /// The common values, then "Dichtungsitz", "Nutbreite", "Nuttiefe", "MinWandstaerke".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    TRohrDimReihe m_reihe = TRohrDimReihe::rdrReihe1;
    double m_dichtungssitz = 0;
    double m_nutbreite = 0;
    double m_nuttiefe = 0;
    double m_minWandst = 0;
    nlib::TNLOwned<TFlanschArmaturNormList> m_armaturNormList;
    TFlanschNenndruckAlias m_flanschNenndruckAlias;
};

/// A pipe thread size.
class TGewindeDimension : public TCustomDimension {
    NL_OBJECT(TGewindeDimension, TCustomDimension)
public:
    using TCustomDimension::TCustomDimension;

    double AussenDurchm() const { return m_aussenDurchm; }
    void SetAussenDurchm(double v) { m_aussenDurchm = v; }
    double KernDurchm() const { return m_kernDurchm; }
    void SetKernDurchm(double v) { m_kernDurchm = v; }
    double FlankenDurchm() const { return m_flankenDurchm; }
    void SetFlankenDurchm(double v) { m_flankenDurchm = v; }
    double Steigung() const { return m_steigung; }
    void SetSteigung(double v) { m_steigung = v; }
    /// Threads per inch: 25.4 / Steigung rounded half to even; 0 for a pitch of 0 or one that
    /// gives no count in the integer range (the pitch's condition reports such values).
    int32_t Gangzahl() const;
    double GewindeTiefe() const { return m_gewindeTiefe; }
    void SetGewindeTiefe(double v) { m_gewindeTiefe = v; }
    double NutzbareGewindeLaenge() const { return m_nutzbareGewindeLaenge; }
    void SetNutzbareGewindeLaenge(double v) { m_nutzbareGewindeLaenge = v; }
    double Bezugsebene() const { return m_bezugsebene; }
    void SetBezugsebene(double v) { m_bezugsebene = v; }

    /// The outer thread drawn with the usable thread length; the caller owns the group.
    nlib::TNLGraphicGroup* GetGraphicAussen(nlib::TNLSight ADirection);
    /// Seen from above or under: the core circle's arc from 260 to 150 degrees (the open quarter
    /// marks a thread); from the sides: the open outline of radius KernDurchm / 2 down to
    /// -ALaenge; nothing for no view. The caller owns the group.
    nlib::TNLGraphicGroup* GetGraphicAussen(nlib::TNLSight ADirection, double ALaenge);
    /// As the outer thread, but the side outline has the radius AussenDurchm / 2.
    nlib::TNLGraphicGroup* GetGraphicInnen(nlib::TNLSight ADirection, double ALaenge);
    /// A new thread part (TThreadPart) of the outer thread at the end of a length ALaenge,
    /// named after the dimension: Diameter Durchm + 0.2, Length NutzbareGewindeLaenge, Pitch
    /// Steigung, ConeRatio 0.0625, placed at Z = ALaenge - NutzbareGewindeLaenge. The caller
    /// owns it.
    nlib::TOCC_Part* CreateGraphic3DAussen(double ALaenge);
    /// A new thread part of the inner thread over a length ALaenge, named after the dimension:
    /// Diameter KernDurchm - 0.2, Length ALaenge, Pitch Steigung, no cone, not moved. The
    /// caller owns it.
    nlib::TOCC_Part* CreateGraphic3DInnen(double ALaenge);

    /// The common values, then "Name", "D", "D1", "D2", "P", "H1".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    double m_aussenDurchm = 0;
    double m_kernDurchm = 0;
    double m_flankenDurchm = 0;
    double m_steigung = 0;
    double m_gewindeTiefe = 0;
    double m_nutzbareGewindeLaenge = 0;
    double m_bezugsebene = 0;
};

/// A press-fitting size.
class TPressfDimension : public TCustomDimension {
    NL_OBJECT(TPressfDimension, TCustomDimension)
public:
    using TCustomDimension::TCustomDimension;

    double Einpresstiefe() const { return m_einpresstiefe; }
    void SetEinpresstiefe(double v) { m_einpresstiefe = v; }

    /// The common values, then "Name", "Einpresstiefe".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    double m_einpresstiefe = 0;
};

/// A metric ISO thread, named "M %d" after its Wert.
class TMetrischDimension : public TCustomDimension {
    NL_OBJECT(TMetrischDimension, TCustomDimension)
public:
    using TCustomDimension::TCustomDimension;
    QString GetName() override;
};

/// What every dimension list answers, whatever the class of its dimensions: the group hands
/// out its lists through it by nozzle type.
class IDimensionList {
public:
    /// The nearest size by |Wert - wert| (below 1000000), the first of equally near ones;
    /// none for an empty list.
    virtual TCustomDimension* FindDim(int32_t wert) const = 0;
    /// The Wert of the first dimension in list order above `dimWert`; unchanged when none is.
    virtual void IncDimWert(int32_t& dimWert) const = 0;
    /// The Wert of the last dimension in list order below `dimWert`; unchanged when none is.
    virtual void DecDimWert(int32_t& dimWert) const = 0;
    virtual nlib::TNLCustomListNode* ListNode() = 0;

protected:
    ~IDimensionList() = default;
};

// The list walks, over the dimensions a list node holds (entries of other classes are passed).
TCustomDimension* FindDimIn(const nlib::TNLCustomNode& list, int32_t wert, const TRohrDimReihe* reihe);
void IncDimWertIn(const nlib::TNLCustomNode& list, int32_t& dimWert);
void DecDimWertIn(const nlib::TNLCustomNode& list, int32_t& dimWert);

/// A list of linked dimensions of class T. The walks rely on the list's order, not on sorting.
template<class T>
class TDimensionList : public nlib::TNLLinkListNode<T>, public IDimensionList {
    NL_TEMPLATE_OBJECT(TDimensionList, nlib::TNLLinkListNode<T>)
public:
    using nlib::TNLLinkListNode<T>::TNLLinkListNode;

    T* FindDim(int32_t wert) const override { return static_cast<T*>(FindDimIn(*this, wert, nullptr)); }
    void IncDimWert(int32_t& dimWert) const override { IncDimWertIn(*this, dimWert); }
    void DecDimWert(int32_t& dimWert) const override { DecDimWertIn(*this, dimWert); }
    nlib::TNLCustomListNode* ListNode() override { return this; }
};

using TCustomDimensionList = TDimensionList<TCustomDimension>;

class TRohrDimensionList : public TDimensionList<TRohrDimension> {
    NL_OBJECT(TRohrDimensionList, TDimensionList<TRohrDimension>)
public:
    using TDimensionList<TRohrDimension>::TDimensionList;
    QString GetName() override { return QStringLiteral("Rohr"); }
    /// As FindDim, counting only the sizes of the series; none when the series has none.
    TRohrDimension* FindDimReihe(int32_t wert, TRohrDimReihe reihe) const
    {
        return static_cast<TRohrDimension*>(FindDimIn(*this, wert, &reihe));
    }
};

class TGewindeDimensionList : public TDimensionList<TGewindeDimension> {
    NL_OBJECT(TGewindeDimensionList, TDimensionList<TGewindeDimension>)
public:
    using TDimensionList<TGewindeDimension>::TDimensionList;
    QString GetName() override { return QStringLiteral("Gewinde"); }
};

class TPressfDimensionList : public TDimensionList<TPressfDimension> {
    NL_OBJECT(TPressfDimensionList, TDimensionList<TPressfDimension>)
public:
    using TDimensionList<TPressfDimension>::TDimensionList;
    QString GetName() override { return QStringLiteral("Pressfitting"); }
};

class TMetrischDimensionList : public TDimensionList<TMetrischDimension> {
    NL_OBJECT(TMetrischDimensionList, TDimensionList<TMetrischDimension>)
public:
    using TDimensionList<TMetrischDimension>::TDimensionList;
    QString GetName() override { return QStringLiteral("Metrisches ISO Gewinde"); }
};

using TCustomDimensionLink = nlib::TNLLink<TCustomDimension>;
using TRohrDimensionLink = nlib::TNLLink<TRohrDimension>;
using TGewindeDimensionLink = nlib::TNLLink<TGewindeDimension>;
using TPressfDimensionLink = nlib::TNLLink<TPressfDimension>;
using TMetrischDimensionLink = nlib::TNLLink<TMetrischDimension>;
/// A property value holding one dimension.
using TSVDimensionLink = nlib::TNLLinkSuperValueT<TCustomDimension>;
/// A property value choosing one dimension from a choice list.
using TSVDimensionEnum = nlib::TNLLinkEnumSuperValueT<TCustomDimension>;

/// The dimension group "Dimensionen": one list per kind of size.
class TDimensionGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TDimensionGrp, nlib::TNLCustomNode)
public:
    explicit TDimensionGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TDimensionGrp() override;

    QString GetName() override { return QStringLiteral("Dimensionen"); }
    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TRohrDimensionList* RohrDimensionList() const { return m_rohrDimensionList; }
    TGewindeDimensionList* GewindeDimensionList() const { return m_gewindeDimensionList; }
    TPressfDimensionList* PressfDimensionList() const { return m_pressfDimensionList; }
    TMetrischDimensionList* MetrischDimensionList() const { return m_metrischDimensionList; }

    /// The list that serves a nozzle type (never the metric one); none for the types without
    /// a size.
    IDimensionList* GetDimensionList(TStutzenTyp stutzenTyp) const;

    /// The tube, thread and press-fitting lists from "\Grunddaten\Dimensionen\Rohr",
    /// "...\Gewinde" and "...\Pressfitting"; the metric list is not imported.
    void TDB30Import(TTDB30ImportHandler& importHandler);

private:
    TRohrDimensionList* m_rohrDimensionList;
    TGewindeDimensionList* m_gewindeDimensionList;
    TPressfDimensionList* m_pressfDimensionList;
    TMetrischDimensionList* m_metrischDimensionList;
};

void RegisterTypesOfTDB40Dimension();

} // namespace tdb40
