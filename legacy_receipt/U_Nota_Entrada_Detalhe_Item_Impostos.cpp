// The CFOP exit and the tax recomputation by the item's three tax situations; the handlers
// of the tax fields, release boxes and DIFAL the form declares but does not yet drive are
// empty here.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"
#include "receipt_items/rotinas/natureza_item.h"
#include "receipt_items/rotinas/recalculo_item.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/icms_item.h"
#include "core/module_query.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <algorithm>

namespace {

// A tax field enabled white or locked in the given colour.
void Habilita(TWinControl* c, bool habilita, TColor desabilitada = clInactiveBorder) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? clWindow : desabilitada);
}

}  // namespace

// The CFOP: its old half on entry, F3 and the search of the entry CFOPs the note's states
// allow (any on a freight note).
void TF_Nota_Entrada_Detalhe_Item::DBEdit18Enter(TObject*) { Cfop_Old = Num(Item(), "CODIGO_NATUREZA_OPERACAO"); }

// F3 opens the same search as the button, and only while the button is enabled, so locking b_cfop
// also closes the keyboard route.
void TF_Nota_Entrada_Detalhe_Item::DBEdit18KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_cfop->Enabled()) b_cfopClick(b_cfop);
}

// Searches an entry CFOP and then runs the field's own exit by hand, so a picked code passes the
// same checks as a typed one. A null result from the search leaves the item untouched.
void TF_Nota_Entrada_Detalhe_Item::b_cfopClick(TObject*) {
  // Focus goes to the field before the search, so that its enter handler can keep the old CFOP in
  // Cfop_Old before the picked code overwrites it.
  if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
  // An empty type means no restriction: the TIPO_NATUREZA condition is then left out and the
  // search lists all rows with OPERACAO 'E'.
  const std::string natureza = TipoNaturezaNota(Nota());
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
      "  FROM NORVA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'" +
          (natureza.empty() ? std::string() : " AND TIPO_NATUREZA = '" + natureza + "'") + "\n ORDER BY NOME",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(codigo);
  DBEdit18Exit(DBEdit18);
}

