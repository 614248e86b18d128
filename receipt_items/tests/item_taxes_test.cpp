// The item's tax methods worked from the item row: the DIFAL split, the relieved ICMS, the
// PIS/COFINS bases without the ICMS and the DIFAL page by CFOP.
#include "receipt_items/tests/item_form_fixture.h"

#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "platform/base/exceptions.h"
#include "platform/ui/user_input.h"

#include <cmath>
#include <string>

namespace {

// Sets columns on one stored item row, opens its note, calls a tax method or handler of the item
// form and reads the result back from the open data set. Editando prepares a case: it writes the
// row, opens the note, passes boletim on and leaves the item in edit, so boletim has to be set
// before that call. Campo then reads the data set the form worked on. A loop case ends by
// resetting lista, after cancelling any edit, because the next one updates rows by SQL and opens
// the note again.
class ItemTaxesTest : public ItemFormFixture {
protected:
  // Item 1 of note 101 set by `colunas`, then by `caso`, then in edit on the item form.
  TF_Nota_Entrada_Detalhe_Item_Novo& Editando(const std::string& colunas, const std::string& caso = {}) {
    // The shared columns go in first and the case's own second, so a column named in both ends
    // with the value from caso. colunas must name at least one column, since its SET clause is
    // built in every call.
    server.exec("UPDATE norva_mat.item_entrada SET " + colunas + " WHERE sequencial_item_entrada = 1");
    if (!caso.empty()) server.exec("UPDATE norva_mat.item_entrada SET " + caso + " WHERE sequencial_item_entrada = 1");
    AbreNota();
    Detalhe().solicita_boletim_ocorrencia = boletim;
    TF_Nota_Entrada_Detalhe_Item_Novo& f = ItemNovo();
    // MainTable has to be the data set that Itens() returns, because the checks read the results
    // there.
    f.MainTable = &Itens();
    // ASSERT_TRUE needs a function returning void, so EXPECT_TRUE is used. A failed Locate is
    // reported, but the code still goes on to put the current row in edit.
    EXPECT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1.0)));
    Itens().Edit();
    return f;
  }
  double Campo(const char* nome) { return Itens().FieldByName(nome).AsFloat(); }
  int boletim = 0;  // 1: the item keeps its stored DIFAL form
};

// Form D grosses the base up by the destination rate plus the poverty rate: (1000 - 120) / (1 -
// 0.20) = 1100. The tax on it is 220; less the interstate 120 and the 20 for the fund, 80 remains.
// Form U stays on the goods value: 1000 * 18% - 120 = 60, with 20 for the fund.
TEST_F(ItemTaxesTest, DifalSplitByFormPovertyFundReductionAndShare) {
  struct Caso {
    const char* forma;
    // F is the poverty-fund rate and R the destination reduction, both in percent.
    double F, R;
    const char* P;  // share as stored; NULL is taken as 100
    // inicio gets what the share leaves over: with a share of 60, the 80 of form D splits into 48
    // for destino and 32 for inicio. The poverty fund is not shared and stays at 20.
    double base, destino, inicio, pobreza;
  };
  // A reduction of 10 acts differently by form. In D it lowers the base, 1100 * 0.9 = 990, and
  // leaves the fund at 20: 198 - 120 - 20 = 58. In U the stored base stays at 1000, while the tax
  // and the fund are both cut: 180 * 0.9 - 120 = 42 and 20 * 0.9 = 18. Without a fund rate the D
  // divisor is 0.82, and 880 / 0.82 is stored rounded to cents as 1073.17.
  const Caso casos[] = {
      {"D", 2, 0, "100", 1100.00, 80.00, 0.00, 20.00},  {"D", 2, 0, "60", 1100.00, 48.00, 32.00, 20.00},
      {"D", 2, 10, "100", 990.00, 58.00, 0.00, 20.00},  {"D", 0, 0, "100", 1073.17, 73.17, 0.00, 0.00},
      {"U", 2, 0, "100", 1000.00, 60.00, 0.00, 20.00},  {"U", 2, 0, "60", 1000.00, 36.00, 24.00, 20.00},
      {"U", 2, 10, "100", 1000.00, 42.00, 0.00, 18.00}, {"U", 2, 0, "NULL", 1000.00, 60.00, 0.00, 20.00},
  };
  // With 0 the supplier's form would replace the stored one, as the next test shows, and the D and
  // U rows would no longer choose the calculation.
  boletim = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " F" + std::to_string(c.F) + " R" + std::to_string(c.R) + " P" + c.P);
    // The share is joined in as text, so that the word NULL can be stored as well as a number.
    auto& f = Editando(std::string("forma_calculo_difal = '") + c.forma +
                       "', valor_mercadoria = 1000, base_calculo_icms = 1000, difal_aliquota_interestadual = 12,"
                       " difal_aliquota_icms_destino = 18, difal_percentual_pobreza = " +
                       std::to_string(c.F) + ", difal_aliquota_reducao_destino = " + std::to_string(c.R) +
                       ", difal_percentual_partilha = " + c.P);
    f.CalculaPartilhaDifal();
    EXPECT_NEAR(Campo("DIFAL_BASE_ICMS_DESTINO"), c.base, 1e-9);
    EXPECT_NEAR(Campo("DIFAL_VALOR_ICMS_DESTINO"), c.destino, 1e-9);
    EXPECT_NEAR(Campo("DIFAL_VALOR_ICMS_INICIO"), c.inicio, 1e-9);
    EXPECT_NEAR(Campo("DIFAL_VALOR_COMBATE_POBREZA"), c.pobreza, 1e-9);
    EXPECT_EQ(Itens().FieldByName("FORMA_CALCULO_DIFAL").AsString(), c.forma);
    // A missing share is not only computed as 100 but also written back to the item.
    if (std::string(c.P) == "NULL") {
      EXPECT_EQ(Campo("DIFAL_PERCENTUAL_PARTILHA"), 100);
    }
    Itens().Cancel();
    lista.reset();
  }
}

