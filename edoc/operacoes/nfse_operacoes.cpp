// NFS-e sending and e-mail. Until its kind lands, each operation says the function is not
// available in this version and changes nothing.
#include "edoc/U_eDoc.h"

#include "platform/ui/message_box.h"

void TF_eDoc::enviarNFSe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::reenviarEmailNFSe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }
