#pragma once
// A label: a caption drawn on the form.
#include "platform/ui/control.h"

class TLabel : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

private:
  bool transparent_ = false;
};
