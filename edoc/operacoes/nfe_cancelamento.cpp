// NF-e cancellation, e-mail, XML export and the imported document. Until its kind lands, each operation says the function is not
// available in this version and changes nothing.
#include "edoc/U_eDoc.h"

#include "platform/ui/message_box.h"

void TF_eDoc::gerenciaCancelamentoNFe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::reenviarEmailNFe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::gerenciaExportacao() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::operacaoDocumentoImportado() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }
