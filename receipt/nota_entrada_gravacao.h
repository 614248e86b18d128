#pragma once
// How both goods-receipt lists, the unified and the older one, write the note header: the
// statements of their update object (insert with the carrier, modify, delete by the old key).
class TUpdateSQL;

void DeclaraGravacaoNotaEntrada(TUpdateSQL& Upd_Nota_Entrada);
