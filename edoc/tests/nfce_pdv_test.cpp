// The point-of-sale coupons of the demo day (server/demo/869) driven as a point-of-sale host
// drives the manager: the TX2 bodies composed byte for byte, the answer readers, the send
// against the document-server stub, the cancellation's transaction, the PDVs' emission type
// and the CF-e reconcile; every coupon statement on the point-of-sale connection.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_nfce.h"

#include "core/global_library.h"
#include "core/rotinas_tela.h"
#include "edoc/testing/document_server_stub.h"
#include "edoc/tests/respostas_hostis.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

std::string Arquivo(const std::filesystem::path& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
std::string Golden(const std::string& nome) { return Arquivo(std::filesystem::path(EDOC_GOLDEN_DIR) / nome); }

const std::string kChaveDinheiro = "52261203487152000159650010000869011000869015";
const std::string kChaveCartao = "52261203487152000159650010000869021000869020";
const std::string kChave55 = "52261203487152000159550020000869031000869030";
const std::string kChaveAutorizada = "52261203487152000159650010000869041000869041";
const std::string kChaveOffline = "52261203487152000159650010000869059000869052";

class PDVTest : public testing::Test {
protected:
  PDVTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    dbx.Params.SetValue("SERVER NAME", server.conninfo());
    Global_Library.DefineDBXConnection(&dbx);
    server.exec(Arquivo(std::filesystem::path(RECV_SERVER_DIR) / "demo" / "869_edoc_pdv.sql"));
    stub.Start();
    stub.EsperaCookie("ManagerAPIWeb=cnpj=03487152000159&grupo=SERRADOURADA&usuario=serradourada&senha=demo-pdv;");
    stub.DefineStatus(
        "AMBIENTE=1 - Produção|MODOATUAL=Normal|SCAN=Inativo|NORMAL=107 |Serviço em Operação|[Estatística]");
    server.exec("UPDATE norva_pdv.parametros SET edoc_porta = " + std::to_string(stub.Porta()) +
                " WHERE codigo_empresa = 1");
    // The coupons' emission time, fixed for the texts.
    server.exec("UPDATE norva_pdv.cupom SET data_emissao = TIMESTAMP '2026-12-19 10:15:00'");
    SQLDBX("SET TIME ZONE 'America/Sao_Paulo'");
    form = MakeComponent<TF_eDoc>(nullptr);
    form->lblAmbiente->SetCaption("Produção");
    form->NFCe().setarParametrosEDocNFCe(1, tcDBE, 86901, oePDV);
    fita = MakeComponent<TRichEdit>(nullptr);
  }
  ~PDVTest() override {
    if (!pasta.empty()) {
      setenv("PATH", pathAnterior.c_str(), 1);
      std::filesystem::remove_all(pasta);
    }
    // A failed case shows the tape it left.
    if (HasFailure())
      for (const auto& l : fita->Linhas()) std::cerr << "fita: " << l.Texto << "\n";
    Global_Library.DefineDBXConnection(nullptr);
  }

  void SQLDBX(const std::string& sql) {
    TQuery q;
    q.DatabaseName = "DBXConnection";
    q.SQL.SetText(sql);
    q.ExecSQL();
  }
  std::string Cupom(int id, const std::string& coluna) {
    return server.scalar("SELECT coalesce(" + coluna +
                         "::text, '<nulo>') FROM norva_pdv.cupom WHERE id_cupom = " + std::to_string(id));
  }
  std::string Corpo(int id, TTipoEnvioNFCe tipo = teNFCE) {
    TNFCe c;
    c.id_NFCe = id;
    c.TipoEnvio = tipo;
    form->NFCe().gerarTX2NFCe(c, fita.get());
    return c.NFCe.Text();
  }
  std::vector<TPedidoStub> Pedidos(const std::string& fim) const {
    std::vector<TPedidoStub> r;
    for (const auto& p : stub.Pedidos()) {
      const std::string caminho = p.Alvo.substr(0, p.Alvo.find('?'));
      if (caminho.size() >= fim.size() && caminho.compare(caminho.size() - fim.size(), fim.size(), fim) == 0)
        r.push_back(p);
    }
    return r;
  }
  // The logged line (the log puts three blanks before every line it appends).
  // lp and xdg-open in front of PATH, each writing its arguments to the returned file; PATH
  // goes back when the test ends.
  std::filesystem::path GravaProgramas() {
    pasta = std::filesystem::temp_directory_path() / ("pdv_lp_" + server.name());
    std::filesystem::create_directories(pasta);
    const std::filesystem::path registro = pasta / "lp.log";
    for (const char* programa : {"lp", "xdg-open"}) {
      std::ofstream script(pasta / programa);
      script << "#!/bin/sh\necho " << programa << " \"$@\" >> '" << registro.string() << "'\n";
      script.close();
      std::filesystem::permissions(pasta / programa, std::filesystem::perms::owner_all);
    }
    pathAnterior = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (pasta.string() + ":" + pathAnterior).c_str(), 1);
    return registro;
  }
  // What the recorders wrote once `texto` is there (the viewer starts on its own).
  static std::string Gravado(const std::filesystem::path& registro, const std::string& texto) {
    std::string gravado = Arquivo(registro);
    for (int i = 0; i < 100 && gravado.find(texto) == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      gravado = Arquivo(registro);
    }
    return gravado;
  }
  std::filesystem::path pasta;
  std::string pathAnterior;

  bool NaFita(const std::string& texto, TColor cor) const {
    for (const auto& l : fita->Linhas())
      if (l.Texto == "   " + texto && l.Cor == cor) return true;
    return false;
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  TDatabase dbx{"DBXConnection"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  ComponentPtr<TF_eDoc> form;
  ComponentPtr<TRichEdit> fita;
};

TFormaEmissao Normal() { return {1, "Normal", ""}; }

// Cash with change (vPag = value + change, vTroco), an item of each ICMS family (000, 060,
// ST 010, base reduction 020, exemption 040 with the relieved ICMS), the customer's address and
// the server printer's line.
TEST_F(PDVTest, TheCashCouponsBodyCarriesTheChangeAndThePrinter) {
  EXPECT_EQ(Corpo(86901), Golden("nfce_dinheiro_troco.tx2"));
}

// Without the status label the environment comes from the server's NFC-e status ("1 -
// Produção": "P").
TEST_F(PDVTest, TheEnvironmentComesFromTheServerWithoutTheLabel) {
  form->lblAmbiente->SetCaption("");
  EXPECT_EQ(Corpo(86901), Golden("nfce_dinheiro_troco.tx2"));
  EXPECT_EQ(Pedidos("/nfce/status").size(), 1u);
}

// A meal-voucher card through the terminal: brand "ALELO" falls under "%ELO%" (06); the
// unidentified consumer writes no recipient lines.
TEST_F(PDVTest, TheTerminalCardOfAnUnidentifiedConsumer) { EXPECT_EQ(Corpo(86902), Golden("nfce_cartao_alelo.tx2")); }

// Homologation: the first item's and the identified buyer's homologation texts.
TEST_F(PDVTest, HomologationNamesTheFirstItemAndTheBuyer) {
  server.exec("UPDATE norva_pdv.parametros SET identificacao_ambiente_nfce = 2");
  const std::string corpo = Corpo(86901);
  EXPECT_NE(corpo.find("XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL\n"), std::string::npos);
  EXPECT_NE(corpo.find("XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL\n"),
            std::string::npos);
  EXPECT_NE(corpo.find("XPROD_I04=CARVÃO VEGETAL 5 KG\n"), std::string::npos);  // only the first item
}

// Layout 3.10: the change goes after "SALVAR"; no vTroco in the payment.
TEST_F(PDVTest, Layout310PutsTheChangeAfterSalvar) {
  server.exec("UPDATE norva_pdv.parametros SET versao_xml_nfce = '3.10', versao_xml = '3.10'");
  form->NFCe().setarParametrosEDocNFCe(1, tcDBE, 86901, oePDV);
  const std::string corpo = Corpo(86901);
  EXPECT_NE(corpo.find("SALVAR\nValorTroco=18.54\n"), std::string::npos);
  EXPECT_EQ(corpo.find("vTroco_YA09"), std::string::npos);
  EXPECT_NE(corpo.find("vPag_YA03=331.46\n"), std::string::npos);
}

// The model-55 coupon: its e-mail lines and the NF-e header.
TEST_F(PDVTest, TheModel55CouponWithItsEmail) { EXPECT_EQ(Corpo(86903, TeNFE), Golden("nfe_pdv_modelo55.tx2")); }

// A Simples company's item codes: the CSOSN and its credit, no CST.
TEST_F(PDVTest, SimplesItemsCarryTheirCSOSN) {
  server.exec("UPDATE norva_pdv.empresa SET regime_tributario = 1");
  server.exec(
      "UPDATE norva_pdv.cupom_item SET icms_cst = '101', icms_aliquota = 2.56, icms_valor = 1.66 "
      "WHERE id_cupom = 86902");
  const std::string corpo = Corpo(86902);
  EXPECT_NE(corpo.find("ORIG_N11=0\nCSOSN_N12A=101\nPCREDSN_N29=2.56\nVCREDICMSSN_N30=1.66\n"), std::string::npos);
  EXPECT_EQ(corpo.find("CST_N12="), std::string::npos);
  EXPECT_NE(corpo.find("VBC_W03=0.00\n"), std::string::npos);  // regime 1 without a CST 900 item
}

// The card brands in the order of their patterns.
TEST_F(PDVTest, CardBrandsFollowThePatternOrder) {
  const std::pair<const char*, const char*> casos[] = {
      {"ALELO REFEIÇÃO", "06"},     {"HIPERCARD", "07"},        {"HIPER", "17"},
      {"VISA ELECTRON", "01"},      {"AMERICAN EXPRESS", "03"}, {"TICKET", "27"},
      {"TICKET RESTAURANTE", "08"}, {"BANRICOMPRAS", "99"}};
  for (const auto& [nome, codigo] : casos) {
    server.exec(std::string("UPDATE norva_pdv.cartao_operadora SET descricao = '") + nome + "'");
    EXPECT_NE(Corpo(86902).find(std::string("tBand_YA06=") + codigo + "\n"), std::string::npos) << nome;
  }
}

TEST_F(PDVTest, ConsultAnswersBecomeSituations) {
  struct Caso {
    const char* resposta;
    const char* situacao;
  };
  const Caso casos[] = {
      {"1|K|100|Autorizado o uso|AUTORIZADA|||||1|1|", "A"},
      {"1|K|101|Cancelamento|cancelada|||||1|1|", "C"},
      {"1|K|301|Uso denegado|DENEGADA|||||1|1|", "G"},
      {"1|K|225|Rejeicao: falha no schema|REJEITADA|||||1|1|", "D"},
      {"1|K|204|Rejeicao: Duplicidade de NF-e|REJEITADA|||||1|1|", "P"},
      {"1|K|105|lote em processamento|RECEBIDA|||||1|1|", "P"},
      {"1|K||null|AUTORIZADA|||||1|1|", "A"},
      {"1|K||NULL|REGISTRADA|||||1|1|", "P"},
      {"1|K|999|Registrada|REGISTRADA|||||1|1|", "REGISTRADA"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(form->NFCe().lerRetornoConsultaNFCe(c.resposta, 86901).situacao, c.situacao) << c.resposta;
  const TRetornoManager r = form->NFCe().lerRetornoConsultaNFCe(
      "135|" + kChaveDinheiro + "|100|Autorizado|AUTORIZADA|S|a@b.c|||86901|1|77|<xml/>", 86901);
  EXPECT_EQ(r.digitoChaveAcesso, "5");
  EXPECT_EQ(r.protocoloCancelamento, "77");
  EXPECT_EQ(r.xmlDestinatario, "<xml/>");
  EXPECT_EQ(r.descricaoSituacao, "Autorizada");
}

TEST_F(PDVTest, ContingencyMarksRewriteTheAnswer) {
  struct Caso {
    const char* forma;
    const char* resposta;
    const char* situacao;
    const char* codigo;
  };
  const Caso casos[] = {
      {"FS-DA", "1|K|999|Registrada|REGISTRADA|||||1|1|", "REGISTRADA", "999"},
      {"DPEC", "1|K|124|DPEC recebido|RECEBIDA|||||1|1|", "RECEBIDA", "124"},
      {"OFFLINE", "1|K|999|x|REGISTRADA|||||1|1|", "R", "999"},
      {"FSDA", "1|K|1|x|ENVIADA|||||1|1|", "P", "1"},
      {"Contingencia Offline", "1|K|999|x|REGISTRADA|||||1|1|", "REGISTRADA", "999"},
      {"Normal", "1|K|100|Autorizado|AUTORIZADA|||||1|1|", "A", "100"},
  };
  for (const auto& c : casos) {
    const TRetornoManager r = form->NFCe().tratarRetornoContingenciaNFCe(c.resposta, c.forma, teNFCE, 86901);
    EXPECT_EQ(r.situacao, c.situacao) << c.forma;
    EXPECT_EQ(r.codigoRetorno, c.codigo) << c.forma;
    if (std::string(c.forma) != "Normal") {
      EXPECT_EQ(r.descricaoRetorno, std::string("NFCe emitida em Contingência ") + c.forma);
    }
  }
}

TEST_F(PDVTest, AuthorisationCodesGetTheirTexts) {
  stub.DefineDocumento(kChaveDinheiro, "135|" + kChaveDinheiro + "|150|Autorizado fora de prazo|AUTORIZADA|||||1|1|");
  EXPECT_EQ(form->NFCe().consultarChaveNFCe(kChaveDinheiro, 86901, teNFCE).descricaoRetorno,
            "Autorizado o uso da NFCe, Autorização Fora Do Prazo");
  stub.DefineDocumento(kChaveDinheiro, "135|" + kChaveDinheiro + "|100|Autorizado|AUTORIZADA|||||1|1|");
  EXPECT_EQ(form->NFCe().consultarChaveNFCe(kChaveDinheiro, 86901, teNFCE).descricaoRetorno,
            "Autorizado o uso da NFCe");
  EXPECT_EQ(form->NFCe().consultarChaveNFCe(kChaveDinheiro, 86901, TeNFE).descricaoRetorno, "Autorizado o uso da NFe");
}

TEST_F(PDVTest, RemoverCDATATakesTheMarkersOff) {
  const std::pair<std::string, std::string> casos[] = {
      {"<![CDATA[<nfeProc/>]]>", "<nfeProc/>"},
      {"<![cdata[<nfeProc/>\\\\linedelimiter]]>", "<nfeProc/>"},
      {"<nfeProc/>", "<nfeProc/>"},
      {"", ""},
  };
  for (const auto& [entrada, saida] : casos) EXPECT_EQ(TOperacoesNFCe::removerCDATA(entrada), saida) << entrada;
}

TEST_F(PDVTest, StatusAnswerAndModes) {
  TStatusNFCe s = TOperacoesNFCe::ValidarStatusNFCe(
      "AMBIENTE=2 - Homologação|MODOATUAL=FSDA|NORMAL=107 |Serviço em Operação|[Estatística]");
  EXPECT_EQ(s.Ambiente, "2 - Homologação");
  EXPECT_EQ(s.Modo, 1);
  EXPECT_EQ(s.SitSefaz, "Serviço em Operação");
  s = TOperacoesNFCe::ValidarStatusNFCe("AMBIENTE=1|MODOATUAL=NORMAL|SCAN=Inativo|NORMAL=107 |ok|[Estatística]");
  EXPECT_EQ(s.Modo, 0);  // "NORMAL" is not "Normal": the mode stays as it was
  for (const auto& [modo, enviado] : std::vector<std::pair<std::string, std::string>>{
           {"1", "modo=1"}, {"5", "modo=FSDA"}, {"9", "modo=10"}, {"3", "modo="}}) {
    stub.LimpaPedidos();
    form->NFCe().SetarModoManagerNFCe(modo);
    const auto pedidos = Pedidos("/nfce/modo");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Alvo, "/ManagerAPIWeb/nfce/modo?" + enviado) << modo;
  }
}

// The service status and whether the server runs; the contingency reasons after the items the
// combo already has, none picked.
TEST_F(PDVTest, StatusServerAndContingencyReasons) {
  const TStatusNFCe s = form->NFCe().ConsultarStatusNFCe(fita.get());
  EXPECT_EQ(s.Ambiente, "1 - Produção");
  EXPECT_EQ(s.SitSefaz, "Serviço em Operação");
  EXPECT_TRUE(form->NFCe().verificarManagerAtivoNFCe());
  stub.DefineResposta("/nfce/modo", "EXCEPTION|EspdManNFCeException|Serviço parado");
  EXPECT_FALSE(form->NFCe().verificarManagerAtivoNFCe());

  ComponentPtr<TComboBox> combo = MakeComponent<TComboBox>(nullptr);
  TStringList itens;
  itens.Add("Outro motivo");
  combo->SetItems(itens);
  combo->SetItemIndex(0);
  form->NFCe().CarregarMotivosContingenciaNFCe(combo.get());
  ASSERT_EQ(combo->Items().Count(), 3);
  EXPECT_EQ(combo->Items()[1], "Sem comunicação com a SEFAZ");
  EXPECT_EQ(combo->Items()[2], "Queda da internet do caixa");
  EXPECT_EQ(combo->ItemIndex(), -1);
}

// A send outside typing, a contingency without reason and automatic numbering post nothing.
TEST_F(PDVTest, RefusedSendsPostNothing) {
  ui.ExpectMessageContaining("Somente é permitido enviar NFCe em Digitação!").Answer(mrOk);
  EXPECT_THROW(form->NFCe().EnviarNFCe(86905, fita.get(), Normal(), teNFCE), EAbort);
  ui.ExpectMessage("Atenção! Informe o motivo da Contingência para prosseguir! ").Answer(mrOk);
  EXPECT_THROW(form->NFCe().EnviarNFCe(86901, fita.get(), TFormaEmissao{9, "OFFLINE", "  "}, teNFCE), EAbort);
  stub.DefineConfiguracao("NumeroAutomatico=1");
  const std::string lote = server.scalar("SELECT last_value FROM norva_pdv.sq_numero_lote_nfce");
  EXPECT_FALSE(form->NFCe().EnviarNFCe(86901, fita.get(), Normal(), teNFCE));
  EXPECT_TRUE(Pedidos("/envia").empty());
  EXPECT_EQ(server.scalar("SELECT last_value FROM norva_pdv.sq_numero_lote_nfce"), lote);
  ui.Verify();
}

// The authorised send: the batch's text, the key's consult, the situation, protocol, XML and
// the first print; the tape's green line and its copy in the coupon row.
TEST_F(PDVTest, AnAuthorisedSend) {
  stub.DefineConfiguracao("NumeroAutomatico=0");
  stub.DefineDocumento(kChaveDinheiro, "152260000869011|" + kChaveDinheiro +
                                           "|100|Autorizado o uso da NF-e|AUTORIZADA|N||||86901|1||<![CDATA[" +
                                           XmlProcessado(kChaveDinheiro) + "]]>");
  EXPECT_TRUE(form->NFCe().EnviarNFCe(86901, fita.get(), Normal(), teNFCE));
  const auto envios = Pedidos("/nfce/envia");
  ASSERT_EQ(envios.size(), 1u);
  const std::string texto = envios[0].Campos.at("arquivo");
  EXPECT_EQ(texto.rfind("Formato=tx2\nNumLote=", 0), 0u);
  EXPECT_EQ(texto.find("ignorarmodo"), std::string::npos);
  EXPECT_EQ(Cupom(86901, "situacao"), "A");
  EXPECT_EQ(Cupom(86901, "numero_protocolo"), "152260000869011");
  EXPECT_EQ(Cupom(86901, "xml_sefaz"), XmlProcessado(kChaveDinheiro));
  EXPECT_EQ(Cupom(86901, "txt2"), texto);
  EXPECT_TRUE(NaFita("   Autorizado o uso da NFCe", clGreen));
  EXPECT_NE(Cupom(86901, "log_operacao_venda").find("Início do Envio da NFCe a SEFAZ"), std::string::npos);
  EXPECT_EQ(Pedidos("/nfce/imprime").size(), 0u);  // the server printer prints the first copy itself
}

// Key digit 35 "9" with the normal form asks the server to ignore its mode; with form 9 not.
TEST_F(PDVTest, AnOfflineKeyIgnoresTheServersMode) {
  stub.DefineConfiguracao("NumeroAutomatico=0");
  for (const auto& [forma, ignora] : std::vector<std::pair<TFormaEmissao, bool>>{
           {Normal(), true}, {TFormaEmissao{9, "OFFLINE", "Sem internet"}, false}}) {
    server.exec("UPDATE norva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 86905");
    stub.LimpaPedidos();
    form->NFCe().EnviarNFCe(86905, fita.get(), forma, teNFCE);
    const auto envios = Pedidos("/nfce/envia");
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(envios[0].Campos.at("arquivo").find("ignorarmodo=true") != std::string::npos, ignora) << forma.codigo;
  }
  // The offline form's REGISTRADA answer: back in typing, logged green as a contingency issue.
  stub.DefineDocumento(kChaveOffline, "|" + kChaveOffline + "|999|Registrada em contingencia|REGISTRADA|||||86905|1|");
  server.exec("UPDATE norva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 86905");
  EXPECT_TRUE(form->NFCe().EnviarNFCe(86905, fita.get(), TFormaEmissao{9, "OFFLINE", "Sem internet"}, teNFCE));
  EXPECT_EQ(Cupom(86905, "situacao"), "D");
  EXPECT_TRUE(NaFita("   NFCe emitida em Contingência OFFLINE", clGreen));
}

// Each answer situation and what it does to the coupon (and to the server's document).
TEST_F(PDVTest, AnswerSituationsMoveTheCoupon) {
  const std::pair<const char*, const char*> casos[] = {{"P", "P"},        {"R", "D"},          {"ENVIADA", "D"},
                                                       {"RECEBIDA", "D"}, {"REGISTRADA", "D"}, {"", "D"},
                                                       {"C", "X"},        {"D", "D"}};
  for (const auto& [situacao, cupom] : casos) {
    server.exec("UPDATE norva_pdv.cupom SET situacao = 'X' WHERE id_cupom = 86905");
    stub.LimpaPedidos();
    TRetornoManager r;
    r.id_documento = 86905;
    r.chaveAcesso = kChaveOffline;
    r.situacao = situacao;
    form->NFCe().atualizarSituacaoNFCe(r, fita.get(), teNFCE);
    EXPECT_EQ(Cupom(86905, "situacao"), cupom) << situacao;
    EXPECT_EQ(Pedidos("/nfce/descarta").size(), std::string(situacao) == "D" ? 1u : 0u) << situacao;
  }
}

TEST_F(PDVTest, DeniedWritesTheAuthorisationThenG) {
  TRetornoManager r =
      form->NFCe().lerRetornoConsultaNFCe("301990|" + kChaveDinheiro + "|301|Uso denegado|DENEGADA||||||1|", 86901);
  form->NFCe().atualizarSituacaoNFCe(r, fita.get(), teNFCE);
  EXPECT_EQ(Cupom(86901, "situacao"), "G");
  EXPECT_EQ(Cupom(86901, "numero_protocolo"), "301990");
}

// Cancellation: after the cash closing the coupon stays "A"; a server that does not confirm
// rolls the row back; a confirmed one commits "C" with the protocol.
TEST_F(PDVTest, CancellationHoldsItsTransaction) {
  ui.ExpectMessage(
        "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
        "\"Autorizada\"!")
      .Answer(mrOk);
  form->NFCe().CancelarNFCe(86905, kChaveOffline, "Cliente desistiu da compra", fita.get(), "CAIXA01", teNFCE);
  EXPECT_EQ(Cupom(86905, "situacao"), "P");
  server.exec("UPDATE norva_pdv.cupom SET criacao_data = localtimestamp(0) - interval '2 day' WHERE id_cupom = 86904");
  ui.ExpectMessageContaining("Fechamento de caixa já realizado.").Answer(mrOk);
  EXPECT_THROW(
      form->NFCe().CancelarNFCe(86904, kChaveAutorizada, "Cliente desistiu da compra", fita.get(), "CAIXA01", teNFCE),
      EAbort);
  EXPECT_EQ(Cupom(86904, "situacao"), "A");
  EXPECT_TRUE(Pedidos("/cancela").empty());

  server.exec("UPDATE norva_pdv.cupom SET criacao_data = localtimestamp(0) WHERE id_cupom = 86904");
  stub.DefineResposta("/nfce/cancela", "|573|Rejeicao: prazo de cancelamento superior");
  stub.DefineDocumento(kChaveAutorizada, "1|" + kChaveAutorizada + "|100|Autorizado|AUTORIZADA|||||86904|1|");
  form->NFCe().CancelarNFCe(86904, kChaveAutorizada, "Cliente desistiu da compra", fita.get(), "CAIXA01", teNFCE);
  EXPECT_EQ(Cupom(86904, "situacao"), "A");
  EXPECT_TRUE(NaFita("   Rejeicao: prazo de cancelamento superior", clRed));

  stub.DefineResposta("/nfce/cancela", "152260000869099|135|Evento registrado");
  stub.DefineDocumento(kChaveAutorizada,
                       "1|" + kChaveAutorizada + "|101|Cancelamento homologado|CANCELADA|||||86904|1|152260000869099");
  form->NFCe().CancelarNFCe(86904, kChaveAutorizada, "Troca: pedido & cupom duplicados", fita.get(), "CAIXA01", teNFCE);
  EXPECT_EQ(Cupom(86904, "situacao"), "C");
  EXPECT_EQ(Cupom(86904, "cancelamento_protocolo"), "152260000869099");
  EXPECT_EQ(Cupom(86904, "situacao_ws_offline"), "P");
  const auto cancela = Pedidos("/nfce/cancela");
  ASSERT_FALSE(cancela.empty());
  // The typed justification is one field, whatever it holds.
  EXPECT_EQ(cancela.back().Campos.at("Justificativa"), "Troca: pedido & cupom duplicados");
  EXPECT_EQ(Cupom(86904, "cancelamento_motivo"), "Troca: pedido & cupom duplicados");
  ui.Verify();
}

// A hostile server's answers about a coupon: none authorises or cancels it, and each leaves a
// red line on the tape saying what was refused. The send leaves the coupon in processing (as
// the send set it); the cancellation rolls back and the coupon stays authorised.
TEST_F(PDVTest, HostileAnswersChangeNoCoupon) {
  const std::string outra = "52261203487152000159650010000999991000999990";
  std::string ninho;
  for (int i = 0; i < 20000; ++i) ninho += "<a>";
  for (int i = 0; i < 20000; ++i) ninho += "</a>";
  // "@" stands for the coupon's key, "$" for the situation word the case is about.
  const struct {
    const char* caso;
    std::string linha;
    bool cancela;  // the case is also a cancellation's
    const char* mensagem;
  } casos[] = {
      {"other key", "152260000869011|" + outra + "|100|Autorizado|$|N||||86901|1||", true, "outra chave de acesso"},
      {"code 0", "152260000869011|@|0|Autorizado|$|N||||86901|1||", false, "código de retorno 0"},
      {"no protocol", "|@|100|Autorizado|$|N||||86901|1||", false, "número do protocolo"},
      {"garbage XML", "152260000869011|@|100|Autorizado|$|N||||86901|1||<![CDATA[<nfeProc><NFe></nfeProc>]]>", true,
       "XML do retorno"},
      {"a nest", "152260000869011|@|100|Autorizado|$|N||||86901|1||<![CDATA[<nfeProc>" + ninho + "</nfeProc>]]>", true,
       "XML do retorno"},
      {"bad date", "152260000869011|@|100|Autorizado|$|N|||31/02/2026 10:15:42|86901|1||", false, "autorizada"},
  };
  const auto Linha = [](std::string texto, const std::string& chave, const std::string& situacao) {
    if (const auto p = texto.find('@'); p != std::string::npos) texto.replace(p, 1, chave);
    if (const auto p = texto.find('$'); p != std::string::npos) texto.replace(p, 1, situacao);
    return texto;
  };
  const auto Avisado = [&](const char* trecho) {
    for (const auto& l : fita->Linhas())
      if (l.Cor == clRed && l.Texto.find(trecho) != std::string::npos) return l.Texto.size() < 4000;
    return false;
  };
  stub.DefineConfiguracao("NumeroAutomatico=0");
  stub.DefineResposta("/nfce/cancela", "152260000869099|135|Evento registrado");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    fita->Limpa();
    stub.DefineDocumento(kChaveDinheiro, Linha(c.linha, kChaveDinheiro, "AUTORIZADA"));
    form->NFCe().EnviarNFCe(86901, fita.get(), Normal(), teNFCE);
    EXPECT_EQ(Cupom(86901, "situacao"), "P");
    EXPECT_EQ(Cupom(86901, "numero_protocolo"), "<nulo>");
    EXPECT_TRUE(Avisado(c.mensagem));
    server.exec("UPDATE norva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 86901");
    if (!c.cancela) continue;
    fita->Limpa();
    stub.DefineDocumento(kChaveAutorizada, Linha(c.linha, kChaveAutorizada, "CANCELADA"));
    ui.ExpectMessageContaining("Ocorreu um erro durante o cancelamento do Cupom!").Answer(mrOk);
    EXPECT_THROW(
        form->NFCe().CancelarNFCe(86904, kChaveAutorizada, "Cliente desistiu da compra", fita.get(), "CAIXA01", teNFCE),
        EAbort);
    ui.Verify();
    EXPECT_EQ(Cupom(86904, "situacao"), "A");
    EXPECT_EQ(Cupom(86904, "cancelamento_protocolo"), "<nulo>");
    EXPECT_TRUE(Avisado(c.mensagem));
  }
  ui.Verify();
}

TEST_F(PDVTest, VoidingRaisesRejectionsWhenAsked) {
  for (const char* resposta :
       {"0|102|Inutilizacao de numero homologado", "0|241|REJEIÇÃO: Um numero da faixa ja foi utilizado"}) {
    stub.DefineResposta("/nfce/inutiliza", resposta);
    const TRetornoManager r = form->NFCe().InutilizarNFCe("1", "86910", "86912", "Falha na impressora", false, teNFCE);
    EXPECT_EQ(r.retorno_completo, resposta);
    try {
      form->NFCe().InutilizarNFCe("1", "86910", "86912", "Falha na impressora", true, teNFCE);
      ADD_FAILURE() << resposta;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string(resposta).substr(std::string(resposta).find('|', 2) + 1));
    }
  }
}

