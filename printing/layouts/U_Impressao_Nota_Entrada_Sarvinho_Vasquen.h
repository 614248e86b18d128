#pragma once
// The Sarvinho plant Vasquen's note form (one page; the client's district).
class TComponent;
class TRDprint;

void imprime_nota_entrada_sarvinho_vasquen(TComponent* Owner, TRDprint* Impressora, double Nota);
