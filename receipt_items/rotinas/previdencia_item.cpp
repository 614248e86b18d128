/*
 * Builds and runs the social security retention part of an invoice item: tax type, service type,
 * principal and additional retention, and the legal processes tied to each. Edits are bound to the
 * item row that ItemRetido returns, so a typed value lands there first and the exit handlers then
 * recalculate from that row. A changed base or rate leads to CalculaRetencaoPrevidencia, while a
 * changed retention amount leads to TotalizaPrevidencia alone. The arithmetic sits in
 * retencao_previdencia, and v_ carries the points where the item forms differ. CriaRetencoes has
 * to run before the handlers, since they use the controls it makes.
 */
#include "receipt_items/rotinas/previdencia_item.h"

#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "receipt_items/rotinas/retencao_previdencia.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// TColor keeps its bytes as blue, green, red, so AE FF FF is full red and green with less blue, a
// light yellow.
constexpr TColor clAmareloClaro = static_cast<TColor>(0x00AEFFFF);

}  // namespace

// The PL/SQL block is set once here, and CalculaRetencaoPrevidencia hands this same query to each
// calculation.
TPrevidenciaItem::TPrevidenciaItem(const TVariacaoPrevidencia& Variacao) : v_(Variacao) {
  strprcdCalculaPrevidencia.DatabaseName = "Data_Base";
  strprcdCalculaPrevidencia.SQL.SetText(
      "BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA(:p_prev_base_calculo, :p_prev_aliquota,\n"
      "  :p_valor_principal, :p_prev_base_15_anos, :p_prev_aliquota_15_anos, :p_prev_base_20_anos,\n"
      "  :p_prev_aliquota_20_anos, :p_prev_base_25_anos, :p_prev_aliquota_25_anos, :p_valor_adicional); END;");
}

