// MDF-e e-mail, preview and print. Until its kind lands, each operation says the function is not
// available in this version and changes nothing.
#include "edoc/U_eDoc.h"

#include "platform/ui/message_box.h"

void TF_eDoc::reenviarEmailMDFe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::previewMDFe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::imprimeMDFe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }
