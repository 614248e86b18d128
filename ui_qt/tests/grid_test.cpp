// The data-aware grid as a Qt table: rows, captions, the cell painter's colours (read
// without the dataset's scroll events), title clicks and the current row both ways.
#include "ui_qt/tests/qt_fixture.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

class GridForm : public QtDriverTest {
protected:
  GridForm() {
    form->SetName("F_Lista");
    form->SetBounds(0, 0, 500, 300);
    grid = NewControl<TDBGrid>(form.get(), "DBGrid1", form.get());
    grid->SetAlign(alClient);
    grid->SetDataSource(&DS);
    for (auto [field, title] : {std::pair{"CODIGO", "Código"}, {"DESCRICAO", "Descrição"}, {"VALOR", "Valor"}}) {
      TColumn* column = grid->AddColumn();
      column->SetFieldName(field);
      column->SetTitleCaption(title);
    }
    // Amounts over 100 in red on yellow.
    grid->OnDrawColumnCell = [this](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
      if (Q.FieldByName("VALOR").AsFloat() > 100) {
        grid->Canvas()->Brush()->SetColor(clYellow);
        grid->Canvas()->Font()->SetColor(clRed);
      }
    };
    Q.DatabaseName = "Data_Base";
    Q.SQL.SetText("SELECT CODIGO, DESCRICAO, VALOR FROM TST.OCORRENCIA ORDER BY CODIGO");
    Q.AfterScroll = [this](TDataSet&) { ++scrolls; };
    Q.Open();
    scrolls = 0;
  }

  TQuery Q;
  TDataSource DS{&Q};
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  TDBGrid* grid = nullptr;
  int scrolls = 0;
};

