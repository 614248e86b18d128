#include "receipt_items/rotinas/valores_item.h"

#include "platform/db/dataset.h"
#include "platform/db/field_values.h"
#include "platform/ui/control.h"
#include "platform/ui/message_box.h"

void CalculaValorMercadoria(TDataSet& Item, double bruto, TWinControl* Desconto) {
  if (Num(Item, "VALOR_DESCONTO_ITEM") > bruto) {
    MessageDlg("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.", mtWarning, {mbOK});
    Item.FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(0);
    if (Desconto->CanFocus()) Desconto->SetFocus();
  }
  const double percentual = Num(Item, "PERCENTUAL_DESCONTO_ITEM");
  const double desconto = percentual != 0 ? bruto * percentual / 100 : Num(Item, "VALOR_DESCONTO_ITEM");
  if (bruto != 0) Item.FieldByName("VALOR_MERCADORIA").SetAsFloat(bruto - desconto);
}

void CalculaValorTotal(TDataSet& Item) {
  Item.FieldByName("VALOR_TOTAL")
      .SetAsFloat(Num(Item, "VALOR_MERCADORIA") + Num(Item, "VALOR_IPI") + Num(Item, "VALOR_ICMS_ST"));
}

void CalculaValorUnitarioItem(TDataSet& Item) {
  if (Num(Item, "VALOR_MERCADORIA") <= 0 || Num(Item, "VALOR_UNITARIO_ITEM") > 0) return;
  const double percentual = Num(Item, "PERCENTUAL_DESCONTO_ITEM");
  const double quantidade = Num(Item, "QUANTIDADE_CONVERSAO");
  if (quantidade == 0 || percentual >= 100) return;
  const double bruto = percentual <= 0 ? Num(Item, "VALOR_MERCADORIA") + Num(Item, "VALOR_DESCONTO_ITEM")
                                       : Num(Item, "VALOR_MERCADORIA") / ((100 - percentual) / 100);
  Item.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(bruto / quantidade);
}
