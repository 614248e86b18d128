/*
 * Keeps the split of an item's units among cost objects in a cached dataset and, on request,
 * spreads those cost objects over the item's assets. A post or delete in the grid goes straight to
 * the database in its own transaction and then leads to a fresh total, handed to the form and
 * compared with the purchase quantity. Rows hang on the item's SEQUENCIAL_ITEM_ENTRADA, so the
 * buttons store an item under edit before touching them. The variation row decides where the sum
 * comes from, when keys are filled and how a zero quantity is read.
 */
#include "receipt_items/rotinas/localizacao_item.h"

#include "core/config_routines.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

// Must run before any other method here: it supplies the dataset's SQL and handlers and creates
// the grid that the others use without a null check.
void TLocalizacaoItem::CriaLocalizacao(TComponent* Dono, TWinControl* Pagina, TPopupMenu* Menu) {
  using F = TLocalizacaoItem;
  // One handler goes to exactly one of two events, AfterInsert or OnNewRecord; wiring it to both
  // would draw two sequence numbers for a single row.
  const TDataSetNotifyEvent nova = Bind(this, &F::NovaLocalizacao);
  Declara(Q_Localizacao_Bem,
          {.Sql = "SELECT /*PRG #1757*/ L.ID_LOCALIZACAO_BEM, L.SEQUENCIAL_ITEM_ENTRADA, L.CODIGO_OBJETO_CUSTO,"
                  " L.QUANTIDADE,\n"
                  "       O.DESCRICAO\n"
                  "  FROM NORVA_FIS.LOCALIZACAO_BEM L\n"
                  "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO\n"
                  " WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
                  " ORDER BY L.ID_LOCALIZACAO_BEM",
           .CachedUpdates = true,
           .Update = &Upd_Localizacao_Bem,
           .AfterOpen =
               [this](TDataSet& d) {
                 // Attached again at every open, so a typed code and one set by the search button
                 // both refresh the description.
                 d.FieldByName("CODIGO_OBJETO_CUSTO").OnChange =
                     Bind(this, &F::Q_Localizacao_BemCODIGO_OBJETO_CUSTOChange);
               },
           .AfterInsert = v_.ChavesNoNovoRegistro ? TDataSetNotifyEvent{} : nova,
           .OnNewRecord = v_.ChavesNoNovoRegistro ? nova : TDataSetNotifyEvent{},
           .AfterPost = Bind(this, &F::GravaLocalizacao),
           .AfterDelete = Bind(this, &F::GravaLocalizacao)});
  // DESCRICAO is absent from the insert and the update: it comes from the join and is only
  // displayed.
  Upd_Localizacao_Bem.InsertSQL.SetText(
      "INSERT /*PRG #1757*/ INTO NORVA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA,\n"
      "       CODIGO_OBJETO_CUSTO, QUANTIDADE)\n"
      "VALUES (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_OBJETO_CUSTO, :QUANTIDADE)");
  // The row is found by the key's old value, and its link to the item is never rewritten.
  Upd_Localizacao_Bem.ModifySQL.SetText(
      "UPDATE /*PRG #1757*/ NORVA_FIS.LOCALIZACAO_BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
      "       QUANTIDADE = :QUANTIDADE WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM");
  Upd_Localizacao_Bem.DeleteSQL.SetText(
      "DELETE /*PRG #1757*/ FROM NORVA_FIS.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM");

  const int x = v_.EsquerdaBotoes;
  b_AdicionaHistorico = Add<TButton>(Dono, "b_AdicionaHistorico",
                                     {.Parent = Pagina,
                                      .Bounds = {x, 4, 80, 24},
                                      .Caption = "Adiciona",
                                      .OnClick = Bind(this, &F::b_AdicionaHistoricoClick)});
  b_ExcluiHistorico = Add<TButton>(Dono, "b_ExcluiHistorico",
                                   {.Parent = Pagina,
                                    .Bounds = {x + 84, 4, 80, 24},
                                    .Caption = "Exclui",
                                    .OnClick = Bind(this, &F::b_ExcluiHistoricoClick)});
  cxGrid1 = Add<TDBGrid>(Dono, "cxGrid1", {.Parent = Pagina, .Bounds = v_.Grade, .PopupMenu = Menu});
  cxGrid1->SetDataSource(&DS_Localizacao_Bem);
  // The cost object: a button (and F3) to search, its description when typed.
  SetColumns(cxGrid1, {{.FieldName = "CODIGO_OBJETO_CUSTO",
                        .Title = "Objeto Custo",
                        .Width = 90,
                        .Editor = ceButton,
                        .ButtonOnF3 = true,
                        .OnButtonClick = [this](TColumn*, int) { ObjetoCustoLocalizacaoClick(cxGrid1); }},
                       {.FieldName = "DESCRICAO", .Title = "Descrição", .Width = v_.LarguraDescricao, .ReadOnly = true},
                       {.FieldName = "QUANTIDADE",
                        .Title = "Quantidade",
                        .Width = 90,
                        .FooterSum = true,
                        .FooterFormat = v_.FormatoRodape}});
}

