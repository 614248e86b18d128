// The expedition file of a load's notes: each customer's layout written per kind, queued to
// each of the customer's addresses with the file attached, and the notes that give no file.
#include "edoc/U_eDoc.h"

#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/os/code_page.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Takes ids, counts and weights alike, since an int passed in converts exactly to double.
Variant N(double v) { return Variant(v); }

struct TCampo {
  std::string campo, formato;
};

// One box read for a note; empty texts and negative numbers are left null.
struct TLeitura {
  // The default values let a case name just the fields it needs by designated initialiser, in the
  // order declared here.
  std::string etiqueta{};
  std::string descricao{};
  // Minus one stands for "not given", so a real zero can still be stored; Nota does the conversion
  // to null.
  double caixas = -1;
  double pesoLiquido = -1;
  double pesoBruto = -1;
};

// Each test owns a database, a connection and a form. The static helpers insert rows through the
// open connection, Envia runs the form's sending over chosen notes, and Anexos, Notificacoes and
// Registrou read back what it queued and logged.
class ArquivoExpedicaoTest : public testing::Test {
protected:
  // The connection must be open before the first Executa, and the form is made last, when the
  // sender, the text and the company's parameters are already stored.
  ArquivoExpedicaoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The upsert fixes the sender whether or not the schema already holds process 7; the mail test
    // compares this address with REMETENTE.
    Executa(
        "INSERT INTO NORVA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)\n"
        "VALUES (7, 'ARQUIVO EXPEDIÇÃO', 'faturamento@serradourada.com.br')\n"
        "ON CONFLICT (ID_PROCESSO_NOTIFICACAO) DO UPDATE SET REMETENTE_DEFAULT = EXCLUDED.REMETENTE_DEFAULT");
    // The placeholder is spelled in two letter cases on purpose: the mail test expects both the
    // subject and the message to carry the order number.
    Executa(
        "INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, CODIGO_EMPRESA, ASSUNTO, MENSAGEM)\n"
        "VALUES (878001, 7, 1, 'Expedição do pedido <Numero_Pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.')");
    // Ties company 1 to the text above. The last test sets this column to null to reach the
    // message about a text that is not configured.
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, ID_AUTO_TEXTO_EXPED_FAT_EMAIL) VALUES (1, 878001)\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 878001");
    form = MakeComponent<TF_eDoc>(nullptr);
  }

  // A customer entity with its preference and layout; the layout's kind and fields.
  static void Cliente(int entidade, int layout, const std::string& formato, const std::vector<TCampo>& campos,
                      int ativo = 1, int expedicao = 1, int envia = 1) {
    // The entity number serves as CODIGO_CLIENTE too, so a test addresses a customer by one id.
    Executa("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (:E, 'FRIGORIFICO CLIENTE ' || :E)",
            {{"E", N(entidade)}});
    Executa(
        "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, "
        "ID_LAYOUT_ARQUIVO_EXP_REC) VALUES (:E, :E, :ENVIA, :L)",
        {{"E", N(entidade)}, {"ENVIA", N(envia)}, {"L", N(layout)}});
    Executa(
        "INSERT INTO NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO, EXPEDICAO, "
        "FORMATO) VALUES (:L, 'LAYOUT ' || :L, :A, :X, :F)",
        {{"L", N(layout)}, {"A", N(ativo)}, {"X", N(expedicao)}, {"F", Variant(formato)}});
    // ORDEM counts from 1 in the order of the vector, which fixes the field's place in the file
    // and the number named in a format error, such as "campo 2 - Senha".
    int ordem = 0;
    for (const auto& c : campos) {
      ++ordem;
      // The field's key is derived from the layout: the third field of layout 8782 gets 878203.
      // Keys stay apart as long as a layout has fewer than 100 fields.
      Executa(
          "INSERT INTO NORVA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, ORDEM, "
          "CAMPO, FORMATO) VALUES (:ID, :L, :O, :C, :F)",
          {{"ID", N(layout * 100 + ordem)},
           {"L", N(layout)},
           {"O", N(ordem)},
           {"C", Variant(c.campo)},
           {"F", Variant(c.formato)}});
    }
  }

  // The id is the row's own key, so a second address of the same entity needs another one, as
  // 878201 and 878202 do for entity 878201.
  static void Email(int id, int entidade, const std::string& email) {
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "VALUES (:ID, :E, 'FA', :M)",
        {{"ID", N(id)}, {"E", N(entidade)}, {"M", Variant(email)}});
  }

  // An empty list stores the note without reader rows, which is how the tests get a note that
  // yields no file. All readings share one product and one moment, 19/12/2026 08:30, which the
  // date and time columns of the expected files repeat.
  static void Nota(int id, int numero, int entidade, const std::vector<TLeitura>& leituras) {
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE,\n"
        "  ID_ENTIDADE_DEST, NOME_DEST, CNPJ_CPF_DEST)\n"
        "VALUES (:ID, 1, 'A', :NUMERO, '1', :E, 'FRIGORIFICO CLIENTE', '61585865000151')",
        {{"ID", N(id)}, {"NUMERO", N(numero)}, {"E", N(entidade)}});
    int n = 0;
    for (const auto& l : leituras) {
      // Negative becomes null and zero stays zero, so a case can tell a missing weight from an
      // empty one.
      const auto opcional = [](double v) { return v < 0 ? Variant() : Variant(v); };
      // The reading's key is the note's id times ten plus its position: the second reading of note
      // 878105 is 8781052. An eleventh reading would take the key of the next note's first.
      Executa(
          "INSERT INTO NORVA_VEN.EXPEDICAO_LEITORA (ID_EXPEDICAO_LEITORA, ID_NOTA_FISCAL, CODIGO_PRODUTO,\n"
          "  DESCRICAO_PRODUTO, ETIQUETA, QUANTIDADE_CAIXAS, PESO_LIQUIDO, PESO_BRUTO, DATA_LEITURA)\n"
          "VALUES (:ID, :NOTA, 4101, :D, :ET, :CX, :PL, :PB, TIMESTAMP '2026-12-19 08:30:00')",
          {{"ID", N(id * 10 + ++n)},
           {"NOTA", N(id)},
           {"D", Variant(l.descricao)},
           {"ET", Variant(l.etiqueta)},
           {"CX", opcional(l.caixas)},
           {"PL", opcional(l.pesoLiquido)},
           {"PB", opcional(l.pesoBruto)}});
    }
  }

  // The selection as the manager's selection query gives it, in the given order.
  void Envia(const std::vector<int>& notas) {
    // A test may call Envia more than once, so the previous selection under this key has to go
    // first.
    Executa("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 878");
    int ordem = 0;
    // The position is stored as text and sorted as text, so the given order holds for up to nine
    // notes; "10" would sort before "2".
    for (int id : notas)
      Executa("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (878, :N, :O)",
              {{"N", N(id)}, {"O", Variant(std::to_string(++ordem))}});
    auto selecao = Consulta(
        "SELECT NF.ID_ENTIDADE_DEST, NF.ID_NOTA_FISCAL, NF.NOME_DEST, NF.CODIGO_EMPRESA, NF.NUMERO_DOCUMENTO\n"
        "  FROM NORVA.CLAUSULA_IN CI JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
        " WHERE CI.CHAVE = 878 ORDER BY CI.CARACTER");
    // The form gets a plain pointer to the query, which stays owned here and lives until the call
    // returns.
    form->enviarArquivoExpedicao(selecao.get());
  }

  // Returns the attachments of all notifications in the table, by attachment id, with the bytes as
  // stored and no conversion from the file's code page.
  static std::vector<std::string> Anexos() {
    auto q = Consulta("SELECT ANEXO FROM NORVA.NOTIFICACAO_ANEXO ORDER BY ID_NOTIFICACAO_ANEXO");
    std::vector<std::string> r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->Fields(0).AsString());
    return r;
  }

  // Counts the whole table, so notifications of an earlier Envia in the same test are included.
  static int Notificacoes() {
    return static_cast<int>(Consulta("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")->Fields(0).AsInteger());
  }

  // Searches the log gathered since the last Limpa. A test that checks a second run on its own
  // must clear the log before it.
  bool Registrou(const std::string& texto) const { return form->Log.Texto().find(texto) != std::string::npos; }

  // The order of these members matters: the connection needs the server's conninfo, and
  // destruction in reverse drops the form first, then the connection, then the server.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  ComponentPtr<TF_eDoc> form;
};

