/*
 * Shows the recorded field changes of one entry note in a read-only grid. The caller stores the
 * note's number with SetSequencialNota and then shows the form. FormShow reopens the query, and
 * the BeforeOpen handler copies the number into its parameter at that moment, so a number set
 * after the form is shown has no effect until the next opening.
 */
#include "sister_receipt/U_HistoricoAlteracaoNFEntrada.h"

#include "framework/ordena_grid.h"

#include "core/rotinas_tela.h"
#include "platform/ui/declare.h"

TF_HistoricoAlteracaoNFEntrada::TF_HistoricoAlteracaoNFEntrada(TComponent* AOwner) : TF_Single_Form(AOwner) {
  using F = TF_HistoricoAlteracaoNFEntrada;
  SetName("F_HistoricoAlteracaoNFEntrada");
  SetCaption("Histórico de alterações Efetuadas...");
  SetBounds(0, 0, 900, 420);

  // SUBSTR keeps the first 255 characters of each value: a changed text of 400 characters shows
  // its first 255 here, with no sign of the cut.
  Declara(Q_Historico, {.Sql = "SELECT V.* FROM (\n"
                               "  SELECT /*PRG# 6773*/ H.DATA, H.USUARIO, H.NOME_TABELA, H.NOME_CAMPO,\n"
                               "         SUBSTR(H.VALOR_ANTERIOR, 1, 255) VALOR_ANTERIOR,\n"
                               "         SUBSTR(H.VALOR_NOVO, 1, 255) VALOR_NOVO\n"
                               "    FROM NORVA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA H\n"
                               "   WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                               "   ORDER BY H.DATA, H.NOME_TABELA, H.NOME_CAMPO) V",
                        .BeforeOpen = Bind(this, &F::Q_HistoricoBeforeOpen)});

  DBGrid1 = Add<TDBGrid>(this, "DBGrid1",
                         {.Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_Historico,
                          .OnTitleClick = Bind(this, &F::DBGrid1TitleClick)});
  SetColumns(DBGrid1, {
                          {.FieldName = "DATA", .Title = "Data", .Width = 140},
                          {.FieldName = "USUARIO", .Title = "Usuário", .Width = 90},
                          {.FieldName = "NOME_TABELA", .Title = "Tabela", .Width = 120},
                          {.FieldName = "NOME_CAMPO", .Title = "Campo", .Width = 130},
                          {.FieldName = "VALOR_ANTERIOR", .Title = "Valor Anterior", .Width = 200},
                          {.FieldName = "VALOR_NOVO", .Title = "Valor Novo", .Width = 200},
                      });
}

void TF_HistoricoAlteracaoNFEntrada::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // Closed first because an open query would keep the rows of the note shown before; only a real
  // opening runs BeforeOpen and takes the new number.
  Q_Historico.Close();
  Q_Historico.Open();
}

void TF_HistoricoAlteracaoNFEntrada::Q_HistoricoBeforeOpen(TDataSet&) {
  Q_Historico.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(FSequencialNota);
}

void TF_HistoricoAlteracaoNFEntrada::DBGrid1TitleClick(TColumn* Column) { OrdenaPelaColuna(DBGrid1, Column); }
