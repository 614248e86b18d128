// The page "Previdência" of the older item form: its layout (captions over the edits, the
// total in a panel of its own) and its lookups on the shared withholding page
// (TPrevidenciaItem). Its searches are the second global search; an empty code and a missing
// description read ""; the contribution box of a closed note aborts.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"

// The choices in which this form departs from the shared page. With AliquotasDiversasNoItem false,
// the permission for varied rates is not expected on the item; the tax type query below selects
// PERMITIR_ALIQUOTAS_DIVERSAS itself.
const TVariacaoPrevidencia kVariacaoPrevidenciaAntiga{
    .CodigoVazioComoTexto = true,
    .AliquotasDiversasNoItem = false,
    .NotaFechadaAborta = true,
};

// Each place is left, top, width, height. Edits stand at top 17 because EditRetencao puts the
// 16-high caption directly above them. Both rows are packed by hand within the 812 of Paginas: the
// main one ends at 680 + 100 = 780 and the additional one at 730 + 76 = 806. Widening one field
// means moving those to its right.
const TLayoutRetencoes kLayoutRetencoesAntigo{
    .Paginas = {4, 38, 812, 68},
    .Base = {{4, 17, 90, 21}, "Base Retenção"},
    .Aliquota = {{98, 17, 60, 21}, "Alíquota"},
    .Apurada = {{162, 17, 90, 21}, "Retenção Apurada (+)"},
    .Subcontratados = {{320, 17, 100, 21}, "Ret. Subcontratados (-)"},
    .Processos = {{456, 17, 100, 21}, "Não Retidos por Processos (-)"},
    .Total = {{680, 17, 100, 21}, "TOTAL   = "},
    .Libera = {256, 19, 60, 17},
    .Detalhes = {624, 20, 50, 16},
    .Base15 = {{4, 17, 80, 21}, "15 anos"},
    .Aliquota15 = {{86, 17, 50, 21}, "%"},
    .Base20 = {{140, 17, 80, 21}, "20 anos"},
    .Aliquota20 = {{222, 17, 50, 21}, "%"},
    .Base25 = {{276, 17, 80, 21}, "25 anos"},
    .Aliquota25 = {{358, 17, 50, 21}, "%"},
    .ApuradaAdicional = {{412, 17, 90, 21}, "Retenção Apurada (+)"},
    .ProcessosAdicional = {{570, 17, 100, 21}, "Não Retido por Processo (-)"},
    .TotalAdicional = {{730, 17, 76, 21}, "TOTAL    ="},
    .LiberaAdicional = {506, 19, 60, 17},
    .DetalhesAdicional = {674, 20, 50, 16},
    .TotalGeral = {{8, 60, 110, 21}, "Total Retenção"},
    .TituloLibera = "Libera",
};

// Builds the two panels first, since they are the parents of what follows, then the tax and
// service type fields, and last hands both panels to CriaRetencoes with this form's layout. The
// item's data source and tbPrevidencia must exist beforehand.
void TF_Nota_Entrada_Detalhe_Item::DeclaraPrevidencia() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  TDataSource* ds = &Detalhe->DS_Item_Entrada;

  pnlPrevClient =
      Add<TPanel>(this, "pnlPrevClient", {.Parent = tbPrevidencia, .Bounds = {0, 22, 820, 106}, .BevelOuter = bvNone});
  pnlTotalPrev =
      Add<TPanel>(this, "pnlTotalPrev", {.Parent = tbPrevidencia, .Bounds = {822, 22, 150, 106}, .BevelOuter = bvNone});
  TWinControl* P = pnlPrevClient;
  edtTipoImposto = EditRetencao(P, "edtTipoImposto", {{8, 14, 50, 21}, "Tipo Imposto"}, "CODIGO_TIPO_IMPOSTO", 1,
                                Bind(this, &F::edtTipoImpostoExit));
  // EditRetencao takes only an exit handler, so the key handler is attached after the edit exists.
  edtTipoImposto->OnKeyDown = Bind(this, &F::edtTipoImpostoKeyDown);
  // No click handler is attached here, nor for btnTipoServico. The F3 handlers therefore test
  // OnClick before they act.
  btnTipoImposto =
      Add<TSpeedButton>(this, "btnTipoImposto", {.Parent = P, .Bounds = {60, 14, 21, 21}, .Caption = "...", .Tag = 1});
  Add<TDBText>(this, "DBTextTipoImposto",
               {.Parent = P, .Bounds = {86, 17, 300, 16}, .DataSource = ds, .DataField = "DESCRICAO_TIPO_IMPOSTO"});
  edtTipoServico = EditRetencao(P, "edtTipoServico", {{360, 14, 70, 21}, "Tipo Serviço"}, "CODIGO_TIPO_SERVICO", 1,
                                Bind(this, &F::edtTipoServicoExit));
  edtTipoServico->OnKeyDown = Bind(this, &F::edtTipoServicoKeyDown);
  btnTipoServico =
      Add<TSpeedButton>(this, "btnTipoServico", {.Parent = P, .Bounds = {432, 14, 21, 21}, .Caption = "...", .Tag = 1});
  Add<TDBText>(this, "DBTextTipoServico",
               {.Parent = P, .Bounds = {458, 17, 360, 16}, .DataSource = ds, .DataField = "DESCRICAO_TIPO_SERVICO"});

  CriaRetencoes(this, pnlPrevClient, pnlTotalPrev, ds, kLayoutRetencoesAntigo);
}

