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

TEST(UrlEncode, TheDocumentServersArquivoEncodingKeepsItsMarks) {
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"", ""},
      {"NumLote=17\r\nFormato=tx2", "NumLote%3D17%0D%0AFormato%3Dtx2"},
      {"a b!$'()*-._@~", "a+b!$'()*-._@%7E"},
      {"x&y+z", "x%26y%2Bz"},
      {"ação", "a%C3%A7%C3%A3o"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEncodeArquivo(c.text), c.encoded) << c.text;
}

TEST(UrlEncode, TheFormEncodingKeepsOnlyItsFourMarks) {
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"", ""},
      {"a b*-._", "a+b*-._"},
      {"!$'()@~", "%21%24%27%28%29%40%7E"},
      {"Justificativa=erro & acerto", "Justificativa%3Derro+%26+acerto"},
      {"-03:00+1", "-03%3A00%2B1"},
      {"ç", "%C3%A7"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEncodeFormulario(c.text), c.encoded) << c.text;
}
