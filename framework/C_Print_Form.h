#pragma once
// Base of the report dialogs: "&Visualiza", "&Imprime" and "&Sair" on the toolbar, and a
// print dialog. A descendant binds its click handlers (usually both buttons to its
// B_VisualizaClick, which tells them apart by Sender), whenever it likes: the buttons guard
// every click themselves. A click first clears the active control (so the focused field's
// exit runs), a click while either one still runs is silently refused, and then the
// descendant's handler runs. Showing the dialog enables both buttons. Enter
// moves to the next control.
#include "framework/C_Global_Form.h"

#include "platform/ui/dialogs.h"

class TF_Print_Form : public TF_Global_Form {
public:
  TSpeedButton* B_Visualiza;
  TSpeedButton* B_Imprime;
  TPrintDialog* PrintDialog1;

  explicit TF_Print_Form(TComponent* AOwner);

  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, char32_t& Key);
  virtual void B_VisualizaClick(TObject* Sender);

private:
  class TBotaoGuardado;
  // Runs a button's click behind the guard above.
  void Clique(const std::function<void()>& clique);

  bool executando_ = false;
};
