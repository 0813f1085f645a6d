/*
 * Checks the life of a TTDB40 document: creation, saving, loading, reduction for another
 * application, and import of an older XML export. The helpers turn a document into bytes in
 * memory, patch the application header inside those bytes and load the result again, so most tests
 * compare byte arrays or error messages. Body drops the headers because saving alters them, while
 * the catalogue census walks the node tree and counts what a byte comparison would not explain.
 * Tests that need content start from the builder's small document and put their files in the
 * fixture's temporary directory. The global update suspension counter is shared by all documents,
 * so several tests check that it is back at zero.
 */
#include <gtest/gtest.h>

#include "tdb40/TDB40Builder.h"
#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLBinIOSystemHeader.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLLink.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40StandardArmatur.h"
#include "tdb40/armatur/extended/TDB40ArmaturGrpExtended.h"
#include "tdb40/armatur/extended/TDB40ExtendedArmatur.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"
#include "tdb40/grunddaten/TDB40DataNorm.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/maschine/TDB40BSM.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/vorkalk/TDB40VorkalkFremdfertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkSaegen.h"
#include "tdb40/vorkalk/TDB40Vorkalkulation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40filetest {

namespace {

// Plain stream: the system header block, then the application header block.
constexpr qsizetype kSystemHeaderBlock = 6 + nlib::TNLBinIOSystemHeader::Size;
// The application header's bytes begin 6 bytes into its block, just as the system header's own
// bytes do in the first block. These offsets hold for the plain form only, since in the compressed
// form everything after the system header block is packed.
constexpr qsizetype kHeaderOffset = kSystemHeaderBlock + 6;
constexpr qsizetype kAfterHeader = kHeaderOffset + qsizetype(sizeof(nlib::TNLApplHeader));

// Accepts any streamable object, not just a document, so a single group can be saved and compared
// as well. For a document the header differs from one call to the next, which is why two results
// are compared through Body.
QByteArray Save(nlib::TObject* object, nlib::TNLStreamTyp typ = nlib::TNLStreamTyp::Bin)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLIO::Save(&buffer, object, typ);
    // The buffer has no outside array and owns its bytes. The returned QByteArray shares them by
    // reference count, so they outlive the buffer.
    return buffer.data();
}

/// The stored bytes after the application header, which every save changes (count, time).
QByteArray Body(TTDB40& tdb) { return Save(&tdb).mid(kAfterHeader); }

// Needs a plain stream of at least kAfterHeader bytes, as the length is not checked. The bytes are
// copied into a real header object because nothing guarantees that the offset in the array is
// aligned for a pointer cast.
nlib::TNLApplHeader HeaderOf(const QByteArray& plain)
{
    nlib::TNLApplHeader h;
    std::memcpy(&h, plain.constData() + kHeaderOffset, sizeof h);
    return h;
}

// Takes the stream by value, so the caller's array stays as it was: the non-const data() detaches
// the copy before it is overwritten. The length stays the same, so the offsets after the header
// remain valid. The stream must be plain.
QByteArray WithHeader(QByteArray plain, const nlib::TNLApplHeader& h)
{
    std::memcpy(plain.data() + kHeaderOffset, &h, sizeof h);
    return plain;
}

/// The compressed form of a plain stream: its system header with the compressed option, then
/// the rest as one zlib stream.
QByteArray Compressed(const QByteArray& plain)
{
    QByteArray out = plain.left(kSystemHeaderBlock);
    // The last byte of the system header block holds the stream options as a bit set. Assigning it
    // replaces the whole set, leaving the compressed option as the only one.
    out[kSystemHeaderBlock - 1] = char(1 << uint8_t(nlib::TNLBinIOState::biosCompressed));
    return out + qCompress(plain.mid(kSystemHeaderBlock)).mid(4); // without Qt's length prefix
}

/// Loads the bytes into a new document; the message of the failure, empty when it loaded.
QString LoadError(const QByteArray& bytes, std::unique_ptr<TTDB40>* loaded = nullptr)
{
    auto tdb = std::make_unique<TTDB40>();
    // QBuffer takes a pointer to a non-const array, hence the local copy. It must be declared
    // before the buffer so that it outlives it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    try {
        tdb->LoadFromStream(&buffer);
    } catch (const nlib::Exception& e) {
        // Only nlib::Exception becomes a message. Anything else passes through to the caller,
        // which the test with damaged files relies on to tell a proper refusal from an unexpected
        // error.
        return e.Message();
    }
    // Reached only after a complete load, so on a failure the caller's pointer keeps its previous
    // value and the half-read document is destroyed here.
    if (loaded)
        *loaded = std::move(tdb);
    return {};
}

// The ASSERT macros return from this function only, which is also why it returns void. A failed
// write is recorded, but the calling test goes on. The directory must already exist, as QFile does
// not create it.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

/// Every node below `node` (itself included), depth first in child order.
void EachNode(nlib::TNLCustomNode* node, const std::function<void(nlib::TNLCustomNode&)>& visit)
{
    // The node is visited before its children, so callers may rely on finding nodes in catalogue
    // order. The starting node must not be null, whereas null children are skipped.
    visit(*node);
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (nlib::TNLCustomNode* child = node->GetItem(i))
            EachNode(child, visit);
}

/// What the catalogue and the valve root hold: nodes by class name, with the count of their
/// set links, and the lists without children.
struct TCatalogueCensus {
    // Keyed by class name so that two censuses can be compared as a whole: a class that gained or
    // lost a node after a reload shows up as a differing entry.
    std::map<QString, int> Nodes;
    int Links = 0;
    int EmptyLinks = 0;
    // Paths rather than a count, so a failing comparison prints which lists are empty.
    QStringList EmptyLists;
    int Valves = 0;
    int ValvesWithKind = 0;

