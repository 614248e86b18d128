// The modality form driven as a clerk does, on the demo rows: the paying bank and its tab, the
// Banrisul save checks, the supplier update, and the saved row.
#include "banking/tests/modalidade_fixture.h"

#include "banking/entradas_banking.h"
#include "platform/ui/user_input.h"

namespace {

using Form = TF_Titulo_Pagar_Detalhe_Modalidade;
// Passed to the scripted driver in ui.OnForm, so that the queued steps run on this form.
const char* const kNome = "F_Titulo_Pagar_Detalhe_Modalidade";

// A test queues its messages and form steps first and then calls NovoRegistro or AlteraRegistro,
// which shows the form and runs the steps before it returns. Values set inside a step, such as the
// new row's key, can therefore be read right after that call.
class ModalidadeFormTest : public ModalidadeDbTest {
protected:
  // Ends the script without saving.
  static void Descarta(TForm& f) {
    // Cancelling first takes the row out of insert or edit state, so closing the form has no
    // pending values left and the next case can reopen the query.
    static_cast<Form&>(f).MainTable->Cancel();
    f.Close();
  }
  // Gives the names in the order of form->Abas, with their exact case: "tabBanrisul" starts with a
  // small letter, the others used here with a capital.
  std::vector<std::string> AbasVisiveis() {
    std::vector<std::string> r;
    for (const TAbaBanco& a : form->Abas)
      if (a.Aba->TabVisible()) r.push_back(a.Aba->Name());
    return r;
  }
};

TEST_F(ModalidadeFormTest, ThePayingBankShowsOnlyItsTabAndAnUnknownBankKeepsTheFocus) {
  // Bank 999 gets a row here and is still expected to be refused below with the same message as
  // 123, so a row in the bank table is not enough for a code to be accepted.
  server.exec(
      "UPDATE norva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 409;"
      "INSERT INTO norva_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (999, 'SEM REMESSA', 'CNAB 240')");
  struct Caso {
    const char* Banco;
    std::vector<std::string> Abas;
    const char* Mensagem;
  };
  // A null message means that the code is accepted and the focus may move on. Both "0" and the
  // empty text are accepted that way, with no tab shown.
  const Caso casos[] = {
      {"237", {"TabBradescoCNAB240"}, nullptr},
      {"1", {"TabBrasil"}, nullptr},
      {"41", {"tabBanrisul"}, nullptr},
      {"0", {}, nullptr},
      {"", {}, nullptr},
      {"999", {}, "Banco não Localizado! Por favor, verifique!"},
      {"123", {}, "Banco não Localizado! Por favor, verifique!"},
  };
  for (const Caso& c : casos) {
    // Bank 0 leaves the new row without a paying bank, so the tab seen in the step comes from the
    // typed code and not from the row's defaults.
    NovaLinha(40001, 0);
    if (c.Mensagem) ui.ExpectMessage(c.Mensagem).OfType(mtError);
    // The move to DBEdit1 makes the clerk leave DBEdit2, and that is when the code is looked up.
    // The error message is queued before this script because it appears during these steps.
    ui.OnForm(kNome).Type("DBEdit2", c.Banco).Focus("DBEdit1").Do([&](TForm& f) {
      EXPECT_EQ(AbasVisiveis(), c.Abas) << c.Banco;
      // Both sides are yes-or-no values: for "999" the message is set, so DBEdit2 must still be
      // active; for "237" it is null, so DBEdit2 must have lost the focus.
      EXPECT_EQ(f.ActiveControl() == form->DBEdit2, c.Mensagem != nullptr) << c.Banco;
      Descarta(f);
    });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  }
  // Bradesco with another layout: the PagFor tab.
  server.exec("UPDATE norva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
  // The same code 237 gave TabBradescoCNAB240 in the loop above. With the layout column changed it
  // gives TabBradesco, so the tab depends on the bank's row as well as on its code.
  NovaLinha(40001, 0);
  ui.OnForm(kNome).Type("DBEdit2", "237").Focus("DBEdit1").Do([&](TForm& f) {
    EXPECT_EQ(AbasVisiveis(), std::vector<std::string>{"TabBradesco"});
    EXPECT_EQ(form->leiaute_pagfor, "PAGFOR");
    Descarta(f);
  });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
}

TEST_F(ModalidadeFormTest, TheProposedSupplierBankComesFromTheSupplierAndItsNameFollows) {
  NovaLinha(40001, 0);
  // The typed paying bank, 341, differs from the supplier's 237 on purpose: a form that copied one
  // into the other would fail. BANCO_CREDITO has to follow 237 and BANCO_MODALIDADE 341.
  ui.OnForm(kNome).Type("DBEdit2", "341").Focus("DBEdit1").Do([&](TForm& f) {
    EXPECT_EQ(Campo("CODIGO_BANCO_FORNECEDOR").AsString(), "237");
    EXPECT_EQ(Campo("BANCO_CREDITO").AsString(), "BANCO BRADESCO S.A.");
    EXPECT_EQ(Campo("BANCO_MODALIDADE").AsString(), "ITAÚ UNIBANCO S.A.");
    Descarta(f);
  });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
}

// Banrisul: PIX chamber only with the PIX launch form; the PIX launch form needs a key type,
// and a key unless the type is bank data.
TEST_F(ModalidadeFormTest, BanrisulSavesAPixModalityOnlyWithItsKeyType) {
  // A null Tipo or Chave is written to the row as an empty text, and a null Mensagem marks the
  // case that has to be saved.
  struct Caso {
    const char* Modalidade;
    const char* Camara;
    const char* Tipo;
    const char* Chave;
    const char* Mensagem;
  };
  // The cases fall one condition at a time: the chamber 009 with launch form 01, then 45 without a
  // key type, then type 02 with a key of two spaces, which counts as missing. The last, type 05
  // without a key, passes.
  const Caso casos[] = {
      {"01", "009", nullptr, nullptr,
       "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
      {"45", "009", nullptr, nullptr,
       "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! "
       "Por favor verifique"},
      {"45", "009", "02", "  ",
       "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" "
       "prenchido! Por favor verifique"},
      {"45", "009", "05", nullptr, nullptr},
  };
  for (const Caso& c : casos) {
    NovaLinha(40001, 41);
    // Filled by the step while the row is being inserted and used after NovoRegistro returns, when
    // the row itself may have been cancelled.
    int chave = 0;
    if (c.Mensagem) ui.ExpectMessage(c.Mensagem).WithCaption(".:: Opção Não Disponível ::.");
    ui.OnForm(kNome).Do([&](TForm& f) {
      chave = static_cast<int>(Campo("ID_TITULO_PAGAR_MODALIDADE").AsFloat());
      Campo("MODALIDADE_PAGAMENTO").SetAsString(c.Modalidade);
      Campo("CODIGO_COMPENSACAO").SetAsString(c.Camara);
      Campo("TIPO_CHAVE").SetAsString(c.Tipo ? c.Tipo : "");
      Campo("CHAVE_PIX").SetAsString(c.Chave ? c.Chave : "");
      // A refusal leaves Grava by EAbort with the row still in insert state, so the clerk could
      // correct it. The step has to cancel the row itself; after a successful save there is
      // nothing to cancel and closing is enough.
      try {
        form->Grava();
      } catch (const EAbort&) {
        EXPECT_NE(c.Mensagem, nullptr) << c.Modalidade;
        EXPECT_EQ(detalhe->Q_Titulo_Modalidade.State(), dsInsert);
        Descarta(f);
        return;
      }
      f.Close();
    });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
    // Counting by the key noted in the step tells a stored row from a refused one, whatever
    // modalities the demo rows already hold.
    EXPECT_EQ(Coluna("count(*)", chave), c.Mensagem ? "0" : "1") << c.Modalidade;
  }
}

TEST_F(ModalidadeFormTest, TheSupplierGetsTheAccountOrThePixKeyByLaunchForm) {
  const std::string fornecedor =
      server.scalar("SELECT codigo_fornecedor FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 40005");
  // concat_ws leaves out null columns together with their separator, so a supplier without a PIX
  // key gives a shorter text, such as "341|57|12345|7".
  const auto registro = [&] {
    return server.scalar(
        "SELECT concat_ws('|', codigo_banco, codigo_agencia, conta_corrente, digito_conta_corrente, "
        "tipo_chave, chave_pix) FROM norva_mat.fornecedor WHERE codigo_fornecedor = " +
        fornecedor);
  };
  const std::string antes = registro();
  struct Caso {
    int Banco;
    const char* Modalidade;
    std::string Espera;
  };
  // The cases run in turn on the same supplier, so a later one starts from what the earlier one
  // stored. The agency is typed as "0057" and expected as 57.
  const Caso casos[] = {
      {341, "01", "341|57|12345|7"},
      {341, "47", "341|57|12345|7|03|11209347000165"},
      {1, "45", "1|57|12345|7|03|11209347000165"},
  };
  for (const Caso& c : casos) {
    NovaLinha(40005, c.Banco);
    ui.ExpectMessageContaining("Confirma a atualização dos dados").Answer(mrYes);
    // The closing message is expected for 341 with 01 and for 1 with 45, but not for 341 with 47,
    // where the supplier's row alone shows that the update took place.
    if (std::string(c.Modalidade) == "01" || c.Banco == 1) ui.ExpectMessage("Dados atualizados!");
    ui.OnForm(kNome).Do([&](TForm& f) {
      Campo("MODALIDADE_PAGAMENTO").SetAsString(c.Modalidade);
      Campo("CODIGO_BANCO_FORNECEDOR").SetAsString(std::to_string(c.Banco));
      Campo("CODIGO_AGENCIA_FORNECEDOR").SetAsString("0057");
      Campo("CONTA_CORRENTE_FORNECEDOR").SetAsString("12345");
      Campo("DIGITO_CONTA_FORNECEDOR").SetAsString("7");
      Campo("TIPO_CHAVE").SetAsString("03");
      Campo("CHAVE_PIX").SetAsString("11209347000165");
      // The click asks for confirmation, which the queued mrYes answers. The modality is then
      // discarded, and the supplier must keep its new data all the same: the update does not
      // depend on saving the row.
      UserInput::Click(*form->B_AtualizaCadForn);
      Descarta(f);
    });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
    // The comparison covers as many characters as Espera has. The first case thus checks the
    // account and says nothing about the PIX columns after it.
    EXPECT_EQ(registro().substr(0, c.Espera.size()), c.Espera) << c.Banco << " " << c.Modalidade;
  }
  EXPECT_NE(antes, registro());
  // A failure shows its own message only.
  NovaLinha(40005, 341);
  ui.ExpectMessageContaining("Confirma a atualização dos dados").Answer(mrYes);
  ui.ExpectMessage("Não foi possível atualizar os dados no cad. do forncedor!");
  ui.OnForm(kNome).Do([&](TForm& f) {
    // The letter in the account number makes the update fail after the clerk has confirmed it.
    Campo("CONTA_CORRENTE_FORNECEDOR").SetAsString("12A45");
    UserInput::Click(*form->B_AtualizaCadForn);
    Descarta(f);
  });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
}

TEST_F(ModalidadeFormTest, AClosedNoteLocksTheFormAndAFavouredPartyLocksThePayee) {
  // Set before the form is shown, since the locked buttons are already expected in the first step.
  detalhe->fechada = true;
  Altera(40001, 5001);
  ui.OnForm(kNome).Do([&](TForm& f) {
    EXPECT_FALSE(form->B_Grava->Enabled());
    EXPECT_FALSE(form->B_Novo->Enabled());
    EXPECT_FALSE(form->DBEdit2->Enabled());
    EXPECT_FALSE(form->B_AtualizaCadForn->Enabled());
    EXPECT_TRUE(form->B_Sair->Enabled());
    f.Close();
  });
  form->AlteraRegistro(detalhe->Q_Titulo_Modalidade);
  // Reopened for the second half: with the note still closed, B_AtualizaCadForn would be disabled
  // for that reason and the check on the favoured party would prove nothing.
  detalhe->fechada = false;

  server.exec("UPDATE norva_fin.titulo_pagar SET codigo_favorecido = 40002 WHERE sequencial_titulo_pagar = 40001");
  // Opening the title again makes its query read the favoured party just written to the database.
  Altera(40001, 5001);
  ui.OnForm(kNome).Do([&](TForm& f) {
    EXPECT_FALSE(form->B_AtualizaCadForn->Enabled());
    auto* payee = static_cast<TDBEdit*>(form->FindComponent("edtRAZAO_SOCIAL_FAVORECIDOBradescoCNAB240"));
    ASSERT_NE(payee, nullptr);
    EXPECT_TRUE(payee->ReadOnly());
    Descarta(f);
  });
  form->AlteraRegistro(detalhe->Q_Titulo_Modalidade);
}

// The payee's document shows with its punctuation whatever it holds: the supplier's CNPJ as
// the row opens, a CPF or a CNPJ typed by the clerk once the edit is left; the edit gives the
// digits while it is being typed into, and the row keeps the digits.
TEST_F(ModalidadeFormTest, ThePayeesDocumentShowsWithItsMaskAndIsKeptAsDigits) {
  const std::string edit = "edtCNPJ_CPF_FAVORECIDOBradescoCNAB240";
  const auto texto = [&] { return form->Find<TDBEdit>(edit)->Text(); };
  // Eleven digits take the CPF mask and fourteen the CNPJ mask. "1234-5" fits neither, so it is
  // shown and kept exactly as typed, hyphen included.
  struct Caso {
    const char* digitado;
    const char* mostrado;
  } casos[] = {{"12345678909", "123.456.789-09"}, {"11209347000165", "11.209.347/0001-65"}, {"1234-5", "1234-5"}};
  Altera(40001, 5002);
  // One script is built up across the loop and run once, by AlteraRegistro at the end, so the
  // three documents are typed one after another into the same open row.
  auto& script = ui.OnForm(kNome).Do([&](TForm&) {
    EXPECT_EQ(texto(), "07.621.438/0001-36");
    EXPECT_EQ(Campo("CNPJ_CPF_FAVORECIDO").AsString(), "07621438000136");
  });
  // These steps run after the loop has ended, which is why the last one holds its own copy of c.
  // Entering the edit must bring back the unmasked digits, typing replaces them, and the move to
  // DBEdit1 puts the mask on.
  for (const Caso& c : casos)
    script.Focus(edit)
        .Do([&](TForm&) { EXPECT_EQ(texto(), Campo("CNPJ_CPF_FAVORECIDO").AsString()) << "digits while typing"; })
        .Type(edit, c.digitado)
        .Focus("DBEdit1")
        .Do([&, c](TForm&) {
          EXPECT_EQ(texto(), c.mostrado);
          EXPECT_EQ(Campo("CNPJ_CPF_FAVORECIDO").AsString(), c.digitado);
        });
  script.Do(Descarta);
  form->AlteraRegistro(detalhe->Q_Titulo_Modalidade);
}

TEST_F(ModalidadeFormTest, TheRegistryCreatesTheFormOwnedByTheDetailForm) {
  RegistraEntradasBanking();
  EXPECT_TRUE(EntradaRegistrada("TF_Titulo_Pagar_Detalhe_Modalidade"));
  // Without the payable list there is no title to bind to.
  EXPECT_EQ(CriaEntrada("TF_Titulo_Pagar_Detalhe_Modalidade", {.Owner = detalhe.get()}), nullptr);
  // The refused creation must leave the global reference on the form that the fixture made.
  EXPECT_EQ(F_Titulo_Pagar_Detalhe_Modalidade.Get(), static_cast<IModalidadePagamento*>(form.get()));
}

}  // namespace

namespace {

// The payee-type choice of Banco do Brasil's tab, and the service choice of a credit page, show
// plain captions when their tab or page shows.
TEST_F(ModalidadeFormTest, ShownTabsKeepTheirChoicesPlain) {
  const TAbaBanco& brasil = form->Abas[0];
  auto* pessoa = form->Find<TRadioGroup>("rgTipoPessoa" + brasil.Sufixo);
  ASSERT_NE(pessoa, nullptr);
  // Made bold first, so that the plain style checked below can only come from the OnShow handler,
  // which is called directly here.
  pessoa->Font()->SetStyle({fsBold});
  ASSERT_TRUE(form->TabBrasil->OnShow);
  form->TabBrasil->OnShow(form->TabBrasil);
  EXPECT_TRUE(pessoa->Font()->Style().Empty());
  // The credit part is checked when this tab has both the page and its service choice, and is
  // passed over otherwise.
  if (TTabSheet* credito = brasil.Pagina[static_cast<size_t>(TPagina::Credito)]; credito && brasil.ServicoCredito) {
    brasil.ServicoCredito->Font()->SetStyle({fsBold});
    ASSERT_TRUE(credito->OnShow);
    credito->OnShow(credito);
    EXPECT_TRUE(brasil.ServicoCredito->Font()->Style().Empty());
  }
}

}  // namespace
