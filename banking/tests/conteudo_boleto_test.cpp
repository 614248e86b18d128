// What a slip prints: the slip row's derivations in both texts, the slip object filled per bank,
// billing method and value option, the observation with its placeholders.
#include "banking/tests/boleto_fixture.h"

#include "core/sealing.h"
#include "core/sql_blocks.h"

#include <functional>

namespace {

// Adds nothing to the fixture, so that the tests below share its database, its message script and
// its dialog pointer. A test changes rows by SQL, runs the dialog through Preenche or Executa, and
// compares the slip object it gets back, or the stored slip row. Changes pile up within a test,
// since later steps start from the rows the earlier ones left, so moving a step can change what
// follows it. Two tests go below the slip object: one calls the placeholder substitution directly,
// the other opens the two slip-row texts as queries.
class ConteudoBoletoTest : public BoletoFixture {};

using Linhas = std::vector<std::string>;

// Banks that print another bank's code, portfolio or beneficiary data.
TEST_F(ConteudoBoletoTest, EachBankTakesItsCodePortfolioAndBeneficiary) {
  // One row per bank and beneficiary code. The confere member may be null; it holds the checks
  // that matter for that bank alone and runs after the three common ones.
  struct Caso {
    int banco;
    const char* cedente;  // the account's beneficiary code
    const char* codigoBanco;
    const char* codigoCedente;
    const char* carteira;
    std::function<void(const TgbTitulo&)> confere;
  };
  // Every column gets a different value, so an expected text shows which column it came from: 77
  // is the operation code, 4455 the company code, 99887 the payment agreement. The 13 characters
  // of the collection identification are there for bank 453, which takes characters 5 and 6 as the
  // contract type "12" and the last seven as the number "0000123".
  server.exec(
      "UPDATE norva_fin.conta_corrente SET nome_beneficiario = 'BENEFICIÁRIO FINAL', codigo_operacao = '77',"
      " codigo_empresa_banco = '4455', codigo_convenio_pagamento = '99887',"
      " identificacao_empresa_cobranca = '0000120000123' WHERE sequencial_conta_corrente = 71");
  // Beneficiary codes are padded with zeros to nine places, "1234567" to "001234567", except for a
  // seven-digit code at bank 33, which stays as it is; with eight digits it is padded there too.
  // Banks 107 and 741 print code 237, and 741 also prints portfolio 19 although the row holds 09.
  // Bank 104 appears twice because the length of its code, seven digits or six, decides
  // Cedente7posicoes.
  const Caso casos[] = {
      {107, "1234567", "237", "001234567", "09", nullptr},
      {741, "1234567", "237", "001234567", "19", nullptr},
      {33, "1234567", "33", "1234567", "09", nullptr},
      {33, "12345678", "33", "012345678", "09", nullptr},
      {104, "1234567", "104", "001234567", "09", [](const TgbTitulo& b) { EXPECT_TRUE(b.Cedente.Cedente7posicoes); }},
      {104, "123456", "104", "000123456", "09", [](const TgbTitulo& b) { EXPECT_FALSE(b.Cedente.Cedente7posicoes); }},
      {604, "1234567", "604", "001234567", "09",
       [](const TgbTitulo& b) { EXPECT_EQ(b.Cedente.Nome, "BENEFICIÁRIO FINAL"); }},
      {707, "1234567", "707", "001234567", "09", [](const TgbTitulo& b) { EXPECT_EQ(b.Cedente.CodigoConvenio, "77"); }},
      {224, "1234567", "224", "001234567", "09", [](const TgbTitulo& b) { EXPECT_EQ(b.Cedente.CodigoConvenio, "77"); }},
      {246, "1234567", "246", "001234567", "09",
       [](const TgbTitulo& b) { EXPECT_EQ(b.Cedente.CodigoConvenio, "99887"); }},
      {237, "1234567", "237", "001234567", "09",
       [](const TgbTitulo& b) {
         EXPECT_EQ(b.Cedente.Nome, "COBRANÇA MODELO");
         EXPECT_EQ(b.Cedente.CodigoConvenio, "4455");
         EXPECT_EQ(b.Cedente.ContaBancaria.CodigoAgencia + "-" + b.Cedente.ContaBancaria.DigitoAgencia, "3381-5");
         EXPECT_EQ(b.Cedente.ContaBancaria.NumeroConta + "-" + b.Cedente.ContaBancaria.DigitoConta, "0012345-0");
       }},
      {453, "1234567", "453", "001234567", "CS-46",
       [](const TgbTitulo& b) {
         const TgbContaBancaria& c = b.Cedente.ContaBancaria;
         EXPECT_EQ(c.TipoContrato + "|" + c.NumeroContrato + "|" + c.DigitoContrato, "12|0000123|");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.banco) + " " + c.cedente);
    Banco(c.banco);
    // Neither UPDATE has a WHERE, so all accounts and portfolios are set and nothing from the
    // previous case remains in these two columns.
    server.exec(std::string("UPDATE norva_fin.conta_corrente SET codigo_cedente = '") + c.cedente +
                "';"
                "UPDATE norva_fin.carteira SET codigo_carteira = '09'");
    // Has to come after the UPDATE above, which would otherwise put '09' back. With no portfolio
    // in the row, bank 453 is expected to print "CS-46".
    if (c.banco == 453) server.exec("UPDATE norva_fin.carteira SET codigo_carteira = NULL");
    const TgbTitulo& b = Preenche();
    EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo, c.codigoBanco);
    EXPECT_EQ(b.Cedente.CodigoCedente, c.codigoCedente);
    EXPECT_EQ(b.Carteira, c.carteira);
    if (c.confere) c.confere(b);
  }
}