// Covers the inputs for which no split can be made. The four result columns start at 5, so a 0
// afterwards was written by the method and a 5 was left alone.
TEST_F(ItemTaxesTest, DifalSplitWithoutRatesOrGoods) {
  // The item starts with form X while boletim is 0, so the D read afterwards can only have come
  // from the supplier.
  const std::string partilha =
      "valor_mercadoria = 1000, base_calculo_icms = 1000, difal_aliquota_interestadual = 12,"
      " difal_percentual_partilha = 100, difal_base_icms_destino = 5, difal_valor_icms_destino = 5,"
      " difal_valor_icms_inicio = 5, difal_valor_combate_pobreza = 5, forma_calculo_difal = 'X'";
  // No destination rate: zeros and the warning; the form found is written back.
  server.exec("UPDATE norva_mat.fornecedor SET forma_calculo_difal = 'D' WHERE codigo_fornecedor = 21");
  // partilha leaves the destination rate out, and each case adds it through the second argument.
  auto& f = Editando(partilha, "difal_aliquota_icms_destino = 0");
  ui.ExpectMessage("A Alíquota UF Término não foi informada.\rPor Favor Verifique!").OfType(mtWarning);
  f.CalculaPartilhaDifal();
  ui.Verify();
  for (const char* c : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                        "DIFAL_VALOR_COMBATE_POBREZA"})
    EXPECT_EQ(Campo(c), 0) << c;
  EXPECT_EQ(Itens().FieldByName("FORMA_CALCULO_DIFAL").AsString(), "D");
  Itens().Cancel();
  lista.reset();

  // A destination rate of 100 divides by nothing: zeros, no message.
  auto& g = Editando(partilha, "difal_aliquota_icms_destino = 100");
  // With form D a rate of 100% makes the divisor 1 - 1.00 zero, so the split has to end in zeros
  // instead of a division.
  g.CalculaPartilhaDifal();
  EXPECT_EQ(Campo("DIFAL_BASE_ICMS_DESTINO"), 0);
  Itens().Cancel();
  lista.reset();

  // No goods value: the previous split stays.
  auto& h = Editando(partilha, "difal_aliquota_icms_destino = 18, valor_mercadoria = 0");
  // The goods value of 0 overrides the 1000 in partilha. The method then writes nothing, whereas a
  // missing rate writes zeros over the old split.
  h.CalculaPartilhaDifal();
  EXPECT_EQ(Campo("DIFAL_BASE_ICMS_DESTINO"), 5);
  EXPECT_EQ(Campo("DIFAL_VALOR_COMBATE_POBREZA"), 5);
}

// The first digit of the CFOP decides: 1 hides and disables the DIFAL tab, 2 and 3 show and enable
// it.
TEST_F(ItemTaxesTest, DifalPageOnlyForInterstateAndForeignCfops) {
  for (const char* cfop : {"1102", "2102", "3102"}) {
    SCOPED_TRACE(cfop);
    server.exec(std::string("UPDATE norva_mat.item_entrada SET codigo_natureza_operacao = ") + cfop +
                " WHERE sequencial_item_entrada = 1");
    // AlteraRegistro opens the item itself, so the row is only located here and not put in edit as
    // Editando would do.
    AbreNota();
    ASSERT_TRUE(Itens().Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(1.0)));
    const bool aba = cfop[0] != '1';
    // The script has to be registered before AlteraRegistro shows the form. Its last step, B_Sair,
    // closes the form again.
    ui.OnForm(ItemForm)
        .Do([&](TForm& form) {
          auto& f = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
          EXPECT_EQ(f.tbDifal->TabVisible(), aba);
          EXPECT_EQ(f.tbDifal->Enabled(), aba);
        })
        .Click("B_Sair");
    ItemNovo().AlteraRegistro(Itens());
    ui.Verify();
    lista.reset();
  }
}

