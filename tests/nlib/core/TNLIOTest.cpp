/*
 * Tests saving and loading of object trees through TNLIO, to files and to memory, plain and
 * compressed. A plain stream starts with a system header block, followed by an application header
 * block if the root has one, then a type table and the object data. The tests build small objects,
 * write them, read the bytes back or damage them first, and often compare the result in the short
 * text form of Describe. Loading fills an object that is passed in and creates one if the pointer
 * is null, which leaves the caller as owner.
 */
#include "IOSample.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/NLib5FileUtils.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnliotest {

using namespace nlib::iosample;

namespace {

// A block starts with a two-byte tag and a four-byte size. The content of the system header is 13
// bytes, so the next block begins at offset 19.
constexpr qint64 SystemHeaderBlock = 2 + 4 + 13;

QByteArray SaveToBytes(TObject* object, TNLStreamTyp typ = TNLStreamTyp::Bin)
{
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    TNLIO::Save(&memory, object, typ);
    return memory.buffer();
}

// Loads from its own copy of the bytes and hands the new object to the caller as T. The
// expectation inside fails if the stream holds an object of another class.
template<class T = TObject>
std::unique_ptr<T> LoadFromBytes(QByteArray bytes, uint16_t maxVer = TNLIO::NoVersionLimit)
{
    QBuffer memory(&bytes);
    memory.open(QIODevice::ReadOnly);
    TObject* object = nullptr;
    try {
        TNLIO::Load(&memory, object, maxVer);
    } catch (...) {
        // A load can fail after the object was created, and then the pointer is already set, so it
        // is freed before the error goes on.
        delete object;
        throw;
    }
    std::unique_ptr<TObject> owned(object);
    auto* typed = dynamic_cast<T*>(object);
    EXPECT_NE(typed, nullptr);
    owned.release();
    return std::unique_ptr<T>(typed);
}

// Gives empty bytes if the file cannot be opened, so a missing file and an empty one look the same
// here.
QByteArray FileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

/// The parts of a list as "name:length:count" joined by blanks.
QString Describe(const TNLCustomNode& list)
{
    QStringList items;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        // A child that is not a TPart shows as a question mark. The length comes out with a
        // decimal comma, so a part A with length 1.5 and count 1 reads A:1,5:1.
        auto* p = dynamic_cast<TPart*>(list.GetItem(i));
        items.append(p ? Format(u"%s:%g:%d", {p->GetName(), p->m_length, p->m_count}) : u"?"_s);
    }
    return items.join(u' ');
}

TNLApplHeader HeaderOf(QStringView ident, uint16_t major, uint16_t minor, uint32_t revision)
{
    TNLApplHeader h;
    h.Init(ident);
    h.Version[TVersionTyp::vtMajor] = major;
    h.Version[TVersionTyp::vtMinor] = minor;
    h.Revision = revision;
    return h;
}

class TNLIOTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// ---- list nodes in the stream ---------------------------------------------------------------

TEST_F(TNLIOTest, ListChildrenComeBackInOrderWithTheListAsParent)
{
    std::unique_ptr<TDoc> doc(MakeDoc());
    // The subclass object among plain parts must come back with its own type and its own field,
    // not as a plain TPart.
    TSteelPart* steel = new TSteelPart;
    steel->SetName(u"S"_s);
    steel->m_grade = u"S235"_s;
    doc->Add(steel);
    std::unique_ptr<TDoc> copy = LoadFromBytes<TDoc>(SaveToBytes(doc.get()));
    EXPECT_EQ(Describe(*copy), u"A:1,5:1 B:2,5:2 S:0:0"_s);
    EXPECT_EQ(copy->m_title, u"Plan"_s);
    EXPECT_EQ(copy->GetListItem(1)->m_note, QString::fromUtf8("Länge"));
    auto* steelCopy = dynamic_cast<TSteelPart*>(copy->GetItem(2));
    ASSERT_NE(steelCopy, nullptr);
    EXPECT_EQ(steelCopy->m_grade, u"S235"_s);
    for (int32_t i = 0; i < copy->GetCount(); ++i)
        EXPECT_EQ(copy->GetItem(i)->Parent(), copy.get()) << i;
    EXPECT_EQ(copy->Parent(), nullptr);
}

