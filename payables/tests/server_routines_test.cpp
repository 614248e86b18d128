// The server routines the payable screens call: amounts of a title from its payments and
// reversals on given dates, index values, the cost allocation spreads, the receipt texts and
// the document formats.
#include <gtest/gtest.h>

#include "tests/support/test_database.h"

using recv::testing::TestDatabase;

namespace {

// Supplier 1, title 1 of 1000.00 with an abatement of 50 and three payments in March 2024:
// by movement on the 10th (300 paid, 10 discount), by invoice on the 20th (200 paid with 5
// interest), by movement on the 25th (100) reversed on the 28th.
void PreparaTitulo(const TestDatabase& db) {
  // The reversal names payment 2, so it takes back only the 100 of the 25th. Index 2 is worth 5
  // from the 1st and 4 from the 15th, which lets a test see which day's rate was used. Index 1,
  // the title's own, has no values stored.
  db.exec(R"SQL(
        INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES (1, 'FORNECEDOR UM', 'B');
        INSERT INTO norva_fin.cliente (codigo_cliente, razao_social) VALUES (7, 'CLIENTE SETE');
        INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
               valor, abatimento, codigo_indice, data_emissao, data_vencimento, data_vencimento_original, observacao)
        VALUES (1, 1, 1, 'A-1', 1000, 50, 1, '2024-03-01', '2024-03-30', '2024-03-30', 'PRIMEIRA');
        INSERT INTO norva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,
               valor_desconto, valor_juros) VALUES (1, 1, '2024-03-10', 300, 10, 0), (2, 1, '2024-03-25', 100, 0, 0);
        INSERT INTO norva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data_pagamento, valor,
               valor_juros) VALUES (1, 1, '2024-03-20', 200, 5);
        INSERT INTO norva_fin.estorno_pagamento (id_estorno_pagamento, data_estorno) VALUES (1, '2024-03-28');
        INSERT INTO norva_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento,
               sequencial_titulo_pagar, id_pagamento_titulo) VALUES (1, 1, 1, 2);
        INSERT INTO norva_fin.valor_indice (codigo_indice, data, valor) VALUES (2, '2024-03-01', 5), (2, '2024-03-15', 4);
    )SQL");
}

}  // namespace

TEST(PayablesServerRoutines, AmountsFollowPaymentsAndReversalsByDate) {
  TestDatabase db;
  PreparaTitulo(db);
  // Three payments make 300 + 200 + 100 = 600, less the 100 reversed. Discount and interest stay
  // out of this figure.
  EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_pago(1)"), "500.00");
  // The expected amounts are texts because scalar returns text, so the number of decimals is
  // checked too: an untouched "0" differs from "0.00".
  struct Case {
    const char* data;
    const char* aberto;
    const char* liquidado_real;
    const char* liquidado_dolar;
  };
  // Open starts at 1000 - 50 = 950. The 10th settles 300 + 10 = 310, leaving 640, or 310 / 5 = 62
  // in index 2. The 20th settles 200 - 5 = 195, as interest does not reduce the debt, leaving 445;
  // 195 / 4 = 48.75 brings index 2 to 110.75. The 25th adds 100, or 25 in index 2, and the 28th
  // takes both back.
  for (const Case& c :
       {Case{"2024-03-05", "950.00", "0", "0"}, Case{"2024-03-10", "640.00", "310.00", "62.0000000000000000"},
        Case{"2024-03-20", "445.00", "505.00", "110.7500000000000000"},
        Case{"2024-03-26", "345.00", "605.00", "135.7500000000000000"},
        Case{"2024-03-28", "445.00", "505.00", "110.7500000000000000"}}) {
    // The date is passed as midnight, yet payments and reversals of that same day must already
    // count.
    const std::string d = std::string("timestamp '") + c.data + "'";
    EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_aberto(1, " + d + ")"), c.aberto) << c.data;
    EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_liquidado(1, " + d + ", 1)"), c.liquidado_real)
        << c.data;
    // The last argument is the index to convert to. Each payment is divided by the rate of its own
    // day: 505 at the single rate of 4 would give 126.25, not 110.75.
    EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_liquidado(1, " + d + ", 2)"), c.liquidado_dolar)
        << c.data;
  }
  // Without a date all movements count, so the result equals that of the 28th, the day of the last
  // one.
  EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_aberto(1)"), "445.00");

  // Settled on the 30th: open until the day before, 0 from then on and without a date.
  db.exec("UPDATE norva_fin.titulo_pagar SET data_baixa = '2024-03-30' WHERE sequencial_titulo_pagar = 1");
  EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_aberto(1, timestamp '2024-03-29')"), "445.00");
  EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_aberto(1, timestamp '2024-03-30')"), "0");
  EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_aberto(1)"), "0");
  // A settled title has no updated value either, so no charge may be added on top of the zero.
  EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_atualizado(1, timestamp '2024-03-30')"), "0");

  // Payments above the value never make the open amount negative.
  db.exec("UPDATE norva_fin.titulo_pagar SET data_baixa = NULL, valor = 400 WHERE sequencial_titulo_pagar = 1");
  // 400 - 50 - 505 would be -155. The settlement date is cleared in the same UPDATE, so the zero
  // here comes from the lower limit and not from the title being settled.
  EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__valor_aberto(1)"), "0");
}