// Three portfolio rules are tried on rows that build on one another: registered gives CSB,
// unregistered gives CNR, and collection type 1 gives the print portfolio.
TEST_F(ConteudoBoletoTest, HsbcPortfolioFollowsRegistrationAndABeneficiaryCodeThatIsNoNumberEndsTheRun) {
  Banco(399);
  EXPECT_EQ(Preenche().Carteira, "CSB");
  // The print portfolio 'X' is already stored here, yet CNR is still expected: being unregistered
  // is not enough for it to be printed. It shows once the collection type is set to 1 below.
  server.exec("UPDATE norva_fin.carteira SET cobranca_registrada = 0, carteira_impressao = 'X'");
  EXPECT_EQ(Preenche().Carteira, "CNR");
  server.exec("UPDATE norva_fin.carteira SET tipo_cobranca_carteira = 1");
  EXPECT_EQ(Preenche().Carteira, "X");
  // The letter in '12A45' makes the conversion to a number fail, and the exception is expected to
  // leave Preenche rather than be swallowed there.
  server.exec("UPDATE norva_fin.conta_corrente SET codigo_cedente = '12A45'");
  EXPECT_THROW(Preenche(), EConvertError);
}

// The payer, the place of payment, discounts and interest by billing and mora method.
TEST_F(ConteudoBoletoTest, PayerDiscountsAndInterestFollowTheMethods) {
  // Held by value because b is assigned again after each later run in this test.
  TgbTitulo b = Preenche();
  EXPECT_EQ(b.Sacado.Nome, "CLIENTE S.A.");
  EXPECT_EQ(b.Sacado.TipoInscricao, "tiPessoaJuridica");
  EXPECT_EQ(b.Sacado.NumeroCPFCGC, "098765432000110");
  EXPECT_EQ(b.Sacado.Endereco.Rua + "|" + b.Sacado.Endereco.Bairro + "|" + b.Sacado.Endereco.CEP + "|" +
                b.Sacado.Endereco.Cidade + "|" + b.Sacado.Endereco.Estado,
            "RUA A, 10|CENTRO|78005000|CUIABÁ|MT");
  EXPECT_EQ(b.LocalPagamento, "CUIABÁ") << "no place of the bank: the customer's city";
  EXPECT_EQ(b.DataVencimento, EncodeDate(2025, 3, 10));
  EXPECT_EQ(b.DataDesconto, EncodeDate(2025, 3, 5));
  // The title is worth 1000. Under the fixture's starting methods the 15 is a discount with a
  // limit date and the daily interest 0.5 is an amount in money; the METODO_C part below reads the
  // same figures differently.
  EXPECT_DOUBLE_EQ(b.ValorDesconto, 15);
  EXPECT_DOUBLE_EQ(b.ValorAbatimento, 0);
  EXPECT_DOUBLE_EQ(b.ValorMoraJuros, 0.5);
  EXPECT_EQ(b.EspecieDocumento, "edDuplicataMercantil");
  EXPECT_EQ(b.NumeroDocumento, "4711-1");
  EXPECT_TRUE(b.SacadoAvalista.Nome.empty());
  // A guarantor the account prints; the next title without one prints none.
  server.exec(
      "UPDATE norva_fin.conta_corrente SET imprime_sacador_avalista = 1, sacador_avalista = 'AVALISTA LTDA',"
      " sacador_avalista_cnpj = '12.345.678/0001-90'");
  // Executa runs the dialog that Preenche left in place, so the slip object is filled a second
  // time. The guarantor's registration number is stored with punctuation and is expected as bare
  // digits.
  b = Executa();
  EXPECT_EQ(b.SacadoAvalista.Nome + " " + b.SacadoAvalista.NumeroCPFCGC, "AVALISTA LTDA 12345678000190");
  server.exec("UPDATE norva_fin.conta_corrente SET imprime_sacador_avalista = 0");
  // Checks that the guarantor is cleared between runs: the name stays in the account row, so a
  // value left over from the run before would show up here.
  EXPECT_TRUE(Executa().SacadoAvalista.Nome.empty());

  server.exec(
      "UPDATE norva_fin.cliente SET tipo_pessoa = 'F', cgc = '381.205.764-62';"
      "UPDATE norva.config_norva SET calculo_faturamento = 'METODO_C', calculo_mora = 'METODO_C'");
  // The UPDATE above changes nothing when the configuration table is empty; in that case the row
  // is inserted with both methods already set.
  if (server.scalar("SELECT count(*) FROM norva.config_norva") == "0")
    server.exec("INSERT INTO norva.config_norva (calculo_faturamento, calculo_mora) VALUES ('METODO_C', 'METODO_C')");
  Banco(341);
  b = Preenche();
  EXPECT_EQ(b.Sacado.TipoInscricao, "tiPessoaFisica");
  EXPECT_EQ(b.Sacado.NumeroCPFCGC, "38120576462");
  EXPECT_EQ(b.LocalPagamento, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
  // METODO_C moves the 15 from the discount to the abatement. The 0.5 is now a percentage, and 0.5
  // % of 1000 gives the 5 expected as interest.
  EXPECT_DOUBLE_EQ(b.ValorDesconto, 0);
  EXPECT_DOUBLE_EQ(b.ValorAbatimento, 15);
  EXPECT_DOUBLE_EQ(b.ValorMoraJuros, 5) << "a percentage of the value";

  // The updated value: the base date is the due date, nothing is taken off or added.
  b = Preenche(2);
  EXPECT_EQ(b.DataVencimento, EncodeDate(2025, 3, 20));
  EXPECT_DOUBLE_EQ(b.ValorAbatimento + b.ValorDesconto + b.ValorMoraJuros, 0);
  // An ASSERT and not an EXPECT, because the next check steps back two places from the end, which
  // would be undefined on a shorter list.
  ASSERT_GE(b.Instrucoes.size(), 2u);
  EXPECT_EQ(Linhas(b.Instrucoes.end() - 2, b.Instrucoes.end()),
            (Linhas{"ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.",
                    "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."}));
}

TEST_F(ConteudoBoletoTest, TheBillingMethodAddsItsStandardInstructionLines) {
  // Makes sure there is a configuration row, since metodo only updates and would have no effect on
  // an empty table.
  server.exec(
      "INSERT INTO norva.config_norva (calculo_faturamento) SELECT NULL WHERE NOT EXISTS"
      " (SELECT 1 FROM norva.config_norva)");
  const auto metodo = [&](const char* m) {
    server.exec(std::string("UPDATE norva.config_norva SET calculo_faturamento = '") + m + "'");
  };
  metodo("METODO_B");
  // 300 is the highest value that still gets 20 days before protest; one cent more, 300.01, drops
  // it to 05 days. Both sides of the limit are tried, so a change from "up to" to "below" would be
  // noticed.
  server.exec("UPDATE norva_fin.titulo_receber SET valor = 300");
  EXPECT_EQ(Preenche().Instrucoes,
            (Linhas{"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", "  ",
                    "C.N.P.J./CEDENTE - 12.345.678/0001-90", "  ", "  ", "  ", "(2001/33) (NF: 4711)"}));
  server.exec("UPDATE norva_fin.titulo_receber SET valor = 300.01");
  // The protest text is the second line, after a line of two spaces. Using at() makes a missing
  // line raise an exception instead of reading past the end.
  EXPECT_EQ(Preenche().Instrucoes.at(1), "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO");

  metodo("METODO_E");
  server.exec("UPDATE norva_fin.titulo_receber SET valor = 1000");
  TgbTitulo b = Preenche();
  EXPECT_EQ(b.EspecieDocumento, "edFatura");
  EXPECT_EQ(b.Instrucoes, (Linhas{"Apos o vencimento cobrar 2%", "***Ordem de pagamento nao quita o boleto***",
                                  "Sujeito a protesto apos 03 dias do vencimento"}));
  // METODO_E also turns the 15 into an abatement, and gives it the discount's limit date, 5 March.
  EXPECT_DOUBLE_EQ(b.ValorAbatimento, 15);
  EXPECT_EQ(b.DataAbatimento, EncodeDate(2025, 3, 5));
  Banco(453);
  // Bank 453 with value option 2 changes the list in two ways: the 2 % charge and the
  // payment-order line are gone and protest is after 05 days instead of 03, and the two closing
  // lines of the updated value follow at the end.
  EXPECT_EQ(Preenche(2).Instrucoes,
            (Linhas{"Sujeito a protesto apos 05 dias do vencimento",
                    "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.",
                    "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."}));

  metodo("METODO_H");
  Banco(107);
  b = Preenche();
  EXPECT_EQ(b.EspecieDocumento, "edFatura");
  EXPECT_EQ(b.Instrucoes,
            (Linhas{"Após o vencimento cobrar R$2.000,00 diários, referentes a mora.",
                    "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."}));
}

// The account's observation with variables, the abatement it keeps off the slip, and the bank's
// observation when the account has none of its own.
TEST_F(ConteudoBoletoTest, TheObservationReplacesItsPlaceholdersAndDecidesTheAbatement) {
  // The complement ' 12.5 ' has blanks around it and a decimal point, and is expected to be read
  // as 12.5 and printed as "12,50". Account and bank get different observations, so the result
  // shows which of them was used.
  server.exec(
      "UPDATE norva_ven.parametros SET desconto_abatimento_boleto = 1;"
      "INSERT INTO norva_fin.instrucao_cobranca (id_instrucao_cobranca, campo_modificacao, tipo_complemento)"
      " VALUES (1, 'A', 'N');"
      "INSERT INTO norva_fin.instrucao_titulo (id_instrucao_titulo, sequencial_titulo_receber,"
      " id_instrucao_cobranca, complemento) VALUES (1, 9001, 1, ' 12.5 ');"
      "UPDATE norva_fin.conta_corrente SET utiliza_observacao_boleto = 1, gerar_obs_padrao_variaveis = 1,"
      " observacao_boleto = 'Cliente <codigo cliente>.<valor abatimento> <dias protesto>.';"
      "UPDATE norva_fin.banco SET observacao_boleto = 'Abatimento de <valor abatimento>. Fim.'");
  TgbTitulo b = Preenche();
  // The template has no blank between "<codigo cliente>." and "<valor abatimento>", because the
  // sentence put in for the abatement brings its own leading blank. The protest sentence has none,
  // so the template supplies that one.
  const std::string observacao =
      "Cliente 2001. Conceder Abatimento de R$12,50 sobre o Valor do Título Sujeito a Protesto após 5 dias do "
      "Vencimento.";
  EXPECT_EQ(b.Instrucoes, (Linhas{"  ", observacao}));
  EXPECT_EQ(b.GeraObsevacaoPadraoVariaveis, 1);
  EXPECT_DOUBLE_EQ(b.DescontoAbatimento, 0) << "the observation carries the abatement";
  // The homologation check reads the raw observation and the agency data.
  EXPECT_EQ(boletos->V_ObservacaoBoleto, "Cliente <codigo cliente>.<valor abatimento> <dias protesto>.");
  EXPECT_EQ(boletos->V_DadosAgenciaBoleto, "3381|5||||");
  EXPECT_EQ(server.scalar("SELECT linha_instrucao_1 || '|' || linha_instrucao_2 FROM norva_fin.titulo_receber_boleto"),
            "Cliente 2001.|Conceder Abatimento de R$12,50 sobre o Valor do Título Sujeito a Prote");
  // The same dialog, the account's observation without the placeholder: the slip carries it.
  server.exec("UPDATE norva_fin.conta_corrente SET observacao_boleto = 'Cliente <codigo cliente>.'");
  EXPECT_DOUBLE_EQ(Executa().DescontoAbatimento, 12.5);
  // The bank's observation is no text with variables.
  server.exec("UPDATE norva_fin.conta_corrente SET utiliza_observacao_boleto = 0");
  // With the account's observation switched off, the bank's text gets the bare amount "12,50" in
  // place of the whole sentence, although gerar_obs_padrao_variaveis is still 1 in the account
  // row.
  b = Executa();
  EXPECT_EQ(b.Instrucoes, (Linhas{"  ", "Abatimento de 12,50. Fim."}));
  EXPECT_EQ(b.GeraObsevacaoPadraoVariaveis, 0);
}

TEST_F(ConteudoBoletoTest, ThePlaceholderFamilyByFlagAndValueOption) {
  // The substitution is called directly, without a slip run, so the dialog is created here and the
  // row it reads comes from a query of the test's own.
  boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
  TQuery linha;
  linha.DatabaseName = "Data_Base";
  // Apart from the title number the columns are constants. Amounts, days and dates therefore come
  // out the same for both titles, and only what is looked up by title can differ.
  linha.SQL.SetText(
      "SELECT CAST(:TITULO AS NUMERIC) SEQUENCIAL_TITULO_RECEBER, 1234.5 DESCONTO_ABATIMENTO,"
      " 5 DIAS_PROTESTO, 1234.5 VALOR_MULTA, 2 MULTA, 0.5 MORA_DIARIA, 0.05 PERCENTUAL_MORA_DIARIA,"
      " 15 VALOR_DESCONTO, 1.5 DESCONTO, DATE '2025-03-05' DATA_DESCONTO, '15/03/2025' DATA_PROTESTO");
  struct Caso {
    const char* texto;
    int flag, opcao;
    const char* esperado;
    int abatimento, protesto;  // the flags the text sets
  };
  // Flag 1 turns the abatement and protest placeholders into sentences, flag 0 into bare figures.
  // With flag 1 and option 2 the abatement text is empty, but its flag is still set to 1. The
  // abatement has a thousands separator, "1.234,50", while the fine has none, "1234,50". Both
  // spellings of the fine placeholder are accepted.
  const Caso casos[] = {
      {"<valor abatimento>", 0, 0, "1.234,50", 1, 0},
      {"<valor abatimento>", 1, 0, " Conceder Abatimento de R$1.234,50 sobre o Valor do Título", 1, 0},
      {"<valor abatimento>", 1, 2, "", 1, 0},
      {"<dias protesto>", 0, 0, "5", 0, 1},
      {"<dias protesto>", 1, 0, "Sujeito a Protesto após 5 dias do Vencimento", 0, 1},
      {"<valor_multa>|<valor multa>|<multa>|<percentual multa>", 0, 0, "1234,50|1234,50|2,00|2,00", 0, 0},
      {"<valor mora diaria> <percentual mora diaria> <valor desconto> <percentual desconto>", 1, 0,
       "0,50 0,05 15,00 1,50", 0, 0},
      {"<data desconto> <data protesto>", 0, 0, "05/03/2025 15/03/2025", 0, 0},
      {"NF <numero nota>, pedido <numero pedido>, cliente <codigo cliente>, agente <codigo agente>", 0, 0,
       "NF 4711, pedido 88101, cliente 2001, agente 34", 0, 0},
  };
  // 9001 is the fixture's title with its note and order; 9999 has none, so note, order, customer
  // and agent are replaced by nothing while the placeholders fed from the row still work.
  for (double titulo : {9001.0, 9999.0}) {
    linha.Close();
    linha.ParamByName("TITULO").SetAsFloat(titulo);
    linha.Open();
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.texto);
      // Cleared before each call, so that a 1 left by the case before cannot pass for one set by
      // this text.
      boletos->ObservacaoValorAbatimento = boletos->ObservacaoDiasProtesto = 0;
      const std::string texto = boletos->SubstituiVariaveisObservacao(c.texto, linha, c.flag, c.opcao);
      // The rfind from position 0 is a test for the beginning "NF ", which picks the one case
      // whose values are looked up by title.
      if (titulo == 9999.0 && std::string(c.texto).rfind("NF ", 0) == 0) {
        EXPECT_EQ(texto, "NF , pedido , cliente , agente ") << "a title of no note, order or row";
        continue;
      }
      EXPECT_EQ(texto, c.esperado);
      EXPECT_EQ(boletos->ObservacaoValorAbatimento, c.abatimento);
      EXPECT_EQ(boletos->ObservacaoDiasProtesto, c.protesto);
    }
  }
}

