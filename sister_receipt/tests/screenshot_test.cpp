// The finished-note list and the note detail drawn off screen at 1366x768 over the demo day,
// as the clerk sees them when recvdesk opens; the pictures are kept in RECV_SCREENSHOT_DIR
// when that is set.
#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "platform/db/field_values.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Walks from the note list to the detail and on to the item dialogs, checking formatted values and
// taking a picture at each stop. The list's handler places the dataset on a note and clicks
// B_Altera, the detail's handler brings a tab forward and may open an item, and each form is
// closed before the one beneath it goes on. Handlers are therefore registered from the innermost
// form outwards, all ahead of ShowModal, which returns once the list is closed. Tests that need
// other data change it through the server connection before the list is shown.
class NotasIrmaDesenhoTest : public QtScreenshotTest {
protected:
  // Runs before the test body, so the updates some tests send land on demo data that is already
  // loaded.
  NotasIrmaDesenhoTest() {
    CarregaDemo();
    Screen->SetSize(1366, 768);
  }
};

TEST_F(NotasIrmaDesenhoTest, TheListShowsTheDaysFinishedNotesAndTheDetailItsHeaderAndDistribution) {
  ComponentPtr<TF_NotasEntrada> lista = MakeComponent<TF_NotasEntrada>(nullptr);
  // Registered first but run second: this form appears when the list's handler below clicks
  // B_Altera.
  WhenShown("F_NotasEntradaDetalhe", [&](QWidget& window) {
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 768);
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit4")->text(), "48320");
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit42")->text(), "186.450,00");
    EXPECT_EQ(Widget<QLabel>(window, "DBText1")->text(), QStringLiteral("AGROPECUÁRIA VALE DO ARAGUAIA LTDA"));
    ShootWhole(window, "F_NotasEntradaDetalhe");
    lista->F_NotasEntradaDetalhe->PageControl1->SetActivePage(lista->F_NotasEntradaDetalhe->TabSheet9);
    // Lets the event loop lay out and paint the page just activated before its grid is read and
    // drawn.
    QTest::qWait(50);
    QAbstractItemModel* custos = Widget<QTableView>(window, "DBGrid9")->model();
    EXPECT_EQ(custos->rowCount(), 2);
    // 60 % of the note's 186.450,00, on the first of the two distribution rows.
    EXPECT_EQ(custos->data(custos->index(0, 6)).toString(), "111.870,00");
    ShootWhole(window, "F_NotasEntradaDetalhe_Financeiro");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_NotasEntrada", [&](QWidget& window) {
    EXPECT_LE(window.width(), 1366);
    QAbstractItemModel* model = Widget<QTableView>(window, "DBGrid1")->model();
    // A lower bound, so further finished notes in the demo do not break the test.
    EXPECT_GE(model->rowCount(), 9);
    EXPECT_EQ(model->headerData(12, Qt::Horizontal).toString(), "CCe");
    // The row order is not relied on: the total may stand in whichever row, as long as column 11
    // shows it formatted.
    bool total = false;
    for (int r = 0; r < model->rowCount(); ++r)
      total = total || model->data(model->index(r, 11)).toString() == "186.450,00";
    EXPECT_TRUE(total) << "the total with its format";
    ShootWhole(window, "F_NotasEntrada");
    // B_Altera opens the dataset's current record, so the cursor has to be on 89001 before the
    // click.
    lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(89001.0));
    QTest::mouseClick(Widget<QToolButton>(window, "B_Altera"), Qt::LeftButton);
    // The click on B_Altera comes back after the detail has been closed, so this one closes the
    // list and lets ShowModal return.
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->ShowModal();
}

