#include "platform/net/http_client.h"
#include "platform/net/tests/local_server.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(HttpClient, PostSendsMethodHeadersAndBodyAndReturnsTheAnswer) {
  TLocalServer stub;
  httplib::Request received;
  stub.Server().Post("/svc", [&](const httplib::Request& req, httplib::Response& res) {
    received = req;
    res.status = 202;
    res.set_header("X-Answer", "sim");
    res.set_content("<ok/>", "text/xml; charset=utf-8");
  });
  stub.Start();

  THttpRequest request;
  request.Method = "POST";
  request.Url = stub.Url("/svc?a=1");
  request.Headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"urn:x#Op\""}};
  request.Body = "<corpo>ção</corpo>";
  const THttpResponse response = THttpClient().Send(request);

  EXPECT_EQ(received.method, "POST");
  EXPECT_EQ(received.path, "/svc");
  EXPECT_EQ(received.get_param_value("a"), "1");
  EXPECT_EQ(received.get_header_value("SOAPAction"), "\"urn:x#Op\"");
  EXPECT_EQ(received.get_header_value("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(received.body, "<corpo>ção</corpo>");
  EXPECT_EQ(response.StatusCode, 202);
  EXPECT_EQ(response.ReasonPhrase, "Accepted");
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.Header("x-answer"), "sim");
  EXPECT_EQ(response.Header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(response.Header("Missing"), "");
  EXPECT_EQ(response.Body, "<ok/>");
}

TEST(HttpClient, ErrorStatusesAreAnswersNotExceptions) {
  TLocalServer stub;
  stub.Server().Get("/x", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("falhou", "text/plain");
  });
  stub.Start();

  THttpRequest request;
  request.Url = stub.Url("/x");
  const THttpResponse response = THttpClient().Send(request);
  EXPECT_EQ(response.StatusCode, 500);
  EXPECT_FALSE(response.IsSuccess());
  EXPECT_EQ(response.Body, "falhou");
}

TEST(HttpClient, NoAnswerRaisesNetErrorWithoutTheUrl) {
  int freePort = 0;
  {
    TLocalServer probe;
    probe.Start();
    freePort = probe.Port();
  }  // closed again: nothing listens there now

  THttpRequest request;
  request.Url = "http://usuario:segredo@127.0.0.1:" + std::to_string(freePort) + "/";
  try {
    THttpClient().Send(request);
    FAIL() << "expected ENetError";
  } catch (const ENetError& e) {
    EXPECT_EQ(e.StatusCode(), 0);
    EXPECT_EQ(std::string(e.what()).find("segredo"), std::string::npos) << e.what();
    EXPECT_EQ(e.Message(), "Erro de comunicação HTTP: não foi possível conectar ao servidor");
  }
}

TEST(HttpClient, SlowAnswerEndsAtTheTimeout) {
  TLocalServer stub;
  stub.Server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    res.set_content("tarde", "text/plain");
  });
  stub.Start();

  THttpRequest request;
  request.Url = stub.Url("/slow");
  request.TimeoutMs = 100;
  try {
    THttpClient().Send(request);
    FAIL() << "expected ENetError";
  } catch (const ENetError& e) {
    EXPECT_EQ(e.Message(), "Erro de comunicação HTTP: o servidor não respondeu a tempo");
  }
}

TEST(HttpClient, TlsPeerWithoutATrustedCertificateIsRefused) {
  const std::string dir = RECV_SOURCE_DIR "/platform/net/tests/";
  auto server = std::make_unique<httplib::SSLServer>((dir + "self_signed_cert.pem").c_str(),
                                                     (dir + "self_signed_key.pem").c_str());
  ASSERT_TRUE(server->is_valid());
  bool answered = false;
  server->Get("/", [&](const httplib::Request&, httplib::Response& res) {
    answered = true;
    res.set_content("não devia chegar", "text/plain");
  });
  TLocalServer stub(std::move(server));
  stub.Start();

  THttpRequest request;
  request.Url = "https://127.0.0.1:" + std::to_string(stub.Port()) + "/";
  EXPECT_THROW(THttpClient().Send(request), ENetError);
  EXPECT_FALSE(answered);
}

}  // namespace
