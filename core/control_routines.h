#pragma once
// Opening and closing the controls of a form for editing.
#include <string>

class TWinControl;
class TDBEdit;

// Over Container's child controls, recursively: plain and data-aware edits become writable
// (Habilita) or read-only; buttons, speed buttons, radio groups, check boxes, date edits,
// lookup combos, amount edits and grids are enabled or disabled.
void HabilitaControles(TWinControl* Container, bool Habilita);

// Text edits, memos, date and amount edits, combo and lookup editors: editable = enabled,
// writable, in the tab order, white; not editable = read-only, out of the tab order, in the
// menu colour. Other controls are left as they are.
void HabilitaCampo(TWinControl* Controle, bool Editavel);

// The deferral edit of an item: Diferimento -1 reads the flag of the ICMS situation CST
// first. 1 opens the edit (white); anything else closes it (menu colour) and, while the row
// is being edited, writes 0 into its field.
void HabilitaDiferimento(const std::string& CST, TDBEdit* Campo, int Diferimento);
