// The main form shapes drawn off screen with their data, as the clerk sees them: the list
// with its rows, the record form with the current row, the filter builder with the list's
// columns, and the preview with its page. Each picture is kept in RECV_SCREENSHOT_DIR when
// that is set.
#include "ui_qt/tests/screenshot_fixture.h"

#include "framework/C_FiltroGlobal.h"
#include "framework/C_Preview.h"
#include "framework/example/U_Ocorrencias.h"
#include "platform/ui/user_input.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>

namespace {

class ScreenshotTest : public QtScreenshotTest {
protected:
  void ShootWhole(QWidget& window, const std::string& name) {
    EXPECT_GT(window.width(), 300) << name;
    QtScreenshotTest::ShootWhole(window, name);
  }
};

TEST_F(ScreenshotTest, TheListShowsItsRowsInTheGrid) {
  ComponentPtr<TF_Ocorrencias> lista = MakeComponent<TF_Ocorrencias>(nullptr);
  lista->SetBounds(0, 0, 560, 300);
  WhenShown("F_Ocorrencias", [&](QWidget& window) {
    QAbstractItemModel* model = Widget<QTableView>(window, "DBGrid1")->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Descrição");
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "Avaria");
    EXPECT_EQ(model->data(model->index(1, 2)).toString(), "250,50");
    EXPECT_TRUE(model->data(model->index(1, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    ShootWhole(window, "F_Ocorrencias");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->ShowModal();
}

TEST_F(ScreenshotTest, TheRecordFormShowsTheCurrentRow) {
  ComponentPtr<TF_Ocorrencias> lista = MakeComponent<TF_Ocorrencias>(nullptr);
  lista->Show();
  lista->Q_Ocorrencia.Locate("CODIGO", Variant(2.0));
  WhenShown("F_Ocorrencia_Detalhe", [&](QWidget& window) {
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit1")->text(), "Falta");
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit2")->text(), "250,50");
    ShootWhole(window, "F_Ocorrencia_Detalhe");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->F_Ocorrencia_Detalhe->ConsultaRegistro(lista->Q_Ocorrencia);
}

TEST_F(ScreenshotTest, TheFilterBuilderOffersTheListsColumns) {
  ComponentPtr<TF_Ocorrencias> lista = MakeComponent<TF_Ocorrencias>(nullptr);
  lista->Show();
  WhenShown("F_FiltroGlobal", [&](QWidget& window) {
    auto* campos = Widget<QComboBox>(window, "ComboCampo");
    ASSERT_EQ(campos->count(), 3);
    EXPECT_EQ(campos->itemText(1), "DESCRICAO");
    EXPECT_EQ(Widget<QComboBox>(window, "ComboOperador")->currentText(), "Contendo");
    ShootWhole(window, "F_FiltroGlobal");
    QTest::mouseClick(Widget<QAbstractButton>(window, "B_Cancela"), Qt::LeftButton);
  });
  UserInput::Click(*lista->B_Filtro);
}

TEST_F(ScreenshotTest, ThePreviewShowsItsPage) {
  TReportDocument documento;
  documento.Title = "Ocorrências";
  TDocPage pagina;
  TDocText texto;
  texto.Box = {20, 20, 120, 10};
  texto.Text = "Avaria 10,00";
  pagina.Items.push_back(texto);
  documento.Pages.push_back(pagina);
  ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(nullptr);
  WhenShown("F_Preview", [&](QWidget& window) {
    auto* area = Widget<QScrollArea>(window, "PageView1");
    EXPECT_GT(qobject_cast<QLabel*>(area->widget())->pixmap().width(), 700);
    EXPECT_EQ(Widget<QLineEdit>(window, "EditPagina")->text(), "1");
    ShootWhole(window, "F_Preview");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  preview->ExecuteDocumento(documento);
}

}  // namespace
