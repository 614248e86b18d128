// The checks of an item before it is saved: the cost distribution, the warehouse, the CIAP
// original value and the item's preparation (converted quantity, asset keys, ST refund).
#include "receipt/tests/nota_entrada_detalhe_fixture.h"

#include <string>

namespace {

class ItensTest : public NotaEntradaDetalheDbTest {
protected:
  // The detail form over note 101 with a new item in insert state.
  TQuery& NovoItem() {
    // Each call builds a new list and form, so switches changed in the database beforehand are
    // read afresh. The returned query belongs to that form: cancel the insert and drop the
    // reference before lista is reset.
    AbreLista();
    Posiciona(101);
    TQuery& it = Detalhe().Q_Item_Entrada;
    // The parameter is set on a closed query and the query opened again, so the insert happens in
    // the item set of note 101.
    it.Close();
    it.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(101);
    it.Open();
    it.Insert();
    it.FieldByName("CODIGO_MATERIAL").SetAsInteger(501);
    it.FieldByName("CODIGO_ALMOXARIFADO").SetAsInteger(601);
    return it;
  }
  // The key is the row count plus one, which stays unique as long as rows are only added or all
  // deleted together, as the table test below does.
  void Rateio(double valor, double quantidadeOs = 0) {
    server.exec(
        "INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
        " codigo_material, codigo_almoxarifado, valor, quantidade_os_manutencao) VALUES"
        " ((SELECT count(*) + 1 FROM norva_mat.objeto_custo_item_entrada), 101, 501, 601, " +
        std::to_string(valor) + ", " + std::to_string(quantidadeOs) + ")");
  }
};

// The rows must add up to the item's value after its adjustments. The note's discount share comes
// off only if the note itself has a discount: 100 - 10 = 90 passes with a note discount of 10 and
// fails with 0. Freight and expenses are added, 100 + 7 + 3 = 110. Retained ST is added only when
// the item has no ST of its own, 100 + 5 = 105. An item without merchandise is warned about and
// still accepted.
TEST_F(ItensTest, CostDistributionMustMatchTheItemsValue) {
  struct Caso {
    const char* nome;
    double mercadoria, total, descontoNota, frete, despesas, icmsSt, stRetido;
    double descontosNota;  // the note's discount
    std::vector<double> rateio;
    bool resultado;
    const char* mensagem;  // nullptr: none
  };
  const Caso casos[] = {
      {"no merchandise, no rows", 0, 0, 0, 0, 0, 0, 0, 0, {}, true, nullptr},
      {"no merchandise with rows: warned, saved",
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       {50},
       true,
       "O total do rateio custo ( 50,00 ) não confere com o \nvalor da nota ( 0,00 ) !"},
      {"equal", 100, 100, 0, 0, 0, 0, 0, 0, {60, 40}, true, nullptr},
      {"the note's discount share comes off", 100, 100, 10, 0, 0, 0, 0, 10, {90}, true, nullptr},
      {"a share without a note discount stays",
       100,
       100,
       10,
       0,
       0,
       0,
       0,
       0,
       {90},
       false,
       "O total do rateio custo ( 90,00 ) não confere com o \nvalor da nota ( 100,00 ) !"},
      {"freight and expenses go on", 100, 100, 0, 7, 3, 0, 0, 0, {110}, true, nullptr},
      {"retained ST added without ST", 100, 100, 0, 0, 0, 0, 5, 0, {105}, true, nullptr},
      {"retained ST not added with ST",
       100,
       100,
       0,
       0,
       0,
       3,
       5,
       0,
       {105},
       false,
       "O total do rateio custo ( 105,00 ) não confere com o \nvalor da nota ( 100,00 ) !"},
      {"0.01 apart",
       100,
       100,
       0,
       0,
       0,
       0,
       0,
       0,
       {100.01},
       false,
       "O total do rateio custo ( 100,01 ) não confere com o \nvalor da nota ( 100,00 ) !"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The rows of the former case go first, otherwise their values would be summed into this one.
    server.exec(
        "DELETE FROM norva_mat.objeto_custo_item_entrada;"
        "UPDATE norva_mat.nota_entrada SET total_produtos = 100, valor_servico = 0, descontos = " +
        std::to_string(caso.descontosNota) + " WHERE sequencial_nota_entrada = 101");
    for (double valor : caso.rateio) Rateio(valor);
    TQuery& it = NovoItem();
    it.FieldByName("VALOR_MERCADORIA").SetAsFloat(caso.mercadoria);
    it.FieldByName("VALOR_TOTAL").SetAsFloat(caso.total);
    it.FieldByName("DESCONTO_NOTA").SetAsFloat(caso.descontoNota);
    it.FieldByName("VALOR_FRETE").SetAsFloat(caso.frete);
    it.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(caso.despesas);
    it.FieldByName("VALOR_ICMS_ST").SetAsFloat(caso.icmsSt);
    it.FieldByName("VALOR_ICMS_ST_RETIDO").SetAsFloat(caso.stRetido);
    // The message is scripted before the call because the check shows it while running. The result
    // is compared separately: a warning does not always mean a refusal.
    if (caso.mensagem) ui.ExpectMessage(caso.mensagem).OfType(mtWarning);
    EXPECT_EQ(Detalhe().Verifica_RateioItem(), caso.resultado);
    ui.Verify();
    // The pending insert is dropped before the form that owns `it` is destroyed; the next case
    // gets a new list.
    it.Cancel();
    lista.reset();
  }
}

TEST_F(ItensTest, AServiceOrderCategoryChecksTheOrdersQuantity) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET exige_os_mnt_aplicacao_direta = 1;"
      "UPDATE norva_mat.nota_entrada SET total_produtos = 100 WHERE sequencial_nota_entrada = 101");
  // The value matches the item's 100, so only the order's quantity, 3 against 4, can cause the
  // refusal.
  Rateio(100, 3);
  TQuery& it = NovoItem();
  it.FieldByName("VALOR_MERCADORIA").SetAsFloat(100);
  it.FieldByName("VALOR_TOTAL").SetAsFloat(100);
  it.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(4);
  ui.ExpectMessage(
        "A quantidade ( 3 ) da ordem de serviço na distribuição não confere com a \nquantidade do item ( 4 "
        ") ! Por Favor verifique!")
      .OfType(mtError);
  EXPECT_FALSE(Detalhe().Verifica_RateioItem());
  ui.Verify();
  it.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(3);
  // With the quantity at 3 on both sides the check passes, and no message is scripted for this
  // second call.
  EXPECT_TRUE(Detalhe().Verifica_RateioItem());
}

