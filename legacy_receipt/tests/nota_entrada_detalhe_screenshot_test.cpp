// The older note detail form drawn off screen on its conference tab: a hindquarter invoiced
// by the supplier and received at the plant as its cuts, 25 kg short. The picture is kept in
// RECV_SCREENSHOT_DIR when that is set.
#include "legacy_receipt/tests/detalhe_antigo_screenshot.h"

#include "platform/ui/user_input.h"

#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QTableView>

#include <cstdlib>
#include <filesystem>

namespace {

// Two grids are checked before the picture is taken. One lists the stored divergence, the other
// compares the invoiced product with the cuts received and works out the difference.
TEST_F(DetalheAntigoScreenshotTest, NotaEntradaAntigaConferenciaShowsTheReceptionAndItsComponents) {
  // Product 901 is made up of 902 and 903, which ties the invoiced material 801 to the received
  // 802 and 803. The cuts weigh 580 + 395 = 975 against 1000 invoiced. The divergence row is
  // inserted ready made with the same two weights, so the first grid does not depend on any
  // calculation.
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0;"
      "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
      "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, ativa) VALUES"
      " (11, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 1);"
      "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf)"
      " VALUES (21, 11, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'GO');"
      "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, livro_fiscal,"
      " possui_recepcao_fisica) VALUES (41, 'COMPRA DE CARNE COM RECEPÇÃO FÍSICA', 1, 1, 1);"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
      " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
      " valor_total, origem, codigo_indice) VALUES"
      " (1, 1, 21, 48301, '1', 'NFe', 41, 'A', current_date, current_date, 21000, 21000, 'M', 1);"
      "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
      " (801, 'TRASEIRO BOVINO COM OSSO', 'KG'), (802, 'PICANHA BOVINA', 'KG'), (803, 'FRALDINHA BOVINA', 'KG');"
      "INSERT INTO norva_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida,"
      " tolerancia_recepcao) VALUES (901, 801, 'TRASEIRO BOVINO COM OSSO', 'KG', 0.5), (902, 802, 'PICANHA', 'KG', 0),"
      " (903, 803, 'FRALDINHA', 'KG', 0);"
      "INSERT INTO norva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_item, quantidade)"
      " VALUES (1, 901, 902, 1), (2, 901, 903, 1);"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " quantidade, quantidade_caixa, valor_total, valor_mercadoria) VALUES (1, 1, 801, 1000, 40, 21000, 21000);"
      "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie)"
      " VALUES (1, 1, 48301, '1');"
      "INSERT INTO norva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material,"
      " peso, quantidade) VALUES (1, 1, 802, 580, 20), (2, 1, 803, 395, 20);"
      "INSERT INTO norva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo,"
      " tipo_divergencia, descricao, valor_a, valor_b) VALUES"
      " (1, 1, 'A', 'RF', 'Diferença de peso na recepção física (material 801).', 1000, 975)");

  NoDetalhe([&](QWidget& window, TF_Nota_Entrada_Detalhe& detalhe) {
    UserInput::SelectTab(*detalhe.PageControl1, *detalhe.TabSheetConferencia);
    // Lets Qt handle the events pending after the tab change, so that the grids are up to date
    // before their models are read.
    QApplication::processEvents();
    auto* divergencias = Widget<QTableView>(window, "cxGrdConferencia");
    EXPECT_EQ(divergencias->model()->rowCount(), 1);
    // The two weights compared, grouped and with their decimals.
    EXPECT_EQ(divergencias->model()->index(0, 2).data().toString(), "1.000,00");
    // The stored 975 gains two decimals and a decimal comma, as the 1000 beside it also gains a
    // thousands point.
    EXPECT_EQ(divergencias->model()->index(0, 3).data().toString(), "975,00");
    auto* recepcao = Widget<QTableView>(window, "cxGridDBRecepcaoFisica");
    QAbstractItemModel& linhas = *recepcao->model();
    // An assertion that stops the test, because the checks below read rows 0 and 1 of this model.
    ASSERT_EQ(linhas.rowCount(), 3) << "the product and, opened under it, its two cuts";
    EXPECT_EQ(linhas.data(linhas.index(0, 0)).toString(), "801 - TRASEIRO BOVINO COM OSSO");
    // The four leading spaces set a cut below its product. The text joins the material's code with
    // the product's description, which is PICANHA, and not the material's name, PICANHA BOVINA.
    EXPECT_EQ(linhas.data(linhas.index(1, 0)).toString(), "    802 - PICANHA");
    EXPECT_EQ(linhas.headerData(0, Qt::Vertical).toString(), "▶−");
    int diferenca = 0;  // the weight difference's place among the columns shown
    // The form's column list includes hidden columns but the view's model does not, so the index
    // has to be counted again over the shown ones. A column at position 6 with two hidden before
    // it would be at 4 in the model.
    for (int i = 0; i < detalhe.cxGridDBRecepcaoFisica->ColumnCount(); ++i) {
      TColumn* coluna = detalhe.cxGridDBRecepcaoFisica->Columns(i);
      // The loop breaks before counting, so the wanted column does not add itself to its own
      // index. If the field were absent, the index would end one past the last shown column and
      // the text check below would fail.
      if (coluna->FieldName() == "DIFERENCA_PESO") break;
      if (coluna->Shown()) ++diferenca;
    }
    // 975 received less 1000 invoiced, shown with four decimals. No such difference is inserted
    // above, so it has to be worked out from the weights.
    EXPECT_EQ(linhas.data(linhas.index(0, diferenca)).toString(), "-25,0000");
    // A shortage is drawn in red, and the colour is read from the model's foreground brush, so it
    // is checked without looking at pixels.
    EXPECT_EQ(linhas.data(linhas.index(0, diferenca), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    // Taken after the checks, with the conference tab still in front.
    ShootWhole(window, "F_Nota_Entrada_Detalhe_Conferencia");
  });
}

// A category that closes a sales agent's commission shows its panel on the data tab, captioned.
TEST_F(DetalheAntigoScreenshotTest, NotaEntradaAntigaShowsTheSalesCommissionClosingCaptioned) {
  // valida_comissao on category 42 is what brings the panel up. The note needs no items, as the
  // panel belongs to the note's data.
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0;"
      "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
      "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, ativa) VALUES"
      " (11, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 1);"
      "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf)"
      " VALUES (21, 11, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'GO');"
      "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, livro_fiscal,"
      " valida_comissao) VALUES (42, 'COMISSÃO DE REPRESENTANTE', 1, 1, 1);"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
      " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
      " valor_total, origem, codigo_indice) VALUES"
      " (1, 1, 21, 48302, '1', 'NFe', 42, 'A', current_date, current_date, 1500, 1500, 'M', 1)");
  NoDetalhe([&](QWidget& window, TF_Nota_Entrada_Detalhe& detalhe) {
    QApplication::processEvents();
    // Stops the test if the panel is hidden, since a caption or a picture would then say nothing
    // about what the clerk sees.
    ASSERT_TRUE(detalhe.PnlContaCorrente->Visible());
    // Reads the drawn label and not the form's own property, so the caption is checked as it
    // reaches the window.
    EXPECT_EQ(Widget<QLabel>(window, "Lb_ComissaoVenda")->text(), "Fechamento Comissão Venda");
    ShootWhole(window, "F_Nota_Entrada_Detalhe_ComissaoVenda");
  });
}

}  // namespace
