// The item's values: the unit stock cost worked by hand, the goods value and its discounts,
// the two roundings and the note's discount edit.
#include "receipt_items/tests/item_form_fixture.h"

#include "platform/ui/user_input.h"

#include <string>

namespace {

// Adds two helpers to the form fixture. The tests change rows on the server first and then open
// the note, or set fields of an item in edit, call one method of the form and read the result back
// from the dataset.
class ItemValuesTest : public ItemFormFixture {
protected:
  // Points the form's MainTable at the note's item dataset and puts the item with key chave into
  // edit, so the form's methods have a row to write to. The note must be open by then. EXPECT_TRUE
  // is used because gtest's ASSERT macros cannot stand in a function that returns a value.
  TF_Nota_Entrada_Detalhe_Item_Novo& Editando(int chave = 1) {
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    f.MainTable = &Itens();
    EXPECT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(static_cast<double>(chave))));
    Itens().Edit();
    return f;
  }
  // Reads the row being edited, so a computed value must be read before Cancel drops it.
  double Campo(const char* nome) { return Itens().FieldByName(nome).AsFloat(); }
};

TEST_F(ItemValuesTest, UnitCostWorkedByHand) {
  // nota and item are pasted as they are into UPDATE ... SET, so each must be a valid list of
  // assignments with no trailing comma.
  struct Caso {
    const char* nome;
    const char* nota;  // note 101's goods total, discount and expenses
    const char* item;  // item 1
    double custo;      // VALOR_UNITARIO
  };
  // In the first case the item is a quarter of the note's 1000, hence D = 50 / 4 and A = 20 / 4.
  // The cost is 250 - 12.50 + 5 + 25 - 25 + 10 - 42.75 = 209.75. The halved base credits 100 x 50
  // % x 18 % = 9, which leaves 91. PIS and COFINS take off 1.65 + 7.60 = 9.25. Unlike the other
  // credit flags here, the ones for ST and the rate difference add their value to the cost when
  // set to 1.
  const Caso casos[] = {
      // D 12.50, A 5.00, ICMS base 237.50, credit 42.75, IPI credit 25: 209.75 for 10 units.
      {"shares, IPI and ICMS credited", "total_produtos = 1000, descontos = 50, despesas_acessorias = 20",
       "valor_mercadoria = 250, valor_ipi = 25, ipi = 10, credita_ipi = 1, icms = 18, credita_icms = 1,"
       " reducao_icms = 0, valor_frete = 10, quantidade_und = 10",
       20.975},
      {"ICMS credit", "total_produtos = 100, descontos = 0, despesas_acessorias = 0",
       "valor_mercadoria = 100, icms = 18, credita_icms = 1, reducao_icms = 0, quantidade_und = 1", 82.00},
      {"ICMS credit on a reduced base", "total_produtos = 100, descontos = 0, despesas_acessorias = 0",
       "valor_mercadoria = 100, icms = 18, credita_icms = 1, reducao_icms = 50, quantidade_und = 1", 91.00},
      {"withheld ST without ST", "total_produtos = 100",
       "valor_mercadoria = 100, credita_icms_st = 1, valor_icms_st = 0, valor_icms_st_retido = 7.5, quantidade_und = 1",
       107.50},
      {"ST wins over the withheld one", "total_produtos = 100",
       "valor_mercadoria = 100, credita_icms_st = 1, valor_icms_st = 3, valor_icms_st_retido = 7.5, quantidade_und = 1",
       103.00},
      {"ST outside the cost", "total_produtos = 100",
       "valor_mercadoria = 100, credita_icms_st = 0, valor_icms_st = 3, quantidade_und = 1", 100.00},
      {"PIS and COFINS credited", "total_produtos = 100",
       "valor_mercadoria = 100, credita_pis = 1, valor_pis_nfe = 1.65, credita_cofins = 1, valor_cofins_nfe = 7.6,"
       " quantidade_und = 1",
       90.75},
      {"rate difference with DIF (+)", "total_produtos = 100",
       "valor_mercadoria = 100, base_calculo_icms = 100, diferencial_aliquota = 6, valor_diferencial_aliquota = 6,"
       " credita_diferencial_aliquota = 1, quantidade_und = 1",
       106.00},
      {"rate difference without DIF (+)", "total_produtos = 100",
       "valor_mercadoria = 100, base_calculo_icms = 100, diferencial_aliquota = 6, valor_diferencial_aliquota = 6,"
       " credita_diferencial_aliquota = 0, quantidade_und = 1",
       100.00},
      {"no quantity divides by 1", "total_produtos = 100", "valor_mercadoria = 100, quantidade_und = 0", 100.00},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The middle UPDATE clears what an earlier case switched on. Amounts such as valor_icms_st
    // stay behind, but with their flag at 0 they do not count. The note's discount and expenses
    // are not cleared: the third case leaves them at 0 and the later cases rely on that, so the
    // order of the cases matters.
    server.exec(std::string("UPDATE norva_mat.nota_entrada SET ") + caso.nota +
                " WHERE sequencial_nota_entrada = 101;"
                "UPDATE norva_mat.item_entrada SET valor_ipi = 0, ipi = 0, credita_ipi = 0, icms = 0, credita_icms = 0,"
                " valor_frete = 0, credita_icms_st = 0, credita_pis = 0, credita_cofins = 0,"
                " credita_diferencial_aliquota = 0 WHERE sequencial_item_entrada = 1;"
                "UPDATE norva_mat.item_entrada SET " +
                caso.item + " WHERE sequencial_item_entrada = 1");
    // The note is opened after the UPDATEs so that the form works on this case's numbers.
    AbreNota();
    TF_Nota_Entrada_Detalhe_Item_Novo& f = Editando();
    f.Valor_Unitario();
    EXPECT_NEAR(Campo("VALOR_UNITARIO"), caso.custo, 1e-9);
    // The method leaves the same figure in the form's own member as in the field.
    EXPECT_NEAR(f.Custo_medio_unit_new, caso.custo, 1e-9);
    // The edit is dropped, not posted, and lista is released so that the next case opens the note
    // anew.
    Itens().Cancel();
    lista.reset();
  }
}

