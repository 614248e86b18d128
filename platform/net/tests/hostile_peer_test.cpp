// The HTTP client against peers that send what no honest service sends, and against requests
// that would make it do what it must not.
#include "platform/net/http_client.h"
#include "platform/net/tests/hostile_server.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

std::string MessageOf(const THttpRequest& request) {
  try {
    THttpClient().Send(request);
  } catch (const ENetError& e) {
    return e.Message();
  }
  return "(sem erro)";
}

TEST(HostilePeer, AnEndlessReplyEndsAtTheSizeLimit) {
  THostileServer peer;
  peer.AnswerEndlessly();
  THttpRequest request;
  request.Url = peer.Url("/infinito");
  request.TimeoutMs = 30000;
  request.MaxResponseBytes = 1 << 20;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(MessageOf(request), "A resposta do servidor passou do limite de 1 MB; a comunicação foi interrompida");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));  // not the time-out
  EXPECT_LT(peer.BytesStreamed(), std::size_t{64} << 20);  // what the socket buffers took at the most
}

TEST(HostilePeer, ADeclaredLengthAboveTheLimitIsNotRead) {
  THostileServer peer;
  peer.AnswerWith("HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\nConnection: close\r\n\r\nxxxx");
  THttpRequest request;
  request.Url = peer.Url();
  EXPECT_EQ(MessageOf(request), "A resposta do servidor passou do limite de 64 MB; a comunicação foi interrompida");
  // the limit counts the headers too
  peer.AnswerWith("HTTP/1.1 200 OK\r\nX-A: " + std::string(4000, 'a') + "\r\nContent-Length: 0\r\n\r\n");
  request.MaxResponseBytes = 1000;
  EXPECT_EQ(MessageOf(request),
            "A resposta do servidor passou do limite de 1000 bytes; a comunicação foi interrompida");
}

TEST(HostilePeer, OnlyHttpAndHttpsAreSpoken) {
  THostileServer peer;
  for (const std::string& url :
       {std::string("file:///etc/hostname"), "gopher://127.0.0.1:" + std::to_string(peer.Port()) + "/_x",
        "dict://127.0.0.1:" + std::to_string(peer.Port()) + "/x", std::string("FILE:///etc/hostname")}) {
    THttpRequest request;
    request.Url = url;
    EXPECT_EQ(MessageOf(request), "Erro de comunicação HTTP: somente os protocolos http e https são permitidos") << url;
  }
  EXPECT_EQ(peer.LastRequestHead(), "");  // nothing reached the port
}

TEST(HostilePeer, LineBreaksInTheRequestHeadAreRefusedBeforeSending) {
  THostileServer peer;
  const struct {
    std::string method, name, value, message;
  } cases[] = {
      {"GET", "X-Ordem", "1\r\nX-Injetado: sim", "O cabeçalho HTTP X-Ordem é inválido: o valor contém quebra de linha"},
      {"GET", "X-Ordem", "1\nX-Injetado: sim", "O cabeçalho HTTP X-Ordem é inválido: o valor contém quebra de linha"},
      {"GET", "X-Ordem", "1\rX-Injetado: sim", "O cabeçalho HTTP X-Ordem é inválido: o valor contém quebra de linha"},
      {"GET", "X-Injetado: sim\r\nX-Ordem", "1", "Nome de cabeçalho HTTP inválido: contém quebra de linha"},
      {"GET", "X-Ordem", std::string("1\0X-Injetado: sim", 17),
       "O cabeçalho HTTP X-Ordem é inválido: o valor contém quebra de linha"},
      {"GET / HTTP/1.1\r\nX-Injetado: sim\r\nX-Ordem: 1\r\n\r\nGET", "X-Ordem", "1",
       "Método HTTP inválido: contém quebra de linha"},
  };
  for (const auto& c : cases) {
    THttpRequest request;
    request.Method = c.method;
    request.Url = peer.Url();
    request.Headers = {{c.name, c.value}};
    EXPECT_EQ(MessageOf(request), c.message) << c.name << ": " << c.value;
  }
  EXPECT_EQ(peer.LastRequestHead(), "");

  THttpRequest honest;
  honest.Url = peer.Url("/ok");
  honest.Headers = {{"X-Ordem", "1: dois pontos e espaços são texto"}};
  EXPECT_EQ(THttpClient().Send(honest).StatusCode, 200);
  EXPECT_NE(peer.LastRequestHead().find("\r\nX-Ordem: 1: dois pontos e espaços são texto"), std::string::npos);
  EXPECT_EQ(peer.LastRequestHead().find("X-Injetado"), std::string::npos);
}

TEST(HostilePeer, AHugeStatusLineGivesABoundedError) {
  ENetError error("Erro HTTP 502 " + std::string(100 << 20, 'x'), 502);
  EXPECT_LE(error.Message().size(), kMaxNetErrorBytes);
  EXPECT_TRUE(error.Message().starts_with("Erro HTTP 502 xxx"));
  EXPECT_EQ(error.StatusCode(), 502);
}

}  // namespace
