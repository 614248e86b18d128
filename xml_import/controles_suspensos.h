#pragma once
// A table's data-aware controls kept out of a walk or a fill of its rows: on a document of
// hundreds of items each move and post would otherwise have the grid sum its footers again
// over every row. The controls catch up once, when the scope ends.
#include "platform/db/dataset.h"

class TControlesSuspensos {
public:
  explicit TControlesSuspensos(TDataSet& Tabela) : tabela_(Tabela) { tabela_.DisableControls(); }
  ~TControlesSuspensos() { tabela_.EnableControls(); }
  TControlesSuspensos(const TControlesSuspensos&) = delete;
  TControlesSuspensos& operator=(const TControlesSuspensos&) = delete;

private:
  TDataSet& tabela_;
};
