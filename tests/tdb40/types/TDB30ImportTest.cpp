/*
 * Checks the import of an XML export into lists of nodes. The sample classes cover an item with
 * its own import, one that inherits it, one that overrides it to read a reference, and one that
 * takes no part. A test writes an export into a temporary folder, opens a handler on it and
 * imports one path after another into the fixture's lists. The handler keeps pairs of old and new
 * IDs across these calls, so entries that are referred to have to be imported before those that
 * refer to them.
 */
#include <gtest/gtest.h>

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLOwnerSegment.h"
#include "nlib/util/Exception.h"
#include "tdb40/types/TDB30Import.h"

#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace kp7test {

/// A linked item: it takes the next object ID of segment 42 when stored in a list and gives
/// it back when freed (the list owns it, the segment only lists it).
class TImportBase : public nlib::TNLCustomNode, public ITDB30Importable {
    NL_OBJECT(TImportBase, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;
    ~TImportBase() override
    {
        // Asks with false, so that freeing an item never creates a segment. The owner is found
        // through the parent list, which must still be linked at this point. An item that was
        // never inserted has no entry, and the index check skips it.
        if (nlib::TNLOwnerSegment* seg = Segment(false)) {
            const int32_t i = seg->IndexOfObjID(ObjID());
            if (i >= 0)
                seg->Delete(i);
        }
    }
    uint16_t GetSegmentID() const override { return 42; }
    // Runs once the item has its parent, which Segment needs to reach the owner; in the
    // constructor this would be too early.
    void AfterInsert() override
    {
        if (nlib::TNLOwnerSegment* seg = Segment(true))
            seg->Add(this);
    }
    // Name is read first. If that field is missing, the reader throws and Number keeps its 0.
    void TDB30Import(TTDB30ImportHandler& h) override
    {
        Text = h.ReadString(u"Name"_s);
        Number = h.ReadInteger(u"Zahl"_s);
    }
    QString Text;
    int32_t Number = 0;
    // Points to an item owned by another list; nullptr if the reference cannot be resolved.
    TImportBase* Ref = nullptr;

private:
    // Goes up two levels, from the item to its list and on to the owner. Gives nullptr for an item
    // outside a list, for a list whose parent is no TNLOwner and, without create, possibly for a
    // segment not made yet, so both callers test the result.
    nlib::TNLOwnerSegment* Segment(bool create) const
    {
        auto* owner = dynamic_cast<nlib::TNLOwner*>(Parent() ? Parent()->Parent() : nullptr);
        if (!owner)
            return nullptr;
        return create ? owner->GetOrCreateSegment(42) : owner->GetSegment(42);
    }
};

/// Without an import operation of its own: the ancestor's is used.
class TImportDerived : public TImportBase {
    NL_OBJECT(TImportDerived, TImportBase)
public:
    using TImportBase::TImportBase;
};

/// Overrides the import: the most derived one wins; it also reads a reference.
class TImportRef : public TImportBase {
    NL_OBJECT(TImportRef, TImportBase)
public:
    using TImportBase::TImportBase;
    // Does not call the inherited import, so Text and Number keep their defaults and the entries
    // need neither Name nor Zahl.
    void TDB30Import(TTDB30ImportHandler& h) override { Ref = h.ReadObject<TImportBase>(u"Ref"_s); }
};

/// Not linked and without import operation: keeps its defaults and leaves no pair.
class TPlainItem : public nlib::TNLCustomNode {
    NL_OBJECT(TPlainItem, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;
};

using TBaseList = nlib::TNLListNode<TImportBase>;
using TDerivedList = nlib::TNLListNode<TImportDerived>;
using TRefList = nlib::TNLListNode<TImportRef>;
using TPlainList = nlib::TNLListNode<TPlainItem>;

NL_REGISTER_CLASS(TImportBase, "TDB30ImportTest") {}
NL_REGISTER_CLASS(TImportDerived, "TDB30ImportTest") {}
NL_REGISTER_CLASS(TImportRef, "TDB30ImportTest") {}
NL_REGISTER_CLASS(TPlainItem, "TDB30ImportTest") {}

// Calls TypeOf only for its effect: each list type is named once between BeginRegistration and
// EndRegistration, so it is registered as part of tdb40_tests.
void RegisterTDB30ImportSamples()
{
    nlib::TypeRegistry::BeginRegistration(u"tdb40_tests");
    nlib::TypeOf<TBaseList>();
    nlib::TypeOf<TDerivedList>();
    nlib::TypeOf<TRefList>();
    nlib::TypeOf<TPlainList>();
    nlib::TypeRegistry::EndRegistration();
}

} // namespace kp7test

// Stands outside kp7test, hence the qualified names.
NL_INSTANTIATE_LIST_NODE(kp7test::TImportBase)
NL_INSTANTIATE_LIST_NODE(kp7test::TImportDerived)
NL_INSTANTIATE_LIST_NODE(kp7test::TImportRef)
NL_INSTANTIATE_LIST_NODE(kp7test::TPlainItem)

namespace {

using namespace kp7test;

class TDB30ImportTest : public ::testing::Test {
protected:
    QString WriteExport(const QString& body)
    {
        const QString name = m_dir.filePath(u"export.xml"_s);
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + body + u"</TDB30>\n"_s).toUtf8());
        return name;
    }
    std::unique_ptr<TTDB30ImportHandler> Handler(const QString& body)
    {
        return std::make_unique<TTDB30ImportHandler>(&m_owner, WriteExport(body));
    }
    // Returns the message of an nlib::Exception, or an empty string if nothing was thrown, so a
    // missing error fails the comparison with the expected text. Other exceptions pass through to
    // the test framework.
    static QString Error(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const nlib::Exception& e) {
            return e.Message();
        }
        return {};
    }

    QTemporaryDir m_dir;
    nlib::TNLOwner m_owner;
    // Declared after the owner: freed first, so the items leave the segment before it goes.
    TBaseList m_base{&m_owner};
    TDerivedList m_derived{&m_owner};
    TRefList m_refs{&m_owner};
    TPlainList m_plain{&m_owner};
};

