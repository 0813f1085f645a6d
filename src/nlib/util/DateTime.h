#pragma once

#include "nlib/util/Format.h"

#include <QString>
#include <QStringView>

class QDateTime;

namespace nlib {

/// A date and time as stored in files: days since 1899-12-30 00:00 with the time of day as
/// fraction. Before that day the integer part counts backwards while the fraction still moves
/// forward through the day: -1.25 is 1899-12-29 06:00. Covers 0001-01-01 to 9999-12-31,
/// local wall-clock time without a time zone.
using TDateTime = double;

constexpr int HoursPerDay = 24;
constexpr int MinsPerDay = HoursPerDay * 60;
constexpr int SecsPerDay = MinsPerDay * 60;
constexpr int MSecsPerDay = SecsPerDay * 1000;

bool IsLeapYear(int year);
/// Days of the month (1..12) in the given year.
int DaysInMonth(int year, int month);

/// Date part for year 1..9999, month 1..12, a valid day; otherwise false / EConvertError
/// "Invalid argument to date encode".
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
TDateTime EncodeDate(int year, int month, int day);
/// Time fraction for hour 0..23, minute 0..59, second 0..59, millisecond 0..999; otherwise
/// false / EConvertError "Invalid argument to time encode".
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& result);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);

/// The calendar date and the time of day (to the nearest millisecond; a time that rounds to
/// 24:00 belongs to the next day). A value outside 0001-01-01 .. 9999-12-31, NaN or infinite
/// raises EConvertError.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& min, int& sec, int& msec);
/// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);

/// The current local date and time / today's date (time 00:00).
TDateTime Now();
TDateTime Date();

/// Local time both ways. A QDateTime in another time spec is first converted to local time;
/// an invalid QDateTime gives 0.
QDateTime DateTimeToQDateTime(TDateTime value);
TDateTime QDateTimeToDateTime(const QDateTime& value);

/// Formats a date and time by a mask. Specifiers (letters in either case): d dd (day), ddd dddd
/// (day names), ddddd dddddd (short and long date format), m mm (month; minutes right after an
/// h or hh), mmm mmmm (month names), yy yyyy, h hh, n nn (minutes), s ss, z zzz (milliseconds),
/// t tt (short and long time format), c (short date, then the long time unless it is 00:00:00),
/// am/pm a/p (12-hour clock, letters in the mask's case), ampm (the settings' AM and PM texts),
/// "/" and ":" the settings' separators, "'...'" and "\"...\"" literal text; anything else is
/// copied. Names come from the settings. An empty mask formats as "c".
QString FormatDateTime(QStringView mask, TDateTime value, const TFormatSettings& settings = DefaultFormatSettings());

} // namespace nlib
