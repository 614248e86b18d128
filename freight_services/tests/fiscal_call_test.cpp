// One operation of each fiscal and freight-payment interface called through the HTTP proxy
// against a stub of the service on 127.0.0.1, with every unit registered side by side as the
// module does: the request and SOAPAction the service expects, its answer read into the
// result, and its fault raised.
#include "freight_services/tests/fiscal_test_support.h"
#include "freight_services/ws_cte.h"
#include "freight_services/ws_mdfe.h"
#include "freight_services/ws_nfe.h"
#include "freight_services/ws_pamcard.h"

#include "platform/net/tests/local_server.h"
#include "platform/soap/http_rio.h"
#include "platform/soap/soap_fault.h"

#include <gtest/gtest.h>

namespace {

// A fault as the platform's WCF services answer it.
std::string WcfFault(const std::string& text) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
         "<faultcode xmlns:a=\"http://schemas.microsoft.com/net/2005/12/windowscommunicationfoundation/dispatcher\">"
         "a:InternalServiceFault</faultcode><faultstring xml:lang=\"pt-BR\">" +
         text + "</faultstring></s:Fault></s:Body></s:Envelope>";
}

struct TExchange {
  std::string SoapAction, ContentType, Body;
};

// The four services as the stub answers them: the golden answer when the request holds the
// expected value, a fault otherwise.
class FiscalServices : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterWSNFe(interfaces, types);
    RegisterWSCTe(interfaces, types);
    RegisterWSMDFe(interfaces, types);
    RegisterWS_PamCard(interfaces, types);
    Route("/NFe.svc", "tok-123", "nfe_integrar_nota_fiscal_resposta.xml", WcfFault("Token da NF-e não encontrado."));
    Route("/CTe.svc", "42240498765432000155570010000004561000004567", "cte_buscar_por_chave_resposta.xml",
          WcfFault("CT-e não localizado para a chave informada."));
    Route("/MDFe.svc", "01/04/2024", "mdfe_buscar_por_periodo_resposta.xml", WcfFault("Período inválido."));
    Route("/WSTransacional", "FindCard", "pamcard_execute_resposta.xml",
          "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><S:Fault>"
          "<faultcode>S:Server</faultcode><faultstring>Contexto desconhecido</faultstring>"
          "</S:Fault></S:Body></S:Envelope>");
    stub.Start();
  }

  void Route(const std::string& path, std::string expected, std::string answer, std::string fault) {
    stub.Server().Post(path, [this, expected, answer, fault](const httplib::Request& req, httplib::Response& res) {
      last = {req.get_header_value("SOAPAction"), req.get_header_value("Content-Type"), req.body};
      if (req.body.find(expected) != std::string::npos) {
        res.set_content(FiscalGolden(answer), "text/xml; charset=utf-8");
      } else {
        res.status = 500;
        res.set_content(fault, "text/xml; charset=utf-8");
      }
    });
  }

  // The fault the call raises.
  ESoapFault FaultOf(const THTTPRIO& rio, std::string_view op, const std::vector<TSoapArg>& args) {
    try {
      rio.Invoke(op, args);
    } catch (const ESoapFault& fault) {
      return fault;
    }
    ADD_FAILURE() << op << ": no fault";
    return ESoapFault("", "", "", "");
  }

  static std::unique_ptr<TRemotable> Result(TSoapValue value) {
    return std::get<std::unique_ptr<TRemotable>>(std::move(value));
  }

  TInvokableClassRegistry interfaces;
  TRemotableTypeRegistry types;
  TLocalServer stub;
  TExchange last;
};

TEST_F(FiscalServices, NFeIntegrarNotaFiscalSendsTheTokenAndReadsTheProtocol) {
  THTTPRIO rio(INFe(), stub.Url("/NFe.svc"), interfaces, types);
  const auto& unit = WSNFeTypes();
  auto token = unit.Class("TokenNF2").Create();
  token->SetString("Token", "tok-123");
  token->SetEnum("TipoNotaFiscalIntegrada", "Faturamento");
  auto averbacao = unit.Class("Averbacao2").Create();
  averbacao->SetString("NumeroAverbacao", "AV-2024-0001");
  (void)token->SetObject("AverbacaoNF", std::move(averbacao));

  auto retorno = Result(rio.Invoke("IntegrarNotaFiscal", {token.get()}));
  EXPECT_EQ(last.SoapAction, "\"http://tempuri.org/INFe/IntegrarNotaFiscal\"");
  EXPECT_EQ(last.ContentType, "text/xml; charset=utf-8");
  EXPECT_EQ(Indented(last.Body), FiscalGolden("nfe_integrar_nota_fiscal_pedido.xml"));
  ASSERT_TRUE(retorno);
  EXPECT_EQ(retorno->ClassInfo().Name(), "RetornoOfint2");
  EXPECT_EQ(retorno->GetInteger("Objeto"), 98765);
  EXPECT_TRUE(retorno->GetBoolean("Status"));
  EXPECT_EQ(retorno->GetInteger("CodigoMensagem"), 200);
  EXPECT_EQ(retorno->GetString("DataRetorno"), "10/04/2024 14:30:00");

  token->SetString("Token", "tok-999");
  const ESoapFault fault = FaultOf(rio, "IntegrarNotaFiscal", {token.get()});
  EXPECT_EQ(fault.FaultCode(), "a:InternalServiceFault");
  EXPECT_EQ(fault.Message(), "Token da NF-e não encontrado.");
}

