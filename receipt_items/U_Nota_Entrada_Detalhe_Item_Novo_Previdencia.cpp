// The "Previdência" page of the item form: its layout (hints on the edits, the total beside
// the sub-pages) and its lookups on the shared withholding page (TPrevidenciaItem). Its
// searches are the global search with the note's category bound; an empty code and a missing
// description are null; the contribution box of a closed note returns quietly.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"

const TVariacaoPrevidencia kVariacaoPrevidenciaNova{
    .CodigoVazioComoTexto = false,
    .AliquotasDiversasNoItem = true,
    .NotaFechadaAborta = false,
};

const TLayoutRetencoes kLayoutRetencoesNovo{
    .Paginas = {8, 30, 820, 60},
    .Base = {{4, 4, 90, 21}, "Base Retenção"},
    .Aliquota = {{98, 4, 60, 21}, "Alíquota"},
    .Apurada = {{162, 4, 90, 21}, "Retenção Apurada (+)"},
    .Subcontratados = {{280, 4, 90, 21}, "Ret. Subcontratados (-)"},
    .Processos = {{374, 4, 90, 21}, "Não Retidos por Processos (-)"},
    .Total = {{522, 4, 90, 21}, "TOTAL   = "},
    .Libera = {256, 6, 20, 17},
    .Detalhes = {468, 8, 50, 16},
    .Base15 = {{4, 4, 80, 21}, "15 anos"},
    .Aliquota15 = {{86, 4, 50, 21}, "Alíquota 15 anos"},
    .Base20 = {{140, 4, 80, 21}, "20 anos"},
    .Aliquota20 = {{222, 4, 50, 21}, "Alíquota 20 anos"},
    .Base25 = {{276, 4, 80, 21}, "25 anos"},
    .Aliquota25 = {{358, 4, 50, 21}, "Alíquota 25 anos"},
    .ApuradaAdicional = {{412, 4, 80, 21}, "Retenção Apurada (+)"},
    .ProcessosAdicional = {{520, 4, 80, 21}, "Não Retido por Processo (-)"},
    .TotalAdicional = {{658, 4, 80, 21}, "TOTAL    ="},
    .LiberaAdicional = {496, 6, 20, 17},
    .DetalhesAdicional = {604, 8, 50, 16},
    .TotalGeral = {{840, 40, 100, 21}, "Total Retenção"},
    .TituloLibera = "",
};

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaPrevidencia() {
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  TDataSource* ds = &DS_Item_Entrada;
  const auto Botao = [&](TWinControl* pai, const char* nome, TBounds b, auto clique) {
    return Add<TSpeedButton>(this, nome, {.Parent = pai, .Bounds = b, .Caption = "...", .OnClick = Bind(this, clique)});
  };
  tbPrevidencia->OnShow = Bind(this, &F::tbPrevidenciaShow);

  edtTipoImposto = EditRetencao(tbPrevidencia, "edtTipoImposto", {{340, 6, 50, 21}, "Tipo Imposto"},
                                "CODIGO_TIPO_IMPOSTO", 1, Bind(this, &F::edtTipoImpostoExit));
  edtTipoImposto->OnKeyDown = Bind(this, &F::PrevidenciaKeyDown);
  btnTipoImposto = Botao(tbPrevidencia, "btnTipoImposto", {392, 6, 21, 21}, &F::btnTipoImpostoClick);
  DBTextTipoImposto = Add<TDBText>(
      this, "DBTextTipoImposto",
      {.Parent = tbPrevidencia, .Bounds = {418, 8, 200, 16}, .DataSource = ds, .DataField = "DESCRICAO_TIPO_IMPOSTO"});
  edtTipoServico = EditRetencao(tbPrevidencia, "edtTipoServico", {{630, 6, 60, 21}, "Tipo Serviço"},
                                "CODIGO_TIPO_SERVICO", 1, Bind(this, &F::edtTipoServicoExit));
  edtTipoServico->OnKeyDown = Bind(this, &F::PrevidenciaKeyDown);
  btnTipoServico = Botao(tbPrevidencia, "btnTipoServico", {692, 6, 21, 21}, &F::btnTipoServicoClick);
  DBTextTipoServico = Add<TDBText>(
      this, "DBTextTipoServico",
      {.Parent = tbPrevidencia, .Bounds = {718, 8, 250, 16}, .DataSource = ds, .DataField = "DESCRICAO_TIPO_SERVICO"});

  CriaRetencoes(this, tbPrevidencia, tbPrevidencia, ds, kLayoutRetencoesNovo);
}

