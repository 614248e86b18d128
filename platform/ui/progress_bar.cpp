/*
 * Keeps a position between two bounds and clamps it again when either bound changes.
 */
#include "platform/ui/progress_bar.h"

#include <algorithm>

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {}

void TProgressBar::SetMin(int min) {
  if (min == min_) return;
  min_ = min;
  Changed("Range");
  SetPosition(position_);
}

void TProgressBar::SetMax(int max) {
  if (max == max_) return;
  max_ = max;
  Changed("Range");
  SetPosition(position_);
}

void TProgressBar::SetPosition(int position) {
  // std::clamp needs its low bound first, and Min may exceed Max while both are being set.
  position = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
  if (position == position_) return;
  position_ = position;
  Changed("Position");
}
