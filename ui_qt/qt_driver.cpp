#include "ui_qt/qt_driver.h"

#include "ui_qt/form_view.h"
#include "ui_qt/report_output.h"

#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QIcon>
#include <QLibraryInfo>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <cstdio>
#include <filesystem>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace recv::ui_qt {

namespace {

struct TButtonText {
  TMsgDlgBtn button;
  const char* text;
  QMessageBox::ButtonRole role;
};

// The buttons in the order the boxes show them, with their mnemonics (Alt+S, Alt+N ...);
// "Cancela" is the word the forms use.
constexpr TButtonText kButtons[] = {
    {mbYes, "&Sim", QMessageBox::YesRole},
    {mbNo, "&Não", QMessageBox::NoRole},
    {mbOK, "&OK", QMessageBox::AcceptRole},
    {mbCancel, "&Cancela", QMessageBox::RejectRole},
    {mbAbort, "&Abortar", QMessageBox::RejectRole},
    {mbRetry, "&Repetir", QMessageBox::AcceptRole},
    {mbIgnore, "&Ignorar", QMessageBox::AcceptRole},
    {mbAll, "&Todos", QMessageBox::YesRole},
    {mbNoToAll, "N&ão para todos", QMessageBox::NoRole},
    {mbYesToAll, "Si&m para todos", QMessageBox::YesRole},
    {mbClose, "&Fechar", QMessageBox::RejectRole},
};

// What Esc and an unattended box answer: the most cautious button there is.
TMsgDlgBtn CautiousButton(TMsgDlgButtons buttons) {
  for (TMsgDlgBtn b : {mbCancel, mbNo, mbAbort, mbOK, mbClose})
    if (buttons.Contains(b)) return b;
  for (const TButtonText& b : kButtons)
    if (buttons.Contains(b.button)) return b.button;
  return mbOK;
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

// "Planilhas (*.xlsx)|*.xlsx|Todos (*.*)|*.*" as Qt's name filters.
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = Q(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
    filters << (parts[i].contains(patterns) ? parts[i] : parts[i] + " (" + patterns + ")");
  }
  return filters;
}

// Qt's Portuguese texts, with the system's one word for cancelling: "Cancela".
class TQtTexts : public QTranslator {
public:
  TQtTexts() {
    static_cast<void>(ptBR_.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    const QByteArrayView text(source);
    if (text == "Cancel") return QStringLiteral("Cancela");
    if (text == "&Cancel") return QStringLiteral("&Cancela");
    return ptBR_.translate(context, source, disambiguation, n);
  }

private:
  QTranslator ptBR_;
};

QWidget* ActiveWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// A window about to show goes over the window it came from: centred on it (or on the
// screen when there is none), tied to it for the window manager, raised and active, so the
// first click is not lost.
void PlaceOver(QWidget& window, const TForm& form, QWidget* from) {
  if (from == &window || (from && !from->isVisible())) from = nullptr;
  window.winId();  // the native window, for the transient parent
  if (from && window.windowHandle() && from->windowHandle())
    window.windowHandle()->setTransientParent(from->windowHandle());
  if (form.Position() != poDesigned || (form.Left() == 0 && form.Top() == 0)) {
    const QRect area = from ? from->frameGeometry() : window.screen()->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
  } else {
    window.move(form.Left(), form.Top());
  }
}

void Activate(QWidget& window) {
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) window.raise();  // nothing to raise off screen
  window.activateWindow();
}

bool ExecuteFileDialog(TOpenDialog& dialog, bool save) {
  QFileDialog box(ActiveWindow(), Q(dialog.Title()));
  if (!save && dialog.Options.Contains(ofPickFolder)) {
    // A folder chooser: the folders only, the one chosen as the dialog's file name.
    box.setFileMode(QFileDialog::Directory);
    box.setOption(QFileDialog::ShowDirsOnly, true);
    if (!dialog.InitialDir().empty()) box.setDirectory(Q(dialog.InitialDir()));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.SetFileName(S(box.selectedFiles().front()));
    return true;
  }
  box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  const bool many = !save && dialog.Options.Contains(ofAllowMultiSelect);
  box.setFileMode(save ? QFileDialog::AnyFile : many ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  const QStringList filters = NameFilters(dialog.Filter());
  if (!filters.isEmpty()) {
    box.setNameFilters(filters);
    if (dialog.FilterIndex() >= 1 && dialog.FilterIndex() <= filters.size())
      box.selectNameFilter(filters[dialog.FilterIndex() - 1]);
  }
  if (!dialog.DefaultExt().empty()) box.setDefaultSuffix(Q(dialog.DefaultExt()).remove(u'.'));
  if (!dialog.InitialDir().empty()) box.setDirectory(Q(dialog.InitialDir()));
  if (!dialog.FileName().empty()) box.selectFile(Q(dialog.FileName()));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  std::vector<std::string> files;
  for (const QString& file : box.selectedFiles()) files.push_back(S(file));
  dialog.SetFiles(std::move(files));
  dialog.SetFilterIndex(static_cast<int>(filters.indexOf(box.selectedNameFilter())) + 1);
  return true;
}

}  // namespace

class TQtDriver::TDroppedView : public QObject {
public:
  explicit TDroppedView(std::unique_ptr<TFormView> view) : view_(std::move(view)) {}

private:
  std::unique_ptr<TFormView> view_;
};

// Hands the key, mouse, resize and close events of the forms' windows to their views. An
// event passed on to a widget that ignores it travels up to the parents: the model has had
// it already, so it is not delivered again.
class TQtDriver::TEventRouter : public QObject {
public:
  explicit TEventRouter(TQtDriver& driver) : driver_(driver) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && event != counted_) {
      counted_ = event;  // once, however far up the press travels
      CountMousePress();
    }
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::Resize && type != QEvent::Close) {
      if (type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease) passedOn_ = nullptr;
      if (type == QEvent::MouseButtonRelease) counted_ = nullptr;
      return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event == passedOn_ && type == passedType_ && passedFrom_ && widget->isAncestorOf(passedFrom_)) return false;
    passedOn_ = nullptr;
    for (auto& [form, view] : driver_.views_) {
      if (view->Window() != widget->window()) continue;
      const bool taken = view->HandleEvent(watched, event);
      if (!taken && type != QEvent::Resize) {
        passedOn_ = event;
        passedType_ = type;
        passedFrom_ = widget;
      }
      return taken;
    }
    return false;
  }

