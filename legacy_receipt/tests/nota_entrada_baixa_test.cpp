// Writing off a note's divergences in the older detail form: the refusals that write
// nothing (physical reception under stock control 2, a failed login, a user without the
// right), the workflow path, and the direct path that closes the note with its justification.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"

#include <string>

namespace {

// Drives the write-off button b_baixarClick on note 101 and checks the result in the database, the
// open dataset and the form's state. The constructor seeds a divergence and sets the direct path;
// tests then change parameters by SQL to reach a refusal, the direct closing or the workflow.
// Dialog answers are queued in ui before the click that consumes them, so their order must match
// the order of the prompts. The last test uses the same note but exercises item selection instead.
class BaixaTest : public DetalheTest {
protected:
  // The title is 90 against a note worth 100, which leaves a difference of 10. The parameter row
  // may already exist, so the insert tolerates a conflict and the update then forces 0 either way.
  // A PostgreSQL role belongs to the whole cluster, not to one database, so a role left by an
  // interrupted run is dropped before it is created again.
  BaixaTest() {
    // Note 101 has one item worth its products and a title short of its total: a warning.
    server.exec(
        "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (801, 'PICANHA', 'KG');"
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " valor_mercadoria, valor_total, quantidade) VALUES (1011, 101, 801, 100, 100, 10);"
        "UPDATE norva_mat.nota_entrada SET total_produtos = valor_total WHERE sequencial_nota_entrada = 101;"
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, valor, origem,"
        " sequencial_nota_entrada) VALUES (1012, 1, 21, 90, 'M', 101);"
        "INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, forma_baixar_divergencia) VALUES (1, 0)"
        " ON CONFLICT DO NOTHING;"
        "UPDATE norva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 0 WHERE codigo_empresa = 1;"
        "INSERT INTO norva_mat.parametro_materiais (codigo_empresa) SELECT 1"
        " WHERE NOT EXISTS (SELECT 1 FROM norva_mat.parametro_materiais WHERE codigo_empresa = 1);"
        "DROP ROLE IF EXISTS " +
        login + "; CREATE ROLE " + login + " LOGIN PASSWORD 'segredo'");
  }
  // The role would outlive the test's database, so it is dropped here. Destructors are noexcept by
  // default, and an exception leaving this one would end the whole test program, hence the empty
  // catch.
  ~BaixaTest() override {
    try {
      server.exec("DROP ROLE IF EXISTS " + login);
    } catch (...) {}
  }
  // Joins four columns into one comparable string. In SQL a null operand makes the whole
  // concatenation null, so the justification is coalesced. User and date are reduced to true or
  // false because their values depend on the run.
  std::string Nota() {
    return S(
        "SELECT situacao || '|' || coalesce(justificativa_baixa_divergen, '') || '|' ||"
        " (usuario_baixa_divergencia IS NOT NULL) || '|' || (data_baixa_divergencia IS NOT NULL)"
        " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101");
  }
  // Initialised before the constructor body runs, which already needs it to build the role's SQL.
  std::string login = server.name() + "_baixa";
};

TEST_F(BaixaTest, EachRefusalWritesNothing) {
  server.exec(
      "UPDATE norva.config_norva SET versao_controle_estoque = 2;"
      "INSERT INTO norva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo,"
      " descricao, tipo_divergencia) VALUES (1, 101, 'A', 'FALTA NA RECEPÇÃO', 'RF')");
  // Taken once and compared after all three refused clicks, so a write by any of them would show.
  const std::string antes = Nota();
  Abre();
  ui.ExpectMessage("Não é possível baixar divergências do tipo Recepção Física.").OfType(mtWarning);
  NaNota(101, [&](TQuery&) { EXPECT_THROW(detalhe->b_baixarClick(nullptr), EAbort); });

  // With the login demanded: cancelled, then a user without the right.
  server.exec(
      "UPDATE norva.config_norva SET versao_controle_estoque = 1;"
      "UPDATE norva_mat.parametro_materiais SET permite_baixar_divergencia_ne = 1 WHERE codigo_empresa = 1");
  // Two login forms are queued for two clicks: the first is cancelled, the second logs in and then
  // meets the permission message.
  ui.OnForm("F_Login_Confirmacao").Click("B_Cancela");
  ui.OnForm("F_Login_Confirmacao").Type("Usuario", login).Type("Senha", "segredo").Click("B_OK");
  ui.ExpectMessage(
        "ATENÇÃO! Usuário sem permissão para Baixar Divergência!\r"
        "Verifique em Parâmetros de Materiais, aba Compras, sub-aba Usuários!")
      .OfType(mtWarning);
  NaNota(101, [&](TQuery&) {
    EXPECT_THROW(detalhe->b_baixarClick(nullptr), EAbort);
    EXPECT_THROW(detalhe->b_baixarClick(nullptr), EAbort);
    EXPECT_EQ(detalhe->EnviaWebHooks, "N");
  });
  EXPECT_EQ(Nota(), antes);
}

TEST_F(BaixaTest, AnAuthorisedUsersJustificationClosesTheNoteAndArmsTheWebhook) {
  server.exec(
      "UPDATE norva_mat.parametro_materiais SET permite_baixar_divergencia_ne = 1 WHERE codigo_empresa = 1;"
      "INSERT INTO norva_mat.parametro_materiais_usuario_cp (codigo_empresa, usuario) VALUES (1, upper('" +
      login + "'))");
  Abre();
  // Cancelled justification: nothing changes and the screen stays open for work.
  ui.OnForm("F_Login_Confirmacao").Type("Usuario", login).Type("Senha", "segredo").Click("B_OK");
  // This answer belongs to the first click, after its login succeeded. The second click asks for
  // the login again, so the pair is queued twice.
  ui.OnForm("F_Consulta_Divergencia_Baixar").Click("B_Cancela");
  ui.OnForm("F_Login_Confirmacao").Type("Usuario", login).Type("Senha", "segredo").Click("B_OK");
  ui.OnForm("F_Consulta_Divergencia_Baixar").Type("Memo1", "diferença acordada").Click("B_OK");
  NaNota(101, [&](TQuery& nota) {
    detalhe->b_baixarClick(nullptr);
    EXPECT_EQ(nota.FieldByName("SITUACAO").AsString(), "A");
    EXPECT_TRUE(detalhe->Panel1->Enabled());
    EXPECT_EQ(detalhe->EnviaWebHooks, "N");

    detalhe->b_baixarClick(nullptr);
    // Nota() reads the stored row, while the next check reads the form's own dataset, so both must
    // show the closing.
    EXPECT_EQ(Nota(), "F|diferença acordada|true|true");
    EXPECT_EQ(nota.FieldByName("DESCRICAO_SITUACAO").AsString(), "FECHADA");
    EXPECT_EQ(detalhe->EnviaWebHooks, "S");
    EXPECT_EQ(detalhe->Tipo_Operacao, "I");
    EXPECT_FALSE(detalhe->Panel1->Enabled()) << "a closed note is locked";
  });
}

TEST_F(BaixaTest, UnderTheWorkflowTheJustificationAsksForApproval) {
  // No login form is queued here, since this test leaves permite_baixar_divergencia_ne alone.
  server.exec("UPDATE norva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1 WHERE codigo_empresa = 1");
  Abre();
  ui.OnForm("F_Consulta_Divergencia_Baixar").Type("Memo1", "preço combinado").Click("B_OK");
  NaNota(101, [&](TQuery&) { detalhe->b_baixarClick(nullptr); });
  EXPECT_EQ(S("SELECT count(*) || ' ' || max(situacao) FROM norva_mat.aprovacao_divergencia_workflow"
              " WHERE sequencial_nota_entrada = 101"),
            "1 P");
  EXPECT_EQ(S("SELECT situacao FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "A");
}

TEST_F(BaixaTest, SelectingAllMarksEveryItemAndReturnsToTheFirst) {
  server.exec(
      "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES (1, 'C', 1, 1);"
      "UPDATE norva_mat.item_entrada SET codigo_almoxarifado = 1;"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " codigo_almoxarifado, valor_total, quantidade) VALUES (1013, 101, 801, 1, 0, 1)");
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->Q_Item_Entrada.Close();
    detalhe->Q_Item_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(101);
    detalhe->Q_Item_Entrada.Open();
    ASSERT_EQ(detalhe->Q_Item_Entrada.RecordCount(), 2);
    detalhe->b_seleciona_tudo->SetEnabled(true);
    // Starting on the last row gives the final check its meaning: the cursor has to move back to
    // item 1011.
    detalhe->Q_Item_Entrada.Last();
    detalhe->B_SelecionarTodosClick(nullptr);
    EXPECT_EQ(detalhe->DBGrid1->SelectedRowCount(), 2);
    EXPECT_EQ(detalhe->Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), 1011);
  });
}

}  // namespace