TEST(PayablesServerRoutines, UpdatedValueAddsChargesAndTakesDiscountsOff) {
  TestDatabase db;
  db.exec(
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, valor, abatimento, multa, mora_diaria,"
      " valor_juros, desconto, tipo_desconto, desconto_diario, taxa_boleto, data_vencimento_original,"
      " data_desconto) VALUES (1, 1000, 0, 20, 0.5, 0, 0, 'P', 0, 2.5, '2024-03-08', NULL)");
  struct Case {
    // The changes pile up: each case works on the title as the earlier ones left it, so the order
    // of the cases matters and an empty text means "same title, another date".
    const char* atualiza;  // changes to the title before the call
    const char* data;
    const char* valor;
  };
  // First case: 1000 + 20 + 5 x 0.50 + 2.50 = 1025. The fee is charged even on time, hence
  // 1002.50. From the fourth case on, fine, daily interest and fee are 0. The sixth reads the same
  // 10 as an amount and adds 1 for each of the 7 days from the 13th to the 20th: 1000 - 10 - 7 =
  // 983. The last is 1000 - 100 - 10 = 890; with the daily discount it would be 883.
  for (const Case& c : {
           // five days after a Friday due date: value, fine, 5 days of 0.50, fee
           Case{"", "2024-03-13", "1025.00"},
           // on the due date: no charges
           Case{"", "2024-03-08", "1002.50"},
           // a Saturday due date paid on Monday counts as on time
           Case{"data_vencimento_original = '2024-03-09'", "2024-03-11", "1002.50"},
           // 10% discount up to its limit date, none after it
           Case{"multa = 0, mora_diaria = 0, taxa_boleto = 0, desconto = 10, data_desconto = '2024-03-13',"
                " data_vencimento_original = '2024-03-20'",
                "2024-03-13", "900.00"},
           Case{"", "2024-03-14", "1000.00"},
           // a discount in value and a daily discount for the days left (abatement 0: both count)
           Case{"tipo_desconto = 'V', desconto_diario = 1", "2024-03-13", "983.00"},
           // with an abatement, the discount wins over the daily discount
           Case{"abatimento = 100", "2024-03-13", "890.00"},
       }) {
    // An empty change is skipped because an UPDATE with nothing after SET is not valid SQL. No
    // WHERE is needed, as the test has a single title.
    if (*c.atualiza) db.exec(std::string("UPDATE norva_fin.titulo_pagar SET ") + c.atualiza);
    EXPECT_EQ(
        db.scalar(std::string("SELECT norva_fin.pkg_titulo_pagar__valor_atualizado(1, timestamp '") + c.data + "')"),
        c.valor)
        << c.atualiza << " " << c.data;
  }
}

TEST(PayablesServerRoutines, IndexValueIsTheLatestNotAfterTheDate) {
  TestDatabase db;
  PreparaTitulo(db);
  // The day before the first stored value falls back to 1, which leaves an amount unchanged when
  // divided by it.
  EXPECT_EQ(db.scalar("SELECT norva_fin.valor_indice(2, timestamp '2024-02-29')"), "1");
  // Late on the 14th the value of the 1st still holds; the new one starts at midnight of the 15th,
  // as the next check shows.
  EXPECT_EQ(db.scalar("SELECT norva_fin.valor_indice(2, timestamp '2024-03-14 23:00')"), "5.00000000");
  EXPECT_EQ(db.scalar("SELECT norva_fin.valor_indice(2, timestamp '2024-03-15')"), "4.00000000");
  // An index with no stored values at all also counts as 1.
  EXPECT_EQ(db.scalar("SELECT norva_fin.valor_indice(1, timestamp '2024-03-15')"), "1");
}