TEST_F(GridForm, RowsCaptionsAndPainterColoursWithoutScrollEvents) {
  WhenShown("F_Lista", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGrid1");
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 3);
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Descrição");
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "Avaria");
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), "Falta");
    EXPECT_EQ(model->data(model->index(1, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_EQ(model->data(model->index(1, 2), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_NE(model->data(model->index(2, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_EQ(scrolls, 0);  // reading the rows is not scrolling
    EXPECT_EQ(Q.RecNo(), 1);
    EXPECT_GT(table->geometry().height(), 200);  // the client control fills the form
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

// A double click on a row is the grid's; one on its scroll bar only scrolls.
TEST_F(GridForm, ADoubleClickOnTheScrollBarIsNotTheGrids) {
  int duplos = 0;
  grid->OnDblClick = [&](TObject*) { ++duplos; };
  form->SetBounds(0, 0, 500, 60);  // three rows do not fit: the vertical scroll bar shows
  WhenShown("F_Lista", [&](QWidget& window) {
    struct Fecha {
      TForm& f;
      ~Fecha() { f.SetModalResult(mrOk); }
    } fecha{*form};  // however the steps end
    auto* table = Widget<QTableView>(window, "DBGrid1");
    QScrollBar* barra = table->verticalScrollBar();
    ASSERT_TRUE(barra->isVisible()) << table->height();
    QTest::mouseDClick(barra, Qt::LeftButton, {}, QPoint(barra->width() / 2, barra->height() - 4));
    EXPECT_EQ(duplos, 0);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
    EXPECT_EQ(duplos, 1);
  });
  form->ShowModal();
}

TEST_F(GridForm, CurrentRowFollowsBothWaysAndTitlesClick) {
  TColumn* clicked = nullptr;
  grid->OnTitleClick = [&](TColumn* column) { clicked = column; };
  WhenShown("F_Lista", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGrid1");
    const QRect cell = table->visualRect(table->model()->index(2, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Q.RecNo(), 3);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(scrolls, 1);
    Q.First();
    EXPECT_EQ(table->currentIndex().row(), 0);
    QHeaderView* header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    EXPECT_EQ(clicked, grid->Columns(2));
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

// A row left by a click shows its cells while the row clicked is edited at once (as the
// import grid's rows are), and the other rows show theirs while a row is inserted: rows that
// cannot be read then show as last read, never blank.
TEST_F(GridForm, RowsLeftOrAroundAnEditedOrInsertedRowKeepTheirCells) {
  Q.Close();
  Q.CachedUpdates = true;
  Q.Open();
  Q.AfterScroll = [this](TDataSet&) {
    if (Q.State() == dsBrowse) Q.Edit();
  };
  WhenShown("F_Lista", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGrid1");
    QAbstractItemModel* model = table->model();
    window.repaint();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(2, 1)).center());
    ASSERT_EQ(Q.RecNo(), 3);
    ASSERT_EQ(Q.State(), dsEdit);
    for (int row = 0; row < 3; ++row)
      EXPECT_FALSE(model->data(model->index(row, 1)).toString().isEmpty()) << "row " << row + 1;
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "Avaria");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(1, 1)).center());
    ASSERT_EQ(Q.RecNo(), 2);
    EXPECT_FALSE(model->data(model->index(2, 1)).toString().isEmpty()) << "the row just left";
    Q.Cancel();
    Q.AfterScroll = nullptr;
    Q.First();
    window.repaint();
    Q.Insert();
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "");
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), "Avaria");
    EXPECT_EQ(model->data(model->index(2, 1)).toString(), "Falta");
    Q.Cancel();
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

// Typing into a cell shows the text at once, as an edit box over the cell; Esc drops it,
// Tab writes it and goes on to the next cell (the rows are cached updates: nothing reaches
// the table).
TEST_F(GridForm, TypedTextShowsInTheCellUntilTabWritesItOrEscDropsIt) {
  Q.Close();
  Q.CachedUpdates = true;
  Q.Open();
  NewControl<TEdit>(form.get(), "Edit1", form.get())->SetAlign(alBottom);
  WhenShown("F_Lista", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGrid1");
    QAbstractItemModel* model = table->model();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(0, 1)).center());
    EXPECT_FALSE(table->wordWrap()) << "a cell is one line";
    QTest::keyClicks(table, "Xy");
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "Xy");
    EXPECT_EQ(Q.FieldByName("DESCRICAO").AsString(), "Avaria");
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(grid->PendingCell());
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "Avaria");
    QTest::keyClicks(table, "Quebra");
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_FALSE(grid->PendingCell());
    EXPECT_EQ(Q.FieldByName("DESCRICAO").AsString(), "Quebra");
    // Tab went on to the next cell, the grid kept the focus and its scroll.
    EXPECT_EQ(form->ActiveControl(), grid);
    EXPECT_EQ(table->currentIndex(), model->index(0, 2));
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

}  // namespace

namespace {

// A click on a button right after a grid row was clicked reaches the button, also when the
// grid's exit handler moves the focus on to another control; only an exit that keeps the
// focus in the grid stops the click.
TEST_F(GridForm, AClickOnAButtonAfterTheGridReachesItWhereverTheExitMovedTheFocus) {
  grid->SetAlign(alTop);
  grid->SetHeight(150);
  auto* edit = NewControl<TEdit>(form.get(), "Edit1", form.get());
  auto* botao = NewControl<TButton>(form.get(), "B_OK", form.get());
  botao->SetCaption("OK");
  int cliques = 0;
  botao->OnClick = [&](TObject*) { ++cliques; };
  bool recusa = false;
  grid->OnExit = [&](TObject*) {
    if (recusa) Abort();
    edit->SetFocus();
  };
  WhenShown("F_Lista", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGrid1");
    auto* button = Widget<QPushButton>(window, "B_OK");
    for (int vez = 0; vez < 3; ++vez) {
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                        table->visualRect(table->model()->index(vez, 1)).center());
      ASSERT_EQ(form->ActiveControl(), grid);
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_EQ(cliques, vez + 1) << "click " << vez + 1;
    }
    // A refused exit keeps the grid and the click goes nowhere.
    recusa = true;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(cliques, 3);
    EXPECT_EQ(form->ActiveControl(), grid);
    recusa = false;
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

}  // namespace

namespace {

// A click is its press and its release over the button, whatever the press set off before
// the release: here the row moves on (a refresh, a handler) and the button is disabled and
// enabled again on the way, which reset the widget's own pressed state and lost the click.
TEST_F(GridForm, AClickIsItsPressAndReleaseWhateverTheRowsDoBetweenThem) {
  grid->SetAlign(alTop);
  grid->SetHeight(150);
  auto* botao = NewControl<TButton>(form.get(), "B_OK", form.get());
  botao->SetCaption("OK");
  int cliques = 0;
  botao->OnClick = [&](TObject*) { ++cliques; };
  // The button serves the rows with an amount over 100 only.
  Q.AfterScroll = [&](TDataSet&) { botao->SetEnabled(Q.FieldByName("VALOR").AsFloat() <= 100); };
  WhenShown("F_Lista", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGrid1");
    auto* button = Widget<QPushButton>(window, "B_OK");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
    ASSERT_TRUE(button->isEnabled());
    QTest::mousePress(button, Qt::LeftButton);
    Q.Next();
    Q.Next();
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(cliques, 1);
    // A release away from the button, or without its own press, is no click.
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(cliques, 1);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(cliques, 2);
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

// The last column fills the room left; that stretched width is the window's, not the
// column's: the column keeps its own for the next opening, whatever size the window had.
TEST_F(GridForm, TheStretchedLastColumnKeepsItsOwnWidthForTheNextOpening) {
  grid->Columns(2)->SetWidth(90);
  for (int abertura = 0; abertura < 2; ++abertura) {
    WhenShown("F_Lista", [&](QWidget& window) {
      auto* table = Widget<QTableView>(window, "DBGrid1");
      window.resize(abertura == 0 ? 300 : 700, 300);
      QApplication::processEvents();
      EXPECT_EQ(grid->Columns(2)->Width(), 90) << "opening " << abertura + 1;
      EXPECT_GE(table->columnWidth(2), 90) << "opening " << abertura + 1;
      form->SetModalResult(mrOk);
    });
    form->ShowModal();
  }
}

}  // namespace

namespace {

// A long grid with a footer: it opens on its first row, Ctrl+End shows its last row whole
// above the footer and Ctrl+Home goes back; a row clicked is painted before the click is
// over, not at the next event.
TEST_F(GridForm, ALongGridOpensOnItsFirstRowAndEveryRowComesIntoView) {
  server.exec("INSERT INTO tst.ocorrencia SELECT g, 'Linha ' || g, g FROM generate_series(4, 41) g");
  Q.Close();
  Q.Open();
  grid->Columns(2)->SetFooterSum(",0.00");
  int paints = 0;
  WhenShown("F_Lista", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGrid1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    QTest::qWait(20);
    ASSERT_EQ(table->model()->rowCount(), 41);
    EXPECT_EQ(Q.RecNo(), 1);
    EXPECT_EQ(table->rowAt(0), 0) << "the first row at the top";
    table->setFocus();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
    ASSERT_EQ(Q.RecNo(), 2);
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(Q.RecNo(), 41);
    const QRect last = table->visualRect(table->model()->index(40, 1));
    EXPECT_TRUE(table->viewport()->rect().contains(last)) << "the last row shows whole, above the footer";
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(Q.RecNo(), 1);
    EXPECT_EQ(table->rowAt(0), 0);
    // Counted without returning to the event loop: the paint came with the click.
    struct TPaints : QObject {
      int* count;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++*count;
        return false;
      }
    } counter;
    counter.count = &paints;
    table->viewport()->installEventFilter(&counter);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(3, 1)).center());
    table->viewport()->removeEventFilter(&counter);
    EXPECT_EQ(Q.RecNo(), 4);
    EXPECT_GT(paints, 0) << "the row clicked waits for the next event to be painted";
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

}  // namespace