// The parameter is read from the item at each call, so call this again once the form moves to
// another item. It ends in the total, so merely opening rows can bring up the excess message.
void TLocalizacaoItem::AbreLocalizacaoBem() {
  Q_Localizacao_Bem.Close();
  Q_Localizacao_Bem.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(ItemLocalizado(), "SEQUENCIAL_ITEM_ENTRADA"));
  Q_Localizacao_Bem.Open();
  TotalizaObjetoCusto();
}

// Takes the total from the server or by walking the grid's rows, as the variation says. The query
// needs no open dataset; the walk gives 0 when the dataset is closed or empty.
double TLocalizacaoItem::SomaLocalizacao() {
  double soma = 0;
  if (v_.SomaGravada) {
    // Every row is stored as soon as it is posted: the stored rows are the grid's.
    auto q = Consulta(
        "SELECT /*PRG #1757*/ NVL(SUM(QUANTIDADE), 0) QUANTIDADE FROM NORVA_FIS.LOCALIZACAO_BEM"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA",
        {{"SEQUENCIAL_ITEM_ENTRADA", Num(ItemLocalizado(), "SEQUENCIAL_ITEM_ENTRADA")}});
    return Num(*q, "QUANTIDADE");
  }
  TQuery& h = Q_Localizacao_Bem;
  if (!h.Active() || h.IsEmpty()) return 0;
  // The walk moves the cursor, so the current row is bookmarked and the controls are detached
  // until it is restored.
  const TBookmark marca = h.GetBookmark();
  h.DisableControls();
  for (h.First(); !h.Eof(); h.Next()) soma += Num(h, "QUANTIDADE");
  h.GotoBookmark(marca);
  h.EnableControls();
  return soma;
}

// An equal sum passes: with a purchase quantity of 10, rows of 4 and 6 are silent, while 4 and 7
// bring the message. The form receives the sum before the check, whatever its outcome.
void TLocalizacaoItem::TotalizaObjetoCusto() {
  const double soma = SomaLocalizacao();
  GuardaSomaLocalizacao(soma);
  if (soma > 0 && soma > Num(ItemLocalizado(), "QUANTIDADE_CONVERSAO")) {
    MessageDlg("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ", mtError, {mbOK});
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  }
}

void TLocalizacaoItem::NovaLocalizacao(TDataSet& DataSet) {
  DataSet.FieldByName("ID_LOCALIZACAO_BEM").SetAsFloat(ProximaSequencia("NORVA_FIS.SQ_LOCALIZACAO_BEM"));
  DataSet.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(ItemLocalizado(), "SEQUENCIAL_ITEM_ENTRADA"));
}

void TLocalizacaoItem::GravaLocalizacao(TDataSet&) {
  NaTransacao(Q_Localizacao_Bem.Database(), [&] { Q_Localizacao_Bem.ApplyUpdates(); });
  // Reached only if the transaction block raised nothing, so after an exception the cached changes
  // stay pending and the total is not retaken.
  Q_Localizacao_Bem.CommitUpdates();
  TotalizaObjetoCusto();
}

void TLocalizacaoItem::b_AdicionaHistoricoClick(TObject*) {
  TDataSet& item = ItemLocalizado();
  if (Editando(item)) {
    // The new row will carry the item's key, so the item is stored first; Edit then lets the clerk
    // continue where they were.
    GravaItemLocalizado();
    item.Edit();
  }
  if (!Q_Localizacao_Bem.Active()) AbreLocalizacaoBem();
  if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  Q_Localizacao_Bem.Insert();
}

void TLocalizacaoItem::b_ExcluiHistoricoClick(TObject*) {
  TDataSet& item = ItemLocalizado();
  if (Editando(item)) {
    GravaItemLocalizado();
    item.Edit();
  }
  if (!Q_Localizacao_Bem.Active() || Q_Localizacao_Bem.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) == mrYes) Q_Localizacao_Bem.Delete();
}

void TLocalizacaoItem::ObjetoCustoLocalizacaoClick(TObject*) {
  const Variant codigo = PesquisaObjetoCustoLocalizacao();
  // A cancelled search leaves the row as it was, without putting it into edit.
  if (codigo.IsNull() || !Q_Localizacao_Bem.Active()) return;
  if (!Editando(Q_Localizacao_Bem)) Q_Localizacao_Bem.Edit();
  Q_Localizacao_Bem.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(codigo);
}

// A typed or chosen cost object brings its description (an inactive one none).
void TLocalizacaoItem::Q_Localizacao_BemCODIGO_OBJETO_CUSTOChange(TField& Sender) {
  if (v_.DescricaoSoEditando && !Editando(Q_Localizacao_Bem)) return;
  // A cleared code clears the description too, so no old text stays beside an empty code.
  Q_Localizacao_Bem.FieldByName("DESCRICAO")
      .SetValue(Sender.IsNull() ? Variant()
                                : BuscaCampo("NORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "ATIVO = 1",
                                             Sender.Value()));
}

// Returns false only when the clerk declines to go on with a differing sum; no asset has been
// changed by then.
bool TLocalizacaoItem::RepassaObjetoCusto(TQuery& Bens) {
  TDataSet& item = ItemLocalizado();
  // The walked sum would be 0 on a closed dataset and raise the question for nothing.
  if (!v_.SomaGravada && !Q_Localizacao_Bem.Active()) AbreLocalizacaoBem();
  const double soma = SomaLocalizacao();
  GuardaSomaLocalizacao(soma);
  // A blank purchase quantity skips the question; otherwise a sum below it asks just as one above
  // it does.
  if (!Vazio(item, "QUANTIDADE_CONVERSAO") && soma != Num(item, "QUANTIDADE_CONVERSAO") &&
      MessageDlg("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                 "quantidade Compra do Item da Nota! Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return false;
  // The history read again: a walked sum is taken again, with its check.
  if (v_.SomaGravada) {
    Q_Localizacao_Bem.Close();
    Q_Localizacao_Bem.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    Q_Localizacao_Bem.Open();
  } else {
    AbreLocalizacaoBem();
  }
  Bens.Close();
  Bens.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
  Bens.Open();
  Bens.First();
  TQuery& h = Q_Localizacao_Bem;
  // Both cursors only move forward, so each row continues where the previous one stopped. With
  // rows of 2 and 3 and six assets, the first row fills assets 1 and 2, the second 3 to 5, and the
  // sixth keeps its cost object.
  for (h.First(); !h.Eof() && !Bens.Eof(); h.Next()) {
    // The fraction is dropped: 2.7 covers two assets, and 0.5 counts as zero.
    const int quantidade = static_cast<int>(Num(h, "QUANTIDADE"));
    // Such a row drains the remaining assets, which also ends the outer loop, so rows after it
    // give nothing. Without the option it is passed over.
    const bool resto = v_.QuantidadeZeroTomaResto && quantidade <= 0;
    for (int n = 0; !Bens.Eof() && (resto || n < quantidade); ++n, Bens.Next())
      ExecutaRepasse(
          "UPDATE /*PRG #1757*/ NORVA_FIS.BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO WHERE ID_BEM = :ID_BEM",
          {{"CODIGO_OBJETO_CUSTO", h.FieldByName("CODIGO_OBJETO_CUSTO").Value()}, {"ID_BEM", Num(Bens, "ID_BEM")}});
  }
  return true;
}
