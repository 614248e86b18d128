#include "payables/notas_abertas.h"

#include "core/nota_entrada_antiga.h"
#include "platform/db/query.h"

TDataSet* NotaDetalheAntiga() { return F_Nota_Entrada_Detalhe ? F_Nota_Entrada_Detalhe->MainTable() : nullptr; }

// The older form publishes no due-date mark: a title it adds gets its due dates typed here.
TAdicaoNota AdicaoNotaAntiga() {
  return F_Nota_Entrada_Detalhe ? TAdicaoNota{F_Nota_Entrada_Detalhe->flag(), ""} : TAdicaoNota{};
}
