/*
 * Builds, stores and frees the small document on which the pre-calculation tests run. The document
 * owns one root and the root owns three children, so the order of the deletes decides which link
 * targets are still alive. Saving writes the root object first and then calls the base class;
 * loading follows the same order, after which LoadVorkalkDoc runs Setup over the root.
 */
#include "tdb40/vorkalk/VorkalkSample.h"

#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"

#include <utility>

using namespace nlib;

namespace tdb40::test {

// Members are initialised in declaration order, so the machine group exists before the two
// children that can link into it.
TSampleVorkalkRoot::TSampleVorkalkRoot(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_maschineGrp(new TTDB40MaschineGrp(this)), m_saegen(new TTDB40VorkalkArbeitsgangSaegen(this)),
      m_vorkalkulation(new TTDB40VorkalkulationGrp(this))
{
}

TSampleVorkalkRoot::~TSampleVorkalkRoot()
{
    // The links go before the machines they name.
    delete std::exchange(m_saegen, nullptr);
    delete std::exchange(m_vorkalkulation, nullptr);
    delete std::exchange(m_maschineGrp, nullptr);
}

TNLCustomNode* TSampleVorkalkRoot::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_maschineGrp;
    case 1: return m_saegen;
    case 2: return m_vorkalkulation;
    default: return nullptr;
    }
}

TSampleVorkalkDoc::TSampleVorkalkDoc(TNLCustomNode* parent) : TNLOwner(parent), m_root(new TSampleVorkalkRoot(this)) {}

TSampleVorkalkDoc::~TSampleVorkalkDoc() { delete std::exchange(m_root, nullptr); }

void TSampleVorkalkDoc::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    writer.WriteObject(m_root);
    TNLOwner::RTTI_PreSave(writer, done);
}

void TSampleVorkalkDoc::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // Loading has to be opened before the first object is read, and the root comes first because
    // RTTI_PreSave writes it first.
    BeginLoad();
    reader.ReadObject(m_root, this);
    TNLOwner::RTTI_PreLoad(reader, done);
}

QByteArray SaveVorkalkDoc(TSampleVorkalkDoc& doc) { return nlib::test::SaveBytes(&doc); }

void LoadVorkalkDoc(const QByteArray& bytes, TSampleVorkalkDoc& doc)
{
    nlib::test::LoadBytes(bytes, &doc);
    doc.Root().Setup();
}

NL_REGISTER_CLASS(TSampleVorkalkRoot, "TDB40Sample")
{
    using C = TSampleVorkalkRoot;
    c.Field(u"FMaschineGrp", &C::m_maschineGrp).IO();
    c.Field(u"FSaegen", &C::m_saegen).IO();
    c.Field(u"FVorkalkulation", &C::m_vorkalkulation).IO();
}

NL_REGISTER_CLASS(TSampleVorkalkDoc, "TDB40Sample")
{
    c.Method(u"RTTI_PreLoad", &TSampleVorkalkDoc::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TSampleVorkalkDoc::RTTI_PreSave);
}

void RegisterVorkalkSamples()
{
    TypeRegistry::BeginRegistration(u"tdb40_vorkalk_tests");
    TypeOf<TSampleVorkalkDoc>();
    TypeOf<TSampleVorkalkRoot>();
    TypeRegistry::EndRegistration();
}

} // namespace tdb40::test
