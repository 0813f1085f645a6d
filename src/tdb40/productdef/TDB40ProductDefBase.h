#pragma once

#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNode.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

class TArtikelDef;
class TAutoStutzenDefGrp;
class TCustomIsoGrp;
class TKammerListDefLinkGrp;

/// Welding process of a longitudinal seam.
enum class TTDB40Schweissverfahren : uint8_t { None, MIG, MAG, WIG, UP };
NL_DECLARE_TYPE(TTDB40Schweissverfahren)

/// One welding program of a longitudinal seam, named by its program ID. Carried as data of
/// the execution; no calculation reads it.
class TLaengsnaht : public nlib::TNLNode {
    NL_OBJECT(TLaengsnaht, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    QString GetName() override { return m_progID; }
    QString ProgID() const { return m_progID; }
    void SetProgID(const QString& v) { m_progID = v; }
    QString Description() const { return m_description; }
    void SetDescription(const QString& v) { m_description = v; }
    TTDB40Schweissverfahren Schweissverfahren() const { return m_schweissverfahren; }
    void SetSchweissverfahren(TTDB40Schweissverfahren v) { m_schweissverfahren = v; }
    double Stromstaerke() const { return m_stromstaerke; }
    void SetStromstaerke(double v) { m_stromstaerke = v; }
    double Spannung() const { return m_spannung; }
    void SetSpannung(double v) { m_spannung = v; }
    double SchweissGeschw() const { return m_schweissGeschw; }
    void SetSchweissGeschw(double v) { m_schweissGeschw = v; }

private:
    QString m_progID;
    QString m_description;
    TTDB40Schweissverfahren m_schweissverfahren = TTDB40Schweissverfahren::None;
    double m_stromstaerke = 0;
    double m_spannung = 0;
    double m_schweissGeschw = 0;
};

/// "Längsnaht": the welding programs of an execution, owned in order.
class TLaengsnahtList : public nlib::TNLListNode<TLaengsnaht> {
    NL_OBJECT(TLaengsnahtList, nlib::TNLListNode<TLaengsnaht>)
public:
    using nlib::TNLListNode<TLaengsnaht>::TNLListNode;

    QString GetName() override { return QStringLiteral("Längsnaht"); }
};

/// One execution of a definition, valid up to its test pressure: its chamber list (child 0,
/// made by the child factory, so that each kind of execution answers with its own list) and
/// its seam programs (child 1).
///
/// The chamber list is made by AfterConstruction, where the kind's factory is reached: the
/// registry's factories and the lists call it, and so must whoever constructs one directly.
class TCustomAusf : public TCustomWSNode {
    NL_OBJECT(TCustomAusf, TCustomWSNode)
public:
    using TCustomWSNode::TCustomWSNode;
    ~TCustomAusf() override;

    void AfterConstruction() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    /// The largest test pressure the execution reaches (bar): here its test pressure.
    virtual double GetMaxPruefDruck() const { return m_pruefdruck; }
    double MaxPruefDruck() const { return GetMaxPruefDruck(); }

    double PruefDruck() const { return m_pruefdruck; }
    void SetPruefDruck(double v) { m_pruefdruck = v; }
    TKammerListDefLinkGrp* KammerDefList() const { return m_kammerDefList; }
    TLaengsnahtList* LaengsnahtList() const { return m_laengsnahtList; }

private:
    double m_pruefdruck = 0;
    TKammerListDefLinkGrp* m_kammerDefList = nullptr;
    TLaengsnahtList* m_laengsnahtList = nullptr;
};

/// "Ausführungen": the executions of a definition, linked from the owner's segment.
class TCustomAusfLinkList : public nlib::TNLLinkListNode<TCustomAusf> {
    NL_OBJECT(TCustomAusfLinkList, nlib::TNLLinkListNode<TCustomAusf>)
public:
    using nlib::TNLLinkListNode<TCustomAusf>::TNLLinkListNode;

    QString GetName() override;
};

/// Base of every distributor and separator definition: size key and variant, pressure
/// limits, base article, applications, and its owned execution list, automatic-nozzle group
/// and insulation group.
///
/// Three orders are kept apart. Creation (AfterConstruction, through the child factory so a
/// kind answers with its own classes): execution list, insulation group, automatic-nozzle
/// group. Tree (children, setup): execution list, automatic-nozzle group, insulation group.
/// Stream: the field order.
class TCustomVerteilerDef : public TCustomWSNode {
    NL_OBJECT(TCustomVerteilerDef, TCustomWSNode)
public:
    explicit TCustomVerteilerDef(nlib::TNLCustomNode* parent = nullptr);
    ~TCustomVerteilerDef() override;