    explicit TCatalogueCensus(TTDBRoot& root)
    {
        // The casts give both groups one common pointer type, which the braced list needs for its
        // element type to be deduced.
        for (nlib::TNLCustomNode* top : {static_cast<nlib::TNLCustomNode*>(root.BauteilGrp()),
                                         static_cast<nlib::TNLCustomNode*>(root.ArmaturGrp())})
            EachNode(top, [&](nlib::TNLCustomNode& node) {
                ++Nodes[node.ClassName()];
                if (auto* list = dynamic_cast<nlib::TNLCustomListNode*>(&node); list && list->GetCount() == 0)
                    EmptyLists << node.Path();
                if (auto* valve = dynamic_cast<TTDB40Armatur*>(&node)) {
                    ++Valves;
                    // Adds 1 or 0, so ValvesWithKind equals Valves exactly when no valve lacks its
                    // ArmaturArt.
                    ValvesWithKind += valve->ArmaturArt() != nullptr;
                }
                // Links are found through the type information instead of by naming members, so a
                // new stored link field is counted without a change here. A field counts when its
                // type derives from TNLCustomLink, and it goes to Links or EmptyLinks depending on
                // whether it has a target.
                for (const nlib::FieldInfo* f : node.ClassType().StoredFields())
                    if (f->FieldType().InheritsFrom(nlib::TypeOf<nlib::TNLCustomLink>()))
                        if (auto* link = dynamic_cast<nlib::TNLCustomLink*>(f->GetValue(&node).AsObject()))
                            ++(link->Obj() ? Links : EmptyLinks);
            });
    }
};

// Fixture that supplies the built document and a temporary directory. GoogleTest makes a new
// fixture for each test and QTemporaryDir removes its directory at the end, so tests may use the
// same file names without meeting each other's files.
class TDB40File : public ::testing::Test {
protected:
    /// The small document of the builder, set up.
    std::unique_ptr<TTDB40> Built()
    {
        auto tdb = std::make_unique<TTDB40>();
        tdb40::test::BuildTDB40(*tdb, tdb40::test::TTDB40BuildSize{}, m_dir.path());
        return tdb;
    }
    // Only composes the path. Neither the file nor any subdirectory in the name is created.
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Pins down the state of a fresh document: header values, the root's place in the tree, and the
// type, name, segment and position of each group. Changing any of these means changing this test
// on purpose.
TEST_F(TDB40File, NewDocumentHasItsHeaderAndARootWithEightGroupsInOrder)
{
    const nlib::TDateTime before = nlib::Now();
    TTDB40 tdb;
    const nlib::TNLApplHeader h = tdb.ApplHeader();
    EXPECT_EQ(h.IdentText(), u"TDB40"_s);
    nlib::TVersion v = h.Version;
    EXPECT_EQ(v, (nlib::TVersion{{4, 1, 1, 10}}));
    EXPECT_EQ(nlib::TVersion(h.LinkVer), nlib::TVersion{});
    EXPECT_NE(nlib::TGUID(h.Instance), nlib::TGUID{});
    EXPECT_EQ(uint32_t(h.Revision), 0u);
    // Time values count in days, so 1.0 / 86400 is one second. The tolerance allows for a creation
    // time that is stored slightly coarser than the clock reading taken before it.
    EXPECT_GE(double(h.Created), before - 1.0 / 86400);
    EXPECT_EQ(double(h.Stored), 0.0);
    EXPECT_NE(TTDB40().ApplHeader().Instance, h.Instance) << "a new GUID per document";

    TTDBRoot* root = tdb.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tdb.GetRoot(), root);
    // The document is the root's parent and owner, yet asking the root for its root yields the
    // root itself. Code that climbs the tree this way therefore ends at the root and not at the
    // document.
    EXPECT_EQ(root->Parent(), &tdb);
    EXPECT_EQ(root->GetOwner(), &tdb);
    EXPECT_EQ(root->GetRoot(), root);
    EXPECT_EQ(root->Name(), u"TDB40"_s);
    EXPECT_EQ(root->GetSegmentID(), 100);
    EXPECT_EQ(tdb.GetRefCount(root->LinkID()), 1);
    EXPECT_EQ(tdb.Revision(), 0);
    EXPECT_EQ(root->MaxApplRev(), 0);

    struct Group {
        nlib::TNLCustomNode* node;
        const nlib::TypeInfo* type;
        QString name;
        uint16_t segment;
    };
    // The position in this table is the expected child index under the root. Groups without a
    // segment of their own are listed with 0.
    const Group groups[] = {
        {root->BasicGrp(), &nlib::TypeOf<TTDBBasicGrp>(), u"Grunddaten"_s, 0},
        {root->ParamGrp(), &nlib::TypeOf<TTDB40ParamGrp>(), u"Parameter"_s, 106},
        {root->BauteilGrp(), &nlib::TypeOf<TTDBBauteilGrp>(), u"Bauteile"_s, 0},
        {root->ArmaturGrp(), &nlib::TypeOf<TTDB40ArmaturGrp>(), u"Armatur"_s, 104},
        {root->MaschineGrp(), &nlib::TypeOf<TTDB40MaschineGrp>(), u"Maschinen"_s, 140},
        {root->VorkalkulationGrp(), &nlib::TypeOf<TTDB40VorkalkulationGrp>(), u"Vorkalkulation"_s, 105},
        {root->VerteilerGrp(), &nlib::TypeOf<TVerteilerDefGrp>(), u"Verteiler"_s, 0},
        {root->HYSDefGrp(), &nlib::TypeOf<THYSDefGrp>(), u"HYS"_s, 0},
    };
    // Fatal on purpose: with another count the indexed comparisons below would only add misleading
    // failures.
    ASSERT_EQ(root->GetCount(), 8);
    for (int32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Group& g = groups[i];
        ASSERT_NE(g.node, nullptr);
        EXPECT_EQ(root->GetItem(i), g.node);
        EXPECT_EQ(&g.node->ClassType(), g.type);
        EXPECT_EQ(g.node->Name(), g.name);
        EXPECT_EQ(g.node->Parent(), root);
        EXPECT_EQ(g.node->GetSegmentID(), g.segment);
    }
    // The index just past the end and a negative index both yield null instead of throwing.
    EXPECT_EQ(root->GetItem(8), nullptr);
    EXPECT_EQ(root->GetItem(-1), nullptr);
    EXPECT_EQ(nlib::TNLCustomObject::UpdateSuspension(), 0) << "the groups were made under a suspension that ended";

    QStringList stored; // its own first, then the node's
    for (const nlib::FieldInfo* f : nlib::TypeOf<TTDBRoot>().StoredFields())
        stored << f->Name();
    // Only the first nine names are compared, so fields inherited from the node class, which
    // follow them, may change without affecting this check.
    EXPECT_EQ(stored.mid(0, 9), (QStringList{u"FRevision"_s, u"FBasicGrp"_s, u"FParamGrp"_s, u"FBauteilGrp"_s, u"FArmaturGrp"_s,
                                   u"FMaschineGrp"_s, u"FVorkalkulationGrp"_s, u"FVerteilerGrp"_s, u"FHYSDefGrp"_s}));
}

