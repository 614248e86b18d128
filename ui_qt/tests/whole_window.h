#pragma once
// A window drawn whole at a desk's 1366x768: the check the screenshot tests and the keyboard
// walk over every screen share.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QTabBar>
#include <QWidget>

#include <string>

// The window fits a 1366x768 screen and every visible caption (labels and data texts, check
// boxes, radio and push buttons, group titles, page tabs) is drawn whole: wide enough for its
// text, and every tab of a page control shown without scrolling the tab bar.
inline void ExpectWindowWhole(QWidget& window, const std::string& name) {
  EXPECT_LE(window.frameGeometry().width(), 1366) << name;
  EXPECT_LE(window.frameGeometry().height(), 768) << name;
  const auto cut = [&](QWidget* w, const QString& text, int needed) {
    if (!w->isVisibleTo(&window) || text.trimmed().isEmpty() || w->width() >= needed) return;
    ADD_FAILURE() << name << ": " << w->objectName().toStdString() << " \"" << text.toStdString() << "\" is "
                  << w->width() << " wide, needs " << needed;
  };
  for (QLabel* l : window.findChildren<QLabel*>())
    if (!l->wordWrap() && l->pixmap(Qt::ReturnByValue).isNull())
      cut(l, l->text(), l->fontMetrics().horizontalAdvance(l->text()));
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (!b->icon().isNull()) continue;
    // A check or radio box needs its mark beside the text; a push button its text alone.
    const bool marca = b->inherits("QCheckBox") || b->inherits("QRadioButton");
    const QString texto = QString(b->text()).remove('&');
    cut(b, b->text(), marca ? b->sizeHint().width() : b->fontMetrics().horizontalAdvance(texto) + 4);
  }
  for (QGroupBox* g : window.findChildren<QGroupBox*>())
    cut(g, g->title(), g->fontMetrics().horizontalAdvance(g->title()) + 8);
  for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
    if (!tabs->isVisibleTo(&window) || tabs->count() == 0) continue;
    int needed = 0;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabVisible(i)) needed += tabs->tabRect(i).width();
    if (tabs->parentWidget() && tabs->parentWidget()->width() < needed)
      ADD_FAILURE() << name << ": the tabs of " << tabs->parentWidget()->objectName().toStdString() << " are "
                    << tabs->parentWidget()->width() << " wide, need " << needed;
  }
}
