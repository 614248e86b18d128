// The title list drawn off screen over a few titles, as the clerk sees it: its rows in the
// grid with the open ones coloured by their due date and the PagFor icons. The picture is kept in
// RECV_SCREENSHOT_DIR when that is set.
#include "ui_qt/tests/qt_fixture.h"

#include "core/session_routines.h"
#include "payables/U_Titulo_Pagar.h"

#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>

namespace {

class TituloPagarScreenshotTest : public QtDriverTest {
protected:
  TituloPagarScreenshotTest() {
    const std::string usuario = UsuarioBanco();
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
    server.exec("INSERT INTO norva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, '" + usuario +
                "'); INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar)"
                " VALUES (1, 'TESTE', '" + usuario + "', 1)");
  }
};

TEST_F(TituloPagarScreenshotTest, TheListShowsTheOpenTitlesInTheGrid) {
  ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  lista->CheckBox3->SetChecked(true);
  WhenShown("F_Titulo_Pagar", [&](QWidget& window) {
    QAbstractItemModel* model = Widget<QTableView>(window, "DBGrid1")->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 25);
    EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), "Favorecido");
    EXPECT_EQ(model->data(model->index(0, 3)).toString(), "NF-1");
    EXPECT_EQ(model->data(model->index(1, 8)).toString(), "1.500,25");
    EXPECT_EQ(model->data(model->index(1, 9)).toString(), "Vistado");
    // PagFor: the first title waits for the bank's return, the second does not.
    EXPECT_EQ(model->data(model->index(0, 10), Qt::DecorationRole).value<QIcon>().name(), "mail-send-receive");
    EXPECT_EQ(model->data(model->index(1, 10), Qt::DecorationRole).value<QIcon>().name(), "emblem-default");
    // A drag of the PagFor title's edge reaches the column; letting the button go puts it back.
    auto* table = Widget<QTableView>(window, "DBGrid1");
    table->horizontalHeader()->resizeSection(10, 150);
    EXPECT_EQ(lista->DBGrid1->Columns(10)->Width(), 150);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(lista->DBGrid1->Columns(10)->Width(), 40);
    EXPECT_EQ(table->columnWidth(10), 40);
    const char* kept = std::getenv("RECV_SCREENSHOT_DIR");
    const std::filesystem::path dir = kept ? std::filesystem::path(kept) : std::filesystem::temp_directory_path();
    const QString file = QString::fromStdString((dir / ("F_Titulo_Pagar_" + server.name() + ".png")).string());
    ASSERT_TRUE(window.grab().save(file, "PNG"));
    const QImage image(file);
    EXPECT_GT(image.width(), 600);
    if (!kept) std::filesystem::remove(file.toStdString());
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->ShowModal();
}

}  // namespace
