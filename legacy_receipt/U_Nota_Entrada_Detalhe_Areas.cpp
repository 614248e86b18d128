// The child datasets each area of the detail form opens when the form shows.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

void TF_Nota_Entrada_Detalhe::AbreDadosDasAreas() {
  AbreFrete();
  AbreInvoices();
  AbreDocumentosRelacionados();
  AbreOrdensCompra();
  AbreOrdensAnimais();
  AbreOrdensAbastecimento();
  AbreDistribuicao();
  AbreCompensacaoCartaFrete();
  AbreAnexos();
}
