/*
 * Shows the divergences of one note in a read-only grid. The constructor declares the query but
 * leaves it closed; AbreDivergencias binds the note's key and opens it, AfterOpen then sets the
 * number formats, and the grid reads the rows through DS_Compra. While painting, the cell handler
 * takes the type of the row from that same query.
 */
#include "receipt/U_Consulta_Divergencia_Detalhe.h"

#include "core/rotinas_tela.h"
#include "platform/ui/declare.h"

void FormataValoresDivergencia(TDataSet& Divergencias) {
  // The zeros are fixed places and the # marks optional ones: 1234.5 shows two decimals, 0.125
  // shows three. The dataset must have both fields under these names.
  for (const char* campo : {"VALOR_A", "VALOR_B"}) Divergencias.FieldByName(campo).DisplayFormat = "###,###,##0.00##";
}

TF_Consulta_Divergencia_Detalhe::TF_Consulta_Divergencia_Detalhe(TComponent* AOwner) : TF_Single_Form(AOwner) {
  using F = TF_Consulta_Divergencia_Detalhe;
  SetName("F_Consulta_Divergencia_Detalhe");
  SetCaption("Detalhes Divergências");
  SetWidth(640);
  SetHeight(320);
  Declara(Q_Compra, {.Sql = "SELECT /*PRG #1754*/ DESCRICAO OCORRENCIA, VALOR_A, VALOR_B, TIPO\n"
                            "  FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA\n"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                            " ORDER BY TIPO DESC, ID_NOTA_ENTRADA_DIVERGENCIA",
                     .AfterOpen = FormataValoresDivergencia});
  grdDivergencias = Add<TDBGrid>(this, "grdDivergencias",
                                 {.Align = alClient,
                                  .ReadOnly = true,
                                  .DataSource = &DS_Compra,
                                  .OnDrawColumnCell = Bind(this, &F::grdDivergenciasDrawColumnCell)});
  SetColumns(grdDivergencias, {
                                  {.FieldName = "TIPO", .Title = "Tipo", .Width = 40},
                                  {.FieldName = "OCORRENCIA", .Title = "Ocorrência", .Width = 380, .ReadOnly = true},
                                  {.FieldName = "VALOR_A", .Title = "Valor A", .Width = 90},
                                  {.FieldName = "VALOR_B", .Title = "Valor B", .Width = 90},
                              });
}

void TF_Consulta_Divergencia_Detalhe::AbreDivergencias(double SequencialNota) {
  // Closing first lets Open run the statement again for the new key, which also sets the formats
  // again.
  Q_Compra.Close();
  Q_Compra.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
  Q_Compra.Open();
}

void TF_Consulta_Divergencia_Detalhe::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  if (grdDivergencias->CanFocus()) grdDivergencias->SetFocus();
}

// The selected row white on navy; the others red when obligatory ("O"), black otherwise.
void TF_Consulta_Divergencia_Detalhe::grdDivergenciasDrawColumnCell(TObject*, const TRect& Rect, int DataCol,
                                                                    TColumn* Column, TGridDrawState State) {
  if (!Q_Compra.Active() || Q_Compra.IsEmpty()) return;
  if (State.Contains(gdSelected)) {
    grdDivergencias->Canvas()->Brush()->SetColor(static_cast<TColor>(6956042));
    grdDivergencias->Canvas()->Font()->SetColor(clWhite);
  } else {
    // The colours go on the canvas before DefaultDrawColumnCell, which paints the cell with them.
    // The grid positions the query on the row it paints, so TIPO belongs to that row.
    grdDivergencias->Canvas()->Font()->SetColor(Q_Compra.FieldByName("TIPO").AsString() == "O" ? clRed : clBlack);
  }
  grdDivergencias->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}
