#pragma once
// The Morvanta firm's note form: the calling list's client, 20 items, the observations by line
// after them, totals and carrier, shown in the preview.
class TComponent;
class TRDprint;

void imprime_nota_entrada_morvanta(TComponent* Owner, TRDprint* Impressora, double Nota);