// The caption as the edit's hint.
TDBEdit* TF_Nota_Entrada_Detalhe_Item_Novo::EditRetencao(TWinControl* Pai, const char* Nome,
                                                         const TCampoRetencao& Posicao, const char* DataField, long Tag,
                                                         TNotifyEvent Saida) {
  return Add<TDBEdit>(this, Nome,
                      {.Parent = Pai,
                       .Bounds = Posicao.Bounds,
                       .Hint = Posicao.Titulo,
                       .DataSource = &DS_Item_Entrada,
                       .DataField = DataField,
                       .Tag = Tag,
                       .OnExit = std::move(Saida)});
}

std::string TF_Nota_Entrada_Detalhe_Item_Novo::SqlTiposImposto(bool Pesquisa) {
  return std::string(
             "SELECT /*PRG #1757*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\", "
             "T.REINF_ALIQUOTA_PRINCIPAL,\n"
             "       T.REINF_ALIQUOTA_CPRB, T.REINF_ALIQUOTA_15_ANOS, T.REINF_ALIQUOTA_20_ANOS, "
             "T.REINF_ALIQUOTA_25_ANOS,\n"
             "       NVL(T.PERMITIR_ALIQUOTAS_DIVERSAS, 0) PERMITIR_ALIQUOTAS_DIVERSAS\n"
             "  FROM NORVA_FIS.TIPO_IMPOSTO T\n"
             " WHERE T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1\n"
             "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1\n"
             "        OR EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
             "                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
             "                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA))\n") +
         (Pesquisa ? "   AND UPPER(T.DESCRICAO) LIKE :WordSearch\n ORDER BY T.DESCRICAO"
                   : "   AND T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PrevidenciaKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  if (Sender == edtTipoImposto && btnTipoImposto->Enabled()) btnTipoImpostoClick(btnTipoImposto);
  if (Sender == edtTipoServico && btnTipoServico->Enabled()) btnTipoServicoClick(btnTipoServico);
}

TDataSet& TF_Nota_Entrada_Detalhe_Item_Novo::ItemRetido() { return *MainTable; }

Variant TF_Nota_Entrada_Detalhe_Item_Novo::PesquisaTipoImposto() {
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText("SELECT X.\"Código\", X.\"Nome\" FROM (" + SqlTiposImposto(true) + ") X");
  F_PesquisaGlobal->Query.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetAsFloat(Num(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA"));
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

Variant TF_Nota_Entrada_Detalhe_Item_Novo::PesquisaTipoServico() {
  return Pesquisa(*F_PesquisaGlobal,
                  "SELECT /*PRG #1757*/ CODIGO \"Código\", DESCRICAO \"Descrição\""
                  " FROM NORVA_FIS.V_REINF_CLASSIFICACAO_SERVICOS"
                  " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY CODIGO",
                  {.ResultField = 1, .WordSearch = true});
}

std::unique_ptr<TQuery> TF_Nota_Entrada_Detalhe_Item_Novo::TipoImposto(double Codigo) {
  std::unique_ptr<TQuery> q = NovaConsulta(SqlTiposImposto(false));
  q->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA"));
  q->ParamByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(Codigo);
  q->Open();
  return q;
}

std::vector<TWinControl*> TF_Nota_Entrada_Detalhe_Item_Novo::PaineisPrevidencia() {
  return {tbPrevidencia, tbPrincipal, tbAdicional};
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::DescontoDesconsiderado() { return cbNaoConsideraDesconto->Checked(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemRetido() { SalvaItemDistribuicao(false); }

void TF_Nota_Entrada_Detalhe_Item_Novo::LayoutPrevidencia() {
  TotalizaPrevidencia();
  pgctrlPrevidRetencoes->SetActivePage(tbPrincipal);
  chkPossuiContribuicaoClick(chkPossuiContribuicao);
  const std::string situacao = Copy(Nota().FieldByName("SITUACAO").AsString(), 1, 1);
  const bool detalhes = situacao != "F" && situacao != "O";
  lblPrevProcessoPrincipal->SetEnabled(detalhes);
  lblPrevProcessoAdicional->SetEnabled(detalhes);
  LiberaRetencao(edtPrincipalRetApurada, chkLiberaRetencaoPrincipal->Checked());
  LiberaRetencao(edtAdicionalApurada, chkLiberaRetencaoAdicional->Checked());
}
