#pragma once
// A timer: OnTimer every Interval milliseconds while Enabled. The driver keeps the time
// (the scripted driver has a clock that tests move on); Fire runs OnTimer at once.
#include "platform/ui/component.h"
#include "platform/ui/events.h"

class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned interval);
  TNotifyEvent OnTimer;

  // Enabled with an interval: the driver counts it down.
  bool Running() const { return enabled_ && interval_ > 0; }
  void Fire();

private:
  void Reschedule();

  bool enabled_ = true;
  unsigned interval_ = 1000;
};