TEST_F(TNLIOTest, ReadingAListReplacesItsChildrenAndSkipsElementsItCannotTake)
{
    TBadList bad;
    TPart* a = bad.Add(u"A"_s);
    a->m_count = 1;
    bad.Add(u"B"_s)->m_count = 2;
    const QByteArray bytes = SaveToBytes(&bad);

    // read into an existing list: its own children go first
    TBadList target;
    target.Add(u"old"_s);
    // A set pointer makes Load fill this object and not create one, so object still points at
    // target afterwards.
    TObject* object = &target;
    QByteArray copy = bytes;
    QBuffer memory(&copy);
    memory.open(QIODevice::ReadOnly);
    // The construction counter is static and may already have counted earlier objects, so only its
    // difference over the load says anything.
    const int thingsBefore = TThing::s_constructed;
    TNLIO::Load(&memory, object);
    EXPECT_EQ(object, &target);
    EXPECT_EQ(Describe(target), u"A:0:1 B:0:2"_s);
    EXPECT_EQ(TThing::s_constructed, thingsBefore) << "an element that cannot be a child is never made";
}

/// Refuses, by raising from its change handler, the insert of a child with a given name.
class TInsertRefuser : public TNLCustomObject {
public:
    QString Refused;
    std::vector<std::pair<TNLChangeMode, int32_t>> Seen;
    void Handle(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString&)
    {
        // Recorded before the throw, so the list also shows the refused insert along with the
        // delete that follows it.
        Seen.emplace_back(mode, index);
        auto* list = dynamic_cast<TNLCustomNode*>(sender);
        // At the insert notification the child already stands in the list, which is why its name
        // can be read by index. After this exception the reader therefore has to take the child
        // out again.
        if (mode == TNLChangeMode::cmInsert && list && list->GetItem(index)->GetName() == Refused)
            throw Exception(u"refused"_s);
    }
};

TEST_F(TNLIOTest, AnElementWhoseAddingFailsAfterTheStoreLeavesTheListAndReadingGoesOn)
{
    TPartList source;
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
        source.Add(name);
    const QByteArray bytes = SaveToBytes(&source);
    const struct {
        QString refused;
        QString left;
    } cases[] = {{u"A"_s, u"B:0:0 C:0:0"_s}, {u"B"_s, u"A:0:0 C:0:0"_s}, {u"C"_s, u"A:0:0 B:0:0"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused.toStdString());
        TPartList target;
        TInsertRefuser refuser;
        refuser.Refused = c.refused;
        target.ChangeSignal().Connect(&refuser, &TInsertRefuser::Handle);
        QByteArray copy = bytes;
        QBuffer memory(&copy);
        memory.open(QIODevice::ReadOnly);
        TObject* object = &target;
        TNLIO::Load(&memory, object);
        EXPECT_EQ(Describe(target), c.left);
        for (int32_t i = 0; i < target.GetCount(); ++i)
            EXPECT_EQ(target.GetItem(i)->Parent(), &target);
        // observers see the refused child go again
        const int32_t at = int32_t(c.refused[0].unicode() - u'A');
        // Earlier children stay, so the refused one is deleted at its place in the source: 0 for
        // A, 1 for B, 2 for C. When B is refused, C then moves in at index 1.
        EXPECT_NE(std::find(refuser.Seen.begin(), refuser.Seen.end(), std::make_pair(TNLChangeMode::cmDelete, at)),
                  refuser.Seen.end());
    }
}

// ---- application header ---------------------------------------------------------------------

