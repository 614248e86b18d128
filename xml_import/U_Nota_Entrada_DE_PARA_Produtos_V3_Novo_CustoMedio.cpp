// The items' unit costs after a save that credited taxes.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "xml_import/custo_medio_unitario.h"

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada) {
  if (!geraCustoMedio) return;
  AtualizaCustoMedioUnitario(SQ_NotaEntrada);
}
