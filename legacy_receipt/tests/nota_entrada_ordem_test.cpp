// Purchase orders a note of the older detail form delivers: the link rows and their checks,
// the order dialog (number check, save, item generation, note totals), and the server
// routines of the finance side (title number, items of one order, cost rows from a table).
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Ordem.h"
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"

#include <string>

namespace {

// Base of the purchase order tests. The seeded orders each cover one reason to accept or refuse a
// link, and Liga() posts a link without the dialog, so the row checks can be tested apart from the
// dialog's own.
class OrdemTest : public DetalheTest {
protected:
  // Notes are dated six days back, so orders issued ten days ago come before them and 2026/5,
  // issued today, comes after. Order 2026/1 mixes a material of 100 and a service of 50, which
  // later tests expect in separate totals. The parameter row is inserted if missing and then
  // updated, so several orders per note are allowed in either case.
  OrdemTest() {
    // Supplier 21 (CNPJ 07621438000136) has a branch 22 under the same head office; 23 is
    // another supplier. Orders: 2026/1 of 21, 2026/2 of branch 22 (company 2), 2026/3 of 23,
    // 2026/4 of 21 closed by hand, 2026/5 of 21 issued after the notes.
    server.exec(
        "UPDATE norva_mat.fornecedor SET cgc_matriz = '07621438000136' WHERE codigo_fornecedor = 21;"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, cgc_matriz, uf, situacao)"
        " VALUES (22, 11, 'FORNECEDOR UM FILIAL', '07621438000217', '07621438000136', 'GO', 'A'),"
        " (23, 11, 'OUTRO', '11222333000181', NULL, 'GO', 'A');"
        "UPDATE norva_mat.nota_entrada SET data_emissao = current_date - 6;"
        "INSERT INTO norva_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (1, 1, 'GERAL');"
        "INSERT INTO norva_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, tipo_material) VALUES"
        " (901, 'PARAFUSO', 1, 1, 'M'), (902, 'MANUTENÇÃO', 1, 1, 'S');"
        "INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra, codigo_empresa, codigo_fornecedor,"
        " data_emissao, valor_total, valor_descontos, valor_acrescimos, ipi, codigo_indice, enviada, aprovado,"
        " data_baixa, codigo_empenho) VALUES"
        " (1, 2026, 1, 21, current_date - 10, 150, 5, 2, 1, 1, 1, 'S', NULL, 70),"
        " (2, 2026, 2, 22, current_date - 10, 40, 0, 0, 0, 1, 1, 'S', NULL, NULL),"
        " (3, 2026, 1, 23, current_date - 10, 10, 0, 0, 0, 1, 1, 'S', NULL, NULL),"
        " (4, 2026, 1, 21, current_date - 10, 10, 0, 0, 0, 1, 1, 'S', current_date - 1, NULL),"
        " (5, 2026, 1, 21, current_date, 10, 0, 0, 0, 1, 1, 'S', NULL, NULL);"
        "INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra, codigo_material,"
        " codigo_unidade_medida, quantidade, quantidade_recebida, quantidade_entregue, valor_total, aprovado) VALUES"
        " (1, 1, 2026, 901, 'UN', 10, 0, 0, 100, 1), (2, 1, 2026, 902, 'UN', 1, 0, 0, 50, 1),"
        " (3, 2, 2026, 901, 'UN', 4, 0, 0, 40, 1), (4, 3, 2026, 901, 'UN', 1, 0, 0, 10, 1),"
        " (5, 4, 2026, 901, 'UN', 1, 0, 0, 10, 1), (6, 5, 2026, 901, 'UN', 1, 0, 0, 10, 1);"
        "INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, permite_varias_ordens_compra) VALUES (1, 1)"
        " ON CONFLICT DO NOTHING;"
        "UPDATE norva_mat.nota_entrada_parametros SET permite_varias_ordens_compra = 1 WHERE codigo_empresa = 1");
  }
  // Links are listed as year/number in order of number. With no link string_agg gives null, which
  // coalesce turns into an empty string, so a note without orders compares equal to "".
  std::string Ordens(int nota = 101) {
    return S(
        "SELECT coalesce(string_agg(ano_ordem_compra || '/' || numero_ordem_compra, ','"
        " ORDER BY numero_ordem_compra), '') FROM norva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = " +
        std::to_string(nota));
  }
  // Posts a link row with the typed number straight on the detail form's query.
  void Liga(const std::string& numero) {
    TQuery& q = detalhe->Q_Ordem_Compra_Entregue;
    // The link query is opened for the current note before the insert, so a test can call this
    // several times in a row without preparing anything.
    detalhe->AbreOrdensCompra();
    q.Insert();
    q.FieldByName("NUMERO_ORDEM").SetAsString(numero);
    // A refused Post leaves the row pending in the query. It is cancelled so that the next call
    // starts clean, and the exception is passed on for EXPECT_THROW. The state is tested first
    // because there is nothing to cancel once the query is back in browse.
    try {
      q.Post();
    } catch (...) {
      if (q.State() != dsBrowse) q.Cancel();
      throw;
    }
  }
};

