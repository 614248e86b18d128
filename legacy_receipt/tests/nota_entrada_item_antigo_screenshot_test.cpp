// The older item form drawn off screen at 1366x768 over the demo rows: the salt bought in
// 25 kg bags, whose price complement makes its unit stock cost 12,00, as the clerk sees it
// after "Modifica". The picture is kept in RECV_SCREENSHOT_DIR when that is set.
#include "ui_qt/tests/screenshot_fixture.h"

#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Opens the older item form through the same path as a clerk, from the list to the note to the
// item, over demo rows, then compares what the widgets show and takes a picture. Each WhenShown
// callback is registered before the click that opens its form, and the item callback runs nested
// inside the note callback. Guards declared in the callbacks close the forms on the way out, so
// control returns through both clicks and the list can be destroyed. The tests share this skeleton
// and differ in the demo note, the page and the values checked.
TEST_F(QtScreenshotTest, ItemNotaEntradaAntigaShowsTheDemoSaltWithItsUnitCost) {
  CarregaDemo();
  // Switched off after the demo data is loaded and before the list is created, so that the older
  // forms are the ones in use.
  server.exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0");
  ComponentPtr<TF_Nota_Entrada> lista = MakeComponent<TF_Nota_Entrada>(nullptr);
  lista->Show();
  // The list's current row decides which note B_AlteraClick opens, so a missing demo note must
  // stop the test here.
  ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(85101.0)));
  TF_Nota_Entrada_Detalhe* detalhe = lista->F_Nota_Entrada_Detalhe;
  // Registered now, run later inside B_AlteraClick. Capturing locals by reference works because
  // that click returns before they go out of scope.
  WhenShown("F_Nota_Entrada_Detalhe", [&](QWidget&) {
    // Closes the form from a destructor because a failed ASSERT returns from the callback early;
    // without it the modal form would stay open and the click would never return.
    struct FechaAoFim {
      TF_Nota_Entrada_Detalhe& f;
      ~FechaAoFim() {
        // The row edit is cancelled first, then the pending updates are dropped, and only then is
        // the form closed, so closing finds no changes to deal with.
        if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
        f.MainTable->CancelUpdates();
        if (f.Visible()) f.SetModalResult(mrCancel);
      }
    } fecha{*detalhe};
    ASSERT_TRUE(detalhe->Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(85101.0)));
    WhenShown("F_Nota_Entrada_Detalhe_Item", [&](QWidget& janela) {
      TF_Nota_Entrada_Detalhe_Item& item = *detalhe->FormItem();
      // The same guard for the inner form. It fires when the item callback ends, so the item form
      // closes before the note form under it.
      struct SaiAoFim {
        TF_Nota_Entrada_Detalhe_Item& f;
        ~SaiAoFim() {
          if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
          if (f.Visible()) f.SetModalResult(mrCancel);
        }
      } sai{item};
      item.Valor_Unitario(nullptr);  // as the clerk's first value exit does
      // Lets Qt handle the pending events, so the widgets are up to date before their texts are
      // read and the picture is taken.
      QApplication::processEvents();
      EXPECT_EQ(Widget<QLineEdit>(janela, "DBEdit1")->text(), "1402");
      EXPECT_EQ(Widget<QLabel>(janela, "DBText1")->text(), "SAL GROSSO PARA SALGA");
      EXPECT_EQ(Widget<QLineEdit>(janela, "DBEdit13")->text(), "4,0000");
      EXPECT_EQ(Widget<QLineEdit>(janela, "DBEdit14")->text(), "1.000,00");
      // A unit cost of 12 over 100 kg makes 1.200,00, which is 200,00 more than the 1.000,00 shown
      // in DBEdit14.
      EXPECT_EQ(Widget<QLineEdit>(janela, "DBEdit10")->text(), "12,0000000") << "bags and complement over 100 kg";
      // The form must fit the 1366x768 screen, so a layout that grows past it fails here.
      EXPECT_LE(janela.width(), 1366);
      EXPECT_LE(janela.height(), 768);
      ShootWhole(janela, "F_Nota_Entrada_Detalhe_Item");
    });
    // Opens the item form and returns once the callback above has closed it.
    detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
  });
  lista->B_AlteraClick(nullptr);
  lista.reset();
}