private:
  TQtDriver& driver_;
  const QEvent* counted_ = nullptr;
  const QEvent* passedOn_ = nullptr;
  QEvent::Type passedType_ = QEvent::None;
  QPointer<QWidget> passedFrom_;
};

TQtDriver::TQtDriver(TQtDriverOptions options)
    : options_(std::move(options)), router_(std::make_unique<TEventRouter>(*this)) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw EUiDriverFailure("O driver Qt precisa de uma QApplication");
  qApp->installEventFilter(router_.get());
  // Toolbar and message icons by their freedesktop names, from the packaged free themes.
  // Qt's own dialogs (files, printing) and context menus speak Portuguese. The translator
  // goes with the driver: its code lives in the module, which may be unloaded before Qt ends.
  qtTexts_ = std::make_unique<TQtTexts>();
  QCoreApplication::installTranslator(qtTexts_.get());
  // Off screen and outside a desktop session Qt looks in its resources only.
  QStringList iconPaths = QIcon::themeSearchPaths();
  for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                      QStandardPaths::LocateDirectory))
    if (!iconPaths.contains(dir)) iconPaths << dir;
  QIcon::setThemeSearchPaths(iconPaths);
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor")) QIcon::setThemeName("Tango");
  QIcon::setFallbackThemeName("Adwaita");
  if (Application->HasDriver()) previous_ = &Application->Driver();
  Application->SetDriver(this);
  // What another thread posts (a serial reader's packets) is run from the event loop.
  Application->OnPostedFromThread = [] {
    QMetaObject::invokeMethod(
        qApp, [] { ProcessPostedSoon(); }, Qt::QueuedConnection);
  };
  static TQtReportPrinter printer;
  static TQtPrinterSetupDialog setup;
  // Alone, the set-up dialog is drawn and confirmed, as message boxes take their default.
  if (options_.AnswerAlone)
    setup.AnswerAlone([this](QWidget& box) { Screenshot(box, "impressora"); });
  else
    setup.AnswerAlone(nullptr);
  previousPrinter_ = SetReportPrinter(&printer);
  previousSetup_ = SetPrinterSetupDialog(&setup);
  Screen->OnCursorChange = [this](TCursor cursor) {
    if (cursor != crDefault && !cursorOverridden_) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (cursor == crDefault && cursorOverridden_) QApplication::restoreOverrideCursor();
    cursorOverridden_ = cursor != crDefault;
  };
  // What the module copies reaches the desktop's clipboard.
  Clipboard().OnChange = [](const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
  };
}

