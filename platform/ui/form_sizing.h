#pragma once
// The resize events of a form that reacts to its size: a component the form owns, so the
// window system's resizes reach the form through it. OnCanResize may refuse a size (the
// form keeps its own) or change it; OnResize runs once the form has its new size.
#include "platform/ui/component.h"
#include "platform/ui/events.h"

#include <functional>

class TForm;

using TCanResizeEvent = std::function<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;

class TFormSizing : public TComponent {
public:
  // Owned by `form`.
  explicit TFormSizing(TComponent* form);

  TCanResizeEvent OnCanResize;
  TNotifyEvent OnResize;

  // A resize asked for by a person or the window system; false when refused.
  bool Resize(int width, int height);
};

// The sizing component of a form; nullptr when the form has none.
TFormSizing* FormSizingOf(const TForm& form);
