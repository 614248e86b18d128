#pragma once
// A label: a caption drawn on the form. An image: one of the desktop's stock icons, named as
// the free icon themes name them ("dialog-error"), drawn by the front-end.
#include "platform/ui/control.h"

#include <string>

class TLabel : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // A long caption breaks into lines at the label's width.
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);

private:
  bool transparent_ = false;
  bool wordWrap_ = false;
};

class TImage : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;

  const std::string& IconName() const { return iconName_; }
  void SetIconName(std::string iconName);

private:
  std::string iconName_;
};