TEST_F(ItemValuesTest, AComplementChainSharesTheOldestNotesQuantity) {
  // Note 111 complements note 101 (5001/1) with a price complement of 200 and no quantity.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET total_produtos = 1000 WHERE sequencial_nota_entrada = 101;"
      "UPDATE norva_mat.item_entrada SET valor_mercadoria = 1000, quantidade_und = 100"
      " WHERE sequencial_item_entrada = 1;"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
      " serie, especie, sequencial_categoria_entrada, situacao, data_entrada, valor_total, origem, codigo_indice,"
      " total_produtos, nota_complemento, serie_complemento) VALUES"
      " (111, 1, 21, 5011, '1', 'NFe', 41, 'A', current_date - 2, 200, 'M', 1, 200, 5001, '1');"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " codigo_almoxarifado, valor_mercadoria, quantidade_und, utilizacao) VALUES (11, 111, 501, 601, 200, 0, 'C')");
  // Both ends of the chain must give (1000 + 200) / 100 = 12.00. Taken alone, item 11 has no
  // quantity, so its 200 would be divided by 1.
  for (const auto& [nota, item] : {std::pair{101, 1}, std::pair{111, 11}}) {
    SCOPED_TRACE(nota);
    AbreNota(nota);
    TF_Nota_Entrada_Detalhe_Item_Novo& f = Editando(item);
    f.Valor_Unitario();
    EXPECT_NEAR(Campo("VALOR_UNITARIO"), 12.00, 1e-9);
    Itens().Cancel();
    lista.reset();
  }
}

