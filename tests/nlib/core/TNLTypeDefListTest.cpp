/*
 * Checks the registry of type definitions that a binary writer or reader keeps, and the list of
 * creators that turns a registered class into an object. The registry tests either let a writer
 * fill the registry from real objects or add a definition by its stored name and then resolve it
 * with ResetRttiTypes, after which type, hooks and aliases can be asked for. The creator tests
 * work first on a list of their own and then on the creators registered at start-up. The last test
 * swaps the process-wide clipboard and has to put it back.
 */
#include <gtest/gtest.h>

#include "BinStreamTestUtils.h"
#include "StreamSample.h"

#include "nlib/core/INLClipboard.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLTypeDefList.h"

#include <memory>

using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnltypedeflisttest {

using namespace nlib::test;
using namespace nlib::streamsample;
using namespace Qt::StringLiterals;

namespace {

class TNLTypeDefListTest : public ::testing::Test {};

TEST_F(TNLTypeDefListTest, WriterRegistryHoldsEachTypeOnceWithItsStoredFieldsInOrder)
{
    // Three nested objects of one class go through one WriteObject call, so a registry that added
    // a definition per object would show a count of 3 below.
    TItem root;
    root.m_child = new TItem(&root);
    root.m_child->m_child = new TItem(root.m_child);
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    w.WriteObject(&root);
    const TNLTypeDefList& list = w.TypeDefList();
    int items = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        items += list.GetTypeDef(i)->QualifiedName() == u"StreamSample.TItem" ? 1 : 0;
    EXPECT_EQ(items, 1);
    const TNLTypeDef* def = list.Find(u"StreamSample.TItem");
    ASSERT_NE(def, nullptr);
    // IDs count from 1 while the index of GetFieldDef counts from 0. With 24 stored fields, FChild
    // therefore has index 23 and ID 24.
    EXPECT_EQ(def->ID(), 1);
    ASSERT_EQ(def->GetFieldCount(), 24); // FNotStored is not stored
    EXPECT_EQ(U8(def->GetFieldDef(0)->Name()), "FI8");
    EXPECT_EQ(U8(def->GetFieldDef(23)->Name()), "FChild");
    // The lookup by name is case-sensitive: "fchild" does not find FChild.
    EXPECT_EQ(def->GetFieldDefByName(u"fchild"), nullptr);
    EXPECT_EQ(def->GetFieldDefByID(24)->Name(), u"FChild"_s);
}

TEST_F(TNLTypeDefListTest, HooksAreBoundForTheRegistrysSideOnly)
{
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    TNLBinReader r(s.get());
    // The writer's side starts from a known type, so its definition is bound at once. The reader's
    // side below has only a name, and its type and hooks are bound by ResetRttiTypes.
    const TNLTypeDef* written = w.TypeDefList().GetOrAddTypeDef(THooked::StaticType());
    TNLTypeDef* read = r.TypeDefList().Add(u"StreamSample.THooked"_s);
    read->ResetRttiTypes();
    // These are assertions because the lines below call Name() on each hook, and a null one would
    // end the whole test program.
    ASSERT_TRUE(written->PreMethod() && written->PostMethod());
    ASSERT_TRUE(read->PreMethod() && read->PostMethod());
    EXPECT_EQ(U8(written->PreMethod()->Name()), "RTTI_PreSave");
    EXPECT_EQ(U8(written->PostMethod()->Name()), "RTTI_PostSave");
    EXPECT_EQ(U8(read->PreMethod()->Name()), "RTTI_PreLoad");
    EXPECT_EQ(U8(read->PostMethod()->Name()), "RTTI_PostLoad");
    EXPECT_EQ(written->AliasInstanceMethod(), nullptr);
    EXPECT_NE(w.TypeDefList().GetOrAddTypeDef(TVer4::StaticType())->AliasInstanceMethod(), nullptr);
}

// Each case adds a definition under a stored name and resolves it. A changed unit prefix, as in
// "Moved.Away.TVer2", still finds the type and leaves the stored name standing, whereas an alias
// also renames the definition, from TVerOld to TVer3.
TEST_F(TNLTypeDefListTest, ResolvesExactThenUnqualifiedThenAlias)
{
    TNLTypeDefList list(nullptr);
    const struct {
        QString stored;
        const TypeInfo* type;
        QString nameAfter;
    } cases[] = {
        {u"StreamSample.TVer1"_s, &TVer1::StaticType(), u"StreamSample.TVer1"_s},
        {u"Moved.Away.TVer2"_s, &TVer2::StaticType(), u"Moved.Away.TVer2"_s},
        {u"StreamSample.TVerOld"_s, &TVer3::StaticType(), u"StreamSample.TVer3"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.stored));
        TNLTypeDef* def = list.Add(c.stored);
        // The stored field "fgone" and the count of 1 stand for what a stream would have
        // delivered. Both are set before ResetRttiTypes, which matches stored fields against the
        // type.
        def->AddField(u"fgone"_s);
        def->SetStoredFieldCount(1);
        def->ResetRttiTypes();
        EXPECT_EQ(def->RttiType(), c.type);
        EXPECT_EQ(U8(def->QualifiedName()), U8(c.nameAfter));
    }
    // TVer3: the stored field of an old name reaches FSpot through its alias, in any case.
    const TNLTypeDef* v3 = list.GetTypeDefByID(3);
    // ID 3 is the third definition added, so the order of the cases matters here. Its stored field
    // keeps ID 1 without an RTTI field, and only the lookup by alias leads to FSpot.
    EXPECT_EQ(v3->GetFieldDefByID(1)->RttiField(), nullptr);
    ASSERT_NE(v3->GetFieldDefByAliasName(u"FGONE"), nullptr);
    EXPECT_EQ(U8(v3->GetFieldDefByAliasName(u"FGONE")->Name()), "FSpot");
    EXPECT_EQ(U8(list.GetQualifiedNameByAlias(u"StreamSample.TVerOld"_s)), "StreamSample.TVer3");
    // Everything before the last dot is ignored in this lookup, and an unknown class gives an
    // empty string instead of an error.
    EXPECT_EQ(U8(list.GetQualifiedNameByUnqualifiedName(u"X.Y.TVer1"_s)), "StreamSample.TVer1");
    EXPECT_EQ(U8(list.GetQualifiedNameByUnqualifiedName(u"X.TNothing"_s)), "");
}

TEST_F(TNLTypeDefListTest, CreatingNeedsAClass)
{
    TNLTypeDefList list(nullptr);
    TNLTypeDef* def = list.Add(u"System.Boolean"_s);
    def->ResetRttiTypes();
    try {
        def->CreateObject(nullptr);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(U8(e.Message()), "invalid RttiType");
    }
}

TObject* Refuse(const TypeInfo&, TObject*) { return nullptr; }
TObject* MakeStranger(const TypeInfo&, TObject*) { return new TStranger; }
TObject* MakeItem(const TypeInfo&, TObject*) { return new TItem; }

// TObject stands at index 0 although it was registered second, yet a TItem comes out, so the
// search prefers the entry nearest to the wanted class. MakeStranger would otherwise answer for
// every class, since all descend from TObject.
TEST_F(TNLTypeDefListTest, CreatorsOfDescendantsAreAskedFirst)
{
    TObjectCreatorList list;
    list.Register(TItem::StaticType(), &MakeItem);
    list.Register(TObject::StaticType(), &MakeStranger); // goes in front of its descendant
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0].CreateClass, &TObject::StaticType());
    std::unique_ptr<TObject> made(list.CreateObject(TItem::StaticType(), nullptr));
    EXPECT_NE(dynamic_cast<TItem*>(made.get()), nullptr);

    // Both TItem creators stay registered. If the null answer of Refuse ended the search, or if
    // Refuse replaced MakeItem, the cast below would fail.
    list.Register(TItem::StaticType(), &Refuse); // a creator that answers nothing passes on
    made.reset(list.CreateObject(TItem::StaticType(), nullptr));
    EXPECT_NE(dynamic_cast<TItem*>(made.get()), nullptr);
    list.Clear();
    EXPECT_EQ(list.CreateObject(TItem::StaticType(), nullptr), nullptr);
}

