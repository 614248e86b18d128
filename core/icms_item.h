#pragma once
// The ICMS of one goods-receipt item and its shares of the note's discount and expenses.
// Flags are 1 for on; all amounts are reals. Only database errors are raised: from the
// settings, the note's other items (rounding adjustment) and the note's currency.
void CalculaIcmsItem(double& Aliquota, double& Reducao, double& Base,
                     double DescontosNota,    // note's discount to share out; 0 = none
                     double ValorMercadoria,  // item's goods value
                     double TotalNota,        // note's products + services
                     double DespesasNota,     // note's accessory expenses
                     double Frete,            // item's freight
                     double IpiNaBase,        // IPI that enters the base; 0 = none
                     double TipoTributacao,   // 1 = taxed
                     double AjustaDiferenca,  // 1 = rounding differences go to the largest item
                     double& DescontoItem, double& DespesasItem, double& ValorIcms,
                     double AtualizaBase,  // 1 = recompute a base already filled
                     double CalculaValor,  // 1 = compute the tax value
                     double SequencialNota, double SequencialItem,
                     double NaoConsideraDesconto,  // 1 = the discount share stays out of the base
                     double Regime090,             // 1 = transfer or special-regime item, situation 090
                     double IcmsDiferido,          // deferred percentage
                     double DescontoItemProprio,   // the item's own discount
                     double ModalidadeIcms,        // 1 = base from the list price
                     double ValorPauta);           // list-price value; 0 = none