// An order is accepted by supplier family, not by supplier or company: 2026/2 belongs to branch 22
// and company 2 but shares the head office number of supplier 21. Order 2026/3 belongs to a
// supplier outside that family and is refused.
TEST_F(OrdemTest, TheRowCheckFindsTheOrderInTheSupplierFamilyAndRefusesTheRest) {
  // The comparison of issue dates depends on this category setting, so it is switched on for the
  // 2026/5 case below.
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1");
  Abre();
  NaNota(101, [&](TQuery&) {
    // Blanks around the number, and a branch of the same head office of another company.
    Liga("  2026/1 ");
    Liga("2026/2");
    EXPECT_EQ(Ordens(), "2026/1,2026/2");
    // The ledger code 70 is not typed on the link; it shows up in the row because order 2026/1
    // carries it.
    ASSERT_TRUE(detalhe->Q_Ordem_Compra_Entregue.Locate("NUMERO_ORDEM_COMPRA", Variant(1.0)));
    EXPECT_EQ(detalhe->Q_Ordem_Compra_Entregue.FieldByName("CODIGO_EMPENHO").AsInteger(), 70);

    ui.ExpectMessage("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !").OfType(mtError);
    EXPECT_THROW(Liga("2026/3"), EAbort);
    // The expected dates are asked of the database, the same source as the seeded ones, so the
    // text matches whatever day the test runs and whatever the client's clock says.
    const std::string emissao = S("SELECT to_char(current_date, 'DD/MM/YYYY')");
    const std::string nota = S("SELECT to_char(current_date - 6, 'DD/MM/YYYY')");
    ui.ExpectMessage("A emissão da ordem compra (" + emissao + ") não pode ser maior que a emissão da nota (" + nota +
                     ") !")
        .OfType(mtError);
    EXPECT_THROW(Liga("2026/5"), EAbort);
    // An empty number stops silently.
    EXPECT_THROW(Liga(""), EAbort);
    // None of the three refused numbers left a row behind, and the two good links are untouched.
    EXPECT_EQ(Ordens(), "2026/1,2026/2");
  });
}

// The limit is enforced twice with the same text: when a second link row is posted, and at the
// button, which aborts before any dialog opens. The row check is needed because a link can be
// posted without passing through the button.
TEST_F(OrdemTest, OneOrderPerNoteRefusesTheSecondAtTheButtonAndAtTheRow) {
  server.exec("UPDATE norva_mat.nota_entrada_parametros SET permite_varias_ordens_compra = 0 WHERE codigo_empresa = 1");
  const std::string recusa =
      "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra "
      "para a mesma nota fiscal. Por favor verifique.";
  Abre();
  NaNota(101, [&](TQuery&) {
    Liga("2026/1");
    ui.ExpectMessage(recusa).OfType(mtError);
    EXPECT_THROW(Liga("2026/2"), EAbort);
    ui.ExpectMessage(recusa).OfType(mtError);
    EXPECT_THROW(detalhe->b_add_ordemClick(nullptr), EAbort);
    EXPECT_EQ(Ordens(), "2026/1");
    // Removing asks and deletes at once.
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    // After the Yes the link is gone from the table without any further save. A delete that waited
    // for the note to be saved would still show 2026/1 here.
    detalhe->b_exclui_ordemClick(nullptr);
    EXPECT_EQ(Ordens(), "");
  });
}

