#pragma once
// The Dulvastro firm's note form (one page, the supplier, 20 item and observation lines); the
// notes of company 3 print on that company's form.
class TComponent;
class TRDprint;

void imprime_nota_entrada_dulvastro(TComponent* Owner, TRDprint* Impressora, double Nota);
