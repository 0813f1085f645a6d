/*
 * Checks a log that keeps stamped entries in memory and, when given a file name, brings that file
 * up to date with every entry. The first tests cover the entries themselves: their text, the forms
 * in which they can be logged, access by index and the enumerator. The fixture tests then work on
 * files in a temporary directory and show that a failing file never costs an entry, while a direct
 * SaveToFile does report the error. The last one covers the removal of old log files by age.
 */
#include "nlib/util/TNLLog.h"

#include "nlib/util/Exception.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TestFiles.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace nlib;
using namespace Qt::StringLiterals;
using testfiles::ReadFile;
using testfiles::WriteFile;

namespace {

TEST(TNLLogItem, TextIsStampThenMessage)
{
    // The time is written with underscores in place of colons. Milliseconds are cut off, not
    // rounded: 14:03:59.999 stays 14_03_59. An empty message leaves the blank after the stamp.
    EXPECT_EQ(TNLLogItem(u"Start"_s, EncodeDateTime(2025, 2, 3, 9, 5, 7, 0)).Text(), u"2025-02-03 09_05_07 Start"_s);
    EXPECT_EQ(TNLLogItem(u"Init OCC"_s, EncodeDateTime(2024, 5, 17, 14, 3, 59, 999)).Text(), u"2024-05-17 14_03_59 Init OCC"_s);
    EXPECT_EQ(TNLLogItem(QString(), EncodeDateTime(2024, 12, 31, 23, 0, 0, 0)).Text(), u"2024-12-31 23_00_00 "_s);

    // Without a given time the item takes the current one, which can only be checked as lying
    // between two readings of the clock.
    const TDateTime before = Now();
    const TNLLogItem item(u"jetzt"_s);
    EXPECT_GE(item.DateTime(), before);
    EXPECT_LE(item.DateTime(), Now());
}

TEST(TNLLog, EntriesOfEveryKind)
{
    TNLLog log;
    log.Log(u"plain"_s);
    log.Log(u"%d von %d: %s", {1, 3, u"fertig"_s});
    const EConvertError own(u"bad value"_s);
    log.Log(&own);
    const std::runtime_error foreign("from elsewhere");
    log.Log(&foreign);
    // The cast selects the overload for exceptions. A null pointer is allowed there and gives an
    // entry with a fixed text.
    log.Log(static_cast<const std::exception*>(nullptr));

    // Exceptions are logged with their class name without its namespace, for the library's own
    // classes and for standard ones alike.
    const QStringList expected{u"plain"_s, u"1 von 3: fertig"_s, u"Error:(EConvertError) bad value"_s,
                               u"Error:(runtime_error) from elsewhere"_s, u"invalid Exception"_s};
    ASSERT_EQ(log.Count(), expected.size());
    for (int i = 0; i < log.Count(); ++i)
        EXPECT_EQ(log.GetLogItem(i).LogMessage(), expected[i]);
}

TEST(TNLLog, IndexOutsideRaises)
{
    TNLLog log;
    log.Log(u"one"_s);
    // With one entry only index 0 is valid, so these are its two neighbours.
    for (const int index : {-1, 1}) {
        SCOPED_TRACE(index);
        try {
            log.GetLogItem(index);
            ADD_FAILURE() << "no exception";
        } catch (const EArgumentOutOfRange& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Argument außerhalb des Bereichs"));
        }
    }
}

TEST(TNLLog, EnumeratorSeesEntriesAppendedDuringTheWalk)
{
    TNLLog log;
    EXPECT_FALSE(log.GetEnumerator()->MoveNext());

    log.Log(u"a"_s);
    log.Log(u"b"_s);
    auto walk = log.GetEnumerator();
    QStringList seen;
    while (walk->MoveNext()) {
        seen << walk->Current().LogMessage();
        // Appends once only. An entry added at every step would keep the walk going forever, since
        // it always sees the new end of the log.
        if (seen.size() == 1)
            log.Log(u"c"_s);
    }
    EXPECT_EQ(seen, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_FALSE(walk->MoveNext());
    EXPECT_EQ(walk->Index(), 2); // stays on the last entry
}

class TNLLogFileTest : public ::testing::Test {
protected:
    // Only builds the path. The folders in rel are not created here, which the tests below rely
    // on.
    QString P(const QString& rel) const { return m_dir.path() + u'/' + rel; }
    QTemporaryDir m_dir;
};

TEST_F(TNLLogFileTest, BoundFileFollowsEveryEntryInAnsiWithCrLf)
{
    // Neither Log nor deeper exists yet, so the log has to create the folders on the way to its
    // file.
    const QString name = P(u"Log/deeper/ErrorLog.txt"_s);
    TNLLog log(name);
    log.Log(QString::fromUtf8("Größe 5 €"));
    log.Log(u"zweite"_s);
    // The stamp has 19 characters plus a blank, so the first 20 are taken from the entry, as the
    // time is not known beforehand. The rest is spelled in bytes because toLatin1 has no euro
    // sign, whereas the ANSI code page holds it as 0x80.
    const QByteArray expected = log.GetLogItem(0).Text().left(20).toLatin1() + "Gr\xF6\xDF" "e 5 \x80\r\n"
                                + log.GetLogItem(1).Text().left(20).toLatin1() + "zweite\r\n";
    EXPECT_EQ(ReadFile(name), expected);

    log.Clear();
    EXPECT_EQ(log.Count(), 0);
    // Clear empties the entries but leaves the log bound to its file.
    EXPECT_EQ(log.FileName(), name);
    log.SaveToFile(name);
    EXPECT_EQ(ReadFile(name), QByteArray()); // an empty log writes an empty file
}

TEST_F(TNLLogFileTest, UnwritableFileNeverFailsTheEntry)
{
    // A file stands where the path needs a folder, so neither the folder Log nor the file in it
    // can be created.
    WriteFile(P(u"plain"_s), "a file, not a folder");
    const QString name = P(u"plain/Log/ErrorLog.txt"_s);
    TNLLog log(name);
    EXPECT_NO_THROW(log.Log(u"still kept"_s));
    EXPECT_EQ(log.Count(), 1);
    EXPECT_THROW(log.SaveToFile(name), EFCreateError); // called directly, the error passes on
}

TEST_F(TNLLogFileTest, ASaveToAFullDiskKeepsTheOldLog)
{
    const QString name = P(u"Log/ErrorLog.txt"_s);
    TNLLog log(name);
    log.Log(u"erste"_s);
    log.Log(u"zweite"_s);
    const QByteArray old = ReadFile(name);
    ASSERT_TRUE(old.contains("zweite"));
    {
        // Ten bytes are less than a single stamp, so the file cannot be written whole.
        testfiles::FileSizeLimit full(10);
        ASSERT_TRUE(full.Set());
        EXPECT_NO_THROW(log.Log(u"dritte"_s)); // the entry is kept in memory
        EXPECT_THROW(log.SaveToFile(name), EFCreateError);
    }
    // Neither failed save may touch the file, though the log in memory has grown to three entries.
    EXPECT_EQ(ReadFile(name), old);
    EXPECT_EQ(log.Count(), 3);
}

TEST_F(TNLLogFileTest, CleanUpRemovesOnlyOldMatchingFiles)
{
    // Age is measured back from the start of today, not from now, so the stamps are built from
    // midnight and the outcome does not depend on the time of day. Yesterday at 10:00 is 14 hours
    // before it, 0.58 days, and stays within a limit of 1.
    const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
    const struct {
        const char16_t* name;
        QDateTime stamp;
        double maxDays;
        bool kept;
    } cases[] = {
        {u"today.txt", midnight.addSecs(1), 0, true},
        {u"yesterday-late.txt", midnight.addSecs(-60), 0, false},
        {u"yesterday-10.txt", midnight.addDays(-1).addSecs(10 * 3600), 1, true},     // 0.58 days
        {u"day-before-10.txt", midnight.addDays(-2).addSecs(10 * 3600), 1, false},   // 1.58 days
        {u"old.log", midnight.addDays(-30), 0, true},                                // no match
        {u"sub/old.txt", midnight.addDays(-30), 0, true},                            // not below the folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        // Cases with the same limit share a folder, named 0 or 1. That does no harm, since each
        // file is looked at directly after its own clean-up.
        const QString folder = P(QString::number(c.maxDays) + u'/');
        const QString name = folder + QString::fromUtf16(c.name);
        WriteFile(name, "x");
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Set after the content is written, because writing would renew the time, and while the
        // file is open, as setFileTime requires.
        ASSERT_TRUE(file.setFileTime(c.stamp, QFileDevice::FileModificationTime));
        file.close();
        TNLLog::CleanUp(folder, u"*.txt"_s, c.maxDays);
        EXPECT_EQ(QFile::exists(name), c.kept);
    }
}

} // namespace