// The two messages belong to two moments: leaving the field with the closed order 2026/4 gives the
// warning, and saving with the number then empty gives the second. The script is only registered
// here; it runs when the button opens the dialog inside NaNota at the end.
TEST_F(OrdemTest, TheDialogChecksTheTypedNumberAndStoresTheOrder) {
  Abre();
  auto& dialogo = *detalhe->OrdemDialogo();
  ui.ExpectMessage("Ordem de Compra não cadastrada ou já baixada!").OfType(mtWarning);
  ui.ExpectMessage("Ordem de Compra inválida!").OfType(mtInformation);
  ui.OnForm("F_Nota_Entrada_Detalhe_Ordem")
      .Do([&](TForm&) {
        // Closed by hand: not an open order.
        dialogo.DBEdit1->SetText("2026/4");
        dialogo.DBEdit1Exit(dialogo.DBEdit1);
        // The refused number is wiped from the row, so the save that follows meets an empty order
        // and not the closed one.
        EXPECT_TRUE(dialogo.MainTable->FieldByName("NUMERO_ORDEM").IsNull());
      })
      .Click("B_Grava")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible()) << "an invalid order keeps the dialog open";
        dialogo.DBEdit1->SetText(" 2026/1");
        // The leading blank is accepted here as in the row check. Leaving the field fills the
        // issue date and the order's value of 150 and splits the text into the year and the number
        // stored with the link.
        dialogo.DBEdit1Exit(dialogo.DBEdit1);
        EXPECT_EQ(dialogo.Edit1->Caption(), S("SELECT to_char(current_date - 10, 'DD/MM/YYYY')"));
        EXPECT_EQ(dialogo.Edit4->Caption(), "150,00");
        EXPECT_EQ(dialogo.MainTable->FieldByName("NUMERO_ORDEM_COMPRA").AsInteger(), 1);
      })
      .Click("B_Grava");
  // Item generation off: the close question stores the row.
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrYes);
  // With item generation off, saving leads to the question about changed data, and the Yes to it
  // is what stores the link. With No expected instead, the list below would be empty.
  NaNota(101, [&](TQuery&) { detalhe->b_add_ordemClick(nullptr); });
  EXPECT_EQ(Ordens(), "2026/1");
}

// Starting another order must first store the one already typed. The link is looked up in the
// table while the dialog is still open, so a save made only on closing would not pass.
TEST_F(OrdemTest, NovoStoresTheTypedOrderBeforeStartingAnother) {
  Abre();
  auto& dialogo = *detalhe->OrdemDialogo();
  ui.OnForm("F_Nota_Entrada_Detalhe_Ordem")
      .Do([&](TForm&) {
        dialogo.DBEdit1->SetText("2026/1");
        dialogo.DBEdit1Exit(dialogo.DBEdit1);
      })
      .Click("B_Novo")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(Ordens(), "2026/1") << "the typed order is not dropped";
        EXPECT_EQ(dialogo.MainTable->State(), dsInsert);
        // The fresh row that Novo leaves in insert state is dropped so that closing has no changed
        // data to ask about; no such question is expected in this test.
        dialogo.MainTable->Cancel();
      })
      .Close();
  NaNota(101, [&](TQuery&) { detalhe->b_add_ordemClick(nullptr); });
  EXPECT_EQ(Ordens(), "2026/1");
}

