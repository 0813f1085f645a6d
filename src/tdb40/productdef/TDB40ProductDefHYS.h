#pragma once

#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

class TArtikelDef;
class TKonsoleDefLinkList;

// --- executions ------------------------------------------------------------------------------

/// An execution of a separator, held in segment 112 and named by nobody; the kinds differ in
/// the chamber list their child factory makes.
class THYSAusf : public TCustomAusf {
    NL_OBJECT(THYSAusf, TCustomAusf)
public:
    using TCustomAusf::TCustomAusf;

    uint16_t GetSegmentID() const override { return 112; }
};

/// The square separator's execution: one square chamber.
class THYSVierkantAusf : public THYSAusf {
    NL_OBJECT(THYSVierkantAusf, THYSAusf)
public:
    using THYSAusf::THYSAusf;
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
};

/// The round separator's execution: one tube chamber.
class THYSRundAusf : public THYSAusf {
    NL_OBJECT(THYSRundAusf, THYSAusf)
public:
    using THYSAusf::THYSAusf;
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
};

/// "Ausführungen" of the small and square separators.
class THYSVierkantAusfLinkList : public nlib::TNLLinkListNode<THYSVierkantAusf> {
    NL_OBJECT(THYSVierkantAusfLinkList, nlib::TNLLinkListNode<THYSVierkantAusf>)
public:
    using nlib::TNLLinkListNode<THYSVierkantAusf>::TNLLinkListNode;
    QString GetName() override;
};

/// "Ausführungen" of the round separators.
class THYSRundAusfLinkList : public nlib::TNLLinkListNode<THYSRundAusf> {
    NL_OBJECT(THYSRundAusfLinkList, nlib::TNLLinkListNode<THYSRundAusf>)
public:
    using nlib::TNLLinkListNode<THYSRundAusf>::TNLLinkListNode;
    QString GetName() override;
};

/// The value through which a separator product links its execution.
using TSVHYSAusf = nlib::TNLLinkSuperValueT<THYSAusf>;

// --- definitions -----------------------------------------------------------------------------

/// One size of one hydraulic separator kind: width, largest throughput, chamber size and the
/// end distances at top and bottom; the kinds add heights and connections. Held in segment 112.
class THYSDef : public TCustomVerteilerDef {
    NL_OBJECT(THYSDef, TCustomVerteilerDef)
public:
    using TCustomVerteilerDef::TCustomVerteilerDef;

    uint16_t GetSegmentID() const override { return 112; }
    TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const override { return TKammerAnzahlTyp::ka1; }
    /// The definition's setup, then every chamber definition of its executions (a direct child
    /// of an execution or a place of its chamber list) becomes neutral: a separator's chamber
    /// carries no medium of its own.
    void Setup() override;

    virtual THYSTyp GetHYSTyp() const { return THYSTyp::hysNone; }
    /// The dimension of the main connections; none without one.
    virtual TCustomDimension* GetAnschlussDim() const { return nullptr; }
    virtual QString GetAnschlussDimName() const { return {}; }
    /// The chamber length (mm).
    virtual double GetGesamtLaenge() const { return 0; }
    /// The default distance of one of the four automatic connection nozzles (index 0 to 3).
    virtual double GetAnschlussAbstand(int32_t index) const { return 0; }
    THYSTyp HYSTyp() const { return GetHYSTyp(); }
    TCustomDimension* AnschlussDim() const { return GetAnschlussDim(); }
    QString AnschlussDimName() const { return GetAnschlussDimName(); }
    double GesamtLaenge() const { return GetGesamtLaenge(); }

    double Breite() const { return m_breite; }
    void SetBreite(double v) { m_breite = v; }
    double MaxDurchsatz() const { return m_maxDurchsatz; }
    void SetMaxDurchsatz(double v) { m_maxDurchsatz = v; }
    QString Kammergroesse() const { return m_kammergroesse; }
    void SetKammergroesse(const QString& v) { m_kammergroesse = v; }
    double EndabstandOben() const { return m_endabstandOben; }
    void SetEndabstandOben(double v) { m_endabstandOben = v; }
    double EndabstandUnten() const { return m_endabstandUnten; }
    void SetEndabstandUnten(double v) { m_endabstandUnten = v; }
    /// The name, as the inspector shows it.
    QString Bezeichnung() { return GetName(); }
    void SetBezeichnung(const QString& v) { SetName(v); }

private:
    double m_breite = 0;
    double m_maxDurchsatz = 0;
    QString m_kammergroesse;
    double m_endabstandOben = 0;
    double m_endabstandUnten = 0;
};

