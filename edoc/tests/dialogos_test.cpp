// The manager's dialogs the way a clerk works them: the observations of the selected notes,
// CT-e and MDF-e. The manager is the real one; only its CT-e selection, whose kind has not
// landed, is recorded by a subclass.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocObservacao.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The manager with a CT-e selection of the given ids (the real one lands with its kind).
class TGerenciadorGravado : public TF_eDoc {
public:
  using TF_eDoc::TF_eDoc;
  // Ids that the next selecionarCTe call puts under key 16. Left empty, the key is only cleared
  // and the selection has no rows.
  std::vector<int> ctes;
  int chamadasCTe = 0;
  TQuery Q_CteSelecionado{"Q_CteSelecionado"};

  // Stands in for the manager's own CT-e selection. The count lets a test prove how often the
  // dialog's run asked for it, and the returned query is a member, so it lives as long as the form
  // and the caller must not delete it.
  TQuery* selecionarCTe() override {
    ++chamadasCTe;
    // The key is cleared first, or ids of an earlier call would stay in the selection. The 16
    // here, in the inserts and in the SQL text must be the same number.
    LimpaClausulaIn(16);
    for (int id : ctes) InsereClausulaIn(16, Variant(static_cast<double>(id)));
    Q_CteSelecionado.Close();
    Q_CteSelecionado.DatabaseName = "Data_Base";
    Q_CteSelecionado.SQL.SetText(
        "SELECT ID_CTE FROM NORVA_FIS.CTE WHERE ID_CTE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 16)");
    Q_CteSelecionado.Open();
    return &Q_CteSelecionado;
  }
};

// Googletest builds a new fixture for each test, so texts written by one test are not seen by the
// next; within one test they do carry over from step to step.
class ObservacaoTest : public testing::Test {
protected:
  ObservacaoTest() {
    // The connection text is known only once the test server runs, and it must be set before Open.
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // Three active notes that differ only in id, number and creation time: 87501 is created one
    // minute from now, 87502 two and 87503 three, which gives them a fixed order by creation.
    for (int id : {87501, 87502, 87503}) {
      Executa(
          "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, EMITENTE, FORMA_EMISSAO, "
          "TIPO_DOCUMENTO,\n"
          "  NUMERO_DOCUMENTO, SERIE, ESPECIE, DATA_EMISSAO, ENTIDADE, RAZAO_SOCIAL, VALOR_TOTAL, ORIGEM, "
          "DATA_CRIACAO)\n"
          "VALUES (:ID, 1, :SITUACAO, 1, 1, 1, :ID, '1', 'NFE', CURRENT_DATE, 1001, 'FRIGORÍFICO SERRA DOURADA', 1000, "
          "'V',\n"
          "  LOCALTIMESTAMP + (:ID - 87500) * INTERVAL '1 minute')",
          {{"ID", Variant(static_cast<double>(id))}, {"SITUACAO", Variant("A")}});
      // All three outgoing notes belong to load 87501, the id that SelecionaNaCarga puts under key
      // 14, and all start with the same text, already ending in a line break.
      Executa(
          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, REENTRADA,\n"
          "  OBSERVACOES_CORPO) VALUES (:ID, :ID, 87501, 0, :OBS)",
          {{"ID", Variant(static_cast<double>(id))}, {"OBS", Variant("Carga paletizada.\r\n")}});
    }
    // CT-e 87502 starts with a null observation, so the CT-e test also covers writing over a null.
    Executa("INSERT INTO NORVA_FIS.CTE (ID_CTE, OBSERVACOES_GERAIS) VALUES (87501, 'Frete CIF'), (87502, NULL)");
    Executa("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, INFORMACAO_COMPLEMENTAR) VALUES (87501, 'Lacres 1020 a 1024')");
    form = MakeComponent<TGerenciadorGravado>(nullptr);
  }

  // The load page with the given notes ticked, as the clerk leaves it.
  void SelecionaNaCarga(const std::vector<int>& notas) {
    // Of the four pages set here only the load's stays visible, so the selection is made in the
    // state the clerk would have on that page.
    form->TabSheetNFe->SetTabVisible(false);
    form->TabSheetNFSe->SetTabVisible(false);
    form->TabSheetOrdemCompra->SetTabVisible(false);
    form->TabSheetRomaneio->SetTabVisible(true);
    // Tests call this helper several times, so the key is emptied before the load id goes in
    // again.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, Variant(87501.0));
    // Closing and opening runs the query again with the key just written.
    form->Q_Romaneio.Close();
    form->Q_Romaneio.Open();
    for (form->Q_Romaneio.First(); !form->Q_Romaneio.Eof(); form->Q_Romaneio.Next()) {
      // Each row is written, ticked or not, so a tick from before cannot survive: {87502} gives 0,
      // 1, 0 over the three notes. The row must be in edit state before SEL is set, and Post keeps
      // the value before Next moves on.
      bool marca = false;
      for (int n : notas) marca = marca || Inteiro(form->Q_Romaneio, "ID_NOTA_FISCAL") == n;
      form->Q_Romaneio.Edit();
      form->Q_Romaneio.FieldByName("SEL").SetAsInteger(marca ? 1 : 0);
      form->Q_Romaneio.Post();
    }
    // Comes last because the selection has to see the posted ticks.
    form->selecionarNFe();
  }

