// The host's Qt application: the wishes a module reads, and the event loop that lives as
// long as a window is on screen.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include <clocale>
#include <string>

#include "host/desktop.h"
#include "modules/common/module_abi.h"

namespace {

TEST(HostDesktop, TheLoopLastsWhileAWindowIsOnScreen) {
  THostOptions opcoes;
  opcoes.Offscreen = true;
  opcoes.ScreenshotDir = "/tmp/telas";
  int argc = 1;
  char nome[] = "host_tests";
  char* argv[] = {nome, nullptr};
  const auto app = StartDesktop(opcoes, argc, argv);
  // The tests run under LANG=pt_BR.UTF-8, which Qt hands to the C library; numbers keep "."
  EXPECT_NE(std::string(std::setlocale(LC_CTYPE, nullptr)).find("pt_BR"), std::string::npos);
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  EXPECT_EQ(app->property(RECV_QT_SCREENSHOT_DIR).toString(), "/tmp/telas");
  EXPECT_TRUE(app->property(RECV_QT_UNATTENDED).toBool());

  RunWhileWindowsOpen();  // nothing on screen: returns at once

  // A window that closes and opens the next in the same turn does not end the loop; the
  // last one closing does.
  QWidget primeira, segunda;
  bool travou = false;
  QTimer::singleShot(10, [&] {
    primeira.hide();
    segunda.show();
  });
  QTimer::singleShot(50, [&] { segunda.close(); });
  QTimer::singleShot(10000, [&] {
    travou = true;
    QCoreApplication::quit();
  });
  primeira.show();
  RunWhileWindowsOpen();
  EXPECT_FALSE(travou);
  EXPECT_FALSE(segunda.isVisible());
}

}  // namespace