// Places the principal and additional tabs under Pai, while the grand total goes to PaiTotal,
// outside the page control. L supplies the bounds and the caption of the release boxes, so each
// form keeps its own layout over the same fields.
void TPrevidenciaItem::CriaRetencoes(TComponent* Dono, TWinControl* Pai, TWinControl* PaiTotal, TDataSource* Fonte,
                                     const TLayoutRetencoes& L) {
  using F = TPrevidenciaItem;
  const auto Libera = [&](TWinControl* pai, const char* nome, TBounds b, const char* campo, auto clique) {
    return Add<TDBCheckBox>(Dono, nome,
                            {.Parent = pai,
                             .Bounds = b,
                             .Caption = L.TituloLibera,
                             .DataSource = Fonte,
                             .DataField = campo,
                             .ValueChecked = "1",
                             .ValueUnchecked = "0",
                             .OnClick = Bind(this, clique)});
  };
  // Made without a click handler: HabilitaPrevidencia attaches it when the contribution is
  // switched on.
  const auto Detalhes = [&](TWinControl* pai, const char* nome, TBounds b) {
    return Add<TLabel>(Dono, nome, {.Parent = pai, .Bounds = b, .Caption = "Detalhes"});
  };
  const TNotifyEvent calcula = Bind(this, &F::edtPrevBaseCalculoExit);
  const TNotifyEvent aliquota = Bind(this, &F::edtPrincipalAliqExit);
  pgctrlPrevidRetencoes = Add<TPageControl>(Dono, "pgctrlPrevidRetencoes", {.Parent = Pai, .Bounds = L.Paginas});
  tbPrincipal = Add<TTabSheet>(Dono, "tbPrincipal", {.Parent = pgctrlPrevidRetencoes, .Caption = "Retenção Principal"});
  tbPrincipal->SetPageControl(pgctrlPrevidRetencoes);
  tbAdicional = Add<TTabSheet>(Dono, "tbAdicional", {.Parent = pgctrlPrevidRetencoes, .Caption = "Retenção Adicional"});
  tbAdicional->SetPageControl(pgctrlPrevidRetencoes);

  TWinControl* P = tbPrincipal;
  edtPrevBaseCalculo = EditRetencao(P, "edtPrevBaseCalculo", L.Base, "PREV_BASE_CALCULO", 1, calcula);
  edtPrincipalAliq = EditRetencao(P, "edtPrincipalAliq", L.Aliquota, "PREV_ALIQUOTA", 0, aliquota);
  edtPrincipalRetApurada = EditRetencao(P, "edtPrincipalRetApurada", L.Apurada, "PREV_RETENCAO_PRINCIPAL", 0,
                                        Bind(this, &F::edtPrincipalRetApuradaExit));
  chkLiberaRetencaoPrincipal = Libera(P, "chkLiberaRetencaoPrincipal", L.Libera, "LIBERA_RETENCAO_PRINCIPAL",
                                      &F::chkLiberaRetencaoPrincipalClick);
  edtPrincipalSub = EditRetencao(P, "edtPrincipalSub", L.Subcontratados, "PREV_RETENCAO_SUBCONTRATADO", 1, calcula);
  edtPrincipalRetido = EditRetencao(P, "edtPrincipalRetido", L.Processos, "PREV_VALOR_PROCESSO_PRINCIPAL", 0, {});
  lblPrevProcessoPrincipal = Detalhes(P, "lblPrevProcessoPrincipal", L.Detalhes);
  edtPrincipalTotal = EditRetencao(P, "edtPrincipalTotal", L.Total, "PREV_TOTAL_PRINCIPAL", 0, {});

  P = tbAdicional;
  edt15Anos = EditRetencao(P, "edt15Anos", L.Base15, "PREV_BASE_15_ANOS", 1, calcula);
  edtAliq15Anos = EditRetencao(P, "edtAliq15Anos", L.Aliquota15, "PREV_ALIQUOTA_15_ANOS", 0, aliquota);
  edt20anos = EditRetencao(P, "edt20anos", L.Base20, "PREV_BASE_20_ANOS", 1, calcula);
  edtAliq20Anos = EditRetencao(P, "edtAliq20Anos", L.Aliquota20, "PREV_ALIQUOTA_20_ANOS", 0, aliquota);
  edt25Anos = EditRetencao(P, "edt25Anos", L.Base25, "PREV_BASE_25_ANOS", 1, calcula);
  edtAliq25Anos = EditRetencao(P, "edtAliq25Anos", L.Aliquota25, "PREV_ALIQUOTA_25_ANOS", 0, aliquota);
  edtAdicionalApurada = EditRetencao(P, "edtAdicionalApurada", L.ApuradaAdicional, "PREV_RETENCAO_ADICIONAL", 0,
                                     Bind(this, &F::edtAdicionalApuradaExit));
  chkLiberaRetencaoAdicional = Libera(P, "chkLiberaRetencaoAdicional", L.LiberaAdicional, "LIBERA_RETENCAO_ADICIONAL",
                                      &F::chkLiberaRetencaoAdicionalClick);
  edtValorProcessoAdicional =
      EditRetencao(P, "edtValorProcessoAdicional", L.ProcessosAdicional, "PREV_VALOR_PROCESSO_ADICIONAL", 0, {});
  lblPrevProcessoAdicional = Detalhes(P, "lblPrevProcessoAdicional", L.DetalhesAdicional);
  edtAdicionalTotal = EditRetencao(P, "edtAdicionalTotal", L.TotalAdicional, "PREV_TOTAL_ADICIONAL", 0, {});

  edtTotalGeralPrevidencia =
      EditRetencao(PaiTotal, "edtTotalGeralPrevidencia", L.TotalGeral, "PREV_TOTAL_GERAL", 0, {});
  // Not for typing. The two process amounts, for instance, are written by AbreProcessosRetencao
  // from the total of the process form.
  for (TDBEdit* e :
       {edtPrincipalRetido, edtPrincipalTotal, edtValorProcessoAdicional, edtAdicionalTotal, edtTotalGeralPrevidencia})
    e->SetReadOnly(true);
}

// Switches one calculated retention between typed by hand and calculated. Released means enabled,
// writable and black on light yellow; otherwise it is disabled, read-only and gray on the button
// colour.
void TPrevidenciaItem::LiberaRetencao(TDBEdit* Edit, bool Liberada) {
  Edit->SetEnabled(Liberada);
  Edit->SetReadOnly(!Liberada);
  Edit->SetColor(Liberada ? clAmareloClaro : clBtnFace);
  Edit->Font()->SetColor(Liberada ? clBlack : clGray);
}

