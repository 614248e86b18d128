/*
 * Checks text helpers on UTF-8 strings, where case, positions and lengths go by character although
 * the storage is bytes. The in-place comparisons are held against the UpperCase forms as their
 * reference, so the case tests come first and the later ones build on them. Number parsing and
 * formatting use the decimal comma, and the Try and Def forms are checked on bad input beside the
 * ones that throw.
 */
#include "platform/base/text.h"

#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Text, AccentAwareCase) {
  // "ÿ" is U+00FF but its capital is U+0178, so the pair does not follow the fixed distance of 32
  // that the other accented letters here have.
  EXPECT_EQ(UpperCase("ação café pôr-do-sol ñ ü ÿ"), "AÇÃO CAFÉ PÔR-DO-SOL Ñ Ü Ÿ");
  EXPECT_EQ(LowerCase("AÇÃO CAFÉ ÀÈÌÒÙ Ÿ"), "ação café àèìòù ÿ");
  // "×" and "÷" are also 32 apart, like a letter pair, yet neither may change.
  EXPECT_EQ(UpperCase("× ÷ ß"), "× ÷ ß");  // no case pair
  EXPECT_EQ(UpperCase("łódź"), "ŁÓDŹ");
  EXPECT_EQ(UpperCase("€ 10,00"), "€ 10,00");
  // A lone lead byte at the end has no second byte to read, so it must be copied and not looked
  // past.
  EXPECT_EQ(UpperCase(std::string("a\xC3", 2)), std::string("A\xC3", 2));  // cut sequence left alone
  EXPECT_TRUE(SameText("São Paulo", "SÃO PAULO"));
  EXPECT_FALSE(SameText("Sao", "São"));
  // Bytewise "abc" would sort after "ABD", because lower-case letters have higher codes; the
  // negative result shows that case is folded first.
  EXPECT_LT(CompareText("abc", "ABD"), 0);
}

// SameText, CompareText and TextHash compare in place; they must agree with comparing the
// UpperCase forms, whatever mix of ASCII, accents and cut sequences the texts hold.
TEST(Text, CaseInsensitiveCompareAgreesWithUpperCaseForms) {
  // "[" and "{" differ by the same bit as the two cases of a letter, so folding by that bit alone
  // would wrongly make them equal. The literals with "\xC3" before a letter are split because "a"
  // and "A" are hex digits and would be read as part of the escape.
  const std::vector<std::pair<std::string, std::string>> pairs = {{"codigo_material", "CODIGO_MATERIAL"},
                                                                  {"CODIGO_MATERIAL", "CODIGO_MATERIAX"},
                                                                  {"abc", "abcd"},
                                                                  {"", ""},
                                                                  {"", "a"},
                                                                  {"a_1", "A_2"},
                                                                  {"[", "{"},
                                                                  {"a[", "A{"},
                                                                  {"DESCRIÇÃO", "descrição"},
                                                                  {"descriçÃo", "DESCRIçãO"},
                                                                  {"ação", "açaõ"},
                                                                  {"são", "sÃo"},
                                                                  {"sao", "são"},
                                                                  {"ÿ", "Ÿ"},
                                                                  {"x\xC3", "X\xC3"},
                                                                  {"\xC3"
                                                                   "a",
                                                                   "\xC3"
                                                                   "A"},
                                                                  {"é1", "É2"},
                                                                  {"CAFÉ", "cafe"},
                                                                  {"€a", "€A"},
                                                                  {"abÇ", "ABç"},
                                                                  {"zé", "ZÉ "}};
  // Only the direction of the order is defined, not the size of the number, so both sides are
  // reduced to -1, 0 or 1.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(a + " | " + b);
    const bool same = UpperCase(a) == UpperCase(b);
    EXPECT_EQ(SameText(a, b), same);
    EXPECT_EQ(SameText(b, a), same);
    EXPECT_EQ(sign(CompareText(a, b)), sign(UpperCase(a).compare(UpperCase(b))));
    EXPECT_EQ(sign(CompareText(b, a)), sign(UpperCase(b).compare(UpperCase(a))));
    // Equal texts must share a hash, but differing texts may collide, so nothing is claimed for
    // them here.
    if (same) {
      EXPECT_EQ(TextHash(a), TextHash(b));
    }
  }
  EXPECT_NE(TextHash("CODIGO"), TextHash("CODIGA"));
}

TEST(Text, TrimRemovesBlanksAndControls) {
  EXPECT_EQ(Trim("  \t x y \r\n"), "x y");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x "), "  x");
  EXPECT_EQ(Trim(" "), "");
}

