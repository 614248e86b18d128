/*
 * Checks, stores and totals lot rows on the datasets a form passes in. InsereLote and SaiColuna
 * post a row; the form's events then call ChecaLinha before the post and DepoisDeGravar after it,
 * which applies the row to the database and reopens the total. A refusal shows a message and calls
 * Abort, so the steps after the post in the calling routine are skipped.
 */
#include "receipt_items/rotinas/lote_validade_grade.h"

#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace lote_validade {

namespace {

// The column is selected even when the grid cannot take the focus; SetFocus is tried only when it
// can.
void Foca(TDBGrid& grade, int coluna) {
  grade.SetSelectedIndex(coluna);
  if (grade.CanFocus()) grade.SetFocus();
}

}  // namespace

void Abre(TQuery& Query, const TDataSet& Item) {
  // Closed first, so that the reopened query reads with the new item key.
  Query.Close();
  Query.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(Item, "SEQUENCIAL_ITEM_ENTRADA"));
  Query.Open();
}

void ChecaLinha(TGrade& g, bool Adicionando) {
  TDataSet& lote = g.Lotes;
  // Ends in Abort, so the first failed check stops the rest and one message is shown per attempt.
  const auto Recusa = [&](const char* mensagem, int coluna) {
    MessageDlg(mensagem, mtError, {mbOK});
    Foca(g.Grade, coluna);
    Abort();
  };
  if (!Adicionando) {
    if (lote.FieldByName("QUANTIDADE").AsFloat() == 0) Recusa("Quantidade do Lote não pode ser zero! ", ColunaQtde);
    // Nulls are refused before the comparison with the server clock further down, which needs a
    // real date.
    if (lote.FieldByName("DATA_VALIDADE").IsNull()) Recusa("Data de Validade não pode ser nula! ", ColunaValidade);
    if (lote.FieldByName("NUMERO_LOTE_FABRICA").IsNull())
      Recusa("Número do Lote não pode ser nulo! ", ColunaLoteFabrica);
    // The comparison is strict: a validity of today is refused and tomorrow's passes.
    if (!(DataHoraServidor() < lote.FieldByName("DATA_VALIDADE").AsDateTime()))
      Recusa("Data de Validade tem que ser maior que a Data Atual !", ColunaValidade);
  }
  // Tested in both modes, since a lot without this key would belong to no item.
  if (lote.FieldByName("SEQUENCIAL_ITEM_ENTRADA").IsNull()) {
    MessageDlg("Sequencial Item Entrada não pode ser nulo !", mtError, {mbOK});
    Abort();
  }
}

void Grava(TQuery& Lotes) {
  // An exception that leaves the transaction skips CommitUpdates, so the pending changes are not
  // marked as applied.
  NaTransacao(Lotes.Database(), [&] { Lotes.ApplyUpdates(); });
  Lotes.CommitUpdates();
}

void DepoisDeGravar(TGrade& g) {
  if (g.Lotes.FieldByName("CODIGO_PRODUTO").IsNull()) {
    // This delete fires the form's after-delete event, which stores it; Abort then skips the
    // total.
    g.Lotes.Delete();
    Abort();
  }
  // Stored before the total is reopened, so that the sum read from the database includes this row.
  Grava(g.Lotes);
  Abre(g.Total, g.Item);
  // With an item of 100, lots of 60 and 40 pass, while 60 and 50 give 110 and the message.
  if (Num(g.Item, "QUANTIDADE_UND") < g.Total.FieldByName("QUANTIDADE").AsFloat()) {
    MessageDlg("Quantidade do Lote não pode ser maior que a Quantidade da Nota !", mtError, {mbOK});
    Abort();
  }
}

void InsereLote(TGrade& g, const std::string& CodigoProduto) {
  // The new lot's ID is drawn from the sequence in the same query, so the loop below can copy it
  // like any product column.
  auto produto = Consulta(
      "SELECT /*PRG #1757*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
      " U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, NORVA_MAT.SQ_LOTE_VALIDADE.NEXTVAL ID_LOTE_VALIDADE\n"
      "  FROM NORVA_VEN.PRODUTO P\n"
      "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
      " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL",
      {{"CODIGO_PRODUTO", Variant(CodigoProduto)}, {"CODIGO_MATERIAL", Num(g.Item, "CODIGO_MATERIAL")}});
  if (produto->IsEmpty()) return;
  TQuery& lotes = g.Lotes;
  if (!lotes.Active()) Abre(lotes, g.Item);
  lotes.Last();
  // Fires the form's before-insert event, which may abort here.
  lotes.Insert();
  lotes.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(g.Item, "SEQUENCIAL_ITEM_ENTRADA"));
  // Copied by name, so both datasets must use the same names. CODIGO_PRODUTO matters most:
  // DepoisDeGravar deletes a row without it.
  for (const char* campo :
       {"ID_LOTE_VALIDADE", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
    lotes.FieldByName(campo).SetValue(produto->FieldByName(campo).Value());
  lotes.FieldByName("QUANTIDADE").SetAsFloat(0);
  // The post runs the form's check and store events, so the lot is in the database before the list
  // is reopened.
  lotes.Post();
  Abre(lotes, g.Item);
  lotes.Last();
  if (g.Grade.CanFocus()) g.Grade.SetFocus();
}

void FocaQuantidade(TGrade& g) {
  if (g.Lotes.Active() && !g.Lotes.IsEmpty()) Foca(g.Grade, ColunaQtde);
}

void SaiColuna(TGrade& g) {
  TQuery& lote = g.Lotes;
  // Abort also stops whatever follows the column exit.
  if (!lote.Active() || lote.IsEmpty()) Abort();
  const int coluna = g.Grade.SelectedIndex();
  if (coluna == ColunaLoteFabrica || coluna == ColunaGerminacao) {
    if (lote.FieldByName("CODIGO_PRODUTO").IsNull()) {
      lote.Delete();
      Abort();
    }
    // These two exits post even an incomplete row, leaving ChecaLinha to report what is missing.
    if (Editando(lote)) lote.Post();
  } else if ((coluna == ColunaQtde || coluna == ColunaValidade) && lote.State() == dsEdit) {
    // Posting waits until all three values are present. Leaving the quantity while the validity is
    // still blank does nothing, so the user can go on typing without a refusal.
    if (!lote.FieldByName("DATA_VALIDADE").IsNull() && !lote.FieldByName("QUANTIDADE").IsNull() &&
        !lote.FieldByName("NUMERO_LOTE_FABRICA").IsNull())
      lote.Post();
  }
}

void ExcluiLote(TGrade& g) {
  if (!g.Lotes.Active() || g.Lotes.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // The after-delete event stores the deletion before the total is read again.
  g.Lotes.Delete();
  Abre(g.Total, g.Item);
}

}  // namespace lote_validade
