/*
 * Gives each test a seeded database and the means to add titles, grants and an employee row to it.
 * The constructor connects the application's database object to the test server, sets the
 * application's exception handler aside and inserts the base rows. Tests then call the helpers,
 * which write straight to the server under the login kept in usuario. The destructor puts the
 * handler back, so one test does not affect the next.
 */
#pragma once
// A test's own database open as "Data_Base" with the scripted driver, and a small set of
// payable titles: supplier 10 (active), species DUP (1) and TIT (2) granted to the module's
// login and NF (3) granted to nobody, company 1 in reais, a note 50 of 3000.50.
#include <gtest/gtest.h>

#include <string>

#include "core/session_routines.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

class TituloPagarDbTest : public testing::Test {
protected:
  TituloPagarDbTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The exchange empties the handler and keeps the old one in a single step for the destructor
    // to restore.
    previousHandler = std::exchange(Application->OnException, nullptr);
    // The login must be known before the first Concede, which writes it into its SQL.
    usuario = UsuarioBanco();
    // The UPDATE has no WHERE and runs before company 2 is added, so it reaches only the companies
    // already present. Note 50 says 'NF' itself, while its category 5 points to species 2, TIT.
    server.exec(R"SQL(
      INSERT INTO norva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$'), (2, 'DÓLAR', 'US$');
      UPDATE norva_fis.empresa SET codigo_indice = 1;
      INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (2, 'FILIAL', 1);
      INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao)
      VALUES (10, 'FRIGORIFICO BOM BOI', 'BOM BOI', 'A'), (11, 'EMBALAGENS SUL', 'SUL', 'A');
      INSERT INTO norva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
      VALUES (1, 'DUP', 'DUPLICATA'), (2, 'TIT', 'TÍTULO'), (3, 'NF', 'NOTA FISCAL');
      INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, sequencial_especie_titulo) VALUES (5, 2);
      INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, valor_total,
             nota_entrada, especie, sequencial_categoria_entrada, data_entrada)
      VALUES (50, 1, 10, 3000.50, 4711, 'NF', 5, current_date);
    )SQL");
    Concede(1);
    Concede(2);
  }
  ~TituloPagarDbTest() override { Application->OnException = std::move(previousHandler); }

  void Concede(int especie) {
    server.exec("INSERT INTO norva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (" +
                std::to_string(especie) + ", '" + usuario + "')");
  }
  // The login's employee row; visualiza "" = none, "NULL" = empty column.
  void Funcionario(const std::string& visualiza) {
    // Old rows go first, so the helper can be called again and leaves at most one employee. The
    // value enters the SQL without quotes, which is why "NULL" works as well as "1".
    server.exec("DELETE FROM norva_rh.funcionario");
    if (visualiza.empty()) return;
    server.exec(
        "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar)"
        " VALUES (1, 'TESTE', '" +
        usuario + "', " + visualiza + ")");
  }
  // A stored title: key, number, due date in days from today, settled days from today (or
  // none), value, species, creator, company.
  void Titulo(int chave, const std::string& numero, int vence, const char* baixa = nullptr, double valor = 100,
              int especie = 1, const std::string& criador = "", int empresa = 1, const std::string& origem = "D") {
    // Day offsets may be negative, as "current_date + -3" is valid SQL. The text in baixa is
    // appended as it stands, and a null pointer leaves the title unsettled. An empty criador means
    // the login itself.
    server.exec(
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
        " codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento,"
        " data_vencimento_original, data_baixa, valor, codigo_indice, usuario_criacao, situacao_aprovacao,"
        " numero_titulo_banco) VALUES (" +
        std::to_string(chave) + ", " + std::to_string(empresa) + ", " + std::to_string(empresa) + ", 10, '" + numero +
        "', " + std::to_string(especie) + ", '" + origem + "', current_date - 30, current_date + " +
        std::to_string(vence) + ", current_date + " + std::to_string(vence) + ", " +
        (baixa ? std::string("current_date + ") + baixa : std::string("NULL")) + ", " + std::to_string(valor) +
        ", 1, '" + (criador.empty() ? usuario : criador) + "', 'N', '.')");
  }

  // Declared before dataBase so that it is built first and destroyed last, after the connection
  // that uses it.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  std::string usuario;

private:
  TExceptionEvent previousHandler;
};
