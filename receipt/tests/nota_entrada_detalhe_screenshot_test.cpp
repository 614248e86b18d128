// The goods-receipt detail form drawn off screen on a note with its items: what the clerk
// sees after "Altera". The picture is kept in RECV_SCREENSHOT_DIR when that is set.
#include "ui_qt/tests/screenshot_fixture.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/entradas_recepcao.h"

#include "platform/ui/user_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

TEST_F(QtScreenshotTest, NotaEntradaDetalheRendersTheNoteAndItsItems) {
  // The amounts agree with each other: 19200 x 9.5 = 182400 and 64 x 30 = 1920 make the note's
  // 184320. The gate's rows refer to the note by its number 48211 and series 1, and give 19150
  // against 19200 for the first material, the -50 read further down. The second material agrees,
  // 64 against 64.
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1;"
      "UPDATE norva_fis.empresa SET razao_social = 'FRIGORÍFICO SERRA DOURADA LTDA' WHERE codigo_empresa = 1;"
      "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
      "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf)"
      " VALUES (21, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'GO');"
      "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa)"
      " VALUES (41, 'INSUMOS PARA INDUSTRIALIZAÇÃO', 1);"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
      " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
      " valor_total, origem, codigo_indice, chave_acesso_nfe) VALUES"
      " (1, 1, 21, 48211, '1', 'NFe', 41, 'A', current_date - 2, current_date - 1, 184320, 184320, 'M', 1,"
      " '52261207621438000136550010000482111104810019');"
      "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
      " (501, 'BOVINO MACHO PARA ABATE', 'KG'), (502, 'SAL MINERAL BOVINO 30KG', 'SC');"
      "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo)"
      " VALUES (601, 'ALMOXARIFADO CENTRAL', 1, 1);"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " codigo_almoxarifado, codigo_unidade_medida, quantidade, valor_unitario, valor_total, valor_mercadoria) VALUES"
      " (1, 1, 501, 601, 'KG', 19200, 9.5, 182400, 182400), (2, 1, 502, 601, 'SC', 64, 30, 1920, 1920);"
      // The gate weighed 50 kg less cattle than the note says.
      "UPDATE norva_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1;"
      "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie,"
      " tipo_documento) VALUES (1, 1, 48211, '1', 'N');"
      "INSERT INTO norva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material,"
      " peso, quantidade) VALUES (1, 1, 501, 19150, 0), (2, 1, 502, 0, 64)");
  RegistraEntradas(EntradasRecepcao());
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1.0)));
  // The callback is set up before B_AlteraClick, because that call opens the form and comes back
  // only when the form is closed. All checks and pictures therefore happen inside it, and its last
  // step clicks B_Sair to let the call return.
  WhenShown("F_Nota_Entrada_Detalhe_Novo", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGridItens");
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Descrição");
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "BOVINO MACHO PARA ABATE");
    EXPECT_EQ(model->data(model->index(0, 6)).toString(), "182.400,00") << "the total with its format";
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit4")->text(), "48211");
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit11")->text(), "07.621.438/0001-36") << "the CNPJ with its mask";
    // The note stores the key's 44 digits without blanks; the edit shows them as 11 groups of
    // four, so the picture must have room for the longer text.
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit_ChaveAcessoNFe")->text(),
              "5226 1207 6214 3800 0136 5500 1000 0482 1111 0481 0019")
        << "the access key whole, in groups of four";
    ShootWhole(window, "F_Nota_Entrada_Detalhe_Novo");
    ExpectColumnTitlesWhole(window, "F_Nota_Entrada_Detalhe_Novo");
    EXPECT_GT(window.width(), 800);
    // The widgets are found by name in the window, but changing tabs needs the form object with
    // its page control.
    auto& detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(*lista->F_Nota_Entrada_Detalhe_Novo);
    // The note's amounts whole too.
    UserInput::SelectTab(*detalhe.PageControl1, *detalhe.TabSheetDados);
    // Pending events are handled after each change of tab, so that the new page is laid out before
    // it is measured and drawn.
    QApplication::processEvents();
    ShootWhole(window, "F_Nota_Entrada_Detalhe_Novo_Dados");
    UserInput::SelectTab(*detalhe.PageControl1, *detalhe.TabSheetConferencia);
    QApplication::processEvents();
    auto* gate = Widget<QTableView>(window, "cxGridDBRecepcaoFisica");
    ASSERT_EQ(gate->model()->rowCount(), 2);
    // Received less invoiced, 19150 - 19200, written with the grid's four decimals and a decimal
    // comma.
    EXPECT_EQ(gate->model()->data(gate->model()->index(0, 6)).toString(), "-50,0000") << "the weight short";
    ShootWhole(window, "F_Nota_Entrada_Detalhe_Novo_Conferencia");
    ExpectColumnTitlesWhole(window, "F_Nota_Entrada_Detalhe_Novo_Conferencia");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->B_AlteraClick(nullptr);
  // This fixture does not clean up the list or the entry by itself as the detail fixture does: the
  // list is destroyed first, then the form's entry removed from the global registry.
  lista.reset();
  RemoveEntrada("TF_Nota_Entrada_Detalhe_Novo");
}

}  // namespace
