// Test-build probes of the supplier XML import over the demo documents: the form with the
// entry date and a category typed, as the clerk leaves it before "&Importar", and the advance
// picker over the MT supplier's demo advances.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "platform/base/format.h"
#include "platform/ui/application.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include <fstream>
#include <sstream>

namespace {

std::string DocumentoDemo(const char* nome) {
  std::ifstream in(std::string(RECV_SOURCE_DIR) + "/xml_import/tests/fixtures/" + nome, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

// The import of company 1 over a demo document; once shown, the entry date and the category
// are typed.
template <class TImportacao = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>
void ImportaDemo(const char* documento, const char* especie, int categoria, bool Modal) {
  auto* f = NewComponent<TImportacao>(static_cast<TComponent*>(Application));
  f->CodigoEmpresa = 1;
  f->UfEmpresa = "GO";
  f->XMLDocument1.SetXML(DocumentoDemo(documento));
  f->ExecutaWS(especie);
  f->nEspecie = especie;
  f->codigo_fornecedor = 0;
  TNotifyEvent mostra = f->OnShow;
  f->OnShow = [f, mostra, categoria](TObject* Sender) {
    mostra(Sender);
    f->edt_Data->SetText(FormatDateTime("dd/mm/yyyy", Date()));
    f->edt_DataPropertiesEditValueChanged(f->edt_Data);
    f->edt_CategoriaEntrada->SetText(std::to_string(categoria));
    f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada);
  };
  if (Modal) {
    f->ShowModal();
    f->Release();
  } else {
    f->Show();
  }
}

}  // namespace

extern "C" {
RECV_EXPORT void RecvSonda_ImportacaoXmlNFe(void*, bool Modal) {
  ExecutaExportacao([Modal] { ImportaDemo("nfe400_quimica_mt.xml", "NFE", 60001, Modal); });
}

RECV_EXPORT void RecvSonda_ImportacaoXmlCTe(void*, bool Modal) {
  ExecutaExportacao([Modal] { ImportaDemo("cte300_transportadora.xml", "CTE", 60002, Modal); });
}

// The older form over the demo CT-e 2.00 (its three freight components).
RECV_EXPORT void RecvSonda_ImportacaoXmlV2(void*, bool Modal) {
  ExecutaExportacao([Modal] {
    ImportaDemo<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>("cte200_transportadora.xml", "CTE", 60002, Modal);
  });
}

// The picker over the demo NF-e's supplier group, the import loaded behind it.
RECV_EXPORT void RecvSonda_TituloAdiantamentoV3(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> f =
        MakeComponent<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
    f->CodigoEmpresa = 1;
    f->XMLDocument1.SetXML(DocumentoDemo("nfe400_quimica_mt.xml"));
    f->ExecutaWS("NFE");
    f->nEspecie = "NFE";
    f->Q_Titulo_Adiantamento.ParamByName("CGC_FORNECEDOR").SetAsString(f->CNPJEmitente);
    f->Q_Titulo_Adiantamento.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    f->Q_Titulo_Adiantamento.Open();
    f->RxMTitulos.Open();
    ComponentPtr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> picker =
        MakeComponent<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(nullptr);
    picker->rVALOR_TOTAL = 11814.22;
    picker->ShowModal();
  });
}
}
