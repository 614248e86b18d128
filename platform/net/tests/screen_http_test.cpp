// The screens' HTTP client: the form-post body rule, the fixed request headers, the header
// list replaced as a whole, cookies kept and sent back, and HTTP errors raised without the
// address or the headers.
#include "platform/net/screen_http.h"
#include "platform/net/tests/local_server.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenHttp, FormBodyJoinsTwoOrMoreLinesWithAmpersandsAndKeepsOneLineAsItIs) {
  const struct {
    std::vector<std::string> linhas;
    const char* corpo;
  } cases[] = {
      {{}, ""},
      {{"arquivo=NumLote%3D1%0D%0A"}, "arquivo=NumLote%3D1%0D%0A"},
      {{"  chaveNota=123  "}, "chaveNota=123"},
      {{"ChaveNota=1&Justificativa=erro de digitacao", "CNPJ=1", "Grupo=G"},
       "ChaveNota=1&Justificativa=erro de digitacao&CNPJ=1&Grupo=G"},
      {{"a=1", "b=2", ""}, "a=1&b=2"},
  };
  for (const auto& c : cases) EXPECT_EQ(TIdHTTP::CorpoFormulario(c.linhas), c.corpo);
}

TEST(ScreenHttp, SendsItsHeadersKeepsCookiesAndRaisesErrorStatusesWithoutTheAddress) {
  TLocalServer stub;
  std::vector<httplib::Request> recebidos;
  stub.Server().Post("/ManagerAPIWeb/nfe/resolve", [&](const httplib::Request& req, httplib::Response& res) {
    recebidos.push_back(req);
    res.set_header("Set-Cookie", "sessao=abc; Path=/");
    res.set_content("ok", "text/plain");
  });
  stub.Server().Get("/falha", [&](const httplib::Request& req, httplib::Response& res) {
    recebidos.push_back(req);
    res.status = 500;
  });
  stub.Start();

  TIdHTTP http;
  http.SetRequestHeaders({{"Cookie", "ManagerAPIWeb=cnpj=1&senha=segredo;"}});
  EXPECT_EQ(http.Post(stub.Url("/ManagerAPIWeb/nfe/resolve"), {"chaveNota=35"}), "ok");
  ASSERT_EQ(recebidos.size(), 1u);
  EXPECT_EQ(recebidos[0].get_header_value("Accept"), "*/*");
  EXPECT_EQ(recebidos[0].get_header_value("Content-Language"), "pt-br");
  EXPECT_EQ(recebidos[0].get_header_value("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(recebidos[0].get_header_value("Cookie"), "ManagerAPIWeb=cnpj=1&senha=segredo;");
  EXPECT_FALSE(recebidos[0].has_header("Authorization"));
  EXPECT_EQ(recebidos[0].body, "chaveNota=35");
  EXPECT_EQ(http.Cookies().at("sessao"), "abc");

  try {
    http.Get(stub.Url("/falha?senha=segredo"));
    FAIL() << "no error";
  } catch (const ENetError& e) {
    EXPECT_EQ(std::string(e.what()), "500 Internal Server Error");
    EXPECT_EQ(e.StatusCode(), 500);
  }
  ASSERT_EQ(recebidos.size(), 2u);
  EXPECT_EQ(recebidos[1].get_header_value("Cookie"), "ManagerAPIWeb=cnpj=1&senha=segredo; sessao=abc");

  http.SetRequestHeaders({});
  EXPECT_THROW(http.Get(stub.Url("/falha")), ENetError);
  EXPECT_EQ(recebidos[2].get_header_value("Cookie"), "sessao=abc");
}

}  // namespace