  // Reads the stored text with a query of its own, so the tests check what reached the database
  // and not what the form still holds.
  static std::string ObservacaoSaida(int id) {
    return Texto(*Consulta("SELECT OBSERVACOES_CORPO FROM NORVA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :ID",
                           {{"ID", Variant(static_cast<double>(id))}}),
                 "OBSERVACOES_CORPO");
  }

  // Members are destroyed in reverse order: the form goes first, then the driver and the
  // connection, and the server last. Keep this order, since the form and the connection need what
  // is declared above them.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TGerenciadorGravado> form;
};

const std::string kPerguntaNFe =
    "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\r"
    "Cofirma a operação?";

TEST_F(ObservacaoTest, OneNoteIsWrittenWithoutAQuestionAndThreeAfterOneQuestion) {
  SelecionaNaCarga({87502});
  // The three arguments are the note, CT-e and MDF-e ids. The tests give one of them and leave the
  // others zero.
  form->abrirObservacoes(87502, 0, 0);
  // The script is queued before MostraObservacoesEDoc runs, because that call shows the dialog and
  // the steps are played while it is open.
  ui.OnForm("F_eDocObservacao")
      .Do([&](TForm& f) {
        auto& d = static_cast<TF_eDocObservacao&>(f);
        EXPECT_FALSE(d.DBMemo1->ReadOnly());
        EXPECT_EQ(d.DBMemo1->Text(), "Carga paletizada.\r\n");
        // The caret starts after the existing text, here at 19: 17 characters and the line break's
        // two.
        EXPECT_EQ(d.DBMemo1->SelStart(), static_cast<int>(d.DBMemo1->Text().size()));
      })
      .Type("DBMemo1", "Entregar até 18h")  // entering the memo selects its text
      .Click("B_Grava");
  MostraObservacoesEDoc(*form);
  ui.Verify();
  // The typed text replaced the old one and gained a closing line break on saving. The note left
  // unticked keeps its text.
  EXPECT_EQ(ObservacaoSaida(87502), "Entregar até 18h\r\n");
  EXPECT_EQ(ObservacaoSaida(87501), "Carga paletizada.\r\n");

  // Three notes: one question; No writes nothing, Yes writes the three.
  for (TModalResult resposta : {mrNo, mrYes}) {
    SelecionaNaCarga({87501, 87502, 87503});
    form->abrirObservacoes(87501, 0, 0);
    ui.OnForm("F_eDocObservacao")
        .Do([](TForm& f) { static_cast<TF_eDocObservacao&>(f).DBMemo1->SetText("Temperatura máxima 7 °C"); })
        .Click("B_Grava");
    ui.ExpectMessage(kPerguntaNFe).WithCaption("Atenção").Answer(resposta);
    MostraObservacoesEDoc(*form);
    ui.Verify();
    // The No pass must come first: it still finds 87502 with the text saved above and the other
    // two with their first text. After Yes all three hold the new one.
    for (int id : {87501, 87502, 87503})
      EXPECT_EQ(ObservacaoSaida(id), resposta == mrYes ? "Temperatura máxima 7 °C\r\n"
                                     : id == 87502     ? "Entregar até 18h\r\n"
                                                       : "Carga paletizada.\r\n");
  }

  // An emptied memo writes an empty text.
  SelecionaNaCarga({87503});
  form->abrirObservacoes(87503, 0, 0);
  ui.OnForm("F_eDocObservacao")
      .Do([](TForm& f) { static_cast<TF_eDocObservacao&>(f).DBMemo1->SetText(""); })
      .Click("B_Grava");
  MostraObservacoesEDoc(*form);
  ui.Verify();
  // No line break is added to an empty text, unlike the other saves.
  EXPECT_EQ(ObservacaoSaida(87503), "");
}

