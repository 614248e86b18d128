// The "Importação" tab's "Adição" page: the additions of the item's import declaration, each
// edited and stored by the addition dialog; the item is stored first so they have its key.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_NotaEntradaDetalheItemAdicao.h"

#include "receipt_items/rotinas/adicao_importacao.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

void TF_Nota_Entrada_Detalhe_Item::CriaAdicao() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  Q_Adicao.SQL.SetText(adicao_importacao::Lista);
  adicao_importacao::DeclaraAtualizacao(Upd_Adiciao);
  Q_Adicao.CachedUpdates = true;
  Q_Adicao.UpdateObject = &Upd_Adiciao;
  Q_Adicao.AfterOpen = Bind(this, &F::Q_AdicaoAfterOpen);
  Q_Adicao.AfterInsert = Bind(this, &F::Q_AdicaoAfterInsert);
  Q_Adicao.BeforePost = Bind(this, &F::Q_AdicaoBeforePost);

  PopupMenu5 = Add<TPopupMenu>(this, "PopupMenu5");
  AddMenuItems(this, PopupMenu5->Items(),
               {{&Adiciona4, "Adiciona4", "Adiciona", "Ins", Bind(this, &F::Adiciona4Click)},
                {&Modifica4, "Modifica4", "Modifica", "Enter", Bind(this, &F::Modifica4Click)},
                {&Exclui4, "Exclui4", "Exclui", "Ctrl+Del", Bind(this, &F::Exclui4Click)}});
  const auto Botao = [&](const char* nome, int left, const char* titulo, void (F::*clique)(TObject*)) {
    return Add<TButton>(this, nome, {.Parent = TS_Adicao, .Bounds = {left, 4, 80, 24}, .Caption = titulo,
                                     .OnClick = Bind(this, clique)});
  };
  SpeedButton12 = Botao("SpeedButton12", 4, "Adiciona", &F::SpeedButton12Click);
  SpeedButton13 = Botao("SpeedButton13", 88, "Modifica", &F::SpeedButton13Click);
  SpeedButton14 = Botao("SpeedButton14", 172, "Exclui", &F::SpeedButton14Click);
  cxGrid2 = Add<TDBGrid>(this, "cxGrid2", {.Parent = TS_Adicao, .Bounds = {4, 32, 600, 150}, .ReadOnly = true,
                                          .PopupMenu = PopupMenu5,
                                          .OnDblClick = Bind(this, &F::cxGrid2DBTableView1DblClick)});
  cxGrid2->SetDataSource(&DS_Adicao);
  SetColumns(cxGrid2, {{.FieldName = "NUMERO_ADICAO", .Title = "Número Adição", .Width = 90},
                       {.FieldName = "CODIGO_FORNECEDOR", .Title = "Código Fabricante", .Width = 110},
                       {.FieldName = "DESCONTO", .Title = "Desconto", .Width = 100}});
}

void TF_Nota_Entrada_Detalhe_Item::AbreAdicao() {
  Q_Adicao.Close();
  Q_Adicao.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(Item(), "SEQUENCIAL_ITEM_ENTRADA"));
  Q_Adicao.Open();
}

void TF_Nota_Entrada_Detalhe_Item::Q_AdicaoAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("DESCONTO").DisplayFormat = "###,###,##0.00";
}

void TF_Nota_Entrada_Detalhe_Item::Q_AdicaoAfterInsert(TDataSet& DataSet) { adicao_importacao::NovaLinha(DataSet, Item()); }

void TF_Nota_Entrada_Detalhe_Item::Q_AdicaoBeforePost(TDataSet& DataSet) {
  adicao_importacao::ChecaLinha(DataSet, F_NotaEntradaDetalheItemAdicao);
}

// The item is stored first, so the addition has its key.
void TF_Nota_Entrada_Detalhe_Item::SpeedButton12Click(TObject*) {
  TQuery& item = Item();
  if (Editando(item)) {
    Grava();
    item.Edit();
  }
  if (!SpeedButton12->Enabled()) return;
  if (!Q_Adicao.Active()) AbreAdicao();
  F_NotaEntradaDetalheItemAdicao->NovoRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton13Click(TObject*) {
  if (!SpeedButton13->Enabled() || !Q_Adicao.Active() || Q_Adicao.IsEmpty()) return;
  F_NotaEntradaDetalheItemAdicao->AlteraRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton14Click(TObject*) {
  if (!SpeedButton14->Enabled() || !Q_Adicao.Active() || Q_Adicao.IsEmpty()) return;
  F_NotaEntradaDetalheItemAdicao->ExcluiRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item::cxGrid2DBTableView1DblClick(TObject* Sender) { SpeedButton13Click(Sender); }
void TF_Nota_Entrada_Detalhe_Item::Adiciona4Click(TObject* Sender) { SpeedButton12Click(Sender); }
void TF_Nota_Entrada_Detalhe_Item::Modifica4Click(TObject* Sender) { SpeedButton13Click(Sender); }
void TF_Nota_Entrada_Detalhe_Item::Exclui4Click(TObject* Sender) { SpeedButton14Click(Sender); }
