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
  // A toolbar button and the popup-menu item that reaches it (none when Item is null).
  struct TBotaoComItem {
    TSpeedButton** Botao;
    const char* Nome;
    const char* Caption;
    TNotifyEvent OnClick;
    TMenuItem** Item;
    const char* NomeItem;
    const char* Atalho;
  };
  // The list forms' toolbar and popup menu from one table: the buttons from the left with
  // B_Sair after them; a popup menu "PopupMenu1" for the form with an item per button that
  // has one, a line N1 and Sair1 (Alt+F4). Each item reaches only what its button allows.
  TPopupMenu* BotoesComMenu(std::initializer_list<TBotaoComItem> linhas, TMenuItem*& N1, TMenuItem*& Sair1);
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