// Unlike the plain save, no closing question is expected: the click on save stores the link,
// generates the open items and updates the note in one go. The order's 150 is divided by material
// type, 100 into products and 50 into services.
TEST_F(OrdemTest, WithGenerationOnSavingTheOrderBringsItsOpenItemsAndTheTotals) {
  // Both materials need a stock row, because one without it gets no item. Here 902 is a service
  // and still has to have one.
  server.exec(
      "INSERT INTO norva_mat.estoque (codigo_material, codigo_empresa, codigo_almoxarifado, ativo) VALUES"
      " (901, 1, 1, 1), (902, 1, 1, 1);"
      "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES (1, 'CENTRAL', 1, "
      "1)");
  Abre();
  auto& dialogo = *detalhe->OrdemDialogo();
  ui.OnForm("F_Nota_Entrada_Detalhe_Ordem")
      .Do([&](TForm&) {
        // Generation is switched on from within the open dialog, before the save that depends on
        // it. The other dialog tests leave it off and so store the link alone.
        detalhe->GERAR_ITEM_ENTRADA = 1;
        detalhe->TabSheetItens->SetTabVisible(true);
        dialogo.DBEdit1->SetText("2026/1");
        dialogo.DBEdit1Exit(dialogo.DBEdit1);
      })
      .Click("B_Grava");
  NaNota(101, [&](TQuery& nota) {
    detalhe->b_add_ordemClick(nullptr);
    EXPECT_EQ(Ordens(), "2026/1");
    EXPECT_EQ(S("SELECT string_agg(codigo_material || ':' || quantidade, ' ' ORDER BY codigo_material)"
                " FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = 101"),
              "901:10.0000 902:1.0000");
    EXPECT_EQ(detalhe->Q_Item_Entrada.RecordCount(), 2);
    EXPECT_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 100);
    EXPECT_EQ(nota.FieldByName("VALOR_SERVICO").AsFloat(), 50);
  });
}

// The totals are collected from the linked orders: products 100 and services 50 from the items of
// 2026/1, and IPI 1, discount 5 and expenses 2 from its header. The update followed by a
// conditional insert turns considera_desc_oc_ne on whether or not the company has a parameter row.
TEST_F(OrdemTest, TheNoteTotalsComeFromItsOrders) {
  server.exec(
      "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)"
      " VALUES (101, 1, 2026);"
      "UPDATE norva_mat.parametro_materiais SET considera_desc_oc_ne = 1 WHERE codigo_empresa = 1;"
      "INSERT INTO norva_mat.parametro_materiais (codigo_empresa, considera_desc_oc_ne) SELECT 1, 1"
      " WHERE NOT EXISTS (SELECT 1 FROM norva_mat.parametro_materiais WHERE codigo_empresa = 1)");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    // The link was written straight to the table, so the query has to be opened again before
    // atualizaDados can count that order.
    detalhe->AbreOrdensCompra();
    detalhe->OrdemDialogo()->atualizaDados();
    EXPECT_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 100);
    EXPECT_EQ(nota.FieldByName("VALOR_SERVICO").AsFloat(), 50);
    EXPECT_EQ(nota.FieldByName("VALOR_IPI").AsFloat(), 1);
    EXPECT_EQ(nota.FieldByName("DESCONTOS").AsFloat(), 5);
    EXPECT_EQ(nota.FieldByName("DESPESAS_ACESSORIAS").AsFloat(), 2);
  });
}

// Called with a year and a number, the routine takes that order alone: 4 units for 40 from 2026/2.
// The order is not linked to the note here, whereas the call with just the note depends on the
// link. Running it twice must not double the item.
TEST_F(OrdemTest, TheItemsOfOneOrderAreGeneratedOnTheServer) {
  server.exec(
      "INSERT INTO norva_mat.estoque (codigo_material, codigo_empresa, codigo_almoxarifado, ativo) VALUES (901, 1, 1, "
      "1);"
      "SELECT norva_mat.pkg_item_entrada__gera_item_entrada(101, 2026, 2);"
      "SELECT norva_mat.pkg_item_entrada__gera_item_entrada(101, 2026, 2)");
  EXPECT_EQ(S("SELECT string_agg(codigo_material || ':' || quantidade || ':' || valor_total, ' ')"
              " FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = 101"),
            "901:4.0000:40.00")
      << "only that order's open items, once";
}

