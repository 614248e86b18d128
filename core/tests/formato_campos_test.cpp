/*
 * Checks how numeric dataset fields without a format get one chosen by their name. An in-memory
 * dataset holds a field for each case, the routine runs once over the open dataset, and a table
 * then compares the display and edit formats of every field. A last step stores an amount to show
 * the two formats at work.
 */
#include "core/formato_campos.h"

#include "platform/db/field_rows.h"
#include "platform/db/memory_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each rule by a field it gives its format to, the unit value before the amount, a field that
// has a format or is no number kept as it is.
TEST(FormataCamposSemFormatoTest, EachFieldTakesTheFirstRuleItsNameFits) {
  TMemoryData item;
  AddFields(item, {{.Name = "QUANTIDADE_UND", .Type = ftFloat},
                   {.Name = "VALOR_UNITARIO_ITEM", .Type = ftFloat},
                   {.Name = "VALOR_ICMS_ST", .Type = ftFloat},
                   {.Name = "BASE_CALCULO_IPI", .Type = ftFloat},
                   {.Name = "DIFAL_VALOR_ICMS_DESTINO", .Type = ftFloat},
                   {.Name = "ICMS", .Type = ftFloat},
                   {.Name = "ALIQUOTA_ICMS_ST", .Type = ftFloat},
                   {.Name = "DIFAL_PERCENTUAL_POBREZA", .Type = ftFloat},
                   {.Name = "ICMS_DIFERIDO", .Type = ftFloat},
                   {.Name = "VALOR_TOTAL", .Type = ftFloat, .DisplayFormat = "#,0.0"},
                   {.Name = "VALOR_TEXTO", .Type = ftString, .Size = 10},
                   {.Name = "CODIGO_MATERIAL", .Type = ftFloat}});
  item.Open();
  FormataCamposSemFormato(item);
  struct Caso {
    const char* Campo;
    const char* Exibicao;
    const char* Edicao;
  };
  // Several names fit more than one rule, so the order of the rules decides: VALOR_UNITARIO_ITEM
  // gets two to six decimals instead of the plain amount format, and ALIQUOTA_ICMS_ST the rate
  // format. VALOR_TOTAL already has a display format and is skipped entirely, so its edit format
  // stays empty. VALOR_TEXTO is a string, and CODIGO_MATERIAL is a number whose name fits no rule.
  const Caso casos[] = {{"QUANTIDADE_UND", "###,###,##0.####", "0.####"},
                        {"VALOR_UNITARIO_ITEM", "###,###,##0.00####", "0.00####"},
                        {"VALOR_ICMS_ST", "###,###,##0.00", "0.00"},
                        {"BASE_CALCULO_IPI", "###,###,##0.00", "0.00"},
                        {"DIFAL_VALOR_ICMS_DESTINO", "###,###,##0.00", "0.00"},
                        {"ICMS", "##0.00", "0.00"},
                        {"ALIQUOTA_ICMS_ST", "##0.00", "0.00"},
                        {"DIFAL_PERCENTUAL_POBREZA", "##0.00", "0.00"},
                        {"ICMS_DIFERIDO", ",0.0000", "0.0000"},
                        {"VALOR_TOTAL", "#,0.0", ""},
                        {"VALOR_TEXTO", "", ""},
                        {"CODIGO_MATERIAL", "", ""}};
  for (const Caso& c : casos) {
    EXPECT_EQ(item.FieldByName(c.Campo).DisplayFormat, c.Exibicao) << c.Campo;
    EXPECT_EQ(item.FieldByName(c.Campo).EditFormat, c.Edicao) << c.Campo;
  }
  // Shown grouped, edited without grouping.
  item.Append();
  item.FieldByName("VALOR_ICMS_ST").SetAsFloat(1234.5);
  // The comma and point in the mask stand for the local separators, so 1234.5 under
  // "###,###,##0.00" is shown as 1.234,50.
  EXPECT_EQ(item.FieldByName("VALOR_ICMS_ST").DisplayText(), "1.234,50");
  EXPECT_EQ(item.FieldByName("VALOR_ICMS_ST").Text(), "1234,50");
}

}  // namespace
