// The older item form as the note detail form drives it: adding and changing items through
// it, the CFOP exit, the CIAP instalment check, the note discount against the items' own
// discounts and the unit stock cost.
#include "legacy_receipt/tests/item_antigo_fixture.h"

#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"

#include <string>

namespace {

using ItemFormTest = ItemAntigoFixture;

// The first save is refused over UF_DESEMBARACO and the second goes through, with one warning
// expected for the two clicks on B_Grava. The row is then read back from the server, since it
// outlives NaNota, which cancels the pending changes to the note itself.
TEST_F(ItemFormTest, AnItemIsAddedThroughTheItemFormWhichTakesTheClerkToTheRefusedField) {
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& i = detalhe->Q_Item_Entrada;
    ui.ExpectMessage("UF do desembaraço deve ser diferente de EX!").OfType(mtWarning);
    // These steps are queued here and run while b_add_itemClick has the item form open, so the
    // script and the expected warning both have to be registered before that call.
    ui.OnForm("F_Nota_Entrada_Detalhe_Item")
        .Do([&](TForm&) {
          EXPECT_EQ(i.State(), dsInsert);
          EXPECT_TRUE(Form().b_fornecedor->Enabled());
          EXPECT_TRUE(Form().b_almoxarifado->Enabled());
          EXPECT_FALSE(Form().DBIntermediador->Visible()) << "imported on own account";
          // 200.00 of goods over 4 units is what gives the unit cost of 50.00 checked at the end.
          for (const auto& [campo, valor] : {std::pair{"CODIGO_MATERIAL", 901.0},
                                             {"CODIGO_ALMOXARIFADO", 1.0},
                                             {"QUANTIDADE_CONVERSAO", 4.0},
                                             {"QUANTIDADE_UND", 4.0},
                                             {"VALOR_MERCADORIA", 200.0},
                                             {"VALOR_TOTAL", 200.0}})
            i.FieldByName(campo).SetAsFloat(valor);
          i.FieldByName("UNIDADE_ENTRADA").SetAsString("KG");
          // EX is the one value here that the save refuses, so the first click stops on it and the
          // second passes once it becomes GO.
          i.FieldByName("UF_DESEMBARACO").SetAsString("EX");
          // Rates the item's situations exclude (no deferral, IPI and PIS/COFINS untaxed).
          i.FieldByName("IPI").SetAsFloat(5);
          i.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(1.65);
          i.FieldByName("ICMS_DIFERIDO").SetAsFloat(30);
        })
        .Click("B_Grava")
        .Do([&](TForm&) {
          // The refusal also brings the import tab to the front, and the record is still an
          // unposted insert, so the values typed so far are not lost.
          EXPECT_EQ(Form().PageControl1->ActivePage(), Form().TS_Importacao);
          EXPECT_EQ(i.State(), dsInsert) << "the item stays in the form";
          i.FieldByName("UF_DESEMBARACO").SetAsString("GO");
        })
        .Click("B_Grava");
    detalhe->b_add_itemClick(detalhe->b_add_item);
    ASSERT_EQ(i.RecordCount(), 1);
    EXPECT_EQ(i.FieldByName("NOME_ALMOXARIFADO").AsString(), "CENTRAL");
  });
  // The unit stock cost: no credits, no note amounts to share.
  EXPECT_EQ(S("SELECT valor_unitario::numeric(15,2) || ' ' || quantidade_und::numeric(15,2) FROM norva_mat.item_entrada"
              " WHERE sequencial_nota_entrada = 101"),
            "50.00 4.00");
  // The 5, 1.65 and 30 typed in the form are all stored as zero, so the save overrides typed rates
  // instead of refusing them.
  EXPECT_EQ(S("SELECT ipi::numeric(5,2) || ' ' || aliquota_percentual_pis::numeric(5,2) || ' ' ||"
              " icms_diferido::numeric(5,2) FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = 101"),
            "0.00 0.00 0.00");
}

// The instalment check is called directly for four sets of rows while the item form is open on a
// stored item. The last set is valid and stays in the table, so the save that follows has matching
// instalments.
TEST_F(ItemFormTest, ChangingAnItemKeepsItsMaterialAndChecksTheCiapInstalments) {
  // Two instalments and a base of 10 are the figures the cases below are measured against.
  Item(1, 100, "gerar_ciap_bem = 1, numero_parcela_ciap_bem = 2, valor_base_ciap_bem = 10");
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET controle_patrimonial = 1,"
      " operacao_controle_patrimonial = 'A' WHERE sequencial_categoria_entrada = 41;"
      // both units stand in one place: the close has nothing to ask
      "INSERT INTO norva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, quantidade)"
      " VALUES (9, 1, 2)");
  Abre();
  struct Caso {
    const char* parcelas;  // the item's instalment values
    const char* mensagem;  // empty: the check passes
  };
  // Each refused case fails a different test: no rows at all, one row where two are declared, and
  // two rows adding up to 9.99 instead of 10.00. In these strings the comma separates instalments
  // and the point is the decimal mark, so "5,4.99" means 5 and 4.99.
  const Caso casos[] = {
      {"", "As parcelas do CIAP não foram geradas. \nPor favor, verifique na aba CIAP dentro da aba Patrimônio!"},
      {"10",
       "A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \n"
       "Por favor, verifique na aba CIAP dentro da aba Patrimônio!"},
      {"5,4.99",
       "A Soma das parcelas do CIAP (R$ 9,99) não confere com o valor do Crédito (R$ 10,00). \n"
       "Por favor, verifique os valores na aba CIAP dentro da aba Patrimônio!"},
      {"5,5", ""},
  };
  NaNota(101, [&](TQuery&) {
    TQuery& i = detalhe->Q_Item_Entrada;
    ui.OnForm("F_Nota_Entrada_Detalhe_Item")
        .Do([&](TForm&) {
          EXPECT_EQ(i.State(), dsEdit);
          // Unlike a new item, a stored one has its material locked, and the supplier and
          // warehouse buttons are disabled too.
          EXPECT_TRUE(i.FieldByName("CODIGO_MATERIAL").ReadOnly);
          EXPECT_FALSE(Form().b_fornecedor->Enabled());
          EXPECT_FALSE(Form().b_almoxarifado->Enabled()) << "a stored item keeps its warehouse";
          EXPECT_EQ(Form().controle_patrimonial, 1);
          EXPECT_EQ(Form().vOperacaoControlePatrimonial, "A");
          for (const Caso& c : casos) {
            // Clearing the table first keeps the rows of one case from being counted in the next.
            server.exec("DELETE FROM norva_mat.item_entrada_bem_ciap");
            int n = 0;
            // Cuts one value off the front in each pass and numbers it from 1, so "5,5" writes
            // instalments 1 and 2. The empty string of the first case skips the loop and leaves
            // the table empty.
            for (std::string resto = c.parcelas; !resto.empty();) {
              const auto virgula = resto.find(',');
              const std::string parcela = std::to_string(++n);
              server.exec(
                  "INSERT INTO norva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap,"
                  " sequencial_item_entrada, numero_parcela, valor) VALUES (" +
                  parcela + ", 1, " + parcela + ", " + resto.substr(0, virgula) + ")");
              // The test for npos ends the loop. Without it npos + 1 would wrap to 0, substr would
              // return the same text again and the loop would not finish.
              resto = virgula == std::string::npos ? "" : resto.substr(virgula + 1);
            }
            // A message is registered just for the cases that fail, and the same empty or filled
            // text decides whether the check should return true.
            if (*c.mensagem) ui.ExpectMessage(c.mensagem).OfType(mtInformation);
            EXPECT_EQ(Form().validaSomaParcelaCIAPBem(), !*c.mensagem) << c.parcelas;
          }
        })
        .Click("B_Grava");
    detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
    // Deleting the item takes its instalments with it.
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    detalhe->b_exclui_itemClick(detalhe->b_exclui_item);
  });
  // The last case left two rows, so a count of zero shows that the deletion reached them.
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.item_entrada_bem_ciap"), "0");
}