// Captions over the edits, room for a caption longer than the edit.
TDBEdit* TF_Nota_Entrada_Detalhe_Item::EditRetencao(TWinControl* Pai, const char* Nome, const TCampoRetencao& Posicao,
                                                    const char* DataField, long Tag, TNotifyEvent Saida) {
  // An edit at top 17 gets its caption from 1 to 17, flush with its upper edge. The caption has no
  // clipping at the edit's width: it may run 80 further, over the neighbour's space.
  const TBounds b = Posicao.Bounds;
  Add<TLabel>(this, std::string("lbl") + Nome,
              {.Parent = Pai, .Bounds = {b.Left, b.Top - 16, b.Width + 80, 16}, .Caption = Posicao.Titulo});
  return Add<TDBEdit>(this, Nome,
                      {.Parent = Pai,
                       .Bounds = b,
                       .DataSource = &Detalhe->DS_Item_Entrada,
                       .DataField = DataField,
                       .Tag = Tag,
                       .OnExit = std::move(Saida)});
}

// The withholding tax types of entries, for every category or for the note's.
std::string TF_Nota_Entrada_Detalhe_Item::SqlTiposImposto(bool Pesquisa) {
  // Builds two queries on one set of conditions: the search's list, with code and name sorted by
  // name, and the lookup of one code with its rates. Sharing the conditions makes a typed code
  // obey the same rules as a chosen one. A null PERMITIR_TODAS_CATEGORIAS counts as 1, which opens
  // the type to every category. Only the lookup has the :CODIGO_TIPO_IMPOSTO parameter, so its
  // caller must bind it.
  return std::string("SELECT /*PRG #1757*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"") +
         (Pesquisa ? ""
                   : ", T.REINF_ALIQUOTA_PRINCIPAL, T.REINF_ALIQUOTA_CPRB, T.REINF_ALIQUOTA_15_ANOS,\n"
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

// F3 works only while the button is enabled and has a click handler, so taking either away also
// switches off the key. The form's own method is then called, not the handler stored in OnClick.
void TF_Nota_Entrada_Detalhe_Item::edtTipoImpostoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnTipoImposto->Enabled() && btnTipoImposto->OnClick) btnTipoImpostoClick(btnTipoImposto);
}
void TF_Nota_Entrada_Detalhe_Item::edtTipoServicoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnTipoServico->Enabled() && btnTipoServico->OnClick) btnTipoServicoClick(btnTipoServico);
}

TDataSet& TF_Nota_Entrada_Detalhe_Item::ItemRetido() { return Item(); }

Variant TF_Nota_Entrada_Detalhe_Item::PesquisaTipoImposto() {
  return F_PesquisaGlobal2->Open(SqlTiposImposto(true), 1, 2, 1, pgWordSearch);
}

// Unlike the tax types, the services are listed whole, with no filter by entry or by the note's
// category.
Variant TF_Nota_Entrada_Detalhe_Item::PesquisaTipoServico() {
  return F_PesquisaGlobal2->Open(
      "select codigo \"Código\", descricao \"Descrição\" from norva_fis.v_reinf_classificacao_servicos t", 1, 2, 1,
      pgWordSearch);
}

// The caller owns the query. It comes back empty for an unknown code and also for a type that
// exists but is not open to the note's category.
std::unique_ptr<TQuery> TF_Nota_Entrada_Detalhe_Item::TipoImposto(double Codigo) {
  return Consulta(SqlTiposImposto(false), {{"CODIGO_TIPO_IMPOSTO", Codigo}});
}

// The first two are created by DeclaraPrevidencia, so the list is only usable after it has run.
std::vector<TWinControl*> TF_Nota_Entrada_Detalhe_Item::PaineisPrevidencia() {
  return {pnlPrevClient, pnlTotalPrev, tbPrincipal, tbAdicional};
}

bool TF_Nota_Entrada_Detalhe_Item::DescontoDesconsiderado() { return cbNaoConsideraDesconto->Checked(); }

void TF_Nota_Entrada_Detalhe_Item::GravaItemRetido() { SalvaItemDistribuicao(false); }

// The page's amounts and rates as the clerk reads them (the item query names the others).
void TF_Nota_Entrada_Detalhe_Item::FormataPrevidencia() {
  // Columns are sought with FindField, so an item query that lacks one is passed over instead of
  // raising. The formats belong to the fields and change only the display, not the stored values.
  TQuery& item = Item();
  for (const char* campo :
       {"PREV_BASE_CALCULO", "PREV_RETENCAO_PRINCIPAL", "PREV_RETENCAO_SUBCONTRATADO", "PREV_VALOR_PROCESSO_PRINCIPAL",
        "PREV_TOTAL_PRINCIPAL", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS",
        "PREV_RETENCAO_ADICIONAL", "PREV_VALOR_PROCESSO_ADICIONAL", "PREV_TOTAL_ADICIONAL", "PREV_TOTAL_GERAL"})
    if (TField* f = item.FindField(campo)) f->DisplayFormat = "###,###,##0.00";
  // The percent sign is literal text and the value is not multiplied: a stored 11 reads as 11.00
  // %, so these columns hold percentages, not fractions.
  for (const char* campo : {"PREV_ALIQUOTA", "PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS"})
    if (TField* f = item.FindField(campo)) f->DisplayFormat = ",0.00 %";
  // The page's edits show the row again in its formats.
  item.NotifyDataSources(TDataEvent::DataSetChange);
}

// A cancelled, closed or returned note keeps the page locked as the show left it.
void TF_Nota_Entrada_Detalhe_Item::MostraPrevidencia() {
  // The order matters: the totals are worked out, the main tab is shown, the contribution box's
  // handler runs, and only then are the release boxes and edits set. These last lines thus decide
  // the final state, whatever the handler did.
  const std::string situacao = SituacaoNota();
  const bool travada = situacao == "C" || situacao == "F" || situacao == "R";
  lblPrevProcessoPrincipal->SetEnabled(!travada);
  lblPrevProcessoAdicional->SetEnabled(!travada);
  TotalizaPrevidencia();
  pgctrlPrevidRetencoes->SetActivePage(tbPrincipal);
  // The handler is run by hand to bring the page in line with the box. It must be skipped on a
  // locked note, because this form's variation makes it abort on a closed one, which would leave
  // the lines below undone.
  if (!travada) chkPossuiContribuicaoClick(chkPossuiContribuicao);
  // A release box needs an open note and a ticked contribution box, and its edit needs an open
  // note and a ticked release box. On an open note with contribution but the main release not
  // ticked, the box can be clicked while edtPrincipalRetApurada stays locked.
  chkLiberaRetencaoPrincipal->SetEnabled(!travada && chkPossuiContribuicao->Checked());
  chkLiberaRetencaoAdicional->SetEnabled(!travada && chkPossuiContribuicao->Checked());
  LiberaRetencao(edtPrincipalRetApurada, !travada && chkLiberaRetencaoPrincipal->Checked());
  LiberaRetencao(edtAdicionalApurada, !travada && chkLiberaRetencaoAdicional->Checked());
}
