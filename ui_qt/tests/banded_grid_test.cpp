// A banded grid drawn by the Qt driver: bands over the titles, the footer sum under the
// rows, check boxes, buttons and links clicked with the mouse, and a detail level opened
// from a row's title. The picture is kept in RECV_SCREENSHOT_DIR when set.
#include "ui_qt/tests/qt_fixture.h"

#include "platform/db/memory_data.h"
#include "platform/ui/declare.h"
#include "platform/ui/form.h"

#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <cstdlib>
#include <filesystem>

namespace {

// Builds a form with a master grid of three records and a detail level, all held in memory. Each
// test registers its steps with WhenShown and then calls ShowModal, so the steps act on a live
// window inside the modal loop.
class BandedGrid : public QtDriverTest {
protected:
  BandedGrid() {
    // WhenShown finds the window by this name, so the two must match.
    form->SetName("F_Conferencia");
    form->SetCaption("Conferência");
    form->SetBounds(0, 0, 760, 340);
    master.AddField("CODIGO_MATERIAL", ftInteger);
    master.AddField("PRODUTO", ftString, 40);
    master.AddField("PESO_NOTA", ftFloat).DisplayFormat = "#,###,###,##0.0000";
    master.AddField("PESO_RECEPCAO", ftFloat).DisplayFormat = "#,###,###,##0.0000";
    master.AddField("DIFERENCA_PESO", ftFloat).DisplayFormat = "#,###,###,##0.0000";
    master.AddField("CONFERIDO", ftString, 1);
    master.AddField("ANEXO", ftString, 40);
    detail.AddField("CODIGO_MATERIAL_PAI", ftInteger);
    detail.AddField("PRODUTO", ftString, 40);
    // Details show three decimals where the master shows four, which lets the tests tell whose
    // format a cell used.
    detail.AddField("PESO_NOTA", ftFloat).DisplayFormat = "#,###,###,##0.000";
    detail.AddField("PESO_RECEPCAO", ftFloat).DisplayFormat = "#,###,###,##0.000";
    grid = Add<TDBGrid>(form.get(), "cxGridRecepcao", {.Align = alClient, .DataSource = &dsMaster});
    SetBands(grid, {{.Caption = "Produto"}, {.Caption = "Nota Fiscal"}, {.Caption = "Diferença", .Highlighted = true}});
    // The order here fixes the column numbers used in the tests, from 0 for CODIGO_MATERIAL to 6
    // for ANEXO; inserting a column shifts those after it.
    SetColumns(
        grid,
        {{.FieldName = "CODIGO_MATERIAL",
          .Title = "Código",
          .Band = "Produto",
          .Editor = ceLookupButton,
          .OnButtonClick = [this](TColumn*, int i) { buttons.push_back(i); }},
         {.FieldName = "PRODUTO", .Title = "Descrição", .Width = 160, .Band = "Produto"},
         {.FieldName = "PESO_NOTA", .Title = "Kg", .Band = "Nota Fiscal", .FooterFormat = ",0.0000"},
         {.FieldName = "PESO_RECEPCAO", .Title = "Recebido", .Band = "Nota Fiscal"},
         {.FieldName = "DIFERENCA_PESO",
          .Title = "Kg",
          .Band = "Diferença",
          .FooterFormat = ",0.0000;-,0.0000",
          .OnCustomDrawCell =
              [this](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
                // The handler reads the current record, so the grid must have the dataset on the
                // row being drawn. Of the differences 10.25, -12.75 and 0, only the second is
                // below zero and turns red.
                if (master.FieldByName("DIFERENCA_PESO").AsFloat() < 0) {
                  grid->Canvas()->Font()->SetColor(clRed);
                  grid->Canvas()->Font()->SetStyle({fsBold});
                }
              }},
         {.FieldName = "CONFERIDO", .Title = "Conf.", .Editor = ceCheckBox, .ValueChecked = "S", .ValueUnchecked = "N"},
         {.FieldName = "ANEXO",
          .Title = "Anexo",
          .ReadOnly = true,
          .Editor = ceHyperlink,
          .OnButtonClick = [this](TColumn*, int) { links.push_back(master.RecNo()); }}});
    // A detail belongs to the master record whose CODIGO_MATERIAL equals its CODIGO_MATERIAL_PAI.
    // Both details carry 101, so only the first master row can expand.
    TDBGrid* level = grid->AddDetailLevel("cxGridRecepcaoDet", &dsDetail, "CODIGO_MATERIAL", "CODIGO_MATERIAL_PAI");
    SetColumns(level, {{.FieldName = "CODIGO_MATERIAL_PAI"},
                       {.FieldName = "PRODUTO"},
                       {.FieldName = "PESO_NOTA"},
                       {.FieldName = "PESO_RECEPCAO"}});
    master.Open();
    detail.Open();
    struct Row {
      int codigo;
      const char* produto;
      double nota, recebido;
      const char* anexo;
    };
    for (Row row :
         {Row{101, "101 - Traseiro bovino", 1200.5, 1190.25, "nota.pdf"},
          Row{205, "205 - Dianteiro bovino", 800, 812.75, ""}, Row{310, "310 - Miúdos", 55.125, 55.125, ""}}) {
      master.Append();
      master.FieldByName("CODIGO_MATERIAL").SetAsInteger(row.codigo);
      master.FieldByName("PRODUTO").SetAsString(row.produto);
      master.FieldByName("PESO_NOTA").SetAsFloat(row.nota);
      master.FieldByName("PESO_RECEPCAO").SetAsFloat(row.recebido);
      master.FieldByName("DIFERENCA_PESO").SetAsFloat(row.nota - row.recebido);
      // CONFERIDO is not filled in, which is why its check box starts unticked.
      master.FieldByName("ANEXO").SetAsString(row.anexo);
      master.Post();
    }
    for (auto [produto, nota] : {std::pair{"    1011 - Picanha", 400.5}, {"    1012 - Alcatra", 800.0}}) {
      detail.Append();
      detail.FieldByName("CODIGO_MATERIAL_PAI").SetAsInteger(101);
      detail.FieldByName("PRODUTO").SetAsString(produto);
      detail.FieldByName("PESO_NOTA").SetAsFloat(nota);
      detail.Post();
    }
    // Appending leaves the cursor on the last record; the tests expect the current-row mark on the
    // first.
    master.First();
  }

