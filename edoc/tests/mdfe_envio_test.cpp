// Sending and resolving MDF-e the way a clerk works the manager's MDF-e page, against the
// document-server stub: the batch the server receives, each answered key turned into the
// manifest's situation, the contingency form, and the refusals and failures of the resolve.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_mdfe.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "edoc/testing/document_server_stub.h"
#include "edoc/tests/respostas_hostis.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

namespace {

Variant N(double v) { return Variant(v); }

std::string Golden(const std::string& nome) {
  std::ifstream f(std::filesystem::path(EDOC_GOLDEN_DIR) / nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Chave(int numero) {
  return "3126120348715200015958001" + std::string(9 - std::to_string(numero).size(), '0') + std::to_string(numero) +
         "1000877019";
}

class MDFeEnvioTest : public testing::Test {
protected:
  MDFeEnvioTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    Executa("SET TIME ZONE 'America/Sao_Paulo'");
    stub.Start();
    stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
    stub.DefineStatus("AMBIENTE=2 - Homologação|MODOATUAL=Normal|NORMAL=107 |Serviço em Operação|[Estatística]");
    Executa(
        "UPDATE NORVA_FIS.EMPRESA SET CGC = '03.487.152/0001-59', UF = 'MG', CIDADE = 'UBERLANDIA',\n"
        "  RAZAO_SOCIAL = 'FRIGORIFICO SERRA DOURADA LTDA', ENDERECO = 'RODOVIA BR-050 KM 12', NUMERO = 'SN',\n"
        "  BAIRRO = 'DISTRITO INDUSTRIAL', CEP = '38402-000', CODIGO_MUNICIPIO = '3170206' WHERE CODIGO_EMPRESA = 1");
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, "
        "EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|', 'SEFAZ fora do ar;')\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR = '|', EDOC_MOTIVOS_CONTINGENCIA = EXCLUDED.EDOC_MOTIVOS_CONTINGENCIA",
        {{"PORTA", N(stub.Porta())}});
    Executa("SELECT SETVAL('NORVA_FIS.SQ_MDFE_NUMERO_LOTE', 4470)");
    form = MakeComponent<TF_eDoc>(nullptr);
  }

  // A closed manifest of company 1 with its header only, listed on the page.
  static void Manifesto(int id, int numero, const std::string& situacao) {
    Executa(
        "INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, SITUACAO_FECHAMENTO,\n"
        "  FORMA_EMISSAO, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, TIPO_AMBIENTE, TIPO_EMITENTE, MODALIDADE_TRANSPORTE,\n"
        "  DATA_EMISSAO, PROCESSO_EMISSAO, PROCESSO_EMISSAO_VERSAO, UF_CARREGAMENTO_INICIAL, "
        "UF_DESCARREGAMENTO_FINAL,\n"
        "  TOTAL_QUANTIDADE_NFE, TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_UNIDADE_MEDIDA_CARGA, TOTAL_PESO_BRUTO)\n"
        "VALUES (:ID, 1, :NUM, '1', :SIT, 'F', 1, :CHAVE, 9, 2, 2, 1, TIMESTAMP '2026-12-18 14:30:05', 0, 'RECV "
        "3.00',\n"
        "  'MG', 'SP', 1, 52300, '01', 12500)",
        {{"ID", N(id)}, {"NUM", N(numero)}, {"SIT", Variant(situacao)}, {"CHAVE", Variant(Chave(numero))}});
    InsereClausulaIn(16, Variant(static_cast<double>(id)));
  }

  static std::string Coluna(int id, const std::string& coluna) {
    auto q = Consulta("SELECT " + coluna + " C FROM NORVA_FIS.MDFE WHERE ID_MDFE = :ID", {{"ID", N(id)}});
    return q->Fields(0).IsNull() ? "<nulo>" : q->Fields(0).AsString();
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

  // The page opened, `antes` run on the open form, the clerk's click, the log read, the form closed.
  void Clica(TButton* TF_eDoc::*botao, std::function<void()> antes = {}) {
    ui.OnForm("F_eDoc")
        .Do([&](TForm&) {
          if (antes) antes();
          stub.LimpaPedidos();
          UserInput::Click(*((*form).*botao));
          log = form->Log.Texto();
          linhas = form->Log.Linhas();
        })
        .Close();
    form->gerenciarMDFe();
    ui.Verify();
  }

  bool Registrou(const std::string& texto, TColor cor) const {
    for (const auto& l : linhas)
      if (l.Texto == texto && l.Cor == cor) return true;
    return false;
  }

  std::string log;
  std::vector<TLinhaLog> linhas;
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  ComponentPtr<TF_eDoc> form;
};

// Two manifests in one batch: one "Formato=tx2" line, both texts under the same batch number;
// the first is authorised (protocol, date, XML), the second rejected stays in processing.
TEST_F(MDFeEnvioTest, TwoManifestsGoInOneBatchAndEachAnswerDecidesItsSituation) {
  Manifesto(87711, 321, "D");
  Manifesto(87712, 322, "D");
  stub.DefineResposta("/mdfe/envia", "0|" + Chave(321) + "|Lote recebido\r\n0|" + Chave(322) + "|Lote recebido");
  stub.DefineDocumento(Chave(321), "141260000012345|" + Chave(321) +
                                       "|Autorizado o uso do MDF-e|AUTORIZADA|N|||18/12/2026 15:02:10|321|1||||4471");
  stub.DefineDocumento(Chave(322),
                       "|" + Chave(322) + "|Rejeicao: CNPJ do emitente invalido|REJEITADA|N||||322|1||||4471");
  stub.DefineXml(Chave(321), XmlProcessado(Chave(321)));
  Clica(&TF_eDoc::btnEnvia);
  const auto envios = Pedidos("/mdfe/envia");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0].Campos.at("arquivo"), Golden("mdfe_lote_dois.tx2"));
  EXPECT_EQ(Coluna(87711, "SITUACAO_MDFE"), "A");
  EXPECT_EQ(Coluna(87711, "NUMERO_PROTOCOLO"), "141260000012345");
  EXPECT_EQ(Coluna(87711, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 15:02:10");
  EXPECT_EQ(Coluna(87711, "ARQUIVO_MDFE"), XmlProcessado(Chave(321)));
  EXPECT_EQ(Coluna(87712, "SITUACAO_MDFE"), "P");
  EXPECT_EQ(Coluna(87712, "ARQUIVO_MDFE"), "<nulo>");
  EXPECT_EQ(Coluna(87712, "FORMA_EMISSAO"), "1");
  EXPECT_EQ(Coluna(87712, "CONTINGENCIA_DATA"), "<nulo>");
  EXPECT_TRUE(Registrou("MDFe 321 adicionado ao lote.", clBlack)) << log;
  EXPECT_TRUE(Registrou("MDFe: 321 : Resultado:   Autorizado o uso do MDF-e", clGreen)) << log;
  EXPECT_TRUE(Registrou("MDFe: 322 : Resultado:   Rejeicao: CNPJ do emitente invalido", clRed)) << log;
}

// The demo's document server receives the batch and authorises each manifest in it.
TEST_F(MDFeEnvioTest, TheDemoServerAuthorisesATypedManifest) {
  stub.AutorizaLotes(true);
  Manifesto(87711, 321, "D");
  Clica(&TF_eDoc::btnEnvia);
  EXPECT_EQ(Coluna(87711, "SITUACAO_MDFE"), "A") << log;
  EXPECT_NE(Coluna(87711, "NUMERO_PROTOCOLO"), "<nulo>");
}

// In contingency the manifest records form 2, the day and the reason; the server's "REGISTRADA"
// leaves it in processing as issued in contingency.
TEST_F(MDFeEnvioTest, ContingencyRecordsItsReasonAndARegisteredAnswerStaysInProcessing) {
  Manifesto(87713, 323, "D");
  stub.DefineResposta("/mdfe/envia", "0|" + Chave(323) + "|Lote recebido");
  stub.DefineStatus("AMBIENTE=2 - Homologação|MODOATUAL=Contingência|NORMAL=108 |Serviço Paralisado|[Estatística]");
  stub.DefineDocumento(Chave(323),
                       "|" + Chave(323) + "|MDF-e registrado em contingencia|REGISTRADA|N||||323|1||||4472");
  Clica(&TF_eDoc::btnEnvia, [&] {
    form->comboModo->SetItemIndex(1);
    form->ComboBoxMotivoContingencia->SetText("SEFAZ fora do ar");
  });
  EXPECT_EQ(Coluna(87713, "SITUACAO_MDFE"), "P");
  EXPECT_EQ(Coluna(87713, "FORMA_EMISSAO"), "2");
  EXPECT_EQ(Coluna(87713, "CONTINGENCIA_JUSTIFICATIVA"), "SEFAZ fora do ar");
  EXPECT_NE(Coluna(87713, "CONTINGENCIA_DATA"), "<nulo>");
  EXPECT_TRUE(Registrou("MDFe: 323 : Resultado: MDFe emitido em Contingência", clGreen)) << log;
}

// Refusals that send nothing: a load with a note not authorised, a manifest not in typing, a
// contingency without reason.
TEST_F(MDFeEnvioTest, RefusalsSendNothing) {
  Manifesto(87714, 324, "D");
  Executa("UPDATE NORVA_FIS.MDFE SET SEQUENCIAL_ROMANEIO = 87714 WHERE ID_MDFE = 87714");
  Executa(
      "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, NUMERO_DOCUMENTO)\n"
      "VALUES (87714, 1, 'P', 1, 4801)");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO)\n"
      "VALUES (87714, 87714, 1, 87714)");
  ui.ExpectMessage(
      "Atenção! Não foi possível transmitir MDFe: Documento 324\rPossui nota(s) em que a situação não está "
      "Autorizada, Cancelada ou Contingência.");
  Clica(&TF_eDoc::btnEnvia);
  EXPECT_TRUE(Pedidos("/mdfe/envia").empty());
  // A typed note of form 2 in the load does not hold the manifest back; one in processing does.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D', FORMA_EMISSAO = 2 WHERE ID_NOTA_FISCAL = 87714");
  Executa("UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'A' WHERE ID_MDFE = 87714");
  ui.ExpectMessage(
      "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em "
      "Processamento.");
  Clica(&TF_eDoc::btnEnvia);
  EXPECT_TRUE(Pedidos("/mdfe/envia").empty());
  Executa("UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'D' WHERE ID_MDFE = 87714");
  ui.ExpectMessage("Atenção! Informe o motivo da Contingência para prosseguir! ");
  Clica(&TF_eDoc::btnEnvia, [&] {
    form->comboModo->SetItemIndex(1);
    form->ComboBoxMotivoContingencia->SetText("");
  });
  EXPECT_TRUE(Pedidos("/mdfe/envia").empty());
  EXPECT_EQ(Coluna(87714, "SITUACAO_MDFE"), "D");
}

