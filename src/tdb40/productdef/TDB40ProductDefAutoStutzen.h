#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

/// A nozzle the program places by itself: its chamber and side, alignment and spacing, the
/// nozzle types, dimensions and nominal pressures the user may choose with their presets,
/// and, in the kinds, the catalogue parts that build it. Held in segment 120. Name, ID,
/// chamber index and main-nozzle flag follow the group that holds the place; the other
/// settings are the database's.
class TAutoStutzenDef : public TCustomWSNode {
    NL_OBJECT(TAutoStutzenDef, TCustomWSNode)
public:
    explicit TAutoStutzenDef(nlib::TNLCustomNode* parent = nullptr);
    /// A definition for a place: the parameterless construction under `parent`, then the
    /// place's identity.
    TAutoStutzenDef(nlib::TNLCustomNode* parent, const QString& name, int32_t autoStuID, int32_t kammerIndex,
                    bool primaryStu);
    ~TAutoStutzenDef() override;

    uint16_t GetSegmentID() const override { return 120; }
    /// Sets the four fields that follow the group: name, ID, chamber index, main-nozzle flag.
    void SetPlace(const QString& name, int32_t autoStuID, int32_t kammerIndex, bool primaryStu);

    int32_t AutoStuID() const { return m_autoStuID; }
    int32_t KammerIndex() const { return m_kammerIndex; }
    bool PrimaryStu() const { return m_primaryStu; }
    bool Active() const { return m_active; }
    void SetActive(bool v) { m_active = v; }
    nlib::TNLSide Seite() const { return m_seite; }
    void SetSeite(nlib::TNLSide v) { m_seite = v; }
    TAusrichtung GetAusrichtung() const { return m_ausrichtung; }
    TAusrichtung Ausrichtung() const { return GetAusrichtung(); }
    void SetAusrichtung(TAusrichtung v) { m_ausrichtung = v; }
    double Abstand() const { return m_abstand; }
    void SetAbstand(double v) { m_abstand = v; }
    TStutzenTyps StutzenTyps() const { return m_stutzenTyps; }
    void SetStutzenTyps(TStutzenTyps v) { m_stutzenTyps = v; }
    TStutzenTyp DefaultStutzenTyp() const { return m_defaultStutzenTyp; }
    void SetDefaultStutzenTyp(TStutzenTyp v) { m_defaultStutzenTyp = v; }
    int32_t MinDim() const { return m_minDim; }
    void SetMinDim(int32_t v) { m_minDim = v; }
    int32_t MaxDim() const { return m_maxDim; }
    void SetMaxDim(int32_t v) { m_maxDim = v; }
    TCustomDimensionLink* DefaultDimensionLink() const { return m_defaultDimensionLink; }
    TNenndruecke Nenndruecke() const { return m_nenndruecke; }
    void SetNenndruecke(TNenndruecke v) { m_nenndruecke = v; }
    TNenndruckTyp DefaultNenndruck() const { return m_defaultNenndruck; }
    void SetDefaultNenndruck(TNenndruckTyp v) { m_defaultNenndruck = v; }
    double Defaultlaenge() const { return m_defaultlaenge; }
    void SetDefaultlaenge(double v) { m_defaultlaenge = v; }
    double Offset() const { return m_offset; }
    void SetOffset(double v) { m_offset = v; }

    /// The preset dimension; none while the link is empty.
    TCustomDimension* GetDefaultDimension() const;
    TCustomDimension* DefaultDimension() const { return GetDefaultDimension(); }
    /// The preset dimension's name; empty without one.
    QString GetDefaultDimensionName() const;
    QString DefaultDimensionName() const { return GetDefaultDimensionName(); }
    QString Bezeichnung() { return GetName(); }

private:
    int32_t m_autoStuID = 0;
    int32_t m_kammerIndex = 0;
    bool m_primaryStu = false;
    bool m_active = false;
    nlib::TNLSide m_seite = nlib::TNLSide::Above;
    TAusrichtung m_ausrichtung = TAusrichtung::arNone;
    double m_abstand = 0;
    TStutzenTyps m_stutzenTyps;
    TStutzenTyp m_defaultStutzenTyp = TStutzenTyp::stNone;
    int32_t m_minDim = 0;
    int32_t m_maxDim = 0;
    nlib::TNLOwned<TCustomDimensionLink> m_defaultDimensionLink;
    TNenndruecke m_nenndruecke;
    TNenndruckTyp m_defaultNenndruck = TNenndruckTyp::pnNone;
    double m_defaultlaenge = 0;
    double m_offset = 0;
};