// A valid warehouse returns its name and a refused one an empty string after an error message.
// Warehouse 602 has a stock row for material 502, but an inactive one. Warehouse 603 does stock
// material 501, only for company 2, so asking for company 1 fails.
TEST_F(ItensTest, TheWarehouseMustBeTheCompanysAndActiveForTheMaterial) {
  AbreLista();
  TF_Nota_Entrada_Detalhe_Novo& f = Detalhe();
  EXPECT_EQ(f.ValidaAlmoxarifado(601, 1, 501), "CENTRAL");
  ui.ExpectMessage(
        "Operação não permitida! Almoxarifado 602 desativado para o Material 502! Verifique o cadastro de "
        "Materiais!")
      .OfType(mtError);
  EXPECT_EQ(f.ValidaAlmoxarifado(602, 1, 502), "");
  ui.ExpectMessage(
        "ATENÇÃO: O almoxarifado 603 não pertence a empresa 1, ou não pertence ao material 501! Por favor, "
        "verifique! ")
      .OfType(mtError);
  EXPECT_EQ(f.ValidaAlmoxarifado(603, 1, 501), "");
}

TEST_F(ItensTest, CiapOriginalValueByAssetOperation) {
  struct Caso {
    const char* nome;
    int ciap;
    const char* operacao;
    double original;
    int parcelas;
    const char* mensagem;
    double esperado;
  };
  // Without CIAP a typed 500 is cleared to 0, and operations A and R overwrite the original value
  // with the base of 1000. Operation T keeps what was typed: it must not be zero, and below 48
  // instalments it must exceed the base, so 1000 is refused and 1200 accepted. With 48 instalments
  // even 800 passes. The refused 1000 is expected back as 0, so a refusal clears the field.
  const Caso casos[] = {
      {"no CIAP", 0, "A", 500, 48, nullptr, 0},
      {"acquisition takes the base", 1, "A", 0, 48, nullptr, 1000},
      {"R takes the base", 1, "R", 0, 48, nullptr, 1000},
      {"T without value", 1, "T", 0, 48, "Por Favor Informe o Valor Original do CIAP!", 0},
      {"T with 47 instalments not above the base", 1, "T", 1000, 47,
       "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que "
       "48. Por Favor Verifique!",
       0},
      {"T with 47 instalments above the base", 1, "T", 1200, 47, nullptr, 1200},
      {"T with 48 instalments", 1, "T", 800, 48, nullptr, 800},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    server.exec(std::string("UPDATE norva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = '") +
                caso.operacao + "'");
    TQuery& it = NovoItem();
    it.FieldByName("GERAR_CIAP_BEM").SetAsInteger(caso.ciap);
    it.FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(1000);
    it.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(caso.original);
    it.FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsInteger(caso.parcelas);
    if (caso.mensagem) {
      ui.ExpectMessage(caso.mensagem).OfType(mtWarning);
      // The handler is called directly, without a post, so the abort can be caught here and the
      // dataset's state examined afterwards.
      EXPECT_THROW(Detalhe().Q_Item_EntradaBeforePost(it), EAbort);
      EXPECT_EQ(it.State(), dsInsert) << "a refused item stays in edit";
    } else {
      Detalhe().Q_Item_EntradaBeforePost(it);
    }
    ui.Verify();
    EXPECT_EQ(it.FieldByName("VALOR_ORIGINAL_CIAP_BEM").AsFloat(), caso.esperado);
    it.Cancel();
    lista.reset();
  }
}

