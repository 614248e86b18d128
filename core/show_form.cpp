#include "core/show_form.h"

#include <cmath>

#include "core/session_routines.h"
#include "platform/ui/component.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

namespace {

// Three hours: more than this between the two clocks and dates written by the screens
// would disagree with the server's.
constexpr double DiferencaMaximaRelogios = 0.125;

TRelogioLocal& Relogio() {
  static TRelogioLocal relogio = nullptr;
  return relogio;
}

TDateTime AgoraLocal() { return Relogio() ? Relogio()() : Now(); }

}  // namespace

void DefineRelogioLocal(TRelogioLocal relogio) { Relogio() = relogio; }

void ExibeFormulario(TForm* Form, bool Modal) {
  if (!Modal) {
    Form->Show();
    return;
  }
  ComponentPtr<TForm> form(Form);
  if (std::fabs(DataHoraServidor() - AgoraLocal()) > DiferencaMaximaRelogios) {
    MessageDlg("Data/hora do servidor é muito diferente do computador local.", mtWarning, {mbOK});
    return;
  }
  form->ShowModal();
}
