#pragma once

// A small document for the tests of the product definitions: a plain owner whose root holds
// one definition; its executions live in the owner's segment as in the parts database.

#include "nlib/core/TNLOwner.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"

#include <QByteArray>

namespace tdb40::test {

class TSampleProductDefRoot : public nlib::TNLCustomNode {
    NL_OBJECT(TSampleProductDefRoot, nlib::TNLCustomNode)
public:
    explicit TSampleProductDefRoot(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleProductDefRoot() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return index == 0 ? m_def : nullptr; }
    TCustomVerteilerDef* Def() const { return m_def; }

private:
    TCustomVerteilerDef* m_def;
};

class TSampleProductDefDoc : public nlib::TNLOwner {
    NL_OBJECT(TSampleProductDefDoc, nlib::TNLOwner)
public:
    explicit TSampleProductDefDoc(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleProductDefDoc() override;

    nlib::TNLCustomNode* GetRoot() override { return m_root; }
    TSampleProductDefRoot& Root() const { return *m_root; }
    TCustomVerteilerDef& Def() const { return *m_root->Def(); }

    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);

private:
    TSampleProductDefRoot* m_root;
};

QByteArray SaveProductDefDoc(TSampleProductDefDoc& doc);
/// Reads the stored form into the document, then runs Setup over the root as loading does.
void LoadProductDefDoc(const QByteArray& bytes, TSampleProductDefDoc& doc);

void RegisterProductDefSamples();

} // namespace tdb40::test
