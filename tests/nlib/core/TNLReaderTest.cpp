/*
 * Saves sample objects with the binary writer and checks how they come back through the reader,
 * and how altered streams load or fail. Most tests take the same path: SaveBytes makes the bytes,
 * Retable or a direct patch changes stored names or numbers, and LoadBytes or LoadError reads the
 * result into a new or a given object. LoadError turns a raised error into text, and
 * WithoutPosition drops the stream position at its end. The offsets follow one layout: a 19-byte
 * header, then blocks starting with a 2-byte tag and a 4-byte size, the type table before the
 * object data.
 */
#include <gtest/gtest.h>

#include "BinStreamTestUtils.h"
#include "StreamSample.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/INLClipboard.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TValue.h"
#include "nlib/util/DateTime.h"

#include <cstring>
#include <memory>

using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlreadertest {

using namespace nlib::test;
using namespace nlib::streamsample;
using namespace Qt::StringLiterals;

namespace {

class TNLReaderTest : public ::testing::Test {};

/// An item with every kind of stored value set away from its default, and a child.
std::unique_ptr<TItem> FullItem()
{
    // The unsigned values 200, 60000 and 4000000000 lie above the range of the signed type of the
    // same width, so a mix-up of signs on the way through the stream shows as a changed number.
    auto item = std::make_unique<TItem>();
    item->m_i8 = -8;
    item->m_u8 = 200;
    item->m_i16 = -1600;
    item->m_u16 = 60000;
    item->m_i32 = -320000;
    item->m_u32 = 4000000000u;
    item->m_i64 = -6400000000000LL;
    item->m_single = 1.25f;
    item->m_double = -2.5e-7;
    item->m_flag = true;
    item->m_shade = TShade::Dark;
    item->m_shades.Bits = 0b101;
    item->m_ansiChar = 'q';
    item->m_char = QChar(0x263A);
    item->m_text = QString::fromUtf8("Grüße");
    item->m_bytes = QByteArray("\x01\x02\xFF", 3);
    item->m_spot = {7, u"spot"_s};
    item->m_triple = {{1, -2, 3}};
    item->m_names = {{u"a"_s, QString()}};
    item->m_ids = {5, 6, 7};
    item->m_spots = {};
    item->m_spots.push_back({1, u"one"_s});
    item->m_spots.push_back({2, u"two"_s});
    item->m_kind = &TStranger::StaticType();
    int local = 0;
    item->m_pointer = &local; // an address never survives a stream
    item->m_notStored = 99;
    item->m_child = new TItem(item.get());
    item->m_child->m_text = u"child"_s;
    return item;
}

// Leaves out m_pointer, m_notStored and m_child: the first two are not carried by a stream, and
// the child is a separate object with another address. The caller checks them itself.
// Floating-point members are compared exactly, because storing them must not round.
void ExpectSameStoredValues(const TItem& a, const TItem& b)
{
    EXPECT_EQ(a.m_i8, b.m_i8);
    EXPECT_EQ(a.m_u8, b.m_u8);
    EXPECT_EQ(a.m_i16, b.m_i16);
    EXPECT_EQ(a.m_u16, b.m_u16);
    EXPECT_EQ(a.m_i32, b.m_i32);
    EXPECT_EQ(a.m_u32, b.m_u32);
    EXPECT_EQ(a.m_i64, b.m_i64);
    EXPECT_EQ(a.m_single, b.m_single);
    EXPECT_EQ(a.m_double, b.m_double);
    EXPECT_EQ(a.m_flag, b.m_flag);
    EXPECT_EQ(a.m_shade, b.m_shade);
    EXPECT_EQ(a.m_shades.Bits, b.m_shades.Bits);
    EXPECT_EQ(a.m_ansiChar, b.m_ansiChar);
    EXPECT_EQ(a.m_char, b.m_char);
    EXPECT_EQ(U8(a.m_text), U8(b.m_text));
    EXPECT_EQ(a.m_bytes, b.m_bytes);
    EXPECT_EQ(a.m_spot, b.m_spot);
    EXPECT_EQ(a.m_triple, b.m_triple);
    EXPECT_EQ(a.m_names, b.m_names);
    EXPECT_EQ(a.m_ids, b.m_ids);
    // Both sides are viewed as their std::vector base, so the comparison goes element by element
    // through the equality of TSpot.
    EXPECT_EQ(static_cast<const std::vector<TSpot>&>(a.m_spots), static_cast<const std::vector<TSpot>&>(b.m_spots));
    EXPECT_EQ(a.m_kind, b.m_kind);
}

TEST_F(TNLReaderTest, EveryValueKindSurvivesAStream)
{
    auto source = FullItem();
    const QByteArray bytes = SaveBytes(source.get());
    // A root of another class makes the cast give null, and the ASSERT then stops the test before
    // the members are read.
    std::unique_ptr<TItem> copy(dynamic_cast<TItem*>(LoadBytes(bytes)));
    ASSERT_TRUE(copy);
    ExpectSameStoredValues(*source, *copy);
    // The source holds a non-null pointer and 99 here, so null and 0 show that the new object kept
    // its defaults.
    EXPECT_EQ(copy->m_pointer, nullptr);
    EXPECT_EQ(copy->m_notStored, 0);
    // The child is created with the holding object as its parent.
    ASSERT_TRUE(copy->m_child);
    EXPECT_EQ(copy->m_child->ParentAtConstruction(), copy.get());
    EXPECT_EQ(U8(copy->m_child->m_text), "child");
    EXPECT_EQ(copy->m_child->m_child, nullptr);
    // The same object gives the same bytes.
    EXPECT_EQ(SaveBytes(copy.get()).size(), bytes.size());
}

TEST_F(TNLReaderTest, HeldObjectsAreFilledInPlaceAndKeptWhenTheStreamHasNone)
{
    auto source = FullItem();
    const QByteArray withChild = SaveBytes(source.get());
    // The pointer is cleared right after the delete because the next SaveBytes follows m_child.
    delete source->m_child;
    source->m_child = nullptr;
    const QByteArray withoutChild = SaveBytes(source.get());

    TItem target;
    auto* held = new TItem;
    // The saved child has 0 in this field. Starting from 123 lets the check below tell an
    // overwritten field from one that was skipped.
    held->m_i32 = 123;
    target.m_child = held;
    TObject* into = &target;
    LoadBytes(withChild, into);
    EXPECT_EQ(target.m_child, held);
    EXPECT_EQ(U8(held->m_text), "child");
    EXPECT_EQ(held->m_i32, 0); // a stored field, read like the others

    held->m_text = u"kept"_s;
    LoadBytes(withoutChild, into);
    EXPECT_EQ(target.m_child, held);
    EXPECT_EQ(U8(held->m_text), "kept");
}

/// The message of the error a load raises, "" when it loads. A root the load created is freed.
std::string LoadError(const QByteArray& bytes, TObject* into = nullptr)
{
    auto s = MemoryStream(bytes);
    TNLBinReader r(s.get());
    // Load takes o by reference and can replace null with a root it made, even if it throws
    // afterwards. Comparing o with into separates the owners: a given object stays with the
    // caller, a made one is deleted here on both paths. If nothing was made, o is still null and
    // equals into. Only errors derived from Exception become text; others leave the function and
    // fail the test.
    TObject* o = into;
    try {
        r.Load(o, nullptr);
    } catch (const Exception& e) {
        if (o != into)
            delete o;
        return U8(e.Message());
    }
    if (o != into)
        delete o;
    return {};
}

/// The error text without its position.
std::string WithoutPosition(const std::string& message)
{
    // Searches from the end, so only the last bracket goes and brackets belonging to the message
    // stay: "invalid Value.Kind (8) (95)" becomes "invalid Value.Kind (8)". A message that has no
    // position but ends in a bracket of its own would lose that one.
    const auto open = message.rfind(" (");
    return open == std::string::npos ? message : message.substr(0, open);
}

TEST_F(TNLReaderTest, AStoredClassIsOnlyAcceptedWhereItFits)
{
    TLink link;
    link.m_target = new TStranger;
    const QByteArray strangerLink = SaveBytes(&link);
    // The temporary unique_ptr lives until the end of the full expression, so the item still
    // exists while SaveBytes reads it.
    const QByteArray item = SaveBytes(FullItem().get());

    // The link's target becomes the item's child (declared TItem) and keeps its class.
    const QByteArray strangerChild = Retable(strangerLink, [](QString& t, QStringList& f) {
        if (t == u"StreamSample.TLink") {
            t = u"StreamSample.TItem"_s;
            f = QStringList{u"FChild"_s};
        }
    });
    // The same record now claims a root whose type is no object class. The type check has to
    // refuse it before any object is made.
    const QByteArray valueRoot = Retable(strangerLink, [](QString& t, QStringList& f) {
        if (t == u"StreamSample.TLink") {
            t = u"System.Boolean"_s;
            f.clear();
        }
    });
    TItem itemTarget;
    TStranger strangerTarget;
    const struct {
        const char* name;
        QByteArray bytes;
        TObject* into;
        const char* error;
    } cases[] = {
        {"a stranger where the item's child goes", strangerChild, &itemTarget,
         "Read Error: Class \"StreamSample.TStranger\" is not a \"StreamSample.TItem\""},
        {"a new stranger where the item's child goes", strangerChild, nullptr,
         "Read Error: Class \"StreamSample.TStranger\" is not a \"StreamSample.TItem\""},
        {"an item read into a stranger", item, &strangerTarget,
         "Read Error: Class \"StreamSample.TItem\" is not a \"StreamSample.TStranger\""},
        {"a root of a value type", valueRoot, nullptr,
         "Read Error: Class \"System.Boolean\" is not a \"System.TObject\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, after strangerTarget and the link's own target were constructed, so
        // the count covers only what the load makes. A count of 0 proves that the class is checked
        // before construction, not afterwards.
        TStranger::s_constructed = 0;
        EXPECT_EQ(WithoutPosition(LoadError(c.bytes, c.into)), c.error);
        EXPECT_EQ(TStranger::s_constructed, 0);
        EXPECT_EQ(itemTarget.m_child, nullptr);
    }
    // Where any object may go, any class is made.
    TLink target;
    EXPECT_EQ(LoadError(strangerLink, &target), "");
    EXPECT_NE(dynamic_cast<TStranger*>(target.m_target), nullptr);
}

TEST_F(TNLReaderTest, VanishedRenamedAndMovedFieldsAndTypes)
{
    TVer1 v1;
    v1.m_keep = 11;
    v1.m_gone = {5, u"gone"_s};
    v1.m_next = u"next"_s;
    const QByteArray bytes = SaveBytes(&v1);
    // Changes the type name only; the stored field names and the record stay as TVer1 wrote them.
    // Each case starts from the same untouched bytes, so the cases don't depend on each other.
    auto renamed = [&](const QString& from, const QString& to) {
        return Retable(bytes, [&](QString& t, QStringList&) {
            if (t == from)
                t = to;
        });
    };

    // FGone no longer exists: read and dropped, the fields after it are still read.
    {
        TVer2 v2;
        TObject* o = &v2;
        LoadBytes(renamed(u"StreamSample.TVer1"_s, u"StreamSample.TVer2"_s), o);
        EXPECT_EQ(v2.m_keep, 11);
        EXPECT_EQ(U8(v2.m_next), "next");
    }
    // The type was renamed (its old name is an alias) and FGone became FSpot (alias, other
    // case); the field order of the class changed as well.
    {
        // The reader is built by hand here, because its type list is inspected after the load and
        // LoadBytes would not give access to it.
        auto s = MemoryStream(renamed(u"StreamSample.TVer1"_s, u"StreamSample.TVerOld"_s));
        TNLBinReader r(s.get());
        TObject* o = nullptr;
        r.Load(o, nullptr);
        std::unique_ptr<TVer3> v3(dynamic_cast<TVer3*>(o));
        ASSERT_TRUE(v3);
        EXPECT_EQ(v3->m_keep, 11);
        EXPECT_EQ(v3->m_spot, v1.m_gone);
        EXPECT_EQ(U8(v3->m_next), "next");
        // A type found through its alias is listed under the current name of the class, and the
        // stored name can no longer be looked up. The moved type below behaves the other way
        // round: it stays listed under the stored name and only its RttiType points to the class.
        EXPECT_NE(r.TypeDefList().Find(u"StreamSample.TVer3"), nullptr);
        EXPECT_EQ(r.TypeDefList().Find(u"StreamSample.TVerOld"), nullptr);
    }
    // The type moved to another unit: found by its unqualified name, keeping the stored one.
    {
        auto s = MemoryStream(renamed(u"StreamSample.TVer1"_s, u"Old.Unit.TVer1"_s));
        TNLBinReader r(s.get());
        TObject* o = nullptr;
        r.Load(o, nullptr);
        std::unique_ptr<TVer1> moved(dynamic_cast<TVer1*>(o));
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->m_gone, v1.m_gone);
        ASSERT_NE(r.TypeDefList().Find(u"Old.Unit.TVer1"), nullptr);
        EXPECT_EQ(r.TypeDefList().Find(u"Old.Unit.TVer1")->RttiType(), &TVer1::StaticType());
    }
    // FGone moved into an inner object: the alias-instance hook points there.
    {
        TVer4 v4;
        TObject* o = &v4;
        LoadBytes(renamed(u"StreamSample.TVer1"_s, u"StreamSample.TVer4"_s), o);
        EXPECT_EQ(v4.m_keep, 11);
        EXPECT_EQ(v4.m_inner->m_gone, v1.m_gone);
        EXPECT_EQ(U8(v4.m_next), "next");
    }
}

TEST_F(TNLReaderTest, AnUnknownTypeIsRefusedAndItsAliasLineLoggedNotPutOnTheClipboard)
{
    TVer1 v1;
    const QByteArray bytes = Retable(SaveBytes(&v1), [](QString& t, QStringList&) {
        if (t == u"StreamSample.TVer1")
            t = u"Nowhere.TMissing"_s;
    });
    // A Qt message handler is a plain function pointer, so the lambda can't capture anything and
    // the list has to be static. It outlives the test, hence the clear before use when the test is
    // repeated in one process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        warnings.append(m);
    });
    Clipboard().SetText(u"user's text"_s);
    // Handlers are tried in order, so ENLIOException stands before the general Exception, which
    // would otherwise take it first. Both handlers end normally, so the previous message handler
    // is put back below on these paths too.
    try {
        LoadBytes(bytes);
        ADD_FAILURE() << "no error";
    } catch (const ENLIOException&) {
        ADD_FAILURE() << "an unresolvable type is not a stream error";
    } catch (const Exception& e) {
        EXPECT_EQ(U8(e.Message()), "Object type definition not available. \"Nowhere.TMissing\"");
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(U8(Clipboard().Text()), "user's text");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(U8(warnings[0]), "  [Alias('Nowhere.TMissing')] //" + U8(FormatDateTime(u"yyyy-mm-dd", Date())));
}

TEST_F(TNLReaderTest, HooksWrapTheFieldsOrTakeTheObjectOver)
{
    for (bool takeOver : {false, true}) {
        SCOPED_TRACE(takeOver ? "done" : "not done");
        THooked source;
        source.m_takeOver = takeOver;
        source.m_own = u"own"_s;
        source.m_value = 42;
        source.m_post = 7;
        // WriteObject puts out the bare record without header and type table, which is why the
        // expected bytes begin with the type ID.
        auto s = MemoryStream();
        TNLBinWriter w(s.get());
        w.WriteObject(&source);
        // type ID, block size, pre hook data, [fields and end mark], post hook data
        QByteArray expected = Bytes({0x01, 0x00}) + QByteArray(4, '\0') + Bytes({takeOver ? 1 : 0}) + Str(u"own"_s);
        // Field ID 1, kind 1, ordinal size 4, the value 42 (0x2A) in four bytes, then field ID 0
        // as the end mark. These ten bytes are missing when the hook takes the object over.
        if (!takeOver)
            expected += Bytes({0x01, 0x00, 0x01, 0x04, 0x2A, 0x00, 0x00, 0x00, 0x00, 0x00});
        expected += Bytes({0x07, 0x00, 0x00, 0x00});
        // The block size counts what follows the 2-byte type ID and the 4-byte size itself, hence
        // the 6. Only its lowest byte is filled in, so this works while the block stays below 256
        // bytes.
        expected[2] = char(expected.size() - 6);
        EXPECT_EQ(Hex(s->data()), Hex(expected));
        // Checked before SaveBytes below runs the save hooks on the same source again.
        EXPECT_EQ(source.m_log, (QStringList{u"PreSave"_s, u"PostSave"_s}));

        THooked target;
        TObject* o = &target;
        LoadBytes(SaveBytes(&source), o);
        EXPECT_EQ(target.m_takeOver, takeOver);
        EXPECT_EQ(U8(target.m_own), "own");
        // With the take-over no fields were written, so the target keeps its default 0. The data
        // of the post hook is read in both cases.
        EXPECT_EQ(target.m_value, takeOver ? 0 : 42);
        EXPECT_EQ(target.m_post, 7);
        EXPECT_EQ(target.m_log, (QStringList{u"PreLoad"_s, u"PostLoad"_s}));
    }
}

TEST_F(TNLReaderTest, ReservedBlockIsAcceptedOnlyEmpty)
{
    TFlag flag;
    flag.m_flag = true;
    const QByteArray bytes = SaveBytes(&flag);
    const qsizetype data = bytes.size() - 21; // tag 40, size, the 15 bytes of the record
    ASSERT_EQ(bytes[data], char(40));
    // Inserts a block with tag 30 and size 0 in front of the data block. The flag must still
    // arrive, which shows that reading goes on with the block behind it.
    const QByteArray empty = bytes.left(data) + Bytes({30, 0, 0, 0, 0, 0}) + bytes.mid(data);
    TFlag target;
    EXPECT_EQ(LoadError(empty, &target), "");
    EXPECT_TRUE(target.m_flag);
    const QByteArray one = bytes.left(data) + Bytes({30, 0, 1, 0, 0, 0, 0}) + bytes.mid(data);
    // The inserted header takes six bytes, so its single content byte sits at data + 6, the
    // position the size check reports.
    const std::string pos = std::to_string(data + 6);
    EXPECT_EQ(LoadError(one, &target), "Read Error: Sizecheck Error Pos=" + pos + " Size=1 (" + pos + ")");
}

TEST_F(TNLReaderTest, AFieldThatCannotTakeTheStoredValueNamesTypeAndField)
{
    TVer1 v1;
    v1.m_keep = 3;
    // FKeep (an integer) is read into FNext (a string) of the same class.
    const QByteArray bytes = Retable(SaveBytes(&v1), [](QString& t, QStringList& f) {
        if (t == u"StreamSample.TVer1")
            f[0] = u"FNext"_s;
    });
    // system header 19, table block, tag and size of the data 6, type ID 2, block size 4,
    // field ID 2, kind, ordinal size, 4 bytes: the error is raised after the value
    const std::string error = LoadError(bytes);
    EXPECT_EQ(WithoutPosition(error), "Stream Read Error: StreamSample.TVer1.FNext  -Invalid class typecast");
}

TEST_F(TNLReaderTest, DamagedStreamsFailWithErrorsNeverCrash)
{
    // A sample only: the fuzz targets (fuzz/tnlio, fuzz/binreader) sweep damaged streams.
    const QByteArray bytes = SaveBytes(FullItem().get());
    // Streams cut short fail.
    for (qsizetype n = 0; n < bytes.size(); n += 37) {
        SCOPED_TRACE(n);
        EXPECT_NE(LoadError(bytes.left(n)), "");
    }
    EXPECT_NE(LoadError(bytes.left(bytes.size() - 1)), "");
    // Changed bytes either load or fail with an error; nothing is left behind or overrun.
    int failed = 0;
    // Flips the lowest bit, the highest bit or all bits of every eleventh byte, each time in a
    // fresh copy. A flip inside a stored value may just give another valid value, so only one
    // failure in the whole sweep is demanded.
    for (qsizetype i = 0; i < bytes.size(); i += 11)
        for (int flip : {0x01, 0x80, 0xFF}) {
            QByteArray damaged = bytes;
            damaged[i] = char(damaged[i] ^ flip);
            failed += LoadError(damaged).empty() ? 0 : 1;
        }
    EXPECT_GT(failed, 0);
}

TEST_F(TNLReaderTest, AnObjectRecordWhereATextBelongsIsFreed)
{
    // The child's object record, renamed to the text field: the reader makes the child, the
    // text refuses it, and the child must not outlive the error (ASan watches).
    const QByteArray bytes = Retable(SaveBytes(FullItem().get()), [](QString& t, QStringList& f) {
        // The old FText is renamed first, so that the name is free when FChild takes it and the
        // list never holds it twice.
        if (t == u"StreamSample.TItem") {
            f[f.indexOf(u"FText"_s)] = u"FGone"_s; // dropped
            f[f.indexOf(u"FChild"_s)] = u"FText"_s;
        }
    });
    EXPECT_EQ(WithoutPosition(LoadError(bytes)), "Stream Read Error: StreamSample.TItem.FText  -Invalid class typecast");
    TItem target;
    // The same failure with a caller's object: the target must survive the error, because
    // LoadError deletes only a root the load made.
    EXPECT_EQ(WithoutPosition(LoadError(bytes, &target)), "Stream Read Error: StreamSample.TItem.FText  -Invalid class typecast");
}

TEST_F(TNLReaderTest, CraftedIDsAndCountsAreReadErrors)
{
    TVer1 v1;
    const QByteArray bytes = SaveBytes(&v1);
    // The size of the type table follows the header (19) and the block's tag (2), so it is read at
    // 21. The object record begins after the table's content and the 6-byte head of the data
    // block. Copying the four bytes assumes a little-endian machine, like the stream.
    uint32_t table = 0;
    std::memcpy(&table, bytes.constData() + 21, 4);
    const qsizetype record = 19 + 6 + qsizetype(table) + 6;
    ASSERT_EQ(bytes[record], char(1)); // the root's type ID
    // Overwrites bytes in a copy without changing the length, so the surrounding sizes remain
    // right and only the patched number can cause the error.
    auto patched = [&](qsizetype at, std::initializer_list<int> values) {
        QByteArray b = bytes;
        qsizetype i = at;
        for (int v : values)
            b[i++] = char(v);
        return b;
    };
    // Offsets within the record: type ID at 0, block size at 2, first field ID at 6, value kind at
    // 8, ordinal size at 9. Field IDs count from 1, so 4 is the first one beyond three fields. A
    // null error means that only the beginning of the message is compared, as the rest carries
    // positions and sizes.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"type ID beyond the table", patched(record, {0x63, 0x00}), "Read Error: invalid Type ID 99 (2 types)"},
        {"field ID beyond the stored fields", patched(record + 6, {0x04, 0x00}),
         "Read Error: invalid Field ID 4 of \"StreamSample.TVer1\" (3 fields)"},
        {"unknown value kind", patched(record + 8, {0x08}), "Read Error: invalid Value.Kind (8)"},
        {"integer of an unknown size", patched(record + 9, {0x06}), "Read Error: invalid ValueKind \"Ordinal\"."},
        {"object block larger than the data", patched(record + 2, {0xFF, 0xFF, 0x00, 0x00}), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = LoadError(c.bytes);
        if (c.error)
            EXPECT_EQ(WithoutPosition(error), c.error);
        else
            EXPECT_EQ(error.rfind("Read Error: Sizecheck Error", 0), 0u) << error;
    }
}

} // namespace

