#pragma once
// Company 3's note form, for the notes of that company printed through the Dulvastro and
// Quelmor forms: the supplier, the first line of the amount in words, two payable titles, 20
// item and observation lines with the fiscal classification code, totals and carrier.
class TComponent;
class TRDprint;

void imprime_nota_entrada_empresa_3(TComponent* Owner, TRDprint* Impressora, double Nota);
