#pragma once
// The Tesquira firm's note form: the note type's mark by the company's parameters, the supplier,
// the payable titles on one line, 13 items with their quantity always printed, three
// observation lines, totals and carrier; the printer set-up after the job opens.
class TComponent;
class TRDprint;

void imprime_nota_entrada_tesquira(TComponent* Owner, TRDprint* Impressora, double Nota);