// A complement of zero or null leaves the bare number 5001. A null text with complement 3 does not
// lose the number: the digit is put straight after it, giving 50013.
TEST_F(OrdemTest, TheTitleNumberCarriesTheComplementOnlyWhenThereIsOne) {
  struct Caso {
    const char* texto;
    const char* complemento;
    const char* numero;
  };
  for (const Caso& c : {Caso{"'-C'", "2", "5001-C2"}, Caso{"'-C'", "0", "5001"}, Caso{"'-C'", "NULL", "5001"},
                        Caso{"NULL", "3", "50013"}})
    EXPECT_EQ(S(std::string("SELECT norva_fin.complemento_titulo(101, ") + c.texto + ", " + c.complemento + ")"),
              c.numero)
        << c.texto << " " << c.complemento;
}

// What is shared is the note's value less the costs already on it: 100.01 - 0.01 = 100.00, which
// gives 30, 30 and 40. The existing row has no cost object, so the query below leaves it out.
TEST_F(OrdemTest, AnApportionmentTableSpreadsWhatIsLeftWithTheCentsOnTheLast) {
  server.exec(
      "UPDATE norva_mat.nota_entrada SET valor_total = 100.01 WHERE sequencial_nota_entrada = 101;"
      "INSERT INTO norva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'TRÊS CENTROS');"
      "INSERT INTO norva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_objeto_custo,"
      " percentual) VALUES (1, 1, 81, 30), (2, 1, 82, 30), (3, 1, 83, 40);"
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, valor)"
      " VALUES (nextval('norva_mat.sq_nota_entrada_custo'), 101, 0.01);"
      "SELECT norva_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(1, 101)");
  EXPECT_EQ(S("SELECT string_agg(codigo_objeto_custo || ':' || valor, ' ' ORDER BY id_nota_entrada_custo)"
              " FROM norva_mat.nota_entrada_custo WHERE codigo_objeto_custo IS NOT NULL"),
            "81:30.00 82:30.00 83:40.00");
  // Nothing left: nothing written.
  server.exec("SELECT norva_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(1, 101)");
  // Four rows are the seeded one and the three shares. The second run finds 100.01 already
  // distributed and must not add rows of zero.
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.nota_entrada_custo"), "4");
  server.exec(
      "UPDATE norva_mat.nota_entrada SET valor_total = 10 WHERE sequencial_nota_entrada = 102;"
      "SELECT norva_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(1, 102)");
  // A note without earlier costs shares its full value: 30%, 30% and 40% of 10 are 3, 3 and 4,
  // written in the order of the table's items.
  EXPECT_EQ(S("SELECT string_agg(valor::text, ' ' ORDER BY id_nota_entrada_custo) FROM norva_mat.nota_entrada_custo"
              " WHERE sequencial_nota_entrada = 102"),
            "3.00 3.00 4.00");
}

}  // namespace

namespace {

// Base for the two other kinds of order a note can carry, livestock and fuel. A livestock order is
// tied through a link table, a fuel order through a column of its own row, so removing them works
// differently.
class OrdemGadoAbastecimentoTest : public DetalheTest {
protected:
  OrdemGadoAbastecimentoTest() {
    // Each refused order fails for one reason: livestock order 302 has no value; fuel order 5002
    // is cancelled, 5003 is already billed on note 102 and 5004 belongs to another supplier. The
    // sequence is moved to 10 because the link with key 1 was inserted by hand.
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET exige_ordem_compra_animais = 1 WHERE sequencial_categoria_entrada "
        "= 41;"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, ativa) VALUES (14, 'PECUARISTA QUATRO', 1);"
        "INSERT INTO norva_pec.pecuarista (codigo_pecuarista, id_entidade, nome) VALUES (91, 14, 'PECUARISTA QUATRO');"
        "INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, codigo_pecuarista, descricao)"
        " VALUES (92, 91, 'FAZENDA BOA VISTA');"
        "INSERT INTO norva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, data_emissao, "
        "valor_total)"
        " VALUES (301, 92, current_date - 2, 15000), (302, 92, current_date - 1, 0), (303, 92, current_date, 900);"
        "INSERT INTO norva_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada,"
        " id_ordem_compra_gado) VALUES (1, 102, 301);"
        "SELECT setval('norva_mat.sq_nota_entrada_ord_comp_gado', 10);"
        "INSERT INTO norva_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_emissao) VALUES (61, 1, current_date);"
        "INSERT INTO norva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, codigo_ordem_abastecimento,"
        " id_cte_viagem, codigo_fornecedor, data_cancelamento, sequencial_nota_entrada) VALUES"
        " (71, 5001, 61, 21, NULL, NULL), (72, 5002, 61, 21, current_date, NULL), (73, 5003, 61, 21, NULL, 102),"
        " (74, 5004, 61, 99, NULL, NULL)");
  }
  std::string Gado(int nota) {
    return S(
        "SELECT coalesce(string_agg(id_ordem_compra_gado::text, ',' ORDER BY id_ordem_compra_gado), '')"
        " FROM norva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = " +
        std::to_string(nota));
  }
};

