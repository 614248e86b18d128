// What the detail form refreshes as the clerk moves through it: the tabs that load their rows
// when shown, the item discount closed by a note discount, and the tax lines shown again
// after the CFOP box.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/ui/user_input.h"

#include <string>

namespace {

// Moves through the open detail form on note 101 and checks what each move refreshes. Each test
// opens the form with Abre and does its checks inside the callback given to NaNota, whose query
// argument carries the note's own fields. Some tests write rows straight through server.exec, and
// the form's datasets show those rows only once they are opened again, which is the refresh being
// checked.
class AbasTest : public DetalheTest {};

TEST_F(AbasTest, TheAssetHistoryLoadsWhenItsTabIsShown) {
  server.exec(
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, descricao) VALUES (7, 70, 'CALDEIRA');"
      "INSERT INTO norva_mat.historico_nota_equipamento (id_historico_nota_equipamento, id_bem,"
      " sequencial_nota_entrada, observacoes) VALUES (1, 7, 101, 'trocada a válvula')");
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& historico = detalhe->Q_HistoricoEquip;
    // Closed by hand, so Active() below can be true only if showing the tab opened the query again
    // and read the row inserted above.
    historico.Close();
    detalhe->TabSheetEquipamento->SetTabVisible(true);
    UserInput::SelectTab(*detalhe->PageControl1, *detalhe->TabSheetEquipamento);
    ASSERT_TRUE(historico.Active());
    EXPECT_EQ(historico.RecordCount(), 1);
    EXPECT_EQ(historico.FieldByName("DESCRICAO").AsString(), "CALDEIRA");
    EXPECT_EQ(historico.FieldByName("OBSERVACOES").AsString(), "trocada a válvula");
  });
}

TEST_F(AbasTest, TheItemsRemittanceColumnFollowsTheCategorysFlag) {
  Abre();
  NaNota(101, [&](TQuery&) {
    TColumn* remessa = detalhe->DBGrid1->ColumnByFieldName("NOTA_REMESSA");
    ASSERT_NE(remessa, nullptr);
    // The second 0 matters: the column has to disappear again after the 1, so code that only ever
    // shows it would fail.
    for (int flag : {0, 1, 0}) {
      SCOPED_TRACE(flag);
      detalhe->vRealizaApontamentoRetornoNotaRemessa = flag;
      // Each pass ends on TabSheetItens, so going through TabSheetDados first makes the next
      // selection a real page change.
      UserInput::SelectTab(*detalhe->PageControl1, *detalhe->TabSheetDados);
      UserInput::SelectTab(*detalhe->PageControl1, *detalhe->TabSheetItens);
      EXPECT_EQ(remessa->Visible(), flag == 1);
    }
  });
}

TEST_F(AbasTest, ANoteDiscountClosesTheItemsOwnDiscountFields) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    TF_Nota_Entrada_Detalhe_Item& item = *detalhe->FormItem();
    // 50 and 0.01 must close both fields, 0 and -1 must leave them open. The 0 after the 50 also
    // proves that the fields are opened again.
    for (double desconto : {50.0, 0.0, -1.0, 0.01}) {
      SCOPED_TRACE(desconto);
      nota.FieldByName("DESCONTOS").SetAsFloat(desconto);
      // Setting the field does not pass through the box, so its exit handler is called by hand; it
      // enables or disables the item form's two edits.
      detalhe->DBEdit8Exit(detalhe->DBEdit8);
      EXPECT_EQ(item.DBEdit12->Enabled(), desconto <= 0) << "PERCENTUAL_DESCONTO_ITEM";
      EXPECT_EQ(item.DBEdit17->Enabled(), desconto <= 0) << "VALOR_DESCONTO_ITEM";
    }
  });
}

TEST_F(AbasTest, LeavingTheCfopBoxShowsTheTaxLinesAgain) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    TQuery& linhas = detalhe->Q_Grid_Tributacao;
    // Closed before the exit handler runs, so an active query afterwards is the handler's work.
    linhas.Close();
    server.exec(
        "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza)"
        " VALUES (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'DE');"
        "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
        " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
        " imposto_creditado) VALUES (1, 101, 1, 1, 1102, 1000, 12, 120)");
    nota.FieldByName("UF_EMPRESA").SetAsString("GO");
    nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetAsString("GO");
    detalhe->Edit1->SetText("1102");
    detalhe->Edit1Exit(detalhe->Edit1);
    ASSERT_TRUE(linhas.Active());
    EXPECT_EQ(linhas.RecordCount(), 1);
    // Amounts show two decimals and rates four, so the rate 12 keeps four places after the
    // separator.
    EXPECT_EQ(linhas.FieldByName("IMPOSTO_CREDITADO").DisplayFormat, "#,###,###,##0.00");
    EXPECT_EQ(linhas.FieldByName("ALIQUOTA").DisplayFormat, "#,###,###,##0.0000");
    EXPECT_TRUE(detalhe->b_gera_tributacao->Enabled());
    // A line added meanwhile shows on the next exit.
    server.exec(
        "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
        " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
        " imposto_creditado) VALUES (2, 101, 2, 1, 1102, 1000, 5, 50)");
    detalhe->Edit1Exit(detalhe->Edit1);
    EXPECT_EQ(linhas.RecordCount(), 2);
    detalhe->Edit1->SetText("");
  });
}

}  // namespace
