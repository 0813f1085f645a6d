/*
 * Checks the type registry from lookup to failure, using the sample hierarchy for the good cases
 * and small faulty types for the bad ones. Descriptions are compared by address, since each type
 * has one description that both TypeOf and a lookup by name return. The first tests read and write
 * live objects through those descriptions and compare with the C++ members. The later ones open a
 * registration phase of their own, provoke an error and check that the registry is frozen again
 * with nothing left behind. The last two compare the registry with a golden file and with the
 * sources.
 */
#include "RttiSample.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiNames.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/TNLEvent.h"
#include "nlib/core/TValue.h"

#include <gtest/gtest.h>

#include <QHash>

#include "GoldenFile.h"
#include "RegistryCompleteness.h"
#include "TestSupport.h"


#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace rttitest {

using namespace nlib::sample;
using kp7test::MessageOf;
using kp7test::ScopedRegistrationPhase;

namespace {

class RttiTest : public ::testing::Test {
protected:
    const TypeInfo& Node() const { return TypeOf<TSampleNode>(); }
    const TypeInfo& Base() const { return TypeOf<TSampleBase>(); }
};

// Takes a range of pointers to any member description and keeps its order, so that one list
// comparison checks both content and sequence.
QStringList Names(const auto& members)
{
    QStringList names;
    for (const auto* m : members)
        names.append(m->Name());
    return names;
}

TEST_F(RttiTest, TypesCarryKindSizeAndQualifiedName)
{
    struct Case {
        const TypeInfo* type;
        QString qualified;
        QString bare;
        TTypeKind kind;
        uint32_t size;
    };
    // Strings and dynamic arrays expect the literal size 8, whereas the record and the classes
    // expect the C++ sizeof. Name drops the scope of the type itself but keeps it on type
    // arguments, as in TArray<System.Integer>.
    const Case cases[] = {
        {&TypeOf<bool>(), u"System.Boolean"_s, u"Boolean"_s, TTypeKind::tkEnumeration, 1},
        {&TypeOf<int32_t>(), u"System.Integer"_s, u"Integer"_s, TTypeKind::tkInteger, 4},
        {&TypeOf<uint16_t>(), u"System.Word"_s, u"Word"_s, TTypeKind::tkInteger, 2},
        {&TypeOf<int64_t>(), u"System.Int64"_s, u"Int64"_s, TTypeKind::tkInt64, 8},
        {&TypeOf<double>(), u"System.Double"_s, u"Double"_s, TTypeKind::tkFloat, 8},
        {&TypeOf<QString>(), u"System.string"_s, u"string"_s, TTypeKind::tkUString, 8},
        {&TypeOf<QChar>(), u"System.Char"_s, u"Char"_s, TTypeKind::tkWChar, 2},
        {&TypeOf<TObject>(), u"System.TObject"_s, u"TObject"_s, TTypeKind::tkClass, sizeof(TObject)},
        {&TypeOf<TSampleColor>(), u"RttiSample.TSampleColor"_s, u"TSampleColor"_s, TTypeKind::tkEnumeration, 1},
        {&TypeOf<TSampleColors>(), u"RttiSample.TSampleColors"_s, u"TSampleColors"_s, TTypeKind::tkSet, 1},
        {&TypeOf<TSamplePoint>(), u"RttiSample.TSamplePoint"_s, u"TSamplePoint"_s, TTypeKind::tkRecord, sizeof(TSamplePoint)},
        {&TypeOf<std::vector<int32_t>>(), u"System.TArray<System.Integer>"_s, u"TArray<System.Integer>"_s, TTypeKind::tkDynArray, 8},
        {&TypeOf<TSampleBox<TSampleNode>>(), u"RttiSample.TSampleBox<RttiSample.TSampleNode>"_s,
         u"TSampleBox<RttiSample.TSampleNode>"_s, TTypeKind::tkClass, sizeof(TSampleBox<TSampleNode>)},
        {&TypeOf<TSampleWriter>(), u"RttiSample.IO.TSampleWriter"_s, u"TSampleWriter"_s, TTypeKind::tkClass, sizeof(TSampleWriter)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qualified.toStdString());
        EXPECT_EQ(c.type->QualifiedName(), c.qualified);
        EXPECT_EQ(c.type->Name(), c.bare);
        EXPECT_EQ(c.type->Kind(), c.kind);
        EXPECT_EQ(c.type->Size(), c.size);
        // Looking the name up must lead back to the very same description, not to an equal one.
        EXPECT_EQ(TypeRegistry::Find(c.qualified), c.type);
    }
    EXPECT_EQ(TypeOf<TSampleColors>().ElementType(), &TypeOf<TSampleColor>());
    EXPECT_EQ(TypeOf<std::vector<int32_t>>().ElementType(), &TypeOf<int32_t>());
    EXPECT_EQ(TypeOf<TSampleColor>().EnumNames(), (QStringList{u"scRed"_s, u"scGreen"_s, u"scBlue"_s}));
    // A class reference field is described by the root class it may refer to, here TObject.
    EXPECT_EQ(TypeOf<const TypeInfo*>().ElementType(), &TypeOf<TObject>());
    // UnqualifiedName goes further than Name and strips the scope inside the angle brackets as
    // well.
    EXPECT_EQ(TypeOf<TSampleBox<TSampleNode>>().UnqualifiedName(), u"TSampleBox<TSampleNode>"_s);
    EXPECT_EQ(TypeInfo::Unqualified(u"K40.Stutzen.Absolut.Auto"), u"Auto"_s);
    // Each name between the separators is shortened on its own: A.TMap becomes TMap, System.string
    // becomes string and B.C.TFoo becomes TFoo.
    EXPECT_EQ(TypeInfo::Unqualified(u"A.TMap<System.string,B.C.TFoo>"), u"TMap<string,TFoo>"_s);
    EXPECT_EQ(TypeOf<TSampleTriple>().Kind(), TTypeKind::tkArray);
    EXPECT_EQ(TypeOf<TSampleTriple>().ElementCount(), 3u);
    // Three elements of two bytes each give 6.
    EXPECT_EQ(TypeOf<TSampleTriple>().Size(), 6u);
    EXPECT_EQ(TypeOf<TSampleIDs>().QualifiedName(), u"RttiSample.TSampleIDs"_s);
    EXPECT_EQ(TypeOf<TSampleColorRef>().Kind(), TTypeKind::tkInteger);
    EXPECT_EQ(TypeOf<TSampleColorRef>().OrdType(), TOrdType::otSLong);
}

TEST_F(RttiTest, EveryDefinedTypeIsFoundByItsExactNameAsTheFirstOfThatName)
{
    // The lookup by name is indexed; it must answer what a walk in definition order answers.
    const std::vector<const TypeInfo*> types = TypeRegistry::Types();
    // Guards against an empty walk, in which case the loop below would pass without checking a
    // thing.
    ASSERT_GT(types.size(), 100u);
    // Several definitions may share a qualified name; the earliest is kept, because that is the
    // one the lookup must return.
    QHash<QString, const TypeInfo*> first;
    for (const TypeInfo* t : types)
        if (!first.contains(t->QualifiedName()))
            first.insert(t->QualifiedName(), t);
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_EQ(TypeRegistry::Find(it.key()), it.value()) << it.key().toStdString();
    // The lookup is exact: an alias, another case, a name without its scope, a trailing blank and
    // an empty name all give null.
    for (const QString& unknown : {u"RttiSample.TSampleColour"_s, u"rttisample.TSampleColor"_s, u"TSampleColor"_s,
                                   u"RttiSample.TSampleColor "_s, QString()})
        EXPECT_EQ(TypeRegistry::Find(unknown), nullptr) << unknown.toStdString();
}

TEST_F(RttiTest, WalksGiveOwnDeclarationsFirstThenAncestors)
{
    // The node's ten fields come first in registration order, then the five of its base.
    EXPECT_EQ(Names(Node().AllFields()),
              (QStringList{u"FColor"_s, u"FColors"_s, u"FPoint"_s, u"FValues"_s, u"FBox"_s, u"FLength"_s,
                           u"FKind"_s, u"FColorRef"_s, u"FTriple"_s, u"FIDs"_s, u"FParent"_s, u"FObjID"_s, u"FStates"_s, u"FName"_s, u"FTemp"_s}));
    // The same walk without FKind, FParent and FTemp, the three registered without IO.
    EXPECT_EQ(Names(Node().StoredFields()),
              (QStringList{u"FColor"_s, u"FColors"_s, u"FPoint"_s, u"FValues"_s, u"FBox"_s, u"FLength"_s,
                           u"FColorRef"_s, u"FTriple"_s, u"FIDs"_s, u"FObjID"_s, u"FStates"_s, u"FName"_s}));
    EXPECT_EQ(Names(Base().StoredFields()), (QStringList{u"FObjID"_s, u"FStates"_s, u"FName"_s}));
    EXPECT_EQ(Names(Node().AllProperties()).first(3), (QStringList{u"Color"_s, u"Point"_s, u"Caption"_s}));
    // An inherited field is found through the node but still reports the base as the type that
    // declares it.
    EXPECT_EQ(&Node().FindField(u"FParent")->DeclaringType(), &Base());
    EXPECT_EQ(Node().FindField(u"fparent"), nullptr) << "field names are case-sensitive";
    // The alias is recorded with the field and does not replace its name.
    EXPECT_EQ(Node().FindField(u"FColor")->AliasNames(), QStringList{u"FColour"_s});
    EXPECT_TRUE(Node().InheritsFrom(Base()));
    EXPECT_TRUE(Node().InheritsFrom(TObject::StaticType()));
    EXPECT_FALSE(Base().InheritsFrom(Node()));
    EXPECT_EQ(Node().Parent(), &Base());
}

TEST_F(RttiTest, PropertyLookupIsCaseInsensitiveAndTakesTheMostDerived)
{
    TSampleNode node;
    // Both classes register a Caption, so this shows that the search begins at the class it is
    // called on.
    const PropertyInfo* caption = Node().FindProperty(u"CAPTION");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(&caption->DeclaringType(), &Node());
    EXPECT_EQ(caption->GetValue(&node).AsString(), u"Knoten"_s);
    // The base's description calls the base's getter even on a node, because Caption is not
    // virtual; hence "Basis" from the same object.
    EXPECT_EQ(Base().FindProperty(u"caption")->GetValue(&node).AsString(), u"Basis"_s);
    EXPECT_EQ(Node().FindProperty(u"NoSuch"), nullptr);
    // The search by type matches the type of the property's value, and finds Point even though it
    // is bound to a field and not to a getter.
    EXPECT_EQ(Node().FindPropertyOfType(TypeOf<TSamplePoint>())->Name(), u"Point"_s);
    EXPECT_EQ(Node().FindPropertyOfType(TypeOf<float>()), nullptr);
}

TEST_F(RttiTest, PropertiesReadAndWriteThroughGetterSetterFieldAndIndex)
{
    TSampleNode node;
    const TypeInfo& t = node.ClassType();
    t.FindProperty(u"Name")->SetValue(&node, TValue::FromString(u"K1"_s));
    EXPECT_EQ(node.Name(), u"K1"_s);
    // The field is a uint32_t, so the int32_t value 12 is converted on writing, and reading gives
    // a value of the field's type.
    t.FindProperty(u"ObjID")->SetValue(&node, TValue::From<int32_t>(12));
    EXPECT_EQ(node.m_objID, 12u);
    EXPECT_EQ(t.FindProperty(u"ObjID")->GetValue(&node).Type(), &TypeOf<uint32_t>());
    // Enabled is index 1 and Visible index 0 of the same states byte, so setting one must leave
    // the other off.
    t.FindProperty(u"Enabled")->SetValue(&node, TValue::From(true));
    EXPECT_TRUE(node.GetState(1));
    EXPECT_FALSE(t.FindProperty(u"Visible")->GetValue(&node).AsType<bool>());
    t.FindProperty(u"Color")->SetValue(&node, TValue::From(TSampleColor::scBlue));
    EXPECT_EQ(node.Color(), TSampleColor::scBlue);

    // Caption was registered with a getter alone, so writing to it throws.
    EXPECT_THROW(t.FindProperty(u"Caption")->SetValue(&node, TValue::FromString(u"x"_s)), Exception);
    EXPECT_THROW(t.FindProperty(u"ObjID")->SetValue(&node, TValue::From<int32_t>(-1)), EInvalidCast)
        << "a negative number does not fit a Cardinal";
    EXPECT_THROW(t.FindProperty(u"Color")->SetValue(&node, TValue::From<int32_t>(1)), EInvalidCast)
        << "an integer is no enumeration value";
    // The refused write must not have touched the object; the colour is still the one set above.
    EXPECT_EQ(node.Color(), TSampleColor::scBlue);

    TSampleNode parent;
    TSampleNode child(&parent);
    EXPECT_EQ(t.FindProperty(u"Parent")->GetValue(&child).AsObject(), &parent);
}

TEST_F(RttiTest, FieldsReadAndWriteEveryKindInPlace)
{
    TSampleNode node;
    const TypeInfo& t = Node();
    // A set value is built from its bits: 0b101 is scRed and scBlue.
    t.FindField(u"FColors")->SetValue(&node, TValue::FromOrdinal(TypeOf<TSampleColors>(), 0b101));
    EXPECT_EQ(node.m_colors.Bits, 0b101);
    TSamplePoint p{3, -4, u"P"_s};
    t.FindField(u"FPoint")->SetValue(&node, TValue::From(p));
    EXPECT_EQ(node.m_point, p);
    EXPECT_EQ(t.FindField(u"FPoint")->GetValue(&node).AsType<TSamplePoint>(), p);
    node.m_values = {1, 2, 3};
    const FieldInfo* values = t.FindField(u"FValues");
    // This is the address of the vector object, not of its elements. It therefore stays valid when
    // the array grows, while an element address has to be fetched again after a length change.
    void* array = values->Address(&node);
    EXPECT_EQ(values->FieldType().ArrayLength(array), 3u);
    // Growing keeps the first three elements, and the fourth is then written through its raw
    // address, giving 1, 2, 3, 9.
    values->FieldType().SetArrayLength(array, 4);
    *static_cast<int32_t*>(values->FieldType().ArrayElement(array, 3)) = 9;
    EXPECT_EQ(node.m_values, (std::vector<int32_t>{1, 2, 3, 9}));
    // With four elements the last valid index is 3, so 4 is the first one refused.
    EXPECT_THROW(values->FieldType().ArrayElement(array, 4), EArgumentOutOfRange);

    // Object fields accept instances of their class only.
    auto* box = new TSampleBox<TSampleNode>;
    // From here on the node owns the box and deletes it in its destructor, so the test must not.
    t.FindField(u"FBox")->SetValue(&node, TValue::FromObject(box));
    EXPECT_EQ(node.m_box, box);
    TSampleWriter writer;
    EXPECT_THROW(t.FindField(u"FBox")->SetValue(&node, TValue::FromObject(&writer)), EInvalidCast);
    // The failed assignment leaves the old box in place, so the node never comes to own the
    // writer, which lives on the stack.
    EXPECT_EQ(node.m_box, box);
    // A class reference is written with a type description as its value, not with an instance.
    t.FindField(u"FKind")->SetValue(&node, TValue::FromClass(&Base()));
    EXPECT_EQ(node.m_kind, &Base());

    // Record fields by the record's own description.
    const FieldInfo* label = TypeOf<TSamplePoint>().FindField(u"Label");
    // A record has no object around it, so the value is set through a plain pointer to the record.
    label->SetRecordValue(&p, TValue::FromString(u"Q"_s));
    EXPECT_EQ(p.Label, u"Q"_s);
}

TEST_F(RttiTest, FactoriesCreateByClassWithAndWithoutParent)
{
    // Create hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<TObject> plain(Node().Create());
    EXPECT_EQ(&plain->ClassType(), &Node());
    EXPECT_TRUE(static_cast<TSampleNode*>(plain.get())->Constructed()) << "AfterConstruction ran";

    // Declared before the child, so it is destroyed after it and the child's parent pointer stays
    // valid throughout.
    TSampleBase parent;
    std::unique_ptr<TObject> child(Node().CreateWithParent(&parent));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(static_cast<TSampleNode*>(child.get())->Parent(), &parent);
    // The node inherits its constructor and the parent argument type from the base, so a parent
    // may be a TSampleBase and need not be a node.
    EXPECT_EQ(Node().ParentArgType(), &Base());

    TSampleWriter notANode;
    // An object of an unsuitable class gives null and not an exception; a null parent on the next
    // line is accepted and still creates a node.
    EXPECT_EQ(Node().CreateWithParent(&notANode), nullptr);
    std::unique_ptr<TObject> orphan(Node().CreateWithParent(nullptr));
    EXPECT_NE(orphan, nullptr);
    // The writer has no constructor that takes a parent. Asking first avoids the exception, which
    // is thrown even for a null parent.
    EXPECT_FALSE(TypeOf<TSampleWriter>().CanCreateWithParent());
    EXPECT_THROW(TypeOf<TSampleWriter>().CreateWithParent(nullptr), Exception);
}

TEST_F(RttiTest, MethodsAreFoundByNameAndSignatureAndInvoked)
{
    // Accepts a method with exactly one object parameter, not by reference, and a result of an
    // enumeration kind; bool counts, since it is registered as an enumeration.
    auto oneObjectParamReturningBoolean = [](const MethodInfo& m) {
        return m.Params().size() == 1 && m.Params()[0].Type->Kind() == TTypeKind::tkClass && !m.Params()[0].ByRef
               && m.ResultType() && m.ResultType()->Kind() == TTypeKind::tkEnumeration;
    };
    // The name matches, but the method takes two parameters, so the predicate turns it down and
    // the search gives null.
    EXPECT_EQ(Node().FindMethod(u"RTTI_Filter_Two", oneObjectParamReturningBoolean), nullptr);
    const MethodInfo* filter = Node().FindMethod(u"RTTI_Filter_Link", oneObjectParamReturningBoolean);
    ASSERT_NE(filter, nullptr);
    TSampleNode node, other;
    TSampleWriter writer;
    EXPECT_TRUE((filter->Invoke<bool, TObject*>(&node, &other)));
    EXPECT_FALSE((filter->Invoke<bool, TObject*>(&node, &writer)));
    // The template arguments must name the registered parameter types exactly. TSampleNode* is
    // refused although it would convert to TObject* in a direct call.
    EXPECT_THROW((filter->Invoke<bool, TSampleNode*>(&node, &other)), EInvalidCast);
    // The type given as the end of the walk is itself excluded. Starting and ending at the node
    // therefore searches nothing.
    EXPECT_EQ(Node().FindMethod(u"RTTI_Filter_Link", {}, &Node()), nullptr) << "the walk stops at stopAt";

    const MethodInfo* hook = Node().FindMethod(u"RTTI_PreSave");
    ASSERT_EQ(hook->Params().size(), 2u);
    EXPECT_EQ(hook->Params()[0].Type, &TypeOf<TSampleWriter>());
    // A reference to an object class is described like an object parameter, so it does not count
    // as by reference; the bool& below does.
    EXPECT_FALSE(hook->Params()[0].ByRef);
    EXPECT_EQ(hook->Params()[1].Type, &TypeOf<bool>());
    EXPECT_TRUE(hook->Params()[1].ByRef);
    node.SetName(u"N"_s);
    // Starts as true because the node's hook sets false; otherwise the check could not tell
    // whether the hook ran.
    bool done = true;
    hook->Invoke<void, TSampleWriter&, bool&>(&node, writer, done);
    EXPECT_FALSE(done);

    const MethodInfo* alias = Node().FindMethod(u"RTTI_GetAliasInstance");
    // A reference to an object pointer is by reference, since the method can replace the pointer
    // itself.
    EXPECT_TRUE(alias->Params()[1].ByRef);
    EXPECT_EQ(alias->Params()[0].Type, &TypeOf<QString>());
    EXPECT_FALSE(alias->Params()[0].ByRef) << "a const reference is passed by value";

    TSamplePoint p{1, 2, u"R"_s};
    // Records are invoked through a plain pointer. done is false from the call before, so true can
    // only come from this hook.
    TypeOf<TSamplePoint>().FindMethod(u"RTTI_PreSave")->InvokeOnRecord<void, TSampleWriter&, bool&>(&p, writer, done);
    EXPECT_TRUE(done);
    // Both hooks wrote to the same writer, so the log also proves the order of the two calls.
    EXPECT_EQ(writer.Log, (QStringList{u"node N"_s, u"point R"_s}));
}

TEST_F(RttiTest, AttributeLookupsOnTheClassOnlyOrUpTheAncestry)
{
    // GetClassAttribute looks at the given class alone, and the node has no image index of its
    // own. FindClassAttribute goes on to the base and finds the pair 1, 2.
    EXPECT_EQ(GetClassAttribute<ImageIndexAttribute>(Node()), nullptr);
    ASSERT_NE(FindClassAttribute<ImageIndexAttribute>(Node()), nullptr);
    EXPECT_EQ(FindClassAttribute<ImageIndexAttribute>(Node())->SelectIndex(), 2);
    // Both classes carry a caption; the nearest one wins, so the node's hides that of its base.
    EXPECT_EQ(FindClassAttribute<CaptionAttribute>(Node())->Caption(), u"Knoten"_s);
    EXPECT_EQ(FindClassAttribute<CaptionAttribute>(Base())->Caption(), u"Basis"_s);
    EXPECT_EQ(FindClassAttribute<CaptionAttribute>(TypeOf<TSampleWriter>()), nullptr);
    // An attribute class matches its subclasses.
    const PropertyInfo* name = Node().FindProperty(u"Name");
    // The property carries a DebugEditAttribute, which is found under its base class EditAttribute
    // but not under the sibling MemoEditAttribute.
    ASSERT_NE(FindAttribute<EditAttribute>(name->Attributes()), nullptr);
    EXPECT_EQ(FindAttribute<MemoEditAttribute>(name->Attributes()), nullptr);
    EXPECT_EQ(Node().FindField(u"FLength")->Attribute<XMLAttribute>()->XMLName(), u"Laenge"_s);
    EXPECT_TRUE(Node().FindField(u"FParent")->Attribute<ParentAttribute>());
    EXPECT_EQ(Node().AliasNames(), QStringList{u"RttiSample.TOldNode"_s});
}

TEST_F(RttiTest, ValueNames)
{
    EXPECT_EQ(EnumValueToStr(TValue::From(TSampleColor::scGreen)), u"scGreen"_s);
    EXPECT_EQ(EnumValueToStr(TValue::From(true)), u"True"_s);
    // An unsuitable or empty value gives an error text and does not throw, unlike the method names
    // further down.
    EXPECT_EQ(EnumValueToStr(TValue::From<int32_t>(1)), u"Error: not tkEnumeration"_s);
    EXPECT_EQ(EnumValueToStr(TValue()), u"Error: Empty"_s);
    // The flag asks for brackets. Names follow in ordinal order: bits 0 and 2 give scRed and
    // scBlue.
    EXPECT_EQ(SetValueToStr(TValue::From(TSampleColors{0b101}), true), u"[scRed,scBlue]"_s);
    EXPECT_EQ(SetValueToStr(TValue::From(TSampleColors{0b010}), false), u"scGreen"_s);
    // With brackets an empty set is still visible as a pair of them.
    EXPECT_EQ(SetValueToStr(TValue::From(TSampleColors{}), true), u"[]"_s);
    EXPECT_EQ(SetValueToStr(TValue::From(TSampleColor::scRed), true), u"Error: not tkSet"_s);
    EXPECT_EQ(SetValueToStr(TValue(), false), u"Error: Empty"_s);

    TSampleNode node;
    EXPECT_EQ(MethodToStr(&node, &TSampleNode::updMain), u"TSampleNode.updMain"_s);
    EXPECT_EQ(MethodToStr(&node, &TSampleNode::RTTI_Filter_Link), u"TSampleNode.RTTI_Filter_Link"_s);
    // A method the registry does not know leaves the class name alone as the answer, which is not
    // an error.
    EXPECT_EQ(MethodToStr(&node, &TSampleNode::NotRegistered), u"TSampleNode"_s);
    EXPECT_EQ(MethodToStr(&node, &TSampleNode::updProtected), u"TSampleNode"_s) << "only public methods are named";
    EXPECT_THROW(MethodToStr(nullptr, &TSampleNode::updMain), Exception);
}

TEST_F(RttiTest, MethodReferencesAreNamedByTheirObjectsClassAndRegisteredName)
{
    TSampleNode node;
    // A const reference lets the event below bind a const method through a const receiver.
    const TSampleNode& constNode = node;
    // A receiver that does not derive from TObject and so has no class description to take a name
    // from.
    struct Plain {
        void Run() {}
    } plain;
    struct Case {
        const char* what;
        // Held as a callable so that building the event and asking for the name happen inside the
        // loop, where the expected exceptions are caught.
        std::function<QString()> name;
        const char* expected; // nullptr: refused
    };
    const Case cases[] = {
        {"update procedure", [&] { return MethodToStr(TNLEvent<void()>(&node, &TSampleNode::updMain)); },
         "TSampleNode.updMain"},
        {"const filter of another signature",
         [&] { return MethodToStr(TNLEvent<bool(TObject*)>(&constNode, &TSampleNode::RTTI_Filter_Link)); },
         "TSampleNode.RTTI_Filter_Link"},
        {"method registered as protected",
         [&] { return MethodToStr(TNLEvent<void()>(&node, &TSampleNode::updProtected)); }, "TSampleNode"},
        {"method not registered", [&] { return MethodToStr(TNLEvent<void()>(&node, &TSampleNode::NotRegistered)); },
         "TSampleNode"},
        {"unassigned reference", [] { return MethodToStr(TNLEvent<void()>()); }, nullptr},
        {"receiver that is no object", [&] { return MethodToStr(TNLEvent<void()>(&plain, &Plain::Run)); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected) {
            EXPECT_EQ(c.name(), QString::fromUtf8(c.expected));
            continue;
        }
        try {
            c.name();
            // Reached only if the call returned normally; without it a refusal that never comes
            // would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"MethodToStr needs a method of an object"_s);
        }
    }
}

TEST_F(RttiTest, ApplicationHeaderIsReadAndWrittenThroughTheObjectsHeaderProperty)
{
    TNLApplHeader header;
    // Filled before the failed read, so that the comparison with an empty header shows that
    // reading really clears it.
    header.Init(u"KORplan");
    TSampleNode noHeader;
    EXPECT_EQ(TNLApplHeader::GetApplHeaderProperty(&noHeader), nullptr);
    EXPECT_EQ(TNLApplHeader::GetApplHeaderProperty(nullptr), nullptr);
    EXPECT_FALSE(header.ReadFromObject(&noHeader));
    EXPECT_EQ(header, TNLApplHeader()) << "left cleared";
    EXPECT_FALSE(header.WriteToObject(&noHeader));

    TSampleDocument doc;
    EXPECT_EQ(TNLApplHeader::GetApplHeaderProperty(&doc)->Name(), u"Header"_s);
    // The header has to be filled again, because the failed read above emptied it.
    header.Init(u"KORplan");
    // Init sets the revision to 0, so 41 proves that the header's current content is carried over
    // and not a newly initialised one.
    header.Revision = 41;
    EXPECT_TRUE(header.WriteToObject(&doc));
    // One write must cause exactly one setter call; a direct write to the member would leave the
    // counter at 0.
    EXPECT_EQ(doc.m_headerWrites, 1) << "written through the setter";
    EXPECT_EQ(doc.m_header, header);
    TNLApplHeader read;
    EXPECT_TRUE(read.ReadFromObject(&doc));
    EXPECT_EQ(read, header);
    EXPECT_EQ(read.IdentText(), u"KORplan"_s);
}

TEST_F(RttiTest, BaseTypesAreRegisteredWithTheirEarlierNames)
{
    EXPECT_EQ(TypeOf<TNLSide>().QualifiedName(), u"NLib5Types.TNLSide"_s);
    // The type is described under its present name, and the earlier spelling is kept as an alias
    // beside it.
    EXPECT_EQ(TypeOf<TNLSide>().AliasNames(), QStringList{u"NLib5Types.TNLSeite"_s});
    EXPECT_EQ(TypeOf<TNLMeasureKind>().AliasNames(), QStringList{u"NLib5Types.TNLMeassureKind"_s});
    EXPECT_EQ(TypeOf<TNLSides>().Size(), 1u) << "a set of up to 8 members takes one byte";
    EXPECT_EQ(SetValueToStr(TValue::From(TNLSides{TNLSide::Above, TNLSide::Front}), true), u"[Above,Front]"_s);
    EXPECT_EQ(EnumValueToStr(TValueUtils::ToValue(TNLPlane::YZ)), u"YZ"_s);
    // Ordinal 0 of this type is None, which is why its other members begin at 1.
    EXPECT_EQ(TypeOf<TNLSight>().EnumName(0), u"None"_s);
}

// ---- registration errors ----------------------------------------------------------------------

class TDupField : public TObject {
    NL_OBJECT(TDupField, TObject)
    int32_t m_a = 0;
};
NL_REGISTER_CLASS(TDupField, "RttiBad")
{
    // The second entry has the same name and member and differs just in lacking IO; the name alone
    // is enough for the error.
    c.Field(u"FA", &TDupField::m_a).IO();
    c.Field(u"FA", &TDupField::m_a);
}

class TVirtualHook : public TObject {
    NL_OBJECT(TVirtualHook, TObject)
public:
    // The registry calls the hook of the declaring class itself, which a virtual method would
    // redirect to the most derived one.
    virtual void RTTI_PreSave(TSampleWriter&, bool&) {}
};
NL_REGISTER_CLASS(TVirtualHook, "RttiBad")
{
    c.Method(u"RTTI_PreSave", &TVirtualHook::RTTI_PreSave);
}

class TStoredTwice : public TSampleBase {
    NL_OBJECT(TStoredTwice, TSampleBase)
public:
    using TSampleBase::TSampleBase;

private:
    QString m_name2;
};
NL_REGISTER_CLASS(TStoredTwice, "RttiBad")
{
    // The base already stores a field called FName. The block is valid by itself, so the clash
    // shows only when the whole ancestry is examined.
    c.Field(u"FName", &TStoredTwice::m_name2).IO();
}

// Two identifiers fit in one byte, but the underlying type takes four, which the registration
// refuses.
enum class TWideEnum : int32_t { A, B };
NL_DECLARE_TYPE(TWideEnum)
NL_REGISTER_ENUM(TWideEnum, "RttiBad") { e.Names({u"A", u"B"}); }

// This type and TAliasB claim the same earlier name. Each is valid alone; just the two together
// are in conflict.
enum class TAliasA : uint8_t { A };
NL_DECLARE_TYPE(TAliasA)
NL_REGISTER_ENUM(TAliasA, "RttiBad") { e.Names({u"A"}).Alias(u"RttiBad.TOld"); }
enum class TAliasB : uint8_t { B };
NL_DECLARE_TYPE(TAliasB)
NL_REGISTER_ENUM(TAliasB, "RttiBad") { e.Names({u"B"}).Alias(u"RttiBad.TOld"); }

// Has a registration block but is used only after the registry is frozen, to provoke the refusal
// of a late type.
class TLate : public TObject {
    NL_OBJECT(TLate, TObject)
};
NL_REGISTER_CLASS(TLate, "RttiBad") {}

TEST_F(RttiTest, BadRegistrationsFailWithAClearMessage)
{
    struct Case {
        const char* what;
        std::function<void()> define;
        QString type;
        QString message;
    };
    const Case cases[] = {
        {"field named twice", [] { TypeOf<TDupField>(); }, u"RttiBad.TDupField"_s, u"Field \"FA\" of \"RttiBad.TDupField\" is registered twice"_s},
        {"virtual stream hook", [] { TypeOf<TVirtualHook>(); }, u"RttiBad.TVirtualHook"_s,
         u"Stream hook \"RttiBad.TVirtualHook.RTTI_PreSave\" must not be virtual: the registry calls the declaring class's own hook"_s},
        {"enumeration wider than its identifiers need", [] { TypeOf<TWideEnum>(); }, u"RttiBad.TWideEnum"_s,
         u"Enumeration \"RttiBad.TWideEnum\" has 2 identifiers and must take 1 byte(s), not 4"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opens a fresh phase for each case. The registration block runs on the first TypeOf
        // inside it, so the faulty types do no harm until then.
        ScopedRegistrationPhase phase(u"RttiBad");
        // The first use reports the actual cause; the second, below, reports just that the type
        // failed, without running into the cause again.
        EXPECT_EQ(MessageOf(c.define), c.message);
        EXPECT_EQ(MessageOf(c.define), u"Registration of type \""_s + c.type + u"\" failed"_s)
            << "a failed type stays failed";
        // The error was already reported at the use, so ending the phase must not raise it a
        // second time.
        EXPECT_NO_THROW(phase.End());
    }
}

TEST_F(RttiTest, CollisionsAcrossTypesFailTheRegistrationPhaseAndAreWithdrawn)
{
    struct Case {
        const char* what;
        std::function<void()> define;
        QString message;
        QString withdrawn;
    };
    const Case cases[] = {
        {"one alias claimed by two types", [] { TypeOf<TAliasA>(); TypeOf<TAliasB>(); },
         u"Type registration failed:\nAlias \"RttiBad.TOld\" is declared by \"RttiBad.TAliasA\" and by \"RttiBad.TAliasB\""_s,
         u"RttiBad.TAliasA"_s},
        {"stored field repeated along the ancestry", [] { TypeOf<TStoredTwice>(); },
         u"Type registration failed:\nStored field \"FName\" occurs twice in \"RttiBad.TStoredTwice\" (declared by \"RttiBad.TStoredTwice\" and \"RttiSample.TSampleBase\")"_s,
         u"RttiBad.TStoredTwice"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the phase, so that equality afterwards shows that all types of the failed
        // phase were removed again, not just the one looked up.
        const size_t before = TypeRegistry::Types().size();
        ScopedRegistrationPhase phase(u"RttiBad");
        // Defining the types must succeed here: collisions between types are examined only at the
        // end of the phase.
        c.define();
        EXPECT_EQ(MessageOf([&] { phase.End(); }), c.message);
        EXPECT_EQ(TypeRegistry::Types().size(), before);
        EXPECT_EQ(TypeRegistry::Find(c.withdrawn), nullptr);
        // A failed phase must still close the registry, or later tests could define types outside
        // any phase.
        EXPECT_TRUE(TypeRegistry::IsFrozen());
    }
}

TEST_F(RttiTest, ATypeFirstUsedAfterStartUpIsRefused)
{
    // The refusal depends on the frozen state, so it is made a precondition; otherwise the message
    // below would be checked under the wrong conditions.
    ASSERT_TRUE(TypeRegistry::IsFrozen());
    EXPECT_EQ(MessageOf([] { TypeOf<TLate>(); }),
              u"Type \"RttiBad.TLate\" is used but was not registered at start-up; add it to its library's type list"_s);
}

// ---- the registry dump ------------------------------------------------------------------------

TEST_F(RttiTest, RegistryDumpMatchesTheGoldenFile)
{
    // Limits the dump to three scopes, so that types registered elsewhere in the same program do
    // not change the text compared with the golden file.
    const QString dump = TypeRegistry::Dump([](const TypeInfo& t) {
        const QString scope = TypeRegistry::ScopeOf(t);
        return scope == u"System" || scope == u"nlib_core" || scope == u"RttiSample";
    });
    kp7test::ExpectMatchesGoldenFile(dump, u"tests/nlib/core/RttiRegistry.golden"_s);
}

// A type whose registration block the type list never reaches fails here, not at the first
// file that holds it.
TEST(CoreRegistry, EveryTypeItsSourcesRegisterIsInItsTypeList)
{
    // The first list gives the source directories to examine, the second the registration scopes
    // in which their types have to appear.
    kp7test::ExpectEverySourceRegistrationListed({u"nlib/core"_s, u"nlib/util"_s}, {u"nlib_core"_s, u"System"_s});
}

} // namespace

} // namespace rttitest
