// NFS-e preview. Until its kind lands, it says the function is not available in this version and
// changes nothing.
#include "edoc/U_eDoc.h"

#include "platform/ui/message_box.h"

void TF_eDoc::previewNFSe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }
