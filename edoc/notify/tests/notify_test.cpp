// The notification queue writer: rows with their tags replaced, attachments meant for the
// recipient, failures shown and reported, and the composer's size text and address checks.
#include "edoc/notify/U_Notify.h"

#include "core/session_routines.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The tests call the composer's queueing and checking methods directly, without showing the form.
// Each starts from one valid notification, changes what it is about, queues the expected message
// in ui and looks at the return value and the rows. Messages must be expected before the call that
// shows them.
class NotifyTest : public testing::Test {
protected:
  // The folder carries the test database's name, which keeps it apart from other runs. This relies
  // on server being declared before pasta_, since members are initialised in declaration order.
  NotifyTest() : pasta_(std::filesystem::temp_directory_path() / ("notify_" + server.name())) {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    std::filesystem::create_directories(pasta_);
    form = MakeComponent<TF_Notify>(nullptr);
  }
  ~NotifyTest() override { std::filesystem::remove_all(pasta_); }

  std::string Arquivo(const std::string& nome, size_t tamanho) {
    const auto caminho = pasta_ / nome;
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // its path is returned.
    std::ofstream(caminho, std::ios::binary) << std::string(tamanho, 'x');
    return caminho.string();
  }
  // Builds a notification that passes every check, so a test that spoils one field knows what
  // caused the refusal. The subject spells its tag in lower case while the entity lists it in
  // capitals, which exercises the replacement ignoring case.
  static std::unique_ptr<TNotificacoes> Notificacao(const std::string& chave) {
    auto n = std::make_unique<TNotificacoes>();
    n->chave = Variant(chave);
    n->tabela = Variant(std::string("NORVA_FIN.TITULO_RECEBER"));
    n->remetente = Variant(std::string("cobranca@firma.com.br"));
    n->destinatario = Variant(std::string("financeiro@cliente.com.br"));
    n->assunto = Variant(std::string("Boleto da nota <titulo_numero_nota>"));
    n->mensagem = Variant(std::string("Prezado <CLIENTE_RAZAO_SOCIAL>, segue: <LISTA_ANEXO>"));
    n->codigoEmpresa = Variant(1.0);
    n->idProcesso = Variant(1.0);
    // Attachments are matched against this id: those for 7 go along, those for 8 do not.
    n->Entidade->idEntidade = Variant(7.0);
    n->Entidade->adicionarTag(Variant(std::string("<CLIENTE_RAZAO_SOCIAL>")), Variant(std::string("CLIENTE S.A.")));
    n->Entidade->adicionarTag(Variant(std::string("<TITULO_NUMERO_NOTA>")), Variant(std::string("4711")));
    // Empty here on purpose of the tag: the queued message shows the names of the attachments that
    // were sent in its place.
    n->Entidade->adicionarTag(Variant(std::string("<LISTA_ANEXO>")), Variant(std::string()));
    return n;
  }
  // An entidade of 0 means the attachment goes to whoever the notification is for. The
  // notification takes ownership of the attachment.
  static void Anexa(TNotificacoes& n, const std::string& nome, const std::string& caminho, double entidade) {
    auto a = std::make_unique<TAnexo>();
    a->nomeArquivo = Variant(nome);
    a->caminhoArquivo = Variant(caminho);
    a->idEntidade = Variant(entidade);
    n.ListaAnexos.push_back(std::move(a));
  }

  // Declared first and so destroyed last, after the connection and the form that use it.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Notify> form;

  std::filesystem::path pasta_;
};

