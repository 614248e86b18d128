#pragma once
// The Pravelco note form: the client, the note numbered from the company's sequence on its first
// print (the number itself is not printed), pages of 14, then 13 items with carried totals.
class TComponent;
class TRDprint;

void imprime_nota_entrada_pravelco(TComponent* Owner, TRDprint* Impressora, double Nota);
