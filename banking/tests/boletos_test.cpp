// The pieces of a slip run that stand: the server's nosso número from the bank's or the
// account's counter, the stored slip with the title's line, the newest slip written back, and
// the merged file opened or printed by the user's mode.
#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_PlugBoleto.h"
#include "banking/entradas_banking.h"
#include "core/impressao_boleto_edoc.h"
#include "core/sql_blocks.h"

#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Runs the slip dialog against a test database seeded by SQL and checks what a call returns, which
// rows it leaves and which program it starts. The server is reached by two paths: the dialog works
// through the component "Data_Base", while the tests prepare and read rows through server
// directly. Members are destroyed in reverse order, so the dialog goes before the folder, the
// driver, the connection and the server. The derived fixtures build on the two titles seeded here,
// so changing a seed shifts numbers that later tests expect.
class BoletosTest : public testing::Test {
protected:
  // The connection takes its address from the server member, which is declared first and so
  // already exists. The dialog is made last, once the connection is open and the rows are in.
  BoletosTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The two titles cover both numbering sources. Title 9001 belongs to bank 1 and has no
    // account, so its numbers follow the bank's 41. Title 9002 belongs to bank 237, whose type 'C'
    // sends the count to account 61, at 4216; that bank's own 0 must stay out of the result.
    server.exec(
        "INSERT INTO norva_fin.banco (codigo_banco, nome, numero_boleto) VALUES (1, 'BB', 41), (237, 'BRADESCO', 0);"
        "UPDATE norva_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco = 237;"
        "INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_boleto)"
        " VALUES (61, 237, 4216);"
        "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, sequencial_conta_corrente)"
        " VALUES (9001, 1, NULL), (9002, 237, 61)");
    boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
  }
  // Makes a real one-page PDF and returns its full path. The width in points is the only thing
  // that differs between two calls, so tests pass different widths when they need files with
  // different bytes.
  std::string Pdf(const std::string& nome, int largura) {
    const auto arquivo = pasta / nome;
    cairo_surface_t* s = cairo_pdf_surface_create(arquivo.c_str(), largura, 200);
    cairo_t* cr = cairo_create(s);
    cairo_show_page(cr);
    // The context holds a reference to the surface, so it is released first. Destroying the
    // surface then drops the last reference and completes the file on disk; reading it earlier
    // could give a partial PDF.
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return arquivo.string();
  }
  // Puts a shell script under the name of a system program into the test folder. It appends its
  // arguments, one per line, to a log named after it, so nothing is really opened or printed. It
  // takes effect only once PATH lists the folder ahead of the system ones.
  void Instala(const std::string& programa) {
    const auto script = pasta / programa;
    WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" +
                          (pasta / (programa + ".log")).string() + "'\n");
    // Without the execute permission the search through PATH would pass over the script.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  std::string Log(const std::string& programa) {
    const auto log = pasta / (programa + ".log");
    for (int i = 0; i < 500 && !std::filesystem::exists(log); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(log) ? ReadFile(log) : std::string();
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TTestFolder pasta;
  ComponentPtr<TF_eDocImpressaoBoleto> boletos;
};

// Each call uses up a number: two calls for the same title move bank 1 from 41 to 42 and then 43,
// while 9002 moves account 61 from 4216 to 4217.
TEST_F(BoletosTest, TheNossoNumeroComesFromTheBankOrTheAccountCounter) {
  EXPECT_EQ(boletos->GeraNossoNumero(9001), "42");
  EXPECT_EQ(boletos->GeraNossoNumero(9001), "43");
  EXPECT_EQ(boletos->GeraNossoNumero(9002), "4217");
  // The counters are read back over the server's own connection, so the new values must have been
  // committed and not just held by the dialog.
  EXPECT_EQ(server.scalar(
                "SELECT b.numero_boleto || ' ' || c.numero_boleto FROM norva_fin.banco b, norva_fin.conta_corrente c"
                " WHERE b.codigo_banco = 1 AND c.sequencial_conta_corrente = 61"),
            "43 4217");
  // The member keeps the number issued last, here the one for 9002.
  EXPECT_EQ(boletos->NumeroBoletoTitulo, "4217");
  // Title 9999 does not exist. The failure must reach the caller as an exception and still leave
  // no transaction open on the shared connection, or later work would run inside it.
  EXPECT_THROW(boletos->GeraNossoNumero(9999), Exception);
  EXPECT_FALSE(dataBase.InTransaction()) << "a failed issue rolls back alone";
}

