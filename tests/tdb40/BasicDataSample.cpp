/*
 * Builds a small document whose root owns a basic group and a function owner, and moves it to
 * bytes and back through the class registrations below. The root and the function owner store
 * their parts as registered fields, while the document registers a PreSave and PreLoad pair that
 * handles the root by hand. RegisterBasicDataSamples touches the three types inside one named
 * registration.
 */
#include "tdb40/BasicDataSample.h"

#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace tdb40::test {

TSampleFuncOwner::TSampleFuncOwner(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_interval(m_children.CreateInterval<TTDB40RohrDimInterval>()),
      m_zugabe(m_children.CreateFunc(QStringLiteral("Zugabe"), QStringLiteral("mm")))
{
}

TSampleRoot::TSampleRoot(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_basicGrp(new TTDBBasicGrp(this)), m_funcs(new TSampleFuncOwner(this))
{
}

TSampleRoot::~TSampleRoot()
{
    // The groups are freed in reverse order of their creation, the function owner first.
    delete m_funcs;
    delete m_basicGrp;
}

TNLCustomNode* TSampleRoot::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_basicGrp;
    case 1: return m_funcs;
    default: return nullptr;
    }
}

TSampleDoc::TSampleDoc(TNLCustomNode* parent) : TNLOwner(parent), m_root(new TSampleRoot(this)) {}

TSampleDoc::~TSampleDoc() { delete m_root; }

void TSampleDoc::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    writer.WriteObject(m_root);
    TNLOwner::RTTI_PreSave(writer, done);
}

// Mirrors RTTI_PreSave: the root is read first and the base class part second, because the stream
// holds them in that order. Changing one side alone breaks loading.
void TSampleDoc::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    BeginLoad();
    reader.ReadObject(m_root, this);
    TNLOwner::RTTI_PreLoad(reader, done);
}

QByteArray SaveDoc(TSampleDoc& doc) { return nlib::test::SaveBytes(&doc); }

void LoadDoc(const QByteArray& bytes, TSampleDoc& doc) { nlib::test::LoadBytes(bytes, &doc); }

NL_REGISTER_CLASS(TSampleFuncOwner, "TDB40Sample")
{
    c.Field(u"FInterval", &TSampleFuncOwner::m_interval).IO();
    c.Field(u"FZugabe", &TSampleFuncOwner::m_zugabe).IO();
}

NL_REGISTER_CLASS(TSampleRoot, "TDB40Sample")
{
    c.Field(u"FBasicGrp", &TSampleRoot::m_basicGrp).IO();
    c.Field(u"FFuncs", &TSampleRoot::m_funcs).IO();
}

NL_REGISTER_CLASS(TSampleDoc, "TDB40Sample")
{
    c.Method(u"RTTI_PreLoad", &TSampleDoc::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TSampleDoc::RTTI_PreSave);
}

void RegisterBasicDataSamples()
{
    TypeRegistry::BeginRegistration(u"tdb40_basic_tests");
    TypeOf<TSampleDoc>();
    TypeOf<TSampleRoot>();
    TypeOf<TSampleFuncOwner>();
    TypeRegistry::EndRegistration();
}

} // namespace tdb40::test