TEST_F(ItemValuesTest, GoodsValueFromQuantityPriceAndDiscount) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = Editando();
  // Sets all four inputs on each call, so no quantity, price or discount is left over from the
  // step before.
  const auto Itens_ = [&](double quantidade, double preco, double percentual, double desconto) {
    Itens().FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(quantidade);
    Itens().FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(preco);
    Itens().FieldByName("PERCENTUAL_DESCONTO_ITEM").SetAsFloat(percentual);
    Itens().FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(desconto);
    f.Valor_Total_Item(nullptr);
  };
  Itens_(10, 12.345, 0, 0);
  EXPECT_NEAR(Campo("VALOR_MERCADORIA"), 123.45, 1e-9);
  // The item total adds both taxes to the goods value: 123.45 + 10 + 2 = 135.45.
  Itens().FieldByName("VALOR_IPI").SetAsFloat(10);
  Itens().FieldByName("VALOR_ICMS_ST").SetAsFloat(2);
  f.Valor_Total(nullptr);
  EXPECT_NEAR(Campo("VALOR_TOTAL"), 135.45, 1e-9);
  EXPECT_NEAR(f.new_total_item, 135.45, 1e-9);

  // The message has to be announced before the call that raises it; Verify then checks that it
  // came.
  ui.ExpectMessage("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.").OfType(mtWarning);
  // A discount of 200 exceeds the goods total of 10 x 15 = 150. It is set back to 0 and the goods
  // value stays at the full 150.
  Itens_(10, 15, 0, 200);
  ui.Verify();
  EXPECT_EQ(Campo("VALOR_DESCONTO_ITEM"), 0);
  EXPECT_NEAR(Campo("VALOR_MERCADORIA"), 150, 1e-9);

  // 10 % of 150 is 15, which gives 135. The 5 typed as a value is ignored; taking both off would
  // give 130.
  Itens_(10, 15, 10, 5);
  EXPECT_NEAR(Campo("VALOR_MERCADORIA"), 135, 1e-9) << "the percentage wins";

  // The reverse way: the price is found from the goods value of 135 left by the step above. It is
  // zeroed first, so the 15 can only come from the calculation: 135 / 0.90 / 10.
  Itens().FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(0);
  f.Valor_Unitario_Item(nullptr);
  EXPECT_NEAR(Campo("VALOR_UNITARIO_ITEM"), 15, 1e-9) << "135 is 90 % of 150 for 10 units";
  Itens().FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(0);
  // At 100 % the divisor 1 - 100 / 100 would be 0, so no price can be derived and the 0 set just
  // above remains.
  Itens().FieldByName("PERCENTUAL_DESCONTO_ITEM").SetAsFloat(100);
  f.Valor_Unitario_Item(nullptr);
  EXPECT_EQ(Campo("VALOR_UNITARIO_ITEM"), 0) << "a 100 % discount leaves the price";
  Itens().Cancel();
}

TEST_F(ItemValuesTest, DatabaseRoundingGoesAwayFromZeroMemoryRoundingToEven) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  // 0.125 and 2.5 are exact in binary, so both are true ties and the two methods must differ: 0.13
  // against 0.12, and 3 against 2. A figure such as 0.135 is not exact and would not test the tie.
  EXPECT_DOUBLE_EQ(f.Redonda(0.125, 2), 0.13);
  EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(f.Redonda(2.5, 0), 3);
  EXPECT_DOUBLE_EQ(TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(2.5, 0), 2);
}

TEST_F(ItemValuesTest, TheNoteDiscountIsOpenOnlyWithoutItemDiscounts) {
  AbreNota();
  TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
  TDBEdit* descontoNota = Detalhe().DBEdit8;
  // The first argument is the item to leave out of the check; 0 leaves out none.
  f.configurarCampoDesconto(0, 0, "N");
  EXPECT_TRUE(descontoNota->Enabled());
  // The change is made straight on the server while the note stays open, and the next call must
  // notice it.
  server.exec("UPDATE norva_mat.item_entrada SET valor_desconto_item = 1 WHERE sequencial_item_entrada = 2");
  f.configurarCampoDesconto(0, 0, "N");
  EXPECT_FALSE(descontoNota->Enabled());
  EXPECT_EQ(descontoNota->Color(), clMenu);
  // Item 2 holds the one discount, so leaving it out opens the field again.
  f.configurarCampoDesconto(2, 0, "N");
  EXPECT_TRUE(descontoNota->Enabled()) << "the item left out";
  // With "S" the method also writes the note's discount: item 1 is left out, item 2 brings 1 and
  // the second argument brings 4.
  f.configurarCampoDesconto(1, 4, "S");
  EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("DESCONTOS").AsFloat(), 5) << "the others' 1 and the typed 4";
  // The call left DESCONTOS changed but not posted, so the edit is dropped.
  lista->Q_Nota_Entrada.Cancel();
}

}  // namespace