// The document has no counter of its own but passes the call on to its root. One step through the
// document and one through the root therefore add up to 2. Once the root link is cleared, Revision
// reports -1 and counting has no effect.
TEST_F(TDB40File, RevisionCountsOnTheRootAndIsMinusOneWithoutRoot)
{
    TTDB40 tdb;
    tdb.IncRevision();
    tdb.Root()->IncRevision();
    EXPECT_EQ(tdb.Revision(), 2);
    EXPECT_EQ(TDB40RevisionText(tdb.Revision()), u"TDB40 Revision 2"_s);
    tdb.RootLink().SetObj(nullptr);
    EXPECT_EQ(tdb.Root(), nullptr);
    EXPECT_EQ(tdb.Revision(), -1);
    tdb.IncRevision(); // nothing to count on
    EXPECT_EQ(tdb.Revision(), -1);
}

// Working pressure becomes test pressure by multiplying with the factor of the use, and the
// reverse divides by the same factor. For example, 10 with factor 1.5 gives 15, and 13 with factor
// 1.3 gives 10.
TEST_F(TDB40File, PressureConvertsByTheFactorOfTheUse)
{
    struct Case {
        TVerwendung use;
        double factor;
    };
    const Case cases[] = {
        {TVerwendung::veNone, 1.0},      {TVerwendung::veHeizung, 1.3},         {TVerwendung::veKuehlung, 1.3},
        {TVerwendung::veSanitaer, 1.5},  {TVerwendung::veKesselverteiler, 1.3}, {TVerwendung::veLunox, 1.3},
        {TVerwendung::veSanitaerFix, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.use));
        EXPECT_DOUBLE_EQ(TTDBRoot::BetriebsDruckToPruefdruck(10, c.use), 10 * c.factor);
        EXPECT_DOUBLE_EQ(TTDBRoot::PruefdruckToBetriebsDruck(13, c.use), 13 / c.factor);
    }
    // Literal results as a second check, so the conversion is not judged only by the same formula
    // that the loop uses.
    EXPECT_DOUBLE_EQ(TTDBRoot::BetriebsDruckToPruefdruck(10, TVerwendung::veSanitaer), 15);
    EXPECT_DOUBLE_EQ(TTDBRoot::PruefdruckToBetriebsDruck(13, TVerwendung::veHeizung), 10);
    // Compared exactly, without the tolerance of the checks above: with factor 1 the value has to
    // come back unchanged in both directions.
    EXPECT_EQ(TTDBRoot::BetriebsDruckToPruefdruck(7.25, TVerwendung::veNone), 7.25);
    EXPECT_EQ(TTDBRoot::PruefdruckToBetriebsDruck(7.25, TVerwendung::veNone), 7.25);
}

TEST_F(TDB40File, SetApplHeaderTakesTheFileHeaderButKeepsItsOwnVersion)
{
    TTDB40 tdb;
    TTDB40 other;
    nlib::TNLApplHeader file = other.ApplHeader();
    nlib::TVersion v{{4, 0, 7, 3}};
    file.Version = v;
    file.LinkVer = nlib::TVersion{{1, 2, 3, 4}};
    file.Revision = 17;
    file.Stored = 45000.5;
    tdb.SetApplHeader(file);
    const nlib::TNLApplHeader h = tdb.ApplHeader();
    EXPECT_EQ(nlib::TVersion(h.Version), (nlib::TVersion{{4, 1, 1, 10}}));
    EXPECT_EQ(nlib::TVersion(h.LinkVer), (nlib::TVersion{{1, 2, 3, 4}}));
    EXPECT_EQ(nlib::TGUID(h.Instance), nlib::TGUID(other.ApplHeader().Instance));
    EXPECT_EQ(uint32_t(h.Revision), 17u);
    EXPECT_EQ(double(h.Stored), 45000.5);

    nlib::TNLApplHeader wrong = file;
    // The ident is a true prefix of the right one, so a comparison that stops at the shorter
    // length would accept it.
    wrong.Init(u"TDB4");
    // Puts the accepted version back after Init, so that the ident is the reason for the refusal.
    wrong.Version = file.Version;
    EXPECT_THROW(tdb.SetApplHeader(wrong), nlib::Exception);
    EXPECT_EQ(uint32_t(tdb.ApplHeader().Revision), 17u) << "a refused header changes nothing";
}

TEST_F(TDB40File, HeaderIsCheckedBeforeAnyDataIsRead)
{
    const std::unique_ptr<TTDB40> built = Built();
    const QByteArray plain = Save(built.get());
    const nlib::TNLApplHeader good = HeaderOf(plain);
    // Builds a header that differs from the good one only in ident and version. Init fills a fresh
    // header, and just its leading 33 UTF-16 units are copied over, so GUID, times and revision
    // remain those of the saved document.
    const auto header = [&](const char16_t* ident, std::array<uint16_t, 4> version) {
        nlib::TNLApplHeader h = good;
        nlib::TNLApplHeader fresh;
        fresh.Init(ident);
        std::memcpy(&h, &fresh, sizeof(char16_t) * 33);
        h.Version = nlib::TVersion{{version[0], version[1], version[2], version[3]}};
        return h;
    };
    const QString newer = QString::fromUtf8("Datei wurde mit einer neueren Programmversion erstellt.\r\n"
                                            "Bitte führen Sie ein Programm-Update auf die Version \r\n4.2.x.x durch.");
    struct Case {
        const char* what;
        nlib::TNLApplHeader header;
        QString message;
    };
    // The entry with both a foreign ident and a wrong major version expects the ident message,
    // which fixes the order of the two checks. The longer ident shows that merely starting with
    // TDB40 is not enough.
    const Case cases[] = {
        {"major 3", header(u"TDB40", {3, 5, 0, 0}), u"Invalid Major-Version \"3\""_s},
        {"major 5", header(u"TDB40", {5, 0, 0, 0}), u"Invalid Major-Version \"5\""_s},
        {"foreign ident", header(u"KORplan7", {4, 1, 1, 10}), u"Invalid ApplIdent \"KORplan7\""_s},
        {"foreign ident and major", header(u"KORplan7", {3, 5, 0, 0}), u"Invalid ApplIdent \"KORplan7\""_s},
        {"longer ident", header(u"TDB40x", {4, 1, 1, 10}), u"Invalid ApplIdent \"TDB40x\""_s},
        {"newer minor", header(u"TDB40", {4, 2, 0, 0}), newer},
    };
    // Each header is tried in four forms: plain and compressed, each with its data and cut off
    // right after the header. The same message in all four means that neither packing nor absent
    // data changes the outcome.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = WithHeader(plain, c.header);
        EXPECT_EQ(LoadError(file), c.message);
        EXPECT_EQ(LoadError(Compressed(file)), c.message);
        // The data after the header is gone: the refusal did not read it.
        EXPECT_EQ(LoadError(file.left(kAfterHeader)), c.message);
        EXPECT_EQ(LoadError(Compressed(file.left(kAfterHeader))), c.message);
    }
    EXPECT_TRUE(LoadError(u"kein Datenbankstrom"_s.toUtf8()).contains(u"invalid Filetype"_s));
}

