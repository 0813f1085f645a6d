/*
 * Builds and stores the sample document used by the machine tests. The document owns a root, and
 * the root owns seven parts, which it offers as tree items by index. Saving writes the root ahead
 * of the owner's own data, and loading reads them back in the same order before Setup runs over
 * the root. The registrations at the end give the stream the field names and hook methods it works
 * with.
 */
#include "tdb40/maschine/MaschineSample.h"

#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkRtti.h"

#include <utility>

using namespace nlib;

namespace tdb40::test {

TSampleSawUser::TSampleSawUser(TNLCustomNode* parent) : TNLNode(parent), m_saege(new TTDB40SaegeLink(this)) {}

// The member is set to null before the link is destroyed, so nothing reached during the delete can
// get a stale pointer through Saege().
TSampleSawUser::~TSampleSawUser() { delete std::exchange(m_saege, nullptr); }

TSampleMaschineRoot::TSampleMaschineRoot(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_maschineGrp(new TTDB40MaschineGrp(this)), m_keyValues(new TSampleKeyValueList(this)),
      m_sawUser(new TSampleSawUser(this)), m_hand(new TTDB40VKRuestzeitStutzenAufsetzenHand(this)),
      m_endboden(new TTDB40VKRuestzeitEndbodenAufsetzen(this)), m_minPro(new TTDB40VKMinPro(this)),
      m_workStep(new TSampleWorkStep(this))
{
}

TSampleMaschineRoot::~TSampleMaschineRoot()
{
    // The links go before the objects they name.
    delete std::exchange(m_sawUser, nullptr);
    delete std::exchange(m_keyValues, nullptr);
    delete std::exchange(m_maschineGrp, nullptr);
    delete std::exchange(m_hand, nullptr);
    delete std::exchange(m_endboden, nullptr);
    delete std::exchange(m_minPro, nullptr);
    delete std::exchange(m_workStep, nullptr);
}

TNLCustomNode* TSampleMaschineRoot::GetItem(int32_t index) const
{
    // The cases must stay in step with GetCount, which returns a fixed 7: valid indexes are 0 to
    // 6, and anything else, negative values included, gives null.
    switch (index) {
    case 0: return m_maschineGrp;
    case 1: return m_keyValues;
    case 2: return m_sawUser;
    case 3: return m_hand;
    case 4: return m_endboden;
    case 5: return m_minPro;
    case 6: return m_workStep;
    default: return nullptr;
    }
}

TSampleMaschineDoc::TSampleMaschineDoc(TNLCustomNode* parent) : TNLOwner(parent), m_root(new TSampleMaschineRoot(this))
{
}

TSampleMaschineDoc::~TSampleMaschineDoc() { delete std::exchange(m_root, nullptr); }

void TSampleMaschineDoc::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // The root comes before the base class data. RTTI_PreLoad must keep the same order, or the
    // reader would take one for the other.
    writer.WriteObject(m_root);
    TNLOwner::RTTI_PreSave(writer, done);
}

void TSampleMaschineDoc::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // Loading is opened before the first object is read, and the root is read with this document
    // as its owner.
    BeginLoad();
    reader.ReadObject(m_root, this);
    TNLOwner::RTTI_PreLoad(reader, done);
}

QByteArray SaveMaschineDoc(TSampleMaschineDoc& doc) { return nlib::test::SaveBytes(&doc); }

void LoadMaschineDoc(const QByteArray& bytes, TSampleMaschineDoc& doc)
{
    nlib::test::LoadBytes(bytes, &doc);
    // Setup has to follow the complete read, since it works on the loaded tree.
    doc.Root().Setup();
}

// No field is registered, so a kind set with SetTyp is not written to the stream.
NL_REGISTER_CLASS(TSampleWorkStep, "TDB40Sample") {}

NL_REGISTER_CLASS(TSampleSawUser, "TDB40Sample")
{
    c.Field(u"FSaege", &TSampleSawUser::m_saege).IO();
}

NL_REGISTER_CLASS(TSampleMaschineRoot, "TDB40Sample")
{
    using C = TSampleMaschineRoot;
    // A new part of the root needs a line here as well as in the constructor, the destructor,
    // GetItem and GetCount; without it the part would not be saved.
    c.Field(u"FMaschineGrp", &C::m_maschineGrp).IO();
    c.Field(u"FKeyValues", &C::m_keyValues).IO();
    c.Field(u"FSawUser", &C::m_sawUser).IO();
    c.Field(u"FHand", &C::m_hand).IO();
    c.Field(u"FEndboden", &C::m_endboden).IO();
    c.Field(u"FMinPro", &C::m_minPro).IO();
    c.Field(u"FWorkStep", &C::m_workStep).IO();
}

NL_REGISTER_CLASS(TSampleMaschineDoc, "TDB40Sample")
{
    c.Method(u"RTTI_PreLoad", &TSampleMaschineDoc::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TSampleMaschineDoc::RTTI_PreSave);
}

void RegisterMaschineSamples()
{
    // The returned type information is ignored; the two calls matter because they happen between
    // the begin and end of the named registration.
    TypeRegistry::BeginRegistration(u"tdb40_maschine_tests");
    TypeOf<TSampleMaschineDoc>();
    TypeOf<TSampleMaschineRoot>();
    TypeRegistry::EndRegistration();
}

} // namespace tdb40::test
