/*
 * Starts one off-screen QApplication for the process, fills a small table for each test and lets a
 * test act while a modal window blocks it. The helpers only start a polling timer and return at
 * once, so they must be called before the call that opens the window or message box. The timer
 * then fires inside that modal loop, finds the window and runs the test's steps there.
 */
#include "ui_qt/tests/qt_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// One application for the whole test program, drawn off screen.
bool StartApplication() {
  if (QApplication::instance()) return true;
  recv::ui_qt::UseOffscreenDesk();
  // QApplication keeps references to argc and argv for its whole life, so they are static rather
  // than locals.
  static int argc = 1;
  static char name[] = "ui_qt_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  return true;
}

// Polls until `ready` holds, then runs `then` once.
void When(std::function<bool()> ready, std::function<void()> then) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, ready = std::move(ready), then = std::move(then)] {
    if (!ready()) return;
    // Stopped before `then` runs, because the steps may open another modal loop in which this
    // timer would fire again and repeat them. Deletion is deferred since the timer's own callback
    // is still running.
    timer->stop();
    timer->deleteLater();
    then();
  });
  timer->start();
}

}  // namespace

// The comma expression makes sure the application exists before the driver is constructed.
QtDriverTest::QtDriverTest() : driver((StartApplication(), recv::ui_qt::TQtDriverOptions{})) {
  server.exec(
      "CREATE SCHEMA tst; CREATE SEQUENCE tst.sq_ocorrencia;"
      "CREATE TABLE tst.ocorrencia (codigo numeric PRIMARY KEY, descricao varchar(40) NOT NULL,"
      " valor numeric(15,2));"
      "INSERT INTO tst.ocorrencia VALUES (1, 'Avaria', 10), (2, 'Falta', 250.5), (3, 'Sobra', 7);"
      "GRANT USAGE ON SCHEMA tst TO norva_user; GRANT ALL ON ALL TABLES IN SCHEMA tst TO norva_user;"
      "GRANT ALL ON ALL SEQUENCES IN SCHEMA tst TO norva_user");
  dataBase.Params.SetValue("SERVER NAME", server.conninfo());
  dataBase.Open();
  // Application outlives the test, so its exception handler is set aside here and put back by the
  // destructor.
  previousHandler_ = std::exchange(Application->OnException, nullptr);
}

QtDriverTest::~QtDriverTest() { Application->OnException = std::move(previousHandler_); }

namespace {

QWidget* ShownWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == name && window->isVisible()) return window;
  return nullptr;
}

}  // namespace

void QtDriverTest::WhenShown(const std::string& formName, std::function<void(QWidget&)> steps) {
  const QString name = QString::fromStdString(formName);
  // The second lookup may be dereferenced unchecked: it follows the successful one in the same
  // timer callback.
  When([name] { return ShownWindow(name) != nullptr; },
       [name, steps = std::move(steps)] { steps(*ShownWindow(name)); });
}

// `text` and `buttons` are written when the box appears, after this call has returned, so they
// must outlive that moment.
void QtDriverTest::AnswerMessage(const QString& button, std::string* text, QStringList* buttons) {
  When([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
       [button, text, buttons] {
         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
         if (text) *text = box->text().toStdString();
         QAbstractButton* chosen = nullptr;
         for (QAbstractButton* b : box->buttons()) {
           // The mnemonic mark is dropped, so "&OK" matches the caption "OK".
           const QString caption = QString(b->text()).remove(u'&');
           if (buttons) *buttons << caption;
           if (caption == button) chosen = b;
         }
         // Rejecting the box ends its loop, so a wrong caption fails the test instead of hanging
         // it.
         if (!chosen) {
           ADD_FAILURE() << "the message box has no button " << button.toStdString();
           box->reject();
           return;
         }
         chosen->click();
       });
}

void QtDriverTest::WhenMessageShown(std::function<void(QMessageBox&)> steps) {
  // Keys reach a box's shortcuts only once it is the active window; a box the steps did not
  // close fails the test instead of waiting for ever.
  When(
      [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && box->isActiveWindow();
      },
      [steps = std::move(steps)] {
        // The box may be destroyed before the delayed check, and QPointer then reads as null.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        steps(*box);
        QTimer::singleShot(5000, qApp, [box] {
          if (!box || !box->isVisible()) return;
          ADD_FAILURE() << "the message box was still open after the keys";
          box->reject();
        });
      });
}

std::string QtDriverTest::Rows() {
  // A null valor becomes an empty string; otherwise the whole concatenation would be null and
  // string_agg would skip the row. The column has two decimals, so 250.5 reads as
  // "2:Falta:250.50".
  return server.scalar(
      "SELECT string_agg(codigo || ':' || descricao || ':' || coalesce(valor::text, ''), ',' ORDER BY codigo)"
      " FROM tst.ocorrencia");
}
