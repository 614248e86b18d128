// The title list drawn off screen over a few titles, as the clerk sees it: its rows in the
// grid with the open ones coloured by their due date and the PagFor icons. The picture is kept in
// RECV_SCREENSHOT_DIR when that is set.
#include "ui_qt/tests/screenshot_fixture.h"

#include "core/session_routines.h"
#include "payables/U_Titulo_Pagar.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// GoogleTest builds a new fixture for each test, so both tests start from the same two titles and
// neither sees the rows or form changes of the other.
class TituloPagarScreenshotTest : public QtScreenshotTest {
protected:
  // The login is read before any row goes in, because the species grant and the employee row are
  // both tied to it.
  TituloPagarScreenshotTest() {
    const std::string usuario = UsuarioBanco();
    // The dates are counted from current_date, so on whatever day the test runs title 1 is three
    // days overdue and title 2 has 27 days left. Only title 1 has an electronic payment item, sent
    // yesterday, and only title 2 has the approval state 'V'; the grid checks tell the two rows
    // apart by these.
    server.exec(R"SQL(
      INSERT INTO norva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$');
      INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES (10, 'FRIGORIFICO BOM BOI', 'A');
      INSERT INTO norva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'DUPLICATA');
      INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
             numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento, data_vencimento_original,
             valor, codigo_indice, situacao_aprovacao, numero_titulo_banco)
      VALUES (1, 1, 1, 10, 'NF-1', 1, 'M', current_date - 30, current_date - 3, current_date - 3, 1500.25, 1, 'N', '.'),
             (2, 1, 1, 10, 'NF-2', 1, 'M', current_date - 30, current_date + 27, current_date + 27, 1500.25, 1, 'V', '.');
      INSERT INTO norva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_envio)
      VALUES (1, 1, current_date - 1);
    )SQL");
    // These rows stand outside the raw string because the login is known only at run time. The
    // grant's 1 is the key of the species DUP inserted above, which both titles carry.
    server.exec("INSERT INTO norva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, '" + usuario +
                "'); INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar)"
                " VALUES (1, 'TESTE', '" +
                usuario + "', 1)");
  }
};

TEST_F(TituloPagarScreenshotTest, TheListShowsTheOpenTitlesInTheGrid) {
  ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  lista->CheckBox3->SetChecked(true);
  // The callback is only registered here and runs once ShowModal has put the window up. It may
  // capture by reference because the list outlives the modal call.
  WhenShown("F_Titulo_Pagar", [&](QWidget& window) {
    QAbstractItemModel* model = Widget<QTableView>(window, "DBGrid1")->model();
    // This is an ASSERT because the checks below read rows 0 and 1, which must exist.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 25);
    EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), "Favorecido");
    EXPECT_EQ(model->data(model->index(0, 3)).toString(), "NF-1");
    // The stored 1500.25 must come out in Brazilian format, with a point for thousands and a comma
    // for decimals. Rows and columns count from 0, so row 1 is title NF-2, whose stored 'V' reads
    // "Vistado" in the next check.
    EXPECT_EQ(model->data(model->index(1, 8)).toString(), "1.500,25");
    EXPECT_EQ(model->data(model->index(1, 9)).toString(), "Vistado");
    // PagFor: the first title waits for the bank's return, the second does not.
    EXPECT_EQ(model->data(model->index(0, 10), Qt::DecorationRole).value<QIcon>().name(), "mail-send-receive");
    // Title 2 has no electronic payment item. The icons are compared by theme name, which spares
    // the test a comparison of pixels.
    EXPECT_EQ(model->data(model->index(1, 10), Qt::DecorationRole).value<QIcon>().name(), "emblem-default");
    EXPECT_EQ(model->data(model->index(0, 10)).toString(), "") << "the icon lies over the value";
    // A drag of the PagFor title's edge reaches the column; letting the button go puts it back.
    auto* table = Widget<QTableView>(window, "DBGrid1");
    // Resizing the section in code stands in for the drag. 150 is well away from the column's 40,
    // so both the change and its undoing can be seen.
    table->horizontalHeader()->resizeSection(10, 150);
    EXPECT_EQ(lista->DBGrid1->Columns(10)->Width(), 150);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The width is checked twice, in the form's column and in the Qt table, since the two could
    // drift apart if only one were put back.
    EXPECT_EQ(lista->DBGrid1->Columns(10)->Width(), 40);
    EXPECT_EQ(table->columnWidth(10), 40);
    // The picture comes after the width is restored, so it shows the column at 40 and not at the
    // dragged 150.
    ShootWhole(window, "F_Titulo_Pagar");
    ExpectColumnTitlesWhole(window, "F_Titulo_Pagar", {"PagFor"});  // its width is kept at 40
    EXPECT_GT(window.width(), 600);
    // Leaving through the form's own button ends the modal run, which lets ShowModal below return
    // and the test finish.
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  // This call blocks until the form closes, so the callback has to be registered before it.
  lista->ShowModal();
}

}  // namespace