// A manifest whose key the database did not make is not sent: back to typing, the reason in red.
TEST_F(MDFeEnvioTest, AManifestWithoutKeyGoesBackToTypingAndNothingIsSent) {
  Manifesto(87718, 328, "D");
  Executa("UPDATE NORVA_FIS.MDFE SET CHAVE_ACESSO = NULL WHERE ID_MDFE = 87718");
  Clica(&TF_eDoc::btnEnvia);
  EXPECT_TRUE(Pedidos("/mdfe/envia").empty());
  EXPECT_EQ(Coluna(87718, "SITUACAO_MDFE"), "D");
  bool avisado = false;
  for (const auto& l : linhas)
    avisado |= l.Cor == clRed && l.Texto == "Atenção! A Chave de acesso não foi gerada corretamente!";
  EXPECT_TRUE(avisado) << log;
}

// The resolve: a manifest the server already authorised is recorded without a resolve request;
// one the server still holds is resolved; a failed resolve sets it back to typing and discards it.
TEST_F(MDFeEnvioTest, ResolveRecordsTheServersAnswerOrSetsTheManifestBackToTyping) {
  Manifesto(87715, 325, "P");
  stub.DefineDocumento(Chave(325), "141260000054321|" + Chave(325) +
                                       "|100|Autorizado o uso do MDF-e|AUTORIZADA|N||||18/12/2026 16:00:00|325|1|||");
  Clica(&TF_eDoc::btnResolve);
  EXPECT_TRUE(Pedidos("/mdfe/resolve").empty());
  EXPECT_EQ(Coluna(87715, "SITUACAO_MDFE"), "A");
  EXPECT_EQ(Coluna(87715, "NUMERO_PROTOCOLO"), "141260000054321");

  Manifesto(87716, 326, "P");
  LimpaClausulaIn(16);
  InsereClausulaIn(16, Variant(87716.0));
  stub.DefineDocumento(Chave(326), "|" + Chave(326) + "||Lote em processamento|ENVIADA|N||||||||");
  stub.DefineFalha("/mdfe/resolve", TFalhaStub::Excecao);
  Clica(&TF_eDoc::btnResolve);
  EXPECT_EQ(Pedidos("/mdfe/resolve").size(), 1u);
  ASSERT_EQ(Pedidos("/mdfe/descarta").size(), 1u);
  EXPECT_EQ(Pedidos("/mdfe/descarta")[0].Campos.at("chaveNota"), Chave(326));
  EXPECT_EQ(Coluna(87716, "SITUACAO_MDFE"), "D");
  EXPECT_TRUE(Registrou("Falha programada no servidor", clRed) || log.find("Falha programada") != std::string::npos)
      << log;
}

