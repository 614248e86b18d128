// The slips of the outgoing notes as the manager drives them: the mode read from the titles'
// account, the slip run given the authorised notes' slip notes (not the duplicate ones), the
// homologation check before it, and the registration at the service with the bank's numbers
// issued first. The slip run and the registration client stand in through core's entry and
// calls, recording what they were handed; the slip rows' statement is a reduced one with the
// run's blocks and parameters.
#include "edoc/U_eDoc.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/impressao_boleto_edoc.h"
#include "core/rotinas_tela.h"
#include "edoc/tests/boleto_teste.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/report/report.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Variant N(double v) { return Variant(v); }

class BoletosSaidaTest : public testing::Test {
protected:
  BoletosSaidaTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    TextoDadosBoletoEDoc = kTextoLinhas;
    RegistraEntrada("TF_eDocImpressaoBoleto",
                    [this](const TArgumentosChamada& a) -> TForm* { return new TBoletoTeste(a.Owner, registro); });
    server.exec(
        "INSERT INTO norva_fin.banco (codigo_banco, nome, numero_boleto) VALUES (237, 'BRADESCO', 500);"
        "INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito_conta,"
        " tipo_remessa) VALUES (61, 237, '12345', '6', 'PM'), (62, 237, '22222', '0', NULL);"
        "UPDATE norva_fin.banco SET sequencial_conta_corrente = 62 WHERE codigo_banco = 237;"
        "INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'BOLETO', 'CO'),"
        " (2, 'CARTEIRA', 'CA');"
        "INSERT INTO norva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (62, 1),"
        " (62, 2);");
    form = MakeComponent<TF_eDoc>(nullptr);
  }
  ~BoletosSaidaTest() override {
    RemoveEntrada("TF_eDocImpressaoBoleto");
    TextoDadosBoletoEDoc.clear();
    IncluiBoletosPlugBoletoEDoc = nullptr;
    ConsultaBoletoPlugBoletoEDoc = nullptr;
    ImprimeBoletosPlugBoletoEDoc = nullptr;
  }

  // An NF-e of company 1 with its outgoing note (order in the collection species) and one
  // title in the account (0: the bank's default), numbered by the bank when numero is given.
  void Nota(int id, const std::string& situacao, int especie, int conta, const char* numero = "") {
    server.exec(
        "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, numero_documento, serie)"
        " VALUES (" +
        std::to_string(id) + ", 1, '" + situacao + "', " + std::to_string(id - 870000) +
        ", '1');"
        "INSERT INTO norva_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (" +
        std::to_string(id) + ", " + std::to_string(especie) +
        ");"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa,"
        " sequencial_pedido, nota_saida) VALUES (" +
        std::to_string(id) + ", " + std::to_string(id) + ", 1, " + std::to_string(id) + ", " +
        std::to_string(id - 870000) +
        ");"
        "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, sequencial_conta_corrente,"
        " id_especie_cobranca, valor, numero_titulo_banco) VALUES (" +
        std::to_string(id * 10 + 1) + ", 237, " + (conta ? std::to_string(conta) : std::string("NULL")) + ", " +
        std::to_string(especie) + ", 150, '" + numero +
        "');"
        "INSERT INTO norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
        " VALUES (" +
        std::to_string(id * 10 + 1) + ", " + std::to_string(id) + ")");
  }
  void NaAbaNFe(int id) {
    form->TabSheetNFe->SetTabVisible(true);
    form->TabSheetRomaneio->SetTabVisible(false);
    form->Q_NFe.Close();
    form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id);
    form->Q_NFe.Open();
  }
  std::unique_ptr<TQuery> Selecao(const std::vector<int>& ids) {
    LimpaClausulaIn(1);
    for (int id : ids) InsereClausulaIn(1, N(id));
    return Consulta(
        "SELECT ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL\n"
        " WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)"
        " ORDER BY ID_NOTA_FISCAL");
  }
  bool TemLinha(const std::string& texto, TColor cor) const {
    for (const TLinhaLog& l : form->Log.Linhas())
      if (l.Texto == texto && l.Cor == cor) return true;
    return false;
  }

  TRegistroBoleto registro;
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_eDoc> form;
};

}  // namespace

// The mode is the current note's first title's account's: "PM" as set, an account without it
// and a note without titles count as "SM".
TEST_F(BoletosSaidaTest, TheSlipModeIsTheTitlesAccounts) {
  Nota(878901, "A", 1, 61);
  Nota(878902, "A", 1, 0);
  Executa("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) VALUES (878903, 1, 'A')");
  const struct {
    int nota;
    const char* modo;
  } casos[] = {{878901, "PM"}, {878902, "SM"}, {878903, "SM"}};
  for (const auto& c : casos) {
    NaAbaNFe(c.nota);
    form->abrirParametrosPlugBoleto();
    EXPECT_EQ(form->modoRemessaBoleto(), c.modo) << c.nota;
  }
}

