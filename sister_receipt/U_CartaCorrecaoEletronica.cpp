#include "sister_receipt/U_CartaCorrecaoEletronica.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

TF_CartaCorrecaoEletronica::TF_CartaCorrecaoEletronica(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_CartaCorrecaoEletronica");
  SetCaption("Carta de Correção Eletrônica ");
}

void TF_CartaCorrecaoEletronica::gerenciarCCE(int id_nota_fiscal, int& qtdeCCe) {
  // Only an NF-e the authority authorised can be corrected.
  auto nfe = Consulta("SELECT /*PRG# 8994*/ N.SITUACAO FROM NORVA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = :ID",
                      {{"ID", Variant(static_cast<double>(id_nota_fiscal))}});
  if (nfe->IsEmpty() || Texto(*nfe, "SITUACAO") != "A") {
    Application->MessageBox("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!", "Atenção",
                            MB_OK | MB_ICONWARNING);
    Abort();
  }
  MessageDlg(std::string(MensagemFuncaoIndisponivel), mtInformation, {mbOK});
  auto q = Consulta("SELECT /*PRG# 8994*/ COUNT(1) QTDE FROM NORVA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = :ID",
                    {{"ID", Variant(static_cast<double>(id_nota_fiscal))}});
  qtdeCCe = static_cast<int>(Inteiro(*q, "QTDE"));
}
