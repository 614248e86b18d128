// The NF-e text file of the note kinds other than the goods receipt of supplies: one note of
// each kind, its block byte for byte against the record layout.
#include "printing/tests/nfe_fixture.h"

#include "platform/os/code_page.h"

namespace {

class NFeTiposTest : public NFeDbTest {
protected:
  // The file of one run of `tipo` on `nota`, with its success box.
  std::string Arquivo(std::int64_t nota, const std::string& tipo) {
    ui.ExpectMessageContaining(" gerado com sucesso!");
    Gera({nota}, tipo);
    ui.Verify();
    const auto arquivos = Arquivos();
    EXPECT_EQ(arquivos.size(), 1u);
    return arquivos.empty() ? std::string() : Le(arquivos[0]);
  }
  std::string Chave(std::int64_t nota, const char* tipo) {
    return server.scalar("SELECT norva_mat.chave_acesso_nfe(" + std::to_string(nota) + ", '" + tipo + "')");
  }
  // Note 88010, the customer's return 81 of 30 kg of product 1001 against the customer's sale
  // 4501, carried by carrier 32, which has no tax id.
  static std::string DevolucaoCliente() {
    return "INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, endereco,"
           " numero, bairro, cep, telefone) VALUES (14, 'MERCADO BOM PREÇO LTDA', 'J', '11222333000181',"
           " '10.555.666-7', 'GO', 'RUA 7', '100', 'CENTRO', '74000000', '(62) 3200-1100');"
           "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf)"
           " VALUES (71, 14, 'MERCADO BOM PREÇO LTDA', '11222333000181', 'GO');"
           "INSERT INTO norva_ven.transportadora (sequencial_transportadora, razao_social, cidade, uf)"
           " VALUES (32, 'FRETE PRÓPRIO', 'Goiania', 'GO');"
           "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento,"
           " codigo_unidade_peso, id_classificacao_fiscal) VALUES (91, '1001', 'CARNE', 'CARNE BOVINA RESFRIADA', "
           "'KG', 61);"
           "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_cliente, nota_entrada,"
           " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos, "
           "descontos,"
           " despesas_acessorias, frete, valor_total, tipo_frete, peso_liquido, peso_bruto, especie_volumes, "
           "observacoes,"
           " observacoes_adicionais, origem, codigo_indice) VALUES (88010, 1, 71, 6001, '1', 'NFe', 41, 'F', "
           "'2026-12-12',"
           " '2026-12-12', 300, 0, 0, 0, 300, 'F', 30, 31, 'CAIXA', 'Devolução parcial', 'Produto avariado', 'M', 1);"
           "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
           " codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado)"
           " VALUES (2, 88010, 1, 1, 300, 12, 36);"
           "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao)"
           " VALUES (1202, 'DEVOLUÇÃO DE VENDA DE MERCADORIA') ON CONFLICT DO NOTHING;"
           "INSERT INTO norva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada,"
           " sequencial_transportadora) VALUES (81, 88010, 32);"
           "INSERT INTO norva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente,"
           " sequencial_produto, codigo_natureza_operacao, quantidade, peso, valor_unitario, situacao_tributaria_icms,"
           " base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins)"
           " VALUES (1, 81, 91, 1202, 2, 30, 10, '000', 300, 12, 36, '07', '07');"
           "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_cliente, codigo_empresa,"
           " data_emissao) VALUES (99010, 4501, '1', 71, 1, '2026-11-20');"
           "INSERT INTO norva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,"
           " sequencial_nota_saida) VALUES (1, 81, 99010);";
  }
  // Note 88020, member José's milk delivery of the day from his cooperative property 95: 1498.6
  // litres of chilled raw milk with 45.3 of fat paid on top; the bonus component does not print
  // and a fat line without quantity neither.
  static std::string LeiteCooperado() {
    return "UPDATE norva_ven.entidade SET cep = '74000000' WHERE id_entidade = 12;"
           "INSERT INTO norva_coop.propriedade_rural (id_propriedade_rural, id_entidade, endereco, bairro, cep,"
           " telefone, inscricao_estadual, uf) VALUES (95, 12, 'FAZENDA BOA ÁGUA', 'ZONA RURAL', '75901000',"
           " '(64) 3622-1188', '11.223.344-5', 'GO');"
           "INSERT INTO norva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (62, '0401.10.10');"
           "INSERT INTO norva_coop.tipo_leite (id_tipo_leite, descricao, id_classificacao_fiscal, imprime_nota) VALUES"
           " (1, 'LEITE CRU REFRIGERADO', 62, 1), (2, 'GORDURA', 62, 1), (3, 'BONIFICAÇÃO CCS', NULL, 0);"
           "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
           "nota_entrada,"
           " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
           " descontos, despesas_acessorias, frete, valor_total, tipo_frete, observacoes, origem, codigo_indice,"
           " id_propriedade_rural) VALUES (88020, 1, 22, 7020, '1', 'NFe', 41, 'F', '2026-12-15', '2026-12-15',"
           " 3245.35, 0, 0, 0, 3245.35, 'C', 'Coleta de 01 a 15/12', 'M', 1, 95);"
           "INSERT INTO norva_coop.recepcao_leite (id_recepcao_leite, sequencial_nota_entrada, id_tipo_leite,"
           " codigo_natureza_operacao, quantidade, quantidade_convertida, valor_unitario)"
           " VALUES (1, 88020, 1, 1101, 1500, 1498.6, 2.15);"
           "INSERT INTO norva_coop.recepcao_leite_componente (id_recepcao_leite_componente, id_recepcao_leite,"
           " id_tipo_leite, quantidade_convertida, valor_unitario) VALUES"
           " (1, 1, 2, 45.3, 0.5), (2, 1, 3, 10, 0.1), (3, 1, 2, 0, 0.5);";
  }
  // Outgoing note 99020 (number 3020), the return 41 to supplier 21 of two fat steers that came
  // in on note 88001 (whose access key is stored) and of 5 bags of mineral salt from note 88002
  // (no key), carried by carrier 31 on the company's freight.
  static std::string DevolucaoFornecedor() {
    return "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES"
           " (5201, 'DEV. COMPRA INDUSTRIALIZAÇÃO'), (5202, 'DEV. COMPRA COMERCIALIZAÇÃO') ON CONFLICT DO NOTHING;"
           "INSERT INTO norva_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (71, 'BOI GORDO', 'M');"
           "UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = '52261207621438000136550010000050011000880019'"
           " WHERE sequencial_nota_entrada = 88001;"
           "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa,"
           " codigo_fornecedor, data_emissao, data_saida, total_produtos, descontos, despesas_acessorias, frete,"
           " valor_total, peso_liquido, peso_bruto, observacoes_corpo, observacoes_adicionais) VALUES"
           " (99020, 3020, '1', 1, 21, '2026-12-16', '2026-12-16', 1150, 0, 0, 0, 1150, 1030.25, 1052,"
           " 'Devolução por divergência de qualidade', 'Laudo 77/2026');"
           "INSERT INTO norva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_natureza_operacao,"
           " tipo_frete, sequencial_transportadora, quantidade_volumes, especie_volumes)"
           " VALUES (41, 99020, 5201, 'C', 31, 7, 'DIVERSOS');"
           "INSERT INTO norva_mat.entrada_nota_devolucao (sequencial_nota_entrada, id_nota_devolucao) VALUES"
           " (88001, 41), (88002, 41);"
           "INSERT INTO norva_pec.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao,"
           " sequencial_nota_entrada, id_especie_gado, ncm, quantidade, valor_unitario, valor_total,"
           " situacao_tributaria_icms, situacao_tributaria_pis, situacao_tributaria_cofins)"
           " VALUES (1, 41, 88001, 71, '0102.29.90', 2, 300, 600, '040', '08', '08');"
           "INSERT INTO norva_mat.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, codigo_material,"
           " quantidade_digitada, valor_unitario, valor_total, situacao_tributaria_icms, modalidade_icms,"
           " base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_pis, base_calculo_pis,"
           " aliquota_percentual_pis, valor_pis_nfe, situacao_tributaria_cofins, base_calculo_cofins,"
           " aliquota_percentual_cofins, valor_cofins_nfe)"
           " VALUES (1, 41, 501, 5, 110, 550, '000', 3, 550, 12, 66, '01', 550, 1.65, 9.08, '01', 550, 7.6, 41.8);"
           "INSERT INTO norva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida,"
           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
           " imposto_debitado) VALUES (1, 99020, 1, 1, 5201, 550, 12, 66), (2, 99020, 3, 1, 5201, 550, 1.65, 9.08),"
           " (3, 99020, 4, 1, 5202, 550, 7.6, 41.8);";
  }
  // Customer 72 (a soap maker in Goiânia), its tallow product 92, the stand-alone sale category
  // 51 and the payment condition 61 on instalments.
  static std::string Cliente() {
    return "INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, endereco,"
           " numero, bairro, cep, telefone) VALUES (16, 'INDÚSTRIA DE SABÕES CERRADO LTDA', 'J', '44555666000172',"
           " '10.777.888-9', 'GO', 'AV. GOIÁS', '900', 'CENTRO', '74000000', '(62) 3300-4400');"
           "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf)"
           " VALUES (72, 16, 'INDÚSTRIA DE SABÕES CERRADO LTDA', '44555666000172', 'GO');"
           "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_peso,"
           " id_classificacao_fiscal) VALUES (92, '2001', 'SEBO BOVINO', 'KG', 61);"
           "INSERT INTO norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, nota_complemento,"
           " calcula_icms_sobre_frete, categoria_serosa) VALUES (51, 'VENDA AVULSA', 0, 0, 0);"
           "INSERT INTO norva_ven.condicao_pagamento (codigo_condicao_pagamento, descricao, tipo_condicao)"
           " VALUES (61, '30/60 DIAS', 1);";
  }
  // Stand-alone outgoing note 99030 (number 3030, NF-e 7030) to customer 72: 400 kg of tallow
  // and a service line without product, freight 150 shown, a discount line of 50, two
  // instalments (one related through the order, due on its original date) and a third of a
  // representative paid on receipt; it returns the cattle settlement of entry note 88001.
  static std::string NotaAvulsa() {
    return Cliente() +
           "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao)"
           " VALUES (5949, 'OUTRAS SAÍDAS') ON CONFLICT DO NOTHING;"
           "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_cliente,"
           " id_nota_fiscal, sequencial_pedido, sequencial_categoria_pedido, codigo_condicao_pagamento,"
           " codigo_natureza_operacao, data_emissao, data_saida, total_produtos, despesas_acessorias, frete,"
           " valor_total, tipo_frete, sequencial_transportadora, placa_veiculo, uf_placa, quantidade_volumes,"
           " especie_volumes, marca, peso_liquido, peso_bruto, observacoes_corpo, observacoes_adicionais) VALUES"
           " (99030, 3030, '1', 1, 72, 7030, 55030, 51, 61, 5949, '2026-12-17', '2026-12-17', 1300, 0, 150, 1400,"
           " 'F', 31, 'ABC-1234', 'MT', 12, 'CAIXA', 'SERRA', 400, 412.5, 'Venda de subprodutos', 'Pedido 55030');"
           "INSERT INTO norva_mat.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, descricao, valor)"
           " VALUES (1, 99030, 'ACORDO COMERCIAL', 50);"
           "INSERT INTO norva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,"
           " codigo_unidade_medida, codigo_produto, quantidade, peso, valor_unitario, valor_total,"
           " situacao_tributaria_icms, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,"
           " situacao_tributaria_pis, situacao_tributaria_cofins) VALUES"
           " (1, 99030, 'SEBO BOVINO INDUSTRIAL', 'SC', '2001', 10, 400, 2.5, 1000, '000', 3, 1000, 12, 120, '07', "
           "'07'),"
           " (2, 99030, 'FRETE DE RETORNO DE EMBALAGENS', NULL, NULL, 3, NULL, 100, 300, '041', NULL, NULL, NULL,"
           " NULL, '08', '08');"
           "INSERT INTO norva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida,"
           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
           " imposto_debitado, observacoes) VALUES (11, 99030, 1, 1, 5949, 1000, 12, 120, 'Operação normal'),"
           " (12, 99030, 3, 2, 5949, 1000, 1.65, 0, NULL);"
           "INSERT INTO norva_fin.especie_comissao (id_especie_comissao, descricao, composicao) VALUES"
           " (91, 'SOBRE VENDA', 'V'), (92, 'SOBRE RECEBIMENTO', 'R');"
           "INSERT INTO norva_fin.representante (codigo_representante, razao_social, id_especie_comissao) VALUES"
           " (81, 'REPRESENTAÇÕES CENTRO-OESTE', 91), (82, 'AGENTE AUTÔNOMO', 92);"
           "INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat)"
           " VALUES (71, 'CARTEIRA', 'O');"
           "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,"
           " numero_titulo, data_vencimento, data_vencimento_original, valor, desconto, codigo_indice,"
           " codigo_representante, id_especie_cobranca) VALUES"
           " (93001, 1, 72, '3030/1', '2027-01-16', '2027-01-16', 700, 2, 1, 81, NULL),"
           " (93002, 1, 72, '3030/2', '2027-02-15', '2027-02-10', 700, 0, 1, 81, 71),"
           " (93003, 1, 72, '3030/3', '2027-03-15', '2027-03-15', 100, 0, 1, 82, NULL);"
           "INSERT INTO norva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,"
           " sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) VALUES"
           " (1, 93001, 99030, NULL), (2, 93002, NULL, 55030), (3, 93003, 99030, NULL);"
           "INSERT INTO norva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada,"
           " id_nota_fiscal_devolucao) VALUES (1, 5, 88001, 7030);";
  }
  // Note 88040 (number 8040), the company's own entry note of settlement 51: 20 fat steers
  // bought from producer José on his property 41 under purchase order 61, received in two
  // trucks of carrier 31 and weighed; three producer notes, two payments, one batch taken in
  // part; the producer tax shown.
  static std::string AcertoGado() {
    return "UPDATE norva_ven.entidade SET cep = '74000000' WHERE id_entidade = 12;"
           "INSERT INTO norva_pec.pecuarista (codigo_pecuarista, id_entidade, possui_cnpj, cpf_cnpj, nome,"
           " destaca_funrural) VALUES (31, 12, 0, '381.205.764-62', 'JOSÉ CARLOS PEREIRA', 1);"
           "INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, codigo_pecuarista, inscricao_produtor,"
           " endereco, bairro, cep) VALUES (41, 31, '11.222.333-4', 'FAZENDA SANTA LUZIA', 'ZONA RURAL', '75901000');"
           "INSERT INTO norva_pec.parametro_ordem_compra_gado (codigo_empresa, descricao_funrural, percentual_funrural)"
           " VALUES (1, 'FUNRURAL', 1.5);"
           "INSERT INTO norva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (81, 'BOVINOS');"
           "INSERT INTO norva_pec.especie_gado (id_especie_gado, descricao, sexo, id_grupo_especie)"
           " VALUES (71, 'BOI GORDO', 'M', 81);"
           "INSERT INTO norva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (61, 41);"
           "INSERT INTO norva_pec.acerto (id_acerto, id_ordem_compra_gado, valor_adiantamento, valor_funrural)"
           " VALUES (51, 61, 1000, 150);"
           "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
           "nota_entrada,"
           " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
           " descontos, despesas_acessorias, valor_total, tipo_frete, observacoes_adicionais, origem, codigo_indice,"
           " id_propriedade_rural) VALUES (88040, 1, 22, 8040, '1', 'NFe', 41, 'F', '2026-12-18', '2026-12-18', 10000,"
           " 0, 0, 10000, 'C', 'GTA 123456', 'M', 1, 41);"
           "INSERT INTO norva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada)"
           " VALUES (2, 51, 88040);"
           "INSERT INTO norva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, quantidade_dias, valor,"
           " data_vencimento) VALUES (1, 51, 60, 4000, '2027-02-14'), (2, 51, 30, 4000, '2027-01-15');"
           "INSERT INTO norva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
           "sequencial_transportadora)"
           " VALUES (1, 61, 31), (2, 61, 31);"
           "INSERT INTO norva_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, data_pesagem, placa_caminhao,"
           " peso_bruto, peso_liquido) VALUES (1, 61, '2026-12-18 06:40', NULL, 5200, 4950),"
           " (2, 61, '2026-12-18 07:10', 'QWE-9876', 5300, 5050);"
           "INSERT INTO norva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor,"
           " data_emissao, valor_total, id_ordem_compra_gado) VALUES (1, 1502, '2026-12-17', 5000, 61),"
           " (2, 1501, '2026-12-17', 5000, 61), (3, 1504, '2026-12-18', 0, 61);"
           "INSERT INTO norva_pec.lote_abate (id_lote_abate, lote_inteiro) VALUES (71, 0);"
           "INSERT INTO norva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 51, 71);"
           "INSERT INTO norva_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,"
           " ncm, quantidade, valor_unitario, valor_total, situacao_tributaria_icms, situacao_tributaria_pis,"
           " situacao_tributaria_cofins) VALUES (1, 88040, 71, '0102.29.90', 20, 500, 10000, '041', '50', '50');"
           "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
           " imposto_creditado) VALUES (41, 88040, 1, 1, '1101', 0, 0, 0), (42, 88040, 6, 1, '1101', 10000, 2.3, 230);";
  }
  // Billed sale 99040 (number 4040) of load 77, driven by Antônio with seal L-9981, on order 4040
  // (third to load, delivered at the customer's port warehouse): 800 kg of tallow in 40 boxes,
  // ICMS 00 and PIS/COFINS 01, one instalment. Notes 99041 and 99042 are the load's next two.
  static std::string Faturamento() {
    return Cliente() +
           "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao)"
           " VALUES (5101, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO') ON CONFLICT DO NOTHING;"
           "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome) VALUES (501, 'ANTÔNIO MOTORISTA');"
           "INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa, uf_placa, numero_lacre,"
           " codigo_motorista) VALUES (77, 1, 'MNO-4455', 'GO', 'L-9981', 501);"
           "INSERT INTO norva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro,"
           " cidade, uf, cep) VALUES (21, 72, 'RUA DO PORTO', '55', 'DISTRITO INDUSTRIAL', 'GOIÂNIA', 'GO', "
           "'74000000');"
           "INSERT INTO norva_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, codigo_empresa,"
           " codigo_condicao_pagamento, sequencial_local_entrega, ordem_carregamento)"
           " VALUES (55040, 4040, 72, 1, 61, 21, 3);"
           "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_cliente,"
           " sequencial_romaneio, sequencial_pedido, sequencial_categoria_pedido, codigo_natureza_operacao,"
           " data_emissao, data_saida, total_produtos, desconto_valor, valor_ipi, despesas_acessorias, frete,"
           " valor_total, tipo_frete, sequencial_transportadora, quantidade_volumes, especie_volumes, marca,"
           " peso_liquido, peso_bruto, observacoes_adicionais) SELECT 99040 + n, 4040 + n, '1', 1, 72, 77, 55040,"
           " 51, 5101, '2026-12-18', '2026-12-18', 2000, 0, 0, 0, 0, 2000, 'C', 31, 40, 'CAIXA', 'SERRA DOURADA',"
           " 800, 840, 'Entregar na doca 2' FROM generate_series(0, 2) n;"
           "INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto,"
           " codigo_natureza_operacao, quantidade, peso, tipo_unidade, codigo_unidade_medida, valor_unitario,"
           " situacao_tributaria_icms, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,"
           " situacao_tributaria_pis, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe,"
           " situacao_tributaria_cofins, base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe)"
           " VALUES (1, 99040, 92, 5101, 40, 800, 'P', 'KG', 2.5, '000', 3, 2000, 12, 240, '01', 2000, 1.65, 33,"
           " '01', 2000, 7.6, 152);"
           "INSERT INTO norva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida,"
           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
           " imposto_debitado) VALUES (21, 99040, 1, 1, 5101, 2000, 12, 240), (22, 99040, 3, 1, 5101, 2000, 1.65, 33),"
           " (23, 99040, 4, 1, 5101, 2000, 7.6, 152);"
           "INSERT INTO norva_fin.representante (codigo_representante, razao_social) VALUES (81, 'REPRESENTANTE');"
           "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,"
           " numero_titulo, data_vencimento, valor, desconto, codigo_indice, codigo_representante) VALUES"
           " (94001, 1, 72, '4040/1', '2027-01-17', 2000, 0, 1, 81);"
           "INSERT INTO norva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,"
           " sequencial_titulo_receber, sequencial_nota_saida) VALUES (11, 94001, 99040);";
  }
};

// A billed sale: payment indicator from the order's condition; the delivery place (G); the
// load's plate and seal (X33); the instalment (Y, Y02, Y07); the observations name the load,
// the order, its loading turn, the driver and the seal, then the tax lines' sentences; the
// PIS and COFINS totals from the debited tax lines.
TEST_F(NFeTiposTest, WritesABilledSale) {
  server.exec(Faturamento());
  const std::string chave = Chave(99040, "S");
  ASSERT_EQ(chave.size(), 44u);
  const std::string esperado =
      "NOTA FISCAL|1|\r" +
      Registros({
          "A|4.00|NFe" + chave + "|",
          "B|52|000099040|VENDA DE PRODUCAO DO ESTABELECIMENTO|1|55|1|4040|2026-12-18|2026-12-18|1|5218805|1|1|" +
              chave.substr(43, 1) + "|2|1|3|NORVA 2.0|",
          "C|FRIGORIFICO SERRA DOURADA LTDA|SERRA DOURADA|104821137| || |",
          "C02|03487152000159|",
          "C05|AV. BRASIL|1500| |SETOR CENTRAL|5218805|Rio Verde|GO|75901000|1058|BRASIL|6436214455|",
          "E|INDUSTRIA DE SABOES CERRADO LTDA|107778889| |",
          "E02|44555666000172|",
          "E05|AV. GOIAS|900| |CENTRO|5208707|Goiania|GO|74000000|1058|BRASIL|6233004400|",
          "G|44555666000172|RUA DO PORTO|55| |DISTRITO INDUSTRIAL|5208707|Goiania|GO|",
          "H|1| |",
          "I|2001| |SEBO BOVINO (800)|25010090| | |5101|KG|800.0000|2.5000|2000.00| |KG|800.0000|2.5000| | | |",
          "M|",
          "N|",
          "N02|0|00|3|2000.00|12.00|240.00|",
          "Q|",
          "Q02|01|2000.00|1.65|33.00|",
          "R|33.00|",
          "R02|2000.00|1.65|",
          "S|",
          "S02|01|2000.00|7.60|152.00|",
          "W|",
          "W02|2000.00|240.00|0.00|0.00|2000.00|0.00| |0.00| |0.00|33.00|152.00|0.00|2000.00|",
          "X|0|",
          "X03|TRANSPORTADORA RIO VERDE LTDA|102256309|RUA DAS PALMEIRAS 80|GO|Rio Verde|",
          "X04|05832016000184|",
          "X18|MNO4455|GO| |",
          "X26|40|CAIXA|SERRA DOURADA| |800.000|840.000|",
          "X33|L-9981|",
          "Y|",
          "Y02|4040|2000.00| |2000.00|",
          "Y07|4040/1|2027-01-17|2000.00|",
          "Z| |Romaneio: 77. Nro pedido: 4040. Seq.: 3. Motorista: ANTONIO MOTORISTA. Nro lacre: L-9981. Entregar na "
          "doca 2. Nat. Op.: 5101 Base Calc. Prod.: 2.000,00 Valor ICMS Prod.: 240,00 Aliq.: 12,00 ;  Nat. Op.: 5101 "
          "Base Calc. Prod.: 2.000,00 Valor PIS Prod.: 33,00 Aliq.: 1,65 ;  Nat. Op.: 5101 Base Calc. Prod.: 2.000,00 "
          "Valor COFINS Prod.: 152,00 Aliq.: 7,60 ;  |",
      });
  const std::string texto = Arquivo(99040, "F");
  EXPECT_EQ(texto, os::Utf8ToCodePage(esperado, os::TCodePage::Windows1252));
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 99040"), "1");
}

// An item sold below its product's price in the company's tariff table states that price in
// its additional information; at or above it, with the product in another table or with no
// table in force, the item says nothing.
TEST_F(NFeTiposTest, StatesTheTariffPriceOfAnItemSoldBelowIt) {
  server.exec(Faturamento() +
              "INSERT INTO norva_ven.tabela_pauta_produto (codigo_tabela, sequencial_produto, preco)"
              " VALUES (7, 92, 2.75), (8, 92, 1234.5), (9, 93, 5);");
  struct Caso {
    const char* Tabela;  // the table in force
    const char* Preco;   // product 92's price in table 7
    const char* Registro;
  };
  const Caso casos[] = {
      {"7", "2.75", "\rH|1|Pauta Fiscal: R$ 2,75|\r"},
      {"8", "2.75", "\rH|1|Pauta Fiscal: R$ 1.234,50|\r"},
      {"7", "2.5", "\rH|1| |\r"},
      {"7", "2.4999", "\rH|1| |\r"},
      {"9", "5", "\rH|1| |\r"},
      {"NULL", "2.75", "\rH|1| |\r"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.Tabela) + " " + caso.Preco);
    server.exec(std::string("UPDATE norva_ven.parametros SET tabela_pauta = ") + caso.Tabela +
                " WHERE codigo_empresa = 1; UPDATE norva_ven.tabela_pauta_produto SET preco = " + caso.Preco +
                " WHERE codigo_tabela = 7 AND sequencial_produto = 92;");
    const std::string texto = Arquivo(99040, "F");
    EXPECT_NE(texto.find(caso.Registro), std::string::npos) << texto;
    for (const auto& arquivo : Arquivos()) std::filesystem::remove(arquivo);
  }
}

