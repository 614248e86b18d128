#pragma once
// The older item form as the module drives it: the older list and detail forms created
// unshown, a purchase note of company 1 from the GO supplier 21 with two items, and the item
// form entered through the detail's "Adiciona" and "Modifica".
//
// Registers: materials 901 CARNE BOVINA (KG), 902 SAL GROSSO (KG, bought in 25 kg bags SC;
// two products in its own unit with one to a box), 903 FACA DE DESOSSA (blocked), 904
// MANUTENÇÃO (service), 905 CARCAÇA (product); warehouse 1 of company 1 holding all of them,
// warehouse 2 of company 2. Category 41 is a purchase category that moves stock. Note 110
// (number 5010, yesterday) holds items 1081 (10 KG of 901 at 12,50) and 1082 (4 SC of 902 at
// 250,00).
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include <functional>
#include <string>

class ItemAntigoFixture : public DetalheTest {
protected:
  static constexpr int kNota = 110;

  ItemAntigoFixture() {
    server.exec(
        "INSERT INTO norva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA'),"
        " ('SC', 'SACO'), ('UN', 'UNIDADE'), ('SV', 'SERVIÇO') ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade, situacao,"
        " tipo_material, aplicacao_direta, codigo_almoxarifado) VALUES"
        " (901, 'CARNE BOVINA', 'KG', 'N', 'D', 'M', 0, 1), (902, 'SAL GROSSO', 'KG', 'N', 'D', 'M', 0, 1),"
        " (903, 'FACA DE DESOSSA', 'UN', 'N', 'B', 'M', 0, 1), (904, 'MANUTENÇÃO DE CÂMARA FRIA', 'SV', 'N', 'D', 'S', "
        "1, 1),"
        " (905, 'CARCAÇA BOVINA', 'KG', 'N', 'D', 'P', 0, 1);"
        "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao) VALUES"
        " (901, 'KG', 1), (902, 'KG', 1), (902, 'SC', 25);"
        "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES (1, 'CENTRAL', "
        "1, 1),"
        " (2, 'FILIAL', 2, 1);"
        "INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo) VALUES"
        " (901, 1, 1, 1), (902, 1, 1, 1), (903, 1, 1, 1), (904, 1, 1, 1), (905, 1, 1, 1);"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida,"
        " quantidade_caixa) VALUES (9021, '9021', 902, 'KG', 1), (9022, '9022', 902, 'SC', 25);"
        "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao, tipo_natureza) VALUES"
        " (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'E', 'DE'), (1103, 'COMPRA SEM CRÉDITO', 'E', 'DE'),"
        " (2102, 'COMPRA DE OUTRO ESTADO', 'E', 'FE');"
        "INSERT INTO norva_fis.base_credito_pis_cofins (codigo_base_credito, descricao) VALUES (1, 'AQUISIÇÃO')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.tipo_credito_pis_cofins (codigo_tipo_credito, descricao) VALUES (101, 'MERCADO INTERNO')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (1, 1102), (1, "
        "2102);"
        "INSERT INTO norva_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (101, 1102), "
        "(101, 2102);"
        "INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao)"
        " VALUES ('000', 'TRIBUTADA', 1), ('040', 'ISENTA', 2), ('090', 'OUTRAS', 3)"
        " ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;"
        "INSERT INTO norva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
        " codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('00', 'ENTRADA COM CRÉDITO', 'E', 1, 0),"
        " ('02', 'ENTRADA ISENTA', 'E', 2, 0), ('003', 'SEM IPI PRÓPRIO', 'E', 3, 0), ('50', 'SAÍDA TRIBUTADA', 'S', "
        "1, 0)"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao,"
        " codigo_tipo_tributacao, tributado_aliquota_zero, incide_custo_medio) VALUES"
        " ('50', 'COM DIREITO A CRÉDITO', 'E', 1, 0, 1), ('70', 'SEM DIREITO A CRÉDITO', 'E', 2, 0, 0)"
        " ON CONFLICT DO NOTHING;"
        // A foreign note: the tax-code group of the checks does not apply.
        "UPDATE norva_fis.pais SET codigo_pais = 1058 WHERE id_pais = 1;"
        "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " serie, especie, sequencial_categoria_entrada, situacao, data_entrada, valor_total, origem, codigo_indice)"
        " VALUES (110, 1, 21, 5010, '1', 'NF', 41, 'A', current_date - 1, 1125, 'M', 1);"
        "UPDATE norva_mat.categoria_nota_entrada SET descricao = 'COMPRA', estoque = 1, credita_icms = 0, credita_ipi "
        "= 0"
        " WHERE sequencial_categoria_entrada = 41");
    Item(1081, 125, "quantidade_conversao = 10, quantidade_und = 10, quantidade = 10, valor_unitario_item = 12.5",
         kNota);
    Item(1082, 1000,
         "codigo_material = 902, quantidade_conversao = 4, quantidade_und = 100, quantidade = 100,"
         " valor_unitario_item = 250, codigo_unidade_medida = 'SC'",
         kNota);
  }

  // An item of material 901 in warehouse 1: 2 KG worth `valor`, then the columns of `extra`.
  void Item(int chave, double valor, const std::string& extra = "", int nota = 101) {
    server.exec(
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, quantidade, quantidade_und, quantidade_conversao, valor_total, valor_mercadoria,"
        " codigo_situacao_tributaria, codigo_natureza_operacao, unidade_entrada, codigo_unidade_medida) VALUES (" +
        std::to_string(chave) + ", " + std::to_string(nota) + ", 901, 1, 2, 2, 2, " + std::to_string(valor) + ", " +
        std::to_string(valor) + ", '000', 1102, 'KG', 'KG')");
    if (!extra.empty())
      server.exec("UPDATE norva_mat.item_entrada SET " + extra +
                  " WHERE sequencial_item_entrada = " + std::to_string(chave));
  }

  TF_Nota_Entrada_Detalhe_Item& Form() { return *detalhe->FormItem(); }
  TQuery& Itens() { return detalhe->Q_Item_Entrada; }

  // Opens note `nota` in the detail form and the item form on a new item ("Adiciona"): the
  // script's steps run in the item form, which they must close.
  void Adiciona(int nota, const std::function<void(recv::testing::FormScript&)>& roteiro) {
    NaNota(nota, [&](TQuery&) {
      roteiro(ui.OnForm("F_Nota_Entrada_Detalhe_Item"));
      detalhe->b_add_itemClick(detalhe->b_add_item);
    });
  }
  // The same on item `item` ("Modifica").
  void Modifica(int nota, int item, const std::function<void(recv::testing::FormScript&)>& roteiro) {
    NaNota(nota, [&](TQuery&) {
      ASSERT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(static_cast<double>(item))));
      roteiro(ui.OnForm("F_Nota_Entrada_Detalhe_Item"));
      detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
    });
  }
};