TEST_F(BoletosTest, AStoredSlipKeepsTheTitlesLineAndTheNewestIsServed) {
  // A title without a stored slip gives an empty path, not an exception.
  EXPECT_EQ(boletos->carregarBoleto(9001), "") << "no slip yet";
  const std::string primeiro = Pdf("Boleto_9001_a.pdf", 100);
  boletos->GravaBoletoGerado(9001, primeiro, "A", 1234.56, {"NÃO RECEBER APÓS O VENCIMENTO", "JUROS DE 1% AO MÊS"},
                             "NÃO RECEBER APÓS O VENCIMENTO\nJUROS DE 1% AO MÊS",
                             "00190000090295471200200012345179599150000123456");
  // Both slips are stored within moments of each other. Moving the first back by one day makes the
  // order by creation date certain, so the test does not hang on the clock.
  server.exec("UPDATE norva_fin.titulo_receber_boleto SET data_criacao = data_criacao - interval '1 day'");
  // The width of 300 against 100 gives this file other bytes than the first, which the comparison
  // of contents below relies on.
  const std::string segundo = Pdf("Boleto_9001_b.pdf", 300);
  boletos->GravaBoletoGerado(9001, segundo, "M", 1234.56, {}, "", "00190000090295471200200012345179599150000123456");
  EXPECT_EQ(server.scalar(
                "SELECT linha_digitavel_boleto FROM norva_fin.titulo_receber WHERE sequencial_titulo_receber = 9001"),
            "00190000090295471200200012345179599150000123456");
  // One line per stored row: origin, value, second instruction and whether the creator is the
  // database user. The first slip passed two instructions and shows the second; the other passed
  // an empty list, so its column is null and coalesce prints '-'.
  EXPECT_EQ(server.scalar(
                "SELECT string_agg(origem || ':' || valor_boleto || ':' || coalesce(linha_instrucao_2, '-') || ':' ||"
                " (usuario_criacao = '" +
                UsuarioBanco() +
                "'), ',' ORDER BY id_titulo_receber_boleto)"
                " FROM norva_fin.titulo_receber_boleto"),
            "A:1234.56:JUROS DE 1% AO MÊS:true,M:1234.56:-:true");
  const std::string servido = boletos->carregarBoleto(9001);
  EXPECT_EQ(std::filesystem::path(servido).filename(), "Boleto_9001_b.pdf");
  // The served file is compared by content as well as by name, which shows that the stored bytes
  // came back and not merely the right file name.
  EXPECT_EQ(ReadFile(servido), ReadFile(segundo));
  // A path with no file behind it must raise an exception rather than store a slip without its
  // document.
  EXPECT_THROW(boletos->GravaBoletoGerado(9001, (pasta / "nao_existe.pdf").string(), "A", 1, {}, "", "x"), Exception);
}

TEST_F(BoletosTest, TheMergedSlipsAreOpenedInViewModeElsePrinted) {
  Instala("xdg-open");
  Instala("lp");
  // The test folder comes first so that the scripts hide the real xdg-open and lp. The system
  // folders stay in the list for the shell and other tools.
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  const TStringList arquivos{Pdf("a.pdf", 100), Pdf("b.pdf", 200)};
  // The mode is looked up by user name, so the employee row must carry the name of the database
  // user the test runs as. With 'V' the merged file goes to xdg-open.
  server.exec(
      "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, modo_emissao_documento_edoc)"
      " VALUES (1, 'TESTE', '" +
      UsuarioBanco() + "', 'V')");
  EXPECT_TRUE(boletos->ImprimeBoletosGerados(arquivos));
  EXPECT_NE(Log("xdg-open").find("Merge.pdf"), std::string::npos);
  // Only the stored mode changes between the two calls on the same dialog, so the second call has
  // to read it afresh to reach lp.
  server.exec("UPDATE norva_rh.funcionario SET modo_emissao_documento_edoc = 'I'");
  EXPECT_TRUE(boletos->ImprimeBoletosGerados(arquivos));
  EXPECT_NE(Log("lp").find("Merge.pdf"), std::string::npos);
  EXPECT_FALSE(boletos->ImprimeBoletosGerados(TStringList{(pasta / "nao_existe.pdf").string()})) << "no message";
}

}  // namespace

#include "core/edoc_log.h"