TQtDriver::~TQtDriver() {
  QCoreApplication::removeTranslator(qtTexts_.get());
  Screen->OnCursorChange = nullptr;
  Clipboard().OnChange = nullptr;
  Application->OnPostedFromThread = nullptr;
  if (cursorOverridden_) QApplication::restoreOverrideCursor();
  SetReportPrinter(previousPrinter_);
  SetPrinterSetupDialog(previousSetup_);
  if (Application->HasDriver() && &Application->Driver() == this) Application->SetDriver(previous_);
  qApp->removeEventFilter(router_.get());
  timers_.clear();
  views_.clear();
  for (const QPointer<QObject>& holder : dropped_) delete holder.data();
}

QWidget* TQtDriver::WindowOf(const TForm& form) const {
  TFormView* view = ViewOf(form);
  return view ? view->Window() : nullptr;
}

TFormView* TQtDriver::ViewOf(const TForm& form) const {
  auto found = views_.find(&form);
  return found == views_.end() ? nullptr : found->second.get();
}

TFormView& TQtDriver::Open(TForm& form) {
  Drop(form);  // a form shown again is built again: it may have new controls
  auto view = std::make_unique<TFormView>(form, [this](TFormView& gone) { Drop(gone.Form()); });
  TFormView& opened = *view;
  views_[&form] = std::move(view);
  return opened;
}

// The view goes once the event that dropped it is over: its widgets may be in use.
void TQtDriver::Drop(const TForm& form) {
  auto found = views_.find(&form);
  if (found == views_.end()) return;
  std::unique_ptr<TFormView> view = std::move(found->second);
  views_.erase(found);
  closeAttempts_.erase(&form);
  view->Detach();
  // deleteLater waits for the event loop that was running when the view was dropped, so a
  // handler of one of its widgets still on the stack finishes first.
  auto* holder = new TDroppedView(std::move(view));
  std::erase_if(dropped_, [](const QPointer<QObject>& gone) { return gone.isNull(); });
  dropped_.emplace_back(holder);
  holder->deleteLater();
}

namespace {

// The window as the clerk sees it: its contents under a title bar with its caption, which
// the window manager draws on a desktop and nobody draws off screen.
QImage WithTitleBar(QWidget& window) {
  const QPixmap contents = window.grab();
  QFont font = window.font();
  font.setBold(true);
  const int bar = QFontMetrics(font).height() + 12;
  QImage image(contents.width() + 2, contents.height() + bar + 1, QImage::Format_ARGB32);
  image.fill(QColor(0x4a, 0x4a, 0x4a));
  QPainter painter(&image);
  QLinearGradient shade(0, 0, 0, bar);
  shade.setColorAt(0, QColor(0x3d, 0x5a, 0x80));
  shade.setColorAt(1, QColor(0x2b, 0x44, 0x66));
  painter.fillRect(QRect(0, 0, image.width(), bar), shade);
  painter.setPen(Qt::white);
  painter.setFont(font);
  const QRect text(10, 0, image.width() - 20 - bar, bar);
  painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(font).elidedText(window.windowTitle(), Qt::ElideRight, text.width()));
  painter.drawText(QRect(image.width() - bar, 0, bar, bar), Qt::AlignCenter, QStringLiteral("✕"));
  painter.drawPixmap(1, bar, contents);
  return image;
}

}  // namespace

void TQtDriver::Screenshot(QWidget& window, const std::string& name) {
  if (options_.ScreenshotDir.empty()) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  std::filesystem::create_directories(options_.ScreenshotDir);
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%02zu-", screenshots_.size() + 1);
  const std::string path = (std::filesystem::path(options_.ScreenshotDir) / (prefix + name + ".png")).string();
  if (!WithTitleBar(window).save(Q(path), "PNG")) return;
  screenshots_.push_back(path);
  // The host says how many were written once the module is done.
  qApp->setProperty("recv.screenshotCount", qApp->property("recv.screenshotCount").toInt() + 1);
}