// After a send in mode "SM": the slip run gets the authorised notes' slip notes (the
// duplicate note and the typed one stay out), sends only missing slips, and its outcome is
// logged; an account not homologated for the species warns and runs nothing.
TEST_F(BoletosSaidaTest, TheSlipRunTakesTheAuthorisedNotesSlips) {
  Nota(878901, "A", 1, 62);
  Nota(878902, "A", 2, 62);
  Nota(878903, "D", 1, 62);
  Nota(878904, "A", 1, 0);
  NaAbaNFe(878901);
  auto selecao = Selecao({878901, 878902, 878903, 878904});
  form->gerarBoletosAposEnvio(selecao.get());
  EXPECT_EQ(registro.empresa, 1);
  EXPECT_EQ(registro.enviaApenasSeNaoExistir, 1);
  EXPECT_EQ(registro.chamadas, (std::vector<std::string>{"0 envia notas 878901,878904"}));
  EXPECT_TRUE(TemLinha("Iniciando geração e envio dos Boletos...", clBlack));
  EXPECT_TRUE(TemLinha("Geração dos Boletos Concluída...", clGreen));

  // A title with its line makes the run a resend; a failed run is logged red.
  Executa(
      "UPDATE NORVA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = '23790000000' WHERE "
      "SEQUENCIAL_TITULO_RECEBER = 8789011");
  registro.chamadas.clear();
  registro.resultado = false;
  form->gerarBoletosAposEnvio(selecao.get());
  EXPECT_EQ(registro.chamadas, (std::vector<std::string>{"1 envia notas 878901,878904"}));
  EXPECT_TRUE(TemLinha("Falha no Envio dos Boletos!", clRed));

  // The account of the fourth note's title (the bank's default) is not homologated for species 3.
  Executa("INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (3, 'BOLETO 2', 'CO')");
  Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 8789041");
  registro.chamadas.clear();
  ui.ExpectMessage(
      "ATENÇÃO: Não está homologada a impressão de boleto para a conta 22222-0, espécie de cobrança "
      "00003 e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!");
  form->gerarBoletosAposEnvio(selecao.get());
  ui.Verify();
  EXPECT_TRUE(registro.chamadas.empty());
  // A title with a buyer-financing authorisation passes without homologation.
  Executa(
      "UPDATE NORVA_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'AUT-7781' WHERE "
      "SEQUENCIAL_TITULO_RECEBER = 8789041");
  form->gerarBoletosAposEnvio(selecao.get());
  EXPECT_EQ(registro.chamadas.size(), 1u);
  for (int chave : {7, 9})
    EXPECT_TRUE(Consulta("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = " + std::to_string(chave))->IsEmpty());
}

// Mode "PM": the bank's numbers issued first when the first title has none, then the titles
// registered with the log and the account's observation, fetched and printed; the keys the
// registration filled are empty afterwards.
TEST_F(BoletosSaidaTest, RegistrationIssuesTheBanksNumbersThenRegistersFetchesAndPrints) {
  Nota(878901, "A", 1, 61);
  Executa(
      "UPDATE NORVA_FIN.CONTA_CORRENTE SET UTILIZA_OBSERVACAO_BOLETO = 1, OBSERVACAO_BOLETO = 'Não receber após "
      "30 dias.' WHERE SEQUENCIAL_CONTA_CORRENTE = 61");
  NaAbaNFe(878901);
  std::vector<std::string> chamadas;
  IncluiBoletosPlugBoletoEDoc = [&](TComponent* f, TDataSet& titulos, TQuery& dados, IEDocLog* log) {
    EXPECT_EQ(f, form.get());
    EXPECT_EQ(log, static_cast<IEDocLog*>(form.get()));
    dados.Open();
    chamadas.push_back("inclui " + titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + " n " +
                       titulos.FieldByName("NUMERO_TITULO_BANCO").AsString() + " obs " +
                       dados.FieldByName("OBSERVACAO_BOLETO").AsString());
    Executa(
        "UPDATE NORVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = 'pb-01' WHERE SEQUENCIAL_TITULO_RECEBER = "
        "8789011");
  };
  ConsultaBoletoPlugBoletoEDoc = [&](TComponent*, TDataSet& titulos, const std::string& modulo,
                                     const std::string& origem, const std::string& justificativa) {
    chamadas.push_back("consulta " + titulos.FieldByName("ID_INTEGRACAO_PLUGBOLETO").AsString() + " " + modulo + " " +
                       origem + " [" + justificativa + "]");
    return true;
  };
  ImprimeBoletosPlugBoletoEDoc = [&](TComponent*, TDataSet& titulos, const std::string& acao, IEDocLog*,
                                     const std::string& pasta) {
    chamadas.push_back("imprime " + titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + " " + acao + " [" +
                       pasta + "]");
    return std::string("ZENTROVAPlugBoleto.pdf");
  };
  form->gerarBoletosAposEnvio(Selecao({878901}).get());
  EXPECT_EQ(chamadas, (std::vector<std::string>{"inclui 8789011 n 501 obs Não receber após 30 dias.",
                                                "consulta pb-01 GESTAO_VENDAS E-DOC []", "imprime 8789011 Print []"}));
  EXPECT_TRUE(TemLinha("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...", clBlack));
  EXPECT_TRUE(registro.chamadas.empty()) << "no slip run in a registration mode";
  for (int chave : {9, 10, 12, 13})
    EXPECT_TRUE(Consulta("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = " + std::to_string(chave))->IsEmpty());

  // Numbered already: no new number.
  chamadas.clear();
  form->registrarBoletosPlugBoleto();
  ASSERT_FALSE(chamadas.empty());
  EXPECT_EQ(chamadas.front(), "inclui 8789011 n 501 obs Não receber após 30 dias.");
}

