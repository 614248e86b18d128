/*
 * Two functions build SQL text and a gtest fixture runs the first of them on its own database
 * before a test body starts. SqlImpressao gives the base rows, and SqlNFeConferencia adds NF-e
 * data on top and changes some of those rows, so it has to run second. The functions touch no
 * database themselves, which lets another fixture join their text with its own statements. The
 * fixture ties a folder, the database and the application's exception handler to the life of one
 * test and takes the folder and the handler back at the end.
 */
#pragma once
// A test's own database with what note printing reads of one company: its address, town and
// NF-e parameters, two supplier entities (one whose postal code is not registered), a carrier,
// materials and the goods-receipt note 88001 (two items, ICMS 00, PIS/COFINS 07), open as
// "Data_Base", and the scripted driver. The NF-e folder is a fresh temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

// The rows note printing reads (see ImpressaoDbTest), with `pasta` as the NF-e folder.
inline std::string SqlImpressao(const std::string& pasta) {
  // Rows come before the rows that name them: towns before postal codes, entities before suppliers
  // and carriers, notes before their items. Company 1 is updated, not inserted, so its row must
  // already exist, or the UPDATE changes nothing without an error. The figures of note 88001 agree
  // and should stay so: 10 x 100 = 1000 and 200 x 2.5 = 500 make the total of 1500, and 12% of
  // that is the ICMS of 180, split 120 and 60. Item 2 was received as 200 but checked as 198.
  return "UPDATE norva_fis.empresa SET razao_social = 'FRIGORÍFICO SERRA DOURADA LTDA', nome_fantasia = 'SERRA "
         "DOURADA',"
         " cgc = '03.487.152/0001-59', inscricao_estadual = '10.482.113-7', uf = 'GO', endereco = 'AV. BRASIL',"
         " numero = '1500', bairro = 'SETOR CENTRAL', cep = '75901000', telefone = '(64) 3621-4455'"
         " WHERE codigo_empresa = 1;"
         "INSERT INTO norva_fin.cidade (codigo_cidade, codigo_municipio_ibge, nome, uf) VALUES"
         " (1, 5218805, 'RIO VERDE', 'GO'), (2, 5208707, 'GOIÂNIA', 'GO');"
         "INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('75901000', 1), ('74000000', 2);"
         "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES"
         " (1101, 'COMPRA PARA INDUSTRIALIZAÇÃO'), (1556, 'COMPRA DE MATERIAL DE USO OU CONSUMO')"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, endereco,"
         " numero, bairro, cep, telefone) VALUES"
         " (11, 'AGROPECUÁRIA VALE D''OURO LTDA', 'J', '07621438000136', '10.391.227-4', 'GO',"
         "  'RODOVIA GO-174 KM 12', NULL, 'ZONA RURAL', '74000000', '62 3212-9988'),"
         " (12, 'JOSÉ CARLOS PEREIRA', 'F', '38120576462', NULL, 'GO', 'RUA 10', '45', 'CENTRO', '74999999', NULL),"
         " (13, 'TRANSPORTADORA RIO VERDE LTDA', 'J', '05832016000184', '10.225.630-9', 'GO', NULL, NULL, NULL,"
         "  NULL, NULL);"
         "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES"
         " (21, 11, 'AGROPECUÁRIA VALE D''OURO LTDA', '07621438000136', 'GO'),"
         " (22, 12, 'JOSÉ CARLOS PEREIRA', '38120576462', 'GO');"
         "INSERT INTO norva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc,"
         " inscricao_estadual, endereco, numero, cidade, uf, placa_veiculo, uf_placa) VALUES"
         " (31, 13, 'TRANSPORTADORA RIO VERDE LTDA', '05832016000184', '10.225.630-9', 'RUA DAS PALMEIRAS', '80',"
         "  'Rio Verde', 'GO', 'KDJ-4521', 'GO');"
         "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa)"
         " VALUES (41, 'MATERIAL DE USO E CONSUMO', 1);"
         "INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (61, '2501.00.90');"
         "INSERT INTO norva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES"
         " (501, 'SAL MINERAL', 61), (502, 'ÓLEO DIESEL S10', NULL);"
         "INSERT INTO norva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, versao_xml_nfe,"
         " versao_processo_emissao_nfe, tipo_emissor, imprime_danfe_conferencia, formato_impressao_danfe,"
         " exibe_valor_frete_nfe, exibe_peso_nfe_entrada, casa_decimal_peso_nfe, pasta_destino_nfe, ip_nfe,"
         " porta_nfe) VALUES (1, 1, 2, '4.00', 'NORVA 2.0', 2, 0, 1, 1, 1, 3, '" +
         pasta +
         "',"
         " '127.0.0.1', 8080);"
         "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
         " nota_entrada, serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada,"
         " total_produtos, descontos, despesas_acessorias, frete, valor_total, tipo_frete, peso_liquido, peso_bruto,"
         " especie_volumes, observacoes, origem, codigo_indice) VALUES"
         " (88001, 1, 21, 5001, '1', 'NFe', 41, 'F', '2026-12-10', '2026-12-11', 1500, 0, 0, 0, 1500, 'C', 1234.5,"
         "  1250, 'CAIXA', 'Entrega conferida', 'M', 1),"
         " (88002, 1, 22, 5002, '2', 'NFe', 41, 'F', '2026-12-10', '2026-12-11', 80, 0, 0, 0, 80, 'F', NULL,"
         "  NULL, NULL, NULL, 'M', 1);"
         "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
         " codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado) VALUES"
         " (1, 88001, 1, 1, 1500, 12, 180);"
         "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " codigo_almoxarifado, codigo_natureza_operacao, unidade_entrada, quantidade, quantidade_und, valor_unitario,"
         " valor_total, situacao_tributaria_icms, modalidade_icms, base_calculo_icms, aliquota_icms_nfe,"
         " valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins, quantidade_conferida) VALUES"
         " (1, 88001, 501, 1, 1101, 'SC', 10, 10, 100, 1000, '000', 3, 1000, 12, 120, '07', '07', 10),"
         " (2, 88001, 502, 1, 1556, 'LT', 200, 200, 2.5, 500, '00', 3, 500, 12, 60, '07', '07', 198),"
         " (3, 88002, 501, 1, 1101, 'SC', 1, 1, 80, 80, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1);";
}