// Printing by the PDV's print form: the server printer's second copy, the print manager's
// post, the local PDF fetched and handed to a recording lp, the preview through the NF-e path.
TEST_F(PDVTest, PrintingFollowsThePDVsForm) {
  form->NFCe().ImprimirNFCe(kChaveAutorizada, fita.get());
  auto impressao = Pedidos("/nfce/imprime");
  ASSERT_EQ(impressao.size(), 1u);
  EXPECT_EQ(impressao[0].Alvo, "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + kChaveAutorizada +
                                   "&Url=0&ModoImpressao=impressora&Impressora=CAIXA%2001&quantidade=1"
                                   "&TextoLivre=SEGUNDA%20VIA");
  EXPECT_EQ(form->NFCe().ImprimirNFe_NFCeManagerEdoc("86904", kChaveAutorizada, teNFCE, "I"), "");
  EXPECT_EQ(Pedidos("/nfce/imprime").size(), 1u);  // the first copy is the server's own

  server.exec("UPDATE norva_pdv.pdv SET forma_impressao = 'P' WHERE sequencial_pdv = 86901");
  form->NFCe().setarParametrosEDocNFCe(1, tcDBE, 86901, oePDV);
  form->NFCe().ImprimirNFCe(kChaveAutorizada, fita.get());
  const auto gerenciador = Pedidos("/printmanager");
  ASSERT_EQ(gerenciador.size(), 1u);
  EXPECT_EQ(gerenciador[0].Campos.at("chave"), kChaveAutorizada);
  EXPECT_EQ(gerenciador[0].Campos.at("Visao"), "TspdNFCe");
  EXPECT_EQ(gerenciador[0].Campos.at("cnpj"), "03487152000159");
  EXPECT_EQ(gerenciador[0].Campos.at("grupo"), "SERRADOURADA");

  const std::filesystem::path registro = GravaProgramas();
  server.exec("UPDATE norva_pdv.pdv SET forma_impressao = 'L' WHERE sequencial_pdv = 86901");
  form->NFCe().setarParametrosEDocNFCe(1, tcDBE, 86901, oePDV);
  stub.LimpaPedidos();
  form->NFCe().ImprimirNFCe(kChaveAutorizada, fita.get());
  form->NFCe().PreviewNFCe(kChaveAutorizada, fita.get());
  const std::string gravado = Gravado(registro, "xdg-open ");
  EXPECT_NE(gravado.find("lp "), std::string::npos) << gravado;
  EXPECT_NE(gravado.find("xdg-open "), std::string::npos) << gravado;
  EXPECT_NE(gravado.find(kChaveAutorizada + ".pdf"), std::string::npos) << gravado;
  ASSERT_GE(stub.Pedidos().size(), 2u);
  EXPECT_EQ(Pedidos("/nfce/imprime")[0].Alvo,
            "/ManagerAPIWeb/nfce/imprime?chavenota=" + kChaveAutorizada + "&url=1&TextoLivre=SEGUNDA%20VIA");
  EXPECT_EQ(Pedidos("/nfe/imprime")[0].Alvo,
            "/ManagerAPIWeb/nfe/imprime?chavenota=" + kChaveAutorizada + "&url=1&ModoImpressao=PDF");
  std::filesystem::remove(std::filesystem::path(TF_eDoc::GetNomeDiretorioTemp()) / (kChaveAutorizada + ".pdf"));
}

