/*
 * Offers a customer's open receivables in a grid and records the marked ones as compensation of a
 * note. The caller sets the note key and the customer parameter, opens the query, shows the form
 * and afterwards reads InseriuCompensacao to learn whether rows were written. OK passes the marked
 * keys to the INSERT through list 3 of the shared CLAUSULA_IN table, inside one transaction.
 */
#include "receipt/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "core/clausula_in.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::TF_Nota_Entrada_Detalhe_Titulos_Compensacao(TComponent* AOwner)
    : TFilter(AOwner) {
  using F = TF_Nota_Entrada_Detalhe_Titulos_Compensacao;
  SetName("F_Nota_Entrada_Detalhe_Titulos_Compensacao");
  SetCaption("Títulos a Receber para Compensação");
  SetWidth(640);
  SetHeight(320);
  // The open amount is computed in the inner select so that the outer one can filter on it by
  // name; a receivable with no DATA_BAIXA but nothing left open is not offered.
  Declara(Q_Titulo_Compensacao,
          {.Sql = "SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR, "
                  "T.VALOR_ABERTO\n"
                  "  FROM (SELECT R.SEQUENCIAL_TITULO_RECEBER, R.NUMERO_TITULO, R.DATA_VENCIMENTO, R.VALOR,\n"
                  "               NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
                  "          FROM NORVA_FIN.TITULO_RECEBER R\n"
                  "         WHERE R.CODIGO_CLIENTE = :CODIGO_CLIENTE AND R.DATA_BAIXA IS NULL) T\n"
                  " WHERE T.VALOR_ABERTO > 0\n"
                  " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"});
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1", {.Align = alClient, .ReadOnly = true, .DataSource = &DS_Titulo_Compensacao});
  DBGrid1->SetOptions(DBGrid1->Options() + dgMultiSelect + dgRowSelect);
  SetColumns(DBGrid1, {
                          {.FieldName = "NUMERO_TITULO", .Title = "Título", .Width = 100},
                          {.FieldName = "DATA_VENCIMENTO", .Title = "Vencimento", .Width = 90},
                          {.FieldName = "VALOR", .Title = "Valor", .Width = 90},
                          {.FieldName = "VALOR_ABERTO", .Title = "Valor Aberto", .Width = 90},
                      });
  OnShow = Bind(this, &F::FormShow);
}

// Reset at each showing, so closing the form without OK answers false.
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::FormShow(TObject*) { InseriuCompensacao = false; }

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_OKClick(TObject*) {
  // An empty selection leaves the form open, since no modal result is set.
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageDlg("Não há Títulos selecionados!", mtWarning, {mbOK});
    return;
  }
  NaTransacao(Q_Titulo_Compensacao.Database(), [&] {
    // List 3 is emptied and refilled in the same transaction as the INSERT that reads it; keys
    // left from an earlier use would otherwise be linked to this note too.
    LimpaClausulaIn(3);
    for (Q_Titulo_Compensacao.First(); !Q_Titulo_Compensacao.Eof(); Q_Titulo_Compensacao.Next())
      if (DBGrid1->CurrentRowSelected())
        InsereClausulaIn(3, Q_Titulo_Compensacao.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    // One row per receivable, by due date; the key comes from the table's sequence.
    std::unique_ptr<TQuery> q = NovaConsulta(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_COMPENSACAO\n"
        " (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)\n"
        "SELECT NULL, :SEQUENCIAL_NOTA_ENTRADA, T.SEQUENCIAL_TITULO_RECEBER, NULL\n"
        "  FROM NORVA_FIN.TITULO_RECEBER T\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 3)\n"
        " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER");
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(vSequencialNotaEntrada);
    q->ExecSQL();
  });
  // Reached after the transaction has returned; an exception in it leaves the flag false and the
  // form open.
  InseriuCompensacao = true;
  SetModalResult(mrOk);
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }
