// The older note detail form drawn off screen on its related documents: a freight note over
// two purchase notes apportioned by hand, and the reference dialog on one of them. The
// pictures are kept in RECV_SCREENSHOT_DIR when that is set.
#include "legacy_receipt/tests/detalhe_antigo_screenshot.h"

#include "legacy_receipt/U_Nota_entrada_Detalhe_Documento_Referenciados.h"

#include "platform/ui/user_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>

#include <cstdlib>
#include <filesystem>

namespace {

// Seeds a freight note whose two references are purchase notes, opens the detail form on it and
// reads the grid's rows, visible headings and footer before taking the first picture. It then
// creates the reference dialog by hand on the grid's current row, checks what it loaded, takes the
// second picture and leaves through a cancel, so nothing is stored. The handlers for messages and
// for the dialog are registered before the step that can raise them.
TEST_F(DetalheAntigoScreenshotTest, NotaEntradaAntigaDocumentosRelacionadosShowsTheReferencesAndTheirDialog) {
  // The amounts fit each other: 840 + 360 = 1200, the total of freight note 1, so the note is
  // fully apportioned and the footer can be checked against it. Reference 1 points to note 2 and
  // reference 2 to note 3, both from supplier 21.
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0;"
      "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
      "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, ativa) VALUES"
      " (11, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 1), (12, 'TRANSPORTES SERRA AZUL', "
      "'05832016000184', 1);"
      "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES"
      " (21, 11, 'AGROPECUÁRIA VALE DO ARAGUAIA LTDA', '07621438000136', 'GO'),"
      " (22, 12, 'TRANSPORTES SERRA AZUL', '05832016000184', 'GO');"
      "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, frete,"
      " relacionar_documentos, permitir_digitacao_manual) VALUES (41, 'COMPRA DE GADO', 1, 0, 1, 1),"
      " (43, 'FRETE SOBRE COMPRAS', 1, 1, 1, 1);"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
      " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, valor_total, origem,"
      " codigo_indice, tipo_documentos_relacionados, rateio_manual) VALUES"
      " (1, 1, 22, 3150, '1', 'CTe', 43, 'A', current_date, current_date, 1200, 'M', 1, 'NE', 1),"
      " (2, 1, 21, 48301, '1', 'NFe', 41, 'F', current_date - 2, current_date - 1, 21000, 'M', 1, NULL, 0),"
      " (3, 1, 21, 48302, '1', 'NFe', 41, 'F', current_date - 2, current_date - 1, 9000, 'M', 1, NULL, 0);"
      "INSERT INTO norva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,"
      " nota_entrada_relacionada, valor_rateio) VALUES (1, 1, 'E', 2, 840), (2, 1, 'E', 3, 360)");

  // No message is expected here, so one that appears is recorded as a failure and rejected, which
  // lets the run go on instead of waiting for an answer.
  WhenMessageShown([](QMessageBox& box) {
    ADD_FAILURE() << "unexpected message: " << box.text().toStdString();
    box.reject();
  });
  NoDetalhe([&](QWidget& window, TF_Nota_Entrada_Detalhe& detalhe) {
    UserInput::SelectTab(*detalhe.PageControl1, *detalhe.tsDocumentosRelacionados);
    // Pending events are worked off first, so the page has settled when its widgets are read and
    // drawn.
    QApplication::processEvents();
    auto* grade = Widget<QTableView>(window, "cxGridDocRelacionadosDBTableView1");
    QAbstractItemModel& linhas = *grade->model();
    // An assertion, because the next check reads row 0 and needs it to exist.
    ASSERT_EQ(linhas.rowCount(), 2);
    EXPECT_EQ(linhas.data(linhas.index(0, 0)).toString(), "840,00") << "the apportioned column first";
    QStringList titulos;
    // Hidden columns are still part of the model, so they are skipped by asking the view. The
    // titles come in model order.
    for (int c = 0; c < linhas.columnCount(); ++c)
      if (!grade->isColumnHidden(c)) titulos << linhas.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos.join("|").toStdString(),
              "Rateio|Espécie|Série|Documento|Data Entrada|Cliente/Fornecedor|Valor Documento|Romaneio")
        << "no freight or emission date for entry notes";
    EXPECT_EQ(detalhe.cxGridDocRelacionadosDBTableView1->ColumnByFieldName("VALOR_RATEIO")->FooterText(), " 1.200,00");
    EXPECT_EQ(Widget<QWidget>(window, "dbcomboTipo")->isEnabled(), false) << "the kind is fixed by its references";
    ShootWhole(window, "F_Nota_Entrada_Detalhe_DocumentosRelacionados");

    WhenShown("F_Nota_entrada_Detalhe_Documento_Referenciados", [&](QWidget& dialogo) {
      auto& d = *detalhe.F_Nota_entrada_Detalhe_Documento_Referenciados;
      QApplication::processEvents();
      EXPECT_EQ(Widget<QLineEdit>(dialogo, "edt_numero_nota_ne")->text(), "48301");
      EXPECT_EQ(Widget<QLineEdit>(dialogo, "txt_fornecedor_cliente_ne")->text(), "AGROPECUÁRIA VALE DO ARAGUAIA LTDA");
      EXPECT_TRUE(Widget<QLineEdit>(dialogo, "DBEditValorRateio")->isVisible());
      ShootWhole(dialogo, "F_Nota_entrada_Detalhe_Documento_Referenciados");
      // The row is taken out of edit before the dialog closes; a row left in edit would bring up a
      // question about saving, which the message handler counts as a failure.
      d.MainTable->Cancel();
      d.SetModalResult(mrCancel);
    });
    // The dialog as "Modifica" opens it, without saving the note first.
    detalhe.F_Nota_entrada_Detalhe_Documento_Referenciados =
        NewComponent<TF_Nota_entrada_Detalhe_Documento_Referenciados>(static_cast<TComponent*>(nullptr), &detalhe);
    // The dialog loads the row on which the grid's query stands, here the first reference, hence
    // number 48301 in the handler above.
    detalhe.F_Nota_entrada_Detalhe_Documento_Referenciados->AlteraRegistro(detalhe.q_DocumentosRelacionados);
    detalhe.F_Nota_entrada_Detalhe_Documento_Referenciados->Free();
    // The dialog was created with a null owner, so it is freed by hand, and the form's member is
    // reset so that it does not keep the address of a freed object.
    detalhe.F_Nota_entrada_Detalhe_Documento_Referenciados = nullptr;
  });
}

}  // namespace
