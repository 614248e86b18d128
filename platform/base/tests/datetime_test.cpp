/*
 * Checks dates held as a day count with the time of day as a fraction, from encoding and decoding
 * through month arithmetic to local and ISO text. Expected values are mostly built with EncodeDate
 * and EncodeDateTime, so the serial table in the first test is what anchors the others. Many
 * comparisons are exact, which means parsing a text must give the very same double as encoding its
 * parts.
 */
#include "platform/base/datetime.h"

#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

namespace {

// The rows sit on the edges: day zero and its neighbours, the day before it as -1, and leap days.
// Serial 61 for 1 March 1900 holds only if February 1900 has 28 days.
TEST(DateTime, SerialDaysSince18991230) {
  const struct {
    int y, m, d;
    double serial;
  } cases[] = {
      {1899, 12, 30, 0},    {1899, 12, 31, 1},    {1900, 1, 1, 2},     {1900, 3, 1, 61},   {1970, 1, 1, 25569},
      {2000, 2, 29, 36585}, {2024, 2, 29, 45351}, {2024, 3, 1, 45352}, {1899, 12, 29, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial);
    int y, m, d;
    DecodeDate(c.serial, y, m, d);
    // Folds the three parts into one number, such as 20240229, so a single comparison covers them
    // all.
    EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d);
  }
}

TEST(DateTime, LeapYearsAndInvalidDates) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  // 1900 divides by 100 but not by 400, so it is no leap year, unlike 2000.
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
  // Hour 24 is refused and does not roll over into the next day.
  EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
}

TEST(DateTime, TimeOfDayIsTheFractionAndRoundsToTheMillisecond) {
  // Three hours are 3/24 of a day, which a double holds exactly.
  EXPECT_DOUBLE_EQ(EncodeTime(3, 0, 0), 0.125);
  const TDateTime t = EncodeDateTime(2024, 5, 17, 13, 45, 30, 250);
  int h, n, s, z;
  DecodeTime(t, h, n, s, z);
  EXPECT_EQ((std::vector<int>{h, n, s, z}), (std::vector<int>{13, 45, 30, 250}));
  EXPECT_EQ(DateOf(t), EncodeDate(2024, 5, 17));
  // A hair before midnight reads as the next day, not as 23:59:59.1000.
  const TDateTime almost = EncodeDate(2024, 5, 17) + 1 - 1e-10;
  // 1e-10 of a day is about 8.6 microseconds, less than half a millisecond, so rounding carries
  // into the next day. Date and time must both see that carry, or the text would show the old date
  // with 00:00:00.
  EXPECT_EQ(DateToStr(almost), "18/05/2024");
  EXPECT_EQ(TimeToStr(almost), "00:00:00");
  // "0.125 day" arithmetic as the business code writes it.
  EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 5, 17) + 0.125), "17/05/2024 03:00:00");
}

TEST(DateTime, IncMonthClampsTheDayAndKeepsTheTime) {
  EXPECT_EQ(DateToStr(IncMonth(EncodeDate(2024, 1, 31))), "29/02/2024");
  EXPECT_EQ(DateToStr(IncMonth(EncodeDate(2023, 1, 31))), "28/02/2023");
  // November plus three is month 14, which has to become February of the next year.
  EXPECT_EQ(DateToStr(IncMonth(EncodeDate(2024, 11, 15), 3)), "15/02/2025");
  EXPECT_EQ(DateToStr(IncMonth(EncodeDate(2024, 1, 15), -1)), "15/12/2023");
  EXPECT_EQ(DateTimeToStr(IncMonth(EncodeDateTime(2024, 1, 31, 10, 0, 0))), "29/02/2024 10:00:00");
  // The clamp holds for years too, as 2025 has no 29 February.
  EXPECT_EQ(DateToStr(IncYear(EncodeDate(2024, 2, 29))), "28/02/2025");
  EXPECT_EQ(DateToStr(EndOfTheMonth(EncodeDate(2024, 2, 10))), "29/02/2024");
  // Days of the week count from Sunday as 1.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 2, 11)), 1);  // Sunday
}

