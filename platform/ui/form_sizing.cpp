#include "platform/ui/form_sizing.h"

#include "platform/ui/form.h"

TFormSizing::TFormSizing(TComponent* form) : TComponent(form) {}

bool TFormSizing::Resize(int width, int height) {
  auto* form = dynamic_cast<TForm*>(Owner());
  if (!form) return false;
  bool permite = true;
  if (OnCanResize) OnCanResize(form, width, height, permite);
  if (!permite) return false;
  if (width == form->Width() && height == form->Height()) return true;
  form->SetBounds(form->Left(), form->Top(), width, height);
  if (OnResize) OnResize(form);
  return true;
}

TFormSizing* FormSizingOf(const TForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* sizing = dynamic_cast<TFormSizing*>(form.Components(i))) return sizing;
  return nullptr;
}
