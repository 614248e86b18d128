// The other and withheld taxes of a note in the older detail form: which tax types a line
// may take, the retention code, the base against the note's total, the value from base and
// rate unless released, and the title parameters the withheld taxes need.
#include "framework/C_PesquisaGlobal.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Outra_Tributacao.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"
#include "platform/ui/application.h"

#include <string>

namespace {

// Runs the tax lines and equipment history of note 101 through the detail form's own handlers,
// with rows seeded in the test database. A test seeds what it needs, calls Abre, then works inside
// the callback given to NaNota, where the forms and their queries are open. Messages and dialogs
// are announced to ui before the action that raises them, since the handler runs to its end within
// the call. Stored rows are read back with S after NaNota returns.
class OutrosImpostosTest : public DetalheTest {
protected:
  OutrosImpostosTest() {
    // The types differ by the flags the tests lean on: 12 is withheld and goes to the DIRF, 13 has
    // a cumulative base, 14 is withheld but closed to some categories, 3 and 11 are not withheld.
    // Retention code 3208 exists yet is not tied to type 12, so its refusal comes from the missing
    // link and not from an unknown code. The upsert forces these flags even where the type is
    // already present.
    server.exec(
        "UPDATE norva_fis.pais SET codigo_pais = 55 WHERE id_pais = 1;"
        "INSERT INTO norva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, base_calculo_cumulativa,"
        " incluir_dirf, entrada, gera_titulo_pagar, permitir_todas_categorias) VALUES"
        " (3, 'PIS', 0, 0, 0, 1, 0, 1), (11, 'ISS', 0, 0, 0, 1, 0, 1), (12, 'IRRF', 1, 0, 1, 1, 1, 1),"
        " (13, 'INSS', 1, 1, 0, 1, 1, 1), (14, 'CSLL', 1, 0, 0, 1, 1, 0)"
        " ON CONFLICT (codigo_tipo_imposto) DO UPDATE SET descricao = excluded.descricao,"
        " retencao_fonte = excluded.retencao_fonte, base_calculo_cumulativa = excluded.base_calculo_cumulativa,"
        " incluir_dirf = excluded.incluir_dirf, entrada = excluded.entrada, gera_titulo_pagar = "
        "excluded.gera_titulo_pagar,"
        " permitir_todas_categorias = excluded.permitir_todas_categorias;"
        "INSERT INTO norva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 3), (1, 11), (1, 12), (1, "
        "13),"
        " (1, 14);"
        "INSERT INTO norva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES"
        " (1, '1708', 'SERVIÇOS PROFISSIONAIS'), (2, '3208', 'ALUGUÉIS');"
        "INSERT INTO norva_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (12, 1);"
        "UPDATE norva_mat.nota_entrada SET valor_total = 1000 WHERE sequencial_nota_entrada = 101");
  }
  // A new line of the tax type on note 101, checked before it is posted.
  void Checa(double tipo, double base, const char* retencao, const char* mensagem) {
    TQuery& q = detalhe->Q_Outra_Tributacao;
    q.Insert();
    q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(tipo);
    q.FieldByName("BASE_CALCULO").SetAsFloat(base);
    // A null code leaves the field untouched, which stands for a clerk who typed none.
    if (retencao) q.FieldByName("CODIGO_RETENCAO").SetAsString(retencao);
    // With a message the handler must both show it and abort; a null message means the line has to
    // be accepted.
    if (mensagem) {
      ui.ExpectMessage(mensagem);
      EXPECT_THROW(detalhe->Q_Outra_TributacaoBeforePost(q), EAbort) << tipo << " " << base;
    } else {
      // The handler is called directly and nothing is posted, so the line stays pending and the
      // caller has to Cancel it before the next check.
      detalhe->Q_Outra_TributacaoBeforePost(q);
    }
  }
};

TEST_F(OutrosImpostosTest, ALineTakesOnlyAllowedTaxesCodesAndBases) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->AbreOutrasTributacoes();
    TQuery& q = detalhe->Q_Outra_Tributacao;
    const char* const invalido = "Tipo imposto inválido !";
    Checa(3, 100, nullptr, invalido);
    q.Cancel();
    Checa(11, 100, nullptr, invalido);
    q.Cancel();
    Checa(14, 100, nullptr, invalido);  // restricted to categories the note's is not among
    q.Cancel();
    Checa(12, 100, "3208",
          "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!");
    q.Cancel();
    Checa(12, 100, "1708", nullptr);
    // Typing the code is enough: the handler resolves 1708 to its identifier, 1.
    EXPECT_EQ(q.FieldByName("ID_TIPO_RETENCAO_IRRF").AsInteger(), 1);
    // A new line starts with this flag at 1, so the 0 is the handler's doing for a withheld type.
    EXPECT_EQ(q.FieldByName("DESTACADO").AsInteger(), 0) << "withheld at source";
    // The origin is still blank at this point; a line that is really saved ends up with M, as the
    // next test reads back.
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "");
    q.Cancel();
    // 1000.004 rounds to 1000,00, which equals the total and passes. The absent retention code is
    // also accepted here, while further down, once the dialog's type edit has been left, the same
    // absence is refused.
    Checa(12, 1000.004, nullptr, nullptr);
    EXPECT_TRUE(q.FieldByName("ID_TIPO_RETENCAO_IRRF").IsNull());
    q.Cancel();
    Checa(12, 1000.01, nullptr,
          "ATENÇÃO: a base de cálculo informada (1000,01) está maior que o total da nota (1000,00)");
    q.Cancel();
    Checa(13, 1000.01, nullptr, nullptr);  // a cumulative base may pass the note's total
    q.Cancel();
    // Both sides to two places, ties to even on the decimal as written: 1000,015 is 1000,02.
    nota.FieldByName("VALOR_TOTAL").SetAsFloat(1000.01);
    Checa(12, 1000.015, nullptr,
          "ATENÇÃO: a base de cálculo informada (1000,02) está maior que o total da nota (1000,01)");
    q.Cancel();
    Checa(12, 1000.005, nullptr, nullptr);  // 1000,00
    q.Cancel();
    nota.FieldByName("VALOR_TOTAL").SetAsFloat(1000);
    // A type that goes to the DIRF asks for its retention code.
    auto& dialogo =
        dynamic_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao&>(*detalhe->F_Nota_Entrada_Detalhe_Outra_Tributacao);
    // The dialog is not shown in this test, so it is handed the query its exit handlers read and
    // write.
    dialogo.MainTable = &q;
    q.Insert();
    q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(12);
    dialogo.DBEdit4Exit(dialogo.DBEdit4);
    EXPECT_TRUE(dialogo.PanelCodigoRetencao->Visible());
    EXPECT_EQ(q.FieldByName("NOME_IMPOSTO").AsString(), "IRRF");
    ui.ExpectMessage("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.").OfType(mtWarning);
    EXPECT_THROW(detalhe->Q_Outra_TributacaoBeforePost(q), EAbort);
    q.Cancel();
    q.Insert();
    q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(13);
    dialogo.DBEdit4Exit(dialogo.DBEdit4);
    // Type 13 is seeded outside the DIRF, so leaving the type edit hides the panel that type 12
    // had opened.
    EXPECT_FALSE(dialogo.PanelCodigoRetencao->Visible());
    q.Cancel();
    // A freight note may carry ISS but not PIS.
    nota.FieldByName("EH_FRETE").SetAsFloat(1);
    // The lines are reopened after the freight flag changes. Type 11 with base 100, refused at the
    // top of this test, now passes, while type 3 stays refused.
    detalhe->AbreOutrasTributacoes();
    Checa(11, 100, nullptr, nullptr);
    q.Cancel();
    Checa(3, 100, nullptr, invalido);
    q.Cancel();
  });
}

