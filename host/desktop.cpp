#include "host/desktop.h"

#include <QTimer>
#include <QWidget>

#include <clocale>
#include <cstdlib>

#include "modules/common/module_abi.h"

namespace {

bool WindowOnScreen() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) return true;
  return false;
}

// Ends the loop when a window hides and, once the module has had its turn to open the
// next one, none is left.
class TLastWindowWatch : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
      QTimer::singleShot(0, this, [] {
        if (!WindowOnScreen()) QCoreApplication::quit();
      });
    return false;
  }
};

}  // namespace

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

std::unique_ptr<QApplication> StartDesktop(const THostOptions& options, int& argc, char** argv) {
  if (options.Offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  auto app = std::make_unique<QApplication>(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // Qt took the user's locale; numbers keep the "." of C
  app->setApplicationName(QStringLiteral("recvdesk"));
  app->setQuitOnLastWindowClosed(false);  // the host ends when the module's windows are gone
  app->setProperty(RECV_QT_SCREENSHOT_DIR, QString::fromStdString(options.ScreenshotDir));
  app->setProperty(RECV_QT_UNATTENDED, options.Offscreen);
  return app;
}

void RunWhileWindowsOpen() {
  if (!WindowOnScreen()) return;
  TLastWindowWatch watch;
  qApp->installEventFilter(&watch);
  QApplication::exec();
  qApp->removeEventFilter(&watch);
}
