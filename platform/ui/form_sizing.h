#pragma once
// The resize and move events of a form that reacts to its size or place: a component the
// form owns, so the window system's resizes and moves reach the form through it. OnCanResize
// may refuse a size (the form keeps its own) or change it; OnResize runs once the form has
// its new size; OnMove once it has its new place (it may move the form again).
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
  TNotifyEvent OnMove;

  // A resize asked for by a person or the window system; false when refused.
  bool Resize(int width, int height);
  // A move by a person or the window system.
  void Move(int left, int top);
};

// The sizing component of a form; nullptr when the form has none.
TFormSizing* FormSizingOf(const TForm& form);
