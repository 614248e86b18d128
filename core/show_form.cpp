#include "core/show_form.h"

#include <chrono>
#include <cmath>

#include "core/module_query.h"
#include "platform/db/query.h"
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

// Days since 1899-12-30 of the instant, in UTC.
TDateTime AgoraUtc() {
  const auto desde1970 =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return static_cast<double>(desde1970.count()) / 86400000.0 + 25569;
}

TDateTime AgoraLocal() { return Relogio() ? Relogio()() : AgoraUtc(); }

// The server's instant, in UTC: the server and this computer may keep their clocks in
// different zones (the server's sessions run in America/Sao_Paulo), so their wall clocks
// are not compared.
TDateTime AgoraServidorUtc() {
  auto consulta = NovaConsulta("SELECT CAST(CURRENT_TIMESTAMP AT TIME ZONE 'UTC' AS TIMESTAMP) AGORA FROM DUAL");
  consulta->Open();
  return consulta->Fields(0).AsDateTime();
}

}  // namespace

void DefineRelogioLocal(TRelogioLocal relogio) { Relogio() = relogio; }

void ExibeFormulario(TForm* Form, bool Modal) {
  if (!Modal) {
    Form->Show();
    return;
  }
  ComponentPtr<TForm> form(Form);
  if (std::fabs(AgoraServidorUtc() - AgoraLocal()) > DiferencaMaximaRelogios) {
    MessageDlg("Data/hora do servidor é muito diferente do computador local.", mtWarning, {mbOK});
    return;
  }
  form->ShowModal();
}
