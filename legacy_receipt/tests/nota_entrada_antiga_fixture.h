/*
 * Fills a test database with registers and notes, connects Data_Base to it and sets aside the
 * application's exception handler for the length of one test. The rows go in before the connection
 * is opened, and a derived test can change them through server before it builds a screen. The
 * destructor gives the handler back, so one test's setup does not reach the next.
 */
#pragma once
// A test's own database with the older list's registers and a few notes of two companies,
// open as "Data_Base", the scripted driver, and the older screens switched on (setting 0).
// Notes (key: company, situation, days before today): 101 1 A 5, 102 1 D 10, 103 1 V 12,
// 104 1 F 3, 105 1 C 20, 106 1 R 25, 107 2 A 4 (customer return with its own NF-e 901),
// 108 1 A 200, 109 1 D 8 with its divergences closed.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

class NotaEntradaAntigaDbTest : public testing::Test {
protected:
  NotaEntradaAntigaDbTest() {
    // Company 1 is updated rather than inserted, so the database must already hold it; an UPDATE
    // that finds no row raises no error. The notes come after the supplier, client, categories and
    // NF-e they name. Their dates count back from current_date, so note 108 is 200 days old on
    // whatever day the tests run.
    server.exec(
        "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0;"
        "INSERT INTO norva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 1058, 'BRASIL'), (2, 598, 'URUGUAI');"
        "UPDATE norva_fis.empresa SET cgc = '03487152000159', uf = 'GO', id_pais = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, cgc, uf, id_pais)"
        " VALUES (2, 'FILIAL MONTEVIDÉU', '03487152000230', 'GO', 2);"
        "INSERT INTO norva_mat.estado (uf, codigo_orgao_sefaz) VALUES ('GO', 52);"
        "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj, ativa) VALUES"
        " (11, 'FORNECEDOR UM', '07621438000136', 1), (12, 'CLIENTE DOIS', '38120576462', 1),"
        " (13, 'TRANSPORTES TRÊS', '05832016000184', 1);"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao)"
        " VALUES (21, 11, 'FORNECEDOR UM', '07621438000136', 'GO', 'A');"
        "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf)"
        " VALUES (31, 12, 'CLIENTE DOIS', NULL, 'GO');"
        "INSERT INTO norva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social)"
        " VALUES (51, 13, 'TRANSPORTES TRÊS');"
        "INSERT INTO norva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)"
        " VALUES (61, '55', 'NF-e', 1), (62, '01', 'NOTA FISCAL', 0), (63, '57', 'CT-e', 1);"
        "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,"
        " imprime_nota_devolucao, utiliza_permissao_usuario, id_modelo_documento_efd)"
        " VALUES (41, 'CONSUMO', 1, 0, 0, 0, 62), (42, 'DEVOLUÇÃO', 1, 1, 1, 0, 61);"
        "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao)"
        " VALUES (901, 2, 'A', 1, 1);"
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
        " codigo_cliente, nota_entrada, serie, especie, sequencial_categoria_entrada, situacao, data_entrada,"
        " valor_total, origem, codigo_indice, id_nota_fiscal, data_baixa_divergencia) VALUES"
        " (101, 1, 21, NULL, 5001, '1', 'NF', 41, 'A', current_date - 5, 100, 'M', 1, NULL, NULL),"
        " (102, 1, 21, NULL, 5002, '1', 'NF', 41, 'D', current_date - 10, 200, 'M', 1, NULL, NULL),"
        " (103, 1, 21, NULL, 5003, '1', 'NF', 41, 'V', current_date - 12, 300, 'M', 1, NULL, NULL),"
        " (104, 1, 21, NULL, 5004, '1', 'NF', 41, 'F', current_date - 3, 400, 'M', 1, NULL, NULL),"
        " (105, 1, 21, NULL, 5005, '1', 'NF', 41, 'C', current_date - 20, 500, 'M', 1, NULL, NULL),"
        " (106, 1, 21, NULL, 5006, '1', 'NF', 41, 'R', current_date - 25, 600, 'M', 1, NULL, NULL),"
        " (107, 2, NULL, 31, 5007, '1', 'NFe', 42, 'A', current_date - 4, 700, 'D', 1, 901, NULL),"
        " (108, 1, 21, NULL, 5008, '1', 'NF', 41, 'A', current_date - 200, 800, 'M', 1, NULL, NULL),"
        " (109, 1, 21, NULL, 5009, '1', 'NF', 41, 'D', current_date - 8, 900, 'M', 1, NULL, current_date - 1);"
        "INSERT INTO norva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, fluxo_entrada)"
        " VALUES (1, 1, 1, 'EN'), (2, 0, 2, NULL)");
    // The connection string must be set before Open, since it is what leads Data_Base to this
    // test's database.
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // std::exchange saves the handler and clears it in one step, so no handler is installed while
    // the test runs.
    previousHandler = std::exchange(Application->OnException, nullptr);
  }
  // Runs after the members of a derived test are destroyed, so a form held there is already gone
  // when the handler returns.
  ~NotaEntradaAntigaDbTest() override { Application->OnException = std::move(previousHandler); }

  // Declared first and therefore destroyed last: ui and dataBase go before the database they work
  // on.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;

private:
  // Holds the handler found at the start, which may be empty, until the destructor moves it back.
  TExceptionEvent previousHandler;
};