// Of three files two fit recipient 7: boleto.pdf (0, for anyone) and nota.xml (7). The message
// must list exactly those, joined with "; ", and the attachment table must hold the same two with
// their full sizes, 300 and 20.
TEST_F(NotifyTest, ANotificationIsQueuedWithItsTagsAndTheRecipientsAttachments) {
  auto n = Notificacao("9001");
  Anexa(*n, "boleto.pdf", Arquivo("boleto.pdf", 300), 0);
  Anexa(*n, "outro.pdf", Arquivo("outro.pdf", 10), 8);  // meant for another recipient
  Anexa(*n, "nota.xml", Arquivo("nota.xml", 20), 7);
  EXPECT_TRUE(form->notificar({n.get()}));
  EXPECT_EQ(
      server.scalar("SELECT concat_ws('|', tipo, enviado, remetente, destinatario, assunto, mensagem, tabela, chave,"
                    " codigo_empresa, id_processo_notificacao, usuario_criacao = '" +
                    UsuarioBanco() +
                    "',"
                    " data_criacao IS NOT NULL) FROM norva.notificacao"),
      "E|0|cobranca@firma.com.br|financeiro@cliente.com.br|Boleto da nota 4711|"
      "Prezado CLIENTE S.A., segue: boleto.pdf; nota.xml|NORVA_FIN.TITULO_RECEBER|9001|1|1|t|t");
  EXPECT_EQ(server.scalar("SELECT string_agg(nome_arquivo || ':' || length(anexo), ',' ORDER BY id_notificacao_anexo)"
                          " FROM norva.notificacao_anexo"),
            "boleto.pdf:300,nota.xml:20");
  // With nothing to queue the result is false, and no message is expected.
  EXPECT_FALSE(form->notificar({}));
}

// Callers that queue without the composer's checks (banking's slips): a line break never reaches
// a header of the queued row (the subject's and the addresses' are dropped, a sender holding one
// queues nothing).
TEST_F(NotifyTest, ControlCharactersNeverReachTheQueuedHeaders) {
  auto n = Notificacao("9002");
  // The break comes in through a tag's value, not the subject's own text, so the subject has to be
  // cleaned after the tags are replaced. CR and LF each become a blank, hence the two blanks in
  // the expected text.
  n->Entidade->Tag("<TITULO_NUMERO_NOTA>")->valor = Variant(std::string("4711\r\nBcc: x@y.com.br"));
  EXPECT_TRUE(form->notificar({n.get()}));
  EXPECT_EQ(server.scalar("SELECT assunto FROM norva.notificacao"), "Boleto da nota 4711  Bcc: x@y.com.br");
  auto remetente = Notificacao("9003");
  remetente->remetente = Variant(std::string("cobranca@firma.com.br\nBcc: x@y.com.br"));
  ui.ExpectMessage("Erro ao gerar Notificação. Erro: Remetente com caracteres de controle").OfType(mtError);
  EXPECT_FALSE(form->notificar({remetente.get()}));
  // Verify after each expected message ties it to this call; a message still pending would
  // otherwise be noticed later, against another case.
  ui.Verify();
  auto destinatario = Notificacao("9004");
  // In the addresses CR and LF are removed with no blank left, unlike in the subject, so the text
  // after them joins the address.
  destinatario->destinatario = Variant(std::string("financeiro@cliente.com.br\r\nBcc: x@y.com.br"));
  EXPECT_TRUE(form->notificar({destinatario.get()}));
  EXPECT_EQ(server.scalar("SELECT string_agg(chave || ' ' || destinatario, ',' ORDER BY chave) FROM norva.notificacao"),
            "9002 financeiro@cliente.com.br,9004 financeiro@cliente.com.brBcc: x@y.com.br");
  // What would break a header line in some reader, a NUL that would join two addresses, and a
  // text longer than its column: refused naming the field, nothing queued.
  const struct {
    const char* campo;
    std::string valor;
    const char* mensagem;
  } recusas[] = {
      {"remetente",
       "cobranca@firma.com.br\xE2\x80\xA8"
       "Bcc: x@y.com.br",
       "Remetente com caracteres de controle"},
      {"remetente",
       "cobranca@firma.com.br\xC2\x85"
       "Bcc: x@y.com.br",
       "Remetente com caracteres de controle"},
      {"destinatario", std::string("fin@cliente.com.br\0spy@evil.com", 32), "Destinatário com caracteres de controle"},
      {"destinatario",
       "fin@cliente.com.br\xE2\x80\xA9"
       "spy@evil.com",
       "Destinatário com caracteres de controle"},
      {"assunto",
       "Boleto\xE2\x80\xA9"
       "Bcc: x@y.com.br",
       "Assunto com caracteres de controle"},
      {"tag",
       "4711\xC2\x85"
       "Bcc: x@y.com.br",
       "Assunto com caracteres de controle"},
      {"destinatario", std::string(1990, 'f') + "@cliente.com.br", "Destinatário com mais de 2000 caracteres"},
      {"remetente", std::string(190, 'c') + "@firma.com.br", "Remetente com mais de 200 caracteres"},
      {"assunto", std::string(501, 'b'), "Assunto com mais de 500 caracteres"},
  };
  for (const auto& r : recusas) {
    SCOPED_TRACE(r.mensagem);
    auto n = Notificacao("9010");
    // "tag" is not a field: the value goes into the tag the subject uses, so the refusal must name
    // the subject.
    if (std::string(r.campo) == "tag")
      n->Entidade->Tag("<TITULO_NUMERO_NOTA>")->valor = Variant(r.valor);
    else
      (std::string(r.campo) == "remetente" ? n->remetente
       : std::string(r.campo) == "assunto" ? n->assunto
                                           : n->destinatario) = Variant(r.valor);
    ui.ExpectMessage(std::string("Erro ao gerar Notificação. Erro: ") + r.mensagem).OfType(mtError);
    EXPECT_FALSE(form->notificar({n.get()}));
    ui.Verify();
  }
  // Counted once after all the rows, since they share the key 9010: a single refused notification
  // that was written anyway would show here.
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.notificacao WHERE chave = '9010'"), "0");
}

