#pragma once

#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

/// An execution of a manifold: besides its test pressure, the one reached with tie rods, their
/// spacing and the tie-rod part. Named "neue Ausführung" when made; held in segment 111.
class TVerteilerAusf : public TCustomAusf {
    NL_OBJECT(TVerteilerAusf, TCustomAusf)
public:
    explicit TVerteilerAusf(nlib::TNLCustomNode* parent = nullptr);
    ~TVerteilerAusf() override;

    uint16_t GetSegmentID() const override { return 111; }
    /// The test pressure when it is strictly greater than the one with tie rods, else that one.
    double GetMaxPruefDruck() const override;

    double PruefdruckZA() const { return m_pruefdruckZA; }
    void SetPruefdruckZA(double v) { m_pruefdruckZA = v; }
    double ZugankerAbstand() const { return m_zugankerAbstand; }
    void SetZugankerAbstand(double v) { m_zugankerAbstand = v; }
    TBauZugankerLink* ZugankerLink() const { return m_zugankerLink; }
    /// The name, as the inspector shows it.
    QString Bezeichnung() { return GetName(); }
    void SetBezeichnung(const QString& v) { SetName(v); }

private:
    double m_pruefdruckZA = 0;
    double m_zugankerAbstand = 0;
    nlib::TNLOwned<TBauZugankerLink> m_zugankerLink;
};

/// The kinds of manifold executions differ in the chamber list their child factory makes.
#define TDB40_VERTEILER_AUSF_KIND(Class)                                                         \
    class Class : public TVerteilerAusf {                                                        \
        NL_OBJECT(Class, TVerteilerAusf)                                                         \
    public:                                                                                      \
        using TVerteilerAusf::TVerteilerAusf;                                                    \
        nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;                     \
    };

/// Single-chamber distributor: one square chamber.
TDB40_VERTEILER_AUSF_KIND(TEinkammerAusf)
/// Double-chamber distributor: C profile with partition plate, C profile.
TDB40_VERTEILER_AUSF_KIND(TDoppelkammerAusf)
/// Typ Q distributor: two square chambers.
TDB40_VERTEILER_AUSF_KIND(TTypQAusf)
#undef TDB40_VERTEILER_AUSF_KIND

/// Round-tube distributor: one tube chamber.
class TRundrohrAusf : public TVerteilerAusf {
    NL_OBJECT(TRundrohrAusf, TVerteilerAusf)
public:
    using TVerteilerAusf::TVerteilerAusf;
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;

    TRohrTyp RohrTyp() const { return m_rohrTyp; }
    void SetRohrTyp(TRohrTyp v) { m_rohrTyp = v; }

private:
    TRohrTyp m_rohrTyp = TRohrTyp::rtNone;
};

/// Round-tube Q distributor: two tube chambers.
class TRundrohrQAusf : public TVerteilerAusf {
    NL_OBJECT(TRundrohrQAusf, TVerteilerAusf)
public:
    using TVerteilerAusf::TVerteilerAusf;
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;

    TRohrTyp RohrTyp() const { return m_rohrTyp; }
    void SetRohrTyp(TRohrTyp v) { m_rohrTyp = v; }

private:
    TRohrTyp m_rohrTyp = TRohrTyp::rtNone;
};

/// The execution lists of the distributor kinds, each "Ausführungen".
#define TDB40_VERTEILER_AUSF_LIST(Class, Item)                                                   \
    class Class : public nlib::TNLLinkListNode<Item> {                                          \
        NL_OBJECT(Class, nlib::TNLLinkListNode<Item>)                                           \
    public:                                                                                      \
        using nlib::TNLLinkListNode<Item>::TNLLinkListNode;                                     \
        QString GetName() override;                                                              \
    };

TDB40_VERTEILER_AUSF_LIST(TEinkammerAusfLinkList, TEinkammerAusf)
TDB40_VERTEILER_AUSF_LIST(TDoppelkammerAusfLinkList, TDoppelkammerAusf)
TDB40_VERTEILER_AUSF_LIST(TTypQAusfLinkList, TTypQAusf)
TDB40_VERTEILER_AUSF_LIST(TRundrohrAusfLinkList, TRundrohrAusf)
TDB40_VERTEILER_AUSF_LIST(TRundrohrQAusfLinkList, TRundrohrQAusf)
#undef TDB40_VERTEILER_AUSF_LIST

/// The value through which a distributor product links its execution.
using TSVVerteilerAusf = nlib::TNLLinkSuperValueT<TVerteilerAusf>;

void RegisterTypesOfTDB40ProductDefVerteilerAusf();

} // namespace tdb40
