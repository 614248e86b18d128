// The page "Previdência": the social-security contribution withheld on a service item (the
// principal on the item's base, the additional on the special-retirement bases, less what
// subcontractors withheld and what suspension processes leave unwithheld), computed by the
// item package's procedure, with the processes in their own dialog after the item is stored.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "receipt_items/rotinas/retencao_previdencia.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

constexpr TColor clAmareloClaro = static_cast<TColor>(0x00AEFFFF);

// A released withholding is typed (light yellow, black); a held one is the procedure's.
void LiberaRetencao(TDBEdit* edit, bool liberada) {
  edit->SetEnabled(liberada);
  edit->SetReadOnly(!liberada);
  edit->SetColor(liberada ? clAmareloClaro : clBtnFace);
  edit->Font()->SetColor(liberada ? clBlack : clGray);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::DeclaraPrevidencia() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  strprcdCalculaPrevidencia.DatabaseName = "Data_Base";
  strprcdCalculaPrevidencia.SQL.SetText(
      "BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA(:p_prev_base_calculo, :p_prev_aliquota,\n"
      "  :p_valor_principal, :p_prev_base_15_anos, :p_prev_aliquota_15_anos, :p_prev_base_20_anos,\n"
      "  :p_prev_aliquota_20_anos, :p_prev_base_25_anos, :p_prev_aliquota_25_anos, :p_valor_adicional); END;");
  TDataSource* ds = &Detalhe->DS_Item_Entrada;
  const auto Rotulo = [&](TWinControl* pai, const std::string& nome, TBounds b, const char* titulo) {
    return Add<TLabel>(this, nome, {.Parent = pai, .Bounds = b, .Caption = titulo});
  };
  // An edit under its caption (room for a caption longer than the edit); tag 1 marks what the
  // contribution box opens for typing.
  const auto Edit = [&](TWinControl* pai, const char* nome, TBounds b, const char* titulo, const char* campo,
                        long tag = 0) {
    Rotulo(pai, std::string("lbl") + nome, {b.Left, b.Top - 16, b.Width + 80, 16}, titulo);
    return Add<TDBEdit>(this, nome, {.Parent = pai, .Bounds = b, .DataSource = ds, .DataField = campo, .Tag = tag});
  };
  const auto Libera = [&](TWinControl* pai, const char* nome, TBounds b, const char* campo, void (F::*clique)(TObject*)) {
    return Add<TDBCheckBox>(this, nome, {.Parent = pai, .Bounds = b, .Caption = "Libera", .DataSource = ds,
                                         .DataField = campo, .ValueChecked = "1", .ValueUnchecked = "0",
                                         .OnClick = Bind(this, clique)});
  };
  const auto Calcula = Bind(this, &F::edtPrevBaseCalculoExit);
  const auto CalculaAliquota = Bind(this, &F::edtPrincipalAliqExit);
  tbPrevidencia->OnShow = Bind(this, &F::tbPrevidenciaShow);

  pnlPrevClient = Add<TPanel>(this, "pnlPrevClient", {.Parent = tbPrevidencia, .Bounds = {0, 22, 820, 106},
                                                      .BevelOuter = bvNone});
  pnlTotalPrev = Add<TPanel>(this, "pnlTotalPrev", {.Parent = tbPrevidencia, .Bounds = {822, 22, 150, 106},
                                                    .BevelOuter = bvNone});
  TWinControl* P = pnlPrevClient;
  edtTipoImposto = Edit(P, "edtTipoImposto", {8, 14, 50, 21}, "Tipo Imposto", "CODIGO_TIPO_IMPOSTO", 1);
  edtTipoImposto->OnExit = Bind(this, &F::edtTipoImpostoExit);
  edtTipoImposto->OnKeyDown = Bind(this, &F::edtTipoImpostoKeyDown);
  btnTipoImposto = Add<TSpeedButton>(this, "btnTipoImposto", {.Parent = P, .Bounds = {60, 14, 21, 21}, .Caption = "...",
                                                              .Tag = 1});
  Add<TDBText>(this, "DBTextTipoImposto", {.Parent = P, .Bounds = {86, 17, 300, 16}, .DataSource = ds,
                                           .DataField = "DESCRICAO_TIPO_IMPOSTO"});
  edtTipoServico = Edit(P, "edtTipoServico", {360, 14, 70, 21}, "Tipo Serviço", "CODIGO_TIPO_SERVICO", 1);
  edtTipoServico->OnExit = Bind(this, &F::edtTipoServicoExit);
  edtTipoServico->OnKeyDown = Bind(this, &F::edtTipoServicoKeyDown);
  btnTipoServico = Add<TSpeedButton>(this, "btnTipoServico", {.Parent = P, .Bounds = {432, 14, 21, 21}, .Caption = "...",
                                                              .Tag = 1});
  Add<TDBText>(this, "DBTextTipoServico", {.Parent = P, .Bounds = {458, 17, 360, 16}, .DataSource = ds,
                                           .DataField = "DESCRICAO_TIPO_SERVICO"});

  pgctrlPrevidRetencoes = Add<TPageControl>(this, "pgctrlPrevidRetencoes", {.Parent = P, .Bounds = {4, 38, 812, 68}});
  tbPrincipal = Add<TTabSheet>(this, "tbPrincipal", {.Parent = pgctrlPrevidRetencoes, .Caption = "Retenção Principal"});
  tbPrincipal->SetPageControl(pgctrlPrevidRetencoes);
  tbAdicional = Add<TTabSheet>(this, "tbAdicional", {.Parent = pgctrlPrevidRetencoes, .Caption = "Retenção Adicional"});
  tbAdicional->SetPageControl(pgctrlPrevidRetencoes);

  P = tbPrincipal;
  edtPrevBaseCalculo = Edit(P, "edtPrevBaseCalculo", {4, 17, 90, 21}, "Base Retenção", "PREV_BASE_CALCULO", 1);
  edtPrevBaseCalculo->OnExit = Calcula;
  edtPrincipalAliq = Edit(P, "edtPrincipalAliq", {98, 17, 60, 21}, "Alíquota", "PREV_ALIQUOTA");
  edtPrincipalAliq->OnExit = CalculaAliquota;
  edtPrincipalRetApurada = Edit(P, "edtPrincipalRetApurada", {162, 17, 90, 21}, "Retenção Apurada (+)",
                                "PREV_RETENCAO_PRINCIPAL");
  edtPrincipalRetApurada->OnExit = Bind(this, &F::edtPrincipalRetApuradaExit);
  chkLiberaRetencaoPrincipal =
      Libera(P, "chkLiberaRetencaoPrincipal", {256, 19, 60, 17}, "LIBERA_RETENCAO_PRINCIPAL", &F::chkLiberaRetencaoPrincipalClick);
  edtPrincipalSub = Edit(P, "edtPrincipalSub", {320, 17, 100, 21}, "Ret. Subcontratados (-)", "PREV_RETENCAO_SUBCONTRATADO", 1);
  edtPrincipalSub->OnExit = Calcula;
  edtPrincipalRetido = Edit(P, "edtPrincipalRetido", {456, 17, 100, 21}, "Não Retidos por Processos (-)",
                            "PREV_VALOR_PROCESSO_PRINCIPAL");
  lblPrevProcessoPrincipal->SetParent(P);
  lblPrevProcessoPrincipal->SetBounds(624, 20, 50, 16);
  lblPrevProcessoPrincipal->SetTag(1);
  edtPrincipalTotal = Edit(P, "edtPrincipalTotal", {680, 17, 100, 21}, "TOTAL   = ", "PREV_TOTAL_PRINCIPAL");

  P = tbAdicional;
  edt15Anos = Edit(P, "edt15Anos", {4, 17, 80, 21}, "15 anos", "PREV_BASE_15_ANOS", 1);
  edtAliq15Anos = Edit(P, "edtAliq15Anos", {86, 17, 50, 21}, "%", "PREV_ALIQUOTA_15_ANOS");
  edt20anos = Edit(P, "edt20anos", {140, 17, 80, 21}, "20 anos", "PREV_BASE_20_ANOS", 1);
  edtAliq20Anos = Edit(P, "edtAliq20Anos", {222, 17, 50, 21}, "%", "PREV_ALIQUOTA_20_ANOS");
  edt25Anos = Edit(P, "edt25Anos", {276, 17, 80, 21}, "25 anos", "PREV_BASE_25_ANOS", 1);
  edtAliq25Anos = Edit(P, "edtAliq25Anos", {358, 17, 50, 21}, "%", "PREV_ALIQUOTA_25_ANOS");
  for (TDBEdit* e : {edt15Anos, edt20anos, edt25Anos}) e->OnExit = Calcula;
  for (TDBEdit* e : {edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) e->OnExit = CalculaAliquota;
  edtAdicionalApurada = Edit(P, "edtAdicionalApurada", {412, 17, 90, 21}, "Retenção Apurada (+)", "PREV_RETENCAO_ADICIONAL");
  edtAdicionalApurada->OnExit = Bind(this, &F::edtAdicionalApuradaExit);
  chkLiberaRetencaoAdicional =
      Libera(P, "chkLiberaRetencaoAdicional", {506, 19, 60, 17}, "LIBERA_RETENCAO_ADICIONAL", &F::chkLiberaRetencaoAdicionalClick);
  edtValorProcessoAdicional = Edit(P, "edtValorProcessoAdicional", {570, 17, 100, 21}, "Não Retido por Processo (-)",
                                   "PREV_VALOR_PROCESSO_ADICIONAL");
  lblPrevProcessoAdicional->SetParent(P);
  lblPrevProcessoAdicional->SetBounds(674, 20, 50, 16);
  lblPrevProcessoAdicional->SetTag(1);
  edtAdicionalTotal = Edit(P, "edtAdicionalTotal", {730, 17, 76, 21}, "TOTAL    =", "PREV_TOTAL_ADICIONAL");

  edtTotalGeralPrevidencia = Edit(pnlTotalPrev, "edtTotalGeralPrevidencia", {8, 60, 110, 21}, "Total Retenção", "PREV_TOTAL_GERAL");
  for (TDBEdit* e : {edtPrincipalRetido, edtPrincipalTotal, edtValorProcessoAdicional, edtAdicionalTotal, edtTotalGeralPrevidencia})
    e->SetReadOnly(true);
}

std::string TF_Nota_Entrada_Detalhe_Item::TipoProcessoRetencao(int Tipo) {
  return Tipo == 0 ? "P" : Tipo == 1 ? "A" : "";
}

// The withholding tax types of entries, for every category or for the note's.
std::string TF_Nota_Entrada_Detalhe_Item::SqlTiposImposto(bool Pesquisa) {
  return std::string("SELECT /*PRG #1757*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"") +
         (Pesquisa ? "" : ", T.REINF_ALIQUOTA_PRINCIPAL, T.REINF_ALIQUOTA_CPRB, T.REINF_ALIQUOTA_15_ANOS,\n"
                          "       T.REINF_ALIQUOTA_20_ANOS, T.REINF_ALIQUOTA_25_ANOS,\n"
                          "       NVL(T.PERMITIR_ALIQUOTAS_DIVERSAS, 0) PERMITIR_ALIQUOTAS_DIVERSAS") +
         "\n  FROM NORVA_FIS.TIPO_IMPOSTO T\n"
         " WHERE T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1\n"
         "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1\n"
         "        OR EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
         "                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
         "                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = " +
         FormatFloat("0", Num(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA")) + "))" +
         (Pesquisa ? "\n ORDER BY T.DESCRICAO" : "\n   AND T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO");
}

void TF_Nota_Entrada_Detalhe_Item::edtTipoImpostoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnTipoImposto->Enabled() && btnTipoImposto->OnClick) btnTipoImpostoClick(btnTipoImposto);
}
void TF_Nota_Entrada_Detalhe_Item::edtTipoServicoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnTipoServico->Enabled() && btnTipoServico->OnClick) btnTipoServicoClick(btnTipoServico);
}