// The model-55 road: the NF-e paths and batch sequence (a new number per batch), the outcome
// line and the first print through the NF-e's PDF.
TEST_F(PDVTest, TheModel55SendTakesTheNFePaths) {
  const std::filesystem::path registro = GravaProgramas();
  stub.DefineConfiguracao("NumeroAutomatico=0");
  const double lote = form->NFCe().GerarNFCeNumeroLote(TeNFE);
  EXPECT_EQ(form->NFCe().GerarNFCeNumeroLote(TeNFE), lote + 1);
  stub.DefineDocumento(kChave55, "152260000869031|" + kChave55 +
                                     "|100|Autorizado o uso da NF-e|AUTORIZADA|S|"
                                     "compras@brasaviva.com.br|||86903|2||");
  EXPECT_TRUE(form->NFCe().EnviarNFCe(86903, fita.get(), Normal(), TeNFE));
  const auto envios = Pedidos("/nfe/envia");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_NE(envios[0].Campos.at("arquivo").find("NumLote=" + FloatToStr(lote + 2) + "\n"), std::string::npos);
  EXPECT_TRUE(Pedidos("/nfce/envia").empty());
  EXPECT_EQ(Cupom(86903, "situacao"), "A");
  EXPECT_TRUE(NaFita("   Autorizado o uso da NFe", clGreen));
  EXPECT_NE(Gravado(registro, "xdg-open ").find(kChave55 + ".pdf"), std::string::npos);
  std::filesystem::remove(std::filesystem::path(TF_eDoc::GetNomeDiretorioTemp()) / (kChave55 + ".pdf"));
}