// Takes the CFOP in steps that each may refuse it: presence, credit parameters, existence, states.
// A refusal leaves through Abort, so Valor_Unitario and CFOP_new at the end are reached only by an
// accepted code.
void TF_Nota_Entrada_Detalhe_Item::DBEdit18Exit(TObject*) {
  // The DIFAL tab follows the CFOP also when the exit is refused.
  struct TAbaDifal {
    // The work sits in a destructor so that it runs on each way out, the normal end as well as the
    // exception raised by Abort. As a plain call at the end it would be skipped on a refusal.
    TF_Nota_Entrada_Detalhe_Item* f;
    ~TAbaDifal() { f->HabilitaAbaDifal(); }
  } abaDifal{this};
  TQuery& item = Item();
  TQuery& nota = Nota();
  TField& cfop = item.FieldByName("CODIGO_NATUREZA_OPERACAO");
  // Shows the message, returns focus to the CFOP and aborts. It does not come back to its caller,
  // and the code after each call relies on that: there is no return behind them.
  auto recusa = [this](const std::string& mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
    Abort();
  };
  // 2.
  if (cfop.IsNull() || cfop.AsString().empty()) {
    // An empty text becomes a null field, then the exit is aborted without any message, unlike the
    // refusals that go through recusa.
    if (Editando(item)) cfop.Clear();
    Abort();
  }
  const double codigo = cfop.AsFloat();
  // This country setting skips the whole credit step and the refusal by states further down. The
  // check that the CFOP exists still applies.
  const bool paraguai = RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() == 5860;
  // 3. The CFOP's PIS/COFINS credit base and type.
  if (!paraguai) {
    if (!ValidaCfopEntrada(codigo)) {
      if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
      Abort();
    }
    // Both MIN subselects return one row even when nothing matches, so the cross join gives one
    // row with nulls for a CFOP without parameters. That is why the columns are tested for null
    // and not just the query for emptiness. With several parametrized codes the lowest one is
    // taken.
    auto credito = NovaConsulta(
        "SELECT /*PRG# 6775*/ B.CODIGO_BASE_CREDITO, BP.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
        "       T.CODIGO_TIPO_CREDITO, TP.DESCRICAO DESCRICAO_TIPO_CREDITO\n"
        "  FROM (SELECT MIN(CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO FROM NORVA_FIS.BASE_CREDITO_CFOP\n"
        "         WHERE CODIGO_NATUREZA_OPERACAO = :CFOP) B\n"
        "  CROSS JOIN (SELECT MIN(CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO FROM NORVA_FIS.TIPO_CREDITO_CFOP\n"
        "               WHERE CODIGO_NATUREZA_OPERACAO = :CFOP) T\n"
        "  LEFT JOIN NORVA_FIS.BASE_CREDITO_PIS_COFINS BP ON BP.CODIGO_BASE_CREDITO = B.CODIGO_BASE_CREDITO\n"
        "  LEFT JOIN NORVA_FIS.TIPO_CREDITO_PIS_COFINS TP ON TP.CODIGO_TIPO_CREDITO = T.CODIGO_TIPO_CREDITO");
    credito->ParamByName("CFOP").SetAsFloat(codigo);
    credito->Open();
    if (credito->IsEmpty() || credito->FieldByName("CODIGO_BASE_CREDITO").IsNull() ||
        credito->FieldByName("CODIGO_TIPO_CREDITO").IsNull()) {
      // The item's credit codes and descriptions are emptied before the refusal, so that those of
      // the former CFOP do not stay beside a code that has none. FindField lets a dataset without
      // these fields pass.
      if (!Editando(item)) item.Edit();
      for (const char* campo :
           {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
        if (TField* f = item.FindField(campo)) f->Clear();
      recusa(
          "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
          "para o CFOP " +
          FormatFloat("0", codigo) + "! Por favor, verifique!");
    }
    if (!Editando(item)) item.Edit();
    // A changed CFOP overwrites the credit base and type; an unchanged one only fills what is
    // null. Going from 1102 to 2102 replaces both codes, while leaving the field again with 2102
    // keeps a base already stored in the item.
    const bool mudou = Cfop_Old != codigo;
    if (mudou || item.FieldByName("CODIGO_BASE_CREDITO").IsNull()) {
      item.FieldByName("CODIGO_BASE_CREDITO").SetValue(credito->FieldByName("CODIGO_BASE_CREDITO").Value());
      item.FieldByName("DESCRICAO_BASE_CREDITO").SetValue(credito->FieldByName("DESCRICAO_BASE_CREDITO").Value());
    }
    if (mudou || item.FieldByName("CODIGO_TIPO_CREDITO").IsNull()) {
      item.FieldByName("CODIGO_TIPO_CREDITO").SetValue(credito->FieldByName("CODIGO_TIPO_CREDITO").Value());
      item.FieldByName("DESCRICAO_TIPO_CREDITO").SetValue(credito->FieldByName("DESCRICAO_TIPO_CREDITO").Value());
    }
  }
  // Moved before the check of the states, so a code refused there already counts as the old one.
  // Leaving the field again with the same code then only fills credit fields that are null.
  Cfop_Old = codigo;
  // 4. The nature against the states of company and partner.
  auto natureza = NovaConsulta(
      "SELECT /*PRG #1757*/ TIPO_NATUREZA, NOME FROM NORVA_MAT.NATUREZA_OPERACAO\n"
      " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP");
  natureza->ParamByName("CFOP").SetAsFloat(codigo);
  natureza->Open();
  if (natureza->IsEmpty()) recusa("CFOP inexistente !");
  // Freight notes skip both the check against the states and the filling of the description. For
  // them the CFOP only has to exist.
  if (Num(nota, "EH_FRETE") == 0) {
    // The result is the refusal text itself, or a null pointer when the nature is accepted.
    const char* recusado = TipoNaturezaRecusado(nota, natureza->FieldByName("TIPO_NATUREZA").AsString());
    if (recusado && !paraguai) recusa(recusado);
    if (!Editando(item)) item.Edit();
    item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza->FieldByName("NOME").Value());
  }
  // 5.
  Valor_Unitario(this);
  // Set only after all checks have passed, whereas Cfop_Old was already moved before the check of
  // the states.
  CFOP_new = codigo;
}

// Recomputes the item's taxes from the three situation codes. The flags decide which bases and
// values may be overwritten; opening and locking fields and zeroing what a situation excludes
// happen whatever the flags say. Callers pass false for a value the clerk has typed. The situation
// codes come as arguments, but the comparison in step 14 uses the old and new members, so a
// handler that changes a situation must set its new member first.
void TF_Nota_Entrada_Detalhe_Item::verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                                                     const std::string& situacao_pis_cofins, bool /*pergunta*/,
                                                     bool atualiza_base, bool atualiza_valor_imposto,
                                                     bool atualiza_base_ipi, bool atualiza_valor_ipi,
                                                     bool atualiza_base_pis_cofins, bool atualiza_base_iss,
                                                     bool atualiza_valor_pis, bool atualiza_valor_cofins,
                                                     bool atualiza_valor_iss) {
  TQuery& nota = Nota();
  TQuery& item = Item();
  // 1.
  if (!executaVerificaSituacao || Texto(nota, "SITUACAO") == "F" || !Editando(item)) return;
  AbreCategoria();
  // 2. A transfer note's "090" keeps the rate last typed.
  const bool transferencia =
      Categoria("NOTA_TRANSFERENCIA_ICMS") == 1 && Texto(item, "CODIGO_SITUACAO_TRIBUTARIA") == "090";
  // The starting rate used below when the situation is not taxed. With "090" on a transfer note
  // and aliq_New at 12, ICMS receives 12; in other untaxed cases it receives 0.
  const double inicial = transferencia ? aliq_New : 0;
  // 3.
  auto s = Consulta(
      "SELECT /*PRG #1757*/\n"
      "  (SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = "
      ":ICMS) TIPO_ICMS,\n"
      "  (SELECT NVL(SUBSTITUICAO_TRIBUTARIA, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = "
      ":ICMS) ST,\n"
      "  (SELECT NVL(CODIGO_TIPO_REDUCAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = "
      ":ICMS) REDUCAO,\n"
      "  (SELECT NVL(DIFERIMENTO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :ICMS) "
      "DIFERIMENTO,\n"
      "  (SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = "
      ":IPI) TIPO_IPI,\n"
      "  (SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
      "    WHERE CODIGO_SITUACAO_PIS_COFINS = :PIS) TIPO_PIS,\n"
      "  (SELECT NVL(INCIDE_CUSTO_MEDIO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
      "    WHERE CODIGO_SITUACAO_PIS_COFINS = :PIS) INCIDE_CUSTO_MEDIO\n"
      "  FROM DUAL",
      {{"ICMS", situacao_icms}, {"IPI", situacao_ipi}, {"PIS", situacao_pis_cofins}});
  // Selecting from DUAL gives one row even when a code is empty or unknown, so the row is read
  // without testing for emptiness.
  const double tipoIcms = Num(*s, "TIPO_ICMS"), st = Num(*s, "ST"), reducao = Num(*s, "REDUCAO"),
               diferimento = Num(*s, "DIFERIMENTO"), tipoIpi = Num(*s, "TIPO_IPI"), tipoPis = Num(*s, "TIPO_PIS"),
               incideCusto = Num(*s, "INCIDE_CUSTO_MEDIO");
  // 4. The rate difference is typed only for CFOPs from another state.
  {
    auto natureza = Consulta(
        "SELECT /*PRG #1757*/ TIPO_NATUREZA FROM NORVA_MAT.NATUREZA_OPERACAO\n"
        " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
        {{"CFOP", item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}});
    // A CFOP that is missing from the table counts as not "FE", so the fields of the rate
    // difference stay locked.
    const bool fe = !natureza->IsEmpty() && Texto(*natureza, "TIPO_NATUREZA") == "FE";
    Habilita(DBEdit45, false);
    Habilita(DBEdit37, fe);
    Habilita(DBEditBASEDIFERENCIAL, fe);
    CKLIBERABASEDIF->SetEnabled(fe);
  }
  // 5.
  if (tipoIcms != 1) {
    // The reduction has three cases. Untaxed: the field is locked, the rate goes back to its
    // starting value and the reduction to 0. Taxed with a reduction type, such as TIPO_ICMS 1 and
    // REDUCAO 2: the field opens and keeps what it holds. Taxed without one: it is locked and
    // zeroed.
    Habilita(DBEdit16, false);
    item.FieldByName("ICMS").SetAsFloat(inicial);
    item.FieldByName("REDUCAO_ICMS").SetAsFloat(0);
  } else if (reducao != 0) {
    Habilita(DBEdit16, true);
  } else {
    Habilita(DBEdit16, false);
    item.FieldByName("REDUCAO_ICMS").SetAsFloat(0);
  }
  // 6.
  for (TDBEdit* e : {DbEdtBaseCalculoAproveitamentoICMSST, DbEdtAliquotaAproveitamentoICMSST,
                     DbEdtAliquotaRedAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST})
    Habilita(e, st == 1);
  // The two groups exclude each other: one is open for ST 1, the other for the rest. Each branch
  // below also zeroes the base and rates of the group it closes, so that the item does not carry
  // both sets.
  GBAproveitamentoCreditoICMSST->SetEnabled(st == 1);
  GBSemAproveitamentoCreditoICMSST->SetEnabled(st != 1);
  if (st == 1) {
    DBLCBFormatoICMSST->SetEnabled(false);
    for (TDBEdit* e : {DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                       DbEdtAliquotaRedSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
      Habilita(e, false);
    item.FieldByName("FORMATO_ICMS_ST_RETIDO").Clear();
    for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      item.FieldByName(c).SetAsFloat(0);
  } else {
    for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
      item.FieldByName(c).SetAsFloat(0);
    DBLCBFormatoICMSST->SetEnabled(true);
    Habilita(DbEdtValorSAproveitamentoICMSST, true);
    // Only formats 1 and 2 open the base and the rates. With another format, or none, only the
    // value field opened above can be typed.
    const double formato = Num(item, "FORMATO_ICMS_ST_RETIDO");
    const bool retido = formato == 1 || formato == 2;
    for (TDBEdit* e : {DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                       DbEdtAliquotaRedSAproveitamentoICMSST})
      Habilita(e, retido);
    // The ST value is not among the fields zeroed above; it is dropped only when the format is 1
    // or 2 and the retained value is 0.
    if (retido && Num(item, "VALOR_ICMS_ST_RETIDO") == 0) item.FieldByName("VALOR_ICMS_ST").SetAsFloat(0);
  }
  // 7.
  HabilitaDiferimento(situacao_icms, edtIcmsDiferido, static_cast<int>(diferimento));
  // 8. The ICMS and the item's shares of the note's discount and expenses.
  double d = 0, n = 0;
  // In what follows, d holds the item's share of the expenses and n its share of the discount.
  // Both are still 0 if the next block is skipped.
  const bool semDesconto = cbNaoConsideraDesconto->Checked();
  // A note with CREDITO_CIAP set keeps its ICMS fields and shares as stored. Its rate differential
  // is not checked here, and the bases further down are built without expenses and discount.
  if (Num(nota, "CREDITO_CIAP") == 0) {
    const TField* tipoGuardado = item.FindField("CODIGO_TIPO_TRIBUTACAO");
    TEntradaIcmsItem entrada = EntradaIcmsDoItem(item, nota);
    entrada.Tributado = (tipoGuardado ? tipoGuardado->AsFloat() : tipoIcms) == 1;
    entrada.Regime090 = transferencia;
    // The note's discount is shared among the items only while its edit on the Detalhe form is
    // enabled; otherwise it enters the calculation as 0.
    entrada.DescontosNota = Detalhe->DBEdit8->Enabled() && Num(nota, "DESCONTOS") != 0 ? Num(nota, "DESCONTOS") : 0;
    entrada.AjustaDiferenca = true;
    entrada.AtualizaBase = atualiza_base;
    entrada.NaoConsideraDesconto = semDesconto;
    const TIcmsItem icms = CalculaIcmsItem(entrada);
    item.FieldByName("ICMS").SetAsFloat(icms.Aliquota);
    item.FieldByName("REDUCAO_ICMS").SetAsFloat(icms.Reducao);
    // A note whose stored base is to be kept still takes the computed one when its own is 0. A
    // stored base of 1500 on an import note stays, an empty one is filled.
    if (BuscaBaseICMS() || Num(item, "BASE_CALCULO_ICMS") == 0)
      item.FieldByName("BASE_CALCULO_ICMS").SetAsFloat(icms.Base);
    // Left alone when the caller passes false, which is how a typed ICMS value survives
    // recomputations started from other fields.
    if (atualiza_valor_imposto) item.FieldByName("VALOR_ICMS_NFE").SetAsFloat(icms.Valor);
    item.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(icms.DespesasItem);
    item.FieldByName("DESCONTO_NOTA").SetAsFloat(icms.DescontoItem);
    if (TField* tipo = item.FindField("CODIGO_TIPO_TRIBUTACAO")) tipo->SetAsFloat(tipoIcms);
    // Read back from the item after the shares were written, so the bases below use what the
    // dataset holds.
    d = Num(item, "DESPESAS_ACESSORIAS");
    n = Num(item, "DESCONTO_NOTA");
    VerificaCalculoDiferencial();
  }
  // 9.-13. The bases and values the caller asked for; the situations zero what they exclude.
  const double mercadoria = Num(item, "VALOR_MERCADORIA"), frete = Num(item, "VALOR_FRETE");
  // The deduction travels as a callback that captures these locals by reference, so it is valid
  // only during this call. Expenses come before the discount in its arguments: the first is added
  // to the base and the second subtracted, and both are doubles, so a swap would compile and give
  // a wrong base.
  TLinhaDataSet linha(item, true, [&] { DeduzIcmsBasePisCofins(mercadoria, d, n, frete); });
  // Filled by position, in another order than this method's parameters: the two ISS flags come
  // last here, while atualiza_base_iss stands before the PIS value in the parameter list. All are
  // bool, so the compiler would not notice a swap.
  const TFlagsRecalculo flags{atualiza_base_ipi,     atualiza_valor_ipi, atualiza_base_pis_cofins, atualiza_valor_pis,
                              atualiza_valor_cofins, atualiza_base_iss,  atualiza_valor_iss};
  RecalculaTributosItem(
      linha, {.Ipi = static_cast<int>(tipoIpi), .PisCofins = static_cast<int>(tipoPis)},
      BasesDoItem({mercadoria, d, n, frete, semDesconto, Num(nota, "CATEGORIA_NOTA_COMPLEMENTO") != 0}), flags);
  // 14.
  if (sit_trib_Old != sit_trib_New || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new ||
      sitTribIPIOld != sitTribIPINew)
    AtualizaCreditosEstoque(tipoIcms == 1 && BuscaCreditaIcmsCategoria(Num(nota, "SEQUENCIAL_CATEGORIA_ENTRADA")) == 1,
                            st == 1, tipoIpi == 1, tipoPis == 1 && incideCusto == 1);
  // 15.
  sit_trib_Old = sit_trib_New;
  // Bringing the old codes level with the new ones keeps the next recomputation from setting the
  // stock credits again. They are renewed only when one of the three situations has changed, so
  // the clerk's own choice in those boxes is not reset by step 14 each time.
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;
  sitTribIPIOld = sitTribIPINew;
}

// Runs verifica_situacao with the codes the item holds now. The flags are handed over one by one
// because the parameter order puts the ISS base before the PIS and COFINS values.
void TF_Nota_Entrada_Detalhe_Item::Recalcula(const TFlags& f) {
  TQuery& item = Item();
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, f.base, f.valorIcms, f.baseIpi, f.valorIpi,
                    f.basePisCofins, f.baseIss, f.valorPis, f.valorCofins, f.valorIss);
}

// The six release boxes: ticked, the value (or the ICMS base) is typed; unticked by the clerk,
// it is computed again. A box ticked by code recomputes nothing.
void TF_Nota_Entrada_Detalhe_Item::chkLiberadoICMSClick(TObject* Sender) {
  TQuery& item = Item();
  // Outside edit the boxes may change merely because another record is shown; nothing may be
  // written then.
  if (!Editando(item)) return;
  auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
  if (!caixa) return;
  // A click by the clerk is told from a change made by code through the focus: only a box that is
  // the active control counts as clicked.
  const bool clicou = ActiveControl() == caixa;
  const bool marcada = caixa->Checked();
  const auto guarda = [&](TDBCheckBox* c) { item.FieldByName(c->DataField()).SetAsFloat(c->Checked() ? 1 : 0); };
  const auto foca = [](TWinControl* c) {
    if (c->CanFocus()) c->SetFocus();
  };
  // Locks a value field whose box cannot be released. The branches below lift the read-only state
  // again before they validate, as an earlier pass may have left it set.
  const auto retem = [](TDBEdit* e) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
  };
  // Unticks through the data field and not through the control, and writes only if the box is
  // ticked.
  const auto desmarca = [&](TDBCheckBox* c) {
    if (c->Checked()) item.FieldByName(c->DataField()).SetAsFloat(0);
  };
  // Shortens the call for the release boxes. The bases of IPI and ISS are fixed at false, so no
  // box recomputes them.
  const auto vs = [&](bool base, bool valorIcms, bool valorIpi, bool basePis, bool valorPis, bool valorCofins,
                      bool valorIss) {
    verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                      Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, base, valorIcms, false, valorIpi, basePis, false,
                      valorPis, valorCofins, valorIss);
  };
  // 1.
  if (caixa == chkLiberadaBaseICMS) {
    guarda(caixa);
    HabilitaCampoPorCheck(DBEdit43, caixa);
    if (marcada) foca(DBEdit43);
    if (clicou) {
      // The ICMS value is computed again from the base in both directions, so a release of the
      // typed value cannot stand beside it.
      desmarca(chkLiberadoICMS);
      // Ticking keeps the base about to be typed and recomputes only the ICMS value. Unticking
      // also recomputes the ICMS base, the PIS/COFINS base and both their values.
      vs(!marcada, true, false, !marcada, !marcada, !marcada, false);
    }
    return;
  }
  // 2.
  if (caixa == chkLiberadoICMS) {
    guarda(caixa);
    // Without a situation there is nothing to release: the box is unticked again and the value
    // locked. The IPI and PIS/COFINS branches follow the same rule with their own situation.
    if (Vazio(item, "CODIGO_SITUACAO_TRIBUTARIA")) {
      desmarca(caixa);
      retem(DBEdit44);
      return;
    }
    DBEdit44->SetReadOnly(false);
    // The result is not used here: the call is made for the state it gives the fields, while
    // DBEdit20Exit uses it to refuse the situation.
    ValidaCstIcms(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), false, DBEdit4, Categoria("NOTA_TRANSFERENCIA_ICMS"),
                  DBEdit44, caixa, Texto(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA"), 0);
    if (marcada)
      foca(DBEdit44);
    else if (clicou)
      vs(false, true, false, false, false, false, false);
    return;
  }
  // 3.
  if (caixa == chkLiberadoIPI) {
    guarda(caixa);
    if (Vazio(item, "SITUACAO_TRIBUTARIA_IPI")) {
      desmarca(caixa);
      retem(DBEdit5);
      return;
    }
    DBEdit5->SetReadOnly(false);
    ValidaCstIpi(Texto(item, "SITUACAO_TRIBUTARIA_IPI"), false, DBEdit5, DBEdit48, caixa);
    if (marcada)
      foca(DBEdit48);
    else if (clicou)
      vs(false, false, true, false, false, false, false);
    return;
  }
  // 4.
  if (caixa == chkLiberadoISS) {
    guarda(caixa);
    // An ISS value can be released only when both base and rate are above zero. With a base of
    // 1000 and a rate of 0 the box is unticked and the value locked.
    if (Num(item, "BASE_CALCULO_ISS") <= 0 || Num(item, "ALIQUOTA_ISS") <= 0) {
      desmarca(caixa);
      retem(DBEdit60);
      return;
    }
    DBEdit60->SetReadOnly(false);
    HabilitaCampoPorValores(DBEdit58, DBEdit59, DBEdit60, caixa);
    if (marcada)
      foca(DBEdit60);
    else if (clicou)
      vs(false, false, false, false, false, false, true);
    return;
  }
  // 5.
  if (caixa == chkLiberadoPIS || caixa == chkLiberadoCOFINS) {
    // PIS and COFINS depend on one situation field, so both flags are stored and both boxes
    // validated together, whichever was clicked.
    guarda(chkLiberadoPIS);
    guarda(chkLiberadoCOFINS);
    if (Vazio(item, "SITUACAO_TRIBUTARIA_PIS")) {
      desmarca(chkLiberadoPIS);
      desmarca(chkLiberadoCOFINS);
      retem(DBEdit56);
      retem(DBEdit57);
      return;
    }
    DBEdit56->SetReadOnly(false);
    DBEdit57->SetReadOnly(false);
    ValidaCstPisCofins(Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, DBEdit53, DBEdit56, DBEdit54, DBEdit57,
                       chkLiberadoPIS, chkLiberadoCOFINS);
    // From here on only the clicked box matters: unticking PIS recomputes the PIS value and leaves
    // the COFINS value as it is.
    if (marcada)
      foca(caixa == chkLiberadoPIS ? DBEdit56 : DBEdit57);
    else if (clicou)
      vs(false, false, false, false, caixa == chkLiberadoPIS, caixa == chkLiberadoCOFINS, false);
  }
}