namespace {

// Takes the place of the manager's log and keeps the lines in memory. A line shown in clRed gets
// the suffix " [vermelho]", so a test can check text and colour in one comparison.
class LogFalso : public IEDocLog {
public:
  std::vector<std::string> linhas;
  void exibirLog(const std::string& texto, TColor cor) override {
    linhas.push_back(texto + (cor == clRed ? " [vermelho]" : ""));
  }
};

// Adds what a notice is built from: the company's switch and text, the sender, the customer with
// its addresses, and a note for title 9001. The log or queue rows then show the outcome.
class NotificacaoBoletoTest : public BoletosTest {
protected:
  NotificacaoBoletoTest() {
    // Entity 7 has two addresses of type 'FI' and one of type 'PE', so a filter that lets the
    // wrong type through is visible. The placeholders are written in both lower and upper case on
    // purpose of the check: either form has to be replaced. Only 9001 is tied to a note.
    server.exec(
        "INSERT INTO norva_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto) VALUES (1, 1, 1);"
        "INSERT INTO norva.processo_notificacao (id_processo_notificacao, remetente_default)"
        " VALUES (1, 'cobranca@firma.com.br');"
        "INSERT INTO norva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES"
        " (1, 1, 'Boleto da nota <titulo_numero_nota>',"
        "  'Prezado <CLIENTE_RAZAO_SOCIAL>, vence em <TITULO_DATA_VENCIMENTO>: <LISTA_ANEXO>');"
        "INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, cgc, id_entidade) VALUES"
        " (1, 'CLIENTE S.A.', '11222333000181', 7);"
        "INSERT INTO norva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES"
        " (1, 7, 'FI', 'financeiro@cliente.com.br'), (2, 7, 'PE', 'joao@cliente.com.br'),"
        " (3, 7, 'FI', 'contas@cliente.com.br');"
        "UPDATE norva_fin.titulo_receber SET codigo_empresa = 1, codigo_cliente = 1,"
        " data_vencimento = DATE '2025-03-10';"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, numero_nota, situacao) VALUES (1, 4711, 'I');"
        "INSERT INTO norva_fin.relacionamento_titulo_receber VALUES (9001, 1)");
  }
  // Renders the queue as one string, oldest id first, and gives an empty string when there are no
  // rows. concat_ws leaves out null columns together with their separator, so a missing field
  // shortens the line instead of leaving an empty slot.
  std::string Fila() {
    return server.scalar(
        "SELECT coalesce(string_agg(concat_ws('|', remetente, destinatario, assunto, mensagem, chave),"
        " ',' ORDER BY id_notificacao), '') FROM norva.notificacao");
  }
};

TEST_F(NotificacaoBoletoTest, ASlipsNoticeIsQueuedWithTheCustomersFinancialAddressesAndTheFile) {
  // This call, with no file and with false, succeeds but must leave the queue empty, so true does
  // not mean that a notice was queued.
  EXPECT_TRUE(boletos->GerarNotificacaoEnvioBoleto(9001, false));
  EXPECT_EQ(Fila(), "");
  EXPECT_EQ(TF_eDocImpressaoBoleto::EmailsFinanceirosEntidade(7), "financeiro@cliente.com.br;contas@cliente.com.br");
  const std::string pdf = Pdf("Boleto_9001.pdf", 100);
  EXPECT_TRUE(boletos->GerarNotificacaoEnvioBoleto(9001, pdf, true));
  // Joined by '|': the sender from the process, the two 'FI' addresses parted by ';' with the 'PE'
  // one left out, subject and text with their placeholders filled, and the title as key. The date
  // appears as 10/03/2025 and the attachment as a bare file name without its folder.
  EXPECT_EQ(Fila(),
            "cobranca@firma.com.br|financeiro@cliente.com.br;contas@cliente.com.br|Boleto da nota 4711|"
            "Prezado CLIENTE S.A., vence em 10/03/2025: Boleto_9001.pdf|9001");
  EXPECT_EQ(server.scalar("SELECT nome_arquivo FROM norva.notificacao_anexo"), "Boleto_9001.pdf");
  // With the switch at 0 the call still returns true, and the count stays at the one notice queued
  // before.
  server.exec("UPDATE norva_fin.parametros SET enviar_email_boleto = 0");
  EXPECT_TRUE(boletos->GerarNotificacaoEnvioBoleto(9001, pdf, true)) << "the company's switch is off";
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.notificacao"), "1");
}