TEST(PayablesServerRoutines, DescriptionSituationAndOccurrenceRights) {
  TestDatabase db;
  PreparaTitulo(db);
  EXPECT_EQ(db.scalar("SELECT norva_fin.descricao_titulo(1)"), "FORNECEDOR UM");
  // The title now has both a supplier and a client, and the client's name must win.
  db.exec("UPDATE norva_fin.titulo_pagar SET codigo_cliente = 7");
  EXPECT_EQ(db.scalar("SELECT norva_fin.descricao_titulo(1)"), "CLIENTE SETE");
  EXPECT_EQ(db.scalar("SELECT norva_mat.situacao_fornecedor(1)"), "B");
  // A supplier that does not exist gives an empty result and no error.
  EXPECT_EQ(db.scalar("SELECT norva_mat.situacao_fornecedor(99)"), "");

  db.exec(
      "INSERT INTO norva_fin.ocorrencia_pagar (id_ocorrencia_pagar, usuarios) VALUES"
      " (1, NULL), (2, 'OUTRO; ' || session_user), (3, 'OUTRO')");
  // Occurrence 1 has no user list and is open to everyone. Occurrence 2 names the login after ";
  // ", so the blank must not spoil the match. Occurrence 3 names somebody else, and 4 does not
  // exist, which counts as no permission.
  EXPECT_EQ(db.scalar("SELECT string_agg(norva_fin.pkg_ocorrencia_pagar__permissao_usuario(n)::text, ',' ORDER BY n)"
                      " FROM generate_series(1, 4) n"),
            "1,1,0,0");

  db.exec(
      "INSERT INTO norva_ger.empenho (codigo_empenho, codigo_empresa, codigo_objeto_custo, codigo_conta_contabil)"
      " VALUES (5, 1, 9, 3101)");
  EXPECT_EQ(db.scalar("SELECT norva_fin.procura_conta_empenho(5, 1, 9)"), "3101");
  // The account is looked up by company as well: the same empenho and cost object find nothing
  // under company 2.
  EXPECT_EQ(db.scalar("SELECT norva_fin.procura_conta_empenho(5, 2, 9)"), "");
}

TEST(PayablesServerRoutines, CostSpreadsGiveTheCentsToTheLargestRowAndWaitForTheCaller) {
  TestDatabase db;
  // Cost object 1 appears twice, with 50 and 10, so its rows must be added up to 60 before the
  // spread. The weights then total 150, and 60 / 150 of 100.00 is 40.00. Row 900 is an allocation
  // the title already had.
  db.exec(R"SQL(
        INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, valor, sequencial_nota_entrada) VALUES (1, 100, 10);
        INSERT INTO norva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor) VALUES (900, 1, 1);
        INSERT INTO norva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,
               codigo_objeto_custo, valor) VALUES (1, 10, 1, 50), (2, 10, 2, 50), (3, 10, 3, 40), (4, 10, 1, 10);
    )SQL");
  // weights 60, 50, 40 of 100.00: 40.00, 33.33, 26.67 -> the largest row takes the cent
  db.exec(
      "BEGIN; SELECT norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(10, 1, now()::timestamp);"
      " ROLLBACK;");
  // Row 900 must still be there after the rollback. If the routine deleted it and committed by
  // itself, the caller could no longer undo the spread.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM norva_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = 900"), "1");
  db.exec("SELECT norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(10, 1, now()::timestamp)");
  EXPECT_EQ(db.scalar("SELECT string_agg(codigo_objeto_custo || '=' || valor, ' ' ORDER BY codigo_objeto_custo)"
                      " FROM norva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 1"),
            "1=40.00 2=33.33 3=26.67");

  // Each percentage of 100.00 rounds to 33.33, which makes 99.99. The missing cent goes to cost
  // object 9, whose 33.3334 is the largest share.
  db.exec(R"SQL(
        UPDATE norva_fin.titulo_pagar SET valor = 100;
        INSERT INTO norva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_objeto_custo, percentual)
        VALUES (1, 3, 7, 33.3333), (2, 3, 8, 33.3333), (3, 3, 9, 33.3334);
        SELECT norva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(3, 1);
    )SQL");
  // Only objects 7, 8 and 9 are listed, so the new spread replaces the rows 1, 2 and 3 of the
  // earlier one and does not add to them.
  EXPECT_EQ(db.scalar("SELECT string_agg(codigo_objeto_custo || '=' || valor, ' ' ORDER BY codigo_objeto_custo)"
                      " FROM norva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 1"),
            "7=33.33 8=33.33 9=33.34");
}