// The ICMS situation as typed: checked, described, and the taxes recomputed by it.
void TF_Nota_Entrada_Detalhe_Item::DBEdit20Enter(TObject*) {
  sit_trib_Old = Texto(Item(), "CODIGO_SITUACAO_TRIBUTARIA");
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit20KeyPress(TObject*, char32_t& Key) {
  // Lets digits and backspace through and swallows other characters by zeroing the key. F3 is
  // handled in the key-down event and is not affected.
  if (!((Key >= U'0' && Key <= U'9') || Key == U'\b')) Key = 0;
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit20KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_STributaria->Enabled()) b_STributariaClick(b_STributaria);
}

void TF_Nota_Entrada_Detalhe_Item::b_STributariaClick(TObject*) {
  if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
  const Variant codigo = PesquisaSituacaoIcms();
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(codigo);
  // The field itself is passed as sender, so a refused code aborts here just as it does when
  // typed.
  DBEdit20Exit(DBEdit20);
}

Variant TF_Nota_Entrada_Detalhe_Item::PesquisaSituacaoIcms() {
  return F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO",
      2, 1, 1, pgWordSearch);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit20Exit(TObject* Sender) {
  TQuery& item = Item();
  TQuery& nota = Nota();
  // 1.
  if (Vazio(item, "CODIGO_SITUACAO_TRIBUTARIA")) {
    // An empty situation is allowed, unlike an empty CFOP: its description is cleared and the exit
    // goes on without recomputing.
    if (Editando(item)) item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    return;
  }
  // An item that is only being viewed stops here, before sit_trib_New changes or any field is
  // written.
  if (!Editando(item)) return;
  // 2.
  sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  // Taken now because verifica_situacao makes sit_trib_Old equal to sit_trib_New when it runs
  // through. The last step still needs to know about the change: it recomputes the PIS/COFINS base
  // for suppliers with the court order, after step 7 has zeroed the highlighted ICMS that this
  // base deducts.
  const bool mudou = sit_trib_New != sit_trib_Old;
  const std::string anterior = sit_trib_Old;
  if (mudou) ReiniciaLiberacao(chkLiberadoICMS);
  // 3.-4.
  if (Categoria("NOTA_TRANSFERENCIA_ICMS") == 1 && sit_trib_New == "090") {
    // A "090" on a transfer note does not go through ValidaCstIcms: rate, base and release box are
    // opened directly.
    Habilita(DBEdit4, true);
    Habilita(DBEdit43, true);
    chkLiberadoICMS->SetEnabled(true);
  } else if (!ValidaCstIcms(sit_trib_New, false, DBEdit4, Categoria("NOTA_TRANSFERENCIA_ICMS"), DBEdit44,
                            chkLiberadoICMS, Texto(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"), 0) &&
             RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() != 5860) {
    // The tab is shown first, because a control on a hidden page cannot take the focus. With
    // country setting 5860 a negative answer from the validation does not lead here and the steps
    // below go on.
    PageControl4->SetActivePage(TabSheet10);
    if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
    // Leaving the field stays in it; the show step (no sender) goes on.
    if (Sender) Abort();
    // Without a sender the refusal raises nothing, but description, type and taxes are still not
    // updated for the refused situation.
    return;
  }
  // 5.
  item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
      .SetValue(BuscaCampo("Norva_fis.Situacao_tributaria", "descricao", "codigo_situacao_tributaria", "",
                           Variant(sit_trib_New)));
  const Variant tipo = BuscaCampo("Norva_fis.Situacao_tributaria", "codigo_tipo_tributacao",
                                  "codigo_situacao_tributaria", "", Variant(sit_trib_New));
  // A situation without a type becomes 0, which HabilitaIcmsDestacado treats as untaxed. The
  // member is kept because AtualizaIcmsDestacado reads it later, when the ICMS value changes.
  V_CodigoTipoTributacao = tipo.IsNull() ? 0 : static_cast<int>(tipo.AsFloat());
  // 6.
  AjustaObservacaoLivros(mudou, anterior, DBEdit4);
  // 7.
  if (mudou) item.FieldByName("VALOR_ICMS_DESTACADO_NFE").SetAsFloat(0);
  // 8.
  verifica_situacao(sit_trib_New, Texto(item, "SITUACAO_TRIBUTARIA_IPI"), Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false,
                    false, !chkLiberadoICMS->Checked(), false, false, false, false, false, false, false);
  Valor_Unitario(this);
  // Called directly, without the conditions of VerificaCalculoDiferencial, so it also runs for a
  // note with CREDITO_CIAP set, where verifica_situacao leaves it out.
  CalculaDiferencialAliquota();
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  // 9.
  if (mudou && BuscaLiminarFornecedor(Num(nota, "CODIGO_FORNECEDOR")) == 1)
    verifica_situacao(sit_trib_New, Texto(item, "SITUACAO_TRIBUTARIA_IPI"), Texto(item, "SITUACAO_TRIBUTARIA_PIS"),
                      false, false, false, false, false, true, true, !chkLiberadoPIS->Checked(),
                      !chkLiberadoCOFINS->Checked(), false);
}

// The books' observation box after a change of the situation (ICMS or "Rubro"): open
// exactly while the rate is locked; a change to an untaxed situation runs its click.
void TF_Nota_Entrada_Detalhe_Item::AjustaObservacaoLivros(bool mudou, const std::string& anterior, TDBEdit* Aliquota) {
  if (Texto(Nota(), "SITUACAO") == "F") {
    dbCheckImprimeObsLivros->SetEnabled(false);
    return;
  }
  dbCheckImprimeObsLivros->SetEnabled(!Aliquota->Enabled());
  if (!mudou) return;
  // Gives the type as text so that an unknown one can be empty: it then differs from "1" and
  // counts as untaxed in the comparisons below.
  const auto tipoDe = [](const std::string& cst) {
    const Variant t = BuscaCampo("Norva_fis.Situacao_tributaria", "codigo_tipo_tributacao",
                                 "codigo_situacao_tributaria", "", Variant(cst));
    return t.IsNull() ? std::string() : FormatFloat("0", t.AsFloat());
  };
  const std::string antes = anterior.empty() ? std::string() : tipoDe(anterior);
  const std::string agora = tipoDe(sit_trib_New);
  // A first situation runs the click whatever its type, and so does a change from type 1 to 3.
  // From 3 to 1 the flag is written directly: 0 if the rate is open, 1 if it is locked. From 3 to
  // 4, or between two taxed situations, the flag stays as it is.
  if (anterior.empty() || (antes == "1" && agora != "1"))
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
  else if (antes != "1" && agora == "1")
    Item().FieldByName("IMPRIME_OBS_LIVROS").SetAsFloat(Aliquota->Enabled() ? 0 : 1);
}

// The stock-credit boxes write their flag and move the unit stock cost.
void TF_Nota_Entrada_Detalhe_Item::CreditoEstoqueClick(TObject* Sender) {
  TQuery& item = Item();
  // A box that changes because another record is shown must not write to the item or start the
  // cost calculation.
  if (!Editando(item)) return;
  auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
  if (!caixa) return;
  // The bound field name picks the flag, so one method serves all the stock-credit boxes. The flag
  // is written before the cost is computed.
  item.FieldByName(caixa->DataField()).SetAsFloat(caixa->Checked() ? 1 : 0);
  Valor_Unitario(this);
}
void TF_Nota_Entrada_Detalhe_Item::cbIcmsClick(TObject* Sender) { CreditoEstoqueClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item::cbIpiClick(TObject* Sender) { CreditoEstoqueClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item::cbPisClick(TObject* Sender) { CreditoEstoqueClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item::cbCofinsClick(TObject* Sender) { CreditoEstoqueClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item::CBICMSSTClick(TObject* Sender) { CreditoEstoqueClick(Sender); }

// Tells whether the note's category credits the ICMS. A missing category or a database error
// answers 1, so the credit is withheld only on a row that was read and holds another value.
int TF_Nota_Entrada_Detalhe_Item::BuscaCreditaIcmsCategoria(double Sequencial) {
  try {
    auto q = Consulta(
        "SELECT /*PRG #1754*/ CREDITA_ICMS FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL",
        {{"SEQUENCIAL", Sequencial}});
    if (q->IsEmpty()) return 1;
    return static_cast<int>(Num(*q, "CREDITA_ICMS"));
  } catch (const EDatabaseError&) {
    return 1;
  }
}

// The ICMS highlighted on the supplier's invoice: typed only for untaxed situations of an
// open note.
void TF_Nota_Entrada_Detalhe_Item::HabilitaIcmsDestacado(int TipoTributacao) {
  const std::string situacao = SituacaoNota();
  const bool fechada = situacao == "C" || situacao == "F" || situacao == "R";
  // Type 3 on an open note opens the field; type 1 locks it, and so does a negative type. Type 0,
  // used when the situation has no type, opens it.
  const bool habilita = !fechada && TipoTributacao >= 0 && TipoTributacao != 1;
  Edt_ValorIcmsDestacadoNfe->SetEnabled(habilita);
  Edt_ValorIcmsDestacadoNfe->SetReadOnly(!habilita);
  Edt_ValorIcmsDestacadoNfe->SetColor(habilita ? clWindow : clMenu);
  Edt_ValorIcmsDestacadoNfe->Font()->SetColor(habilita ? clBlack : clWindowText);
}

// Follows a change of the ICMS value: for a taxed situation the highlighted ICMS takes the same
// value, then PIS and COFINS are recomputed.
void TF_Nota_Entrada_Detalhe_Item::AtualizaIcmsDestacado() {
  TQuery& item = Item();
  if (!Editando(item)) return;
  // Must come before the recomputation, since DeduzIcmsBasePisCofins subtracts the highlighted
  // ICMS. For other types the typed amount stays.
  if (V_CodigoTipoTributacao == 1)
    item.FieldByName("VALOR_ICMS_DESTACADO_NFE").SetValue(item.FieldByName("VALOR_ICMS_NFE").Value());
  // The flags for the ICMS base and value are false, so the value that has just changed is not
  // overwritten. The PIS/COFINS base is asked for only with the supplier's court order, and the
  // PIS and COFINS values only while their boxes are not released.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false,
                    BuscaLiminarFornecedor(Num(Nota(), "CODIGO_FORNECEDOR")) == 1, false, !chkLiberadoPIS->Checked(),
                    !chkLiberadoCOFINS->Checked(), false);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit44Change(TObject*) { AtualizaIcmsDestacado(); }

// The DIFAL tab belongs to purchases from another state or abroad (CFOP 2xxx, 3xxx).
void TF_Nota_Entrada_Detalhe_Item::HabilitaAbaDifal() {
  // The CFOP is formatted without decimals so that its first digit can be tested: 2102 shows the
  // tab, 1102 hides it, and an empty CFOP hides it too.
  const std::string cfop = Vazio(Item(), "CODIGO_NATUREZA_OPERACAO")
                               ? std::string()
                               : FormatFloat("0", Num(Item(), "CODIGO_NATUREZA_OPERACAO"));
  const bool difal = !cfop.empty() && (cfop[0] == '2' || cfop[0] == '3');
  tbDifal->SetEnabled(difal);
  tbDifal->SetTabVisible(difal);
}

// The court order that takes the ICMS out of the supplier's PIS/COFINS base.
int TF_Nota_Entrada_Detalhe_Item::BuscaLiminarFornecedor(double CodigoFornecedor) {
  auto q = Consulta(
      "SELECT /*PRG #1757*/ NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR FROM NORVA_MAT.FORNECEDOR\n"
      " WHERE CODIGO_FORNECEDOR = :FORNECEDOR",
      {{"FORNECEDOR", CodigoFornecedor}});
  // An unknown supplier counts as having no order. The table is read on each call, also for each
  // change of the ICMS value.
  return q->IsEmpty() ? 0 : static_cast<int>(Num(*q, "LIMINAR"));
}

// Builds both bases anew from the amounts given instead of subtracting from the stored ones, so
// running it again does not deduct twice. Example: goods 1000, expenses 50, discount 20 and
// freight 30 give 1060. With a highlighted ICMS of 180 and a poverty-fund amount of 20, a tax with
// both flags set gets 860, and one with only the ICMS flag gets 880.
void TF_Nota_Entrada_Detalhe_Item::DeduzIcmsBasePisCofins(double ValorMercadoria, double Despesas, double Desconto,
                                                          double Frete) {
  TQuery& item = Item();
  // 1.
  if (BuscaLiminarFornecedor(Num(Nota(), "CODIGO_FORNECEDOR")) != 1) return;
  // 2. The situation's own flags, else the company's.
  double icmsPis = 0, icmsCofins = 0, fecpPis = 0, fecpCofins = 0;
  // The four flags come from one source as a set: an exception on the item replaces the company's
  // flags entirely, even where its own are 0.
  if (Num(item, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1) {
    icmsPis = Num(item, "DEDUZ_ICMS_BASE_PIS");
    icmsCofins = Num(item, "DEDUZ_ICMS_BASE_COFINS");
    fecpPis = Num(item, "DEDUZ_FECP_BASE_PIS");
    fecpCofins = Num(item, "DEDUZ_FECP_BASE_COFINS");
  } else {
    auto e = Consulta(
        "SELECT /*PRG #1757*/ NVL(DEDUZ_ICMS_PIS, 0) ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) ICMS_COFINS,\n"
        "       NVL(DEDUZ_FECP_BASE_PIS, 0) FECP_PIS, NVL(DEDUZ_FECP_BASE_COFINS, 0) FECP_COFINS\n"
        "  FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", Num(Nota(), "CODIGO_EMPRESA")}});
    // If the company is not found the four flags stay 0, and both bases are still written, with
    // the full amount.
    if (!e->IsEmpty()) {
      icmsPis = Num(*e, "ICMS_PIS");
      icmsCofins = Num(*e, "ICMS_COFINS");
      fecpPis = Num(*e, "FECP_PIS");
      fecpCofins = Num(*e, "FECP_COFINS");
    }
  }
  // 3.-5.
  const double bruto = ValorMercadoria + Despesas - Desconto + Frete;
  const double destacado = Num(item, "VALOR_ICMS_DESTACADO_NFE"), pobreza = Num(item, "DIFAL_VALOR_COMBATE_POBREZA");
  const double pis = bruto - (icmsPis == 1 ? destacado : 0) - (fecpPis == 1 ? pobreza : 0);
  const double cofins = bruto - (icmsCofins == 1 ? destacado : 0) - (fecpCofins == 1 ? pobreza : 0);
  // Deductions larger than the amount give a base of 0, never a negative one: 100 less 120 is
  // stored as 0.
  item.FieldByName("BASE_CALCULO_PIS").SetAsFloat(std::max(0.0, pis));
  item.FieldByName("BASE_CALCULO_COFINS").SetAsFloat(std::max(0.0, cofins));
}

// Import and complement notes keep a stored ICMS base; other notes take the recomputed one.
bool TF_Nota_Entrada_Detalhe_Item::BuscaBaseICMS() {
  // The category is read through the stored note, not the one on screen. If the note is not found
  // the answer is false, and verifica_situacao then replaces the base only when it is 0.
  auto q = Consulta(
      "SELECT /*PRG #1757*/ CASE WHEN NVL(C.IMPORTACAO, 0) = 1 OR NVL(C.NOTA_COMPLEMENTO, 0) = 1\n"
      "            THEN 0 ELSE 1 END BUSCA_BASE_ICMS\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA N JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
      "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :seq_nota_entrada",
      {{"seq_nota_entrada", Num(Item(), "SEQUENCIAL_NOTA_ENTRADA")}});
  return !q->IsEmpty() && Num(*q, "BUSCA_BASE_ICMS") == 1;
}

// The rate differential is computed only for an open note's item in edit with material,
// fiscal classification, CFOP and situation all given.
void TF_Nota_Entrada_Detalhe_Item::VerificaCalculoDiferencial() {
  // Here the states "C" and "R" stop the calculation as well as "F", while verifica_situacao
  // itself stops only at "F".
  const std::string situacao = SituacaoNota();
  if (situacao == "C" || situacao == "F" || situacao == "R" || !Editando(Item())) return;
  for (const char* campo :
       {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
    if (Vazio(Item(), campo)) return;
  // Reached only with all four fields filled; if one is missing, the method ends silently and
  // leaves the stored differential as it was.
  CalculaDiferencialAliquota();
}
