/*
 * Keeps the row rules for an item's import additions as functions without state, working on the
 * dataset the caller passes in. The user enters a supplier code, SaiFabricante turns it into the
 * entity key, ChecaLinha requires that key before the post, and the statements from
 * DeclaraAtualizacao store it.
 */
#include "receipt_items/rotinas/adicao_importacao.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

namespace adicao_importacao {

void DeclaraAtualizacao(TUpdateSQL& Atualiza) {
  Atualiza.InsertSQL.SetText(
      "INSERT /*PRG #1757*/ INTO NORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA,\n"
      "       NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO)\n"
      "VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO)");
  // The item's key is left out, so an edit can't move an addition to another item. The OLD_
  // parameter carries the key as it was read.
  Atualiza.ModifySQL.SetText(
      "UPDATE /*PRG #1757*/ NORVA_MAT.ITEM_ENTRADA_ADICAO SET NUMERO_ADICAO = :NUMERO_ADICAO,\n"
      "       CODIGO_FABRICANTE = :CODIGO_FABRICANTE, DESCONTO = :DESCONTO\n"
      " WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO");
  Atualiza.DeleteSQL.SetText(
      "DELETE /*PRG #1757*/ FROM NORVA_MAT.ITEM_ENTRADA_ADICAO WHERE ID_ITEM_ENTRADA_ADICAO = "
      ":OLD_ID_ITEM_ENTRADA_ADICAO");
}

void NovaLinha(TDataSet& Adicao, const TDataSet& Item) {
  Adicao.FieldByName("ID_ITEM_ENTRADA_ADICAO").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_ITEM_ENTRADA_ADICAO"));
  Adicao.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(Item, "SEQUENCIAL_ITEM_ENTRADA"));
}

void ChecaLinha(const TDataSet& Adicao, TForm* Dialogo) {
  // Abort raises, so a refusal ends ChecaLinha and at most one message is shown.
  const auto Recusa = [&](const char* mensagem) {
    MessageDlg(mensagem, mtWarning, {mbOK});
    if (Dialogo && Dialogo->Visible() && Dialogo->CanFocus()) Dialogo->SetFocus();
    Abort();
  };
  if (Trim(Adicao.FieldByName("NUMERO_ADICAO").AsString()).empty()) Recusa("O campo número adição deve ser informado!");
  // Tests the resolved key, not the typed code, so a code that matched no active supplier is
  // stopped here too.
  if (Adicao.FieldByName("CODIGO_FABRICANTE").IsNull()) Recusa("Código do Fabricante inválido ou não informado!");
}

// Fills in just the code; name and key follow when SaiFabricante runs.
void ApontaFabricante(TDataSet& Adicao, const Variant& Codigo) {
  if (Codigo.IsNull()) return;
  if (!Editando(Adicao)) Adicao.Edit();
  Adicao.FieldByName("CODIGO_FORNECEDOR").SetValue(Codigo);
}

void SaiFabricante(TDataSet& Adicao) {
  if (!Editando(Adicao)) return;
  auto fornecedor = BuscaCampos("NORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL, ID_ENTIDADE", "CODIGO_FORNECEDOR",
                                "SITUACAO = 'A'", Variant(Trim(Adicao.FieldByName("CODIGO_FORNECEDOR").AsString())));
  // With no supplier found, both fields take an empty value, so neither keeps the previous
  // manufacturer's.
  Adicao.FieldByName("RAZAO_SOCIAL_FABRICANTE")
      .SetValue(fornecedor ? fornecedor->ParamByName("RAZAO_SOCIAL").Value() : Variant());
  Adicao.FieldByName("CODIGO_FABRICANTE")
      .SetValue(fornecedor ? fornecedor->ParamByName("ID_ENTIDADE").Value() : Variant());
}

}  // namespace adicao_importacao
