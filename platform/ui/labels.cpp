#include "platform/ui/labels.h"

void TLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Changed("Transparent");
}