TEST_F(NotificacaoBoletoTest, AMissingAddressIsLoggedOncePerRunAndMissingParametersWarn) {
  // Takes away both ends of the message, the sender and the recipients, so neither can be
  // resolved.
  server.exec("UPDATE norva.processo_notificacao SET remetente_default = NULL; DELETE FROM norva_ven.entidade_email");
  LogFalso log;
  {
    // The log is reachable under F_eDoc only within this block. It is declared outside, so it
    // outlives its publication and can be read afterwards.
    TPublicaFormulario<IEDocLog> publicado{F_eDoc, &log};
    EXPECT_FALSE(boletos->GerarNotificacaoEnvioBoleto(9001, true));
    // The same title and the same gap as the call before, yet the result turns from false to true,
    // because the problem has already been reported.
    EXPECT_TRUE(boletos->GerarNotificacaoEnvioBoleto(9001, true)) << "reported once per run";
  }
  // Two lines stand for both calls together, so the second added none. The assertion stops the
  // test here if the count is wrong, before an index is used on a short vector.
  ASSERT_EQ(log.linhas.size(), 2u);
  EXPECT_EQ(log.linhas[0],
            "É necessário informar o email do remetente(Processo Notificação 1) para a NFe  série  [vermelho]");
  EXPECT_EQ(Fila(), "");
  // Without a customer on the title the call finds no notification parameters. It then shows a
  // warning on screen and returns true instead of failing the run.
  server.exec("UPDATE norva_fin.titulo_receber SET codigo_cliente = NULL");
  ui.ExpectMessage("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.");
  EXPECT_TRUE(boletos->GerarNotificacaoEnvioBoleto(9001, true));
}

}  // namespace

#include "banking/tests/casos_codigo_barras.h"
#include "core/clausula_in.h"

namespace {

// Completes both titles so that a whole run can go through: account, agency, portfolio, value, due
// date, approval and a common note. Note 501 is put in the list under key 9, from which the run
// takes its titles.
class GeracaoBoletoTest : public BoletosTest {
protected:
  GeracaoBoletoTest() {
    // Bank 1 stands at 29547120000012344, so the next slip takes 29547120000012345, whose first
    // seven digits are the account's codigo_cedente 2954712. Account 61 keeps its 4216 and gives
    // 4217. Subtracting 9000 from the title number pairs 9001 with species 1 and 9002 with species
    // 2, and through them with portfolios '17' and '09'.
    server.exec(
        "UPDATE norva_fin.banco SET numero_boleto = 29547120000012344 WHERE codigo_banco = 1;"
        "INSERT INTO norva_fin.agencia (codigo_banco, codigo_agencia) VALUES (237, '3381'), (1, '1234');"
        "UPDATE norva_fin.conta_corrente SET codigo_agencia = '3381', numero_conta = '0012345', carteira = '09'"
        " WHERE sequencial_conta_corrente = 61;"
        "INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_agencia, carteira,"
        " codigo_cedente, numero_conta) VALUES (62, 1, '1234', '17', '2954712', '29547');"
        "UPDATE norva_fin.conta_corrente SET numero_conta = '0012345' WHERE sequencial_conta_corrente = 61;"
        // Each bank's portfolio comes through the title's collection species.
        "INSERT INTO norva_fin.carteira (id_carteira, codigo_banco, codigo_carteira) VALUES (1, 1, '17'),"
        " (2, 237, '09');"
        "INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, tipo, id_carteira) VALUES (1, 'CO', 1),"
        " (2, 'CO', 2);"
        "UPDATE norva_fin.titulo_receber SET id_especie_cobranca = sequencial_titulo_receber - 9000;"
        "INSERT INTO norva_ven.pedido (sequencial_pedido) VALUES (701);"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida)"
        " VALUES (501, 701, 4711);"
        "UPDATE norva_fin.titulo_receber SET sequencial_conta_corrente = 62, valor = 1234.56,"
        " data_vencimento = DATE '2024-11-29', situacao_aprovacao = 'A', numero_titulo = '4711-1'"
        " WHERE sequencial_titulo_receber = 9001;"
        "UPDATE norva_fin.titulo_receber SET valor = 980.50, data_vencimento = DATE '2025-03-10',"
        " situacao_aprovacao = 'A', numero_titulo = '4711-2' WHERE sequencial_titulo_receber = 9002;"
        "INSERT INTO norva_fin.relacionamento_titulo_receber VALUES (9001, 501, 701), (9002, 501, 701);"
        "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, username, modo_emissao_documento_edoc)"
        " VALUES (1, 'TESTE', '" +
        UsuarioBanco() + "', 'V')");
    // The list is emptied before note 501 goes in, so that it holds this note alone.
    LimpaClausulaIn(9);
    InsereClausulaIn(9, Variant(501.0));
  }
  // Joins the stored lines in title order, so 9001's line from bank 1 comes before 9002's. Titles
  // without a line are skipped by string_agg.
  std::string Linhas() {
    return server.scalar(
        "SELECT string_agg(linha_digitavel_boleto, ',' ORDER BY sequencial_titulo_receber)"
        " FROM norva_fin.titulo_receber");
  }
  // Runs in parallel write their slips and merged file under the same names: each test keeps
  // them in its own folder.
  TScopedEnv temporario{"TMPDIR", pasta.Path().string()};
};

