#include "modules/common/desktop.h"

#include "modules/common/module_abi.h"
#include "ui_qt/qt_driver.h"

#include "framework/C_Preview.h"

#include <QApplication>
#include <QVariant>

namespace {

// Released in LibExit, never by a static destructor: when a process ends without LibExit,
// the QApplication may be gone before the library's destructors run.
recv::ui_qt::TQtDriver* Driver = nullptr;
TReportPreviewer* PreviewerAnterior = nullptr;

}  // namespace

void InstalaDesktop() {
  if (Driver || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  Driver = new recv::ui_qt::TQtDriver(
      {qApp->property(RECV_QT_SCREENSHOT_DIR).toString().toStdString(), qApp->property(RECV_QT_UNATTENDED).toBool()});
  // A report printed to the screen opens in the module's preview window.
  PreviewerAnterior = InstalaVisualizadorRelatorio();
}

void RemoveDesktop() {
  if (!Driver) return;
  // Posted calls and deferred deletions of the module's widgets run now, while their code
  // is still loaded.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SetReportPreviewer(PreviewerAnterior);
  delete Driver;
  Driver = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