/// The small separator (sizes 60 and 80): threaded connections and its own console list, the
/// fourth child after those of every definition.
class THYSKleinDef : public THYSDef {
    NL_OBJECT(THYSKleinDef, THYSDef)
public:
    explicit THYSKleinDef(nlib::TNLCustomNode* parent = nullptr);
    ~THYSKleinDef() override;

    void AfterConstruction() override;
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    THYSTyp GetHYSTyp() const override { return THYSTyp::hysKlein; }
    TFormTyp GetFormTyp() const override { return TFormTyp::ftVierkant; }
    TCustomDimension* GetAnschlussDim() const override;
    /// The name of the connection's thread dimension.
    QString GetAnschlussDimName() const override;
    /// Hoehe2 + both end distances.
    double GetGesamtLaenge() const override;
    /// 0: top end distance + Hoehe2 - Hoehe1; 1 and 3: bottom end distance; 2: top end distance.
    double GetAnschlussAbstand(int32_t index) const override;

    THYSKleinIsoGrp* IsolierungGrp() const { return dynamic_cast<THYSKleinIsoGrp*>(CustomIsoGrp()); }
    double Hoehe1() const { return m_hoehe1; }
    void SetHoehe1(double v) { m_hoehe1 = v; }
    double Hoehe2() const { return m_hoehe2; }
    void SetHoehe2(double v) { m_hoehe2 = v; }
    double Hoehe3() const { return m_hoehe3; }
    void SetHoehe3(double v) { m_hoehe3 = v; }
    TArtikelDef* EntlueftungsSet() const { return m_entlueftungsSet; }
    TKonsoleDefLinkList* CustomKonsoleList() const { return m_konsoleLinkList; }
    TGewindeDimensionLink* AnschlussDimLink() const { return m_anschlussDimLink; }
    TGewindeDimensionLink* EntleerungDimLink() const { return m_entleerungDimLink; }
    TGewindeDimensionLink* EntlueftungDimLink() const { return m_entlueftungDimLink; }
    TGewindeDimensionLink* TempFuehlerDimLink() const { return m_tempFuehlerDimLink; }
    double EntleerungLaenge() const { return m_entleerungLaenge; }
    void SetEntleerungLaenge(double v) { m_entleerungLaenge = v; }
    double EntlueftungLaenge() const { return m_entlueftungLaenge; }
    void SetEntlueftungLaenge(double v) { m_entlueftungLaenge = v; }
    double TempFuehlerLaenge() const { return m_tempFuehlerLaenge; }
    void SetTempFuehlerLaenge(double v) { m_tempFuehlerLaenge = v; }

private:
    double m_hoehe1 = 0;
    double m_hoehe2 = 0;
    double m_hoehe3 = 0;
    TArtikelDef* m_entlueftungsSet;
    TKonsoleDefLinkList* m_konsoleLinkList = nullptr;
    TGewindeDimensionLink* m_anschlussDimLink;
    TGewindeDimensionLink* m_entleerungDimLink;
    TGewindeDimensionLink* m_entlueftungDimLink;
    TGewindeDimensionLink* m_tempFuehlerDimLink;
    double m_entleerungLaenge = 0;
    double m_entlueftungLaenge = 0;
    double m_tempFuehlerLaenge = 0;
};

/// Base of the large separators: total height and the pipe dimension of the main connections.
class THYSGrossDef : public THYSDef {
    NL_OBJECT(THYSGrossDef, THYSDef)
public:
    explicit THYSGrossDef(nlib::TNLCustomNode* parent = nullptr);
    ~THYSGrossDef() override;

    TCustomDimension* GetAnschlussDim() const override;
    /// The short title of the connection's pipe dimension ("DN 80").
    QString GetAnschlussDimName() const override;
    /// Hoehe3 + both end distances.
    double GetGesamtLaenge() const override;
    /// 0 and 2: top end distance; 1 and 3: bottom end distance.
    double GetAnschlussAbstand(int32_t index) const override;

