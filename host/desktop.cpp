#include "host/desktop.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "modules/common/module_abi.h"
#include "ui_qt/offscreen_desk.h"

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

// Qt keeps its runtime files in $XDG_RUNTIME_DIR, which a login session sets; without one
// (a root shell, ssh, a container) it warns on every start. A folder of this user's alone
// takes its place: a fixed one when it is safely ours, else a fresh one.
void EnsureRuntimeDir() {
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return;
  std::string dir = "/tmp/recvdesk-runtime-" + std::to_string(geteuid());
  ::mkdir(dir.c_str(), 0700);
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 0777) != 0700) {
    std::string fresh = "/tmp/recvdesk-runtime-XXXXXX";
    if (!::mkdtemp(fresh.data())) return;  // Qt falls back on its own
    dir = fresh;
  }
  ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

}  // namespace

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

std::unique_ptr<QApplication> StartDesktop(const THostOptions& options, int& argc, char** argv) {
  if (options.Offscreen) recv::ui_qt::UseOffscreenDesk();
  EnsureRuntimeDir();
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

void MostraFalhaConexao(const THostOptions& options, const std::string& detalhes) {
  const std::string texto =
      "Não foi possível conectar ao banco de dados " +
      std::string(options.Conninfo.empty() ? "(a instância privada)" : "indicado em --db") +
      ".\n\nVerifique:\n"
      "- se o servidor PostgreSQL está em execução (a instância privada: server/server start PASTA, ou scripts/run);\n"
      "- se o endereço e o nome do banco em --db estão corretos;\n"
      "- se o usuário e a senha são aceitos (PGPASSWORD ou o arquivo de senhas ~/.pgpass).";
  std::fprintf(stderr, "host: %s\nDetalhes: %s\n", texto.c_str(), detalhes.c_str());
  if (options.Offscreen) return;  // nobody at the screen
  QTranslator textosQt;           // the box's own buttons in Portuguese; no module has loaded them yet
  if (textosQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&textosQt);
  QMessageBox caixa(QMessageBox::Critical, QStringLiteral("Banco de dados"), QString::fromStdString(texto),
                    QMessageBox::Ok);
  caixa.setDetailedText(QString::fromStdString(detalhes));
  caixa.exec();
}
