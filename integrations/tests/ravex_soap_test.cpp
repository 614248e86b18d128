// The fleet-tracking partner's SOAP service: the binding's registration and messages, and the
// trip send and cancel of a load against a stub of the service on 127.0.0.1 (the envelope it
// receives, the copies and the outcome kept on the load, the partner's refusals and faults).
#include "integrations/U_IntegracaoMonitoramento.h"
#include "integrations/WSIntegracaoRavex.h"
#include "integrations/ravex_soap_tabelas.h"

#include "core/monitoramento_viagem.h"
#include "integrations/entradas_integracoes.h"
#include "integrations/tests/integracao_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/soap/envelope.h"
#include "platform/soap/xs_types.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace {

constexpr const char* kNs = "http://sivira.exemplo/ws";
constexpr const char* kSenha = "SenhaDoParceiroSoap";

// A child element by its local name (the runtime writes the service's elements prefixed).
pugi::xml_node Filho(pugi::xml_node No, const std::string& Nome) {
  return No.select_node(("*[local-name()='" + Nome + "']").c_str()).node();
}

TEST(RavexBinding, RegistersBothInterfacesAndEveryTypeUnderItsXmlName) {
  TInvokableClassRegistry interfaces;
  TRemotableTypeRegistry types;
  RegisterWSIntegracaoRavex(interfaces, types, kNs);

  const TRegisteredInterface& soap = interfaces.Entry(SiviraFullWebServiceSoapInfo());
  EXPECT_EQ(soap.Info->Guid(), "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}");
  EXPECT_EQ(soap.Methods.size(), 27u);
  EXPECT_EQ(soap.SOAPAction("ImportarViagem"), std::string(kNs) + "/ImportarViagem");
  EXPECT_EQ(soap.InvokeOptions, ioDocument);
  EXPECT_EQ(soap.WSDLEncoding, "utf-8");
  for (const TInterfaceInfo* http : {&SiviraFullWebServiceHttpGetInfo(), &SiviraFullWebServiceHttpPostInfo()}) {
    const TRegisteredInterface& entrada = interfaces.Entry(*http);
    EXPECT_EQ(entrada.Methods.size(), 11u);
    EXPECT_EQ(entrada.SOAPAction("CancelarViagem"), "");
    EXPECT_EQ(entrada.InvokeOptions, 0);
    for (const TMethodInfo& m : http->Methods())
      for (const TParamInfo& p : m.Params) EXPECT_EQ(p.Type->Kind(), TTypeKind::String) << m.Name << "." << p.Name;
  }
  EXPECT_EQ(SiviraFullWebServiceHttpGetInfo().FindMethod("CancelarViagem")->Result->Name(), "Retorno");
  EXPECT_EQ(SiviraFullWebServiceSoapInfo().FindMethod("CancelarViagem")->Result->Name(), "Retorno2");

  // a walker over the same tables: every class and its element class, every array, each under
  // its XML name, each member as declared
  const TTypeUnit& unit = WSIntegracaoRavexTypes();
  size_t classes = 0;
  for (const TContractClass& c : RavexClasses()) {
    const TClassInfo& tipo = unit.Class(c.TypeClass);
    EXPECT_EQ(types.Entry(tipo).XmlName(), c.XmlName) << c.TypeClass;
    EXPECT_EQ(types.Entry(tipo).Namespace, kNs);
    ++classes;
    if (!c.ElementClass.empty()) {
      const TClassInfo& elemento = unit.Class(c.ElementClass);
      EXPECT_TRUE(elemento.InheritsFrom(tipo));
      EXPECT_EQ(types.Entry(elemento).XmlName(), c.XmlName);
      ++classes;
    }
    ASSERT_EQ(tipo.Members().size(), c.Members.size()) << c.TypeClass;
    for (size_t i = 0; i < c.Members.size(); ++i) {
      EXPECT_EQ(tipo.Members()[i].Name, c.Members[i].Name);
      EXPECT_EQ(tipo.Members()[i].Flags, c.Members[i].Flags) << c.TypeClass << "." << c.Members[i].Name;
    }
  }
  EXPECT_EQ(classes, 35u);
  EXPECT_EQ(RavexArrays().size(), 16u);
  for (const TContractArray& a : RavexArrays())
    EXPECT_EQ(types.Entry(unit.Type(a.Name)).XmlName(), a.XmlName.empty() ? a.Name : a.XmlName);
  EXPECT_EQ(types.Entry(unit.Type("ArrayOfAnomalia2")).XmlName(), "ArrayOfAnomalia");
  EXPECT_EQ(types.Entry(unit.Class("Retorno2")).XmlName(), "Retorno");
  EXPECT_GE(unit.Class("CoordenadaRoteiro").IndexOf("Orderm"), 0);
  EXPECT_GE(unit.Class("ItemDevolucao").IndexOf("CubagemDevolida"), 0);

  // the six lists whose items bear names of their own
  const struct {
    const char* classe;
    const char* membro;
    const char* item;
  } itens[] = {
      {"sgrRetornaReservasCliente", "Table", "Table1"},    {"programacao", "destinatarios", "DestinatarioProgramacao"},
      {"Anomalia", "ItensDevolvidos", "ItemAnomalia"},     {"RoteiroViagem", "Coordenadas", "CoordenadaRoteiro"},
      {"ViagemPlanejada", "Entregas", "EntregaPlanejada"}, {"RetornoDevolucao", "ItensDevolvidos", "ItemDevolucao"}};
  for (const auto& i : itens) {
    const TPropOptions* opcoes = types.PropOptions(unit.Class(i.classe), i.membro);
    ASSERT_NE(opcoes, nullptr) << i.classe;
    EXPECT_EQ(opcoes->ArrayItemName, i.item);
  }
}

