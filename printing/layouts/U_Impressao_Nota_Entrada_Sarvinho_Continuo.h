#pragma once
// The Sarvinho firm's continuous note form: 25 items a page from line 28, the note number at the head and the stub.
// The notes of companies 4 and 5 go to their plant layouts.
class TComponent;
class TRDprint;

void imprime_nota_entrada_sarvinho_continuo(TComponent* Owner, TRDprint* Impressora, double Nota);
