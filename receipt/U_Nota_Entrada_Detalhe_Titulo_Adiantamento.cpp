/*
 * Lists a supplier's advance titles that belong to no note yet and links the marked ones to the
 * note chosen by the caller. The caller sets the note key and, if it wants its own list refreshed,
 * a pointer to its titles query, then fills the parameters, opens the advances query and shows the
 * form. The button checks the whole selection before it writes anything, then updates the titles
 * in one transaction and reloads both lists.
 */
#include "receipt/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <vector>

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  using F = TF_Nota_Entrada_Detalhe_Titulo_Adiantamento;
  SetName("F_Nota_Entrada_Detalhe_Titulo_Adiantamento");
  SetCaption("Titulo Adiantamento");
  SetWidth(640);
  SetHeight(320);
  // The supplier's advances (origin A) not yet in a note: settled by the payables' write-off,
  // with what its payments took off and what is still open.
  Declara(Q_Titulo_Adiantamento,
          {.Sql = "SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR, "
                  "T.DATA_BAIXA,\n"
                  "       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_PAGO, T.VALOR_ABERTO\n"
                  "  FROM NORVA_FIN.V_TITULO_PAGAR T JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                  "T.CODIGO_FORNECEDOR\n"
                  " WHERE F.CGC = :CGC_FORNECEDOR AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA AND T.ORIGEM = 'A'\n"
                  "   AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL AND NVL(T.SITUACAO_APROVACAO, 'X') <> 'C'\n"
                  " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO",
           .AfterOpen = [](TDataSet& q) {
             for (const char* campo : {"VALOR", "VALOR_PAGO", "VALOR_ABERTO"})
               q.FieldByName(campo).DisplayFormat = ",0.00";
           }});
  b_adiciona = Add<TButton>(this, "b_adiciona",
                            {.Align = alBottom,
                             .Height = 30,
                             .Caption = "Adiciona no Vencimento",
                             .OnClick = Bind(this, &F::b_adicionaClick)});
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1", {.Align = alClient, .ReadOnly = true, .DataSource = &DS_Titulo_Adiantamento});
  // Multiple selection is what lets b_adicionaClick take several advances in one click.
  DBGrid1->SetOptions(DBGrid1->Options() + dgMultiSelect + dgRowSelect);
  SetColumns(DBGrid1,
             {
                 {.FieldName = "NUMERO_TITULO", .Title = "Título", .Width = 100},
                 {.FieldName = "DATA_VENCIMENTO", .Title = "Vencimento", .Width = 90},
                 {.FieldName = "VALOR", .Title = "Valor", .Width = 90, .Alignment = taRightJustify},
                 {.FieldName = "VALOR_PAGO", .Title = "Valor Pago", .Width = 90, .Alignment = taRightJustify},
                 {.FieldName = "VALOR_ABERTO", .Title = "Valor Aberto", .Width = 90, .Alignment = taRightJustify},
                 {.FieldName = "DATA_BAIXA", .Title = "Baixa", .Width = 90},
             });
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::b_adicionaClick(TObject*) {
  std::vector<double> marcados;
  for (Q_Titulo_Adiantamento.First(); !Q_Titulo_Adiantamento.Eof(); Q_Titulo_Adiantamento.Next()) {
    if (!DBGrid1->CurrentRowSelected()) continue;
    // One marked advance without a settlement date stops the whole command. Nothing has been
    // written by then, so with three marked and the second unsettled, none of them joins the note.
    if (Q_Titulo_Adiantamento.FieldByName("DATA_BAIXA").IsNull()) {
      MessageDlg("O adiantamento não está liquidado! Efetue a liquidação deste título (" +
                     Q_Titulo_Adiantamento.FieldByName("NUMERO_TITULO").AsString() +
                     ") para poder inclui-lo nos Vencimentos desta Nota!",
                 mtWarning, {mbOK});
      return;
    }
    marcados.push_back(Q_Titulo_Adiantamento.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  }
  if (marcados.empty()) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtWarning, {mbOK});
    return;
  }
  std::unique_ptr<TQuery> q = NovaConsulta(
      "UPDATE /*PRG #1754*/ NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
  // The same prepared UPDATE runs once per title with new parameters, inside one transaction, so a
  // failure midway does not link just part of the selection.
  NaTransacao(q->Database(), [&] {
    for (double titulo : marcados) {
      q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNotaEntrada);
      q->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(titulo);
      q->ExecSQL();
    }
  });
  // The marks go before the reload, because the advances just linked no longer meet the query's
  // SEQUENCIAL_NOTA_ENTRADA IS NULL and drop out of the grid.
  DBGrid1->ClearSelectedRows();
  Q_Titulo_Adiantamento.Close();
  Q_Titulo_Adiantamento.Open();
  // The pointer is optional; a caller that leaves it null gets no refresh of its own titles.
  if (Q_Titulo_Pagar) {
    Q_Titulo_Pagar->Close();
    Q_Titulo_Pagar->Open();
  }
}
