#include "sister_receipt/U_NotasEntradaDetalheItemNota.h"

#include "platform/db/data_source.h"
#include "platform/ui/declare.h"

TF_NotasEntradaDetalheItemNota::TF_NotasEntradaDetalheItemNota(TComponent* AOwner, TDataSource* Itens)
    : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheItemNota");
  SetCaption("Detalhe dos Itens  da Nota de Entrada");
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
  DBEdit1 = campo("DBEdit1", "Descrição", "DESCRICAO");
  DBEdit2 = campo("DBEdit2", "Unidade", "CODIGO_UNIDADE_MEDIDA");
  DBText2 = texto("DBText2", "DESCRICAO_UNIDADE_MEDIDA");
  DBEdit3 = campo("DBEdit3", "Quantidade", "QUANTIDADE");
  DBEdit4 = campo("DBEdit4", "Peso", "PESO");
  DBEdit5 = campo("DBEdit5", "Valor Unitário", "VALOR_UNITARIO");
  DBText1 = texto("DBText1", "Valor Total");
  DBEdit12 = campo("DBEdit12", "NCM", "NCM");
  DBEdit9 = campo("DBEdit9", "Situação Tributária ICMS", "CODIGO_SITUACAO_TRIBUTARIA");
  DBEdit6 = campo("DBEdit6", "Alíquota ICMS", "ALIQUOTA_ICMS");
  dbeValorIcms = campo("dbeValorIcms", "Valor ICMS", "VALOR_ICMS_NFE");
  Edt_IcmsDiferido = campo("Edt_IcmsDiferido", "% ICMS Diferido", "ICMS_DIFERIDO");
  dbeSituacaoTributariaPisCofins =
      campo("dbeSituacaoTributariaPisCofins", "Situação Tributária PIS/COFINS", "SITUACAO_TRIBUTARIA_PIS");
}
