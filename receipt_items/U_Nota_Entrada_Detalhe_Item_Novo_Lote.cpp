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
#include "receipt_items/rotinas/lote_validade_sql.h"

namespace {

constexpr int ColunaQtde = 4;
constexpr int ColunaValidade = 5;
constexpr int ColunaLoteFabrica = 6;
constexpr int ColunaGerminacao = 9;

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

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforePost(TDataSet& DataSet) {
  const auto Recusa = [&](const char* mensagem, int coluna) {
    MessageDlg(mensagem, mtError, {mbOK});
    DBGrid2->SetSelectedIndex(coluna);
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    Abort();
  };
  if (!ClickAdicionaFlag) {
    if (DataSet.FieldByName("QUANTIDADE").AsFloat() == 0) Recusa("Quantidade do Lote não pode ser zero! ", ColunaQtde);
    if (DataSet.FieldByName("DATA_VALIDADE").IsNull()) Recusa("Data de Validade não pode ser nula! ", ColunaValidade);
    if (DataSet.FieldByName("NUMERO_LOTE_FABRICA").IsNull())
      Recusa("Número do Lote não pode ser nulo! ", ColunaLoteFabrica);
    if (!(DataHoraServidor() < DataSet.FieldByName("DATA_VALIDADE").AsDateTime()))
      Recusa("Data de Validade tem que ser maior que a Data Atual !", ColunaValidade);
  }
  if (DataSet.FieldByName("SEQUENCIAL_ITEM_ENTRADA").IsNull()) {
    MessageDlg("Sequencial Item Entrada não pode ser nulo !", mtError, {mbOK});
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreTotalLote() {
  Q_TotalLote.Close();
  Q_TotalLote.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(*MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
  Q_TotalLote.Open();
}

// Each lot is stored at once; the posted row stays stored even when the total passes the
// item's quantity.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterPost(TDataSet& DataSet) {
  if (DataSet.FieldByName("CODIGO_PRODUTO").IsNull()) {
    DataSet.Delete();
    Abort();
  }
  GravaLote();
  AbreTotalLote();
  if (Num(*MainTable, "QUANTIDADE_UND") < Q_TotalLote.FieldByName("QUANTIDADE").AsFloat()) {
    MessageDlg("Quantidade do Lote não pode ser maior que a Quantidade da Nota !", mtError, {mbOK});
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterDelete(TDataSet&) { GravaLote(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaLote() {
  NaTransacao(Q_LoteValidade.Database(), [&] {
    Q_LoteValidade.ApplyUpdates();
  });
  Q_LoteValidade.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreLoteValidade() {
  Q_LoteValidade.Close();
  Q_LoteValidade.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(*MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
  Q_LoteValidade.Open();
}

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
  if (!codigo.IsNull()) {
    TQuery q("Q_ProdutoLote");
    q.DatabaseName = "Data_Base";
    q.SQL.SetText("SELECT /*PRG #1757*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
                  " U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, NORVA_MAT.SQ_LOTE_VALIDADE.NEXTVAL ID_LOTE_VALIDADE\n"
                  "  FROM NORVA_VEN.PRODUTO P\n"
                  "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
                  " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    q.ParamByName("CODIGO_PRODUTO").SetAsString(codigo.AsString());
    q.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
    q.Open();
    if (!q.IsEmpty()) {
      if (!Q_LoteValidade.Active()) AbreLoteValidade();
      Q_LoteValidade.Insert();
      Q_LoteValidade.FieldByName("ID_LOTE_VALIDADE").SetAsFloat(q.FieldByName("ID_LOTE_VALIDADE").AsFloat());
      Q_LoteValidade.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
      for (const char* campo : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
        Q_LoteValidade.FieldByName(campo).SetValue(q.FieldByName(campo).Value());
      Q_LoteValidade.FieldByName("QUANTIDADE").SetAsFloat(0);
      Q_LoteValidade.Post();
      AbreLoteValidade();
      Q_LoteValidade.Locate("SEQUENCIAL_PRODUTO", q.FieldByName("SEQUENCIAL_PRODUTO").Value());
      Q_LoteValidade.Last();
      if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    }
  }
  if (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty()) {
    DBGrid2->SetSelectedIndex(ColunaQtde);
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick(TObject*) {
  ClickAdicionaFlag = false;
  if (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty()) Q_LoteValidade.Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick(TObject*) {
  if (!Q_LoteValidade.Active() || Q_LoteValidade.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Q_LoteValidade.Delete();
  AbreTotalLote();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Adiciona2Click(TObject* Sender) {
  if (b_AdicionaLote->Enabled()) b_AdicionaLoteClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Exclui2Click(TObject* Sender) {
  if (b_ExcluiLote->Enabled()) b_ExcluiLoteClick(Sender);
}

// Leaving a column of the lot grid (the column left is the selected one).
void TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(TObject*) {
  TQuery& lote = Q_LoteValidade;
  if (!lote.Active() || lote.IsEmpty()) Abort();
  const int coluna = DBGrid2->SelectedIndex();
  if (coluna == ColunaLoteFabrica || coluna == ColunaGerminacao) {
    if (lote.FieldByName("CODIGO_PRODUTO").IsNull()) {
      lote.Delete();
      Abort();
    }
    if (Editando(lote)) lote.Post();
  } else if ((coluna == ColunaQtde || coluna == ColunaValidade) && lote.State() == dsEdit) {
    if (!lote.FieldByName("DATA_VALIDADE").IsNull() && !lote.FieldByName("QUANTIDADE").IsNull() &&
        !lote.FieldByName("NUMERO_LOTE_FABRICA").IsNull())
      lote.Post();
  }
}

// With the flag only the validity stays writable.
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaColunasLote(bool Bloqueia) {
  if (!Bloqueia) return;
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i) DBGrid2->Columns(i)->SetReadOnly(i != ColunaValidade);
}

// FormShow: a note made outside these screens changes only the lots' validity.
void TF_Nota_Entrada_Detalhe_Item_Novo::LayoutLote(bool OrigemExterna) {
  b_AdicionaLote->SetEnabled(!OrigemExterna);
  b_ExcluiLote->SetEnabled(!OrigemExterna);
  b_ModificaLote->SetEnabled(true);
  if (OrigemExterna) BloqueiaColunasLote(true);
  Upd_LoteValidade.ModifySQL.SetText(OrigemExterna ? lote_validade::ModificaValidade : lote_validade::Modifica);
}
