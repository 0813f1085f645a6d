/*
 * Builds a document whose root is replaced by one with an additional test group, fills it with
 * basic data and can send it through a file and back. The field registrations decide which sample
 * data makes that round trip. The type registration and the template instantiations at the end
 * cover the list classes that tests add to the group.
 */
#include "tdb40/bauteil/BauteilSample.h"

#include "tdb40/TDB40Builder.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/occ/TCylinderPart.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenRtti.h"
#include "tdb40/bauteil/TDB40BauteilNenndruckRtti.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <stdexcept>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40::test {

TOCC_Node* TTestBauteil::CreatePart(double ASize)
{
    if (ASize <= 0)
        return nullptr;
    auto* part = new TCylinderPart(nullptr, ShortName());
    // Parameter 1 is the diameter and 2 the length: a component of diameter 50 asked for size 1000
    // gives a cylinder 50 wide and 1000 long.
    part->SetParam(1, m_durchm);
    part->SetParam(2, ASize);
    return part;
}

void TTestBauteil::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TTDBBauteil::TDB30Import(importHandler);
    m_durchm = importHandler.ReadDouble(u"D"_s);
}

int32_t TBauteilTestGrp::GetSubClass(const TypeInfo& subClassType) const
{
    // Compares addresses, so it relies on one descriptor object per type. A request for another
    // type gets -1.
    if (&subClassType == &TypeOf<TWerkstoffTyp>())
        return int32_t(m_werkstoffTyp);
    return -1;
}

TTestRoot::TTestRoot(TNLCustomNode* parent) : TTDBRoot(parent), m_testGrp(new TBauteilTestGrp(this)) {}

// Runs before the base destructor, so the group goes while the base part of its parent is still
// intact.
TTestRoot::~TTestRoot() { delete m_testGrp; }

TNLCustomNode* TTestRoot::GetItem(int32_t index) const
{
    // The test group sits right behind the base groups: with eight of them, index 8 returns it and
    // 0 to 7 go to the base class.
    return index == kGroupCount ? m_testGrp : TTDBRoot::GetItem(index);
}

TBauteilDB::TBauteilDB() : m_tdb(std::make_unique<TTDB40>())
{
    // The root made by the document gives way to the test root.
    auto* root = new TTestRoot(m_tdb.get());
    // Until the link has taken the root, nothing else would free it, so a failure deletes it here
    // before passing the exception on.
    try {
        m_tdb->RootLink().SetObj(root);
    } catch (...) {
        delete root;
        throw;
    }
    // Must follow the swap, so that the materials and dimensions land below the test root and not
    // below the one it replaces.
    BuildBasicData(*m_tdb, TTDB40BuildSize{});
}

// Defined here because the header only forward-declares TTDB40, and unique_ptr needs the complete
// type to delete it.
TBauteilDB::~TBauteilDB() = default;

TTestRoot& TBauteilDB::Root() const { return RootOf(*m_tdb); }

TTestRoot& TBauteilDB::RootOf(TTDB40& tdb)
{
    auto* root = dynamic_cast<TTestRoot*>(tdb.Root());
    if (!root)
        throw std::logic_error("no test root");
    return *root;
}

TWSStahl* TBauteilDB::Stahl(int32_t index) const
{
    return Root().BasicGrp()->WerkstoffGrp()->StahlList()->GetListItem(index);
}

TWSEdelStahl* TBauteilDB::Edelstahl(int32_t index) const
{
    return Root().BasicGrp()->WerkstoffGrp()->EdelStahlList()->GetListItem(index);
}

std::unique_ptr<TTDB40> TBauteilDB::SaveAndLoad(const QString& fileName) const
{
    // The loaded document is a separate object owned by the caller. Reach its nodes through
    // RootOf(), since Root(), Grp() and Stahl() still lead into the original.
    TNLIO::Save(fileName, m_tdb.get(), TNLStreamTyp::Bin);
    return LoadTDB40(QString(), fileName);
}

NL_REGISTER_CLASS(TTestBauteil, "TDB40BauteilSample")
{
    // The two title texts are not listed, so a test that needs them after SaveAndLoad() has to set
    // them again.
    c.Field(u"FDurchm", &TTestBauteil::m_durchm).IO();
}

NL_REGISTER_CLASS(TTestNenndruck, "TDB40BauteilSample") {}
NL_REGISTER_CLASS(TTestRundrohrEBO, "TDB40BauteilSample") {}

NL_REGISTER_CLASS(TBauteilTestGrp, "TDB40BauteilSample")
{
    c.Field(u"FWerkstoffTyp", &TBauteilTestGrp::m_werkstoffTyp).IO();
}

NL_REGISTER_CLASS(TTestRoot, "TDB40BauteilSample")
{
    c.Field(u"FTestGrp", &TTestRoot::m_testGrp).IO();
}

void RegisterBauteilSamples()
{
    TypeRegistry::BeginRegistration(u"tdb40_bauteil_tests");
    // The results are dropped on purpose: the calls matter for registering each type between begin
    // and end.
    TypeOf<TTestRoot>();
    TypeOf<TBauteilTestGrp>();
    TypeOf<TTestBauteilList>();
    TypeOf<TBauteilList>();
    TypeOf<TProfilList>();
    TypeOf<TTestNenndruckList>();
    TypeOf<TTestEBOList>();
    TypeRegistry::EndRegistration();
}

} // namespace tdb40::test

NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)
NL_INSTANTIATE_LINK_LIST(tdb40::test::TTestBauteil)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::test::TTestBauteil)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::test::TTestBauteil)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDBBauteil)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDBBauteil)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TTDBBauteil)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauCustomProfil)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauCustomProfil)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauCustomProfil)
NL_INSTANTIATE_LINK_LIST(tdb40::test::TTestNenndruck)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::test::TTestNenndruck)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::test::TTestNenndruck)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TBauCustomNenndruckLinkList, tdb40::test::TTestNenndruck)
NL_INSTANTIATE_LINK_LIST(tdb40::test::TTestRundrohrEBO)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::test::TTestRundrohrEBO)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::test::TTestRundrohrEBO)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomEBOLinkList, tdb40::test::TTestRundrohrEBO)