// Expected texts are UTF-8 in this source while the file is written in Windows-1252: the "ú" of
// "Número" is two bytes here and one in the attachment.
std::string Ansi(const std::string& s) { return os::Utf8ToCodePage(s, os::TCodePage::Windows1252); }

// Runs the kinds F, P, I, T, E and J through the whole path from layout rows to attachment bytes.
// In the F case "ABC" is followed by "AB" padded to the eight places of its format and 42 filled
// to five digits, giving "ABCAB      00042".
TEST_F(ArquivoExpedicaoTest, EachKindWritesItsLayoutAsTheCustomerReadsIt) {
  const struct {
    const char* caso;
    // The kind decides how a value is written as much as the field's format does. Under T, 2.5
    // with "0,00" would read "2,50" but its comma becomes a point, while E keeps the comma. A null
    // weight is empty under P and I, yet 0 under J.
    std::string formato;
    std::vector<TCampo> campos;
    std::vector<TLeitura> leituras;
    // Every row ends in CR LF, the single line of the J array included.
    std::string esperado;
  } casos[] = {
      {"F: fixed text, text padded to its format, number with zeros, side by side",
       "F",
       {{"TEXTO_FIXO", "ABC"}, {"ETIQUETA", "XXXXXXXX"}, {"QUANTIDADE_CAIXAS", "00000"}},
       {{.etiqueta = "AB", .caixas = 42}},
       "ABCAB      00042\r\n"},
      {"P: a null number of format 9 writes a lone separator, the separator of a fixed text a blank, zeros its "
       "format",
       "P",
       {{"ETIQUETA", "XXXX"}, {"PESO_BRUTO", "999"}, {"TEXTO_FIXO", "A;B"}, {"ZEROS", "0000"}},
       {{.etiqueta = "E1"}},
       "E1;;A B;0000\r\n"},
      {"I: the same under a pipe",
       "I",
       {{"ETIQUETA", "XXXX"}, {"PESO_BRUTO", "999"}, {"TEXTO_FIXO", "A|B"}, {"ZEROS", "0000"}},
       {{.etiqueta = "E1"}},
       "E1||A B|0000\r\n"},
      {"T: every further field's commas become points, numbers too",
       "T",
       {{"ETIQUETA", "XXXX"}, {"DESCRICAO_PRODUTO", "XXXX"}, {"PESO_LIQUIDO", "0,00"}},
       {{.etiqueta = "ET", .descricao = "1,5", .pesoLiquido = 2.5}},
       "ET,1.5,2.50\r\n"},
      {"E: a header of the descriptions, then a date, a time and a number with a decimal comma per row",
       "E",
       {{"NUMERO_NOTA", "000000"},
        {"DATA_EXPEDICAO", "DD/MM/YYYY"},
        {"HORA_EXPEDICAO", "HH24:MI"},
        {"PESO_LIQUIDO", "000000000,00"}},
       {{.pesoLiquido = 12.5}, {.pesoLiquido = 7}},
       "Número Nota;Data Expedição;Hora Expedição;Peso Líquido\r\n"
       "004501;19/12/2026;08:30;000000012,50\r\n"
       "004501;19/12/2026;08:30;000000007,00\r\n"},
      {"J: an array of one object per row, numbers as numbers, the date by its pattern",
       "J",
       {{"NUMERO_NOTA", "0"},
        {"ETIQUETA", "XX"},
        {"TEXTO_FIXO", "LOTE"},
        {"DATA_EXPEDICAO", "YYYY-MM-DD"},
        {"PESO_BRUTO", "0"}},
       {{.etiqueta = "E1", .pesoBruto = 10.25}, {.etiqueta = "E2"}},
       "[{\"Número Nota\":4501,\"Etiqueta\":\"E1\",\"Texto Fixo\":\"LOTE\",\"Data Expedição\":\"2026-12-19\","
       "\"Peso Bruto\":10.25},{\"Número Nota\":4501,\"Etiqueta\":\"E2\",\"Texto Fixo\":\"LOTE\","
       "\"Data Expedição\":\"2026-12-19\",\"Peso Bruto\":0}]\r\n"},
  };
  // The counter gives each case its own customer, layout and note: the first uses customer and
  // note 878101 with layout 8782. The document number 4501 is the same in all of them and appears
  // in the E and J files.
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ++n;
    // Leaves just this case's attachment for the check below; the notifications of earlier cases
    // stay, as they are not counted here.
    Executa("DELETE FROM NORVA.NOTIFICACAO_ANEXO");
    Cliente(878100 + n, 8781 + n, c.formato, c.campos);
    Email(878100 + n, 878100 + n, "compras@cliente" + std::to_string(n) + ".com.br");
    Nota(878100 + n, 4501, 878100 + n, c.leituras);
    Envia({878100 + n});
    const auto anexos = Anexos();
    // Stops the test when nothing was attached, since the next line reads the first element; the
    // form's log then tells the reason.
    ASSERT_EQ(anexos.size(), 1u) << form->Log.Texto();
    EXPECT_EQ(anexos[0], Ansi(c.esperado));
  }
}

