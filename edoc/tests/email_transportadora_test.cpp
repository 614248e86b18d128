// The carrier's e-mail of the loads whose notes were authorised: the notes listed ten per
// message, the template's placeholders filled, one notification per address.
#include "edoc/U_eDoc.h"

#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how a selection of notes becomes rows in the notification table for a load's carrier. The
// fixture opens a test database and seeds one carrier with a template; a test adds addresses with
// Email and a load with Carga, then Envia hands a selection query to the form's
// EnviarEmailTransportadora. Notificacoes reads the stored rows back in id order, and the form's
// Log gives the lines shown to the user. Addresses and loads have to be in the tables before Envia
// runs.
Variant N(double v) { return Variant(v); }

// The search resumes one character after the last hit, so overlapping occurrences count too: "aa"
// is found twice in "aaa", at 0 and at 1.
int Conta(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

class EmailTransportadoraTest : public testing::Test {
protected:
  EmailTransportadoraTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    Executa("UPDATE NORVA_FIS.EMPRESA SET RAZAO_SOCIAL = 'FRIGORÍFICO SERRA DOURADA LTDA' WHERE CODIGO_EMPRESA = 1");
    // The upsert works whether or not company 1 already has a PARAMETROS row; a plain INSERT would
    // fail on the key if it did. The address set here is the sender expected in each notification.
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, MAIL_FATURAMENTO_SAIDA) VALUES (1, "
        "'faturamento@serradourada.com.br') ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET MAIL_FATURAMENTO_SAIDA = "
        "EXCLUDED.MAIL_FATURAMENTO_SAIDA");
    Executa(
        "INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, CODIGO_EMPRESA, ASSUNTO, MENSAGEM)\n"
        "VALUES (878801, 12, 1, 'Carga <SEQUENCIAL_ROMANEIO> placa <Placa_Veiculo>', :MENSAGEM)",
        {{"MENSAGEM",
          Variant("<razao_social_transportadora>, notas da <RAZAO_SOCIAL_EMPRESA>:\r\n<lista_dados_notas>")}});
    Executa("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (878801, 'TRANSPORTES CERRADO LTDA')");
    Executa(
        "INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, "
        "ENVIAR_EMAIL_TRANSPORTADORA, ID_AUTO_TEXTO) VALUES (878801, 878801, 'TRANSPORTES CERRADO LTDA', 1, 878801)");
    form = MakeComponent<TF_eDoc>(nullptr);
  }

  static void Email(int id, const std::string& email) {
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "VALUES (:ID, 878801, 'FA', :M)",
        {{"ID", N(id)}, {"M", Variant(email)}});
  }

  // A load of the carrier with n notes numbered from primeira; the first `autorizadas` authorised.
  static void Carga(int romaneio, int primeira, int n, int autorizadas, int transportadora = 878801) {
    Executa(
        "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_TRANSPORTADORA, PLACA) VALUES (:R, :T, "
        "'QRX4B21')",
        {{"R", N(romaneio)}, {"T", N(transportadora)}});
    for (int i = 0; i < n; ++i) {
      // One number serves as note id, document number, exit-note key and order number, so the
      // message's Pedido and Nota lines show the same value. Two loads in one test need ranges
      // that don't overlap.
      const int id = primeira + i;
      // With n = 23 and autorizadas = 1 only i = 0 gets 'A' and the other 22 get 'D'.
      Executa(
          "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE,\n"
          "  DATA_EMISSAO, CHAVE_ACESSO, PESO_BRUTO, VALOR_TOTAL)\n"
          "VALUES (:ID, 1, :S, :ID, '1', DATE '2026-12-18', 'CHAVE' || :ID, 1250.5, 4800)",
          {{"ID", N(id)}, {"S", Variant(i < autorizadas ? "A" : "D")}});
      Executa(
          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, "
          "CODIGO_EMPRESA, SEQUENCIAL_PEDIDO) VALUES (:ID, :ID, :R, 1, :ID)",
          {{"ID", N(id)}, {"R", N(romaneio)}});
    }
  }

  // The selection of these notes, as the manager's selection query gives it.
  void Envia(const std::vector<int>& notas) {
    // Starting with 0 keeps the IN clause valid when notas is empty, and no note made here has
    // that id.
    std::string lista = "0";
    for (int id : notas) lista += "," + std::to_string(id);
    auto selecao = Consulta(
        "SELECT ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL\n"
        " WHERE ID_NOTA_FISCAL IN (" +
        lista + ") ORDER BY ID_NOTA_FISCAL");
    // selecao keeps ownership of the query, which dies when this method returns, so the form must
    // be finished with it by then.
    form->EnviarEmailTransportadora(selecao.get());
  }

  struct TNotificacao {
    std::string destinatario, assunto, mensagem, remetente, chave;
  };
  // Process, sent flag and table are the same for each row, so they are checked here and left out
  // of the struct.
  static std::vector<TNotificacao> Notificacoes() {
    auto q = Consulta(
        "SELECT DESTINATARIO, ASSUNTO, MENSAGEM, REMETENTE, CHAVE, ID_PROCESSO_NOTIFICACAO, ENVIADO, "
        "TABELA FROM NORVA.NOTIFICACAO ORDER BY ID_NOTIFICACAO");
    std::vector<TNotificacao> r;
    for (q->First(); !q->Eof(); q->Next()) {
      EXPECT_EQ(Inteiro(*q, "ID_PROCESSO_NOTIFICACAO"), 12);
      EXPECT_EQ(Inteiro(*q, "ENVIADO"), 0);
      EXPECT_EQ(Texto(*q, "TABELA"), "NORVA_NFE.NOTA_FISCAL");
      r.push_back({Texto(*q, "DESTINATARIO"), Texto(*q, "ASSUNTO"), Texto(*q, "MENSAGEM"), Texto(*q, "REMETENTE"),
                   Texto(*q, "CHAVE")});
    }
    return r;
  }

  // Members are destroyed in reverse order: the form goes first, then the connection, then the
  // server.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  ComponentPtr<TF_eDoc> form;
};

