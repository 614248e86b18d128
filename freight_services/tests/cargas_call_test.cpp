// One operation of ICargas called through the HTTP proxy against a stub of the service on
// 127.0.0.1: the request envelope and SOAPAction the service expects, its answer read into
// the result envelope, and its fault raised.
#include "freight_services/ws_cargas.h"

#include "platform/net/tests/local_server.h"
#include "platform/soap/http_rio.h"
#include "platform/soap/soap_fault.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A file that can't be opened gives an empty string and no error here, so a wrong golden name
// shows up as a comparison against empty text.
std::string Golden(const std::string& name) {
  std::ifstream file(RECV_SOURCE_DIR "/freight_services/tests/golden/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Parses the compact request and saves it again with two-space indents, so the comparison doesn't
// hang on whitespace between elements. The default parse options drop the XML declaration and save
// writes a plain one, so the golden request begins with that and not with the declaration that was
// sent.
std::string Indented(const std::string& xml) {
  pugi::xml_document document;
  document.load_string(xml.c_str());
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent);
  return text.str();
}

// The cargo service as the stub answers it: a new protocol for a load, or a fault when the
// load number is already taken.
class CargasService : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterWSCargas({"Parceiro"}, interfaces, types);
    // The handler stores the headers and body before it answers, so a test may read them once
    // Invoke has come back with the response.
    stub.Server().Post("/Cargas.svc", [this](const httplib::Request& req, httplib::Response& res) {
      soapAction = req.get_header_value("SOAPAction");
      contentType = req.get_header_value("Content-Type");
      request = req.body;
      // The load number is searched for as plain text in the body: C-100 gets the protocol, and
      // another number, such as C-200, gets the fault.
      if (req.body.find("C-100") != std::string::npos) {
        res.set_content(Golden("adicionar_carga_resposta.xml"), "text/xml; charset=utf-8");
      } else {
        // SOAP over HTTP sends a fault with status 500, so the proxy has to read the body of a 500
        // instead of stopping at the status.
        res.status = 500;
        res.set_content(Golden("fault.xml"), "text/xml; charset=utf-8");
      }
    });
    stub.Start();
  }

  std::unique_ptr<TRemotable> Carga(const std::string& number) {
    auto carga = WSCargasTypes().Class("CargaIntegracao2").Create();
    carga->SetString("NumeroCarga", number);
    auto destinatario = WSCargasTypes().Class("Pessoa2").Create();
    destinatario->SetString("CPFCNPJ", "12345678000199");
    destinatario->SetString("RazaoSocial", "Frigorífico Exemplo Ltda");
    (void)carga->SetObject("Destinatario", std::move(destinatario));
    return carga;
  }

  TInvokableClassRegistry interfaces;
  TRemotableTypeRegistry types;
  TLocalServer stub;
  std::string soapAction, contentType, request;
};

TEST_F(CargasService, AdicionarCargaSendsTheExpectedEnvelopeAndReadsTheProtocol) {
  THTTPRIO rio(ICargas(), stub.Url("/Cargas.svc"), interfaces, types);
  auto carga = Carga("C-100");
  // The proxy gets a bare pointer; the test keeps ownership, so carga must live until the call
  // returns.
  TSoapValue result = rio.Invoke("AdicionarCarga", {carga.get()});

  // The quotes are part of the header value; the registry holds the action without them.
  EXPECT_EQ(soapAction, "\"http://tempuri.org/ICargas/AdicionarCarga\"");
  EXPECT_EQ(contentType, "text/xml; charset=utf-8");
  EXPECT_EQ(Indented(request), Golden("adicionar_carga_pedido.xml"));

  auto retorno = std::get<std::unique_ptr<TRemotable>>(std::move(result));
  ASSERT_TRUE(retorno);
  EXPECT_EQ(retorno->ClassInfo().Name(), "RetornoOfProtocolosVQbIXuKl2");
  EXPECT_TRUE(retorno->GetBoolean("Status"));
  EXPECT_EQ(retorno->GetInteger("CodigoMensagem"), 200);
  EXPECT_EQ(retorno->GetString("DataRetorno"), "10/04/2024 14:30:00");
  EXPECT_EQ(retorno->GetString("Mensagem"), "");
  const TRemotable* protocolo = retorno->GetObject("Objeto");
  ASSERT_TRUE(protocolo);
  EXPECT_EQ(protocolo->GetInteger("protocoloIntegracaoCarga"), 123456);
  EXPECT_EQ(protocolo->GetInteger("protocoloIntegracaoPedido"), 654321);
  // The flag tells an element that was left out from one sent as nil: Remetente is not stored,
  // while Destinatario is null and still stored.
  EXPECT_FALSE(protocolo->IsStored("Remetente"));
  EXPECT_EQ(protocolo->GetObject("Destinatario"), nullptr);
  EXPECT_TRUE(protocolo->IsStored("Destinatario"));  // sent as nil
}

TEST_F(CargasService, ServiceFaultReachesTheCallerWithCodeAndText) {
  THTTPRIO rio(ICargas(), stub.Url("/Cargas.svc"), interfaces, types);
  auto carga = Carga("C-200");
  try {
    rio.Invoke("AdicionarCarga", {carga.get()});
    FAIL() << "expected ESoapFault";
  } catch (const ESoapFault& fault) {
    // The fault code is compared with its namespace prefix, so the prefix must not be stripped on
    // the way to the caller.
    EXPECT_EQ(fault.FaultCode(), "a:InternalServiceFault");
    EXPECT_EQ(fault.Message(), "Já existe uma carga com o número C-200.");
  }
}

}  // namespace
