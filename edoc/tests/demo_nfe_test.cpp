// The demo day's NF-e worked through the manager's buttons against the document-server stub
// answering as the demo's server does (company 1's rows as the demo leaves them, its delimiter
// "|"): the typed notes 86501, 86502 and 86503 sent and authorised, then 86503 cancelled; the CT-e
// 87001 and the typed manifest sent and cancelled; the rows the other pages need (the CT-e's
// kind, the titles' modalities).
#include "edoc/U_eDoc.h"
#include "edoc/tests/demo_servidor_edoc.h"

#include "core/call_registry.h"
#include "core/check_digits.h"
#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

Variant N(double v) { return Variant(v); }

class DemoNFeTest : public testing::Test, protected TDemoServidorEDoc {
protected:
  DemoNFeTest() {
    stub.AutorizaLotes(true);
    RegistraEntrada("TF_eDocCancelamento", [&](const TArgumentosChamada&) -> TForm* {
      form->dadosCancelamento("Nota emitida com valor incorreto", "Erro de faturamento", 0, 0, 0, true);
      return nullptr;
    });
    form = MakeComponent<TF_eDoc>(nullptr);
  }
  ~DemoNFeTest() override { RemoveEntrada("TF_eDocCancelamento"); }

  static std::string Coluna(int id, const std::string& coluna) {
    auto q = Consulta("SELECT " + coluna + " C FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
    return q->Fields(0).IsNull() ? "<nulo>" : Texto(*q, "C");
  }

  // The manager opened on the note, the clerk's click, the log as the clerk read it.
  void Clica(int id, const std::string& botao) {
    ui.OnForm("F_eDoc").Click(botao).Do([&](TForm&) { linhas = form->Log.Linhas(); }).Close();
    form->gerenciarNFe(id);
    ui.Verify();
  }

  bool Registrou(const std::string& trecho, TColor cor) const {
    for (const auto& l : linhas)
      if (l.Cor == cor && l.Texto.find(trecho) != std::string::npos) return true;
    return false;
  }

  std::string Log() const {
    std::string texto;
    for (const auto& l : linhas) texto += l.Texto + "\n";
    return texto;
  }

  std::vector<TLinhaLog> linhas;
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_eDoc> form;
};

TEST_F(DemoNFeTest, TheTypedNotesAreAuthorisedAndTheAuthorisedOneIsCancelled) {
  auto parametros = Consulta("SELECT EDOC_DELIMITADOR FROM NORVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  ASSERT_EQ(Texto(*parametros, "EDOC_DELIMITADOR"), "|");
  for (int id : {86501, 86502, 86503}) {
    SCOPED_TRACE(id);
    ASSERT_EQ(Coluna(id, "SITUACAO"), "D");
    Clica(id, "btnEnvia");
    EXPECT_EQ(Coluna(id, "SITUACAO"), "A");
    EXPECT_NE(Coluna(id, "NUMERO_PROTOCOLO"), "<nulo>");
    EXPECT_EQ(Coluna(id, "CHAVE_ACESSO").size(), 44u);
    EXPECT_TRUE(Registrou("Autorizado o uso", clGreen)) << Log();
  }

  ui.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?").Answer(mrYes);
  Clica(86503, "btnCancela");
  EXPECT_EQ(Coluna(86503, "SITUACAO"), "C");
  EXPECT_NE(Coluna(86503, "PROTOCOLO_CANCELAMENTO"), "<nulo>");
  EXPECT_NE(Coluna(86503, "DATA_CANCELAMENTO"), "<nulo>");
  EXPECT_EQ(Coluna(86503, "JUSTIFICATIVA_CANCELAMENTO"), "Nota emitida com valor incorreto");
  EXPECT_FALSE(Registrou("", clRed)) << Log();
  // The log ends with the server's confirmation, and the cancellation says who asked it.
  ASSERT_FALSE(linhas.empty());
  EXPECT_EQ(linhas.back().Texto, "Cancelamento de NF-e homologado") << Log();
  EXPECT_EQ(linhas.back().Cor, clGreen);
  EXPECT_NE(Coluna(86503, "USUARIO_CANCELAMENTO"), "<nulo>");
  EXPECT_EQ(Coluna(86502, "SITUACAO"), "A") << "only the marked note is cancelled";
}

// The demo's CT-e 87001 sent from its page, then ticked and cancelled with the clerk's
// justification: the demo's server confirms it, the CT-e is cancelled and the log says so.
TEST_F(DemoNFeTest, TheCTeIsSentThenCancelled) {
  const auto situacao = [] {
    return Texto(*Consulta("SELECT SITUACAO FROM NORVA_FIS.CTE WHERE ID_CTE = 87001"), "SITUACAO");
  };
  LimpaClausulaIn(15);
  InsereClausulaIn(15, Variant(87001.0));
  const auto Pagina = [&](const std::function<void()>& clerk) {
    ui.OnForm("F_eDoc")
        .Do([&](TForm&) {
          clerk();
          linhas = form->Log.Linhas();
        })
        .Close();
    form->gerenciarCTe();
    ui.Verify();
  };
  Pagina([&] { UserInput::Click(*form->btnEnvia); });
  ASSERT_EQ(situacao(), "A") << Log();

  ui.ExpectMessage("Deseja realmente Cancelar esta(s) CTe(s)?").Answer(mrYes);
  Pagina([&] {
    UserInput::Click(*form->b_SelecionarTodos);
    UserInput::Click(*form->btnCancela);
  });
  EXPECT_EQ(situacao(), "C") << Log();
  EXPECT_TRUE(Registrou("Cancelamento de CT-e homologado", clGreen)) << Log();
  EXPECT_FALSE(Registrou("não confirmou", clRed)) << Log();
}

// The day's typed manifest 305, alone on the MDF-e page as the other module's list opens it, is
// sent by "Envia" and authorised (no note of a load in typing or processing stands in its way),
// then cancelled.
TEST_F(DemoNFeTest, TheTypedManifestIsSentAuthorisedThenCancelled) {
  LimpaClausulaIn(16);
  InsereClausulaIn(16, Variant(87703.0));
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        UserInput::Click(*form->btnEnvia);
        linhas = form->Log.Linhas();
      })
      .Close();
  form->gerenciarMDFe();
  ui.Verify();
  const auto situacao = [] {
    return Texto(*Consulta("SELECT SITUACAO_MDFE FROM NORVA_FIS.MDFE WHERE ID_MDFE = 87703"), "SITUACAO_MDFE");
  };
  ASSERT_EQ(situacao(), "A") << Log();