// Walks through the relief rules, one per row. On the plain base the value is 1000 * 12% = 120.
// Grossed up it is 1000 / 0.88 * 0.12, about 136.36. With the 50% reduction it is 1000 * 0.94 /
// 0.88 - 1000, about 68.18. The expected values are not rounded, and the tolerance of 1e-9 means
// that the stored ones are not cut to cents either.
TEST_F(ItemTaxesTest, ReliefByMethodCstAndBenefit) {
  struct Caso {
    const char* nome;
    const char* metodo;
    int tributacao, diferimento, reducao;
    // Applied after base, so a row can override it, for example by starting VALOR_DESONERACAO at 7
    // to tell a value that was kept from one that was cleared.
    const char* item;  // columns of item 1
    bool exige;        // the company requires a benefit
    double valor;      // VALOR_DESONERACAO afterwards
    // An empty motivo or codigo is also met by a NULL column, because both are read with AsString.
    const char* motivo;
    const char* codigo;
    // Rows that omit nota run with the neutral note set in the loop: no SUFRAMA number and not a
    // public body.
    const char* nota = "";  // columns of the item's note
  };
  // Starts without a reason or an adjustment code, so one found afterwards was written by the
  // method unless the row itself put it there.
  const char* base =
      "aliquota_desoneracao = 12, base_calculo_icms = 1000, valor_mercadoria = 1000,"
      " codigo_situacao_tributaria = '020', cod_ajuste_icms_desonerado = NULL,"
      " motivo_desoneracao_icms = NULL, valor_desoneracao = 0, reducao_icms = 50";
  // The note can decide before the tax situation does. A public body gives reason 8 and a valid
  // SUFRAMA registration reason 7, both on the plain base; in the SUFRAMA row even a resolution
  // neither grosses up the value nor brings a code. The registration still counts on its last day,
  // and one day later the row is back at reason 9. Under METODO_O the same registration leaves the
  // stored 7. A relief rate of 100 would divide by 1 - 1.00, so the value and the reason are
  // cleared instead.
  const Caso casos[] = {
      {"M, taxed, no resolution: on base", "METODO_M", 1, 0, 1, "possui_resolucao_icms_sefaz = 0", true, 120, "9", ""},
      {"M, untaxed, resolution: grossed up", "METODO_M", 2, 0, 0, "possui_resolucao_icms_sefaz = 1", true,
       1000.0 / 0.88 * 0.12, "9", "GO000001"},
      {"M, taxed, resolution, reduction type: reduced", "METODO_M", 1, 0, 1, "possui_resolucao_icms_sefaz = 1", true,
       (1 - 0.12 * 0.5) * 1000 / 0.88 - 1000, "9", "GO000001"},
      {"M, taxed, resolution, deferred: grossed up", "METODO_M", 1, 1, 0, "possui_resolucao_icms_sefaz = 1", true,
       1000.0 / 0.88 * 0.12, "9", "GO000001"},
      {"E, taxed, no resolution: left", "METODO_E", 1, 0, 1, "possui_resolucao_icms_sefaz = 0, valor_desoneracao = 7",
       true, 7, "", ""},
      {"E, no benefit required: cleared", "METODO_E", 1, 0, 1,
       "valor_desoneracao = 7, motivo_desoneracao_icms = '9', cod_ajuste_icms_desonerado = 'X'", false, 0, "", ""},
      {"M, rate 100: no relief", "METODO_M", 2, 0, 0,
       "possui_resolucao_icms_sefaz = 1, aliquota_desoneracao = 100, valor_desoneracao = 7, motivo_desoneracao_icms = "
       "'9'",
       true, 0, "", ""},
      {"other method: left", "METODO_X", 2, 0, 0, "valor_desoneracao = 7", false, 7, "", ""},
      {"M, public body: on base, reason 8", "METODO_M", 1, 0, 1, "possui_resolucao_icms_sefaz = 0", true, 120, "8", "",
       "orgao_publico = 1"},
      {"M, SUFRAMA valid on the entry day: reason 7", "METODO_M", 1, 0, 1, "possui_resolucao_icms_sefaz = 1", true, 120,
       "7", "", "suframa = '200123456', data_validade_suframa = data_entrada::date"},
      {"M, SUFRAMA expired the day before: the situation's rules", "METODO_M", 1, 0, 1,
       "possui_resolucao_icms_sefaz = 0", true, 120, "9", "",
       "suframa = '200123456', data_validade_suframa = data_entrada::date - 1"},
      {"O with SUFRAMA: left", "METODO_O", 1, 0, 1, "valor_desoneracao = 7", true, 7, "", "",
       "suframa = '200123456', data_validade_suframa = data_entrada::date"},
  };
  // Two adjustment codes share the category and the state and differ in finalidade. Finding
  // GO000001 and not GO999999 shows that the lookup filters on that column.
  server.exec(
      "INSERT INTO norva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)"
      " VALUES (1, '020', 'B1');"
      "INSERT INTO norva_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, sequencial_categoria_entrada,"
      " codigo_ajuste, uf, finalidade) VALUES (1, 41, 'GO000001', 'GO', 'ID'), (2, 41, 'GO999999', 'GO', 'XX')");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    server.exec(std::string("UPDATE norva.config_norva SET calculo_faturamento = '") + c.metodo + "';" +
                "UPDATE norva_fis.empresa SET exige_beneficio_fiscal_icms = " + (c.exige ? "1" : "0") +
                " WHERE codigo_empresa = 1");
    // The note is reached through item 1. The closing semicolon lets one or two updates go out in
    // a single call.
    const std::string nota =
        " WHERE sequencial_nota_entrada = (SELECT sequencial_nota_entrada FROM"
        " norva_mat.item_entrada WHERE sequencial_item_entrada = 1);";
    // Each row first gets a neutral note, or the SUFRAMA number or public-body flag of an earlier
    // row would decide this one.
    server.exec("UPDATE norva_mat.nota_entrada SET suframa = NULL, data_validade_suframa = NULL, orgao_publico = 0" +
                nota + (*c.nota ? "UPDATE norva_mat.nota_entrada SET " + std::string(c.nota) + nota : std::string()));
    auto& f = Editando(base, c.item);
    // These three are members of the form and not columns, so they can only be set once Editando
    // has returned the form.
    f.V_CodigoTipoTributacao = c.tributacao;
    f.V_Diferimento = c.diferimento;
    f.V_CodigoTipoReducao = c.reducao;
    f.CalculaDesoneracaoItem();
    EXPECT_NEAR(Campo("VALOR_DESONERACAO"), c.valor, 1e-9);
    EXPECT_EQ(Itens().FieldByName("MOTIVO_DESONERACAO_ICMS").AsString(), c.motivo);
    EXPECT_EQ(Itens().FieldByName("COD_AJUSTE_ICMS_DESONERADO").AsString(), c.codigo);
    Itens().Cancel();
    lista.reset();
  }
}

