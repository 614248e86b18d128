// The item form's fiscal classification: the ICMS, IPI and PIS/COFINS situations, the CFOP with
// its PIS/COFINS credit base and type, the DIEF operation of the ICMS-ST, the IVA of a
// Paraguayan company; the relieved ICMS; the rate difference and its split between the states.
// Each accepted change runs the recomputation. While the form opens the checks only show.
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "framework/C_PesquisaGlobal5.h"
#include "sister_receipt/base_credito_cfop.h"

#include "core/config_routines.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/dialogs.h"
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

namespace {

using F = TF_NotasEntradaDetalheItem;

// A code the search dialog's statement takes: the dialog takes no parameters, and a number
// from a numeric column goes in as a number.
std::string Numero(const Variant& v) { return FormatFloat("0", v.IsNull() ? 0.0 : v.AsFloat()); }

// Nota and Detalhe dereference the global note form without a test, so everything here that reads
// the note's fields needs that form, and for Detalhe its detail form, to be alive.
TQuery& Nota() { return *F_NotasEntrada->MainTable; }
const TF_NotasEntradaDetalhe& Detalhe() { return *F_NotasEntrada->F_NotasEntradaDetalhe; }

// A control that cannot take the focus is skipped, so a caller may pass an edit that is disabled
// or on a hidden tab; the focus then stays where it was.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

// Shows a tax tab and focuses its edit, then the silent abort.
[[noreturn]] void Volta(TTabSheet* Aba, TWinControl* Edit) {
  // The page is turned before the focus moves, because an edit on an inactive page cannot take it
  // and Foca would skip it. A null tab, or one outside a page control, skips only this step.
  if (Aba && Aba->PageControl()) Aba->PageControl()->SetActivePage(Aba);
  Foca(Edit);
  // The [[noreturn]] above holds because Abort leaves by a silent exception. The exit handlers
  // rely on it: nothing after a call of Volta runs, so a refused code reaches no recomputation.
  Abort();
}

// The first row has a null code, so the list can offer "no operation" and is not empty even when
// no filter matches. For P_OPERACAO 'E' a positive value gives code 1 for both DE and FE; value 0
// gives 3, 4, 5 for DE and 2, 3, 4, 5 for FE. Any other type, such as EI, or a negative value
// leaves just the null row.
constexpr const char* kDief =
    "SELECT /*PRG# 6775*/ CAST(NULL AS VARCHAR(2)) CODIGO, 'NULL' DESCRICAO FROM DUAL\n"
    "UNION ALL\n"
    "SELECT CODIGO, CODIGO || ' - ' || DESCRICAO FROM NORVA_FIS.V_OP_ST_DIEF_ENTRADA\n"
    " WHERE :P_OPERACAO = 'E'\n"
    "   AND ((:P_TIPO IN ('DE', 'FE') AND :P_VALOR > 0 AND CODIGO = '1')\n"
    "     OR (:P_TIPO = 'DE' AND :P_VALOR = 0 AND CODIGO IN ('3', '4', '5'))\n"
    "     OR (:P_TIPO = 'FE' AND :P_VALOR = 0 AND CODIGO IN ('2', '3', '4', '5')))";

}  // namespace