/// A nozzle set on the chamber.
class TAufgesetzAutoStuDef : public TAutoStutzenDef {
    NL_OBJECT(TAufgesetzAutoStuDef, TAutoStutzenDef)
public:
    explicit TAufgesetzAutoStuDef(nlib::TNLCustomNode* parent = nullptr);
    ~TAufgesetzAutoStuDef() override;

    TTDBBauteilLink* StutzenLink() const { return m_stutzenLink; }

private:
    nlib::TNLOwned<TTDBBauteilLink> m_stutzenLink;
};

/// A nozzle fed through the chamber.
class TDurchfAutoStuDef : public TAufgesetzAutoStuDef {
    NL_OBJECT(TDurchfAutoStuDef, TAufgesetzAutoStuDef)
public:
    explicit TDurchfAutoStuDef(nlib::TNLCustomNode* parent = nullptr);
    ~TDurchfAutoStuDef() override;

    TTDBBauteilLink* DurchfuehrungLink() const { return m_durchfuehrungLink; }

private:
    nlib::TNLOwned<TTDBBauteilLink> m_durchfuehrungLink;
};

/// A nozzle fed through a double chamber.
class TDoppelkDurchfAutoStuDef : public TDurchfAutoStuDef {
    NL_OBJECT(TDoppelkDurchfAutoStuDef, TDurchfAutoStuDef)
public:
    using TDurchfAutoStuDef::TDurchfAutoStuDef;
};

/// A nozzle fed through a Typ Q distributor, with its sleeve.
class TTypQDurchfAutoStuDef : public TDurchfAutoStuDef {
    NL_OBJECT(TTypQDurchfAutoStuDef, TDurchfAutoStuDef)
public:
    explicit TTypQDurchfAutoStuDef(nlib::TNLCustomNode* parent = nullptr);
    ~TTypQDurchfAutoStuDef() override;

    TTDBBauteilLink* HuelseLink() const { return m_huelseLink; }

private:
    nlib::TNLOwned<TTDBBauteilLink> m_huelseLink;
};

/// The boiler connection of the LUNOX double chamber.
class TLunoxKesselanschlAutoStuDef : public TAutoStutzenDef {
    NL_OBJECT(TLunoxKesselanschlAutoStuDef, TAutoStutzenDef)
public:
    using TAutoStutzenDef::TAutoStutzenDef;
};

/// The link through which the groups of the distributor kinds hold their definitions.
using TAutoStutzenDefLink = nlib::TNLLink<TAutoStutzenDef>;
/// The value through which a model nozzle links its automatic-nozzle definition.
using TSVAutoStutzenDefLink = nlib::TNLLinkSuperValueT<TAutoStutzenDef>;

/// "Auto Stutzen": the automatic-nozzle group of a definition. The base group has no
/// children; the groups of the distributor kinds hold their places through links and present
/// the linked definitions as children. Every search works on the children as the group
/// presents them and passes over a child that is no definition.
class TAutoStutzenDefGrp : public TCustomWSNode {
    NL_OBJECT(TAutoStutzenDefGrp, TCustomWSNode)
public:
    using TCustomWSNode::TCustomWSNode;

    QString GetName() override { return QStringLiteral("Auto Stutzen"); }

    /// The child at the 0-based index as a definition; none outside the children or for a
    /// child of another class.
    TAutoStutzenDef* GetAutoStutzenDef(int32_t index) const;
    /// The first child with the ID; none when no child has it.
    TAutoStutzenDef* FindAutoStutzenDef(int32_t autoStuID) const;
    /// The first child on the side and chamber, active or not; none otherwise.
    TAutoStutzenDef* FindAutoStutzenDef(nlib::TNLSide seite, int32_t kammerIndex) const;
    /// MinDim of the definition on the side and chamber; 0 without one.
    int32_t GetMinDimWert(nlib::TNLSide seite, int32_t kammerIndex) const;
    /// MaxDim of the definition on the side and chamber; 0 without one.
    int32_t GetMaxDimWert(nlib::TNLSide seite, int32_t kammerIndex) const;

protected:
    /// Completes one place: an empty place gets a new definition of `cls`; a definition of
    /// exactly `cls` keeps its settings and takes the place's name, ID, chamber index and
    /// main-nozzle flag; anything else (another class, an ID that names nothing) is released,
    /// so that a replaced definition goes with its last reference, and a new one of `cls`
    /// takes the place.
    void SetupAutoStutzenDef(TAutoStutzenDefLink& link, const nlib::TypeInfo& cls, const QString& name,
                             int32_t autoStuID, int32_t kammerIndex, bool primaryStu);
};

void RegisterTypesOfTDB40ProductDefAutoStutzen();

} // namespace tdb40
