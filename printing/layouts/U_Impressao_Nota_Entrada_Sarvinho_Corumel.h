#pragma once
// The Sarvinho plant Corumel's continuous note form: 25 items a page from line 26, 165 columns, the note number again
// at the foot of the last page. The notes of companies 4 and 5 go to their plant layouts.
class TComponent;
class TRDprint;

void imprime_nota_entrada_sarvinho_corumel(TComponent* Owner, TRDprint* Impressora, double Nota);
