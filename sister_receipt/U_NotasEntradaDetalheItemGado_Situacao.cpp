// The livestock item dialog's tax recomputation (verifica_situacao) and its field exits: the
// total, the descriptions, the CFOP kind by the note's states, the situations with the
// company's PIS/COFINS defaults, and the rates whose change recomputes the taxes.
#include "sister_receipt/U_NotasEntradaDetalheItemGado.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/tipo_natureza_nota.h"

#include "receipt_items/rotinas/recalculo_item.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/icms_item.h"
#include "core/record_changes.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/graphics.h"

namespace {

using F = TF_NotasEntradaDetalheItemEspecie;

// The note's header row, read anew through the global note form on each call. The CFOP check and
// the company's PIS/COFINS defaults need that form to exist with its row loaded.
TDataSet& Nota() { return F_NotasEntrada->Q_Nota_Entrada; }

// A control that reports it cannot take the focus is left alone, so callers need not test it
// first.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

// Enabling and colour change together, so a locked edit also looks locked. Using SetEnabled alone
// would break that pairing.
void Abre(TDBEdit* e, bool aberto) {
  e->SetEnabled(aberto);
  e->SetColor(aberto ? clWindow : clInactiveBorder);
}

// The taxation type of a situation; 0 when it is not registered.
double TipoTributacao(const char* sql, const std::string& codigo) {
  // The code is bound as text and the type is read from the first column, so a query passed here
  // must select the type first.
  auto q = Consulta(sql, {{"CODIGO", Variant(codigo)}});
  return q->IsEmpty() ? 0 : Num(q->Fields(0));
}

// This dialog's document: the IPI rate and value columns of the livestock item, the PIS base
// only (the COFINS value on it), rates for "Tributado" only, and the untaxed zeroing, the
// presumed credit included, only when the PIS/COFINS values are asked for.
const TVariacaoRecalculo kVariacaoGado{
    .AliquotaIpi = "ALIQUOTA_IPI_NFE",
    .IpiDaBase = "VALOR_IPI_NFE",
    .GravaBaseCofins = false,
    .Tipo3ComAliquota = false,
    .BaseCofins = TBaseCofins::DaPis,
    .ZeradosSemAliquota = {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "CRED_PRESUMIDO_PISCOFINS",
                           "VALOR_PIS_NFE", "VALOR_COFINS_NFE"},
    .ZeraSoComValores = true,
    .IcmsDestacado = false};

// Its ICMS: on the item's total alone (no shares of the note), unrounded.
const TVariacaoIcms kVariacaoIcmsGado{.Arredonda = false, .ImpostoInclusoNoPais = false, .BaseSoComValor = false};

// Whether the edit's field holds another value than the one read from the database.
bool MudouDoGravado(const TDBEdit* e) {
  // The comparison is by number, and a null stored value counts as 0: an edit that was null and
  // now holds 0 has not changed. An edit without a field never counts as changed.
  const TField* f = e ? e->Field() : nullptr;
  if (!f) return false;
  const Variant antes = f->OldValue();
  return Num(*f) != (antes.IsNull() ? 0.0 : antes.AsFloat());
}

}  // namespace

// Takes the three situations from the row itself, not from the members kept for comparison. No
// question is asked, so a typed ICMS base is replaced too.
void F::Recalcula() {
  const TDataSet& item = Item();
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, true, true, true, true);
}

// ---------------------------------------------------------------- recomputation

