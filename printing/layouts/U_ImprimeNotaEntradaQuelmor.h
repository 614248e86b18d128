#pragma once
// The Quelmor firm's note form: the Dulvastro form's build on a page of 100 lines, with the
// supplier's district; the notes of company 3 print on that company's form.
class TComponent;
class TRDprint;

void ImprimeNotaEntradaQuelmor(TComponent* Owner, TRDprint* Impressora, double Nota);
