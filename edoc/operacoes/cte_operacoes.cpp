// CT-e sending, resolving, cancellation, e-mail, preview and print. Until its kind lands, each operation says the function is not
// available in this version and changes nothing.
#include "edoc/U_eDoc.h"

#include "platform/ui/message_box.h"

void TF_eDoc::enviarCTe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::resolverCTe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::cancelarCTe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::reenviarEmailCTe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::previewCTe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::imprimeCTe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }
