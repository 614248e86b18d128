// The checks an item of the older detail form passes before it is saved: the warehouse of
// the company and material, ICMS substitution, the cost distribution against the item's
// value, and the steps of the check before post with their messages.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"
#include "platform/ui/application.h"

#include <string>

namespace {

// Tests the checks of `detalhe` by calling them directly on an item in edit, without a Post. What
// a step writes to the item is dropped when NoItem ends, so cases in a loop start alike; what it
// changes through server.exec stays for the rest of the test.
class ItemChecagemTest : public DetalheTest {
protected:
  // Material 901 has three warehouses that differ in one point each: 1 is right for company 1, 2
  // belongs to company 2, and 3 belongs to company 1 but its stock row has ativo 0 while the
  // warehouse's own ativo is 1. Material 902 works by lots. Item 1 is consistent: 10 units,
  // conversion 1, total and goods value 100.
  ItemChecagemTest() {
    // The tax situations may already be in the table, so the upsert sets the two flags that matter
    // here: '010' carries substitution, '020' a base reduction and '000' neither.
    server.exec(
        "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) VALUES"
        " (901, 'CARNE BOVINA', 'KG', 'N'), (902, 'CARNE EM LOTE', 'KG', 'S');"
        "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES"
        " (1, 'CENTRAL', 1, 1), (2, 'FILIAL', 2, 1), (3, 'ANTIGO', 1, 1);"
        "INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo) VALUES"
        " (901, 1, 1, 1), (901, 2, 2, 1), (901, 3, 1, 0), (902, 1, 1, 1);"
        "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao) VALUES"
        " (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'E');"
        "INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
        " substituicao_tributaria, codigo_tipo_reducao) VALUES ('010', 'COM ST', 1, 1, 0), ('000', 'TRIBUTADA', 1, 0, "
        "0),"
        " ('020', 'COM REDUÇÃO', 1, 0, 1) ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET"
        " substituicao_tributaria = excluded.substituicao_tributaria, codigo_tipo_reducao = "
        "excluded.codigo_tipo_reducao;"
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, quantidade, quantidade_und, quantidade_conversao, valor_total, valor_mercadoria,"
        " codigo_situacao_tributaria, codigo_natureza_operacao, unidade_entrada) VALUES"
        " (1, 101, 901, 1, 10, 10, 10, 100, 100, '000', 1102, 'KG')");
  }
  // Opens note 101 with its item in edit and runs the step.
  void NoItem(const std::function<void(TQuery& item)>& passo) {
    NaNota(101, [&](TQuery&) {
      TQuery& item = detalhe->Q_Item_Entrada;
      // An ASSERT inside a lambda returns from that lambda alone. Without an item the step is
      // skipped and the failure recorded, but the calling test goes on after NoItem.
      ASSERT_FALSE(item.IsEmpty());
      item.Edit();
      passo(item);
      // A check called by hand leaves the item in edit, refused or not. Cancel restores the stored
      // row for the next case, and is skipped if the step already ended the edit.
      if (item.State() != dsBrowse) item.Cancel();
    });
  }
};

// ValidaAlmoxarifado takes warehouse, company and material and returns the warehouse's name. A
// refusal shows an error and returns an empty string instead of throwing, so a caller has to look
// at the result.
TEST_F(ItemChecagemTest, TheWarehouseMustBeTheCompanysHoldTheMaterialAndBeActive) {
  Abre();
  NaNota(101, [&](TQuery&) {
    EXPECT_EQ(detalhe->ValidaAlmoxarifado(1, 1, 901), "CENTRAL");
    ui.ExpectMessage(
          "ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material 901! Por favor, "
          "verifique! ")
        .OfType(mtError);
    EXPECT_EQ(detalhe->ValidaAlmoxarifado(2, 1, 901), "");
    ui.ExpectMessage(
          "Operação não permitida! Almoxarifado 3 desativado para o Material 901! Verifique o cadastro de "
          "Materiais!")
        .OfType(mtError);
    EXPECT_EQ(detalhe->ValidaAlmoxarifado(3, 1, 901), "");
  });
}

TEST_F(ItemChecagemTest, SubstitutionNeedsItsBaseRateAndValueAndOtherwiseTheRetainedFormat) {
  Abre();
  // A null `formato` is written to the item as Null, not as empty text, and a null `mensagem`
  // marks a case that has to pass.
  struct Caso {
    const char* cst;
    double base, aliquota, valor;
    const char* formato;
    double baseRetido, aliquotaRetido, valorRetido;
    const char* mensagem;
  };
  // The first '010' row lacks both rate and value and is told about the rate, so the rate is
  // checked before the value. The '000' rows turn to the retained fields: a value of 5 without a
  // format is refused, format 2 wants base, rate and value, and format 1 passes with a value of 5
  // and neither base nor rate.
  const Caso casos[] = {
      {"010", 100, 0, 0, nullptr, 0, 0, 0, "Informe Aliquota ICMS ST "},
      {"010", 0, 18, 18, nullptr, 0, 0, 0, "Informe Base Calculo ICMS ST "},
      {"010", 100, 18, 0, nullptr, 0, 0, 0, "Informe Valor ICMS ST "},
      {"010", 100, 18, 18, "2", 50, 12, 6, nullptr},
      {"000", 0, 0, 5, nullptr, 0, 0, 0,
       "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o "
       "Formato!"},
      {"000", 0, 0, 0, "2", 0, 12, 6,
       "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
       "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!"},
      {"000", 0, 0, 0, "2", 50, 12, 0,
       "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de "
       "ICMS ST!"},
      {"000", 0, 0, 5, "1", 0, 0, 5, nullptr},
  };
  for (const Caso& c : casos) {
    NoItem([&](TQuery& item) {
      item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(c.cst);
      item.FieldByName("BASE_CALCULO_ICMS_ST").SetAsFloat(c.base);
      item.FieldByName("ALIQUOTA_ICMS_ST").SetAsFloat(c.aliquota);
      item.FieldByName("VALOR_ICMS_ST").SetAsFloat(c.valor);
      if (c.formato)
        item.FieldByName("FORMATO_ICMS_ST_RETIDO").SetAsString(c.formato);
      else
        item.FieldByName("FORMATO_ICMS_ST_RETIDO").Clear();
      item.FieldByName("BASE_CALCULO_ICMS_ST_RETIDO").SetAsFloat(c.baseRetido);
      item.FieldByName("ALIQUOTA_ICMS_ST_RETIDO").SetAsFloat(c.aliquotaRetido);
      item.FieldByName("VALOR_ICMS_ST_RETIDO").SetAsFloat(c.valorRetido);
      if (c.mensagem) {
        ui.ExpectMessage(c.mensagem).OfType(mtError);
        EXPECT_THROW(detalhe->BeforePostItemEntrada(), EAbort) << c.mensagem;
        // Leaves the lambda, not the loop: the assertions below hold for accepted cases, and
        // NoItem still cancels the edit.
        return;
      }
      detalhe->BeforePostItemEntrada();
      // The accepted '010' row came with format 2 and a retained base of 50. The check clears them
      // rather than refusing the item: the format becomes Null and the base 0.
      if (std::string(c.cst) == "010") {
        EXPECT_TRUE(item.FieldByName("FORMATO_ICMS_ST_RETIDO").IsNull()) << "the retained fields are cleared";
        EXPECT_EQ(item.FieldByName("BASE_CALCULO_ICMS_ST_RETIDO").AsFloat(), 0);
      } else {
        EXPECT_EQ(item.FieldByName("BASE_CALCULO_ICMS_ST").AsFloat(), 0);
      }
    });
  }
  // The stock quantity, the lot total and PIS into COFINS.
  server.exec(
      "UPDATE norva_mat.item_entrada SET codigo_material = 902;"
      "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida)"
      " VALUES (9021, '9021', 902, 'KG');"
      "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)"
      " VALUES (1, 1, 9021, 9.5)");
  NoItem([&](TQuery& item) {
    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("50");
    item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(1.65);
    item.FieldByName("BASE_CALCULO_PIS").SetAsFloat(100);
    ui.ExpectMessage("Quantidade da Nota divergente da Quantidade do Lote!").OfType(mtError);
    EXPECT_THROW(detalhe->BeforePostItemEntrada(), EAbort);
    // The same edit passes once the lot holds 10 instead of 9.5, so the lot total is read from the
    // server at each check and not kept from the first.
    server.exec("UPDATE norva_mat.lote_validade SET quantidade = 10");
    detalhe->BeforePostItemEntrada();
    EXPECT_EQ(item.FieldByName("SITUACAO_TRIBUTARIA_COFINS").AsString(), "50");
    EXPECT_DOUBLE_EQ(item.FieldByName("ALIQUOTA_PIS").AsFloat(), 1.65);
    EXPECT_DOUBLE_EQ(item.FieldByName("BASE_CALCULO_COFINS").AsFloat(), 100);
  });
}

// A difference gives a message but the result stays true, so the result does not tell a caller
// whether the amounts match. The seeded distribution of 100 equals item 1's total, which makes the
// first call quiet.
TEST_F(ItemChecagemTest, TheDistributionIsComparedWithTheItemsValueAsText) {
  server.exec(
      "INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
      " codigo_material, codigo_almoxarifado, valor, quantidade_os_manutencao) VALUES (1, 101, 901, 1, 100, 10)");
  Abre();
  // These calls share one edit, so an amount stays until it is set again: freight goes back to 0
  // before the retained ST is tried, and VALOR_TOTAL is still 0 when the goods value is zeroed.
  // Moving a block changes the totals expected after it.
  NoItem([&](TQuery& item) {
    // Equal: nothing said.
    EXPECT_TRUE(detalhe->Verifica_RateioItem());
    // Freight makes 105,00: the clerk is warned and may save.
    item.FieldByName("VALOR_FRETE").SetAsFloat(5);
    ui.ExpectMessage("O total do rateio custo ( 100,00 ) não confere com o \r\nvalor da nota ( 105,00 ) !")
        .OfType(mtWarning);
    EXPECT_TRUE(detalhe->Verifica_RateioItem());
    // Retained ST counts only without the item's own ST.
    item.FieldByName("VALOR_FRETE").SetAsFloat(0);
    item.FieldByName("VALOR_ICMS_ST_RETIDO").SetAsFloat(0.01);
    ui.ExpectMessage("O total do rateio custo ( 100,00 ) não confere com o \r\nvalor da nota ( 100,01 ) !");
    EXPECT_TRUE(detalhe->Verifica_RateioItem());
    // No message is expected, so the value is back at 100,00: with an own ST of 1 the retained
    // 0,01 drops out, and the 1 is not added either.
    item.FieldByName("VALOR_ICMS_ST").SetAsFloat(1);
    EXPECT_TRUE(detalhe->Verifica_RateioItem());
    // A value of 0 compares against an empty text: always different.
    item.FieldByName("VALOR_TOTAL").SetAsFloat(0);
    ui.ExpectMessage("O total do rateio custo ( 100,00 ) não confere com o \r\nvalor da nota (  ) !");
    EXPECT_TRUE(detalhe->Verifica_RateioItem());
    // No goods value: the distribution against 0,00.
    item.FieldByName("VALOR_MERCADORIA").SetAsFloat(0);
    ui.ExpectMessage("O total do rateio custo ( 100,00 ) não confere com o \r\nvalor da nota ( 0,00 ) !");
    EXPECT_TRUE(detalhe->Verifica_RateioItem());
  });
}

TEST_F(ItemChecagemTest, TheCheckBeforePostStopsAtTheFirstFailingStep) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'T'"
      " WHERE sequencial_categoria_entrada = 41;"
      "INSERT INTO norva_fis.bem (id_bem, codigo_bem, descricao) VALUES (5, 5, 'EMPILHADEIRA')");
  Abre();
  struct Caso {
    const char* campos;  // "COLUMN=value;..." set on the item, empty value for Null
    const char* mensagem;
  };
  // Neighbouring rows mark the limits. With original and base credit both 100, 47 instalments are
  // refused and 48 accepted; with '020', a reduction of 0 is refused and 10 accepted. The last row
  // also carries a deferred share of 250, which passes here although the test with country code 55
  // refuses 100.01: that range depends on the country.
  const Caso casos[] = {
      {"QUANTIDADE_UND=0",
       "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator "
       "de conversão(Cadastro do Material) da unidade de medida informada!"},
      {"UF_DESEMBARACO=EX", "UF do desembaraço deve ser diferente de EX!"},
      {"VALOR_UNITARIO=-1",
       "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de "
       "desconto do item não está maior que o Total de Produtos/Serviços!"},
      {"GERAR_CIAP_BEM=1;VALOR_ORIGINAL_CIAP_BEM=0", "Por Favor Informe o Valor Original do CIAP!"},
      {"GERAR_CIAP_BEM=1;NUMERO_PARCELA_CIAP_BEM=47;VALOR_BASE_CIAP_BEM=100;VALOR_ORIGINAL_CIAP_BEM=100",
       "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que "
       "48. Por Favor Verifique!"},
      {"GERAR_CIAP_BEM=1;NUMERO_PARCELA_CIAP_BEM=48;VALOR_BASE_CIAP_BEM=100;VALOR_ORIGINAL_CIAP_BEM=100", nullptr},
      {"IMPRIME_OBS_LIVROS=1;IMPRIME_OBS_CST_ICMS_NOTA=000;IMPRIME_OBS_ALIQUOTA_ICMS=12",
       "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da nota "
       "do fornecedor!"},
      {"IMPORT_TIPO_INTERMEDIADOR=2",
       "Campo Intermediador não informado.(Aba Importação / Intermediador) \r"
       "Por favor, verifique!"},
      {"QUANTIDADE_CAIXA=0;SEQUENCIAL_NOTA_SAIDA=",
       "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"},
      {"CODIGO_ALMOXARIFADO=2",
       "ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material 901! "
       "Por favor, verifique! "},
      {"CODIGO_SITUACAO_TRIBUTARIA=999", "Código Situação Tributária ICMS inválido!"},
      {"CODIGO_SITUACAO_TRIBUTARIA=020;REDUCAO_ICMS=0",
       "Atenção! Para CST de ICMS que utilize Redução da Base de "
       "Cálculo, é necessário informar a Aliquota de Redução."},
      {"CODIGO_SITUACAO_TRIBUTARIA=020;REDUCAO_ICMS=10;ICMS_DIFERIDO=250;CODIGO_AGREGADO=5", nullptr},
  };
  for (const Caso& c : casos) {
    NoItem([&](TQuery& item) {
      detalhe->Estoque = 1;
      // The seeded item has no box count, so the setting is "1" just for the row that names the
      // field; otherwise other rows could stop at this step instead of their own.
      detalhe->utilizaQuantidadeCaixa = std::string(c.campos).find("QUANTIDADE_CAIXA") != std::string::npos ? "1" : "0";
      std::string resto = c.campos;
      // For "QUANTIDADE_CAIXA=0;SEQUENCIAL_NOTA_SAIDA=" the first turn cuts at position 18 and
      // sets the box count to "0". The second finds no ';', takes the rest whole and, its value
      // being empty, clears the field.
      while (!resto.empty()) {
        const auto fim = resto.find(';');
        const std::string par = resto.substr(0, fim);
        // The last pair needs its own case: npos + 1 wraps to 0, so substr would return the whole
        // rest again and the loop would not end.
        resto = fim == std::string::npos ? "" : resto.substr(fim + 1);
        const auto igual = par.find('=');
        const std::string campo = par.substr(0, igual), valor = par.substr(igual + 1);
        if (valor.empty())
          item.FieldByName(campo).Clear();
        else
          item.FieldByName(campo).SetAsString(valor);
      }
      if (c.mensagem) {
        ui.ExpectMessage(c.mensagem);
        EXPECT_THROW(detalhe->Q_Item_EntradaBeforePost(item), EAbort) << c.campos;
      } else {
        detalhe->Q_Item_EntradaBeforePost(item);
        // An accepted check also fills in descriptions: warehouse 1 gives its name here, and an
        // asset code, where the row sets one, gives the asset's description and key.
        EXPECT_EQ(item.FieldByName("NOME_ALMOXARIFADO").AsString(), "CENTRAL") << c.campos;
        if (!item.FieldByName("CODIGO_AGREGADO").IsNull()) {
          EXPECT_EQ(item.FieldByName("DESC_AGREGADO").AsString(), "EMPILHADEIRA");
          EXPECT_EQ(item.FieldByName("ID_AGREGADO").AsInteger(), 5);
        }
      }
      // A refusal can leave the item changed: the original credit typed as 100 is already 0 when
      // EAbort arrives.
      if (std::string(c.campos).find("NUMERO_PARCELA_CIAP_BEM=47") != std::string::npos) {
        EXPECT_EQ(item.FieldByName("VALOR_ORIGINAL_CIAP_BEM").AsFloat(), 0) << "reset before the refusal";
      }
    });
  }
}