void TF_Nota_Entrada_Detalhe_Item::btnTipoImpostoClick(TObject*) {
  const Variant codigo = F_PesquisaGlobal2->Open(SqlTiposImposto(true), 1, 2, 1, pgWordSearch);
  TQuery& item = Item();
  if (codigo.IsNull() || !Editando(item)) return;
  item.FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(codigo);
  edtTipoImpostoExit(edtTipoImposto);
}

// The type's rates (the gross-revenue rate for a supplier that contributes on its revenue);
// empty bases become 0 before the procedure runs.
void TF_Nota_Entrada_Detalhe_Item::edtTipoImpostoExit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  if (Vazio(item, "CODIGO_TIPO_IMPOSTO")) {
    item.FieldByName("DESCRICAO_TIPO_IMPOSTO").SetAsString("");
    return;
  }
  auto q = Consulta(SqlTiposImposto(false), {{"CODIGO_TIPO_IMPOSTO", Num(item, "CODIGO_TIPO_IMPOSTO")}});
  if (q->IsEmpty()) {
    item.FieldByName("DESCRICAO_TIPO_IMPOSTO").SetAsString("");
    MessageDlg("Código tipo imposto informado não foi encontrado.\n Verifique o cadastro de Tipo Imposto!", mtWarning, {mbOK});
    if (edtTipoImposto->CanFocus()) edtTipoImposto->SetFocus();
    return;
  }
  item.FieldByName("DESCRICAO_TIPO_IMPOSTO").SetValue(q->FieldByName("Nome").Value());
  const bool receitaBruta = retencao_previdencia::SobreReceitaBruta(Nota().FieldByName("CODIGO_FORNECEDOR").Value());
  retencao_previdencia::AplicaTipoImposto(item, *q, receitaBruta);
  CalculaRetencaoPrevidencia();
  const bool diversas = Num(*q, "PERMITIR_ALIQUOTAS_DIVERSAS") != 0;
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->SetReadOnly(!diversas);
    e->SetColor(diversas ? clWindow : clBtnFace);
  }
}

