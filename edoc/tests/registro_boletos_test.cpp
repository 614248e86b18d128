// "Documentos" on an account whose slips are registered at the service (mode "PM"), through the
// banking subsystem as the modules register it, against its stub of the registration service
// on 127.0.0.1: the bank's number issued, the title registered, fetched and printed.
#include "edoc/U_eDoc.h"
#include "edoc/tests/demo_servidor_edoc.h"

#include "banking/U_PlugBoleto.h"
#include "banking/entradas_banking.h"
#include "banking/tests/servico_boletos.h"
#include "core/impressao_boleto_edoc.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

class RegistroBoletosTest : public testing::Test, protected TDemoServidorEDoc {
protected:
  RegistroBoletosTest() {
    // The printer takes the merged slips.
    WriteFile(pasta.Path() / "lp", "#!/bin/sh\necho \"$@\" >> '" + (pasta.Path() / "lp.log").string() + "'\n");
    std::filesystem::permissions(pasta.Path() / "lp", std::filesystem::perms::owner_all);
    RegistraEntradasBanking();
    form = MakeComponent<TF_eDoc>(nullptr);
  }
  ~RegistroBoletosTest() override {
    for (const TEntradaRegistro& e : EntradasBanking()) RemoveEntrada(e.Nome);
    TextoDadosBoletoEDoc.clear();
    IncluiBoletosPlugBoletoEDoc = nullptr;
    ConsultaBoletoPlugBoletoEDoc = nullptr;
    ImprimeBoletosPlugBoletoEDoc = nullptr;
  }
  bool TemLinha(const std::string& texto) const {
    for (const TLinhaLog& l : form->Log.Linhas())
      if (l.Texto == texto) return true;
    return false;
  }

  recv::testing::ScriptedDriver ui;
  TServicoBoletos servico;
  TTestFolder pasta;
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  TScopedEnv temporario{"TMPDIR", pasta.Path().string()};
  TScopedEnv urlApi{VariavelPlugBoletoUrlApi, servico.UrlApi()};
  TScopedEnv urlImpressao{VariavelPlugBoletoUrlImpressao, servico.UrlImpressao()};
  TScopedEnv cnpjSh{VariavelPlugBoletoCnpjSh, "11222333000181"};
  TScopedEnv token{VariavelPlugBoletoTokenSh, "0123456789abcdef0123456789abcdef"};
  TScopedEnv cedente{VariavelPlugBoletoCnpjCedente, "03487152000159"};
  TScopedEnv esperaConsulta{VariavelPlugBoletoEsperaConsulta, "0"};
  TScopedEnv esperaImpressao{VariavelPlugBoletoEsperaImpressao, "0"};
  ComponentPtr<TF_eDoc> form;
};

}  // namespace

// The demo's bank-slip note 86672, its account switched to registration: "Documentos" issues
// the bank's number of its title (the bank's next), registers it at the service, which keeps
// its id on the title, fetches it and prints the merged file; no slip run is made.
TEST_F(RegistroBoletosTest, ModePmRegistersTheNotesTitleAtTheServiceAndPrintsIt) {
  Executa("UPDATE NORVA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 86671");
  Executa("UPDATE NORVA_FIN.BANCO SET NUMERO_BOLETO = 29547120000012340 WHERE CODIGO_BANCO = 1");
  ui.OnForm("F_eDoc")
      .Click("btnDocumentos")
      .Do([&](TForm&) { EXPECT_TRUE(TemLinha("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...")); })
      .Close();
  form->gerenciarNFe(86672);
  ui.Verify();
  auto titulo = Consulta(
      "SELECT NUMERO_TITULO_BANCO, ID_INTEGRACAO_PLUGBOLETO FROM NORVA_FIN.TITULO_RECEBER\n"
      " WHERE SEQUENCIAL_TITULO_RECEBER = 86672");
  EXPECT_EQ(Texto(*titulo, "NUMERO_TITULO_BANCO"), "29547120000012341");
  EXPECT_FALSE(Texto(*titulo, "ID_INTEGRACAO_PLUGBOLETO").empty());
  std::string alvos;
  for (const std::string& a : servico.Alvos()) alvos += a + "\n";
  EXPECT_NE(alvos.find("POST /api/v1/boletos/lote"), std::string::npos) << alvos;
  EXPECT_NE(alvos.find("GET /api/v1/boletos?IdIntegracao="), std::string::npos) << alvos;
  EXPECT_NE(WaitForLines(pasta.Path() / "lp.log").find("PlugBoleto.pdf"), std::string::npos);
  EXPECT_EQ(Texto(*Consulta("SELECT COUNT(*) N FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 86671\n"
                            "   AND ID_INTEGRACAO_PLUGBOLETO IS NOT NULL"),
                  "N"),
            "0")
      << "only the current note's titles";
}