// One authorised note brings in its whole load: two notes are selected, yet all 23 are listed.
// They split into 10 + 10 + 3, and two addresses per block make 6 rows.
TEST_F(EmailTransportadoraTest, ALoadOf23NotesGoesInThreeMessagesPerAddress) {
  Email(878801, "cte@cerrado.com.br");
  Email(878802, "trafego@cerrado.com.br");
  Carga(878801, 8788001, 23, 1);
  Envia({8788001, 8788002});
  const auto n = Notificacoes();
  ASSERT_EQ(n.size(), 6u) << form->Log.Texto();
  const int esperadas[] = {10, 10, 10, 10, 3, 3};
  for (size_t i = 0; i < n.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Conta(n[i].mensagem, "     Nota: "), esperadas[i]);
    EXPECT_EQ(Conta(n[i].mensagem, "CONTINUE..."), i < 4 ? 1 : 0);
    // Each block goes to both addresses before the next block is stored, so even rows belong to
    // the first address and odd rows to the second.
    EXPECT_EQ(n[i].destinatario, i % 2 ? "trafego@cerrado.com.br" : "cte@cerrado.com.br");
    EXPECT_EQ(n[i].assunto, "Carga 878801 placa QRX4B21");
    EXPECT_EQ(n[i].remetente, "faturamento@serradourada.com.br");
    // The selection's last row gives the key.
    EXPECT_EQ(n[i].chave, "8788002");
  }
  EXPECT_TRUE(
      n[0].mensagem.starts_with("TRANSPORTES CERRADO LTDA, notas da FRIGORÍFICO SERRA DOURADA LTDA:\r\n"
                                "     Pedido: 8788001\r\n     Nota: 8788001\r\n     Data: 18/12/2026\r\n"
                                "     Chave de Acesso: CHAVE8788001\r\n     Peso Bruto: "))
      << n[0].mensagem;
  EXPECT_NE(n[0].mensagem.find(" Kg \r\n     Valor Total: R$ "), std::string::npos);
  // The log gets one line per block and not per address: 3 lines for 6 rows.
  EXPECT_EQ(Conta(form->Log.Texto(), "E-mail do Romaneio (878801) enviado para Transportadora (878801)."), 3);
  EXPECT_NE(form->Log.Texto().find("Envio de email para Transportadora finalizado."), std::string::npos);
}