// The tax pages over the demo of the day's purchases: the MT salt's DIFAL, the packaging of
// the court-order supplier on "PIS/COFINS" and the cleaning service's withholding.
TEST_F(QtScreenshotTest, ItemNotaEntradaAntigaShowsTheDemoTaxPages) {
  CarregaDemo();
  server.exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0");
  // Each row names the note, the item, the tab to open and one field with its expected text. Items
  // are located by key, so a new case needs its note and item in the demo data. Two rows use item
  // 85203 to show two of its tabs.
  struct Caso {
    double nota, item;
    const char* aba;
    const char* campo;
    const char* texto;
  } casos[] = {
      {85201, 85201, "tbDifal", "edtDifaValorIcmsDestino", "80,00"},
      {85202, 85203, "TabSheet13", "DBEdit52", "880,00"},
      {85202, 85203, "TabSheet12", "DBEdit38", ""},  // the IPI tab: its captions
      {85204, 85205, "tbPrevidencia", "edtPrincipalTotal", "90,00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aba);
    ComponentPtr<TF_Nota_Entrada> lista = MakeComponent<TF_Nota_Entrada>(nullptr);
    lista->Show();
    ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(c.nota)));
    TF_Nota_Entrada_Detalhe* detalhe = lista->F_Nota_Entrada_Detalhe;
    WhenShown("F_Nota_Entrada_Detalhe", [&](QWidget&) {
      // In this loop the guard also protects the later cases, which could not start while a form
      // of this one was still open.
      struct FechaAoFim {
        TF_Nota_Entrada_Detalhe& f;
        ~FechaAoFim() {
          if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
          f.MainTable->CancelUpdates();
          if (f.Visible()) f.SetModalResult(mrCancel);
        }
      } fecha{*detalhe};
      ASSERT_TRUE(detalhe->Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(c.item)));
      WhenShown("F_Nota_Entrada_Detalhe_Item", [&](QWidget& janela) {
        TF_Nota_Entrada_Detalhe_Item& item = *detalhe->FormItem();
        struct SaiAoFim {
          TF_Nota_Entrada_Detalhe_Item& f;
          ~SaiAoFim() {
            if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
            if (f.Visible()) f.SetModalResult(mrCancel);
          }
        } sai{item};
        // The tab is looked up by name, and the cast gives null both for an unknown name and for a
        // component that is not a tab sheet. The assert below stops before it is used.
        auto* aba = dynamic_cast<TTabSheet*>(item.FindComponent(c.aba));
        ASSERT_NE(aba, nullptr);
        // Checked before the page is activated: the form must offer this tab for the item, not
        // merely contain it.
        ASSERT_TRUE(aba->TabVisible());
        item.PageControl4->SetActivePage(aba);
        QApplication::processEvents();
        EXPECT_EQ(Widget<QLineEdit>(janela, c.campo)->text(), c.texto);
        EXPECT_LE(janela.width(), 1366);
        EXPECT_LE(janela.height(), 768);
        // The tab name ends the picture's name, as in F_Nota_Entrada_Detalhe_Item_tbDifal, so the
        // cases do not overwrite each other.
        ShootWhole(janela, std::string("F_Nota_Entrada_Detalhe_Item_") + c.aba);
      });
      detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
    });
    lista->B_AlteraClick(nullptr);
    // Every case builds its own list and forms and destroys them here, so no page or edit state
    // carries over to the next one.
    lista.reset();
  }
}

}  // namespace

namespace {

// The lot tab over the demo salt bought today: its own lot of 60 kg and 40 kg handed to it
// from the day before's lot, which together agree with the item's 100 kg.
TEST_F(QtScreenshotTest, ItemNotaEntradaAntigaShowsTheDemoLotsOwnAndHanded) {
  CarregaDemo();
  server.exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0");
  ComponentPtr<TF_Nota_Entrada> lista = MakeComponent<TF_Nota_Entrada>(nullptr);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(85301.0)));
  TF_Nota_Entrada_Detalhe* detalhe = lista->F_Nota_Entrada_Detalhe;
  WhenShown("F_Nota_Entrada_Detalhe", [&](QWidget&) {
    // Pending updates are cancelled on this outer form only; the item guard below cancels just the
    // row being edited.
    struct FechaAoFim {
      TF_Nota_Entrada_Detalhe& f;
      ~FechaAoFim() {
        if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
        f.MainTable->CancelUpdates();
        if (f.Visible()) f.SetModalResult(mrCancel);
      }
    } fecha{*detalhe};
    ASSERT_TRUE(detalhe->Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(85301.0)));
    WhenShown("F_Nota_Entrada_Detalhe_Item", [&](QWidget& janela) {
      TF_Nota_Entrada_Detalhe_Item& item = *detalhe->FormItem();
      struct SaiAoFim {
        TF_Nota_Entrada_Detalhe_Item& f;
        ~SaiAoFim() {
          if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
          if (f.Visible()) f.SetModalResult(mrCancel);
        }
      } sai{item};
      // The form must open on the lot page for this item by itself, so the test checks the page
      // and does not select it.
      ASSERT_EQ(item.PageControl1->ActivePage(), item.TabLoteValidade);
      item.AtivaLoteValidade();  // as opening the tab does
      QApplication::processEvents();
      // Two rows, the item's own 60 kg and the 40 kg handed to it, add up to the 100,000 KG in the
      // label below.
      EXPECT_EQ(item.Q_LoteValidade.RecordCount(), 2);
      EXPECT_EQ(Widget<QLabel>(janela, "lblTotalLote")->text(), "Total do Lote: 100,000 KG");
      EXPECT_LE(janela.width(), 1366);
      EXPECT_LE(janela.height(), 768);
      ShootWhole(janela, "F_Nota_Entrada_Detalhe_Item_Lote");
    });
    detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
  });
  lista->B_AlteraClick(nullptr);
  lista.reset();
}

}  // namespace

