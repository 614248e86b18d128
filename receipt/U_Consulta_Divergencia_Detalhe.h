#pragma once
// The divergences of a note (F_Consulta_Divergencia_Detalhe), shown after closing when the
// note has obligatory or warning rows: type, occurrence and the two values compared;
// obligatory rows in red. Free of the list and detail forms, so any note form may show it.
#include "framework/C_Single_Form.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"

// A divergence compares amounts, quantities or weights: its two values show grouped, with two
// decimals, and up to four where the value has them. The note forms' divergence grids use it too.
void FormataValoresDivergencia(TDataSet& Divergencias);

class TF_Consulta_Divergencia_Detalhe : public TF_Single_Form {
public:
  TQuery Q_Compra{"Q_Compra"};
  TDataSource DS_Compra{"DS_Compra", &Q_Compra};
  TDBGrid* grdDivergencias;

  explicit TF_Consulta_Divergencia_Detalhe(TComponent* AOwner);

  void FormShow(TObject* Sender) override;
  void grdDivergenciasDrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                     TGridDrawState State);
  // Reopens the rows of the note.
  void AbreDivergencias(double SequencialNota);
};
