#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"
#include "sister_receipt/campos_dialogo_item.h"

#include "platform/db/data_source.h"
#include "platform/ui/declare.h"

TF_NotasEntradaDetalheItemDevolucao::TF_NotasEntradaDetalheItemDevolucao(TComponent* AOwner, TDataSource* Itens)
    : TF_DetailGrid2(AOwner), itens_(Itens) {
  SetName("F_NotasEntradaDetalheItemDevolucao");
  SetCaption("Detalhes Item Entrada - Devolução");
  SetBounds(0, 0, 820, 490);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  Novo1->SetEnabled(false);
  using F = TF_NotasEntradaDetalheItemDevolucao;
  const TKeyEvent f3 = Bind(this, &F::CampoKeyDown);
  const TCamposDialogoItem linhas(this, Itens, f3);

  // The product with its name, then its quantities and the total.
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 104});
  DBEdit1 = linhas.Codigo(Panel1, "DBEdit1", "Produto", "CODIGO_PRODUTO", 8, 6, 80, "b_produto", &b_produto,
                          Bind(this, &F::b_produtoClick));
  DBText2 = linhas.Texto(Panel1, "DBText2", "DESCRICAO_PRODUTO", 118, 6, 680);
  DBEdit3 = linhas.Campo(Panel1, "DBEdit3", "Quantidade", "QUANTIDADE", 8, 54, 110);
  DBEdit4 = linhas.Campo(Panel1, "DBEdit4", "Valor Unitário", "VALOR_UNITARIO", 130, 54, 110);
  DBEdit2 = linhas.Campo(Panel1, "DBEdit2", "Peso", "PESO", 252, 54, 110);
  DBEdit7 = linhas.Campo(Panel1, "DBEdit7", "Unidade", "CODIGO_UNIDADE_MEDIDA", 374, 54, 60);
  DBEdit7->SetEnabled(false);
  Add<TLabel>(this, "lblDBText1", {.Parent = Panel1, .Bounds = {476, 54, 120, 16}, .Caption = "Valor Total"});
  DBText1 = linhas.Texto(Panel1, "DBText1", "VALOR_TOTAL", 476, 54, 130);

  // The CFOP with its name, the NCM with the insurance and freight, then the tax tabs.
  GroupBoxTributacao = Add<TGroupBox>(this, "GroupBoxTributacao", {.Align = alClient, .Caption = "Tributação"});
  DBEditCFOP = linhas.Codigo(GroupBoxTributacao, "DBEditCFOP", "CFOP", "CODIGO_NATUREZA_OPERACAO", 8, 18, 70,
                             "btn_cfop", &btn_cfop, Bind(this, &F::btn_cfopClick));
  DBText5 = linhas.Texto(GroupBoxTributacao, "DBText5", "DESCRICAO_NATUREZA_OPERACAO", 108, 18, 700);
  DBEdit5 = linhas.Campo(GroupBoxTributacao, "DBEdit5", "NCM", "NCM", 8, 66, 120, {}, f3);
  DBEditSeguro = linhas.Campo(GroupBoxTributacao, "DBEditSeguro", "Seguro", "VALOR_SEGURO", 140, 66, 110);
  DBEditFrete = linhas.Campo(GroupBoxTributacao, "DBEditFrete", "Frete", "VALOR_FRETE", 262, 66, 110);
  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Parent = GroupBoxTributacao, .Align = alBottom, .Height = 230});

  tbsIcms = linhas.Aba(PageControl1, "tbsIcms", "ICMS");
  DBEdtSTributariaICMS =
      linhas.Codigo(tbsIcms, "DBEdtSTributariaICMS", "Situação Tributária", "SITUACAO_TRIBUTARIA_ICMS", 8, 8, 50,
                    "btn_STributaria", &btn_STributaria, Bind(this, &F::btn_STributariaClick));
  DBEdtAliquotaICMS = linhas.Campo(tbsIcms, "DBEdtAliquotaICMS", "Alíquota", "ALIQUOTA_ICMS_NFE", 8, 56, 100);
  DBEdtReducaoICMS = linhas.Campo(tbsIcms, "DBEdtReducaoICMS", "% Redução", "REDUCAO_BASE_ICMS", 150, 56, 100);
  DBEdtBCICMS = linhas.Campo(tbsIcms, "DBEdtBCICMS", "Base de Cálculo", "BASE_CALCULO_ICMS", 292, 56, 120);
  DBEdtValorICMS = linhas.Campo(tbsIcms, "DBEdtValorICMS", "Valor ICMS", "VALOR_ICMS_NFE", 454, 56, 120);
  edtIcmsDiferido = linhas.Campo(tbsIcms, "edtIcmsDiferido", "% ICMS Diferido", "ICMS_DIFERIDO", 616, 56, 100);

  tbsIcmsSt = linhas.Aba(PageControl1, "tbsIcmsSt", "ICMS ST");
  DBEdtReducaoICMSST =
      linhas.Campo(tbsIcmsSt, "DBEdtReducaoICMSST", "% Redução", "ALIQUOTA_REDUCAO_ICMS_ST", 8, 8, 100);
  DBEdtBCICMSST = linhas.Campo(tbsIcmsSt, "DBEdtBCICMSST", "Base de Cálculo", "BASE_CALCULO_ICMS_ST", 150, 8, 120);
  DBEdtValorICMSST = linhas.Campo(tbsIcmsSt, "DBEdtValorICMSST", "Valor ICMS ST", "VALOR_ICMS_ST", 312, 8, 120);
  DBEdtAliquotaICMSST = linhas.Campo(tbsIcmsSt, "DBEdtAliquotaICMSST", "Alíquota", "ALIQUOTA_ICMS_ST", 474, 8, 100);

  tbsIpi = linhas.Aba(PageControl1, "tbsIpi", "IPI");
  DBEditSTributariaIPI =
      linhas.Codigo(tbsIpi, "DBEditSTributariaIPI", "Situação Tributária", "SITUACAO_TRIBUTARIA_IPI", 8, 8, 50,
                    "Btn_STributariaIPI", &Btn_STributariaIPI, Bind(this, &F::Btn_STributariaIPIClick));
  DBEdtAliquotaIPI = linhas.Campo(tbsIpi, "DBEdtAliquotaIPI", "Alíquota", "ALIQUOTA_IPI_NFE", 8, 56, 100);
  DBEdtBCIPI = linhas.Campo(tbsIpi, "DBEdtBCIPI", "Base de Cálculo", "BASE_CALCULO_IPI", 150, 56, 120);
  DBEdtValorImpostoIPI = linhas.Campo(tbsIpi, "DBEdtValorImpostoIPI", "Valor IPI", "VALOR_IPI_NFE", 312, 56, 120);

  tbsPisCofins = linhas.Aba(PageControl1, "tbsPisCofins", "PIS/COFINS");
  DBEdit49 = linhas.Codigo(tbsPisCofins, "DBEdit49", "Base de Crédito", "CODIGO_BASE_CREDITO", 8, 8, 50,
                           "b_base_credito", &b_base_credito, Bind(this, &F::b_base_creditoClick));
  DBText14 = linhas.Texto(tbsPisCofins, "DBText14", "DESCRICAO_BASE_CREDITO", 88, 8, 600);
  DBEdit50 = linhas.Codigo(tbsPisCofins, "DBEdit50", "Tipo de Crédito", "CODIGO_TIPO_CREDITO", 8, 54, 50,
                           "b_tipo_credito", &b_tipo_credito, Bind(this, &F::b_tipo_creditoClick));
  DBText15 = linhas.Texto(tbsPisCofins, "DBText15", "DESCRICAO_TIPO_CREDITO", 88, 54, 600);
  DBEdit51 = linhas.Codigo(tbsPisCofins, "DBEdit51", "Situação Tributária", "SITUACAO_TRIBUTARIA_PIS", 8, 100, 50,
                           "b_sit_pis_cofins", &b_sit_pis_cofins, Bind(this, &F::b_sit_pis_cofinsClick));
  DBEdit52 = linhas.Campo(tbsPisCofins, "DBEdit52", "Base PIS/COFINS", "BASE_CALCULO_PIS", 8, 150, 110);
  DBEdit53 = linhas.Campo(tbsPisCofins, "DBEdit53", "Alíquota PIS", "ALIQUOTA_PERCENTUAL_PIS", 130, 150, 90);
  DBEdit56 = linhas.Campo(tbsPisCofins, "DBEdit56", "Valor PIS", "VALOR_PIS_NFE", 260, 150, 110);
  DBEdit54 = linhas.Campo(tbsPisCofins, "DBEdit54", "Alíquota COFINS", "ALIQUOTA_PERCENTUAL_COFINS", 410, 150, 90);
  DBEdit57 = linhas.Campo(tbsPisCofins, "DBEdit57", "Valor COFINS", "VALOR_COFINS_NFE", 540, 150, 110);
  DeclaraImpostos();
  DeclaraEventos();
}
