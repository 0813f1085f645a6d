/*
 * Converts between calendar fields and a day count with a time fraction, exchanges such values
 * with Qt, and prints them by a mask. Decoding goes through ToStamp, which checks the range and
 * settles the rounding, before the day and the millisecond of the day are split into fields.
 * Encoding goes through the Try functions, which report failure by their result, while their
 * throwing partners raise EConvertError. FormatDateTime gives the mask to a short-lived
 * DateTimeWriter that decodes the value on demand and calls itself for nested masks.
 */
#include "nlib/util/DateTime.h"

#include "nlib/util/Exception.h"

#include <QDateTime>

#include <cmath>

namespace nlib {

namespace {

// Row 1 is for leap years. Entry m - 1 holds the days before month m, and the thirteenth entry is
// the length of the year, so December's length and the month search in StampToDate need no special
// case.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Days from 0001-01-01 (day 1) to 1899-12-30 (day 0 of TDateTime).
constexpr int kDateDelta = 693594;
// The last representable day, 9999-12-31, as TDateTime.
constexpr double kMaxDate = 2958465.0;
constexpr double kMinDate = -693593.0;

struct Stamp {
    int days; // from 0001-01-01 = 1
    int msec; // of the day
};

// Splits at the truncated part, since the fraction runs forward even below zero: -1.25 gives day
// 693593 and 21600000 ms, which is 06:00. The range is tested before the casts to int, which would
// be undefined for NaN or huge values.
Stamp ToStamp(TDateTime value)
{
    // The end of 9999-12-31 still belongs to that day.
    if (!std::isfinite(value) || value < kMinDate - 1 || value >= kMaxDate + 1)
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(FloatToStr(value, TFormatSettings::EnUS())));
    const double whole = std::trunc(value);
    Stamp s{static_cast<int>(whole) + kDateDelta, static_cast<int>(Round(std::fabs(value - whole) * MSecsPerDay))};
    // A fraction just under a whole day can round up to 86400000 ms; it is carried into the next
    // day so that msec stays below MSecsPerDay.
    if (s.msec >= MSecsPerDay) {
        s.msec -= MSecsPerDay;
        ++s.days;
    }
    // The first test lets -693594.0 itself through as day 0, and the carry can push the last day
    // past 9999-12-31; both are caught here.
    if (s.days < 1 || s.days > static_cast<int>(kMaxDate) + kDateDelta)
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(FloatToStr(value, TFormatSettings::EnUS())));
    return s;
}

// Peels off blocks of 400, 100, 4 and 1 years from a zero-based day number. For days = 730485 both
// corrections below apply: the years come to 1 + 1600 + 300 + 96 + 3 = 2000, d is 365, and the
// result is 2000-12-31.
void StampToDate(int days, int& year, int& month, int& day)
{
    constexpr int D1 = 365, D4 = D1 * 4 + 1, D100 = D4 * 25 - 1, D400 = D100 * 4 + 1;
    int t = days - 1;
    int y = 1;
    y += (t / D400) * 400;
    t %= D400;
    int i = t / D100;
    int d = t % D100;
    if (i == 4) { // last day of a 400-year cycle
        --i;
        d += D100;
    }
    y += i * 100;
    y += (d / D4) * 4;
    d %= D4;
    i = d / D1;
    d %= D1;
    if (i == 4) { // last day of a leap year
        --i;
        d += D1;
    }
    y += i;
    const int* table = kDaysBeforeMonth[IsLeapYear(y) ? 1 : 0];
    int m = 1;
    // Ends at m = 12 at the latest, because d is below the year's length in table[12].
    while (d >= table[m])
        ++m;
    year = y;
    month = m;
    day = d - table[m - 1] + 1;
}

// Combines a date part and a time fraction the way the stored form counts before 1899-12-30.
TDateTime Combine(TDateTime date, TDateTime time) { return date < 0 ? date - time : date + time; }

} // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The year is not checked here. A month outside 1..12 gives 0, so no day can be valid in it.
int DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    const int* table = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return table[month] - table[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    const int i = year - 1;
    // Whole years before this one, their leap days, the days before the month and the day itself.
    // For 1899-12-30 that is 692770 + 474 - 18 + 4 + 334 + 30 = 693594, which becomes 0 once
    // kDateDelta is taken off.
    const int days = i * 365 + i / 4 - i / 100 + i / 400 + kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + day;
    result = days - kDateDelta;
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime r = 0;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return r;
}

