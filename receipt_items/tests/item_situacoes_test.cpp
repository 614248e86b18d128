// The CFOP and situation searches of the tax group (which CFOPs a note may take, both
// PIS/COFINS columns from one pick, F3), the tax tab that brings its first edit forward, and
// the note detail's calls into the item form: the default CFOP of a new item checked as if
// typed, and the PIS/COFINS credit rates written before an item is posted.
#include "receipt_items/tests/item_form_fixture.h"

#include "framework/C_PesquisaGlobal2.h"
#include "platform/ui/application.h"

#include <functional>
#include <set>
#include <string>

namespace {

// Checks the tax group's searches by letting the form open its search window and answering it from
// a handler. Pesquisa gathers the codes offered, picks one or cancels, and returns the set for
// comparison. Item gives the form with item 1 in edit, and most handlers are then called directly.
// The focus test needs the form really shown, while the last two tests go through the new item's
// defaults and the detail's step before a post.
constexpr Word F3 = 114;

class ItemSituacoesTest : public ItemFormFixture {
protected:
  // The search form is a global that the handlers use, so it is created before a test runs and
  // freed in the destructor. CFOP 5102 and IPI situation 99 are exit entries (operacao 'S'),
  // present so that the searches have something to leave out.
  ItemSituacoesTest() {
    Application->CreateForm(F_PesquisaGlobal2);
    server.exec(
        "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao) VALUES"
        " (2102, 'COMPRA FORA DO ESTADO', 'FE', 'E'), (3102, 'COMPRA DO EXTERIOR', 'EI', 'E'),"
        " (5102, 'VENDA DE MERCADORIA', 'DE', 'S');"
        "INSERT INTO norva_fis.base_credito_cfop VALUES (1, 2102), (1, 3102);"
        "INSERT INTO norva_fis.tipo_credito_cfop VALUES (101, 2102), (101, 3102);"
        "INSERT INTO norva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, "
        "codigo_tipo_tributacao,"
        " tributado_aliquota_zero) VALUES ('99', 'OUTRAS SAÍDAS', 'S', 3, 0)");
  }
  ~ItemSituacoesTest() override { F_PesquisaGlobal2->Free(); }

  // Item 1 of note 101 in edit on the hidden item form.
  TF_Nota_Entrada_Detalhe_Item_Novo& Item() {
    AbreNota();
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    f.MainTable = &Itens();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed search is
    // reported here and the code goes on.
    EXPECT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1.0)));
    Itens().Edit();
    return f;
  }

  // The codes the search offers (its `coluna`), then `escolhe` picked, or cancelled when empty.
  std::set<std::string> Pesquisa(const char* coluna, const std::string& escolhe, const std::function<void()>& abre) {
    std::set<std::string> codigos;
    // The handler is just registered here and runs when abre opens the window. It captures locals
    // by reference, which holds because abre and Verify both finish before this function returns.
    ui.OnForm("F_PesquisaGlobal2")
        .Do([&](TForm&) {
          TQuery& q = F_PesquisaGlobal2->Query;
          for (q.First(); !q.Eof(); q.Next()) codigos.insert(q.FieldByName(coluna).AsString());
          if (!escolhe.empty()) {
            EXPECT_TRUE(q.Locate(coluna, Variant(escolhe)));
          }
        })
        .Click(escolhe.empty() ? "B_Cancela" : "B_OK");
    abre();
    ui.Verify();
    return codigos;
  }
};

TEST_F(ItemSituacoesTest, TheCfopSearchOffersTheEntryKindTheNotesStatesAllow) {
  struct Caso {
    const char* uf;  // the supplier's state; the company is in GO
    int frete;
    std::set<std::string> codigos;
    const char* escolhe;
  };
  const Caso casos[] = {
      {"GO", 0, {"1102"}, "1102"},
      {"MT", 0, {"2102"}, "2102"},
      {"EX", 0, {"3102"}, "3102"},
      {"GO", 1, {"1102", "2102", "3102"}, "2102"},  // a freight note takes any entry CFOP
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + (c.frete ? " freight" : ""));
    // The supplier's state and the freight flag are changed before Item opens the note, so the
    // note is read with the values of this case.
    server.exec(std::string("UPDATE norva_mat.fornecedor SET uf = '") + c.uf + "' WHERE codigo_fornecedor = 21;" +
                "UPDATE norva_mat.categoria_nota_entrada SET frete = " + std::to_string(c.frete) +
                " WHERE sequencial_categoria_entrada = 41");
    auto& f = Item();
    // The description is emptied so that a filled one after the pick shows that the CFOP's exit
    // ran, not just that the code was copied.
    Itens().FieldByName("DESCRICAO_NATUREZA_OPERACAO").Clear();
    EXPECT_EQ(Pesquisa("Código", c.escolhe, [&f] { f.b_cfopClick(f.b_cfop); }), c.codigos);
    EXPECT_EQ(Itens().FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), c.escolhe);
    if (!c.frete) {
      EXPECT_FALSE(Itens().FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString().empty()) << "the exit ran";
    }
    Itens().Cancel();
    lista.reset();
  }
}

TEST_F(ItemSituacoesTest, TheSituationSearchesOfferEntrySituationsAndPisCofinsFillsBoth) {
  auto& f = Item();
  // An empty choice cancels the window, so this checks the list of situations without changing the
  // item.
  EXPECT_EQ(Pesquisa("Código", "", [&f] { f.b_STributariaClick(f.b_STributaria); }),
            (std::set<std::string>{"000", "020", "090"}));
  EXPECT_EQ(Pesquisa("Código", "50", [&f] { f.SpeedButton11Click(f.SpeedButton11); }),
            (std::set<std::string>{"01", "50"}))
      << "no exit situation";
  EXPECT_EQ(Itens().FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(), "50");
  EXPECT_EQ(Itens().FieldByName("DESCRICAO_SITUACAO_IPI").AsString(), "ENTRADA COM RECUPERAÇÃO DE CRÉDITO");

  // One search serves both taxes: picking 50 writes the PIS and the COFINS situation and a single
  // shared description.
  EXPECT_EQ(Pesquisa("Código", "50", [&f] { f.b_sit_pis_cofinsClick(f.b_sit_pis_cofins); }),
            (std::set<std::string>{"50", "98"}));
  EXPECT_EQ(Itens().FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), "50");
  EXPECT_EQ(Itens().FieldByName("SITUACAO_TRIBUTARIA_COFINS").AsString(), "50");
  EXPECT_EQ(Itens().FieldByName("DESCRICAO_SITUACAO_PIS_COFINS").AsString(), "OPERAÇÃO COM DIREITO A CRÉDITO");
  Itens().Cancel();
}

TEST_F(ItemSituacoesTest, F3OpensTheSearchOnlyWhileItsButtonIsEnabled) {
  auto& f = Item();
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  // Pairs each edit's key handler, as a member pointer, with the search button whose state decides
  // whether F3 does something.
  const std::pair<void (F::*)(TObject*, Word&, TShiftState), TSpeedButton*> teclas[] = {
      {&F::DBEdit18KeyDown, f.b_cfop}, {&F::DBEdit20KeyDown, f.b_STributaria}, {&F::DBEdit38KeyDown, f.SpeedButton11}};
  for (const auto& [tecla, botao] : teclas) {
    SCOPED_TRACE(botao->Name());
    // The button is enabled by hand so the result does not depend on the state in which the form
    // left it.
    botao->SetEnabled(true);
    Pesquisa("Código", "", [&] {
      Word k = F3;
      (f.*tecla)(nullptr, k, {});
    });
    // Another key, or F3 with the button disabled, opens nothing (the driver fails on an
    // unexpected window).
    Word outra = 115;
    (f.*tecla)(nullptr, outra, {});
    botao->SetEnabled(false);
    // The handler takes the key by reference and may change it, so each call gets a fresh
    // variable.
    Word k = F3;
    (f.*tecla)(nullptr, k, {});
    ui.Verify();
  }
  Itens().Cancel();
}

