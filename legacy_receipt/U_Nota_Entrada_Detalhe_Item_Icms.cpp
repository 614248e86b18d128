// The tab "ICMS" beyond the declared part: the situation's search and description, the IPI
// base, the ISS value and the group that prints the supplier's ICMS in the books'
// observation when the item's own ICMS is not taxed.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/keys.h"
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

// Lays out the tax controls and keeps the item row in step with what is typed in them. The
// controls are bound to the item datasource that Detalhe owns, so edits, searches and exits all
// meet in that one row. A search focuses its edit, puts the row in edit state, writes the chosen
// code and then calls the edit's exit handler itself, so a picked code and a typed one take the
// same path. The IPI situation also needs its enter handler to run first, because the exit
// compares the code with the one recorded there. Handlers that write check the row's state before
// touching a field.
void TF_Nota_Entrada_Detalhe_Item::DeclaraImpostos() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  TDataSource* ds = &Detalhe->DS_Item_Entrada;
  // declara carries the form and the datasource, so the edits made through it name only their
  // parent, place and field; controls made with Add have to be given ds themselves.
  const TDeclaracaoLigada declara(this, ds);
  b_STributaria = Add<TSpeedButton>(this, "b_STributaria",
                                    {.Parent = TabSheet10,
                                     .Bounds = {60, 20, 21, 21},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::b_STributariaClick)});
  DBText19 = Add<TDBText>(this, "DBText19",
                          {.Parent = TabSheet10,
                           .Bounds = {8, 100, 480, 16},
                           .DataSource = ds,
                           .DataField = "DESCRICAO_SITUACAO_TRIBUTARIA"});
  // The books' observation: the box with its caption whole, then its CST, rates, base and value.
  GPObsIcms = Add<TGroupBox>(this, "GPObsIcms", {.Parent = TabSheet10, .Bounds = {8, 68, 480, 30}});
  // The unticked value "0" is the same one HabilitaObservacaoLivros writes to IMPRIME_OBS_LIVROS,
  // so the box and the emptied group agree.
  dbCheckImprimeObsLivros = Add<TDBCheckBox>(this, "dbCheckImprimeObsLivros",
                                             {.Parent = GPObsIcms,
                                              .Bounds = {4, 8, 178, 17},
                                              .Caption = "Imprime na OBS. dos Livros",
                                              .DataSource = ds,
                                              .DataField = "IMPRIME_OBS_LIVROS",
                                              .ValueChecked = "1",
                                              .ValueUnchecked = "0",
                                              .OnClick = Bind(this, &F::dbCheckImprimeObsLivrosClick)});
  DBEditCSTOBS =
      declara.Campo(GPObsIcms, "DBEditCSTOBS", {184, 6, 34, 21}, "IMPRIME_OBS_CST_ICMS_NOTA",
                    {.OnExit = Bind(this, &F::DBEditCSTOBSExit), .OnKeyDown = Bind(this, &F::DBEditCSTOBSKeyDown)});
  b_cst_obsicms = Add<TSpeedButton>(this, "b_cst_obsicms",
                                    {.Parent = GPObsIcms,
                                     .Bounds = {219, 6, 21, 21},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::b_cst_obsicmsClick)});
  // Hidden and without size, so it takes no room in the row; the edit declared next starts at the
  // same left position, 242.
  DBText20ObsCst = Add<TDBText>(this, "DBText20ObsCst",
                                {.Parent = GPObsIcms,
                                 .Bounds = {242, 0, 0, 0},
                                 .Visible = false,
                                 .DataSource = ds,
                                 .DataField = "DESC_CST_OBS_ICMS"});
  // The four edits stand two pixels apart and just fill the box: the first ends at 242 + 44 = 286
  // and the next starts at 288, while the last ends at 406 + 70 = 476 of 480. Widening one means
  // moving those after it.
  DBEditObsAliq = declara.Campo(GPObsIcms, "DBEditObsAliq", {242, 6, 44, 21}, "IMPRIME_OBS_ALIQUOTA_ICMS");
  DBEditObsAliqRed = declara.Campo(GPObsIcms, "DBEditObsAliqRed", {288, 6, 44, 21}, "IMPRIME_OBS_ALIQUOTA_REDUCAO");
  DBEditObsBase = declara.Campo(GPObsIcms, "DBEditObsBase", {334, 6, 70, 21}, "IMPRIME_OBS_BASE_CALCULO_ICMS");
  DBEditObsValor = declara.Campo(GPObsIcms, "DBEditObsValor", {406, 6, 70, 21}, "IMPRIME_OBS_VALOR_ICMS");
  // "IPI" and "ISS".
  Add<TLabel>(this, "Label61", {.Parent = TabSheet12, .Bounds = {310, 4, 90, 16}, .Caption = "Base Cálculo"});
  DBEdit47 = declara.Campo(TabSheet12, "DBEdit47", {310, 20, 90, 21}, "BASE_CALCULO_IPI",
                           {.OnEnter = Bind(this, &F::EntraImposto), .OnExit = Bind(this, &F::SaiImposto)});
  SpeedButton11 = Add<TSpeedButton>(this, "SpeedButton11",
                                    {.Parent = TabSheet12,
                                     .Bounds = {60, 20, 21, 21},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::SpeedButton11Click)});
  DBText13 = Add<TDBText>(
      this, "DBText13",
      {.Parent = TabSheet12, .Bounds = {8, 70, 480, 16}, .DataSource = ds, .DataField = "DESCRICAO_SITUACAO_IPI"});
  Add<TLabel>(this, "Label62", {.Parent = TabSheet14, .Bounds = {270, 4, 80, 16}, .Caption = "Valor ISS"});
  DBEdit60 = declara.Campo(TabSheet14, "DBEdit60", {270, 20, 90, 21}, "VALOR_ISS");
}