// A null code means nothing was chosen, and the row is left as it was. Writing the field from code
// does not leave the edit, so the exit handler is called by hand to fetch the description and
// recalculate.
void TPrevidenciaItem::btnTipoImpostoClick(TObject*) {
  const Variant codigo = PesquisaTipoImposto();
  TDataSet& item = ItemRetido();
  if (codigo.IsNull() || !Editando(item)) return;
  item.FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(codigo);
  edtTipoImpostoExit(edtTipoImposto);
}

// Outside edit or insert nothing happens, so tabbing through a row that is only being viewed does
// not change it. An empty or unknown code clears the description and stops before the rates are
// touched, which leaves the retentions as they were.
void TPrevidenciaItem::edtTipoImpostoExit(TObject*) {
  TDataSet& item = ItemRetido();
  if (!Editando(item)) return;
  TField& descricao = item.FieldByName("DESCRICAO_TIPO_IMPOSTO");
  // One form variation keeps an empty description as text, the other as null; the test for an
  // empty code below follows the same switch.
  const auto Limpa = [&] {
    if (v_.CodigoVazioComoTexto)
      descricao.SetAsString("");
    else
      descricao.Clear();
  };
  if (v_.CodigoVazioComoTexto ? Vazio(item, "CODIGO_TIPO_IMPOSTO") : item.FieldByName("CODIGO_TIPO_IMPOSTO").IsNull()) {
    Limpa();
    return;
  }
  std::unique_ptr<TQuery> tipo = TipoImposto(Num(item, "CODIGO_TIPO_IMPOSTO"));
  if (tipo->IsEmpty()) {
    Limpa();
    MessageDlg("Código tipo imposto informado não foi encontrado.\n Verifique o cadastro de Tipo Imposto!", mtWarning,
               {mbOK});
    // SetFocus raises an exception on a control that is hidden or disabled, hence the test.
    if (edtTipoImposto->CanFocus()) edtTipoImposto->SetFocus();
    return;
  }
  descricao.SetValue(tipo->FieldByName("Nome").Value());
  if (v_.AliquotasDiversasNoItem)
    item.FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS").SetValue(tipo->FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS").Value());
  const bool receitaBruta = retencao_previdencia::SobreReceitaBruta(Nota().FieldByName("CODIGO_FORNECEDOR").Value());
  // The order counts: the tax type must be applied to the row before the calculation reads it.
  retencao_previdencia::AplicaTipoImposto(item, *tipo, receitaBruta);
  CalculaRetencaoPrevidencia();
  // Read from the tax type and not from the item, because the item's own flag is refreshed only
  // under AliquotasDiversasNoItem.
  AbreAliquotas(Num(*tipo, "PERMITIR_ALIQUOTAS_DIVERSAS") != 0);
}

void TPrevidenciaItem::btnTipoServicoClick(TObject*) {
  const Variant codigo = PesquisaTipoServico();
  TDataSet& item = ItemRetido();
  if (codigo.IsNull() || !Editando(item)) return;
  item.FieldByName("CODIGO_TIPO_SERVICO").SetValue(codigo);
  edtTipoServicoExit(edtTipoServico);
}

