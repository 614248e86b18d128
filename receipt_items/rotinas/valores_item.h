#pragma once
// The item row's value steps both item forms run on their value fields' exits.
#include <string>

class TDataSet;
class TWinControl;

// The goods value: the gross total (the purchase quantity times the unit price, to cents by the
// form's rounding) less the discount, by its percentage when there is one; a discount above
// the gross total is refused with a warning, zeroed and its edit (Desconto) focused.
void CalculaValorMercadoria(TDataSet& Item, double bruto, TWinControl* Desconto);
// The item total: the goods value with its IPI and ICMS ST.
void CalculaValorTotal(TDataSet& Item);
// The unit price back from a goods value typed without one: the gross total (the goods value
// with its discount put back) over the purchase quantity. A zero divisor (no quantity, a
// 100 % discount) leaves the unit price as it is.
void CalculaValorUnitarioItem(TDataSet& Item);
// The item's DIFAL split by its form (Forma, PartilhaDifal) written to the row: the share and
// poverty percentage as used (each only when it changes, with SoMudancas), then, with goods,
// the destination's base and values; a split left undone for want of a valid destination rate
// warns when the rate is missing and focuses its edit (AliquotaDestino).
void GravaPartilhaDifal(TDataSet& Item, const std::string& Forma, bool SoMudancas, TWinControl* AliquotaDestino);