// The rate difference group on the ICMS tab and the split on the tab "DIFAL".
void TF_NotasEntradaDetalheItem::DeclaraDifal(TDataSource* ds) {
  // Both queries are only declared here and stay closed. DBEdit22Exit sets the CFOP and opens the
  // first; configurarDief sets its three parameters and opens the second.
  Declara(Q_BaseCreditoCFOP, {.Sql = kBaseCreditoCfop});
  Declara(qryDief, {.Sql = kDief});

  // The helper ties each edit it creates to ds, and the upper-case name in each call is the item
  // field the edit shows. Renaming a field in the dataset therefore means changing it here as
  // well.
  const TDeclaracaoLigada declara(this, ds);
  GroupBoxDifAliquota =
      Add<TGroupBox>(this, "GroupBoxDifAliquota",
                     {.Parent = TabSheet5, .Bounds = {4, 96, 986, 68}, .Caption = "Diferencial de Alíquota"});
  TGroupBox* g = GroupBoxDifAliquota;
  LabelEstadoOrigem = declara.Rotulo(g, "LabelEstadoOrigem", {8, 18, 110, 16}, "Alíquota Origem");
  Edt_AliquotaEstadoOrigem =
      declara.Campo(g, "Edt_AliquotaEstadoOrigem", {8, 34, 90, 23}, "ALIQUOTA_ESTADO_ORIGEM",
                    {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::Edt_AliquotaEstadoOrigemExit)});
  Label37 = declara.Rotulo(g, "Label37", {120, 18, 120, 16}, "Aliq. ICMS Interno");
  DBEdit37 = declara.Campo(g, "DBEdit37", {120, 34, 90, 23}, "ALIQUOTA_ICMS_INTERNO",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit37Exit)});
  Label45 = declara.Rotulo(g, "Label45", {232, 18, 130, 16}, "Diferencial Alíquota");
  DBEdit45 = declara.Campo(g, "DBEdit45", {232, 34, 90, 23}, "DIFERENCIAL_ALIQUOTA");
  // The rate difference is shown but not typed: the clerk changes the two rates beside it, whose
  // exit handlers are bound above, or the base.
  DBEdit45->SetEnabled(false);
  LabelBaseDif = declara.Rotulo(g, "LabelBaseDif", {344, 18, 100, 16}, "Base Cálculo");
  DBEditbasedif = declara.Campo(g, "DBEditbasedif", {344, 34, 120, 23}, "BASE_DIFERENCIAL_ALIQUOTA",
                                {.OnExit = Bind(this, &F::DBEditbasedifExit)});
  // The box has an empty caption because it stands right after the base edit it belongs to; the
  // hint is the clerk's only explanation of it. Its state is kept in the item, not just on the
  // screen.
  chkliberadifaliq = declara.Caixa(g, "chkliberadifaliq", {470, 38, 20, 17}, "", "LIBERA_BASE_DIF_ALIQUOTA",
                                   {.OnClick = Bind(this, &F::chkliberadifaliqClick)});
  chkliberadifaliq->SetHint("Alterar o valor da base de cálculo diferencial aliquota");
  LabelValorDifal = declara.Rotulo(g, "LabelValorDifal", {504, 18, 130, 16}, "Valor Dif. Alíquota");
  Edt_ValorDiferencialAliquota =
      declara.Campo(g, "Edt_ValorDiferencialAliquota", {504, 34, 120, 23}, "VALOR_DIFERENCIAL_ALIQUOTA");
  // Like the difference itself, the resulting value is display only; the menu colour marks it as
  // closed to typing.
  Edt_ValorDiferencialAliquota->SetEnabled(false);
  Edt_ValorDiferencialAliquota->SetColor(clMenu);

  // Of the edits on this tab, edtDifaValorCombatePobreza alone gets an exit handler. Leaving one
  // of the others starts nothing from here; the split is asked for with btnCalculoDifal.
  TTabSheet* t = TabSheet10;
  LabelDifaBase = declara.Rotulo(t, "LabelDifaBase", {8, 4, 150, 16}, "Base Calc. UF Término");
  edtDifaBaseCalcUFTermino = declara.Campo(t, "edtDifaBaseCalcUFTermino", {8, 20, 130, 23}, "DIFAL_BASE_ICMS_DESTINO");
  LabelDifaAliquotaDestino = declara.Rotulo(t, "LabelDifaAliquotaDestino", {170, 4, 140, 16}, "Alíquota UF Término");
  edtDifaAliquotaUFDestino =
      declara.Campo(t, "edtDifaAliquotaUFDestino", {170, 20, 100, 23}, "DIFAL_ALIQUOTA_ICMS_DESTINO");
  LabelDifaReducao = declara.Rotulo(t, "LabelDifaReducao", {320, 4, 160, 16}, "Alíq. Redução UF Término");
  edtDifaAliquotaReducaoDestino =
      declara.Campo(t, "edtDifaAliquotaReducaoDestino", {320, 20, 100, 23}, "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
  LabelDifaPartilha = declara.Rotulo(t, "LabelDifaPartilha", {490, 4, 130, 16}, "Percentual Partilha");
  edtDifaPercentualPartilha =
      declara.Campo(t, "edtDifaPercentualPartilha", {490, 20, 100, 23}, "DIFAL_PERCENTUAL_PARTILHA");
  LabelDifaInterestadual = declara.Rotulo(t, "LabelDifaInterestadual", {640, 4, 150, 16}, "Alíquota InterEstadual");
  edtDifaAliquotaInterestadual =
      declara.Campo(t, "edtDifaAliquotaInterestadual", {640, 20, 100, 23}, "DIFAL_ALIQUOTA_INTERESTADUAL");
  LabelDifaInicio = declara.Rotulo(t, "LabelDifaInicio", {8, 52, 130, 16}, "Valor ICMS Início");
  edtDifaValorIcmsInicio = declara.Campo(t, "edtDifaValorIcmsInicio", {8, 68, 130, 23}, "DIFAL_VALOR_ICMS_INICIO");
  LabelDifaDestino = declara.Rotulo(t, "LabelDifaDestino", {170, 52, 130, 16}, "Valor ICMS Término");
  edtDifaValorIcmsDestino = declara.Campo(t, "edtDifaValorIcmsDestino", {170, 68, 130, 23}, "DIFAL_VALOR_ICMS_DESTINO");
  LabelDifaPobreza = declara.Rotulo(t, "LabelDifaPobreza", {320, 52, 130, 16}, "% Combate Pobreza");
  edtDifaPercentualPobreza =
      declara.Campo(t, "edtDifaPercentualPobreza", {320, 68, 100, 23}, "DIFAL_PERCENTUAL_POBREZA");
  LabelCombatePobreza = declara.Rotulo(t, "LabelCombatePobreza", {490, 52, 150, 16}, "Valor Combate Pobreza");
  edtDifaValorCombatePobreza =
      declara.Campo(t, "edtDifaValorCombatePobreza", {490, 68, 130, 23}, "DIFAL_VALOR_COMBATE_POBREZA",
                    {.OnExit = Bind(this, &F::edtDifaValorCombatePobrezaExit)});
  btnCalculoDifal = Add<TButton>(this, "btnCalculoDifal",
                                 {.Parent = t,
                                  .Bounds = {640, 66, 100, 27},
                                  .Caption = "Calcular",
                                  .OnClick = Bind(this, &F::btnCalculoDifalClick)});
}

// ICMS situation.

void TF_NotasEntradaDetalheItem::b_STributariaClick(TObject*) {
  // The focus goes to the code's edit before the dialog opens, so a cancelled search, which
  // returns null, leaves the clerk on the code with the item untouched.
  Foca(DBEdit23);
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6775*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\"\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA ORDER BY Descricao",
      2, 1, 1, pgWordSearch, "");
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  // A field can be written only while the dataset is in an edit state. An item already being
  // inserted or edited keeps its pending changes.
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(codigo);
  // Writing the field from code does not make the clerk leave the edit, so the exit handler is
  // called by hand. A code picked in the dialog thus passes the same checks and recomputation as a
  // typed one.
  DBEdit23Exit(DBEdit23);
}

