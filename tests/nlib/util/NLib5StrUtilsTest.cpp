#include <gtest/gtest.h>

#include "nlib/util/NLib5StrUtils.h"

#include <QDate>

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace nlib5strutilstest {

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

TEST(NLib5StrUtils, CutFirstAndCutLast)
{
    const struct { const char16_t* source; QChar delimiter; bool last; const char16_t* result; const char16_t* rest; } cases[] = {
        {u"a\\b\\c", u'\\', false, u"a", u"b\\c"},
        {u"abc", u'\\', false, u"abc", u""},
        {u"\\abc", u'\\', false, u"", u"abc"},
        {u"abc\\", u'\\', false, u"abc", u""},
        {u"", u'\\', false, u"", u""},
        {u"C:\\x\\y.txt", u'\\', true, u"y.txt", u"C:\\x"},
        {u"y.txt", u'\\', true, u"y.txt", u""},
        {u"x\\", u'\\', true, u"", u"x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(S(c.source).toStdString());
        QString source = S(c.source);
        EXPECT_EQ(c.last ? CutLast(source, c.delimiter) : CutFirst(source, c.delimiter), S(c.result));
        EXPECT_EQ(source, S(c.rest));
    }
}

TEST(NLib5StrUtils, SubTextCountLeavesOutTheOccurrenceEndingTheText)
{
    const struct { const char16_t* text; const char16_t* sub; int count; } cases[] = {
        {u"aXa", u"xa", 0},         // the only occurrence ends the text
        {u"xaxa", u"XA", 1},
        {u"xaxab", u"XA", 2},
        {u"aaaa", u"aa", 2},        // overlapping, the last start left out
        {u"ab", u"ab", 0},          // equal length
        {u"a", u"ab", 0},
        {u"\u00E4\u00C4x", u"\u00C4", 1}, // only A-Z ignore case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(S(c.text).toStdString());
        EXPECT_EQ(SubTextCount(c.text, c.sub), c.count);
    }
}

TEST(NLib5StrUtils, LineCountCountsLikeAStringList)
{
    const struct { const char16_t* text; int lines; } cases[] = {
        {u"", 0}, {u"abc", 1}, {u"a\r\n", 1}, {u"a\r\nb", 2}, {u"\r\n", 1}, {u"a\r\n\r\nb", 3}, {u"a\nb", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineCount(c.text), c.lines) << S(c.text).toStdString();
}

TEST(NLib5StrUtils, WrapText)
{
    const struct { const char16_t* text; int width; const char16_t* wrapped; } cases[] = {
        {u"abc def", 4, u"abc\r\ndef"},
        {u"abcdefgh", 3, u"abc\r\ndef\r\ngh"},
        {u"Edel-stahl", 5, u"Edel\r\nstahl"},        // the hyphen goes with the break
        {u"abcd efg", 4, u"abcd\r\nefg"},            // break at width + 1: a full line
        {u" abcdef", 3, u"\r\nabc\r\ndef"},          // break at position 1: an empty line
        {u"a\tb c", 1, u"a\r\nb\r\nc"},
        {u"ab\r\n\r\ncd\nef\rgh", 10, u"ab\r\ncd\r\nef\r\ngh"}, // empty lines disappear
        {u"short", 10, u"short"},
        {u"", 5, u""},
        {u"abc def", 0, u"abc def"},                // no width: unchanged, and it ends
        {u"abc\r\ndef", -3, u"abc\r\ndef"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << S(c.text).toStdString() << " / " << c.width);
        EXPECT_EQ(WrapText(c.text, c.width), S(c.wrapped));
    }
    EXPECT_EQ(WrapTextEx(u"a;b c", TSysCharSet{u';'}, 2), QStringLiteral("a\r\nb \r\nc")); // the blank is no break here
    EXPECT_EQ(WrapTextEx(u"a\u0100b", TSysCharSet{u'\u0100'}, 1), S(u"a\r\n\u0100\r\nb")); // above 255: never a break
}

TEST(NLib5StrUtils, SplitString)
{
    const struct { const char16_t* source; const char16_t* sep; QStringList parts; } cases[] = {
        {u"", u";", {}},
        {u"abc", u"", {QStringLiteral("abc")}},
        {u"a;;b;", u";", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {u";a", u";", {QString(), QStringLiteral("a")}},
        {u"a<>b<>c", u"<>", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {u"aXb", u"x", {QStringLiteral("aXb")}},    // case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(S(c.source).toStdString());
        EXPECT_EQ(SplitString(c.source, c.sep), c.parts);
    }
}

TEST(NLib5StrUtils, DateStrIgnoresTheDateSeparator)
{
    const TFormatSettings saved = DefaultFormatSettings();
    TFormatSettings slash = TFormatSettings::EnUS();
    SetDefaultFormatSettings(slash);
    EXPECT_EQ(DateStr(EncodeDate(2024, 12, 24)), QStringLiteral("24.12.2024"));
    EXPECT_EQ(DateStr(EncodeDateTime(2024, 1, 2, 23, 59, 0, 0)), QStringLiteral("02.01.2024"));
    EXPECT_EQ(DateStr(0), QString());
    SetDefaultFormatSettings(saved);
    EXPECT_EQ(TodayStr(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace

} // namespace nlib5strutilstest
