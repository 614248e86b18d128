#pragma once
// A test's own database open as "Data_Base", the scripted driver, and the table of the
// example forms (TST.OCORRENCIA, keys from TST.SQ_OCORRENCIA). Exceptions that leave a
// handler are shown as plain message boxes, so the tests expect their text.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

class BaseFormsDbTest : public testing::Test {
protected:
  BaseFormsDbTest() {
    server.exec(
        "CREATE SCHEMA tst; CREATE SEQUENCE tst.sq_ocorrencia;"
        "CREATE TABLE tst.ocorrencia (codigo numeric PRIMARY KEY, descricao varchar(40) NOT NULL,"
        " valor numeric(15,2));"
        "CREATE UNIQUE INDEX uk_ocorrencia_descricao ON tst.ocorrencia (descricao);"
        "GRANT USAGE ON SCHEMA tst TO norva_user; GRANT ALL ON ALL TABLES IN SCHEMA tst TO norva_user;"
        "GRANT ALL ON ALL SEQUENCES IN SCHEMA tst TO norva_user");
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    previousHandler = std::exchange(Application->OnException, nullptr);
  }
  ~BaseFormsDbTest() override { Application->OnException = std::move(previousHandler); }

  // The rights of the test's login ("1" = denied), as its employee row gives them.
  void Direitos(int noInsert, int noUpdate, int noDelete) {
    server.exec(
        "DELETE FROM norva_rh.funcionario WHERE upper(username) = upper(session_user::text);"
        "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, no_insert, no_update, no_delete)"
        " SELECT coalesce(max(codigo_funcionario), 0) + 1, 'TESTE', upper(session_user::text), " +
        std::to_string(noInsert) + ", " + std::to_string(noUpdate) + ", " + std::to_string(noDelete) +
        " FROM norva_rh.funcionario");
  }
  // "codigo:descricao:valor" of every row, by key.
  std::string Rows() {
    return server.scalar(
        "SELECT coalesce(string_agg(codigo || ':' || descricao || ':' || coalesce(valor::text, ''), ',' ORDER BY "
        "codigo), '')"
        " FROM tst.ocorrencia");
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;

private:
  TExceptionEvent previousHandler;
};
