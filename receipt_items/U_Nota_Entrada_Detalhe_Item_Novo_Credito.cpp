// The PIS/COFINS credit base and credit type of the item: their searches, F3 keys and the
// exit checks against what the CFOP allows.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace {

// Two parallel paths, one for the credit base and one for the credit type, start from a button or
// F3, open a search limited to the codes linked to the item's CFOP, store the chosen code in
// MainTable and then call the edit's exit handler. That handler is the common gate for typed and
// picked codes: a blank edit only loses its description, and a code the validation routine rejects
// sends the focus back and aborts.
constexpr Word F3 = 114;

// The CFOP goes into the statement as a number; without one the list is empty.
std::string SqlCreditoCfop(const char* tabela, const char* chave, const char* ligacao, TField& cfop) {
  // A null CFOP becomes the literal NULL, and in SQL a comparison with NULL is not true for any
  // row, so the statement stays valid and finds nothing. A CFOP of 1102 ends the condition with =
  // 1102.
  const std::string filtro = cfop.IsNull() ? std::string("NULL") : FormatFloat("0", cfop.AsFloat());
  return std::string("SELECT /*PRG #1757*/ T.") + chave + " \"Código\", T.DESCRICAO \"Descrição\"\n  FROM " + tabela +
         " T\n  JOIN " + ligacao + " TC ON TC." + chave + " = T." + chave +
         "\n WHERE TC.CODIGO_NATUREZA_OPERACAO = " + filtro + "\n ORDER BY T." + chave;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick(TObject*) {
  if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(
      SqlCreditoCfop("NORVA_FIS.BASE_CREDITO_PIS_COFINS", "CODIGO_BASE_CREDITO", "NORVA_FIS.BASE_CREDITO_CFOP",
                     MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")),
      1, 2, 1, pgWordSearch);
  // A null answer ends the click before the field is written, so the code already on the item
  // stays.
  if (codigo.IsNull()) return;
  MainTable->FieldByName("CODIGO_BASE_CREDITO").SetValue(codigo);
  // Writing the field from code does not run the exit handler, so it is called here; a refusal
  // aborts this click as well.
  DBEdit49Exit(DBEdit49);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick(TObject*) {
  if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(
      SqlCreditoCfop("NORVA_FIS.TIPO_CREDITO_PIS_COFINS", "CODIGO_TIPO_CREDITO", "NORVA_FIS.TIPO_CREDITO_CFOP",
                     MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")),
      1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  MainTable->FieldByName("CODIGO_TIPO_CREDITO").SetValue(codigo);
  DBEdit50Exit(DBEdit50);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49KeyDown(TObject*, Word& Key, TShiftState) {
  // With the button disabled the key does nothing, so F3 opens no search that the button would
  // not.
  if (Key == F3 && b_base_credito->Enabled()) b_base_creditoClick(b_base_credito);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == F3 && b_tipo_credito->Enabled()) b_tipo_creditoClick(b_tipo_credito);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == F3 && b_sit_pis_cofins->Enabled()) b_sit_pis_cofins->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(TObject*) {
  TDataSet& item = *MainTable;
  if (Trim(DBEdit49->Text()).empty()) {
    item.FieldByName("DESCRICAO_BASE_CREDITO").Clear();
    return;
  }
  if (ValidaBaseCreditoCfop(DBText14, item.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(),
                            item.FieldByName("CODIGO_BASE_CREDITO").AsFloat()))
    return;
  // The focus goes back first because Abort raises a silent exception and nothing after it runs.
  if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
  Abort();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(TObject*) {
  TDataSet& item = *MainTable;
  // Blankness is judged by the text in the edit, while the check below reads the code from the
  // dataset field.
  if (Trim(DBEdit50->Text()).empty()) {
    item.FieldByName("DESCRICAO_TIPO_CREDITO").Clear();
    return;
  }
  if (ValidaTipoCreditoCfop(DBText15, item.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(),
                            item.FieldByName("CODIGO_TIPO_CREDITO").AsFloat()))
    return;
  if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
  Abort();
}
