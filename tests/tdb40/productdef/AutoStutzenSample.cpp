/*
 * Builds and tears down a small document tree for tests: a TSampleAutoStutzenDoc owns a root, the
 * root owns a distributor definition, and that definition makes its nozzle group as a
 * TSampleAutoStutzenDefGrp. The group reaches its three definitions through links, which hold
 * nothing until Setup has run. Setup gives each place its class and identity, and the stored
 * variant decides the class of place 1. RegisterAutoStutzenSamples makes the classes known to the
 * registry, and LoadAutoStutzenDoc ends with the same Setup that a new document needs.
 */
#include "tdb40/productdef/AutoStutzenSample.h"

#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Exception.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40::test {

TSampleAutoStutzenDefGrp::TSampleAutoStutzenDefGrp(TNLCustomNode* parent)
    : TAutoStutzenDefGrp(parent), m_stutzen1Link(new TAutoStutzenDefLink(this)),
      m_stutzen2Link(new TAutoStutzenDefLink(this)), m_stutzen3Link(new TAutoStutzenDefLink(this))
{
}

TSampleAutoStutzenDefGrp::~TSampleAutoStutzenDefGrp()
{
    // The member becomes null before its object is destroyed, so a call to Link or GetItem during
    // the destruction finds an empty place and not a dying link.
    delete std::exchange(m_stutzen1Link, nullptr);
    delete std::exchange(m_stutzen2Link, nullptr);
    delete std::exchange(m_stutzen3Link, nullptr);
}

TAutoStutzenDefLink* TSampleAutoStutzenDefGrp::Link(int32_t index) const
{
    switch (index) {
    case 0: return m_stutzen1Link;
    case 1: return m_stutzen2Link;
    case 2: return m_stutzen3Link;
    default: return nullptr;
    }
}

// Whatever the place links, as a node: the group's walks must pass over what is no definition.
TNLCustomNode* TSampleAutoStutzenDefGrp::GetItem(int32_t index) const
{
    // Null comes back in three cases: an index outside 0 to 2, an empty place with ID 0, and an ID
    // whose object cannot be found.
    TAutoStutzenDefLink* link = Link(index);
    return link && link->ID() != 0 ? dynamic_cast<TNLCustomNode*>(link->Obj()) : nullptr;
}

void TSampleAutoStutzenDefGrp::Setup()
{
    TAutoStutzenDefGrp::Setup();
    SetupAutoStutzenDef(*m_stutzen1Link, TypeOf<TAufgesetzAutoStuDef>(), u"Entlüftung"_s, 11, 1, true);
    // The variant is read again at each setup, so SetVariante changes nothing until the next
    // Setup. Any variant other than 1 asks for TDurchfAutoStuDef.
    SetupAutoStutzenDef(*m_stutzen2Link,
                        m_variante == 1 ? TypeOf<TTypQDurchfAutoStuDef>() : TypeOf<TDurchfAutoStuDef>(),
                        u"Vorlauf"_s, 12, 1, false);
    SetupAutoStutzenDef(*m_stutzen3Link, TypeOf<TLunoxKesselanschlAutoStuDef>(), u"Kessel"_s, 13, 2, false);
}

TNLCustomNode* TSampleAutoStutzenVerteilerDef::CreateNode(const TypeInfo& cls)
{
    // The comparison is by the address of the type information, so only a request for exactly this
    // class is redirected; a request for a derived group goes to the base.
    if (&cls == &TypeOf<TAutoStutzenDefGrp>())
        return new TSampleAutoStutzenDefGrp(this);
    return TCustomVerteilerDef::CreateNode(cls);
}

// Made through the registry, so that the definition's children come from its child factory.
TSampleAutoStutzenRoot::TSampleAutoStutzenRoot(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      m_def(dynamic_cast<TCustomVerteilerDef*>(TypeOf<TSampleAutoStutzenVerteilerDef>().CreateWithParent(this)))
{
}

TSampleAutoStutzenRoot::~TSampleAutoStutzenRoot() { delete std::exchange(m_def, nullptr); }

TSampleAutoStutzenDoc::TSampleAutoStutzenDoc(TNLCustomNode* parent)
    : TNLOwner(parent), m_root(new TSampleAutoStutzenRoot(this))
{
}

TSampleAutoStutzenDoc::~TSampleAutoStutzenDoc() { delete std::exchange(m_root, nullptr); }

TSampleAutoStutzenDefGrp& TSampleAutoStutzenDoc::Grp() const
{
    // Def() was made with its group already chosen by CreateNode, so the cast fails only if the
    // group came from elsewhere.
    auto* grp = dynamic_cast<TSampleAutoStutzenDefGrp*>(Def().AutoStutzenDefGrp());
    if (!grp)
        throw EAssertionFailed(u"no sample group"_s);
    return *grp;
}

void TSampleAutoStutzenDoc::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // The root goes ahead of the base class's data, and RTTI_PreLoad has to read in this same
    // order.
    writer.WriteObject(m_root);
    TNLOwner::RTTI_PreSave(writer, done);
}

void TSampleAutoStutzenDoc::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    BeginLoad();
    reader.ReadObject(m_root, this);
    TNLOwner::RTTI_PreLoad(reader, done);
}

QByteArray SaveAutoStutzenDoc(TSampleAutoStutzenDoc& doc) { return nlib::test::SaveBytes(&doc); }

void LoadAutoStutzenDoc(const QByteArray& bytes, TSampleAutoStutzenDoc& doc)
{
    nlib::test::LoadBytes(bytes, &doc);
    // Reading restores only what was stored; Setup then fills places whose link is empty or names
    // nothing.
    doc.Root().Setup();
}

NL_REGISTER_CLASS(TSampleAutoStutzenDefGrp, "TDB40Sample")
{
    using C = TSampleAutoStutzenDefGrp;
    c.Field(u"FVariante", &C::m_variante).IO();
    c.Field(u"FStutzen1Link", &C::m_stutzen1Link).IO();
    c.Field(u"FStutzen2Link", &C::m_stutzen2Link).IO();
    c.Field(u"FStutzen3Link", &C::m_stutzen3Link).IO();
}

NL_REGISTER_CLASS(TSampleAutoStutzenVerteilerDef, "TDB40Sample") {}

NL_REGISTER_CLASS(TSampleAutoStutzenRoot, "TDB40Sample")
{
    c.Field(u"FDef", &TSampleAutoStutzenRoot::m_def).IO();
}

NL_REGISTER_CLASS(TSampleAutoStutzenDoc, "TDB40Sample")
{
    c.Method(u"RTTI_PreLoad", &TSampleAutoStutzenDoc::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TSampleAutoStutzenDoc::RTTI_PreSave);
}

void RegisterAutoStutzenSamples()
{
    TypeRegistry::BeginRegistration(u"tdb40_autostutzen_tests");
    // The results are dropped: the calls are there to bring each class into the registration that
    // is open between Begin and End.
    TypeOf<TSampleAutoStutzenDefGrp>();
    TypeOf<TSampleAutoStutzenVerteilerDef>();
    TypeOf<TSampleAutoStutzenRoot>();
    TypeOf<TSampleAutoStutzenDoc>();
    TypeRegistry::EndRegistration();
}

} // namespace tdb40::test