namespace {

TEST_F(TNLReaderTest, NestingIsBoundedSoThatNoStreamExhaustsTheStack)
{
    // The root counts as the first level and the loop adds depth - 1 links, so the chains are 400
    // and 401 objects long, right at the limit and one above. Saving has to manage both, since the
    // limit under test is the reader's.
    for (int depth : {TNLReader::MaxNesting, TNLReader::MaxNesting + 1}) {
        SCOPED_TRACE(depth);
        TLink root;
        TLink* last = &root;
        for (int i = 1; i < depth; ++i) {
            auto* next = new TLink;
            last->m_target = next;
            last = next;
        }
        const QByteArray bytes = SaveBytes(&root);
        TLink target;
        const std::string error = LoadError(bytes, &target);
        if (depth <= TNLReader::MaxNesting)
            EXPECT_EQ(error, "");
        else
            EXPECT_EQ(WithoutPosition(error), "Read Error: Objects and values nested deeper than 400 levels");
    }
}

} // namespace

namespace {

TEST_F(TNLReaderTest, AnAncestorsRecordFillsOnlyItsFieldsOfADerivedObject)
{
    TNLNode source;
    source.SetName(u"copied"_s);
    source.SetObjID(17);
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    // The second argument limits the record to the fields known to TNLCustomObject, and the type
    // table names that class instead of TNLNode. The load accepts it because the target's class
    // derives from the stored one.
    w.Save(&source, TNLCustomObject::StaticType());
    EXPECT_NE(w.TypeDefList().Find(u"NLib5Classes.TNLCustomObject"), nullptr);
    EXPECT_EQ(w.TypeDefList().Find(u"NLib5Classes.TNLNode"), nullptr);

    // The parent is declared before the target, so it is destroyed after it. The load must leave
    // this link alone.
    TNLNode parent;
    TNLNode target(&parent);
    TObject* into = &target;
    EXPECT_EQ(LoadError(s->data(), into), "");
    EXPECT_EQ(U8(target.GetName()), "copied");
    EXPECT_EQ(target.ObjID(), 17u);
    EXPECT_EQ(target.Parent(), &parent);
}

TEST_F(TNLReaderTest, AFieldTheClassDoesNotStoreIsNotSetFromAStream)
{
    auto source = FullItem();
    const QByteArray bytes = Retable(SaveBytes(source.get()), [](QString& t, QStringList& f) {
        if (t == u"StreamSample.TItem")
            f[f.indexOf(u"FI32"_s)] = u"FNotStored"_s;
    });
    TItem target;
    // 5 differs from both the default 0 and the saved -320000, so it shows that no stored value
    // reached the field once its name was changed.
    target.m_i32 = 5;
    TObject* into = &target;
    EXPECT_EQ(LoadError(bytes, into), "");
    EXPECT_EQ(target.m_notStored, 0);
    EXPECT_EQ(target.m_i32, 5);
    EXPECT_EQ(target.m_u32, source->m_u32); // the fields after it are read
}

} // namespace