  // Keeps the window's picture in RECV_SCREENSHOT_DIR (when set) and checks it is not blank.
  static void Shoot(QWidget& window, const char* name) {
    // The assertion below returns from this function only, so the calling test goes on after a
    // null picture.
    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    QSet<QRgb> colours;
    // Every third pixel in each direction is enough of a sample: a drawn window must show at least
    // five different colours.
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 4) << name << " looks blank";
    if (const char* dir = std::getenv("RECV_SCREENSHOT_DIR")) {
      std::filesystem::create_directories(dir);
      EXPECT_TRUE(image.save(QString::fromStdString((std::filesystem::path(dir) / name).string() + ".png"), "PNG"));
    }
  }
  // Ends the modal form however the steps end (a failed assertion returns early).
  struct CloseWhenDone {
    TForm& form;
    ~CloseWhenDone() { form.SetModalResult(mrOk); }
  };
  // The point is in viewport coordinates, so clicks must be sent to the viewport and not to the
  // table. A negative fromRight gives the cell's centre; 4 gives a point four pixels inside its
  // right edge.
  static QPoint CellPoint(QTableView& table, int row, int column, int fromRight = -1) {
    const QRect cell = table.visualRect(table.model()->index(row, column));
    return fromRight < 0 ? cell.center() : QPoint(cell.right() - fromRight, cell.center().y());
  }

  TMemoryData master{"Q_DivergenciaRecepcaoFisica"};
  TDataSource dsMaster{&master};
  TMemoryData detail{"Q_DivergenciaRecepcaoFisicaDet"};
  TDataSource dsDetail{&detail};
  // Members are destroyed in reverse order, so the form goes before the data sources and datasets
  // its grid uses.
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  TDBGrid* grid = nullptr;
  std::vector<int> buttons;
  std::vector<int> links;
};

