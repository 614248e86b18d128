#pragma once
// What both item forms remember of the item while it is edited: the old and the new half of
// each value whose change recomputes the item (the old taken on a field's enter, the new on
// its exit, or both when the form is shown), and the flags of the form's runs.
#include "platform/db/dataset.h"

#include <string>

struct TEstadoItem {
  // Quantities and values.
  double valor_total_Old = 0, valor_total_New = 0;
  double valor_frete_Old = 0, valor_frete_New = 0;
  double quantidade_Old = 0, quantidade_new = 0;
  double qtd_compra_old = 0, qtd_compra_new = 0;
  double qtd_estoque_old = 0, qtd_estoque_new = 0;
  double valor_unitario_Old = 0, valor_unitario_new = 0;
  double valor_ipi_Old = 0, valor_ipi_New = 0;
  double desconto_Old = 0, desconto_New = 0;
  double valorDescontoOld = 0, valorDescontoNew = 0;
  double qtde_caixas_Old = 0, qtde_caixas_New = 0;
  double Custo_medio_unit_old = 0, Custo_medio_unit_new = 0;
  double Cfop_Old = 0, CFOP_new = 0;
  double codBemOld = 0, codBemNew = 0;
  // Situations and taxes.
  std::string sit_trib_Old, sit_trib_New;
  std::string sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
  std::string sitTribIPIOld, sitTribIPINew;
  double base_Old = 0, base_New = 0;
  double aliq_Old = 0, aliq_New = 0;
  double aliq_red_Old = 0, aliq_red_New = 0;
  double valor_icms_old = 0, valor_icms_new = 0;
  double Valor_Icms_Destacado_Nfe_Old = 0, Valor_Icms_Destacado_Nfe_New = 0;
  double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
  double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
  double aliq_IPI_Old = 0, aliq_IPI_New = 0;
  double base_ipi_old = 0, base_ipi_New = 0;
  double base_pis_cofins_old = 0, base_pis_cofins_new = 0;
  double Base_Calculo_Cofins_old = 0, Base_Calculo_Cofins_new = 0;
  double aliq_pis_old = 0, aliq_pis_new = 0;
  double aliq_cofins_old = 0, aliq_cofins_new = 0;
  double base_iss_old = 0, base_iss_new = 0;
  double aliq_iss_old = 0, aliq_iss_new = 0;

  bool executaVerificaSituacao = false;
  bool vCalculaQtdeEstoque = true;
  int plano_contas_unificado = 0;
  int V_CodigoTipoTributacao = -1;
  // The item dataset's handlers, parked while the item is saved without them.
  TDataSetNotifyEvent eventoBefore, eventoAfter;
};
