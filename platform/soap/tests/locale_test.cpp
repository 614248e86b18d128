// The number paths from typed text to a SOAP message under the Brazilian locale that a Qt
// program switches the C library to (LANG=pt_BR.UTF-8): CTest runs these tests with
// LC_ALL=pt_BR.UTF-8, and they fail, not skip, when that locale is missing.
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/memory_data.h"
#include "platform/db/query.h"
#include "platform/soap/marshal.h"
#include "platform/soap/tests/sample_service.h"
#include "platform/xml/xml_values.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Switches the C library of the whole process to the environment's locale for one test and back to
// "C" after it, so tests elsewhere in the same program do not inherit the decimal comma.
class BrazilianLocale : public ::testing::Test {
protected:
  void SetUp() override {
    // setlocale returns null and changes nothing when the locale is not installed. A fatal failure
    // here skips the test body.
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "locale of the environment missing: run scripts/setup";
    // Under a locale with a decimal point the tests below would prove nothing about commas, so the
    // separator itself is checked.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "expected LC_ALL=pt_BR.UTF-8 (set by CTest)";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(BrazilianLocale, ConversionsAndRoundings) {
  EXPECT_EQ(FloatToStr(1234.5), "1234,5");
  EXPECT_EQ(FloatToStr(1.5e-7), "1,5E-7");
  EXPECT_DOUBLE_EQ(StrToFloat("12,5"), 12.5);
  EXPECT_DOUBLE_EQ(StrToFloat("1,5E3"), 1500);
  // The point is no decimal separator here: the text is refused and the default -1 comes back.
  EXPECT_DOUBLE_EQ(StrToFloatDef("12.5", -1), -1);
  // The double nearest to 2.675 lies slightly below it, so cutting its binary value would give
  // 2.67.
  EXPECT_EQ(RoundHalfAwayFromZero(2.675, 2), 2.68);
  EXPECT_EQ(RoundHalfAwayFromZero(0.1 + 0.2, 2), 0.3);
  // 0.125 is exact in binary, a true tie between 0.12 and 0.13, and the even digit wins.
  EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(FormatFloat("###,###,##0.00", 1234567.891), "1.234.567,89");
}

TEST_F(BrazilianLocale, FieldDisplayAndEntry) {
  TMemoryData table;
  TField& peso = table.AddField("PESO", ftFloat);
  // The pattern is written with comma for groups and point for decimals; the displayed text takes
  // its separators from the locale.
  peso.DisplayFormat = "#,##0.000";
  table.Open();
  table.Append();
  peso.SetAsString("12,5");
  table.Post();
  EXPECT_DOUBLE_EQ(peso.AsFloat(), 12.5);
  EXPECT_EQ(peso.DisplayText(), "12,500");
  EXPECT_EQ(peso.AsString(), "12,5");
}

TEST_F(BrazilianLocale, DatabaseNumbersAndTimes) {
  recv::testing::TestDatabase server;
  TDatabase db{"Data_Base"};
  db.Params.SetValue("SERVER NAME", server.conninfo());
  db.Open();
  TQuery q;
  q.DatabaseName = "Data_Base";
  // The colons of the casts and of the quoted time must not be taken for parameters; :dobro is the
  // one parameter.
  q.SQL.SetText("SELECT 12.5::numeric AS valor, '14:05:30.5'::time AS hora, :dobro * 2 AS dobro");
  q.ParamByName("dobro").SetAsFloat(0.25);
  q.Open();
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 12.5);
  // A time is a fraction of a day, so multiplying by the seconds of a day gives 50730.5.
  EXPECT_DOUBLE_EQ(q.FieldByName("HORA").AsDateTime() * SecsPerDay, 14 * 3600 + 5 * 60 + 30.5);
  EXPECT_DOUBLE_EQ(q.FieldByName("DOBRO").AsFloat(), 0.5);
}

TEST_F(BrazilianLocale, SoapAndXmlDecimals) {
  EXPECT_DOUBLE_EQ(TXSDecimal("1234.56").AsDouble(), 1234.56);
  EXPECT_EQ(TXSDecimal::FromDouble(2.675).AsXS(), "2.675");
  EXPECT_DOUBLE_EQ(XmlDecimal("10.0000"), 10);

  TSampleService service;
  pugi::xml_document document;
  // XML numbers use a point whatever the locale, so 0.25 and 1234.50 must be read without the C
  // library's comma.
  document.load_string("<r><f xmlns:t=\"urn:exemplo:tipos\"><t:Peso>0.25</t:Peso><t:Valor>1234.50</t:Valor></f></r>");
  TSoapValue value = TSoapReader(service.Types)
                         .ReadElement(document.document_element().first_child(), service.Unit.Class("Ficha2"), {});
  const auto& ficha = std::get<std::unique_ptr<TRemotable>>(value);
  EXPECT_DOUBLE_EQ(ficha->GetDouble("Peso"), 0.25);
  EXPECT_DOUBLE_EQ(ficha->GetDecimal("Valor")->AsDouble(), 1234.5);
}

}  // namespace
