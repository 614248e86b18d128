// The vertical record grid as a Qt table (captions as row headers, the current record's
// texts, hidden rows left out), and a window resize reaching the form's resize events.
#include "ui_qt/tests/qt_fixture.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"
#include "platform/ui/form_sizing.h"
#include "platform/ui/vertical_grid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

namespace {

class VerticalGridForm : public QtDriverTest {
protected:
  VerticalGridForm() {
    form->SetName("F_Regra");
    form->SetBounds(0, 0, 500, 300);
    sizing = NewNamed<TFormSizing>(form.get(), "Sizing");
    grid = NewControl<TDBVerticalGrid>(form.get(), "Grid", form.get());
    grid->SetAlign(alClient);
    grid->SetDataSource(&DS);
    grid->AddRow("Código", "CODIGO");
    grid->AddRow("", "VALOR", false);
    grid->AddRow("Descrição", "DESCRICAO");
    Q.DatabaseName = "Data_Base";
    Q.SQL.SetText("SELECT CODIGO, DESCRICAO, VALOR FROM TST.OCORRENCIA ORDER BY CODIGO");
    Q.Open();
  }

  TQuery Q;
  TDataSource DS{&Q};
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  TFormSizing* sizing = nullptr;
  TDBVerticalGrid* grid = nullptr;
};

TEST_F(VerticalGridForm, RowsOfTheCurrentRecordFollowTheDataset) {
  WhenShown("F_Regra", [&](QWidget& window) {
    auto* table = Widget<QTableWidget>(window, "Grid");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->verticalHeaderItem(0)->text(), "Código");
    EXPECT_EQ(table->verticalHeaderItem(1)->text(), "Descrição");
    EXPECT_EQ(table->item(1, 0)->text(), "Avaria");
    Q.Next();
    EXPECT_EQ(table->item(1, 0)->text(), "Falta");
    Q.Close();
    EXPECT_EQ(table->item(1, 0)->text(), "");
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

TEST_F(VerticalGridForm, WindowResizesReachTheFormUnlessRefused) {
  std::vector<int> larguras;
  sizing->OnResize = [&](TObject*) { larguras.push_back(form->Width()); };
  WhenShown("F_Regra", [&](QWidget& window) {
    window.resize(700, 300);
    QTest::qWait(20);
    EXPECT_EQ(form->Width(), 700);
    sizing->OnCanResize = [](TObject*, int&, int&, bool& permite) { permite = false; };
    window.resize(900, 400);
    QTest::qWait(20);
    EXPECT_EQ(form->Width(), 700);
    EXPECT_EQ(window.width(), 700);
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
  EXPECT_EQ(larguras, std::vector<int>{700});
}

}  // namespace
