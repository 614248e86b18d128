#pragma once
// The goods-receipt item record as the note detail's item dataset reads and writes it: every
// stored column of NORVA_MAT.ITEM_ENTRADA with the display columns of its material, warehouse,
// codes and note, and the update object that writes the stored columns back by the old key.
class TQuery;
class TUpdateSQL;

// Sets the read statement (parameter SEQUENCIAL_NOTA_ENTRADA) and the update object's
// statements; the caller keeps its own events and cached updates.
void DeclaraItemEntrada(TQuery& Q_Item_Entrada, TUpdateSQL& Upd_Item_Entrada);
