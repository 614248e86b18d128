#include "platform/ui/application.h"

#include <cstdio>
#include <utility>

#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

#include "platform/base/text.h"
#include "platform/report/report_devices.h"

namespace {

// The screen goes last: the application frees its forms, which leave the screen's list.
TScreen screenObject;
TApplication applicationObject;

// A handler that keeps posting (a form that posts its close from its close) must not
// hang the loop.
constexpr int kMaxPostedPerRun = 10000;

}  // namespace

TApplication* const Application = &applicationObject;
TScreen* const Screen = &screenObject;

// The clerk is told where a print sent to "Arquivo PDF" went.
TApplication::TApplication() : TComponent(nullptr) {
  SetPrintFileNotice([](const std::string& arquivo) {
    MessageDlg("Impressão gravada no arquivo " + arquivo + ".", mtInformation, {mbOK});
  });
}

// The forms it owns are freed while the application is still whole: their destruction
// calls back into it (posted actions, the driver, OnDestroy handlers). A form freed here may
// release the dialogs it made without an owner; those frees are run too, or nothing would.
TApplication::~TApplication() {
  RunPostedFrees();
  BeforeDestruction();
  RunPostedFrees();
}

void TApplication::RunPostedFrees() {
  for (std::size_t i = 0; i < posted_.size(); ++i)  // a free may post more
    if (posted_[i].frees && posted_[i].action) std::exchange(posted_[i].action, nullptr)();
}

void TApplication::HandleException(TObject* sender) {
  const auto report = [&](const Exception& e) {
    // With no screen left (the module unloading, forms freed at exit) nobody can be shown
    // the message, and raising here would end the process from a destructor.
    if (!driver_) {
      std::fprintf(stderr, "%s\n", e.Message().c_str());
      return;
    }
    if (OnException)
      OnException(sender, e);
    else
      ShowException(e);
  };
  try {
    throw;
  } catch (const EUiDriverFailure&) {
    throw;
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    report(e);
  } catch (const std::exception& e) {
    report(Exception(e.what()));
  }
}

void TApplication::ShowException(const Exception& e) {
  TMessageBoxRequest request = MessageBoxRequest(e.Message(), title_, MB_OK | MB_ICONSTOP);
  if (const auto* detailed = dynamic_cast<const EDetailedError*>(&e); detailed && !detailed->Details().empty())
    request.Details =
        Abbreviated(detailed->Details() + (request.Details.empty() ? "" : "\n\n" + request.Details), kDetalhesMaximos);
  Driver().MessageBox(request);
}

void TApplication::Post(TComponent* target, std::function<void()> action) {
  posted_.push_back({target, std::move(action), false});
}

void TApplication::PostFree(TComponent* target) {
  posted_.push_back({target, [target] { target->Free(); }, true});
}

void TApplication::CancelPosted(const TComponent* target) {
  for (Posted& posted : posted_)
    if (posted.target == target) posted.action = nullptr;
  std::lock_guard lock(fromThreadsMutex_);
  for (Posted& posted : fromThreads_)
    if (posted.target == target) posted.action = nullptr;
}

void TApplication::PostFromThread(TComponent* target, std::function<void()> action) {
  {
    std::lock_guard lock(fromThreadsMutex_);
    fromThreads_.push_back({target, std::move(action), false});
  }
  if (OnPostedFromThread) OnPostedFromThread();
}

void TApplication::ProcessMessages() {
  {
    std::lock_guard lock(fromThreadsMutex_);
    for (Posted& posted : fromThreads_) posted_.push_back(std::move(posted));
    fromThreads_.clear();
  }
  for (int run = 0; run < kMaxPostedPerRun && !posted_.empty(); ++run) {
    Posted posted = std::move(posted_.front());
    posted_.pop_front();
    if (!posted.action) continue;
    Deliver(const_cast<TComponent*>(posted.target), posted.action);
  }
  if (driver_) driver_->ProcessEvents();
}

int TApplication::MessageBox(std::string_view text, std::string_view caption, unsigned flags,
                             std::string_view details) {
  return Driver().MessageBox(WithDetails(MessageBoxRequest(text, caption, flags), details));
}

TUiDriver& TApplication::Driver() const {
  if (!driver_) throw EUiDriverFailure("Nenhum driver de interface instalado");
  return *driver_;
}

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (OnCursorChange) OnCursorChange(cursor);
}

TForm* TScreen::FindForm(std::string_view name) const {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if (SameText((*it)->Name(), name)) return *it;
  return nullptr;
}
