#pragma once
// A test's own database open as "Data_Base", the scripted driver, and a small register of
// materials (TST_PESQUISA.MATERIAL) for the search dialogs, the filter builder and the
// listings. Exceptions that leave a handler are shown as plain message boxes unless a test
// installs the error window.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/dataset.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

class DialogsDbTest : public testing::Test {
protected:
  DialogsDbTest() {
    server.exec(
        "CREATE SCHEMA tst_pesquisa;"
        "CREATE TABLE tst_pesquisa.material (codigo numeric PRIMARY KEY, descricao varchar(60),"
        " data_cadastro date, preco numeric(15,2));"
        "INSERT INTO tst_pesquisa.material VALUES"
        " (1, 'PARAFUSO SEXTAVADO', DATE '2024-01-10', 2.50),"
        " (2, 'PORCA D''AGUA', DATE '2024-02-15', 0.40),"
        " (3, 'ARRUELA LISA', DATE '2024-03-20', 0.10),"
        " (12, 'PARAFUSO PHILLIPS', DATE '2024-04-01', 3.00);"
        "GRANT USAGE ON SCHEMA tst_pesquisa TO norva_user;"
        "GRANT ALL ON ALL TABLES IN SCHEMA tst_pesquisa TO norva_user");
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    previousHandler = std::exchange(Application->OnException, nullptr);
  }
  ~DialogsDbTest() override { Application->OnException = std::move(previousHandler); }

  // The values of one column of every row, in the dataset's order, joined by ",".
  static std::string Coluna(TDataSet& dados, const std::string& campo) {
    std::string valores;
    for (dados.First(); !dados.Eof(); dados.Next())
      valores += (valores.empty() ? "" : ",") + dados.FieldByName(campo).AsString();
    return valores;
  }

  // A script step that moves the dataset to the row whose CODIGO is `codigo`.
  static std::function<void(TForm&)> EscolheCodigo(TDataSet& dados, int codigo) {
    return [&dados, codigo](TForm&) { ASSERT_TRUE(dados.Locate("CODIGO", Variant(codigo))) << codigo; };
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;

private:
  TExceptionEvent previousHandler;
};
