#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "platform/db/field_values.h"

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe(TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item* AItem)
    : TF_Objeto_Custo_Detalhe(AOwner, "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe", AItem->DS_Objeto_Custo_Empenho, AItem->DS_Total_Custo),
      Item(AItem) {}

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe() = default;

TQuery& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::Linha() { return Item->Q_Objeto_Custo_Empenho; }
TQuery& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::Nota() { return Item->Nota(); }
TDataSet& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::ItemEditado() { return *Item->MainTable; }
TQuery& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::TotalCusto() { return Item->Q_Total_Custo; }
TQuery& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::ViagemDespesa() { return Item->Q_Viagem_Despesa; }
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::MaterialFamiliaCombustivel() { return Item->MaterialFamiliaCombustivel(); }
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::AplicacaoDireta() { return Item->cbTipoAplicacao->Checked(); }
int TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::NotaReferenciada() { return Item->NotaReferenciada(); }

TQuery& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::OrdensServicoIndustriais() {
  TQuery& os = Item->Q_VerificaOrdemServicoIndustrial;
  os.Close();
  os.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
  os.ParamByName("SEQUENCIAL_ORDEM_SERVICO").SetAsFloat(0);
  os.Open();
  return os;
}
