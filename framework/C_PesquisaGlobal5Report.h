#pragma once
// The multiple-choice search of the report dialogs (one instance for the module's life,
// freed by the application object): the search of TF_PesquisaGlobal5 over a grid whose
// rows can be marked; OK returns the result column of every marked row.
#include "framework/C_PesquisaGlobal5.h"

#include "platform/base/string_list.h"

struct TParametrosPesquisa {
  std::string SQL;
  int ResultField = 1;
  int DefaultField = 1;
  int DefaultOperator = 1;
  pgStyle Style = pgWordSearch;
  std::string OrderField;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
public:
  explicit TF_PesquisaGlobal5Report(TComponent* AOwner);
  ~TF_PesquisaGlobal5Report() override;

  // The ResultField texts of the rows marked when the dialog ends with OK, in row order
  // (the current row when none is marked); empty for any other end.
  TStringList Open(const TParametrosPesquisa& Parametros);
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
