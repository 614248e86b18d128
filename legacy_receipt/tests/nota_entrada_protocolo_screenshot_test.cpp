// The older note detail form drawn off screen on its financial tab (the cost distribution with
// its balance) and the payment protocol's preview of a closed note with four titles. The
// pictures are kept in RECV_SCREENSHOT_DIR when that is set.
#include "legacy_receipt/tests/detalhe_antigo_screenshot.h"

#include "framework/C_Preview.h"

#include "platform/ui/user_input.h"

#include <QApplication>
#include <QTableView>

#include <cstdlib>
#include <filesystem>

namespace {

// Takes two pictures from one seeded note. Each picture is preceded by checks on the grid, the
// balance or the page count, and a fatal check stops the lambda it is in, so a wrong row count
// leaves no misleading picture of the tab.
TEST_F(DetalheAntigoScreenshotTest, NotaEntradaAntigaFinanceiroShowsTheDistributionAndPrintsTheProtocol) {
  // The amounts depend on each other: the note totals 4000, its two cost shares are 2500 and 1000,
  // and the four titles of 1000 add up to the total. Dates are relative to the current day, so the
  // titles fall due 30, 60, 90 and 120 days after the issue date whenever the test runs.
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0, data_sistema_custo_ne = current_date - 30;"
      "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
      "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, ativa) VALUES"
      " (11, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 1);"
      "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, endereco, numero,"
      " bairro, cidade, cep) VALUES (21, 11, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'GO',"
      " 'RODOVIA GO-060', 'KM 12', 'ZONA RURAL', 'TRINDADE', '75380-000');"
      "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa)"
      " VALUES (41, 'COMPRA DE MATERIAL DE CONSUMO', 1);"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
      " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
      " valor_total, origem, codigo_indice) VALUES"
      " (1, 1, 21, 48301, '1', 'NFe', 41, 'F', current_date - 2, current_date - 2, 4000, 4000, 'M', 1);"
      "INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES"
      " (4501, 'MANUTENÇÃO DE MÁQUINAS INDUSTRIAIS', 1, 1), (4502, 'MATERIAL SANITÁRIO', 1, 1);"
      "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (4501, 'SALA DE ABATE', 1);"
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,"
      " codigo_objeto_custo, valor, origem) VALUES (1, 1, 4501, 4501, 2500, 'M'), (2, 1, 4502, 4501, 1000, 'M');"
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
      " sequencial_nota_entrada, numero_titulo, numero_titulo_banco, valor, origem, data_emissao, data_vencimento,"
      " observacao) VALUES"
      " (1, 1, 21, 1, '48301-1', '48301', 1000, 'M', current_date - 2, current_date + 28, 'Entregar ao financeiro'),"
      " (2, 1, 21, 1, '48301-2', '48301', 1000, 'M', current_date - 2, current_date + 58, NULL),"
      " (3, 1, 21, 1, '48301-3', '48301', 1000, 'M', current_date - 2, current_date + 88, NULL),"
      " (4, 1, 21, 1, '48301-4', '48301', 1000, 'M', current_date - 2, current_date + 118, NULL)");

  NoDetalhe([&](QWidget& window, TF_Nota_Entrada_Detalhe& detalhe) {
    UserInput::SelectTab(*detalhe.PageControl1, *detalhe.TabSheetCusto);
    // Lets the events queued by the tab change run before the grid is read and drawn.
    QApplication::processEvents();
    auto* distribuicao = Widget<QTableView>(window, "DBGrid8");
    ASSERT_EQ(distribuicao->model()->rowCount(), 2);
    // The balance still to distribute: 4000 - 2500 - 1000 = 500, in the Brazilian number format.
    EXPECT_EQ(detalhe.DBTextADistribuir->Caption(), "500,00");
    ShootWhole(window, "F_Nota_Entrada_Detalhe_Financeiro");
    // Registered before the click below, because the preview opens while that click is still being
    // handled.
    WhenShown("F_Preview", [&](QWidget& preview) {
      auto& f = dynamic_cast<TF_Preview&>(*detalhe.FindComponent("F_Preview"));
      // Three titles fill the first page and the fourth starts a second one.
      EXPECT_EQ(f.Documento().PageCount(), 2);
      ShootWhole(preview, "F_Preview_Protocolo");
      // Ends the preview with a cancel result so that the click can return and the test can
      // finish.
      f.SetModalResult(mrCancel);
    });
    detalhe.btnProtocolo->Click();
  });
}

}  // namespace
