// The report-style list view: the selection follows deletions, a click selects by caption and
// runs OnSelectItem, a double click reaches OnDblClick, and a caption it lacks is refused.
#include "platform/ui/list_view.h"

#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string Captions(const TListView& list) {
  std::string texto;
  for (const auto& item : list.Items())
    texto += item.Caption + "(" + (item.SubItems.empty() ? "" : item.SubItems[0]) + ")";
  return texto;
}

TEST(ListView, TheSelectionFollowsTheItemsDeleted) {
  ComponentPtr<TListView> list = MakeComponent<TListView>(nullptr);
  for (const char* nome : {"a.pdf", "b.xml", "c.txt", "d.doc"}) list->AddItem(nome, {"1 Kb"});
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(list->Selected(), nullptr);
  struct Caso {
    int selecionado, apagado, depois;
  };
  // The selected item after deleting one before it, after it, itself, and the last one selected.
  for (const Caso& caso : {Caso{2, 0, 1}, Caso{1, 2, 1}, Caso{1, 1, 1}, Caso{3, 3, 2}}) {
    ComponentPtr<TListView> l = MakeComponent<TListView>(nullptr);
    for (const char* nome : {"a", "b", "c", "d"}) l->AddItem(nome);
    l->SetItemIndex(caso.selecionado);
    l->DeleteItem(caso.apagado);
    EXPECT_EQ(l->ItemIndex(), caso.depois) << caso.selecionado << "/" << caso.apagado;
  }
  EXPECT_EQ(list->IndexOf("c.txt"), 2);
  EXPECT_EQ(list->IndexOf("C.TXT"), -1);
  EXPECT_THROW(list->DeleteItem(4), Exception);
  list->SetItemIndex(9);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->DeleteItem(0);
  EXPECT_EQ(Captions(*list), "b.xml(1 Kb)c.txt(1 Kb)d.doc(1 Kb)");
  list->ClearItems();
  EXPECT_EQ(Captions(*list), "");
}

TEST(ListView, AClickSelectsByCaptionAndADoubleClickReachesTheForm) {
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  form->SetName("F_Lista");
  auto* list = new TListView(form.get());
  list->SetName("lvAnexos");
  list->SetParent(form.get());
  list->SetColumns(
      {{.Caption = "Arquivo", .AutoSize = true}, {.Caption = "Tamanho", .Width = 100, .Alignment = taCenter}});
  list->AddItem("boleto.pdf", {"1,5 Kb"});
  list->AddItem("nota.xml", {"20 bytes"});
  std::string eventos;
  list->OnSelectItem = [&](TObject*) { eventos += "select " + list->Selected()->Caption + ";"; };
  list->OnDblClick = [&](TObject*) { eventos += "open " + list->Selected()->Caption + ";"; };
  ui.OnForm("F_Lista").Choose("lvAnexos", "nota.xml").DoubleClick("lvAnexos").CloseWith(mrOk);
  form->ShowModal();
  EXPECT_EQ(eventos, "select nota.xml;open nota.xml;");

  EXPECT_NONFATAL_FAILURE(
      {
        ui.OnForm("F_Lista").Choose("lvAnexos", "outro.pdf").CloseWith(mrOk);
        form->ShowModal();
      },
      "não tem o item \"outro.pdf\"");
}

}  // namespace