TEST_F(GeracaoBoletoTest, ARunMakesEachSlipWithItsLineAndOpensTheMergedFile) {
  Instala("xdg-open");
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  EXPECT_TRUE(boletos->GerenciarGeracaoBoleto(opVisualizar, true, false));
  EXPECT_EQ(Linhas(), std::string(casos::kLinhaBB) + "," + casos::kLinhaBradesco);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_receber_boleto"), "2");
  EXPECT_NE(Log("xdg-open").find("Merge.pdf"), std::string::npos);
  // A second run reuses the stored slips: no new number, no new row.
  EXPECT_TRUE(boletos->GerenciarGeracaoBoleto(opVisualizar, true, false));
  // Had the second run issued numbers again, account 61 would have moved on to 4218 and the row
  // count past 2.
  EXPECT_EQ(server.scalar("SELECT count(*) || ' ' || max(numero_titulo_banco) FROM norva_fin.titulo_receber_boleto b"
                          " JOIN norva_fin.titulo_receber t USING (sequencial_titulo_receber)"),
            "2 4217");
}

TEST_F(GeracaoBoletoTest, ARunStopsAtATitleOfANoteNotApprovedAndWithNothingListed) {
  // Only the second title loses its approval, so the run gets through 9001 before it meets the
  // refusal.
  server.exec("UPDATE norva_fin.titulo_receber SET situacao_aprovacao = 'N' WHERE sequencial_titulo_receber = 9002");
  Instala("xdg-open");
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  ui.ExpectMessage(
      "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!");
  EXPECT_THROW(boletos->GerenciarGeracaoBoleto(opVisualizar, true, false), EAbort);
  // The abort does not undo work already done: the slip of 9001 is kept, while 9002 gets none.
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_receber_boleto"), "1")
      << "the first title's slip stays";
  // An empty list is a different refusal, with its own message, but it also ends in EAbort.
  LimpaClausulaIn(9);
  ui.ExpectMessage("Não há boletos a serem impressos!");
  EXPECT_THROW(boletos->GerenciarGeracaoBoleto(opVisualizar, true, false), EAbort);
}

// The value option: the value updated to the base date, which becomes the due date, and a
// forced new slip beside the stored one.
TEST_F(GeracaoBoletoTest, TheUpdatedValueOptionPrintsTheValueOnTheBaseDate) {
  Instala("xdg-open");
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  server.exec(
      "UPDATE norva_fin.titulo_receber SET multa = 2, mora_diaria = 0.5 WHERE sequencial_titulo_receber = 9002");
  // The first run stores the slip at the plain 980.50. The second, with value option 2 and true as
  // sixth argument, must add a row although a slip exists.
  EXPECT_TRUE(boletos->GerarBoleto("A", "I", 0, EncodeDate(2025, 3, 14), "", false, false, false));
  EXPECT_TRUE(boletos->GerarBoleto("A", "I", 2, EncodeDate(2025, 3, 14), "", true, false, false));
  // From 10/03 to 14/03 are four days. The fine is 2% of 980.50, or 19.61, and the daily charge is
  // an amount, 4 x 0.50 = 2.00, so the total is 980.50 + 19.61 + 2.00 = 1002.11.
  EXPECT_EQ(server.scalar("SELECT string_agg(valor_boleto::text, ',' ORDER BY id_titulo_receber_boleto)"
                          " FROM norva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 9002"),
            "980.50,1002.11");
  // Due 14/03/2025: factor 1020 in the new line.
  const std::string linha = server.scalar(
      "SELECT linha_digitavel_boleto FROM norva_fin.titulo_receber WHERE sequencial_titulo_receber = 9002");
  // The last 14 of the 47 digits are the due-date factor (4) and the value in cents (10). The
  // factor restarts at 1000 on 22/02/2025, and 14/03/2025 is 20 days later, hence 1020 followed by
  // 0000100211.
  EXPECT_EQ(linha.substr(33), "10200000100211") << linha;
}