TEST_F(TNLTypeDefListTest, StartUpCreatorsGiveANodeItsParentOnlyWhenTheParentIsANode)
{
    TNLNode parentNode;
    TNLCustomObject parentObject;
    const struct {
        const char* name;
        TObject* parent;
        TNLCustomNode* expectedParent;
    } cases[] = {
        {"no parent", nullptr, nullptr},
        {"a node", &parentNode, &parentNode},
        {"an object that is no node", &parentObject, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The object is released at the end of each pass, while the parent declared above is still
        // alive.
        std::unique_ptr<TObject> o(TNLTypeDefList::CreateObject(TNLNode::StaticType(), c.parent));
        auto* node = dynamic_cast<TNLNode*>(o.get());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Parent(), c.expectedParent);
    }
    std::unique_ptr<TObject> object(TNLTypeDefList::CreateObject(TNLCustomObject::StaticType(), &parentNode));
    EXPECT_EQ(object->ClassType().QualifiedName(), u"NLib5Classes.TNLCustomObject"_s);
}

TEST_F(TNLTypeDefListTest, ObjectStreamClipboardFormatIsRegisteredAtStartUp)
{
    EXPECT_NE(ObjectStreamClipboardFormat(), 0u);
    EXPECT_EQ(Clipboard().RegisterFormat(u"NLib5 Object Stream"_s), ObjectStreamClipboardFormat());
    // The ID belongs to the clipboard in use, so it must be asked for anew after a swap. Here
    // another format is registered first, and the stream format gets 0xC001.
    TNLMemoryClipboard other;
    other.RegisterFormat(u"Something else"_s);
    SetClipboard(&other);
    EXPECT_EQ(ObjectStreamClipboardFormat(), 0xC001u);
    // The replacement is a local object, so it has to be taken out before the test returns, or the
    // process would keep a dangling pointer.
    SetClipboard(nullptr);
    EXPECT_EQ(Clipboard().RegisterFormat(u"NLib5 Object Stream"_s), ObjectStreamClipboardFormat());
}

} // namespace

} // namespace tnltypedeflisttest
