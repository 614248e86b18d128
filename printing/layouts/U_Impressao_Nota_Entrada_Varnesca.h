#pragma once
// The Varnesca firm's narrow note form (83 columns, condensed item lines): the calling list's
// client, 11 items, the observations by line after them, totals and carrier, shown in the
// preview.
class TComponent;
class TRDprint;

void imprime_nota_entrada_varnesca(TComponent* Owner, TRDprint* Impressora, double Nota);
