/*
 * Checks the mapping between single bytes and Unicode text in both directions, the Windows-1252
 * specials included.
 */
#include "nlib/util/AnsiCodePage.h"

#include <gtest/gtest.h>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

TEST(AnsiCodePage, WindowsCharactersBothWays)
{
    // "e" stands in a literal of its own because a hex escape swallows following hex digits:
    // "\xDFe" would be one oversized value.
    const struct {
        const char* bytes;
        const char* utf8;
    } cases[] = {
        {"Gr\xF6\xDF" "e", "Größe"},
        {"\x80 \x84\x93\x94 \x96\x97 \x8A\x9A \x9F", "€ „“” –— Šš Ÿ"},
        {"\xA0\xFF", "\u00A0ÿ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(AnsiToString(c.bytes), QString::fromUtf8(c.utf8));
        EXPECT_EQ(StringToAnsi(QString::fromUtf8(c.utf8)), QByteArray(c.bytes));
    }
}

TEST(AnsiCodePage, EveryByteSurvivesARoundTrip)
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    EXPECT_EQ(StringToAnsi(AnsiToString(all)), all);
}

TEST(AnsiCodePage, CharactersOutsideBecomeQuestionMarks)
{
    // The emoji takes two UTF-16 units but gives one question mark.
    EXPECT_EQ(StringToAnsi(QString::fromUtf8("Ω≤ü\U0001F600")), QByteArray("??\xFC?"));
}

} // namespace
