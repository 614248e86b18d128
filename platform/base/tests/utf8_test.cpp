// Walking UTF-8 text: well-formed characters, and stray bytes read as Latin-1.
#include "platform/base/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, WalksCharactersAndReadsStrayBytesAsLatin1) {
  struct Case {
    std::string text;
    std::u32string codes;
  };
  const Case cases[] = {
      {"Ação", U"Ação"},
      {"\xF0\x9F\x93\xA6", U"\U0001F4E6"},      // outside the basic plane
      {"a\xE7o", U"a\u00E7o"},                  // a lone Latin-1 byte
      {"\xC0\xAF", U"\u00C0\u00AF"},            // over-long form
      {"\xED\xA0\x80", U"\u00ED\u00A0\u0080"},  // surrogate
      {"\xE2\x82", U"\u00E2\u0082"},            // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.codes) << c.text;
}

TEST(Utf8, TypingAppendsAndBackspaceRemovesWholeCharacters) {
  std::string text = "Nota";
  AppendUtf8(text, U'ç');
  AppendUtf8(text, U'\U0001F4E6');
  EXPECT_EQ(text, "Nota\xC3\xA7\xF0\x9F\x93\xA6");
  RemoveLastUtf8(text);
  EXPECT_EQ(text, "Nota\xC3\xA7");
  RemoveLastUtf8(text);
  EXPECT_EQ(text, "Nota");
}

}  // namespace