// Being on another note does not exclude an order, so 301 is offered along with 303 although note
// 102 has it. Order 302 is missing because its value is zero.
TEST_F(OrdemGadoAbastecimentoTest, ALivestockNoteIsSavedBeforeItsFirstOrderAndTheLinkIsStoredAtOnce) {
  Abre();
  // Offered: orders with a value not yet on this note, newest first (301 is on another note).
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        EXPECT_EQ(F_PesquisaGlobal5->Query.RecordCount(), 2);
        EXPECT_EQ(F_PesquisaGlobal5->Query.FieldByName("Número").AsInteger(), 303);
        EXPECT_EQ(F_PesquisaGlobal5->Query.FieldByName("Pecuarista").AsString(), "PECUARISTA QUATRO");
        // The search starts on the newest order, 303. Moving to 301 before OK shows that the
        // chosen row is linked and not simply the first.
        ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Número", Variant(301.0)));
      })
      .Click("B_OK");
  NaNota(101, [&](TQuery& nota) {
    detalhe->b_add_ordem_animal->SetEnabled(true);
    nota.Edit();
    nota.FieldByName("OBSERVACOES").SetAsString("COM GADO");
    // The remark typed just above has not been saved by the test. The click has to store the note
    // first, and only then add the link, so both are already in the tables while the note is still
    // open.
    detalhe->btnAdicionaOcClick(nullptr);
    EXPECT_TRUE(detalhe->valida_ordem_compra_animais);
    EXPECT_EQ(S("SELECT observacoes FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "COM GADO");
    EXPECT_EQ(Gado(101), "301");
    EXPECT_EQ(detalhe->qryOrdCompAnimais.FieldByName("PROPRIEDADE").AsString(), "FAZENDA BOA VISTA");
    EXPECT_EQ(detalhe->qryOrdCompAnimais.FieldByName("VALOR_TOTAL").DisplayText(), "15.000,00");

    ui.ExpectMessage("Deseja excluir registro?").Answer(mrNo);
    detalhe->btnExcluiOcClick(nullptr);
    EXPECT_EQ(Gado(101), "301");
    ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
    detalhe->btnExcluiOcClick(nullptr);
    EXPECT_EQ(Gado(101), "");
    // Order 301 is linked to both notes, so the delete has to go by the link and not by the order
    // number. Otherwise note 102 would lose it as well.
    EXPECT_EQ(Gado(102), "301") << "another note's link stays";
  });
}

// Billing writes the note's key into the fuel order, and removing it clears that key again. The
// order row itself is kept, so it can be billed on another note.
TEST_F(OrdemGadoAbastecimentoTest, AFuelOrderIsBilledAndReleasedByTheNoteColumn) {
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET exige_ordem_compra_animais = 0");
  Abre();
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        EXPECT_EQ(F_PesquisaGlobal5->Query.RecordCount(), 1) << "not cancelled, unbilled, of the note's supplier";
        EXPECT_EQ(F_PesquisaGlobal5->Query.FieldByName("Abastecimento").AsInteger(), 5001);
      })
      .Click("B_OK");
  NaNota(101, [&](TQuery&) {
    detalhe->b_add_abastecimento->SetEnabled(true);
    detalhe->btnAdicionaOrdemAbastecimentoClick(nullptr);
    EXPECT_EQ(S("SELECT sequencial_nota_entrada FROM norva_fis.cte_viagem_abastecimento WHERE "
                "id_cte_viagem_abastecimento = 71"),
              "101");
    ASSERT_EQ(detalhe->Q_OrdemAbastecimento.RecordCount(), 1);
    // The number is stored as 5001 and shown padded to five digits, so code that compares it
    // should read the value and not the displayed text.
    EXPECT_EQ(detalhe->Q_OrdemAbastecimento.FieldByName("CODIGO_ORDEM_ABASTECIMENTO").DisplayText(), "05001");

    ui.ExpectMessage("Deseja remover a Ordem de Abastecimento selecionada?").Answer(mrYes);
    detalhe->btnExcluiOrdemAbastecimentoClick(nullptr);
    // The one order still billed is 5003 on note 102. A release that was not limited to the
    // selected order would leave 0.
    EXPECT_EQ(S("SELECT count(*) FROM norva_fis.cte_viagem_abastecimento WHERE sequencial_nota_entrada IS NOT NULL"),
              "1");
    EXPECT_TRUE(detalhe->Q_OrdemAbastecimento.IsEmpty());
  });
}

}  // namespace

