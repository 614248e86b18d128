// The item's PIS/COFINS bases for a supplier whose injunction takes the highlighted ICMS
// (and, where the fiscal settings say so, the poverty-fund value) out of them.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <algorithm>
#include <memory>

int TF_Nota_Entrada_Detalhe_Item_Novo::FornecedorExcluiIcmsBasePis(double CodigoFornecedor) {
  auto q = std::make_unique<TQuery>("Q_LiminarFornecedor");
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(
      "SELECT /*PRG #1757*/ NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR FROM NORVA_MAT.FORNECEDOR F"
      " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
  q->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(CodigoFornecedor);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("LIMINAR").AsInteger();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaBasePisCofinsSemIcms(double ValorMercadoria, double DespesasAcessorias,
                                                                    double DescontoNota, double ValorFrete) {
  TQuery& nota = Nota();
  if (FornecedorExcluiIcmsBasePis(nota.FieldByName("CODIGO_FORNECEDOR").AsFloat()) != 1) return;
  TDataSet& item = *MainTable;
  const auto N = [](TDataSet& d, const char* campo) { return d.FieldByName(campo).AsFloat(); };

  // ICMS for PIS, ICMS for COFINS, poverty fund for PIS, poverty fund for COFINS.
  double deduz[4] = {0, 0, 0, 0};
  if (N(item, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1) {
    deduz[0] = N(item, "DEDUZ_ICMS_BASE_PIS");
    deduz[1] = N(item, "DEDUZ_ICMS_BASE_COFINS");
    deduz[2] = N(item, "DEDUZ_FECP_BASE_PIS");
    deduz[3] = N(item, "DEDUZ_FECP_BASE_COFINS");
  } else {
    auto q = std::make_unique<TQuery>("Q_DeduzEmpresa");
    q->DatabaseName = "Data_Base";
    q->SQL.SetText(
        "SELECT /*PRG #1757*/ NVL(E.DEDUZ_ICMS_PIS, 0) A, NVL(E.DEDUZ_ICMS_COFINS, 0) B,"
        " NVL(E.DEDUZ_FECP_BASE_PIS, 0) C, NVL(E.DEDUZ_FECP_BASE_COFINS, 0) D"
        " FROM NORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q->ParamByName("CODIGO_EMPRESA").SetAsFloat(N(nota, "CODIGO_EMPRESA"));
    q->Open();
    if (!q->IsEmpty())
      for (int k = 0; k < 4; ++k) deduz[k] = q->Fields(k).AsFloat();
  }

  const double bruto = ValorMercadoria + DespesasAcessorias - DescontoNota + ValorFrete;
  const double icms = N(item, "VALOR_ICMS_DESTACADO_NFE"), fcp = N(item, "DIFAL_VALOR_COMBATE_POBREZA");
  const double pis = bruto - (deduz[0] == 1 ? icms : 0) - (deduz[2] == 1 ? fcp : 0);
  const double cofins = bruto - (deduz[1] == 1 ? icms : 0) - (deduz[3] == 1 ? fcp : 0);
  item.FieldByName("BASE_CALCULO_PIS").SetAsFloat(std::max(pis, 0.0));
  item.FieldByName("BASE_CALCULO_COFINS").SetAsFloat(std::max(cofins, 0.0));
}