// The observation group is typed only while its box is ticked; unticked, it is emptied.
void TF_Nota_Entrada_Detalhe_Item::dbCheckImprimeObsLivrosClick(TObject*) {
  // A bound box can also click when a row is loaded into it. Ignoring clicks while the form is not
  // visible keeps the opening from emptying the group.
  if (!Visible()) return;
  HabilitaObservacaoLivros(dbCheckImprimeObsLivros->Checked());
}

// Switches the controls in both directions but writes to the row only when switching off, and then
// only if the row is being edited; on a row that is merely browsed just the look changes.
void TF_Nota_Entrada_Detalhe_Item::HabilitaObservacaoLivros(bool Habilita) {
  for (TDBEdit* e : {DBEditObsAliq, DBEditCSTOBS, DBEditObsAliqRed, DBEditObsBase, DBEditObsValor}) {
    e->SetEnabled(Habilita);
    e->SetColor(Habilita ? clWindow : clMenu);
  }
  // The button's state also decides whether F3 works, since DBEditCSTOBSKeyDown tests it.
  b_cst_obsicms->SetEnabled(Habilita);
  if (Habilita) return;
  TQuery& item = Item();
  if (!Editando(item)) return;
  // FindField lets the description be absent from the query; the fields written below are
  // required.
  if (TField* f = item.FindField("DESC_CST_OBS_ICMS")) f->Clear();
  // Rates, base, value and the tick itself go to 0, while the CST is set to null below, which is
  // what DBEditCSTOBSExit tests as empty.
  for (const char* campo : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                            "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_LIVROS"})
    item.FieldByName(campo).SetAsFloat(0);
  item.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").Clear();
}

void TF_Nota_Entrada_Detalhe_Item::b_cst_obsicmsClick(TObject*) {
  if (DBEditCSTOBS->CanFocus()) DBEditCSTOBS->SetFocus();
  const Variant codigo = PesquisaSituacaoIcms();
  // Nothing chosen: leave before Edit, so that a cancelled search does not put the row in edit
  // state.
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").SetValue(codigo);
  // The value was set by code, so the exit is run by hand to fetch the description.
  DBEditCSTOBSExit(DBEditCSTOBS);
}

void TF_Nota_Entrada_Detalhe_Item::DBEditCSTOBSKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_cst_obsicms->Enabled()) b_cst_obsicmsClick(b_cst_obsicms);
}

