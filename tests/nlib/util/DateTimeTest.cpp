/*
 * Checks date values held as a double, where the whole part counts days from 1899-12-30 and the
 * fraction is the time of day. The tables give expected serials, so encoding and decoding are
 * tested against fixed numbers as well as against each other. Conversion from and to QDateTime is
 * checked in local time, with the running clock as a bracket. The last tests run FormatDateTime
 * masks under English and German settings, which differ in separators, names and the 12-hour
 * clock.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/util/DateTime.h"

#include <QDateTime>

#include <array>
#include <cmath>

using namespace nlib;

namespace {

TEST(DateTime, EncodeDateCountsDaysFrom18991230)
{
    // The weekday runs from 1 for Sunday to 7 for Saturday. Serial 0 is a Saturday and gives 7,
    // and 45650 leaves 3 when divided by 7, which is Tuesday. Negative serials must keep the
    // cycle: -1 gives 6, not -1.
    const struct { int y, m, d; double serial; int weekday; } cases[] = {
        {1899, 12, 30, 0, 7},
        {1899, 12, 29, -1, 6},
        {1900, 1, 1, 2, 2},
        {1900, 3, 1, 61, 5},          // 1900 is no leap year
        {2000, 2, 29, 36585, 3},      // 2000 is one
        {2000, 12, 31, 36891, 1},     // last day of a 400-year cycle
        {1600, 12, 31, -109206, 1},
        {1800, 1, 1, -36522, 4},
        {2024, 12, 24, 45650, 3},
        {1, 1, 1, -693593, 2},
        {9999, 12, 31, 2958465, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial);
        int y = 0, m = 0, d = 0;
        DecodeDate(c.serial, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(DayOfWeek(c.serial), c.weekday);
    }
}

TEST(DateTime, InvalidPartsRaise)
{
    const struct { int y, m, d; } dates[] = {{2023, 2, 29}, {2100, 2, 29}, {2024, 4, 31}, {2024, 13, 1},
                                            {2024, 0, 1},  {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const auto& c : dates) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        TDateTime out = 0;
        EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, out));
        // EXPECT_THROW cannot look at the text, so the exception is caught by hand to compare its
        // message.
        try {
            EncodeDate(c.y, c.m, c.d);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Invalid argument to date encode"));
        }
    }
    // Most rows hold the first value past the range of one part, since the upper ends are
    // exclusive: hour 24 is refused, not taken as the next day. The last row tests the lower end.
    const struct { int h, n, s, ms; } times[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
    for (const auto& c : times) {
        SCOPED_TRACE(testing::Message() << c.h << ":" << c.n << ":" << c.s << "." << c.ms);
        EXPECT_THROW(EncodeTime(c.h, c.n, c.s, c.ms), EConvertError);
    }
    int y, m, d;
    // The two finite values lie one day outside the supported years: -693593 is 0001-01-01 and
    // 2958465 is 9999-12-31.
    for (double bad : {std::nan(""), HUGE_VAL, -693594.0, 2958466.0})
        EXPECT_THROW(DecodeDate(bad, y, m, d), EConvertError) << bad;
}

TEST(DateTime, TimeFractionAndDaysBefore1900)
{
    // For -1.25 the day is -1 and the fraction 0.25 counts forward from its midnight, so the
    // result is 06:00 on the 29th and not 18:00 on the 28th. The last row is 12 h 34 min 56 s 789
    // ms written as 45296789 milliseconds.
    const struct { double value; int y, m, d, h, n, s, ms; } cases[] = {
        {0.25, 1899, 12, 30, 6, 0, 0, 0},
        {-1.25, 1899, 12, 29, 6, 0, 0, 0},                  // the fraction still runs forward
        {45650.5, 2024, 12, 24, 12, 0, 0, 0},
        {45650 + 0.999999999, 2024, 12, 25, 0, 0, 0, 0},    // rounds to 24:00: the next day
        {45650 + 45296789.0 / MSecsPerDay, 2024, 12, 24, 12, 34, 56, 789},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        int y, m, d, h, n, s, ms;
        DecodeDateTime(c.value, y, m, d, h, n, s, ms);
        // The arrays need their own parentheses, because the preprocessor would split the macro
        // arguments at the commas inside braces.
        EXPECT_EQ((std::array{y, m, d, h, n, s, ms}), (std::array{c.y, c.m, c.d, c.h, c.n, c.s, c.ms}));
    }
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(EncodeDateTime(2024, 12, 24, 12, 0, 0, 0), 45650.5);
    // Every millisecond of a day survives encode and decode.
    for (int ms : {0, 1, 999, 36000000, 43199999, 86399999}) {
        int h, n, s, z;
        // The milliseconds are split by division and remainder: 43199999 becomes 11, 59, 59 and
        // 999. The fraction is not exact in binary, so decoding has to round to the nearest
        // millisecond.
        DecodeTime(EncodeTime(ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000), h, n, s, z);
        EXPECT_EQ(((h * 60 + n) * 60 + s) * 1000 + z, ms);
    }
}

TEST(DateTime, QDateTimeConversionIsLocalTime)
{
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    const TDateTime value = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
    EXPECT_EQ(QDateTimeToDateTime(local), value);
    EXPECT_EQ(DateTimeToQDateTime(value), local);
    // The same instant held in UTC has to be turned into local time before its parts are read.
    EXPECT_EQ(QDateTimeToDateTime(local.toUTC()), value);
    // An invalid QDateTime gives 0, which is also the value of 1899-12-30 at midnight.
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0.0);

    // Now() is read between two clock readings, so the test needs no tolerance.
    const TDateTime before = QDateTimeToDateTime(QDateTime::currentDateTime());
    const TDateTime now = Now();
    const TDateTime after = QDateTimeToDateTime(QDateTime::currentDateTime());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    const TDateTime today = Date();
    EXPECT_EQ(today, std::trunc(today));
    EXPECT_LE(today, after);
    // The earlier reading may carry a time up to just before midnight, so it is compared with the
    // end of that day.
    EXPECT_GT(today + 1, before);
}

TEST(FormatDateTime, MasksInBothLocales)
{
    const TDateTime afternoon = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45); // a Tuesday
    // Half past midnight shows that the 12-hour clock writes hour 0 as 12.
    const TDateTime midnight = EncodeDateTime(2024, 3, 5, 0, 30, 0, 0);
    const TDateTime dateOnly = EncodeDate(2024, 12, 24);
    // An am/pm marker changes hours that stand before it: "h:nn am/pm" gives 2:07 and not 14:07,
    // so the marker has to be known before the hour is written. "c" leaves out the time when the
    // fraction is 0, and an empty mask gives the same text as "c".
    const struct {
        const char16_t* mask;
        TDateTime value;
        const char16_t* enUS;
        const char16_t* deDE;
    } cases[] = {
        {u"dd.mm.yyyy hh:nn:ss", afternoon, u"05.03.2024 14:07:09", u"05.03.2024 14:07:09"},
        {u"yyyy-mm-dd HH_NN_SS", afternoon, u"2024-03-05 14_07_09", u"2024-03-05 14_07_09"},
        {u"YYYY-MM-DD_HH-NN-SS", afternoon, u"2024-03-05_14-07-09", u"2024-03-05_14-07-09"},
        {u"d/m/yy", afternoon, u"5/3/24", u"5.3.24"},              // "/" is the date separator
        {u"y yyy", afternoon, u"24 2024", u"24 2024"},
        {u"hh:mm", afternoon, u"14:07", u"14:07"},                 // m after h means minutes
        {u"h:m:s.zzz", afternoon, u"14:7:9.045", u"14:7:9.045"},
        {u"mm", afternoon, u"03", u"03"},
        {u"hh x mm", afternoon, u"14 x 03", u"14 x 03"},           // only right after an h
        {u"z", afternoon, u"45", u"45"},
        {u"z|zz|zzzz", afternoon, u"45|045|045", u"45|045|045"}, // two or more z: three digits
        {u"ddd, dddd", afternoon, u"Tue, Tuesday", u"Di, Dienstag"},
        {u"mmm mmmm", afternoon, u"Mar March", u"Mrz M\u00E4rz"},
        {u"h:nn am/pm", afternoon, u"2:07 pm", u"2:07 pm"},
        {u"h:nn AM/PM", midnight, u"12:30 AM", u"12:30 AM"},
        {u"h a/p", afternoon, u"2 p", u"2 p"},
        {u"hh ampm", afternoon, u"02 PM", u"02 "},                 // de-DE has no AM/PM texts
        {u"'Uhr' hh \"mm\"", afternoon, u"Uhr 14 mm", u"Uhr 14 mm"},
        {u"hh 'am/pm'", afternoon, u"14 am/pm", u"14 am/pm"},      // quoted: no 12-hour clock
        {u"ddddd", afternoon, u"3/5/2024", u"05.03.2024"},
        {u"dddddd", afternoon, u"Tuesday, March 5, 2024", u"Dienstag, 5. M\u00E4rz 2024"},
        {u"t|tt", afternoon, u"2:07 PM|2:07:09 PM", u"14:07|14:07:09"},
        {u"c", afternoon, u"3/5/2024 2:07:09 PM", u"05.03.2024 14:07:09"},
        {u"c", dateOnly, u"12/24/2024", u"24.12.2024"},
        {u"", dateOnly, u"12/24/2024", u"24.12.2024"},
        {u"dd.mm.yyyy hh:nn", -1.25, u"29.12.1899 06:00", u"29.12.1899 06:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.mask).toStdString());
        EXPECT_EQ(FormatDateTime(c.mask, c.value, TFormatSettings::EnUS()), QString::fromUtf16(c.enUS));
        EXPECT_EQ(FormatDateTime(c.mask, c.value, TFormatSettings::DeDE()), QString::fromUtf16(c.deDE));
    }
}

TEST(FormatDateTime, SelfNamingSettingsStopOneLevelDown)
{
    TFormatSettings s = TFormatSettings::DeDE();
    // "ddddd" asks for the short date format, which here is "ddddd" again. The inner level gives
    // empty text in place of an endless recursion, so just the brackets remain.
    s.ShortDateFormat = QStringLiteral("ddddd");
    EXPECT_EQ(FormatDateTime(u"[ddddd]", EncodeDate(2024, 1, 2), s), QStringLiteral("[]"));
}

} // namespace