// Affects the description only; the service type triggers no recalculation here.
void TPrevidenciaItem::edtTipoServicoExit(TObject*) {
  TDataSet& item = ItemRetido();
  if (!Editando(item)) return;
  TField& descricao = item.FieldByName("DESCRICAO_TIPO_SERVICO");
  if (v_.CodigoVazioComoTexto ? Vazio(item, "CODIGO_TIPO_SERVICO") : item.FieldByName("CODIGO_TIPO_SERVICO").IsNull()) {
    if (v_.CodigoVazioComoTexto)
      descricao.SetAsString("");
    else
      descricao.Clear();
    return;
  }
  const Variant codigo = v_.CodigoVazioComoTexto ? Variant(Texto(item, "CODIGO_TIPO_SERVICO"))
                                                 : item.FieldByName("CODIGO_TIPO_SERVICO").Value();
  // A null result stands for an unknown code: it goes into the description first, becomes empty
  // text where the variation wants that, and then the user is warned. The typed code itself stays
  // in the row.
  const Variant achada = BuscaCampo("NORVA_FIS.V_REINF_CLASSIFICACAO_SERVICOS", "DESCRICAO", "CODIGO", "", codigo);
  descricao.SetValue(achada);
  if (achada.IsNull()) {
    if (v_.CodigoVazioComoTexto) descricao.SetAsString("");
    MessageDlg("Código tipo serviço informado não foi encontrado.", mtWarning, {mbOK});
    if (edtTipoServico->CanFocus()) edtTipoServico->SetFocus();
  }
}

// The state of both release boxes goes along, so the calculation knows which retentions the user
// has taken over.
void TPrevidenciaItem::CalculaRetencaoPrevidencia() {
  retencao_previdencia::Calcula(strprcdCalculaPrevidencia, ItemRetido(), chkLiberaRetencaoPrincipal->Checked(),
                                chkLiberaRetencaoAdicional->Checked());
}

void TPrevidenciaItem::TotalizaPrevidencia() { retencao_previdencia::Totaliza(ItemRetido()); }

void TPrevidenciaItem::edtPrevBaseCalculoExit(TObject*) { CalculaRetencaoPrevidencia(); }
void TPrevidenciaItem::edtPrincipalAliqExit(TObject*) { CalculaRetencaoPrevidencia(); }
void TPrevidenciaItem::edtPrincipalRetApuradaExit(TObject*) { TotalizaPrevidencia(); }
void TPrevidenciaItem::edtAdicionalApuradaExit(TObject*) { TotalizaPrevidencia(); }

// Ticking only opens the amount for typing and keeps its value; unticking also runs the
// calculation again.
void TPrevidenciaItem::chkLiberaRetencaoPrincipalClick(TObject*) {
  LiberaRetencao(edtPrincipalRetApurada, chkLiberaRetencaoPrincipal->Checked());
  if (!chkLiberaRetencaoPrincipal->Checked()) CalculaRetencaoPrevidencia();
}

void TPrevidenciaItem::chkLiberaRetencaoAdicionalClick(TObject*) {
  LiberaRetencao(edtAdicionalApurada, chkLiberaRetencaoAdicional->Checked());
  if (!chkLiberaRetencaoAdicional->Checked()) CalculaRetencaoPrevidencia();
}

// Can be called repeatedly with the same value, since handlers are assigned and not added.
void TPrevidenciaItem::HabilitaPrevidencia(bool Habilita) {
  using F = TPrevidenciaItem;
  btnTipoImposto->OnClick = Habilita ? Bind(this, &F::btnTipoImpostoClick) : TNotifyEvent{};
  btnTipoServico->OnClick = Habilita ? Bind(this, &F::btnTipoServicoClick) : TNotifyEvent{};
  lblPrevProcessoPrincipal->OnClick = Habilita ? Bind(this, &F::lblPrevProcessoPrincipalClick) : TNotifyEvent{};
  lblPrevProcessoAdicional->OnClick = Habilita ? Bind(this, &F::lblPrevProcessoAdicionalClick) : TNotifyEvent{};
  // Visits only the direct children of each panel. Check boxes are passed over, so the box that
  // switches the contribution on stays usable after switching it off.
  for (TWinControl* pai : PaineisPrevidencia())
    for (int i = 0; i < pai->ControlCount(); ++i) {
      TControl* c = pai->Controls(i);
      if (!dynamic_cast<TLabel*>(c) && !dynamic_cast<TSpeedButton*>(c) && !dynamic_cast<TDBEdit*>(c)) continue;
      c->SetEnabled(Habilita);
      // Only edits tagged 1 become writable here; the others are enabled but keep their read-only
      // state and colour, which AbreAliquotas governs for the rates.
      if (auto* e = dynamic_cast<TDBEdit*>(c); e && e->Tag() == 1) {
        e->SetReadOnly(!Habilita);
        e->SetColor(Habilita ? clWindow : clBtnFace);
      }
    }
}

