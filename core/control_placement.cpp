/*
 * Positions toolbar controls by their tags and brings a nested control into view by walking its
 * chain of parents.
 */
#include "core/control_placement.h"

#include <algorithm>
#include <vector>

#include "platform/ui/containers.h"
#include "platform/ui/page_control.h"

void OrganizaBarraFerramentas(TToolBar* Barra) {
  std::vector<TControl*> visiveis;
  for (int i = 0; i < Barra->ControlCount(); ++i)
    if (TControl* controle = Barra->Controls(i); controle->Visible()) visiveis.push_back(controle);
  std::stable_sort(visiveis.begin(), visiveis.end(),
                   [](const TControl* a, const TControl* b) { return a->Tag() < b->Tag(); });
  // Widths 20, 30 and 25 give left positions 0, 20 and 50, with no gaps.
  int esquerda = 0;
  for (TControl* controle : visiveis) {
    controle->SetLeft(esquerda);
    esquerda += controle->Width();
  }
}

void FocaControle(TWinControl* Controle) {
  std::vector<TWinControl*> cadeia;
  // The chain is gathered from the inside out, then reversed, because a control on a hidden page
  // cannot take the focus until its page is active. A null control gives an empty chain and
  // nothing happens.
  for (TWinControl* controle = Controle; controle; controle = controle->Parent()) cadeia.push_back(controle);
  std::reverse(cadeia.begin(), cadeia.end());
  for (TWinControl* controle : cadeia) {
    if (auto* folha = dynamic_cast<TTabSheet*>(controle); folha && folha->PageControl())
      folha->PageControl()->SetActivePage(folha);
    if (controle->CanFocus()) controle->SetFocus();
  }
}