// Two conditions steer the steps: grava allows plain writes to the item, mudou marks a code the
// clerk really changed. While the form opens both are false, so the handler only looks up the
// situation and refreshes the display state.
void TF_NotasEntradaDetalheItem::DBEdit23Exit(TObject*) {
  TQuery& item = Item();
  const bool grava = Editando(item) && !abrindo_;
  // 1.
  if (Vazio(item, "CODIGO_SITUACAO_TRIBUTARIA")) {
    // An empty situation is accepted: its description goes too, and the handler returns without
    // validation or recomputation. The IPI and PIS/COFINS handlers abort in the same case.
    if (grava) item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    return;
  }
  // 2.
  sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  // sit_trib_Old is only read here and not moved on, so leaving the edit twice with the same new
  // code counts as a change both times unless the old value is set in between.
  const bool mudou = !abrindo_ && sit_trib_New != sit_trib_Old;
  // This comes before the validation and the recomputation because both use chkLiberadoICMS: the
  // check receives the box, and step 6 reads its state to decide whether the tax value is renewed.
  if (mudou) Libera(chkLiberadoICMS);
  // 3.
  // The situation routines zero the rates of an untaxed situation: the opening leaves them.
  if (!abrindo_ && !ValidaCstIcms(sit_trib_New, false, DBEdit18, Detalhe().vnotaTransferenciaICMS, DBEdit5,
                                  chkLiberadoICMS, "", Detalhe().V_PossuiRegimeEspecial))
    Volta(TabSheet5, DBEdit23);
  // 4.
  auto situacao = BuscaCampos("NORVA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO, CODIGO_TIPO_TRIBUTACAO",
                              "CODIGO_SITUACAO_TRIBUTARIA", "", Variant(sit_trib_New));
  // A missing row yields an empty description, which step 5 then reports as an invalid situation.
  const std::string descricao = situacao ? situacao->ParamByName("DESCRICAO").AsString() : "";
  // A situation without a taxation type is not taxed, as a missing row.
  V_CodigoTipoTributacao = situacao && !situacao->ParamByName("CODIGO_TIPO_TRIBUTACAO").IsNull()
                               ? static_cast<int>(situacao->ParamByName("CODIGO_TIPO_TRIBUTACAO").AsFloat())
                               : 0;
  // Writing only when the text differs keeps a mere pass through the edit from touching the
  // record.
  if (grava && Texto(item, "DESCRICAO_SITUACAO_TRIBUTARIA") != descricao)
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetAsString(descricao);
  // 5.
  if (descricao.empty()) {
    // Unlike a failed ValidaCstIcms, an unknown code shows a message without aborting. The steps
    // below still run, with taxation type 0 when the row does not exist.
    MessageDlg("Informe uma situação tributária válida", mtError, {mbOK});
    Foca(DBEdit23);
  }
  // 6.
  HabilitaCamposDesoneracao();
  // The base follows a changed code, the tax value follows the release box. A new code with the
  // box unchecked asks for both; an unchanged code with the box checked asks for neither, so a
  // value released for the clerk stays.
  Recalcula({.atualiza_base = mudou, .atualiza_valor_imposto = !chkLiberadoICMS->Checked()});
  // The opening ends here: the unit value, the move of the focus, the reset of the highlighted
  // ICMS and the relief all belong to a clerk's change and would alter a stored item.
  if (abrindo_) {
    HabilitaIcmsDestacado();
    return;
  }
  // The unit value is worked out after the ICMS recomputation, so it starts from the figures of
  // the new situation.
  Valor_Unitario(DBEdit23);
  // The rate is next only while the clerk stays on the tab (not when leaving it or the form).
  if (ActiveControl() && TabSheet5->ContainsControl(ActiveControl())) Foca(DBEdit18);
  // 7.
  if (mudou) item.FieldByName("VALOR_ICMS_DESTACADO_NFE").SetAsFloat(0);
  HabilitaIcmsDestacado();
  // 8.
  if (mudou && Num(Nota(), "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1)
    Recalcula({.atualiza_base_pis_cofins = true,
               .atualiza_valor_pis = !chkLiberadoPIS->Checked(),
               .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
  // 9.
  if (mudou) CalculaDesoneracao();
}

// IPI situation.

void TF_NotasEntradaDetalheItem::SpeedButton11Click(TObject*) {
  // The same pattern as the ICMS search, but the list is limited to rows with OPERACAO 'E'.
  Foca(DBEdit38);
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6775*/ Descricao \"Descrição\", Codigo_situacao_ipi \"Código\"\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'E' ORDER BY Descricao",
      2, 1, 1, pgWordSearch, "");
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetValue(codigo);
  DBEdit38Exit(DBEdit38);
}

// The IPI counterpart of DBEdit23Exit, with its own old and new codes and its own release box. It
// has no separate path for the opening: the recomputation at the end runs then too, with the base
// flag false.
void TF_NotasEntradaDetalheItem::DBEdit38Exit(TObject*) {
  TQuery& item = Item();
  const bool grava = Editando(item) && !abrindo_;
  sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  if (sitTribIPINew.empty()) {
    if (grava) item.FieldByName("DESCRICAO_SITUACAO_IPI").Clear();
    // An empty code ends in the silent abort even while the form opens, after the description has
    // been cleared if writing is allowed. A caller that must go on afterwards has to catch it.
    Abort();
  }
  const bool mudou = !abrindo_ && sitTribIPINew != sitTribIPIOld;
  // As with the ICMS, the box is handled before ValidaCstIpi receives it and before its state
  // decides on the IPI value.
  if (mudou) Libera(chkLiberadoIPI);
  if (!abrindo_ && !ValidaCstIpi(sitTribIPINew, false, DBEdit21, DBEditValorIpiNfe, chkLiberadoIPI))
    Volta(TabSheet6, DBEdit38);
  const Variant descricao =
      BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI", "", Variant(sitTribIPINew));
  // A null description is compared as empty text, so an item without a description is not
  // rewritten. An unknown code stores null and, unlike the ICMS, brings no message here.
  if (grava && Texto(item, "DESCRICAO_SITUACAO_IPI") != (descricao.IsNull() ? "" : descricao.AsString()))
    item.FieldByName("DESCRICAO_SITUACAO_IPI").SetValue(descricao);
  // The IPI base is renewed only for a changed code, the IPI value whenever the box is unchecked.
  // Leaving the edit with the same code and an unchecked box therefore still renews the value, on
  // the base as it stands.
  Recalcula({.atualiza_base_ipi = mudou, .atualiza_valor_ipi = !chkLiberadoIPI->Checked()});
}

// PIS/COFINS situation.

void TF_NotasEntradaDetalheItem::b_sit_pis_cofinsClick(TObject*) {
  Foca(DBEdit51);
  // The numbers after the statement follow its column order: here the code comes first and they
  // are 1, 2, while the searches that select the description first pass 2, 1. Reordering the
  // columns without the numbers would return a description as the code.
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6775*/ codigo_situacao_pis_cofins \"Código\", descricao \"Descrição\"\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE operacao = 'E' ORDER BY codigo_situacao_pis_cofins",
      1, 2, 1, pgWordSearch, "");
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetValue(codigo);
  DBEdit51Exit(DBEdit51);
}

// One situation code serves both taxes, so a change handles both release boxes, and the base is
// shared while each value follows its own box. The rates come last, in AliquotasPisCofins, which
// is skipped while the form opens.
void TF_NotasEntradaDetalheItem::DBEdit51Exit(TObject*) {
  TQuery& item = Item();
  const bool grava = Editando(item) && !abrindo_;
  // 1.
  if (Vazio(item, "SITUACAO_TRIBUTARIA_PIS")) {
    if (grava) item.FieldByName("DESCRICAO_SITUACAO_PIS").Clear();
    // The abort keeps an empty situation from reaching the validation and the rate lookup, which
    // would search with a null code. It also happens during the opening.
    Abort();
  }
  // 2.
  sit_trib_pis_cofins_new = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  const bool mudou = !abrindo_ && sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
  // Both boxes are handled before they are passed to ValidaCstPisCofins and read for the value
  // flags, so check and recomputation see the same state.
  if (mudou) {
    Libera(chkLiberadoPIS);
    Libera(chkLiberadoCOFINS);
  }
  // 3.
  if (!abrindo_ && !ValidaCstPisCofins(sit_trib_pis_cofins_new, false, DBEdit53, DBEditValorPis, DBEdit54,
                                       DBEditValorCofins, chkLiberadoPIS, chkLiberadoCOFINS))
    Volta(TabSheet7, DBEdit51);
  // 4.
  const Variant descricao =
      BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "Descricao", "CODIGO_SITUACAO_PIS_COFINS",
                 " OPERACAO = 'E' ", Variant(sit_trib_pis_cofins_new));
  if (grava && Texto(item, "DESCRICAO_SITUACAO_PIS") != (descricao.IsNull() ? "" : descricao.AsString()))
    item.FieldByName("DESCRICAO_SITUACAO_PIS").SetValue(descricao);
  // 5.
  Recalcula({.atualiza_base_pis_cofins = mudou,
             .atualiza_valor_pis = !chkLiberadoPIS->Checked(),
             .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
  // 6-7.
  if (!abrindo_) AliquotasPisCofins(mudou);
}

// Rates are sought in two levels: first the rule for the item's NCM, CFOP and situation, then the
// company's defaults. The first level that finds a row wins. Mudou guards only the rates; the
// credit boxes are set even when the code is unchanged.
void TF_NotasEntradaDetalheItem::AliquotasPisCofins(bool Mudou) {
  TQuery& item = Item();
  const Variant situacao = item.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value();
  // The two boxes show whether the situation gives a credit. They are disabled in the same step,
  // because the answer comes from the tables and not from the clerk.
  const auto Marca = [&](bool credita) {
    for (TDBCheckBox* c : {cbPis, cbCofins}) {
      c->SetChecked(credita);
      c->SetEnabled(false);
    }
  };
  // With an unchanged code the item keeps its rates, including any the clerk typed. With a changed
  // one a second recomputation is needed, since the one in DBEdit51Exit ran before these rates
  // were written.
  const auto Aliquotas = [&](double pis, double cofins) {
    if (!Mudou) return;
    item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(pis);
    item.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetAsFloat(cofins);
    Recalcula({.atualiza_base_pis_cofins = true,
               .atualiza_valor_pis = !chkLiberadoPIS->Checked(),
               .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
  };
  // 6. The rates of the item's fiscal classification for a company or a natural person.
  auto classificacao = Consulta(
      "SELECT /*PRG# 6775*/ ID_CLASSIFICACAO_FISCAL FROM NORVA_FIS.CLASSIFICACAO_FISCAL\n"
      " WHERE NORVA.SO_NUMERO(CODIGO_NCM) = :NCM ORDER BY ID_CLASSIFICACAO_FISCAL",
      {{"NCM", item.FieldByName("NCM").Value()}});
  // The item's own supplier goes before the note's. FindField is used because the dataset may lack
  // that column, where FieldByName would raise an error.
  const Variant fornecedor = item.FindField("CODIGO_FORNECEDOR") && !Vazio(item, "CODIGO_FORNECEDOR")
                                 ? item.FieldByName("CODIGO_FORNECEDOR").Value()
                                 : Nota().FieldByName("CODIGO_FORNECEDOR").Value();
  // Several classifications may share an NCM; the query is ordered, so the one with the lowest id
  // is used. Without a classification or a supplier the search falls through to the company's
  // defaults.
  if (!classificacao->IsEmpty() && !fornecedor.IsNull()) {
    auto entidade = Consulta(
        "SELECT /*PRG# 6775*/ E.TIPO_ENTIDADE FROM NORVA_MAT.FORNECEDOR F\n"
        "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR",
        {{"FORNECEDOR", fornecedor}});
    // Only type "J" reads the first table; any other type, an empty one included, reads the one
    // for natural persons.
    if (!entidade->IsEmpty()) {
      // The two tables are this form's own: the name is one of two texts, never the row's.
      const std::string tabela = Texto(*entidade, "TIPO_ENTIDADE") == "J" ? "NORVA_FIS.CLASSIFICACAO_FISCAL_PC"
                                                                          : "NORVA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA";
      // A table name cannot be a bound parameter, so it is joined into the text while all values
      // stay parameters. The situation is a left join with NVL: a rule whose situation row is
      // missing still supplies its rates, but with TIPO 0 and therefore no credit.
      auto regra = Consulta(
          "SELECT /*PRG# 6775*/ PC.ALIQUOTA_PIS, PC.ALIQUOTA_COFINS, NVL(ST.CODIGO_TIPO_TRIBUTACAO, 0) TIPO,\n"
          "       NVL(ST.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO\n"
          "  FROM " +
              tabela +
              " PC\n"
              "  JOIN NORVA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = PC.CODIGO_NATUREZA_OPERACAO\n"
              "  LEFT JOIN NORVA_FIS.NATUREZA_RECEITA_PIS_COFINS NR ON NR.ID_NATUREZA_RECEITA = "
              "PC.ID_NATUREZA_RECEITA\n"
              "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ST\n"
              "    ON ST.CODIGO_SITUACAO_PIS_COFINS = PC.CODIGO_SITUACAO_PIS_COFINS\n"
              "  LEFT JOIN NORVA_FIS.OBSERVACAO_PIS_COFINS OB ON OB.ID_OBSERVACAO_PIS_COFINS = "
              "PC.ID_OBSERVACAO_PIS_COFINS\n"
              " WHERE PC.ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO AND PC.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
              "   AND PC.CODIGO_SITUACAO_PIS_COFINS = :CST\n"
              " ORDER BY PC.CODIGO_NATUREZA_OPERACAO",
          {{"CLASSIFICACAO", classificacao->FieldByName("ID_CLASSIFICACAO_FISCAL").Value()},
           {"CFOP", item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()},
           {"CST", situacao}});
      if (!regra->IsEmpty()) {
        // Both conditions are needed for a credit: TIPO 1 with INCIDE_CUSTO_MEDIO 0 leaves both
        // boxes unchecked.
        Marca(Num(*regra, "TIPO") == 1 && Num(*regra, "INCIDE_CUSTO_MEDIO") == 1);
        Aliquotas(Num(*regra, "ALIQUOTA_PIS"), Num(*regra, "ALIQUOTA_COFINS"));
        // A rule that was found ends the search, so the company's defaults are not even read.
        return;
      }
    }
  }
  // 7. The company's default rates by its incidence, and the situation's five flags.
  auto padrao = Consulta(
      "SELECT /*PRG# 6775*/ NVL(S.CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_PIS_NAO_CUMULATIVO\n"
      "            ELSE E.ALIQ_PIS_CUMULATIVO END ALIQUOTA_PIS,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_COFINS_NAO_CUMULATIVO\n"
      "            ELSE E.ALIQ_COFINS_CUMULATIVO END ALIQUOTA_COFINS,\n"
      "       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,\n"
      "       NVL(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) "
      "DEDUZ_ICMS_BASE_COFINS,\n"
      "       NVL(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(S.DEDUZ_FECP_BASE_COFINS, 0) "
      "DEDUZ_FECP_BASE_COFINS\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, NORVA_FIS.EMPRESA E\n"
      " WHERE S.CODIGO_SITUACAO_PIS_COFINS = :CST AND E.CODIGO_EMPRESA = :EMPRESA",
      {{"CST", situacao}, {"EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}});
  // The statement pairs one situation with one company, so it is empty when either is missing;
  // boxes, flags and rates then stay as they were. A company with a null incidence counts as 1 and
  // gets the non-cumulative rates.
  if (padrao->IsEmpty()) return;
  Marca(Num(*padrao, "TIPO") == 1 && Num(*padrao, "INCIDE_CUSTO_MEDIO") == 1);
  // A flag whose column the item's dataset lacks is passed over. The flags are written even for an
  // unchanged code, and before the rates, so the recomputation started by Aliquotas runs with them
  // already on the item.
  for (const char* c : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                        "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
    if (TField* f = item.FindField(c)) f->SetAsFloat(Num(*padrao, c));
  Aliquotas(Num(*padrao, "ALIQUOTA_PIS"), Num(*padrao, "ALIQUOTA_COFINS"));
}

// CFOP.

void TF_NotasEntradaDetalheItem::b_cfopClick(TObject*) {
  Foca(DBEdit22);
  TQuery& nota = Nota();
  std::string sql =
      "SELECT /*PRG# 6775*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM NORVA_MAT.NATUREZA_OPERACAO";
  // A freight note gets the whole CFOP list, since the state rules do not apply to it in
  // DBEdit22Exit either.
  if (Num(nota, "EH_FRETE") != 1) {
    const std::string empresa = Texto(nota, "UF_EMPRESA"), parceiro = Texto(nota, "UF_CLIENTE_FORNECEDOR");
    // Equal states are tested first. A company in SP with a partner in SP gives DE, with one in RJ
    // gives FE, and with "EX" gives EI. The list thus offers the types that step 4 of DBEdit22Exit
    // accepts.
    const char* tipo = empresa == parceiro ? "DE" : parceiro != "EX" ? "FE" : "EI";
    // The text joined in is one of three literals, so no value from the note reaches the
    // statement.
    sql += std::string(" WHERE TIPO_NATUREZA = '") + tipo + "'";
  }
  const Variant codigo = F_PesquisaGlobal5->Open(sql + " ORDER BY NOME", 2, 1, 1, pgWordSearch, "");
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(codigo);
  DBEdit22Exit(DBEdit22);
}

// Checks a CFOP and then fills what depends on it: description, credit boxes, DIEF list and
// default, credit base and type. The refusals for nature and state come before the writes, so a
// CFOP refused there leaves the old credit data in place.
void TF_NotasEntradaDetalheItem::DBEdit22Exit(TObject*) {
  struct TFim {
    F* f;
    // The destructor refreshes the DIFAL tab on each way out, the early returns and the exceptions
    // of a refusal included. HabilitaAbaDifal must let no exception escape: a destructor that
    // throws ends the program.
    ~TFim() { f->HabilitaAbaDifal(); }
  } fim{this};
  TQuery& item = Item();
  TQuery& nota = Nota();
  // 1.
  if (Vazio(item, "CODIGO_NATUREZA_OPERACAO")) {
    // Without a CFOP there is no ground for a credit, so both boxes are cleared, but only for an
    // item being edited.
    if (!abrindo_ && Editando(item))
      for (TDBCheckBox* c : {cbPis, cbCofins}) c->SetChecked(false);
    return;
  }
  // Everything below writes to the item, so a form that is opening or merely browsing stops here,
  // with just the DIFAL tab refreshed.
  if (abrindo_ || !Editando(item)) return;
  const Variant cfop = item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value();
  // 2.
  if (!ValidaCfopEntrada(cfop.AsFloat())) {
    // The refused code stays in its field for correction, while the description, which belonged to
    // the former CFOP, goes.
    item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").Clear();
    Abort();
  }
  // 3.
  auto natureza = Consulta(
      "SELECT /*PRG# 6775*/ TIPO_NATUREZA, NOME, OPERACAO FROM NORVA_MAT.NATUREZA_OPERACAO\n"
      " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
      {{"CFOP", cfop}});
  // The next lines read this row, so they depend on Recusa not returning.
  if (natureza->IsEmpty()) Recusa("CFOP inexistente !", {.Foco = DBEdit22});
  const std::string tipo = Texto(*natureza, "TIPO_NATUREZA");
  // 4. The state rules hold for a note that is no freight note.
  if (Num(nota, "EH_FRETE") == 0) {
    // The partner "EX" is left out of the third rule so that it is judged by the second and gets
    // the import/export message. Example: company SP, partner RJ and a CFOP of type DE passes the
    // first two rules and is refused by the third.
    const std::string empresa = Texto(nota, "UF_EMPRESA"), parceiro = Texto(nota, "UF_CLIENTE_FORNECEDOR");
    RecusaSe(empresa == parceiro && tipo != "DE", "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!",
             {.Foco = DBEdit22});
    RecusaSe(parceiro == "EX" && tipo != "EI", "Não pode utilizar esta CFOP, pois não é Exportação/Importação !",
             {.Foco = DBEdit22});
    RecusaSe(empresa != parceiro && tipo != "FE" && parceiro != "EX",
             "Não pode utilizar esta CFOP, pois não é Fora do Estado!", {.Foco = DBEdit22});
  }
  // 5.
  item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza->FieldByName("NOME").Value());
  // 6.
  const Variant empresa = nota.FieldByName("CODIGO_EMPRESA").Value();
  // Tax type 3 decides the PIS box and 4 the COFINS box. AliquotasPisCofins sets the same two
  // boxes from the situation, so whichever handler ran last determines what they show.
  cbPis->SetChecked(ExisteObservacaoImposto(3, cfop, empresa));
  cbCofins->SetChecked(ExisteObservacaoImposto(4, cfop, empresa));
  // 7.
  configurarDief(Texto(*natureza, "OPERACAO"), tipo, Num(item, "VALOR_ICMS_ST"));
  // The default is written after configurarDief, because for type EI that method clears this same
  // field. In the reverse order the default would be lost.
  item.FieldByName("OPERACAO_ST_DIEF").SetValue(OperacaoStDiefPadrao());
  // 8.
  Q_BaseCreditoCFOP.Close();
  // The query is closed before its parameter changes and opened again after, otherwise it would
  // still hold the rows of the former CFOP.
  Q_BaseCreditoCFOP.ParamByName("CODIGO_NATUREZA_OPERACAO").SetValue(cfop);
  Q_BaseCreditoCFOP.Open();
  // Base and type are required together: a CFOP with only one of them configured is refused like
  // one with neither.
  if (Q_BaseCreditoCFOP.IsEmpty() || Vazio(Q_BaseCreditoCFOP, "CODIGO_BASE_CREDITO") ||
      Vazio(Q_BaseCreditoCFOP, "CODIGO_TIPO_CREDITO")) {
    // The four fields are emptied before the refusal raises, so the item does not keep the credit
    // data of the former CFOP beside the new code.
    for (const char* c :
         {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
      item.FieldByName(c).Clear();
    Recusa(
        "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
        "para o CFOP " +
        Numero(cfop) + "! Por favor, verifique!");
  }
  // 9. An unchanged CFOP keeps the base and type the clerk chose.
  const bool mudou = cfop.AsFloat() != Cfop_Old;
  // Base and type are decided separately. With an unchanged CFOP, a chosen base and an empty type,
  // the base stays and only the type is filled in. Code and description are copied as a pair so
  // they cannot drift apart.
  if (mudou || Vazio(item, "CODIGO_BASE_CREDITO")) {
    item.FieldByName("CODIGO_BASE_CREDITO").SetValue(Q_BaseCreditoCFOP.FieldByName("CODIGO_BASE_CREDITO").Value());
    item.FieldByName("DESCRICAO_BASE_CREDITO")
        .SetValue(Q_BaseCreditoCFOP.FieldByName("DESCRICAO_BASE_CREDITO").Value());
  }
  if (mudou || Vazio(item, "CODIGO_TIPO_CREDITO")) {
    item.FieldByName("CODIGO_TIPO_CREDITO").SetValue(Q_BaseCreditoCFOP.FieldByName("CODIGO_TIPO_CREDITO").Value());
    item.FieldByName("DESCRICAO_TIPO_CREDITO")
        .SetValue(Q_BaseCreditoCFOP.FieldByName("DESCRICAO_TIPO_CREDITO").Value());
  }
}

// Tells whether an observation for this tax is registered for the CFOP. A row without a company
// counts for all companies, one with a company only for that one.
bool TF_NotasEntradaDetalheItem::ExisteObservacaoImposto(int TipoImposto, const Variant& Cfop, const Variant& Empresa) {
  try {
    return !Consulta(
                "SELECT /*PRG# 6775*/ 1 FROM NORVA_MAT.OBSERVACAO_IMPOSTO\n"
                " WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP AND CODIGO_TIPO_IMPOSTO = :TIPO\n"
                "   AND (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = :EMPRESA)",
                {{"CFOP", Cfop}, {"TIPO", Variant(static_cast<double>(TipoImposto))}, {"EMPRESA", Empresa}})
                ->IsEmpty();
  } catch (const EDatabaseError&) {
    // A database error counts as "no observation", so the credit box is left unchecked and the
    // CFOP's exit goes on. Other exceptions pass through to the caller.
    return false;
  }
}

// Credit base and type.

void TF_NotasEntradaDetalheItem::b_base_creditoClick(TObject*) {
  Foca(DBEdit49);
  // Only bases linked to the item's CFOP are offered. An item without a CFOP puts 0 in the
  // statement through Numero, which keeps it valid SQL instead of ending it after the equals sign.
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6775*/ B.codigo_base_credito \"Código\", B.descricao \"Descrição\"\n"
      "  FROM NORVA_FIS.BASE_CREDITO_PIS_COFINS B, NORVA_FIS.BASE_CREDITO_CFOP C\n"
      " WHERE C.CODIGO_BASE_CREDITO = B.CODIGO_BASE_CREDITO AND C.CODIGO_NATUREZA_OPERACAO = " +
          Numero(Item().FieldByName("CODIGO_NATUREZA_OPERACAO").Value()) + "\n ORDER BY B.codigo_base_credito",
      1, 2, 1, pgWordSearch, "");
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_BASE_CREDITO").SetValue(codigo);
  DBEdit49Exit(DBEdit49);
}

// An empty base is accepted without a check. A filled one must suit the item's CFOP; DBText14 is
// handed to the check along with the two codes.
void TF_NotasEntradaDetalheItem::DBEdit49Exit(TObject*) {
  TQuery& item = Item();
  if (Vazio(item, "CODIGO_BASE_CREDITO") || abrindo_) return;
  if (!ValidaBaseCreditoCfop(DBText14, Num(item, "CODIGO_NATUREZA_OPERACAO"), Num(item, "CODIGO_BASE_CREDITO"))) {
    // The focus is set before the abort, because nothing after Abort runs.
    Foca(DBEdit49);
    Abort();
  }
}

void TF_NotasEntradaDetalheItem::b_tipo_creditoClick(TObject*) {
  Foca(DBEdit50);
  // The same rule as for the base: only types linked to the item's CFOP, with 0 standing for a
  // missing CFOP.
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6775*/ T.codigo_tipo_credito \"Código\", T.descricao \"Descrição\"\n"
      "  FROM NORVA_FIS.TIPO_CREDITO_PIS_COFINS T, NORVA_FIS.TIPO_CREDITO_CFOP C\n"
      " WHERE C.CODIGO_TIPO_CREDITO = T.CODIGO_TIPO_CREDITO AND C.CODIGO_NATUREZA_OPERACAO = " +
          Numero(Item().FieldByName("CODIGO_NATUREZA_OPERACAO").Value()) + "\n ORDER BY T.codigo_tipo_credito",
      1, 2, 1, pgWordSearch, "");
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_TIPO_CREDITO").SetValue(codigo);
  DBEdit50Exit(DBEdit50);
}

void TF_NotasEntradaDetalheItem::DBEdit50Exit(TObject*) {
  TQuery& item = Item();
  if (abrindo_ || !Editando(item)) return;
  // An empty type is allowed and takes its description with it; the check against the CFOP is for
  // filled codes.
  if (Vazio(item, "CODIGO_TIPO_CREDITO")) {
    item.FieldByName("DESCRICAO_TIPO_CREDITO").Clear();
    return;
  }
  if (!ValidaTipoCreditoCfop(DBText15, Num(item, "CODIGO_NATUREZA_OPERACAO"), Num(item, "CODIGO_TIPO_CREDITO")))
    Abort();
}

// DIEF and retained ST.

void TF_NotasEntradaDetalheItem::configurarDief(const std::string& p_operacao, const std::string& p_localOperacao,
                                                double p_valorImposto) {
  // Type EI has no DIEF choice: the list is disabled and a code left over from another CFOP is
  // removed. Field and list are handled in one place so that they agree.
  const bool ei = p_localOperacao == "EI";
  DBLCBOperacaoDief->SetEnabled(!ei);
  TQuery* item = MainTable;
  // The item is tested for null before use, and the field is cleared only when it holds something
  // and the clerk is editing. Opening or browsing a note therefore does not modify it.
  if (ei && item && Editando(*item) && !abrindo_ && !Vazio(*item, "OPERACAO_ST_DIEF"))
    item->FieldByName("OPERACAO_ST_DIEF").Clear();
  // The list is reloaded even when disabled. Its rows depend on whether the tax value is zero or
  // positive, so a change of the ST value needs this call again.
  qryDief.Close();
  qryDief.ParamByName("P_OPERACAO").SetAsString(p_operacao);
  qryDief.ParamByName("P_TIPO").SetAsString(p_localOperacao);
  qryDief.ParamByName("P_VALOR").SetAsFloat(p_valorImposto);
  qryDief.Open();
}

Variant TF_NotasEntradaDetalheItem::OperacaoStDiefPadrao() {
  TQuery& item = Item();
  // Both ST values must be zero or less for the "SEM" column to be used. With VALOR_ICMS_ST 0 and
  // VALOR_ICMS_ST_RETIDO 12.50 the code comes from OPERACAO_ST_DIEF.
  const bool semSt = Num(item, "VALOR_ICMS_ST") <= 0 && Num(item, "VALOR_ICMS_ST_RETIDO") <= 0;
  const Variant codigo =
      BuscaCampo("NORVA_MAT.NATUREZA_OPERACAO", semSt ? "OPERACAO_ST_DIEF_SEM" : "OPERACAO_ST_DIEF",
                 "CODIGO_NATUREZA_OPERACAO", "", item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  // The item keeps the code as the DIEF list's text.
  return codigo.IsNull() ? Variant() : Variant(Numero(codigo));
}

// Retained formats 1 and 2 carry the retained value over as the item's ICMS-ST; other formats
// leave VALOR_ICMS_ST as it is. The copy comes first because the steps after it work with that
// value.
void TF_NotasEntradaDetalheItem::DbEdtValorAproveitamentoICMSSTExit(TObject* Sender) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  const std::string formato = Texto(item, "FORMATO_ICMS_ST_RETIDO");
  if (formato == "1" || formato == "2") item.FieldByName("VALOR_ICMS_ST").SetAsFloat(Num(item, "VALOR_ICMS_ST_RETIDO"));
  Valor_Unitario(Sender);
  // The CFOP's exit is run again because the DIEF list and the default operation depend on the ST
  // value. It repeats all the CFOP checks, so leaving this edit can also end in a refusal of the
  // CFOP.
  DBEdit22Exit(DBEdit22);
}

// The format is left with a recomputation that sets no flag of its own.
void TF_NotasEntradaDetalheItem::DBLCBFormatoICMSSTExit(TObject*) { Recalcula({}); }

// IVA (a Paraguayan company): the "Rubro" is the ICMS situation, its base and rate the ICMS's.

void TF_NotasEntradaDetalheItem::B_RubroClick(TObject*) {
  Foca(DBEditRubro);
  // The list and the target field are those of b_STributariaClick; what differs is the edit and
  // the exit handler that checks the choice.
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6775*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\"\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA ORDER BY Descricao",
      2, 1, 1, pgWordSearch, "");
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(codigo);
  DBEditRubroExit(DBEditRubro);
}

// Writes to the same situation field as DBEdit23Exit but checks it against the IVA edits. It
// returns at once while the form opens, so the later steps need no test of abrindo_.
void TF_NotasEntradaDetalheItem::DBEditRubroExit(TObject*) {
  TQuery& item = Item();
  if (abrindo_ || !Editando(item)) return;
  const std::string cst = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  // No release box is passed, hence the nullptr, and the recomputation below does not consult one
  // either.
  if (!ValidaCstIcms(cst, false, DBEditAliquotaIVA, Detalhe().vnotaTransferenciaICMS, DBEditImpostoIVA, nullptr, "",
                     Detalhe().V_PossuiRegimeEspecial))
    Volta(TabSheet9, DBEditRubro);
  const Variant descricao =
      BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", "", Variant(cst));
  item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(descricao);
  // A code without a description brings a message but no abort, so the recomputation still runs
  // with the code as typed.
  if (descricao.IsNull() || descricao.AsString().empty()) {
    MessageDlg("Informe uma situação tributária válida", mtError, {mbOK});
    Foca(DBEditRubro);
  }
  sit_trib_New = cst;
  // An empty old code does not count as a change here, whereas in DBEdit23Exit it does. From "" to
  // "10" mudou is false and neither base nor value is asked for; from "10" to "20" both are.
  const bool mudou = !sit_trib_Old.empty() && sit_trib_New != sit_trib_Old;
  Recalcula({.atualiza_base = mudou, .atualiza_valor_imposto = mudou});
  Valor_Unitario(DBEditRubro);
}

void TF_NotasEntradaDetalheItem::DBEditBaseIVAExit(TObject* Sender) {
  if (abrindo_ || !Editando(Item())) return;
  Valor_Unitario(Sender);
  // The base is read after Valor_Unitario, so the comparison uses whatever that call leaves in the
  // field. Only the tax value is then asked for: with the base flag set, the base just typed would
  // be up for recomputation.
  base_New = Num(Item(), "BASE_CALCULO_ICMS");
  Recalcula({.atualiza_valor_imposto = base_New != base_Old});
}

void TF_NotasEntradaDetalheItem::DBEditAliquotaIVAExit(TObject* Sender) {
  if (abrindo_ || !Editando(Item())) return;
  Valor_Unitario(Sender);
  // A changed rate asks for base and value together, unlike a changed base. An equal rate still
  // calls Recalcula, with both flags false.
  aliq_New = Num(Item(), "ICMS");
  const bool mudou = aliq_New != aliq_Old;
  Recalcula({.atualiza_base = mudou, .atualiza_valor_imposto = mudou});
}
