/*
 * Carries a model control's state onto the Qt widget that stands for it. Apply takes the name of a
 * changed property, or an empty name for all of them, and passes it to the colour, font and popup
 * helpers; changes of place or visibility go to the form view for a new layout. The helpers edit
 * the widget's current palette or font rather than a fresh one, so each keeps what the others set.
 * Signal connections hang on the guard object, so they end when it is reset, even if the widget
 * lives on.
 */
#include "ui_qt/control_binding.h"

#include "ui_qt/form_view.h"
#include "ui_qt/model_layout.h"

#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/graphics.h"

#include <QApplication>

#include <QFont>

#include <QPalette>
#include <utility>

namespace recv::ui_qt {

namespace {

// A control whose value the user may see but not change: a read-only edit, or a data-aware
// choice set read-only (a locked record form).
bool ReadOnly(const TControl& c) {
  // The first type that matches decides; a control of any other kind counts as editable.
  if (auto* edit = dynamic_cast<const TCustomEdit*>(&c)) return edit->ReadOnly();
  if (auto* box = dynamic_cast<const TDBCheckBox*>(&c)) return box->ReadOnly();
  if (auto* combo = dynamic_cast<const TDBComboBox*>(&c)) return combo->ReadOnly();
  if (auto* group = dynamic_cast<const TDBRadioGroup*>(&c)) return group->ReadOnly();
  if (auto* lookup = dynamic_cast<const TDBLookupComboBox*>(&c)) return lookup->ReadOnly();
  return false;
}

bool ChosenColor(TColor color) {
  return color != clBtnFace && color != clWindow && color != clDefault && color != clNone;
}

}  // namespace

// TColor keeps red in the lowest byte, so 0x00FF8000 gives red 0, green 128, blue 255. ColorToRGB
// comes first because a system colour is an index, not channel values.
QColor ToQColor(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
}

QString WithoutAccelerator(const std::string& caption) {
  QString text;
  const QString source = Q(caption);
  for (qsizetype i = 0; i < source.size(); ++i) {
    // Skips the mark and copies what follows unexamined, so "&&" leaves one "&"; a lone "&" at the
    // end is kept.
    if (source[i] == u'&' && i + 1 < source.size()) ++i;
    text += source[i];
  }
  return text;
}

TControlBinding::TControlBinding(TFormView& view, TControl& control, QWidget* widget)
    : view_(view), guard_(std::make_unique<QObject>()), control_(control), widget_(widget) {
  widget->setObjectName(Q(control.Name()));
  // The model decides where the focus goes; Qt only shows it (see TFormView).
  widget->setFocusPolicy(Qt::NoFocus);
}

TControlBinding::~TControlBinding() {
  // Connections go first, so that nothing the widget emits while hiding reaches the control. The
  // widget may already be gone with its Qt parent, hence the check; deleteLater lets a handler of
  // its own still on the stack finish.
  guard_.reset();
  if (!widget_) return;
  widget_->hide();
  widget_->deleteLater();
}

void TControlBinding::AttachChild(TControlBinding& child) {
  children_.push_back(&child);
  // Qt hides a widget given a new parent, so the child must be made visible again afterwards.
  child.Widget()->setParent(ChildArea());
}

QSize TControlBinding::NaturalSize() const {
  if (!children_.empty()) return MeasureChildren(const_cast<TControlBinding&>(*this));
  return widget_ ? widget_->sizeHint() : QSize();
}

void TControlBinding::Arrange() {
  if (widget_) ArrangeChildren(*this);
}

void TControlBinding::Apply(std::string_view property) {
  if (!widget_) return;
  const bool all = property.empty();
  if ((all || property == "Visible") && FollowsVisible()) {
    widget_->setVisible(control_.Visible());
    // A single change moves the neighbours; when everything is applied at once, no layout is
    // requested from here.
    if (!all) view_.Relayout(control_);
  }
  if (all || property == "Enabled") widget_->setEnabled(control_.Enabled());
  if (all || property == "Color" || property == "ReadOnly") ApplyColors();
  if (all || property == "Font") ApplyFont();
  if (all || property == "Hint" || property == "ShowHint") widget_->setToolTip(Q(control_.Hint()));
  if (all || property == "PopupMenu") ApplyPopupMenu();
  if (!all && (property == "Bounds" || property == "Align")) view_.Relayout(control_);
}

void TControlBinding::ApplyColors() {
  const TColor color = control_.Color();
  // A read-only field shows the face colour where the text background would be.
  if (ReadOnly(control_) && !ChosenColor(color)) {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Window));
    widget_->setPalette(palette);
    readOnlyShown_ = true;
    return;
  }
  // The flag is cleared in any case, but the normal background is put back only when no chosen
  // colour is about to replace it below.
  if (std::exchange(readOnlyShown_, false) && !ChosenColor(color)) {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    widget_->setPalette(palette);
  }
  // The face and window colours are the style's own: only colours a form chose are painted.
  if (!ChosenColor(color)) return;
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  palette.setColor(QPalette::Base, ToQColor(color));
  palette.setColor(QPalette::Button, ToQColor(color));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
}

void TControlBinding::ApplyFont() {
  const TFont& font = *control_.Font();
  QFont qfont = widget_->font();
  qfont.setBold(font.Style().Contains(fsBold));
  qfont.setItalic(font.Style().Contains(fsItalic));
  qfont.setUnderline(font.Style().Contains(fsUnderline));
  qfont.setStrikeOut(font.Style().Contains(fsStrikeOut));
  // Qt accepts only positive point sizes; otherwise the widget keeps its own.
  if (font.Size() > 0) qfont.setPointSize(font.Size());
  widget_->setFont(qfont);
  if (font.Color() == clWindowText || font.Color() == clBtnText || font.Color() == clDefault) return;
  QPalette palette = widget_->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, ToQColor(font.Color()));
  widget_->setPalette(palette);
}

void TControlBinding::ApplyPopupMenu() {
  if (!control_.PopupMenu()) {
    widget_->setContextMenuPolicy(Qt::DefaultContextMenu);
    return;
  }
  widget_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Apply may run many times; without this, each pass would add a connection and one click would
  // open the menu repeatedly.
  QObject::disconnect(widget_, &QWidget::customContextMenuRequested, Guard(), nullptr);
  QObject::connect(widget_, &QWidget::customContextMenuRequested, Guard(),
                   [this](const QPoint& at) { view_.ShowPopupMenu(control_, widget_->mapToGlobal(at)); });
}

}  // namespace recv::ui_qt
