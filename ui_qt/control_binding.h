#pragma once
// A control of a form and the widget that stands for it. The binding applies the model's
// properties to the widget as their change notifications arrive, and hands what the user
// does with the widget to the model through the user-input path, so enter/exit, EAbort and
// the handlers run as the model defines them. Each kind of control has its binding (see
// control_kinds.cpp); this base applies what every control has.
#include "platform/ui/control.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace recv::ui_qt {

class TFormView;

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string S(const QString& text) { return text.toUtf8().toStdString(); }
QColor ToQColor(TColor color);
// A caption without its accelerator marks ("&Grava" -> "Grava", "&&" -> "&").
QString WithoutAccelerator(const std::string& caption);

// Where a control goes when its form gives it no position (see model_layout.h).
enum class TFlow {
  Caption,  // a label: the caption of the field that follows it
  Field,    // an input of natural size
  Block,    // a container or anything else: a full row of natural height
  Stretch,  // grids, memos and page controls: share the height left
};

class TControlBinding {
public:
  TControlBinding(TFormView& view, TControl& control, QWidget* widget);
  virtual ~TControlBinding();
  TControlBinding(const TControlBinding&) = delete;
  TControlBinding& operator=(const TControlBinding&) = delete;

  TControl& Control() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // Where the widgets of the child controls go.
  virtual QWidget* ChildArea() const { return widget_; }
  // The widget that holds the keyboard focus while the control has it.
  virtual QWidget* FocusWidget() const { return widget_; }

  // Applies one property from the model ("" = all of them).
  virtual void Apply(std::string_view property);
  // A property of the form changed (the preview's page, its zoom).
  virtual void FormChanged(std::string_view /*property*/) {}
  // The model's focus arrived here.
  virtual void Focused() {}
  virtual void AttachChild(TControlBinding& child);

  // A mouse press on the widget (or its parts) once the model's focus is here; true when
  // the binding took it (a tab clicked goes through the model's tab change).
  virtual bool MousePressed(QObject* /*watched*/, const QPoint& /*position*/) { return false; }
  // Lists, grids and texts move with the arrow keys themselves after the model saw them.
  virtual bool MovesWithKeys() const { return false; }
  // A key the model has seen and the widget will also handle.
  virtual void KeyPassedOn(Word /*key*/) {}

  // A form's window and a tab sheet are shown by others (the driver, the tab widget).
  virtual bool FollowsVisible() const { return true; }
  virtual TFlow Flow() const { return TFlow::Block; }
  virtual QSize NaturalSize() const;
  // Lays the child controls out inside ChildArea.
  void Arrange();
  std::vector<TControlBinding*>& Children() { return children_; }
  // Controls that lay their children out themselves (toolbars flow sideways).
  virtual bool FlowsSideways() const { return false; }

  // Ends the widget's connections and what they own (a grid's model): the control may go
  // before the widget does, and a late signal must not reach it.
  void Disconnect() { guard_.reset(); }

protected:
  // The context of the widget's connections: they end before the widget goes.
  QObject* Guard() const { return guard_.get(); }

  TFormView& view_;

private:
  void ApplyColors();
  void ApplyFont();
  void ApplyPopupMenu();

  std::unique_ptr<QObject> guard_;
  TControl& control_;
  QPointer<QWidget> widget_;
  std::vector<TControlBinding*> children_;  // in creation order
  bool readOnlyShown_ = false;
};

}  // namespace recv::ui_qt