// The two slip-row texts over one title: the standard one and the one of the manager's note tabs.
TEST_F(ConteudoBoletoTest, TheTwoSlipRowTextsDeriveTheirColumnsAsEachSays) {
  // Rows are chosen so that the two texts differ where they should. The instructions add 10,5,
  // take off 2.5 (modification type 'S') and add 100, the last marked as not to be sent to bank
  // 237: the standard text gives 8, the other 108. The payment address, the billing address and
  // the collection parameters likewise hold values that cannot be confused.
  server.exec(
      "UPDATE norva_fin.cliente SET endereco_cobranca = 'AV. COBRANÇA', bairro_cobranca = 'BAIRRO COB',"
      " cgc = '381.205.764-62';"
      "UPDATE norva_fin.banco SET numero_documento_boleto = 'P', tipo_numeracao_boleto = 'B',"
      " codigo_empresa_banco = '2954712', digito_empresa_banco = '8';"
      "UPDATE norva_fin.titulo_receber SET multa = 2.5, data_vencimento_original = DATE '2025-02-28';"
      "UPDATE norva_fin.especie_cobranca SET impressao_vencimento_fat = 'O';"
      "INSERT INTO norva_fin.instrucao_cobranca (id_instrucao_cobranca, campo_modificacao, tipo_complemento,"
      " tipo_modificacao) VALUES (1, 'A', 'N', NULL), (2, 'A', 'N', 'S'), (3, 'A', 'N', NULL);"
      "INSERT INTO norva_fin.instrucao_titulo (id_instrucao_titulo, sequencial_titulo_receber,"
      " id_instrucao_cobranca, complemento) VALUES (1, 9001, 1, '10,5'), (2, 9001, 2, '2.5'), (3, 9001, 3, '100');"
      "INSERT INTO norva_fin.instrucao_banco (codigo_banco, id_instrucao_cobranca, nao_enviar) VALUES (237, 3, 1);"
      "INSERT INTO norva_fin.parametros_cobranca (sequencial_conta_corrente, codigo_operacao, codigo_cedente)"
      " VALUES (71, 'OP9', '555');"
      "UPDATE norva_fin.conta_corrente SET codigo_operacao = 'OP1'");
  boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
  // Runs either text through the dialog's own query and returns the number of columns. The
  // parameters are set after the text, since they belong to the text being opened; the rows stay
  // open for the checks that follow.
  const auto abre = [&](const std::string& texto) {
    TQuery& q = boletos->Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL.SetText(texto);
    AtivaBlocoSQL(q, {"CRITERIO-01"}, false);
    q.ParamByName("DATA_BASE").SetAsDateTime(EncodeDate(2025, 3, 20));
    q.ParamByName("OPCAO_VALOR").SetAsInteger(0);
    q.Open();
    return q.FieldCount();
  };
  struct Coluna {
    const char* nome;
    const char* padrao;
    const char* avulsa;
  };
  // Several values follow from the original due date, 28 February 2025, which the species' 'O'
  // selects over the current one. Five days later is 5 March, the protest date. The Julian form
  // "0595" is day 59 of the year, 31 + 28, followed by the year's last digit. The fine of 25 is
  // 2.5 % of 1000.
  const Coluna colunas[] = {
      {"NUMERO_TITULO", "88101", "88101"},
      {"NUMERO_DOCUMENTO", "88101", "88101"},
      {"DATA_VENCIMENTO", "28/02/2025", "28/02/2025"},
      {"DATA_VENCIMENTO_HSBC", "280225", "280225"},
      {"CNPJ_CLIENTE", "38120576462", "381.205.764-62"},
      {"ENDERECO", "RUA A, 10", "AV. COBRANÇA"},
      {"BAIRRO", "CENTRO", "BAIRRO COB"},
      {"CODIGO_CLIENTE_REPRESENTANTE", "2001/33", "2001/34"},
      {"CODIGO_REPRESENTANTE", "33", "34"},
      {"DESCONTO_ABATIMENTO", "8", "108"},
      {"VALOR_DESCONTO", "15", "15"},
      {"VALOR_MULTA", "25", "25"},
      {"CODIGO_CEDENTE", "2954712", "2954712"},
      {"CODIGO_CEDENTE_FORMATADO", "2954712-8", "2954712-8"},
      {"OPERACAO_DAYCOVAL", "OP1", "OP9"},
      {"CODIGO_CEDENTE_DAYCOVAL", "1234567", "555"},
      {"DATA_PROTESTO", "05/03/2025", "05/03/2025"},
      {"VENCIMENTO_JULIANO", "0595", "0595"},
      {"ENDERECO_CEDENTE", "RODOVIA BR 364, KM 5 - DISTRITO INDUSTRIAL", "RODOVIA BR 364, KM 5 - DISTRITO INDUSTRIAL"},
      {"COMPLEMENTO_CEDENTE", "78098000 - CUIABÁ - MT", "78098000 - CUIABÁ - MT"},
      {"SITUACAO_APROVACAO", "A", "A"},
      {"CIP", "000", "000"},
      {"BOLETO_RESPONSABILIDADE", "B", "B"},
  };
  EXPECT_EQ(abre(boletos->sql_boleto_laser), 98);
  // Index 97 is the last of the 98 columns, so this pins the end of the column list as well as its
  // length.
  EXPECT_EQ(boletos->Q_Impressao_Boleto_Laser.Fields(97).FieldName(), "CODIGO_CEDENTE_FORMATADO");
  for (const Coluna& c : colunas)
    EXPECT_EQ(boletos->Q_Impressao_Boleto_Laser.FieldByName(c.nome).AsString(), c.padrao) << c.nome;
  EXPECT_EQ(abre(boletos->sql_boleto_avulso), 97) << "without TIPO_IMPRESSAO_PLUGBOLETO";
  for (const Coluna& c : colunas)
    EXPECT_EQ(boletos->Q_Impressao_Boleto_Laser.FieldByName(c.nome).AsString(), c.avulsa) << c.nome;

  // Sicoob's instalment is always "001" in the standard text; a title of no note is kept by
  // the standard text only; a species other than collection is no slip at all.
  server.exec("DELETE FROM norva_fin.relacionamento_titulo_receber");
  // The link to the note is gone but the title still gives its one row here, whereas the other
  // text, opened next, comes back empty.
  EXPECT_EQ(abre(boletos->sql_boleto_laser), 98);
  EXPECT_EQ(boletos->Q_Impressao_Boleto_Laser.RecordCount(), 1);
  abre(boletos->sql_boleto_avulso);
  EXPECT_TRUE(boletos->Q_Impressao_Boleto_Laser.IsEmpty());
  server.exec("UPDATE norva_fin.especie_cobranca SET tipo = 'CH'");
  abre(boletos->sql_boleto_laser);
  EXPECT_TRUE(boletos->Q_Impressao_Boleto_Laser.IsEmpty());
}

}  // namespace