namespace {

// The carried notes have 100 + 100 on object 81 and 100 on object 82, so the freight of 100.01 is
// shared 2:1. That gives 66.67 and 33.34, which add up to the exact value of the note.
TEST_F(OrdemTest, AFreightNotesCostFollowsTheDistributionsOfTheNotesItCarries) {
  // Note 101 (100,01) carries the freight of 102 and 103, whose distributions weigh 2:1.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET valor_total = 100.01 WHERE sequencial_nota_entrada = 101;"
      "INSERT INTO norva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete,"
      " sequencial_nota_entrada) VALUES (1, 101, 102), (2, 101, 103);"
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_objeto_custo,"
      " valor, origem) VALUES (901, 102, 81, 100, NULL), (902, 103, 81, 100, NULL), (903, 103, 82, 100, NULL)");
  const char* gera = "SELECT norva_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(101)";
  const auto linhas = [&] {
    return S(
        "SELECT string_agg(codigo_objeto_custo || ':' || valor || ':' || coalesce(origem, '-'), ' '"
        " ORDER BY codigo_objeto_custo) FROM norva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 101");
  };
  // Two runs in a row must leave the same two rows. Automatic rows, marked 'A', are replaced on
  // each run, so the routine can be called again after any change.
  server.exec(gera);
  server.exec(gera);
  EXPECT_EQ(linhas(), "81:66.67:A 82:33.34:A") << "rewritten, not added again";
  // A row typed by hand keeps its value; the rest is spread.
  server.exec(
      "DELETE FROM norva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 101;"
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
      " codigo_objeto_custo, valor, origem) VALUES (904, 101, 83, 70.01, 'M')");
  // The typed 70.01 is taken off first, and the remaining 30.00 is shared 2:1 as 20 and 10. The
  // typed row keeps its origin 'M', which is what protects it from the rewrite.
  server.exec(gera);
  EXPECT_EQ(linhas(), "81:20.00:A 82:10.00:A 83:70.01:M");
  // Not a freight note: nothing.
  server.exec("SELECT norva_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(104)");
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 104"), "0");
}

}  // namespace

namespace {

// The form is reused from note to note, and an imported note takes the click handlers off the
// order buttons. They must be back when an ordinary note is shown next, or its buttons would do
// nothing.
TEST_F(OrdemTest, AnImportedNoteLeavesTheOrderButtonsAttachedForTheNextNote) {
  server.exec("UPDATE norva_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 102");
  Abre();
  // Closing a note with divergences asks first.
  ui.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?").Answer(mrYes);
  NaNota(102, [&](TQuery&) { EXPECT_FALSE(detalhe->b_add_ordem->OnClick); });
  // This runs on the same form straight after the imported note and checks an ordinary order
  // button and a livestock one, since both kinds have to be attached again.
  NaNota(101, [&](TQuery&) {
    EXPECT_TRUE(detalhe->b_add_ordem->OnClick);
    EXPECT_TRUE(detalhe->b_exclui_ordem_animal->OnClick);
  });
}

}  // namespace
