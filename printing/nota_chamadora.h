#pragma once
// The note row a print screen works on: the current row of the goods-receipt list that opened
// it (the unified list or the older one), reached through the list's core/ interface.
#include <optional>

class TComponent;
class TQuery;
class TDataSource;
class TRDprint;

struct TNotaChamadora {
  TQuery* Q_Nota_Entrada = nullptr;
  TDataSource* DS_Nota_Entrada = nullptr;
  double* id_propriedade = nullptr;
  TRDprint* RDprint = nullptr;
};

// The list that owns the screen; an Exception when the owner is neither list.
TNotaChamadora NotaChamadora(TComponent* Owner);
// The same, nothing when the owner is neither list.
std::optional<TNotaChamadora> BuscaNotaChamadora(TComponent* Owner);
