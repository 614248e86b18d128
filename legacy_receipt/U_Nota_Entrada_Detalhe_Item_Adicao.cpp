// The "Importação" tab's "Adição" page: the additions of the item's import declaration, each
// edited and stored by the addition dialog; the item is stored first so they have its key.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_NotaEntradaDetalheItemAdicao.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

void TF_Nota_Entrada_Detalhe_Item::CriaAdicao() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  Q_Adicao.SQL.SetText(
      "SELECT /*PRG #1757*/ A.ID_ITEM_ENTRADA_ADICAO, A.SEQUENCIAL_ITEM_ENTRADA, A.NUMERO_ADICAO, A.CODIGO_FABRICANTE,\n"
      "       A.DESCONTO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FABRICANTE, F.CODIGO_FORNECEDOR\n"
      "  FROM NORVA_MAT.ITEM_ENTRADA_ADICAO A\n"
      "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = A.CODIGO_FABRICANTE\n"
      " WHERE A.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
      " ORDER BY A.NUMERO_ADICAO");
  Upd_Adiciao.InsertSQL.SetText(
      "INSERT /*PRG #1757*/ INTO NORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA,\n"
      "       NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO)\n"
      "VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO)");
  Upd_Adiciao.ModifySQL.SetText(
      "UPDATE /*PRG #1757*/ NORVA_MAT.ITEM_ENTRADA_ADICAO SET ID_ITEM_ENTRADA_ADICAO = :ID_ITEM_ENTRADA_ADICAO,\n"
      "       SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO = :NUMERO_ADICAO,\n"
      "       CODIGO_FABRICANTE = :CODIGO_FABRICANTE, DESCONTO = :DESCONTO\n"
      " WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO");
  Upd_Adiciao.DeleteSQL.SetText(
      "DELETE /*PRG #1757*/ FROM NORVA_MAT.ITEM_ENTRADA_ADICAO WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO");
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

void TF_Nota_Entrada_Detalhe_Item::Q_AdicaoAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_ITEM_ENTRADA_ADICAO").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_ITEM_ENTRADA_ADICAO"));
  DataSet.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(Item(), "SEQUENCIAL_ITEM_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Item::Q_AdicaoBeforePost(TDataSet& DataSet) {
  const auto Recusa = [&](const char* mensagem) {
    MessageDlg(mensagem, mtWarning, {mbOK});
    if (F_NotaEntradaDetalheItemAdicao && F_NotaEntradaDetalheItemAdicao->Visible() &&
        F_NotaEntradaDetalheItemAdicao->CanFocus())
      F_NotaEntradaDetalheItemAdicao->SetFocus();
    Abort();
  };
  if (Trim(DataSet.FieldByName("NUMERO_ADICAO").AsString()).empty()) Recusa("O campo número adição deve ser informado!");
  if (DataSet.FieldByName("CODIGO_FABRICANTE").IsNull()) Recusa("Código do Fabricante inválido ou não informado!");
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
