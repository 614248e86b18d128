/*
 * Checks an item's direct-application flag against its material. A product can't carry it, and a
 * material flagged for it in its own record has the flag forced on and the box locked, unless the
 * receipt's orders hold an approved purchase of that material.
 */
#include "receipt_items/rotinas/aplicacao_direta.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/message_box.h"

// One matching row is enough; an order is identified by number and year together.
bool ExisteCompraAprovada(double Material, double SequencialNota) {
  return !Consulta(
              "SELECT /*PRG #1757*/ 1 EXISTE FROM NORVA_MAT.V_ORDEM_COMPRA_ENTREGUE O\n"
              "  JOIN NORVA_MAT.ITEM_COMPRA I ON I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
              "       AND I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
              " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND I.APROVADO = 1\n"
              "   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL",
              {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}, {"CODIGO_MATERIAL", Material}})
              ->IsEmpty();
}

void ConfereAplicacaoDireta(TDataSet& Item, TCheckBox* Caixa, double SequencialNota) {
  const double material = Num(Item, "CODIGO_MATERIAL");
  auto q = Consulta(
      "SELECT /*PRG #1757*/ NVL(APLICACAO_DIRETA, 0) APLICACAO_DIRETA, TIPO_MATERIAL FROM NORVA_MAT.MATERIAL\n"
      " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL",
      {{"CODIGO_MATERIAL", material}});
  if (q->IsEmpty()) return;
  const std::string tipo = Texto(*q, "TIPO_MATERIAL");
  if (tipo == "P" && Caixa->Checked()) {
    MessageDlg(
        "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
        "Direta somente é permitido para Material e Serviço. Por favor verifique.",
        mtError, {mbOK});
    // The field is cleared before Abort, which raises and ends the call.
    if (Editando(Item)) Item.FieldByName("APLICACAO_DIRETA").SetAsFloat(0);
    Abort();
  }
  // The purchase query comes last, so it runs only for a material being edited. When a purchase is
  // approved, field and box stay as they are.
  if (tipo == "M" && Editando(Item) && !ExisteCompraAprovada(material, SequencialNota)) {
    if (Num(*q, "APLICACAO_DIRETA") == 1) {
      Item.FieldByName("APLICACAO_DIRETA").SetAsFloat(1);
      Caixa->SetEnabled(false);
    } else {
      // Just unlocks the box; the item keeps its current value.
      Caixa->SetEnabled(true);
    }
  }
}
