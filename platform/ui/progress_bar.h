#pragma once
// A progress bar: Position between Min and Max, drawn by the front-end. A long routine
// moves it and then lets the bar be drawn through the pending-messages step
// (Application->ProcessMessages()), as a routine of the screens does between rows.
#include "platform/ui/control.h"

class TProgressBar : public TWinControl {
public:
  explicit TProgressBar(TComponent* owner);

  int Min() const { return min_; }
  int Max() const { return max_; }
  // Position comes inside the new range.
  void SetMin(int min);
  void SetMax(int max);
  int Position() const { return position_; }
  // Kept inside Min..Max.
  void SetPosition(int position);
  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }
  // Moves Position on by Step, or by `delta`.
  void StepIt() { SetPosition(position_ + step_); }
  void StepBy(int delta) { SetPosition(position_ + delta); }

private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int step_ = 10;
};