// A late or stand-by rejection clears the coupon's offline resolve mark; other answers leave it.
TEST_F(PDVTest, LateRejectionsClearTheOfflineMark) {
  for (const auto& [resposta, marca] :
       std::vector<std::pair<std::string, std::string>>{{"Rejeicao: Data-Hora de Emissao atrasada", "0"},
                                                        {"EXCEPTION|espdmannfcestandbyexception|stand-by", "0"},
                                                        {"Rejeicao: CNPJ invalido", "1"}}) {
    server.exec("UPDATE norva_pdv.cupom SET resolver_contingencia_offline = 1 WHERE id_cupom = 86905");
    form->NFCe().TratarRejeicaoManagerNFCe(resposta, 86905);
    EXPECT_EQ(Cupom(86905, "resolver_contingencia_offline"), marca) << resposta;
  }
  stub.DefineDocumento(kChaveOffline, "1|" + kChaveOffline + "|999|Registrada|REGISTRADA|||||86905|1|");
  EXPECT_EQ(form->NFCe().ConsultarNFCe(86905, kChaveOffline, fita.get(), teNFCE).situacao, "REGISTRADA");
  EXPECT_TRUE(NaFita("Término da Consulta.", clBlack));
}

// The emission type goes to the active PDVs only; the log gives the changing PDV its reason
// and the other active online ones the cut text, each row its own key.
TEST_F(PDVTest, EmissionTypeOnActivePDVsAndItsLog) {
  form->NFCe().AtualizarTipoEmissaoPDVs("9", tcDBE, 1, "Queda da internet do caixa",
                                        EncodeDateTime(2026, 12, 19, 9, 30, 0, 0));
  EXPECT_EQ(
      server.scalar(
          "SELECT string_agg(sequencial_pdv || ':' || tipo_emissao, ',' ORDER BY sequencial_pdv) FROM norva_pdv.pdv"),
      "86901:9,86902:9,86903:1");
  EXPECT_EQ(server.scalar("SELECT contingencia_data::text FROM norva_pdv.pdv WHERE sequencial_pdv = 86901"),
            "2026-12-19 09:30:00");
  server.exec("UPDATE norva_pdv.pdv SET modo_integracao = 'ONLINE' WHERE sequencial_pdv = 86902");
  const std::string motivo(300, 'x');
  form->NFCe().InserirLogTipoEmissao(86901, 9, 17, 1, motivo, "CAIXA01", "OFFLINE", tcDBE);
  EXPECT_EQ(server.scalar("SELECT count(DISTINCT id_pdv_log_tipo_emissao) FROM norva_pdv.pdv_log_tipo_emissao"), "2");
  EXPECT_EQ(server.scalar("SELECT motivo FROM norva_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv = 86901"),
            motivo.substr(0, 256));
  EXPECT_EQ(
      server.scalar("SELECT motivo FROM norva_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv = 86902"),
      ("Tipo Emissão Alterado pelo PDV:  86901 Motivo: " + motivo).substr(0, 257));  // 256 letters, "ã" in two bytes
}