// Leaves result untouched on failure. The largest sum is 86399999, which fits an int and keeps the
// fraction below 1; 18:00 is 64800000 / 86400000 = 0.75.
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& result)
{
    if (hour < 0 || hour >= HoursPerDay || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
        return false;
    result = static_cast<double>(((hour * 60 + min) * 60 + sec) * 1000 + msec) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime r = 0;
    if (!TryEncodeTime(hour, min, sec, msec, r))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return r;
}

// Combine subtracts the time when the date is negative: 1899-12-29 06:00 is -1 - 0.25 = -1.25.
// Adding would give -0.75, which reads as 18:00 on 1899-12-30.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec)
{
    return Combine(EncodeDate(year, month, day), EncodeTime(hour, min, sec, msec));
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    StampToDate(ToStamp(value).days, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec)
{
    int ms = ToStamp(value).msec;
    msec = ms % 1000;
    ms /= 1000;
    sec = ms % 60;
    ms /= 60;
    min = ms % 60;
    hour = ms / 60;
}

// Both calls round the same value in ToStamp, so just before midnight the date and the time move
// to the next day together.
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& min, int& sec, int& msec)
{
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, min, sec, msec);
}

// Day 1, 0001-01-01, is a Monday and gives 1 % 7 + 1 = 2.
int DayOfWeek(TDateTime value) { return ToStamp(value).days % 7 + 1; }

TDateTime Now() { return QDateTimeToDateTime(QDateTime::currentDateTime()); }

TDateTime Date() { return std::trunc(Now()); }

QDateTime DateTimeToQDateTime(TDateTime value)
{
    int y, m, d, h, n, s, ms;
    DecodeDateTime(value, y, m, d, h, n, s, ms);
    return QDateTime(QDate(y, m, d), QTime(h, n, s, ms));
}

TDateTime QDateTimeToDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return 0;
    const QDateTime local = value.timeSpec() == Qt::LocalTime ? value : value.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec());
}

namespace {

// Holds the state of one formatting run: nested masks append to the same m_out and share the
// decoded fields and the 12-hour flag. The settings are kept by reference and must outlive the
// writer.
class DateTimeWriter {
public:
    DateTimeWriter(TDateTime value, const TFormatSettings& fs) : m_value(value), m_fs(fs) {}

    void Append(QStringView mask, int level);
    QString Result() const { return m_out; }

private:
    // Decodes at first use and keeps the fields, so a mask of quoted text alone raises no error
    // for a value out of range. Inside the class the name hides the free Date().
    void Date()
    {
        if (!m_dateDone) {
            DecodeDate(m_value, m_year, m_month, m_day);
            m_dateDone = true;
        }
    }
    void Time()
    {
        if (!m_timeDone) {
            DecodeTime(m_value, m_hour, m_min, m_sec, m_msec);
            m_timeDone = true;
        }
    }
    void Number(int v, int digits) { m_out += QString::number(v).rightJustified(digits, u'0'); }
    static QString Name(const QStringList& names, int index) { return index >= 0 && index < names.size() ? names[index] : QString(); }

