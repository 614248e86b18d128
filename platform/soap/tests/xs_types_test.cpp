/*
 * Checks the text forms of the XML decimal and date-time values: what is accepted, what is written
 * back, and how they convert to and from double and TDateTime.
 */
#include "platform/soap/xs_types.h"

#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

TEST(XSDecimal, KeepsTheDigitsInCanonicalForm) {
  // Signs, leading zeros and trailing zeros are normalised. The 27-digit row is more than a double
  // can hold, so the digits must be kept as text.
  const struct {
    const char* text;
    const char* canonical;
  } cases[] = {{"0", "0"},
               {"-0.00", "0"},
               {"+3", "3"},
               {".5", "0.5"},
               {"007.250", "7.25"},
               {"-12.50", "-12.5"},
               {"123456789012345678.000000001", "123456789012345678.000000001"},
               {" 1.5\n", "1.5"}};
  for (const auto& c : cases) EXPECT_EQ(TXSDecimal(c.text).AsXS(), c.canonical) << c.text;
  // At least one digit is needed, and xs:decimal allows neither a comma nor an exponent.
  for (const char* bad : {"", "-", ".", "1,5", "1e3", "1.2.3", "abc"})
    EXPECT_THROW(TXSDecimal{bad}, EConvertError) << bad;
}

TEST(XSDecimal, FromDoubleWritesTheNumberAsWritten) {
  EXPECT_EQ(TXSDecimal::FromDouble(2.675).AsXS(), "2.675");
  EXPECT_EQ(TXSDecimal::FromDouble(-0.1).AsXS(), "-0.1");
  EXPECT_EQ(TXSDecimal::FromDouble(1500).AsXS(), "1500");
  EXPECT_EQ(TXSDecimal::FromDouble(0).AsXS(), "0");
  EXPECT_DOUBLE_EQ(TXSDecimal("1234.56").AsDouble(), 1234.56);
}

TEST(XSDateTime, ReadsAndWritesZoneAndFraction) {
  // The fraction is written with three digits: .5 becomes .500 and .1234 is shortened to .123. A
  // missing zone stays missing.
  const struct {
    const char* text;
    const char* written;
  } cases[] = {{"2024-02-29T23:59:58", "2024-02-29T23:59:58"},
               {"2024-01-02T03:04:05Z", "2024-01-02T03:04:05Z"},
               {"2024-01-02T03:04:05.5-03:00", "2024-01-02T03:04:05.500-03:00"},
               {"2024-01-02T03:04:05.1234+05:30", "2024-01-02T03:04:05.123+05:30"}};
  for (const auto& c : cases) EXPECT_EQ(TXSDateTime(c.text).AsXS(), c.written) << c.text;
  EXPECT_EQ(TXSDateTime("2024-01-02T03:04:05-03:00").UtcOffsetMinutes(), -180);
  // No zone is a state of its own, distinct from an offset of 0.
  EXPECT_FALSE(TXSDateTime("2024-01-02T03:04:05").UtcOffsetMinutes().has_value());
  // 2023 is no leap year; the other rows lack the time, the T, a valid hour, a full offset or the
  // fraction's digits.
  for (const char* bad : {"", "2024-01-02", "2023-02-29T00:00:00", "2024-01-02 03:04:05", "2024-01-02T25:00:00",
                          "2024-01-02T03:04:05+3", "2024-01-02T03:04:05."})
    EXPECT_THROW(TXSDateTime{bad}, EConvertError) << bad;
}

// The offset is not applied: 12:30 at -03:00 converts to 12:30, not to 15:30 UTC. A value made
// from a TDateTime has no zone.
TEST(XSDateTime, ConvertsToTheWallClockTimeAsWritten) {
  const TXSDateTime value("2024-03-10T12:30:00-03:00");
  EXPECT_DOUBLE_EQ(value.AsDateTime(), EncodeDateTime(2024, 3, 10, 12, 30, 0));
  EXPECT_EQ(TXSDateTime::FromDateTime(EncodeDateTime(2023, 12, 31, 8, 0, 1, 250)).AsXS(), "2023-12-31T08:00:01.250");
}
