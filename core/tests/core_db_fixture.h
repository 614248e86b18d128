#pragma once
// A test's own database, open as the module's "Data_Base".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/database.h"
#include "tests/support/test_database.h"

class CoreDbTest : public testing::Test {
protected:
  void SetUp() override {
    dataBase = std::make_unique<TDatabase>("Data_Base");
    dataBase->Params.SetValue("SERVER NAME", server.conninfo());
    dataBase->Open();
  }
  void TearDown() override {
    dataBase->Close();
    dataBase.reset();
  }

  // Runs SQL as the superuser on its own connection.
  void Exec(const std::string& sql) { server.exec(sql); }
  std::string Scalar(const std::string& sql) { return server.scalar(sql); }

  recv::testing::TestDatabase server;
  std::unique_ptr<TDatabase> dataBase;
};

// A login of its own for one test, member of the application role; dropped at the end.
class LoginDeTeste {
public:
  LoginDeTeste(const recv::testing::TestDatabase& server, const std::string& sufixo)
      : server_(server), nome_(server.name() + "_" + sufixo) {
    server_.exec("DROP ROLE IF EXISTS " + nome_ + "; CREATE ROLE " + nome_ + " LOGIN; GRANT norva_user TO " + nome_);
  }
  ~LoginDeTeste() {
    try {
      server_.exec("DROP OWNED BY " + nome_ + "; DROP ROLE IF EXISTS " + nome_);
    } catch (...) {}
  }
  LoginDeTeste(const LoginDeTeste&) = delete;
  LoginDeTeste& operator=(const LoginDeTeste&) = delete;
  const std::string& nome() const { return nome_; }

private:
  const recv::testing::TestDatabase& server_;
  std::string nome_;
};