// A category of imports checks the item's import declaration before the item is saved.
TEST_F(ItemChecagemTest, AnImportCategoryChecksTheImportDeclaration) {
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET importacao = 1 WHERE sequencial_categoria_entrada = 41");
  Abre();
  NoItem([&](TQuery& item) {
    detalhe->Estoque = 1;
    item.FieldByName("TIPO_DI").Clear();
    ui.ExpectMessage("Para nota de importação é necessário informar o Tipo DI!");
    EXPECT_THROW(detalhe->Q_Item_EntradaBeforePost(item), EAbort);
  });
}

TEST_F(ItemChecagemTest, ABrazilianNoteChecksTheDeferredShareAndTheCfop) {
  server.exec("UPDATE norva_fis.pais SET codigo_pais = 55 WHERE id_pais = 1");
  Abre();
  // The values lie 0.01 outside the range on either side, and each side has its own message.
  for (double diferido : {100.01, -0.01}) {
    NoItem([&](TQuery& item) {
      item.FieldByName("ICMS_DIFERIDO").SetAsFloat(diferido);
      ui.ExpectMessage(diferido > 0 ? "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor "
                                      "verifique!"
                                    : "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por "
                                      "favor verifique!")
          .WithCaption("Atenção");
      EXPECT_THROW(detalhe->Q_Item_EntradaBeforePost(item), EAbort);
    });
  }
  NoItem([&](TQuery& item) {
    // CFOP codes for entries begin with 1, 2 or 3. 5102 is a real code, but for an outgoing sale,
    // so an incoming note refuses it.
    item.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(5102);
    ui.ExpectMessage("É necessário informar um CFOP válido! Por favor verifique!");
    EXPECT_THROW(detalhe->Q_Item_EntradaBeforePost(item), EAbort);
  });
}

}  // namespace