class RavexMensagens : public testing::Test {
protected:
  void SetUp() override { RegisterWSIntegracaoRavex(interfaces, types, kNs); }
  std::string Pedido(const TRemotable& viagem) {
    const TSoapArg args[] = {std::string("frigo"), std::string("s"), &viagem};
    return BuildSoapRequest(interfaces.Entry(SiviraFullWebServiceSoapInfo()), "ImportarViagem", args, types);
  }
  TInvokableClassRegistry interfaces;
  TRemotableTypeRegistry types;
};

TEST_F(RavexMensagens, OptionalTextOnlyOnceSetAndAbsentObjectsAsNil) {
  auto viagem = WSIntegracaoRavexTypes().Class("Viagem").Create();
  viagem->SetString("Placa", "");
  const std::string xml = Pedido(*viagem);
  pugi::xml_document documento;
  ASSERT_TRUE(documento.load_string(xml.c_str()));
  const auto no = documento.select_node("//*[local-name()='ImportarViagem']/*[local-name()='Viagem']").node();
  ASSERT_TRUE(no);
  EXPECT_FALSE(Filho(no, "Identificador"));  // never set
  ASSERT_TRUE(Filho(no, "Placa"));           // set empty
  EXPECT_STREQ(Filho(no, "Placa").text().get(), "");
  EXPECT_STREQ(Filho(no, "Peso").attribute("xsi:nil").value(), "true");
  EXPECT_STREQ(Filho(no, "InicioCarregamento").attribute("xsi:nil").value(), "true");
  EXPECT_TRUE(Filho(no, "ViagemPrioritaria"));  // required scalars always
  EXPECT_STREQ(documento.select_node("//*[local-name()='Login']").node().text().get(), "frigo");
}

TEST_F(RavexMensagens, ReturnWithoutMessageLeavesItEmpty) {
  const std::string resposta =
      std::string(
          "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
          "<soap:Body><ImportarViagemResponse xmlns=\"") +
      kNs +
      "\"><ImportarViagemResult><Id>77</Id></ImportarViagemResult>"
      "</ImportarViagemResponse></soap:Body></soap:Envelope>";
  TSoapValue valor =
      ParseSoapResponse(interfaces.Entry(SiviraFullWebServiceSoapInfo()), "ImportarViagem", resposta, types);
  auto retorno = std::get<std::unique_ptr<TRemotable>>(std::move(valor));
  ASSERT_TRUE(retorno);
  EXPECT_EQ(retorno->GetInteger("Id"), 77);
  EXPECT_EQ(retorno->GetString("Mensagem"), "");
  EXPECT_FALSE(retorno->IsStored("Mensagem"));
}

