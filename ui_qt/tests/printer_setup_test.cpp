// The printer set-up dialog over a window that goes while the dialog runs: the choice counts as
// cancelled and the dialog is freed once.
#include "ui_qt/report_output.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(PrinterSetupDialog, TheWindowUnderItGoingCancelsTheChoice) {
  int argc = 1;
  char nome[] = "ui_qt_tests";
  char* argv[] = {nome, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication* app = qApp ? nullptr : new QApplication(argc, argv);
  auto* janela = new QWidget;
  janela->show();
  janela->activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), janela);
  QTimer::singleShot(0, janela, [janela] { janela->deleteLater(); });
  recv::ui_qt::TQtPrinterSetupDialog dialogo;
  TPrinterSetupChoice escolha;
  escolha.Copies = 2;
  EXPECT_FALSE(dialogo.Execute(escolha));
  EXPECT_EQ(escolha.Copies, 2);
  delete app;
}

}  // namespace