    double GesamtHoehe() const { return m_gesamtHoehe; }
    void SetGesamtHoehe(double v) { m_gesamtHoehe = v; }
    double Hoehe2() const { return m_hoehe2; }
    void SetHoehe2(double v) { m_hoehe2 = v; }
    double Hoehe3() const { return m_hoehe3; }
    void SetHoehe3(double v) { m_hoehe3 = v; }
    TRohrDimensionLink* AnschlussDimLink() const { return m_anschlussDimLink; }

private:
    double m_gesamtHoehe = 0;
    double m_hoehe2 = 0;
    double m_hoehe3 = 0;
    nlib::TNLOwned<TRohrDimensionLink> m_anschlussDimLink;
};

/// The large square separator.
class THYSVierkantDef : public THYSGrossDef {
    NL_OBJECT(THYSVierkantDef, THYSGrossDef)
public:
    explicit THYSVierkantDef(nlib::TNLCustomNode* parent = nullptr);
    ~THYSVierkantDef() override;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    THYSTyp GetHYSTyp() const override { return THYSTyp::hysVierkant; }
    TFormTyp GetFormTyp() const override { return TFormTyp::ftVierkant; }

    THYSVierkantIsoGrp* IsolierungGrp() const { return dynamic_cast<THYSVierkantIsoGrp*>(CustomIsoGrp()); }
    TGewindeDimensionLink* EntleerungDimLink() const { return m_entleerungDimLink; }
    TGewindeDimensionLink* TempFuehlerDimLink() const { return m_tempFuehlerDimLink; }
    TBauHYSStehkonsoleLink* HYSStehkonsoleLink() const { return m_hysStehkonsoleLink; }
    double EntleerungLaenge() const { return m_entleerungLaenge; }
    void SetEntleerungLaenge(double v) { m_entleerungLaenge = v; }
    double TempFuehlerLaenge() const { return m_tempFuehlerLaenge; }
    void SetTempFuehlerLaenge(double v) { m_tempFuehlerLaenge = v; }
    double TempFuehlerAbstand() const { return m_tempFuehlerAbstand; }
    void SetTempFuehlerAbstand(double v) { m_tempFuehlerAbstand = v; }
    double EndbodenOffsetOben() const { return m_endbodenOffsetOben; }
    void SetEndbodenOffsetOben(double v) { m_endbodenOffsetOben = v; }
    double EndbodenOffsetUnten() const { return m_endbodenOffsetUnten; }
    void SetEndbodenOffsetUnten(double v) { m_endbodenOffsetUnten = v; }

private:
    nlib::TNLOwned<TGewindeDimensionLink> m_entleerungDimLink;
    nlib::TNLOwned<TGewindeDimensionLink> m_tempFuehlerDimLink;
    nlib::TNLOwned<TBauHYSStehkonsoleLink> m_hysStehkonsoleLink;
    double m_entleerungLaenge = 0;
    double m_tempFuehlerLaenge = 0;
    double m_tempFuehlerAbstand = 0;
    double m_endbodenOffsetOben = 0;
    double m_endbodenOffsetUnten = 0;
};

/// The large square separator with a cleaning opening and a magnetic separator.
class THYSVierkantMitReinigungDef : public THYSVierkantDef {
    NL_OBJECT(THYSVierkantMitReinigungDef, THYSVierkantDef)
public:
    explicit THYSVierkantMitReinigungDef(nlib::TNLCustomNode* parent = nullptr);
    ~THYSVierkantMitReinigungDef() override;

    THYSTyp GetHYSTyp() const override { return THYSTyp::hysVierkantROe; }

    TRohrDimensionLink* ReinigungsOeffnungDimLink() const { return m_reinigungsOeffnungDimLink; }
    double ReinigungsOeffnungAbstand() const { return m_reinigungsOeffnungAbstand; }
    void SetReinigungsOeffnungAbstand(double v) { m_reinigungsOeffnungAbstand = v; }
    TArtikelDef* Magnetabscheider() const { return m_magnetabscheider; }

private:
    TRohrDimensionLink* m_reinigungsOeffnungDimLink;
    double m_reinigungsOeffnungAbstand = 0;
    TArtikelDef* m_magnetabscheider;
};

/// The large round separator.
class THYSRundDef : public THYSGrossDef {
    NL_OBJECT(THYSRundDef, THYSGrossDef)
public:
    explicit THYSRundDef(nlib::TNLCustomNode* parent = nullptr);
    ~THYSRundDef() override;

    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
    THYSTyp GetHYSTyp() const override { return THYSTyp::hysRund; }
    TFormTyp GetFormTyp() const override { return TFormTyp::ftRund; }
    TVerteilerTyp GetVerteilerTyp() const override { return TVerteilerTyp::vtRundrohr; }

