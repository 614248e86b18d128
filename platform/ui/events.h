#pragma once
// Event types shared by the controls, and Bind, which makes a handler of a form's method:
//   B_Grava->OnClick = Bind(this, &TF_Ocorrencia::B_GravaClick);
// A virtual method bound on the base class runs the descendant's override.
#include "platform/ui/component.h"
#include "platform/ui/keys.h"

#include <functional>

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
// Key is the typed character (#13 for Enter, #8 for Backspace); setting it to 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// Take the method pointer with its own class (`auto` in a helper that passes it on): a base's
// method converted to `void (Derived::*)()` runs on the base part of the object, which the
// sanitizers' type check reads as a call on the wrong object.
template <class C, class Object, class... Args>
auto Bind(Object* object, void (C::*method)(Args...)) {
  return [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
}
