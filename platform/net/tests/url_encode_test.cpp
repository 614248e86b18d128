#include "platform/net/url_encode.h"

#include <gtest/gtest.h>

TEST(UrlEncode, KeepsUnreservedAndEscapesTheRestAsUtf8Bytes) {
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b+c", "a%20b%2Bc"},
      {"x=1&y=2/3?#", "x%3D1%26y%3D2%2F3%3F%23"},
      {"ação", "a%C3%A7%C3%A3o"},
      {"100%", "100%25"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEncode(c.text), c.encoded) << c.text;
}