// A note that complements another adds its value to the cost of the complemented item. The cost is
// checked in the field, in Custo_medio_unit_new and in the stored row.
TEST_F(ItemFormTest, TheUnitStockCostOfAComplementedItemAddsTheComplementsCost) {
  Item(1, 100);
  // Note 121 names number 5001, series 1 as the note it complements. Its item has a value of 20
  // but a quantity of 0, so it raises the cost without adding units to divide by.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
      " nota_entrada, serie, especie, sequencial_categoria_entrada, situacao, data_entrada, origem,"
      " nota_complemento, serie_complemento) VALUES"
      " (121, 1, 21, 5021, '1', 'NF', 41, 'A', current_date, 'M', 5001, '1');"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " codigo_almoxarifado, quantidade_und, valor_mercadoria, valor_total) VALUES (21, 121, 901, 1, 0, 20, 20)");
  Abre();
  // Runs the full round of opening the note, opening its item, working out the cost and saving, so
  // the same check can be repeated after the links between the notes change.
  auto altera = [&](double esperado) {
    NaNota(101, [&](TQuery&) {
      ui.OnForm("F_Nota_Entrada_Detalhe_Item")
          .Do([&](TForm&) {
            // Called directly so that the result can be read while the form is open, before the
            // save.
            Form().Valor_Unitario(nullptr);
            EXPECT_DOUBLE_EQ(detalhe->Q_Item_Entrada.FieldByName("VALOR_UNITARIO").AsFloat(), esperado);
            EXPECT_DOUBLE_EQ(Form().Custo_medio_unit_new, esperado);
          })
          .Click("B_Grava");
      detalhe->b_modifica_itemClick(detalhe->b_modifica_item);
    });
  };
  // (100 of the note's own item + 20 of its complement) over the complemented item's 2 units.
  altera(60);
  EXPECT_EQ(S("SELECT valor_unitario::numeric(15,2) FROM norva_mat.item_entrada WHERE sequencial_item_entrada = 1"),
            "60.00");
  // Notes that complement each other in a circle: each walk stops before a note met again.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET nota_complemento = 5021, serie_complemento = '1'"
      " WHERE sequencial_nota_entrada = 101");
  // The circle leaves the result at 60. Counting the 100 of note 101 a second time would give (100
  // + 20 + 100) / 2 = 110.
  altera(60);
}

// Leaving the CFOP field either fills the credit data and the description or raises EAbort after
// its message. The handler is called directly for each code within a single edit of the item.
TEST_F(ItemFormTest, TheCfopExitLoadsTheCreditBaseAndTypeAndRefusesANatureOfTheWrongPlace) {
  Item(1, 100);
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& i = detalhe->Q_Item_Entrada;
    i.Edit();
    struct Caso {
      int cfop;
      const char* mensagem;
      const char* base;  // the credit base left in the item
    };
    // 1103 has no credit settings, so the base ends up empty. 2102 is refused for its place, yet
    // the base is already 1, which shows that the credit data is loaded before the place is
    // checked. 1102 passes both.
    const Caso casos[] = {
        {1103,
         "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o "
         "CFOP 1103! Por favor, verifique!",
         ""},
        {2102, "Não pode utilizar este CFOP, pois não é de Dentro do Estado!", "1"},
        {1102, "", "1"},
    };
    for (const Caso& c : casos) {
      // A 9 is planted before each exit so that a base left untouched can be told from one that
      // was cleared or loaded.
      i.FieldByName("CODIGO_BASE_CREDITO").SetAsFloat(9);
      i.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(c.cfop);
      if (*c.mensagem) {
        ui.ExpectMessage(c.mensagem).OfType(mtError);
        EXPECT_THROW(Form().DBEdit18Exit(Form().DBEdit18), EAbort) << c.cfop;
      } else {
        Form().DBEdit18Exit(Form().DBEdit18);
        EXPECT_EQ(i.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(), "COMPRA PARA COMERCIALIZAÇÃO");
        EXPECT_EQ(i.FieldByName("DESCRICAO_BASE_CREDITO").AsString(), "AQUISIÇÃO");
      }
      EXPECT_EQ(i.FieldByName("CODIGO_BASE_CREDITO").AsString(), c.base) << c.cfop;
    }
    // No message is registered here, so the EAbort has to come without one.
    i.FieldByName("CODIGO_NATUREZA_OPERACAO").Clear();
    EXPECT_THROW(Form().DBEdit18Exit(Form().DBEdit18), EAbort) << "an empty CFOP stops silently";
    i.Cancel();
  });
}