// In homologation the first number 500 numbers the load's three notes 500, 501 and 502 in
// note order; the file name carries them and the load; production keeps the notes' numbers.
// A public-body sale states the ICMS it is discounted.
TEST_F(NFeTiposTest, ForcesTheBilledSalesNumbersInHomologation) {
  server.exec(Faturamento() +
              "UPDATE norva_ven.categoria_pedido SET venda_orgao_publico = 1 WHERE sequencial_categoria_pedido = 51;");
  ui.ExpectMessageContaining(" gerado com sucesso!");
  Gera({99042, 99040, 99041}, "F", 500);
  ui.Verify();
  auto arquivos = Arquivos();
  ASSERT_EQ(arquivos.size(), 1u);
  const std::string nome = arquivos[0].filename().string();
  EXPECT_EQ(nome.substr(0, 12), "NFe_500-502_") << nome;
  EXPECT_EQ(nome.substr(nome.size() - 17), "(Romaneio_77).txt") << nome;
  const std::string texto = Le(arquivos[0]);
  EXPECT_EQ(texto.substr(0, 15), "NOTA FISCAL|3|\r");
  const std::size_t a = texto.find("|000099040|"), b = texto.find("|000099041|"), c = texto.find("|000099042|");
  ASSERT_TRUE(a < b && b < c) << texto;
  EXPECT_EQ(texto.substr(texto.find("|1|55|1|", a) + 8, 4), "500|");
  EXPECT_EQ(texto.substr(texto.find("|1|55|1|", b) + 8, 4), "501|");
  EXPECT_EQ(texto.substr(texto.find("|1|55|1|", c) + 8, 4), "502|");
  EXPECT_NE(texto.find("\rY02|500|2000.00| |2000.00|\r"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Entregar na doca 2. VALOR DO ICMS DESCONTADO R$ 240,00 Nat. Op.: 5101 "), std::string::npos)
      << texto;

  std::filesystem::remove(arquivos[0]);
  server.exec("UPDATE norva_ven.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 1;");
  ui.ExpectMessageContaining(" gerado com sucesso!");
  Gera({99040}, "F", 500);
  ui.Verify();
  arquivos = Arquivos();
  ASSERT_EQ(arquivos.size(), 1u);
  EXPECT_EQ(arquivos[0].filename().string().substr(0, 14), "NFe_4040-4040_");
}

// The observations of the ICMS groups for the recipient's state, after each kind's own
// observations: the products of a sale or a stand-alone note, the materials of a return to a
// supplier, the products of the sales a customer returns, the livestock parameters' group of
// a cattle settlement ("; " after it). A group without an observation for the state adds none.
struct CasoGrupoIcms {
  std::string (*Dados)();
  std::int64_t Nota;
  const char* Tipo;
  const char* Trecho;
};

void PrintTo(const CasoGrupoIcms& c, std::ostream* os) { *os << c.Tipo; }

class NFeGruposIcmsTest : public NFeTiposTest, public ::testing::WithParamInterface<CasoGrupoIcms> {
public:
  static std::string DevolucaoClienteVendida() {
    return DevolucaoCliente() +
           "INSERT INTO norva_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto)"
           " VALUES (9, 99010, 91);";
  }
  static std::string AcertoGadoComGrupo() {
    return AcertoGado() + "UPDATE norva_pec.parametro_ordem_compra_gado SET id_grupo_icms_devolucao = 1;";
  }
  static std::string DadosFaturamento() { return Faturamento(); }
  static std::string DadosNotaAvulsa() { return NotaAvulsa(); }
  static std::string DadosDevolucaoFornecedor() { return DevolucaoFornecedor(); }
};

TEST_P(NFeGruposIcmsTest, AddsTheIcmsGroupsObservations) {
  const CasoGrupoIcms& c = GetParam();
  server.exec(
      c.Dados() +
      "INSERT INTO norva_fis.grupo_icms (id_grupo_icms, descricao) VALUES (1, 'DIFERIDO'), (2, 'ISENTO');"
      "INSERT INTO norva_fis.grupo_icms_uf (id_grupo_icms, uf, observacao) VALUES"
      " (1, 'GO', 'ICMS DIFERIDO CONFORME RCTE-GO'), (1, 'MT', 'ICMS DIFERIDO NO MT'), (2, 'MT', 'ISENTO NO MT');"
      "UPDATE norva_ven.produto SET id_grupo_icms = 1; UPDATE norva_mat.material SET id_grupo_icms = 2;"
      "UPDATE norva_mat.material SET id_grupo_icms = 1 WHERE codigo_material = 501;");
  const std::string texto = Arquivo(c.Nota, c.Tipo);
  EXPECT_NE(texto.find(c.Trecho), std::string::npos) << texto;
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, NFeGruposIcmsTest,
    ::testing::Values(CasoGrupoIcms{&NFeGruposIcmsTest::DadosFaturamento, 99040, "F",
                                    "Aliq.: 7,60 ;  ICMS DIFERIDO CONFORME RCTE-GO |"},
                      CasoGrupoIcms{&NFeGruposIcmsTest::DadosNotaAvulsa, 99030, "A",
                                    "Operacao normal;  ICMS DIFERIDO CONFORME RCTE-GO Saida devolucao referente a:"},
                      CasoGrupoIcms{&NFeGruposIcmsTest::DadosDevolucaoFornecedor, 99020, "DE",
                                    "Laudo 77/2026.ICMS DIFERIDO CONFORME RCTE-GO|"},
                      CasoGrupoIcms{&NFeGruposIcmsTest::DevolucaoClienteVendida, 88010, "DS",
                                    "Produto avariadoICMS DIFERIDO CONFORME RCTE-GO Entrada devolucao referente a:"},
                      CasoGrupoIcms{&NFeGruposIcmsTest::AcertoGadoComGrupo, 88040, "FE",
                                    "GTA 123456. ICMS DIFERIDO CONFORME RCTE-GO;  Total NFP.: 10.000,00;"}),
    [](const ::testing::TestParamInfo<CasoGrupoIcms>& i) { return std::string(i.param.Tipo); });

// A cattle settlement's note: key kind "EG", the operation's code and name, the payment
// indicator from the settlement's payments, no municipal registration; the producer's CPF and
// his property; the cattle by head under the tax line's operation; the receptions' carrier,
// the first plated weighing, the weighings' weights, the head count and the cattle group; the
// observations with the producer tax, the advance, the withheld INSS, the producer notes
// taken in part, then their total and the payments.
TEST_F(NFeTiposTest, WritesACattleSettlementNote) {
  server.exec(AcertoGado());
  const std::string chave = Chave(88040, "EG");
  ASSERT_EQ(chave.size(), 44u);
  const std::string esperado =
      "NOTA FISCAL|1|\r" +
      Registros({
          "A|4.00|NFe" + chave + "|",
          "B|52|000088040|1101 - COMPRA PARA INDUSTRIALIZACAO|1|55|1|8040|2026-12-18|2026-12-18|0|5218805|1|1|" +
              chave.substr(43, 1) + "|2|1|3|NORVA 2.0|",
          "C|FRIGORIFICO SERRA DOURADA LTDA|SERRA DOURADA|104821137| | | |",
          "C02|03487152000159|",
          "C05|AV. BRASIL|1500| |SETOR CENTRAL|5218805|Rio Verde|GO|75901000|1058|BRASIL|6436214455|",
          "E|JOSE CARLOS PEREIRA|112223334| |",
          "E03|38120576462|",
          "E05|FAZENDA SANTA LUZIA|SN| |ZONA RURAL|5208707|Goiania|GO|75901000|1058|BRASIL||",
          "H|1| |",
          "I|71| |BOI GORDO|01022990| | |1101|CB|20.0000|500.0000|10000.00| |CB|20.0000|500.0000| | | |",
          "M|",
          "N|",
          "N06|0|41|",
          "Q|",
          "Q04|50|",
          "R|0.00|",
          "R02|0.00|0.00|",
          "S|",
          "S04|50|",
          "W|",
          "W02|0.00|0.00|0.00|0.00|10000.00|0.00| |0.00| |0.00|0.00|0.00|0.00|10000.00|",
          "X|0|",
          "X03|TRANSPORTADORA RIO VERDE LTDA|102256309|RUA DAS PALMEIRAS 80|GO|Rio Verde|",
          "X04|05832016000184|",
          "X18|QWE9876| | |",
          "X26|20|BOVINOS| | |10000.000|10500.000|",
          "Z| |FUNRURAL 1,50% : 150,00. Adiantamento: 1.000,00. INSS: 230,00. NFP n. 1501 a 1504 de 18/12/2026 "
          "ENTRADA PARCIAL; GTA 123456. Total NFP.: 10.000,00; Desdobramento da(s) NPR(s).: Vlr.: 4.000,00 Venc.: "
          "15/01/2027; Vlr.: 4.000,00 Venc.: 14/02/2027;|",
      });
  EXPECT_EQ(Arquivo(88040, "FE"), os::Utf8ToCodePage(esperado, os::TCodePage::Windows1252));
}

// Receptions by two carriers: no carrier (its records blank, "X05| ") and payment indicator 2.
// Two producer notes join with " e "; a whole batch is no partial entry.
TEST_F(NFeTiposTest, WritesACattleSettlementNoteOfTwoCarriers) {
  server.exec(AcertoGado() +
              "INSERT INTO norva_ven.transportadora (sequencial_transportadora, razao_social) VALUES (33, 'FRETE BOI');"
              "UPDATE norva_pec.recebimento_gado SET sequencial_transportadora = 33 WHERE id_recebimento_gado = 2;"
              "DELETE FROM norva_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 3;"
              "UPDATE norva_pec.lote_abate SET lote_inteiro = 1;");
  const std::string texto = Arquivo(88040, "FE");
  EXPECT_NE(texto.find("|1101 - COMPRA PARA INDUSTRIALIZACAO|2|55|"), std::string::npos) << texto;
  EXPECT_NE(texto.find("\rX03| | | | | |\rX05| |\r"), std::string::npos) << texto;
  EXPECT_NE(texto.find("NFP n. 1501 e 1502 de 17/12/2026; GTA 123456. Total NFP.: 10.000,00;"), std::string::npos)
      << texto;
}

// A stand-alone note: payment indicator from its condition, the customer's records, the
// service line coded by the note's operation, the tallow counted by weight; the discount
// lines' sum; the note's carrier with the carrier's plate; the instalments with their totals;
// the freight sentence and the tax line's sentence in the observations, under the heading of
// the settlement it returns.
TEST_F(NFeTiposTest, WritesAStandAloneNote) {
  server.exec(NotaAvulsa());
  const std::string chave = Chave(99030, "S");
  ASSERT_EQ(chave.size(), 44u);
  const std::string esperado =
      "NOTA FISCAL|1|\r" +
      Registros({
          "A|4.00|NFe" + chave + "|",
          "B|52|000099030|OUTRAS SAIDAS|1|55|1|3030|2026-12-17|2026-12-17|1|5218805|1|1|" + chave.substr(43, 1) +
              "|2|1|3|NORVA 2.0|",
          "B14|52|2612|03487152000159|01|1|5001|",
          "C|FRIGORIFICO SERRA DOURADA LTDA|SERRA DOURADA|104821137| || |",
          "C02|03487152000159|",
          "C05|AV. BRASIL|1500| |SETOR CENTRAL|5218805|Rio Verde|GO|75901000|1058|BRASIL|6436214455|",
          "E|INDUSTRIA DE SABOES CERRADO LTDA|107778889| |",
          "E02|44555666000172|",
          "E05|AV. GOIAS|900| |CENTRO|5208707|Goiania|GO|74000000|1058|BRASIL|6233004400|",
          "H|1| |",
          "I|2001| |SEBO BOVINO INDUSTRIAL (400)|25010090| | |5949|KG|400.0000|2.5000|1000.00| |KG|400.0000|2.5000| | "
          "| |",
          "M|",
          "N|",
          "N02|0|00|3|1000.00|12.00|120.00|",
          "Q|",
          "Q04|07|",
          "S|",
          "S04|07|",
          "H|2| |",
          "I|CFOP5949| |FRETE DE RETORNO DE EMBALAGENS (3)| | | |5949|UN|3.0000|100.0000|300.00| |UN|3.0000|100.0000| "
          "| | |",
          "M|",
          "N|",
          "N06|0|41|",
          "Q|",
          "Q04|08|",
          "R|0.00|",
          "R02|0.00|0.00|",
          "S|",
          "S04|08|",
          "W|",
          "W02|1000.00|120.00|0.00|0.00|1300.00|150.00| |50.00| |0.00|0.00|0.00|0.00|1400.00|",
          "X|1|",
          "X03|TRANSPORTADORA RIO VERDE LTDA|102256309|RUA DAS PALMEIRAS 80|GO|Rio Verde|",
          "X04|05832016000184|",
          "X18|KDJ4521|GO| |",
          "X26|12|CAIXA|SERRA| |400.000|412.500|",
          "Y|",
          "Y02|3030|1400.00|28.00|1372.00|",
          "Y07|3030/1|2027-01-16|700.00|",
          "Y07|3030/2|2027-02-10|700.00|",
          "Z| |Vlr frete: 150,00. Venda de subprodutos. Pedido 55030. Nat. Op.: 5949 Base Calc. Prod.: 1.000,00 "
          "Valor ICMS Prod.: 120,00 Aliq.: 12,00 Operacao normal; Saida devolucao referente a: Nota fiscal Nro. 5001 "
          "emitida em: 10/12/2026|",
      });
  EXPECT_EQ(Arquivo(99030, "A"), os::Utf8ToCodePage(esperado, os::TCodePage::Windows1252));
}

// A complementary note: purpose 2, the complemented NF-e's key as B13 under the complement's
// heading; without instalments the Y02 record stands with empty fields; a category that taxes
// the freight describes no tax line.
TEST_F(NFeTiposTest, WritesAComplementaryNote) {
  server.exec(
      NotaAvulsa() +
      "UPDATE norva_ven.categoria_pedido SET nota_complemento = 1, calcula_icms_sobre_frete = 1"
      " WHERE sequencial_categoria_pedido = 51;"
      "DELETE FROM norva_pec.acerto_nota_fiscal; DELETE FROM norva_fin.relacionamento_titulo_receber;"
      "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao,"
      " chave_acesso) VALUES (7031, 1, 2990, '1', '2026-12-01', '52261203487152000159550010000029901000990290');"
      "UPDATE norva_mat.nota_saida SET id_nota_fiscal_referencia = 7031 WHERE sequencial_nota_saida = 99030;");
  const std::string texto = Arquivo(99030, "A");
  EXPECT_NE(texto.find("|1|5218805|1|1|"), std::string::npos) << texto;
  EXPECT_NE(texto.find("|2|2|3|NORVA 2.0|\rB13|52261203487152000159550010000029901000990290|\rC|"), std::string::npos)
      << texto;
  EXPECT_NE(texto.find("\rY|\rY02|||||\rZ| |Vlr frete: 150,00. Venda de subprodutos. Pedido 55030. Nota Complementar "
                       "referente a: Nota fiscal Nro. 2990 emitida em: 01/12/2026|\r"),
            std::string::npos)
      << texto;
}

// A return to a supplier: an outgoing note (tpNF 1, key kind "S") naming its return's and
// tax lines' operations; the entry notes it returns from as B13 (stored key) and B14; the
// cattle first, coded by the return's operation under the highest tax-line operation, then
// the material without NCM; totals from the debited tax lines; freight, carrier, volumes and
// kind from the return record; no heading for the references.
TEST_F(NFeTiposTest, WritesAReturnToASupplier) {
  server.exec(DevolucaoFornecedor());
  const std::string chave = Chave(99020, "S");
  ASSERT_EQ(chave.size(), 44u);
  EXPECT_EQ(chave.substr(0, 43), "5226120348715200015955001000003020100099020");
  const std::string esperado =
      "NOTA FISCAL|1|\r" +
      Registros({
          "A|4.00|NFe" + chave + "|",
          "B|52|000099020|DEV. COMPRA INDUSTRIALIZACAO / DEV. COMPRA COMERCIALIZACAO|0|55|1|3020|2026-12-16|"
          "2026-12-16|1|5218805|1|1|" +
              chave.substr(43, 1) + "|2|1|3|NORVA 2.0|",
          "B13|52261207621438000136550010000050011000880019|",
          "B14|52|2612|00038120576462|01|2|5002|",
          "C|FRIGORIFICO SERRA DOURADA LTDA|SERRA DOURADA|104821137| || |",
          "C02|03487152000159|",
          "C05|AV. BRASIL|1500| |SETOR CENTRAL|5218805|Rio Verde|GO|75901000|1058|BRASIL|6436214455|",
          "E|AGROPECUARIA VALE D OURO LTDA|103912274| |",
          "E02|07621438000136|",
          "E05|RODOVIA GO-174 KM 12|SN| |ZONA RURAL|5208707|Goiania|GO|74000000|1058|BRASIL|6232129988|",
          "H|1| |",
          "I|CFOP5201| |BOI GORDO|01022990| | |5202|CB|2.0000|300.0000|600.00| |CB|2.0000|300.0000| | | |",
          "M|",
          "N|",
          "N06|0|40|",
          "Q|",
          "Q04|08|",
          "R|0.00|",
          "R02|0.00|0.00|",
          "S|",
          "S04|08|",
          "H|2| |",
          "I|501| |SAL MINERAL| | | |5201|UN|5.0000|110.0000|550.00| |UN|5.0000|110.0000| | | |",
          "M|",
          "N|",
          "N02|0|00|3|550.00|12.00|66.00|",
          "Q|",
          "Q02|01|550.00|1.65|9.08|",
          "R|9.08|",
          "R02|550.00|1.65|",
          "S|",
          "S02|01|550.00|7.60|41.80|",
          "W|",
          "W02|550.00|66.00|0.00|0.00|1150.00|0.00| |0.00| |0.00|9.08|41.80|0.00|1150.00|",
          "X|0|",
          "X03|TRANSPORTADORA RIO VERDE LTDA|102256309|RUA DAS PALMEIRAS 80|GO|Rio Verde|",
          "X04|05832016000184|",
          "X18|KDJ4521|GO| |",
          "X26|7|DIVERSOS| | |1030.250|1052.000|",
          "Z| |Devolucao por divergencia de qualidade. Laudo 77/2026.|",
      });
  EXPECT_EQ(Arquivo(99020, "DE"), os::Utf8ToCodePage(esperado, os::TCodePage::Windows1252));
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 99020"), "1");
}

// A member's milk delivery: the recipient's registration, address and phone are the
// cooperative property's; the milk and its printed component are items in litres, the value
// on the rounded litres, untaxed (ICMS 40, PIS and COFINS 07); no plate, no observation tail.
TEST_F(NFeTiposTest, WritesAMembersMilkDelivery) {
  server.exec(LeiteCooperado());
  const std::string chave = Chave(88020, "E");
  ASSERT_EQ(chave.size(), 44u);
  const std::string esperado =
      "NOTA FISCAL|1|\r" +
      Registros({
          "A|4.00|NFe" + chave + "|",
          "B|52|000088020|COMPRA PARA INDUSTRIALIZACAO|0|55|1|7020|2026-12-15|2026-12-15|0|5218805|1|1|" +
              chave.substr(43, 1) + "|2|1|3|NORVA 2.0|",
          "C|FRIGORIFICO SERRA DOURADA LTDA|SERRA DOURADA|104821137| || |",
          "C02|03487152000159|",
          "C05|AV. BRASIL|1500| |SETOR CENTRAL|5218805|Rio Verde|GO|75901000|1058|BRASIL|6436214455|",
          "E|JOSE CARLOS PEREIRA|112233445| |",
          "E03|38120576462|",
          "E05|FAZENDA BOA AGUA|SN| |ZONA RURAL|5208707|Goiania|GO|75901000|1058|BRASIL|6436221188|",
          "H|1| |",
          "I|1| |LEITE CRU REFRIGERADO|04011010| | |1101|LT|1498.6000|2.1500|3222.85| |LT|1498.6000|2.1500| | | |",
          "M|",
          "N|",
          "N06|0|40|",
          "Q|",
          "Q04|07|",
          "S|",
          "S04|07|",
          "H|2| |",
          "I|2| |GORDURA|04011010| | |1101|LT|45.3000|0.5000|22.50| |LT|45.3000|0.5000| | | |",
          "M|",
          "N|",
          "N06|0|40|",
          "Q|",
          "Q04|07|",
          "S|",
          "S04|07|",
          "W|",
          "W02|0.00|0.00|0.00|0.00|3245.35|0.00| |0.00| |0.00|0.00|0.00|0.00|3245.35|",
          "X|0|",
          "X03| | | | | |",
          "X05||",
          "X18| | | |",
          "X26|0| | | |0.000|0.000|",
          "Z| |Coleta de 01 a 15/12|",
      });
  EXPECT_EQ(Arquivo(88020, "EC"), os::Utf8ToCodePage(esperado, os::TCodePage::Windows1252));
  EXPECT_EQ(
      server.scalar("SELECT count(*) FROM norva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 88020"),
      "1");
}

// A property with its own company tax id stands for the member: E02 with its 14 digits.
TEST_F(NFeTiposTest, WritesAMilkDeliveryFromAPropertyWithATaxId) {
  server.exec(LeiteCooperado() +
              "UPDATE norva_coop.propriedade_rural SET cnpj = '12.345.678/0001-95' WHERE id_propriedade_rural = 95;");
  const std::string texto = Arquivo(88020, "EC");
  EXPECT_NE(texto.find("\rE|JOSE CARLOS PEREIRA|112233445| |\rE02|12345678000195|\r"), std::string::npos) << texto;
}

// A customer's return of 30 kg of one product, sent back against the customer's sale 4501
// (no access key stored: B14), carried by a carrier without a tax id on freight "F", so that
// the customer fills the carrier's records. The Z record runs infCpl into the reference text.
// natOp names the returned items' operation, the note having no goods-receipt items.
TEST_F(NFeTiposTest, WritesACustomerReturn) {
  server.exec(DevolucaoCliente());
  const std::string chave = Chave(88010, "E");
  ASSERT_EQ(chave.size(), 44u);
  const std::string esperado =
      "NOTA FISCAL|1|\r" +
      Registros({
          "A|4.00|NFe" + chave + "|",
          "B|52|000088010|DEVOLUCAO DE VENDA DE MERCADORIA|0|55|1|6001|2026-12-12|2026-12-12|0|5218805|1|1|" +
              chave.substr(43, 1) + "|2|1|3|NORVA 2.0|",
          "B14|52|2611|11222333000181|01|1|4501|",
          "C|FRIGORIFICO SERRA DOURADA LTDA|SERRA DOURADA|104821137| || |",
          "C02|03487152000159|",
          "C05|AV. BRASIL|1500| |SETOR CENTRAL|5218805|Rio Verde|GO|75901000|1058|BRASIL|6436214455|",
          "E|MERCADO BOM PRECO LTDA|105556667| |",
          "E02|11222333000181|",
          "E05|RUA 7|100| |CENTRO|5208707|Goiania|GO|74000000|1058|BRASIL|6232001100|",
          "H|1| |",
          "I|1001| |CARNE BOVINA RESFRIADA|25010090| | |1202|KG|30.0000|10.0000|300.00| |KG|30.0000|10.0000| | | |",
          "M|",
          "N|",
          "N02|0|00|3|300.00|12.00|36.00|",
          "Q|",
          "Q04|07|",
          "S|",
          "S04|07|",
          "W|",
          "W02|300.00|36.00|0.00|0.00|300.00|0.00| |0.00| |0.00|0.00|0.00|0.00|300.00|",
          "X|1|",
          "X03|MERCADO BOM PRECO LTDA|105556667|RUA 7 100|GO|Goiania|",
          "X04|11222333000181|",
          "X18| | | |",
          "X26|2|CAIXA| | |30.000|31.000|",
          "Z|Devolucao parcial|Produto avariadoEntrada devolucao referente a: Nota fiscal Nro. 4501 emitida em: "
          "20/11/2026|",
      });
  EXPECT_EQ(Arquivo(88010, "DS"), os::Utf8ToCodePage(esperado, os::TCodePage::Windows1252));
  EXPECT_EQ(
      server.scalar("SELECT count(*) FROM norva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 88010"),
      "1");
}

// A foreign customer: no tax id, town "9999999" "Exterior", state "EX" and the customer's
// country; standing in for the carrier, its own town and state.
TEST_F(NFeTiposTest, WritesACustomerReturnFromAbroad) {
  server.exec(DevolucaoCliente() +
              "UPDATE norva_ven.entidade SET tipo_entidade = 'E', cpf_cnpj = NULL, rg_inscricao = NULL, cep = NULL,"
              " uf = 'EX', cidade = 'ASUNCIÓN' WHERE id_entidade = 14;"
              "INSERT INTO norva_fis.pais (id_pais, codigo_pais, nome) VALUES (90501, 5860, 'PARAGUAI');"
              "UPDATE norva_fin.cliente SET codigo_pais = 5860 WHERE codigo_cliente = 71;");
  const std::string texto = Arquivo(88010, "DS");
  const std::string esperado =
      os::Utf8ToCodePage(Registros({"E|MERCADO BOM PRECO LTDA|| |", "E03| |",
                                    "E05|RUA 7|100| |CENTRO|9999999|Exterior|EX||5860|PARAGUAI|6232001100|"}),
                         os::TCodePage::Windows1252);
  EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
  EXPECT_NE(texto.find("\rX03|MERCADO BOM PRECO LTDA||RUA 7 100|EX|ASUNCION|\rX05||\r"), std::string::npos) << texto;
}

}  // namespace
