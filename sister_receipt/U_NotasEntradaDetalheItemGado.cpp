#include "sister_receipt/U_NotasEntradaDetalheItemGado.h"

#include "platform/db/data_source.h"
#include "platform/ui/declare.h"

TF_NotasEntradaDetalheItemEspecie::TF_NotasEntradaDetalheItemEspecie(TComponent* AOwner, TDataSource* Itens)
    : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheItemEspecie");
  SetCaption("Detalhes dos Itens da Nota de Entrada");
  SetBounds(0, 0, 820, 420);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  const auto campo = [&](const char* nome, const char* titulo, const char* coluna) {
    return AddCaptionedField<TDBEdit>(this, nome,
                                      {.Parent = Panel1, .Caption = titulo, .DataSource = Itens, .DataField = coluna})
        .Edit;
  };
  const auto texto = [&](const char* nome, const char* coluna) {
    return Add<TDBText>(this, nome, {.Parent = Panel1, .DataSource = Itens, .DataField = coluna});
  };
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alClient});
  DBEdit1 = campo("DBEdit1", "Espécie", "ID_ESPECIE_GADO");
  DBText3 = texto("DBText3", "DESCRICAO");
  DBEdit2 = campo("DBEdit2", "Quantidade", "QUANTIDADE");
  DBEdit3 = campo("DBEdit3", "Valor Unitário", "VALOR_UNITARIO");
  DBEdit7 = campo("DBEdit7", "Valor Total", "VALOR_TOTAL");
  DBEdit18 = campo("DBEdit18", "CFOP", "CODIGO_NATUREZA_OPERACAO");
  DBText1 = texto("DBText1", "DESCRICAO_NATUREZA_OPERACAO");
  DBEdit4 = campo("DBEdit4", "NCM", "NCM");
  DBEdit20 = campo("DBEdit20", "Situação Tributária ICMS", "CODIGO_SITUACAO_TRIBUTARIA");
  DBEdit6 = campo("DBEdit6", "Alíquota ICMS", "ALIQUOTA_ICMS");
  DBEdit44 = campo("DBEdit44", "Valor ICMS", "VALOR_ICMS_NFE");
  Edt_IcmsDiferido = campo("Edt_IcmsDiferido", "% ICMS Diferido", "ICMS_DIFERIDO");
  DBEdit56 = campo("DBEdit56", "Valor PIS", "VALOR_PIS_NFE");
  DBEdit57 = campo("DBEdit57", "Valor COFINS", "VALOR_COFINS_NFE");
}
