/*
 * Checks the conversion between UTF-8 and the two single-byte code pages in both directions: text
 * that survives the round trip, characters a page lacks, malformed input, embedded NULs and long
 * text.
 */
#include "platform/os/code_page.h"

#include <gtest/gtest.h>

namespace {

using os::TCodePage;

TEST(CodePage, PortugueseTextRoundTrips) {
  const std::string text = "Ação de São João: pão, maçã, café e açúcar; ÀÉÍÓÚ ÂÊÔ ÃÕ Ç ü ª º °";
  for (TCodePage page : {TCodePage::Windows1252, TCodePage::Latin1}) {
    const std::string coded = os::Utf8ToCodePage(text, page);
    EXPECT_EQ(coded.substr(0, 5), "A\xE7\xE3o ");  // one byte per letter
    EXPECT_EQ(os::CodePageToUtf8(coded, page), text);
  }
}

TEST(CodePage, CharactersTheCodePageLacks) {
  // Ł and ź have no place in the page and become one "?" each, while ó is 0xF3. The literal is
  // split there because the following "d" would be read as another hex digit.
  EXPECT_EQ(os::Utf8ToCodePage("€ 10 – Łódź", TCodePage::Windows1252),
            "\x80 10 \x96 ?\xF3"
            "d?");
  EXPECT_EQ(os::Utf8ToCodePage("€ 10 – Łódź", TCodePage::Latin1),
            "? 10 ? ?\xF3"
            "d?");
  EXPECT_EQ(os::Utf8ToCodePage("a\xC3(b\xE2\x82", TCodePage::Windows1252), "a?(b?");  // broken UTF-8
  EXPECT_EQ(os::CodePageToUtf8("\x80\x81\x9D", TCodePage::Windows1252), "€\u0081\u009D");
  EXPECT_EQ(os::CodePageToUtf8("\x80", TCodePage::Latin1), "\u0080");
  EXPECT_EQ(os::CodePageToUtf8(std::string("a\0b", 3), TCodePage::Windows1252), std::string("a\0b", 3));
  EXPECT_EQ(os::Utf8ToCodePage("", TCodePage::Windows1252), "");
}

TEST(CodePage, LongTextCrossesTheConversionBuffer) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += i % 7 ? "ç" : "€";
  const std::string coded = os::Utf8ToCodePage(text, TCodePage::Latin1);
  ASSERT_EQ(coded.size(), 2000u);
  EXPECT_EQ(coded[0], '?');
  // 1999 % 7 is 4, so the last character is ç; index 0 is €, which Latin-1 lacks.
  EXPECT_EQ(coded[1999], '\xE7');
}

}  // namespace
