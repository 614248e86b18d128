#pragma once
// The application object of a module and the screen: the exception handler (the error
// window hooks OnException), form creation, the message queue (posted closes and
// releases, due timers), message boxes, the driver, the live forms by name and the
// cursor.
#include "platform/ui/component.h"
#include "platform/ui/driver.h"
#include "platform/ui/graphics.h"
#include "platform/ui/message_box.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class TForm;

using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;

class TApplication : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Where an exception that leaves an event handler ends: nothing for EAbort, OnException
  // when set, a message box with the message otherwise. Call it inside a catch block.
  TExceptionEvent OnException;
  void HandleException(TObject* sender);
  void ShowException(const Exception& e);

  // Creates a form owned by the application and keeps it in `reference`.
  template <class T>
  void CreateForm(T*& reference) {
    reference = NewComponent<T>(this);
  }

  // Runs what was posted (closes, releases), then the events that are due (timers).
  void ProcessMessages();
  // `action` runs on the next ProcessMessages, unless `target` is destroyed first.
  void Post(TComponent* target, std::function<void()> action);
  // `target` is freed on the next ProcessMessages, or when the application goes, whichever
  // comes first (a form released just before the program ends is still freed).
  void PostFree(TComponent* target);
  void CancelPosted(const TComponent* target);
  // From any thread: `action` runs on the user-interface thread at the next ProcessMessages.
  // OnPostedFromThread (set by the front-end, called on the posting thread) wakes that thread.
  void PostFromThread(TComponent* target, std::function<void()> action);
  std::function<void()> OnPostedFromThread;

  // `details`, when given, folded under the box's "Detalhes" (see WithDetails).
  int MessageBox(std::string_view text, std::string_view caption, unsigned flags = MB_OK,
                 std::string_view details = {});

  // The driver in use. EUiDriverFailure when there is none, since nothing can be shown.
  TUiDriver& Driver() const;
  bool HasDriver() const { return driver_ != nullptr; }
  void SetDriver(TUiDriver* driver) { driver_ = driver; }

  // Runs one user input (a click, a key) as the message loop does: an exception raised
  // by the handlers goes to HandleException with `sender`.
  template <class F>
  void Deliver(TObject* sender, F&& input) {
    try {
      input();
    } catch (...) {
      HandleException(sender);
    }
  }

private:
  void RunPostedFrees();

  struct Posted {
    const TComponent* target;
    std::function<void()> action;
    bool frees = false;  // PostFree
  };
  std::string title_;
  std::deque<Posted> posted_;
  std::mutex fromThreadsMutex_;
  std::deque<Posted> fromThreads_;
  TUiDriver* driver_ = nullptr;
};

class TScreen {
public:
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // Told of every cursor change (the front-end shows it).
  std::function<void(TCursor)> OnCursorChange;

  // The work area of the screen the forms show on; the front-end keeps it current.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  int FormCount() const { return static_cast<int>(forms_.size()); }
  TForm* Forms(int index) const { return forms_.at(index); }
  // The live form of that name (ignoring case), the most recently created first; nullptr
  // when none. Dialogs find their caller's form this way.
  TForm* FindForm(std::string_view name) const;

private:
  friend class TForm;
  void AddForm(TForm* form) { forms_.push_back(form); }
  void RemoveForm(TForm* form) { std::erase(forms_, form); }

  TCursor cursor_ = crDefault;
  int width_ = 1366;
  int height_ = 768;
  std::vector<TForm*> forms_;
};

extern TApplication* const Application;
extern TScreen* const Screen;

// The hourglass for the time of a scope; the cursor before it comes back afterwards.
class THourGlass {
public:
  THourGlass() : previous_(Screen->Cursor()) { Screen->SetCursor(crHourGlass); }
  ~THourGlass() { Screen->SetCursor(previous_); }
  THourGlass(const THourGlass&) = delete;
  THourGlass& operator=(const THourGlass&) = delete;

private:
  TCursor previous_;
};