// The arguments make a gross value of 1000 + 50 - 20 + 30 = 1060. Under the company's flags PIS
// loses the ICMS of 180, which gives 880, and COFINS loses the ICMS and the poverty fund of 20,
// which gives 860.
TEST_F(ItemTaxesTest, PisCofinsBasesWithoutIcmsForSuppliersWithTheInjunction) {
  struct Caso {
    const char* nome;
    int liminar;
    const char* item;
    double pis, cofins;
  };
  // Both bases start at 5, and that is what stays without the injunction. For 51 the situation's
  // flags replace the company's: PIS is 1060 - 20 = 1040, and COFINS stays at 1060 because a NULL
  // flag counts as no deduction. Deducting 5000 would go below zero, so the base stops at 0.
  const Caso casos[] = {
      {"company flags", 1, "situacao_tributaria_pis = '50'", 880, 860},
      {"no injunction", 0, "situacao_tributaria_pis = '50'", 5, 5},
      {"the situation's own flags", 1, "situacao_tributaria_pis = '51'", 1040, 1060},
      {"deductions above the gross value", 1, "situacao_tributaria_pis = '50', valor_icms_destacado_nfe = 5000", 0, 0},
  };
  // "51" deducts only the poverty fund from the PIS base.
  server.exec(
      "INSERT INTO norva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao,"
      " possui_excecao_base_pis_cofins, deduz_icms_base_pis, deduz_fecp_base_pis, deduz_icms_base_cofins,"
      " deduz_fecp_base_cofins) VALUES ('50', 'COM CREDITO', 0, 1, 1, 1, 1), ('51', 'EXCECAO', 1, 0, 1, NULL, 0)"
      " ON CONFLICT DO NOTHING");
  // The fund flag differs between PIS and COFINS, so the two results would change if one tax read
  // the other's flag.
  server.exec(
      "UPDATE norva_fis.empresa SET deduz_icms_pis = 1, deduz_fecp_base_pis = 0, deduz_icms_cofins = 1,"
      " deduz_fecp_base_cofins = 1 WHERE codigo_empresa = 1");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    server.exec("UPDATE norva_mat.fornecedor SET liminar_excluir_icms_base_pis = " + std::to_string(c.liminar) +
                " WHERE codigo_fornecedor = 21");
    auto& f = Editando(
        "base_calculo_pis = 5, base_calculo_cofins = 5, valor_icms_destacado_nfe = 180,"
        " difal_valor_combate_pobreza = 20",
        c.item);
    f.CalculaBasePisCofinsSemIcms(1000, 50, 20, 30);
    EXPECT_EQ(Campo("BASE_CALCULO_PIS"), c.pis);
    EXPECT_EQ(Campo("BASE_CALCULO_COFINS"), c.cofins);
    Itens().Cancel();
    lista.reset();
  }
}

