/*
 * Pins the exact results of the text routines, mostly through tables of inputs and expected
 * outputs that one loop runs through. Expectations in the loops stream the input, so a failure
 * names its row. The accented rows matter most: they show where a routine counts or replaces whole
 * characters instead of bytes.
 */
#include "core/text_routines.h"

#include "platform/base/exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Serves the routines that take one text and return one; those with more arguments declare their
// own row type inside the test.
struct Caso {
  std::string entrada;
  std::string esperado;
};

TEST(CompletaEsquerda, PadsByTheUntrimmedLengthAndNeverCuts) {
  struct CasoLargura {
    std::string texto;
    int tamanho;
    std::string esperado;
  };
  // " 12,00 " is seven characters long, so a field of 10 gets three blanks before the trimmed
  // five: the result is eight wide, not ten. A negative width adds nothing.
  const CasoLargura casos[] = {
      {"1.234,56", 10, "  1.234,56"},
      {"", 3, "   "},
      // The blanks count in the length but are trimmed from the text.
      {" 12,00 ", 10, "   12,00"},
      {"1.234.567,89", 10, "1.234.567,89"},
      {"12345", 5, "12345"},
      {"abc", -1, "abc"},
      // Characters, not bytes: "ção" is three wide.
      {"ção", 5, "  ção"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CompletaEsquerda(c.texto, c.tamanho), c.esperado) << c.texto << " " << c.tamanho;
}

// A CR LF pair counts as one break, so "a\r\n\r\nb" has one empty line between its letters and
// gives two blanks.
TEST(JuntaLinhas, TrimsEachLineAndJoinsWithOneBlank) {
  const Caso casos[] = {
      {"", ""},
      {"uma linha", "uma linha"},
      {"  primeira  \r\n  segunda\r\nterceira  ", "primeira segunda terceira"},
      {"a\nb\rc", "a b c"},
      // An empty line adds a blank of its own.
      {"a\r\n\r\nb", "a  b"},
      {"\r\n\r\n", ""},
      {"a\tb\n", "a\tb"},
  };
  for (const auto& c : casos) EXPECT_EQ(JuntaLinhas(c.entrada), c.esperado) << c.entrada;
}

// The row of signs holds eighteen characters of one to three bytes, and gives eighteen one-byte
// blanks: one for each character, not for each byte.
TEST(RemoveAcentos, ReplacesByTheTable) {
  const Caso casos[] = {
      {"", ""},
      {"ÀÁÂÃÄÅÆ Ç ÈÉÊË ¡ÌÍÎÏ Ð Ñ ÒÓÔÕÖØ ÙÚÛ ÝŸ ß", "AAAAAAA C EEEE IIIII D N OOOOOO UUU YY b"},
      {"¦ªàáâãäåæ ¢ç èéêë ìíîï ñ §°ºòóôõöø µùúû ¥ýÿ", "aaaaaaaaa cc eeee iiii n ooooooooo uuuu yyy"},
      {"²³ŒœŠŽžƒ", "23RSSZzf"},
      {"\"'£¤©¬±¶¼½¾¿Þ÷þ\u201D\u2020\u2021", std::string(18, ' ')},
      // Every accented Latin-1 letter goes, the diaeresis on U included.
      {"Ünterwürth", "Unterwurth"},
      {"CENTO E VINTE E TRÊS REAIS E QUARENTA CENTAVOS", "CENTO E VINTE E TRES REAIS E QUARENTA CENTAVOS"},
      {"linha 1\r\nlinha 2;\t@#$%", "linha 1\r\nlinha 2;\t@#$%"},
      // Characters outside the table stay, multi-byte ones included.
      {"š€ð", "š€ð"},
  };
  for (const auto& c : casos) EXPECT_EQ(RemoveAcentos(c.entrada), c.esperado) << c.entrada;
}

// E9 alone is no valid UTF-8 and is looked up as the Latin-1 é; 80 has no table entry, so the raw
// byte must come back unchanged.
TEST(RemoveAcentos, ReadsAStrayLatin1ByteAsItsCharacter) {
  EXPECT_EQ(RemoveAcentos("Jos\xE9"), "Jose");
  EXPECT_EQ(RemoveAcentos("a\x80z"), "a\x80z");
}

// "aaaa" holds two matches of "aa" that do not overlap, hence "aa". An empty search text changes
// nothing.
TEST(SubstituiTexto, ReplacesEveryOccurrenceWithoutRescanning) {
  struct CasoTroca {
    std::string texto, procura, substituto, esperado;
  };
  const CasoTroca casos[] = {
      {"a.b.c", ".", ",", "a,b,c"},
      {"aaa", "a", "aa", "aaaaaa"},
      {"aaaa", "aa", "a", "aa"},
      {"Abc abc", "abc", "x", "Abc x"},
      {"1.234.567", ".", "", "1234567"},
      {"abc", "", "x", "abc"},
      {"", "a", "b", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(SubstituiTexto(c.texto, c.procura, c.substituto), c.esperado) << c.texto;
}

// The replacement may take a different number of bytes, as when "-" becomes the two-byte é.
TEST(TrocaCaractere, ReplacesEveryCharacter) {
  EXPECT_EQ(TrocaCaractere("1.234.56", '.', ','), "1,234,56");
  EXPECT_EQ(TrocaCaractere("", '.', ','), "");
  EXPECT_EQ(TrocaCaractere("ação", U'ç', U'c'), "acão");
  EXPECT_EQ(TrocaCaractere("a-b", '-', U'é'), "aéb");
}

// Superscript digits are dropped here, although RemoveAcentos turns ² into 2.
TEST(ApenasDigitos, KeepsOnlyDigitsInOrder) {
  const Caso casos[] = {
      {"12.345.678/0001-95", "12345678000195"},
      {"sem dígitos", ""},
      {"", ""},
      {"²3¹", "3"},
  };
  for (const auto& c : casos) EXPECT_EQ(ApenasDigitos(c.entrada), c.esperado) << c.entrada;
}

// Position 6 with the largest int covers the limit on the count; positions 0 and 7 lie just
// outside the six characters and leave the text alone.
TEST(RemoveTrecho, DeletesCharactersFromAOneBasedPosition) {
  struct CasoTrecho {
    std::string texto;
    int posicao, quantidade;
    std::string esperado;
  };
  const CasoTrecho casos[] = {
      {"abcdef", 2, 3, "aef"},    {"abcdef", 1, 1, "bcdef"},
      {"abcdef", 5, 10, "abcd"},  {"abcdef", 6, 2147483647, "abcde"},
      {"abcdef", 0, 2, "abcdef"}, {"abcdef", 7, 1, "abcdef"},
      {"abcdef", 2, 0, "abcdef"}, {"ação", 2, 2, "ao"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(RemoveTrecho(c.texto, c.posicao, c.quantidade), c.esperado)
        << c.texto << " " << c.posicao << " " << c.quantidade;
}

// Breaks go first, so "|\r\n|" encloses an empty item. A closing delimiter also leaves one, but a
// text of breaks alone gives no items.
TEST(SeparaTexto, DropsLineBreaksThenSplits) {
  EXPECT_THAT(SeparaTexto("341|Banco\r\n Itaú|\r\n|0001", "|"), ElementsAre("341", "Banco Itaú", "", "0001"));
  EXPECT_THAT(SeparaTexto("a\rb\nc", "|"), ElementsAre("abc"));
  EXPECT_THAT(SeparaTexto("a||b", "||"), ElementsAre("a", "b"));
  EXPECT_THAT(SeparaTexto("a|", "|"), ElementsAre("a", ""));
  EXPECT_THAT(SeparaTexto("", "|"), IsEmpty());
  EXPECT_THAT(SeparaTexto("\r\n", "|"), IsEmpty());
}

// Replacement is one for one, so the quote after 12 and the eight signs behind it give nine
// hyphens.
TEST(NomeArquivoValido, ReplacesForbiddenCharacters) {
  EXPECT_EQ(NomeArquivoValido("NF \"12\"*/:<>?\\|.pdf"), "NF -12---------.pdf");
  EXPECT_EQ(NomeArquivoValido("Nota Fiscal nº 1.xml"), "Nota Fiscal nº 1.xml");
}

TEST(NomeMes, NamesEachMonth) {
  EXPECT_EQ(NomeMes(1), "Janeiro");
  EXPECT_EQ(NomeMes(3), "Março");
  EXPECT_EQ(NomeMes(12), "Dezembro");
  EXPECT_THROW(NomeMes(0), Exception);
  EXPECT_THROW(NomeMes(13), Exception);
}

}  // namespace
