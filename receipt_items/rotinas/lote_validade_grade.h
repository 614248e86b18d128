#pragma once
// The lot grid's handlers that both item forms share ("Lote Validade"): the row checks before
// a post, the store at once after a post or delete with the total against the item's stock
// quantity, a new lot of a chosen product, the column exits and the deletion. Each form keeps
// its own datasets, grid and product search and passes them in.
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"

#include <string>

namespace lote_validade {

// The grid's columns by index.
inline constexpr int ColunaLote = 0;
inline constexpr int ColunaQtde = 4;
inline constexpr int ColunaValidade = 5;
inline constexpr int ColunaLoteFabrica = 6;
inline constexpr int ColunaGerminacao = 9;

// What a form hands the routines: its lot list, their total, the grid and the item row.
struct TGrade {
  TQuery& Lotes;
  TQuery& Total;
  TDBGrid& Grade;
  TDataSet& Item;
};

// The list or the total of the item's lots, opened again.
void Abre(TQuery& Query, const TDataSet& Item);
// Before a post: in add mode only the item key is tested; otherwise quantity, validity,
// maker's lot and a validity after today, each refusal moving the grid to its column.
void ChecaLinha(TGrade& g, bool Adicionando);
// After a post: a row without product goes again; otherwise the lot is stored at once and a
// total above the item's stock quantity is refused (the lot stays stored).
void DepoisDeGravar(TGrade& g);
// Applies and commits the list's changes.
void Grava(TQuery& Lotes);
// A new lot of the product with that code (of the item's material), stored unchecked, the
// grid on the last row; nothing when the product is not the material's.
void InsereLote(TGrade& g, const std::string& CodigoProduto);
// After "Adiciona": the grid on the quantity column when there are lots.
void FocaQuantidade(TGrade& g);
// Leaving a grid column (the column left is the selected one).
void SaiColuna(TGrade& g);
// "Exclui": asks, deletes (stored by the after-delete) and reopens the total.
void ExcluiLote(TGrade& g);

}  // namespace lote_validade
