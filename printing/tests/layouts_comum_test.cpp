// The layouts' shared texts and masks, and the grid text the golden files are written in.
#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/report/testing/char_grid_text.h"
#include "printing/layouts/layouts_comum.h"

namespace {

TEST(LayoutsComum, MascaraCpfCnpjByLength) {
  // Separators are printed even where the digits run out, so "1234" gives "123.4.-" and an empty
  // number "..-".
  const std::pair<const char*, const char*> casos[] = {
      {"", "..-"},
      {"38120576462", "381.205.764-62"},
      {"381205764621", "38.120.576/4621-"},  // 12 characters: the CNPJ pattern, what is missing prints as nothing
      {"07621438000136", "07.621.438/0001-36"},
      {"1234", "123.4.-"},
  };
  for (const auto& [numero, esperado] : casos) EXPECT_EQ(MascaraCpfCnpj(numero), esperado) << numero;
}

TEST(LayoutsComum, MasksOfTheForms) {
  // A 0 in the mask forces a digit and a # shows one only if there is one: 12.5 under 00#.###
  // gives 012,5, and 0 under ###% leaves the bare sign. The percent sign is plain text and does
  // not multiply by 100. 7.25 at one decimal goes up to 7,3.
  const struct {
    const char* mascara;
    double valor;
    const char* esperado;
  } casos[] = {
      {"000000", 4512, "004512"},
      {"###,###,##0.00", 1234567.891, "1.234.567,89"},
      {"###,###,##0.00", 0, "0,00"},
      {"00#.###", 5, "005"},
      {"00#.###", 12.5, "012,5"},
      {"#0.0", 12, "12,0"},
      {"#0.0", 7.25, "7,3"},
      {"##0.000#", 1.5, "1,500"},
      {"##0.000#", 0.12345, "0,1235"},
      {"0%", 12, "12%"},
      {"###%", 0, "%"},
      {"##,###,##0.00", 98765.4, "98.765,40"},
  };
  for (const auto& caso : casos) EXPECT_EQ(FormatFloat(caso.mascara, caso.valor), caso.esperado) << caso.mascara;
}

TEST(LayoutsComum, PreencheEsquerdaKeepsTheTextAsItIs) {
  EXPECT_EQ(PreencheEsquerda(" 1,00 ", 8), "   1,00 ");
  // Text already wider than the field comes back uncut.
  EXPECT_EQ(PreencheEsquerda("1.234,00", 5), "1.234,00");
  // The width counts characters, not bytes: these two letters take four bytes in UTF-8 and still
  // get two blanks.
  EXPECT_EQ(PreencheEsquerda("ÇÃ", 4), "  ÇÃ");
}

TEST(LayoutsComum, ObservationsJoinedThenSliced) {
  // The CR LF turns into one blank, which gives 19 characters: three slices of six and a last one
  // of one.
  const auto fatias = FatiasObservacao("LINHA UM\r\nLINHA DOIS", 6, 4);
  ASSERT_EQ(fatias.size(), 4u);
  EXPECT_EQ(fatias[0], "LINHA ");
  EXPECT_EQ(fatias[1], "UM LIN");
  EXPECT_EQ(fatias[2], "HA DOI");
  EXPECT_EQ(fatias[3], "S");
  // Empty text still yields the number of slices asked for, so a caller can index them all.
  EXPECT_EQ(FatiasObservacao("", 122, 3), (std::vector<std::string>{"", "", ""}));
}

TEST(LayoutsComum, AmountInWordsInUnaccentedCapitalSlicesOfEighty) {
  const auto fatias = ExtensoEmFatias(1234567.89, 3);
  ASSERT_EQ(fatias.size(), 3u);
  const std::string inteiro = fatias[0] + fatias[1] + fatias[2];
  EXPECT_TRUE(inteiro.starts_with("UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL")) << inteiro;
  EXPECT_EQ(Length(fatias[0]), 80);
  EXPECT_EQ(inteiro.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
  // 0xC3 is the UTF-8 lead byte of the accented Latin letters, capital or small.
  EXPECT_EQ(inteiro.find("\xC3"), std::string::npos) << "no accented letter";
  EXPECT_NE(inteiro.find("OITENTA E NOVE CENTAVOS"), std::string::npos);
  EXPECT_EQ(ExtensoEmFatias(0, 2), (std::vector<std::string>{"", ""}));
}

TEST(LayoutsComum, GridTextPlacesTextsAndALaterOneCoversTheCells) {
  TCharGridPage pagina;
  pagina.Texts = {{3, 5, "ABCDEF", {}}, {3, 7, "xy", {expandido}}, {1, 2, "Ção", {}}, {3, 20, "  ", {}}};
  EXPECT_EQ(CharGridPageText(pagina), "01| Ção\n03|    ABxyEF #expandido@7\n");
}

}  // namespace