TEST_F(FiscalServices, CTeBuscarCTePorChaveReadsTheShipperSideRecord) {
  THTTPRIO rio(ICTe(), stub.Url("/CTe.svc"), interfaces, types);
  auto retorno = Result(rio.Invoke("BuscarCTePorChave", {std::string("42240498765432000155570010000004561000004567")}));
  EXPECT_EQ(last.SoapAction, "\"http://tempuri.org/ICTe/BuscarCTePorChave\"");
  EXPECT_EQ(Indented(last.Body), FiscalGolden("cte_buscar_por_chave_pedido.xml"));
  ASSERT_TRUE(retorno);
  EXPECT_EQ(retorno->ClassInfo().Name(), "RetornoOfCTe_S2VakUsz2");
  const TRemotable* cte = retorno->GetObject("Objeto");
  ASSERT_TRUE(cte);
  EXPECT_EQ(cte->ClassInfo().Name(), "CTe3");  // the wrapper's type picks the shipper-side record
  EXPECT_EQ(cte->GetInteger("Numero"), 456);
  EXPECT_EQ(cte->GetString("Serie"), "1");
  EXPECT_EQ(cte->GetDateTime("DataEmissao")->AsXS(), "2024-04-10T09:00:00-03:00");
  EXPECT_EQ(cte->GetEnum("TipoCTE"), "Normal");
  EXPECT_EQ(cte->GetObject("Emitente")->GetString("CNPJ"), "98765432000155");
  const TRemotable* motorista = cte->GetObject("ModalRodoviario")->GetArray("Motoristas")->Object(0);
  EXPECT_EQ(motorista->ClassInfo().Name(), "Motorista3");
  EXPECT_EQ(motorista->GetString("Nome"), "José da Silva");
  EXPECT_TRUE(cte->IsStored("Xml"));  // sent as nil
  EXPECT_EQ(cte->GetString("Xml"), "");
  EXPECT_FALSE(cte->IsStored("Protocolo"));

  const ESoapFault fault = FaultOf(rio, "BuscarCTePorChave", {std::string("0000")});
  EXPECT_EQ(fault.Message(), "CT-e não localizado para a chave informada.");
}

TEST_F(FiscalServices, MDFeBuscarMDFesPorPeriodoReadsOnePage) {
  THTTPRIO rio(IMDFe(), stub.Url("/MDFe.svc"), interfaces, types);
  auto retorno = Result(rio.Invoke("BuscarMDFesPorPeriodo",
                                   {std::string("01/04/2024"), std::string("30/04/2024"), std::string("XML"), 0, 50}));
  EXPECT_EQ(last.SoapAction, "\"http://tempuri.org/IMDFe/BuscarMDFesPorPeriodo\"");
  EXPECT_EQ(Indented(last.Body), FiscalGolden("mdfe_buscar_por_periodo_pedido.xml"));
  ASSERT_TRUE(retorno);
  const TRemotable* pagina = retorno->GetObject("Objeto");
  ASSERT_TRUE(pagina);
  EXPECT_EQ(pagina->ClassInfo().Name(), "PaginacaoOfMDFeUBGeyIFJ2");
  EXPECT_EQ(pagina->GetInteger("NumeroTotalDeRegistro"), 1);
  ASSERT_EQ(pagina->GetArray("Itens")->Count(), 1u);
  const TRemotable* mdfe = pagina->GetArray("Itens")->Object(0);
  EXPECT_EQ(mdfe->GetInteger("Numero"), 321);
  EXPECT_EQ(mdfe->GetEnum("StatusMDFe"), "Autorizado");
  EXPECT_EQ(mdfe->GetArray("ChavesDeCTe")->String(0), "42240498765432000155570010000004561000004567");
  EXPECT_EQ(mdfe->GetObject("TransportadoraEmitente"), nullptr);

  const ESoapFault fault =
      FaultOf(rio, "BuscarMDFesPorPeriodo", {std::string(""), std::string(""), std::string("Nenhum"), 0, 50});
  EXPECT_EQ(fault.Message(), "Período inválido.");
}

TEST_F(FiscalServices, FreightPaymentExecuteSendsNoActionAndReadsTheFields) {
  THTTPRIO rio(WSTransacional(), stub.Url("/WSTransacional"), interfaces, types);
  const auto& unit = WS_PamCardTypes();
  auto request = unit.Class("requestTO").Create();
  request->SetString("context", "FindCard");
  auto fields = std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(unit.Type("responseTO")));
  auto field = unit.Class("fieldTO").Create();
  field->SetString("key", "viagem.contratante.documento.numero");
  field->SetString("value", "12345678000199");
  fields->AddObject(std::move(field));
  request->SetArray("fields", fields);

  TSoapValue result = rio.Invoke("execute", {request.get()});
  EXPECT_EQ(last.SoapAction, "\"\"");
  EXPECT_EQ(Indented(last.Body), FiscalGolden("pamcard_execute_pedido.xml"));
  auto answer = std::get<std::shared_ptr<TSoapArray>>(std::move(result));
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->Count(), 2u);
  EXPECT_EQ(answer->Object(0)->GetString("key"), "mensagem.codigo");
  EXPECT_EQ(answer->Object(0)->GetString("value"), "0");
  EXPECT_EQ(answer->Object(1)->GetString("key"), "viagem.cartao.numero");
  EXPECT_EQ(answer->Object(1)->GetString("value"), "1234567890123456");

  request->SetString("context", "Outro");
  const ESoapFault fault = FaultOf(rio, "execute", {request.get()});
  EXPECT_EQ(fault.FaultCode(), "S:Server");
  EXPECT_EQ(fault.Message(), "Contexto desconhecido");
}

}  // namespace