TEST_F(TNLIOTest, SavingStampsTheStoredCopyAndLoadingHandsItToTheRoot)
{
    std::unique_ptr<TDoc> doc(MakeDoc());
    doc->m_header = HeaderOf(u"KORplan", 7, 3, 41);
    const TNLApplHeader original = doc->m_header;
    const double before = Now();
    // Two saves of the same object. Each writes a stamped copy with 41 + 1 = 42, and the object
    // keeps 41; if the stamp went into the object, the second stream would hold 43.
    const QByteArray first = SaveToBytes(doc.get());
    const QByteArray second = SaveToBytes(doc.get());
    EXPECT_EQ(doc->m_header, original) << "writing leaves the object's own header alone";

    for (const QByteArray& bytes : {first, second}) {
        // block 11 follows the system header: tag, size 118, the record
        ASSERT_GT(bytes.size(), SystemHeaderBlock + 6 + 118);
        EXPECT_EQ(uint8_t(bytes[SystemHeaderBlock]), 11);
        EXPECT_EQ(uint8_t(bytes[SystemHeaderBlock + 2]), 118);
        TNLApplHeader stored;
        // The record starts behind the tag and size of its block, at 19 + 6 = 25. The length check
        // above covers its 118 bytes.
        std::memcpy(&stored, bytes.constData() + SystemHeaderBlock + 6, sizeof(stored));
        EXPECT_EQ(stored.Revision, 42u) << "the same revision on both saves";
        EXPECT_GE(stored.Stored, before - 1e-9);
    }
    std::unique_ptr<TDoc> loaded = LoadFromBytes<TDoc>(first);
    EXPECT_EQ(loaded->HeaderSets, 1);
    EXPECT_EQ(loaded->m_header.Revision, 42u);
    EXPECT_EQ(loaded->m_header.IdentText(), u"KORplan"_s);
    EXPECT_EQ(loaded->m_header.Created, original.Created);
    EXPECT_GE(loaded->m_header.Stored, before - 1e-9);

    // the copy through memory counts one save too
    std::unique_ptr<TObject> clone(TNLIO::Clone(doc.get()));
    EXPECT_EQ(dynamic_cast<TDoc&>(*clone).m_header.Revision, 42u);
}

TEST_F(TNLIOTest, ARootWithoutHeaderWritesNoBlockAndReadsAClearedHeader)
{
    TPartList list;
    list.Add(u"A"_s);
    const QByteArray bytes = SaveToBytes(&list);
    EXPECT_EQ(uint8_t(bytes[SystemHeaderBlock]), 20) << "the type table follows the system header";

    QBuffer memory;
    memory.setData(bytes);
    memory.open(QIODevice::ReadOnly);
    std::unique_ptr<TNLBinReader> reader = TNLIO::LoadDebug(&memory);
    EXPECT_EQ(reader->ApplHeader(), TNLApplHeader());
    EXPECT_EQ(reader->MinorVersion(), 0);

    // a document read from such a stream receives the cleared header
    TDoc doc;
    // Filled beforehand, so that the test can tell a header that was cleared by the load from one
    // that was never touched.
    doc.m_header = HeaderOf(u"X", 1, 1, 5);
    TObject* object = &doc;
    // The debug reader has used the same buffer, so Load needs it back at the start.
    memory.seek(0);
    TNLIO::Load(&memory, object);
    EXPECT_EQ(doc.m_header, TNLApplHeader());
}

TEST_F(TNLIOTest, AFileOfANewerMinorVersionThanAllowedIsRefused)
{
    struct Case {
        uint16_t fileMinor;
        uint16_t maxVer;
        bool refused;
    };
    // The limit itself is still allowed: minor version 4 loads with limit 4 and 5 does not. With
    // limit 0 only minor version 0 passes, and 65535 is the largest value the type holds.
    const Case cases[] = {{4, 4, false}, {5, 4, true}, {0, 0, false}, {65535, 65535, false}, {1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fileMinor << " max " << c.maxVer);
        std::unique_ptr<TDoc> doc(MakeDoc());
        doc->m_header = HeaderOf(u"K", 4, c.fileMinor, 0);
        const QString file = Path(u"versioned.bin"_s);
        TNLIO::Save(file, doc.get(), TNLStreamTyp::ZBin);
        TObject* object = nullptr;
        try {
            TNLIO::Load(file, object, c.maxVer);
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(Describe(dynamic_cast<TDoc&>(*object)), u"A:1,5:1 B:2,5:2"_s);
        } catch (const ENLIOException& e) {
            // Caught ahead of Exception, so that a read error is not mistaken for the refusal by
            // version.
            ADD_FAILURE() << "a read error instead of the version message: " << e.what();
        } catch (const Exception& e) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(object, nullptr) << "nothing of the object data is read";
            EXPECT_EQ(e.Message(), QString::fromUtf8("Datei wurde mit einer neueren Programmversion erstellt.\r\n"
                                                     "Bitte führen Sie ein Programm-Update auf die Version \r\n4.")
                                       + QString::number(c.fileMinor) + u".x.x durch."_s);
        }
        delete object;
    }
}

