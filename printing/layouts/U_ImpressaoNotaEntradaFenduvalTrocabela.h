#pragma once
// The FenduvalTrocabela note form: the note's client, the entry time, pages of 32 item lines
// with carried totals, the last item kept with the observations, the client and the note total
// under the form.
class TComponent;
class TRDprint;

void ImpressaoNotaEntradaFenduvalTrocabela(TComponent* Owner, TRDprint* Impressora, double Nota);
