/*
 * Runs the additions page of an item form: CriaAdicao wires the dataset, menu, buttons and grid,
 * and the button handlers pass the work to the form's dialog. The derived form supplies the item
 * row, the dialog and the save through hooks that are called as events happen. CriaAdicao has to
 * run before the handlers, since it creates the buttons they test.
 */
#include "receipt_items/rotinas/adicao_item.h"

#include "receipt_items/rotinas/adicao_importacao.h"

#include "framework/C_DetailGrid5.h"

#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"

void TAdicaoItem::CriaAdicao(TComponent* Dono, TTabSheet* Pagina) {
  using F = TAdicaoItem;
  const auto NovaLinha = Bind(this, &F::Q_AdicaoNovaLinha);
  // NovaLinha goes to exactly one of the two events, as v_.ChavesAoInserir decides; on both it
  // would draw two sequence numbers for one addition. With cached updates, posted rows stay local
  // until they are applied through Upd_Adiciao.
  Declara(Q_Adicao, {.Sql = adicao_importacao::Lista,
                     .CachedUpdates = true,
                     .Update = &Upd_Adiciao,
                     .AfterOpen = Bind(this, &F::Q_AdicaoAfterOpen),
                     .AfterInsert = v_.ChavesAoInserir ? TDataSetNotifyEvent(NovaLinha) : TDataSetNotifyEvent{},
                     .OnNewRecord = v_.ChavesAoInserir ? TDataSetNotifyEvent{} : TDataSetNotifyEvent(NovaLinha),
                     .BeforePost = Bind(this, &F::Q_AdicaoBeforePost)});
  adicao_importacao::DeclaraAtualizacao(Upd_Adiciao);

  PopupMenu5 = Add<TPopupMenu>(Dono, "PopupMenu5");
  AddMenuItems(Dono, PopupMenu5->Items(),
               {{&Adiciona4, "Adiciona4", "Adiciona", "Ins", Bind(this, &F::Adiciona4Click)},
                {&Modifica4, "Modifica4", "Modifica", "Enter", Bind(this, &F::Modifica4Click)},
                {&Exclui4, "Exclui4", "Exclui", "Ctrl+Del", Bind(this, &F::Exclui4Click)}});
  const auto Botao = [&](const char* nome, int left, const char* titulo, void (F::*clique)(TObject*)) {
    return Add<TButton>(
        Dono, nome, {.Parent = Pagina, .Bounds = {left, 4, 80, 24}, .Caption = titulo, .OnClick = Bind(this, clique)});
  };
  SpeedButton12 = Botao("SpeedButton12", 4, "Adiciona", &F::SpeedButton12Click);
  SpeedButton13 = Botao("SpeedButton13", 88, "Modifica", &F::SpeedButton13Click);
  SpeedButton14 = Botao("SpeedButton14", 172, v_.TituloExclui, &F::SpeedButton14Click);
  // Read-only, so additions are changed in the dialog and not in the cells.
  cxGrid2 = Add<TDBGrid>(Dono, "cxGrid2",
                         {.Parent = Pagina,
                          .Bounds = {4, 32, 600, 150},
                          .ReadOnly = true,
                          .PopupMenu = PopupMenu5,
                          .OnDblClick = Bind(this, &F::cxGrid2DBTableView1DblClick)});
  cxGrid2->SetDataSource(&DS_Adicao);
  SetColumns(cxGrid2, {{.FieldName = "NUMERO_ADICAO", .Title = "Número Adição", .Width = 90},
                       {.FieldName = "CODIGO_FORNECEDOR", .Title = "Código Fabricante", .Width = 110},
                       {.FieldName = "DESCONTO", .Title = "Desconto", .Width = 100}});
}

// Closes first so that the reopened list is fetched for the item's current key.
void TAdicaoItem::AbreAdicao() {
  Q_Adicao.Close();
  Q_Adicao.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(ItemDaAdicao(), "SEQUENCIAL_ITEM_ENTRADA"));
  Q_Adicao.Open();
}

void TAdicaoItem::Q_AdicaoAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("DESCONTO").DisplayFormat = "###,###,##0.00";
}

void TAdicaoItem::Q_AdicaoNovaLinha(TDataSet& DataSet) { adicao_importacao::NovaLinha(DataSet, ItemDaAdicao()); }

void TAdicaoItem::Q_AdicaoBeforePost(TDataSet& DataSet) { adicao_importacao::ChecaLinha(DataSet, DialogoAdicao()); }

void TAdicaoItem::SpeedButton12Click(TObject*) {
  TDataSet& item = ItemDaAdicao();
  // A new item must be stored before an addition can refer to its key. Afterwards the item goes
  // back into edit so the user can carry on; if the save raises, no addition is started.
  if (Editando(item)) {
    GravaItemDaAdicao();
    item.Edit();
  }
  // Checked after the save, so it sees the button as the save left it.
  if (!SpeedButton12->Enabled()) return;
  // A closed list is opened only now, when the item's key is available to filter it.
  if (!Q_Adicao.Active()) AbreAdicao();
  DialogoAdicao()->NovoRegistro(Q_Adicao);
}

void TAdicaoItem::SpeedButton13Click(TObject*) {
  // The menu and the double click arrive here without passing the button, so its state is tested
  // again; the dialog also needs a current row to change.
  if (!SpeedButton13->Enabled() || !Q_Adicao.Active() || Q_Adicao.IsEmpty()) return;
  DialogoAdicao()->AlteraRegistro(Q_Adicao);
}

void TAdicaoItem::SpeedButton14Click(TObject*) {
  if (!SpeedButton14->Enabled() || !Q_Adicao.Active() || Q_Adicao.IsEmpty()) return;
  DialogoAdicao()->ExcluiRegistro(Q_Adicao);
}

void TAdicaoItem::cxGrid2DBTableView1DblClick(TObject* Sender) { SpeedButton13Click(Sender); }
void TAdicaoItem::Adiciona4Click(TObject* Sender) { SpeedButton12Click(Sender); }
void TAdicaoItem::Modifica4Click(TObject* Sender) { SpeedButton13Click(Sender); }
void TAdicaoItem::Exclui4Click(TObject* Sender) { SpeedButton14Click(Sender); }