// The stretch film of note 89001 in the item form: its ICMS tab with the release boxes and the
// PIS/COFINS tab with their values formatted.
TEST_F(NotasIrmaDesenhoTest, TheItemFormShowsItsTaxTabsWithTheReleaseBoxes) {
  ComponentPtr<TF_NotasEntrada> lista = MakeComponent<TF_NotasEntrada>(nullptr);
  // Set inside the item handler and checked after ShowModal. If the dialog never opened, the
  // expectations in its handler would not run at all, and this flag is what makes the test fail.
  bool desenhada = false;
  WhenShown("F_NotasEntradaDetalheItem", [&](QWidget& window) {
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 768);
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit4")->text(), "18.450,00");
    // The first picture takes the page the form opens on; the other two need their page activated
    // and a short wait.
    ShootWhole(window, "F_NotasEntradaDetalheItem_ICMS");
    F_NotasEntradaDetalheItem->PageControl2->SetActivePage(F_NotasEntradaDetalheItem->TabSheet7);
    QTest::qWait(50);
    ShootWhole(window, "F_NotasEntradaDetalheItem_PisCofins");
    F_NotasEntradaDetalheItem->PageControl2->SetActivePage(F_NotasEntradaDetalheItem->TabSheet4);
    QTest::qWait(50);
    ShootWhole(window, "F_NotasEntradaDetalheItem_ICMSST");
    desenhada = true;
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_NotasEntradaDetalhe", [&](QWidget& window) {
    TF_NotasEntradaDetalhe& detalhe = *lista->F_NotasEntradaDetalhe;
    // The items page comes forward before its row is chosen and the edit button clicked, as a
    // clerk would do it.
    detalhe.PageControl1->SetActivePage(detalhe.TabSheet2);
    QTest::qWait(50);
    // Picks the film among the note's items; the edit button then opens this row.
    detalhe.Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(97101.0));
    QTest::mouseClick(Widget<QToolButton>(window, "b_modifica_item"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_NotasEntrada", [&](QWidget& window) {
    lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(89001.0));
    QTest::mouseClick(Widget<QToolButton>(window, "B_Altera"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->ShowModal();
  EXPECT_TRUE(desenhada);
}

// The stretch film bought from another state: the rate difference on the ICMS tab and its split
// between the states on the tab "DIFAL", formatted.
TEST_F(NotasIrmaDesenhoTest, TheItemFormShowsTheRateDifferenceAndItsSplit) {
  // The stored figures agree with one another: 18 % less 12 % leaves 6 %, and 6 % of 18.450,00 is
  // 1.107,00. The 2 % for poverty on the same 18.450,00 is 369,00. With the share at 100 % the
  // starting state's value is 0.
  server.exec(
      "UPDATE norva_mat.item_entrada SET codigo_natureza_operacao = 2102, aliquota_estado_origem = 12,"
      " aliquota_icms_interno = 18, diferencial_aliquota = 6, base_diferencial_aliquota = 18450,"
      " valor_diferencial_aliquota = 1107, forma_calculo_difal = 'D', difal_base_icms_destino = 20295,"
      " difal_aliquota_icms_destino = 18, difal_aliquota_interestadual = 12, difal_percentual_partilha = 100,"
      " difal_percentual_pobreza = 2, difal_valor_icms_destino = 1476, difal_valor_icms_inicio = 0,"
      " difal_valor_combate_pobreza = 369 WHERE sequencial_item_entrada = 97101");
  ComponentPtr<TF_NotasEntrada> lista = MakeComponent<TF_NotasEntrada>(nullptr);
  bool desenhada = false;
  WhenShown("F_NotasEntradaDetalheItem", [&](QWidget& window) {
    // Read on the page the form opens on, before moving to the split.
    EXPECT_EQ(Widget<QLineEdit>(window, "Edt_ValorDiferencialAliquota")->text(), "1.107,00");
    ShootWhole(window, "F_NotasEntradaDetalheItem_DiferencialAliquota");
    // The page has to be visible for this item before it is activated; an assertion here leaves
    // the handler, not the whole test.
    ASSERT_TRUE(F_NotasEntradaDetalheItem->TabSheet10->TabVisible());
    F_NotasEntradaDetalheItem->PageControl2->SetActivePage(F_NotasEntradaDetalheItem->TabSheet10);
    QTest::qWait(50);
    EXPECT_EQ(Widget<QLineEdit>(window, "edtDifaValorCombatePobreza")->text(), "369,00");
    EXPECT_EQ(Widget<QLineEdit>(window, "edtDifaValorIcmsDestino")->text(), "1.476,00");
    ShootWhole(window, "F_NotasEntradaDetalheItem_Difal");
    desenhada = true;
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_NotasEntradaDetalhe", [&](QWidget& window) {
    TF_NotasEntradaDetalhe& detalhe = *lista->F_NotasEntradaDetalhe;
    detalhe.PageControl1->SetActivePage(detalhe.TabSheet2);
    QTest::qWait(50);
    detalhe.Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(97101.0));
    QTest::mouseClick(Widget<QToolButton>(window, "b_modifica_item"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_NotasEntrada", [&](QWidget& window) {
    lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(89001.0));
    QTest::mouseClick(Widget<QToolButton>(window, "B_Altera"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->ShowModal();
  EXPECT_TRUE(desenhada);
}

// Note 89001's taxes tab: the summary the server built from its items and the IRRF withheld.
TEST_F(NotasIrmaDesenhoTest, TheTaxesTabShowsTheSummaryAndTheOtherTaxes) {
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET conta_debito = 1 WHERE sequencial_categoria_entrada = 2002");
  ComponentPtr<TF_NotasEntrada> lista = MakeComponent<TF_NotasEntrada>(nullptr);
  bool desenhada = false;
  WhenShown("F_NotasEntradaDetalhe", [&](QWidget& window) {
    TF_NotasEntradaDetalhe& detalhe = *lista->F_NotasEntradaDetalhe;
    detalhe.PageControl1->SetActivePage(detalhe.TabSheet3);
    QTest::qWait(50);
    QAbstractItemModel* resumo = Widget<QTableView>(window, "DBGrid4")->model();
    EXPECT_EQ(resumo->rowCount(), 4);
    QAbstractItemModel* outros = Widget<QTableView>(window, "DBGrid5")->model();
    // Asserted, not just expected, because row 0 is read right below.
    ASSERT_EQ(outros->rowCount(), 1);
    // Looks through the columns of the single row, so the test does not depend on where the
    // value's column stands in the grid.
    bool valor = false;
    for (int c = 0; c < outros->columnCount(); ++c)
      valor = valor || outros->data(outros->index(0, c)).toString() == "720,00";
    EXPECT_TRUE(valor) << "the withheld value with its format";
    ShootWhole(window, "F_NotasEntradaDetalhe_Impostos");
    desenhada = true;
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_NotasEntrada", [&](QWidget& window) {
    lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(89001.0));
    QTest::mouseClick(Widget<QToolButton>(window, "B_Altera"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->ShowModal();
  EXPECT_TRUE(desenhada);
}

// A note's items tab drawn with its first row's value in column `coluna`.
struct AbaItens {
  // The note's key, a double because it goes into the Variant given to Locate. The tests fill this
  // struct by position, so the order of the fields matters.
  double nota;
  // Name of the tab sheet, looked up by Find at run time, so a wrong name shows up when the test
  // runs and not when it compiles.
  const char* aba;
  const char* grade;
  // Counted from zero, as the model's index is.
  int coluna;
  // The text as the grid shows it, with thousands points and decimal comma, not the raw number.
  const char* valor;
  // Name under which the picture is taken.
  const char* foto;
};

class AbaIrmaDesenhoTest : public NotasIrmaDesenhoTest {
protected:
  // Shared walk for tests that differ only in note, tab, grid and value. The handlers hold `a` by
  // reference; the temporary built in the caller's braces lives until this call ends, and
  // ShowModal has run them by then.
  void Desenha(const AbaItens& a) {
    ComponentPtr<TF_NotasEntrada> lista = MakeComponent<TF_NotasEntrada>(nullptr);
    bool desenhada = false;
    WhenShown("F_NotasEntradaDetalhe", [&](QWidget& window) {
      TF_NotasEntradaDetalhe& detalhe = *lista->F_NotasEntradaDetalhe;
      detalhe.PageControl1->SetActivePage(detalhe.Find<TTabSheet>(a.aba));
      QTest::qWait(50);
      QAbstractItemModel* itens = Widget<QTableView>(window, a.grade)->model();
      EXPECT_GE(itens->rowCount(), 1);
      // Only the first row is compared, so the expected value has to belong to the line the grid
      // lists first.
      EXPECT_EQ(itens->data(itens->index(0, a.coluna)).toString(), a.valor);
      ShootWhole(window, a.foto);
      desenhada = true;
      QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
    });
    WhenShown("F_NotasEntrada", [&](QWidget& window) {
      lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(a.nota));
      QTest::mouseClick(Widget<QToolButton>(window, "B_Altera"), Qt::LeftButton);
      QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
    });
    lista->ShowModal();
    EXPECT_TRUE(desenhada);
  }
};

// The livestock purchase's species lines and the customer return's items on their tabs.
TEST_F(AbaIrmaDesenhoTest, TheSpeciesTabShowsTheCattleFormatted) {
  // 50 head at 4.750,00 make 237.500,00.
  Desenha({89003, "TabSheet8", "DBGrid2", 3, "237.500,00", "F_NotasEntradaDetalhe_Especies"});
}

TEST_F(AbaIrmaDesenhoTest, TheReturnTabShowsTheReturnedItemsFormatted) {
  Desenha({89010, "TabSheet4", "DBGrid8", 6, "720,00", "F_NotasEntradaDetalhe_Devolucao"});
}

}  // namespace

namespace {

// The return item dialog over the returned picanha: its ICMS tab with the values formatted.
TEST_F(NotasIrmaDesenhoTest, TheReturnItemDialogShowsItsTaxTabs) {
  // Three forms deep: the list opens the return note 89010, its detail opens the item, and they
  // close in reverse order.
  ComponentPtr<TF_NotasEntrada> lista = MakeComponent<TF_NotasEntrada>(nullptr);
  bool desenhada = false;
  WhenShown("F_NotasEntradaDetalheItemDevolucao", [&](QWidget& window) {
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 768);
    // Recomputed at the first opening: 720.00 less the sale's 5 % at 12 %.
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdtValorICMS")->text(), "82,08");
    ShootWhole(window, "F_NotasEntradaDetalheItemDevolucao");
    desenhada = true;
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_NotasEntradaDetalhe", [&](QWidget& window) {
    TF_NotasEntradaDetalhe& detalhe = *lista->F_NotasEntradaDetalhe;
    detalhe.PageControl1->SetActivePage(detalhe.Find<TTabSheet>("TabSheet4"));
    QTest::qWait(50);
    // No Locate here: the button acts on the row that is current when the detail opens.
    QTest::mouseClick(Widget<QToolButton>(window, "b_modifica_item_devolucao"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  WhenShown("F_NotasEntrada", [&](QWidget& window) {
    lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(89010.0));
    QTest::mouseClick(Widget<QToolButton>(window, "B_Altera"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->ShowModal();
  EXPECT_TRUE(desenhada);
}

}  // namespace

namespace {

// The change history of the demo note 89001: every date and time shows whole in its column.
TEST_F(NotasIrmaDesenhoTest, TheChangeHistoryShowsItsDatesWhole) {
  ComponentPtr<TF_NotasEntrada> lista = MakeComponent<TF_NotasEntrada>(nullptr);
  WhenShown("F_HistoricoAlteracaoNFEntrada", [&](QWidget& window) {
    auto* grade = Widget<QTableView>(window, "DBGrid1");
    QAbstractItemModel* linhas = grade->model();
    // Fixes the number of rows, so the loop below cannot pass by having nothing to check.
    ASSERT_EQ(linhas->rowCount(), 2);
    for (int r = 0; r < linhas->rowCount(); ++r) {
      const QString data = linhas->data(linhas->index(r, 0)).toString();
      // A date of ten characters, a space and a time of eight make 19, so a value without its time
      // or its seconds fails.
      EXPECT_EQ(data.size(), 19) << data.toStdString();
      // Measures the text in the grid's own font and adds 6 pixels of slack; a column narrower
      // than that would cut the date short.
      EXPECT_LE(grade->fontMetrics().horizontalAdvance(data) + 6, grade->columnWidth(0)) << data.toStdString();
    }
    ShootWhole(window, "F_HistoricoAlteracaoNFEntrada");
    // This window is closed with Escape, sent to the window itself, and not with a click on
    // B_Sair.
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  WhenShown("F_NotasEntrada", [&](QWidget& window) {
    lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(89001.0));
    // Gives the event loop a moment to deal with the change of record before the history is asked
    // for.
    QTest::qWait(20);
    // Looked up by the common base class QAbstractButton, so the test does not depend on the kind
    // of button used.
    QTest::mouseClick(Widget<QAbstractButton>(window, "btnHistorico"), Qt::LeftButton);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->ShowModal();
}

}  // namespace
