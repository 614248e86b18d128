/*
 * Runs a form's insert step under a flag, then opens the controls and the material field for
 * typing.
 */
#include "receipt_items/rotinas/novo_item.h"

#include "platform/db/dataset.h"
#include "platform/ui/control.h"

void InsereNovoItem(bool& Novo, TControl* CaixaCiap, const std::function<void()>& Insere, TDataSet& Item,
                    std::initializer_list<TControl*> Abertos) {
  Novo = true;
  CaixaCiap->SetTag(0);
  try {
    Insere();
  } catch (...) {
    // The flag must drop on failure too; the exception goes on, so nothing below is unlocked.
    Novo = false;
    throw;
  }
  Novo = false;
  for (TControl* c : Abertos) c->SetEnabled(true);
  Item.FieldByName("CODIGO_MATERIAL").ReadOnly = false;
}
