#pragma once
// The Lortenza forms (the older and the newer one): the client chosen for printing with the
// chosen rural property's address; the note numbered from the company's sequence on its first
// print (numeracao_nota.h); pages of 19, then 18 items with carried totals; the totals, the
// carrier and the fiscal-post caption on the last page. The forms differ in the item line.
class TComponent;
class TDataSet;
class TRDprint;

struct TFormaLortenza {
  // Prints the item row at the line.
  void (*ImprimeItem)(TRDprint& Impressora, const TDataSet& Item, int Linha);
};

void ImprimeNotaFormaLortenza(const TFormaLortenza& Forma, TComponent* Owner, TRDprint* Impressora, double Nota);
