#include "sister_receipt/U_Consultar_Eventos_NFe.h"

#include "core/call_registry.h"
#include "platform/ui/message_box.h"

TF_Consultar_Eventos_NFe::TF_Consultar_Eventos_NFe(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Consultar_Eventos_NFe");
  SetCaption("Eventos da NF-e");
}

void TF_Consultar_Eventos_NFe::ConsultaEventosNFe(int) {
  MessageDlg(std::string(MensagemFuncaoIndisponivel), mtInformation, {mbOK});
}