TEST_F(TNLIOTest, AHeaderBlockOfTheWrongSizeIsAReadError)
{
    std::unique_ptr<TDoc> doc(MakeDoc());
    QByteArray bytes = SaveToBytes(doc.get());
    // Offset 21 is the low byte of the size field, behind the two-byte tag. It turns 118 into 117,
    // which no longer fits the header record.
    bytes[SystemHeaderBlock + 2] = char(117);
    try {
        LoadFromBytes(bytes);
        ADD_FAILURE() << "no error";
    } catch (const ENLIOException& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Read Error: invalid Dataformat \"Applicationheader.Size\"."_s))
            << e.what();
    }
}

// ---- the facade -------------------------------------------------------------------------------

TEST_F(TNLIOTest, PlainAndCompressedFilesOfOneObjectLoadAlike)
{
    std::unique_ptr<TDoc> doc(MakeDoc());
    QString described[2];
    for (TNLStreamTyp typ : {TNLStreamTyp::Bin, TNLStreamTyp::ZBin}) {
        const QString file = Path(typ == TNLStreamTyp::Bin ? u"plain.kp"_s : u"packed.kp"_s);
        TNLIO::Save(file, doc.get(), typ);
        TObject* object = nullptr;
        TNLIO::Load(file, object);
        std::unique_ptr<TObject> owned(object);
        auto& loaded = dynamic_cast<TDoc&>(*object);
        // The comparison serves as index: 0 for the plain file, 1 for the compressed one.
        described[typ == TNLStreamTyp::ZBin] = Describe(loaded) + u' ' + loaded.m_title;
    }
    EXPECT_EQ(described[0], u"A:1,5:1 B:2,5:2 Plan"_s);
    EXPECT_EQ(described[1], described[0]);
}