namespace {
void ShowInState(QWidget& window, const TForm& form) {
  switch (form.WindowState()) {
    case wsMaximized: window.showMaximized(); break;
    case wsMinimized: window.showMinimized(); break;
    default: window.show(); break;
  }
}
}  // namespace

void TQtDriver::FormShown(TForm& form) {
  QWidget* from = ActiveWindow();
  TFormView& view = Open(form);
  PlaceOver(*view.Window(), form, from);
  ShowInState(*view.Window(), form);
  Activate(*view.Window());
  view.SyncFocus();
  Screenshot(*view.Window(), form.Name());
  if (!options_.AnswerAlone) return;
  form.PostClose();
  ProcessPostedSoon();  // a form left open may have no modal loop after it to close it
}

void TQtDriver::FormHidden(TForm& form) { Drop(form); }

void TQtDriver::ModalStarted(TForm& form) {
  QWidget* from = ActiveWindow();
  TFormView& view = Open(form);
  view.Window()->setWindowModality(Qt::ApplicationModal);
  PlaceOver(*view.Window(), form, from);
  ShowInState(*view.Window(), form);
  Activate(*view.Window());
  view.SyncFocus();
  Screenshot(*view.Window(), form.Name());
}

void TQtDriver::WaitForInput(TForm& form) {
  if (!options_.AnswerAlone) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return;
  }
  // Nobody will answer: the window closes as its close box would close it.
  if (++closeAttempts_[&form] > 2) throw EUiDriverFailure("O formulário " + form.Name() + " não pôde ser fechado");
  form.SetModalResult(mrCancel);
}

void TQtDriver::ModalEnded(TForm& form) { Drop(form); }

TModalResult TQtDriver::MessageBox(const TMessageBoxRequest& request) {
  QMessageBox box(IconOf(request.Type), Q(request.Caption), Q(request.Text), QMessageBox::NoButton, ActiveWindow());
  std::map<QAbstractButton*, TMsgDlgBtn> answers;
  box.setObjectName(QStringLiteral("Mensagem"));
  if (!request.Details.empty()) box.setDetailedText(Q(request.Details));
  const TMsgDlgBtn cautious = CautiousButton(request.Buttons);
  const TMsgDlgBtn chosenDefault = DefaultButtonOf(request);
  for (const TButtonText& b : kButtons) {
    if (!request.Buttons.Contains(b.button)) continue;
    QPushButton* button = box.addButton(QString::fromUtf8(b.text), b.role);
    answers[button] = b.button;
    if (b.button == chosenDefault) box.setDefaultButton(button);
    if (b.button == cautious) box.setEscapeButton(button);
  }
  if (answers.empty()) answers[box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole)] = mbOK;
  if (options_.AnswerAlone) {
    box.show();
    Screenshot(box, "mensagem");
    return ModalResultOf(cautious);
  }
  // At a desk the box is saved once it is on screen.
  QTimer::singleShot(0, &box, [this, &box] { Screenshot(box, "mensagem"); });
  box.exec();
  auto chosen = answers.find(box.clickedButton());
  return ModalResultOf(chosen == answers.end() ? cautious : chosen->second);
}

bool TQtDriver::ExecuteDialog(TCommonDialog& dialog) {
  if (options_.AnswerAlone) return false;
  if (auto* save = dynamic_cast<TSaveDialog*>(&dialog)) return ExecuteFileDialog(*save, true);
  if (auto* open = dynamic_cast<TOpenDialog*>(&dialog)) return ExecuteFileDialog(*open, false);
  if (auto* print = dynamic_cast<TPrintDialog*>(&dialog)) return ExecutePrintDialog(*print);
  return false;
}

void TQtDriver::TimerChanged(TTimer& timer) {
  if (!timer.Running()) {
    timers_.erase(&timer);
    return;
  }
  std::unique_ptr<QTimer>& qtimer = timers_[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    QObject::connect(qtimer.get(), &QTimer::timeout, qtimer.get(),
                     [&timer] { Application->Deliver(&timer, [&timer] { timer.Fire(); }); });
  }
  qtimer->start(static_cast<int>(timer.Interval()));
}

void TQtDriver::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace recv::ui_qt