TEST_F(TDB40File, OlderMinorFileLoadsWithTheFilesGuidAndTimesAndTheDocumentsVersion)
{
    const std::unique_ptr<TTDB40> built = Built();
    nlib::TNLApplHeader old = HeaderOf(Save(built.get()));
    old.Version = nlib::TVersion{{4, 0, 7, 3}};
    old.Created = 40000.25;
    old.Stored = 41000.75;
    old.Revision = 9;
    // This second save has a different header from the first, but it is overwritten completely by
    // the patched one, so only its body matters.
    const QByteArray file = WithHeader(Save(built.get()), old);
    for (const QByteArray& bytes : {file, Compressed(file)}) {
        std::unique_ptr<TTDB40> loaded;
        ASSERT_EQ(LoadError(bytes, &loaded), QString());
        const nlib::TNLApplHeader h = loaded->ApplHeader();
        EXPECT_EQ(nlib::TVersion(h.Version), (nlib::TVersion{{4, 1, 1, 10}}));
        EXPECT_EQ(nlib::TGUID(h.Instance), nlib::TGUID(old.Instance));
        EXPECT_EQ(double(h.Created), 40000.25);
        EXPECT_EQ(double(h.Stored), 41000.75);
        EXPECT_EQ(uint32_t(h.Revision), 9u);
        // This is the counter on the root, which is part of the document's data. It is separate
        // from the header's Revision, which was patched to 9 above, so the two may differ.
        EXPECT_EQ(loaded->Revision(), 3);
    }
}

TEST_F(TDB40File, BuiltDocumentSavedPlainAndCompressedReloadsToTheSameBytes)
{
    const std::unique_ptr<TTDB40> built = Built();
    TTDBRoot& root = *built->Root();
    // Without these two checks a builder that produced an empty document would still pass the byte
    // comparison below.
    ASSERT_GT(root.BasicGrp()->DatanormGrp()->DataNormList()->GetCount(), 0);
    ASSERT_GT(root.MaschineGrp()->SaegeList()->GetCount(), 0);
    // Taken once before the loop. Neither save type may alter the document's data, so both reloads
    // are compared with the same bytes.
    const QByteArray body = Body(*built);
    for (nlib::TNLStreamTyp typ : {nlib::TNLStreamTyp::Bin, nlib::TNLStreamTyp::ZBin}) {
        SCOPED_TRACE(int(typ));
        const QString file = FilePath(u"tdb40.tdb"_s);
        nlib::TNLIO::Save(file, built.get(), typ);
        // An empty source name skips the copy step, and the second argument is loaded where it
        // lies. The second round overwrites the file of the first.
        std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), file);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->LoadLog().Count(), 0);
        EXPECT_EQ(loaded->Root()->MaxApplRev(), 0) << "the application revisions are not stored";
        EXPECT_EQ(loaded->Revision(), 3);
        EXPECT_EQ(Body(*loaded), body);
        TTDBRoot& r = *loaded->Root();
        EXPECT_EQ(r.GetOwner(), loaded.get());
        ASSERT_GT(r.VorkalkulationGrp()->Stahl()->ArbeitsgangGrp()->Saegen()->MaschineList()->GetCount(), 0);
        // Compares object identity within the loaded document: the link has to lead to the very
        // saw held in its own machine list, not to an equal copy.
        EXPECT_EQ(r.VorkalkulationGrp()->Stahl()->ArbeitsgangGrp()->Saegen()->MaschineList()->GetListItem(0)->SaegeLink()->TypedObject(),
                  r.MaschineGrp()->SaegeList()->GetListItem(0))
            << "the sawing entry links the loaded saw";
    }
}

