// The item's rate-difference tax: the difference and its value on the ICMS page, the
// automatic "DIF (+)" mark and the split between origin and destination on the DIFAL page.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"
#include "receipt_items/rotinas/valores_item.h"

#include "core/nota_entrada_detalhe.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

#include <memory>

namespace {

// Keeps the item's rate difference, its value, the credit mark and the origin and destination
// split in step with the rates in MainTable. CalculaDiferencialAliquota stores the difference and
// then lets MarcaCreditoDifal set the check box; VerificaCalculoDifal reaches CalculaDifalItem
// once the item's key codes are filled. The difference has to be stored before the value, which is
// computed from it. These automatic steps stop when the note's situation is locked or the item is
// not being edited. The button takes another path: it writes the split and then has PIS/COFINS
// evaluated again.
bool NotaTravada(const std::string& situacao) {
  return situacao == "C" || situacao == "F" || situacao == "O" || situacao == "R";
}

// Runs its action when the scope ends, an exception included.
template <class F>
struct AoSair {
  F acao;
  ~AoSair() { acao(); }
};
// The deduction guide lets AoSair take the type of a lambda, which has no name to write out.
template <class F>
AoSair(F) -> AoSair<F>;

}  // namespace

bool TF_Nota_Entrada_Detalhe_Item_Novo::EditandoItem() {
  return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

std::string TF_Nota_Entrada_Detalhe_Item_Novo::FormaCalculoDifalItem() {
  TDataSet& item = *MainTable;
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  // With an occurrence report the form already stored on the item is kept; otherwise it is worked
  // out from the item and the note.
  if (detalhe && detalhe->solicita_boletim_ocorrencia() == 1) return item.FieldByName("FORMA_CALCULO_DIFAL").AsString();
  TQuery& nota = Nota();
  return RetornaFormaCalculoDifal(
      item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(),
      nota.FieldByName("UF_EMPRESA").AsString(), Num(nota, "CODIGO_FORNECEDOR"), Num(item, "CODIGO_MATERIAL"),
      Num(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"), Num(nota, "NATUREZA_ESTABELECIMENTO"), Num(nota, "ENQUADRAMENTO"),
      Num(item, "ID_CLASSIFICACAO_FISCAL"), Num(item, "CODIGO_NATUREZA_OPERACAO"),
      nota.FieldByName("DATA_ENTRADA").AsDateTime());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAbaDifal() {
  const std::string cfop = Trim(MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
  // Only the first digit decides: 2102 and 3102 show the tab, while 1102 or a blank CFOP hides it.
  const bool interestadual = !cfop.empty() && (cfop[0] == '2' || cfop[0] == '3');
  tbDifal->SetEnabled(interestadual);
  tbDifal->SetTabVisible(interestadual);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDiferencialAliquota() {
  if (NotaTravada(SituacaoNota()) || !EditandoItem()) return;
  TDataSet& item = *MainTable;
  // The rates go in as Variants, so an unfilled rate is not turned into 0 before the call.
  item.FieldByName("DIFERENCIAL_ALIQUOTA")
      .SetAsFloat(DiferencialAliquota(item.FieldByName("ALIQUOTA_ICMS_INTERNO").Value(),
                                      item.FieldByName("ALIQUOTA_ESTADO_ORIGEM").Value()));
  // The mark depends on the difference just stored, so it comes second.
  MarcaCreditoDifal();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::MarcaAutoDifal(double CodigoEmpresa) {
  auto q = std::make_unique<TQuery>("Q_MarcaAutoDifal");
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(
      "SELECT /*PRG #1757*/ NVL(P.MARCAR_AUTO_NOTA_ENTRADA_DIFAL, 0) MARCA FROM NORVA_MAT.PARAMETRO_MATERIAIS P"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q->ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  q->Open();
  return !q->IsEmpty() && q->FieldByName("MARCA").AsFloat() > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditoDifal() {
  if (NotaTravada(SituacaoNota()) || !EditandoItem()) return;
  const bool marca = MarcaAutoDifal(Num(Nota(), "CODIGO_EMPRESA")) && Num(*MainTable, "DIFERENCIAL_ALIQUOTA") > 0;
  // Set only on a change, because changing the box can raise its click, which writes the item and
  // runs Valor_Unitario again.
  if (cbxDifAliquota->Checked() != marca) cbxDifAliquota->SetChecked(marca);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifalItem() {
  TDataSet& item = *MainTable;
  const std::string forma = FormaCalculoDifalItem();
  // The form is stored before the goods value is tested, so an item without value still gets its
  // form while value and base stay as they were.
  item.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(forma);
  if (Num(item, "VALOR_MERCADORIA") <= 0) return;
  double valor = 0, base = 0;
  // valor and base are filled by the call. The released flag goes in as 1 or 0, together with the
  // base now on the item.
  CalculaDifal(forma, valor, base, Num(item, "BASE_CALCULO_ICMS"), Num(item, "DIFERENCIAL_ALIQUOTA"),
               Num(item, "ALIQUOTA_ESTADO_ORIGEM"), Num(item, "ALIQUOTA_ICMS_INTERNO"),
               Num(item, "LIBERA_BASE_DIF_ALIQUOTA") == 1 ? 1 : 0, Num(item, "BASE_DIFERENCIAL_ALIQUOTA"));
  item.FieldByName("VALOR_DIFERENCIAL_ALIQUOTA").SetAsFloat(valor);
  item.FieldByName("BASE_DIFERENCIAL_ALIQUOTA").SetAsFloat(base);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaCalculoDifal() {
  if (NotaTravada(SituacaoNota()) || !EditandoItem()) return;
  TDataSet& item = *MainTable;
  // FormaCalculoDifalItem needs these codes for its lookup; one blank among them leaves form,
  // value and base unchanged.
  for (const char* campo :
       {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
    if (Trim(item.FieldByName(campo).AsString()).empty()) return;
  CalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick(TObject*) {
  if (!EditandoItem()) return;
  // While the base is released its current figure stands; taking the release away brings back the
  // calculated one.
  if (Num(*MainTable, "LIBERA_BASE_DIF_ALIQUOTA") != 1) CalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBASEDIFERENCIALExit(TObject*) {
  CalculaDiferencialAliquota();
  VerificaCalculoDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit45Exit(TObject*) {
  Valor_Unitario();
  MarcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbxDifAliquotaClick(TObject*) {
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  // With the detail open the mark goes to its item query, otherwise to this form's own table, and
  // the state test follows the same choice.
  TDataSet& itens = detalhe ? static_cast<TDataSet&>(detalhe->Q_Item_Entrada()) : *MainTable;
  if (itens.State() != dsEdit && itens.State() != dsInsert) return;
  itens.FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA").SetAsFloat(cbxDifAliquota->Checked() ? 1 : 0);
  Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::tbDifalShow(TObject*) {
  if (edtDifaBaseCalcUFTermino->CanFocus()) edtDifaBaseCalcUFTermino->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaPartilhaDifal() {
  TDataSet& item = *MainTable;
  // Declared before the guard so that it outlives it: locals are destroyed in reverse order and
  // the guard reads forma by reference. If finding the form throws, blank is what gets stored.
  std::string forma;
  // The form found is stored whatever follows.
  AoSair escreveForma{[&] { item.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(forma); }};
  forma = FormaCalculoDifalItem();
  GravaPartilhaDifal(item, forma, true, edtDifaAliquotaUFDestino);
}

// The PIS/COFINS bases leave out the poverty-fund value for a supplier with the injunction.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit(TObject*) {
  TDataSet& item = *MainTable;
  if (FornecedorExcluiIcmsBasePis(Num(Nota(), "CODIGO_FORNECEDOR")) != 1 || Num(item, "VALOR_ICMS_DESTACADO_NFE") <= 0)
    return;
  // The current tax situations are passed unchanged. PIS and COFINS each get false when their
  // release flag is 1.
  verifica_situacao(
      item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
      item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, true, false,
      Num(item, "LIBERADO_VALOR_PIS_NFE1") != 1, Num(item, "LIBERADO_VALOR_COFINS_NFE1") != 1, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick(TObject* Sender) {
  CalculaPartilhaDifal();
  edtDifaValorCombatePobrezaExit(Sender);
}