// Note 88001 behind its NF-e 7001 (two items, two instalments); 88002 behind 7002 (one item).
inline std::string SqlNFeConferencia() {
  // The link is worked out from the note's key: 88001 gives 7000 + 88001 - 88000 = 7001, and 88002
  // gives 7002. That UPDATE has no WHERE, so it links every note in the table, whether or not an
  // NF-e row with that id exists. Entity 12 moves to a postal code that SqlImpressao registered,
  // while NF-e 7002 keeps 74999999 as its own copy of the address. The two instalments of 750 make
  // up the 1500 of NF-e 7001 and reach it through the outgoing note 99001, not through the receipt
  // note 88001.
  return "UPDATE norva_ven.entidade SET cep = '74000000' WHERE id_entidade = 12;"  // both notes take part
         "UPDATE norva_mat.nota_entrada SET id_nota_fiscal = 7000 + sequencial_nota_entrada - 88000;"
         "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, tipo_documento,"
         " chave_acesso, natureza_operacao, data_emissao, data_saida_entrada, nome_dest, cnpj_cpf_dest,"
         " logradouro_dest, numero_dest, bairro_dest, municipio_dest, uf_dest, cep_dest, base_calculo_icms, valor_icms,"
         " total_produtos, valor_total, modalidade_frete, quantidade_volumes, especie_volumes, peso_bruto,"
         " informacoes_complementares) VALUES"
         " (7001, 1, 5001, '1', 0, '52261203487152000159550010000050011000880015', 'COMPRA PARA INDUSTRIALIZACAO',"
         "  '2026-12-10 08:30', '2026-12-11 10:00', 'AGROPECUARIA VALE D OURO LTDA', '07621438000136',"
         "  'RODOVIA GO-174 KM 12', 'SN', 'ZONA RURAL', 'Goiania', 'GO', '74000000', 1500, 180, 1500, 1500, 0, 210,"
         "  'CAIXA', 1250, 'Entrega conferida'),"
         " (7002, 1, 5002, '2', 0, NULL, 'COMPRA', '2026-12-10', '2026-12-11', 'JOSE CARLOS PEREIRA', '38120576462',"
         "  'RUA 10', '45', 'CENTRO', 'Goiania', 'GO', '74999999', 0, 0, 80, 80, 1, NULL, NULL, NULL, NULL);"
         "INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,"
         " cst_icms, cfop, unidade_medida, quantidade, valor_unitario, total_item, base_calculo_icms, aliquota_icms,"
         " valor_icms) VALUES"
         " (1, 7001, 1, '501', 'SAL MINERAL', '25010090', '000', '1101', 'SC', 10, 100, 1000, 1000, 12, 120),"
         " (2, 7001, 2, '502', 'OLEO DIESEL S10', NULL, '000', '1556', 'LT', 200, 2.5, 500, 500, 12, 60),"
         " (3, 7002, 1, '501', 'SAL MINERAL', '25010090', '040', '1101', 'SC', 1, 80, 80, 0, 0, 0);"
         "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (99001, 7001);"
         "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento, valor) "
         "VALUES"
         " (1, '5001-1', '2027-01-10', 750), (2, '5001-2', '2027-02-10', 750);"
         "INSERT INTO norva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
         " VALUES (1, 99001), (2, 99001);";
}

// gtest builds a new object for each test, so a test may change rows, parameters or files without
// the next one seeing it.
class ImpressaoDbTest : public testing::Test {
protected:
  ImpressaoDbTest() {
    // The folder takes the name of the test's database, so tests running on databases of different
    // names do not write into each other's folder.
    pasta = std::filesystem::temp_directory_path() / ("recv_nfe_" + server.name());
    std::filesystem::create_directories(pasta);
    // The rows go in after the folder has its path, because the path is stored in the company's
    // NF-e parameters.
    server.exec(SqlImpressao(pasta.string()));
    // The connection target is set before Open, which then connects the component to this test's
    // database and not to another one.
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The application has no exception handler while the test runs. This step comes last on
    // purpose of order: a constructor that throws gets no destructor call, so a failure above
    // leaves the old handler where it was.
    previousHandler = std::exchange(Application->OnException, nullptr);
  }
  ~ImpressaoDbTest() override {
    // Application outlives the test, so the handler must go back or later tests in the same
    // process would run without it.
    Application->OnException = std::move(previousHandler);
    std::error_code ignorado;
    // The overload with an error code reports a failed removal there instead of throwing. An
    // exception leaving a destructor would end the whole test program. This body runs before the
    // members are destroyed, so the database is still open here.
    std::filesystem::remove_all(pasta, ignorado);
  }

  // Declared before dataBase, and members are destroyed in reverse order, so the connection
  // component goes before the database it is connected to. Keep this order.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  // Filled in the constructor body, since its name needs server, and also written into the
  // parameters row as the NF-e folder.
  std::filesystem::path pasta;

private:
  // Holds the handler between constructor and destructor; nothing else may take it, as the
  // destructor moves it back.
  TExceptionEvent previousHandler;
};
