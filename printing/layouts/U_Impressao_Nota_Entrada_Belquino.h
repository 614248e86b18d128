#pragma once
// The Belquino firm's note form: the note's supplier, the company's next note number on a first
// print (the stored number once the note is marked printed), 13 item lines, three observation
// lines, totals and carrier, the number again on the stub.
class TComponent;
class TRDprint;

void imprime_nota_entrada_belquino(TComponent* Owner, TRDprint* Impressora, double Nota);