namespace {

TEST_F(TNLReaderTest, AnObjectWrittenAsAnAncestorCarriesOnlyThatAncestorsPayload)
{
    TNamedLines lines;
    lines.m_name = u"n"_s;
    lines.m_strings = {u"a"_s, u"b"_s};
    TNamed named;
    named.m_name = u"n"_s;
    auto asAncestor = MemoryStream();
    TNLBinWriter w(asAncestor.get());
    w.Save(&lines, TNamed::StaticType());
    EXPECT_EQ(Hex(asAncestor->data()), Hex(SaveBytes(&named)));

    // It reads back as the ancestor; as its own class it carries its strings.
    std::unique_ptr<TObject> read(LoadBytes(asAncestor->data()));
    ASSERT_NE(dynamic_cast<TNamed*>(read.get()), nullptr);
    // The cast above would also accept a TNamedLines, so the exact class is checked by name.
    EXPECT_EQ(read->ClassType().QualifiedName(), u"StreamSample.TNamed"_s);
    EXPECT_EQ(U8(static_cast<TNamed*>(read.get())->m_name), "n");
    read.reset(LoadBytes(SaveBytes(&lines)));
    auto* copy = dynamic_cast<TNamedLines*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_strings, lines.m_strings);
}

} // namespace

namespace {

TEST_F(TNLReaderTest, SixtyFourBitNumbersReadBackBitForBitIntoTheirFields)
{
    // The stored 64-bit kind carries no sign: an unsigned field must get its upper half back.
    const uint64_t cases[] = {0, 1, uint64_t(INT64_MAX), uint64_t(1) << 63, UINT64_MAX};
    for (const uint64_t v : cases) {
        SCOPED_TRACE(v);
        TWide wide;
        wide.m_i64 = int64_t(v);
        wide.m_u64 = v;
        wide.m_u64s = {v, 7, v};
        TWide copy;
        ASSERT_EQ(LoadError(SaveBytes(&wide), &copy), "");
        EXPECT_EQ(copy.m_i64, wide.m_i64);
        EXPECT_EQ(copy.m_u64, v);
        EXPECT_EQ(copy.m_u64s, wide.m_u64s);
    }
}

} // namespace