// Format 1 carries the withheld 7.5 into VALOR_ICMS_ST, and format 2 ends at 0, its withheld value
// being 0. Format 3 and a missing format leave the stored 3 alone.
TEST_F(ItemTaxesTest, WithheldStFormatsCarryTheValueAndTheStBoxStoresOnlyWhileEditing) {
  struct Caso {
    const char* formato;
    double retido, st;  // VALOR_ICMS_ST_RETIDO before, VALOR_ICMS_ST after
  };
  for (const Caso& c : {Caso{"1", 7.5, 7.5}, Caso{"2", 0, 0}, Caso{"3", 7.5, 3}, Caso{"NULL", 7.5, 3}}) {
    SCOPED_TRACE(c.formato);
    auto& f = Editando(std::string("valor_icms_st = 3, formato_icms_st_retido = ") + c.formato +
                       ", valor_icms_st_retido = " + std::to_string(c.retido));
    f.DbEdtValorSAproveitamentoICMSSTExit(nullptr);
    EXPECT_EQ(Campo("VALOR_ICMS_ST"), c.st);
    Itens().Cancel();
    lista.reset();
  }
  // Choosing a format in the combo closes its list and carries the value.
  auto& g = Editando("valor_icms_st = 3, formato_icms_st_retido = NULL, valor_icms_st_retido = 7.5");
  // The query is opened first so that the combo has items to choose from; the text picked below is
  // that of format 1.
  g.Q_FormatoICMSSTRetido.Open();
  ASSERT_TRUE(g.DBLCBFormatoICMSST->ChooseItem("ICMS Retido por ST"));
  EXPECT_EQ(Itens().FieldByName("FORMATO_ICMS_ST_RETIDO").AsString(), "1");
  EXPECT_EQ(Campo("VALOR_ICMS_ST"), 7.5);
  Itens().Cancel();
  lista.reset();

  auto& f = Editando("credita_icms_st = 0");
  // Cancel returns the data set to browsing, so the box ticked next must not reach the record.
  Itens().Cancel();
  f.CBICMSST->SetChecked(true);
  f.CBICMSSTClick(f.CBICMSST);
  EXPECT_EQ(Campo("CREDITA_ICMS_ST"), 0);
}

// An ordinary category lets the form look for the ICMS base; the import flag or the complement
// flag alone is enough to stop it. A NULL flag does not count as set, as the first row shows.
TEST_F(ItemTaxesTest, ImportAndComplementNotesKeepTheirIcmsBase) {
  struct Caso {
    const char* categoria;
    bool busca;
  };
  for (const Caso& c : {Caso{"importacao = 0, nota_complemento = NULL", true}, Caso{"importacao = 1", false},
                        Caso{"importacao = NULL, nota_complemento = 1", false}}) {
    SCOPED_TRACE(c.categoria);
    // The flags of all categories go back to 0 first, so nothing carries over from the previous
    // row; then category 41 gets the row's values.
    server.exec(std::string("UPDATE norva_mat.categoria_nota_entrada SET importacao = 0, nota_complemento = 0;"
                            "UPDATE norva_mat.categoria_nota_entrada SET ") +
                c.categoria + " WHERE sequencial_categoria_entrada = 41");
    // The assignment repeats the item's own note number and changes nothing; Editando just needs a
    // column to set.
    auto& f = Editando("sequencial_nota_entrada = 101");
    EXPECT_EQ(f.BuscaBaseICMS(), c.busca);
    Itens().Cancel();
    lista.reset();
  }
}