TEST_F(ItemSituacoesTest, TheTaxTabInFrontGivesTheFocusToItsFirstEdit) {
  AbreNota();
  // Focus can move only on a visible form, so the checks run in a handler while AlteraRegistro
  // shows it; they must be registered before that call.
  ui.OnForm(ItemForm)
      .Do([](TForm& form) {
        auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
        const std::pair<TTabSheet*, TWinControl*> abas[] = {{f.TabSheet12, f.DBEdit38},
                                                            {f.TabSheet13, f.DBEdit51},
                                                            {f.TabSheet14, f.DBEdit58},
                                                            {f.TSICMSST, f.DbEdtAliquotaAproveitamentoICMSST},
                                                            {f.TabSheet10, f.DBEdit20}};
        for (const auto& [aba, campo] : abas) {
          SCOPED_TRACE(aba->Name());
          f.PageControl4->SetActivePage(aba);
          // The page is chosen in code and the change handler is then called directly, as a click
          // on the tab would run it.
          f.PageControl4Change(f.PageControl4);
          // A disabled first edit cannot take the focus, which then stays where it was.
          if (campo->CanFocus()) {
            EXPECT_EQ(f.ActiveControl(), campo);
          }
        }
        // The loop skips an edit that cannot take the focus, so the first edit of TabSheet10 is
        // enabled here to have one case checked without that condition.
        f.DBEdit20->SetEnabled(true);
        f.PageControl4->SetActivePage(f.TabSheet10);
        f.PageControl4Change(f.PageControl4);
        EXPECT_EQ(f.ActiveControl(), f.DBEdit20);
        // The retention tab is not among those with a first edit to bring forward, so its change
        // must leave the active control as it was.
        f.PageControl4->SetActivePage(f.tbPrevidencia);
        TWinControl* antes = f.ActiveControl();
        f.PageControl4Change(f.PageControl4);
        EXPECT_EQ(f.ActiveControl(), antes) << "another tab moves no focus";
      })
      .Click("B_Sair");
  // Leaving with B_Sair asks whether to save; answering no closes the form without storing the
  // item.
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
  ItemNovo().AlteraRegistro(Itens());
  ui.Verify();
  lista.reset();
}

TEST_F(ItemSituacoesTest, ANewItemsDefaultCfopIsCheckedAsIfTyped) {
  AbreNota();
  // The hidden form must point at the detail's items before Append, since the detail calls its
  // CFOP exit during that step and the exit writes into this dataset.
  ItemNovo().MainTable = &Itens();
  // Item 2, the note's latest, gives CFOP 1102 and situation "090"; the exit fills the
  // description and the CFOP's credit base and type.
  server.exec("UPDATE norva_mat.item_entrada SET codigo_situacao_tributaria = '020' WHERE sequencial_item_entrada = 2");
  // Append copies the CFOP and the situation from item 2, so the '020' just stored there is what
  // the new row shows.
  Itens().Append();
  EXPECT_EQ(Itens().FieldByName("CODIGO_NATUREZA_OPERACAO").AsInteger(), 1102);
  EXPECT_EQ(Itens().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), "020");
  EXPECT_EQ(Itens().FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(), "COMPRA PARA COMERCIALIZAÇÃO");
  EXPECT_EQ(Itens().FieldByName("CODIGO_BASE_CREDITO").AsInteger(), 1);
  EXPECT_EQ(Itens().FieldByName("CODIGO_TIPO_CREDITO").AsInteger(), 101);
  Itens().Cancel();
}

TEST_F(ItemSituacoesTest, BeforeAPostTheCreditedPisAndCofinsTakeTheCfopsRates) {
  // PIS is stored as tax type 3 for company 1 and COFINS as type 4 without a company. Both rates
  // are expected below, so a null company also applies to company 1.
  server.exec(
      "INSERT INTO norva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao,"
      " codigo_tipo_imposto, codigo_empresa, aliquota) VALUES (1, 1102, 3, 1, 1.65), (2, 1102, 4, NULL, 7.6)");
  struct Caso {
    int pis, cofins;
    double aliquotaPis, aliquotaCofins;
  };
  // Covers both credits, PIS alone and neither. A tax that is not credited gets the rate 0, even
  // though the CFOP has one.
  for (const Caso& c : {Caso{1, 1, 1.65, 7.6}, Caso{1, 0, 1.65, 0}, Caso{0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.pis) + std::to_string(c.cofins));
    // The returned form is not needed here; the call is made to open the note and put item 1 in
    // edit.
    Item();
    Itens().FieldByName("CREDITA_PIS").SetAsInteger(c.pis);
    Itens().FieldByName("CREDITA_COFINS").SetAsInteger(c.cofins);
    // A wrong 99 is planted first, so the step has to overwrite it: 1.65 when PIS is credited, 0
    // when it is not.
    Itens().FieldByName("ALIQUOTA_PIS").SetAsFloat(99);
    // The detail's step is called by itself, without a post, so the rates are checked in the row
    // and nothing is stored.
    Detalhe().BeforePostItemEntrada();
    EXPECT_NEAR(Itens().FieldByName("ALIQUOTA_PIS").AsFloat(), c.aliquotaPis, 1e-9);
    EXPECT_NEAR(Itens().FieldByName("ALIQUOTA_COFINS").AsFloat(), c.aliquotaCofins, 1e-9);
    Itens().Cancel();
    lista.reset();
  }
}

}  // namespace
