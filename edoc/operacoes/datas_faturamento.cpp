// The billing-date control of send, resolve and cancel. Until its kind lands, each operation says the function is not
// available in this version and changes nothing.
#include "edoc/U_eDoc.h"

#include "platform/base/exceptions.h"
#include "platform/ui/message_box.h"

void TF_eDoc::validarDatasFaturamento() {
  // Runs only when the caller turned the control on (vParametroDataFaturamento 1).
  if (vParametroDataFaturamento != 1) return;
  MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK});
  throw EAbort();
}