// Without the banking subsystem the step says so in red and the send goes on.
TEST_F(BoletosSaidaTest, WithoutTheBankingSubsystemTheSlipStepSaysSo) {
  TextoDadosBoletoEDoc.clear();
  Nota(878901, "A", 1, 62);
  NaAbaNFe(878901);
  form->gerarBoletosAposEnvio(Selecao({878901}).get());
  EXPECT_TRUE(TemLinha(std::string(MensagemFuncaoIndisponivel), clRed));
  EXPECT_TRUE(registro.chamadas.empty());
}

// "Documentos" in the slip run's mode over a load of a duplicate note and a slip note: the
// duplicate by the installation's layout (none, the standard one previewed, a customer layout
// the module does not have, one not homologated, which stops everything), then the slips for
// viewing and the company's list; settled titles only warn.
TEST_F(BoletosSaidaTest, TheDocumentsButtonPrintsTheDuplicatesByTheLayoutThenTheSlips) {
  Executa("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (878900)");
  Nota(878901, "A", 1, 62);
  Nota(878902, "A", 2, 62);
  Executa("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 878900");
  Executa(
      "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE) VALUES (1, 1) ON CONFLICT (CODIGO_EMPRESA) "
      "DO NOTHING");
  form->TabSheetNFe->SetTabVisible(false);
  form->TabSheetRomaneio->SetTabVisible(true);
  form->PageControl1->SetActivePage(form->TabSheetRomaneio);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, N(878900));
  TReportCapture captura;
  const struct {
    const char* layout;
    const char* mensagem;
    size_t previas;
    size_t boletos;
  } casos[] = {
      {"", nullptr, 0, 1},
      {"padrao", nullptr, 1, 1},
      {"EX_EDOC_IMPRESSAO_DUPLICATA_LORTENZA", "Não foi possível executar a impressão da(s) duplicata(s)!", 0, 1},
      {"DUPLICATA_PROPRIA",
       "Layout de Duplicata (DUPLICATA_PROPRIA) não homologado para o eDoc! Verifique os parametros de configuração do "
       "sistema.",
       0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.layout);
    Executa("UPDATE NORVA.CONFIG_NORVA SET IMPRIME_DUPLICATA = :L", {{"L", *c.layout ? Variant(c.layout) : Variant()}});
    form->Q_Romaneio.Close();
    form->Q_Romaneio.Open();
    form->marcarGrade(true);
    registro.chamadas.clear();
    captura.Previews.clear();
    if (c.mensagem) ui.ExpectMessage(c.mensagem);
    try {
      form->btnDocumentosClick(nullptr);
    } catch (const EAbort&) {
      EXPECT_EQ(c.boletos, 0u) << "only the layout refusal stops the button";
    }
    ui.Verify();
    // The company's list of the selection closes every run the refusal does not stop.
    EXPECT_EQ(captura.Previews.size(), c.previas + (c.boletos ? 1 : 0));
    if (c.previas) {
      EXPECT_NE(PageText(captura.Previews[0].Pages[0]).find("DUPLICATA 878902"), std::string::npos);
      EXPECT_EQ(PageText(captura.Previews[0].Pages[0]).find("DUPLICATA 878901"), std::string::npos);
    }
    EXPECT_EQ(registro.chamadas.size(), c.boletos);
    if (c.boletos) {
      EXPECT_EQ(registro.chamadas[0], "2 notas 878901");
      EXPECT_EQ(registro.enviaApenasSeNaoExistir, 0);
    }
    EXPECT_TRUE(form->btnEnvia->Enabled());
    for (int chave : {7, 8, 9})
      EXPECT_TRUE(Consulta("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = " + std::to_string(chave))->IsEmpty());
  }

  // Every slip title settled: a warning in place of the slips.
  Executa("UPDATE NORVA.CONFIG_NORVA SET IMPRIME_DUPLICATA = NULL");
  Executa(
      "UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_BAIXA = DATE '2026-12-18' WHERE SEQUENCIAL_TITULO_RECEBER = 8789011");
  form->Q_Romaneio.Close();
  form->Q_Romaneio.Open();
  form->marcarGrade(true);
  registro.chamadas.clear();
  ui.ExpectMessage(
      "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa "
      "de Títulos a Receber.");
  form->btnDocumentosClick(nullptr);
  ui.Verify();
  EXPECT_TRUE(registro.chamadas.empty());
}
