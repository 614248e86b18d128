#pragma once
// The focus mark: a frame in the highlight colour around the control that has the focus, for
// the widgets whose style draws none a clerk can see (buttons, boxes, lists, grids). Text
// fields show their own. The mark follows its widget as it moves, resizes or hides.
#include <QPointer>
#include <QWidget>

namespace recv::ui_qt {

class TFocusMark : public QWidget {
public:
  TFocusMark();
  // Marks `target`, or nobody (nullptr, or a text field).
  void Mark(QWidget* target);
  QWidget* Target() const { return target_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void Follow();
  QPointer<QWidget> target_;
};

}  // namespace recv::ui_qt