TEST_F(TDB40File, BuiltCatalogueHoldsEveryClassInEveryListAndReloadsWhole)
{
    const std::unique_ptr<TTDB40> built = Built();
    TTDBRoot& root = *built->Root();
    std::map<QString, int> walked;
    root.BauteilGrp()->IterateBauteil([&](TTDBBauteil* b, bool&) { ++walked[b->ClassName()]; });
    // operator[] inserts a zero for a class that the walk did not meet, so an absent class fails
    // the comparison and is named in the output.
    for (const nlib::TypeInfo* cls : tdb40::test::CatalogueClasses())
        EXPECT_GT(walked[cls->Name()], 0) << cls->Name().toStdString() << " is not in the catalogue";
    const TCatalogueCensus census(root);
    EXPECT_EQ(census.EmptyLists, QStringList()) << "every list holds children";
    // A lower bound only. It makes sure that the comparison of link counts after the reload has
    // something substantial to compare.
    EXPECT_GT(census.Links, 300);
    // The additions' last entry links nothing on purpose; every other link is set.
    EXPECT_EQ(census.EmptyLinks, 1);
    // Three connection kinds, namely flange, thread and press fitting, in the standard and the
    // extended catalogue make at least 3 * 2 = 6 valves.
    EXPECT_GE(census.Valves, 6) << "a valve of each connection kind in either catalogue";
    EXPECT_EQ(census.ValvesWithKind, census.Valves);
    ASSERT_EQ(root.BauteilGrp()->BauteilZugabe()->GetCount(), 3);

    const QByteArray body = Body(*built);
    for (nlib::TNLStreamTyp typ : {nlib::TNLStreamTyp::Bin, nlib::TNLStreamTyp::ZBin}) {
        SCOPED_TRACE(int(typ));
        const QString file = FilePath(u"katalog.tdb"_s);
        nlib::TNLIO::Save(file, built.get(), typ);
        std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), file);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->LoadLog().Count(), 0);
        EXPECT_EQ(Body(*loaded), body) << "re-saved to other bytes";
        TTDBRoot& r = *loaded->Root();
        const TCatalogueCensus again(r);
        EXPECT_EQ(again.Nodes, census.Nodes);
        EXPECT_EQ(again.Links, census.Links) << "every link finds its object again";
        EXPECT_EQ(again.ValvesWithKind, census.Valves);

        TTDBBauteil* first = nullptr;
        // Keeps the first component and ignores the later ones, as the walk runs on through the
        // whole catalogue.
        r.BauteilGrp()->IterateBauteil([&](TTDBBauteil* b, bool&) { first = first ? first : b; });
        std::vector<TTDBBZZugabe*> calls;
        r.BauteilGrp()->BauteilZugabe()->IterateZugabe(first, [&](TTDBBZZugabe* z) { calls.push_back(z); });
        // The catalogue has three additions, but only two are reported for this component. The
        // size is checked fatally because the lines below index into the vector.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_NE(calls[0]->Bauteil(), nullptr);
        EXPECT_EQ(calls[0]->Factor(), 2);
        EXPECT_EQ(calls[1]->Summand(), 0.5);
    }

    // The planning program's copy: every component keeps its article and weight and loses its
    // drawing and price data, the manufacturer valves go, the standard valves stay.
    std::vector<TTDBBauteil*> source;
    root.BauteilGrp()->IterateBauteil([&](TTDBBauteil* b, bool&) { source.push_back(b); });
    std::unique_ptr<TTDB40> kp7 = built->ProvideTDB(TApplicationTyp::atKP7);
    std::vector<TTDBBauteil*> reduced;
    kp7->Root()->BauteilGrp()->IterateBauteil([&](TTDBBauteil* b, bool&) { reduced.push_back(b); });
    // The two lists are compared by index, which works because both documents walk their
    // components in the same order. The sizes must agree first, or the loop would read past the
    // end of one of them.
    ASSERT_EQ(reduced.size(), source.size());
    for (size_t i = 0; i < reduced.size(); ++i) {
        SCOPED_TRACE(source[i]->ClassName().toStdString());
        // The source values must be set to begin with. Otherwise finding them empty in the reduced
        // copy would prove nothing.
        ASSERT_FALSE(source[i]->ZeichnungsNr().isEmpty());
        ASSERT_NE(source[i]->EPreis(), 0);
        EXPECT_EQ(reduced[i]->ArtikelNr(), source[i]->ArtikelNr());
        EXPECT_EQ(reduced[i]->StammdatenGewicht(), source[i]->StammdatenGewicht());
        EXPECT_EQ(reduced[i]->ZeichnungsNr(), QString());
        EXPECT_EQ(reduced[i]->EPreis(), 0);
    }
    const TCatalogueCensus planning(*kp7->Root());
    TTDB40ExtendedArmaturGrp& ext = *kp7->Root()->ArmaturGrp()->ExtendedArmaturGrp();
    // Counts cannot be negative, so a sum of 0 means that all three lists are empty.
    EXPECT_EQ(ext.FlanschArmatur()->GetCount() + ext.GewindeArmatur()->GetCount() + ext.PressfiArmatur()->GetCount(), 0);
    int standard = 0;
    EachNode(kp7->Root()->ArmaturGrp()->StandardArmaturGrp(), [&](nlib::TNLCustomNode& node) {
        standard += dynamic_cast<TTDB40StandardArmatur*>(&node) != nullptr;
    });
    EXPECT_EQ(standard, 3) << "a valve of each standard norm";
    // The census covers both valve catalogues, so equality with the standard count shows that no
    // valve is left outside the standard catalogue.
    EXPECT_EQ(planning.Valves, standard);
}

// Tells plain reading from full loading. LoadFromStream alone shows the changed name, which proves
// that it was stored, while LoadTDB40 also runs the setup, which gives the node its fixed name
// again.
TEST_F(TDB40File, NamesGivenBySetupComeBackOverStoredOnes)
{
    const std::unique_ptr<TTDB40> built = Built();
    nlib::TNLCustomNode* beschichten = built->Root()->VorkalkulationGrp()->Stahl()->FremdfertigungGrp()->GetItem(0);
    ASSERT_EQ(beschichten->Name(), u"Beschichten"_s);
    beschichten->SetName(u"Anders"_s);
    const QString file = FilePath(u"umbenannt.tdb"_s);
    nlib::TNLIO::Save(file, built.get(), nlib::TNLStreamTyp::Bin);

    // The lambda returns a value, so it uses EXPECT_TRUE: the ASSERT macros contain a plain return
    // and compile only in functions returning void.
    ASSERT_EQ(LoadError([&] {
                  QFile f(file);
                  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                  return f.readAll();
              }()),
              QString());
    std::unique_ptr<TTDB40> raw;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_EQ(LoadError(f.readAll(), &raw), QString());
    }
    EXPECT_EQ(raw->Root()->VorkalkulationGrp()->Stahl()->FremdfertigungGrp()->GetItem(0)->Name(), u"Anders"_s)
        << "stored";
    std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), file);
    EXPECT_EQ(loaded->Root()->VorkalkulationGrp()->Stahl()->FremdfertigungGrp()->GetItem(0)->Name(), u"Beschichten"_s);
}

