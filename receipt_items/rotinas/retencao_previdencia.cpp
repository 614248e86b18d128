#include "receipt_items/rotinas/retencao_previdencia.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"

#include <utility>

namespace retencao_previdencia {

bool SobreReceitaBruta(const Variant& CodigoFornecedor) {
  return BuscaCampo("NORVA_MAT.FORNECEDOR", "NVL(PREVIDENCIA_SOBRE_RECEITA_BRU, 0)", "CODIGO_FORNECEDOR", "",
                    CodigoFornecedor)
             .AsInteger() == 1;
}

void AplicaTipoImposto(TDataSet& Item, const TDataSet& Tipo, bool ReceitaBruta) {
  Item.FieldByName("PREV_ALIQUOTA")
      .SetValue(Tipo.FieldByName(ReceitaBruta ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL").Value());
  Item.FieldByName("PREV_ALIQUOTA_15_ANOS").SetValue(Tipo.FieldByName("REINF_ALIQUOTA_15_ANOS").Value());
  Item.FieldByName("PREV_ALIQUOTA_20_ANOS").SetValue(Tipo.FieldByName("REINF_ALIQUOTA_20_ANOS").Value());
  Item.FieldByName("PREV_ALIQUOTA_25_ANOS").SetValue(Tipo.FieldByName("REINF_ALIQUOTA_25_ANOS").Value());
  for (const char* campo : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS",
                            "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
    if (Item.FieldByName(campo).IsNull()) Item.FieldByName(campo).SetAsFloat(0);
}

void Calcula(TQuery& Procedimento, TDataSet& Item, bool PrincipalLiberada, bool AdicionalLiberada) {
  TQuery& p = Procedimento;
  const std::pair<const char*, const char*> entradas[] = {
      {"p_prev_base_calculo", "PREV_BASE_CALCULO"}, {"p_prev_aliquota", "PREV_ALIQUOTA"},
      {"p_prev_base_15_anos", "PREV_BASE_15_ANOS"}, {"p_prev_aliquota_15_anos", "PREV_ALIQUOTA_15_ANOS"},
      {"p_prev_base_20_anos", "PREV_BASE_20_ANOS"}, {"p_prev_aliquota_20_anos", "PREV_ALIQUOTA_20_ANOS"},
      {"p_prev_base_25_anos", "PREV_BASE_25_ANOS"}, {"p_prev_aliquota_25_anos", "PREV_ALIQUOTA_25_ANOS"}};
  for (const auto& [parametro, campo] : entradas) p.ParamByName(parametro).SetAsFloat(Num(Item, campo));
  p.ParamByName("p_valor_principal").SetAsFloat(0);
  p.ParamByName("p_valor_adicional").SetAsFloat(0);
  p.ExecSQL();
  if (!Editando(Item)) return;
  if (!PrincipalLiberada)
    Item.FieldByName("PREV_RETENCAO_PRINCIPAL").SetAsFloat(p.ParamByName("p_valor_principal").AsFloat());
  if (!AdicionalLiberada)
    Item.FieldByName("PREV_RETENCAO_ADICIONAL").SetAsFloat(p.ParamByName("p_valor_adicional").AsFloat());
  Totaliza(Item);
}

void Totaliza(TDataSet& Item) {
  if (!Editando(Item)) return;
  const double principal = Num(Item, "PREV_RETENCAO_PRINCIPAL") - Num(Item, "PREV_RETENCAO_SUBCONTRATADO") -
                           Num(Item, "PREV_VALOR_PROCESSO_PRINCIPAL");
  const double adicional = Num(Item, "PREV_RETENCAO_ADICIONAL") - Num(Item, "PREV_VALOR_PROCESSO_ADICIONAL");
  Item.FieldByName("PREV_TOTAL_PRINCIPAL").SetAsFloat(principal);
  Item.FieldByName("PREV_TOTAL_ADICIONAL").SetAsFloat(adicional);
  Item.FieldByName("PREV_TOTAL_GERAL").SetAsFloat(principal + adicional);
}

}  // namespace retencao_previdencia