// A payment code 17 before its day stops the send silently: nothing posted, the red line on
// the form's log, the coupon back in typing.
TEST_F(PDVTest, PaymentCode17BeforeItsDayPostsNothing) {
  stub.DefineConfiguracao("NumeroAutomatico=0");
  server.exec("UPDATE norva_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '17' WHERE id_forma_pagamento = 86901");
  server.exec(
      "UPDATE norva_pdv.nota_tecnica_vigencia SET data_vigencia = DATE '2099-01-01' "
      "WHERE modelo = '65' AND versao = '1'");
  EXPECT_THROW(form->NFCe().EnviarNFCe(86901, fita.get(), Normal(), teNFCE), EAbort);
  EXPECT_TRUE(Pedidos("/envia").empty());
  EXPECT_EQ(Cupom(86901, "situacao"), "D");
  bool vermelha = false;
  for (const auto& l : form->Log.Linhas())
    vermelha = vermelha || (l.Cor == clRed && l.Texto ==
                                                  "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) "
                                                  "só estarão válidos a partir do dia 01/01/2099 para o "
                                                  "ambiente de Produção.");
  EXPECT_TRUE(vermelha);
}

// Resolve: a situation outside the list asks nothing; a stand-by or unknown handle keeps the
// server's document (no discard) and puts the coupon back in typing; another failure discards.
TEST_F(PDVTest, ResolveRefusesAndRecovers) {
  stub.DefineDocumento(kChaveOffline, "|" + kChaveOffline + "|100|Autorizado|AUTORIZADA|||||86905|1|");
  EXPECT_EQ(form->NFCe().ResolverNFCe(86905, kChaveOffline, fita.get(), teNFCE), "");
  EXPECT_TRUE(Pedidos("/resolve").empty());
  EXPECT_TRUE(
      NaFita("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser "
             "resolvidos!",
             clBlack));
  stub.DefineDocumento(kChaveOffline, "|" + kChaveOffline + "|999|Registrada|REGISTRADA|||||86905|1|");
  struct Caso {
    const char* resposta;
    bool descarta;
  };
  for (const Caso& c : {Caso{"EXCEPTION|EspdManNFCeStandByException|Servidor em stand-by", false},
                        Caso{"EXCEPTION|EspdManNFCeHandleNotFoundException|Handle não encontrado", false},
                        Caso{"EXCEPTION|EspdManNFCeException|Falha de schema", true}}) {
    server.exec("UPDATE norva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 86905");
    stub.LimpaPedidos();
    stub.DefineResposta("/nfce/resolve", c.resposta);
    form->NFCe().ResolverNFCe(86905, kChaveOffline, fita.get(), teNFCE);
    EXPECT_EQ(Cupom(86905, "situacao"), "D") << c.resposta;
    EXPECT_EQ(Pedidos("/nfce/descarta").size(), c.descarta ? 1u : 0u) << c.resposta;
  }
  EXPECT_TRUE(form->NFCe().exceptionStandBy);
}

