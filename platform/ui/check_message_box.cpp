/*
 * Builds a modal form from the caller's box, waits for the answer, and writes the check box's
 * final state back into the same struct. The form lives in a ComponentPtr, so it and the controls
 * it owns are freed on return.
 */
#include "platform/ui/check_message_box.h"

#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/declare.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"

#include <algorithm>

TModalResult MessageDlgWithCheck(TCheckMessageBox& box) {
  ComponentPtr<TForm> form = MakeComponent<TForm>(nullptr);
  form->SetName("MessageDlgComCaixa");
  form->SetCaption(box.Caption);
  form->SetPosition(poScreenCenter);
  // The defaults give 8 + 300 + 16 = 324, so the minimum of 360 applies.
  const int largura = std::max(box.CheckLeft + box.CheckWidth + 16, 360);
  form->SetBounds(0, 0, largura, box.Height);
  // A carriage return breaks the line, as in the message boxes.
  std::string linhas;
  for (std::size_t i = 0; i < box.Text.size(); ++i) {
    if (box.Text[i] == '\r') {
      linhas += '\n';
      // Skips the second half of a "\r\n" pair, which would otherwise give two breaks.
      if (i + 1 < box.Text.size() && box.Text[i + 1] == '\n') ++i;
    } else {
      linhas += box.Text[i];
    }
  }
  TLabel* texto =
      Add<TLabel>(form.get(), "Texto", {.Parent = form.get(), .Bounds = {8, 8, largura - 16, 48}, .Caption = linhas});
  texto->SetWordWrap(true);
  TCheckBox* caixa = Add<TCheckBox>(
      form.get(), "Caixa",
      {.Parent = form.get(), .Bounds = {box.CheckLeft, box.CheckTop, box.CheckWidth, 20}, .Caption = box.CheckCaption});
  caixa->SetChecked(box.Checked);
  // CheckTop 100 puts the 26-high buttons at 66, ending 8 above the check box; 60 keeps them below
  // the label.
  const int topo = std::max(60, box.CheckTop - 34);
  Add<TButton>(
      form.get(), "Sim",
      {.Parent = form.get(), .Bounds = {largura / 2 - 88, topo, 80, 26}, .Caption = "&Sim", .ModalResult = mrYes});
  Add<TButton>(
      form.get(), "Nao",
      {.Parent = form.get(), .Bounds = {largura / 2 + 8, topo, 80, 26}, .Caption = "&Não", .ModalResult = mrNo});
  const int resultado = form->ShowModal();
  // Copied whichever answer was given, while the form still exists.
  box.Checked = caixa->Checked();
  return resultado == mrYes ? mrYes : mrNo;
}