// Base 1 is linked to CFOP 1102 and base 2 merely exists. Leaving the edit with 1 fills in the
// description, with 2 it shows an error and aborts, and with no base it clears the description
// without a message.
TEST_F(ItemTaxesTest, CreditBaseAndTypeMustBeAllowedByTheCfop) {
  // On a conflict the descriptions are rewritten because the test compares their text; for the
  // link it is enough that the row exists.
  server.exec(
      "INSERT INTO norva_fis.base_credito_pis_cofins (codigo_base_credito, descricao) VALUES (1, 'AQUISICAO'),"
      " (2, 'FRETE') ON CONFLICT (codigo_base_credito) DO UPDATE SET descricao = EXCLUDED.descricao;"
      "INSERT INTO norva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (1, 1102)"
      " ON CONFLICT DO NOTHING");
  auto& f = Editando("codigo_natureza_operacao = 1102, codigo_base_credito = 1");
  f.DBEdit49Exit(f.DBEdit49);
  EXPECT_EQ(Itens().FieldByName("DESCRICAO_BASE_CREDITO").AsString(), "AQUISICAO");

  Itens().FieldByName("CODIGO_BASE_CREDITO").SetAsFloat(2);
  ui.ExpectMessage("Base de Crédito não permitido para o CFOP 1102! ").OfType(mtError);
  EXPECT_THROW(f.DBEdit49Exit(f.DBEdit49), EAbort);
  ui.Verify();
  // The abort does not undo the typed code: 2 stays in the field and only the description is
  // emptied.
  EXPECT_EQ(Itens().FieldByName("DESCRICAO_BASE_CREDITO").AsString(), "");
  EXPECT_EQ(Campo("CODIGO_BASE_CREDITO"), 2);

  Itens().FieldByName("CODIGO_BASE_CREDITO").Clear();
  // A leftover text goes in first, so a null afterwards shows that the handler cleared it.
  Itens().FieldByName("DESCRICAO_BASE_CREDITO").SetAsString("X");
  f.DBEdit49Exit(f.DBEdit49);
  EXPECT_TRUE(Itens().FieldByName("DESCRICAO_BASE_CREDITO").IsNull());
}