// Reconcile against the server's situation.
TEST_F(PDVTest, ReconcileFollowsTheServer) {
  // Authorised on the server while the coupon is in processing.
  stub.DefineDocumento(kChaveOffline, "152260000869052|" + kChaveOffline + "|100|Autorizado|AUTORIZADA|||||86905|1|");
  EXPECT_TRUE(form->NFCe().ReenviarNFCe(86905, fita.get(), Normal(), "CAIXA01", teNFCE, 0));
  EXPECT_EQ(Cupom(86905, "situacao"), "A");
  EXPECT_EQ(Cupom(86905, "numero_protocolo"), "152260000869052");
  // Cancelled on the server.
  stub.DefineDocumento(kChaveAutorizada,
                       "1|" + kChaveAutorizada + "|101|Cancelado|CANCELADA|||19/12/2026 09:10:00||86904|1|");
  EXPECT_FALSE(form->NFCe().ReenviarNFCe(86904, fita.get(), Normal(), "CAIXA01", teNFCE, 0));
  EXPECT_EQ(Cupom(86904, "situacao"), "C");
  EXPECT_EQ(Cupom(86904, "cancelamento_motivo"), "Cancelamento da NFCe");
  EXPECT_EQ(Cupom(86904, "cancelamento_data"), "2026-12-19 09:10:00");
  // Unknown key: an ignored coupon not yet voided becomes "B"; a coupon in typing is sent again.
  server.exec("UPDATE norva_pdv.cupom SET situacao = 'I', situacao_cupom_ignorado = 'N' WHERE id_cupom = 86901");
  EXPECT_FALSE(form->NFCe().ReenviarNFCe(86901, fita.get(), Normal(), "CAIXA01", teNFCE, 0));
  EXPECT_EQ(Cupom(86901, "situacao"), "B");
  EXPECT_TRUE(Pedidos("/nfce/envia").empty());
  stub.DefineConfiguracao("NumeroAutomatico=0");
  EXPECT_FALSE(form->NFCe().ReenviarNFCe(86902, fita.get(), Normal(), "CAIXA01", teNFCE, 0));
  EXPECT_EQ(Pedidos("/nfce/envia").size(), 1u);
}

