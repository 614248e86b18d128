// Arbitrary bytes as a supplier's NF-e or CT-e, through the whole import as a clerk takes it:
// bound, checked and loaded into the form, mapped under a demo category with every PARA column
// filled, and saved into a database of its own cloned from the test run's template. Nothing may
// crash; the platform's errors are the only acceptable failures, every box answered by its
// default button and every modal form closed.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/nota_entrada_lista.h"
#include "platform/base/datetime.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "tests/support/test_database.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using TImportacao = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// The clerk who says yes to everything and leaves every other window at once.
class TAtendenteApressado : public TUiDriver {
public:
  void FormShown(TForm&) override {}
  void FormHidden(TForm&) override {}
  void ModalStarted(TForm&) override {}
  void WaitForInput(TForm& form) override { form.SetModalResult(mrCancel); }
  void ModalEnded(TForm&) override {}
  TModalResult MessageBox(const TMessageBoxRequest& request) override {
    return ModalResultOf(DefaultButtonOf(request));
  }
  bool ExecuteDialog(TCommonDialog&) override { return false; }
  void TimerChanged(TTimer&) override {}
  void ProcessEvents() override {}
};

std::string LeArquivo(const std::filesystem::path& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The database with the demo rows and the units the demo materials come in, opened once.
struct TAmbiente {
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  TAtendenteApressado atendente;

  TAmbiente() {
    std::vector<std::filesystem::path> demo;
    for (const auto& f : std::filesystem::directory_iterator(std::string(RECV_SOURCE_DIR) + "/server/demo"))
      demo.push_back(f.path());
    std::sort(demo.begin(), demo.end());
    for (const auto& f : demo) server.exec(LeArquivo(f));
    server.exec(
        "UPDATE norva.config_norva SET inicio_imposto_entrada_auto = NULL, inicio_nova_dev_financeira = NULL;"
        "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
        " SELECT m, u, 1 FROM (VALUES (1401), (1403)) AS a (m), (VALUES ('KG'), ('UN'), ('PAR')) AS b (u)"
        " ON CONFLICT DO NOTHING");
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    Application->SetDriver(&atendente);
    Application->OnException = nullptr;
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  }
};

// Every PARA column the lookup left empty, as the clerk fills them.
void Mapeia(TImportacao& f, bool cte) {
  f.edt_Data->SetDate(Date());
  f.edt_DataEmi->SetDate(Date());
  f.edt_CategoriaEntrada->SetText(cte ? "60002" : "60001");
  f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
  TMemoryData& t = f.RxMemoryData;
  for (t.First(); !t.Eof(); t.Next()) {
    t.Edit();
    for (const auto& [campo, valor] : {std::pair<const char*, const char*>{"ProdutoPara", "1401"},
                                       {"CfopPara", cte ? "1101" : "2102"},
                                       {"IcmsPara", "090"},
                                       {"IpiPara", "049"},
                                       {"CofinsPara", "070"}})
      if (t.FieldByName(campo).AsString().empty()) t.FieldByName(campo).SetAsString(valor);
    if (t.FieldByName("QuantidadeConvertida").IsNull() || t.FieldByName("QuantidadeConvertida").AsFloat() == 0)
      t.FieldByName("QuantidadeConvertida").SetAsFloat(t.FieldByName("ProdutoQtde").AsFloat());
    t.Post();
  }
  // A freight document's notes the company has not entered are dropped, as the clerk does.
  TMemoryData& r = f.RxMemoryDocRelacionados;
  for (r.First(); r.Active() && !r.Eof();)
    if (r.FieldByName("NotaEntradaNaoEncontrada").AsInteger() == 1)
      r.Delete();
    else
      r.Next();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TAmbiente ambiente;
  const std::string documento(reinterpret_cast<const char*>(data), size);
  const bool cte = documento.find("<cteProc") != std::string::npos || documento.find("<CTe") != std::string::npos;
  ModoMultiCTe = false;
  ComponentPtr<TImportacao> form = MakeComponent<TImportacao>(nullptr);
  try {
    form->CodigoEmpresa = 1;
    form->nChaveAcesso = "";
    form->XMLDocument1.SetXML(documento);
    form->ExecutaWS(cte ? "CTE" : "NFE");
    form->nEspecie = cte ? "CTE" : "NFE";
    form->HabilitaDesabilitaImpostoEntradaAutomatico();
    form->CarregaDadosNotaFiscal();
    Mapeia(*form, cte);
    form->B_GravaClick(form.get());
  } catch (const Exception&) {}
  form.reset();
  Application->ProcessMessages();
  return 0;
}
