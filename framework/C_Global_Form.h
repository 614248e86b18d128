#pragma once
// The ancestor of the dialogs and of the record and list forms: the toolbar along the top
// with the exit button. Screens do not derive from it directly but from its descendants.
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

class TF_Global_Form : public TForm {
public:
  TToolBar* ToolBar1;
  TSpeedButton* B_Sair;

  explicit TF_Global_Form(TComponent* owner);

  virtual void B_SairClick(TObject* Sender);

protected:
  // Width of a toolbar button; the toolbar routine lays them out from the left.
  static constexpr int LarguraBotao = 76;
  // A speed button on the toolbar at the given position (0, 1, 2 ...).
  TSpeedButton* NovoBotao(const std::string& nome, const std::string& caption, int posicao);
  static void PosicionaBotao(TSpeedButton* botao, int posicao);
  // A popup-menu item with its shortcut ("Ins", "Ctrl+S", "-" for a separator line).
  TMenuItem* NovoItem(TPopupMenu* menu, const char* nome, const char* caption, const char* atalho);
  // A menu item that reaches only what its toolbar button allows.
  static void ItemDoBotao(TMenuItem* item, TSpeedButton* botao);
};
