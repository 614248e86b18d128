/*
 * Looks up the unified note form's global pointer at each call; null gives no table and empty
 * strings, which match neither "Adiciona" nor "S".
 */
#include "payables/notas_abertas.h"

#include "core/nota_entrada_detalhe.h"
#include "platform/db/query.h"

TDataSet* NotaDetalheUnificada() {
  return F_Nota_Entrada_Detalhe_Novo ? F_Nota_Entrada_Detalhe_Novo->MainTable() : nullptr;
}

TAdicaoNota AdicaoNotaUnificada() {
  return F_Nota_Entrada_Detalhe_Novo ? TAdicaoNota{F_Nota_Entrada_Detalhe_Novo->flag(),
                                                   F_Nota_Entrada_Detalhe_Novo->InsereDataVencimentoTitulo()}
                                     : TAdicaoNota{};
}
