#pragma once
// One receivable title of Bradesco ready for a slip: company, customer with its city, the
// collection species and portfolio, the account with its counter, the note and order it
// belongs to, and recording "lp" and "xdg-open" first on the path. A run over the title (key
// 10) fills the dialog's slip object; banks without a slip layout stop right after the fill.
#include "banking/U_EdocImpressaoBoleto.h"

#include "core/clausula_in.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

class BoletoFixture : public testing::Test {
protected:
  BoletoFixture() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    server.exec(
        "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cidade, uf, cep,"
        " email_financeiro) VALUES (1, 'FRIGORÍFICO MODELO LTDA', '12.345.678/0001-90', 'RODOVIA BR 364', 'KM 5',"
        " 'DISTRITO INDUSTRIAL', 'CUIABÁ', 'MT', '78098000', 'financeiro@modelo.com.br') ON CONFLICT (codigo_empresa)"
        " DO UPDATE SET razao_social = excluded.razao_social, cgc = excluded.cgc, endereco = excluded.endereco,"
        " numero = excluded.numero, bairro = excluded.bairro, cidade = excluded.cidade, uf = excluded.uf,"
        " cep = excluded.cep, email_financeiro = excluded.email_financeiro;"
        "INSERT INTO norva_fin.cidade (codigo_cidade, nome, uf) VALUES (1, 'CUIABÁ', 'MT');"
        "INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('78005000', 1);"
        "INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cep)"
        " VALUES (2001, 'CLIENTE S.A.', '98765432000110', 'J', 'RUA A', '10', 'CENTRO', '78005-000');"
        "INSERT INTO norva_fin.carteira (id_carteira, codigo_carteira, especie_boleto, dias_protesto)"
        " VALUES (1, '09', 'DM', 5);"
        "INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, tipo, id_carteira, multa) VALUES (1, 'CO', 1, 2);"
        "INSERT INTO norva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto) VALUES (237, 'BRADESCO', 'C');"
        "INSERT INTO norva_fin.agencia (codigo_banco, codigo_agencia, digito_agencia) VALUES (237, '3381', '5');"
        "INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia,"
        " numero_conta, digito_conta, nome, codigo_cedente, numero_boleto)"
        " VALUES (71, 1, 237, '3381', '0012345', '0', 'COBRANÇA MODELO', '1234567', 4216);"
        "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, codigo_banco,"
        " sequencial_conta_corrente, numero_titulo, valor, data_emissao, data_vencimento, id_especie_cobranca, "
        "desconto,"
        " data_desconto, mora_diaria, multa, situacao_aprovacao, codigo_representante)"
        " VALUES (9001, 1, 2001, 237, 71, '4711-1', 1000, DATE '2025-03-01', DATE '2025-03-10', 1, 1.5,"
        " DATE '2025-03-05', 0.5, 2, 'A', 34);"
        "INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_representante) VALUES (701, 88101, 33);"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida) VALUES (501, 701, "
        "4711);"
        "INSERT INTO norva_fin.relacionamento_titulo_receber VALUES (9001, 501, 701);"
        "INSERT INTO norva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;");
    LimpaClausulaIn(10);
    InsereClausulaIn(10, Variant(9001.0));
    for (const char* programa : {"lp", "xdg-open"}) {
      const auto script = pasta / programa;
      WriteFile(script, std::string("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '") +
                            (pasta / (std::string(programa) + ".log")).string() + "'\n");
      std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
  }
  // Moves the title and its account to another bank.
  void Banco(int codigo) {
    const std::string c = std::to_string(codigo);
    server.exec("INSERT INTO norva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto) VALUES (" + c + ", 'BANCO " +
                c +
                "', 'C') ON CONFLICT DO NOTHING;"
                "UPDATE norva_fin.conta_corrente SET codigo_banco = " +
                c +
                " WHERE sequencial_conta_corrente = 71;"
                "UPDATE norva_fin.titulo_receber SET codigo_banco = " +
                c + " WHERE sequencial_titulo_receber = 9001");
  }
  // A new dialog (it reads the billing, mora and fine methods when created) runs the title.
  TgbTitulo& Preenche(int opcao = 0) {
    boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
    return Executa(opcao);
  }
  // Runs the title again on the same dialog.
  TgbTitulo& Executa(int opcao = 0) {
    try {
      boletos->GerarBoleto("M", "I", opcao, EncodeDate(2025, 3, 20), "", true, false, true);
    } catch (const Exception& e) {
      if (std::string(e.what()).find("Leiaute de boleto não disponível") == std::string::npos) throw;
    }
    return boletos->gbBoleto;
  }
  std::string Log(const std::string& programa) {
    const auto log = pasta / (programa + ".log");
    for (int i = 0; i < 300 && !std::filesystem::exists(log); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(log) ? ReadFile(log) : std::string();
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TTestFolder pasta;
  TScopedEnv temporario{"TMPDIR", pasta.Path().string()};
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  ComponentPtr<TF_eDocImpressaoBoleto> boletos;
};