TEST_F(MDFeEnvioTest, ResolveOnlyInTheNormalMode) {
  Manifesto(87717, 327, "P");
  ui.ExpectMessage("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
  Clica(&TF_eDoc::btnResolve, [&] { form->comboModo->SetItemIndex(1); });
  EXPECT_TRUE(Pedidos("/mdfe/consulta").empty());
  EXPECT_EQ(Coluna(87717, "SITUACAO_MDFE"), "P");
}

// The status answer: the environment, the mode (only the exact "Normal" is the normal item) and
// the authority's text; the status button asks the server once, while it is enabled.
TEST_F(MDFeEnvioTest, StatusFillsTheDisplayAndOnlyTheExactNormalSelectsTheNormalMode) {
  Manifesto(87718, 328, "D");
  const std::string normal =
      "AMBIENTE=2 - Homologação|MODOATUAL=Normal|NORMAL=107 |Serviço em Operação|[Estatística]|Tempo=1";
  const std::string maiusculas =
      "AMBIENTE=2 - Homologação|MODOATUAL=NORMAL|NORMAL=107 |Serviço em Operação|[Estatística]|Tempo=1";
  const std::string contingencia =
      "AMBIENTE=1 - Produção;MODOATUAL=Contingência|NORMAL=108 |Serviço Paralisado|[Estatística]";
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        form->lerStatusMDFe(normal);
        EXPECT_EQ(form->lblAmbiente->Caption(), "2 - Homologação");
        EXPECT_EQ(form->comboModo->ItemIndex(), 0);
        EXPECT_FALSE(form->GroupBoxMotivoContingencia->Visible());
        EXPECT_EQ(form->lblSefaz->Caption(), "Serviço em Operação");
        form->lerStatusMDFe(maiusculas);
        EXPECT_EQ(form->comboModo->ItemIndex(), 1);
        EXPECT_TRUE(form->GroupBoxMotivoContingencia->Visible());
        form->lerStatusMDFe(contingencia);
        EXPECT_EQ(form->lblAmbiente->Caption(), "1 - Produção");
        EXPECT_EQ(form->comboModo->ItemIndex(), 1);
        EXPECT_EQ(form->lblSefaz->Caption(), "Serviço Paralisado");
        stub.DefineStatus(normal);
        form->btnAtualizaStatus->SetEnabled(true);
        stub.LimpaPedidos();
        UserInput::Click(*form->btnAtualizaStatus);
        EXPECT_EQ(Pedidos("/mdfe/status").size(), 1u);
        EXPECT_EQ(form->comboModo->ItemIndex(), 0);
        // While the button is disabled the query is skipped.
        form->btnAtualizaStatus->SetEnabled(false);
        form->consultarStatusMDFe();
        EXPECT_EQ(Pedidos("/mdfe/status").size(), 1u);
      })
      .Close();
  form->gerenciarMDFe();
  ui.Verify();
}

// Select all, none and invert on the page's list.
TEST_F(MDFeEnvioTest, SelectionMarks) {
  Manifesto(87719, 329, "D");
  Manifesto(87720, 330, "D");
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        auto marcas = [&] {
          std::string m;
          for (form->Q_MDFe.First(); !form->Q_MDFe.Eof(); form->Q_MDFe.Next()) m += Texto(form->Q_MDFe, "SEL");
          return m;
        };
        form->marcarTodosMDFe(0);
        EXPECT_EQ(marcas(), "00");
        form->Q_MDFe.First();
        form->Q_MDFe.Edit();
        form->Q_MDFe.FieldByName("SEL").SetAsInteger(1);
        form->Q_MDFe.Post();
        form->inverterSelecaoMDFe();
        EXPECT_EQ(marcas(), "01");
        form->marcarTodosMDFe(1);
        EXPECT_EQ(marcas(), "11");
      })
      .Close();
  form->gerenciarMDFe();
  ui.Verify();
}

// The mode change asks the server for the mode and shows or hides the reason; a failure says
// so and reads the status again.
TEST_F(MDFeEnvioTest, ModeChange) {
  Manifesto(87721, 331, "D");
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        stub.LimpaPedidos();
        ui.ExpectMessage("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.");
        form->alterarModoMDFe("CONTINGENCIA");
        ui.Verify();
        EXPECT_EQ(stub.Pedidos().at(0).Alvo, "/ManagerAPIWeb/mdfe/modo?Modo=CONTINGENCIA");
        EXPECT_TRUE(form->GroupBoxMotivoContingencia->Visible());
        ui.ExpectMessage("Modo de Emissão alterado com sucesso para Normal");
        form->alterarModoMDFe("NORMAL");
        ui.Verify();
        EXPECT_FALSE(form->GroupBoxMotivoContingencia->Visible());
        stub.DefineFalha("/mdfe/modo", TFalhaStub::Excecao);
        form->btnAtualizaStatus->SetEnabled(true);
        stub.LimpaPedidos();
        ui.ExpectMessage(
            "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\rEspdManException Falha "
            "programada no servidor");
        form->alterarModoMDFe("CONTINGENCIA");
        ui.Verify();
        EXPECT_EQ(Pedidos("/mdfe/status").size(), 1u);
      })
      .Close();
  form->gerenciarMDFe();
  ui.Verify();
}

// The events of authorised manifests as the clerk runs them: the cancellation dialog's data, one
// request per manifest with its event moment, "135" alone records the "C"; the closing at the
// issuer's state and town; a further driver over the selection, stopping at the first manifest
// not authorised.
class MDFeEventosTest : public MDFeEnvioTest {
protected:
  MDFeEventosTest() {
    RegistraEntrada("TF_eDocCancelamento", [&](const TArgumentosChamada&) -> TForm* {
      form->dadosCancelamento(justificativa, "Erro de faturamento", 0, 0, 0, true);
      return nullptr;
    });
    Executa("UPDATE NORVA_FIS.EMPRESA SET CODIGO_MUNICIPIO = '3170206', UF = 'MG' WHERE CODIGO_EMPRESA = 1");
  }
  ~MDFeEventosTest() override { RemoveEntrada("TF_eDocCancelamento"); }

