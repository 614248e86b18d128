#pragma once
// The Qt driver over a test's own database: the application drawn off screen (no display
// in CI), "Data_Base" open on a clone of the test database with a small table
// TST.OCORRENCIA, and helpers that act while a modal window runs its loop.
#include "ui_qt/qt_driver.h"

#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "tests/support/test_database.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class QtDriverTest : public testing::Test {
protected:
  QtDriverTest();
  ~QtDriverTest() override;

  // Runs `steps` once the window of the form of that name is on screen (inside its loop).
  void WhenShown(const std::string& formName, std::function<void(QWidget& window)> steps);
  // Answers the next message box with the button of that caption; its text lands in `text`.
  void AnswerMessage(const QString& button, std::string* text = nullptr, QStringList* buttons = nullptr);
  // Runs `steps` on the next message box once it is on screen.
  void WhenMessageShown(std::function<void(QMessageBox& box)> steps);
  // The widget of a control, by the control's name.
  template <class W>
  static W* Widget(QWidget& window, const char* name) {
    W* widget = window.findChild<W*>(QString::fromUtf8(name));
    if (!widget) ADD_FAILURE() << "no widget " << name;
    return widget;
  }
  // "codigo:descricao:valor" of every row, by key.
  std::string Rows();

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::ui_qt::TQtDriver driver;

private:
  TExceptionEvent previousHandler_;
};
