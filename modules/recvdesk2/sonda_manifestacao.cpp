// Test-build probes of the list's other XML screens over the demo rows: the import dialog of
// company 1, the manifestation dialog over two intake keys, the history of the packaging
// supplier's NF-e (every event code) and the export over the last 60 days, rows ticked.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/call_registry.h"
#include "core/session_routines.h"
#include "xml_import/U_Dados_XML_Novo.h"
#include "xml_import/U_Nota_Entrada_ExportarXml.h"

#include <cmath>

extern "C" {
RECV_EXPORT void RecvSonda_DadosXml(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_Dados_XML_Novo> dialogo = MakeComponent<TF_Dados_XML_Novo>(nullptr);
    dialogo->ImportaXML(nullptr, 1);
  });
}

RECV_EXPORT void RecvSonda_ManifestacaoMde(void*, bool) {
  ExecutaExportacao([] {
    TForm* dialogo =
        ChamaEntrada("TF_Notas_Destinadas_Mde", {.Empresa = 1,
                                                 .Tipo = "NFE",
                                                 .Documento = "52261207621438000136550010000482111104810019\r\n"
                                                              "52261211209347000165550020000093771220173403"});
    if (dialogo) dialogo->Free();
  });
}

RECV_EXPORT void RecvSonda_HistoricoManifesto(void*, bool) {
  ExecutaExportacao([] {
    ChamaEntrada("TF_HistoricoManifesto",
                 {.Empresa = 1, .ChaveNota = "52261211209347000165550020000093771220173403", .Tipo = "NFe"});
  });
}

RECV_EXPORT void RecvSonda_ExportarXml(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_Nota_Entrada_ExportarXml> f = MakeComponent<TF_Nota_Entrada_ExportarXml>(nullptr);
    f->EmpresaLista = 1;
    const TDateTime hoje = std::floor(DataHoraServidor());
    f->DataInicialEd->SetDate(hoje - 60);
    f->DataFinalEd->SetDate(hoje);
    f->AtualizaDados();
    f->b_SelecionarTodosClick(nullptr);
    f->ShowModal();
  });
}
}
