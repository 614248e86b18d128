// recvdesk2's own probes, in its test build only: the payable title list, which no screen of
// the module shows, shown over the rows of the database.
#include "modules/common/module_abi.h"
#include "modules/common/module_life.h"

#include "core/module_query.h"
#include "core/session_routines.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/query.h"

extern "C" RECV_EXPORT void RecvSonda_TitulosPagar(void*, bool Modal) {
  ExecutaExportacao([Modal] {
    ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    lista->CheckBox3->SetChecked(true);  // open titles, due or not
    if (Modal) {
      lista->ShowModal();
    } else {
      lista.release()->Show();
    }
  });
}

// The payable title detail form on the demo title that fills most tabs (modalities,
// attachment, allocation, occurrences), opened through the unshown list's "Altera" as a note
// form opens it.
extern "C" RECV_EXPORT void RecvSonda_TituloPagarDetalhe(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    lista->Q_Empresa.Open();
    auto chave = NovaConsulta(
        "SELECT NVL(MIN(M.SEQUENCIAL_TITULO_PAGAR), 0) CHAVE FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
        "  JOIN NORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR");
    chave->Open();
    TQuery& q = lista->Q_TituloPagar;
    q.ParamByName("CHAVE").SetAsFloat(chave->FieldByName("CHAVE").AsFloat());
    q.ParamByName("EMPRESA").SetAsFloat(0);
    q.ParamByName("USUARIO").SetAsString(UsuarioBanco());
    for (const char* situacao : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(situacao).SetAsString("S");
    q.Open();
    lista->titulo = true;
    if (!q.IsEmpty()) lista->B_AlteraClick(nullptr);
  });
}
