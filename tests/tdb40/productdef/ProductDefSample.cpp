/*
 * Supplies a document whose root holds a single node of a class the caller can choose, a
 * TCustomVerteilerDef by default. The node is created through its TypeInfo with the root as
 * parent, and document, root and node are each deleted by their holder. Saving writes the root
 * before the owner's own data, loading reads it back in that order and then runs Setup.
 */
#include "tdb40/productdef/ProductDefSample.h"

#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"

#include <utility>

using namespace nlib;

namespace tdb40::test {

// Made through the registry, so that the definition's children come from its child factory.
TSampleProductDefRoot::TSampleProductDefRoot(TNLCustomNode* parent)
    : TSampleProductDefRoot(parent, TypeOf<TCustomVerteilerDef>())
{
}

// The node is kept as a plain TNLCustomNode, so a group fits here as well as a definition. Def()
// on the root is null for a node that is no TCustomVerteilerDef.
TSampleProductDefRoot::TSampleProductDefRoot(TNLCustomNode* parent, const TypeInfo& nodeClass)
    : TNLCustomNode(parent), m_def(dynamic_cast<TNLCustomNode*>(nodeClass.CreateWithParent(this)))
{
}

TSampleProductDefRoot::~TSampleProductDefRoot() { delete std::exchange(m_def, nullptr); }

TSampleProductDefDoc::TSampleProductDefDoc(TNLCustomNode* parent) : TNLOwner(parent), m_root(new TSampleProductDefRoot(this))
{
}

// For a class that is no definition use NodeAs, since the document's Def() dereferences the root's
// cast result.
TSampleProductDefDoc::TSampleProductDefDoc(const TypeInfo& nodeClass)
    : TNLOwner(nullptr), m_root(new TSampleProductDefRoot(this, nodeClass))
{
}

TSampleProductDefDoc::~TSampleProductDefDoc() { delete std::exchange(m_root, nullptr); }

void TSampleProductDefDoc::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // RTTI_PreLoad mirrors this order; changing one side alone would break reading.
    writer.WriteObject(m_root);
    TNLOwner::RTTI_PreSave(writer, done);
}

void TSampleProductDefDoc::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    BeginLoad();
    reader.ReadObject(m_root, this);
    TNLOwner::RTTI_PreLoad(reader, done);
}

QByteArray SaveProductDefDoc(TSampleProductDefDoc& doc) { return nlib::test::SaveBytes(&doc); }

void LoadProductDefDoc(const QByteArray& bytes, TSampleProductDefDoc& doc)
{
    nlib::test::LoadBytes(bytes, &doc);
    doc.Root().Setup();
}

NL_REGISTER_CLASS(TSampleProductDefRoot, "TDB40Sample")
{
    c.Field(u"FDef", &TSampleProductDefRoot::m_def).IO();
}

NL_REGISTER_CLASS(TSampleProductDefDoc, "TDB40Sample")
{
    c.Method(u"RTTI_PreLoad", &TSampleProductDefDoc::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TSampleProductDefDoc::RTTI_PreSave);
}

void RegisterProductDefSamples()
{
    TypeRegistry::BeginRegistration(u"tdb40_productdef_tests");
    TypeOf<TSampleProductDefDoc>();
    TypeOf<TSampleProductDefRoot>();
    TypeRegistry::EndRegistration();
}

} // namespace tdb40::test
