#pragma once
// A test's own database with the goods-receipt list's registers and a few notes of two
// companies, open as "Data_Base", and the scripted driver. Notes (key: company, situation,
// days before today): 101 1 A 5, 102 1 D 10, 103 1 V 12, 104 1 F 3, 105 1 C 20, 106 1 R 25,
// 107 2 A 4 (customer return with its own NF-e 901, authorised), 108 1 A 200, 109 1 D 8 with
// its divergences closed, 110 1 L 6.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

class NotaEntradaListaDbTest : public testing::Test {
protected:
  NotaEntradaListaDbTest() {
    server.exec(
        "INSERT INTO norva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'BRASIL');"
        "UPDATE norva_fis.empresa SET cgc = '03.487.152/0001-59', uf = 'GO', id_pais = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, cgc, uf, id_pais)"
        " VALUES (2, 'FILIAL ANÁPOLIS', '03.487.152/0002-30', 'GO', 1);"
        "INSERT INTO norva_mat.estado (uf, fuso_horario) VALUES ('GO', '-03:00');"
        "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (11, 'FORNECEDOR UM', '07621438000136'),"
        " (12, 'CLIENTE DOIS', '38120576462');"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf)"
        " VALUES (21, 11, 'FORNECEDOR UM', '07621438000136', 'GO');"
        "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf)"
        " VALUES (31, 12, 'CLIENTE DOIS', NULL, 'GO');"
        "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,"
        " imprime_nota_devolucao) VALUES (41, 'CONSUMO', 1, 0, 0), (42, 'DEVOLUÇÃO', 1, 1, 1);"
        "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao)"
        " VALUES (901, 2, 'A', 1, 1);"
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
        " codigo_cliente, nota_entrada, serie, especie, sequencial_categoria_entrada, situacao, data_entrada,"
        " valor_total, origem, codigo_indice, id_nota_fiscal, data_baixa_divergencia, devolucao) VALUES"
        " (101, 1, 21, NULL, 5001, '1', 'NFe', 41, 'A', current_date - 5, 100, 'M', 1, NULL, NULL, 0),"
        " (102, 1, 21, NULL, 5002, '1', 'NFe', 41, 'D', current_date - 10, 200, 'M', 1, NULL, NULL, 0),"
        " (103, 1, 21, NULL, 5003, '1', 'NFe', 41, 'V', current_date - 12, 300, 'M', 1, NULL, NULL, 0),"
        " (104, 1, 21, NULL, 5004, '1', 'NFe', 41, 'F', current_date - 3, 400, 'M', 1, NULL, NULL, 0),"
        " (105, 1, 21, NULL, 5005, '1', 'NFe', 41, 'C', current_date - 20, 500, 'M', 1, NULL, NULL, 0),"
        " (106, 1, 21, NULL, 5006, '1', 'NFe', 41, 'R', current_date - 25, 600, 'M', 1, NULL, NULL, 0),"
        " (107, 2, NULL, 31, 5007, '1', 'NFe', 42, 'A', current_date - 4, 700, 'D', 1, 901, NULL, 1),"
        " (108, 1, 21, NULL, 5008, '1', 'NFe', 41, 'A', current_date - 200, 800, 'M', 1, NULL, NULL, 0),"
        " (109, 1, 21, NULL, 5009, '1', 'NFe', 41, 'D', current_date - 8, 900, 'M', 1, NULL, current_date - 1, 0),"
        " (110, 1, 21, NULL, 5010, '1', 'NFe', 41, 'L', current_date - 6, 1000, 'M', 1, NULL, NULL, 0);"
        "INSERT INTO norva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe)"
        " VALUES (1, 1, 1), (2, 0, 2)");
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    previousHandler = std::exchange(Application->OnException, nullptr);
  }
  ~NotaEntradaListaDbTest() override { Application->OnException = std::move(previousHandler); }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;

private:
  TExceptionEvent previousHandler;
};
