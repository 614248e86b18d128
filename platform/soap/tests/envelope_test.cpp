/*
 * Checks how calls become SOAP text and how answers become values, first on the building and
 * parsing functions alone, then through the HTTP proxy against a local server. The tests share a
 * sample service that supplies the registered interface and types, and the same canned answer and
 * fault serve both levels. The proxy test compares the posted body with what the builder returns,
 * so the exact text expected in the first test vouches for both.
 */
#include "platform/soap/envelope.h"
#include "platform/soap/http_rio.h"
#include "platform/soap/soap_fault.h"

#include "platform/net/http_client.h"
#include "platform/net/tests/local_server.h"
#include "platform/soap/tests/sample_service.h"

#include <gtest/gtest.h>

namespace {

// The record's members sit in a different namespace from the response wrapper. The word "sete"
// occurs once, which lets a later test find it and put other bytes in its place.
constexpr const char* kAnswer =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
    "<RegistrarResponse xmlns=\"urn:exemplo:servico\"><RegistrarResult xmlns:a=\"urn:exemplo:itens\">"
    "<a:Codigo>7</a:Codigo><a:Nome>sete</a:Nome></RegistrarResult></RegistrarResponse>"
    "</s:Body></s:Envelope>";

// Has no XML declaration, a language attribute on the fault string and a namespaced element in the
// detail, so reading it covers these three variations.
constexpr const char* kFault =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
    "<faultcode>s:Client</faultcode><faultstring xml:lang=\"pt-BR\">Protocolo inválido</faultstring>"
    "<detail><Erro xmlns=\"urn:x\">12</Erro></detail></s:Fault></s:Body></s:Envelope>";

class Envelope : public ::testing::Test {
protected:
  TSampleService service;
  // Refers into service, so it must stay declared after it: members are initialized in declaration
  // order.
  const TRegisteredInterface& intf = service.Interfaces.Entry(service.Intf());

  // Sets one member and leaves the rest at their defaults, so that a request shows how unset
  // members are written.
  std::unique_ptr<TRemotable> Ficha() {
    auto ficha = service.New("Ficha2");
    ficha->SetString("Texto", "olá");
    return ficha;
  }
};

TEST_F(Envelope, RequestHoldsTheOperationElementWithOneElementPerParameter) {
  auto ficha = Ficha();
  auto nomes = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(service.Unit.Type("ArrayOfstring")));
  nomes->AddString("a");
  // Arguments go in parameter order: ficha, quantidade, nomes. The object and the array are passed
  // as raw pointers, so their owners must live until the request is built.
  const std::vector<TSoapArg> args = {ficha.get(), 3, nomes.get()};
  // Obrigatorio and Referencia were not set, yet they appear as 0 and as nil, the way members
  // without the optional flag are written. The namespace prefixes are numbered in order of
  // appearance: ns1 for the service, ns2 for the types, ns3 for the arrays.
  EXPECT_EQ(BuildSoapRequest(intf, "Registrar", args, service.Types),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<soap:Body xmlns:ns1=\"urn:exemplo:servico\"><ns1:Registrar>"
            "<ns1:ficha xmlns:ns2=\"urn:exemplo:tipos\"><ns2:Texto>olá</ns2:Texto><ns2:Obrigatorio>0</ns2:Obrigatorio>"
            "<ns2:Referencia xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"/></ns1:ficha>"
            "<ns1:quantidade>3</ns1:quantidade>"
            "<ns1:nomes xmlns:ns3=\"urn:exemplo:arrays\"><ns3:string>a</ns3:string></ns1:nomes>"
            "</ns1:Registrar></soap:Body></soap:Envelope>");

  // std::monostate stands for a null object or array argument; the integer has no null form here
  // and is given as 0.
  const std::vector<TSoapArg> nulls = {std::monostate(), 0, std::monostate()};
  const std::string withNulls = BuildSoapRequest(intf, "Registrar", nulls, service.Types);
  EXPECT_NE(withNulls.find("<ns1:ficha xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"/>"),
            std::string::npos)
      << withNulls;

  // One argument for three parameters raises, and so does an operation the interface does not
  // have.
  const std::vector<TSoapArg> tooFew = {ficha.get()};
  EXPECT_THROW(BuildSoapRequest(intf, "Registrar", tooFew, service.Types), Exception);
  EXPECT_THROW(BuildSoapRequest(intf, "Outra", {}, service.Types), Exception);
}

TEST_F(Envelope, AnswerIsReadIntoTheResultAndAFaultRaises) {
  auto result = ParseSoapResponse(intf, "Registrar", kAnswer, service.Types);
  const auto& item = std::get<std::unique_ptr<TRemotable>>(result);
  // ASSERT ends the test here, before a null pointer would be dereferenced below.
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetInteger("Codigo"), 7);
  EXPECT_EQ(item->GetString("Nome"), "sete");

  // A response element without a result element is a valid answer that yields a null object.
  const char* empty =
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
      "<RegistrarResponse xmlns=\"urn:exemplo:servico\"/></s:Body></s:Envelope>";
  EXPECT_EQ(std::get<std::unique_ptr<TRemotable>>(ParseSoapResponse(intf, "Registrar", empty, service.Types)), nullptr);