namespace {

TEST_F(ConteudoBoletoTest, ATitleScreensSlipIsRefusedWhenItsHomologatedConfigurationChanged) {
  DefineChaveCriptografia("chave-de-teste-do-modulo-com-47-caracteres-xyz");
  // The key outlives the test body, so it is cleared by a destructor, which runs even when an
  // exception or a failed ASSERT ends the test early.
  struct Limpa {
    ~Limpa() { DefineChaveCriptografia(""); }
  } limpa;
  // The account and species are homologated with a key that no longer matches (none stored).
  server.exec(
      "INSERT INTO norva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, homologado,"
      " versao_chave_boleto, chave_boleto) VALUES (71, 1, '1', 1, '')");
  boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
  boletos->ImpressaoBoletoPelaTelaTituloReceber = true;
  // Both messages are announced before Executa because the dialog shows them during the run. The
  // first reports the changed number of records behind the key, the second is the error that
  // refuses the slip.
  ui.ExpectMessage("Houve Alteração na quantidade de registro que compõem a chave de homologação!");
  ui.ExpectMessage("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!")
      .OfType(mtError);
  Executa();
  ui.Verify();
  EXPECT_TRUE(boletos->VDivergenciaHomologacao);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_receber_boleto"), "0") << "no slip for the title";

  // The run of this dialog (not the title screen's) does not check: the slip is stored.
  Preenche();
  EXPECT_FALSE(boletos->VDivergenciaHomologacao);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_receber_boleto"), "1");
}

}  // namespace
