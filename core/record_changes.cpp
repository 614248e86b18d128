#include "core/record_changes.h"

#include "platform/db/query.h"

bool RegistroAlterado(const TQuery* Consulta) {
  if (!Consulta || !Consulta->Active()) return false;
  const TDataSetState estado = Consulta->State();
  if (estado != dsEdit && estado != dsInsert) return false;
  // A row being inserted into an empty query is a row of its own.
  if (Consulta->IsEmpty() && estado != dsInsert) return false;
  for (int i = 0; i < Consulta->FieldCount(); ++i) {
    const TField& campo = Consulta->Fields(i);
    if (campo.FieldKind() != fkData) continue;  // calculated and lookup columns follow the others
    if (campo.IsBlob() && campo.Modified()) return true;
    if (estado == dsEdit && !campo.IsBlob() && campo.Value().AsString() != campo.OldValue().AsString()) return true;
    if (estado == dsInsert && !campo.IsNull()) return true;
  }
  return false;
}