// ProvideTDB works on a copy, so the source's bytes are taken beforehand and compared afterwards.
// The copy keeps the GUID, the root's revision, the basic data and the parameters, but loses
// machines, their rows and the hourly rate.
TEST_F(TDB40File, ProvideTDBForThePlanningProgramReducesACopyAndLeavesTheSource)
{
    const std::unique_ptr<TTDB40> built = Built();
    const QByteArray sourceBody = Body(*built);
    TTDBRoot& src = *built->Root();
    // Single groups are saved on their own, so the parts that are kept can be compared byte for
    // byte although the document around them shrinks.
    const QByteArray basic = Save(src.BasicGrp());
    const QByteArray params = Save(src.ParamGrp());

    std::unique_ptr<TTDB40> copy = built->ProvideTDB(TApplicationTyp::atKP7);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Body(*built), sourceBody) << "the source stays as it was";
    EXPECT_EQ(nlib::TGUID(copy->ApplHeader().Instance), nlib::TGUID(built->ApplHeader().Instance));
    TTDBRoot& r = *copy->Root();
    EXPECT_EQ(r.Revision(), 3);
    EXPECT_EQ(Save(r.BasicGrp()), basic) << "basic data kept";
    EXPECT_EQ(Save(r.ParamGrp()), params) << "parameters kept";
    EXPECT_EQ(r.MaschineGrp()->SaegeList()->GetCount(), 0);
    EXPECT_EQ(r.MaschineGrp()->HebezeugList()->GetCount(), 0);
    EXPECT_DOUBLE_EQ(r.MaschineGrp()->SaegeList()->StandardSchnittbreite(), 2.5) << "the kerf the lists read stays";
    int rows = 0;
    // Declared as std::function because the lambda calls itself by name, which a variable declared
    // with auto cannot do in its own initialiser. Only the children of TTDB40BSMWerkstoff nodes
    // are counted as rows, while the walk goes through the whole machine group.
    std::function<void(nlib::TNLCustomNode*)> count = [&](nlib::TNLCustomNode* node) {
        if (dynamic_cast<TTDB40BSMWerkstoff*>(node))
            rows += node->GetCount();
        for (int32_t i = 0; i < node->GetCount(); ++i)
            count(node->GetItem(i));
    };
    count(r.MaschineGrp());
    EXPECT_EQ(rows, 0);
    // Both materials are handled through their common base type, so steel and stainless steel have
    // to meet the same expectations.
    for (TTDB40VorkalkWerkstoff* w : {static_cast<TTDB40VorkalkWerkstoff*>(r.VorkalkulationGrp()->Stahl()),
                                      static_cast<TTDB40VorkalkWerkstoff*>(r.VorkalkulationGrp()->Edelstahl())}) {
        EXPECT_EQ(w->ArbeitsgangGrp()->Saegen()->MaschineList()->GetCount(), 0);
        EXPECT_EQ(w->ArbeitsgangGrp()->Saegen()->HebezeugList()->GetCount(), 0);
    }
    EXPECT_EQ(r.VorkalkulationGrp()->Stundensatz().Value, 0.0);

    const QString file = FilePath(u"kp7.tdb"_s);
    nlib::TNLIO::Save(file, copy.get(), nlib::TNLStreamTyp::Bin);
    std::unique_ptr<TTDB40> reloaded = LoadTDB40(QString(), file);
    // An object that was cut out of the tree but still written would leave an entry in the load
    // log. Reloading is therefore the way to check that the reduction was complete.
    EXPECT_EQ(reloaded->LoadLog().Count(), 0) << "no object is left that nothing refers to";
    EXPECT_EQ(Body(*reloaded), Body(*copy));
}

TEST_F(TDB40File, PrepareForTheOtherApplicationsChangesNothing)
{
    const std::unique_ptr<TTDB40> built = Built();
    const QByteArray body = Body(*built);
    for (TApplicationTyp typ : {TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp}) {
        // Called on the source itself, not on a copy, so the second round starts from the document
        // that the first one prepared. Both are measured against the bytes taken before the loop.
        built->Root()->PrepareForAppl(typ);
        EXPECT_EQ(Body(*built), body);
        std::unique_ptr<TTDB40> copy = built->ProvideTDB(typ);
        EXPECT_EQ(Body(*copy), body);
    }
}

TEST_F(TDB40File, LoadTDB40CopiesTheSourceSetsUpAndRunsTheHookWhileSuspended)
{
    const std::unique_ptr<TTDB40> built = Built();
    const QString source = FilePath(u"quelle/TDB40.tdb"_s);
    // The source directory has to exist before the save. The destination directory is deliberately
    // not created here, so the later check that the destination exists also shows that LoadTDB40
    // makes the nested path.
    QDir().mkpath(QFileInfo(source).absolutePath());
    nlib::TNLIO::Save(source, built.get(), nlib::TNLStreamTyp::ZBin);
    const QString dest = FilePath(u"ziel/unter/TDB40.tdb"_s);
    nlib::TDateTime date = 0;
    // Starts at -1, a value the counter check below would reject, so a hook that never ran is not
    // mistaken for one that ran without a suspension.
    int suspendedInHook = -1;
    TTDBRoot* hooked = nullptr;
    std::unique_ptr<TTDB40> loaded = LoadTDB40(
        source, dest,
        [&](TTDBRoot& root) {
            hooked = &root;
            suspendedInHook = nlib::TNLCustomObject::UpdateSuspension();
        },
        &date);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(hooked, loaded->Root());
    EXPECT_GT(suspendedInHook, 0);
    EXPECT_EQ(nlib::TNLCustomObject::UpdateSuspension(), 0);
    EXPECT_TRUE(QFileInfo::exists(dest));
    // The date handed back belongs to the source file, not to the copy that was made from it.
    EXPECT_EQ(date, nlib::GetFileDate(source));
    EXPECT_EQ(Body(*loaded), Body(*built));

    // No source: the destination is loaded as it is.
    std::unique_ptr<TTDB40> again = LoadTDB40(FilePath(u"fehlt.tdb"_s), dest);
    EXPECT_EQ(again->Revision(), 3);
}

TEST_F(TDB40File, LoadTDB40FailuresReachTheCallerAndResumeNotification)
{
    const QString missing = FilePath(u"fehlt.tdb"_s);
    try {
        // With an empty source name there is nothing to copy, so the missing destination itself
        // causes the error. FAIL returns from the test and does not throw, so the handler below
        // cannot swallow it.
        LoadTDB40(QString(), missing);
        FAIL() << "loaded a missing file";
    } catch (const nlib::Exception& e) {
        EXPECT_TRUE(e.Message().endsWith(u"existiert nicht."_s)) << e.what();
    }
    // An empty document is enough here, because the header is refused before any data is read.
    TTDB40 newer;
    nlib::TNLApplHeader h = HeaderOf(Save(&newer));
    h.Version = nlib::TVersion{{4, 2, 0, 0}};
    const QString file = FilePath(u"neuer.tdb"_s);
    WriteFile(file, WithHeader(Save(&newer), h));
    bool hookRan = false;
    try {
        LoadTDB40(QString(), file, [&](TTDBRoot&) { hookRan = true; });
        FAIL() << "loaded a newer minor version";
    } catch (const nlib::Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"4.2.x.x"_s)) << e.what();
    }
    EXPECT_FALSE(hookRan);
    // The load suspends notification while it works. If the exception left the counter raised,
    // notifications would stay off for every document created afterwards.
    EXPECT_EQ(nlib::TNLCustomObject::UpdateSuspension(), 0);
}