TEST_F(TNLIOTest, MemoryAndFileDevicesReadAndWriteAlikeAndKeepTheirPositions)
{
    std::unique_ptr<TDoc> doc(MakeDoc());
    const QByteArray stream = SaveToBytes(doc.get());
    const QByteArray tail = "TAIL";

    // read in place from memory, through QIODevice from a file: the same object, and both
    // devices stand right after the stream
    QByteArray inMemory = stream + tail;
    QBuffer memory(&inMemory);
    memory.open(QIODevice::ReadOnly);
    WriteFile(Path(u"doc.kp"_s), stream + tail);
    QFile file(Path(u"doc.kp"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (QIODevice* device : {static_cast<QIODevice*>(&memory), static_cast<QIODevice*>(&file)}) {
        SCOPED_TRACE(device == &memory ? "memory" : "file");
        TObject* object = nullptr;
        TNLIO::Load(device, object);
        std::unique_ptr<TObject> owned(object);
        EXPECT_EQ(Describe(dynamic_cast<TDoc&>(*object)), u"A:1,5:1 B:2,5:2"_s);
        // The four bytes of the tail are not consumed, so a caller can keep further data behind
        // the object in the same device.
        EXPECT_EQ(device->pos(), stream.size());
        EXPECT_EQ(device->readAll(), tail);
    }

    // a save goes behind what a memory stream holds before its position, and over what it
    // holds after it
    struct Case {
        const char* what;
        QByteArray before;
        qint64 position;
    };
    // The last case starts with a buffer 8 bytes longer than the stream. The save covers the front
    // and must leave those 8 bytes as they are, without cutting the buffer.
    const Case cases[] = {{"empty", {}, 0}, {"appended", "HEAD", 4}, {"over old bytes", QByteArray(stream.size() + 8, 'x'), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer target;
        target.setData(c.before);
        target.open(QIODevice::ReadWrite);
        target.seek(c.position);
        TNLIO::Save(&target, doc.get(), TNLStreamTyp::Bin);
        const QByteArray& bytes = target.buffer();
        const qint64 end = c.position + stream.size();
        EXPECT_EQ(target.pos(), end);
        EXPECT_EQ(bytes.left(c.position), c.before.left(c.position));
        EXPECT_EQ(bytes.mid(end), c.before.mid(end));
        std::unique_ptr<TDoc> copy = LoadFromBytes<TDoc>(bytes.mid(c.position, stream.size()));
        EXPECT_EQ(Describe(*copy), u"A:1,5:1 B:2,5:2"_s);
    }
}

TEST_F(TNLIOTest, TextsOfEitherCountFormReadAlikeFromMemoryAndFileAndADamagedCountFailsAlike)
{
    // Memory streams read texts in place, other devices through the checked primitives: both
    // give every text back as it was, the one-byte count (up to 127) and the four-byte one.
    const auto load = [this](const QByteArray& stream, bool fromFile) {
        QByteArray bytes = stream;
        QBuffer memory(&bytes);
        memory.open(QIODevice::ReadOnly);
        WriteFile(Path(u"text.kp"_s), stream);
        QFile file(Path(u"text.kp"_s));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        TObject* object = nullptr;
        try {
            TNLIO::Load(fromFile ? static_cast<QIODevice*>(&file) : &memory, object);
        } catch (...) {
            delete object; // made before the damage was found
            throw;
        }
        return std::unique_ptr<TDoc>(dynamic_cast<TDoc*>(object));
    };
    // 127 and 128 lie on either side of the switch from the one-byte to the four-byte count, and 0
    // is the text with no characters at all.
    for (const int length : {0, 1, 127, 128, 5000}) {
        SCOPED_TRACE(length);
        std::unique_ptr<TDoc> doc(MakeDoc());
        doc->m_title = QString(length, u'\u00e4');
        const QByteArray stream = SaveToBytes(doc.get());
        for (const bool fromFile : {false, true}) {
            SCOPED_TRACE(fromFile ? "file" : "memory");
            std::unique_ptr<TDoc> copy = load(stream, fromFile);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->m_title, doc->m_title);
            // QString treats null and empty text as equal in a comparison, so the case of length 0
            // needs this check of its own.
            EXPECT_FALSE(copy->m_title.isNull());
            EXPECT_EQ(Describe(*copy), u"A:1,5:1 B:2,5:2"_s);
        }
    }
    // a count that claims more characters than the stream holds
    std::unique_ptr<TDoc> doc(MakeDoc());
    doc->m_title = QString(200, u'\u00e4');
    const QByteArray stream = SaveToBytes(doc.get());
    // UTF-16 takes two bytes for each of the 200 characters, so the text is 400 bytes long, and
    // its count stands in the 4 bytes before it.
    const qsizetype text = stream.indexOf(QByteArray(reinterpret_cast<const char*>(doc->m_title.utf16()), 400));
    ASSERT_GT(text, 4);
    ASSERT_EQ(stream.mid(text - 4, 4), QByteArray("\xc0\x00\x00\xc8", 4)); // 200 in the four-byte form
    // The new count is 0x010000, or 65536 characters, far more than the stream has left, while the
    // count keeps its four-byte form.
    const QByteArray damaged = stream.left(text - 4) + QByteArray("\xc0\x01\x00\x00", 4) + stream.mid(text);
    QString messages[2];
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "file" : "memory");
        try {
            load(damaged, fromFile);
            ADD_FAILURE() << "a text beyond the stream was read";
        } catch (const ENLIOException& e) {
            messages[fromFile] = e.Message();
        }
    }
    EXPECT_FALSE(messages[0].isEmpty());
    EXPECT_EQ(messages[0], messages[1]);
}

