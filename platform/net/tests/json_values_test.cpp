#include "platform/net/json_values.h"

#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonValues, FieldLookupWalksDepthFirstThroughObjectsAndFirstArrayElements) {
  const struct {
    const char* json;
    const char* nome;
    const char* esperado;
  } casos[] = {
      {R"({"a":{"b":{"codigo":"7"}}})", "CODIGO", "7"},
      {R"({"lista":[{"codigo":1},{"codigo":2}]})", "codigo", "1"},
      {R"({"lista":[]})", "codigo", ""},
      {R"({"lista":[], "codigo":"depois"})", "codigo", "depois"},  // an empty array finds nothing, the walk goes on
      {R"({"lista":[5,{"codigo":"x"}], "codigo":"fora"})", "codigo", "fora"},
      {R"({"obj":{"outro":1}, " Codigo ":3.5})", "codigo", "3.5"},
      {R"({"obj":{"codigo":null}})", "codigo", "null"},
      {R"({"ativo":true})", "ATIVO", "true"},
      {R"({"nome":"São Paulo"})", "nome", "S?o Paulo"},
      {R"({"objeto":{"codigo":1}})", "objeto", ""},  // an object's own name is not compared
      {"não é json", "codigo", ""},
      {"[1,2]", "codigo", ""},
      {"", "codigo", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.json);
    EXPECT_EQ(getCamposJsonString(caso.json, caso.nome), caso.esperado);
  }
}

TEST(JsonValues, IsoTextsAreReadAsUtcAndWrittenMarkedUtc) {
  const struct {
    const char* texto;
    TDateTime esperado;
  } casos[] = {
      {"2026-03-10T10:00:00-03:00", EncodeDateTime(2026, 3, 10, 13, 0, 0)},
      {"2026-03-10T10:00:00Z", EncodeDateTime(2026, 3, 10, 10, 0, 0)},
      {"2026-03-10T10:00:00", EncodeDateTime(2026, 3, 10, 10, 0, 0)},
      {"2026-03-10T23:30:00.1234-03:00", EncodeDateTime(2026, 3, 11, 2, 30, 0, 123)},
      {"2026-03-10T01:00+02:00", EncodeDateTime(2026, 3, 9, 23, 0, 0)},
      {"2026-03-10", EncodeDate(2026, 3, 10)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_NEAR(IsoParaDataHoraUtc(caso.texto), caso.esperado, 1e-9);
  }
  for (const char* ruim : {"", "2026-13-01T00:00:00", "2026-03-10T10:00:00+3", "10/03/2026", "2026-03-10T25:00:00"}) {
    SCOPED_TRACE(ruim);
    EXPECT_THROW(IsoParaDataHoraUtc(ruim), EConvertError);
  }
  EXPECT_EQ(DataHoraIsoMarcadaUtc(EncodeDateTime(2026, 1, 2, 3, 4, 5, 67)), "2026-01-02T03:04:05.067Z");
}

}  // namespace