TEST_F(RavexMensagens, ProxyTakesTheDefaultAddressAndRefusesToCallThroughTheWsdl) {
  setenv(VariavelEnderecoRavex, "http://127.0.0.1:9/Sivira.asmx", 1);
  const auto direto = GetSiviraFullWebServiceSoap(false, "", interfaces, types);
  EXPECT_EQ(direto->URL, "http://127.0.0.1:9/Sivira.asmx");
  const auto wsdl = GetSiviraFullWebServiceSoap(true, "", interfaces, types);
  unsetenv(VariavelEnderecoRavex);
  EXPECT_EQ(wsdl->WSDLLocation, "http://127.0.0.1:9/Sivira.asmx?WSDL");
  EXPECT_EQ(wsdl->Service, "SiviraFullWebService");
  EXPECT_EQ(wsdl->Port, "SiviraFullWebServiceSoap12");
  auto viagem = WSIntegracaoRavexTypes().Class("Viagem").Create();
  try {
    (void)wsdl->ImportarViagem("frigo", "s", *viagem);
    ADD_FAILURE() << "a call through the WSDL went out";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("WSDL"), std::string::npos) << e.Message();
  }
  // without the namespace setting nothing is registered: no proxy
  TInvokableClassRegistry vazio;
  EXPECT_THROW(GetSiviraFullWebServiceSoap(false, "http://127.0.0.1:9", vazio, types), Exception);
}

// The service's answer to one operation.
std::string Resposta(const char* Operacao, const std::string& Corpo) {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><") +
         Operacao + "Response xmlns=\"" + kNs + "\"><" + Operacao + "Result>" + Corpo + "</" + Operacao + "Result></" +
         Operacao + "Response></soap:Body></soap:Envelope>";
}

class RavexEnvio : public IntegracaoTest {
protected:
  void SetUp() override {
    IntegracaoTest::SetUp();
    setenv(VariavelNamespaceRavex, kNs, 1);
    RegisterWSIntegracaoRavex();
    RegistraIntegracoes();
    TempoLimiteRespostaRavexMs = 1500;
    url = api.Url("/Sivira.asmx");
    Exec(
        "INSERT INTO norva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao,"
        " web_service_url, web_service_usuario, web_service_senha, codigo_cancelamento, temperatura_minima,"
        " temperatura_maxima, tipo_monitoramento) VALUES (1, 1, 'R', '" +
        url + "', 'frigo', '" + kSenha +
        "', '17', -18, -12, 'REFRIGERADO') ON CONFLICT (codigo_empresa) DO UPDATE SET"
        " utiliza_monitoramento_viagem = 1, layout_integracao = 'R', web_service_url = EXCLUDED.web_service_url,"
        " web_service_usuario = 'frigo', web_service_senha = EXCLUDED.web_service_senha, codigo_cancelamento = '17',"
        " temperatura_minima = -18, temperatura_maxima = -12, tipo_monitoramento = 'REFRIGERADO';"
        "UPDATE norva_fis.empresa SET cgc = '11222333000181', cep = '74000000' WHERE codigo_empresa = 1;"
        "INSERT INTO norva_fin.cidade (codigo_cidade, codigo, nome, uf, codigo_municipio_ibge) VALUES"
        " (95291, 95291, 'Goiania', 'GO', 5208707);"
        "INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('74000000', 95291);"
        "INSERT INTO norva_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (10, 'Centro-Oeste');"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, fone) VALUES (990, 'Joao Motorista', '6233334444');"
        "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (50, 'Joao Motorista', 990);"
        "INSERT INTO norva_pec.pesagem (id_pesagem, peso_bruto) VALUES (70, 15000.5);"
        "INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_regiao_venda, "
        "codigo_motorista,"
        " id_pesagem, placa_veiculo, sequencial_transportadora, possui_romaneio_transbordo, status_monitoramento)"
        " VALUES (400, 1, 10, 50, 70, 'ABC1D23', 60, 0, 'P');"
        "INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre,"
        " transbordo_carga) VALUES (401, 1, 400, 1);"
        "INSERT INTO norva_fin.representante (codigo_representante, razao_social, fone, e_mail) VALUES"
        " (30, 'Rep Silva', '6299990000', 'rep@ex.com');"
        "INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, uf)"
        " VALUES (701, 'Acougue Sul', '12345678000195', 'Rua A', '10', 'Centro', 'Anapolis', 'GO'),"
        " (702, 'Mercado Um', '22345678000195', 'Rua B', '1', 'Vila', 'Goiania', 'GO'),"
        " (703, 'Mercado Dois', '32345678000195', 'Rua C', '2', 'Vila', 'Goiania', 'GO');"
        "INSERT INTO norva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, endereco, numero,"
        " bairro, cidade, uf, latitude, longitude) VALUES (801, 702, 'CD-1', 'Av. Central', '500', 'Setor Sul',"
        " 'Goiania', 'GO', -16.68, -49.25);"
        "INSERT INTO norva_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,"
        " codigo_representante, sequencial_local_entrega, ordem_carregamento, data_entrega) VALUES"
        " (4001, 400, 1, 701, 30, NULL, 1, '2026-03-05 08:00:00'), (4002, 401, 1, 701, 30, NULL, 2, NULL),"
        " (4003, 400, 1, 702, 30, 801, 3, '2026-03-06 09:30:00'), (4004, 400, 1, 703, 30, 801, 3, NULL);"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, serie, situacao,"
        " data_saida, valor_total, peso_bruto, peso_liquido) VALUES"
        " (11, 4001, 9101, '1', 'I', '2026-03-04', 10.04, 100, 98), (12, 4002, 9102, '1', 'I', '2026-03-04', 20.03, "
        "50, 49),"
        " (13, 4003, 9103, '1', 'I', '2026-03-04', 100, 10, 9), (14, 4004, 9104, '1', 'I', '2026-03-04', 50, 5, 4),"
        " (15, 4001, 9105, '1', 'C', '2026-03-04', 999, 1, 1);"
        "INSERT INTO norva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) VALUES"
        " (901, 'P001', 'Picanha', 'KG');"
        "INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
        " quantidade_peso) VALUES (40011, 4001, 901, 10, 100);"
        "INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto,"
        " quantidade, valor_unitario, peso) VALUES (1, 11, 901, 10, 1.004, 100)");
    api.Responde = [this](const TPedidoRecebido&) { return resposta; };
  }
  void TearDown() override {
    unsetenv(VariavelNamespaceRavex);
    TempoLimiteRespostaRavexMs = 60000;
    IntegracaoTest::TearDown();
  }
  std::string Load(const std::string& colunas) {
    return Scalar("SELECT " + colunas + " FROM norva_ven.romaneio WHERE sequencial_romaneio = 400");
  }

  std::string url;
  TResposta resposta;
};

TEST_F(RavexEnvio, AcceptedSendCarriesTheTripAndKeepsItsProtocol) {
  resposta = TResposta(200, Resposta("ImportarViagem", "<Id>5512</Id><Mensagem>Viagem importada</Mensagem>"));
  resposta.Tipo = "text/xml; charset=utf-8";
  const TResultadoMonitoramento r = EnviaViagemMonitoramentoSoap(1, 400, true);
  EXPECT_EQ(r.Mensagem, "5512 - Viagem importada");
  EXPECT_EQ(r.Codigo, 5512);

  const auto recebidos = api.Recebidos();
  ASSERT_EQ(recebidos.size(), 1u);
  EXPECT_EQ(recebidos[0].SoapAction, std::string("\"") + kNs + "/ImportarViagem\"");
  pugi::xml_document envelope;
  ASSERT_TRUE(envelope.load_string(recebidos[0].Corpo.c_str()));
  const auto Texto = [&](const char* caminho) {
    return std::string(envelope.select_node(caminho).node().text().get());
  };
  EXPECT_EQ(Texto("//*[local-name()='Senha']"), kSenha);  // the wire carries the password
  EXPECT_EQ(Texto("//*[local-name()='Viagem']/*[local-name()='Identificador']"), "400");
  EXPECT_EQ(Texto("//*[local-name()='Viagem']/*[local-name()='CNPJUnidade']"), "11222333000181");
  EXPECT_EQ(Texto("//*[local-name()='Viagem']/*[local-name()='CodigoOrigem']"), "5208707");
  EXPECT_EQ(Texto("//*[local-name()='Viagem']/*[local-name()='Destino']"), "Centro-Oeste");
  EXPECT_EQ(Texto("//*[local-name()='Viagem']/*[local-name()='TemperaturaMinima']"), "-18");
  EXPECT_EQ(Texto("//*[local-name()='Viagem']/*[local-name()='FoneMotorista']"), "6233334444");
  EXPECT_EQ(Texto("//*[local-name()='Viagem']/*[local-name()='Peso']"), "15000.5");
  EXPECT_EQ(Texto("//*[local-name()='Viagem']/*[local-name()='Valor']"), "180.1");
  EXPECT_EQ(Texto("//*[local-name()='Viagem']/*[local-name()='EstimativaInicio']"),
            "2026-03-06T09:30:00Z");  // every delivery's estimate is the latest date
  EXPECT_FALSE(envelope.select_node("//*[local-name()='NumeroOrdemCarregamento']"));
  // two deliveries: one customer without place (its transshipped order too), one place of two customers
  const auto entregas = envelope.select_nodes("//*[local-name()='Entregas']/*[local-name()='Entrega']");
  ASSERT_EQ(entregas.size(), 2u);
  const pugi::xml_node cliente = entregas[0].node(), local = entregas[1].node();
  EXPECT_STREQ(Filho(cliente, "Codigo").text().get(), "12345678000195");
  EXPECT_STREQ(Filho(cliente, "Valor").text().get(), "30.1");
  EXPECT_EQ(Filho(cliente, "NotasFiscais").select_nodes("*").size(), 2u);
  EXPECT_STREQ(Filho(local, "Codigo").text().get(), "CD-1");
  EXPECT_STREQ(Filho(local, "Endereco").text().get(), "Av. Central 500");
  EXPECT_EQ(Filho(local, "NotasFiscais").select_nodes("*").size(), 2u);
  const pugi::xml_node nota = Filho(cliente, "NotasFiscais").first_child();
  EXPECT_STREQ(Filho(nota, "TipoOperacao").text().get(), "E");
  EXPECT_STREQ(Filho(nota, "NomeVendedor").text().get(), "Rep Silva");
  EXPECT_STREQ(Filho(nota, "DivisaoEmpresarial").text().get(), "1");
  const pugi::xml_node item = Filho(nota, "Itens").first_child();
  EXPECT_STREQ(item.name(), "ns1:Item");
  EXPECT_STREQ(Filho(item, "Unidade").text().get(), "Quilograma");
  EXPECT_STREQ(Filho(item, "PesoTotalBruto").text().get(), "100");
  EXPECT_STREQ(Filho(item, "ValidoAte").attribute("xsi:nil").value(), "true");

  // the copies: the password masked, optional elements included, the answer's double name
  EXPECT_EQ(r.XmlEnvio.find(kSenha), std::string::npos);
  EXPECT_NE(r.XmlEnvio.find("<Senha>********</Senha>"), std::string::npos);
  EXPECT_NE(r.XmlEnvio.find("<NumeroOrdemCarregamento></NumeroOrdemCarregamento>"), std::string::npos);
  EXPECT_EQ(r.XmlEnvio.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
  EXPECT_NE(r.XmlEnvio.find("<ImportarViagem xmlns=\"" + url + "\">"), std::string::npos);
  EXPECT_NE(r.XmlEnvio.find("<PossuiOrdemEspecial>False</PossuiOrdemEspecial>"), std::string::npos);
  EXPECT_NE(r.XmlEnvio.find("<EstimativaInicio>2026-03-06 "), std::string::npos);
  EXPECT_NE(r.XmlRetorno.find("<ImportarViagemResponse xmlns=\"" + url + "\"><ImportarViagemResponse><Id>5512</Id>"),
            std::string::npos)
      << r.XmlRetorno;
  EXPECT_EQ(Load("status_monitoramento || '|' || protocolo_envio_moni || '|' || (data_envio_monitoramento IS NOT NULL)"
                 " || '|' || (usuario_envio_monitoramento IS NOT NULL)"),
            "A|5512|true|true");
  EXPECT_EQ(Load("xml_envio_monitoramento"), r.XmlEnvio);
}

TEST_F(RavexEnvio, RefusalKeepsBothCopiesAndStatusPending) {
  Exec(
      "UPDATE norva_ven.romaneio SET protocolo_envio_moni = 9, usuario_envio_monitoramento = 'X' WHERE"
      " sequencial_romaneio = 400;"
      "UPDATE norva_mat.nota_saida SET situacao = 'C'");
  resposta = TResposta(200, Resposta("ImportarViagem", "<Id>0</Id><Mensagem>Placa sem rastreador</Mensagem>"));
  std::string envio, retorno, mensagem;
  int codigo = 99;
  EnviaViagemMonitoramento(envio, retorno, codigo, 1, 400, true, mensagem);
  EXPECT_EQ(codigo, 0);
  EXPECT_EQ(mensagem, "0 - Placa sem rastreador");
  // no issued note: an empty list, trip dates 0 and value "0.0"
  EXPECT_NE(api.Recebidos()[0].Corpo.find("<ns1:Entregas/>"), std::string::npos) << api.Recebidos()[0].Corpo;
  EXPECT_NE(api.Recebidos()[0].Corpo.find("<ns1:EstimativaInicio>1899-12-30T00:00:00Z</ns1:EstimativaInicio>"),
            std::string::npos);
  EXPECT_NE(envio.find("<Entregas/>"), std::string::npos);
  EXPECT_EQ(Load("status_monitoramento || '|' || coalesce(protocolo_envio_moni::text, 'null') || '|' ||"
                 " coalesce(usuario_envio_monitoramento, 'null') || '|' || (xml_retorno_monitoramento = '" +
                 retorno + "')"),
            "P|null|null|true");
}

TEST_F(RavexEnvio, FaultsGarbageAndSilenceGiveTheFailureTextAndLeaveTheLoad) {
  const struct {
    TResposta resposta;
    const char* contem;
  } casos[] = {
      {{500,
        "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Login invalido</faultstring></soap:Fault>"
        "</soap:Body></soap:Envelope>"},
       "Login invalido"},
      {{200, "nada de xml"}, ""},
      {{500, ""}, ""},
      {{200, Resposta("ImportarViagem", "<Id>1</Id>"), 4000}, ""},
  };
  for (const auto& c : casos) {
    resposta = c.resposta;
    resposta.Tipo = "text/xml";
    std::string envio, retorno, mensagem;
    int codigo = 0;
    EnviaViagemMonitoramento(envio, retorno, codigo, 1, 400, true, mensagem);
    EXPECT_EQ(mensagem.rfind("Falha no envio do XML. Erro: ", 0), 0u) << mensagem;
    EXPECT_NE(mensagem.find(c.contem), std::string::npos) << mensagem;
    EXPECT_EQ(codigo, -1);
    EXPECT_EQ(retorno, "");
    EXPECT_EQ(Load("status_monitoramento || coalesce(xml_envio_monitoramento, '-')"), "P-");
  }
}

TEST_F(RavexEnvio, GateRefusesBeforeAnyRequest) {
  const struct {
    const char* ajuste;
    const char* mensagem;
  } casos[] = {
      {"utiliza_monitoramento_viagem = 0", ""},
      {"layout_integracao = 'X'", ""},
      {"web_service_url = NULL", "URL do webservice não está parametrizado!"},
      {"web_service_usuario = NULL", "O Usuário do webservice não está parametrizado!"},
      {"web_service_senha = NULL", "A Senha do webservice não está parametrizado!"},
  };
  for (const auto& c : casos) {
    Exec(
        "UPDATE norva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', web_service_url = "
        "'" +
        url +
        "', web_service_usuario = 'frigo', web_service_senha = 's' WHERE codigo_empresa = 1;"
        "UPDATE norva_ven.parametros SET " +
        c.ajuste + " WHERE codigo_empresa = 1");
    const TResultadoMonitoramento r = EnviaViagemMonitoramentoSoap(1, 400, true);
    const TResultadoMonitoramento k = CancelaViagemMonitoramentoSoap(5512, "400", "", 1, true);
    EXPECT_EQ(r.Mensagem, c.mensagem);
    EXPECT_EQ(k.Mensagem, c.mensagem);
    EXPECT_EQ(r.Codigo, -1);
    EXPECT_EQ(r.XmlEnvio, "");
  }
  EXPECT_TRUE(api.Recebidos().empty());
  // a company without parameters counts as the integration off
  EXPECT_EQ(EnviaViagemMonitoramentoSoap(2, 400, true).Mensagem, "");
}

TEST_F(RavexEnvio, NoteOfMoreThan255ItemsIsNotSent) {
  Exec(
      "INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto,"
      " quantidade, valor_unitario, peso) SELECT 1000 + g, 11, 901, 1, 1, 1 FROM generate_series(1, 255) g");
  const TResultadoMonitoramento r = EnviaViagemMonitoramentoSoap(1, 400, true);
  EXPECT_EQ(r.Mensagem, "Falha no envio do XML. Erro: Nota com mais de 255 itens.");
  EXPECT_TRUE(api.Recebidos().empty());
}

TEST_F(RavexEnvio, CancelMarksAcceptedAndLeavesRefusedOrUnreadableLoads) {
  Exec(
      "UPDATE norva_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 5512 WHERE"
      " sequencial_romaneio = 400");
  resposta = TResposta(200, Resposta("CancelarViagem", "<Id>0</Id><Mensagem>Viagem em andamento</Mensagem>"));
  TResultadoMonitoramento r = CancelaViagemMonitoramentoSoap(5512, "400", "", 1, true);
  EXPECT_EQ(r.Mensagem, "0 - Viagem em andamento");
  EXPECT_EQ(Load("status_monitoramento"), "A");
  const auto pedido = api.Recebidos().back();
  EXPECT_EQ(pedido.SoapAction, std::string("\"") + kNs + "/CancelarViagem\"");
  EXPECT_NE(pedido.Corpo.find(">17</"), std::string::npos);  // the cancellation code as the anomaly
  EXPECT_NE(pedido.Corpo.find(">5512</"), std::string::npos);
  EXPECT_EQ(r.XmlEnvio, "");
  EXPECT_NE(r.XmlRetorno.find("<CancelarViagemResponse xmlns=\"" + url + "\"><CancelarViagemResponse>"),
            std::string::npos);

  resposta = TResposta(200, Resposta("CancelarViagem", "<Id>5512</Id><Mensagem>Cancelada</Mensagem>"));
  r = CancelaViagemMonitoramentoSoap(5512, "R-400", "", 1, true);
  EXPECT_EQ(r.Codigo, 5512);
  EXPECT_EQ(r.Mensagem.rfind("Falha no envio do XML. Erro: ", 0), 0u) << r.Mensagem;
  EXPECT_EQ(Load("status_monitoramento"), "A");

  r = CancelaViagemMonitoramentoSoap(5512, "400", "", 1, true);
  EXPECT_EQ(r.Mensagem, "5512 - Cancelada");
  EXPECT_EQ(Load("status_monitoramento || '|' || (data_cancelamento_moni IS NOT NULL) || '|' ||"
                 " (usuario_cancelamento_moni IS NOT NULL)"),
            "C|true|true");
}

}  // namespace