    void AfterConstruction() override;

    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The node setup, then the insulation group once more: the second pass sets up the
    /// insulation definitions the first one created.
    void Setup() override;

    virtual TVerteilerTyp GetVerteilerTyp() const { return TVerteilerTyp::vtNone; }
    virtual TKammerAnzahlTyp GetObsoletKammerAnzahlTyp() const { return TKammerAnzahlTyp::ka0; }
    virtual TFormTyp GetFormTyp() const { return TFormTyp::ftNone; }
    TVerteilerTyp VerteilerTyp() const { return GetVerteilerTyp(); }
    TKammerAnzahlTyp ObsoletKammerAnzahlTyp() const { return GetObsoletKammerAnzahlTyp(); }
    TFormTyp FormTyp() const { return GetFormTyp(); }

    /// The stored largest operating pressure for the planning program; 999 bar for the others.
    double GetMaxBetriebsdruck(TApplicationTyp applicationTyp) const;
    /// The largest test pressure any execution reaches; 0 without executions.
    double MaxPruefdruck() const;
    /// The execution with the smallest plain test pressure not below the required one, 0.01 bar
    /// below it still accepted; of equal test pressures the first; none when none qualifies.
    TCustomAusf* FindVerteilerAusf(double minPruefdruck) const;

    int32_t Wert() const { return m_wert; }
    void SetWert(int32_t v) { m_wert = v; }
    int32_t SubWert() const { return m_subWert; }
    void SetSubWert(int32_t v) { m_subWert = v; }
    double MinBetrdruck() const { return m_minBetrdruck; }
    void SetMinBetrdruck(double v) { m_minBetrdruck = v; }
    double MinPruefdruck() const { return m_minPruefdruck; }
    void SetMinPruefdruck(double v) { m_minPruefdruck = v; }
    TArtikelDef* Artikel() const { return m_artikel; }
    TApplicationTyps ApplicationTyps() const { return m_applicationTyps; }
    void SetApplicationTyps(TApplicationTyps v) { m_applicationTyps = v; }
    double MinStutzenHoehe() const { return m_minStutzenHoehe; }
    void SetMinStutzenHoehe(double v) { m_minStutzenHoehe = v; }
    double KORplanMaxBetriebsdruck() const { return m_korplanMaxBetriebsdruck; }
    void SetKORplanMaxBetriebsdruck(double v) { m_korplanMaxBetriebsdruck = v; }
    TAutoStutzenDefGrp* AutoStutzenDefGrp() const { return m_autoStutzenDefGrp; }
    /// The execution list: a TCustomAusfLinkList or the typed list of a kind's executions.
    nlib::TNLCustomListNode* CustomAusfList() const { return m_ausfLinkList; }
    TCustomIsoGrp* CustomIsoGrp() const { return m_isolierungGrp; }

private:
    int32_t m_wert = 0;
    int32_t m_subWert = 0;
    double m_minBetrdruck = 0;
    double m_minPruefdruck = 0;
    TArtikelDef* m_artikel;
    TApplicationTyps m_applicationTyps{TApplicationTyp::atKP7, TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp};
    double m_minStutzenHoehe = 0;
    double m_korplanMaxBetriebsdruck = 16.0;
    TAutoStutzenDefGrp* m_autoStutzenDefGrp = nullptr;
    nlib::TNLCustomListNode* m_ausfLinkList = nullptr;
    TCustomIsoGrp* m_isolierungGrp = nullptr;
};

/// The value through which a product links its definition.
using TSVCustomVerteilerDef = nlib::TNLLinkSuperValueT<TCustomVerteilerDef>;

void RegisterTypesOfTDB40ProductDefBase();

/// Deletes the list's entries whose definition is not offered to the application; an entry that
/// is no definition stays. Deleting releases the list's reference and the document frees the
/// definition with its last one, so that a reduced copy holds none of it.
void DeleteDefsNotOfferedTo(nlib::TNLCustomListNode& list, TApplicationTyp applicationTyp);

} // namespace tdb40
