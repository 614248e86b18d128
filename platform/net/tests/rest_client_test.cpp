#include "platform/net/rest_client.h"
#include "platform/net/tests/local_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A stub that keeps the last request it received and answers 200 "{}" on every path.
struct Eco {
  TLocalServer stub;
  httplib::Request recebido;
  Eco() {
    const auto responde = [this](const httplib::Request& req, httplib::Response& res) {
      recebido = req;
      res.set_content("{\"ok\":1}", "application/json");
    };
    stub.Server().Post(".*", responde);
    stub.Server().Put(".*", responde);
    stub.Server().Get(".*", responde);
    stub.Server().Delete(".*", responde);
    stub.Server().Patch(".*", responde);
    stub.Start();
  }
};

TEST(RestClient, EachMethodGoesToBasePlusResourceAndOnlyBodiedMethodsSendTheBody) {
  Eco eco;
  TRESTClient client;
  client.BaseURL = eco.stub.Url("/api");
  TRESTResponse response;
  TRESTRequest request(client, response);
  const struct {
    TRESTRequestMethod method;
    const char* nome;
    bool corpo;
  } casos[] = {{TRESTRequestMethod::rmPOST, "POST", true},
               {TRESTRequestMethod::rmPUT, "PUT", true},
               {TRESTRequestMethod::rmPATCH, "PATCH", true},
               {TRESTRequestMethod::rmGET, "GET", false},
               {TRESTRequestMethod::rmDELETE, "DELETE", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    request.ResetToDefaults();
    request.Method = caso.method;
    request.Resource = "pedidos/12/payments";
    request.SetBody("{\"a\":\"ção\"}");
    request.Execute();
    EXPECT_EQ(eco.recebido.method, caso.nome);
    EXPECT_EQ(eco.recebido.path, "/api/pedidos/12/payments");
    EXPECT_EQ(eco.recebido.body, caso.corpo ? "{\"a\":\"ção\"}" : "");
    EXPECT_EQ(eco.recebido.has_header("Content-Type"), caso.corpo);
    EXPECT_EQ(eco.recebido.get_header_value("Accept"), "application/json, text/plain; q=0.9, text/html;q=0.8,");
    EXPECT_EQ(eco.recebido.get_header_value("Accept-Charset"), "UTF-8, *;q=0.8");
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Content, "{\"ok\":1}");
  }
}

TEST(RestClient, AuthenticatorsSendTheirHeaderWithTheFirstRequest) {
  Eco eco;
  TRESTClient client;
  client.BaseURL = eco.stub.Url("");
  TRESTResponse response;
  TRESTRequest request(client, response);
  request.Resource = "x";

  THTTPBasicAuthenticator basic("usuário", "s:e/n+ha");
  client.Authenticator = &basic;
  request.Execute();
  EXPECT_EQ(eco.recebido.get_header_value("Authorization"), "Basic dXN1w6FyaW86czplL24raGE=");

  TOAuth2Authenticator bearer;
  bearer.AccessToken = "tok123";
  client.Authenticator = &bearer;
  request.Execute();
  EXPECT_EQ(eco.recebido.get_header_value("Authorization"), "Bearer tok123");

  client.Authenticator = nullptr;
  request.Execute();
  EXPECT_FALSE(eco.recebido.has_header("Authorization"));
}

TEST(RestClient, FormFieldsGoUrlEncoded) {
  Eco eco;
  TRESTClient client;
  client.BaseURL = eco.stub.Url("/token");
  TRESTResponse response;
  TRESTRequest request(client, response);
  request.Method = TRESTRequestMethod::rmPOST;
  request.AddFormField("grant_type", "client_credentials");
  request.AddFormField("nome", "a&b=c ç");
  request.Execute();
  EXPECT_EQ(eco.recebido.path, "/token");
  EXPECT_EQ(eco.recebido.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(eco.recebido.body, "grant_type=client_credentials&nome=a%26b%3Dc%20%C3%A7");
}

TEST(RestClient, RedirectsAreFollowedOnlyWithTheSwitchOn) {
  TLocalServer stub;
  stub.Server().Get("/velho", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/novo", 302); });
  stub.Server().Get("/novo",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("novo", "text/plain"); });
  stub.Start();
  TRESTClient client;
  client.BaseURL = stub.Url("");
  TRESTResponse response;
  TRESTRequest request(client, response);
  request.Resource = "velho";
  request.Execute();
  EXPECT_EQ(response.StatusCode, 200);
  EXPECT_EQ(response.Content, "novo");
  client.FollowRedirects = false;
  request.Execute();
  EXPECT_EQ(response.StatusCode, 302);
}

TEST(RestClient, HttpErrorsAreAnswersAndFailedExchangesTellTheirKind) {
  TLocalServer stub;
  stub.Server().Get("/erro", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("quebrou", "text/plain");
  });
  stub.Server().Get("/lento", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    res.set_content("tarde", "text/plain");
  });
  stub.Start();
  TRESTClient client;
  client.BaseURL = stub.Url("");
  TRESTResponse response;
  TRESTRequest request(client, response);
  request.Resource = "erro";
  request.Execute();
  EXPECT_EQ(response.StatusCode, 500);
  EXPECT_EQ(response.Content, "quebrou");

  request.Resource = "lento";
  request.TimeoutMs = 150;
  try {
    request.Execute();
    ADD_FAILURE() << "no time-out";
  } catch (const ENetError& e) {
    EXPECT_EQ(e.Failure(), TNetFailure::TimedOut);
  }

  int livre = 0;
  {
    TLocalServer fechado;
    fechado.Start();
    livre = fechado.Port();
  }
  client.BaseURL = "http://127.0.0.1:" + std::to_string(livre);
  try {
    request.Execute();
    ADD_FAILURE() << "a closed port answered";
  } catch (const ENetError& e) {
    EXPECT_EQ(e.Failure(), TNetFailure::Refused);
    EXPECT_EQ(e.StatusCode(), 0);
  }
  client.BaseURL = "http://nome-que-nao-existe.invalid";
  try {
    request.Execute();
    ADD_FAILURE() << "an unknown name answered";
  } catch (const ENetError& e) {
    EXPECT_EQ(e.Failure(), TNetFailure::NameNotFound);
  }
}

}  // namespace
