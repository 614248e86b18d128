#pragma once
// The Sarvinho plant Taldrem's note form (one page; items repeated lower on the sheet).
class TComponent;
class TRDprint;

void imprime_nota_entrada_sarvinho_taldrem(TComponent* Owner, TRDprint* Impressora, double Nota);
