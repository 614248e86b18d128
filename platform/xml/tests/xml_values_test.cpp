/*
 * Checks how text from XML becomes decimals, doubles and dates, with tables of accepted and
 * refused spellings. Decimals are tested along three paths that must agree on what is valid: the
 * throwing reader, the trying one and the canonical text. Refusals are EConvertError, and for a
 * decimal and for a date and time the exact message is compared.
 */
#include "platform/xml/xml_values.h"

#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Surrounding blanks, a plus sign and a missing digit group on one side of the point are accepted;
// commas, exponents and inner blanks are not.
TEST(XmlValues, DecimalsOfTheFiscalXml) {
  const struct {
    const char* text;
    double value;
    // The shortest plain spelling: no trailing zeros, plus sign or negative zero. The last case
    // keeps 27 digits, more than a double can hold, so this form cannot come from the numeric
    // value.
    const char* canonical;
  } cases[] = {{"1234.50", 1234.5, "1234.5"},
               {"10.0000", 10, "10"},
               {"0.0100000000", 0.01, "0.01"},
               {"-0.25", -0.25, "-0.25"},
               {"+3", 3, "3"},
               {".5", 0.5, "0.5"},
               {"5.", 5, "5"},
               {" 7.250\n", 7.25, "7.25"},
               {"-0.00", 0, "0"},
               {"007", 7, "7"},
               {"123456789012345678.000000001", 123456789012345678.0, "123456789012345678.000000001"}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(XmlDecimal(c.text), c.value) << c.text;
    EXPECT_EQ(XmlDecimalCanonical(c.text), c.canonical) << c.text;
  }
  for (const char* bad : {"", "-", ".", "1,5", "1.234,50", "1e3", "1.2.3", "abc", "inf", "0x10", "1 000"}) {
    double ignored;
    EXPECT_FALSE(TryXmlDecimal(bad, ignored)) << bad;
    EXPECT_THROW(XmlDecimalCanonical(bad), EConvertError) << bad;
  }
  try {
    XmlDecimal("12,50");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'12,50' não é um valor decimal válido");
  }
}

// Short amounts are read without the text parser: to the last bit what the parser reads.
TEST(XmlValues, ShortDecimalsReadAsTheParserReadsThem) {
  for (const char* text :
       {"0.1", "0.3", "2.675", "1234567.89", "0.000000000000001", "999999999999999", "99999999999999.9", "-0.0",
        "-1.005", "5.", ".5", "0000.00100", "4.35", "12345678.9012345"}) {
    double read = 0;
    // A refusal ends the test here, before an unset result is compared.
    ASSERT_TRUE(TryXmlDecimal(text, read)) << text;
    const double parsed = std::stod(text);
    // Zero and negative zero compare equal, so the sign of -0.0 needs a check of its own.
    EXPECT_EQ(std::signbit(read), std::signbit(parsed)) << text;
    // Exact equality on purpose: a tolerance would hide a difference in the last bit.
    EXPECT_EQ(read, parsed) << text;
  }
}

TEST(XmlValues, DoublesTakeExponentsAndTheSpecialValues) {
  EXPECT_DOUBLE_EQ(XmlDouble("1.5E3"), 1500);
  EXPECT_DOUBLE_EQ(XmlDouble("-2.5e-2"), -0.025);
  // Too small a number becomes zero, whereas 1e999 below, too large, is refused. The special
  // values are matched by case: INF is read, inf is not.
  EXPECT_EQ(XmlDouble("1e-400"), 0);
  EXPECT_TRUE(std::isinf(XmlDouble("INF")) && XmlDouble("-INF") < 0);
  EXPECT_TRUE(std::isnan(XmlDouble("NaN")));
  for (const char* bad : {"", "1,5", "1e999", "inf", "nan", "0x1p3", "1.5x"})
    EXPECT_THROW(XmlDouble(bad), EConvertError) << bad;
}

TEST(XmlValues, DateTimesKeepTheirZone) {
  const TXmlDateTime dhEmi = XmlDateTime("2024-03-25T14:05:30-03:00");
  EXPECT_EQ(dhEmi.WallClock(), EncodeDateTime(2024, 3, 25, 14, 5, 30));
  // The wall clock stays as written and the zone is kept beside it in minutes: three hours behind
  // gives -180, and +05:30 gives 330.
  EXPECT_EQ(dhEmi.UtcOffsetMinutes, -180);
  EXPECT_EQ(XmlDateTime("2024-01-02T03:04:05Z").UtcOffsetMinutes, 0);
  // Digits past the third are cut off, not rounded: .1239 gives 123.
  EXPECT_EQ(XmlDateTime("2024-01-02T03:04:05.1239+05:30").Millisecond, 123);
  EXPECT_EQ(XmlDateTime("2024-01-02T03:04:05+05:30").UtcOffsetMinutes, 330);
  // No zone is a state of its own, distinct from the offset 0 that Z gives.
  EXPECT_FALSE(XmlDateTime("2024-01-02T03:04:05").UtcOffsetMinutes);

  const TXmlDateTime dEmi = XmlDate("2010-05-20");
  EXPECT_EQ(dEmi.WallClock(), EncodeDate(2010, 5, 20));
  EXPECT_EQ(XmlDate("2010-05-20-03:00").UtcOffsetMinutes, -180);

  // Among the refused: 29 February in a year that is not a leap year, hour 24, a point without
  // digits, an offset of 15 hours and text after a complete value.
  for (const char* bad :
       {"", "2024-01-02", "2023-02-29T00:00:00", "2024-01-02 03:04:05", "2024-01-02T24:00:00", "2024-01-02T03:04:05+3",
        "2024-01-02T03:04:05.", "2024-01-02T03:04:05+15:00", "2024-01-02T03:04:05-03:00x", "25/03/2024 14:05:30"})
    EXPECT_THROW(XmlDateTime(bad), EConvertError) << bad;
  // A date reader refuses a value with a time, just as the one above refuses a bare date.
  for (const char* bad : {"2024-13-01", "2024-01-02T03:04:05", "20240102"})
    EXPECT_THROW(XmlDate(bad), EConvertError) << bad;
  try {
    XmlDateTime("ontem");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'ontem' não é uma data e hora válida");
  }
}

}  // namespace