TEST_F(OutrosImpostosTest, SavedLinesAreTypedAndTheValueFollowsBaseAndRateUnlessReleased) {
  Abre();
  NaNota(101, [&](TQuery&) {
    detalhe->AbreOutrasTributacoes();
    auto& dialogo =
        dynamic_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao&>(*detalhe->F_Nota_Entrada_Detalhe_Outra_Tributacao);
    TQuery& q = detalhe->Q_Outra_Tributacao;
    dialogo.MainTable = &q;
    q.Insert();
    EXPECT_EQ(q.FieldByName("DESTACADO").AsInteger(), 1);
    q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(13);
    q.FieldByName("BASE_CALCULO").SetAsFloat(1000);
    // Setting a field moves no focus, so the exit handlers that recompute the value are called by
    // hand after each change.
    dialogo.DBEdit1Exit(dialogo.DBEdit1);
    q.FieldByName("ALIQUOTA").SetAsFloat(1.5);
    dialogo.DBEdit2Exit(dialogo.DBEdit2);
    // 1000 at 1.5 percent gives 15.
    EXPECT_DOUBLE_EQ(q.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 15);
    // Released: a typed value stays; a new base unticks and recomputes.
    dialogo.chkLiberadoImposto->SetChecked(true);
    dialogo.chkLiberadoImpostoClick(dialogo.chkLiberadoImposto);
    EXPECT_EQ(q.FieldByName("LIBERADO_IMPOSTO_CREDITADO").AsInteger(), 1);
    EXPECT_FALSE(dialogo.DBEdit3->ReadOnly());
    q.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(14.9);
    // Leaving the rate edit would bring back 15; the released flag is what keeps 14.9.
    dialogo.DBEdit2Exit(dialogo.DBEdit2);
    EXPECT_DOUBLE_EQ(q.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 14.9);
    q.FieldByName("BASE_CALCULO").SetAsFloat(800);
    // A changed base overrides the release: the box is unticked and 800 at 1.5 percent gives 12,
    // replacing the typed 14.9.
    dialogo.DBEdit1Exit(dialogo.DBEdit1);
    EXPECT_FALSE(dialogo.chkLiberadoImposto->Checked());
    EXPECT_DOUBLE_EQ(q.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 12);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
  });
  // The three columns are joined so that one comparison covers origin, taxation type and value.
  // The value is the recomputed 12, not the typed 14.9.
  EXPECT_EQ(
      S("SELECT origem || '/' || codigo_tipo_tributacao || '/' || imposto_creditado FROM norva_mat.tributacao_entrada"
        " WHERE codigo_tipo_imposto = 13"),
      "M/1/12.00")
      << "a typed line keeps its place when the automatic ones are regenerated";
}

