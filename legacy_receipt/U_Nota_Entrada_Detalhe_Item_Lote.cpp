// The "Lote Validade" tab: the item's lots (its own and those handed to it by transfer), each
// row stored as soon as it is posted or deleted, and their total in the stock unit, which
// must match the item's stock quantity when the item is saved or the form closes.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "framework/C_PesquisaGlobal.h"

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

lote_validade::TGrade Grade(TF_Nota_Entrada_Detalhe_Item& f) {
  return {f.Q_LoteValidade, f.Q_TotalLote, *f.DBGrid2, *f.MainTable};
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::CriaLote() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  lote_validade::Declara(Q_LoteValidade, Q_TotalLote, Upd_LoteValidade);
  Q_LoteValidade.BeforeInsert = Bind(this, &F::Q_LoteValidadeBeforeInsert);
  Q_LoteValidade.BeforePost = Bind(this, &F::Q_LoteValidadeBeforePost);
  Q_LoteValidade.AfterPost = Bind(this, &F::Q_LoteValidadeAfterPost);
  Q_LoteValidade.AfterDelete = Bind(this, &F::Q_LoteValidadeAfterDelete);
  Q_LoteValidade.AfterOpen = Bind(this, &F::Q_LoteValidadeAfterOpen);
  Q_LoteValidade.AfterInsert = Bind(this, &F::Q_LoteValidadeAfterOpen);
  Q_TotalLote.AfterOpen = Bind(this, &F::Q_TotalLoteAfterOpen);

  pnlBotoesLote = Add<TPanel>(this, "pnlBotoesLote", {.Parent = TabLoteValidade, .Align = alTop, .Height = 34});
  b_AdicionaLote = Add<TButton>(this, "b_AdicionaLote", {.Parent = pnlBotoesLote, .Bounds = {8, 4, 75, 25},
                                                        .Caption = "Adiciona", .OnClick = Bind(this, &F::b_AdicionaLoteClick)});
  b_ModificaLote = Add<TButton>(this, "b_ModificaLote", {.Parent = pnlBotoesLote, .Bounds = {88, 4, 75, 25},
                                                        .Caption = "Modifica", .OnClick = Bind(this, &F::b_ModificaLoteClick)});
  b_ExcluiLote = Add<TButton>(this, "b_ExcluiLote", {.Parent = pnlBotoesLote, .Bounds = {168, 4, 75, 25},
                                                    .Caption = "Exclui", .OnClick = Bind(this, &F::b_ExcluiLoteClick)});
  lblTotalLote = Add<TLabel>(this, "lblTotalLote", {.Parent = pnlBotoesLote, .Bounds = {300, 9, 320, 16}, .Caption = ""});
  PopupMenu3 = Add<TPopupMenu>(this, "PopupMenu3");
  AddMenuItems(this, PopupMenu3->Items(),
               {{&Adiciona2, "Adiciona2", "Adiciona", "Ins", Bind(this, &F::Adiciona2Click)},
                {&Exclui2, "Exclui2", "Exclui", "Ctrl+Del", Bind(this, &F::Exclui2Click)}});
  DBGrid2 = Add<TDBGrid>(this, "DBGrid2", {.Parent = TabLoteValidade, .Align = alClient, .PopupMenu = PopupMenu3});
  DBGrid2->SetDataSource(&DS_LoteValidade);
  DBGrid2->OnColExit = Bind(this, &F::DBGrid2ColExit);
  SetColumns(DBGrid2, {{.FieldName = "ID_LOTE_VALIDADE", .Title = "Nº Lote", .Width = 60, .ReadOnly = true},
                       {.FieldName = "CODIGO_PRODUTO", .Title = "Código", .Width = 70, .ReadOnly = true},
                       {.FieldName = "DESCRICAO", .Title = "Produto", .Width = 220, .ReadOnly = true},
                       {.FieldName = "DESCRICAO_UNIDADE_MEDIDA", .Title = "Unidade", .Width = 100},
                       {.FieldName = "QUANTIDADE", .Title = "Qtde", .Width = 90},
                       {.FieldName = "DATA_VALIDADE", .Title = "Validade", .Width = 80},
                       {.FieldName = "NUMERO_LOTE_FABRICA", .Title = "N° Lote Fábrica", .Width = 110},
                       {.FieldName = "DOCUMENTO", .Title = "At./Cert.", .Width = 80},
                       {.FieldName = "REFERENCIA", .Title = "Pureza", .Width = 70},
                       {.FieldName = "REFERENCIA2", .Title = "Germinação", .Width = 80}});
}

void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("QUANTIDADE").DisplayFormat = "###,###,##0.000";
  DataSet.FieldByName("DATA_VALIDADE").EditMask = "!99/99/0000;1;_";
}