void TF_Nota_Entrada_Detalhe_Item::btnTipoServicoClick(TObject*) {
  const Variant codigo = F_PesquisaGlobal2->Open(
      "select codigo \"Código\", descricao \"Descrição\" from norva_fis.v_reinf_classificacao_servicos t", 1, 2, 1,
      pgWordSearch);
  TQuery& item = Item();
  if (codigo.IsNull() || !Editando(item)) return;
  item.FieldByName("CODIGO_TIPO_SERVICO").SetValue(codigo);
  edtTipoServicoExit(edtTipoServico);
}

void TF_Nota_Entrada_Detalhe_Item::edtTipoServicoExit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  if (Vazio(item, "CODIGO_TIPO_SERVICO")) {
    item.FieldByName("DESCRICAO_TIPO_SERVICO").SetAsString("");
    return;
  }
  const Variant descricao = BuscaCampo("NORVA_FIS.V_REINF_CLASSIFICACAO_SERVICOS", "DESCRICAO", "CODIGO", "",
                                       Variant(Texto(item, "CODIGO_TIPO_SERVICO")));
  item.FieldByName("DESCRICAO_TIPO_SERVICO").SetValue(descricao);
  if (descricao.IsNull()) {
    item.FieldByName("DESCRICAO_TIPO_SERVICO").SetAsString("");
    MessageDlg("Código tipo serviço informado não foi encontrado.", mtWarning, {mbOK});
    if (edtTipoServico->CanFocus()) edtTipoServico->SetFocus();
  }
}