TEST_F(TDB40File, DamagedFilesEndInAReadErrorAndNeverCrash)
{
    tdb40::test::TTDB40BuildSize size;
    // One article and one support point keep the stream short, because the loops below load it
    // many times.
    size.Artikel = 1;
    size.Stuetzstellen = 1;
    auto tdb = std::make_unique<TTDB40>();
    tdb40::test::BuildTDB40(*tdb, size, m_dir.path());
    const QByteArray plain = Save(tdb.get());
    const QByteArray packed = Save(tdb.get(), nlib::TNLStreamTyp::ZBin);
    for (const QByteArray* bytes : {&plain, &packed}) {
        // The step is 1 up to 8 bytes past the headers and n / 40 after that, so a stream of 4000
        // bytes advances by 100. The lower limit of 1 keeps both loops moving when the division
        // yields 0. The full length n is left out because an uncut stream would load.
        const qsizetype n = bytes->size();
        // Cut short anywhere: at every length in the headers, at spread lengths after them.
        for (qsizetype len = 0; len < n; len += len < kAfterHeader + 8 ? 1 : std::max<qsizetype>(1, n / 40)) {
            SCOPED_TRACE(len);
            EXPECT_NE(LoadError(bytes->left(len)), QString());
        }
        // Flipped bytes: refused with a message or loaded, never anything else.
        for (qsizetype pos = kHeaderOffset; pos < n; pos += std::max<qsizetype>(1, n / 60)) {
            QByteArray damaged = *bytes;
            // Inverting all eight bits guarantees a changed byte whatever its value, for example
            // 0x0F becomes 0xF0. The positions begin at the application header, so the system
            // header stays intact.
            damaged[pos] = char(~damaged[pos]);
            std::unique_ptr<TTDB40> loaded;
            try {
                // The result is ignored on purpose: a message and a successful load are both
                // accepted. LoadError has already dealt with nlib::Exception, so what arrives in
                // the handler below is some other kind of exception and counts as a failure.
                LoadError(damaged, &loaded);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "position " << pos << ": " << e.what();
            }
        }
    }
}