// Closing the observation disables its controls and, while the item is in edit, also resets its
// columns.
TEST_F(ItemTaxesTest, ClosingTheBooksObservationClearsItOnlyWhileEditing) {
  const char* obs =
      "imprime_obs_livros = 1, imprime_obs_aliquota_icms = 12, imprime_obs_valor_icms = 120,"
      " imprime_obs_base_calculo_icms = 1000, imprime_obs_cst_icms_nota = '020',"
      " imprime_obs_aliquota_reducao = 10";
  auto& f = Editando(obs);
  f.HabilitaObservacaoLivros(false);
  EXPECT_FALSE(f.DBEditObsValor->Enabled());
  EXPECT_FALSE(f.b_cst_obsicms->Enabled());
  for (const char* c : {"IMPRIME_OBS_LIVROS", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS",
                        "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO"})
    EXPECT_EQ(Campo(c), 0) << c;
  // The amounts are set to 0, but the situation code becomes null.
  EXPECT_TRUE(Itens().FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").IsNull());
  // Cancel brings the stored values back and ends the edit, so the same call now finds an amount
  // of 120 that it has to leave alone.
  Itens().Cancel();
  f.HabilitaObservacaoLivros(false);
  EXPECT_EQ(Campo("IMPRIME_OBS_VALOR_ICMS"), 120);
  f.HabilitaObservacaoLivros(true);
  EXPECT_TRUE(f.DBEditObsValor->Enabled());
}

// The special regime, passed as the third argument, or an occurrence-report note with a reason
// opens the rate and keeps the stored values. With neither, the rate and its release box are
// disabled and rate, value and release go to 0.
TEST_F(ItemTaxesTest, ReliefEditsFollowTheOccurrenceReportReasonAndSpecialRegime) {
  const char* desonerado = "aliquota_desoneracao = 12, valor_desoneracao = 120, libera_valor_desoneracao = 1";
  // A normal note, no reason, no special regime: reset and closed.
  auto& f = Editando(desonerado, "motivo_desoneracao_icms = NULL");
  f.HabilitaCamposDesoneracao(f.Edt_AliquotaDesoneracao, f.Edt_ValorDesoneracao, 0, f.chkLiberadaValorDesoneracao);
  EXPECT_FALSE(f.Edt_AliquotaDesoneracao->Enabled());
  EXPECT_FALSE(f.chkLiberadaValorDesoneracao->Enabled());
  EXPECT_EQ(Campo("ALIQUOTA_DESONERACAO"), 0);
  EXPECT_EQ(Campo("VALOR_DESONERACAO"), 0);
  // The data set names the release with a final 1, while the SQL above sets the table column
  // without it.
  EXPECT_EQ(Campo("LIBERA_VALOR_DESONERACAO1"), 0);
  Itens().Cancel();
  lista.reset();
  // The special regime opens the rate and keeps the values.
  auto& g = Editando(desonerado, "motivo_desoneracao_icms = NULL");
  g.HabilitaCamposDesoneracao(g.Edt_AliquotaDesoneracao, g.Edt_ValorDesoneracao, 1, g.chkLiberadaValorDesoneracao);
  EXPECT_TRUE(g.Edt_AliquotaDesoneracao->Enabled());
  EXPECT_TRUE(g.chkLiberadaValorDesoneracao->Enabled());
  EXPECT_EQ(Campo("VALOR_DESONERACAO"), 120);
  Itens().Cancel();
  lista.reset();
  // An occurrence-report note with a reason opens the rate without the special regime.
  boletim = 1;
  // boletim is already set at this point because Editando hands it to the note's form. With the
  // third argument at 0, only the report flag together with reason 9 can open the rate.
  auto& h = Editando(desonerado, "motivo_desoneracao_icms = '9'");
  h.HabilitaCamposDesoneracao(h.Edt_AliquotaDesoneracao, h.Edt_ValorDesoneracao, 0, h.chkLiberadaValorDesoneracao);
  EXPECT_TRUE(h.Edt_AliquotaDesoneracao->Enabled());
  EXPECT_EQ(Campo("ALIQUOTA_DESONERACAO"), 12);
}

// When shown, the remittance panel starts at the right edge of the product panel and pushes the
// manufacturer panel to its own right edge. When hidden it takes up no room, and the manufacturer
// panel follows the product directly.
TEST_F(ItemTaxesTest, RemittancePanelStandsBetweenProductAndManufacturerCodes) {
  for (int remessa : {0, 1}) {
    SCOPED_TRACE(remessa);
    auto& f = Editando("sequencial_nota_entrada = 101");
    // The flag belongs to the note's form, so it is set after Editando has opened the note and
    // before the panels are placed.
    Detalhe().vRealizaApontamentoRetornoNotaRemessa = remessa;
    f.PosicionaPainelNotaRemessa();
    const int fimProduto = f.pnlCodigoProduto->Left() + f.pnlCodigoProduto->Width();
    EXPECT_EQ(f.pnlNotaSaida->Visible(), remessa == 1);
    if (remessa == 1) {
      EXPECT_EQ(f.pnlNotaSaida->Left(), fimProduto);
    }
    EXPECT_EQ(f.pnlFabricante->Left(), remessa == 1 ? f.pnlNotaSaida->Left() + f.pnlNotaSaida->Width() : fimProduto);
    Itens().Cancel();
    lista.reset();
  }
}

// Leaving the reduction edit compares the field with aliq_red_Old. At 0 nothing has changed and
// the relief stays at 0. At 50 it is recomputed as 1000 * 12% = 120, on the full base and not on
// half of it.
TEST_F(ItemTaxesTest, AChangedReductionRecomputesTheReliefAndAClosedFreightEditDoesNothing) {
  server.exec(
      "UPDATE norva.config_norva SET calculo_faturamento = 'METODO_M';"
      "UPDATE norva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1;"
      "INSERT INTO norva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)"
      " VALUES (1, '020', 'B1')");
  for (const double reducao : {0.0, 50.0}) {
    SCOPED_TRACE(reducao);
    auto& f = Editando(
        "aliquota_desoneracao = 12, base_calculo_icms = 1000, valor_mercadoria = 1000,"
        " codigo_situacao_tributaria = '020', valor_desoneracao = 0, reducao_icms = 0");
    f.V_CodigoTipoTributacao = 2;
    f.aliq_red_Old = 0;
    Itens().FieldByName("REDUCAO_ICMS").SetAsFloat(reducao);
    f.DBEdit16Exit(f.DBEdit16);
    EXPECT_EQ(Campo("VALOR_DESONERACAO"), reducao == 0 ? 0 : 120);
    Itens().Cancel();
    lista.reset();
  }
  auto& f = Editando("valor_frete = 10");
  // -1 differs from the item's freight, so it shows whether the handler took the value: not while
  // the edit is read-only, and 10 once it can be written.
  f.valor_frete_New = -1;
  f.DBEdit46->SetReadOnly(true);
  f.DBEdit46Exit(f.DBEdit46);
  EXPECT_EQ(f.valor_frete_New, -1);
  f.DBEdit46->SetReadOnly(false);
  f.DBEdit46Exit(f.DBEdit46);
  EXPECT_EQ(f.valor_frete_New, 10);
}

// Only the ICMS rule is set on the item. The other two grids must still have their rule-code row,
// with an empty text.
TEST_F(ItemTaxesTest, TheRulesButtonShowsTheItemsRules) {
  server.exec(
      "INSERT INTO norva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada,"
      " uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota)"
      " VALUES (71, 41, 'GO', 'GO', 1102, '000', 17)");
  auto& f = Editando(
      "id_parametro_imp_ent_icms = 71, id_parametro_imp_ent_ipi = NULL, id_parametro_imp_ent_piscofins = NULL");
  // A missing row returns a marker, so an empty text in the checks means a row without a value and
  // not an absent row.
  const auto Texto = [](const TDBVerticalGrid* grade, const char* titulo) {
    const TVerticalGridRow* linha = grade->RowByCaption(titulo);
    return linha ? grade->DisplayText(*linha) : std::string("(sem linha)");
  };
  ui.OnForm("F_Nota_Entrada_Detalhe_Item_RegrasImposto")
      .Do([&](TForm& tela) {
        auto& viewer = static_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(tela);
        EXPECT_EQ(Texto(viewer.GridICMS, "Código Regra"), "71");
        EXPECT_EQ(Texto(viewer.GridIPI, "Código Regra"), "");
        EXPECT_EQ(Texto(viewer.GridPISCOFINS, "Código Regra"), "");
      })
      .Click("B_Sair");
  f.btnVisualizaRegrasImpostosClick(f.btnVisualizaRegrasImpostos);
  ui.Verify();
}

// The difference is the internal rate less the origin rate, 18 - 12 = 6. The box ends ticked when
// the difference is not 0 and the company's setting is 1. Otherwise it is cleared, also when the
// setting is NULL.
TEST_F(ItemTaxesTest, RateDifferenceTicksDifPlusWhenTheCompanyAsks) {
  struct Caso {
    const char* nome;
    const char* marca;  // MARCAR_AUTO_NOTA_ENTRADA_DIFAL of company 1
    double interna, origem;
    double diferencial, credita;
  };
  const Caso casos[] = {
      {"company ticks it", "1", 18, 12, 6, 1},
      {"equal rates clear it", "1", 12, 12, 0, 0},
      {"company leaves it", "NULL", 18, 12, 6, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    server.exec(std::string("DELETE FROM norva_mat.parametro_materiais WHERE codigo_empresa = 1;"
                            "INSERT INTO norva_mat.parametro_materiais (codigo_empresa, marcar_auto_nota_entrada_difal)"
                            " VALUES (1, ") +
                c.marca + ")");
    // The box starts at the opposite of the expected value, so a row passes only if the method
    // writes the column.
    auto& f = Editando("credita_diferencial_aliquota = 1 - " + std::to_string(static_cast<int>(c.credita)) +
                       ", aliquota_icms_interno = " + std::to_string(c.interna) +
                       ", aliquota_estado_origem = " + std::to_string(c.origem));
    f.CalculaDiferencialAliquota();
    EXPECT_EQ(Campo("DIFERENCIAL_ALIQUOTA"), c.diferencial);
    EXPECT_EQ(Campo("CREDITA_DIFERENCIAL_ALIQUOTA"), c.credita);
    Itens().Cancel();
    lista.reset();
  }
  // A closed note is left alone.
  server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 101");
  // A recomputation would give 18 - 12 = 6, so the 3 shows that nothing ran.
  auto& f = Editando("diferencial_aliquota = 3, aliquota_icms_interno = 18, aliquota_estado_origem = 12");
  f.CalculaDiferencialAliquota();
  EXPECT_EQ(Campo("DIFERENCIAL_ALIQUOTA"), 3);
}

TEST_F(ItemTaxesTest, RubricExitNamesTheSituationAndFollowsItWithTheBooksBox) {
  // Existing rows are overwritten, since the test relies on the description and on 000 being of
  // type 1 and 040 of type 2.
  server.exec(
      "INSERT INTO norva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao)"
      " VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1), ('040', 'ISENTA', 2) ON CONFLICT (codigo_situacao_tributaria)"
      " DO UPDATE SET descricao = EXCLUDED.descricao, codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao");
  // Into a taxed situation with the IVA rate closed: the books box is opened and ticked.
  auto& f = Editando("codigo_situacao_tributaria = '040', imprime_obs_livros = 0");
  f.DBEditAliquotaIVA->SetEnabled(false);
  // Enter runs while the old code is still in the field, in the order a user causes it, so that
  // the exit can see the change from 040 to 000.
  f.DBEditRubroEnter(f.DBEditRubro);
  Itens().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("000");
  f.DBEditRubroExit(f.DBEditRubro);
  EXPECT_EQ(Itens().FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), "TRIBUTADA INTEGRALMENTE");
  EXPECT_EQ(f.sit_trib_New, "000");
  EXPECT_TRUE(f.dbCheckImprimeObsLivros->Enabled());
  EXPECT_EQ(Campo("IMPRIME_OBS_LIVROS"), 1);

  // An emptied rubric clears the description and stops.
  Itens().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Clear();
  // The description is already cleared when the abort is thrown, so both effects can be checked.
  EXPECT_THROW(f.DBEditRubroExit(f.DBEditRubro), EAbort);
  EXPECT_TRUE(Itens().FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").IsNull());
  Itens().Cancel();
  lista.reset();

  // On a closed note the box is always closed.
  server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 101");
  // Repeats the change from 040 to 000 with the IVA rate closed. Only the state of the note
  // differs, so that is what keeps the box closed.
  auto& g = Editando("codigo_situacao_tributaria = '040'");
  g.DBEditAliquotaIVA->SetEnabled(false);
  g.DBEditRubroEnter(g.DBEditRubro);
  Itens().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("000");
  g.DBEditRubroExit(g.DBEditRubro);
  EXPECT_FALSE(g.dbCheckImprimeObsLivros->Enabled());
}

}  // namespace