// The document manager's way in: the registry entry gives the run of the company named, driven
// through core's interface (company, send-once switch, run, duplicate query and report); the
// same registration sets core's slip-registration calls to the service client's.
TEST_F(GeracaoBoletoTest, TheRegistryEntryGivesTheRunToTheDocumentManager) {
  Instala("xdg-open");
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  RegistraEntradasBanking();
  TForm* criado = CriaEntrada("TF_eDocImpressaoBoleto", {.Empresa = 1});
  ASSERT_NE(criado, nullptr);
  // Takes over the created form, so it is destroyed at the end even when an assertion leaves the
  // test early.
  ComponentPtr<TForm> dono(criado);
  auto* run = dynamic_cast<IImpressaoBoletoEDoc*>(criado);
  ASSERT_NE(run, nullptr);
  auto& dialogo = dynamic_cast<TF_eDocImpressaoBoleto&>(*criado);
  EXPECT_EQ(dialogo.Empresa, 1);
  run->DefineEmpresa(2);
  run->DefineEnviaBoletoApenasSeNaoExistir(1);
  EXPECT_EQ(dialogo.Empresa, 2);
  EXPECT_EQ(dialogo.EnviaBoletoApenasSeNaoExistir, 1);
  // Addresses are compared, not contents: the interface must hand out the dialog's own query and
  // report, so that what the caller sets on them takes effect there.
  EXPECT_EQ(&run->Duplicata(), &dialogo.Q_Duplicata);
  EXPECT_EQ(&run->RelatorioDuplicata(), &dialogo.ppRpDuplicata);
  // Company 2 served only to show that the setter reaches the dialog; the run is made for company
  // 1 again.
  run->DefineEmpresa(1);
  EXPECT_TRUE(run->GerenciarGeracaoBoleto(opVisualizar, true, false));
  EXPECT_EQ(Linhas(), std::string(casos::kLinhaBB) + "," + casos::kLinhaBradesco);
  EXPECT_NE(Log("xdg-open").find("Merge.pdf"), std::string::npos);

  using TInclui = void (*)(TComponent*, TDataSet&, TQuery&, IEDocLog*);
  using TConsulta = bool (*)(TComponent*, TDataSet&, const std::string&, const std::string&, const std::string&);
  using TImprime = std::string (*)(TComponent*, TDataSet&, const std::string&, IEDocLog*, const std::string&);
  // target gives null unless the stored callable has exactly this pointer type, so wrapping a
  // function in a lambda would fail here. The checks for null come before the pointers are read
  // below.
  ASSERT_NE(IncluiBoletosPlugBoletoEDoc.target<TInclui>(), nullptr);
  ASSERT_NE(ConsultaBoletoPlugBoletoEDoc.target<TConsulta>(), nullptr);
  ASSERT_NE(ImprimeBoletosPlugBoletoEDoc.target<TImprime>(), nullptr);
  EXPECT_EQ(*IncluiBoletosPlugBoletoEDoc.target<TInclui>(), &IncluiBoletosPlugBoleto);
  EXPECT_EQ(*ConsultaBoletoPlugBoletoEDoc.target<TConsulta>(), &ConsultaBoletoPlugBoleto);
  EXPECT_EQ(*ImprimeBoletosPlugBoletoEDoc.target<TImprime>(), &ImprimeBoletosPlugBoleto);
}

