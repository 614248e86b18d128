/*
 * Stores the text before telling OnChange, so listeners read the new value.
 */
#include "platform/ui/clipboard.h"

void TClipboard::SetAsText(std::string text) {
  text_ = std::move(text);
  if (OnChange) OnChange(text_);
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}