class ObservacaoCanceladaTest : public ObservacaoTest {
protected:
  // The base constructor has already inserted the notes when this body runs, so the update finds
  // its row.
  ObservacaoCanceladaTest() { Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 87501"); }
};

TEST_F(ObservacaoCanceladaTest, ACancelledFirstNoteLocksTheMemoAndSavingRewritesTheText) {
  SelecionaNaCarga({87501, 87502});
  form->abrirObservacoes(87501, 0, 0);
  ui.OnForm("F_eDocObservacao")
      .Do([](TForm& f) { EXPECT_TRUE(static_cast<TF_eDocObservacao&>(f).DBMemo1->ReadOnly()); })
      .Click("B_Grava");
  // The locked memo does not stop the save: with two notes selected the question still comes,
  // although the second note is not cancelled.
  ui.ExpectMessage(kPerguntaNFe).Answer(mrYes);
  MostraObservacoesEDoc(*form);
  ui.Verify();
  // The text already ended in a line break, and saving did not add a second one.
  EXPECT_EQ(ObservacaoSaida(87501), "Carga paletizada.\r\n");
  EXPECT_EQ(ObservacaoSaida(87502), "Carga paletizada.\r\n");
}

TEST_F(ObservacaoTest, AFailingNoteRollsTheWholeRunBack) {
  // Only 87503 refuses a text starting with "Lote"; the other two would accept it. The rows
  // already stored satisfy the check, so the constraint can be added.
  Executa(
      "ALTER TABLE NORVA_MAT.NOTA_SAIDA ADD CONSTRAINT ck_teste_obs CHECK (ID_NOTA_FISCAL <> 87503 OR "
      "OBSERVACOES_CORPO NOT LIKE 'Lote%')");
  SelecionaNaCarga({87501, 87502, 87503});
  form->abrirObservacoes(87501, 0, 0);
  ui.OnForm("F_eDocObservacao")
      .Do([](TForm& f) { static_cast<TF_eDocObservacao&>(f).DBMemo1->SetText("Lote 42"); })
      .Click("B_Grava");
  ui.ExpectMessage(kPerguntaNFe).Answer(mrYes);
  ui.ExpectMessageContaining("Problemas ao gravar Observações!\r");
  MostraObservacoesEDoc(*form);
  ui.Verify();
  // The failed run must leave no transaction open, and the texts below show that nothing of it was
  // kept, not even for the notes that accept the text.
  EXPECT_FALSE(dataBase.InTransaction());
  for (int id : {87501, 87502, 87503}) EXPECT_EQ(ObservacaoSaida(id), "Carga paletizada.\r\n");
}

TEST_F(ObservacaoTest, CteAndMdfeKindsWriteTheirOwnDocuments) {
  // CT-e: the manager's CT-e selection, one question over two.
  form->ctes = {87501, 87502};
  form->abrirObservacoes(0, 87501, 0);
  // The steps run in order: the first sees the text loaded from CT-e 87501, the second replaces
  // it.
  ui.OnForm("F_eDocObservacao")
      .Do([](TForm& f) { EXPECT_EQ(static_cast<TF_eDocObservacao&>(f).DBMemo1->Text(), "Frete CIF"); })
      .Do([](TForm& f) { static_cast<TF_eDocObservacao&>(f).DBMemo1->SetText("Frete FOB"); })
      .Click("B_Grava");
  ui.ExpectMessage(
        "Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.\r"
        "Cofirma a operação?")
      .Answer(mrYes);
  MostraObservacoesEDoc(*form);
  ui.Verify();
  // One call serves both the question and the writing of the two documents.
  EXPECT_EQ(form->chamadasCTe, 1);
  // STRING_AGG skips nulls, so if 87502 had stayed null the result would hold one part and no "|".
  // The ORDER BY fixes the order of the parts.
  auto cte = Consulta(
      "SELECT STRING_AGG(OBSERVACOES_GERAIS, '|' ORDER BY ID_CTE) T FROM NORVA_FIS.CTE WHERE ID_CTE IN (87501, 87502)");
  EXPECT_EQ(Texto(*cte, "T"), "Frete FOB\r\n|Frete FOB\r\n");

  // MDF-e: that MDF-e only, no question; the NF-e notes keep theirs.
  SelecionaNaCarga({87501, 87502});
  // Two notes are ticked, yet the MDF-e id decides what is written, so no question is queued here.
  form->abrirObservacoes(0, 0, 87501);
  ui.OnForm("F_eDocObservacao")
      .Do([](TForm& f) { static_cast<TF_eDocObservacao&>(f).DBMemo1->SetText("Lacres 1020 a 1030"); })
      .Click("B_Grava");
  MostraObservacoesEDoc(*form);
  ui.Verify();
  EXPECT_EQ(Texto(*Consulta("SELECT INFORMACAO_COMPLEMENTAR FROM NORVA_FIS.MDFE WHERE ID_MDFE = 87501"),
                  "INFORMACAO_COMPLEMENTAR"),
            "Lacres 1020 a 1030\r\n");
  EXPECT_EQ(ObservacaoSaida(87501), "Carga paletizada.\r\n");
}

}  // namespace