    THYSRundIsoGrp* IsolierungGrp() const { return dynamic_cast<THYSRundIsoGrp*>(CustomIsoGrp()); }
    TGewindeDimensionLink* EntleerungDimLink() const { return m_entleerungDimLink; }
    TGewindeDimensionLink* EntlueftungDimLink() const { return m_entlueftungDimLink; }
    TRohrDimensionLink* StandfussDimLink() const { return m_standfussDimLink; }
    double EntleerungLaenge() const { return m_entleerungLaenge; }
    void SetEntleerungLaenge(double v) { m_entleerungLaenge = v; }
    double EntlueftungLaenge() const { return m_entlueftungLaenge; }
    void SetEntlueftungLaenge(double v) { m_entlueftungLaenge = v; }

private:
    nlib::TNLOwned<TGewindeDimensionLink> m_entleerungDimLink;
    nlib::TNLOwned<TGewindeDimensionLink> m_entlueftungDimLink;
    nlib::TNLOwned<TRohrDimensionLink> m_standfussDimLink;
    double m_entleerungLaenge = 0;
    double m_entlueftungLaenge = 0;
};

/// The large round separator with a cleaning opening and a magnetic separator.
class THYSRundMitReinigungDef : public THYSRundDef {
    NL_OBJECT(THYSRundMitReinigungDef, THYSRundDef)
public:
    explicit THYSRundMitReinigungDef(nlib::TNLCustomNode* parent = nullptr);
    ~THYSRundMitReinigungDef() override;

    THYSTyp GetHYSTyp() const override { return THYSTyp::hysRundROe; }

    TRohrDimensionLink* ReinigungsOeffnungDimLink() const { return m_reinigungsOeffnungDimLink; }
    double ReinigungsOeffnungLaenge() const { return m_reinigungsOeffnungLaenge; }
    void SetReinigungsOeffnungLaenge(double v) { m_reinigungsOeffnungLaenge = v; }
    double ReinigungsOeffnungAbstand() const { return m_reinigungsOeffnungAbstand; }
    void SetReinigungsOeffnungAbstand(double v) { m_reinigungsOeffnungAbstand = v; }
    TArtikelDef* Magnetabscheider() const { return m_magnetabscheider; }

private:
    TRohrDimensionLink* m_reinigungsOeffnungDimLink;
    double m_reinigungsOeffnungLaenge = 0;
    double m_reinigungsOeffnungAbstand = 0;
    TArtikelDef* m_magnetabscheider;
};

/// The definition lists of the separator kinds, each with its fixed name.
#define TDB40_HYS_DEF_LIST(Class, Item)                                                          \
    class Class : public nlib::TNLLinkListNode<Item> {                                          \
        NL_OBJECT(Class, nlib::TNLLinkListNode<Item>)                                           \
    public:                                                                                      \
        using nlib::TNLLinkListNode<Item>::TNLLinkListNode;                                     \
        QString GetName() override;                                                              \
    };

TDB40_HYS_DEF_LIST(THYSKleinDefLinkList, THYSKleinDef)
TDB40_HYS_DEF_LIST(THYSVierkantDefLinkList, THYSVierkantDef)
TDB40_HYS_DEF_LIST(THYSVierkantMitReinigungDefLinkList, THYSVierkantMitReinigungDef)
TDB40_HYS_DEF_LIST(THYSRundDefLinkList, THYSRundDef)
TDB40_HYS_DEF_LIST(THYSRundMitReinigungDefLinkList, THYSRundMitReinigungDef)
#undef TDB40_HYS_DEF_LIST

/// A list of separator definitions of any kind, as the definition group hands them out: the
/// list node base of the kinds' lists, whose items are the linked definitions.
using THYSDefLinkList = nlib::TNLCustomListNode;

/// The values through which a separator product holds its definition and offers the choice.
using TSVHYSDef = nlib::TNLLinkSuperValueT<THYSDef>;
using TSVHYSDefEnum = nlib::TNLLinkEnumSuperValueT<THYSDef>;

void RegisterTypesOfTDB40ProductDefHYS();

} // namespace tdb40
