#pragma once
// The desktop driver of the forms: each form shown becomes a window, a modal form a real
// modal window whose loop runs Qt's events, message boxes are QMessageBox with the
// system's Portuguese buttons, common dialogs the Qt file and print dialogs, timers
// QTimer. It also installs the Qt printer and printer set-up dialog; the module installs
// its own report preview window, whose page view this driver draws.
//
//   QApplication app(argc, argv);
//   recv::ui_qt::TQtDriver driver;      // installed until it goes
//
// With nobody at the screen (AnswerAlone), every window is drawn and then closed, every
// message box takes its most cautious button and every common dialog is cancelled; with
// a ScreenshotDir each window and message box is also written there as a PNG.
#include "platform/ui/driver.h"

#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QTimer;
class QTranslator;
class QWidget;
class TReportPrinter;
class TPrinterSetupDialog;

#include "ui_qt/offscreen_desk.h"

namespace recv::ui_qt {

class TFormView;

struct TQtDriverOptions {
  std::string ScreenshotDir;
  bool AnswerAlone = false;
};

class TQtDriver : public TUiDriver {
public:
  // Needs a QApplication.
  explicit TQtDriver(TQtDriverOptions options = {});
  ~TQtDriver() override;
  TQtDriver(const TQtDriver&) = delete;
  TQtDriver& operator=(const TQtDriver&) = delete;

  // The window of a form on screen; nullptr when the form is not shown.
  QWidget* WindowOf(const TForm& form) const;
  TFormView* ViewOf(const TForm& form) const;
  // The PNG files written so far.
  const std::vector<std::string>& Screenshots() const { return screenshots_; }

  void FormShown(TForm& form) override;
  void FormHidden(TForm& form) override;
  void ModalStarted(TForm& form) override;
  void WaitForInput(TForm& form) override;
  void ModalEnded(TForm& form) override;
  TModalResult MessageBox(const TMessageBoxRequest& request) override;
  bool ExecuteDialog(TCommonDialog& dialog) override;
  void TimerChanged(TTimer& timer) override;
  void ProcessEvents() override;

private:
  class TEventRouter;
  TFormView& Open(TForm& form);
  void Drop(const TForm& form);
  void Screenshot(QWidget& window, const std::string& name);

  TQtDriverOptions options_;
  std::unique_ptr<TEventRouter> router_;
  std::map<const TForm*, std::unique_ptr<TFormView>> views_;
  class TDroppedView;
  std::vector<QPointer<QObject>> dropped_;
  std::map<const TForm*, int> closeAttempts_;
  std::map<TTimer*, std::unique_ptr<QTimer>> timers_;
  std::vector<std::string> screenshots_;
  std::unique_ptr<QTranslator> qtTexts_;
  TUiDriver* previous_ = nullptr;
  TReportPrinter* previousPrinter_ = nullptr;
  TPrinterSetupDialog* previousSetup_ = nullptr;
  bool cursorOverridden_ = false;
};

}  // namespace recv::ui_qt
