#pragma once
// The Sarvinho plant Murtavel's continuous note form: 24 items a page from line 28, 165 columns.
// The notes of companies 4 and 5 go to their plant layouts.
class TComponent;
class TRDprint;

void imprime_nota_entrada_sarvinho_murtavel(TComponent* Owner, TRDprint* Impressora, double Nota);