  static void Autorizado(int id, int numero, const std::string& situacao = "A") {
    Manifesto(id, numero, situacao);
    Executa("UPDATE NORVA_FIS.MDFE SET NUMERO_PROTOCOLO = :P WHERE ID_MDFE = :ID",
            {{"P", Variant("14126000000" + std::to_string(numero))}, {"ID", N(id)}});
  }

  // The one request to `caminho` the last click made.
  TPedidoStub Pedido(const std::string& caminho) const {
    const auto p = Pedidos(caminho);
    EXPECT_EQ(p.size(), 1u) << caminho;
    return p.empty() ? TPedidoStub{} : p[0];
  }

  static bool MomentoDoEvento(const std::string& texto) {
    // "YYYY-MM-DDTHH:MI:SS" and the connection's offset (São Paulo: "-03:00").
    return texto.size() == 25 && texto[10] == 'T' && texto.substr(19) == "-03:00";
  }

  std::string justificativa = "Carga desviada & manifesto refeito";
};

// One authorised and one closed manifest pass the check; the closed one is warned about and
// skipped, the authorised one cancelled with the dialog's justification, sent whole.
TEST_F(MDFeEventosTest, CancellationOfAnAuthorisedAndAClosedManifest) {
  Autorizado(87731, 341);
  Autorizado(87732, 342, "E");
  stub.DefineResposta("/mdfe/cancela", "131260000222|135|Evento registrado e vinculado a MDF-e");
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?").Answer(mrYes);
  ui.ExpectMessage("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!").OfType(mtWarning);
  Clica(&TF_eDoc::btnCancela);
  const TPedidoStub p = Pedido("/mdfe/cancela");
  EXPECT_EQ(p.Campos.at("ChaveNota"), Chave(341));
  EXPECT_EQ(p.Campos.at("Justificativa"), justificativa);
  EXPECT_TRUE(MomentoDoEvento(p.Campos.at("DHEvento"))) << p.Campos.at("DHEvento");
  EXPECT_EQ(Coluna(87731, "SITUACAO_MDFE"), "C");
  EXPECT_EQ(Coluna(87731, "NUMERO_PROTOCOLO_CANCELAMENTO"), "131260000222");
  EXPECT_EQ(Coluna(87731, "JUSTIFICATIVA_CANCELAMENTO"), justificativa);
  EXPECT_NE(Coluna(87731, "USUARIO_CANCELAMENTO"), "<nulo>");
  EXPECT_EQ(Coluna(87732, "SITUACAO_MDFE"), "E");
  EXPECT_TRUE(Registrou("Evento registrado e vinculado a MDF-e", clGreen)) << log;
}

// Another code than "135" (also "101", which a CT-e accepts) rolls the cancellation back: the
// manifest stays in processing for the resolve, the server's text in red, the run stops.
TEST_F(MDFeEventosTest, ACodeOtherThan135LeavesTheManifestInProcessing) {
  for (const char* codigo : {"101", "573"}) {
    SCOPED_TRACE(codigo);
    LimpaClausulaIn(16);
    const int id = std::string(codigo) == "101" ? 87733 : 87734;
    Autorizado(id, id - 87390);
    Autorizado(id + 10, id - 87380);
    stub.DefineResposta("/mdfe/cancela", "131260000223|" + std::string(codigo) + "|Rejeicao: evento " + codigo);
    ui.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?").Answer(mrYes);
    Clica(&TF_eDoc::btnCancela);
    EXPECT_EQ(Coluna(id, "SITUACAO_MDFE"), "P");
    EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO_CANCELAMENTO"), "<nulo>");
    EXPECT_EQ(Coluna(id + 10, "SITUACAO_MDFE"), "A") << "the run stops at the failed one";
    EXPECT_EQ(Pedidos("/mdfe/cancela").size(), 1u);
    EXPECT_TRUE(Registrou("Rejeicao: evento " + std::string(codigo), clRed)) << log;
  }
}

// The checks refuse before the question: a manifest neither authorised nor closed is listed.
TEST_F(MDFeEventosTest, CancellationCheckListsTheManifestsNotAuthorised) {
  Autorizado(87735, 345);
  Autorizado(87736, 346, "D");
  Autorizado(87737, 347, "P");
  ui.ExpectMessage(
        "Não é permitido o cancelamento da(s) MDFe(s) 346,347 pois somente é permitido o cancelamento de MDFe "
        "Autorizadas! ")
      .OfType(mtWarning);
  Clica(&TF_eDoc::btnCancela);
  EXPECT_TRUE(Pedidos("/mdfe/cancela").empty());
  EXPECT_EQ(Coluna(87735, "SITUACAO_MDFE"), "A");
}