// The e-mail: nothing without addresses; a refused one is not reported as sent.
TEST_F(PDVTest, EmailIsReportedAsTheServerAnswered) {
  form->NFCe().EnviarEmailNFCe(86904, "", kChaveAutorizada, fita.get(), teNFCE);
  EXPECT_TRUE(Pedidos("/email").empty());
  form->NFCe().EnviarEmailNFCe(86904, "ana@brasaviva.com.br", kChaveAutorizada, fita.get(), teNFCE);
  const auto email = Pedidos("/nfce/email");
  ASSERT_EQ(email.size(), 1u);
  EXPECT_EQ(email[0].Campos.at("EmailDestinatario"), "ana@brasaviva.com.br");
  EXPECT_EQ(email[0].Campos.at("ChaveNota"), kChaveAutorizada);
  EXPECT_TRUE(NaFita("   E-mail enviado para: ana@brasaviva.com.br", clBlack));
  stub.DefineResposta("/nfce/email", "EXCEPTION|EspdManNFCeException|Servidor de e-mail indisponível");
  form->NFCe().EnviarEmailNFCe(86904, "ana@brasaviva.com.br", kChaveAutorizada, fita.get(), teNFCE);
  EXPECT_TRUE(NaFita("   E-mail não enviado para: ana@brasaviva.com.br", clBlack));
}

TEST_F(PDVTest, TheAuthorisedXmlOrItsAbsence) {
  form->NFCe().RecuperarXMLNFCe(kChaveAutorizada, fita.get(), 86904, teNFCE);
  EXPECT_TRUE(NaFita("  Não foi possível recuperar o xml.", clBlack));
  // The stub answers the key's XML consult with the key's line.
  stub.DefineDocumento(kChaveAutorizada, "<![CDATA[<nfeProc versao=\"4.00\"/>]]>");
  ui.ExpectMessage("Deseja visualizar o arquivo XML referente ao cupom nº 86904?").Answer(mrNo);
  form->NFCe().RecuperarXMLNFCe(kChaveAutorizada, fita.get(), 86904, teNFCE);
  const auto arquivo = std::filesystem::path(TF_eDoc::GetNomeDiretorioTemp()) / (kChaveAutorizada + ".xml");
  EXPECT_EQ(Arquivo(arquivo), "<nfeProc versao=\"4.00\"/>");
  std::filesystem::remove(arquivo);
  ui.Verify();
}

