// The "Lote Validade" page: the item's lots (product, quantity, validity, maker's lot and
// references), each row stored as soon as it is posted, and their total in the stock unit,
// which may not pass the item's stock quantity.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"
#include "receipt_items/rotinas/lote_validade_grade.h"
#include "receipt_items/rotinas/lote_validade_sql.h"

namespace {

lote_validade::TGrade Grade(TF_Nota_Entrada_Detalhe_Item_Novo& f) {
  return {f.Q_LoteValidade, f.Q_TotalLote, *f.DBGrid2, *f.MainTable};
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaLote() {
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  lote_validade::Declara(Q_LoteValidade, Q_TotalLote, Upd_LoteValidade);
  Q_LoteValidade.BeforeInsert = Bind(this, &F::Q_LoteValidadeBeforeInsert);
  Q_LoteValidade.BeforePost = Bind(this, &F::Q_LoteValidadeBeforePost);
  Q_LoteValidade.AfterPost = Bind(this, &F::Q_LoteValidadeAfterPost);
  Q_LoteValidade.AfterDelete = Bind(this, &F::Q_LoteValidadeAfterDelete);
  Q_LoteValidade.AfterOpen = Bind(this, &F::Q_LoteValidadeAfterOpen);
  Q_TotalLote.AfterOpen = [this](TDataSet& d) {
    lblTotalLote->SetCaption("Total do Lote: " + FormatFloat("###,###,##0.000", d.FieldByName("QUANTIDADE").AsFloat()) +
                             " " + MainTable->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString());
  };

  pnlBotoesLote = Add<TPanel>(this, "pnlBotoesLote", {.Parent = TabLoteValidade, .Align = alTop, .Height = 32});
  b_AdicionaLote = Add<TButton>(this, "b_AdicionaLote", {.Parent = pnlBotoesLote, .Bounds = {4, 4, 80, 24},
                                                        .Caption = "Adiciona", .OnClick = Bind(this, &F::b_AdicionaLoteClick)});
  b_ModificaLote = Add<TButton>(this, "b_ModificaLote", {.Parent = pnlBotoesLote, .Bounds = {88, 4, 80, 24},
                                                        .Caption = "Modifica", .OnClick = Bind(this, &F::b_ModificaLoteClick)});
  b_ExcluiLote = Add<TButton>(this, "b_ExcluiLote", {.Parent = pnlBotoesLote, .Bounds = {172, 4, 80, 24},
                                                    .Caption = "Exclui   ", .OnClick = Bind(this, &F::b_ExcluiLoteClick)});
  lblTotalLote = Add<TLabel>(this, "lblTotalLote", {.Parent = pnlBotoesLote, .Bounds = {300, 8, 300, 16}, .Caption = ""});
  PopupMenu4 = Add<TPopupMenu>(this, "PopupMenu4");
  AddMenuItems(this, PopupMenu4->Items(),
               {{&Adiciona2, "Adiciona2", "Adiciona", "Ins", Bind(this, &F::Adiciona2Click)},
                {&Exclui2, "Exclui2", "Exclui", "Ctrl+Del", Bind(this, &F::Exclui2Click)}});
  DBGrid2 = Add<TDBGrid>(this, "DBGrid2", {.Parent = TabLoteValidade, .Align = alClient, .PopupMenu = PopupMenu4});
  DBGrid2->SetDataSource(&DS_LoteValidade);
  DBGrid2->OnColExit = Bind(this, &F::DBGrid2ColExit);
  SetColumns(DBGrid2, {{.FieldName = "ID_LOTE_VALIDADE", .Title = "Nº Lote", .Width = 60, .ReadOnly = true},
                       {.FieldName = "CODIGO_PRODUTO", .Title = "Código", .Width = 70, .ReadOnly = true},
                       {.FieldName = "DESCRICAO", .Title = "Produto", .Width = 220, .ReadOnly = true},
                       {.FieldName = "DESCRICAO_UNIDADE_MEDIDA", .Title = "Unidade", .Width = 80},
                       {.FieldName = "QUANTIDADE", .Title = "Qtde", .Width = 90},
                       {.FieldName = "DATA_VALIDADE", .Title = "Validade", .Width = 80},
                       {.FieldName = "NUMERO_LOTE_FABRICA", .Title = "N° Lote Fábrica", .Width = 110},
                       {.FieldName = "DOCUMENTO", .Title = "At./Cert.", .Width = 80},
                       {.FieldName = "REFERENCIA", .Title = "Pureza", .Width = 70},
                       {.FieldName = "REFERENCIA2", .Title = "Germinação", .Width = 80}});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("QUANTIDADE").DisplayFormat = "###,###,##0.000";
  DataSet.FieldByName("DATA_VALIDADE").EditMask = "!99/99/0000;1;_";
}

// A lot joins an item only once the item is stored (a tab change or "Adiciona" allows it).
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforeInsert(TDataSet&) {
  if (Q_LoteValidadeTag != 1) Abort();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforePost(TDataSet&) {
  auto g = Grade(*this);
  lote_validade::ChecaLinha(g, ClickAdicionaFlag);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreTotalLote() { lote_validade::Abre(Q_TotalLote, *MainTable); }

// Each lot is stored at once; the posted row stays stored even when the total passes the
// item's quantity.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterPost(TDataSet&) {
  auto g = Grade(*this);
  lote_validade::DepoisDeGravar(g);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterDelete(TDataSet&) { GravaLote(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaLote() { lote_validade::Grava(Q_LoteValidade); }

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreLoteValidade() { lote_validade::Abre(Q_LoteValidade, *MainTable); }

// Rows are added unchecked until "Modifica"; the product comes from a search over the
// material's products (only those of another unit when it has several).
void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick(TObject*) {
  TDataSet& item = *MainTable;
  ClickAdicionaFlag = true;
  if (Editando(item)) {
    Grava();
    item.Edit();
    Q_LoteValidadeTag = 1;
  }
  std::string sql =
      "SELECT /*PRG #1757*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\", U.DESCRICAO \"Unidade Medida\"\n"
      "  FROM NORVA_VEN.PRODUTO P\n"
      "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
      " WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL AND UPPER(P.DESCRICAO) LIKE :WordSearch";
  if (ContaProdutosMaterial() > 1) sql += "\n   AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA";
  sql += "\n ORDER BY P.DESCRICAO";
  const Variant codigo =
      Pesquisa(*F_PesquisaGlobal, sql,
               {.ResultField = 1,
                .WordSearch = true,
                .Parametros = {{"CODIGO_MATERIAL", Variant(static_cast<double>(Num(item, "CODIGO_MATERIAL")))}}});
  auto g = Grade(*this);
  if (!codigo.IsNull()) lote_validade::InsereLote(g, codigo.AsString());
  lote_validade::FocaQuantidade(g);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick(TObject*) {
  ClickAdicionaFlag = false;
  if (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty()) Q_LoteValidade.Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick(TObject*) {
  auto g = Grade(*this);
  lote_validade::ExcluiLote(g);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Adiciona2Click(TObject* Sender) {
  if (b_AdicionaLote->Enabled()) b_AdicionaLoteClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Exclui2Click(TObject* Sender) {
  if (b_ExcluiLote->Enabled()) b_ExcluiLoteClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(TObject*) {
  auto g = Grade(*this);
  lote_validade::SaiColuna(g);
}

// With the flag only the validity stays writable.
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaColunasLote(bool Bloqueia) {
  if (!Bloqueia) return;
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i) DBGrid2->Columns(i)->SetReadOnly(i != lote_validade::ColunaValidade);
}

// FormShow: a note made outside these screens changes only the lots' validity.
void TF_Nota_Entrada_Detalhe_Item_Novo::LayoutLote(bool OrigemExterna) {
  b_AdicionaLote->SetEnabled(!OrigemExterna);
  b_ExcluiLote->SetEnabled(!OrigemExterna);
  b_ModificaLote->SetEnabled(true);
  if (OrigemExterna) BloqueiaColunasLote(true);
  Upd_LoteValidade.ModifySQL.SetText(OrigemExterna ? lote_validade::ModificaValidade : lote_validade::Modifica);
}
