#pragma once
// The text clipboard of the module: what "copy" puts there. The desktop front-end follows
// OnChange and hands the text to the desktop's clipboard.
#include <functional>
#include <string>

class TClipboard {
public:
  const std::string& AsText() const { return text_; }
  void SetAsText(std::string text);
  std::function<void(const std::string&)> OnChange;

private:
  std::string text_;
};

TClipboard& Clipboard();