TEST_F(TNLIOTest, LoadingGivesTheParentAndRefusesStreamsOfNoKnownKind)
{
    std::unique_ptr<TDoc> doc(MakeDoc());
    QByteArray bytes = SaveToBytes(doc->GetItem(0));
    QBuffer memory(&bytes);
    memory.open(QIODevice::ReadOnly);
    TObject* part = nullptr;
    // The parent handed in is only set on the loaded part. Its list stays at two children, so the
    // caller owns the part and has to free it.
    TNLIO::Load(&memory, part, doc.get());
    std::unique_ptr<TObject> owned(part);
    EXPECT_EQ(dynamic_cast<TPart&>(*part).Parent(), doc.get());
    EXPECT_EQ(doc->GetCount(), 2) << "the parent is given, not added to";

    struct Case {
        const char* what;
        int offset; // -1: cut the stream to 10 bytes
        char value;
    };
    // Offset 6 is the first content byte of the system header and offset 18 its last. The short
    // stream has 10 bytes, fewer than the 19 of that block.
    const Case cases[] = {{"encrypted", 18, 2}, {"both options", 18, 3}, {"other ident", 6, 'X'}, {"short", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray damaged = bytes;
        if (c.offset < 0)
            damaged.truncate(10);
        else
            damaged[c.offset] = c.value;
        try {
            LoadFromBytes(damaged);
            ADD_FAILURE() << "no error";
        } catch (const ENLIOException& e) {
            EXPECT_EQ(e.Message(), u"invalid Filetype"_s);
        }
    }
}

TEST_F(TNLIOTest, SaveReplacesAFileOnlyWithACompleteNewOne)
{
    const QString file = Path(u"target.kp"_s);
    const QByteArray large(100000, 'x');

    // a smaller object over a larger file: exactly the new bytes
    WriteFile(file, large);
    TPartList small;
    small.Add(u"A"_s);
    TNLIO::Save(file, &small, TNLStreamTyp::Bin);
    EXPECT_EQ(FileBytes(file), SaveToBytes(&small));

    struct Case {
        const char* what;
        std::function<void()> save;
        QString message;
    };
    TPartList broken;
    broken.Add(u"A"_s);
    // The good part comes before the broken one, so the save fails only after it has begun its
    // work on the list.
    broken.Add(new TBrokenPart);
    const Case cases[] = {
        {"fails midway", [&] { TNLIO::Save(file, &broken, TNLStreamTyp::ZBin); }, u"broken part"_s},
        {"Txt", [&] { TNLIO::Save(file, &small, TNLStreamTyp::Txt); }, u"invalid datatype"_s},
        {"XML", [&] { TNLIO::Save(file, &small, TNLStreamTyp::XML); }, u"invalid datatype"_s},
        {"no object", [&] { TNLIO::Save(file, nullptr, TNLStreamTyp::Bin); }, u"no object"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The large file is written anew for each case, so that damage done by one case cannot
        // carry over into the next.
        WriteFile(file, large);
        try {
            c.save();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(c.message)) << e.what();
        }
        EXPECT_EQ(FileBytes(file), large) << "the old file is whole";
        // Hidden files are listed too, since a temporary file of that kind would otherwise go
        // unnoticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"target.kp"_s})
            << "no temporary file is left";
    }

    // a save that cannot even create its file leaves nothing
    const QString missing = Path(u"no/such/folder/x.kp"_s);
    EXPECT_THROW(TNLIO::Save(missing, &small, TNLStreamTyp::Bin), Exception);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(TNLIOTest, SaveWaitsForAndKeepsTheLockOfOthersOnTheTarget)
{
    const QString file = Path(u"locked.kp"_s);
    WriteFile(file, "old");
    std::unique_ptr<QFile> held = OpenFileStream(file, false, true);
    TPartList list;
    // another holder beyond the retries: the save gives up and the file stays as it was
    try {
        // Three tries with a wait of 1 ms keep the test short. The file is held by this same test
        // until the reset below, so more tries would not help.
        TNLIO::Save(file, &list, TNLStreamTyp::Bin, {.MaxTries = 3, .WaitMs = 1});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Format(u"Timeout: open file \"%s\".", {file}));
    }
    // Closing the held file frees the target; the second save then runs with the default retries.
    held.reset();
    EXPECT_EQ(FileBytes(file), QByteArray("old"));
    TNLIO::Save(file, &list, TNLStreamTyp::Bin);
    EXPECT_EQ(FileBytes(file), SaveToBytes(&list));
}

TEST_F(TNLIOTest, LoadingAMissingFileFailsInTheFileRoutine)
{
    TObject* object = nullptr;
    EXPECT_THROW(TNLIO::Load(Path(u"absent.kp"_s), object), Exception);
    EXPECT_EQ(object, nullptr);
}

TEST_F(TNLIOTest, TheDebugReaderOfAFileKeepsItsOwnCopyOfTheBytes)
{
    std::unique_ptr<TDoc> doc(MakeDoc());
    doc->m_header = HeaderOf(u"Debug", 2, 9, 3);
    const QString file = Path(u"debug.kp"_s);
    TNLIO::Save(file, doc.get(), TNLStreamTyp::Bin);
    std::unique_ptr<TNLBinReader> reader = TNLIO::LoadDebug(file);
    EXPECT_EQ(reader->SystemHeader().SysVerText(), u"5.0.0.0"_s);
    EXPECT_EQ(reader->ApplHeader().IdentText(), u"Debug"_s);
    EXPECT_EQ(reader->MinorVersion(), 9);
    QStringList names;
    for (int i = 0; i < reader->TypeDefList().GetCount(); ++i)
        names.append(reader->TypeDefList().GetTypeDef(i)->QualifiedName());
    EXPECT_TRUE(names.contains(u"IOSample.TDoc"_s)) << names.join(u", ").toStdString();
    EXPECT_TRUE(names.contains(u"IOSample.TPart"_s));
    // the stream is still there: the data block's size follows its tag
    const uint32_t dataSize = reader->ReadLongword();
    EXPECT_EQ(qint64(dataSize), reader->BytesLeft());

    TNLIO::Save(file, doc.get(), TNLStreamTyp::ZBin);
    EXPECT_THROW(TNLIO::LoadDebug(file), ENLIOException) << "a compressed stream cannot be inspected";
}

// ---- copies -----------------------------------------------------------------------------------

TEST_F(TNLIOTest, CloneGivesANewObjectWithObjectIDZero)
{
    EXPECT_EQ(TNLIO::Clone(nullptr), nullptr);

    std::unique_ptr<TDoc> doc(MakeDoc());
    TPartList holder;
    holder.Add(u"H"_s);
    TPart* part = doc->GetListItem(1);
    // Different IDs on the document and its child show which of them a copy resets: the document's
    // 7 becomes 0 and the child's 12 stays. When the child itself is cloned, its 12 becomes 0 as
    // well.
    part->SetObjID(12);
    doc->SetObjID(7);

    std::unique_ptr<TNLCustomObject> copy(doc->Clone());
    auto& docCopy = dynamic_cast<TDoc&>(*copy);
    EXPECT_EQ(docCopy.ObjID(), 0u);
    EXPECT_EQ(docCopy.GetListItem(1)->ObjID(), 12u) << "only the copied object's own ID is reset";
    EXPECT_EQ(Describe(docCopy), Describe(*doc));

    // The holder is recorded as parent but does not have the copy in its list, so the caller keeps
    // it in a pointer of its own and frees it.
    std::unique_ptr<TNLCustomNode> partCopy(part->Clone(&holder));
    EXPECT_EQ(partCopy->ObjID(), 0u);
    EXPECT_EQ(partCopy->Parent(), &holder);
    EXPECT_EQ(holder.GetCount(), 1) << "not added to the parent's list";
    EXPECT_EQ(dynamic_cast<TPart&>(*partCopy).m_note, QString::fromUtf8("Länge"));

    // the facade's copy has no parent and keeps the IDs as stored
    std::unique_ptr<TObject> raw(TNLIO::Clone(part));
    EXPECT_EQ(dynamic_cast<TPart&>(*raw).Parent(), nullptr);
    EXPECT_EQ(dynamic_cast<TPart&>(*raw).ObjID(), 12u);
}

TEST_F(TNLIOTest, LoadFromObjectCopiesOnlyTheClassesBothShare)
{
    TSteelPart steel;
    steel.SetName(u"S"_s);
    steel.m_length = 3;
    steel.m_grade = u"S355"_s;
    TPart plain;
    // Set so that the copy is seen to overwrite it: steel has count 0, and the 9 must go.
    plain.m_count = 9;
    plain.LoadFromObject(&steel); // steel is written as a part
    EXPECT_EQ(plain.GetName(), u"S"_s);
    EXPECT_EQ(plain.m_length, 3);
    EXPECT_EQ(plain.m_count, 0);

    TSteelPart target;
    target.m_grade = u"keep"_s;
    target.m_length = 8;
    TPart source;
    source.m_length = 4;
    // The reverse direction: the plain source has no grade, so only the fields of the shared class
    // are carried. The length goes from 8 to 4 and the grade stays.
    target.LoadFromObject(&source);
    EXPECT_EQ(target.m_length, 4);
    EXPECT_EQ(target.m_grade, u"keep"_s) << "a field outside the shared class keeps its value";

    TSteelPart other;
    steel.SaveToObject(&other);
    EXPECT_EQ(other.m_grade, u"S355"_s);
    TPart tooPlain;
    // Saving writes the full class of the source, unlike LoadFromObject above, so a target that is
    // only a TPart is refused.
    EXPECT_THROW(steel.SaveToObject(&tooPlain), ENLIOException) << "a part cannot take a steel part's stream";
}

} // namespace

} // namespace tnliotest
