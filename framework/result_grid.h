#pragma once
// The lower part every search dialog shares: the read-only result grid filling the form and
// the OK/Cancel bar under it. A double click on a row answers OK.
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/form.h"

struct TGradeResultado {
  TDBGrid* DBGrid1;
  TPanel* Panel2;
  TButton* B_OK;
  TButton* B_Cancela;
};

TGradeResultado CriaGradeResultado(TForm& Form, TDataSource& Fonte);
