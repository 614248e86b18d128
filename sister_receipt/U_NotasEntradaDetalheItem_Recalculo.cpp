// The item's tax recomputation: verifica_situacao rewrites the ICMS, IPI, ICMS-ST, PIS/COFINS
// and ISS bases and values the callers' flags allow, from the item's values and its share of
// the note's discounts, expenses and freight; the manual-release boxes keep a typed value out
// of it and the credit boxes say what the average cost credits. Values are written unrounded.
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "core/control_routines.h"
#include "core/icms_item.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"
#include "receipt_items/rotinas/recalculo_item.h"

namespace {

using F = TF_NotasEntradaDetalheItem;

constexpr TColor CorLiberado = 0x00AEFFFF;  // light yellow
constexpr TColor CorTextoRetido = 0x808080;

// A manual value the clerk may not type: read-only, button face, grey text.
void Retido(TDBEdit* edit) {
  // Read-only rather than disabled: the value cannot be typed, but the edit itself stays enabled.
  edit->SetReadOnly(true);
  edit->SetColor(clBtnFace);
  edit->Font()->SetColor(CorTextoRetido);
}

// Changes the enabled state and the colour together, so an edit never looks open while it is
// locked.
void Habilita(TDBEdit* edit, bool habilita, TColor desabilitado = clInactiveBorder) {
  edit->SetEnabled(habilita);
  edit->SetColor(habilita ? clWindow : desabilitado);
}

// This form's document: the COFINS value on the COFINS base as it stands, and a situation
// without PIS/COFINS rates zeroes nothing.
const TVariacaoRecalculo kVariacaoIrma{.BaseCofins = TBaseCofins::Propria, .ZeradosSemAliquota = {}};
// Its ICMS: unrounded, the note's freight shared over the products with the expenses, the
// reduction over the item's total with its shares, and a 090 item's base made again.
const TVariacaoIcms kVariacaoIcmsIrma{.Arredonda = false,
                                      .ImpostoInclusoNoPais = false,
                                      .BaseSoComValor = false,
                                      .ReducaoSobreTotal = true,
                                      .FreteDaNota = true,
                                      .RefazBase090 = true};

// The first column of a one-row reading, 0 when there is no row or it is Null.
double Primeira(const TQuery& q, int coluna = 0) {
  return q.IsEmpty() || q.Fields(coluna).IsNull() ? 0 : q.Fields(coluna).AsFloat();
}

}  // namespace

// A missing or Null field reads 0, so going from Null to 0 is no change. The exact comparison of
// doubles works because CampoEnter took the old value from the same field.
bool TF_NotasEntradaDetalheItem::Mudou(const TDBEdit* Campo, double Antigo) const {
  const TField* campo = Campo->Field();
  return (campo && !campo->IsNull() ? campo->AsFloat() : 0) != Antigo;
}

// Remembers the value an edit holds when the focus enters it; the exit handlers compare against it
// through Mudou. An edit missing from these tables would be compared with a stale value.
void TF_NotasEntradaDetalheItem::CampoEnter(TObject* Sender) {
  TQuery& item = Item();
  // Some edits share one variable, such as DBEdit4 and DBEditBaseIVA. That works because one edit
  // at a time has the focus, and each entry overwrites the last.
  const std::pair<TDBEdit*, double*> numeros[] = {
      {DBEdit4, &base_Old},
      {DBEditBaseIVA, &base_Old},
      {DBEdit12, &desconto_Old},
      {DBEdit14, &valor_total_Old},
      {DBEdit18, &aliq_Old},
      {DBEditAliquotaIVA, &aliq_Old},
      {DBEdit19, &qtde_caixas_Old},
      {DBEdit20, &aliq_red_Old},
      {DBEdit21, &aliq_IPI_Old},
      {DBEdit22, &Cfop_Old},
      {DBEdit24, &Cfop_Old},
      {DBEdit25, &aliq_Desoneracao_Old},
      {DBEdit37, &aliq_icms_interno_old},
      {DBEdit47, &base_ipi_old},
      {DBEdit52, &base_pis_cofins_old},
      {DBEdit53, &aliq_pis_old},
      {DBEdit54, &aliq_cofins_old},
      {DBEdit58, &base_iss_old},
      {DBEdit59, &aliq_iss_old},
      {Edt_AliquotaEstadoOrigem, &aliq_estado_origem_old},
      {Edt_BaseCalculoCofins, &Base_Calculo_Cofins_old},
      {Edt_ValorIcmsDestacadoNfe, &Valor_Icms_Destacado_Nfe_Old},
  };
  // The two CFOP edits take the old code from the item row instead of from the edit's own field.
  for (const auto& [edit, antigo] : numeros)
    if (Sender == edit)
      *antigo = edit == DBEdit22 || edit == DBEdit24 ? Num(item, "CODIGO_NATUREZA_OPERACAO") : Num(*edit->Field());
  // Situation codes are kept as text, since leading zeros count: "090" is compared as a string
  // elsewhere in this form.
  const std::pair<TDBEdit*, std::string*> textos[] = {
      {DBEdit23, &sit_trib_Old},
      {DBEditRubro, &sit_trib_Old},
      {DBEdit38, &sitTribIPIOld},
      {DBEdit51, &sit_trib_pis_cofins_old},
  };
  for (const auto& [edit, antigo] : textos)
    if (Sender == edit) *antigo = Texto(*edit->Field());
}

// Turns the named flags into the long positional call and reads the three situations from the row
// as it stands now. The flags are all booleans, so two arguments in the wrong order would still
// compile; keep this list matched to the parameters.
void TF_NotasEntradaDetalheItem::Recalcula(const TRecalculo& f) {
  TQuery& item = Item();
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), f.pergunta, f.atualiza_base, f.atualiza_valor_imposto,
                    f.atualiza_base_ipi, f.atualiza_valor_ipi, f.atualiza_base_pis_cofins, f.atualiza_base_iss,
                    f.atualiza_valor_pis, f.atualiza_valor_cofins, f.atualiza_valor_iss, f.atualiza_valor_desoneracao);
}