// Outside a caller's transaction each notification stands alone: it is written with all its
// attachments or not at all, and a failure does not stop the next one in the list.
TEST_F(NotifyTest, ANotificationAndItsAttachmentsAreOneTransaction) {
  // An attachment that cannot be read takes its notification back with it.
  auto semArquivo = Notificacao("9002");
  Anexa(*semArquivo, "boleto.pdf", Arquivo("boleto.pdf", 30), 0);
  // The path is never created. The readable boleto.pdf comes before it, so the 0/0 below proves
  // that work already done is undone too.
  Anexa(*semArquivo, "sumiu.pdf", (pasta_ / "sumiu.pdf").string(), 0);
  ui.ExpectMessageContaining("Erro ao gerar Anexo Notificação. Erro: ").OfType(mtError);
  EXPECT_FALSE(form->notificar({semArquivo.get()}));
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.notificacao") + "/" +
                server.scalar("SELECT count(*) FROM norva.notificacao_anexo"),
            "0/0");

  // The first fails, the second is written: the last one decides.
  auto invalida = Notificacao("9003");
  // Text where the company code should be a number makes the queueing of this notification fail.
  invalida->codigoEmpresa = Variant(std::string("X"));
  auto valida = Notificacao("9004");
  ui.ExpectMessageContaining("Erro ao gerar Notificação. Erro: ");
  EXPECT_TRUE(form->notificar({invalida.get(), valida.get()}));
  ui.ExpectMessageContaining("Erro ao gerar Notificação. Erro: ");
  // Same pair in the other order: valida is still written, yet the result is false because the
  // last one failed. A false result therefore does not mean that nothing was queued.
  EXPECT_FALSE(form->notificar({valida.get(), invalida.get()}));
  // valida was queued by both calls, so its key appears twice; nothing rejects a repeated key.
  EXPECT_EQ(server.scalar("SELECT string_agg(chave, ',' ORDER BY id_notificacao) FROM norva.notificacao"), "9004,9004");
}