// The procedure's withholdings, unless the clerk released them for typing; then the totals.
void TF_Nota_Entrada_Detalhe_Item::CalculaRetencaoPrevidencia() {
  retencao_previdencia::Calcula(strprcdCalculaPrevidencia, Item(), chkLiberaRetencaoPrincipal->Checked(),
                                chkLiberaRetencaoAdicional->Checked());
}

void TF_Nota_Entrada_Detalhe_Item::TotalizaPrevidencia() { retencao_previdencia::Totaliza(Item()); }

void TF_Nota_Entrada_Detalhe_Item::edtPrevBaseCalculoExit(TObject*) { CalculaRetencaoPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item::edtPrincipalAliqExit(TObject*) { CalculaRetencaoPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item::edtPrincipalRetApuradaExit(TObject*) { TotalizaPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item::edtAdicionalApuradaExit(TObject*) { TotalizaPrevidencia(); }

void TF_Nota_Entrada_Detalhe_Item::chkLiberaRetencaoPrincipalClick(TObject*) {
  LiberaRetencao(edtPrincipalRetApurada, chkLiberaRetencaoPrincipal->Checked());
  if (!chkLiberaRetencaoPrincipal->Checked()) CalculaRetencaoPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item::chkLiberaRetencaoAdicionalClick(TObject*) {
  LiberaRetencao(edtAdicionalApurada, chkLiberaRetencaoAdicional->Checked());
  if (!chkLiberaRetencaoAdicional->Checked()) CalculaRetencaoPrevidencia();
}

// Locking takes the searches and the process dialogs away with the typed fields (tag 1).
void TF_Nota_Entrada_Detalhe_Item::HabilitaPrevidencia(bool Habilita) {
  using F = TF_Nota_Entrada_Detalhe_Item;
  btnTipoImposto->OnClick = Habilita ? Bind(this, &F::btnTipoImpostoClick) : TNotifyEvent{};
  btnTipoServico->OnClick = Habilita ? Bind(this, &F::btnTipoServicoClick) : TNotifyEvent{};
  lblPrevProcessoPrincipal->OnClick = Habilita ? Bind(this, &F::lblPrevProcessoPrincipalClick) : TNotifyEvent{};
  lblPrevProcessoAdicional->OnClick = Habilita ? Bind(this, &F::lblPrevProcessoAdicionalClick) : TNotifyEvent{};
  for (TWinControl* pai : std::initializer_list<TWinControl*>{pnlPrevClient, pnlTotalPrev, tbPrincipal, tbAdicional})
    for (int i = 0; i < pai->ControlCount(); ++i) {
      TControl* c = pai->Controls(i);
      if (!dynamic_cast<TLabel*>(c) && !dynamic_cast<TSpeedButton*>(c) && !dynamic_cast<TDBEdit*>(c)) continue;
      c->SetEnabled(Habilita);
      if (auto* e = dynamic_cast<TDBEdit*>(c); e && e->Tag() == 1) {
        e->SetReadOnly(!Habilita);
        e->SetColor(Habilita ? clWindow : clBtnFace);
      }
    }
}

void TF_Nota_Entrada_Detalhe_Item::chkPossuiContribuicaoClick(TObject*) {
  TQuery& item = Item();
  if (Editando(item)) {
    if (SituacaoNota() == "F") Abort();
    const bool possui = chkPossuiContribuicao->Checked();
    HabilitaPrevidencia(possui);
    if (possui && Num(item, "PREV_BASE_CALCULO") == 0)
      item.FieldByName("PREV_BASE_CALCULO")
          .SetAsFloat(Num(item, "VALOR_MERCADORIA") + Num(item, "DESPESAS_ACESSORIAS") -
                      (cbNaoConsideraDesconto->Checked() ? 0 : Num(item, "DESCONTO_NOTA")));
  }
  chkLiberaRetencaoPrincipal->SetEnabled(chkPossuiContribuicao->Checked());
  chkLiberaRetencaoAdicional->SetEnabled(chkPossuiContribuicao->Checked());
}

void TF_Nota_Entrada_Detalhe_Item::tbPrevidenciaShow(TObject*) {
  const bool diversas = Num(Item(), "PERMITIR_ALIQUOTAS_DIVERSAS") != 0;
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->SetReadOnly(!diversas);
    e->SetColor(diversas ? clWindow : clBtnFace);
  }
}

// The page's amounts and rates as the clerk reads them (the item query names the others).
void TF_Nota_Entrada_Detalhe_Item::FormataPrevidencia() {
  TQuery& item = Item();
  for (const char* campo : {"PREV_BASE_CALCULO", "PREV_RETENCAO_PRINCIPAL", "PREV_RETENCAO_SUBCONTRATADO",
                            "PREV_VALOR_PROCESSO_PRINCIPAL", "PREV_TOTAL_PRINCIPAL", "PREV_BASE_15_ANOS",
                            "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL",
                            "PREV_VALOR_PROCESSO_ADICIONAL", "PREV_TOTAL_ADICIONAL", "PREV_TOTAL_GERAL"})
    if (TField* f = item.FindField(campo)) f->DisplayFormat = "###,###,##0.00";
  for (const char* campo : {"PREV_ALIQUOTA", "PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS"})
    if (TField* f = item.FindField(campo)) f->DisplayFormat = ",0.00 %";
  // The page's edits show the row again in its formats.
  item.NotifyDataSources(TDataEvent::DataSetChange);
}

// A cancelled, closed or returned note keeps the page locked as the show left it.
void TF_Nota_Entrada_Detalhe_Item::MostraPrevidencia() {
  const std::string situacao = SituacaoNota();
  const bool travada = situacao == "C" || situacao == "F" || situacao == "R";
  lblPrevProcessoPrincipal->SetEnabled(!travada);
  lblPrevProcessoAdicional->SetEnabled(!travada);
  TotalizaPrevidencia();
  pgctrlPrevidRetencoes->SetActivePage(tbPrincipal);
  if (!travada) chkPossuiContribuicaoClick(chkPossuiContribuicao);
  chkLiberaRetencaoPrincipal->SetEnabled(!travada && chkPossuiContribuicao->Checked());
  chkLiberaRetencaoAdicional->SetEnabled(!travada && chkPossuiContribuicao->Checked());
  LiberaRetencao(edtPrincipalRetApurada, !travada && chkLiberaRetencaoPrincipal->Checked());
  LiberaRetencao(edtAdicionalApurada, !travada && chkLiberaRetencaoAdicional->Checked());
}

// The item is stored first (its process rows point to it), with the item dataset's own
// before-post parked; whatever happens the handler comes back and the row returns to edit.
void TF_Nota_Entrada_Detalhe_Item::AbreProcessosRetencao(int Tipo, const std::string& Campo, double SequencialItem,
                                                         double CodigoEmpresa) {
  TQuery& item = Item();
  struct TRestaura {
    TQuery& item;
    TDataSetNotifyEvent antes;
    ~TRestaura() {
      item.BeforePost = antes;
      try {
        if (!Editando(item)) item.Edit();
      } catch (const Exception&) {
        // the error already on its way is the one the clerk sees
      }
    }
  };
  {
    TRestaura restaura{item, item.BeforePost};
    eventoBefore = item.BeforePost;
    item.BeforePost = nullptr;
    Detalhe->BeforePostItemEntrada();
    Grava();
  }
  if (SequencialItem == 0) SequencialItem = Num(item, "SEQUENCIAL_ITEM_ENTRADA");
  ComponentPtr<TF_Nota_Entrada_Detalhe_Item_Processos> processos = MakeComponent<TF_Nota_Entrada_Detalhe_Item_Processos>(
      static_cast<TComponent*>(Application), SequencialItem, TipoProcessoRetencao(Tipo), CodigoEmpresa);
  processos->ShowModal();
  item.FieldByName(Campo).SetAsFloat(processos->valorTotalDosProcessos());
  CalculaRetencaoPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item::lblPrevProcessoPrincipalClick(TObject*) {
  AbreProcessosRetencao(0, "PREV_VALOR_PROCESSO_PRINCIPAL", Num(Item(), "SEQUENCIAL_ITEM_ENTRADA"),
                        Num(Nota(), "CODIGO_EMPRESA"));
}

void TF_Nota_Entrada_Detalhe_Item::lblPrevProcessoAdicionalClick(TObject*) {
  AbreProcessosRetencao(1, "PREV_VALOR_PROCESSO_ADICIONAL", Num(Item(), "SEQUENCIAL_ITEM_ENTRADA"),
                        Num(Nota(), "CODIGO_EMPRESA"));
}
