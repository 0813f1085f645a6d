#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

// The sleeve rules of a distributor whose nozzles are led through the neighbouring chamber:
// plain tree nodes stored inside their definition's stream, lengths in mm, pressures in bar.
// They carry values only; the sleeves of the nozzles compute with them.

/// "Durchmesser": how much wider than the nozzle the sleeve is, and its smallest diameter.
class TDurchmesserHuelseDef : public nlib::TNLCustomNode {
    NL_OBJECT(TDurchmesserHuelseDef, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    QString GetName() override { return QStringLiteral("Durchmesser"); }

    double Zugabe() const { return m_zugabe; }
    void SetZugabe(double v) { m_zugabe = v; }
    double MindestDurchm() const { return m_mindestDurchm; }
    void SetMindestDurchm(double v) { m_mindestDurchm = v; }

private:
    double m_zugabe = 0;
    double m_mindestDurchm = 0;
};

/// The overhangs of the sleeve out of the chamber wall, outside and inside; named after the
/// limit pressure of the length group above it.
class TLaengeHuelseDef : public nlib::TNLCustomNode {
    NL_OBJECT(TLaengeHuelseDef, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    /// The limit pressure of the nearest length group above, "%.0f bar".
    QString GetName() override;

    double UeberstandAussen() const { return m_ueberstandAussen; }
    void SetUeberstandAussen(double v) { m_ueberstandAussen = v; }
    double UeberstandInnen() const { return m_ueberstandInnen; }
    void SetUeberstandInnen(double v) { m_ueberstandInnen = v; }

private:
    double m_ueberstandAussen = 0;
    double m_ueberstandInnen = 0;
};

/// The overhangs up to the limit pressure: "Bis " and the limit.
class TBisLaengeHuelseDef : public TLaengeHuelseDef {
    NL_OBJECT(TBisLaengeHuelseDef, TLaengeHuelseDef)
public:
    using TLaengeHuelseDef::TLaengeHuelseDef;

    QString GetName() override;
};

/// The overhangs from the limit pressure on: "Ab " and the limit.
class TAbLaengeHuelseDef : public TLaengeHuelseDef {
    NL_OBJECT(TAbLaengeHuelseDef, TLaengeHuelseDef)
public:
    using TLaengeHuelseDef::TLaengeHuelseDef;

    QString GetName() override;
};

/// "Länge": the tolerance of the sleeve length and the two overhang rules split at the limit
/// pressure (children: up to it, from it on).
class TLaengeHuelseDefGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TLaengeHuelseDefGrp, nlib::TNLCustomNode)
public:
    explicit TLaengeHuelseDefGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TLaengeHuelseDefGrp() override;

    QString GetName() override { return QStringLiteral("Länge"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    double Toleranz() const { return m_toleranz; }
    void SetToleranz(double v) { m_toleranz = v; }
    double Grenzdruck() const { return m_grenzdruck; }
    /// An equal value (default tolerance) changes nothing; another one is stored and reported
    /// as a change of "Name" of each child, the rule up to the limit first, since both
    /// children are named after it.
    void SetGrenzdruck(double v);
    TLaengeHuelseDef* BisGrenzdruck() const { return m_bisGrenzdruck; }
    TLaengeHuelseDef* AbGrenzdruck() const { return m_abGrenzdruck; }

private:
    double m_toleranz = 0;
    double m_grenzdruck = 0;
    TLaengeHuelseDef* m_bisGrenzdruck;
    TLaengeHuelseDef* m_abGrenzdruck;
};

/// One rule set: the diameter rule and the length rules (children in that order). Its name is
/// the one its group gives it.
class THuelseDef : public nlib::TNLCustomNode {
    NL_OBJECT(THuelseDef, nlib::TNLCustomNode)
public:
    explicit THuelseDef(nlib::TNLCustomNode* parent = nullptr);
    ~THuelseDef() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TDurchmesserHuelseDef* Durchmesser() const { return m_durchmesser; }
    TLaengeHuelseDefGrp* Laenge() const { return m_laenge; }

private:
    TDurchmesserHuelseDef* m_durchmesser;
    TLaengeHuelseDefGrp* m_laenge;
};

/// "Hülse": the sleeve rules of a definition, "Stutzen" for ordinary nozzles and "Entleerung"
/// for drain and vent nozzles (children in that order).
class THuelseDefGrp : public nlib::TNLCustomNode {
    NL_OBJECT(THuelseDefGrp, nlib::TNLCustomNode)
public:
    explicit THuelseDefGrp(nlib::TNLCustomNode* parent = nullptr);
    ~THuelseDefGrp() override;

    QString GetName() override { return QStringLiteral("Hülse"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    THuelseDef* Stutzen() const { return m_stutzen; }
    THuelseDef* Entleerung() const { return m_entleerung; }

private:
    THuelseDef* m_stutzen;
    THuelseDef* m_entleerung;
};

void RegisterTypesOfTDB40ProductDefHuelse();

} // namespace tdb40
