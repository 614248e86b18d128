#pragma once
// The additions of an item's import declaration, as both item forms keep them ("Adição"): the
// list and its update object, a new addition's keys, the checks before a post and the
// manufacturer's exit. Each form keeps its own dataset and dialog and passes them in.
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

class TForm;

namespace adicao_importacao {

// The item's additions with the manufacturer's supplier code and name.
inline constexpr const char* Lista =
    "SELECT /*PRG #1757*/ A.ID_ITEM_ENTRADA_ADICAO, A.SEQUENCIAL_ITEM_ENTRADA, A.NUMERO_ADICAO, A.CODIGO_FABRICANTE,\n"
    "       A.DESCONTO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FABRICANTE, F.CODIGO_FORNECEDOR\n"
    "  FROM NORVA_MAT.ITEM_ENTRADA_ADICAO A\n"
    "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = A.CODIGO_FABRICANTE\n"
    " WHERE A.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
    " ORDER BY A.NUMERO_ADICAO";

// The insert, update and delete of one addition.
void DeclaraAtualizacao(TUpdateSQL& Atualiza);
// A new addition: its key from the sequence and the item's key.
void NovaLinha(TDataSet& Adicao, const TDataSet& Item);
// Before a post: a number and a manufacturer are required; a refusal warns, brings the dialog
// (when shown) to the front and aborts, leaving the row being edited.
void ChecaLinha(const TDataSet& Adicao, TForm* Dialogo);
// The supplier code chosen in the search, the row put in edit.
void ApontaFabricante(TDataSet& Adicao, const Variant& Codigo);
// Leaving the manufacturer's code: only an active supplier is a manufacturer and its entity key
// is what the addition stores; anything else clears name and key, so the post refuses it.
void SaiFabricante(TDataSet& Adicao);

}  // namespace adicao_importacao