// A server consult reporting the manifest cancelled records the "C", the cancellation date and
// the cancellation XML; an answer without its closing tag, or the XML of another manifest,
// stores it empty.
TEST_F(MDFeEventosTest, AReportedCancellationRecordsTheDateAndTheXml) {
  struct Caso {
    int id;
    std::string chaveDoXml;  // empty: the manifest's own
    bool fechado;
    bool guardado;
  };
  for (const Caso& c :
       {Caso{87738, "", true, true}, Caso{87739, "", false, false}, Caso{87740, Chave(87740 - 87380), true, false}}) {
    SCOPED_TRACE(c.id);
    LimpaClausulaIn(16);
    Autorizado(c.id, c.id - 87390, "P");
    const std::string chave = Chave(c.id - 87390);
    const std::string evento = XmlEventoCancelamento(chave, c.chaveDoXml);
    const std::string xml = "<procCancMDFe versao=\"3.00\">" + evento + (c.fechado ? "</procCancMDFe>" : "");
    stub.DefineDocumento(chave,
                         "141260000012345|" + chave +
                             "|135|Cancelamento homologado|CANCELADA|N||18/12/2026 17:40:00|18/12/2026 15:02:10|" +
                             std::to_string(c.id - 87390) + "|1|131260000224||");
    stub.DefineXmlCancelamento(chave, "xmlcanc=\"" + xml + "\"");
    Clica(&TF_eDoc::btnResolve);
    EXPECT_EQ(Coluna(c.id, "SITUACAO_MDFE"), "C");
    EXPECT_EQ(Coluna(c.id, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 17:40:00");
    EXPECT_EQ(Coluna(c.id, "XML_CANCELAMENTO"), c.guardado ? xml : "<nulo>");
  }
  // The shared table's cancellation XMLs that are not this manifest's: cancelled, nothing kept,
  // and the red line says why.
  int id = 87750;
  for (const TRespostaHostil& c : RespostasHostis("141260000012345", "18/12/2026 15:02:10", "mdfeProc", Chave(99999))) {
    if (!c.fazXmlCancelamento) continue;
    SCOPED_TRACE(c.caso);
    LimpaClausulaIn(16);
    ++id;
    Autorizado(id, id - 87390, "P");
    const std::string chave = Chave(id - 87390);
    stub.DefineDocumento(chave,
                         "141260000012345|" + chave +
                             "|135|Cancelamento homologado|CANCELADA|N||18/12/2026 17:40:00|18/12/2026 15:02:10|" +
                             std::to_string(id - 87390) + "|1|131260000224||");
    stub.DefineXmlCancelamento(
        chave, "xmlcanc=\"<procCancMDFe versao=\"3.00\">" + c.fazXmlCancelamento(chave) + "</procCancMDFe>\"");
    Clica(&TF_eDoc::btnResolve);
    EXPECT_EQ(Coluna(id, "SITUACAO_MDFE"), "C");
    EXPECT_EQ(Coluna(id, "XML_CANCELAMENTO"), "<nulo>");
    bool avisado = false;
    for (const auto& l : linhas)
      avisado |= l.Cor == clRed && l.Texto.rfind("Atenção! O XML do cancelamento não foi gravado", 0) == 0;
    EXPECT_TRUE(avisado) << log;
  }
}

// The closing request: the closing date (today without one), the issuer's state and town, the
// authorisation protocol, sequence 1; the server's "ENCERRADA" records the closing.
TEST_F(MDFeEventosTest, ClosingAtTheIssuersStateAndTown) {
  Autorizado(87741, 351);
  Autorizado(87742, 352);
  Executa("UPDATE NORVA_FIS.MDFE SET DATA_ENCERRAMENTO = TIMESTAMP '2026-12-17 08:00:00' WHERE ID_MDFE = 87742");
  for (int n : {351, 352})
    stub.DefineDocumento(Chave(n), "14126000000" + std::to_string(n) + "|" + Chave(n) +
                                       "|132|Encerramento de MDF-e homologado|ENCERRADA|N|||18/12/2026 15:02:10|" +
                                       std::to_string(n) + "|1||19/12/2026 10:00:00|94126000000" + std::to_string(n));
  stub.DefineResposta("/mdfe/encerra", "94126000000351|132|Encerramento de MDF-e homologado");
  auto hoje = Consulta("SELECT TO_CHAR(LOCALTIMESTAMP, 'YYYY-MM-DD')");
  const std::string dataHoje = hoje->Fields(0).AsString();
  ui.ExpectMessage("Deseja realmente Encerrar esta(s) MDFe(s)?").Answer(mrYes);
  Clica(&TF_eDoc::btnEncerra, [&] { form->btnEncerra->SetVisible(true); });
  const auto pedidos = Pedidos("/mdfe/encerra");
  ASSERT_EQ(pedidos.size(), 2u);
  struct Esperado {
    int numero;
    std::string data;
  };
  for (std::size_t i = 0; i < pedidos.size(); ++i) {
    const Esperado e = i == 0 ? Esperado{351, dataHoje} : Esperado{352, "2026-12-17"};
    const auto& c = pedidos[i].Campos;
    EXPECT_EQ(c.at("ChaveNota"), Chave(e.numero));
    EXPECT_EQ(c.at("NumProtocolo"), "14126000000" + std::to_string(e.numero));
    EXPECT_EQ(c.at("SequenciaEvento"), "1");
    EXPECT_EQ(c.at("DataEncerramento"), e.data);
    EXPECT_EQ(c.at("CodUfEncerramento"), "31");
    EXPECT_EQ(c.at("CodMunicipioEncerramento"), "3170206");
    EXPECT_TRUE(MomentoDoEvento(c.at("DHEvento"))) << c.at("DHEvento");
  }
  EXPECT_EQ(Coluna(87741, "SITUACAO_MDFE"), "E");
  EXPECT_EQ(Coluna(87741, "NUMERO_PROTOCOLO_ENCERRAMENTO"), "94126000000351");
  EXPECT_EQ(Coluna(87742, "TO_CHAR(DATA_ENCERRAMENTO, 'DD/MM/YYYY HH24:MI:SS')"), "19/12/2026 10:00:00");
  EXPECT_TRUE(Registrou("94126000000351|132|Encerramento de MDF-e homologado", clRed)) << log;
  EXPECT_TRUE(Registrou("MDFe: 351 : Resultado: 132  Encerramento de MDF-e homologado", clGreen)) << log;
}

// The demo's server closes a manifest it was not sent (one the demo left authorised): the
// closing is recorded and the outcome logged in green.
TEST_F(MDFeEventosTest, TheDemoServerClosesAnAuthorisedManifest) {
  stub.AutorizaLotes(true);
  Autorizado(87745, 355);
  ui.ExpectMessage("Deseja realmente Encerrar esta(s) MDFe(s)?").Answer(mrYes);
  Clica(&TF_eDoc::btnEncerra, [&] { form->btnEncerra->SetVisible(true); });
  EXPECT_EQ(Coluna(87745, "SITUACAO_MDFE"), "E");
  EXPECT_EQ(Coluna(87745, "NUMERO_PROTOCOLO_ENCERRAMENTO"), "3000000355");
  EXPECT_TRUE(Registrou("MDFe: 355 : Resultado: 132  Encerramento de MDF-e homologado", clGreen)) << log;
}

// A failed closing request: the error box, the rollback, the failure's text in red; a manifest
// not authorised is warned about and skipped.
TEST_F(MDFeEventosTest, ClosingFailureAndAManifestNotAuthorised) {
  Autorizado(87743, 353, "D");
  Autorizado(87744, 354);
  stub.DefineFalha("/mdfe/encerra", TFalhaStub::Excecao);
  ui.ExpectMessage("Deseja realmente Encerrar esta(s) MDFe(s)?").Answer(mrYes);
  ui.ExpectMessage("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!").OfType(mtWarning);
  ui.ExpectMessage(
        "Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo "
        "\"Progresso\" !")
      .OfType(mtError);
  Clica(&TF_eDoc::btnEncerra, [&] { form->btnEncerra->SetVisible(true); });
  EXPECT_EQ(Pedidos("/mdfe/encerra").size(), 1u);
  EXPECT_EQ(Coluna(87744, "SITUACAO_MDFE"), "A");
  EXPECT_NE(log.find("Falha programada"), std::string::npos) << log;
}

// A further driver over three manifests whose second is closed: the event of the first only,
// its driver row, then the warning; an employee code without row logs the code glued to the text.
TEST_F(MDFeEventosTest, DriverInclusionStopsAtTheFirstManifestNotAuthorised) {
  Executa("UPDATE NORVA.CONFIG_NORVA SET CODIGO_FUNCAO_MOTORISTA = 877");
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ)\n"
      "VALUES (87751, 87751, 'JOSÉ CARLOS PEREIRA', '39053344705')");
  Executa(
      "INSERT INTO NORVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_FUNCAO)\n"
      "VALUES (87751, 'JOSÉ CARLOS PEREIRA', 87751, 877), (87752, 'ANA ESCRITÓRIO', NULL, 12)");
  Autorizado(87751, 361);
  Autorizado(87752, 362, "E");
  Autorizado(87753, 363);
  Application->CreateForm(F_PesquisaGlobal5);
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        TQuery& q = F_PesquisaGlobal5->Query;
        EXPECT_EQ(q.RecordCount(), 1) << "only the driver function";
        EXPECT_EQ(q.FieldByName("CPF").AsString(), "39053344705");
        EXPECT_EQ(q.FieldByName("Nome").AsString(), "JOSÉ CARLOS PEREIRA");
      })
      .Click("B_OK");
  ui.ExpectMessage("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!")
      .OfType(mtWarning);
  // The page hides the button as it opens; the installation shows it.
  Clica(&TF_eDoc::btnInserirCondutor, [&] { form->btnInserirCondutor->SetVisible(true); });
  const TPedidoStub p = Pedido("/mdfe/inccond");
  EXPECT_EQ(p.Campos.at("ChaveNota"), Chave(361));
  EXPECT_EQ(p.Campos.at("NumProtocolo"), "14126000000361");
  EXPECT_EQ(p.Campos.at("SequenciaEvento"), "1");
  EXPECT_EQ(p.Campos.at("Documento"), "ICO");
  EXPECT_EQ(p.Campos.at("NomeCondutor"), "JOSÉ CARLOS PEREIRA");
  EXPECT_EQ(p.Campos.at("CPFCondutor"), "39053344705");
  auto motoristas =
      Consulta("SELECT ID_MDFE, ID_ENTIDADE, NOME, CPF FROM NORVA_FIS.MDFE_MOTORISTA WHERE ID_ENTIDADE = 87751");
  ASSERT_EQ(motoristas->RecordCount(), 1);
  EXPECT_EQ(motoristas->FieldByName("ID_MDFE").AsInteger(), 87751);
  EXPECT_EQ(motoristas->FieldByName("CPF").AsString(), "39053344705");
  EXPECT_TRUE(log.empty()) << "the warning clears the progress box: " << log;

  // The driver search answers a code without employee row.
  Executa("UPDATE NORVA_RH.FUNCIONARIO SET CODIGO_FUNCAO = 877 WHERE CODIGO_FUNCIONARIO = 87752");
  Executa("UPDATE NORVA_RH.FUNCIONARIO SET ID_ENTIDADE = NULL WHERE CODIGO_FUNCIONARIO = 87752");
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) { ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Código", Variant(87752.0))); })
      .Click("B_OK");
  Clica(&TF_eDoc::btnInserirCondutor, [&] { form->btnInserirCondutor->SetVisible(true); });
  EXPECT_TRUE(Pedidos("/mdfe/inccond").empty());
  EXPECT_TRUE(Registrou("Condutor 87752não localizado...", clRed)) << log;
}

