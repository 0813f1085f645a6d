#pragma once

// A document for the tests of the automatic-nozzle definitions: a definition whose group holds
// three fixed places, as the groups of the distributor kinds do, completed at every setup.

#include "nlib/core/TNLOwner.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"

#include <QByteArray>

#include <cstdint>

namespace tdb40::test {

/// Place 0: a set-on nozzle "Entlüftung", ID 11, chamber 1, main nozzle. Place 1: a nozzle fed
/// through, "Vorlauf", ID 12, chamber 1; of class TDurchfAutoStuDef in variant 0 and
/// TTypQDurchfAutoStuDef in variant 1. Place 2: the boiler connection "Kessel", ID 13,
/// chamber 2. The variant is stored, so a reloaded group keeps asking for the same classes.
class TSampleAutoStutzenDefGrp : public TAutoStutzenDefGrp {
    NL_OBJECT(TSampleAutoStutzenDefGrp, TAutoStutzenDefGrp)
public:
    explicit TSampleAutoStutzenDefGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleAutoStutzenDefGrp() override;

    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;

    TAutoStutzenDefLink* Link(int32_t index) const;
    int32_t Variante() const { return m_variante; }
    void SetVariante(int32_t v) { m_variante = v; }

private:
    int32_t m_variante = 0;
    TAutoStutzenDefLink* m_stutzen1Link;
    TAutoStutzenDefLink* m_stutzen2Link;
    TAutoStutzenDefLink* m_stutzen3Link;
};

/// A definition that answers the request for the automatic-nozzle group with the sample group.
class TSampleAutoStutzenVerteilerDef : public TCustomVerteilerDef {
    NL_OBJECT(TSampleAutoStutzenVerteilerDef, TCustomVerteilerDef)
public:
    using TCustomVerteilerDef::TCustomVerteilerDef;
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
};

class TSampleAutoStutzenRoot : public nlib::TNLCustomNode {
    NL_OBJECT(TSampleAutoStutzenRoot, nlib::TNLCustomNode)
public:
    explicit TSampleAutoStutzenRoot(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleAutoStutzenRoot() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return index == 0 ? m_def : nullptr; }
    TCustomVerteilerDef* Def() const { return m_def; }

private:
    TCustomVerteilerDef* m_def;
};

class TSampleAutoStutzenDoc : public nlib::TNLOwner {
    NL_OBJECT(TSampleAutoStutzenDoc, nlib::TNLOwner)
public:
    explicit TSampleAutoStutzenDoc(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleAutoStutzenDoc() override;

    nlib::TNLCustomNode* GetRoot() override { return m_root; }
    TSampleAutoStutzenRoot& Root() const { return *m_root; }
    TCustomVerteilerDef& Def() const { return *m_root->Def(); }
    TSampleAutoStutzenDefGrp& Grp() const;

    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);

private:
    TSampleAutoStutzenRoot* m_root;
};

QByteArray SaveAutoStutzenDoc(TSampleAutoStutzenDoc& doc);
/// Reads the stored form into the document, then runs Setup over the root as loading does.
void LoadAutoStutzenDoc(const QByteArray& bytes, TSampleAutoStutzenDoc& doc);

void RegisterAutoStutzenSamples();

} // namespace tdb40::test