// The argument c.item names an item to leave out of the sum, with 0 for none, and c.desconto is
// added to what remains. The note's discount field is open when the result is zero.
TEST_F(ItemFormTest, TheNoteDiscountIsOpenOnlyWhileNoItemHasADiscountOfItsOwn) {
  Item(1, 100, "valor_desconto_item = 5");
  Item(2, 100, "valor_desconto_item = 3");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    EXPECT_FALSE(detalhe->DBEdit8->Enabled()) << "the items carry discounts when the note opens";
    struct Caso {
      double item, desconto;
      const char* gravar;
      bool aberto;
      double descontos;  // the note's DESCONTOS afterwards
    };
    // 77 matches none of the sums, so finding it afterwards proves that nothing was written.
    nota.FieldByName("DESCONTOS").SetAsFloat(77);
    // With discounts of 5 and 3 the results are 3 - 3 = 0, 8 - 8 = 0, 5 and 8. The first two open
    // the field and the last two close it. "N" leaves DESCONTOS alone, while "S" writes the result
    // to it.
    const Caso casos[] = {
        {1, -3, "N", true, 77},  // the other item's 3, less 3: nothing is written
        {0, -8, "S", true, 0},
        {2, 0, "S", false, 5},  // every item but the second
        {0, 0, "S", false, 8},
    };
    for (const Caso& c : casos) {
      EXPECT_TRUE(Form().configurarCampoDesconto(c.item, c.desconto, c.gravar));
      EXPECT_EQ(detalhe->DBEdit8->Enabled(), c.aberto) << c.item << " " << c.desconto;
      EXPECT_EQ(detalhe->DBEdit8->Color(), c.aberto ? clWindow : clMenu);
      EXPECT_DOUBLE_EQ(nota.FieldByName("DESCONTOS").AsFloat(), c.descontos);
    }
  });
}

// Here the note's discount is recalculated by the events of saving and deleting, without a direct
// call to configurarCampoDesconto.
TEST_F(ItemFormTest, SavingOrDeletingAnItemWithItsOwnDiscountMakesTheNoteDiscountTheirSum) {
  Item(1, 100, "valor_desconto_item = 5");
  Item(2, 100, "valor_desconto_item = 3");
  server.exec("UPDATE norva_mat.nota_entrada SET total_produtos = 200 WHERE sequencial_nota_entrada = 101");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    TQuery& i = detalhe->Q_Item_Entrada;
    ASSERT_TRUE(i.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1.0)));
    i.Edit();
    i.FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(7);
    TDatabase& db = i.Database();
    // The item is posted and committed in a transaction of its own, outside the item form, so the
    // new sum cannot come from that form's save button.
    db.StartTransaction();
    i.Post();
    db.Commit();
    // The changed 7 plus the other item's 3.
    EXPECT_DOUBLE_EQ(nota.FieldByName("DESCONTOS").AsFloat(), 10);
    EXPECT_FALSE(detalhe->DBEdit8->Enabled());

    // The cursor has to be on the second item because the delete button acts on the current row.
    // Removing its 3 takes the sum from 10 back to 7.
    ASSERT_TRUE(i.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(2.0)));
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    detalhe->b_exclui_itemClick(detalhe->b_exclui_item);
    EXPECT_DOUBLE_EQ(nota.FieldByName("DESCONTOS").AsFloat(), 7) << "less the deleted item's discount";
  });
}

}  // namespace