  // Then cancelled with the clerk's justification, the demo's server confirming it.
  ui.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?").Answer(mrYes);
  ui.OnForm("F_eDoc")
      .Do([&](TForm&) {
        UserInput::Click(*form->btnCancela);
        linhas = form->Log.Linhas();
      })
      .Close();
  form->gerenciarMDFe();
  ui.Verify();
  EXPECT_EQ(situacao(), "C") << Log();
  EXPECT_TRUE(Registrou("Cancelamento de MDF-e homologado", clGreen)) << Log();
}

// Every CT-e of the demo carries its kind: ticked alone on the CT-e page, its commands stay
// offered.
TEST_F(DemoNFeTest, EveryDemoCTeCarriesItsKind) {
  auto q = Consulta("SELECT COUNT(*) N FROM NORVA_FIS.CTE WHERE ESPECIE IS NULL OR ESPECIE <> 'CTe'");
  EXPECT_EQ(q->Fields(0).AsInteger(), 0);
}

// The receipt notes the lists print and open: the own-issued 88001 carries the key its print
// composes and goods values that add up to its products; the received 9311 (row 2001) a key
// whose check digit holds.
TEST_F(DemoNFeTest, TheDemoNotesCarryTheirKeysAndGoodsValues) {
  auto q = Consulta(
      "SELECT NE.CHAVE_ACESSO_NFE, NORVA_MAT.CHAVE_ACESSO_NFE(NE.SEQUENCIAL_NOTA_ENTRADA, 'E') IMPRESSA,\n"
      "       (SELECT SUM(I.VALOR_MERCADORIA) FROM NORVA_MAT.ITEM_ENTRADA I\n"
      "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) - NE.TOTAL_PRODUTOS DIFERENCA\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA = 88001");
  EXPECT_EQ(Texto(*q, "CHAVE_ACESSO_NFE"), Texto(*q, "IMPRESSA"));
  EXPECT_EQ(q->FieldByName("DIFERENCA").AsFloat(), 0.0);
  auto r = Consulta("SELECT CHAVE_ACESSO_NFE FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2001");
  const std::string chave = Texto(*r, "CHAVE_ACESSO_NFE");
  ASSERT_EQ(chave.size(), 44u);
  EXPECT_EQ(chave.substr(20, 2), "55");
  EXPECT_EQ(chave.substr(25, 9), "000009311");
  EXPECT_EQ(DigitoModulo(chave.substr(0, 43), 11), chave[43] - '0');
}

// The day's payables: no title's payment modalities add up to more than the title.
TEST_F(DemoNFeTest, NoTitlesModalitiesExceedItsValue) {
  auto q = Consulta(
      "SELECT COALESCE(STRING_AGG(T.SEQUENCIAL_TITULO_PAGAR::TEXT, ','), '') T FROM NORVA_FIN.TITULO_PAGAR T\n"
      " WHERE (SELECT SUM(M.VALOR) FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
      "         WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) > T.VALOR");
  EXPECT_EQ(Texto(*q, "T"), "");
}

}  // namespace
