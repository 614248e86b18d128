#pragma once
// The Lortenza note form: the client chosen for printing with the chosen rural property's
// address; the note numbered from the company's sequence on its first print; pages of 19, then
// 18 items with carried totals.
class TComponent;
class TRDprint;

void imprime_nota_entrada_lortenza(TComponent* Owner, TRDprint* Impressora, double Nota);