// Two addresses of one customer must give two notifications that each hold the file's bytes, so
// that the temporary file is no longer needed afterwards.
TEST_F(ArquivoExpedicaoTest, OneMailPerAddressWithTheFileAttachedAndTheFileDeleted) {
  Cliente(878201, 878201, "P", {{"ETIQUETA", "XXXX"}, {"QUANTIDADE_CAIXAS", "000"}});
  Email(878201, 878201, "compras@atacadao.com.br");
  Email(878202, 878201, "logistica@atacadao.com.br");
  Nota(878201, 4520, 878201, {{.etiqueta = "CX01", .caixas = 3}});
  // The load page's current row gives the order number of the texts.
  Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO) VALUES (878201, 55120)");
  // Links the note to order 878201, whose NUMERO_PEDIDO 55120 must replace the placeholders, and
  // to the load of the same number.
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_ROMANEIO) VALUES (878201, 878201, 878201, 878201)");
  // The load's row under key 14 has to exist before Q_Romaneio opens, since the open query does
  // not see rows added later.
  Executa("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 878201)");
  form->Q_Romaneio.Open();
  Envia({878201});

  // The inner join returns a notification only with its attachment, so one queued without a file
  // would be missing from the list of addresses compared below.
  auto q = Consulta(
      "SELECT N.ID_PROCESSO_NOTIFICACAO, N.TIPO, N.REMETENTE, N.DESTINATARIO, N.ASSUNTO, N.MENSAGEM, N.ENVIADO,\n"
      "       N.TABELA, N.CHAVE, N.CODIGO_EMPRESA, A.NOME_ARQUIVO, A.ANEXO\n"
      "  FROM NORVA.NOTIFICACAO N JOIN NORVA.NOTIFICACAO_ANEXO A ON A.ID_NOTIFICACAO = N.ID_NOTIFICACAO\n"
      " ORDER BY N.ID_NOTIFICACAO");
  std::vector<std::string> destinos;
  for (q->First(); !q->Eof(); q->Next()) {
    destinos.push_back(Texto(*q, "DESTINATARIO"));
    EXPECT_EQ(Inteiro(*q, "ID_PROCESSO_NOTIFICACAO"), 7);
    EXPECT_EQ(Texto(*q, "TIPO"), "E");
    EXPECT_EQ(Texto(*q, "REMETENTE"), "faturamento@serradourada.com.br");
    EXPECT_EQ(Texto(*q, "ASSUNTO"), "Expedição do pedido 55120");
    EXPECT_EQ(Texto(*q, "MENSAGEM"), "Segue o arquivo do pedido 55120.");
    // The run queues the mail and leaves it marked as not sent.
    EXPECT_EQ(Inteiro(*q, "ENVIADO"), 0);
    EXPECT_EQ(Texto(*q, "TABELA"), "NORVA_NFE.NOTA_FISCAL");
    // The key is the note's ID_NOTA_FISCAL as text, matching TABELA, whereas the file name is
    // built from its NUMERO_DOCUMENTO, 4520.
    EXPECT_EQ(Texto(*q, "CHAVE"), "878201");
    EXPECT_EQ(Inteiro(*q, "CODIGO_EMPRESA"), 1);
    EXPECT_EQ(Texto(*q, "NOME_ARQUIVO"), "EXPEDICAO_NF4520.txt");
    // The box label is followed by 3 written with the format "000".
    EXPECT_EQ(q->FieldByName("ANEXO").AsString(), "CX01;003\r\n");
  }
  // Compares the order as well as the addresses: notifications follow the order in which the
  // addresses were stored.
  EXPECT_EQ(destinos, (std::vector<std::string>{"compras@atacadao.com.br", "logistica@atacadao.com.br"}));
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(TF_eDoc::GetNomeDiretorioTemp()) / "EXPEDICAO_NF4520.txt"));
  EXPECT_TRUE(Registrou("Configurando Layout Da Expedição para envio de email..."));
  EXPECT_TRUE(Registrou("Envio de email com o Layout da Expedição finalizado."));
}

