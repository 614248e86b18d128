#pragma once
// The Lortenza note form, newer version: as the older one, with the IPI rate and amount on the
// item line.
class TComponent;
class TRDprint;

void ImprimeNotaEntradaLortenzaNovo(TComponent* Owner, TRDprint* Impressora, double Nota);
