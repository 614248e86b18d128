// Field readers: Null as 0 or "", and a missing field raising as FieldByName does.
#include "platform/db/field_values.h"

#include "platform/base/exceptions.h"
#include "platform/db/field_rows.h"
#include "platform/db/memory_data.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Compares the short field readers with direct field access on a two-row memory table: the first
// row holds values, the second only nulls. SetUp leaves the cursor on the first row, and the null
// checks move on with Next. The error test takes its expected text from FieldByName itself, so the
// readers must raise the same message whatever its wording.
class FieldValues : public testing::Test {
protected:
  void SetUp() override {
    AddFields(m, {{.Name = "VALOR", .Type = ftFloat},
                  {.Name = "NOME", .Type = ftString, .Size = 20},
                  {.Name = "QUANTIDADE", .Type = ftInteger},
                  {.Name = "EMISSAO", .Type = ftDateTime}});
    m.Open();
    m.Append();
    m.FieldByName("VALOR").SetAsFloat(12.5);
    m.FieldByName("NOME").SetAsString("  ");
    m.FieldByName("QUANTIDADE").SetAsInteger(7);
    m.FieldByName("EMISSAO").SetAsDateTime(EncodeDate(2024, 12, 31));
    m.Post();
    m.Append();  // a row of nulls
    m.Post();
    m.First();
  }
  TMemoryData m{"M_Valores"};
};

TEST_F(FieldValues, ReadValuesAndNullsAsZeroOrEmpty) {
  EXPECT_EQ(Num(m, "VALOR"), 12.5);
  EXPECT_EQ(Inteiro(m, "QUANTIDADE"), 7);
  EXPECT_EQ(Data(m, "EMISSAO"), EncodeDate(2024, 12, 31));
  EXPECT_EQ(Texto(m, "NOME"), "  ");
  EXPECT_TRUE(Vazio(m, "NOME"));  // blanks only
  EXPECT_FALSE(Vazio(m, "VALOR"));
  m.Next();
  EXPECT_EQ(Num(m, "VALOR"), 0);
  EXPECT_EQ(Inteiro(m, "QUANTIDADE"), 0);
  // A null date reads as day zero, so from the result alone a caller cannot tell null from that
  // date; Vazio can.
  EXPECT_EQ(Data(m, "EMISSAO"), 0);
  EXPECT_EQ(Texto(m, "NOME"), "");
  EXPECT_TRUE(Vazio(m.FieldByName("VALOR")));
}

TEST_F(FieldValues, AMissingFieldRaisesNamingTheDatasetAndTheField) {
  std::string esperado;
  try {
    m.FieldByName("VALR");
  } catch (const Exception& e) {
    esperado = e.Message();
  }
  // These two asserts also cover the case where FieldByName raised nothing: the text would then be
  // empty and the comparisons below meaningless.
  ASSERT_NE(esperado.find("M_Valores"), std::string::npos);
  ASSERT_NE(esperado.find("VALR"), std::string::npos);
  const std::function<void()> leituras[] = {[&] { Num(m, "VALR"); }, [&] { Texto(m, "VALR"); },
                                            [&] { Inteiro(m, "VALR"); }, [&] { Data(m, "VALR"); },
                                            [&] { Vazio(m, "VALR"); }};
  // Each reader has its own try, so one that fails to raise does not hide the others.
  for (const auto& le : leituras) {
    try {
      le();
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), esperado);
    }
  }
}

}  // namespace
