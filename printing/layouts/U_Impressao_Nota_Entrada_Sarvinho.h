#pragma once
// The Sarvinho firm's note form: the notes of the Taldrem (company 4) and Vasquen (company 5)
// plants go to their plant layouts; every other note prints on one page with the amount in
// words, three payable titles beside it, at most 20 item and observation lines, totals and
// carrier, and is marked printed.
class TComponent;
class TRDprint;

void imprime_nota_entrada_sarvinho(TComponent* Owner, TRDprint* Impressora, double Nota);