  try {
    ParseSoapResponse(intf, "Registrar", kFault, service.Types);
    // Without this line a parse that returned normally would let the test pass.
    FAIL() << "expected ESoapFault";
  } catch (const ESoapFault& fault) {
    // The code keeps its prefix, and the detail keeps its markup and namespace declaration as
    // text.
    EXPECT_EQ(fault.FaultCode(), "s:Client");
    EXPECT_EQ(fault.Message(), "Protocolo inválido");
    EXPECT_EQ(fault.Detail(), "<Erro xmlns=\"urn:x\">12</Erro>");
  }
  EXPECT_THROW(ParseSoapResponse(intf, "Registrar", "não é xml", service.Types), Exception);
  // Well-formed XML whose root is not an envelope is refused as well.
  EXPECT_THROW(ParseSoapResponse(intf, "Registrar", "<html/>", service.Types), Exception);
}

// A reply passes the load checks of the XML layer: what XML refuses is refused naming the
// operation; a Latin-1 reply and one with comments around it are read.
TEST_F(Envelope, RepliesPassTheXmlLayersLoadChecks) {
  const std::string answer = kAnswer;
  // The envelope without its declaration, so that another encoding can be declared in front of it.
  const std::string body = answer.substr(answer.find("<s:Envelope"));
  const struct {
    std::string xml, reason;
  } refused[] = {
      {answer + "lixo", "XML inválido na linha 1: texto após o elemento raiz"},
      {answer + "\n<!-- fim -->\n&amp;", "XML inválido na linha 2: texto após o elemento raiz"},
      {answer.substr(0, answer.find("sete")) + "s\xE9te" + answer.substr(answer.find("sete") + 4),
       "XML inválido na linha 1: texto que não é UTF-8 válido"},
      {answer.substr(0, answer.find("sete")) + "\x01" + answer.substr(answer.find("sete") + 4),
       "XML inválido na linha 1: caractere não permitido (U+0001)"},
      {"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" a=\"1\" a=\"2\"/>",
       "XML inválido na linha 1: atributo \"a\" repetido em <s:Envelope>"},
      {"não é xml", "XML inválido na linha 1: documento sem elemento raiz"},
  };
  for (const auto& c : refused) {
    try {
      ParseSoapResponse(intf, "Registrar", c.xml, service.Types);
      // ADD_FAILURE records the failure and lets the remaining cases run, where FAIL would leave
      // the test.
      ADD_FAILURE() << c.reason << ": read";
    } catch (const ESoapReplyError& e) {
      EXPECT_EQ(e.Message(), "A resposta da operação Registrar foi recusada: " + c.reason);
    }
    EXPECT_FALSE(IsSoapFault(c.xml));
  }
  // The byte E9 refused above is read as "é" once the declaration says ISO-8859-1. The second
  // reply drops its declaration, since XML allows one only at the very start and a comment now
  // comes first.
  const std::string read[] = {
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body.substr(0, body.find("sete")) + "s\xE9te" +
          body.substr(body.find("sete") + 4),
      "<!-- antes -->" + answer.substr(answer.find("?>") + 2) + "\r\n<!-- depois --> ",
  };
  const std::string names[] = {"séte", "sete"};
  for (int i = 0; i < 2; ++i) {
    auto result = ParseSoapResponse(intf, "Registrar", read[i], service.Types);
    EXPECT_EQ(std::get<std::unique_ptr<TRemotable>>(result)->GetString("Nome"), names[i]);
  }
}

TEST_F(Envelope, HttpProxyPostsWithSoapActionAndReadsAnswersFaultsAndHttpErrors) {
  TLocalServer stub;
  httplib::Request received;
  std::string answer = kAnswer;
  int status = 200;
  // The handler captures by reference, so changing status and answer further down changes the next
  // reply without a new server.
  stub.Server().Post("/servico.svc", [&](const httplib::Request& req, httplib::Response& res) {
    received = req;
    res.status = status;
    res.set_content(answer, "text/xml; charset=utf-8");
  });
  stub.Start();

  THTTPRIO rio(service.Intf(), stub.Url("/servico.svc"), service.Interfaces, service.Types);
  auto ficha = Ficha();
  TSoapValue result = rio.Invoke("Registrar", {ficha.get(), 1, std::monostate()});
  // The quotation marks are part of the header's value.
  EXPECT_EQ(received.get_header_value("SOAPAction"), "\"urn:exemplo:servico/IExemplo/Registrar\"");
  EXPECT_EQ(received.get_header_value("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(received.body, BuildSoapRequest(intf, "Registrar", std::vector<TSoapArg>{ficha.get(), 1, std::monostate()},
                                            service.Types));
  EXPECT_EQ(std::get<std::unique_ptr<TRemotable>>(result)->GetString("Nome"), "sete");

  // A fault body under status 500 must surface as the SOAP fault, not as an HTTP error.
  status = 500;
  answer = kFault;
  EXPECT_THROW(rio.Invoke("Registrar", {ficha.get(), 1, std::monostate()}), ESoapFault);

  // With a body that is not SOAP, the HTTP status is what the caller gets.
  status = 404;
  answer = "não encontrado";
  try {
    rio.Invoke("Registrar", {ficha.get(), 1, std::monostate()});
    FAIL() << "expected ENetError";
  } catch (const ENetError& e) {
    EXPECT_EQ(e.StatusCode(), 404);
  }
}

}  // namespace