// When the caller has already opened a transaction, notificar must leave it open and usable, even
// after one notification in the middle fails.
TEST_F(NotifyTest, InsideTheCallersTransactionNothingIsCommittedAndAFailureUndoesOnlyItsNotification) {
  auto primeira = Notificacao("9010");
  auto falha = Notificacao("9011");
  Anexa(*falha, "sumiu.pdf", (pasta_ / "sumiu.pdf").string(), 0);
  auto terceira = Notificacao("9012");
  dataBase.StartTransaction();
  ui.ExpectMessageContaining("Erro ao gerar Anexo Notificação. Erro: ");
  // True although the second failed, because the third, the last, was written.
  EXPECT_TRUE(form->notificar({primeira.get(), falha.get(), terceira.get()}));
  // An ASSERT, since the count and the Commit below mean nothing if the transaction has already
  // ended.
  ASSERT_TRUE(dataBase.InTransaction());
  // The count stays 0 because server reads from outside the transaction and cannot see rows before
  // the commit.
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.notificacao"), "0") << "the caller commits";
  dataBase.Commit();
  EXPECT_EQ(server.scalar("SELECT string_agg(chave, ',' ORDER BY id_notificacao) FROM norva.notificacao"), "9010,9012");
}

// The tags are applied one after another over the whole text. With <A> giving <B> and then <B>
// giving x, "<A>|<B>" becomes "<B>|<B>" and then "x|x"; in the other order the inserted <B> stays.
// Of two equal tags the first wins, as nothing is left for the second. An empty tag name changes
// nothing, and a value that matches its own tag is not replaced again, which would never end.
TEST_F(NotifyTest, TagsAreReplacedIgnoringCaseInListOrder) {
  struct Caso {
    std::vector<std::pair<std::string, std::string>> tags;
    std::string texto, esperado;
  };
  const Caso casos[] = {
      {{{"<NOME>", "Ana"}}, "Olá <nome>, <NOME> e <Nome>.", "Olá Ana, Ana e Ana."},
      {{{"<A>", "<B>"}, {"<B>", "x"}}, "<A>|<B>", "x|x"},  // a later tag replaces an inserted value
      {{{"<B>", "x"}, {"<A>", "<B>"}}, "<A>|<B>", "<B>|x"},
      {{{"<A>", "1"}, {"<A>", "2"}}, "<A>", "1"},
      {{{"<VAZIO>", ""}, {"", "nada"}}, "[<vazio>]", "[]"},
      {{{"<A>", "<a>"}}, "<A><A>", "<a><a>"},
  };
  for (const auto& caso : casos) {
    TEntidade entidade;
    // The order of these calls is the order of replacement, which the cases depend on.
    for (const auto& [variavel, valor] : caso.tags) entidade.adicionarTag(Variant(variavel), Variant(valor));
    EXPECT_EQ(TF_Notify::SubstituiVariavelMensagem(entidade.ListaTags, caso.texto), caso.esperado) << caso.texto;
  }
}