void F::verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                          const std::string& situacao_pis_cofins, bool pergunta, bool atualiza, bool atualiza_base_ipi,
                          bool atualiza_valor_ipi, bool atualiza_pis_cofins) {
  // Works in one order: read what the situations mean, set the edits, then write. The results
  // depend on the row's rates, so a caller that changes a rate must store it before calling.
  TDataSet& item = Item();
  // Outside edit state the method still opens and closes the edits, but Define writes nothing.
  // That lets it run on a row that is only being looked at.
  const bool grava = Editando(item);
  const auto Define = [&](const char* campo, double valor) {
    if (grava) item.FieldByName(campo).SetAsFloat(valor);
  };
  // 1.
  auto icms = Consulta(
      "SELECT /*PRG #6775*/ codigo_tipo_tributacao, codigo_tipo_reducao, nvl(diferimento,0) diferimento\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
      {{"CODIGO", Variant(situacao_icms)}});
  // A code with no row gives type 0, no reduction and no deferral, so it follows the untaxed
  // branch below instead of failing.
  const bool achou = !icms->IsEmpty();
  const double tipoIcms = achou ? Num(*icms, "CODIGO_TIPO_TRIBUTACAO") : 0;
  const bool reduz = achou && Num(*icms, "CODIGO_TIPO_REDUCAO") != 0;
  const int diferimento = achou ? static_cast<int>(Num(*icms, "DIFERIMENTO")) : 0;
  const double tipoIpi = TipoTributacao(
      "SELECT /*PRG #6775*/ codigo_tipo_tributacao FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI\n"
      " WHERE CODIGO_SITUACAO_IPI = :CODIGO",
      situacao_ipi);
  const double tipoPis = TipoTributacao(
      "SELECT codigo_tipo_tributacao FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
      " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO",
      situacao_pis_cofins);
  // 2.
  HabilitaDiferimento(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Edt_IcmsDiferido, diferimento);
  // This total is the ground for all three taxes. It is read once, so VALOR_TOTAL must be up to
  // date before the call.
  const double total = Num(item, "VALOR_TOTAL");
  // The base made again on each call: the dialog decides below which results it writes.
  const auto Icms = [&] {
    // The row is read when the lambda is called, not where it is defined, so the zeros that Define
    // stores beforehand are seen. The reduction is passed as 0 when the situation has none, even
    // if the row could not be written and still holds one.
    return CalculaIcmsItem({.Aliquota = Num(item, "ALIQUOTA_ICMS"),
                            .Reducao = reduz ? Num(item, "REDUCAO_BASE_ICMS") : 0,
                            .Base = Num(item, "BASE_CALCULO_ICMS"),
                            .ValorMercadoria = total,
                            .IcmsDiferido = Num(item, "ICMS_DIFERIDO"),
                            .Tributado = tipoIcms == 1,
                            .AtualizaBase = true},
                           kVariacaoIcmsGado);
  };
  // 3.
  if (tipoIcms == 1) {
    // The reduction can be typed only where the situation has a reduction type. Otherwise the one
    // left by an earlier situation is zeroed before the base is made.
    Abre(DBEdit16, reduz);
    if (!reduz) Define("REDUCAO_BASE_ICMS", 0);
    Abre(DBEdit6, true);
    Abre(DBEdit43, true);
    // An empty base counts as never computed and is filled without a question. Read before any
    // write to the base, so it describes the row as it came in.
    const bool semBase = Num(item, "BASE_CALCULO_ICMS") == 0;
    // The tests run from left to right, so the question appears only for an editable row with a
    // filled base and no forced update. With `pergunta` alone, base 0 is computed silently and
    // base 500 asks first; answering no keeps both base and value.
    if (grava && (semBase || atualiza ||
                  (pergunta && MessageDlg("Este item sofreu alterações que poderão refletir nos campos Base de "
                                          "Cálculo de ICMS e Valor Imposto! Deseja reprocessar o valor destes "
                                          "campos? ",
                                          mtConfirmation, {mbYes, mbNo}) == mrYes))) {
      // This `icms` hides the query of the same name, whose columns were already copied out above.
      // One calculation supplies both base and value, so the two agree.
      const TIcmsItem icms = Icms();
      Define("BASE_CALCULO_ICMS", icms.Base);
      Define("VALOR_ICMS_NFE", icms.Valor);
    }
  } else {
    // 4.
    Abre(DBEdit6, false);
    // Without ICMS taxation the rate and reduction are locked and zeroed, so nothing from an
    // earlier taxed situation stays in the row.
    Abre(DBEdit16, false);
    Define("ALIQUOTA_ICMS", 0);
    Define("REDUCAO_BASE_ICMS", 0);
    // An untaxed item still carries a base. It is made after the rate and reduction are zeroed,
    // because Icms reads them from the row. A filled base stays unless `atualiza` is set, and
    // `pergunta` plays no part here.
    if (Num(item, "BASE_CALCULO_ICMS") == 0 || atualiza) Define("BASE_CALCULO_ICMS", Icms().Base);
    Define("VALOR_ICMS_NFE", 0);
  }
  // 5-6. IPI and PIS/COFINS on the item's total (the edits first: their enabling reads no value).
  Abre(DBEdit8, tipoIpi == 1);
  // Only type 1 opens the IPI rate and value. Type 0, an unregistered code, locks them like any
  // other type.
  Abre(DBEdit48, tipoIpi == 1);
  // The five edits are the two rates, the presumed credit and the two values. The PIS base edit is
  // not among them and keeps its state.
  for (TDBEdit* e : {DBEdit53, DBEdit54, DBEdit55, DBEdit56, DBEdit57}) Abre(e, tipoPis == 1);
  // The row wrapper gets the same edit-state flag as Define, so both ways of writing follow one
  // rule.
  TLinhaDataSet linha(item, grava);
  // IPI and PIS/COFINS both start from the item's total, and the single PIS/COFINS flag drives its
  // base and both values together. The two situation types are narrowed to int for this call.
  RecalculaTributosItem(linha, {.Ipi = static_cast<int>(tipoIpi), .PisCofins = static_cast<int>(tipoPis)},
                        {.Ipi = total, .PisCofins = total},
                        {.atualiza_base_ipi = atualiza_base_ipi,
                         .atualiza_valor_ipi = atualiza_valor_ipi,
                         .atualiza_base_pis_cofins = atualiza_pis_cofins,
                         .atualiza_valor_pis = atualiza_pis_cofins,
                         .atualiza_valor_cofins = atualiza_pis_cofins},
                        kVariacaoGado);
}