    TDateTime m_value;
    const TFormatSettings& m_fs;
    QString m_out;
    bool m_dateDone = false;
    bool m_timeDone = false;
    bool m_use12Hour = false;
    int m_year = 0, m_month = 0, m_day = 0, m_hour = 0, m_min = 0, m_sec = 0, m_msec = 0;
};

bool StartsWithCI(QStringView s, qsizetype at, QStringView what)
{
    return s.mid(at).startsWith(what, Qt::CaseInsensitive);
}

void DateTimeWriter::Append(QStringView mask, int level)
{
    // Nested masks (c, t, ddddd ...) go one level deep: a setting that names itself stops there.
    if (level >= 2)
        return;
    // Remembers the last letter outside quotes. Separators leave it alone, so in "h:mm" the m
    // still follows the h and means minutes; in "h:nn mm" it follows n and means the month.
    QChar lastToken = u' ';
    qsizetype i = 0;
    const qsizetype n = mask.size();
    while (i < n) {
        const QChar starter = mask[i++];
        QChar token = starter.toUpper();
        if (token >= u'A' && token <= u'Z') {
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;
        }
        // Consumes the rest of a run. It compares with the character as written, so a change of
        // case starts a new specifier: "dD" gives the day twice.
        auto count = [&]() {
            int c = 1;
            while (i < n && mask[i] == starter) {
                ++i;
                ++c;
            }
            return c;
        };
        switch (token.unicode()) {
        case u'Y': {
            const int c = count();
            Date();
            if (c <= 2)
                Number(m_year % 100, 2);
            else
                Number(m_year, 4);
            break;
        }
        case u'M': {
            const int c = count();
            Date();
            if (c <= 2)
                Number(m_month, c);
            else if (c == 3)
                m_out += Name(m_fs.ShortMonthNames, m_month - 1);
            else
                m_out += Name(m_fs.LongMonthNames, m_month - 1);
            break;
        }
        case u'D': {
            const int c = count();
            if (c <= 2) {
                Date();
                Number(m_day, c);
            } else if (c == 3) {
                m_out += Name(m_fs.ShortDayNames, DayOfWeek(m_value) - 1);
            } else if (c == 4) {
                m_out += Name(m_fs.LongDayNames, DayOfWeek(m_value) - 1);
            } else if (c == 5) {
                Append(m_fs.ShortDateFormat, level + 1);
            } else {
                Append(m_fs.LongDateFormat, level + 1);
            }
            break;
        }
        case u'H': {
            const int c = count();
            Time();
            // 12-hour clock when the next "a" specifier before another hour is an am/pm one.
            bool quoted = false;
            // The scan starts after this run and sees only the current mask. In "h:nn am/pm" it
            // meets the marker, so 15:00 prints as 3:00 pm; another a-word or another hour ends it
            // with the flag unchanged.
            for (qsizetype p = i; p < n; ++p) {
                const QChar x = mask[p];
                if (x == u'\'' || x == u'"') {
                    quoted = !quoted;
                } else if (!quoted && (x == u'a' || x == u'A')) {
                    if (StartsWithCI(mask, p, u"am/pm") || StartsWithCI(mask, p, u"a/p") || StartsWithCI(mask, p, u"ampm"))
                        m_use12Hour = true;
                    break;
                } else if (!quoted && (x == u'h' || x == u'H')) {
                    break;
                }
            }
            int h = m_hour;
            if (m_use12Hour) {
                if (h == 0)
                    h = 12;
                else if (h > 12)
                    h -= 12;
            }
            Number(h, std::min(c, 2));
            break;
        }
        case u'N': {
            const int c = count();
            Time();
            Number(m_min, std::min(c, 2));
            break;
        }
        case u'S': {
            const int c = count();
            Time();
            Number(m_sec, std::min(c, 2));
            break;
        }
        case u'Z': {
            const int c = count();
            Time();
            Number(m_msec, c > 1 ? 3 : 1); // "zz" pads to three digits like "zzz"
            break;
        }
        case u'T': {
            const int c = count();
            Append(c == 1 ? m_fs.ShortTimeFormat : m_fs.LongTimeFormat, level + 1);
            break;
        }
        case u'A': {
            Time();
            const qsizetype at = i - 1;
            if (StartsWithCI(mask, at, u"am/pm")) {
                // Copies the letters from the mask, which keeps their case; from noon on they are
                // the two at offset 3.
                m_out += mask.mid(m_hour >= 12 ? at + 3 : at, 2);
                i = at + 5;
                m_use12Hour = true;
            } else if (StartsWithCI(mask, at, u"a/p")) {
                m_out += mask.mid(m_hour >= 12 ? at + 2 : at, 1);
                i = at + 3;
                m_use12Hour = true;
            } else if (StartsWithCI(mask, at, u"ampm")) {
                m_out += m_hour < 12 ? m_fs.TimeAMString : m_fs.TimePMString;
                i = at + 4;
                m_use12Hour = true;
            } else {
                m_out += starter;
            }
            break;
        }
        case u'C': {
            count();
            Append(m_fs.ShortDateFormat, level + 1);
            Time();
            // Tested on the decoded fields, so a time that rounds to midnight prints the date
            // alone.
            if (m_hour != 0 || m_min != 0 || m_sec != 0 || m_msec != 0) {
                m_out += u' ';
                Append(m_fs.LongTimeFormat, level + 1);
            }
            break;
        }
        case u'/':
            m_out += m_fs.DateSeparator;
            break;
        case u':':
            m_out += m_fs.TimeSeparator;
            break;
        case u'\'':
        case u'"': {
            // Without a closing quote the rest of the mask is literal. Two quotes in a row give
            // nothing.
            const qsizetype end = mask.indexOf(starter, i);
            const qsizetype stop = end < 0 ? n : end;
            m_out += mask.mid(i, stop - i);
            i = end < 0 ? n : end + 1;
            break;
        }
        default:
            m_out += starter;
        }
    }
}

} // namespace

QString FormatDateTime(QStringView mask, TDateTime value, const TFormatSettings& settings)
{
    DateTimeWriter w(value, settings);
    w.Append(mask.isEmpty() ? QStringView(u"c") : mask, 0);
    return w.Result();
}

} // namespace nlib
