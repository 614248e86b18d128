// The launch-form choosers and what they set, show and clear, bank by bank, on new and saved
// rows.
#include "banking/tests/modalidade_fixture.h"

#include "platform/ui/user_input.h"

#include <functional>

namespace {

using Form = TF_Titulo_Pagar_Detalhe_Modalidade;
const char* const kNome = "F_Titulo_Pagar_Detalhe_Modalidade";
using G = TGrupoCampos;

// Opens the launch form on a new row for a given bank, makes choices as a clerk would, and reads
// back the row's fields and the state of the controls. The row is cancelled at the end, so one
// scenario leaves nothing for the next.
class ConfiguracaoTest : public ModalidadeDbTest {
protected:
  // Opens a new row of the title on the paying bank, runs the steps, and drops the row.
  void Novo(int banco, const std::function<void(TForm&)>& passos, int titulo = 40001) {
    NovaLinha(titulo, banco);
    // The steps are registered first and run when NovoRegistro, the last call, opens the form.
    // Code placed after that call would find the row already cancelled.
    ui.OnForm(kNome).Do([&](TForm& f) {
      // The paying bank typed and left, as the clerk enters it.
      UserInput::Type(*form->DBEdit2, std::to_string(banco));
      UserInput::Focus(*form->DBEdit1);
      passos(f);
      // The row is still being inserted at this point; cancelling it before the close keeps it out
      // of the database.
      static_cast<Form&>(f).MainTable->Cancel();
      f.Close();
    });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  }
  void Escolhe(TComboBox* combo, const std::string& item) { UserInput::ChooseItem(*combo, item); }
  // A failed ASSERT leaves this helper but not the calling test, so after an item that is not in
  // the list the checks that follow run against the earlier choice.
  void EscolheListada(TDBLookupComboBox* lookup, const std::string& item) { ASSERT_TRUE(lookup->ChooseItem(item)); }
  // A bank may have two tabs, as 237 does, told apart by the CNAB 240 flag. The result is a
  // reference to the form's own entry, so later reads see its current state. A missing tab throws,
  // since there is no entry to return.
  TAbaBanco& Aba(int banco, bool cnab = false) {
    for (TAbaBanco& a : form->Abas)
      if (a.Banco == banco && a.Cnab240 == cnab) return a;
    throw std::runtime_error("no tab");
  }
  // Walks up through the parents, because a control can be marked visible while the panel or page
  // that holds it is hidden.
  static bool Visivel(const TControl* c) {
    for (; c; c = c->Parent())
      if (!c->Visible()) return false;
    return true;
  }
  // A group the bank's tab does not have is a null pointer and counts as not visible, so a
  // negative check also passes when the group is absent.
  bool GrupoVisivel(TAbaBanco& a, G g) {
    return a.Grupo[static_cast<size_t>(g)] && Visivel(a.Grupo[static_cast<size_t>(g)]);
  }
  // Looks at the group's own flag and not at its parents. Unlike GrupoVisivel it has no null test,
  // so the tab must have the group.
  bool GrupoLigado(TAbaBanco& a, G g) { return a.Grupo[static_cast<size_t>(g)]->Enabled(); }
  TTabSheet* Pagina(TAbaBanco& a, TPagina p) { return a.Pagina[static_cast<size_t>(p)]; }
  std::string Texto(const char* c) { return Campo(c).AsString(); }
};

TEST_F(ConfiguracaoTest, BancoDoBrasilBillsShowTheTaxPageOnlyForAnFgtsGuide) {
  // Both values run on a row of their own, so nothing set for the FGTS guide reaches the run
  // without one.
  for (const int fgts : {1, 0}) {
    Novo(1, [&](TForm&) {
      // Set before the item is chosen, because the choice reads this field to decide on the tax
      // page.
      Campo("PAGAMENTO_FGTS").SetAsFloat(fgts);
      Campo("FINALIDADE_DOC").SetAsString("20");
      Escolhe(form->dbFormaLancamento, "Pagamento de Contas e Tributos com Código de Barras");
      TAbaBanco& a = Aba(1);
      EXPECT_EQ(Texto("MODALIDADE_PAGAMENTO"), "11");
      EXPECT_EQ(a.Paginas->ActivePage(), Pagina(a, TPagina::Boleto));
      EXPECT_EQ(Pagina(a, TPagina::Tributo)->TabVisible(), fgts == 1);
      // Reads the group's own flag instead of GrupoVisivel, so the result does not depend on which
      // page is in front.
      EXPECT_EQ(a.Grupo[static_cast<size_t>(G::FGTS)]->Visible(), fgts == 1);
      // The item's own default on a new row is "98"; without an FGTS guide the field rules keep it.
      EXPECT_EQ(Texto("FINALIDADE_DOC"), "98");
    });
  }
  Novo(1, [&](TForm&) {
    Escolhe(form->dbFormaLancamento, "Tributo - DARF Simples");
    EXPECT_EQ(Texto("MODALIDADE_PAGAMENTO"), "18");
    // The DARF Simples item brings its own revenue code, which the clerk has not typed.
    EXPECT_EQ(Texto("CODIGO_RECEITA_TRIBUTO"), "6106");
    EXPECT_EQ(Aba(1).LabelExercicio->Caption(), "Exercício (MMAAAA)");
    EXPECT_TRUE(GrupoVisivel(Aba(1), G::ReceitaBruta));
    EXPECT_FALSE(GrupoVisivel(Aba(1), G::Favorecido));
    Escolhe(form->dbFormaLancamento, "OP à disposição");
    // A payment order is collected at the counter, so the choice empties the supplier's bank and
    // locks its group.
    EXPECT_TRUE(Campo("CODIGO_BANCO_FORNECEDOR").IsNull());
    EXPECT_FALSE(GrupoLigado(Aba(1), G::BancoFornecedor));
  });
}

TEST_F(ConfiguracaoTest, SantanderForcesItsOwnBankForCreditAndWarnsOfTheObservation) {
  // The observation must be on the title before the form opens, as the second warning expected
  // below depends on it.
  server.exec(
      "UPDATE norva_fin.titulo_pagar SET observacao_pagfor = 'PAGAR NO DIA' WHERE sequencial_titulo_pagar = 40001");
  ui.ExpectMessageContaining("possua uma conta no Banco Santander")
      .WithCaption(".:: Somente Transferência Bancária ::.");
  ui.ExpectMessage(
      "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o "
      "envio.\r\nPor Favor verificar.");
  Novo(33, [&](TForm&) {
    Escolhe(form->dbFormaLancamentoSantander, "Crédito em Conta Corrente");
    // Credit to an account moves money inside Santander, so the supplier's bank is overwritten
    // with 33 and its group is locked; the clerk cannot put another bank there.
    EXPECT_EQ(Texto("CODIGO_BANCO_FORNECEDOR"), "33");
    EXPECT_EQ(Texto("CODIGO_COMPENSACAO"), "000");
    EXPECT_FALSE(GrupoLigado(Aba(33), G::BancoFornecedor));
    EXPECT_TRUE(form->pnlObservacaoSantander->Visible());
    // Any other item brings the supplier's own bank back.
    Escolhe(form->dbFormaLancamentoSantander, "Transferências para outros bancos (DOC, TED CIP e TED STR)");
    EXPECT_EQ(Texto("CODIGO_BANCO_FORNECEDOR"), "237");
    EXPECT_EQ(Texto("CODIGO_COMPENSACAO"), "700");
    EXPECT_TRUE(GrupoLigado(Aba(33), G::BancoFornecedor));
    EXPECT_TRUE(GrupoVisivel(Aba(33), G::Camara));
    Escolhe(form->dbFormaLancamentoSantander, "Tributo - DARF Normal");
    // The page title is made of a fixed part and the chosen item, so it changes with the choice.
    EXPECT_EQ(Aba(33).Paginas->ActivePage()->Caption(),
              "Tributos e Impostos SEM código de barras - Tributo - DARF Normal");
    // The observation panel shown for the credit goes away again for a tax.
    EXPECT_FALSE(form->pnlObservacaoSantander->Visible());
    EXPECT_TRUE(Aba(33).Referencia->Enabled());
  });
}

TEST_F(ConfiguracaoTest, BradescoCnab240ChoicesWriteTheirCodesWhateverTheSortedOrder) {
  Novo(237, [&](TForm&) {
    const TStringList& itens = form->DBCBFormaLancamentoBradesco->Items();
    EXPECT_EQ(itens[0], "Cadastro de favorecidos \t") << "sorted, with the stored trailing characters";
    // The codes are checked by item text because the combo sorts its items, so an item's position
    // says nothing about its code. The tabs and blanks at the end belong to the texts and must be
    // typed as they are listed.
    const std::pair<const char*, const char*> casos[] = {{"Tributo - IPVA\t", "25"},
                                                         {"Liquidação de Títulos do Próprio Banco", "30"},
                                                         {"TED - Outra Titularidade \t", "41"},
                                                         {"Tributo - DARF Normal\t", "16"}};
    for (const auto& [item, codigo] : casos) {
      Escolhe(form->DBCBFormaLancamentoBradesco, item);
      EXPECT_EQ(Texto("MODALIDADE_PAGAMENTO"), codigo) << item;
      // The description is stored exactly as listed, trailing characters included.
      EXPECT_EQ(Texto("DESCRICAO_MODALIDADE"), item);
    }
    TAbaBanco& a = Aba(237, true);
    // The form still shows the last item of the loop, DARF Normal, when these groups are read.
    EXPECT_TRUE(GrupoVisivel(a, G::CodigoINSS));
    // The whole set is compared, so a further enabled service would fail as well.
    EXPECT_TRUE(form->ServicosHabilitados[a.ServicoCredito] == std::set<std::string>{"04"});
    Escolhe(form->DBCBFormaLancamentoBradesco, "Pix QR-CODE");
    EXPECT_EQ(a.Paginas->ActivePage(), Pagina(a, TPagina::Pix));
    // The Pix choice moves to its own page and hides the credit page; a QR code needs no key, so
    // that field stays null.
    EXPECT_FALSE(Pagina(a, TPagina::Credito)->TabVisible());
    EXPECT_TRUE(Campo("CHAVE_PIX").IsNull());
  });
}

TEST_F(ConfiguracaoTest, ItauPixKeepsATypedKeyAndTheQrCodeClearsIt) {
  // Gives the supplier a registered key, the source from which the first Pix choice fills the
  // empty fields.
  server.exec(
      "UPDATE norva_mat.fornecedor SET chave_pix = 'pix@vale.com.br', tipo_chave = '02'"
      " WHERE codigo_fornecedor = (SELECT codigo_fornecedor FROM norva_fin.titulo_pagar"
      " WHERE sequencial_titulo_pagar = 40001)");
  Novo(341, [&](TForm&) {
    Escolhe(form->dbFormaLancamentoItau, "PIX TRANSFERÊNCIA");
    EXPECT_EQ(Texto("CHAVE_PIX"), "pix@vale.com.br");
    EXPECT_EQ(Texto("TIPO_CHAVE"), "02");
    EXPECT_EQ(Texto("FINALIDADE_DOC"), "20");
    EXPECT_TRUE(Campo("CODIGO_BANCO_FORNECEDOR").IsNull());
    // A key typed by hand replaces the registered one. Choosing the same item again must not bring
    // the supplier's key back, so the fill applies to an empty field.
    Campo("CHAVE_PIX").SetAsString("11999990000");
    Escolhe(form->dbFormaLancamentoItau, "PIX TRANSFERÊNCIA");
    EXPECT_EQ(Texto("CHAVE_PIX"), "11999990000");
    Escolhe(form->dbFormaLancamentoItau, "PIX QR-CODE");
    EXPECT_TRUE(Campo("CHAVE_PIX").IsNull());
    EXPECT_TRUE(Campo("TIPO_CHAVE").IsNull());
    // The drawer takes the payee, the payer the paying company.
    Escolhe(form->dbFormaLancamentoItau, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
    // Compares two fields of the same row, so the check holds whatever name the title carries.
    EXPECT_EQ(Texto("RAZAO_SOCIAL_SACADOR"), Texto("RAZAO_SOCIAL_FAVORECIDO"));
    EXPECT_FALSE(Campo("RAZAO_SOCIAL_PAGADOR").IsNull());
    Escolhe(form->dbFormaLancamentoItau, "DARF NORMAL");
    // Both items are taxes, yet this group belongs to the DARF and must vanish when the state's
    // GARE follows it.
    EXPECT_TRUE(GrupoVisivel(Aba(341), G::OutrasEntidades));
    Escolhe(form->dbFormaLancamentoItau, "GARE - SP ICMS");
    EXPECT_FALSE(GrupoVisivel(Aba(341), G::OutrasEntidades));
  });
}

TEST_F(ConfiguracaoTest, HsbcChoicesSetTheBankAccountAndTaxGroup) {
  Novo(399, [&](TForm&) {
    // Filled in beforehand to tell two behaviours apart: the federal tax item keeps the parameter,
    // and the DOC item below clears it.
    Campo("CODIGO_PARAMETRO_PAG_INSS").SetAsString("2100");
    Escolhe(form->DBComboBox2, "Arrecadação de Tributos Federais");
    EXPECT_EQ(Texto("CODIGO_PARAMETRO_PAG_INSS"), "2100");
    EXPECT_TRUE(form->GrupoINSSHSBC->Visible());
    EXPECT_EQ(Texto("FINALIDADE_DOC"), "95");
    Escolhe(form->DBComboBox2, "DOC - Documento de Crédito");
    EXPECT_TRUE(Campo("CODIGO_PARAMETRO_PAG_INSS").IsNull());
    EXPECT_FALSE(form->GrupoINSSHSBC->Visible());
    // Puts HSBC's own number in the field, so that a bill from another bank can be seen to clear
    // it.
    Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("399");
    Escolhe(form->DBComboBox2, "Liquidação de Títulos em Carteira em outros Bancos");
    EXPECT_TRUE(Campo("CODIGO_BANCO_FORNECEDOR").IsNull());
    EXPECT_EQ(form->PageControl3->ActivePage(), form->TabSheet2);
    Escolhe(form->DBComboBox2, "Crédito em Conta Poupança");
    // The field was just emptied, so the 399 comes from the savings item itself. The bank is then
    // locked, while DBEdit8 stays open for typing.
    EXPECT_EQ(Texto("CODIGO_BANCO_FORNECEDOR"), "399");
    EXPECT_TRUE(form->DBEdit7->ReadOnly());
    EXPECT_FALSE(form->DBEdit8->ReadOnly());
    // The blank entry in the list is not a real choice: the code set by the savings item has to
    // survive it.
    const std::string antes = Texto("MODALIDADE_PAGAMENTO");
    Escolhe(form->DBComboBox2, " ");
    EXPECT_EQ(Texto("MODALIDADE_PAGAMENTO"), antes);
  });
}

TEST_F(ConfiguracaoTest, RealUnibancoAndCitibankWriteTheirOwnCodes) {
  // Here the purpose follows the FGTS flag, 22 with a guide and 98 without, whereas Banco do
  // Brasil's item gives 98 in both cases.
  for (const int fgts : {1, 0}) {
    Novo(356, [&](TForm&) {
      Campo("PAGAMENTO_FGTS").SetAsFloat(fgts);
      Escolhe(form->dbFormaLancamentoReal, "Pagamento de Contas e Tributos com Código de Barras");
      EXPECT_EQ(Texto("FINALIDADE_DOC"), fgts ? "22" : "98");
    });
  }
  Novo(356, [&](TForm&) {
    // A marker name shows which items touch the payee: a TED keeps it and the GARE SP DR empties
    // it.
    Campo("RAZAO_SOCIAL_FAVORECIDO").SetAsString("X");
    Escolhe(form->dbFormaLancamentoReal, "TED - Outra Titularidade");
    EXPECT_EQ(Texto("RAZAO_SOCIAL_FAVORECIDO"), "X");
    Escolhe(form->dbFormaLancamentoReal, "Tributo - GARE SP DR");
    EXPECT_EQ(Texto("RAZAO_SOCIAL_FAVORECIDO"), "");
    Escolhe(form->dbFormaLancamentoReal, "Tributo - DARF Normal");
    // The same control is read after two items in a row, so the GPS must actively switch off what
    // the DARF switched on.
    EXPECT_TRUE(Aba(356).Referencia->Enabled());
    Escolhe(form->dbFormaLancamentoReal, "Tributo - GPS (Guia da Previdência Social)");
    EXPECT_FALSE(Aba(356).Referencia->Enabled());
  });
  Novo(409, [&](TForm&) {
    Escolhe(form->dbFormaLancamentoUnb, "Tributo - GPS (Guia da Previdência Social)");
    EXPECT_EQ(Texto("MODALIDADE_PAGAMENTO"), "07");
    EXPECT_EQ(Texto("TIPO_CONTRIBUINTE"), "1");
    EXPECT_TRUE(GrupoVisivel(Aba(409), G::BuscaGPS));
    EXPECT_TRUE(GrupoVisivel(Aba(409), G::TipoDocumento));
    // This bank wants the year first, unlike the MMAAAA caption that Banco do Brasil's DARF
    // Simples and Banrisul's GPS show.
    EXPECT_EQ(Aba(409).LabelExercicio->Caption(), "Exercício (AAAAMM)");
  });
  Novo(745, [&](TForm&) {
    Escolhe(form->dbFormaLancamentoCtb, "Cheque administrativo");
    // Citibank's codes have three characters, so the leading zero must survive as text.
    EXPECT_EQ(Texto("MODALIDADE_PAGAMENTO"), "073");
    // The branch group goes with the cashier's cheque and is hidden again for a transfer between
    // Citibank accounts.
    EXPECT_TRUE(GrupoVisivel(Aba(745), G::Filial));
    Escolhe(form->dbFormaLancamentoCtb, "Transf. de fundos de uma conta Citibank para outra conta Citibank");
    EXPECT_FALSE(GrupoVisivel(Aba(745), G::Filial));
  });
}

TEST_F(ConfiguracaoTest, BradescoPagForChoosesItsPageAndIgnoresTypedKeys) {
  server.exec("UPDATE norva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
  Novo(237, [&](TForm& f) {
    // The form keeps its own copy of the layout name, set here as well so that the choices below
    // run under PAGFOR.
    form->leiaute_pagfor = "PAGFOR";
    // The supplier's bank decides about the panel: with 341 it appears for the DDA item, and with
    // 237, the paying bank itself, it stays hidden.
    Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("341");
    Escolhe(form->DBComboBox1, "Rastreamento de Titulo (DDA)");
    EXPECT_EQ(form->PageControl2->ActivePage(), form->TabDDA);
    EXPECT_TRUE(form->Panel14->Visible());
    Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("237");
    // Another item is chosen in between, so that choosing the DDA item again is a real change and
    // applies its rules to the new supplier bank.
    Escolhe(form->DBComboBox1, "Crédito Conta Corrente");
    EXPECT_EQ(Texto("TIPO_DOCUMENTO"), "05");
    Escolhe(form->DBComboBox1, "Rastreamento de Titulo (DDA)");
    EXPECT_FALSE(form->Panel14->Visible());
    Escolhe(form->DBComboBox1, "TED CIP");
    EXPECT_EQ(Texto("CAMPO_LIVRE"), "C");
    // DOC and TED share one page, whose caption takes the name of the chosen item.
    EXPECT_EQ(form->TabSheet_doc->Caption(), "TED CIP");
    EXPECT_TRUE(form->DBEdit1->ReadOnly());
    // The focus has to be on the combo for the key to reach it; a typed letter must not move the
    // selection away from TED CIP.
    const std::string antes = form->DBComboBox1->Text();
    UserInput::Focus(*form->DBComboBox1);
    UserInput::PressKey(f, 'A', {}, U'A');
    EXPECT_EQ(form->DBComboBox1->Text(), antes);
  });
}

TEST_F(ConfiguracaoTest, ListedBanksSetTheChamberAndClearWhatTheCodeDoesNotUse) {
  Novo(41, [&](TForm&) {
    // This bank's items come from a query and not from a fixed list, so the query must have loaded
    // before an item can be picked.
    EXPECT_GT(form->Q_ModalidadePagFor.RecordCount(), 5);
    EscolheListada(form->cmbBanrisulModalidade, "Crédito em Conta Poupança");
    EXPECT_EQ(Texto("MODALIDADE_PAGAMENTO"), "05");
    EXPECT_EQ(Texto("DESCRICAO_MODALIDADE"), "Crédito em Conta Poupança");
    EXPECT_EQ(Texto("CODIGO_COMPENSACAO"), "700");
    EscolheListada(form->cmbBanrisulModalidade, "Crédito em Conta Corrente");
    // A credit to a current account needs no clearing chamber, so the 700 left by the savings item
    // is removed, though the chamber choice stays enabled.
    EXPECT_TRUE(Campo("CODIGO_COMPENSACAO").IsNull());
    EXPECT_TRUE(form->rgpBanrisulCamaraCompensacao->Enabled());
    EXPECT_EQ(Texto("FINALIDADE_TED"), "5");
    EscolheListada(form->cmbBanrisulModalidade, "Liquidação de Títulos do Próprio Banco");
    // Set after the slip item is chosen, so that the transfer picked next has something to drop.
    Campo("ID_TIPO_CODBAR").SetAsFloat(5001);
    EXPECT_EQ(Texto("FINALIDADE_DOC"), "3");
    EscolheListada(form->cmbBanrisulModalidade, "Crédito em Conta Corrente");
    EXPECT_TRUE(Campo("ID_TIPO_CODBAR").IsNull()) << "a slip code before a transfer drops the bar-code type";
    EscolheListada(form->cmbBanrisulModalidade, "Transferências via PIX");
    EXPECT_EQ(Texto("CODIGO_COMPENSACAO"), "009");
    EXPECT_TRUE(form->pnlBanrisulPix->Enabled());
    EscolheListada(form->cmbBanrisulModalidade, "Tributo - DARF Normal");
    EXPECT_TRUE(GrupoVisivel(Aba(41), G::Referencia));
    // The length follows the tax: a DARF takes eight characters, and the GPS further down,
    // captioned MMAAAA, takes six.
    EXPECT_EQ(Aba(41).Exercicio->MaxLength(), 8);
    EscolheListada(form->cmbBanrisulModalidade, "Tributo - GPS (Guia da Previdência Social)");
    EXPECT_FALSE(GrupoVisivel(Aba(41), G::Referencia));
    EXPECT_EQ(Aba(41).LabelExercicio->Caption(), "Exercício (MMAAAA)");
    EXPECT_EQ(Aba(41).Exercicio->MaxLength(), 6);
  });
  // The warning is registered before the second row is opened, because it appears while the steps
  // run.
  ui.ExpectMessage("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"")
      .WithCaption(".:: Opção Não Disponível ::.");
  Novo(41, [&](TForm&) {
    EscolheListada(form->cmbBanrisulModalidade, "Crédito em Conta Corrente");
    // With a current-account credit the PIX chamber is refused. The key typed here shows that the
    // refusal also clears the Pix data, not merely the chamber.
    Campo("CHAVE_PIX").SetAsString("x");
    UserInput::ChooseItem(*form->rgpBanrisulCamaraCompensacao, "PIX");
    EXPECT_TRUE(Campo("CHAVE_PIX").IsNull());
  });
  Novo(422, [&](TForm&) {
    EscolheListada(form->cmbSafraModalidade, "Cheque Administrativo");
    // A cheque passes through no clearing chamber, so the panel is hidden; the DOC item then
    // selects the first chamber by index 0.
    EXPECT_FALSE(form->pnlSafraCamaraCompensacao->Visible());
    EXPECT_EQ(Aba(422).Pagina[static_cast<size_t>(TPagina::Credito)]->Caption(), "Cheque Administrativo");
    EscolheListada(form->cmbSafraModalidade, "DOC");
    EXPECT_EQ(form->rgpSafraCamaraCompensacao->ItemIndex(), 0);
    EXPECT_EQ(Texto("TIPO_DOCUMENTO"), "OUT");
  });
  Novo(756, [&](TForm&) {
    EscolheListada(form->DBLkC_ModalidadeSicoob, "TED - Outra Titularidade");
    EXPECT_EQ(Texto("CODIGO_COMPENSACAO"), "018");
    EXPECT_EQ(Texto("INDICATIVO_FORMA_PAGAMENTO"), "01");
    EscolheListada(form->DBLkC_ModalidadeSicoob, "Pagamento de Contas e Tributos com Código de Barras");
    // Sets up a guide with no contributor type, then calls the check box's handler directly with a
    // null sender. The handler must refill the type with 2.
    Campo("PAGAMENTO_FGTS").SetAsString("1");
    Campo("TIPO_CONTRIBUINTE").Clear();
    form->CkBPgtoFGTSSicoobPropertiesChange(nullptr);
    EXPECT_EQ(Texto("TIPO_CONTRIBUINTE"), "2");
  });
}

// A new row whose title pays a favoured party takes the payee and account from it.
TEST_F(ConfiguracaoTest, AFavouredPartyGivesANewRowItsPayeeAndAccount) {
  server.exec("UPDATE norva_fin.titulo_pagar SET codigo_favorecido = 40002 WHERE sequencial_titulo_pagar = 40001");
  detalhe->Abre(40001);
  // The favoured party's details are put into the open title dataset by hand, which requires edit
  // mode; the new row copies them from that dataset.
  detalhe->Q_TituloPagar.Edit();
  detalhe->Q_TituloPagar.FieldByName("RAZAO_FAVORECIDO").SetAsString("EMBALAGENS PLANALTO");
  detalhe->Q_TituloPagar.FieldByName("CGC_FAVORECIDO").SetAsString("11209347000165");
  detalhe->Q_TituloPagar.FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").SetAsString("J");
  detalhe->Q_TituloPagar.FieldByName("CODIGO_BANCO_FAVORECIDO_CCE").SetAsString("341");
  detalhe->Q_TituloPagar.FieldByName("CONTA_FAVORECIDO_CCE").SetAsString("55002");
  detalhe->bancoNovo = 1;
  // Novo is not used because it types the bank and moves the focus before its steps run. Here the
  // fields are read as the row opens, so the values come from the title alone.
  ui.OnForm(kNome).Do([&](TForm& f) {
    EXPECT_EQ(Texto("RAZAO_SOCIAL_FAVORECIDO"), "EMBALAGENS PLANALTO");
    EXPECT_EQ(Texto("CNPJ_CPF_FAVORECIDO"), "11209347000165");
    EXPECT_EQ(Texto("TIPO_PESSOA_FAVORECIDO"), "J");
    EXPECT_EQ(Texto("CODIGO_BANCO_FORNECEDOR"), "341");
    EXPECT_EQ(Texto("CONTA_CORRENTE_FORNECEDOR"), "55002");
    static_cast<Form&>(f).MainTable->Cancel();
    f.Close();
  });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
}

}  // namespace
