// The item form drawn off screen over a stored item with its taxes: what the clerk sees
// after the note's "Modifica". The picture is kept in RECV_SCREENSHOT_DIR when that is set.
#include "ui_qt/tests/screenshot_fixture.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/entradas_recepcao.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "receipt_items/entradas_itens.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// Stores one note with a single taxed item, reaches it through the list and detail forms, and
// checks the item form in a callback that also takes the picture and leaves the form. The callback
// is set up before AlteraRegistro enters the form, so the order of those two calls matters.
TEST_F(QtScreenshotTest, ItemFormRendersTheItemWithItsTaxes) {
  // The item's figures agree with each other and with the note's total: 50 x 25 = 1250, ICMS is
  // 18% of 1250 = 225, and the unit value 0.82 is (1250 - 225) / 1250. Change them together.
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1;"
      "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
      "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf)"
      " VALUES (21, 'COMERCIAL DE SAL MINERAL BOA ESPERANÇA LTDA', '09173628000163', 'GO');"
      "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa)"
      " VALUES (41, 'INSUMOS PARA INDUSTRIALIZAÇÃO', 1);"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
      " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
      " valor_total, origem, codigo_indice) VALUES"
      " (1, 1, 21, 48211, '1', 'NFe', 41, 'A', current_date - 2, current_date - 1, 1250, 1250, 'M', 1);"
      "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
      " (502, 'SAL GROSSO PARA SALGA', 'KG');"
      // The item's CFOP and ICMS situation exist: the show checks them.
      "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao)"
      " VALUES (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'DE', 'E') ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
      " diferimento) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1, 0) ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo)"
      " VALUES (601, 'ALMOXARIFADO CENTRAL', 1, 1);"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " codigo_almoxarifado, codigo_unidade_medida, quantidade_conversao, quantidade_und, valor_unitario_item,"
      " valor_mercadoria, valor_total, valor_unitario, utilizacao, codigo_natureza_operacao, "
      "codigo_situacao_tributaria,"
      " icms, base_calculo_icms, valor_icms_nfe, credita_icms) VALUES"
      " (1, 1, 502, 601, 'SC', 50, 1250, 25, 1250, 1250, 0.82, 'C', 1102, '000', 18, 1250, 225, 1)");
  RegistraEntradas(EntradasRecepcao());
  RegistraEntradas(EntradasItens());
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->FormShow(lista.get());
  lista->b_executaClick(nullptr);
  // The detail works on the list's current note, so the test stops here if the search did not
  // bring in note 1.
  ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1.0)));
  auto* detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(lista->F_Nota_Entrada_Detalhe_Novo);
  ASSERT_NE(detalhe, nullptr);
  // The detail is not shown in this test, so the value its show would set is given by hand.
  detalhe->Estoque = 1;
  TQuery& itens = detalhe->Q_Item_Entrada;
  // The parameter goes in before Open, so the query runs for note 1 and its only item is the row
  // AlteraRegistro receives.
  itens.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(1);
  itens.Open();
  auto* item = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(detalhe->F_Nota_Entrada_Detalhe_Item_Novo);
  ASSERT_NE(item, nullptr);
  // The callback captures by reference, so lista, item and the other locals must stay alive until
  // AlteraRegistro returns.
  WhenShown("F_Nota_Entrada_Detalhe_Item_Novo", [&](QWidget& window) {
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit1")->text(), "502");
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit18")->text(), "1102");
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit20")->text(), "000");
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit44")->text(), "225,00");  // the amount in its format
    // The disabled edits of an item without deferral, rate difference or remarks for the books
    // show their zeros in their formats.
    for (const auto& [edit, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"edtIcmsDiferido", "0,0000"}, {"DBEdit45", "0,00"}, {"DBEditObsAliq", "0,00"}})
      EXPECT_EQ(Widget<QLineEdit>(window, edit)->text().toStdString(), texto) << edit;
    ShootWhole(window, "F_Nota_Entrada_Detalhe_Item_Novo");
    // The note's shares and their captions clear of the application box and of each other.
    const auto Area = [&](const char* nome) {
      QWidget* w = window.findChild<QWidget*>(nome);
      // Positions are mapped to the window so that widgets with different parents can be compared.
      // A missing widget gives a null rectangle, which never intersects anything; the isNull check
      // below keeps it from passing unnoticed.
      return w ? QRect(w->mapTo(&window, QPoint(0, 0)), w->size()) : QRect();
    };
    const QRect caixa = Area("pnlAplicacaoDireta");
    const char* partes[] = {"lblDespesasAcessorias", "DBText18", "lblDescontoNota", "txtDescontoNota"};
    for (const char* a : partes) {
      EXPECT_FALSE(Area(a).isNull()) << a;
      EXPECT_FALSE(Area(a).intersects(caixa)) << a;
      // A widget always overlaps itself, so that pair is skipped. The four names give 12
      // comparisons, each pair in both orders.
      for (const char* b : partes)
        if (a != b) {
          EXPECT_FALSE(Area(a).intersects(Area(b))) << a << " " << b;
        }
    }
    EXPECT_GT(window.width(), 800);
    item->MainTable->Cancel();  // leaves without the save question
    // The checks above are EXPECTs, which do not end the callback, so a failed one still gets to
    // this exit.
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  item->AlteraRegistro(itens);
  // The forms go before their registrations are removed. The detail, its query and the item form
  // were reached through the list and are not used after this.
  lista.reset();
  RemoveEntrada("TF_Nota_Entrada_Detalhe_Novo");
  RemoveEntrada("TF_Nota_Entrada_Detalhe_Item_Novo");
}

}  // namespace