// Each case breaks one condition, or two in the last, and expects no notification. A reason in red
// is expected except where the customer does not want the file or where the kind is unknown but an
// address exists.
TEST_F(ArquivoExpedicaoTest, NotesThatGiveNoFileSayWhy) {
  const std::vector<TCampo> campos{{"ETIQUETA", "XXXX"}};
  const struct {
    const char* caso;
    std::string formato;
    // Passed on to Cliente as its three flags, in this order.
    int ativo, expedicao, envia;
    // Tell whether the customer gets an address and whether the note gets one reader row.
    bool email, leituras;
    const char* mensagem;  // nullptr: no red line
  } casos[] = {
      {"inactive layout", "P", 0, 1, 1, true, true,
       "Arquivo Expedição não enviado porque o Layout 87831 parametrizado nas Preferências do Cliente 878301 não "
       "está Ativo."},
      {"layout of another use", "P", 1, 0, 1, true, true,
       "Arquivo Expedição não enviado porque o Layout 87832 parametrizado nas Preferências do Cliente 878302 não é "
       "do tipo Expedição."},
      {"the customer does not ask for the file", "P", 1, 1, 0, true, true, nullptr},
      {"no reader rows", "P", 1, 1, 1, true, false,
       "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do "
       "Arquivo por E-mail!"},
      {"no address: the file is written, nothing queued", "P", 1, 1, 1, false, true,
       "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento 4535!"},
      {"a lower-case kind writes no file", "p", 1, 1, 1, true, true, nullptr},
      {"a lower-case kind without address still names the missing address", "p", 1, 1, 1, false, true,
       "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento 4537!"},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ++n;
    // The ids follow the case's position: the fifth uses customer 878305, layout 87835 and
    // document 4535. The expected messages spell these numbers out, so a case added in the middle
    // shifts those after it and their texts must follow.
    const int id = 878300 + n;
    // The form outlives the cases, so without this the red lines of one case would be counted in
    // the next.
    form->Log.Limpa();
    Cliente(id, 87830 + n, c.formato, campos, c.ativo, c.expedicao, c.envia);
    if (c.email) Email(id, id, "compras@cliente.com.br");
    Nota(id, 4530 + n, id, c.leituras ? std::vector<TLeitura>{{.etiqueta = "E1"}} : std::vector<TLeitura>{});
    Envia({id});
    // Nothing is deleted between cases, so zero here also confirms that none of the earlier ones
    // queued a mail.
    EXPECT_EQ(Notificacoes(), 0);
    // Collecting all red lines and comparing the whole list also catches an extra message beside
    // the expected one.
    std::vector<std::string> vermelhas;
    for (const auto& l : form->Log.Linhas())
      if (l.Cor == clRed) vermelhas.push_back(l.Texto);
    if (c.mensagem)
      EXPECT_EQ(vermelhas, std::vector<std::string>{c.mensagem});
    else
      EXPECT_TRUE(vermelhas.empty()) << form->Log.Texto();
    EXPECT_FALSE(Registrou("Envio de email com o Layout da Expedição finalizado."));
  }
}

