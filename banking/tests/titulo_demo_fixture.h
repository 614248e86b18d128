#pragma once
// The demo rows loaded into a test's own database, open as "Data_Base", with the payable and
// banking entries registered: the modality form is reached as the clerk reaches it, from a
// title opened through the title list's entry.
#include "banking/entradas_banking.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/entradas_titulos.h"

#include "core/call_registry.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class TituloDemoTest : public testing::Test {
protected:
  TituloDemoTest() {
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    previousHandler = std::exchange(Application->OnException, nullptr);
    RegistraEntradasTitulosPagar();
    RegistraEntradasBanking();
  }
  ~TituloDemoTest() override {
    for (const auto& e : EntradasBanking()) RemoveEntrada(e.Nome);
    for (const auto& e : EntradasTitulosPagar()) RemoveEntrada(e.Nome);
    Application->OnException = std::move(previousHandler);
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;

private:
  TExceptionEvent previousHandler;
};