// The slip rows the document manager reads for registration are the run's own statement: with
// the note block switched on and its order appended, the notes under key 9 give their titles
// with the account the mode is read from.
TEST_F(GeracaoBoletoTest, TheManagersSlipRowsAreTheRunsStatement) {
  RegistraEntradasBanking();
  TQuery linhas{"Q_ParametrosPlugBoleto"};
  linhas.DatabaseName = "Data_Base";
  linhas.SQL.SetText(TextoDadosBoletoEDoc);
  // Both criteria blocks are switched off first and then only CRITERIO-01 on, so the result does
  // not depend on how the shared text was left. The parameters get their values after the last
  // change to the text.
  AtivaBlocoSQL(linhas, {"CRITERIO-00", "CRITERIO-01"}, false);
  AtivaBlocoSQL(linhas, {"CRITERIO-01"}, true);
  linhas.SQL.SetText(linhas.SQL.Text() + " ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ");
  linhas.ParamByName("OPCAO_VALOR").SetAsFloat(0);
  linhas.ParamByName("DATA_BASE").SetAsDateTime(Date());
  linhas.Open();
  std::string lidas;
  for (linhas.First(); !linhas.Eof(); linhas.Next())
    lidas += linhas.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + "/" +
             linhas.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsString() + "/" +
             linhas.FieldByName("NOTA_SAIDA").AsString() + " ";
  // Title, account and note per row. The accounts differ, 62 and 61, which shows that each title
  // brings its own and not one taken for the whole note.
  EXPECT_EQ(lidas, "9001/62/4711 9002/61/4711 ");
  // The list is read when the query opens, so emptying it matters only after Close and Open. An
  // empty list must give no rows, not every title.
  LimpaClausulaIn(9);
  linhas.Close();
  linhas.Open();
  EXPECT_TRUE(linhas.IsEmpty());
}

// A species not billed by slip at invoicing: its slip is stored but left out of the print.
TEST_F(GeracaoBoletoTest, ASpeciesNotBilledBySlipIsStoredButNotPrinted) {
  Instala("xdg-open");
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  server.exec(
      "INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, tipo, nao_emite_boleto_faturamento)"
      " VALUES (3, 'CO', 1);"
      "UPDATE norva_fin.titulo_receber SET id_especie_cobranca = 3 WHERE sequencial_titulo_receber = 9002");
  EXPECT_TRUE(boletos->GerenciarGeracaoBoleto(opVisualizar, true, false));
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_receber_boleto"), "2");
  // The log is used as a file name here, which works because the run opens one file and so logs
  // one argument. The line end is removed before the path goes into the shell command.
  std::string mesclado = Log("xdg-open");
  while (!mesclado.empty() && mesclado.back() == '\n') mesclado.pop_back();
  ASSERT_NE(mesclado.find("Merge.pdf"), std::string::npos);
  FILE* info = popen(("pdfinfo '" + mesclado + "' | grep '^Pages:'").c_str(), "r");
  char linha[128] = {};
  // fgets gives null if pdfinfo or grep printed nothing; the assertion stops the test before the
  // empty buffer is taken apart.
  ASSERT_NE(fgets(linha, sizeof linha, info), nullptr);
  pclose(info);
  EXPECT_EQ(std::string(linha).substr(std::string(linha).find_last_of(' ') + 1), "1\n") << "only the first title";
}

// The manager on screen: its NFS-e tab shows the chosen title only (origin "M"), and with
// either document tab a title must belong to a note and a bank.
class GerenciadorFalso : public LogFalso {
public:
  // By default the manager is on screen with only the service invoice tab visible. The flags are
  // public so that a test can change them between two runs while the object stays published.
  bool exibindo = true, nfe = false, nfse = true;
  bool Exibindo() const override { return exibindo; }
  bool AbaNFeVisivel() const override { return nfe; }
  bool AbaNFSeVisivel() const override { return nfse; }
};

