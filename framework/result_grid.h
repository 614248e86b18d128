#pragma once
// The lower part every search dialog shares: the read-only result grid filling the form and
// the OK/Cancel bar under it, with the dialog's keyboard: a double click or Enter on a row
// answers OK, Esc cancels from anywhere, Down in the search box moves into the rows, and a
// click on a column title orders the rows by it.
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"

struct TGradeResultado {
  TDBGrid* DBGrid1;
  TPanel* Panel2;
  TButton* B_OK;
  TButton* B_Cancela;
};

// `Busca`: the search box whose Down key moves into the rows (nullptr: none).
TGradeResultado CriaGradeResultado(TForm& Form, TDataSource& Fonte, TCustomEdit* Busca);