TEST_F(TDB30ImportTest, ImportsTheEntriesOfThePathAndRecordsTheirPairs)
{
    auto h = Handler(uR"(<E Path="\A" ID="10"><Name>eins</Name><Zahl>1</Zahl></E>
<E Path="\a" ID="11"><Name>falsch</Name><Zahl>2</Zahl></E>
<E ID="12"/>
<E Path="\A" ID="13"><Name></Name><Zahl>-3</Zahl></E>
<E Path="\B" ID="20"><Name>abgeleitet</Name><Zahl>4</Zahl></E>
<E Path="\C" ID="30"><Ref>10</Ref></E>
<E Path="\C" ID="31"><Ref>20</Ref></E>
<E Path="\C" ID="32"><Ref>0</Ref></E>
<E Path="\C" ID="33"><Ref>-5</Ref></E>
<E Path="\C" ID="34"><Ref>99</Ref></E>
<E Path="\P" ID="40"/>
)"_s);
    h->Import(&m_base, uR"(\A)"_s);
    ASSERT_EQ(m_base.GetCount(), 2); // the lowercase path and the entry without a path are skipped
    // Confirms the class before the casts below, which are not checked at run time.
    EXPECT_EQ(m_base.GetItem(0)->AsClass(nlib::TypeOf<TImportBase>()), m_base.GetItem(0));
    auto* first = static_cast<TImportBase*>(m_base.GetItem(0));
    auto* second = static_cast<TImportBase*>(m_base.GetItem(1));
    EXPECT_EQ(first->Text, u"eins");
    EXPECT_EQ(first->Number, 1);
    EXPECT_EQ(second->Text, QString());
    EXPECT_EQ(second->Number, -3);
    // The pair leads from the ID in the export to the link ID in the segment. An entry that was
    // not imported, such as 11, gives 0.
    EXPECT_EQ(h->GetTDB40ID(10), first->LinkID());
    EXPECT_NE(first->LinkID(), 0);
    EXPECT_EQ(h->GetTDB40ID(11), 0);

    h->Import(&m_derived, uR"(\B)"_s);
    ASSERT_EQ(m_derived.GetCount(), 1);
    EXPECT_EQ(static_cast<TImportBase*>(m_derived.GetItem(0))->Text, u"abgeleitet"); // the ancestor's import

    // Has to come after the two imports above, since references are looked up among the pairs
    // recorded so far. 10 and 20 are known; 0, -5 and 99 have no pair and give nullptr without an
    // error.
    h->Import(&m_refs, uR"(\C)"_s);
    ASSERT_EQ(m_refs.GetCount(), 5);
    auto ref = [&](int i) { return static_cast<TImportBase*>(m_refs.GetItem(i))->Ref; };
    EXPECT_EQ(ref(0), first);
    EXPECT_EQ(ref(1), m_derived.GetItem(0)); // a descendant of the class asked for
    EXPECT_EQ(ref(2), nullptr);
    EXPECT_EQ(ref(3), nullptr);
    EXPECT_EQ(ref(4), nullptr);
    // Two pairs from \A, one from \B and five from \C; entries with an unresolved reference count
    // as well.
    EXPECT_EQ(h->IDCount(), 8);
    EXPECT_EQ(int(h->IDDictionary().size()), 8);

    h->Import(&m_plain, uR"(\P)"_s);
    EXPECT_EQ(m_plain.GetCount(), 1);
    EXPECT_EQ(h->IDCount(), 8); // not linked: no pair
}

TEST_F(TDB30ImportTest, ReadersConvertAndReportMissingFields)
{
    auto h = Handler(uR"(<E Path="\A" ID="1"><Name>x</Name><Zahl>1</Zahl><Ref>1</Ref>
<B1>Ja</B1><B2>ja</B2><B3>JA</B3><B4>1</B4><B5>true</B5><B6/><D>1,5</D><I>zwei</I></E>
)"_s);
    h->Import(&m_refs, uR"(\A)"_s);
    // After the import the handler still stands on the last entry taken, so its fields can be read
    // from here. The entry refers to its own ID, 1.
    EXPECT_EQ(h->ReadObject<TImportRef>(u"Ref"_s), m_refs.GetItem(0));
    EXPECT_EQ(h->ReadObject<TImportDerived>(u"Ref"_s), nullptr); // another class
    // Only the exact text "Ja" is true. An empty field counts as false, whereas a field that does
    // not exist is an error, as the last check shows.
    EXPECT_TRUE(h->ReadBoolean(u"B1"_s));
    for (const QString& name : {u"B2"_s, u"B3"_s, u"B4"_s, u"B5"_s, u"B6"_s})
        EXPECT_FALSE(h->ReadBoolean(name)) << name.toStdString();
    EXPECT_DOUBLE_EQ(h->ReadDouble(u"D"_s), 1.5); // the process's settings (de-DE)
    // Called directly, a reader reports no line; the suffix "(Zeile n)" appears in the errors that
    // come out of Import.
    EXPECT_EQ(Error([&] { h->ReadInteger(u"I"_s); }), u"'zwei' is not a valid integer value");
    EXPECT_EQ(Error([&] { h->ReadString(u"Fehlt"_s); }), u"Feld \"Fehlt\" nicht gefunden");
}

TEST_F(TDB30ImportTest, ErrorsStopTheImportAndNameTheEntrysLine)
{
    auto h = Handler(uR"(<E Path="\A" ID="5"><Name>a</Name><Zahl>1</Zahl></E>
<E Path="\B" ID="5"><Name>b</Name><Zahl>2</Zahl></E>
<E Path="\C"><Name>c</Name><Zahl>3</Zahl></E>
<E Path="\D" ID="6"><Zahl>3</Zahl></E>
)"_s);
    h->Import(&m_base, uR"(\A)"_s);
    EXPECT_EQ(Error([&] { h->Import(&m_derived, uR"(\B)"_s); }), u"TDB30ID 5 existiert bereits (Zeile 4)");
    EXPECT_EQ(m_derived.GetCount(), 1); // the appended item stays, with its defaults
    EXPECT_EQ(static_cast<TImportBase*>(m_derived.GetItem(0))->Text, QString());
    // An entry without an ID attribute fails when the empty text is converted to a number.
    EXPECT_EQ(Error([&] { h->Import(&m_base, uR"(\C)"_s); }), u"'' is not a valid integer value (Zeile 5)");
    EXPECT_EQ(Error([&] { h->Import(&m_base, uR"(\D)"_s); }), u"Feld \"Name\" nicht gefunden (Zeile 6)");
}

bool RefuseAll(const QDomElement&) { return false; }
// A missing ID attribute converts to 0 and would count as even.
bool OnlyEven(const QDomElement& e) { return e.attribute(u"ID"_s).toInt() % 2 == 0; }

TEST_F(TDB30ImportTest, TheFilterDecidesWhichEntriesAreTaken)
{
    auto h = Handler(uR"(<E Path="\A" ID="1"><Name>a</Name><Zahl>1</Zahl></E>
<E Path="\A" ID="2"><Name>b</Name><Zahl>2</Zahl></E>
)"_s);
    // A refused entry leaves neither an item nor a pair, so the same handler can offer it again.
    // The second call then takes ID 2 and passes over ID 1.
    h->Import(&m_base, uR"(\A)"_s, &RefuseAll);
    EXPECT_EQ(m_base.GetCount(), 0);
    EXPECT_EQ(h->IDCount(), 0);
    h->Import(&m_base, uR"(\A)"_s, &OnlyEven);
    ASSERT_EQ(m_base.GetCount(), 1);
    EXPECT_EQ(static_cast<TImportBase*>(m_base.GetItem(0))->Text, u"b");
}

TEST_F(TDB30ImportTest, AMalformedMissingOrOversizedExportGivesNoHandler)
{
    const QString name = m_dir.filePath(u"export.xml"_s);
    // No export has been written yet, and the constructor itself throws.
    EXPECT_EQ(Error([&] { TTDB30ImportHandler h(&m_owner, name); }),
              u"Die Datei\r\n\""_s + name + u"\"\r\nexistiert nicht."_s);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?>\n<R>\n<E Path=\"x\">\n</R>\n");
    // Closed here so that the content is on disk before the handler reads it.
    f.close();
    const QString malformed = Error([&] { TTDB30ImportHandler h(&m_owner, name); });
    EXPECT_TRUE(malformed.startsWith(u"Fehler in Datei \""_s + name + u"\", Zeile 4, Spalte "_s)) << malformed.toStdString();
    // One byte above the limit is enough. The file still begins with the malformed text, yet the
    // size is what gets reported, so it is checked before parsing.
    ASSERT_TRUE(f.resize(TTDB30ImportHandler::kMaxFileSize + 1));
    EXPECT_EQ(Error([&] { TTDB30ImportHandler h(&m_owner, name); }), u"Datei \""_s + name + u"\" ist größer als 256 MiB"_s);
}

} // namespace
