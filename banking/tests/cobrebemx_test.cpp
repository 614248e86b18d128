// An account whose slips the outside component prints: every property the dialog writes, in
// order, the component's reads and calls, and the slip it sends to the printer.
#include "banking/tests/boleto_fixture.h"

#include "banking/cobrebemx.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/report/document.h"

#include <algorithm>

namespace {

using Escritas = std::vector<std::pair<std::string, std::string>>;

// Each test gets a fresh fixture with account 71 switched to the component, so a run reaches the
// automation object instead of storing a slip. The object keeps a log of property writes; the
// helpers turn that log into text, and the tests compare it with what the account and the title
// should produce.
class CobreBemXTest : public BoletoFixture {
protected:
  // Runs once the base fixture's database is up. A test can still change these rows before it
  // calls Imprime, because the form reads them during the run.
  CobreBemXTest() {
    server.exec(
        "UPDATE norva_fin.conta_corrente SET utiliza_cobrebemx = 1 WHERE sequencial_conta_corrente = 71;"
        "UPDATE norva_fin.parametros SET caminho_imagens_cobrebemx = 'C:\\CBX\\Imagens' WHERE codigo_empresa = 1");
  }
  // The run prints the title through the component and stops there.
  TCobreBemXContaCorrente& Imprime() {
    // The object returned at the end belongs to this form, so the reference is good only while
    // boletos holds the same form and object; a second call must not reuse the first call's
    // result.
    boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
    // EAbort is the normal way out of a component run, after a printed slip as well as after a
    // refusal, so it tells nothing about success. The tests look at Impressos and the write log
    // for that.
    EXPECT_THROW(boletos->GerarBoleto("M", "I", 0, EncodeDate(2025, 3, 20), "", true, false, true), EAbort);
    // Holds because the component's title is the first one handled. A run with earlier ordinary
    // titles stores rows, so such a test calls GerarBoleto itself instead of this helper.
    EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_receber_boleto"), "0") << "nothing stored";
    // The form holds the object through its general automation type, and the cast gives access to
    // the documents and printed slips. A gtest ASSERT cannot be used in a function that returns a
    // reference, hence the exception on a null result.
    auto* c = dynamic_cast<TCobreBemXContaCorrente*>(boletos->CobreBemX.get());
    if (!c) throw std::runtime_error("the component was not created");
    return *c;
  }
  // Keeps the writes in order and keeps repeated ones, so comparing two of these lists also
  // catches a swapped, missing or doubled write. Values are compared as text, with a decimal
  // comma: half a unit reads "0,5".
  static Escritas Texto(const TObjetoAutomacao& o) {
    Escritas r;
    for (const auto& [caminho, valor] : o.Escritas()) r.emplace_back(caminho, valor.AsString());
    return r;
  }
  // The loop does not stop at the first match, so the last write wins: after "3381" and then
  // "3381-5" it gives "3381-5". A property never written gives the marker text, which keeps it
  // apart from one written as empty.
  static std::string Valor(const TObjetoAutomacao& o, const std::string& caminho) {
    std::string r = "(não escrito)";
    for (const auto& [c, v] : o.Escritas())
      if (c == caminho) r = v.AsString();
    return r;
  }
  // These variables stand in the environment for the life of the fixture. The mail account and the
  // two image addresses come back as SMTP and URL writes on the account object.
  TScopedEnv usuario{"RECV_COBREBEMX_SMTP_USUARIO", std::string("cobranca")};
  TScopedEnv senha{"RECV_COBREBEMX_SMTP_SENHA", std::string("s3gr3do")};
  TScopedEnv imagens{"RECV_COBREBEMX_URL_IMAGENS", std::string("https://imagens.exemplo/cbx/")};
  TScopedEnv logotipo{"RECV_COBREBEMX_URL_LOGOTIPO", std::string("https://imagens.exemplo/banner.gif")};
  // The bank the component lays the slip out for; its 237 must come back as the first three digits
  // of the bar code.
  TScopedEnv banco{VariavelBancoCobreBemX, std::string("237")};
  TScopedEnv carteira{VariavelCarteiraCobreBemX, std::string("09")};
};

TEST_F(CobreBemXTest, TheAccountAndDocumentWritesFollowBothTablesAndTheSlipIsPrinted) {
  const TCobreBemXContaCorrente& c = Imprime();
  // The whole list is compared, so order and repeats count. The agency is written twice, first
  // bare and then with its digit. The stored folder has no final backslash, yet the path is
  // written with one, and the logo file name is joined to that completed path.
  EXPECT_EQ(Texto(c),
            (Escritas{
                {"CodigoAgencia", "3381"},
                {"CodigoAgencia", "3381-5"},
                {"NumeroContaCorrente", "0012345-0"},
                {"CodigoCedente", "123456-7"},
                {"InicioNossoNumero", "1"},
                {"FimNossoNumero", "4"},
                {"ProximoNossoNumero", "2"},
                {"PadroesBoleto.PadroesBoletoEmail.SMTP.Servidor", "localhost"},
                {"PadroesBoleto.PadroesBoletoEmail.SMTP.Porta", "25"},
                {"PadroesBoleto.PadroesBoletoEmail.SMTP.Usuario", "cobranca"},
                {"PadroesBoleto.PadroesBoletoEmail.SMTP.Senha", "s3gr3do"},
                {"PadroesBoleto.PadroesBoletoEmail.URLImagensCodigoBarras", "https://imagens.exemplo/cbx/"},
                {"PadroesBoleto.PadroesBoletoEmail.URLLogotipo", "https://imagens.exemplo/banner.gif"},
                {"PadroesBoleto.PadroesBoletoEmail.PadroesEmail.Assunto", "Boleto de Cobrança"},
                {"PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Endereco", "financeiro@modelo.com.br"},
                {"PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome", "FRIGORÍFICO MODELO LTDA"},
                {"PadroesBoleto.PadroesBoletoEmail.PadroesEmail.FormaEnvio", "0"},
                {"PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras", "C:\\CBX\\Imagens\\"},
                {"PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo", "C:\\CBX\\Imagens\\BannerCBX.gif"},
                {"PadroesBoleto.PadroesBoletoImpresso.MargemSuperior", "3"},
                {"PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto", "CarnetReciboTopo"},
            }));
  // An ASSERT, since the next line indexes the list and would read past its end if no document had
  // been added.
  ASSERT_EQ(c.DocumentosCobranca.size(), 1u);
  const TDocumentoCobreBemX& d = *c.DocumentosCobranca[0];
  // The document and processing dates are the current day, so their expected text is built at run
  // time; the due date is the title's own and stays fixed.
  const std::string hoje = FormatDateTime("dd/mm/yyyy", Date());
  // With the default settings interest and fine go out as amounts, 0,5 a day and 2, while the
  // interest percentage is still written as an explicit 0. The payer's tax number is written with
  // digits alone.
  EXPECT_EQ(Texto(d), (Escritas{
                          {"NumeroDocumento", "4711-1"},
                          {"NomeSacado", "CLIENTE S.A."},
                          {"CNPJSacado", "98765432000110"},
                          {"EnderecoSacado", "RUA A, 10"},
                          {"BairroSacado", "CENTRO"},
                          {"CidadeSacado", "CUIABÁ"},
                          {"EstadoSacado", "MT"},
                          {"CepSacado", "78005000"},
                          {"DataDocumento", hoje},
                          {"DataVencimento", "10/03/2025"},
                          {"DataProcessamento", hoje},
                          {"ValorDocumento", "1000"},
                          {"ValorJurosDiaAtraso", "0,5"},
                          {"valorMultaAtraso", "2"},
                          {"ValorDesconto", "0"},
                          {"PercentualJurosDiaAtraso", "0"},
                          {"ValorOutrosAcrescimos", "0"},
                          {"PadroesBoleto.Demonstrativo", ""},
                          {"PadroesBoleto.InstrucoesCaixa", ""},
                          {"ControleProcessamentoDocumento.Imprime", "0"},
                          {"ControleProcessamentoDocumento.EnviaEmail", "0"},
                          {"ControleProcessamentoDocumento.GravaRemessa", "0"},
                          {"NossoNumero", "4217"},
                          {"CalculaDacNossoNumero", "True"},
                      }));
  // The payer is added as a mail recipient even when the address is empty, while the document
  // itself is marked with EnviaEmail 0.
  ASSERT_EQ(d.EnderecosEmailSacado.size(), 1u);
  EXPECT_EQ(Texto(*d.EnderecosEmailSacado[0]), (Escritas{{"Nome", "CLIENTE S.A."}, {"Endereco", ""}}));
  // The slip went to the printer, laid out by the slip renderer with the licence's bank.
  ASSERT_EQ(c.Impressos.size(), 1u);
  // The component's own record of the printed text must also be found in the printer's log, which
  // proves that the slip left the program.
  EXPECT_NE(Log("lp").find(c.Impressos[0]), std::string::npos);
  // Builds the slip's title from the properties written so far, so these checks cover the reading
  // side as well. "3381-5" and "0012345-0" must come back without their check digits, as 3381 and
  // 0012345.
  const TgbTitulo boleto = c.Boleto(d);
  EXPECT_EQ(boleto.CodigoBarras().substr(0, 3), "237");
  EXPECT_EQ(boleto.Cedente.ContaBancaria.CodigoAgencia + "/" + boleto.Cedente.ContaBancaria.NumeroConta,
            "3381/0012345");
}

// The edge cases of the account object's and the document's settings.
TEST_F(CobreBemXTest, AgencyDigitFolderLayoutPayerAndFineFollowTheirRules) {
  // The INSERT adds a settings row when the table is empty; without it the UPDATE after it would
  // match nothing and the fine and interest methods would stay at their defaults.
  server.exec(
      "UPDATE norva_fin.agencia SET digito_agencia = '  ';"
      "UPDATE norva_fin.parametros SET caminho_imagens_cobrebemx = 'D:\\Imagens\\';"
      "UPDATE norva_fin.banco SET html_boleto_cobrebemx = '<html><p>Recibo do <b>Pagador</b></p>Banco Modelo<br>Linha "
      "2</html>';"
      "UPDATE norva_fin.cliente SET tipo_pessoa = 'F', cgc = '381.205.764-62';"
      "UPDATE norva_fin.titulo_receber SET data_vencimento = NULL;"
      "INSERT INTO norva.config_norva (calculo_multa) SELECT NULL WHERE NOT EXISTS (SELECT 1 FROM norva.config_norva);"
      "UPDATE norva.config_norva SET calculo_multa = 'METODO_A', calculo_mora = 'METODO_C'");
  const TCobreBemXContaCorrente& c = Imprime();
  // Counting is needed because Valor returns just the last write and could not show a second,
  // digit-bearing write of the agency.
  EXPECT_EQ(
      std::count_if(c.Escritas().begin(), c.Escritas().end(), [](const auto& e) { return e.first == "CodigoAgencia"; }),
      1)
      << "a digit of blanks counts as empty";
  EXPECT_EQ(Valor(c, "CodigoAgencia"), "3381");
  // A folder that already ends in a backslash is written as it is, without a second one.
  EXPECT_EQ(Valor(c, "PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras"), "D:\\Imagens\\");
  EXPECT_EQ(Valor(c, "PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo"), "D:\\Imagens\\BannerCBX.gif");
  // HTML stored for the bank replaces the CarnetReciboTopo layout with the custom receipt, and the
  // markup is handed over unchanged.
  EXPECT_EQ(Valor(c, "PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto"), "PadraoReciboPersonalizado");
  EXPECT_EQ(Valor(c, "PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado"),
            "<html><p>Recibo do <b>Pagador</b></p>Banco Modelo<br>Linha 2</html>");
  const TDocumentoCobreBemX& d = *c.DocumentosCobranca.at(0);
  // Person type F selects the CPF property, and the stored 381.205.764-62 loses its punctuation.
  // The CNPJ property must not be written at all.
  EXPECT_EQ(Valor(d, "CPFSacado"), "38120576462");
  EXPECT_EQ(Valor(d, "CNPJSacado"), "(não escrito)");
  // A title without a due date leaves the property alone instead of writing an empty or zero date.
  EXPECT_EQ(Valor(d, "DataVencimento"), "(não escrito)");
  // With this calculation method the same 2 goes out as a percentage, and the amount property is
  // skipped rather than written as zero.
  EXPECT_EQ(Valor(d, "PercentualMultaAtraso"), "2");
  EXPECT_EQ(Valor(d, "valorMultaAtraso"), "(não escrito)");
  // The daily interest as a percentage stays on the document.
  EXPECT_EQ(Valor(d, "PercentualJurosDiaAtraso"), "0,5");
  EXPECT_EQ(Valor(d, "ValorJurosDiaAtraso"), "(não escrito)");
  // The bank's layout prints its text as the receipt.
  EXPECT_EQ(c.Boleto(d).ReciboPersonalizado,
            (std::vector<std::string>{"Recibo do Pagador", "Banco Modelo", "Linha 2"}));
}

// With abatements on the slip the document carries the abatement, and the observation's
// placeholders take the value option 0 whatever the run's.
TEST_F(CobreBemXTest, TheAbatementStaysOnTheDocumentBesideTheObservationSentence) {
  // The abatement of 12,5 comes from an instruction attached to title 9001, and the observation
  // text holds the placeholder that must be replaced by a sentence about it.
  server.exec(
      "UPDATE norva_ven.parametros SET desconto_abatimento_boleto = 1;"
      "INSERT INTO norva_fin.instrucao_cobranca (id_instrucao_cobranca, campo_modificacao, tipo_complemento)"
      " VALUES (1, 'A', 'N');"
      "INSERT INTO norva_fin.instrucao_titulo (id_instrucao_titulo, sequencial_titulo_receber,"
      " id_instrucao_cobranca, complemento) VALUES (1, 9001, 1, '12,5');"
      "UPDATE norva_fin.conta_corrente SET utiliza_observacao_boleto = 1, gerar_obs_padrao_variaveis = 1,"
      " observacao_boleto = 'Pague até o vencimento.<valor abatimento>'");
  // Imprime is not used here because it passes value option 0; this run passes 2 to show that the
  // placeholder's result does not follow it.
  boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
  EXPECT_THROW(boletos->GerarBoleto("M", "I", 2, EncodeDate(2025, 3, 20), "", true, false, true), EAbort);
  const TDocumentoCobreBemX& d = *dynamic_cast<TCobreBemXContaCorrente&>(*boletos->CobreBemX).DocumentosCobranca.at(0);
  // The abatement travels in the discount property as plain 12,5, while the sentence below formats
  // the same value as money, R$12,50.
  EXPECT_EQ(Valor(d, "ValorDesconto"), "12,5");
  EXPECT_EQ(Valor(d, "PadroesBoleto.InstrucoesCaixa"),
            "Pague até o vencimento. Conceder Abatimento de R$12,50 sobre o Valor do Título");
}

TEST_F(CobreBemXTest, AMissingImageFolderOrAZeroNossoNumeroPrintsNothing) {
  server.exec("UPDATE norva_fin.parametros SET caminho_imagens_cobrebemx = NULL");
  // Expected messages are registered before the run that shows them, since the dialog appears
  // inside GerarBoleto.
  ui.ExpectMessage("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ").OfType(mtError);
  boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
  EXPECT_THROW(boletos->GerarBoleto("M", "I", 0, EncodeDate(2025, 3, 20), "", true, false, true), EAbort);
  // The object exists by the time the folder is checked, but the refusal comes before the first
  // property write, so even the agency is absent.
  EXPECT_TRUE(boletos->CobreBemX->Escritas().empty());

  // Caixa's number loses its first character: "10" becomes "0".
  server.exec(
      "UPDATE norva_fin.parametros SET caminho_imagens_cobrebemx = 'C:\\CBX';"
      "UPDATE norva_fin.conta_corrente SET numero_boleto = 9;");
  // The folder is filled in again above, so this run gets past the folder check and stops at the
  // number: the stored 9 leads to 10, which is cut to "0" and refused.
  Banco(104);
  ui.ExpectMessage("Nosso Número em branco ou Inválido (0)").OfType(mtError);
  // The object is still created and returned; what a refused number prevents is the printing, so
  // both its printed list and the printer's log stay empty.
  auto& c = Imprime();
  EXPECT_TRUE(c.Impressos.empty());
  EXPECT_EQ(Log("lp"), "");
  // A number with a letter ends the run with the conversion error.
  boletos->NumeroBoletoTitulo = "12A4";
  // Called directly on the form that Imprime left behind, with its object still in place. The bad
  // number surfaces as a conversion error, not as a message followed by EAbort.
  EXPECT_THROW(boletos->PreencheDocumentoCobreBemX(), EConvertError);
}

// Titles before the component's account keep their slips; the run ends at it.
TEST_F(CobreBemXTest, TheRunStopsAtTheComponentsTitleAfterStoringTheEarlierOnes) {
  // Account 72 is inserted without the component flag, so title 9000 takes the ordinary path and
  // has its slip stored before the run meets the component's title.
  server.exec(
      "INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia,"
      " numero_conta, digito_conta, codigo_cedente, numero_boleto) VALUES (72, 1, 237, '3381', '0054321', '1', '7', "
      "100);"
      "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, codigo_banco,"
      " sequencial_conta_corrente, numero_titulo, valor, data_vencimento, id_especie_cobranca)"
      " VALUES (9000, 1, 2001, 237, 72, '4711-0', 10, DATE '2025-03-10', 1)");
  // Adds title 9000 to the titles the run selects.
  InsereClausulaIn(10, Variant(9000.0));
  boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
  EXPECT_THROW(boletos->GerarBoleto("M", "I", 0, EncodeDate(2025, 3, 20), "", true, false, true), EAbort);
  // A result of exactly "9000" shows two things: the earlier slip survives the abort, and the
  // component's title leaves no row of its own.
  EXPECT_EQ(
      server.scalar("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM norva_fin.titulo_receber_boleto"),
      "9000");
  EXPECT_EQ(Log("lp").find("Merge.pdf"), std::string::npos) << "no final print";
}

TEST(AutomacaoTest, ObjectsComeFromTheirProgIdAndUnknownNamesRaise) {
  // The name is given in lower case, so the lookup by ProgID must ignore case.
  EXPECT_NE(dynamic_cast<TCobreBemXContaCorrente*>(CriaObjetoAutomacao("cobrebemx.contacorrente").get()), nullptr);
  // Written as try and catch because the message text matters as well as the type. ADD_FAILURE
  // records a failure without throwing, so it takes effect just when no exception came.
  try {
    CriaObjetoAutomacao("Outro.Componente");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Classe não registrada: Outro.Componente");
  }
  auto c = CriaObjetoAutomacao(kProgIdCobreBemX);
  EXPECT_EQ(c->Le("MascaraNossoNumero").AsString(), "17");
  c->Escreve("padroesboleto.Demonstrativo", "x");
  EXPECT_EQ(c->Le("PadroesBoleto.Demonstrativo").AsString(), "x") << "names ignore case";
  EXPECT_THROW(c->Le("NaoExiste"), Exception);
  EXPECT_THROW(c->Chama("NaoExiste"), Exception);
  // Without the licence's bank the component cannot lay a slip out.
  TScopedEnv semBanco{VariavelBancoCobreBemX, std::nullopt};
  // Add returns the new document. It is given an amount so that the print call has a slip to lay
  // out and the failure comes from the missing bank, not from an empty list.
  c->Chama("DocumentosCobranca.Add")->Escreve("ValorDocumento", Variant(1.0));
  EXPECT_THROW(c->Chama("ImprimeBoletosSemPreview"), Exception);
}

}  // namespace