TEST_F(BandedGrid, BandsFooterEditorsAndDetailRowsAreDrawnAndClicked) {
  WhenShown("F_Conferencia", [&](QWidget& window) {
    // The guard needs a name: an unnamed one would be destroyed at once and set the modal result
    // before the steps ran.
    const CloseWhenDone close{*form};
    auto* table = Widget<QTableView>(window, "cxGridRecepcao");
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 3);
    ASSERT_EQ(model->columnCount(), 7);
    // Two title rows: the bands over the columns.
    EXPECT_GE(table->horizontalHeader()->height(), 2 * table->fontMetrics().height());
    // 800 received as 812.75 leaves -12.75, shown with the field's four decimals and a decimal
    // comma.
    EXPECT_EQ(model->data(model->index(1, 4)).toString(), "-12,7500");
    EXPECT_EQ(model->data(model->index(1, 4), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(model->data(model->index(0, 5), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The arrow marks the current record and the plus a closed row that has details; row 1 is
    // neither, so its title is empty.
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), "▶+") << "the row with components can expand";
    EXPECT_EQ(model->headerData(1, Qt::Vertical).toString(), "");

    // The footer strip lies under the rows.
    QWidget* footer = nullptr;
    // The strip is recognised by position alone: a visible direct child of the table that starts
    // at or below the viewport's bottom edge.
    for (QWidget* child : table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible() && child->geometry().top() >= table->viewport()->geometry().bottom()) footer = child;
    ASSERT_NE(footer, nullptr);
    EXPECT_GT(footer->height(), 10);
    // 1200.5 + 800 + 55.125 = 2055.625, written with a point for thousands and four decimals.
    EXPECT_EQ(grid->Columns(2)->FooterText(), "2.055,6250");

    // The mouse: a check box ticks, the link opens, the button at the cell's right clicks.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(*table, 0, 5));
    EXPECT_EQ(master.FieldByName("CONFERIDO").AsString(), "S");
    // Saves the edit that the tick began before the next cells are clicked.
    master.Post();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(*table, 0, 6));
    // The handler records the record number, which counts from 1, while the view's rows count from
    // 0.
    EXPECT_EQ(links, (std::vector<int>{1}));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(*table, 0, 0, 4));
    // Sixty pixels from the right edge is still in the cell but off the button, so the list must
    // keep its single entry.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(*table, 0, 0, 60));
    EXPECT_EQ(buttons, (std::vector<int>{0})) << "only the button itself clicks";

    // The row's title opens its components under it.
    QHeaderView* rows = table->verticalHeader();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      QPoint(rows->width() / 2, rows->sectionViewportPosition(0) + 3));
    EXPECT_TRUE(grid->Expanded());
    // The two details are inserted below their master: row 0 is 101, rows 1 and 2 its details, and
    // rows 3 and 4 the records 205 and 310.
    ASSERT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), "    1011 - Picanha");
    EXPECT_EQ(model->data(model->index(2, 2)).toString(), "800,000");
    EXPECT_EQ(model->data(model->index(3, 1)).toString(), "205 - Dianteiro bovino");
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), "▶−");
    Shoot(window, "grade_em_faixas");

    // Moving to a master row below the details follows the dataset.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(*table, 4, 1));
    // View row 4 is the third master record, so the grid has to leave the two detail rows out when
    // it moves the dataset.
    EXPECT_EQ(master.RecNo(), 3);
  });
  form->ShowModal();
}

TEST_F(BandedGrid, AMemoOpensInAPopUpAndADropDownListsItsItems) {
  TColumn* produto = grid->Columns(1);
  // The editors are replaced before the form is shown, so the window opens with them already in
  // place.
  produto->SetEditor(ceMemo);
  TColumn* conferido = grid->Columns(5);
  conferido->SetEditor(ceDropDownList);
  conferido->SetPickList({"S", "N"});
  WhenShown("F_Conferencia", [&](QWidget& window) {
    const CloseWhenDone close{*form};
    auto* table = Widget<QTableView>(window, "cxGridRecepcao");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(*table, 0, 1));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, CellPoint(*table, 0, 1));
    // The lookup goes through the table's children, so the pop-up must have the table as an
    // ancestor and keep this object name.
    auto* memo = table->findChild<QPlainTextEdit*>("MemoColuna");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), "101 - Traseiro bovino");
    memo->setPlainText("101 - Traseiro\nresfriado");
    // Closing the pop-up is what writes the text to the field, and the next line expects it there
    // at once.
    memo->close();
    EXPECT_EQ(master.FieldByName("PRODUTO").AsString(), "101 - Traseiro\nresfriado");
    // The field keeps the line break, while the cell shows a space in its place to stay on one
    // line.
    EXPECT_EQ(table->model()->data(table->model()->index(0, 1)).toString(), "101 - Traseiro resfriado");

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellPoint(*table, 0, 5));
    // The click has to return with the list still open; a menu that ran its own loop would hold
    // the test on the line above.
    auto* list = table->findChild<QMenu*>("ListaColuna");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actions().size(), 2);
    // Items follow the pick list's order, so index 1 is "N".
    list->actions().at(1)->trigger();
    EXPECT_EQ(master.FieldByName("CONFERIDO").AsString(), "N");
  });
  form->ShowModal();
}

}  // namespace
