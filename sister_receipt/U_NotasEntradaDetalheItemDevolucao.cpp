#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"

#include "platform/db/data_source.h"
#include "platform/ui/declare.h"

TF_NotasEntradaDetalheItemDevolucao::TF_NotasEntradaDetalheItemDevolucao(TComponent* AOwner, TDataSource* Itens)
    : TF_DetailGrid2(AOwner), itens_(Itens) {
  SetName("F_NotasEntradaDetalheItemDevolucao");
  SetCaption("Detalhes Item Entrada - Devolução");
  SetBounds(0, 0, 820, 700);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  Novo1->SetEnabled(false);
  const auto campo = [&](TWinControl* pai, const char* nome, const char* titulo, const char* coluna) {
    return AddCaptionedField<TDBEdit>(this, nome,
                                      {.Parent = pai, .Caption = titulo, .DataSource = Itens, .DataField = coluna})
        .Edit;
  };
  const auto texto = [&](TWinControl* pai, const char* nome, const char* coluna) {
    return Add<TDBText>(this, nome, {.Parent = pai, .DataSource = Itens, .DataField = coluna});
  };
  using F = TF_NotasEntradaDetalheItemDevolucao;
  // A code edit with its search button; F3 in it clicks the button.
  const auto codigo = [&](TWinControl* pai, const char* nome, const char* titulo, const char* coluna,
                          const char* botao, TSpeedButton** campoBotao, TNotifyEvent busca) {
    auto c = AddCaptionedField<TDBEdit>(this, nome,
                                        {.Parent = pai,
                                         .Caption = titulo,
                                         .DataSource = Itens,
                                         .DataField = coluna,
                                         .ButtonName = botao,
                                         .OnButtonClick = std::move(busca),
                                         .OnKeyDown = Bind(this, &F::CampoKeyDown)});
    *campoBotao = c.Button;
    return c.Edit;
  };
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 250});
  DBEdit1 = codigo(Panel1, "DBEdit1", "Produto", "CODIGO_PRODUTO", "b_produto", &b_produto, Bind(this, &F::b_produtoClick));
  DBText2 = texto(Panel1, "DBText2", "DESCRICAO_PRODUTO");
  DBEdit3 = campo(Panel1, "DBEdit3", "Quantidade", "QUANTIDADE");
  DBEdit4 = campo(Panel1, "DBEdit4", "Valor Unitário", "VALOR_UNITARIO");
  DBEdit2 = campo(Panel1, "DBEdit2", "Peso", "PESO");
  DBEdit7 = campo(Panel1, "DBEdit7", "Unidade", "CODIGO_UNIDADE_MEDIDA");
  DBEdit7->SetEnabled(false);
  DBText1 = texto(Panel1, "DBText1", "VALOR_TOTAL");
  GroupBoxTributacao = Add<TGroupBox>(this, "GroupBoxTributacao", {.Align = alClient, .Caption = "Tributação"});
  DBEditCFOP = codigo(GroupBoxTributacao, "DBEditCFOP", "CFOP", "CODIGO_NATUREZA_OPERACAO", "btn_cfop", &btn_cfop,
                      Bind(this, &F::btn_cfopClick));
  DBText5 = texto(GroupBoxTributacao, "DBText5", "DESCRICAO_NATUREZA_OPERACAO");
  DBEdit5 = AddCaptionedField<TDBEdit>(this, "DBEdit5",
                                       {.Parent = GroupBoxTributacao,
                                        .Caption = "NCM",
                                        .DataSource = Itens,
                                        .DataField = "NCM",
                                        .OnKeyDown = Bind(this, &F::CampoKeyDown)})
                .Edit;
  DBEditSeguro = campo(GroupBoxTributacao, "DBEditSeguro", "Seguro", "VALOR_SEGURO");
  DBEditFrete = campo(GroupBoxTributacao, "DBEditFrete", "Frete", "VALOR_FRETE");
  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Parent = GroupBoxTributacao, .Align = alBottom, .Height = 250});
  tbsIcms = Add<TTabSheet>(this, "tbsIcms", {.Parent = PageControl1, .Caption = "ICMS"});
  tbsIcms->SetPageControl(PageControl1);
  DBEdtSTributariaICMS = codigo(tbsIcms, "DBEdtSTributariaICMS", "Situação Tributária", "SITUACAO_TRIBUTARIA_ICMS",
                                "btn_STributaria", &btn_STributaria, Bind(this, &F::btn_STributariaClick));
  DBEdtAliquotaICMS = campo(tbsIcms, "DBEdtAliquotaICMS", "Alíquota", "ALIQUOTA_ICMS_NFE");
  DBEdtReducaoICMS = campo(tbsIcms, "DBEdtReducaoICMS", "% Redução", "REDUCAO_BASE_ICMS");
  DBEdtBCICMS = campo(tbsIcms, "DBEdtBCICMS", "Base de Cálculo", "BASE_CALCULO_ICMS");
  DBEdtValorICMS = campo(tbsIcms, "DBEdtValorICMS", "Valor ICMS", "VALOR_ICMS_NFE");
  edtIcmsDiferido = campo(tbsIcms, "edtIcmsDiferido", "% ICMS Diferido", "ICMS_DIFERIDO");
  tbsIcmsSt = Add<TTabSheet>(this, "tbsIcmsSt", {.Parent = PageControl1, .Caption = "ICMS ST"});
  tbsIcmsSt->SetPageControl(PageControl1);
  DBEdtReducaoICMSST = campo(tbsIcmsSt, "DBEdtReducaoICMSST", "% Redução", "ALIQUOTA_REDUCAO_ICMS_ST");
  DBEdtBCICMSST = campo(tbsIcmsSt, "DBEdtBCICMSST", "Base de Cálculo", "BASE_CALCULO_ICMS_ST");
  DBEdtValorICMSST = campo(tbsIcmsSt, "DBEdtValorICMSST", "Valor ICMS ST", "VALOR_ICMS_ST");
  DBEdtAliquotaICMSST = campo(tbsIcmsSt, "DBEdtAliquotaICMSST", "Alíquota", "ALIQUOTA_ICMS_ST");
  tbsIpi = Add<TTabSheet>(this, "tbsIpi", {.Parent = PageControl1, .Caption = "IPI"});
  tbsIpi->SetPageControl(PageControl1);
  DBEditSTributariaIPI = codigo(tbsIpi, "DBEditSTributariaIPI", "Situação Tributária", "SITUACAO_TRIBUTARIA_IPI",
                                "Btn_STributariaIPI", &Btn_STributariaIPI, Bind(this, &F::Btn_STributariaIPIClick));
  DBEdtAliquotaIPI = campo(tbsIpi, "DBEdtAliquotaIPI", "Alíquota", "ALIQUOTA_IPI_NFE");
  DBEdtBCIPI = campo(tbsIpi, "DBEdtBCIPI", "Base de Cálculo", "BASE_CALCULO_IPI");
  DBEdtValorImpostoIPI = campo(tbsIpi, "DBEdtValorImpostoIPI", "Valor IPI", "VALOR_IPI_NFE");
  tbsPisCofins = Add<TTabSheet>(this, "tbsPisCofins", {.Parent = PageControl1, .Caption = "PIS/COFINS"});
  tbsPisCofins->SetPageControl(PageControl1);
  DBEdit49 = codigo(tbsPisCofins, "DBEdit49", "Base de Crédito", "CODIGO_BASE_CREDITO", "b_base_credito", &b_base_credito,
                    Bind(this, &F::b_base_creditoClick));
  DBText14 = texto(tbsPisCofins, "DBText14", "DESCRICAO_BASE_CREDITO");
  DBEdit50 = codigo(tbsPisCofins, "DBEdit50", "Tipo de Crédito", "CODIGO_TIPO_CREDITO", "b_tipo_credito", &b_tipo_credito,
                    Bind(this, &F::b_tipo_creditoClick));
  DBText15 = texto(tbsPisCofins, "DBText15", "DESCRICAO_TIPO_CREDITO");
  DBEdit51 = codigo(tbsPisCofins, "DBEdit51", "Situação Tributária", "SITUACAO_TRIBUTARIA_PIS", "b_sit_pis_cofins",
                    &b_sit_pis_cofins, Bind(this, &F::b_sit_pis_cofinsClick));
  DBEdit52 = campo(tbsPisCofins, "DBEdit52", "Base PIS/COFINS", "BASE_CALCULO_PIS");
  DBEdit53 = campo(tbsPisCofins, "DBEdit53", "Alíquota PIS", "ALIQUOTA_PERCENTUAL_PIS");
  DBEdit56 = campo(tbsPisCofins, "DBEdit56", "Valor PIS", "VALOR_PIS_NFE");
  DBEdit54 = campo(tbsPisCofins, "DBEdit54", "Alíquota COFINS", "ALIQUOTA_PERCENTUAL_COFINS");
  DBEdit57 = campo(tbsPisCofins, "DBEdit57", "Valor COFINS", "VALOR_COFINS_NFE");
  DeclaraImpostos();
  DeclaraEventos();
}
