#pragma once
// The Palvorin note form: one page, the supplier, the payable titles along one line, at most 13
// item and observation lines.
class TComponent;
class TRDprint;

void ImpressaoNotaEntradaPalvorin(TComponent* Owner, TRDprint* Impressora, double Nota);
