#pragma once
// Qt's keys as the forms' handlers know them: virtual-key code, shift state and the
// character typed.
#include "platform/ui/keys.h"

class QKeyEvent;

namespace recv::ui_qt {

struct TKeyStroke {
  Word Key = 0;  // 0: a character without a key code of its own ("ç")
  TShiftState Shift;
  char32_t Typed = 0;  // 0: the key types nothing
};

TKeyStroke KeyStrokeOf(const QKeyEvent& event);

// Keys that move inside a list, a grid or a text (arrows, pages, Home/End).
bool IsNavigationKey(Word key);

}  // namespace recv::ui_qt
