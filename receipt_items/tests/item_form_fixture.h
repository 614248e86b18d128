#pragma once
// The item form's fixture: note 101 (company 1, GO supplier, category 41) with two stored
// items, the note list and detail forms created unshown as the module does, the note row
// current and its items open; the item form is entered through NovoRegistro/AlteraRegistro
// on the detail's Q_Item_Entrada.
#include "receipt/tests/nota_entrada_detalhe_fixture.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "receipt_items/entradas_itens.h"

class ItemFormFixture : public NotaEntradaDetalheDbTest {
protected:
  static constexpr const char* ItemForm = "F_Nota_Entrada_Detalhe_Item_Novo";

  ItemFormFixture() {
    RegistraEntradas(EntradasItens());
    // The items' taxes pass the checks before a post: CFOP 1102 with its credit base and type,
    // ICMS "090" and PIS/COFINS "98" (other operations) and IPI "01" (taxed at rate zero), none of
    // which asks for a rate or value before a post.
    server.exec(
        "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao)"
        " VALUES (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'DE', 'E') ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.base_credito_pis_cofins (codigo_base_credito, descricao) VALUES (1, 'REVENDA')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.tipo_credito_pis_cofins (codigo_tipo_credito, descricao) VALUES (101, 'BÁSICA')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.base_credito_cfop VALUES (1, 1102) ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.tipo_credito_cfop VALUES (101, 1102) ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
        " diferimento) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1, 0), ('020', 'COM REDUÇÃO DE BASE', 1, 0),"
        " ('090', 'OUTRAS', 3, 0)"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
        " codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('01', 'ENTRADA TRIBUTADA COM ALÍQUOTA ZERO', 'E', "
        "1, 1),"
        " ('50', 'ENTRADA COM RECUPERAÇÃO DE CRÉDITO', 'E', 1, 0)"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao,"
        " codigo_tipo_tributacao, permite_pessoa_fisica) VALUES ('98', 'OUTRAS OPERAÇÕES DE ENTRADA', 'E', 3, 1),"
        " ('50', 'OPERAÇÃO COM DIREITO A CRÉDITO', 'E', 1, 1)"
        " ON CONFLICT DO NOTHING");
    server.exec(
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, quantidade_conversao, quantidade_und, valor_unitario_item, valor_mercadoria,"
        " valor_total, utilizacao, codigo_natureza_operacao, codigo_base_credito, codigo_tipo_credito,"
        " codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins)"
        " VALUES (1, 101, 501, 601, 10, 10, 6, 60, 60, 'C', 1102, 1, 101, '090', '01', '98', '98'),"
        " (2, 101, 501, 601, 5, 5, 8, 40, 40, 'C', 1102, 1, 101, '090', '01', '98', '98');"
        "SELECT setval('norva_mat.sq_item_entrada', 100)");
  }
  ~ItemFormFixture() override {
    lista.reset();
    RemoveEntrada("TF_Nota_Entrada_Detalhe_Item_Novo");
  }

  // The list and detail created, note `chave` current, its items open.
  void AbreNota(int chave = 101) {
    AbreLista();
    Posiciona(chave);
    Itens().Close();
    Itens().ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
    Itens().Open();
    Detalhe().Estoque = 1;  // as the detail's show sets it for a stock category
  }
  TF_Nota_Entrada_Detalhe_Item_Novo& ItemNovo() {
    return *dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(Detalhe().F_Nota_Entrada_Detalhe_Item_Novo);
  }
  TQuery& Itens() { return Detalhe().Q_Item_Entrada; }
  // A new item's IPI and PIS/COFINS situations, which no default gives (its CFOP and ICMS
  // situation come from the note's latest item).
  void SituacoesNovoItem() {
    Itens().FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("01");
    for (const char* campo : {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"})
      Itens().FieldByName(campo).SetAsString("98");
  }
};
