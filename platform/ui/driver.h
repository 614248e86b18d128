#pragma once
// The user's side of the forms. Modal forms, message boxes, common dialogs and timers go
// through the driver that the application holds: the desktop front-end installs one that
// renders real windows, tests install a scripted one.
#include "platform/ui/enum_set.h"
#include "platform/ui/modal_result.h"

#include <stdexcept>
#include <string>

class TForm;
class TCommonDialog;
class TTimer;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbClose };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

TModalResult ModalResultOf(TMsgDlgBtn button);

struct TMessageBoxRequest {
  std::string Text;
  std::string Caption;
  TMsgDlgType Type = mtCustom;
  TMsgDlgButtons Buttons{mbOK};
  // The button that Enter answers, as the call asks for it; mbOK when the call leaves it to
  // the box (then the first of the buttons in the order shown).
  TMsgDlgBtn Default = mbOK;
  // What a long text had past the box's first part (see BoxText), shown folded under
  // "Detalhes"; empty for a text that fits.
  std::string Details = {};
};

// The buttons in the order the boxes show them: Yes, No, OK, Cancel, Abort, Retry, Ignore,
// All, No to all, Yes to all, Close.
TMsgDlgBtn DefaultButtonOf(const TMessageBoxRequest& request);

// The driver cannot go on (a test script broke down). It passes every exception handler
// of the platform, so it ends the test instead of reaching the error window.
class EUiDriverFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TUiDriver {
public:
  virtual ~TUiDriver() = default;

  // A form went on screen without being modal, or left the screen.
  virtual void FormShown(TForm& form) = 0;
  virtual void FormHidden(TForm& form) = 0;

  // ShowModal calls WaitForInput in its loop until the form's ModalResult is set; each
  // call delivers the user's next input to the form (or fails).
  virtual void ModalStarted(TForm& form) = 0;
  virtual void WaitForInput(TForm& form) = 0;
  virtual void ModalEnded(TForm& form) = 0;

  // The button chosen, as a modal result.
  virtual TModalResult MessageBox(const TMessageBoxRequest& request) = 0;
  // False when the user cancels; the dialog's properties carry the choice otherwise.
  virtual bool ExecuteDialog(TCommonDialog& dialog) = 0;

  // A timer was switched on or off, got another interval, or is going away (then it
  // reports itself disabled).
  virtual void TimerChanged(TTimer& timer) = 0;
  // Delivers the events that are due (timers), without waiting.
  virtual void ProcessEvents() = 0;
};
