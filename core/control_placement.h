#pragma once
// Placing controls where the user sees them.

class TToolBar;
class TWinControl;

// Lays the toolbar's visible controls out from the left, side by side, in the order of
// their Tag values (controls of equal Tag keep their order). Hidden controls stay where
// they are.
void OrganizaBarraFerramentas(TToolBar* Barra);

// Brings a control into view: from the outermost parent down to the control itself, every
// tab sheet becomes its page control's active page and every control that can take the
// focus takes it, so the focus ends on the control.
void FocaControle(TWinControl* Controle);
