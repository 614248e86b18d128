#pragma once
// A question box that also holds a check box (a message dialog with a check box added below its
// text): Yes and No buttons, the check box's caption, place and starting state as the caller
// sets them. Built as a form named "MessageDlgComCaixa", so a scripted clerk ticks the box and
// answers by name ("Caixa", "Sim", "Nao").
#include "platform/ui/modal_result.h"

#include <string>

struct TCheckMessageBox {
  std::string Text;
  std::string Caption;
  int Height = 150;
  std::string CheckCaption;
  int CheckLeft = 8, CheckTop = 100, CheckWidth = 300;
  bool Checked = false;  // the box's state at start; after the answer, as the clerk left it
};

// mrYes or mrNo (closing the box answers No).
TModalResult MessageDlgWithCheck(TCheckMessageBox& box);