// ---------------------------------------------------------------- top panel

void F::DBEdit2Exit(TObject*) {
  // Ten head at 2500 give a total of 25000. The product is stored only when the row counts as
  // altered, so merely passing through the edits does not rewrite the total.
  TDataSet& item = Item();
  if (RegistroAlterado(static_cast<const TQuery*>(&item)))
    item.FieldByName("VALOR_TOTAL").SetAsFloat(Num(item, "VALOR_UNITARIO") * Num(item, "QUANTIDADE"));
  // The test looks at the total, not at the edit just left. Going from 10 at 50 to 5 at 100 keeps
  // the total at 500, so the taxes, which rest on it, are not made again.
  if (Editando(item) && MudouDoGravado(DBEdit7)) Recalcula();
}

void F::DBEdit1Exit(TObject*) {
  // The lookup needs both a code and edit state; with either missing, the description stays as it
  // was.
  TDataSet& item = Item();
  if (Vazio(item, "ID_ESPECIE_GADO") || !Editando(item)) return;
  item.FieldByName("DESCRICAO")
      .SetValue(BuscaCampo("NORVA_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "",
                           item.FieldByName("ID_ESPECIE_GADO").Value()));
}

// Also the IPI rate's exit: leaving the rate recomputes nothing.
void F::DBEdit5Exit(TObject*) {
  // Follows the same rule as the kind of animal: no code or no edit state, no lookup. When reached
  // from the IPI rate it only fetches the same unit's description again.
  TDataSet& item = Item();
  if (Vazio(item, "CODIGO_UNIDADE_MEDIDA") || !Editando(item)) return;
  item.FieldByName("DESC_UNIDADE_MEDIDA")
      .SetValue(BuscaCampo("NORVA_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "",
                           item.FieldByName("CODIGO_UNIDADE_MEDIDA").Value()));
}

// ---------------------------------------------------------------- CFOP

