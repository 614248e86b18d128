/*
 * Frames one target widget with a click-through sibling laid over it. Mark picks the target and
 * moves the event filter to it, then Follow places the frame or hides it. The filter calls Follow
 * again when the target moves, resizes, shows, hides or changes parent.
 */
#include "ui_qt/focus_mark.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace recv::ui_qt {

namespace {

constexpr int kAround = 2;  // pixels outside the widget

bool DrawsItsOwnFocus(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

}  // namespace

TFocusMark::TFocusMark() {
  setObjectName(QStringLiteral("MarcaFoco"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TFocusMark::Mark(QWidget* target) {
  if (target && DrawsItsOwnFocus(target)) target = nullptr;
  if (target_ != target) {
    if (target_) target_->removeEventFilter(this);
    target_ = target;
    if (target_) target_->installEventFilter(this);
  }
  Follow();
}

void TFocusMark::Follow() {
  QWidget* parent = target_ ? target_->parentWidget() : nullptr;
  // As a sibling the mark shares the target's coordinates and is not clipped by it; setParent
  // hides it, so show() must come later.
  if (parent && parentWidget() != parent) setParent(parent);
  if (!parent || !target_->isVisible()) {
    hide();
    return;
  }
  setGeometry(target_->geometry().adjusted(-kAround, -kAround, kAround, kAround));
  raise();
  show();
}

bool TFocusMark::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ParentChange: Follow(); break;
      default: break;
    }
  }
  // The target still gets its own events.
  return false;
}

void TFocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(palette().color(QPalette::Highlight), kAround);
  painter.setPen(pen);
  // A pen straddles its path: inset by 1, the 2-pixel line covers 0 to 2, the margin Follow added.
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}

}  // namespace recv::ui_qt