// Keeps the description in line with the CST code. The description is written only if the query
// has that field and the row is being edited, so leaving the edit on a browsed row changes
// nothing.
void TF_Nota_Entrada_Detalhe_Item::DBEditCSTOBSExit(TObject*) {
  TQuery& item = Item();
  TField* descricao = item.FindField("DESC_CST_OBS_ICMS");
  if (Vazio(item, "IMPRIME_OBS_CST_ICMS_NOTA")) {
    if (descricao && Editando(item)) descricao->Clear();
    // Abort leaves by a silent exception, so an empty code never reaches the lookup and a direct
    // caller does not get control back. b_cst_obsicmsClick calls this only after writing a code
    // that is not null.
    Abort();
  }
  if (descricao && Editando(item))
    descricao->SetValue(BuscaCampo("Norva_fis.Situacao_tributaria", "descricao", "codigo_situacao_tributaria", "",
                                   item.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").Value()));
}

// The IPI: its situation (checked, described, recomputed), its rate and its base.
void TF_Nota_Entrada_Detalhe_Item::RecalculaIpi(bool base) {
  TQuery& item = Item();
  // The two variable switches are the base and, right after it, the one that is off while
  // chkLiberadoIPI is ticked. A changed code with the box unticked passes true, true; an unchanged
  // code with it ticked passes false, false.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, base, !chkLiberadoIPI->Checked(),
                    false, false, false, false, false);
}

// Records the code on entry; DBEdit38Exit compares with it to tell a real change from merely
// passing through the edit.
void TF_Nota_Entrada_Detalhe_Item::DBEdit38Enter(TObject*) { sitTribIPIOld = Texto(Item(), "SITUACAO_TRIBUTARIA_IPI"); }

void TF_Nota_Entrada_Detalhe_Item::DBEdit38KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && SpeedButton11->Enabled()) SpeedButton11Click(SpeedButton11);
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton11Click(TObject*) {
  // Focus comes first so that DBEdit38Enter can record the old code before the search replaces it.
  if (DBEdit38->CanFocus()) DBEdit38->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_ipi \"Código\"\n"
      "  FROM NORVA_FIS.Situacao_Tributaria_ipi WHERE OPERACAO = 'E' ORDER BY Descricao",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetValue(codigo);
  DBEdit38Exit(DBEdit38);
}

// The steps depend on their order: the release is reset before the code is validated, and the
// description and recomputation follow only for an accepted code. An empty code clears the
// description and ends there, with no validation or recomputation.
void TF_Nota_Entrada_Detalhe_Item::DBEdit38Exit(TObject* Sender) {
  TQuery& item = Item();
  // 1.-2.
  sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  if (sitTribIPINew.empty()) {
    if (TField* f = item.FindField("DESCRICAO_SITUACAO_IPI"); f && Editando(item)) f->Clear();
    return;
  }
  if (!Editando(item)) return;
  // 3.
  const bool mudou = sitTribIPINew != sitTribIPIOld;
  // With 03 on entry and 49 on exit, the release is reset and the base is recomputed as well; with
  // 03 both times, the release stays and RecalculaIpi gets false for the base.
  if (mudou) ReiniciaLiberacao(chkLiberadoIPI);
  // 4.
  if (!ValidaCstIpi(sitTribIPINew, false, DBEdit5, DBEdit48, chkLiberadoIPI) &&
      RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() != 5860) {
    // The tab is brought forward first, as an edit on a hidden page cannot take the focus.
    PageControl4->SetActivePage(TabSheet12);
    if (DBEdit38->CanFocus()) DBEdit38->SetFocus();
    // With a sender, the refusal stops the whole event by a silent exception; a caller that passes
    // nullptr gets a normal return and carries on.
    if (Sender) Abort();
    return;
  }
  // 5.-6.
  if (TField* f = item.FindField("DESCRICAO_SITUACAO_IPI"))
    f->SetValue(BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI", "",
                           Variant(sitTribIPINew)));
  sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  RecalculaIpi(mudou);
}

// The deferred ICMS has no pair: every exit recomputes the value unless released.
void TF_Nota_Entrada_Detalhe_Item::edtIcmsDiferidoExit(TObject*) {
  Recalcula({.valorIcms = !chkLiberadoICMS->Checked()});
}

// The retained ST's format: the ST groups follow it again, then the ST value rule.
void TF_Nota_Entrada_Detalhe_Item::DBLCBFormatoICMSSTCloseUp(TObject*) {
  TQuery& item = Item();
  // All ten switches are off here, unlike in RecalculaIpi, which turns on the base or the value as
  // needed.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, false, false, false,
                    false, false);
  // Called directly, so the ST value and the totals follow the new format at once, without waiting
  // for the clerk to enter and leave the edit.
  DbEdtValorSAproveitamentoICMSSTExit(DbEdtValorSAproveitamentoICMSST);
}

// With a retained format (1 or 2) the retained value is the item's ST value; the item total
// and the unit stock cost follow it.
void TF_Nota_Entrada_Detalhe_Item::DbEdtValorSAproveitamentoICMSSTExit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  // An empty format counts as 0, which is not a retained one, so VALOR_ICMS_ST keeps its value.
  const int formato = Vazio(item, "FORMATO_ICMS_ST_RETIDO") ? 0 : static_cast<int>(Num(item, "FORMATO_ICMS_ST_RETIDO"));
  // With format 2 and a retained value of 35.50, VALOR_ICMS_ST becomes 35.50. This must come
  // before the two calls below, or they would work from the old ST value; they run for other
  // formats too.
  if (formato == 1 || formato == 2) item.FieldByName("VALOR_ICMS_ST").SetAsFloat(Num(item, "VALOR_ICMS_ST_RETIDO"));
  Valor_Total(this);
  Valor_Unitario(this);
}
