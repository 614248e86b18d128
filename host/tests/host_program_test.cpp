// The host program, run as a person runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>

#include "host/host_options.h"
#include "tests/support/test_database.h"

namespace {

struct Execucao {
  int codigo;
  std::string saida;  // standard error and output together
};

Execucao Executa(const std::string& argumentos) {
  const std::string comando = std::string(RECV_HOST_PROGRAM) + " " + argumentos + " 2>&1";
  FILE* processo = popen(comando.c_str(), "r");
  std::string saida;
  char bloco[512];
  while (std::size_t n = fread(bloco, 1, sizeof bloco, processo)) saida.append(bloco, n);
  const int estado = pclose(processo);
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, saida};
}

TEST(HostProgram, LoadsTheModuleAndSaysWhenTheScreenIsNotThere) {
  recv::testing::TestDatabase server;
  const struct {
    const char* modulo;
    const char* tela;
  } casos[] = {{"recvdesk2", "Ex_F_Nota_Entrada_Novo"}, {"recvdesk", "Ex_F_NotasEntrada"}};
  for (const auto& caso : casos) {
    const Execucao execucao = Executa(std::string("--module ") + caso.modulo + " --screen " + caso.tela + " --db '" +
                                      server.conninfo() + "'");
    EXPECT_EQ(execucao.codigo, 2) << execucao.saida;
    EXPECT_NE(execucao.saida.find(std::string("a tela ") + caso.tela + " não está disponível no módulo " + caso.modulo),
              std::string::npos)
        << execucao.saida;
    // No hand-over row, password included, outlives the run.
    EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.norva_session"), "0");
  }
}

TEST(HostProgram, RefusesWhatItCannotRun) {
  recv::testing::TestDatabase server;
  const std::string db = " --db '" + server.conninfo() + "'";
  EXPECT_EQ(Executa("--module semnome --screen X" + db).codigo, 1);
  EXPECT_EQ(Executa("--module recvdesk2 --screen X --db 'host=/nenhum dbname=nada'").codigo, 1);
  EXPECT_EQ(Executa("--module recvdesk2").codigo, 64);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.norva_session"), "0");
}

TEST(HostOptions, CommandLine) {
  std::string erro;
  auto opcoes = ParseHostOptions({"--module", "recvdesk", "--screen", "Ex_F_NotasEntrada", "--modeless",
                                  "--db", "dbname=x", "--module-dir", "/m"},
                                 erro);
  ASSERT_TRUE(opcoes) << erro;
  EXPECT_EQ(opcoes->Module, "recvdesk");
  EXPECT_EQ(opcoes->Screen, "Ex_F_NotasEntrada");
  EXPECT_FALSE(opcoes->Modal);
  EXPECT_EQ(opcoes->Conninfo, "dbname=x");
  EXPECT_EQ(ModulePath(*opcoes, "/b/host/host"), "/m/librecvdesk.so");
  opcoes->ModuleDir.clear();
  EXPECT_EQ(ModulePath(*opcoes, "/b/host/host"), "/b/modules/recvdesk/librecvdesk.so");

  for (const auto& errado : std::vector<std::vector<std::string>>{
           {"--module", "recvdesk2"}, {"--screen", "X"}, {"--module", "m", "--screen"}, {"--x"}})
    EXPECT_FALSE(ParseHostOptions(errado, erro)) << errado.back();
}

}  // namespace