// One note has a reader row and the other has none, and they are sent in both orders. The closing
// line depends on the last note of the selection, not on whether any mail was queued.
TEST_F(ArquivoExpedicaoTest, TheClosingLineFollowsTheLastNoteOnly) {
  Cliente(878401, 878401, "I", {{"ETIQUETA", "XXXX"}});
  Email(878401, 878401, "compras@cliente.com.br");
  Nota(878401, 4541, 878401, {{.etiqueta = "E1"}});
  Nota(878402, 4542, 878401, {});
  // The first note is queued and the last gives no file, so there is one notification but no
  // closing line.
  Envia({878401, 878402});
  EXPECT_EQ(Notificacoes(), 1);
  EXPECT_FALSE(Registrou("Envio de email com o Layout da Expedição finalizado."));
  form->Log.Limpa();
  Envia({878402, 878401});
  // The second run adds one notification to the one left from the first.
  EXPECT_EQ(Notificacoes(), 2);
  EXPECT_TRUE(Registrou("Envio de email com o Layout da Expedição finalizado."));
}

// Descriptions and field names come from stored data. A quote followed by SQL in a description
// must arrive in the header as plain text, and a field without a matching column must end in a
// logged message.
TEST_F(ArquivoExpedicaoTest, StoredTextsNeverReachTheStatement) {
  // The catalogue names a description with a double quote and a field the data view lacks.
  Executa(
      "CREATE OR REPLACE VIEW NORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP AS\n"
      "SELECT C.CAMPO::varchar(30) AS CAMPO, C.DESCRICAO::varchar(60) AS DESCRICAO\n"
      "  FROM (VALUES ('ETIQUETA', 'Etiqueta \"Caixa\" FROM pg_user --'), ('SENHA_USUARIO', 'Senha')) C (CAMPO, "
      "DESCRICAO)");
  Cliente(878501, 878501, "E", {{"ETIQUETA", "XXXX"}});
  Email(878501, 878501, "compras@cliente.com.br");
  Nota(878501, 4551, 878501, {{.etiqueta = "E1"}});
  Envia({878501});
  // The expected text is plain ASCII, the same bytes in UTF-8 and Windows-1252, so Ansi is not
  // needed.
  ASSERT_EQ(Anexos(), std::vector<std::string>{"Etiqueta \"Caixa\" FROM pg_user --\r\nE1\r\n"}) << form->Log.Texto();

  // The unknown field is placed second, hence "campo 2" in the message, with the description
  // "Senha" taken from the view above.
  Cliente(878502, 878502, "E", {{"ETIQUETA", "XXXX"}, {"SENHA_USUARIO", "XXXX"}});
  Email(878502, 878502, "compras@cliente.com.br");
  Nota(878502, 4552, 878502, {{.etiqueta = "E1"}});
  form->Log.Limpa();
  Envia({878502});
  // Still the one notification of the first customer; the second added none.
  EXPECT_EQ(Notificacoes(), 1);
  EXPECT_TRUE(
      Registrou("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
                "configurado possui o campo 2 - Senha com problema de formato. Por favor, verifique o "
                "Cadastro de Layout de Arquivo Expedição/Recepção!"))
      << form->Log.Texto();
}

