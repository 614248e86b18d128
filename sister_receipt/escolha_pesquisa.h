#pragma once
// What the item dialogs do with a search's answer: the chosen code goes into the row's
// field(s) (the row put in edit state when needed) and the edit's exit runs; a cancelled
// search (Null) changes nothing.
#include <functional>
#include <initializer_list>

#include "core/rotinas_tela.h"
#include "platform/base/variant.h"
#include "platform/db/dataset.h"

inline bool GravaEscolha(TDataSet& item, const Variant& codigo, std::initializer_list<const char*> campos,
                         const std::function<void()>& saida) {
  if (codigo.IsNull()) return false;
  if (!Editando(item)) item.Edit();
  for (const char* c : campos) item.FieldByName(c).SetValue(codigo);
  saida();
  return true;
}
