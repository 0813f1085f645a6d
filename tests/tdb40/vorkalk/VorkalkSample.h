#pragma once

// A small document for the tests of the pre-calculation tree: a plain owner whose root "TDB40"
// holds the machine group, a sawing step and a pre-calculation tree whose sawing entries link
// the group's saws and hoists.

#include "nlib/core/TNLOwner.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/vorkalk/TDB40VorkalkSaegen.h"
#include "tdb40/vorkalk/TDB40Vorkalkulation.h"

namespace tdb40::test {

class TSampleVorkalkRoot : public nlib::TNLCustomNode {
    NL_OBJECT(TSampleVorkalkRoot, nlib::TNLCustomNode)
public:
    explicit TSampleVorkalkRoot(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleVorkalkRoot() override;

    QString GetName() override { return QStringLiteral("TDB40"); }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40MaschineGrp* MaschineGrp() const { return m_maschineGrp; }
    TTDB40VorkalkArbeitsgangSaegen* Saegen() const { return m_saegen; }
    TTDB40VorkalkulationGrp* Vorkalkulation() const { return m_vorkalkulation; }

private:
    TTDB40MaschineGrp* m_maschineGrp;
    TTDB40VorkalkArbeitsgangSaegen* m_saegen;
    TTDB40VorkalkulationGrp* m_vorkalkulation;
};

class TSampleVorkalkDoc : public nlib::TNLOwner {
    NL_OBJECT(TSampleVorkalkDoc, nlib::TNLOwner)
public:
    explicit TSampleVorkalkDoc(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleVorkalkDoc() override;

    nlib::TNLCustomNode* GetRoot() override { return m_root; }
    TSampleVorkalkRoot& Root() const { return *m_root; }

    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);

private:
    TSampleVorkalkRoot* m_root;
};

QByteArray SaveVorkalkDoc(TSampleVorkalkDoc& doc);
/// Reads the stored form into the document, then runs Setup over the root as loading does.
void LoadVorkalkDoc(const QByteArray& bytes, TSampleVorkalkDoc& doc);

void RegisterVorkalkSamples();

} // namespace tdb40::test
