/*
 * Tells the driver whenever the timer is created, changed or destroyed, so the driver's countdown
 * follows its state.
 */
#include "platform/ui/timer.h"

#include "platform/ui/application.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner) { Reschedule(); }

TTimer::~TTimer() {
  // Makes Running() false before the driver's last notice.
  enabled_ = false;
  Reschedule();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed("Enabled");
  Reschedule();
}

void TTimer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  Changed("Interval");
  Reschedule();
}

void TTimer::Fire() {
  if (OnTimer) OnTimer(this);
}

void TTimer::Reschedule() {
  if (Application->HasDriver()) Application->Driver().TimerChanged(*this);
}