// The XML export of key K into folder F writes F + "/" + K + ".xml", whatever F ends with; a
// typed manifest is refused.
TEST_F(MDFeEventosTest, XmlExportFileNameAndCheck) {
  Autorizado(87761, 371);
  Autorizado(87762, 372, "D");
  stub.DefineXml(Chave(371), "<mdfeProc versao=\"3.00\"/>");
  const auto pasta = std::filesystem::temp_directory_path() / ("mdfe_xml_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        for (const std::string& f : {pasta.string(), pasta.string() + "/"}) {
          std::filesystem::remove(pasta / (Chave(371) + ".xml"));
          form->MDFe().exportarXMLMDFe(Chave(371), f);
          std::ifstream arquivo(f + "/" + Chave(371) + ".xml");
          std::stringstream texto;
          texto << arquivo.rdbuf();
          EXPECT_EQ(texto.str(), "<mdfeProc versao=\"3.00\"/>") << f;
        }
        ui.ExpectMessage(
              "O(s) MDFe(s) 372 selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes "
              "Autorizados ou Cancelados! ")
            .OfType(mtWarning);
        EXPECT_THROW(form->MDFe().verificaSelecaoExportaXMLMDFe(*form->selecionarMDFe()), EAbort);
      })
      .Close();
  form->gerenciarMDFe();
  ui.Verify();
  std::filesystem::remove_all(pasta);
}

// Observations only of typed manifests; the dialog opens on the manifest's row.
TEST_F(MDFeEventosTest, ObservationsOnlyOfTypedManifests) {
  Autorizado(87771, 381, "D");
  Executa("UPDATE NORVA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = 'Carga refrigerada' WHERE ID_MDFE = 87771");
  int dialogos = 0;
  RegistraEntrada("TF_eDocObservacao", [&](const TArgumentosChamada&) -> TForm* {
    ++dialogos;
    EXPECT_EQ(Texto(form->Q_Observacoes, "ID_MDFE"), "87771");
    return nullptr;
  });
  Clica(&TF_eDoc::btnObservacoesMDFe);
  EXPECT_EQ(dialogos, 1);
  Executa("UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'A' WHERE ID_MDFE = 87771");
  ui.ExpectMessage("Somente é permitido alterar observações de MDFe em digitaçao!").OfType(mtWarning);
  Clica(&TF_eDoc::btnObservacoesMDFe);
  EXPECT_EQ(dialogos, 1);
  RemoveEntrada("TF_eDocObservacao");
}