TEST_F(OutrosImpostosTest, WithheldTaxesWithoutTitleParametersAreListed) {
  // Both lines are of types that generate a title to pay, but title parameters exist for type 12
  // alone, so the message must list 13 and leave 12 out.
  server.exec(
      "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
      " codigo_tipo_imposto, codigo_tipo_tributacao, imposto_creditado) VALUES"
      " (1, 101, 12, 1, 15), (2, 101, 13, 1, 110);"
      "INSERT INTO norva_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa) VALUES (12, 1)");
  Abre();
  NaNota(101, [&](TQuery&) {
    ui.ExpectMessage(
          "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\r"
          "Tipo Imposto: \r13-INSS")
        .WithCaption("Atenção");
    EXPECT_FALSE(detalhe->Valida_GeracaoTitPagar_ImpostosRetidos(101));
    server.exec("INSERT INTO norva_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa) VALUES (13, 1)");
    // The parameters are looked up again at each call: the row inserted a moment ago is enough,
    // without reopening the form.
    EXPECT_TRUE(detalhe->Valida_GeracaoTitPagar_ImpostosRetidos(101));
  });
}

TEST_F(OutrosImpostosTest, TheEquipmentHistoryNamesOnlyAssetsTheNoteDistributesCostTo) {
  // Both assets are registered, but the note distributes cost to asset 7 alone. Asset 8 is
  // therefore refused for lack of a cost row, not because it is unknown.
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, descricao) VALUES (7, 70, 'CALDEIRA'), (8, 80, 'TRATOR');"
      "INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
      " codigo_material, codigo_almoxarifado, valor, id_bem) VALUES (1, 101, 1, 1, 10, 7)");
  const std::string remark(60, 'x');
  Abre();
  NaNota(101, [&](TQuery&) {
    auto& dialogo = dynamic_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento&>(
        *detalhe->F_Nota_Entrada_Detalhe_Historico_Equipamento);
    TQuery& h = detalhe->Q_HistoricoEquip;
    detalhe->AbreHistoricoEquipamento();
    dialogo.MainTable = &h;
    h.Insert();
    h.FieldByName("CODIGO_BEM").SetAsFloat(80);
    ui.ExpectMessage("Bem Inválido! Não existe lançamento para o mesmo nesta nota !").OfType(mtInformation);
    EXPECT_THROW(dialogo.DBEdit4Exit(dialogo.DBEdit4), EAbort);
    // Writing the identifier directly goes round the code edit, so this shows that posting makes
    // its own check, with a slightly different text.
    h.FieldByName("ID_BEM").SetAsFloat(8);
    ui.ExpectMessage("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !").OfType(mtInformation);
    // The refused post leaves the line in insertion, and the pick below fills that same line.
    EXPECT_THROW(h.Post(), EAbort);
    // The search offers the note's assets with their identifiers, and a pick is checked as typed.
    ui.OnForm("F_PesquisaGlobal")
        .Do([](TForm&) {
          TQuery& q = F_PesquisaGlobal->Query;
          // Asset 8 must not be offered, although it is registered.
          ASSERT_EQ(q.RecordCount(), 1);
          EXPECT_EQ(q.Fields(2).FieldName(), "Código Identificador");
          EXPECT_EQ(q.Fields(2).AsString() + " " + q.Fields(1).AsString(), "7 CALDEIRA");
        })
        .Click("B_OK");
    dialogo.b_equipamentoClick(dialogo.b_equipamento);
    ui.Verify();
    // The pick replaces the 8 left over from the refused post.
    EXPECT_EQ(h.FieldByName("ID_BEM").AsFloat(), 7);
    h.FieldByName("CODIGO_BEM").SetAsFloat(70);
    dialogo.DBEdit4Exit(dialogo.DBEdit4);
    EXPECT_EQ(h.FieldByName("DESCRICAO").AsString(), "CALDEIRA");
    h.FieldByName("OBSERVACOES").SetAsString(remark);
    h.Post();
    // The 60-character remark has three lengths: its short column shows 40 characters after the
    // post and 50 once the history is reopened, while the stored remark keeps all 60.
    EXPECT_EQ(h.FieldByName("OBSERVACAO").AsString(), remark.substr(0, 40));
    h.ApplyUpdates();
    h.CommitUpdates();
    detalhe->AbreHistoricoEquipamento();
    EXPECT_EQ(h.FieldByName("OBSERVACAO").AsString(), remark.substr(0, 50));
  });
  EXPECT_EQ(S("SELECT observacoes FROM norva_mat.historico_nota_equipamento WHERE id_bem = 7"), remark);
}

}  // namespace
