#pragma once
// Both goods-receipt lists, the unified and the older one, drawn off screen over the same
// three notes: what the clerk sees when the module opens them. The picture is kept in
// RECV_SCREENSHOT_DIR when that is set.
#include "ui_qt/tests/screenshot_fixture.h"

#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>

class ListaNotasDesenhoTest : public QtScreenshotTest {
protected:
  ListaNotasDesenhoTest() {
    server.exec(
        "UPDATE norva_fis.empresa SET razao_social = 'FRIGORÍFICO SERRA DOURADA LTDA' WHERE codigo_empresa = 1;"
        "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf)"
        " VALUES (21, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'GO');"
        "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa)"
        " VALUES (41, 'INSUMOS PARA INDUSTRIALIZAÇÃO', 1);"
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, valor_total, origem,"
        " codigo_indice) VALUES"
        " (1, 1, 21, 48211, '1', 'NFe', 41, 'A', current_date - 2, current_date - 1, 184320, 'M', 1),"
        " (2, 1, 21, 48150, '1', 'NFe', 41, 'D', current_date - 6, current_date - 5, 171300.5, 'M', 1),"
        " (3, 1, 21, 47990, '1', 'NFe', 41, 'C', current_date - 9, current_date - 8, 1890, 'M', 1)");
  }

  // Shows the list, checks its grid (three notes, the formatted total) and what `confere`
  // adds, and keeps its picture (ShootWhole).
  template <class TLista>
  void Desenha(const std::string& nomeForm, const std::function<void(QAbstractItemModel&)>& confere) {
    ComponentPtr<TLista> lista = MakeComponent<TLista>(nullptr);
    WhenShown(nomeForm, [&](QWidget& window) {
      QAbstractItemModel* model = Widget<QTableView>(window, "DBGrid1")->model();
      ASSERT_EQ(model->rowCount(), 3);
      EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "Documento");
      bool achou = false;
      for (int r = 0; r < 3; ++r) achou = achou || model->data(model->index(r, 12)).toString() == "171.300,50";
      EXPECT_TRUE(achou) << "the total with its format";
      confere(*model);
      ShootWhole(window, nomeForm);
      EXPECT_GT(window.width(), 800);
      QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
    });
    lista->ShowModal();
  }
};
