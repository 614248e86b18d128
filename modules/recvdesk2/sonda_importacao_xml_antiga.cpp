// Test-build probes of the older screens' XML import over the demo rows: the dialog as the
// older list's "&Importa XML" shows it for company 1, and the import forms of the second and
// third generation as the dialog opens them (header loaded). RECV_SONDA_DOCUMENTO=cte takes
// the demo CT-e (3.00 for the third generation, 2.00 for the second) instead of the NF-e;
// RECV_SONDA_CATEGORIA=N types that entry category once the form shows (the items load).
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/config_routines.h"
#include "platform/ui/application.h"
#include "xml_import/U_Dados_XML.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string DocumentoDemo(const std::string& nome) {
  std::ifstream in(std::string(RECV_SOURCE_DIR) + "/xml_import/tests/fixtures/" + nome, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

void MostraImportacao(TForm* (*cria)(const TArgumentosChamada&), const char* nfe, const char* cte) {
  const char* documento = std::getenv("RECV_SONDA_DOCUMENTO");
  const bool ehCte = documento && std::string(documento) == "cte";
  TForm* criado = cria({.Owner = Application,
                        .Empresa = 1,
                        .Tipo = ehCte ? "CTE" : "NFE",
                        .Documento = DocumentoDemo(ehCte ? cte : nfe)});
  auto* f = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(criado);
  if (!f) return;
  // The supplier the dialog finds for the issuer.
  const Variant fornecedor =
      BuscaCampo("NORVA_MAT.FORNECEDOR", "MIN(CODIGO_FORNECEDOR)", "CGC", "", Variant(f->CNPJEmitente));
  f->codigo_fornecedor = fornecedor.IsNull() ? 0 : fornecedor.AsFloat();
  if (const char* categoria = std::getenv("RECV_SONDA_CATEGORIA")) {
    TNotifyEvent mostra = f->OnShow;
    const std::string texto = categoria;
    f->OnShow = [f, mostra, texto](TObject* Sender) {
      mostra(Sender);
      f->edt_CategoriaEntrada->SetText(texto);
      f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada);
    };
  }
  f->ShowModal();
  f->Release();
}

}  // namespace

extern "C" {
RECV_EXPORT void RecvSonda_DadosXmlAntigo(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_Dados_XML> dialogo = MakeComponent<TF_Dados_XML>(nullptr);
    dialogo->ImportaXML(nullptr, 1);
  });
}

RECV_EXPORT void RecvSonda_ImportacaoXmlAntigaV3(void*, bool) {
  ExecutaExportacao(
      [] { MostraImportacao(&CriaImportacaoXmlAntigaV3, "nfe400_quimica_mt.xml", "cte300_transportadora.xml"); });
}

// The third generation's divergence report (its hidden "&Imprimir Divergencias") over the
// demo's divergences of company 1 today, in the preview.
RECV_EXPORT void RecvSonda_RelatorioDivergenciaXmlAntigo(void*, bool) {
  ExecutaExportacao([] {
    TForm* criado = CriaImportacaoXmlAntigaV3(
        {.Owner = Application, .Empresa = 1, .Tipo = "NFE", .Documento = DocumentoDemo("nfe400_quimica_mt.xml")});
    auto* f = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(criado);
    if (!f) return;
    f->B_NovoClick(f->B_Novo);
    f->Release();
  });
}

RECV_EXPORT void RecvSonda_ImportacaoXmlAntigaV2(void*, bool) {
  ExecutaExportacao(
      [] { MostraImportacao(&CriaImportacaoXmlAntigaV2, "nfe310_quimica_mt.xml", "cte200_transportadora.xml"); });
}

// The first generation over the demo NF-e 2.00 (RECV_SONDA_DOCUMENTO=cte: the CT-e 1.04).
RECV_EXPORT void RecvSonda_ImportacaoXmlPrimeiraGeracao(void*, bool) {
  ExecutaExportacao([] {
    MostraImportacao(&CriaImportacaoXmlAntiga<TF_Nota_Entrada_DE_PARA_Produtos>, "nfe200_quimica_mt.xml",
                     "cte104_transportadora.xml");
  });
}
}