// Also the NCM's exit.
void F::DBEdit18Exit(TObject*) {
  TDataSet& item = Item();
  // Neither the check nor the refusal runs outside edit state, so a row that is only being viewed
  // can be left whatever its CFOP.
  if (!Editando(item)) return;
  // 1.
  if (Vazio(item, "CODIGO_NATUREZA_OPERACAO")) {
    // The code is cleared along with its name, so both end up null and no old name stays beside an
    // empty code.
    for (const char* c : {"CODIGO_NATUREZA_OPERACAO", "DESCRICAO_NATUREZA_OPERACAO"}) item.FieldByName(c).Clear();
    return;
  }
  // 2.
  auto natureza = Consulta(
      "SELECT /*PRG# 6775*/ NOME, TIPO_NATUREZA FROM NORVA_MAT.NATUREZA_OPERACAO\n"
      " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
      {{"CFOP", item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}});
  // An unregistered CFOP gets an empty kind, so it fails the comparison below like one of the
  // wrong kind.
  const std::string tipo = natureza->IsEmpty() ? "" : Texto(*natureza, "TIPO_NATUREZA");
  const std::string esperado = TipoNaturezaNota(Nota());
  if (tipo != esperado) {
    // A refusal leaves the method by exception, so the name is stored only for an accepted CFOP.
    // The message follows what the note expects, not what was typed: on a "DE" note, a CFOP of
    // kind "EI" gets this first message.
    if (esperado == "DE") Recusa("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!", {.Foco = DBEdit18});
    if (esperado == "EI") Recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !", {.Foco = DBEdit18});
    Recusa("Não pode utilizar esta CFOP, pois não é Fora do Estado!", {.Foco = DBEdit18});
  }
  // 3.
  item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza->FieldByName("NOME").Value());
}

// ---------------------------------------------------------------- situations