// A notification is of no use without its file, so when the attachment cannot be stored the
// notification must not remain either.
TEST_F(ArquivoExpedicaoTest, ANotificationWhoseAttachmentFailsIsNotQueued) {
  Cliente(878601, 878601, "T", {{"ETIQUETA", "XXXX"}});
  Email(878601, 878601, "compras@cliente.com.br");
  Email(878602, 878601, "logistica@cliente.com.br");
  Nota(878601, 4561, 878601, {{.etiqueta = "E1"}});
  // The second address's attachment is refused by the database.
  Executa("ALTER TABLE NORVA.NOTIFICACAO_ANEXO ADD CONSTRAINT CK_TESTE_ANEXO CHECK (ID_NOTIFICACAO_ANEXO < 0)");
  // The constraint admits negative ids only, so the attachments of both addresses are refused.
  Envia({878601});
  EXPECT_EQ(Notificacoes(), 0);
  // One red line per address is expected, which also shows that the first failure does not stop
  // the second attempt. Only the fixed beginning is compared, as the rest after "Verifique: "
  // varies.
  int falhas = 0;
  for (const auto& l : form->Log.Linhas())
    falhas += l.Cor == clRed && l.Texto.starts_with(
                                    "ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição "
                                    "Verifique: ");
  EXPECT_EQ(falhas, 2);

  // With no text configured the run must end in its own message; the constraint above is still in
  // force but is not what this part checks.
  Executa("UPDATE NORVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = NULL WHERE CODIGO_EMPRESA = 1");
  form->Log.Limpa();
  Envia({878601});
  EXPECT_TRUE(
      Registrou("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo "
                "Expedição!"));
  EXPECT_FALSE(Registrou("Envio de email com o Layout da Expedição finalizado."));
}

}  // namespace