void TF_Nota_Entrada_Detalhe_Item::Q_TotalLoteAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("QUANTIDADE").DisplayFormat = "###,###,##0.000";
  lblTotalLote->SetCaption("Total do Lote: " + FormatFloat("###,###,##0.000", DataSet.FieldByName("QUANTIDADE").AsFloat()) +
                           " " + (MainTable ? Texto(*MainTable, "CODIGO_UNIDADE_MEDIDA") : std::string()));
}

// A lot joins an item only once the item is stored ("Adiciona" or a tab change arms the list).
void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeBeforeInsert(TDataSet&) {
  if (Q_LoteValidadeTag != 1) Abort();
}

void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeBeforePost(TDataSet&) {
  auto g = Grade(*this);
  lote_validade::ChecaLinha(g, ClickAdiciona);
}

// Each lot is stored at once; the posted row stays stored even when the total passes the
// item's quantity (the close refuses until it matches).
void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeAfterPost(TDataSet&) {
  auto g = Grade(*this);
  lote_validade::DepoisDeGravar(g);
}

void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeAfterDelete(TDataSet&) { GravaLote(); }

void TF_Nota_Entrada_Detalhe_Item::GravaLote() { lote_validade::Grava(Q_LoteValidade); }

void TF_Nota_Entrada_Detalhe_Item::AbreLoteValidade() { lote_validade::Abre(Q_LoteValidade, *MainTable); }

void TF_Nota_Entrada_Detalhe_Item::AbreTotalLote() { lote_validade::Abre(Q_TotalLote, *MainTable); }

// Rows are added unchecked until "Modifica"; the product comes from a search over the
// material's products (only those of another unit when it has several in its own unit).
void TF_Nota_Entrada_Detalhe_Item::b_AdicionaLoteClick(TObject*) {
  TQuery& item = *MainTable;
  ClickAdiciona = true;
  if (!Editando(item)) return;
  Grava();
  item.Edit();
  Q_LoteValidadeTag = 1;
  const bool todos = ContaProdutosCaixaUnitaria() <= 1;
  std::string sql = std::string("SELECT /*PRG #1757*/ P.CODIGO_PRODUTO ") + (todos ? "\"Código\"" : "\"Codigo\"") +
                    ", P.DESCRICAO \"Descrição\", U.DESCRICAO \"Unidade Medida\"\n"
                    "  FROM NORVA_VEN.PRODUTO P\n"
                    "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                    "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
                    " WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL AND UPPER(P.DESCRICAO) LIKE :WordSearch";
  if (!todos) sql += "\n   AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA";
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

void TF_Nota_Entrada_Detalhe_Item::b_ModificaLoteClick(TObject*) {
  ClickAdiciona = false;
  if (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty()) Q_LoteValidade.Edit();
}

void TF_Nota_Entrada_Detalhe_Item::b_ExcluiLoteClick(TObject*) {
  auto g = Grade(*this);
  lote_validade::ExcluiLote(g);
}

void TF_Nota_Entrada_Detalhe_Item::Adiciona2Click(TObject* Sender) {
  if (b_AdicionaLote->Enabled()) b_AdicionaLoteClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item::Exclui2Click(TObject* Sender) {
  if (b_ExcluiLote->Enabled()) b_ExcluiLoteClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item::DBGrid2ColExit(TObject*) {
  auto g = Grade(*this);
  lote_validade::SaiColuna(g);
}

void TF_Nota_Entrada_Detalhe_Item::AtivaLoteValidade() {
  TQuery& item = *MainTable;
  TQuery& nota = Nota();
  const std::string situacao = SituacaoNota();
  if (PageControl1->ActivePage() != TabLoteValidade || Texto(item, "UTILIZA_LOTE_VALIDADE") != "S" ||
      Num(nota, "TRANSFERENCIA") != 0 || situacao == "C" || situacao == "R")
    return;
  DBGrid2->SetEnabled(true);
  if (Texto(nota, "ORIGEM") != "R")
    for (TControl* b : std::initializer_list<TControl*>{b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) b->SetEnabled(true);
  AbreLoteValidade();
  AbreTotalLote();
  if (!Q_LoteValidade.IsEmpty()) return;
  Executa("BEGIN norva_mat.pkg_lote_validade.gera_lote_validade(:sequencial_item, :codigo_material); COMMIT; END;",
          {{"sequencial_item", Num(item, "SEQUENCIAL_ITEM_ENTRADA")}, {"codigo_material", Num(item, "CODIGO_MATERIAL")}});
  AbreLoteValidade();
  AbreTotalLote();
  if (!Q_LoteValidade.IsEmpty()) {
    DBGrid2->SetSelectedIndex(lote_validade::ColunaLote);
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
  }
}

void TF_Nota_Entrada_Detalhe_Item::LayoutLote(bool Retorno) {
  b_AdicionaLote->SetEnabled(!Retorno);
  b_ExcluiLote->SetEnabled(!Retorno);
  b_ModificaLote->SetEnabled(true);
  BloqueiaColunasLote(Retorno);
  Upd_LoteValidade.ModifySQL.SetText(Retorno ? lote_validade::ModificaValidade : lote_validade::Modifica);
}