void TPrevidenciaItem::chkPossuiContribuicaoClick(TObject*) {
  TDataSet& item = ItemRetido();
  if (Editando(item)) {
    // On a note in situation F the handler ends here, either by the exception Abort raises or by a
    // plain return, so neither the fields nor the release boxes below are changed.
    if (SituacaoNota() == "F") {
      if (v_.NotaFechadaAborta) Abort();
      return;
    }
    const bool possui = chkPossuiContribuicao->Checked();
    HabilitaPrevidencia(possui);
    // Suggests a base only where it is still zero, so an entered base survives. Goods of 1000,
    // expenses of 50 and a note discount of 30 give 1020, or 1050 when the discount is
    // disregarded.
    if (possui && Num(item, "PREV_BASE_CALCULO") == 0)
      item.FieldByName("PREV_BASE_CALCULO")
          .SetAsFloat(Num(item, "VALOR_MERCADORIA") + Num(item, "DESPESAS_ACESSORIAS") -
                      (DescontoDesconsiderado() ? 0 : Num(item, "DESCONTO_NOTA")));
  }
  // Also reached when the row is not being edited, so the release boxes follow the contribution
  // box while browsing.
  chkLiberaRetencaoPrincipal->SetEnabled(chkPossuiContribuicao->Checked());
  chkLiberaRetencaoAdicional->SetEnabled(chkPossuiContribuicao->Checked());
}

// The four rates accept typing only when the tax type permits differing rates.
void TPrevidenciaItem::AbreAliquotas(bool Diversas) {
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->SetReadOnly(!Diversas);
    e->SetColor(Diversas ? clWindow : clBtnFace);
  }
}

// Sets the rates again from the stored row whenever the page is shown, as the tax type exit may
// not have run for this item.
void TPrevidenciaItem::tbPrevidenciaShow(TObject*) {
  AbreAliquotas(Num(ItemRetido(), "PERMITIR_ALIQUOTAS_DIVERSAS") != 0);
}

// 0 gives "P" for principal, 1 gives "A" for additional, and any other number gives an empty text.
std::string TPrevidenciaItem::TipoProcessoRetencao(int Tipo) { return Tipo == 0 ? "P" : Tipo == 1 ? "A" : ""; }

// Saves the item before opening the process form, and reads a missing sequence number (0) only
// after that save. The form's total then replaces the value in Campo however the form was closed,
// as the result of ShowModal is not looked at, and the retentions are recalculated with it.
void TPrevidenciaItem::AbreProcessosRetencao(int Tipo, const std::string& Campo, double SequencialItem,
                                             double CodigoEmpresa) {
  TDataSet& item = ItemRetido();
  GravaItemRetido();
  if (SequencialItem == 0) SequencialItem = Num(item, "SEQUENCIAL_ITEM_ENTRADA");
  ComponentPtr<TF_Nota_Entrada_Detalhe_Item_Processos> processos =
      MakeComponent<TF_Nota_Entrada_Detalhe_Item_Processos>(static_cast<TComponent*>(Application), SequencialItem,
                                                            TipoProcessoRetencao(Tipo), CodigoEmpresa);
  processos->ShowModal();
  item.FieldByName(Campo).SetAsFloat(processos->valorTotalDosProcessos());
  CalculaRetencaoPrevidencia();
}

void TPrevidenciaItem::lblPrevProcessoPrincipalClick(TObject*) {
  AbreProcessosRetencao(0, "PREV_VALOR_PROCESSO_PRINCIPAL", Num(ItemRetido(), "SEQUENCIAL_ITEM_ENTRADA"),
                        Num(Nota(), "CODIGO_EMPRESA"));
}

void TPrevidenciaItem::lblPrevProcessoAdicionalClick(TObject*) {
  AbreProcessosRetencao(1, "PREV_VALOR_PROCESSO_ADICIONAL", Num(ItemRetido(), "SEQUENCIAL_ITEM_ENTRADA"),
                        Num(Nota(), "CODIGO_EMPRESA"));
}