TEST_F(GeracaoBoletoTest, TheServiceInvoiceTabShowsTheChosenTitleOfANoteOnly) {
  Instala("xdg-open");
  TScopedEnv caminho{"PATH", pasta.Path().string() + ":/usr/bin:/bin"};
  GerenciadorFalso gerenciador;
  TPublicaFormulario<IEDocLog> publicado{F_eDoc, &gerenciador};
  // Key 10 holds the chosen title, while key 9 still holds note 501 from the fixture. Both lists
  // are filled, so the outcome shows which one the run reads.
  LimpaClausulaIn(10);
  InsereClausulaIn(10, Variant(9002.0));
  EXPECT_TRUE(boletos->GerenciarGeracaoBoleto(opVisualizar, true, false));
  EXPECT_EQ(
      server.scalar("SELECT string_agg(sequencial_titulo_receber || origem, ',') FROM norva_fin.titulo_receber_boleto"),
      "9002M");
  // Not on screen: the notes of key 9, both titles.
  gerenciador.exibindo = false;
  EXPECT_TRUE(boletos->GerenciarGeracaoBoleto(opVisualizar, true, false));
  // Key 9 brings in both titles. 9001 gets a new slip with origin A, while 9002 is still on its
  // stored one, so its M remains and no third row appears.
  EXPECT_EQ(
      server.scalar("SELECT string_agg(sequencial_titulo_receber || origem, ',' ORDER BY sequencial_titulo_receber)"
                    " FROM norva_fin.titulo_receber_boleto"),
      "9001A,9002M");
  // A title outside any note, or settled, is no slip of the tab.
  gerenciador.exibindo = true;
  // Title 9002 is still chosen under key 10 but no longer belongs to a note, which alone must
  // empty the run.
  server.exec("DELETE FROM norva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 9002");
  ui.ExpectMessage("Não há boletos a serem impressos!");
  EXPECT_THROW(boletos->GerenciarGeracaoBoleto(opVisualizar, true, false), EAbort);
  gerenciador.exibindo = false;
  // Back on key 9, title 9001 is still tied to its note, so here it is the settlement date that
  // leaves nothing to print.
  server.exec("UPDATE norva_fin.titulo_receber SET data_baixa = DATE '2025-01-01'");
  ui.ExpectMessage("Não há boletos a serem impressos!");
  EXPECT_THROW(boletos->GerenciarGeracaoBoleto(opVisualizar, true, false), EAbort);
}

}  // namespace

namespace {

// The standard duplicate: a page per title of the listed notes, both copies with the amount
// in words and the acceptance text.
TEST_F(BoletosTest, TheDuplicatePrintsAPagePerTitleWithTwoCopies) {
  // The company row may already exist, hence the update on conflict. Note 1 totals 2215.06, the
  // sum of 1234.56 and 980.50. Title 9002 falls due a month before 9001, so page order by due date
  // is the reverse of title order.
  server.exec(
      "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'FRIGORÍFICO MODELO LTDA')"
      " ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = excluded.razao_social;"
      "UPDATE norva_fis.empresa SET cidade = 'CUIABÁ', uf = 'MT', telefone = '65 3333-0000',"
      " cgc = '11.222.333/0001-81' WHERE codigo_empresa = 1;"
      "INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, cgc, cidade, uf) VALUES"
      " (1, 'CLIENTE S.A.', '11222333000181', 'VÁRZEA GRANDE', 'MT');"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, numero_nota, codigo_empresa, valor_total)"
      " VALUES (1, 4711, 1, 2215.06), (2, 4712, 1, 10);"
      "UPDATE norva_fin.titulo_receber SET codigo_cliente = 1, valor = 1234.56, numero_titulo = '4711-1',"
      " data_vencimento = DATE '2025-03-10' WHERE sequencial_titulo_receber = 9001;"
      "UPDATE norva_fin.titulo_receber SET codigo_cliente = 1, valor = 980.50, numero_titulo = '4711-2',"
      " data_vencimento = DATE '2025-02-10' WHERE sequencial_titulo_receber = 9002;"
      "INSERT INTO norva_fin.relacionamento_titulo_receber VALUES (9001, 1), (9002, 1)");
  // The duplicate reads its notes from key 8, not from key 9 of the slip run. Only note 1 is
  // listed; note 2 stays out.
  LimpaClausulaIn(8);
  InsereClausulaIn(8, Variant(1.0));
  boletos->Q_Duplicata.Open();
  const TReportDocument documento = boletos->ppRpDuplicata.Render();
  // The page count is asserted because both pages are indexed below.
  ASSERT_EQ(documento.PageCount(), 2);
  const std::string primeira = PageText(documento.Pages[0]);
  for (const char* texto : {"1ª Via", "2ª Via", "4711-2", "980,50", "2.215,06", "10/02/2025", "11.222.333/0001-81",
                            "**novecentos e oitenta reais e cinquenta centavos**", "Fone 65 3333-0000"})
    EXPECT_NE(primeira.find(texto), std::string::npos) << texto << "\n" << primeira;
  // The name is followed by a full stop and a comma, which the report's own sentence adds to the
  // stored company name.
  EXPECT_NE(primeira.find("pagarei à FRIGORÍFICO MODELO LTDA., ou à sua ordem"), std::string::npos) << primeira;
  EXPECT_NE(PageText(documento.Pages[1]).find("4711-1"), std::string::npos) << "the later due date comes second";
}

}  // namespace
