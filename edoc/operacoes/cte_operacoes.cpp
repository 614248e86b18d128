// CT-e sending, resolving and print. Sending and resolving run on the marked CT-e (the
// cancellation is operacoes/cte_cancelamento.cpp, e-mail and preview cte_documentos.cpp); the
// print still to come says the function is not available in this version and changes nothing.
#include "edoc/U_eDoc.h"

#include "platform/ui/message_box.h"

void TF_eDoc::enviarCTe() { enviarSelecaoCTe(*selecionarCTe()); }

void TF_eDoc::resolverCTe() { resolverSelecaoCTe(*selecionarCTe()); }

void TF_eDoc::imprimeCTe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }
