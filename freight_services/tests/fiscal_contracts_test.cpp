// Data contracts of the fiscal and freight-payment services written to XML as the services
// expect them (golden files) and read back, and request messages of a few operations whose
// parameters are special (bytes, a nillable date, an unregistered decimal).
#include "freight_services/tests/fiscal_test_support.h"
#include "freight_services/ws_cte.h"
#include "freight_services/ws_mdfe.h"
#include "freight_services/ws_nfe.h"
#include "freight_services/ws_pamcard.h"

#include "platform/soap/envelope.h"

#include <gtest/gtest.h>

namespace {

// The unit's objects, arrays and messages, over registries of its own.
class TUnitObjects {
public:
  TUnitObjects(const TTypeUnit& unit, const TInterfaceInfo& intf,
               void (*registerUnit)(TInvokableClassRegistry&, TRemotableTypeRegistry&))
      : unit_(unit), intf_(intf) {
    registerUnit(interfaces_, types_);
  }

  std::unique_ptr<TRemotable> New(std::string_view cls) const { return unit_.Class(cls).Create(); }
  std::shared_ptr<TSoapArray> Array(std::string_view type) const {
    return std::make_shared<TSoapArray>(static_cast<const TArrayInfo&>(unit_.Type(type)));
  }
  std::string Write(const TRemotable& object) const { return WriteRecord(types_, object); }
  std::unique_ptr<TRemotable> Read(const std::string& xml, std::string_view cls) const {
    return ReadRecord(types_, xml, unit_.Class(cls));
  }
  std::string Request(std::string_view op, std::vector<TSoapArg> args) const {
    return BuildSoapRequest(interfaces_.Entry(intf_), op, args, types_);
  }

  // Written as the golden file, and read back into a record that writes the same.
  void ExpectRoundTrip(const TRemotable& object, const std::string& golden) const {
    const std::string written = Write(object);
    EXPECT_EQ(written, FiscalGolden(golden)) << golden;
    EXPECT_EQ(Write(*Read(written, object.ClassInfo().Name())), written) << golden;
  }

private:
  const TTypeUnit& unit_;
  const TInterfaceInfo& intf_;
  TInvokableClassRegistry interfaces_;
  TRemotableTypeRegistry types_;
};

std::unique_ptr<TXSDecimal> Decimal(const char* text) { return std::make_unique<TXSDecimal>(text); }
std::unique_ptr<TXSDateTime> DateTime(const char* text) { return std::make_unique<TXSDateTime>(text); }

TEST(FiscalContracts, NFeDocumentWithPartiesProductsBatchesVolumesAndCarrier) {
  TUnitObjects nfe(WSNFeTypes(), INFe(), RegisterWSNFe);
  auto nota = nfe.New("NotaFiscal4");
  nota->SetString("Chave", "42240412345678000199550010000012341000012345");
  nota->SetInteger("Numero", 0);                       // set: written although 0
  nota->SetString("DataEmissao", "10/04/2024 08:15");  // text, written as set
  nota->SetEnum("ClassificacaoNFe", "Revenda");
  (void)nota->SetDecimal("Valor", Decimal("1520.40"));
  auto emitente = nfe.New("Pessoa2");
  emitente->SetString("CPFCNPJ", "12345678000199");
  emitente->SetBoolean("ExigeAgendamento", false);
  emitente->SetEnum("TipoPessoa", "Juridica");
  auto endereco = nfe.New("Endereco2");
  auto cidade = nfe.New("Localidade2");
  cidade->SetInteger("IBGE", 4204202);
  cidade->SetString("SiglaUF", "SC");
  (void)endereco->SetObject("Cidade", std::move(cidade));
  (void)emitente->SetObject("Endereco", std::move(endereco));
  (void)nota->SetObject("Emitente", std::move(emitente));
  auto produtos = nfe.Array("ArrayOfProduto");
  auto produto = nfe.New("Produto2");
  produto->SetString("CodigoProduto", "7891234");
  (void)produto->SetDecimal("Quantidade", Decimal("12.500"));
  auto lotes = nfe.Array("ArrayOfLote");
  auto lote = nfe.New("Lote2");
  lote->SetString("NumeroLote", "L-0410");
  (void)lote->SetDateTime("DataValidade", DateTime("2024-06-30T00:00:00"));
  lotes->AddObject(std::move(lote));
  produto->SetArray("ProdutoLotes", lotes);
  produtos->AddObject(std::move(produto));
  nota->SetArray("Produtos", produtos);
  auto volumes = nfe.Array("ArrayOfVolume");
  auto volume = nfe.New("Volume2");
  volume->SetString("Especie", "CX");
  volume->SetInteger("Quantidade", 3);
  volumes->AddObject(std::move(volume));
  nota->SetArray("Volumes", volumes);
  auto transportador = nfe.New("Empresa3");
  transportador->SetString("CNPJ", "98765432000155");
  (void)nota->SetObject("Transportador", std::move(transportador));

  nfe.ExpectRoundTrip(*nota, "nfe_nota_fiscal.xml");
  auto back = nfe.Read(nfe.Write(*nota), "NotaFiscal4");
  EXPECT_EQ(back->GetInteger("Numero"), 0);
  EXPECT_TRUE(back->IsStored("Numero"));
  EXPECT_FALSE(back->IsStored("Protocolo"));
  EXPECT_EQ(back->GetEnum("ClassificacaoNFe"), "Revenda");
  EXPECT_FALSE(back->GetObject("Emitente")->GetBoolean("ExigeAgendamento"));
  EXPECT_TRUE(back->GetObject("Emitente")->IsStored("ExigeAgendamento"));
  const TRemotable* lido = back->GetArray("Produtos")->Object(0)->GetArray("ProdutoLotes")->Object(0);
  EXPECT_EQ(lido->GetDateTime("DataValidade")->AsXS(), "2024-06-30T00:00:00");
  EXPECT_EQ(back->GetObject("Transportador")->ClassInfo().Name(), "Empresa3");
}

TEST(FiscalContracts, NFeOrderWithLoadInvoicesAndTheOtherCompanyContract) {
  TUnitObjects nfe(WSNFeTypes(), INFe(), RegisterWSNFe);
  auto pedido = nfe.New("Pedido2");
  auto bloqueados = nfe.Array("ArrayOfstring");
  bloqueados->AddString("11222333000144");
  pedido->SetArray("CNPJsDestinatariosNaoAutorizados", bloqueados);
  auto responsavel = nfe.New("Empresa4");
  responsavel->SetString("CNPJ", "12345678000199");
  responsavel->SetBoolean("OptanteSimplesNacional", true);
  (void)pedido->SetObject("EmpresaResponsavel", std::move(responsavel));
  auto notas = nfe.Array("ArrayOfNotaFiscal2");
  auto nota = nfe.New("NotaFiscal3");
  nota->SetString("Chave", "42240412345678000199550010000012341000012345");
  (void)nota->SetDateTime("DataEmissao", DateTime("2024-04-10T08:15:00-03:00"));
  notas->AddObject(std::move(nota));
  pedido->SetArray("NotasFiscais", notas);
  pedido->SetString("Observacao", "");  // set empty: an empty element
  pedido->SetEnum("TipoPagamento", "A_Pagar");
  pedido->SetEnum("TipoServicoCarga", "Feeder");

  nfe.ExpectRoundTrip(*pedido, "nfe_pedido.xml");
  auto back = nfe.Read(nfe.Write(*pedido), "Pedido2");
  EXPECT_EQ(back->GetArray("NotasFiscais")->Object(0)->ClassInfo().Name(), "NotaFiscal3");
  EXPECT_EQ(back->GetObject("EmpresaResponsavel")->ClassInfo().Name(), "Empresa4");
  EXPECT_TRUE(back->IsStored("Observacao"));
  EXPECT_FALSE(back->IsStored("TipoTomador"));

  // a new record has no member set and writes an empty element
  EXPECT_EQ(nfe.Write(*nfe.New("Certificado2")),
            "<ns1:Certificado xmlns:ns1=\"http://schemas.datacontract.org/2004/07/"
            "Dominio.ObjetosDeValor.Embarcador.Pessoas\" />\n");
}

TEST(FiscalContracts, ShipperSideCTeWithCargoModalsDriversAndObservations) {
  TUnitObjects cte(WSCTeTypes(), ICTe(), RegisterWSCTe);
  auto ct = cte.New("CTe3");
  ct->SetString("Chave", "42240498765432000155570010000004561000004567");
  (void)ct->SetDateTime("DataEmissao", DateTime("2024-04-10T09:00:00-03:00"));
  auto emitente = cte.New("Empresa2");
  emitente->SetString("CNPJ", "98765432000155");
  (void)ct->SetObject("Emitente", std::move(emitente));
  ct->SetEnum("IndicadorIETomador", "NaoContribuinte");
  auto aereo = cte.New("ModalAereo2");
  aereo->SetInt64("NumeroMinuta", 9876543210123LL);
  (void)ct->SetObject("ModalAereo", std::move(aereo));
  auto rodoviario = cte.New("ModalRodoviario2");
  auto condutores = cte.Array("ArrayOfMotorista2");
  auto condutor = cte.New("Motorista3");
  condutor->SetString("CPF", "12345678909");
  condutor->SetBoolean("Ativo", true);
  condutores->AddObject(std::move(condutor));
  rodoviario->SetArray("Motoristas", condutores);
  auto veiculos = cte.Array("ArrayOfVeiculo");
  auto veiculo = cte.New("Veiculo2");
  veiculo->SetString("Placa", "ABC1D23");
  auto motoristas = cte.Array("ArrayOfMotorista");
  auto motorista = cte.New("Motorista4");
  motorista->SetString("Nome", "José da Silva");
  motoristas->AddObject(std::move(motorista));
  veiculo->SetArray("Motoristas", motoristas);
  veiculos->AddObject(std::move(veiculo));
  rodoviario->SetArray("Veiculos", veiculos);
  (void)ct->SetObject("ModalRodoviario", std::move(rodoviario));
  auto fisco = cte.Array("ArrayOfObservacao");
  auto observacao = cte.New("Observacao3");
  observacao->SetString("Campo", "xObs");
  observacao->SetString("Texto", "Carga refrigerada");
  fisco->AddObject(std::move(observacao));
  ct->SetArray("ObservacoesFisco", fisco);
  auto quantidades = cte.Array("ArrayOfQuantidadeCarga");
  auto quantidade = cte.New("QuantidadeCarga2");
  (void)quantidade->SetDecimal("Quantidade", Decimal("24000"));
  quantidade->SetEnum("Unidade", "KG");      // the enumeration "UnidadeMedida"
  auto unidade = cte.New("UnidadeMedida3");  // and the class of the same XML name
  unidade->SetInteger("Codigo", 1);
  unidade->SetString("Descricao", "Quilograma");
  (void)quantidade->SetObject("UnidadeMedida", std::move(unidade));
  quantidades->AddObject(std::move(quantidade));
  ct->SetArray("QuantidadesCarga", quantidades);
  ct->SetString("Serie", "1");
  ct->SetEnum("TipoPagamento", "A_Pagar");

  cte.ExpectRoundTrip(*ct, "cte_cte.xml");
  auto back = cte.Read(cte.Write(*ct), "CTe3");
  const TRemotable* modal = back->GetObject("ModalRodoviario");
  EXPECT_EQ(modal->GetArray("Motoristas")->Object(0)->ClassInfo().Name(), "Motorista3");
  const TRemotable* veiculo0 = modal->GetArray("Veiculos")->Object(0);
  EXPECT_EQ(veiculo0->GetArray("Motoristas")->Object(0)->ClassInfo().Name(), "Motorista4");
  EXPECT_EQ(back->GetObject("ModalAereo")->GetInt64("NumeroMinuta"), 9876543210123LL);
  const TRemotable* lida = back->GetArray("QuantidadesCarga")->Object(0);
  EXPECT_EQ(lida->GetEnum("Unidade"), "KG");
  EXPECT_EQ(lida->GetObject("UnidadeMedida")->GetString("Descricao"), "Quilograma");
  EXPECT_FALSE(back->IsStored("ObservacoesContribuinte"));
}

TEST(FiscalContracts, CTeCorrectionLetterAndEndorsementData) {
  TUnitObjects cte(WSCTeTypes(), ICTe(), RegisterWSCTe);
  auto carta = cte.New("CCe2");
  auto campos = cte.Array("ArrayOfCampoCCe");
  for (const char* valor : {"Rua Nova, 100", "Sala 2"}) {
    auto campo = cte.New("CampoCCe2");
    campo->SetString("GrupoCampo", "enderReme");
    campo->SetString("NomeCampo", "xLgr");
    campo->SetString("ValorAlterado", valor);
    campos->AddObject(std::move(campo));
  }
  carta->SetArray("CampoCCe", campos);  // the list, its items and their type share one name
  carta->SetString("ChaveCTe", "42240498765432000155570010000004561000004567");
  cte.ExpectRoundTrip(*carta, "cte_cce.xml");
  auto back = cte.Read(cte.Write(*carta), "CCe2");
  ASSERT_EQ(back->GetArray("CampoCCe")->Count(), 2u);
  EXPECT_EQ(back->GetArray("CampoCCe")->Object(1)->GetString("ValorAlterado"), "Sala 2");
  EXPECT_FALSE(back->IsStored("Status"));  // never set: no "EmDigitacao" sent

  auto averbacao = cte.New("DadosAverbacao2");
  averbacao->SetString("NummeroBooking", "BK-77");
  averbacao->SetEnum("SeguradoraAverbacao", "Quorum");  // ordinal 2 of IntegradoraAverbacao
  averbacao->SetInteger("tentativasIntegracao", 2);
  auto apolice = cte.New("ApoliceSeguro2");
  apolice->SetEnum("SeguradoraAverbacao", "Bradesco");  // ordinal 2 of the policy's own enumeration
  (void)averbacao->SetObject("ApoliceSeguroAverbacao", std::move(apolice));
  cte.ExpectRoundTrip(*averbacao, "cte_dados_averbacao.xml");
}

TEST(FiscalContracts, MDFeWaterwayManifestNestingAManifestAndTwoCompanyContracts) {
  TUnitObjects mdfe(WSMDFeTypes(), IMDFe(), RegisterWSMDFe);
  auto aquaviario = mdfe.New("MDFeAquaviario2");
  auto manifesto = mdfe.New("MDFe2");
  auto chaves = mdfe.Array("ArrayOfstring");
  chaves->AddString("42240498765432000155570010000004561000004567");
  manifesto->SetArray("ChavesDeCTe", chaves);
  (void)manifesto->SetDateTime("DataAutorizacao", DateTime("2024-04-10T10:30:00-03:00"));
  auto protocolos = mdfe.Array("ArrayOfint");
  protocolos->AddInteger(10);
  protocolos->AddInteger(20);
  manifesto->SetArray("ProtocolosDeCTe", protocolos);
  manifesto->SetEnum("StatusMDFe", "Todos");  // ordinal 0, set: written
  auto emitente = mdfe.New("Empresa4");
  emitente->SetString("CNPJ", "98765432000155");
  (void)manifesto->SetObject("TransportadoraEmitente", std::move(emitente));
  (void)aquaviario->SetObject("MDFe", std::move(manifesto));
  auto terminais = mdfe.Array("ArrayOfTerminalPorto");
  auto terminal = mdfe.New("TerminalPorto2");
  terminal->SetString("Descricao", "Terminal de Itajaí");
  terminais->AddObject(std::move(terminal));
  aquaviario->SetArray("TerminaisOrigem", terminais);
  aquaviario->SetEnum("TipoModalMDFe", "Aquaviario");
  auto transportadora = mdfe.New("Empresa3");
  transportadora->SetString("CNPJ", "98765432000155");
  transportadora->SetString("RazaoSocial", "Navegação Exemplo S.A.");
  (void)aquaviario->SetObject("TransportadoraEmitente", std::move(transportadora));
  aquaviario->SetBoolean("UsarDadosCTe", false);

  mdfe.ExpectRoundTrip(*aquaviario, "mdfe_aquaviario.xml");
  auto back = mdfe.Read(mdfe.Write(*aquaviario), "MDFeAquaviario2");
  EXPECT_EQ(back->GetObject("TransportadoraEmitente")->ClassInfo().Name(), "Empresa3");
  EXPECT_EQ(back->GetObject("MDFe")->GetObject("TransportadoraEmitente")->ClassInfo().Name(), "Empresa4");
  EXPECT_EQ(back->GetObject("MDFe")->GetArray("ProtocolosDeCTe")->Integer(1), 20);
  EXPECT_TRUE(back->GetObject("MDFe")->IsStored("StatusMDFe"));

  // a status answer without Objeto: the first value with the flag off
  auto status = mdfe.Read(
      "<RetornoOfStatusMDFeCgwIm_SdB xmlns=\"http://schemas.datacontract.org/2004/07/"
      "ZIZ.WebService\"><Status>true</Status></RetornoOfStatusMDFeCgwIm_SdB>",
      "RetornoOfStatusMDFeCgwIm_SdB2");
  EXPECT_EQ(status->GetEnum("Objeto"), "Todos");
  EXPECT_FALSE(status->IsStored("Objeto"));
  EXPECT_TRUE(status->GetBoolean("Status"));
}

TEST(FiscalContracts, FreightPaymentRequestWithUnqualifiedRepeatedFields) {
  TUnitObjects pamcard(WS_PamCardTypes(), WSTransacional(), RegisterWS_PamCard);
  auto request = pamcard.New("requestTO");
  request->SetString("context", "FindCard");
  auto fields = pamcard.Array("responseTO");
  for (auto [key, value] : {std::pair{"viagem.contratante.documento.numero", "12345678000199"},
                            {"viagem.cartao.numero", "1234567890123456"}}) {
    auto field = pamcard.New("fieldTO");
    field->SetString("key", key);
    field->SetString("value", value);
    fields->AddObject(std::move(field));
  }
  request->SetArray("fields", fields);
  pamcard.ExpectRoundTrip(*request, "pamcard_request.xml");
  auto back = pamcard.Read(pamcard.Write(*request), "requestTO");
  ASSERT_EQ(back->GetArray("fields")->Count(), 2u);
  EXPECT_EQ(back->GetArray("fields")->Object(1)->GetString("key"), "viagem.cartao.numero");

  // no fields: no element; a context set empty: an empty element
  auto empty = pamcard.New("requestTO");
  empty->SetString("context", "");
  EXPECT_EQ(pamcard.Write(*empty),
            "<ns1:requestTO xmlns:ns1=\"" + std::string(kPamCardNamespace) + "\">\n  <context />\n</ns1:requestTO>\n");
}

TEST(FiscalContracts, RequestsWithBytesANilDateAndUnregisteredParameters) {
  TUnitObjects nfe(WSNFeTypes(), INFe(), RegisterWSNFe);
  // the file's bytes as one base64 element
  EXPECT_EQ(Indented(nfe.Request("EnviarArquivoXMLNFe", {TBytes{"<nfeProc/>"}})),
            FiscalGolden("nfe_enviar_arquivo_pedido.xml"));
  // a nillable date sent as nil, beside texts and integers
  const std::string canhoto = nfe.Request(
      "EnviarImagemCanhoto", {std::string("-27.1"), std::string("-52.6"), 7, 15, std::string("tok-1"), std::monostate(),
                              std::string("4224..."), 1234, 1, std::string("12345678000199")});
  EXPECT_NE(canhoto.find("<ns1:dataEntregaNotaCliente xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xsi:nil=\"true\"/>"),
            std::string::npos)
      << canhoto;
  // the tare goes out with its value, the lists under the arrays namespace
  auto lacres = nfe.Array("ArrayOfstring");
  lacres->AddString("L-1");
  const TXSDecimal tara("2200.5");
  const std::string coleta = nfe.Request(
      "EnvioNFeColeta", {std::string("OS-9"), std::string("MSKU1234567"), &tara, lacres.get(), lacres.get()});
  EXPECT_NE(coleta.find("<ns1:taraContainer>2200.5</ns1:taraContainer>"), std::string::npos) << coleta;
  EXPECT_NE(coleta.find("<ns1:listaLacres xmlns:ns2=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
                        "<ns2:string>L-1</ns2:string></ns1:listaLacres>"),
            std::string::npos)
      << coleta;

  TUnitObjects mdfe(WSMDFeTypes(), IMDFe(), RegisterWSMDFe);
  const TXSDateTime evento("2024-04-10T11:00:00-03:00");
  const std::string situacao = mdfe.Request("AtualizarSituacaoMDFeAquaviario",
                                            {std::string("4224..."), std::string("Encerrado"), std::string("141240000"),
                                             &evento, std::monostate(), std::string("Fim da viagem")});
  EXPECT_NE(situacao.find("<ns1:statusMDFe>Encerrado</ns1:statusMDFe>"), std::string::npos) << situacao;
  EXPECT_NE(situacao.find("<ns1:dataEvento>2024-04-10T11:00:00-03:00</ns1:dataEvento>"), std::string::npos) << situacao;
}

}  // namespace