TEST_F(NotifyTest, SizeTextsAndAddressChecks) {
  // The unit changes only above 1024, not at it: 1024 is still bytes and 1025 is "1 Kb". Decimals
  // use a comma and vanish when they round to zero, and a size of 0 gives an empty number before
  // the unit.
  const std::pair<std::uintmax_t, const char*> tamanhos[] = {
      {0, " bytes"},        {1024, "1024 bytes"}, {1025, "1 Kb"},          {1536, "1,5 Kb"},
      {1048576, "1024 Kb"}, {1048577, "1 Mb"},    {1073741824, "1024 Mb"}, {1073741825, "1 Gb"}};
  for (const auto& [tamanho, texto] : tamanhos) {
    // Created empty and then stretched, so that the size of over 1 Gb is not written out byte by
    // byte.
    const std::string caminho = Arquivo("t" + std::to_string(tamanho), 0);
    std::filesystem::resize_file(caminho, tamanho);  // sparse: no disk taken
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(caminho), texto) << tamanho;
  }
  // A file that does not exist gives -1 as its size and no exception.
  EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado("/nao/existe"), "-1 bytes");

  const std::pair<const char*, bool> enderecos[] = {{"a@b.com.br", true},
                                                    {"a@b.com", false},
                                                    {"ab@c.de", false},
                                                    {"a+b@c.com.br", false},
                                                    {"a@@b.com.br", false},
                                                    {"a.@b.com.br", false},
                                                    {"a@.b.com.br", false},
                                                    {"joão@b.com.br", false},
                                                    {".ab@c.com.br", false},
                                                    {"abc@combr", false},
                                                    {"ab@c.com", true},
                                                    {"a@b.com.", false},
                                                    {"ab@c.co@", false},
                                                    {"ana@café.com", false},
                                                    {"a b@c.com.br", true},
                                                    {"a;b@c.com.br", false},
                                                    {"a@b.com.br\r\nBcc: x@y.com.br", false},
                                                    {"ab\t@c.com.br", false}};
  for (const auto& [endereco, valido] : enderecos) EXPECT_EQ(TF_Notify::emailValido(endereco), valido) << endereco;

  struct Caso {
    std::string campo, valor, mensagem;
  };
  // An empty mensagem marks a case that must pass. Blanks alone count as missing. A semicolon at
  // the end leaves an empty last address, which is invalid. A line break is accepted right after a
  // semicolon, but one inside an address makes that address invalid.
  const Caso casos[] = {
      {"mensagem", "  ", "É Necessário Informar uma Mensagem para a Entidade: "},
      {"remetente", "", "É Necessário Informar o Remetente para a Entidade: "},
      {"assunto", " ", "É Necessário Informar o Assunto para a Entidade: "},
      {"destinatario", "  ", "É Necessário informar o Email para a Entidade: "},
      {"destinatario", "financeiro@cliente.com.br;", "Email Inválido para a Entidade: "},
      {"destinatario", "financeiro@cliente.com.br; compras@cliente.com.br", ""},  // the blank stays in the address
      {"destinatario", "financeiro@cliente.com.br;compras@cliente.com.br", ""},
      {"destinatario", "fin+1@cliente.com.br", "Email Inválido para a Entidade: "},
      {"destinatario", "fin@cliente.com.br\nBcc: x@y.com.br", "Email Inválido para a Entidade: "},
      {"destinatario", "fin@cliente.com.br;\r\ncompras@cliente.com.br", ""},  // a line typed between addresses
      {"remetente", "cobranca@firma.com.br\r\nBcc: x@y.com.br",
       "Remetente com caracteres de controle para a Entidade: "},
      {"assunto", "Boleto 4711\r\nBcc: x@y.com.br", "Assunto com caracteres de controle para a Entidade: "},
      {"remetente",
       "cobranca@firma.com.br\xE2\x80\xA8"
       "Bcc: x@y.com.br",
       "Remetente com caracteres de controle para a Entidade: "},
      {"assunto",
       "Boleto 4711\xC2\x85"
       "Bcc: x@y.com.br",
       "Assunto com caracteres de controle para a Entidade: "},
      {"destinatario", std::string("fin@cliente.com.br\0spy@evil.com", 32), "Email Inválido para a Entidade: "},
      {"destinatario",
       "fin@cliente.com.br\xE2\x80\xA9"
       "spy@evil.com",
       "Email Inválido para a Entidade: "},
  };
  for (const auto& caso : casos) {
    auto n = Notificacao("9005");
    n->nome = Variant(std::string("CLIENTE"));
    // A reference, so the assignment below changes the notification itself and leaves its other
    // fields valid.
    Variant& campo = caso.campo == "mensagem"    ? n->mensagem
                     : caso.campo == "remetente" ? n->remetente
                     : caso.campo == "assunto"   ? n->assunto
                                                 : n->destinatario;
    campo = Variant(caso.valor);
    // The key and the name end each message, so the clerk can tell which recipient was refused.
    if (!caso.mensagem.empty()) ui.ExpectMessage(caso.mensagem + "9005 - CLIENTE!").OfType(mtWarning);
    EXPECT_EQ(form->validarListaDeEmail({n.get()}), caso.mensagem.empty()) << caso.valor;
    // Catches a case that returned the right result without showing its message.
    ui.Verify();
  }
}

}  // namespace