TEST(DateTime, TextInTheModuleFormat) {
  const TDateTime t = EncodeDateTime(2024, 3, 5, 8, 9, 10);
  EXPECT_EQ(DateToStr(t), "05/03/2024");
  EXPECT_EQ(DateTimeToStr(t), "05/03/2024 08:09:10");
  EXPECT_EQ(DateTimeToStr(DateOf(t)), "05/03/2024");
  EXPECT_EQ(StrToDate("05/03/2024"), EncodeDate(2024, 3, 5));
  EXPECT_EQ(StrToDate(" 5/3/2024 "), EncodeDate(2024, 3, 5));
  // The two-digit year 24 is read as 2024.
  EXPECT_EQ(StrToDate("05/03/24"), EncodeDate(2024, 3, 5));
  EXPECT_EQ(StrToDateTime("05/03/2024 08:09:10"), t);
  EXPECT_EQ(StrToDateTime("05/03/2024 08:09"), EncodeDateTime(2024, 3, 5, 8, 9, 0));
  EXPECT_EQ(StrToDateTime("05/03/2024"), EncodeDate(2024, 3, 5));
  // The default comes back for a date that has the right shape but does not exist.
  EXPECT_EQ(StrToDateDef("31/02/2024", -1), -1);
  // Covers empty text, an impossible day, ISO order, trailing characters and an hour out of range.
  for (const char* bad : {"", "31/02/2024", "2024-03-05", "05/03/2024x", "05/03/2024 25:00"}) {
    TDateTime ignored;
    EXPECT_FALSE(TryStrToDateTime(bad, ignored)) << bad;
  }
  try {
    StrToDate("abc");
    // Reached only if no exception was thrown, which would otherwise let the test pass unnoticed.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' não é uma data válida");
  }
}

TEST(DateTime, IsoText) {
  const TDateTime t = EncodeDateTime(2024, 3, 5, 8, 9, 10);
  EXPECT_EQ(DateToISO(t), "2024-03-05");
  EXPECT_EQ(DateTimeToISO(t), "2024-03-05T08:09:10");
  EXPECT_EQ(ISOToDateTime("2024-03-05"), EncodeDate(2024, 3, 5));
  EXPECT_EQ(ISOToDateTime("2024-03-05T08:09:10"), t);
  EXPECT_EQ(ISOToDateTime("2024-03-05 08:09:10"), t);
  // The offset is accepted but not applied: 08:09:10 stays as written and is not shifted by three
  // hours.
  EXPECT_EQ(ISOToDateTime("2024-03-05T08:09:10-03:00"), t);  // wall-clock time kept
  // ".5" is a fraction of a second, so it means 500 milliseconds and not 5.
  EXPECT_EQ(ISOToDateTime("2024-03-05T08:09:10.5Z"), EncodeDateTime(2024, 3, 5, 8, 9, 10, 500));
  EXPECT_THROW(ISOToDateTime("2024-02-30"), EConvertError);
  EXPECT_THROW(ISOToDateTime("05/03/2024"), EConvertError);
  // Before 1899-12-30 a time of day still reads back on its own day.
  for (const char* text : {"1899-12-29T06:00:00", "1850-07-14 23:59:59", "0001-01-01T12:00:00"}) {
    const TDateTime old = ISOToDateTime(text);
    // Position 10 is the separator between date and time; the blank in one input is turned into
    // the "T" that DateTimeToISO writes.
    EXPECT_EQ(DateTimeToISO(old), std::string(text).replace(10, 1, "T")) << text;
  }
  // Parsing and encoding must agree on how a time is combined with a negative day number.
  EXPECT_EQ(ISOToDateTime("1899-12-29T06:00:00"), EncodeDateTime(1899, 12, 29, 6, 0, 0));
}

TEST(DateTime, NowIsTodayPlusTimeOfDay) {
  // Date is read before Now, so Now cannot be earlier even if midnight passes between the calls.
  const TDateTime today = Date();
  const TDateTime now = Now();
  EXPECT_GT(today, EncodeDate(2020, 1, 1));
  EXPECT_EQ(today, DateOf(today));
  EXPECT_GE(now, today);
  // The margin of two days keeps the test steady when the day changes between the two reads.
  EXPECT_LT(now, today + 2);
}

}  // namespace