// The e-mail goes to the distinct billing addresses of the recipients of the listed CT-e and NF-e
// and of the issuer, one request each; a manifest with none sends nothing.
TEST_F(MDFeEventosTest, EmailToTheRecipientsAndIssuersBillingAddresses) {
  Autorizado(87781, 391);
  Autorizado(87782, 392, "C");
  Executa("UPDATE NORVA_FIS.MDFE SET EMITENTE_ID_ENTIDADE = 87781 WHERE ID_MDFE = 87781");
  Executa("INSERT INTO NORVA_FIS.CTE (ID_CTE, CHAVE_ACESSO, ID_ENTIDADE_DESTINATARIO) VALUES (87781, :C, 87782)",
          {{"C", Variant(Chave(8001))}});
  Executa(
      "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, ID_ENTIDADE_DEST)\n"
      "VALUES (87781, 1, :C, 87783)",
      {{"C", Variant(Chave(8002))}});
  Executa(
      "INSERT INTO NORVA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, CHAVE_ACESSO) VALUES\n"
      "  (87781, 87781, 1, :C1), (87782, 87781, 3, :C2)",
      {{"C1", Variant(Chave(8001))}, {"C2", Variant(Chave(8002))}});
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES\n"
      "  (87781, 87781, 'FA', 'fiscal@serradourada.com.br'), (87782, 87782, 'FA', 'nfe@boacarne.com.br'),\n"
      "  (87783, 87783, 'FA', 'nfe@boacarne.com.br'), (87784, 87783, 'CP', 'compras@boacarne.com.br'),\n"
      "  (87785, 87784, 'FA', 'outro@naolistado.com.br')");
  stub.DefineResposta("/mdfe/email", "Email enviado");
  ui.ExpectMessage("Deseja reenviar o email da MDFe?").Answer(mrNo);
  Clica(&TF_eDoc::btnReenvia);
  EXPECT_TRUE(Pedidos("/mdfe/email").empty());
  ui.ExpectMessage("Deseja reenviar o email da MDFe?").Answer(mrYes);
  Clica(&TF_eDoc::btnReenvia);
  const auto pedidos = Pedidos("/mdfe/email");
  ASSERT_EQ(pedidos.size(), 2u) << "the second manifest has no address";
  EXPECT_EQ(pedidos[0].Campos.at("EmailDestinatario"), "fiscal@serradourada.com.br");
  EXPECT_EQ(pedidos[1].Campos.at("EmailDestinatario"), "nfe@boacarne.com.br");
  EXPECT_EQ(pedidos[0].Campos.at("ChaveNota"), Chave(391));
  EXPECT_EQ(pedidos[0].Campos.at("Assunto"), "Envio de Manifesto Eletrônico de Documentos Fiscais");
  EXPECT_EQ(pedidos[0].Campos.at("AnexaPDF"), "1");
  EXPECT_EQ(pedidos[0].Campos.at("EmailCC"), "");
  EXPECT_TRUE(Registrou("Email enviado! MDFe: 391 ! Destinatário :nfe@boacarne.com.br", clGreen)) << log;

  Executa("UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'E' WHERE ID_MDFE = 87782");
  ui.ExpectMessage(
        "Para a(s) mdfe(s) 392 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
        "MDFes Autorizadas ou Canceladas! ")
      .OfType(mtWarning);
  Clica(&TF_eDoc::btnReenvia);
  EXPECT_TRUE(Pedidos("/mdfe/email").empty());
}

