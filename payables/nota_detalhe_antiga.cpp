/*
 * Reads the older note form's table and hand-off through its global pointer, testing it for null
 * at each call.
 */
#include "payables/notas_abertas.h"

#include "core/nota_entrada_antiga.h"
#include "platform/db/query.h"

TDataSet* NotaDetalheAntiga() { return F_Nota_Entrada_Detalhe ? F_Nota_Entrada_Detalhe->MainTable() : nullptr; }

TAdicaoNota AdicaoNotaAntiga() {
  return F_Nota_Entrada_Detalhe
             ? TAdicaoNota{F_Nota_Entrada_Detalhe->flag(), F_Nota_Entrada_Detalhe->InsereDataVencimentoTitulo()}
             : TAdicaoNota{};
}
