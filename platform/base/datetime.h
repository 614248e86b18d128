#pragma once
// Dates and times as the business code computes with them: a double of days since
// 1899-12-30 whose fraction is the time of day, so "date + 1" and "0.125 day" work as
// written. Texts use the module's formats "dd/mm/yyyy" and "dd/mm/yyyy hh:nn:ss".
#include <string>

using TDateTime = double;

constexpr double HoursPerDay = 24;
constexpr double MinsPerDay = 24 * 60;
constexpr double SecsPerDay = 24 * 60 * 60;
constexpr double MSecsPerDay = 24 * 60 * 60 * 1000.0;

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// EConvertError when the parts are out of range (years 1..9999).
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);

// Times are read to the nearest millisecond; 23:59:59.9996 carries into the next day.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& millisecond);

int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
int HourOf(TDateTime value);
int MinuteOf(TDateTime value);
int SecondOf(TDateTime value);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);

TDateTime Now();
TDateTime Date();  // today, midnight
TDateTime Time();  // time of day only
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

TDateTime IncDay(TDateTime value, int days = 1);
// Keeps the time; the day is clamped to the target month's length (31/01 + 1 = 28 or 29/02).
TDateTime IncMonth(TDateTime value, int months = 1);
TDateTime IncYear(TDateTime value, int years = 1);
TDateTime StartOfTheMonth(TDateTime value);
TDateTime EndOfTheMonth(TDateTime value);   // last day, 23:59:59.999
int DaysBetween(TDateTime a, TDateTime b);  // whole days, always >= 0

// "dd/mm/yyyy"; DateTimeToStr adds " hh:nn:ss" when the time of day is not midnight.
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);  // "hh:nn:ss"
std::string DateTimeToStr(TDateTime value);

// Accept "d/m/yyyy", "dd/mm/yy" (two-digit years within 50 years of today) and "dd/mm"
// (current year); StrToDateTime also a time "hh:nn[:ss[.zzz]]" after a space.
// EConvertError: "'<text>' não é uma data válida" / "... não é uma data e hora válida".
TDateTime StrToDate(const std::string& text);
TDateTime StrToTime(const std::string& text);
TDateTime StrToDateTime(const std::string& text);
bool TryStrToDate(const std::string& text, TDateTime& result);
bool TryStrToDateTime(const std::string& text, TDateTime& result);
TDateTime StrToDateDef(const std::string& text, TDateTime fallback);

// ISO 8601: "yyyy-mm-dd" and "yyyy-mm-ddThh:nn:ss". Reading also takes a space for "T",
// fractions of a second and a zone suffix ("Z", "-03:00"); the zone is skipped and the
// wall-clock time kept as written, as the documents' local times are meant.
std::string DateToISO(TDateTime value);
std::string DateTimeToISO(TDateTime value);
TDateTime ISOToDateTime(const std::string& text);
bool TryISOToDateTime(const std::string& text, TDateTime& result);
