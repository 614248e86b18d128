// Sending and resolving MDF-e the way a clerk works the manager's MDF-e page, against the
// document-server stub: the batch the server receives, each answered key turned into the
// manifest's situation, the contingency form, and the refusals and failures of the resolve.
#include "edoc/U_eDoc.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "edoc/testing/document_server_stub.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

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
  stub.DefineXml(Chave(321), "<mdfeProc versao=\"3.00\"><MDFe/></mdfeProc>");
  Clica(&TF_eDoc::btnEnvia);
  const auto envios = Pedidos("/mdfe/envia");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0].Campos.at("arquivo"), Golden("mdfe_lote_dois.tx2"));
  EXPECT_EQ(Coluna(87711, "SITUACAO_MDFE"), "A");
  EXPECT_EQ(Coluna(87711, "NUMERO_PROTOCOLO"), "141260000012345");
  EXPECT_EQ(Coluna(87711, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "18/12/2026 15:02:10");
  EXPECT_EQ(Coluna(87711, "ARQUIVO_MDFE"), "<mdfeProc versao=\"3.00\"><MDFe/></mdfeProc>");
  EXPECT_EQ(Coluna(87712, "SITUACAO_MDFE"), "P");
  EXPECT_EQ(Coluna(87712, "ARQUIVO_MDFE"), "<nulo>");
  EXPECT_EQ(Coluna(87712, "FORMA_EMISSAO"), "1");
  EXPECT_EQ(Coluna(87712, "CONTINGENCIA_DATA"), "<nulo>");
  EXPECT_TRUE(Registrou("MDFe 321 adicionado ao lote.", clBlack)) << log;
  EXPECT_TRUE(Registrou("MDFe: 321 : Resultado:   Autorizado o uso do MDF-e", clGreen)) << log;
  EXPECT_TRUE(Registrou("MDFe: 322 : Resultado:   Rejeicao: CNPJ do emitente invalido", clRed)) << log;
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

}  // namespace
