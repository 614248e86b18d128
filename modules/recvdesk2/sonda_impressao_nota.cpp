// Test-build probe of note printing: the unified list over the demo notes, on the note named by
// RECV_SONDA_NOTA (its key; 88001 when unset), runs what RECV_SONDA_IMPRESSAO names:
// "TF_Nota_Entrada_Impressao" (the list's note print: the print-data dialog, then the NF-e text
// file or the layout; the default), "TF_Rel_Nota_Entrada_Unica" (the single-note report
// dialog), "TF_Relatorio_Nota_Entrada_Unica" (that report in the preview, destination company
// RECV_SONDA_EMPRESA, 2 when unset), "TF_Relatorio_Recibo_Nota" (the receipt in the preview),
// "TF_NFe" (the text file) or
// a customer layout's export name ("ex_...": the layout on the list's printer, in the preview);
// "TF_Rel_Nota_Avulsa_Certificado_Inspecao" takes RECV_SONDA_NOTA as the NF-e's ID_NOTA_FISCAL.
#include "modules/common/module_abi.h"
#include "modules/common/module_life.h"

#include "core/call_registry.h"
#include "core/print_exports.h"
#include "core/rotinas_tela.h"
#include "platform/ui/application.h"
#include "printing/U_Relatorio_Nota_Entrada_Unica.h"
#include "printing/U_Relatorio_Recibo_Nota.h"
#include "receipt/U_Nota_Entrada_Novo.h"

#include <cstdlib>
#include <string>

extern "C" RECV_EXPORT void RecvSonda_ImpressaoNota(void*, bool) {
  ExecutaExportacao([] {
    TF_Nota_Entrada_Novo* lista = nullptr;
    Application->CreateForm(lista);
    if (!lista->vAtivaCadNotaEntrada) return;
    lista->Show();
    const char* nota = std::getenv("RECV_SONDA_NOTA");
    const std::string chave = nota ? nota : "88001";
    const char* nome = std::getenv("RECV_SONDA_IMPRESSAO");
    const std::string impressao = nome ? nome : "TF_Nota_Entrada_Impressao";
    const bool naLista = lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(std::atof(chave.c_str())));
    if (impressao.starts_with("ex_")) {
      // A note of another company than the list's is printed all the same, the list's row aside.
      TRDprint& impressora = lista->RDprint;
      impressora.OpcoesPreview.Preview = true;
      ExportacaoImpressao(impressao)(lista, &impressora, std::atof(chave.c_str()));
    } else if (impressao == "TF_Rel_Nota_Avulsa_Certificado_Inspecao") {
      // The certificate dialog of an NF-e, as the document manager opens it.
      auto nfe = Consulta("SELECT CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
                          {{"ID_NOTA_FISCAL", Variant(std::atof(chave.c_str()))}});
      const int empresa = nfe->IsEmpty() ? 0 : static_cast<int>(nfe->FieldByName("CODIGO_EMPRESA").AsFloat());
      ChamaEntrada(impressao, {.Owner = lista, .Empresa = empresa, .ChaveNota = chave, .Modal = true});
    } else if (naLista) {
      if (impressao == "TF_Nota_Entrada_Impressao") {
        lista->b_imprime_notaClick(nullptr);
      } else if (impressao == "TF_Rel_Nota_Entrada_Unica") {
        lista->BtnImprime1Click(nullptr);
      } else if (impressao == "TF_Relatorio_Nota_Entrada_Unica") {
        ComponentPtr<TF_Relatorio_Nota_Entrada_Unica> unica =
            MakeComponent<TF_Relatorio_Nota_Entrada_Unica>(lista, lista->Q_Nota_Entrada);
        const char* empresa = std::getenv("RECV_SONDA_EMPRESA");
        unica->EmpresaDestino = empresa ? empresa : "2";
        unica->Preview();
      } else if (impressao == "TF_Relatorio_Recibo_Nota") {
        ComponentPtr<TF_Relatorio_Recibo_Nota> recibo = MakeComponent<TF_Relatorio_Recibo_Nota>(lista);
        for (TQuery* q : {&recibo->Q_Recibo, &recibo->Q_Ordem_Compra, &recibo->Q_Autorizante, &recibo->Q_Executor}) {
          q->ParamByName("sequencial_nota").SetAsFloat(std::atof(chave.c_str()));
          q->Open();
        }
        recibo->QRLabel22->Caption = "MARIA.RECEPCAO";
        recibo->Preview();
      } else {
        ChamaEntrada(impressao, {.Owner = lista, .ChaveNota = chave, .Tipo = "ES", .Modal = false});
      }
    }
    lista->Release();
    Application->ProcessMessages();
  });
}
