/*
 * Works out, for one row of an item's cost distribution, how much of the item's net value is
 * allotted and how much is left. The base form supplies the note, the edited item and the row, and
 * the stored rows are summed from the database.
 */
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/number_routines.h"
#include "platform/db/field_values.h"

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(
    TComponent* AOwner, TF_Nota_Entrada_Detalhe_Item_Novo* AItem)
    : TF_Objeto_Custo_Detalhe(AOwner, "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo", *AItem) {}

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() {
  // Clears the global pointer only if it points to this form, so destroying one form does not drop
  // another.
  if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo == this)
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;
}

// Returns the stored sum plus Valor, and puts the remainder in distribuido. An item total of 1000
// with goods of 900 and a 5% note discount is 955 net; 600 stored and a Valor of 100 return 700
// and leave 255.
double TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::CalculaTotais(double Valor, double& distribuido) {
  TQuery& nota = Nota();
  TDataSet& item = ItemEditado();
  const double descontos = Num(nota, "DESCONTOS");
  const double produtos = Num(nota, "TOTAL_PRODUTOS");
  // A discount over no products gives no percentage.
  const double percentual = descontos > 0 && produtos != 0 ? descontos * 100 / produtos : 0;
  const double liquido = percentual <= 0 ? Num(item, "VALOR_TOTAL")
                                         : Num(item, "VALOR_TOTAL") - Num(item, "VALOR_MERCADORIA") * percentual / 100;
  TQuery q("Q_Acumulado");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(
      "SELECT /*PRG# 5049*/ NVL(SUM(VALOR), 0) VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
      " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"
      " AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  q.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(Linha(), "CODIGO_MATERIAL"));
  q.ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(Num(Linha(), "CODIGO_ALMOXARIFADO"));
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Linha(), "SEQUENCIAL_NOTA_ENTRADA"));
  q.Open();
  const double acumulado = RedondaValores(Num(q, "VALOR"), 2);
  const double resultado = RedondaValores(acumulado + Valor, 2);
  distribuido = RedondaValores(liquido - resultado, 2);
  return resultado;
}