// Works in a fixed order: read the situations, set the edits' state, compute the ICMS, then take
// the other taxes from the net value the ICMS step yields, and finish with the credit boxes and
// the relief. The edits' state is refreshed on each call, whatever flags are passed.
void TF_NotasEntradaDetalheItem::verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                                                   const std::string& situacao_pis_cofins, bool pergunta,
                                                   bool atualiza_base, bool atualiza_valor_imposto,
                                                   bool atualiza_base_ipi, bool atualiza_valor_ipi,
                                                   bool atualiza_base_pis_cofins, bool atualiza_base_iss,
                                                   bool atualiza_valor_pis, bool atualiza_valor_cofins,
                                                   bool atualiza_valor_iss, bool atualiza_valor_desoneracao) {
  TQuery& item = Item();
  TQuery& nota = *F_NotasEntrada->MainTable;
  const TF_NotasEntradaDetalhe& detalhe = *F_NotasEntrada->F_NotasEntradaDetalhe;
  // A browsing row, or the row being opened, is only shown: the enabling below runs, nothing
  // is written (opening and closing an item untouched changes nothing).
  const bool editando = Editando(item) && !abrindo_;
  // The field writes made in this method go through Define and Limpa, so the editando test holds
  // for them without being repeated at each step.
  const auto Define = [&](const char* campo, double valor) {
    if (editando) item.FieldByName(campo).SetAsFloat(valor);
  };
  const auto Limpa = [&](const char* campo) {
    if (editando) item.FieldByName(campo).Clear();
  };

  // 1. The three situations (a missing row reads 0).
  int substituicao = 0;
  {
    // The columns are read by position below, so their order is part of the contract. NVL covers
    // Null columns and Primeira covers a missing row.
    auto q = Consulta(
        "SELECT /*PRG# 6775*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(SUBSTITUICAO_TRIBUTARIA, 0),\n"
        "       NVL(CODIGO_TIPO_REDUCAO, 0), NVL(DIFERIMENTO, 0)\n"
        "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST",
        {{"CST", Variant(situacao_icms)}});
    // These results are kept in members, not locals, so they outlast the call and describe the
    // last situation evaluated.
    V_Codigo_TipoTributacao = static_cast<int>(Primeira(*q, 0));
    substituicao = static_cast<int>(Primeira(*q, 1));
    V_CodigoTipoReducao = static_cast<int>(Primeira(*q, 2));
    V_Diferimento = static_cast<int>(Primeira(*q, 3));
    V_CodigoSituacaoTributaria = situacao_icms;
  }
  const int tipoIpi = static_cast<int>(
      Primeira(*Consulta("SELECT /*PRG# 6775*/ CODIGO_TIPO_TRIBUTACAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI\n"
                         " WHERE CODIGO_SITUACAO_IPI = :CST",
                         {{"CST", Variant(situacao_ipi)}})));
  // Type 1 here is also what ticks the PIS and COFINS credit boxes in step 13.
  const int tipoPisCofins = static_cast<int>(
      Primeira(*Consulta("SELECT /*PRG# 6775*/ CODIGO_TIPO_TRIBUTACAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                         " WHERE CODIGO_SITUACAO_PIS_COFINS = :CST",
                         {{"CST", Variant(situacao_pis_cofins)}})));

  // 2. The internal rate is typed only for an out-of-state CFOP.
  std::string natureza;
  if (!Vazio(item, "CODIGO_NATUREZA_OPERACAO")) {
    auto q = Consulta(
        "SELECT /*PRG# 6775*/ TIPO_NATUREZA FROM NORVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
        {{"CFOP", item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}});
    if (!q->IsEmpty()) natureza = Texto(*q, "TIPO_NATUREZA");
  }
  Habilita(DBEdit45, false);
  // With no CFOP, an unknown one or any type but FE, natureza does not match and the internal rate
  // stays locked.
  Habilita(DBEdit37, natureza == "FE");

  // 3. The list-price value.
  const double pauta = !Vazio(item, "VALOR_UNITARIO_PAUTA") && Num(item, "VALOR_UNITARIO_PAUTA") > 0
                           ? Redonda(Num(item, "VALOR_UNITARIO_PAUTA") * Num(item, "QUANTIDADE_CONVERSAO"), 2)
                           : 0;
  // 4.
  if (!abrindo_) {
    // While the item is opening, the deferred-ICMS edit just takes its look from the deferral
    // flag; otherwise the shared routine decides, with the situation code at hand.
    HabilitaDiferimento(situacao_icms, edtIcmsDiferido, V_Diferimento);
  } else {
    edtIcmsDiferido->SetEnabled(V_Diferimento == 1);
    edtIcmsDiferido->SetColor(V_Diferimento == 1 ? clWhite : clMenu);
  }

  // 5. The item's share of the note's discounts, expenses and freight; a note without goods
  // (or services) shares nothing rather than dividing by zero.
  const bool tributado = V_Codigo_TipoTributacao == 1;
  const bool categoria = detalhe.vnotaTransferenciaICMS == 1 || detalhe.V_PossuiRegimeEspecial == 1;
  // The exception needs all three: a situation that is not taxed, a transfer or special-regime
  // note, and code "090". With "041" on the same note mantem is false and the rate goes in as 0.
  const bool mantem = !tributado && categoria && situacao_icms == "090";
  // In the "090" case the rate comes from aliq_New, which the rate edit's exit fills, and not from
  // the ICMS field. The list price joins in when MODALIDADE_ICMS is 1: a unit price of 12.50 for a
  // converted quantity of 3 gives 37.50, and an empty or non-positive price gives 0.
  TEntradaIcmsItem entrada{.Aliquota = tributado ? Num(item, "ICMS") : (mantem ? aliq_New : 0),
                           .Reducao = tributado && V_CodigoTipoReducao != 0 ? Num(item, "REDUCAO_ICMS") : 0,
                           .Base = Num(item, "BASE_CALCULO_ICMS"),
                           .Valor = Num(item, "VALOR_ICMS_NFE"),
                           .ValorMercadoria = Num(item, "VALOR_MERCADORIA"),
                           .ValorTotal = Num(item, "VALOR_TOTAL"),
                           .IcmsDiferido = Num(item, "ICMS_DIFERIDO"),
                           .Tributado = tributado,
                           .Regime090 = mantem,
                           .BasePelaPauta = Num(item, "MODALIDADE_ICMS") == 1,
                           .ValorPauta = pauta,
                           .DescontosNota = Num(nota, "DESCONTOS"),
                           .TotalNota = Num(nota, "TOTAL_PRODUTOS") + Num(nota, "VALOR_SERVICO"),
                           .DespesasNota = Num(nota, "DESPESAS_ACESSORIAS"),
                           .FreteNota = Num(nota, "FRETE"),
                           .ProdutosNota = Num(nota, "TOTAL_PRODUTOS"),
                           .AtualizaBase = atualiza_base};
  // Run even when no ICMS field will be written, because the result also carries the item's shares
  // of the expenses and the discount, which the next line needs.
  TIcmsItem icms = CalculaIcmsItem(entrada, kVariacaoIcmsIrma);
  // The net value under IPI, PIS/COFINS and ISS. Goods of 1000 with an expense share of 50 and a
  // discount share of 30 give 1020.
  const double liquido = entrada.ValorMercadoria + icms.DespesasItem - icms.DescontoItem;
  // A base of 0 counts as not yet computed and is written again even when the caller did not ask
  // for it.
  const bool refazBase = entrada.Base == 0 || atualiza_base;

  if (tributado) {
    // 6. Taxed.
    DBEdit20->SetEnabled(V_CodigoTipoReducao != 0);
    if (V_CodigoTipoReducao == 0) Define("REDUCAO_ICMS", 0);
    bool reprocessa = false;
    // The question is asked only when the base would otherwise be kept and the caller reports a
    // change. A base that is being rebuilt anyway needs no answer.
    if (!refazBase && pergunta &&
        MessageDlg("Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS e Valor "
                   "Imposto! Deseja reprocessar o valor destes campos? ",
                   mtConfirmation, {mbYes, mbNo}) == mrYes) {
      // Reprocessed on the net amount alone: the reduction over it, no list price.
      entrada.AtualizaBase = true;
      entrada.BasePelaPauta = false;
      TVariacaoIcms sobreLiquido = kVariacaoIcmsIrma;
      sobreLiquido.ReducaoSobreTotal = false;
      // This replaces the ICMS result only. The net value was fixed above, so the clerk's answer
      // does not move the bases of the other taxes.
      icms = CalculaIcmsItem(entrada, sobreLiquido);
      reprocessa = true;
    }
    if (refazBase || reprocessa) Define("BASE_CALCULO_ICMS", icms.Base);
    // Callers pass false while the ICMS release box is ticked, which is how a typed value survives
    // the recomputation.
    if (atualiza_valor_imposto) Define("VALOR_ICMS_NFE", icms.Valor);
    RecalculaDifalSeCompleto();
  } else {
    // 7. Not taxed: a transfer or special-regime category keeps the rate on "090".
    DBEdit20->SetEnabled(false);
    Define("ICMS", icms.Aliquota);
    if (mantem) {
      // The base and the rate are opened for typing because this item keeps them although its
      // situation is not taxed.
      Habilita(DBEdit4, true);
      Habilita(DBEdit18, true);
    }
    Define("REDUCAO_ICMS", 0);
    if (refazBase) Define("BASE_CALCULO_ICMS", icms.Base);
    // Outside the "090" exception the value is zeroed whatever the flags say, so a manually
    // released value does not survive a change to an untaxed situation.
    if (!mantem)
      Define("VALOR_ICMS_NFE", 0);
    else if (atualiza_valor_imposto)
      Define("VALOR_ICMS_NFE", icms.Valor);
    RecalculaDifalSeCompleto();
  }

  // 9. ICMS-ST: with credit the credit edits, without it the retained format and its edits.
  // The ST value edit serves both ways (the format checks of the save read it).
  const bool comCredito = substituicao == 1;
  // The credit group stays reachable for its ST value edit, which serves both ways.
  GroupBoxSemAproveitamento->SetEnabled(!comCredito);
  Habilita(DbEdtBaseCalculoAproveitamentoICMSST, comCredito);
  Habilita(DbEdtAliquotaAproveitamentoICMSST, comCredito);
  Habilita(DbEdtReducaoAproveitamentoICMSST, comCredito);
  Habilita(DbEdtAnulacaoAproveitamentoICMSST, comCredito);
  DBLCBFormatoICMSST->SetEnabled(!comCredito);
  DBLCBFormatoICMSST->SetColor(comCredito ? clInactiveBorder : clWindow);
  // The two sets of ST fields exclude each other: choosing one way empties the other's fields, so
  // an item does not carry leftovers of both. VALOR_ICMS_ST is left out of both lists because both
  // ways use it.
  if (comCredito) {
    Limpa("FORMATO_ICMS_ST_RETIDO");
    for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      Define(c, 0);
    for (TDBEdit* e : {DbEdtBaseSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                       DbEdtReducaoSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
      Habilita(e, false);
  } else {
    for (const char* c :
         {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "ANULACAO_PROPORCIONAL"})
      Define(c, 0);
    const std::string formato = Texto(item, "FORMATO_ICMS_ST_RETIDO");
    // The retained edits open for format 1 or 2; with an empty format or any other, all four stay
    // locked.
    const bool retido = formato == "1" || formato == "2";
    for (TDBEdit* e : {DbEdtBaseSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                       DbEdtReducaoSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
      Habilita(e, retido);
    if (formato == "1" && Num(item, "VALOR_ICMS_ST_RETIDO") == 0) Define("VALOR_ICMS_ST", 0);
  }

  // 8, 10-12. IPI, PIS/COFINS and ISS, all on the net value (the IPI's fields are apart from
  // the ST's, so it may follow them).
  TLinhaDataSet linha(item, editando, [&] { AtualizaBasePisCofins(liquido); });
  // All three bases start from the same net value. The lambda given to linha lets the shared
  // routine call this form's AtualizaBasePisCofins with that value, so the ICMS deduction works
  // from the same amount.
  RecalculaTributosItem(linha, {.Ipi = tipoIpi, .PisCofins = tipoPisCofins},
                        {.Ipi = liquido, .PisCofins = liquido, .Iss = liquido},
                        {.atualiza_base_ipi = atualiza_base_ipi,
                         .atualiza_valor_ipi = atualiza_valor_ipi,
                         .atualiza_base_pis_cofins = atualiza_base_pis_cofins,
                         .atualiza_valor_pis = atualiza_valor_pis,
                         .atualiza_valor_cofins = atualiza_valor_cofins,
                         .atualiza_base_iss = atualiza_base_iss,
                         .atualiza_valor_iss = atualiza_valor_iss},
                        kVariacaoIrma);

  // 13. The credit boxes, each followed by its click.
  const auto Marca = [&](TDBCheckBox* caixa, bool marcada) {
    // Setting a box to the state it already has raises no click, so the handler is then called
    // directly. Either way each credit flag is written and the average cost runs again on the
    // values of steps 6 to 12.
    if (caixa->Checked() != marcada)
      caixa->SetChecked(marcada);  // its click runs
    else
      cbIcmsClick(caixa);
  };
  Marca(cbIcms, Num(item, "CREDITA_ICMS") == 1);
  Marca(CBICMSST, Num(item, "CREDITA_ICMS_ST") == 1);
  Marca(cbIpi, Num(item, "CREDITA_IPI") == 1);
  // Unlike the three boxes above, which follow the flags stored on the row, PIS and COFINS follow
  // the type of their situation.
  Marca(cbPis, tipoPisCofins == 1);
  Marca(cbCofins, tipoPisCofins == 1);
  // 14.
  sit_trib_Old = sit_trib_New;

  // 15. The special regime's relief.
  if (atualiza_valor_desoneracao && detalhe.V_PossuiRegimeEspecial == 1 && editando) {
    V_Valor_ICMS = 0;
    V_Valor_Desonerado = 0;
    if (Num(item, "ALIQUOTA_DESONERACAO") > 0) {
      // The first two arguments receive the results: the ICMS that remains and the relieved
      // amount. Both are then written to the row.
      CalculaIcmsDesonerado(V_Valor_ICMS, V_Valor_Desonerado, Num(item, "BASE_CALCULO_ICMS"), Num(item, "ICMS"),
                            Num(item, "ALIQUOTA_DESONERACAO"));
      Define("VALOR_ICMS_NFE", V_Valor_ICMS);
      Define("VALOR_DESONERACAO", V_Valor_Desonerado);
    }
    // A relief rate taken back to 0 must not leave the earlier relief amount on the item.
    if (Num(item, "ALIQUOTA_DESONERACAO") == 0 && Num(item, "VALOR_DESONERACAO") > 0) Define("VALOR_DESONERACAO", 0);
  }
}

void TF_NotasEntradaDetalheItem::CopiaIcmsDestacado() {
  // The edit changes while the form is being built too, before it has its item row.
  if (!EditandoNaTela() || abrindo_ || V_CodigoTipoTributacao != 1 || copiandoIcms_) return;
  TQuery& item = Item();
  copiandoIcms_ = true;
  try {
    item.FieldByName("VALOR_ICMS_DESTACADO_NFE").SetAsFloat(Num(item, "VALOR_ICMS_NFE"));
    // The PIS/COFINS base is rebuilt only when the note's rule takes the highlighted ICMS out of
    // it; otherwise that base does not depend on the value just copied. Released PIS and COFINS
    // values stay as typed.
    Recalcula({.atualiza_base_pis_cofins = Num(*F_NotasEntrada->MainTable, "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1,
               .atualiza_valor_pis = !chkLiberadoPIS->Checked(),
               .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
  } catch (...) {
    // The flag must come down on an exception too, or the copy would stay switched off for as long
    // as the form lives.
    copiandoIcms_ = false;
    throw;
  }
  copiandoIcms_ = false;
}

// With type 1 the highlighted value is a copy made by CopiaIcmsDestacado, so typing is closed; for
// other types nothing is copied and the clerk enters it.
void TF_NotasEntradaDetalheItem::HabilitaIcmsDestacado() {
  const bool digitado = V_CodigoTipoTributacao != 1;
  Edt_ValorIcmsDestacadoNfe->SetEnabled(digitado);
  Edt_ValorIcmsDestacadoNfe->SetReadOnly(!digitado);
}

// Takes the highlighted ICMS and the poverty-fund amount out of the PIS and COFINS bases, each
// under its own flag. Without the note's rule, or on a row that is not in edit, the bases stay as
// they are.
void TF_NotasEntradaDetalheItem::AtualizaBasePisCofins(double Total) {
  TQuery& item = Item();
  TQuery& nota = *F_NotasEntrada->MainTable;
  if (Num(nota, "LIMINAR_EXCLUIR_ICMS_BASE_PIS") != 1 || !Editando(item)) return;
  // The exception to the company's rule is kept with the item's PIS/COFINS situation.
  auto excecao = Consulta(
      "SELECT /*PRG# 6775*/ NVL(POSSUI_EXCECAO_BASE_PIS_COFINS, 0), NVL(DEDUZ_ICMS_BASE_PIS, 0),\n"
      "       NVL(DEDUZ_ICMS_BASE_COFINS, 0), NVL(DEDUZ_FECP_BASE_PIS, 0), NVL(DEDUZ_FECP_BASE_COFINS, 0)\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CST",
      {{"CST", Variant(Texto(item, "SITUACAO_TRIBUTARIA_PIS"))}});
  // An exception on the situation replaces the company's rule completely. Both statements return
  // five columns in the same order, the company's with a literal 1 in front, so the reads below
  // serve either one. The test reads excecao before it is moved.
  auto deducoes = Primeira(*excecao, 0) == 1
                      ? std::move(excecao)
                      : Consulta(
                            "SELECT /*PRG# 6775*/ 1, NVL(DEDUZ_ICMS_PIS, 0), NVL(DEDUZ_ICMS_COFINS, 0),\n"
                            "       NVL(DEDUZ_FECP_BASE_PIS, 0), NVL(DEDUZ_FECP_BASE_COFINS, 0)\n"
                            "  FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
                            {{"EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
  // A missing company row reads 0 in all four flags, so nothing is deducted.
  const double icmsPis = Primeira(*deducoes, 1), icmsCofins = Primeira(*deducoes, 2);
  const double fcpPis = Primeira(*deducoes, 3), fcpCofins = Primeira(*deducoes, 4);
  const double destacado = Num(item, "VALOR_ICMS_DESTACADO_NFE");
  const double pobreza = Num(item, "DIFAL_VALOR_COMBATE_POBREZA");
  // With a total of 1000, highlighted ICMS of 180 and a fund amount of 20, both PIS flags give 800
  // and the ICMS flag alone gives 820. COFINS has separate flags, so the two bases can differ.
  item.FieldByName("BASE_CALCULO_PIS").SetAsFloat(Total - (icmsPis == 1 ? destacado : 0) - (fcpPis == 1 ? pobreza : 0));
  item.FieldByName("BASE_CALCULO_COFINS")
      .SetAsFloat(Total - (icmsCofins == 1 ? destacado : 0) - (fcpCofins == 1 ? pobreza : 0));
}

// Release boxes.

void TF_NotasEntradaDetalheItem::Libera(TDBCheckBox* Marca) {
  // Ends the manual value by unticking its box, which hands the value back to the calculation. A
  // box already off raises no click, so the handler is called directly to put its edit right.
  if (Marca->Checked())
    Marca->SetChecked(false);  // its click runs
  else
    chkLiberadoICMSClick(Marca);
}

// Covers the base box and the five tax value boxes. The relief box is not in the list;
// DBEdit14Exit deals with it separately.
void TF_NotasEntradaDetalheItem::LiberaTodos() {
  for (TDBCheckBox* c :
       {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS})
    Libera(c);
}

// The boxes show the item row even while the form is closed; they act only on the row the
// open form edits.
bool TF_NotasEntradaDetalheItem::EditandoNaTela() const { return MainTable && Visible() && Editando(*MainTable); }

// One handler serves all the release boxes and tells them apart by their data field. Most branches
// follow one pattern: store the flag, set the value edit's state, move the focus, and recompute
// when the clerk has unticked the box.
void TF_NotasEntradaDetalheItem::chkLiberadoICMSClick(TObject* Sender) {
  auto* caixa = dynamic_cast<TDBCheckBox*>(static_cast<TComponent*>(Sender));
  if (!caixa || !EditandoNaTela()) return;
  // At the opening the boxes only show the row: the edits take the boxes' looks, the
  // situation checks that rewrite rates and flags wait for the clerk.
  TQuery& item = Item();
  // Writes only a real difference, so a box that merely repeats the row's value does not modify
  // the row.
  const auto Grava = [&](TDBCheckBox* c) {
    const double marca = c->Checked() ? 1 : 0;
    if (!abrindo_ && Num(item, c->DataField()) != marca) item.FieldByName(c->DataField()).SetAsFloat(marca);
  };
  // The box is the active control when the clerk ticked it; a box that follows the row
  // (opening, another row's values) leaves the focus where it is.
  const bool ativa = ActiveControl() == caixa;
  const auto Foca = [&](TDBEdit* e) {
    if (ativa && e->CanFocus()) e->SetFocus();
  };
  const std::string& campo = caixa->DataField();
  if (campo == "TRIBUTACAO_ALTERADA_MANUAL") {
    Grava(caixa);
    HabilitaCampoPorCheck(DBEdit4, caixa);
    if (caixa->Checked()) Foca(DBEdit4);
    if (ativa) {
      // A typed base makes an earlier manual ICMS value out of date, so that release is dropped.
      // The click this raises does not recompute, because the active control is still the base
      // box; the call below does it once.
      if (chkLiberadoICMS->Checked()) chkLiberadoICMS->SetChecked(false);
      const bool calcula = !caixa->Checked();
      // Ticking the box keeps the typed base and computes the ICMS value from it. Unticking
      // rebuilds the base as well, along with PIS and COFINS.
      Recalcula({.atualiza_base = calcula,
                 .atualiza_valor_imposto = true,
                 .atualiza_base_pis_cofins = calcula,
                 .atualiza_valor_pis = calcula,
                 .atualiza_valor_cofins = calcula});
    }
  } else if (campo == "LIBERADO_VALOR_ICMS_NFE") {
    Grava(caixa);
    if (Vazio(item, "CODIGO_SITUACAO_TRIBUTARIA")) {
      // Without an ICMS situation there is nothing to release. If the box was ticked, this untick
      // runs the handler again, which stores 0 in the flag.
      caixa->SetChecked(false);
      Retido(DBEdit5);
    } else if (abrindo_) {
      HabilitaCampoPorCheck(DBEdit5, caixa);
    } else {
      const TF_NotasEntradaDetalhe& detalhe = *F_NotasEntrada->F_NotasEntradaDetalhe;
      ValidaCstIcms(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), false, DBEdit18, detalhe.vnotaTransferenciaICMS, DBEdit5,
                    caixa, "", detalhe.V_PossuiRegimeEspecial);
    }
    if (caixa->Checked()) Foca(DBEdit5);
    // Unticking gives the value back to the calculation, but only when the clerk did it. A box
    // that follows the row must not start a recomputation.
    if (!caixa->Checked() && ativa) Recalcula({.atualiza_valor_imposto = true});
  } else if (campo == "LIBERADO_VALOR_IPI_NFE") {
    Grava(caixa);
    if (Vazio(item, "SITUACAO_TRIBUTARIA_IPI")) {
      caixa->SetChecked(false);
      Retido(DBEdit21);
    } else if (abrindo_) {
      HabilitaCampoPorCheck(DBEditValorIpiNfe, caixa);
    } else {
      ValidaCstIpi(Texto(item, "SITUACAO_TRIBUTARIA_IPI"), false, DBEdit21, DBEditValorIpiNfe, caixa);
    }
    if (caixa->Checked()) Foca(DBEditValorIpiNfe);
    if (!caixa->Checked() && ativa) Recalcula({.atualiza_valor_ipi = true});
  } else if (campo == "LIBERADO_VALOR_ISS") {
    Grava(caixa);
    // An ISS value can be released only when base and rate are both above 0; with either missing,
    // the box goes off and the value edit is locked.
    if (Num(item, "BASE_CALCULO_ISS") <= 0 || Num(item, "ALIQUOTA_ISS") <= 0) {
      caixa->SetChecked(false);
      Retido(DBEditValorIss);
    } else if (abrindo_) {
      HabilitaCampoPorCheck(DBEditValorIss, caixa);
    } else {
      HabilitaCampoPorValores(DBEdit58, DBEdit59, DBEditValorIss, caixa);
    }
    if (caixa->Checked()) Foca(DBEditValorIss);
    if (!caixa->Checked() && ativa) Recalcula({.atualiza_valor_iss = true});
  } else if (campo == "LIBERADO_VALOR_PIS_NFE" || campo == "LIBERADO_VALOR_COFINS_NFE") {
    // PIS and COFINS hang on one situation field, so a click on either box stores and checks both.
    Grava(chkLiberadoPIS);
    Grava(chkLiberadoCOFINS);
    if (Vazio(item, "SITUACAO_TRIBUTARIA_PIS")) {
      chkLiberadoPIS->SetChecked(false);
      Retido(DBEditValorPis);
      chkLiberadoCOFINS->SetChecked(false);
      Retido(DBEditValorCofins);
    } else if (abrindo_) {
      HabilitaCampoPorCheck(DBEditValorPis, chkLiberadoPIS);
      HabilitaCampoPorCheck(DBEditValorCofins, chkLiberadoCOFINS);
    } else {
      ValidaCstPisCofins(Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, DBEdit53, DBEditValorPis, DBEdit54,
                         DBEditValorCofins, chkLiberadoPIS, chkLiberadoCOFINS);
    }
    const bool pis = caixa == chkLiberadoPIS;
    if (caixa->Checked()) Foca(pis ? DBEditValorPis : DBEditValorCofins);
    // Only the tax whose box was unticked is computed again: for the COFINS box pis is false, so
    // the PIS value stays as it is.
    if (!caixa->Checked() && ativa) Recalcula({.atualiza_valor_pis = pis, .atualiza_valor_cofins = !pis});
  } else if (campo == "LIBERA_VALOR_DESONERACAO") {
    Grava(caixa);
    HabilitaCampoPorCheck(DBEdit26, caixa);
    if (Vazio(item, "CODIGO_SITUACAO_TRIBUTARIA")) {
      caixa->SetChecked(false);
      Retido(DBEdit26);
    } else {
      DBEdit26->SetReadOnly(false);
    }
    if (caixa->Checked()) Foca(DBEdit26);
    if (!caixa->Checked() && ativa) Recalcula({.atualiza_valor_desoneracao = true});
    // These lines have the last word on the relief edit, whatever the calls above did to it:
    // enabled and light yellow while the box is ticked, disabled and grey otherwise.
    DBEdit26->SetEnabled(caixa->Checked());
    DBEdit26->SetColor(caixa->Checked() ? CorLiberado : clBtnFace);
    DBEdit26->Font()->SetColor(caixa->Checked() ? clBlack : CorTextoRetido);
  }
}

// Credit boxes: the flag, then the average cost; PIS and COFINS also carry their rate.
void TF_NotasEntradaDetalheItem::cbIcmsClick(TObject* Sender) {
  auto* caixa = dynamic_cast<TDBCheckBox*>(static_cast<TComponent*>(Sender));
  // While the item is opening the boxes only show the row, so neither the flag nor the average
  // cost is touched.
  if (!caixa || !EditandoNaTela() || abrindo_) return;
  TQuery& item = Item();
  item.FieldByName(caixa->DataField()).SetAsFloat(caixa->Checked() ? 1 : 0);
  Valor_Unitario(Sender);
  // ALIQUOTA_PIS is the credited rate, kept apart from the percentage of the tax itself. With a
  // percentage of 1.65 a ticked box stores 1.65 and an unticked one 0; COFINS works the same way.
  if (caixa == cbPis)
    item.FieldByName("ALIQUOTA_PIS").SetAsFloat(caixa->Checked() ? Num(item, "ALIQUOTA_PERCENTUAL_PIS") : 0);
  else if (caixa == cbCofins)
    item.FieldByName("ALIQUOTA_COFINS").SetAsFloat(caixa->Checked() ? Num(item, "ALIQUOTA_PERCENTUAL_COFINS") : 0);
}

// Credits PIS and COFINS only when the situation has type 1 and also counts in the average cost.
// Step 13 of verifica_situacao looks at the type alone, so the exits call this after Recalcula to
// apply the second condition.
void TF_NotasEntradaDetalheItem::MarcaCreditoPisCofins() {
  auto q = Consulta(
      "SELECT /*PRG# 6775*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0) CODIGO_TIPO_TRIBUTACAO, NVL(INCIDE_CUSTO_MEDIO, 0) "
      "INCIDE_CUSTO_MEDIO\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CST",
      {{"CST", Variant(Texto(*DBEdit51->Field()))}});
  // An empty or unknown situation leaves both boxes as they were.
  if (q->IsEmpty()) return;
  const bool credita = Num(*q, "CODIGO_TIPO_TRIBUTACAO") == 1 && Num(*q, "INCIDE_CUSTO_MEDIO") == 1;
  for (TDBCheckBox* c : {cbPis, cbCofins}) {
    c->SetChecked(credita);
    // The situation table decides these two credits, so the boxes are closed to the clerk.
    c->SetEnabled(false);
  }
}

// The edits' exits: what they release before the recomputation and the flags they give it.

void TF_NotasEntradaDetalheItem::DBEdit4Exit(TObject* Sender) {
  TQuery& item = Item();
  Valor_Unitario(Sender);
  // The release must come before the recomputation, because the flag below reads the box. A
  // changed base unticks it and the value is computed; an unchanged base with the box ticked keeps
  // the manual value.
  if (Mudou(DBEdit4, base_Old)) Libera(chkLiberadoICMS);
  base_New = Num(item, "BASE_CALCULO_ICMS");
  Recalcula({.atualiza_valor_imposto = !chkLiberadoICMS->Checked()});
  // The rate differential follows the new base only on a row in dsEdit, not on one being inserted,
  // and only while its own base has not been released for typing.
  if (Num(item, "LIBERA_BASE_DIF_ALIQUOTA") == 0 && item.State() == dsEdit) CalculaDiferencialAliquota();
}

void TF_NotasEntradaDetalheItem::DBEdit18Exit(TObject* Sender) {
  Valor_Unitario(Sender);
  if (Mudou(DBEdit18, aliq_Old)) Libera(chkLiberadoICMS);
  // Must be set before Recalcula: for a "090" item verifica_situacao takes the rate from aliq_New,
  // so the old rate would otherwise be used.
  aliq_New = Num(Item(), "ICMS");
  Recalcula({.atualiza_valor_imposto = !chkLiberadoICMS->Checked()});
}

void TF_NotasEntradaDetalheItem::DBEdit20Exit(TObject* Sender) {
  Valor_Total_Item(Sender);
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  const bool mudou = Mudou(DBEdit20, aliq_red_Old);
  if (mudou) Libera(chkLiberadoICMS);
  aliq_red_New = Num(Item(), "REDUCAO_ICMS");
  // The reduction acts on the base, so this exit asks for the base as well as the value, unless
  // the clerk has released the base for typing.
  Recalcula({.atualiza_base = !chkLiberadaBaseICMS->Checked(), .atualiza_valor_imposto = !chkLiberadoICMS->Checked()});
  // The test uses the result taken before the recomputation, so the relief follows what the clerk
  // changed and not what Recalcula wrote.
  if (mudou) CalculaDesoneracao();
}

void TF_NotasEntradaDetalheItem::edtIcmsDiferidoExit(TObject*) {
  // No old value is compared here: each exit recomputes the ICMS value unless it is released for
  // typing.
  Recalcula({.atualiza_valor_imposto = !chkLiberadoICMS->Checked()});
}

void TF_NotasEntradaDetalheItem::DBEdit21Exit(TObject*) {
  // If the rate went from 5 to 10, the box is unticked here and the flag below is true. If it
  // stayed at 5 with the box ticked, the flag is false and the typed IPI value remains.
  if (Mudou(DBEdit21, aliq_IPI_Old)) Libera(chkLiberadoIPI);
  aliq_IPI_New = Num(Item(), "IPI");
  Recalcula({.atualiza_valor_ipi = !chkLiberadoIPI->Checked()});
}

void TF_NotasEntradaDetalheItem::DBEdit47Exit(TObject*) {
  if (Mudou(DBEdit47, base_ipi_old)) Libera(chkLiberadoIPI);
  base_ipi_New = Num(Item(), "BASE_CALCULO_IPI");
  // The IPI base is not among the flags, since the clerk has just typed it; only the value is to
  // follow.
  Recalcula({.atualiza_valor_ipi = !chkLiberadoIPI->Checked()});
}

void TF_NotasEntradaDetalheItem::DBEdit52Exit(TObject*) {
  // A change of this base drops the manual values of both taxes, not just that of PIS.
  if (Mudou(DBEdit52, base_pis_cofins_old)) {
    Libera(chkLiberadoPIS);
    Libera(chkLiberadoCOFINS);
  }
  base_pis_cofins_new = Num(Item(), "BASE_CALCULO_PIS");
  Recalcula({.atualiza_valor_pis = !chkLiberadoPIS->Checked(), .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
  MarcaCreditoPisCofins();
}

void TF_NotasEntradaDetalheItem::DBEdit53Exit(TObject*) {
  if (Mudou(DBEdit53, aliq_pis_old)) Libera(chkLiberadoPIS);
  aliq_pis_new = Num(Item(), "ALIQUOTA_PERCENTUAL_PIS");
  // The PIS rate touches nothing but the PIS value, so COFINS is left out of the flags and its
  // release box is not touched.
  Recalcula({.atualiza_valor_pis = !chkLiberadoPIS->Checked()});
  MarcaCreditoPisCofins();
}

void TF_NotasEntradaDetalheItem::DBEdit54Exit(TObject*) {
  if (Mudou(DBEdit54, aliq_cofins_old)) Libera(chkLiberadoCOFINS);
  aliq_cofins_new = Num(Item(), "ALIQUOTA_PERCENTUAL_COFINS");
  // The counterpart of the PIS rate: only the COFINS value is asked for and the PIS release stays
  // as it was.
  Recalcula({.atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
  MarcaCreditoPisCofins();
}

void TF_NotasEntradaDetalheItem::Edt_BaseCalculoCofinsExit(TObject*) {
  // The COFINS base has its own edit, so a change here drops the COFINS release and leaves the PIS
  // one standing, although both values may be recomputed below.
  if (Mudou(Edt_BaseCalculoCofins, Base_Calculo_Cofins_old)) Libera(chkLiberadoCOFINS);
  Base_Calculo_Cofins_new = Num(Item(), "BASE_CALCULO_COFINS");
  Recalcula({.atualiza_valor_pis = !chkLiberadoPIS->Checked(), .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
}

void TF_NotasEntradaDetalheItem::Edt_ValorIcmsDestacadoNfeExit(TObject*) {
  // Unlike the other tax edits, this exit does nothing at all when the value is unchanged.
  if (!Mudou(Edt_ValorIcmsDestacadoNfe, Valor_Icms_Destacado_Nfe_Old)) return;
  Valor_Icms_Destacado_Nfe_New = Num(Item(), "VALOR_ICMS_DESTACADO_NFE");
  Recalcula({.atualiza_valor_pis = !chkLiberadoPIS->Checked(), .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
}

void TF_NotasEntradaDetalheItem::edtDifaValorCombatePobrezaExit(TObject*) {
  // The fund amount matters here only through the deduction in AtualizaBasePisCofins, so without
  // the note's rule or a highlighted ICMS above 0 there is nothing to recompute.
  if (Num(*F_NotasEntrada->MainTable, "LIMINAR_EXCLUIR_ICMS_BASE_PIS") != 1 ||
      Num(Item(), "VALOR_ICMS_DESTACADO_NFE") <= 0)
    return;
  // The base flag is needed because the fund amount changes the base itself and not just the
  // values taken from it.
  Recalcula({.atualiza_base_pis_cofins = true,
             .atualiza_valor_pis = !chkLiberadoPIS->Checked(),
             .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked()});
}

void TF_NotasEntradaDetalheItem::DBEdit58Exit(TObject*) {
  // A new ISS base ends a manual ISS value; the base flag is left out so that the typed base is
  // not the thing recomputed.
  if (Mudou(DBEdit58, base_iss_old)) Libera(chkLiberadoISS);
  base_iss_new = Num(Item(), "BASE_CALCULO_ISS");
  Recalcula({.atualiza_valor_iss = !chkLiberadoISS->Checked()});
}

void TF_NotasEntradaDetalheItem::DBEdit59Exit(TObject*) {
  // Same order as the base: release first, then read the box to decide whether the value is
  // recomputed.
  if (Mudou(DBEdit59, aliq_iss_old)) Libera(chkLiberadoISS);
  aliq_iss_new = Num(Item(), "ALIQUOTA_ISS");
  Recalcula({.atualiza_valor_iss = !chkLiberadoISS->Checked()});
}

// Names no flag, because the aim is step 9 of verifica_situacao: it opens or locks the retained ST
// edits for the format just chosen.
void TF_NotasEntradaDetalheItem::DBLCBFormatoICMSSTCloseUp(TObject*) { Recalcula({}); }

void TF_NotasEntradaDetalheItem::DBEdit5Exit(TObject* Sender) {
  Valor_Unitario(Sender);
  CopiaIcmsDestacado();
}

// Follows each change of the edit, whether typed or written by a recomputation; CopiaIcmsDestacado
// has the guards that make this harmless while opening or already copying.
void TF_NotasEntradaDetalheItem::DBEdit5Change(TObject*) { CopiaIcmsDestacado(); }

// After a change of the goods value, the discount or the box count every manual value is
// released and every base recomputed.
void TF_NotasEntradaDetalheItem::DBEdit12Exit(TObject* Sender) {
  // The totals are brought up to date first, because the recomputation reads the item's goods
  // value and total from the row.
  Valor_Total_Item(Sender);
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  const bool mudou = Mudou(DBEdit12, desconto_Old);
  // Has to precede RecalculaTudo, which reads the release boxes to decide which values it may
  // rewrite.
  if (mudou) LiberaTodos();
  desconto_New = Num(Item(), "PERCENTUAL_DESCONTO_ITEM");
  RecalculaTudo(mudou);
}

void TF_NotasEntradaDetalheItem::DBEdit14Exit(TObject* Sender) {
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  Valor_Unitario_Item(Sender);
  const bool mudou = Mudou(DBEdit14, valor_total_Old);
  if (mudou) {
    LiberaTodos();
    // LiberaTodos leaves out the relief box, so its handler is called here to refresh that edit.
    // The call does not untick the box first.
    chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
  }
  valor_total_New = Num(Item(), "VALOR_MERCADORIA");
  RecalculaTudo(mudou);
}

void TF_NotasEntradaDetalheItem::DBEdit19Exit(TObject*) {
  const bool mudou = Mudou(DBEdit19, qtde_caixas_Old);
  qtde_caixas_New = Num(Item(), "QUANTIDADE_CAIXA");
  // The first count entered on an item does not reset anything: from 0 to 10 the manual values
  // stay, while from 10 to 12 they are released and everything is recomputed.
  if (mudou && qtde_caixas_Old > 0) {
    LiberaTodos();
    RecalculaTudo(true);
  }
  MarcaCreditoPisCofins();
}

// The IPI, PIS/COFINS and ISS bases are rebuilt only on a change, whereas the ICMS base and all
// the values depend on their release boxes. After LiberaTodos the boxes should be off, so a change
// recomputes the lot; without a change, released values stay as typed.
void TF_NotasEntradaDetalheItem::RecalculaTudo(bool Mudou) {
  Recalcula({.pergunta = Mudou,
             .atualiza_base = !chkLiberadaBaseICMS->Checked(),
             .atualiza_valor_imposto = !chkLiberadoICMS->Checked(),
             .atualiza_base_ipi = Mudou,
             .atualiza_valor_ipi = !chkLiberadoIPI->Checked(),
             .atualiza_base_pis_cofins = Mudou,
             .atualiza_base_iss = Mudou,
             .atualiza_valor_pis = !chkLiberadoPIS->Checked(),
             .atualiza_valor_cofins = !chkLiberadoCOFINS->Checked(),
             .atualiza_valor_iss = !chkLiberadoISS->Checked()});
}
