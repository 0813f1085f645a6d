/*
 * Builds a small parameter document for tests to fill, save and load. The document owns one root
 * node, and that root owns the basic group and the parameter group, each created with its owner as
 * parent. The RTTI hooks registered below carry the root through the stream along with the owner's
 * own data.
 */
#include "tdb40/param/ParamSample.h"

#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace tdb40::test {

TParamSampleRoot::TParamSampleRoot(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_basicGrp(new TTDBBasicGrp(this)), m_paramGrp(new TTDB40ParamGrp(this))
{
}

TParamSampleRoot::~TParamSampleRoot()
{
    // Reverse of the construction order, so the basic group outlives the parameter group.
    delete m_paramGrp;
    delete m_basicGrp;
}

TNLCustomNode* TParamSampleRoot::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_basicGrp;
    case 1: return m_paramGrp;
    default: return nullptr;
    }
}

TParamSampleDoc::TParamSampleDoc(TNLCustomNode* parent) : TNLOwner(parent), m_root(new TParamSampleRoot(this)) {}

TParamSampleDoc::~TParamSampleDoc() { delete m_root; }

void TParamSampleDoc::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // The root goes out before the base class has its turn. RTTI_PreLoad reads in the same
    // sequence, so a change to one needs the matching change in the other.
    writer.WriteObject(m_root);
    TNLOwner::RTTI_PreSave(writer, done);
}

void TParamSampleDoc::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    BeginLoad();
    reader.ReadObject(m_root, this);
    TNLOwner::RTTI_PreLoad(reader, done);
}

QByteArray SaveParamDoc(TParamSampleDoc& doc) { return nlib::test::SaveBytes(&doc); }

void LoadParamDoc(const QByteArray& bytes, TParamSampleDoc& doc) { nlib::test::LoadBytes(bytes, &doc); }

NL_REGISTER_CLASS(TParamSampleRoot, "TDB40ParamSample")
{
    c.Field(u"FBasicGrp", &TParamSampleRoot::m_basicGrp).IO();
    c.Field(u"FParamGrp", &TParamSampleRoot::m_paramGrp).IO();
}

NL_REGISTER_CLASS(TParamSampleDoc, "TDB40ParamSample")
{
    c.Method(u"RTTI_PreLoad", &TParamSampleDoc::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TParamSampleDoc::RTTI_PreSave);
}

void RegisterParamSamples()
{
    TypeRegistry::BeginRegistration(u"tdb40_param_tests");
    TypeOf<TParamSampleDoc>();
    TypeOf<TParamSampleRoot>();
    TypeRegistry::EndRegistration();
}

} // namespace tdb40::test
