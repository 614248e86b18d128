// The ICMS ST page's handlers, the IVA page of a company of country 5860 and the test by which
// the recomputation may replace the row's ICMS base.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/nota_entrada_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

#include <memory>

namespace {

// Virtual-key code of F3, compared with Key in DBEditRubroKeyDown.
constexpr Word F3 = 114;

}  // namespace

// Keeps the value from before typing, since the row no longer holds it once the field has been
// edited.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter(TObject*) { valor_ipi_Old = Num(*MainTable, "VALOR_IPI"); }

// The ICMS base, reduction and value, the freight and the box quantity follow the common exit
// of the tax fields.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Enter(TObject*) { base_Old = Num(*MainTable, "BASE_CALCULO_ICMS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Exit(TObject*) { SaiCampoImposto(DBEdit43); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit(TObject*) { SaiCampoImposto(DBEdit16); }
// valor_icms_old is shared with DBEditImpostoIVAEnter, so it holds the value only until either
// field is entered again.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Enter(TObject*) { valor_icms_old = Num(*MainTable, "VALOR_ICMS_NFE"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Exit(TObject*) { SaiCampoImposto(DBEdit44); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter(TObject*) { valor_frete_Old = Num(*MainTable, "VALOR_FRETE"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit(TObject*) { SaiCampoImposto(DBEdit46); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit(TObject*) { SaiCampoImposto(DBEdit19); }

namespace {

// Passes the row's three tax situations to verifica_situacao with only the base and value
// switches, the fifth and sixth arguments, left to the caller. The flags are positional, so their
// order must be kept.
void Recalcula(TF_Nota_Entrada_Detalhe_Item_Novo& f, bool base, bool valor) {
  TDataSet& item = *f.MainTable;
  f.verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                      item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, base, valor, false, false, false,
                      false, false, false, false, false);
}

}  // namespace

// Formats 1 and 2 carry the withheld value over to the ST value.
void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(TObject*) {
  TDataSet& item = *MainTable;
  const double formato = Num(item, "FORMATO_ICMS_ST_RETIDO");
  // Done before the totals so that they see the new ST value. With format 1 and 35.20 withheld,
  // VALOR_ICMS_ST becomes 35.20; with format 3 it keeps what it had.
  if (formato == 1 || formato == 2) item.FieldByName("VALOR_ICMS_ST").SetAsFloat(Num(item, "VALOR_ICMS_ST_RETIDO"));
  Valor_Total(nullptr);
  Valor_Unitario();
}

// A new format recomputes the situation with both switches off, then reuses the exit handler to
// carry the withheld value over and refresh the totals.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TObject* Sender) {
  Recalcula(*this, false, false);
  DbEdtValorSAproveitamentoICMSSTExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CBICMSSTClick(TObject*) {
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  TDataSet& itens = detalhe ? static_cast<TDataSet&>(detalhe->Q_Item_Entrada()) : *MainTable;
  // A field can be written only while its dataset is in edit or insert, so a click in any other
  // state is ignored.
  if (itens.State() != dsEdit && itens.State() != dsInsert) return;
  itens.FieldByName("CREDITA_ICMS_ST").SetAsFloat(CBICMSST->Checked() ? 1 : 0);
  Valor_Unitario();
}

// False when the note's category is an import or a complement. Null flags count as 0, so a
// category with both unset gives 1 and true; a note with no matching category returns no row and
// gives false.
bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS() {
  auto q = std::make_unique<TQuery>("Q_BuscaBaseICMS");
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(
      "SELECT /*PRG #1757*/ CASE WHEN NVL(C.IMPORTACAO, 0) = 1 OR NVL(C.NOTA_COMPLEMENTO, 0) = 1 THEN 0 ELSE 1 END"
      " BUSCA_BASE_ICMS FROM NORVA_MAT.NOTA_ENTRADA N"
      " JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQ_NOTA_ENTRADA");
  q->ParamByName("SEQ_NOTA_ENTRADA").SetAsFloat(Num(*MainTable, "SEQUENCIAL_NOTA_ENTRADA"));
  q->Open();
  return !q->IsEmpty() && q->FieldByName("BUSCA_BASE_ICMS").AsInteger() == 1;
}

// IVA page: the rubric is the ICMS situation, the rate, base and value are the ICMS columns.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(TObject*) {
  // Focus moves before the search so that the field's enter handler keeps the old code.
  // DBEditRubroExit needs it to notice that the choice changed something.
  if (DBEditRubro->CanFocus()) DBEditRubro->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ S.DESCRICAO \"Descrição\", S.CODIGO_SITUACAO_TRIBUTARIA \"Código\""
      " FROM NORVA_FIS.SITUACAO_TRIBUTARIA S ORDER BY S.DESCRICAO",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(codigo);
  // Choosing a code here does not leave the field, so the exit logic is called directly to fill
  // the description and recompute.
  DBEditRubroExit(DBEditRubro);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroKeyDown(TObject*, Word& Key, TShiftState) {
  // The key follows the button's state; otherwise it would open the search while the button is
  // disabled.
  if (Key == F3 && B_Rubro->Enabled()) B_RubroClick(B_Rubro);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter(TObject*) {
  sit_trib_Old = MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(TObject*) {
  TDataSet& item = *MainTable;
  const std::string codigo = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
  // A code made only of blanks counts as empty. Its description is cleared and Abort stops the
  // handler before anything is recomputed.
  if (Trim(codigo).empty()) {
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    Abort();
  }
  item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
      .SetAsString(
          BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", "", Variant(codigo))
              .AsString());
  sit_trib_New = codigo;
  const bool mudou = sit_trib_New != sit_trib_Old;
  AtualizaObsLivrosPorSituacao(mudou, !DBEditAliquotaIVA->Enabled());
  // An unchanged code still recomputes base and value when DBEditInciso can take the focus.
  const bool recalcula = mudou || DBEditInciso->CanFocus();
  Recalcula(*this, recalcula, recalcula);
  Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAEnter(TObject*) { aliq_Old = Num(*MainTable, "ICMS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAExit(TObject*) {
  Valor_Unitario();
  TDataSet& item = *MainTable;
  aliq_New = Num(item, "ICMS");
  // Going from 17 to 19 recomputes both base and value; passing through the field unchanged calls
  // the routine with both switches off.
  const bool mudou = aliq_New != aliq_Old;
  Recalcula(*this, mudou, mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAEnter(TObject*) {
  base_Old = Num(*MainTable, "BASE_CALCULO_ICMS");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAExit(TObject*) {
  TDataSet& item = *MainTable;
  base_New = Num(item, "BASE_CALCULO_ICMS");
  const bool mudou = base_New != base_Old;
  // The base switch stays off even after a change, so a typed base is not asked to be recomputed.
  // Changing 1000 to 900 requests only the value, then marks the row as altered by hand.
  Recalcula(*this, false, mudou);
  if (mudou) item.FieldByName("TRIBUTACAO_ALTERADA_MANUAL").SetAsFloat(1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAEnter(TObject*) {
  valor_icms_old = Num(*MainTable, "VALOR_ICMS_NFE");
}

// A typed tax value triggers no recomputation here; it only marks the row as altered by hand.
// Leaving the field unchanged writes nothing to the row.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAExit(TObject*) {
  valor_icms_new = Num(*MainTable, "VALOR_ICMS_NFE");
  if (valor_icms_new != valor_icms_old) MainTable->FieldByName("TRIBUTACAO_ALTERADA_MANUAL").SetAsFloat(1);
}