namespace {

// The distribution tab over the demo workshop bill of the carrier: the slaughter room's
// machine account and a row made from one of the carrier's trip expenses, 490,00 still left.
TEST_F(QtScreenshotTest, ItemNotaEntradaAntigaShowsTheDemoDistribution) {
  CarregaDemo();
  server.exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0");
  ComponentPtr<TF_Nota_Entrada> lista = MakeComponent<TF_Nota_Entrada>(nullptr);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(85302.0)));
  TF_Nota_Entrada_Detalhe* detalhe = lista->F_Nota_Entrada_Detalhe;
  WhenShown("F_Nota_Entrada_Detalhe", [&](QWidget&) {
    struct FechaAoFim {
      TF_Nota_Entrada_Detalhe& f;
      ~FechaAoFim() {
        if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
        f.MainTable->CancelUpdates();
        if (f.Visible()) f.SetModalResult(mrCancel);
      }
    } fecha{*detalhe};
    ASSERT_TRUE(detalhe->Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(85302.0)));
    WhenShown("F_Nota_Entrada_Detalhe_Item", [&](QWidget& janela) {
      TF_Nota_Entrada_Detalhe_Item& item = *detalhe->FormItem();
      struct SaiAoFim {
        TF_Nota_Entrada_Detalhe_Item& f;
        ~SaiAoFim() {
          if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
          if (f.Visible()) f.SetModalResult(mrCancel);
        }
      } sai{item};
      // As with the lots, the distribution page must already be the active one when the form
      // opens.
      ASSERT_EQ(item.PageControl1->ActivePage(), item.TabSheet2);
      QApplication::processEvents();
      EXPECT_EQ(item.Q_Objeto_Custo_Empenho.RecordCount(), 2);
      // The footer sums the two rows to 1.510,00; with the 490,00 still to distribute, the item
      // comes to 2.000,00.
      EXPECT_EQ(item.cxGridDistribuicao->ColumnByFieldName("VALOR")->FooterText(), "1.510,00");
      EXPECT_EQ(item.Q_Total_Custo.FieldByName("A_DISTRIBUIR").DisplayText(), "490,00");
      EXPECT_LE(janela.width(), 1366);
      EXPECT_LE(janela.height(), 768);
      ShootWhole(janela, "F_Nota_Entrada_Detalhe_Item_Distribuicao");
    });
    detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
  });
  lista->B_AlteraClick(nullptr);
  lista.reset();
}

}  // namespace

namespace {

// The asset tab over the demo saws bought for the slaughter room: one serial and plate row per
// saw with the asset registered for it, the description, brand and model over the pages.
TEST_F(QtScreenshotTest, ItemNotaEntradaAntigaShowsTheDemoAssets) {
  CarregaDemo();
  server.exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0");
  ComponentPtr<TF_Nota_Entrada> lista = MakeComponent<TF_Nota_Entrada>(nullptr);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(85401.0)));
  TF_Nota_Entrada_Detalhe* detalhe = lista->F_Nota_Entrada_Detalhe;
  WhenShown("F_Nota_Entrada_Detalhe", [&](QWidget&) {
    struct FechaAoFim {
      TF_Nota_Entrada_Detalhe& f;
      ~FechaAoFim() {
        if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
        f.MainTable->CancelUpdates();
        if (f.Visible()) f.SetModalResult(mrCancel);
      }
    } fecha{*detalhe};
    ASSERT_TRUE(detalhe->Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(85401.0)));
    WhenShown("F_Nota_Entrada_Detalhe_Item", [&](QWidget& janela) {
      TF_Nota_Entrada_Detalhe_Item& item = *detalhe->FormItem();
      struct SaiAoFim {
        TF_Nota_Entrada_Detalhe_Item& f;
        ~SaiAoFim() {
          if (f.MainTable->State() != dsBrowse) f.MainTable->Cancel();
          if (f.Visible()) f.SetModalResult(mrCancel);
        }
      } sai{item};
      // The pages are nested, so the outer one is selected first and then the serial and plate
      // page inside it.
      item.PageControl1->SetActivePage(item.TabSheet1);
      item.pcPatrimonio->SetActivePage(item.tsSeriePlaca);
      // The change handler is called by hand after the page is set, so the rows are loaded as they
      // would be when a user changes the page.
      item.pcPatrimonioChange(item.pcPatrimonio);
      QApplication::processEvents();
      // One row for each of the three saws bought.
      EXPECT_EQ(item.Q_SeriePlaca.RecordCount(), 3);
      EXPECT_EQ(Widget<QLineEdit>(janela, "DBEdit21")->text(), "SERRA ELÉTRICA PARA CARCAÇA BOVINA");
      EXPECT_LE(janela.width(), 1366);
      EXPECT_LE(janela.height(), 768);
      ShootWhole(janela, "F_Nota_Entrada_Detalhe_Item_Patrimonio");
    });
    detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
  });
  lista->B_AlteraClick(nullptr);
  lista.reset();
}

}  // namespace