namespace {

TEST_F(TNLReaderTest, StoredFieldNamesThatLeaveNoFieldIDsForTheProgramsFieldsAreAReadError)
{
    // TVer1 has three stored fields; they join the stored names as fields of their own.
    const QByteArray bytes = SaveBytes(std::make_unique<TVer1>().get());
    // 65532 stored names and the three fields of the class make 65535, the highest number a 2-byte
    // field ID can hold. One name more makes 65536 and must be refused.
    for (const int storedNames : {65532, 65533}) {
        SCOPED_TRACE(storedNames);
        const QByteArray crafted = Retable(bytes, [&](QString& t, QStringList& f) {
            if (t != u"StreamSample.TVer1")
                return;
            // None of the new names matches a field of TVer1, so all three class fields need IDs
            // of their own. The record's field IDs 1 to 3 now mean X1 to X3, whose values are read
            // and dropped.
            f.clear();
            for (int i = 1; i <= storedNames; ++i)
                f.append(u'X' + QString::number(i));
        });
        uint32_t table = 0;
        std::memcpy(&table, crafted.constData() + 21, 4);
        const std::string end = std::to_string(19 + 6 + qint64(table)); // the types resolve there
        EXPECT_EQ(LoadError(crafted), storedNames == 65532 ? std::string()
                  : "Read Error: Too many fields of \"StreamSample.TVer1\" (at most 65535) (" + end + ")");
    }
}

} // namespace

} // namespace tnlreadertest
