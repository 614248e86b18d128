// The demo's note of each kind (the goods receipt's too) makes its NF-e text file: the
// rows server/demo/905 gives them are complete enough for every record of the kind (the
// texts are written without accents).
#include "printing/U_NFe.h"

#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/os/code_page.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class NFeTiposDemoTest : public testing::Test {
protected:
  NFeTiposDemoTest() {
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    pasta = std::filesystem::temp_directory_path() / ("recv_nfe_demo_" + server.name());
    std::filesystem::create_directories(pasta);
    // The conference print is the goods receipt's business; here only the files count.
    server.exec("UPDATE norva_ven.parametros SET pasta_destino_nfe = '" + pasta.string() +
                "', imprime_danfe_conferencia = 0 WHERE codigo_empresa = 1");
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
  }
  ~NFeTiposDemoTest() override {
    std::error_code ignorado;
    std::filesystem::remove_all(pasta, ignorado);
  }
  // The text of the one file a run of `tipo` on `nota` wrote, in UTF-8.
  std::string Arquivo(std::int64_t nota, const std::string& tipo) {
    for (const auto& e : std::filesystem::directory_iterator(pasta)) std::filesystem::remove(e.path());
    ComponentPtr<TF_NFe> form = MakeComponent<TF_NFe>(nullptr);
    F_NFe = form.get();
    form->Show();
    TNronf nronf;
    nronf[1] = nota;
    ui.ExpectMessageContaining(" gerado com sucesso!");
    form->gerarNFe(nronf, 1, tipo, -1, 1);
    F_NFe = nullptr;
    ui.Verify();
    std::string texto;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) {
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      texto += os::CodePageToUtf8(s.str(), os::TCodePage::Windows1252);
    }
    return texto;
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  std::filesystem::path pasta;
};

struct CasoDemo {
  std::int64_t Nota;
  const char* Tipo;
  std::vector<std::string> Trechos;
};

TEST_F(NFeTiposDemoTest, EachKindsDemoNoteMakesItsFile) {
  const CasoDemo casos[] = {
      {88001, "ES", {"|15230|", "EMBALAGENS PLANALTO INDUSTRIA E COMERCIO LTDA"}},
      {90501,
       "F",
       {"|9051|", "SEBO BOVINO", "AGROPECUARIA VALE DO ARAGUAIA LTDA",
        "Motorista: ANTONIO FERREIRA DOS SANTOS. Nro lacre: L-9981", "RUA DO PORTO", "9051/1"}},
      {90511, "A", {"|9052|", "FRETE DE RETORNO DE EMBALAGENS", "9052/2", "Operacao normal"}},
      {90521, "DE", {"|9053|", "EMBALAGENS PLANALTO", "Devolucao por divergencia de qualidade"}},
      {90531, "EC", {"|9054|", "LEITE CRU REFRIGERADO", "GORDURA", "FAZENDA BOA AGUA"}},
      {90541,
       "FE",
       {"|9055|", "BOI GORDO PARA ABATE", "AGROPECUARIA VALE DO ARAGUAIA LTDA", "NFP n. 1501 e 1502", "GTA 123456"}},
  };
  for (const CasoDemo& c : casos) {
    SCOPED_TRACE(c.Tipo);
    const std::string texto = Arquivo(c.Nota, c.Tipo);
    ASSERT_FALSE(texto.empty());
    for (const std::string& t : c.Trechos) EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
  }
}

}  // namespace
