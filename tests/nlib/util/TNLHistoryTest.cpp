/*
 * Exercises a bounded list of recent texts whose leading entries can be pinned, and a group of
 * such lists kept by name. The helpers build a list in a given order, parse small XML texts and
 * flatten a DOM element into one line, so that an expected state fits into one comparison. The
 * plain tests work in memory. The fixture tests need real files and folders, because some kinds of
 * history drop entries that do not exist on disk. Pinned entries are simply the first FixCount()
 * of the list, so the checks compare the order of the texts together with that count.
 */
#include <gtest/gtest.h>

#include "nlib/util/TStringList.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLHistory.h"
#include "nlib/util/TNLHistoryGrp.h"
#include "nlib/util/TestFiles.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

using namespace nlib;
using namespace Qt::StringLiterals;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlhistorytest {

namespace {

QStringList Names(std::initializer_list<const char16_t*> names)
{
    // fromUtf16 without a length reads up to the terminating zero, so u"" yields an empty entry in
    // the list, not a missing one.
    QStringList list;
    for (const char16_t* n : names)
        list.append(QString::fromUtf16(n));
    return list;
}

// A history of kind Unknown holding entries, the first fix of them pinned.
void Fill(TNLHistory& h, const QStringList& entries, int fix)
{
    // Add puts a text on top, so the entries go in from last to first: for a, b the calls are b,
    // then a, and the list reads a, b.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it)
        h.Add(*it);
    // Ascending order matters. Entry i already stands directly below the i pinned ones, so pinning
    // it moves nothing. Pinning index 1 first would lift that entry to the top and change the
    // order the tests rely on.
    for (int i = 0; i < fix; ++i)
        h.SetFix(i, true);
}

QDomElement ParseElement(QDomDocument& doc, const QString& xml)
{
    // An ASSERT_ macro returns void and cannot stand in a function with a result. After a failed
    // parse the test therefore goes on, with a null element.
    EXPECT_TRUE(doc.setContent(xml));
    return doc.documentElement();
}

// tag[attributes sorted by name](children) or tag{text}; the DOM keeps no attribute order.
QString Describe(const QDomElement& e)
{
    // Works recursively, depth first. Example: a History element with one attribute and one child
    // H1 holding a gives History[Name=x](H1{a}).
    QString s = e.tagName();
    const QDomNamedNodeMap attributes = e.attributes();
    QStringList pairs;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr a = attributes.item(i).toAttr();
        pairs.append(a.name() + u'=' + a.value());
    }
    pairs.sort();
    if (!pairs.isEmpty())
        s += u'[' + pairs.join(u' ') + u']';
    QStringList children;
    // Steps over elements only, so text, comments and line breaks between children do not show up
    // in the result.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        children.append(Describe(c));
    // The text is shown for a leaf only. QDomElement::text() also collects the text of nested
    // elements, so a parent would repeat what its children already show.
    if (!children.isEmpty())
        s += u'(' + children.join(u',') + u')';
    else if (!e.text().isEmpty())
        s += u'{' + e.text() + u'}';
    return s;
}

TEST(TNLHistory, AddKeepsTheNewestBelowThePinned)
{
    TNLHistory h;
    // Twelve texts go into a list with the default maximum of 10, so the two oldest, 1 and 2, fall
    // out at the bottom.
    for (int i = 1; i <= 12; ++i)
        h.Add(QString::number(i));
    EXPECT_EQ(h.Strings(), Names({u"12", u"11", u"10", u"9", u"8", u"7", u"6", u"5", u"4", u"3"}));
    EXPECT_EQ(h.FirstItem(), u"12"_s);
    EXPECT_EQ(h.LastItem(), u"3"_s);

    struct Case {
        const char* label;
        const char16_t* text;
        QStringList expected;
    };
    // Each case starts from p1, p2 (pinned), a, b. A known text is found without regard to case,
    // taken out and put back in the new spelling: an unpinned one at index 2, directly below the
    // pinned, a pinned one at index 0. "P2" thus turns p1, p2 into P2, p1.
    const Case cases[] = {
        {"new text goes below the pinned", u"n", Names({u"p1", u"p2", u"n", u"a", u"b"})},
        {"a pinned text goes on top", u"p2", Names({u"p2", u"p1", u"a", u"b"})},
        {"an unpinned text moves up", u"b", Names({u"p1", u"p2", u"b", u"a"})},
        {"letter case of the new text wins", u"B", Names({u"p1", u"p2", u"B", u"a"})},
        {"pinned one in another case", u"P2", Names({u"P2", u"p1", u"a", u"b"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TNLHistory pinned;
        Fill(pinned, Names({u"p1", u"p2", u"a", u"b"}), 2);
        pinned.Add(QString::fromUtf16(c.text));
        EXPECT_EQ(pinned.Strings(), c.expected);
        // Adding a text again moves it within its own part of the list, so no case may change the
        // pinned count.
        EXPECT_EQ(pinned.FixCount(), 2);
    }
}

TEST(TNLHistory, MaximumCountsOnlyUnpinnedEntries)
{
    TNLHistory h;
    Fill(h, Names({u"p1", u"p2", u"a", u"b", u"c"}), 2);
    // The new maximum trims at once. Five entries with two pinned leave three unpinned, one above
    // the limit, so c goes.
    h.SetMaxCount(2);
    EXPECT_EQ(h.Strings(), Names({u"p1", u"p2", u"a", u"b"}));
    // d enters at index 2 and makes three unpinned entries again, which pushes out b, the lowest.
    h.Add(u"d"_s);
    EXPECT_EQ(h.Strings(), Names({u"p1", u"p2", u"d", u"a"}));
    // A maximum below zero from a settings file never drops pinned entries.
    h.SetMaxCount(-5);
    // A negative maximum acts like zero: both unpinned entries go and the pinned ones stay.
    EXPECT_EQ(h.Strings(), Names({u"p1", u"p2"}));
    EXPECT_EQ(h.FixCount(), 2);
}

TEST(TNLHistory, PinAndUnpinMoveToTheBorder)
{
    struct Case {
        const char* label;
        int index;
        bool value;
        QStringList expected;
        int fix;
    };
    // The border is the index equal to the pinned count, here 1. Pinning c at index 3 moves it to
    // index 1 and raises the count to 2. Unpinning p at index 0 leaves the order alone, since p
    // already stands at the border, and only lowers the count. An index outside the list is
    // ignored here, whereas GetItem and SetItem raise an error for it.
    const Case cases[] = {
        {"pin moves directly below the pinned", 3, true, Names({u"p", u"c", u"a", u"b", u"d"}), 2},
        {"pin a pinned one: nothing", 0, true, Names({u"p", u"a", u"b", u"c", u"d"}), 1},
        {"index beyond the list: nothing", 5, true, Names({u"p", u"a", u"b", u"c", u"d"}), 1},
        {"negative index: nothing", -1, false, Names({u"p", u"a", u"b", u"c", u"d"}), 1},
        {"unpin an unpinned one: nothing", 2, false, Names({u"p", u"a", u"b", u"c", u"d"}), 1},
        {"unpin the last pinned", 0, false, Names({u"p", u"a", u"b", u"c", u"d"}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TNLHistory h;
        Fill(h, Names({u"p", u"a", u"b", u"c", u"d"}), 1);
        h.SetFix(c.index, c.value);
        EXPECT_EQ(h.Strings(), c.expected);
        EXPECT_EQ(h.FixCount(), c.fix);
    }

    TNLHistory h;
    Fill(h, Names({u"p1", u"p2", u"p3", u"a"}), 3);
    h.SetFix(0, false); // to the last pinned place
    EXPECT_EQ(h.Strings(), Names({u"p2", u"p3", u"p1", u"a"}));
    EXPECT_EQ(h.FixCount(), 2);
    // p1 now stands at index 2. With the count lowered to 2 that is the first unpinned place, so
    // the entry lost its pin although it stays above a.
    EXPECT_FALSE(h.GetFix(2));
}

TEST(TNLHistory, RemovingAPinnedEntryLowersThePinnedCount)
{
    TNLHistory h;
    Fill(h, Names({u"p1", u"p2", u"a", u"b"}), 2);
    // Setting an empty text removes the entry. Index 0 is pinned, so the count has to drop from 2
    // to 1; otherwise a would slide up into the pinned part.
    h.SetItem(0, QString());
    EXPECT_EQ(h.Strings(), Names({u"p2", u"a", u"b"}));
    EXPECT_EQ(h.FixCount(), 1);
    EXPECT_FALSE(h.GetFix(1)); // "a" did not become pinned

    // The list is p2, a, b at this point, so index 2 is b, below the pinned part, and the count is
    // not touched.
    h.SetItem(2, QString()); // an unpinned one
    EXPECT_EQ(h.FixCount(), 1);
    // A text that is not empty replaces the entry in place, without the move to the top that Add
    // makes.
    h.SetItem(0, u"q"_s);
    EXPECT_EQ(h.Strings(), Names({u"q", u"a"}));

    EXPECT_EQ(h.GetItem(1), u"a"_s);
    // The list holds q and a, so -1 and 2 are the nearest indexes outside it on either side.
    for (int bad : {-1, 2}) {
        SCOPED_TRACE(bad);
        const QString text = QString::fromUtf8("Listenindex außerhalb des gültigen Bereichs (%1)").arg(bad);
        try {
            h.GetItem(bad);
            ADD_FAILURE() << "no error";
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), text);
        }
        EXPECT_THROW(h.SetItem(bad, u"x"_s), EStringListError);
    }

    // After Clear the count stays; the next Add clamps it to the list.
    h.Clear();
    EXPECT_EQ(h.Count(), 0);
    EXPECT_EQ(h.FirstItem(), QString());
    h.Add(u"x"_s);
    h.Add(u"y"_s);
    // One pinned entry was still counted when x was added to the empty list. Had that count
    // survived, x would have been taken as pinned and y would have landed below it.
    EXPECT_EQ(h.Strings(), Names({u"y", u"x"}));
    EXPECT_EQ(h.FixCount(), 0);
}

// Gives each test its own temporary directory, deleted with the fixture. The check in SetUp keeps
// a test body from running without that directory.
class TNLHistoryFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Touch(const QString& name)
    {
        // Creates an empty file, closed when f goes out of scope. The histories under test look
        // only at whether the path exists, so no content is needed.
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(TNLHistoryFiles, SavedNamesHaveNoGapsAfterAMissingFile)
{
    const QString a = Touch(u"a.k40"_s);
    const QString b = Touch(u"b.k40"_s);
    const QString c = Touch(u"c.k40"_s);
    TNLHistory h(TNLHistoryTyp::FileName);
    Fill(h, QStringList{a, b, c}, 1);
    // Removed only after the history was filled, so the entry is in the list, and pinned, when its
    // file disappears.
    QFile::remove(a);

    QDomDocument doc;
    QDomElement node = ParseElement(doc, u"<Recent><keep/></Recent>"_s);
    // Save drops the vanished entry from the history itself before it writes, so the numbering
    // runs over the survivors: b becomes H1 and c becomes H2. The foreign child keep stays in the
    // node.
    h.Save(node);
    EXPECT_EQ(Describe(node), u"Recent[FixCount=0 MaxCount=10](keep,H1{"_s + b + u"},H2{"_s + c + u"})"_s);
    EXPECT_EQ(h.Strings(), (QStringList{b, c}));
    EXPECT_EQ(h.FixCount(), 0); // the pinned file went, no other became pinned
}

TEST_F(TNLHistoryFiles, KindsDropWhatNoLongerExists)
{
    const QString file = Touch(u"f.txt"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub"_s));
    const QString folder = dir.filePath(u"sub"_s);
    const QString link = dir.filePath(u"link"_s);
    // The link points to a file, so it counts as a file name and not as a folder.
    ASSERT_TRUE(QFile::link(file, link));
    const QString gone = dir.filePath(u"gone"_s);
    const QStringList entries{file, folder, link, gone, u"free text"_s};

    struct Case {
        TNLHistoryTyp typ;
        QStringList kept;
    };
    const Case cases[] = {
        {TNLHistoryTyp::Unknown, entries},
        {TNLHistoryTyp::FileName, QStringList{file, link}},
        {TNLHistoryTyp::Path, QStringList{folder}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.typ));
        // The source is of kind Unknown, which checks nothing, so the missing path and the free
        // text reach Assign. The filtering seen here therefore happens in the receiving history,
        // by its own kind.
        TNLHistory source;
        Fill(source, entries, 0);
        TNLHistory h(c.typ);
        h.Assign(source);
        EXPECT_EQ(h.Strings(), c.kept);
    }
}

TEST_F(TNLHistoryFiles, TextFileRoundTrip)
{
    const QString path = dir.filePath(u"history.txt"_s);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Mixes CR LF and LF, both of which must be read as line ends. The literal is split before
        // the e because a hexadecimal escape would otherwise take that letter as one more digit.
        f.write("eins\r\nzwei\nGr\xC3\xB6\xC3\x9F" "e\r\n");
    }
    TNLHistory h;
    h.LoadFromFile(path);
    EXPECT_EQ(h.Strings(), Names({u"eins", u"zwei", u"Größe"}));
    h.Add(u"vier"_s);
    h.SaveToFile(path);
    TNLHistory back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Strings(), Names({u"vier", u"eins", u"zwei", u"Größe"}));

    EXPECT_THROW(back.LoadFromFile(dir.filePath(u"missing.txt"_s)), EFOpenError);
}

TEST_F(TNLHistoryFiles, ASaveToAFullDiskKeepsTheOldFile)
{
    const QString path = dir.filePath(u"history.txt"_s);
    TNLHistory h;
    h.Add(u"eins"_s);
    h.SaveToFile(path);
    h.Add(u"zwei"_s);
    {
        // Two bytes cannot hold even the first line, so the save has to fail while writing, with
        // the earlier file already in place.
        testfiles::FileSizeLimit full(2);
        ASSERT_TRUE(full.Set());
        EXPECT_THROW(h.SaveToFile(path), EFCreateError);
    }
    TNLHistory back;
    back.LoadFromFile(path);
    // Only the first save may be seen: neither the new entry nor a shortened file.
    EXPECT_EQ(back.Strings(), Names({u"eins"}));
}

TEST(TNLHistory, LoadReadsCountsWithDefaults)
{
    struct Case {
        const char* label;
        QString xml;
        int fix;
        int max;
        QStringList entries;
    };
    // Child names do not matter and an empty child gives an empty entry. Counts may be decimal or
    // hexadecimal with $ or 0x: 0x14 is 16 + 4 = 20. A missing or unreadable count gives the
    // default, 0 pinned and a maximum of 10, and a negative pinned count becomes 0.
    const Case cases[] = {
        {"counts and any child names", u"<h FixCount=\"1\" MaxCount=\"5\"><H1>a</H1><x>b</x><H9/></h>"_s, 1, 5,
         Names({u"a", u"b", u""})},
        {"missing counts", u"<h><H1>a</H1></h>"_s, 0, 10, Names({u"a"})},
        {"unreadable counts", u"<h FixCount=\"eins\" MaxCount=\"1.5\"/>"_s, 0, 10, QStringList()},
        {"hexadecimal counts", u"<h FixCount=\"$1\" MaxCount=\"0x14\"><H1>a</H1></h>"_s, 1, 20, Names({u"a"})},
        {"negative pinned count", u"<h FixCount=\"-3\"><H1>a</H1></h>"_s, 0, 10, Names({u"a"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TNLHistory h;
        // Two pinned entries are there beforehand, so a Load that only added entries, or kept the
        // old count where the attribute is missing, would show.
        Fill(h, Names({u"old1", u"old2"}), 2);
        QDomDocument doc;
        h.Load(ParseElement(doc, c.xml));
        EXPECT_EQ(h.FixCount(), c.fix);
        EXPECT_EQ(h.MaxCount(), c.max);
        EXPECT_EQ(h.Strings(), c.entries);
    }
}

TEST(TNLHistoryGrp, NamedHistoriesInXml)
{
    TNLHistoryGrp grp;
    TNLHistory& projects = grp.GetHistory(u"Projekte"_s);
    projects.Add(u"a"_s);
    // Comparing addresses proves that the lookup ignores case and returns the stored history, not
    // a second one or a copy.
    EXPECT_EQ(&grp.GetHistory(u"PROJEKTE"_s), &projects);
    EXPECT_TRUE(grp.HistoryExists(u"projekte"_s));
    // Has to come before the next line, since GetHistory creates a history that does not exist
    // yet.
    EXPECT_FALSE(grp.HistoryExists(u"Ordner"_s));
    grp.GetHistory(u"Ordner"_s).Add(u"/tmp"_s);
    EXPECT_FALSE(grp.RenameHistory(u"Fehlt"_s, u"x"_s));
    EXPECT_TRUE(grp.RenameHistory(u"ordner"_s, u"Verzeichnisse"_s));

    QDomDocument doc;
    QDomElement node = ParseElement(doc, u"<Histories><Old/></Histories>"_s);
    // Unlike the Save of a single history, this one clears the node first: Old is gone from the
    // result.
    grp.Save(node);
    EXPECT_EQ(Describe(node), u"Histories(History[FixCount=0 MaxCount=10 Name=Projekte](H1{a}),"
                              u"History[FixCount=0 MaxCount=10 Name=Verzeichnisse](H1{/tmp}))"_s);

    TNLHistoryGrp loaded;
    loaded.GetHistory(u"Vorher"_s);
    QDomDocument other;
    // Element names are matched without regard to case and Other is skipped. The second history,
    // named a, replaces the one named A, so 2 and 3 remain. The element without a Name becomes a
    // history with an empty name.
    loaded.Load(ParseElement(other, u"<g><history Name=\"A\"><H1>1</H1></history><Other Name=\"B\"/>"
                                    u"<HISTORY Name=\"a\"><H1>2</H1><H2>3</H2></HISTORY><History/></g>"_s));
    EXPECT_FALSE(loaded.HistoryExists(u"Vorher"_s));
    EXPECT_FALSE(loaded.HistoryExists(u"B"_s));
    EXPECT_TRUE(loaded.HistoryExists(QString()));
    EXPECT_EQ(loaded.GetHistory(u"A"_s).Strings(), Names({u"2", u"3"}));
}

} // namespace

} // namespace tnlhistorytest
