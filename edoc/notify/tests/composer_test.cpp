// The notification composer as a clerk works it on the demo: recipients and addresses by the
// process's type, the sender list, a text of the process, the address picker, the tick
// buttons, attachments, and the sending with the addresses kept lower case under the type.
#include "edoc/notify/U_Notify.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/session_routines.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// gtest builds a fresh fixture for each test, so each starts with its own TestDatabase holding the
// demo rows, an open connection, two recipients and a new composer. The clerk is played by steps
// and answers queued in ui beforehand, which are used up once the modal form runs. What was
// written is then read back with plain SQL through server.
class ComposerTest : public testing::Test {
protected:
  ComposerTest() {
    // The single quotes pass the path and the connection string, which can hold blanks, to the
    // shell as one argument each. Just the standard output is discarded, so the loader's errors
    // still show.
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    // gtest's ASSERT macros return from the function and do not compile in a constructor.
    // ADD_FAILURE marks the test failed, but the lines below still run.
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The clerk (the demo's login) is the person of entity 1007, who has a personal address.
    server.exec("UPDATE norva_rh.funcionario SET id_entidade = 1007 WHERE upper(username) = upper(session_user::text)");
    // These ids are the keys the queued rows carry later (1001, 1002). The grid shows a client
    // code instead, which differs for the first one: entity 1001 appears as 2001.
    for (double id : {1001.0, 1002.0}) {
      auto entidade = std::make_unique<TEntidade>();
      entidade->idEntidade = Variant(id);
      entidade->adicionarTag(Variant(std::string("<CLIENTE_RAZAO_SOCIAL>")), Variant(id == 1001 ? "VALE" : "PLANALTO"));
      entidade->adicionarTag(Variant(std::string("<LISTA_ANEXO>")), Variant(std::string()));
      entidades.push_back(std::move(entidade));
    }
    form = MakeComponent<TF_Notify>(nullptr);
  }
  // The composer goes first, while the recipients it was given and the connection still exist. The
  // picker is a global outside the fixture, so it is freed by hand if a test made it appear.
  ~ComposerTest() override {
    form.reset();
    if (F_PesquisaGlobal2) F_PesquisaGlobal2->Free();
  }
  // The pointers are borrowed: entidades keeps ownership, so it must outlive the composer's use of
  // the list.
  std::vector<TEntidade*> Lista() const {
    std::vector<TEntidade*> lista;
    for (const auto& e : entidades) lista.push_back(e.get());
    return lista;
  }
  // Renders each grid row as tick, client code, name and bracketed addresses, one row per line. It
  // walks the form's own query, so calling it moves the cursor.
  std::string Grade() {
    std::string linhas;
    TQuery& q = form->qryDestinatario;
    for (q.First(); !q.Eof(); q.Next())
      linhas += Texto(q, "SELECIONADO") + " " + Texto(q, "CODIGO_CLIENTE") + " " + Texto(q, "RAZAO_SOCIAL") + " [" +
                Texto(q, "EMAIL") + "]\n";
    // Back to the first recipient, so that the next step of a script does not start past the last
    // row.
    q.First();
    return linhas;
  }
  // Joins each attachment's name and size text, such as "boleto.pdf 1,5 Kb;", in the order of the
  // list on screen.
  std::string Anexos() const {
    std::string texto;
    for (const auto& item : form->lvAnexos->Items()) texto += item.Caption + " " + item.SubItems.at(0) + ";";
    return texto;
  }
  std::string Arquivo(const std::string& nome, size_t tamanho) {
    const auto caminho = pasta / nome;
    WriteFile(caminho, std::string(tamanho, 'x'));
    return caminho.string();
  }

  // Members are destroyed in reverse order, so the server outlives the connection to it, and the
  // folder is gone before either.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  std::vector<std::unique_ptr<TEntidade>> entidades;
  ComponentPtr<TF_Notify> form;
  TTestFolder pasta;
};

// Process 1 brings the finance addresses, process 2 the purchasing and sales ones, and 99 none,
// leaving the clerk's own two as senders. Case 2 also shows several addresses of one recipient
// joined with a semicolon.
TEST_F(ComposerTest, RecipientsAndSendersFollowTheProcess) {
  struct Caso {
    double processo;
    const char* grade;
    const char* remetentes;
  };
  const Caso casos[] = {
      {1,
       "1 2001 AGROPECUÁRIA VALE DO ARAGUAIA LTDA [financeiro@valedoaraguaia.com.br]\n"
       "1 1002 EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA [cobranca@embalagensplanalto.com.br]\n",
       "cobranca@frigorificonorva.com.br|mariana.lima@exemplo.com.br|mariana.lima@frigorificonorva.com.br|"},
      {2,
       "1 2001 AGROPECUÁRIA VALE DO ARAGUAIA LTDA [compras@valedoaraguaia.com.br]\n"
       "1 1002 EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA "
       "[vendas@embalagensplanalto.com.br;pedidos@embalagensplanalto.com.br]\n",
       "compras@frigorificonorva.com.br|mariana.lima@exemplo.com.br|mariana.lima@frigorificonorva.com.br|"},
      {99,
       "1 2001 AGROPECUÁRIA VALE DO ARAGUAIA LTDA []\n"
       "1 1002 EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA []\n",
       "mariana.lima@exemplo.com.br|mariana.lima@frigorificonorva.com.br|"},
  };
  for (const auto& caso : casos) {
    // A new composer for each case, so that neither senders nor recipients of the previous process
    // can be left in the lists.
    auto composer = MakeComponent<TF_Notify>(nullptr);
    form.reset();
    form = std::move(composer);
    form->gerenciarNotificacoes(caso.processo, "NORVA_VEN.ENTIDADE", Lista(), 1, caso.processo != 99);
    EXPECT_EQ(Grade(), caso.grade) << caso.processo;
    std::string remetentes;
    for (int i = 0; i < form->cmbRemetente->Items().Count(); ++i) remetentes += form->cmbRemetente->Items()[i] + "|";
    EXPECT_EQ(remetentes, caso.remetentes) << caso.processo;
    EXPECT_EQ(form->cmbRemetente->ItemIndex(), 0);
    EXPECT_EQ(form->pnlAnexo->Visible(), caso.processo != 99);
    // Without the attachment panel the message box is 130 taller (378 against 248).
    EXPECT_EQ(form->meMensagens->Height(), caso.processo != 99 ? 248 : 378);
  }
}

// Everything expected is queued before ShowModal and answered in order, so the clicks must match
// it. The three clicks on btnEnviar meet No, then Yes with nobody ticked, then Yes with both
// ticked.
TEST_F(ComposerTest, TheClerkComposesTicksAttachesAndSends) {
  const std::string boleto = Arquivo("boleto.pdf", 1536);
  const std::string pedido = Arquivo("pedido.txt", 10);
  form->gerenciarNotificacoes(1, "NORVA_VEN.ENTIDADE", Lista(), 1, true);
  // The first search serves the text of the process, the second the address picker, in the order
  // the two buttons are clicked below.
  ui.OnForm("F_PesquisaGlobal2").Type("EditValor", "aberto").Click("B_Pesquisa").Click("B_OK");
  ui.OnForm("F_PesquisaGlobal2").Type("EditValor", "fatura").Click("B_Pesquisa").Click("B_OK");
  ui.ExpectDialog().Choose(boleto);
  ui.ExpectDialog().Choose(pedido);
  // The same file a third time: the warning follows and the list keeps two entries.
  ui.ExpectDialog().Choose(boleto);
  ui.ExpectMessage("ATENÇÃO: O Arquivo \" boleto.pdf\" já foi anexado. Por favor verifique.").OfType(mtWarning);
  ui.ExpectMessage("Deseja Enviar as Notificações?").Answer(mrNo);
  ui.ExpectMessage("Deseja Enviar as Notificações?").Answer(mrYes);
  ui.ExpectMessage("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
  ui.ExpectMessage("Deseja Enviar as Notificações?").Answer(mrYes);
  ui.ExpectMessage("Notificações Geradas com Sucesso!").OfType(mtWarning);
  ui.OnForm("F_Notify")
      .Click("btnLocalizarAssunto")
      .Do([&](TForm&) {
        // The text fills subject and message together, and the tag stays unreplaced on screen;
        // replacement happens for each recipient at sending.
        EXPECT_EQ(form->edtAssunto->Text(), "Títulos em aberto");
        EXPECT_EQ(form->meMensagens->Text(),
                  "Prezado(a) <CLIENTE_RAZAO_SOCIAL>, constam títulos em aberto em seu nome.");
      })
      .Choose("cmbRemetente", "mariana.lima@frigorificonorva.com.br")
      .Click("btnEmailDestinatario")
      .Do([&](TForm&) {
        // The picked address is appended after a semicolon, not put in place of the one already
        // there.
        EXPECT_EQ(Texto(form->qryDestinatario, "EMAIL"),
                  "financeiro@valedoaraguaia.com.br;faturamento@valedoaraguaia.com.br");
      })
      .Click("btnAnexarArquivo")
      .Click("btnAnexarArquivo")
      .Click("btnAnexarArquivo")
      .Do([&](TForm&) { EXPECT_EQ(Anexos(), "boleto.pdf 1,5 Kb;pedido.txt 10 bytes;"); })
      .Choose("lvAnexos", "pedido.txt")
      .Click("btnRemoverAnexo")
      .Do([&](TForm&) {
        EXPECT_EQ(Anexos(), "boleto.pdf 1,5 Kb;");
        // The list on screen and listaAnexos must shrink together, as the removed file must not be
        // queued.
        EXPECT_EQ(form->listaAnexos.size(), 1u);
      })
      .Click("b_InverterSelecao")
      .Do([&](TForm&) { EXPECT_EQ(Grade().substr(0, 2), "0 "); })
      .Click("b_SelecionarTodos")
      .Click("b_DesmarcarTodos")
      .Click("btnEnviar")
      .Click("btnEnviar")
      .Click("b_SelecionarTodos")
      .Do([&](TForm&) {
        // The second recipient's address typed by the clerk, in capitals, with a new line.
        form->qryDestinatario.Last();
        UserInput::EditCellMemo(*form->grdDestinatario, *form->grdDestinatario->ColumnByFieldName("EMAIL"),
                                "cobranca@embalagensplanalto.com.br;\r\nNovo.Contato@Planalto.com.br");
      })
      .Click("btnEnviar");
  form->ShowModal();

  // One row per recipient, with that recipient's tag value in the message. The line break typed
  // between the addresses is gone, while the capitals of the typed address are kept here.
  EXPECT_EQ(server.scalar("SELECT string_agg(concat_ws('|', chave, tabela, remetente, destinatario, assunto, mensagem,"
                          " id_processo_notificacao, codigo_empresa), E'\\n' ORDER BY id_notificacao)"
                          " FROM norva.notificacao"),
            "1001|NORVA_VEN.ENTIDADE|mariana.lima@frigorificonorva.com.br|"
            "financeiro@valedoaraguaia.com.br;faturamento@valedoaraguaia.com.br|Títulos em aberto|"
            "Prezado(a) VALE, constam títulos em aberto em seu nome.|1|1\n"
            "1002|NORVA_VEN.ENTIDADE|mariana.lima@frigorificonorva.com.br|"
            "cobranca@embalagensplanalto.com.br;Novo.Contato@Planalto.com.br|Títulos em aberto|"
            "Prezado(a) PLANALTO, constam títulos em aberto em seu nome.|1|1");
  // Each notification gets its own copy of the 1536 bytes, and the removed pedido.txt appears
  // nowhere.
  EXPECT_EQ(server.scalar("SELECT string_agg(a.nome_arquivo || ':' || length(a.anexo), ',' ORDER BY a.id_notificacao)"
                          " FROM norva.notificacao_anexo a"),
            "boleto.pdf:1536,boleto.pdf:1536");
  // Every address typed that the entity lacked under the process's type, lower case.
  EXPECT_EQ(
      server.scalar("SELECT string_agg(id_entidade || ' ' || tipo_mail || ' ' || email, ',' ORDER BY id_entidade_email)"
                    " FROM norva_ven.entidade_email WHERE tipo_mail = 'FI' AND id_entidade IN (1001, 1002)"),
      "1001 FI financeiro@valedoaraguaia.com.br,1002 FI cobranca@embalagensplanalto.com.br,"
      "1001 FI faturamento@valedoaraguaia.com.br,1002 FI novo.contato@planalto.com.br");
}

// The script types a message but no subject, so the sending is refused after the Yes and the form
// must still be visible until B_Sair closes it.
TEST_F(ComposerTest, ARefusedAddressKeepsTheComposerOpenAndADoubleClickOpensTheFile) {
  const std::string pedido = Arquivo("pedido.txt", 10);
  const auto xdg = pasta / "xdg-open";
  const std::string log = (pasta / "xdg-open.log").string();
  WriteFile(xdg, "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + log + ".part'\nmv '" + log + ".part' '" + log + "'\n");
  std::filesystem::permissions(xdg, std::filesystem::perms::owner_all);
  // The test folder comes first in PATH so its xdg-open is found before an installed one; the
  // system folders stay because the script needs mv.
  TScopedEnv path("PATH", pasta.Path().string() + ":/usr/bin:/bin");

  form->gerenciarNotificacoes(2, "NORVA_VEN.ENTIDADE", {entidades[0].get()}, 1, true);
  ui.ExpectDialog().Choose(pedido);
  ui.ExpectMessage("Deseja Enviar as Notificações?").Answer(mrYes);
  ui.ExpectMessage("É Necessário Informar o Assunto para a Entidade: 1001 - AGROPECUÁRIA VALE DO ARAGUAIA LTDA!");
  ui.OnForm("F_Notify")
      .Click("btnAnexarArquivo")
      .Choose("lvAnexos", "pedido.txt")
      .DoubleClick("lvAnexos")
      .Type("meMensagens", "Segue o pedido.")
      .Click("btnEnviar")
      .Do([&](TForm& f) { EXPECT_TRUE(f.Visible()) << "still open after the refusal"; })
      .Click("B_Sair");
  form->ShowModal();
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.notificacao"), "0");
  // The opener may finish after the form has closed, so the test polls for up to 5 seconds (500
  // times 10 ms).
  for (int i = 0; i < 500 && !std::filesystem::exists(log); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadFile(log), pedido + "\n");
}

}  // namespace