namespace {

// The detail form drawn off screen on a title with rows in its tabs: each tab's grid shows
// them; a picture of each tab is kept in RECV_SCREENSHOT_DIR when that is set.
TEST_F(TituloPagarScreenshotTest, TheDetailFormShowsEachTabsRows) {
  // Title 2 gets one row for each tab, and the table of expectations further down repeats these
  // values. The UPDATE of funcionario changes the row put in by the fixture's constructor; without
  // that row it would touch nothing.
  server.exec(R"SQL(
    UPDATE norva.config_norva SET moeda_nacional = 1;
    UPDATE norva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1;
    INSERT INTO norva_ger.grupo_empenho (codigo_grupo_empenho, tipo) VALUES (1, 'D');
    INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
    VALUES (100, 'COMPRA DE GADO', 1, 1, 1);
    INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (200, 'ABATE', 1);
    INSERT INTO norva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
           codigo_objeto_custo, valor) VALUES (1, 2, 100, 200, 1500.25);
    INSERT INTO norva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO');
    INSERT INTO norva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
           modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_banco_fornecedor)
    VALUES (1, 2, 500, '01', 'Crédito Conta Corrente', 237, '237');
    INSERT INTO norva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento) VALUES (1, 'CONTATO', 0);
    INSERT INTO norva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar,
           data, usuario, complemento, observacao, data_criacao)
    VALUES (1, 1, 2, current_date, 'MSLIMA', '.', 'Fornecedor avisado', now());
    INSERT INTO norva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo)
    VALUES (1, 2, 'Nota digitalizada', 'nf.pdf');
    INSERT INTO norva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,
           moeda_pagamento) VALUES (1, 2, current_date - 1, 100, 1);
  )SQL");
  ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  // The list form is never shown in this test, so its queries are opened by hand here.
  lista->Q_Empresa.Open();
  TQuery& q = lista->Q_TituloPagar;
  // Key 2 picks the title that carries the tab rows; title 1 has none of them.
  q.ParamByName("CHAVE").SetAsFloat(2);
  q.ParamByName("EMPRESA").SetAsFloat(0);
  q.ParamByName("USUARIO").SetAsString(UsuarioBanco());
  for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(s).SetAsString("S");
  q.Open();
  WhenShown("F_Titulo_Pagar_Detalhe", [&](QWidget& window) {
    // The global form pointer is read inside the callback because the detail form exists only once
    // the click at the end has created it.
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    // One entry per tab: the page to bring forward, the name of its grid, the expected row count,
    // and the column and text to find in the first row.
    struct Aba {
      TTabSheet* aba;
      const char* grade;
      int linhas;
      int coluna;
      const char* texto;
    };
    // The first text joins the code and description of empenho 100. The pictures are numbered by
    // the order of this table, so TabSheet4 gives picture 2 and TabSheet3 picture 3.
    const Aba abas[] = {{d.TabSheet2, "DBGrid2", 1, 2, "(100) COMPRA DE GADO"},
                        {d.TabSheet4, "DBGrid3", 1, 2, "Crédito Conta Corrente"},
                        {d.TabSheet3, "DBGrid1", 1, 7, "100,00"},
                        {d.TabSheet5, "DBGrid4", 1, 6, "Fornecedor avisado"},
                        {d.tabAnexos, "cxGridAnexos", 1, 1, "nf.pdf"}};
    int n = 0;
    for (const Aba& a : abas) {
      d.PageControl1->SetActivePage(a.aba);
      // Running the event loop for a moment lets the page change be laid out and painted before
      // its grid is read and photographed.
      QTest::qWait(10);
      QAbstractItemModel* model = Widget<QTableView>(window, a.grade)->model();
      ASSERT_EQ(model->rowCount(), a.linhas) << a.grade;
      // The comparison is made in UTF-8, which toStdString yields, so the accent in "Crédito"
      // matches the literal.
      EXPECT_EQ(model->data(model->index(0, a.coluna)).toString().toStdString(), a.texto) << a.grade;
      // The counter goes up here and is reused as it stands in the next call, so the picture and
      // the title check of a tab share one number, from 1 to 5.
      ShootWhole(window, "F_Titulo_Pagar_Detalhe_" + std::to_string(++n));
      ExpectColumnTitlesWhole(window, "F_Titulo_Pagar_Detalhe_" + std::to_string(n));
      // The settled total under the payments in the amounts' format.
      if (a.aba == d.TabSheet3) {
        // The label shows the sum of the payments, here the single one of 100, and not the title's
        // 1500.25.
        EXPECT_EQ(Widget<QLabel>(window, "DBText52")->text(), "100,00");
      }
    }
    EXPECT_GT(window.width(), 600);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  // The handler is called directly, with no sender, on the record the query stands on. It returns
  // after the callback has clicked B_Sair.
  lista->B_AlteraClick(nullptr);
}

}  // namespace
