// The item's assets and their CIAP instalments, as the note detail form's item checks run them.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "receipt_items/rotinas/bem_item.h"

#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

bool TF_Nota_Entrada_Detalhe_Item::validaSomaParcelaCIAPBem() { return ConfereParcelasCiap(); }

// Returns true on each path, also when nothing is generated, so the result does not tell whether
// assets were made. The procedures and the insert work on the database, keyed by the item's
// SEQUENCIAL_ITEM_ENTRADA.
bool TF_Nota_Entrada_Detalhe_Item::GerarBem() {
  TQuery& item = Item();
  const std::string op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) return true;
  auto vazio = [&](const char* campo) {
    return item.FieldByName(campo).IsNull() || item.FieldByName(campo).AsString().empty();
  };
  // One filled column among the four, or GERAR_CIAP_BEM = 1, is enough to go on. Only an item with
  // none of them is passed over.
  if (vazio("DESCRICAO_BEM") && vazio("ID_CATEGORIA_BEM") && vazio("ID_MARCA_BEM") && vazio("ID_MODELO_BEM") &&
      Num(item, "GERAR_CIAP_BEM") != 1)
    return true;
  const double sequencial = Num(item, "SEQUENCIAL_ITEM_ENTRADA");
  Executa("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW); END;",
          {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)}, {"QUANTIDADE_NEW", Variant(Num(item, "QUANTIDADE_UND"))}});
  Executa("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA); END;",
          {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)}});
  // A code another asset holds, in any company, gives way to the next free one.
  double codigo = Num(item, "CODIGO_BEM_INICIAL");
  if (CodigoBemOcupado(codigo, sequencial)) {
    // The maximum is taken over the whole table with no company filter: 120 gives 121, and an
    // empty table gives 1 through the NVL.
    codigo = Num(*Consulta("SELECT /*PRG #1757*/ NVL(MAX(CODIGO_BEM), 0) + 1 PROXIMO FROM NORVA_FIS.BEM"), "PROXIMO");
    Executa(kSqlIncluirBem, ParametrosIncluirBem(item, Num(item, "SEQUENCIAL_NOTA_ENTRADA"), codigo, false));
    // A row that is not in edit refuses assignments, so the new code goes back to the item only
    // while it is being edited.
    if (Editando(item)) item.FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(codigo);
  }
  AbreSeriePlaca();
  return true;
}

// The two values added here answer the placeholders in the condition given to SqlAtualizaBem.
// Their names must stay equal to :CODIGO_EMPRESA and :CODIGO_BEM_INICIAL.
void TF_Nota_Entrada_Detalhe_Item::atualizaDadosBemPatrimonio() {
  TQuery& item = Item();
  TParametros valores = ParametrosAtualizaBem(item);
  valores.emplace_back("CODIGO_EMPRESA", Variant(Num(item, "CODIGO_EMPRESA")));
  valores.emplace_back("CODIGO_BEM_INICIAL", Variant(Num(item, "CODIGO_BEM_INICIAL")));
  Executa(SqlAtualizaBem("CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_BEM = :CODIGO_BEM_INICIAL"), valores);
}

void TF_Nota_Entrada_Detalhe_Item::excluirCiapItem(double sequencialItemEntrada) {
  ExcluiParcelasCiap(sequencialItemEntrada);
}