// The preview: typed manifests of the normal form only open nothing and warn in one line; a typed
// manifest of the contingency form is fetched and merged with the authorised one.
TEST_F(MDFeEventosTest, PreviewOfTypedManifestsByTheirForm) {
  Autorizado(87791, 393, "D");
  Autorizado(87792, 394, "D");
  ui.ExpectMessage(
        "Os Documentos 393, 394 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!")
      .OfType(mtWarning);
  Clica(&TF_eDoc::btnPreview);
  EXPECT_TRUE(Pedidos("/mdfe/imprime").empty());

  Executa("UPDATE NORVA_FIS.MDFE SET FORMA_EMISSAO = 2 WHERE ID_MDFE = 87792");
  Autorizado(87793, 395);
  ui.ExpectMessage(
        "Os Documentos 393 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\rOS outros "
        "Documentos Selecionados foram impressos!")
      .OfType(mtWarning);
  Clica(&TF_eDoc::btnPreview);
  const auto pedidos = Pedidos("/mdfe/imprime");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Alvo, "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + Chave(394) + "&Url=1");
  EXPECT_EQ(pedidos[1].Alvo, "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + Chave(395) + "&Url=1");
}

// The print: a typed manifest of the normal form is listed as not printed, a typed one of the
// contingency form and an authorised one go to the clerk's printer through the server; a server
// exception ends the run.
TEST_F(MDFeEventosTest, PrintSendsThePrintableManifestsToTheServersPrinter) {
  Autorizado(87795, 396, "D");
  Autorizado(87796, 397, "D");
  Executa("UPDATE NORVA_FIS.MDFE SET FORMA_EMISSAO = 2 WHERE ID_MDFE = 87796");
  Autorizado(87797, 398);
  ui.ExpectMessage(
        "Os Documentos 396 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\rOS outros "
        "Documentos Selecionados foram impressos!")
      .OfType(mtWarning);
  Clica(&TF_eDoc::btnImprime);
  const auto pedidos = Pedidos("/mdfe/imprime");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Alvo, "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + Chave(397) +
                                 "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
  EXPECT_EQ(pedidos[1].Alvo, "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + Chave(398) +
                                 "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");

  Executa("UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'C' WHERE ID_MDFE = 87795");
  ui.ExpectMessage("Documentos impressos na impressora padrão!").OfType(mtInformation);
  Clica(&TF_eDoc::btnImprime);
  EXPECT_EQ(Pedidos("/mdfe/imprime").size(), 3u);

  stub.DefineFalha("/mdfe/imprime", TFalhaStub::Excecao);
  ui.ExpectMessage("EspdManException Falha programada no servidor");
  Clica(&TF_eDoc::btnImprime);
  EXPECT_EQ(Pedidos("/mdfe/imprime").size(), 1u) << "the first exception ends the run";
}

// A hostile server's answers about a manifest: none changes it, and each leaves a red line that
// says what was refused. The send leaves the manifest in processing (as the send set it), the
// resolve as it was, the cancellation in processing for the resolve.
TEST_F(MDFeEventosTest, HostileAnswersChangeNoManifestAndAreToldInRed) {
  std::string ninho;
  for (int i = 0; i < 20000; ++i) ninho += "<a>";
  for (int i = 0; i < 20000; ++i) ninho += "</a>";
  // The consult's fields; "@" stands for the manifest's key. A `linha` replaces the whole line.
  struct Caso {
    const char* caso;
    std::string protocolo = "141260000012345", chave = "@", codigo = "100", data = "18/12/2026 15:02:10", xml = {};
    std::string linha = {};
    const char* mensagem = "";
  };
  const Caso casos[] = {
      {.caso = "other key", .chave = Chave(99999), .mensagem = "outra chave de acesso"},  // send: "não retornou"
      {.caso = "no protocol", .protocolo = "", .mensagem = "número do protocolo"},
      {.caso = "garbage XML", .xml = "<mdfeProc><MDFe></mdfeProc>", .mensagem = "XML do retorno"},
      {.caso = "a nest", .xml = "<mdfeProc>" + ninho + "</mdfeProc>", .mensagem = "XML do retorno"},
      {.caso = "10 MB text", .linha = std::string(10 << 20, 'x'), .mensagem = "não retornou a situação"},
      {.caso = "bad date", .data = "31/02/2026 15:02:10", .mensagem = "Data ou hora fora dos limites válidos"},
      {.caso = "database error in English",
       .protocolo = "141260000123456789012345678901",
       .mensagem = "maior do que o campo permite"},
  };
  const auto Troca = [](std::string texto, const std::string& chave) {
    for (auto p = texto.find('@'); p != std::string::npos; p = texto.find('@')) texto.replace(p, 1, chave);
    return texto;
  };
  const auto Avisado = [&](const char* trecho) {
    for (const auto& l : linhas)
      if (l.Cor == clRed && l.Texto.find(trecho) != std::string::npos) return l.Texto.size() < 4000;
    return false;
  };
  int numero = 600;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // Send: the batch's consult (no code field).
    LimpaClausulaIn(16);
    ++numero;
    Manifesto(88000 + numero, numero, "D");
    std::string chave = Chave(numero);
    stub.DefineResposta("/mdfe/envia", "0|" + chave + "|Lote recebido");
    stub.DefineDocumento(chave, c.linha.empty() ? c.protocolo + "|" + Troca(c.chave, chave) +
                                                      "|Autorizado o uso do MDF-e|AUTORIZADA|N|||" + c.data + "|" +
                                                      std::to_string(numero) + "|1||||4471"
                                                : c.linha);
    stub.DefineXml(chave, c.xml.empty() ? XmlProcessado(chave) : c.xml);
    Clica(&TF_eDoc::btnEnvia);
    EXPECT_EQ(Coluna(88000 + numero, "SITUACAO_MDFE"), "P");
    EXPECT_EQ(Coluna(88000 + numero, "NUMERO_PROTOCOLO"), "<nulo>");
    // The XML is stored before the situation (a refused date or protocol leaves a checked XML).
    if (!c.xml.empty()) {
      EXPECT_EQ(Coluna(88000 + numero, "ARQUIVO_MDFE"), "<nulo>");
    }
    EXPECT_TRUE(Avisado(std::string(c.caso) == "other key" ? "não retornou a situação deste MDFe" : c.mensagem))
        << log.substr(0, 2000);
    // Resolve: the consult with its code field.
    LimpaClausulaIn(16);
    ++numero;
    Manifesto(88000 + numero, numero, "P");
    chave = Chave(numero);
    stub.DefineDocumento(chave, c.linha.empty() ? c.protocolo + "|" + Troca(c.chave, chave) + "|" + c.codigo +
                                                      "|Autorizado o uso do MDF-e|AUTORIZADA|N|||" + c.data + "|" +
                                                      std::to_string(numero) + "|1|||"
                                                : c.linha);
    stub.DefineXml(chave, c.xml.empty() ? XmlProcessado(chave) : c.xml);
    Clica(&TF_eDoc::btnResolve);
    EXPECT_EQ(Coluna(88000 + numero, "SITUACAO_MDFE"), "P");
    EXPECT_EQ(Coluna(88000 + numero, "NUMERO_PROTOCOLO"), "<nulo>");
    EXPECT_TRUE(Avisado(c.mensagem)) << log.substr(0, 2000);
  }
  // The shared table's XMLs that are not the manifest's own, and its huge answers, over the
  // send's and the resolve's consults.
  for (const TRespostaHostil& c : RespostasHostis("141260000012345", "18/12/2026 15:02:10", "mdfeProc", Chave(99999))) {
    if (!c.fazXml && std::string(c.caso).find(" MB ") == std::string::npos) continue;
    SCOPED_TRACE(c.caso);
    for (const char* situacao : {"D", "P"}) {
      LimpaClausulaIn(16);
      ++numero;
      Manifesto(88000 + numero, numero, situacao);
      const std::string chave = Chave(numero);
      if (*situacao == 'D') stub.DefineResposta("/mdfe/envia", "0|" + chave + "|Lote recebido");
      // The resolve's consult has the code field the send's lacks.
      const std::string codigo = *situacao == 'P' ? "|100" : "";
      stub.DefineDocumento(chave, c.fazXml ? "141260000012345|" + chave + codigo +
                                                 "|Autorizado o uso do MDF-e|AUTORIZADA|N|||18/12/2026 15:02:10|" +
                                                 std::to_string(numero) + "|1||||4471"
                                           : c.linha);
      stub.DefineXml(chave, XmlDoCaso(c, chave));
      Clica(*situacao == 'D' ? &TF_eDoc::btnEnvia : &TF_eDoc::btnResolve);
      EXPECT_EQ(Coluna(88000 + numero, "SITUACAO_MDFE"), "P");
      EXPECT_EQ(Coluna(88000 + numero, "ARQUIVO_MDFE"), "<nulo>");
      const bool semNome = *situacao == 'D' && std::string(c.caso) == "10 MB exception";
      EXPECT_TRUE(Avisado(semNome ? "não retornou a situação deste MDFe" : c.mensagem)) << log.substr(0, 2000);
    }
  }
  // An authorisation with code 0 in the resolve's consult.
  LimpaClausulaIn(16);
  Manifesto(88700, 700, "P");
  stub.DefineDocumento(Chave(700), "141260000012345|" + Chave(700) +
                                       "|0|Autorizado o uso do MDF-e|AUTORIZADA|N||||18/12/2026 16:00:00|700|1|||");
  Clica(&TF_eDoc::btnResolve);
  EXPECT_EQ(Coluna(88700, "SITUACAO_MDFE"), "P");
  EXPECT_TRUE(Avisado("código de retorno 0")) << log;

  // Cancellations: a protocol too long for its column and a huge text cancel nothing.
  for (const std::string& resposta :
       {std::string("131260000123456789012345678901|135|Evento registrado e vinculado a MDF-e"),
        std::string(10 << 20, 'x')}) {
    LimpaClausulaIn(16);
    ++numero;
    Autorizado(88000 + numero, numero);
    stub.DefineResposta("/mdfe/cancela", resposta);
    ui.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?").Answer(mrYes);
    Clica(&TF_eDoc::btnCancela);
    EXPECT_NE(Coluna(88000 + numero, "SITUACAO_MDFE"), "C");
    EXPECT_EQ(Coluna(88000 + numero, "NUMERO_PROTOCOLO_CANCELAMENTO"), "<nulo>");
    bool vermelho = false;
    for (const auto& l : linhas) vermelho |= l.Cor == clRed && l.Texto.size() < 4000;
    EXPECT_TRUE(vermelho) << log.substr(0, 2000);
  }
  ui.Verify();
}

}  // namespace
