#pragma once
// A test's own database open as "Data_Base" and a stub of the outside API on 127.0.0.1 that
// records what it receives and answers as the test says.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "integrations/tests/stub_api.h"
#include "platform/db/database.h"
#include "platform/net/rest_client.h"
#include "tests/support/test_database.h"

class IntegracaoTest : public testing::Test {
protected:
  void SetUp() override {
    dataBase = std::make_unique<TDatabase>("Data_Base");
    dataBase->Params.SetValue("SERVER NAME", server.conninfo());
    dataBase->Open();
  }
  void TearDown() override {
    if (dataBase->InTransaction()) dataBase->Rollback();
    dataBase->Close();
    dataBase.reset();
  }

  void Exec(const std::string& sql) { server.exec(sql); }
  std::string Scalar(const std::string& sql) { return server.scalar(sql); }
  int Linhas(const std::string& where = "TRUE") {
    return std::stoi(Scalar("SELECT COUNT(*) FROM norva_mat.integracao_log WHERE " + where));
  }

  // The webhook API with its resource; the password is the marker tests look for.
  void ConfiguraWebhook(const std::string& url, const std::string& nome = "ZentrovaWebhooks") {
    Exec("INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (1, '" + nome +
         "', '" + url + "', ' integra ', ' " + kSenha +
         " ');"
         "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
         "stored_procedure)"
         " VALUES (1, 1, 'Reclassificacao', 'webhooks/reclassificacao')");
  }

  static constexpr const char* kSenha = "Senh4SecretaDoWebhook";
  recv::testing::TestDatabase server;
  std::unique_ptr<TDatabase> dataBase;
  TStubApi api;
};