TEST(Text, PositionsCountCharactersFromOne) {
  // "ação" takes six bytes in UTF-8, so a byte count would give 6.
  EXPECT_EQ(Length("ação"), 4);
  EXPECT_EQ(Copy("ação", 2, 2), "çã");
  // A start before the first character moves to 1 while the count stays 2; it is not shortened to
  // "a".
  EXPECT_EQ(Copy("abc", 0, 2), "ab");
  EXPECT_EQ(Copy("abc", 3, 10), "c");
  EXPECT_EQ(Copy("abc", 4, 1), "");
  EXPECT_EQ(Copy("abc", 1, -1), "");
  EXPECT_EQ(Pos("o", "ação do"), 4);
  // The search begins at character 5, yet the result still counts from the start of the text.
  EXPECT_EQ(Pos("o", "ação do", 5), 7);
  EXPECT_EQ(Pos("x", "ação"), 0);
  // An empty search text is reported as not found, not as a match at 1.
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(LeftStr("ação", 3), "açã");
  EXPECT_EQ(RightStr("ação", 2), "ão");
  EXPECT_EQ(RightStr("ab", 5), "ab");
  EXPECT_EQ(StringOfChar('0', 3) + "7", "0007");
}

TEST(Text, StringReplace) {
  EXPECT_EQ(StringReplace("a.b.c", ".", ""), "abc");
  EXPECT_EQ(StringReplace("a.b.c", ".", ",", rfReplaceFirst), "a,b.c");
  EXPECT_EQ(StringReplace("Ação e AÇÃO", "ação", "x", rfReplaceAll | rfIgnoreCase), "x e x");
  // Inserted text is not searched again; otherwise each new "a" would match and the replacement
  // would never end.
  EXPECT_EQ(StringReplace("aaa", "a", "aa"), "aaaaaa");
  // An empty pattern leaves the text as it is.
  EXPECT_EQ(StringReplace("abc", "", "x"), "abc");
  EXPECT_EQ(QuotedStr("O'Brien"), "'O''Brien'");
}

TEST(Text, AbbreviatedKeepsTheStartWholeCharactersAndTheBound) {
  EXPECT_EQ(Abbreviated("curto", 5), "curto");
  // The bound covers the marker too: " [...]" takes 6 bytes, which leaves 6 of the 12 for the
  // text.
  EXPECT_EQ(Abbreviated("0123456789abcdef", 12), "012345 [...]");
  // Four bytes remain after the marker; "a" and "ç" use three, and the two bytes of "ã" no longer
  // fit, so the result is 9 bytes long.
  EXPECT_EQ(Abbreviated("ação ação ação", 10), "aç [...]");  // "ã" would be cut in two
  // Cuts a text of 100 MiB, and the result fills the bound exactly.
  EXPECT_EQ(Abbreviated(std::string(100 << 20, 'x'), 4000).size(), 4000u);
}

TEST(Text, Numbers) {
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(StrToInt(" 42 "), 42);
  EXPECT_EQ(StrToInt("+7"), 7);
  EXPECT_EQ(StrToIntDef("4x", -1), -1);
  // Too many digits for the integer type counts as a failed conversion, so the default is returned
  // and no wrapped value.
  EXPECT_EQ(StrToIntDef("99999999999999999999", -1), -1);
  // The rows mark where notation changes: 1e14 is written out in full and 1e15 switches to an
  // exponent. The sum 0.1 + 0.2 must not show its binary tail.
  const struct {
    double value;
    const char* text;
  } floats[] = {{1.5, "1,5"},   {-0.25, "-0,25"},   {0.1 + 0.2, "0,3"}, {100, "100"}, {1e14, "100000000000000"},
                {1e15, "1E15"}, {0.0001, "0,0001"}, {1.5e-7, "1,5E-7"}, {0, "0"},     {123456.789, "123456,789"}};
  for (const auto& f : floats) EXPECT_EQ(FloatToStr(f.value), f.text) << f.text;
  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(StrToFloat(" -12,25 "), -12.25);
  EXPECT_DOUBLE_EQ(StrToFloat("1,5E3"), 1500);
  EXPECT_DOUBLE_EQ(StrToFloat(",5"), 0.5);
  EXPECT_DOUBLE_EQ(StrToFloatDef("1.5", -1), -1);  // "." is not the decimal separator
  // "1E999" has a valid form but exceeds the range of a double, and "nan" is refused although C
  // library parsers accept it.
  for (const char* bad : {"", "abc", ",", "1,2,3", "1E", "--1", "1 000", "1E999", "nan"}) {
    double ignored;
    EXPECT_FALSE(TryStrToFloat(bad, ignored)) << bad;
  }
  try {
    StrToFloat("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' não é um valor numérico válido");
  }
  // A fraction is an error here and is not rounded.
  EXPECT_THROW(StrToInt("1,5"), EConvertError);
}

}  // namespace