// A load of exactly ten notes fills one message, so there must be neither a continuation mark nor
// an empty second message.
TEST_F(EmailTransportadoraTest, TenNotesThenAnotherLoadMakeTwoMessagesWithoutContinue) {
  Email(878801, "cte@cerrado.com.br");
  Carga(878802, 8788101, 10, 10);
  Carga(878801, 8788201, 2, 0);
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 8788201");
  Envia({8788101, 8788201});
  const auto n = Notificacoes();
  ASSERT_EQ(n.size(), 2u);
  // Highest load first; the second load lists its unauthorised note too.
  EXPECT_EQ(n[0].assunto, "Carga 878802 placa QRX4B21");
  EXPECT_EQ(Conta(n[0].mensagem, "     Nota: "), 10);
  EXPECT_EQ(Conta(n[1].mensagem, "     Nota: "), 2);
  EXPECT_EQ(Conta(n[0].mensagem + n[1].mensagem, "CONTINUE..."), 0);
}

// The check constraint makes the database refuse one of three rows. The other two must still be
// stored, so one failed insert may not undo or block the rest; in PostgreSQL an error spoils the
// open transaction unless a savepoint isolates it.
TEST_F(EmailTransportadoraTest, AFailingInsertIsLoggedAndTheOtherAddressesGo) {
  Email(878801, "cte@cerrado.com.br");
  Email(878802, "trafego@cerrado.com.br");
  Email(878803, "diretoria@cerrado.com.br");
  Executa(
      "ALTER TABLE NORVA.NOTIFICACAO ADD CONSTRAINT CK_TESTE_DESTINO CHECK (DESTINATARIO <> "
      "'trafego@cerrado.com.br')");
  Carga(878801, 8788301, 1, 1);
  Envia({8788301});
  EXPECT_EQ(Notificacoes().size(), 2u);
  const std::string log = form->Log.Texto();
  EXPECT_EQ(Conta(log, "Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"), 1);
  EXPECT_EQ(Conta(log, "E-mail do Romaneio (878801) enviado para Transportadora (878801)."), 1);
}

// The steps share one form and its log, so the checks for an empty log must come before the steps
// that write lines.
TEST_F(EmailTransportadoraTest, NothingAuthorisedOrNoCarrierMailGivesNoLine) {
  Email(878801, "cte@cerrado.com.br");
  Carga(878801, 8788401, 2, 0);
  Envia({8788401, 8788402});
  EXPECT_TRUE(Notificacoes().empty());
  EXPECT_TRUE(form->Log.Linhas().empty()) << form->Log.Texto();

  Executa("UPDATE NORVA_VEN.TRANSPORTADORA SET ENVIAR_EMAIL_TRANSPORTADORA = 0");
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
  Envia({8788401});
  EXPECT_TRUE(Notificacoes().empty());
  EXPECT_TRUE(form->Log.Linhas().empty()) << form->Log.Texto();

  // A carrier that takes the e-mail without a template or without addresses is told so.
  Executa("UPDATE NORVA_VEN.TRANSPORTADORA SET ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = 1");
  Envia({8788401});
  EXPECT_NE(form->Log.Texto().find("Texto de E-mail da Transportadora (878801) não configurado!"), std::string::npos);
  // The template is put back first, so that the missing addresses are the only reason left for a
  // refusal.
  Executa("UPDATE NORVA_VEN.TRANSPORTADORA SET ID_AUTO_TEXTO = 878801");
  Executa("DELETE FROM NORVA_VEN.ENTIDADE_EMAIL");
  Envia({8788401});
  EXPECT_NE(form->Log.Texto().find("Nenhum e-mail da Transportadora (878801) configurado!"), std::string::npos);
  EXPECT_TRUE(Notificacoes().empty());
}

}  // namespace