// With tcBDE the coupon statements run on "Data_Base": the point-of-sale connection is not
// opened.
TEST_F(PDVTest, TheBDEConnectionRunsOnDataBase) {
  Global_Library.DefineDBXConnection(nullptr);
  dbx.Close();
  form->NFCe().setarParametrosEDocNFCe(1, tcBDE, 86901, oePDV);
  form->NFCe().setarNFCeProcessamento(86902);
  EXPECT_EQ(Cupom(86902, "situacao"), "P");
  EXPECT_FALSE(dbx.Connected());
}

// The log: the stored copy is the tape before the new line; "Gravar" from the manager
// appends the tape to what the row holds; without a tape the line goes to the send log.
TEST_F(PDVTest, TheLogKeepsTheTapeBeforeEachLine) {
  form->NFCe().RegistrarLogNFCe("primeira", fita.get(), 86901);
  form->NFCe().RegistrarLogNFCe("segunda", fita.get(), 86901);
  EXPECT_EQ(Cupom(86901, "log_operacao_venda"), "   primeira");
  form->NFCe().RegistrarLogNFCe("sem fita", nullptr, 86901);
  EXPECT_EQ(Cupom(86901, "log_operacao_envio"), "sem fita");
  form->NFCe().fOrigemEnvioNota = oeGerenciadoreDOC;
  form->NFCe().RegistrarLogNFCe("terceira", fita.get(), 86901);
  EXPECT_EQ(Cupom(86901, "log_operacao_venda"), "   primeira");
  form->NFCe().RegistrarLogNFCe("Gravar", fita.get(), 86901);
  EXPECT_EQ(Cupom(86901, "log_operacao_venda"), "   primeira\n   primeira\n   segunda\n   terceira");
}

// CF-e SAT through the SAT stub at the PDV's address.
class CFeTest : public PDVTest {
protected:
  CFeTest() {
    sat.Start();
    server.exec("UPDATE norva_pdv.pdv SET sat_ip = '127.0.0.1', sat_porta = " + std::to_string(sat.Porta()) +
                ", sat_serie = '900123456', sat_versao = '0.07', sat_id_modelo_documento = 59, "
                "sat_sign_ac = 'SGR-SAT' WHERE sequencial_pdv = 86901");
    server.exec(
        "INSERT INTO norva_pdv.parametro_empresa (codigo_empresa, cnpj_software_house) "
        "VALUES (1, '16716114000172') ON CONFLICT DO NOTHING");
    server.exec("UPDATE norva_pdv.cupom SET cpf = '00000000000', situacao = 'P' WHERE id_cupom = 86902");
  }
  TDocumentServerStub sat;
};

TEST_F(CFeTest, ARejectedSendStaysInProcessing) {
  sat.DefineResposta("/nfce/envia", "0|" + kChaveCartao + "|06010|Rejeicao: CNPJ do emitente invalido");
  server.exec("UPDATE norva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 86902");
  const TRetornoManager r = form->NFCe().EnviarCFeSAT(86902, fita.get(), Normal(), TeCFE);
  EXPECT_NE(r.descricaoRetorno.find("06010"), std::string::npos);
  EXPECT_EQ(Cupom(86902, "situacao"), "P");
  EXPECT_TRUE(NaFita("   " + r.descricaoRetorno, clRed));
  EXPECT_TRUE(NaFita("Término do Envio da CFe ao SAT", clBlack));
}

TEST_F(CFeTest, ReconcileSendsAnUnknownCouponAgain) {
  sat.DefineDocumento("86902", "Nenhum registro foi encontrado");
  sat.DefineResposta("/nfce/envia", "0|" + kChaveCartao + "|06010|Rejeicao");
  EXPECT_FALSE(form->NFCe().ReenviarCFe(86902, fita.get(), Normal(), "CAIXA01", TeCFE));
  EXPECT_EQ(Pedidos("/nfce/envia").size(), 0u);  // not the document server's
  bool enviou = false;
  for (const auto& p : sat.Pedidos()) enviou = enviou || p.Alvo.find("/nfce/envia") != std::string::npos;
  EXPECT_TRUE(enviou);
  EXPECT_EQ(Cupom(86902, "situacao"), "P");  // typed again, then back in processing for the new send
}

TEST_F(CFeTest, ReconcileBringsACancelledCouponInLine) {
  server.exec("UPDATE norva_pdv.cupom SET situacao = 'A' WHERE id_cupom = 86902");
  sat.DefineDocumento("86902", kChaveCartao + "|x|07000|y|2026-12-19|08:00:00|86902|a|b|Cancelado");
  EXPECT_TRUE(form->NFCe().ReenviarCFe(86902, fita.get(), Normal(), "CAIXA01", TeCFE));
  EXPECT_EQ(Cupom(86902, "situacao"), "C");
  EXPECT_TRUE(NaFita("Atualização realizada!", clBlack));
}

TEST_F(CFeTest, CancellationAfterTheClosingIsRefused) {
  server.exec(
      "UPDATE norva_pdv.cupom SET situacao = 'A', criacao_data = localtimestamp(0) - interval '2 day' "
      "WHERE id_cupom = 86902");
  ui.ExpectMessageContaining("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.")
      .Answer(mrOk);
  EXPECT_THROW(form->NFCe().CancelarCFe(86902, kChaveCartao, "Desistência", fita.get(), "CAIXA01", TeCFE), EAbort);
  EXPECT_EQ(Cupom(86902, "situacao"), "A");
  server.exec("UPDATE norva_pdv.cupom SET criacao_data = localtimestamp(0) WHERE id_cupom = 86902");
  sat.DefineResposta("/nfce/cancela", "0|07007||Cupom fora do prazo de cancelamento");
  form->NFCe().CancelarCFe(86902, kChaveCartao, "Desistência", fita.get(), "CAIXA01", TeCFE);
  EXPECT_EQ(Cupom(86902, "situacao"), "A");
  sat.DefineResposta("/nfce/cancela", "135260000123|07000||Cancelamento de CF-e-SAT realizado com sucesso");
  form->NFCe().CancelarCFe(86902, kChaveCartao, "Desistência", fita.get(), "CAIXA01", TeCFE);
  EXPECT_EQ(Cupom(86902, "situacao"), "C");
  EXPECT_EQ(Cupom(86902, "cancelamento_motivo"), "Desistência");
  ui.Verify();
}

}  // namespace