void F::DBEdit20Exit(TObject*) {
  TDataSet& item = Item();
  // 1.
  codigo_situacao_tributaria_new = Trim(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"));
  // 2.
  if (codigo_situacao_tributaria_new != codigo_situacao_tributaria_old && !codigo_situacao_tributaria_new.empty() &&
      Editando(item))
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
        .SetValue(BuscaCampo("NORVA_FIS.Situacao_tributaria", "descricao", "CODIGO_SITUACAO_TRIBUTARIA", "",
                             Variant(codigo_situacao_tributaria_new)));
  // 3. A warning: the exit goes on.
  if (codigo_situacao_tributaria_new.empty()) {
    MessageDlg("Informe uma situação tributária válida", mtError, {mbOK});
    // The focus goes back to the code, but the method continues. If the code shown before was
    // filled, the empty one is still processed below as an unregistered, untaxed situation.
    Foca(DBEdit20);
  }
  // 4. Each exit with a code other than the one shown asks again.
  if (codigo_situacao_tributaria_new == codigo_situacao_tributaria_old) return;
  // Asks instead of forcing: a filled ICMS base is kept or replaced by the user's answer, while
  // IPI and PIS/COFINS are rewritten either way.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), true, false, true, true, true);
}

void F::DBEdit38Exit(TObject*) {
  TDataSet& item = Item();
  const std::string codigo = Trim(Texto(item, "SITUACAO_TRIBUTARIA_IPI"));
  // An empty IPI situation ends the exit before any lookup, leaving the description, the edits and
  // the taxes untouched.
  if (codigo.empty()) return;
  // Only situations registered for operation 'E' are accepted. A code that exists for another
  // operation is reported as invalid, just like an unknown one.
  auto situacao =
      BuscaCampos("NORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI, DESCRICAO, CODIGO_TIPO_TRIBUTACAO",
                  "CODIGO_SITUACAO_IPI", " OPERACAO = 'E' ", Variant(codigo));
  if (!situacao) {
    MessageDlg("Informe uma situação tributária válida", mtError, {mbOK});
    Foca(DBEdit38);
    return;
  }
  // The description needs edit state but the call after it does not, since the IPI edits must
  // match the situation in either state.
  if (Editando(item)) item.FieldByName("DESCRICAO_SITUACAO_IPI").SetValue(situacao->ParamByName("DESCRICAO").Value());
  // Both ICMS flags are off, so a filled ICMS base stays without a question and only an empty one
  // is made. IPI and PIS/COFINS are rewritten.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, true, true, true);
}

void F::DBEdit49Exit(TObject*) {
  TDataSet& item = Item();
  // An emptied code sets the description to null. No tax is recomputed, because the credit base
  // only classifies the item.
  if (!Editando(item)) return;
  item.FieldByName("DESCRICAO_BASE_CREDITO")
      .SetValue(Vazio(item, "CODIGO_BASE_CREDITO_PISCOFINS")
                    ? Variant::Null()
                    : BuscaCampo("NORVA_FIS.BASE_CREDITO_PIS_COFINS", "Descricao", "CODIGO_BASE_CREDITO", "",
                                 item.FieldByName("CODIGO_BASE_CREDITO_PISCOFINS").Value()));
}

void F::DBEdit50Exit(TObject*) {
  TDataSet& item = Item();
  // Same pattern as the credit base: null for an empty code, otherwise the registered description,
  // and no recomputation.
  if (!Editando(item)) return;
  item.FieldByName("DESCRICAO_TIPO_CREDITO")
      .SetValue(Vazio(item, "CODIGO_TIPO_CREDITO_PISCOFINS")
                    ? Variant::Null()
                    : BuscaCampo("NORVA_FIS.TIPO_CREDITO_PIS_COFINS", "Descricao", "CODIGO_TIPO_CREDITO", "",
                                 item.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").Value()));
}

void F::DBEdit51Exit(TObject*) {
  TDataSet& item = Item();
  if (!Editando(item)) return;
  // 1.
  if (Vazio(item, "SITUACAO_TRIBUTARIA_PIS")) {
    // Emptying the code clears only its description. The rates and values keep what they had,
    // because the exit ends before the recomputation.
    item.FieldByName("DESCRICAO_SITUACAO_PIS_COFINS").Clear();
    return;
  }
  // 2.
  const std::string codigo = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  item.FieldByName("DESCRICAO_SITUACAO_PIS_COFINS")
      .SetValue(BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "Descricao", "CODIGO_SITUACAO_PIS_COFINS",
                           " OPERACAO = 'E' ", Variant(codigo)));
  sit_trib_pis_cofins_new = codigo;
  // 3. A new situation takes the company's rates by its incidence.
  if (codigo == sit_trib_pis_cofins_old) return;
  // The situation's row holds both pairs of rates and the company only chooses between them:
  // incidence 1 or null takes the non-cumulative pair, any other value the cumulative one.
  auto padrao = Consulta(
      "SELECT /*PRG #1757*/\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO\n"
      "            ELSE S.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO\n"
      "            ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, NORVA_FIS.EMPRESA E\n"
      " WHERE S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO AND E.CODIGO_EMPRESA = :EMPRESA",
      {{"CODIGO", Variant(codigo)}, {"EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}});
  // Without a row for this situation and company there are no defaults, so the rates and taxes
  // stay as they are.
  if (padrao->IsEmpty()) return;
  // Both defaults go into the row before verifica_situacao, which works from the row's rates.
  // Calling it first would compute with the old ones.
  item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetValue(padrao->FieldByName("ALIQ_PIS_DEFAULT").Value());
  item.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetValue(padrao->FieldByName("ALIQ_COFINS_DEFAULT").Value());
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"), codigo, false,
                    true, true, true, true);
}

// ---------------------------------------------------------------- rates

// The ICMS rate and base reduction recompute in edit state when their value changed.
void F::DBEdit6Exit(TObject* Sender) {
  // The cast relies on this exit being bound to TDBEdit controls only. Sender tells whether the
  // rate or the reduction is compared with its stored value.
  if (Editando(Item()) && MudouDoGravado(static_cast<const TDBEdit*>(Sender))) Recalcula();
}

void F::Edt_IcmsDiferidoExit(TObject*) {
  // Unlike the rate exits, this has no test for a change: each exit in edit state makes the taxes
  // again.
  if (Editando(Item())) Recalcula();
}

// The PIS base and the two rates; leaving the base puts it back to the total.
void F::DBEdit52Exit(TObject* Sender) {
  // No edit-state test is needed here, because verifica_situacao checks the state itself before
  // writing.
  if (MudouDoGravado(static_cast<const TDBEdit*>(Sender))) Recalcula();
}
