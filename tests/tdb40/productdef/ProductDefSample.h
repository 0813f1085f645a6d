#pragma once

// A small document for the tests of the product definitions: a plain owner whose root holds
// one definition (or another node of the definitions, such as a group); its executions and
// linked definitions live in the owner's segments as in the parts database.

#include "nlib/core/TNLOwner.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"

#include <QByteArray>

namespace tdb40::test {

class TSampleProductDefRoot : public nlib::TNLCustomNode {
    NL_OBJECT(TSampleProductDefRoot, nlib::TNLCustomNode)
public:
    explicit TSampleProductDefRoot(nlib::TNLCustomNode* parent = nullptr);
    /// The root with a node of the class, made through the registry.
    TSampleProductDefRoot(nlib::TNLCustomNode* parent, const nlib::TypeInfo& nodeClass);
    ~TSampleProductDefRoot() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return index == 0 ? m_def : nullptr; }
    TCustomVerteilerDef* Def() const { return dynamic_cast<TCustomVerteilerDef*>(m_def); }
    nlib::TNLCustomNode* Node() const { return m_def; }

private:
    nlib::TNLCustomNode* m_def;
};

class TSampleProductDefDoc : public nlib::TNLOwner {
    NL_OBJECT(TSampleProductDefDoc, nlib::TNLOwner)
public:
    explicit TSampleProductDefDoc(nlib::TNLCustomNode* parent = nullptr);
    /// A document whose root holds a node of the class (a definition kind or a group).
    explicit TSampleProductDefDoc(const nlib::TypeInfo& nodeClass);
    ~TSampleProductDefDoc() override;

    nlib::TNLCustomNode* GetRoot() override { return m_root; }
    TSampleProductDefRoot& Root() const { return *m_root; }
    TCustomVerteilerDef& Def() const { return *m_root->Def(); }
    /// The root's node as T; none when it is of another class.
    template<class T> T* NodeAs() const { return dynamic_cast<T*>(m_root->Node()); }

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
