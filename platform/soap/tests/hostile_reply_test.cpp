// Calls answered by a hostile peer: the process stays alive and the error stays readable.
#include "platform/net/tests/hostile_server.h"
#include "platform/soap/http_rio.h"
#include "platform/soap/soap_fault.h"
#include "platform/soap/tests/sample_service.h"

#include <gtest/gtest.h>

namespace {

class HostileReply : public ::testing::Test {
protected:
  TSampleService service;
  THostileServer peer;
  // Built from service and peer, so it must stay declared after both.
  THTTPRIO rio{service.Intf(), peer.Url("/servico.svc"), service.Interfaces, service.Types};

  // An answer to Arvore whose result holds `levels` records, each the child of the one before.
  static std::string Tree(int levels) {
    // ArvoreResult is itself the first record, so one level fewer is nested inside it: Tree(3)
    // asks for two a:Filho elements.
    return THostileServer::HttpAnswer(
        "HTTP/1.1 200 OK",
        THostileServer::SoapEnvelope(
            "<ArvoreResponse xmlns=\"urn:exemplo:servico\"><ArvoreResult xmlns:a=\"urn:exemplo:tipos\">" +
            THostileServer::Nested("a:Filho", levels - 1, "<a:Nome>folha</a:Nome>") +
            "</ArvoreResult></ArvoreResponse>"));
  }
};

TEST_F(HostileReply, NestingBeyondTheLimitIsRefusedNamingTheOperation) {
  // A tree exactly at the limit must still be read in full; the refusals below start one level
  // further.
  peer.AnswerWith(Tree(kMaxSoapNesting));
  TSoapValue result = rio.Invoke("Arvore", {});
  const TRemotable* node = std::get<std::unique_ptr<TRemotable>>(result).get();
  // Counting starts at 1 for the result record, and the loop stops at the record whose Filho is
  // null. Finding "folha" there shows that the innermost record was read too.
  int depth = 1;
  for (; node->GetObject("Filho"); node = node->GetObject("Filho")) ++depth;
  EXPECT_EQ(depth, kMaxSoapNesting);
  EXPECT_EQ(node->GetString("Nome"), "folha");

  // One level too many probes the boundary, and 50000 a depth far past it; both must give the same
  // message.
  for (const int levels : {kMaxSoapNesting + 1, 50000}) {
    peer.AnswerWith(Tree(levels));
    try {
      rio.Invoke("Arvore", {});
      FAIL() << "expected ESoapFault";
    } catch (const ESoapFault& fault) {
      EXPECT_EQ(fault.Message(),
                "A resposta da operação Arvore foi recusada: tem mais de 256 níveis de elementos aninhados");
      // The bare code comes from ESoapReplyError. A fault written by the peer keeps its prefix, as
      // in "s:Server".
      EXPECT_EQ(fault.FaultCode(), "Server");
    }
  }
}

TEST_F(HostileReply, AHugeFaultGivesABoundedError) {
  // 16 << 20 is 16,777,216, far above the bounds of 4000 bytes for the message and 65,536 for the
  // detail.
  peer.AnswerWith(THostileServer::HttpAnswer("HTTP/1.1 500 Internal Server Error",
                                             THostileServer::HugeFault(std::size_t{16} << 20)));
  try {
    rio.Invoke("Registrar", {std::monostate(), 1, std::monostate()});
    FAIL() << "expected ESoapFault";
  } catch (const ESoapFault& fault) {
    EXPECT_LE(fault.Message().size(), kMaxFaultStringBytes);
    // The start of the peer's text must survive the cut, so a generic replacement message would
    // fail here.
    EXPECT_TRUE(fault.Message().starts_with("senha=xxxx"));
    EXPECT_LE(fault.Detail().size(), kMaxFaultDetailBytes);
    EXPECT_TRUE(fault.Detail().starts_with("<Erro>senha=xxxx"));
    EXPECT_TRUE(fault.Detail().ends_with(" [...]")) << "the detail is read up to its bound, and shows the cut";
    EXPECT_EQ(fault.FaultCode(), "s:Server");
  }
}

// A detail of millions of tiny elements is cut before the answer becomes a document tree (its
// cost in memory is the benchmark's), and keeps its first part as written.
TEST_F(HostileReply, ADetailOfCountlessElementsKeepsItsFirstPart) {
  std::string muitos;
  // A million elements of 4 bytes make 4,000,000 bytes of detail.
  for (int i = 0; i < 1000000; ++i) muitos += "<a/>";
  // The second fault adds a line break before its first child and an attribute on the detail
  // element, so the cut must not depend on one fixed spelling.
  for (const std::string& fault :
       {"<s:Fault><faultcode>s:Server</faultcode><faultstring>falhou</faultstring><detail>" + muitos +
            "</detail></s:Fault>",
        "<s:Fault>\n<faultcode>s:Client</faultcode><faultstring>falhou</faultstring><detail xml:lang=\"pt\">" + muitos +
            "</detail></s:Fault>"}) {
    peer.AnswerWith(
        THostileServer::HttpAnswer("HTTP/1.1 500 Internal Server Error", THostileServer::SoapEnvelope(fault)));
    try {
      rio.Invoke("Registrar", {std::monostate(), 1, std::monostate()});
      FAIL() << "expected ESoapFault";
    } catch (const ESoapFault& e) {
      EXPECT_EQ(e.Message(), "falhou");
      // The bound includes the 6 bytes of the " [...]" mark, which leaves 65,530 for content. That
      // is not a multiple of 4, so the kept text ends inside an element.
      EXPECT_EQ(e.Detail().size(), kMaxFaultDetailBytes);
      EXPECT_TRUE(e.Detail().starts_with("<a/><a/><a/>"));
      EXPECT_TRUE(e.Detail().ends_with(" [...]"));
    }
  }
}

TEST_F(HostileReply, AHugeStatusLineGivesABoundedError) {
  // The reason phrase is 60,000 bytes long, while the body is the 4 bytes that Content-Length
  // announces.
  peer.AnswerWith("HTTP/1.1 502 " + std::string(60000, 'x') + "\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnada");
  try {
    rio.Invoke("Registrar", {std::monostate(), 1, std::monostate()});
    FAIL() << "expected ENetError";
  } catch (const ENetError& e) {
    EXPECT_EQ(e.StatusCode(), 502);
    EXPECT_LE(e.Message().size(), kMaxNetErrorBytes);
    // The status code stands ahead of the peer's text, so cutting the end does not lose it.
    EXPECT_TRUE(e.Message().starts_with("Erro HTTP 502 xxxx"));
  }
}

TEST_F(HostileReply, AnEndlessReplyEndsAtTheProxysSizeLimit) {
  // Checks the default of 64 << 20, or 67,108,864 bytes, before the test lowers it.
  EXPECT_EQ(rio.MaxResponseBytes, std::size_t{64} << 20);
  peer.AnswerEndlessly();
  // A lower limit ends the endless reply sooner. 2 << 20 is 2,097,152 bytes, which the message
  // reports as 2 MB, so its unit is 1 << 20.
  rio.MaxResponseBytes = 2 << 20;
  try {
    rio.Invoke("Registrar", {std::monostate(), 1, std::monostate()});
    FAIL() << "expected ENetError";
  } catch (const ENetError& e) {
    EXPECT_EQ(e.Message(), "A resposta do servidor passou do limite de 2 MB; a comunicação foi interrompida");
  }
}

}  // namespace