TEST(PayablesServerRoutines, ReceiptTextsListThePayeesSelectedTitles) {
  TestDatabase db;
  PreparaTitulo(db);
  // Titles 1 and 2 are selected under token 'recibo' and key 0. Title 3 belongs to the same
  // supplier but is listed under another key and under another token, so it turns up in a text if
  // either one is ignored.
  db.exec(R"SQL(
        INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, numero_titulo, data_emissao,
               data_vencimento, observacao)
        VALUES (2, 1, 'A-2', '2024-03-02', '2024-03-15', 'SEGUNDA'), (3, 1, 'A-3', '2024-03-03', '2024-03-16', NULL);
        INSERT INTO norva.clausula_in_linhas (token, chave, numero) VALUES ('recibo', 0, 1), ('recibo', 0, 2),
               ('recibo', 5, 3), ('outra_base', 0, 3);
    )SQL");
  // Each call runs on a connection of its own: it takes the token the rows were written under.
  const auto naBase = [&](const std::string& sql) { return db.scalar("SET norva.clausula_in = 'recibo'; " + sql); };
  // Title 2, which is due first, leads in each list despite its higher key. As the lists share one
  // order, entries in the same position belong to the same title.
  EXPECT_EQ(naBase("SELECT norva_fin.pkg_titulo_pagar__concatena_numero_titulo(1)"), "A-2, A-1");
  EXPECT_EQ(naBase("SELECT norva_fin.pkg_titulo_pagar__concatena_data_emissao(1)"), "02/03/2024, 01/03/2024");
  EXPECT_EQ(naBase("SELECT norva_fin.pkg_titulo_pagar__concatena_data_vencimento(1)"), "15/03/2024, 30/03/2024");
  // Notes are joined by "; " where the other texts use a comma. The NULL date leaves the notes of
  // both selected titles in.
  EXPECT_EQ(naBase("SELECT norva_fin.pkg_titulo_pagar__concatena_obs_titulo_recibo(1, NULL)"), "SEGUNDA; PRIMEIRA");
  // With a date the notes narrow down to title 1, which has a payment on 10 March; title 2 has no
  // payment at all.
  EXPECT_EQ(naBase("SELECT norva_fin.pkg_titulo_pagar__concatena_obs_titulo_recibo(1, timestamp '2024-03-10')"),
            "PRIMEIRA");
}

TEST(PayablesServerRoutines, DocumentsAreFormattedFromTheirDigits) {
  TestDatabase db;
  struct Case {
    const char* funcao;
    const char* texto;
    const char* formatado;  // "" = NULL
  };
  // Punctuation is dropped first and short numbers are filled with zeros on the left: the second
  // CNPJ has 13 digits and gains a leading 0, as does the CPF of 10. A text without digits, such
  // as "sem", gives NULL. The RG has no fixed length: its last digit goes after the dash and the
  // rest is grouped in threes from the right, so 4512337 becomes 451.233-7, while a lone digit
  // stays as it is.
  for (const Case& c :
       {Case{"formata_cnpj", "03487152000159", "03.487.152/0001-59"},
        Case{"formata_cnpj", "3.487.152/0001-59", "03.487.152/0001-59"}, Case{"formata_cnpj", "", ""},
        Case{"formata_cpf", "38120576462", "381.205.764-62"}, Case{"formata_cpf", "1234567890", "012.345.678-90"},
        Case{"formata_cpf", "sem", ""}, Case{"formata_rg_inscricao", "104821137", "10.482.113-7"},
        Case{"formata_rg_inscricao", "4512337", "451.233-7"}, Case{"formata_rg_inscricao", "7", "7"},
        Case{"formata_rg_inscricao", "", ""}}) {
    EXPECT_EQ(db.scalar(std::string("SELECT norva.") + c.funcao + "('" + c.texto + "')"), c.formatado)
        << c.funcao << " " << c.texto;
  }
}