// The check reads VALOR_UNITARIO although its message speaks of the average cost: -0.01 is refused
// with an average of 5, while 0 is accepted with an average of -1.
TEST_F(ItensTest, ANegativeAverageUnitCostIsRefused) {
  TQuery& it = NovoItem();
  it.FieldByName("CUSTO_MEDIO_UNITARIO").SetAsFloat(5);
  it.FieldByName("VALOR_UNITARIO").SetAsFloat(-0.01);
  ui.ExpectMessage(
        "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item "
        "não está maior que o Total de Produtos/Serviços!")
      .OfType(mtWarning);
  EXPECT_THROW(Detalhe().Q_Item_EntradaBeforePost(it), EAbort);
  ui.Verify();
  it.FieldByName("VALOR_UNITARIO").SetAsFloat(0);
  it.FieldByName("CUSTO_MEDIO_UNITARIO").SetAsFloat(-1);
  EXPECT_NO_THROW(Detalhe().Q_Item_EntradaBeforePost(it)) << "the stock's average cost is not the item's";
  it.Cancel();
}

TEST_F(ItensTest, PreparationConvertsTheQuantityAndLooksTheAssetKeysUp) {
  // Two models share the code W22 under different brands, so a lookup by the model's code alone
  // could return 82 instead of 81.
  server.exec(
      "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
      " VALUES (501, 'KG', 0.5);"
      "INSERT INTO norva_fis.marca_bem (id_marca_bem, codigo, descricao) VALUES (71, 'WEG', 'WEG');"
      "INSERT INTO norva_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo, descricao) VALUES"
      " (81, 71, 'W22', 'W22'), (82, 72, 'W22', 'OUTRA')");
  struct Caso {
    const char* unidade;
    double convertida;
  };
  // The stock quantity from the quantity in the entry unit; without a conversion, the
  // purchase quantity.
  for (const Caso& caso : {Caso{"SC", 10}, Caso{"KG", 5}, Caso{"T", 7}}) {
    SCOPED_TRACE(caso.unidade);
    TQuery& it = NovoItem();
    it.FieldByName("QUANTIDADE_UND").SetAsFloat(10);
    it.FieldByName("UNIDADE_ENTRADA").SetAsString(caso.unidade);
    it.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(7);
    it.FieldByName("CODIGO_MARCA_BEM").SetAsString("WEG");
    it.FieldByName("CODIGO_MODELO_BEM").SetAsString("W22");
    it.FieldByName("BASE_ICMS_ST_RESSARCIMENTO").SetAsFloat(40);
    Detalhe().BeforePostItemEntrada();
    EXPECT_EQ(it.FieldByName("QUANTIDADE").AsFloat(), caso.convertida);
    EXPECT_EQ(it.FieldByName("QUANTIDADE_CONVERSAO").AsFloat(), 7) << "the purchase quantity stays";
    EXPECT_EQ(it.FieldByName("ID_MARCA_BEM").AsInteger(), 71);
    EXPECT_EQ(it.FieldByName("ID_MODELO_BEM").AsInteger(), 81) << "the model of that brand";
    EXPECT_TRUE(it.FieldByName("BASE_ICMS_ST_RESSARCIMENTO").IsNull()) << "no ST refund in this category";
    it.Cancel();
    lista.reset();
  }
  // With the category's switch on, the refund base that the loop saw cleared must survive the same
  // preparation.
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET ressarcimento_st = 1");
  TQuery& it = NovoItem();
  it.FieldByName("BASE_ICMS_ST_RESSARCIMENTO").SetAsFloat(40);
  Detalhe().BeforePostItemEntrada();
  EXPECT_EQ(it.FieldByName("BASE_ICMS_ST_RESSARCIMENTO").AsFloat(), 40);
  it.Cancel();
}

TEST_F(ItensTest, DeletingAnItemAsksAndTakesItsAssetRowsAlong) {
  Item(101, 1, 100);
  server.exec("INSERT INTO norva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada) VALUES (1, 1)");
  AbreLista();
  // The whole visit is scripted before B_AlteraClick runs it. The first click is answered with no
  // and must leave the item there for the second click to delete; the counts are read only after
  // the form has closed.
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo").Click("b_exclui_item").Click("b_exclui_item").Click("B_Sair");
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrNo);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  Posiciona(101);
  lista->B_AlteraClick(nullptr);
  ui.Verify();
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.item_entrada"), "0");
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.item_entrada_bem"), "0");
}

TEST_F(ItensTest, WithoutTheItemFormAddingSaysItWaits) {
  AbreLista();
  // After the message the detail form must still be usable, which the click on B_Sair shows.
  ui.OnForm("F_Nota_Entrada_Detalhe_Novo").Click("b_add_item").Click("B_Sair");
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation);
  Posiciona(101);
  lista->B_AlteraClick(nullptr);
  ui.Verify();
}

}  // namespace