TEST_F(TDB40File, ImportTDB30HandsOverOnlyACompleteRun)
{
    const QString file = FilePath(u"export.xml"_s);
    // The last part of Path decides the target list, so the first entry becomes steel and the
    // second stainless steel. The raw string keeps the backslashes as they are, and "Ja" is read
    // as a set Vorgabe.
    WriteFile(file, QByteArray(R"(<TDB30>
  <Obj Path="\Grunddaten\Werkstoffe\Stahl" ID="1"><Name>S235</Name><WerkstoffNr>1.0038</WerkstoffNr><Dichte>8</Dichte></Obj>
  <Obj Path="\Grunddaten\Werkstoffe\Edelstahl" ID="2"><Name>V4A</Name><WerkstoffNr>1.4571</WerkstoffNr><Dichte>8</Dichte><Vorgabe>Ja</Vorgabe></Obj>
</TDB30>)"));
    std::unique_ptr<TTDB40> imported = ImportTDB30(file);
    ASSERT_NE(imported, nullptr);
    TWerkstoffGrp& ws = *imported->Root()->BasicGrp()->WerkstoffGrp();
    ASSERT_EQ(ws.StahlList()->GetCount(), 1);
    EXPECT_EQ(ws.StahlList()->GetListItem(0)->Name(), u"S235"_s);
    ASSERT_EQ(ws.EdelStahlList()->GetCount(), 1);
    EXPECT_TRUE(ws.EdelStahlList()->GetListItem(0)->Vorgabe());

    const QString broken = FilePath(u"kaputt.xml"_s);
    // The first entry is complete and only the second lacks its WerkstoffNr. The run therefore
    // fails after a good entry has been read, and that partial result must not reach the caller.
    WriteFile(broken, QByteArray(R"(<TDB30>
  <Obj Path="\Grunddaten\Werkstoffe\Stahl" ID="1"><Name>S235</Name><WerkstoffNr>1</WerkstoffNr><Dichte>8</Dichte></Obj>
  <Obj Path="\Grunddaten\Werkstoffe\Stahl" ID="2"><Name>S355</Name></Obj>
</TDB30>)"));
    struct Case {
        QString file;
        QString message;
    };
    const Case cases[] = {
        {broken, u"Feld \"WerkstoffNr\" nicht gefunden"_s},
        {FilePath(u"fehlt.xml"_s), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Declared outside the try block so that it can still be checked after the exception. It
        // stays null because the assignment is not reached when the import throws.
        std::unique_ptr<TTDB40> none;
        try {
            none = ImportTDB30(c.file);
            ADD_FAILURE() << "a failed run handed back a document";
        } catch (const nlib::Exception& e) {
            EXPECT_TRUE(e.Message().contains(c.message)) << e.what();
        }
        EXPECT_EQ(none, nullptr);
    }
}

// The valve file refers to sizes by number only, so the dimensions have to be imported first for a
// valve to be linked to one of them. The test gives each connection kind one valve and follows it
// to its dimension.
TEST_F(TDB40File, ImportTDB30ReadsTheValveFileLastWithTheImportedSizes)
{
    const QString exportFile = FilePath(u"export.xml"_s);
    // The earlier generation wrote its numbers with a decimal comma.
    WriteFile(exportFile, QByteArray(R"(<TDB30>
  <Obj Path="\Grunddaten\Dimensionen\Rohr" ID="1"><Dim>50</Dim><RohrD>60,3</RohrD><MinAbst>80</MinAbst><Dichtungsitz>0</Dichtungsitz><Nutbreite>0</Nutbreite><Nuttiefe>0</Nuttiefe><MinWandstaerke>2</MinWandstaerke></Obj>
  <Obj Path="\Grunddaten\Dimensionen\Rohr" ID="2"><Dim>65</Dim><RohrD>76,1</RohrD><MinAbst>90</MinAbst><Dichtungsitz>0</Dichtungsitz><Nutbreite>0</Nutbreite><Nuttiefe>0</Nuttiefe><MinWandstaerke>2</MinWandstaerke></Obj>
  <Obj Path="\Grunddaten\Dimensionen\Gewinde" ID="3"><Dim>15</Dim><RohrD>21,3</RohrD><MinAbst>40</MinAbst><Name>R 1/2</Name><D>20,955</D><D1>18,631</D1><D2>19,793</D2><P>1,814</P><H1>1,162</H1></Obj>
  <Obj Path="\Grunddaten\Dimensionen\Pressfitting" ID="4"><Dim>22</Dim><RohrD>22</RohrD><MinAbst>40</MinAbst><Name>22 mm</Name><Einpresstiefe>21</Einpresstiefe></Obj>
</TDB30>)"));
    // Builds one valve entry from its nominal size and the elements particular to its kind. Unlike
    // the export file, the valve file writes its fractions with a decimal point, as in 80.5.
    const auto valve = [](const char* dimWert, const char* extra) {
        return "<Armatur Name=\"x\"><Hoehe>230</Hoehe><Handrad>160</Handrad><Hebel>0</Hebel><AusladungMin>150</AusladungMin>"
               "<AusladungMax>180</AusladungMax><BreiteLi>80.5</BreiteLi><BreiteRe>80.5</BreiteRe><ArmaturTyp/><DimWert>"
               + QByteArray(dimWert) + "</DimWert>" + extra + "</Armatur>";
    };
    // Nests the levels the importer expects: connection group, manufacturer, valve kind, type, and
    // then the valves themselves.
    const auto tree = [](const char* group, const char* kind, const QByteArray& valves) {
        return "<ArmaturLst Name=\"" + QByteArray(group) + "\"><ArmaturNde Name=\"Hersteller\"><ArmaturNde Name=\""
               + kind + "\"><ArmaturDimLst Name=\"Typ\">" + valves + "</ArmaturDimLst></ArmaturNde></ArmaturNde></ArmaturLst>";
    };
    const QByteArray valves = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ArmaturGrp>"
        + tree("Flansch", "Ventil F1", valve("52", "<PN06>False</PN06><PN10>False</PN10><PN16>True</PN16><PN25>False</PN25><PN40>False</PN40>"))
        + tree("Whitworth Rohrgewinde", "Kgh", valve("15", ""))
        + tree("Pressfitting", "Kgh", valve("22", "<Einpresstiefe>21</Einpresstiefe>")) + "</ArmaturGrp>";
    const QString valveFile = FilePath(u"armaturen.xml"_s);
    WriteFile(valveFile, valves);

    std::unique_ptr<TTDB40> imported = ImportTDB30(exportFile, valveFile);
    ASSERT_NE(imported, nullptr);
    TTDBRoot& root = *imported->Root();
    TDimensionGrp& dims = *root.BasicGrp()->DimensionGrp();
    // Collected depth first, so the order follows the catalogue: flange, thread, press fitting.
    // The casts by index below depend on that order.
    std::vector<TTDB40ExtendedArmatur*> found;
    EachNode(root.ArmaturGrp()->ExtendedArmaturGrp(), [&](nlib::TNLCustomNode& node) {
        if (auto* v = dynamic_cast<TTDB40ExtendedArmatur*>(&node))
            found.push_back(v);
    });
    ASSERT_EQ(found.size(), 3u);
    auto* flansch = dynamic_cast<TTDB40ExtFlanschArmatur*>(found[0]);
    auto* gewinde = dynamic_cast<TTDB40ExtGewindeArmatur*>(found[1]);
    auto* pressfi = dynamic_cast<TTDB40ExtPressfiArmatur*>(found[2]);
    ASSERT_TRUE(flansch && gewinde && pressfi);
    // The size 52 matches no entry. It is 2 away from 50 and 13 away from 65, so the first pipe
    // dimension is linked.
    EXPECT_EQ(flansch->GetDimensionLink(), dims.RohrDimensionList()->GetListItem(0)) << "DN 52 is nearest to DN 50";
    // Only PN16 is marked True in the file, so the set holds that single pressure stage.
    EXPECT_EQ(flansch->Nenndruecke(), TNenndruecke{TNenndruckTyp::pn16});
    ASSERT_NE(dynamic_cast<TTDB40ArmaturArtVentil*>(flansch->ArmaturArt()), nullptr);
    // The width is the sum of both sides, 80.5 + 80.5 = 161.
    EXPECT_EQ(flansch->ArmaturArt()->Breite(), 161);
    EXPECT_EQ(gewinde->GetDimensionLink(), dims.GewindeDimensionList()->GetListItem(0));
    EXPECT_EQ(pressfi->GetDimensionLink(), dims.PressfDimensionList()->GetListItem(0));
    EXPECT_EQ(pressfi->Einpresstiefe(), 21);
    // The standard valves have no file of the earlier generation.
    const TTDB40StandardArmaturGrp& std = *root.ArmaturGrp()->StandardArmaturGrp();
    EXPECT_EQ(std.FlanschArmaturNormList()->GetCount() + std.GewindeArmaturNormList()->GetCount()
                  + std.PressfiArmaturNormList()->GetCount(), 0);

    // Without a valve file the manufacturer catalogue stays empty.
    std::unique_ptr<TTDB40> plain = ImportTDB30(exportFile);
    TTDB40ExtendedArmaturGrp& ext = *plain->Root()->ArmaturGrp()->ExtendedArmaturGrp();
    EXPECT_EQ(ext.FlanschArmatur()->GetCount() + ext.GewindeArmatur()->GetCount() + ext.PressfiArmatur()->GetCount(), 0);

    // A valve file that cannot be read ends the whole run: no document.
    QStringList shown;
    // Wrapped in an optional so that the collecting handler can be removed at a chosen point,
    // before the collected messages are checked. It stores into shown by reference, so shown is
    // declared first.
    std::optional<nlib::ScopedSlot<nlib::TNLExceptionHandler>> handler;
    handler.emplace(nlib::ApplicationExceptionHandlerSlot(),
                    [&](const nlib::Exception& e) { shown << e.Message(); });
    const QString wrong = FilePath(u"falsch.xml"_s);
    // Well-formed XML with a root element of another name, so it is the content that is refused
    // and not the syntax.
    WriteFile(wrong, QByteArray("<?xml version=\"1.0\"?>\n<Falsch/>"));
    for (const QString& file : {wrong, FilePath(u"fehlt.xml"_s)}) {
        SCOPED_TRACE(file.toStdString());
        std::unique_ptr<TTDB40> none;
        try {
            none = ImportTDB30(exportFile, file);
            ADD_FAILURE() << "a failed valve import handed back a document";
        } catch (const nlib::Exception& e) {
            // Both failures reach the caller as the same assertion message. The actual cause of
            // the missing file goes to the application's exception handler instead, which is why
            // that one is collected separately.
            EXPECT_TRUE(e.Message().contains(u"Assertion fehlgeschlagen"_s)) << e.what();
        }
        EXPECT_EQ(none, nullptr);
    }
    handler.reset();
    // Two imports failed but only one message was shown, so the file with the wrong root element
    // did not pass through the handler. The size check also guards the index below.
    ASSERT_EQ(shown.size(), 1) << "the missing file is shown";
    EXPECT_TRUE(shown[0].contains(u"existiert nicht"_s)) << shown[0].toStdString();
}

} // namespace

} // namespace tdb40filetest
