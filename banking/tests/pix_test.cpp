// PIX keys typed as a clerk types them: the telephone prefix, the digits-only types, the exit
// checks and upper-casing, the lengths each type sets, Itaú's emptied key and Banrisul's lock.
#include "banking/tests/modalidade_fixture.h"

#include "platform/ui/keys.h"
#include "platform/ui/user_input.h"

#include <functional>

namespace {

using Form = TF_Titulo_Pagar_Detalhe_Modalidade;
const char* const kNome = "F_Titulo_Pagar_Detalhe_Modalidade";

class PixTest : public ModalidadeDbTest {
protected:
  // A new Itaú PIX transfer row with the page shown, then the steps.
  void NaPaginaPix(const std::function<void(TForm&)>& passos) {
    // The row starts with bank 341 and the script types it again and leaves the field, which
    // brings up that bank's tab; choosing the launch form then shows the PIX page. The key is
    // emptied before the steps, and the row is cancelled after them, so no case sees another's
    // key.
    NovaLinha(40001, 341);
    ui.OnForm(kNome)
        .Type("DBEdit2", "341")
        .Focus("DBEdit1")
        .Choose("dbFormaLancamentoItau", "PIX TRANSFERÊNCIA")
        .Do([&](TForm& f) {
          Campo("CHAVE_PIX").SetAsString("");
          passos(f);
          static_cast<Form&>(f).MainTable->Cancel();
          f.Close();
        });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  }
  TDBMemo& Chave() { return *form->PaginasPix[0].Chave; }
  // Chosen as a clerk would choose it, so that the handler which sets the length and empties the
  // key runs.
  void Tipo(const char* item) { UserInput::ChooseItem(*form->PaginasPix[0].TipoChave, item); }
  // Types into the key field key by key and leaves it.
  void Digita(TForm& f, const std::string& texto) {
    // Empties the field first; with an empty text that is all Digita does. The characters then go
    // in one by one, because the telephone prefix and the digit filter act on single keystrokes.
    UserInput::Type(Chave(), "");
    for (char c : texto)
      if (c == '\b')
        UserInput::PressKey(f, 8, {}, U'\b');
      else
        UserInput::PressKey(f, 0, {}, static_cast<unsigned char>(c));
  }
  // Leaving the field sets off the exit checks and the upper-casing.
  void Sai() { UserInput::Focus(*form->DBEdit1); }
};

TEST_F(PixTest, KeystrokesFollowTheKeyType) {
  struct Caso {
    const char* Tipo;
    std::string Teclas;  // '\b' = backspace
    const char* Espera;
  };
  // The telephone prefix arrives with the second key, whatever that key is: "1" stays "1", "11"
  // becomes "+5511", a backspace leaves "+55", and a letter is dropped but still brings "+551". In
  // the document number the letter is dropped too, which leaves the 11 digits the exit check
  // wants.
  const Caso casos[] = {
      {"Telefone", "1", "1"},        {"Telefone", "11", "+5511"},
      {"Telefone", "119", "+55119"}, {"Telefone", "11987654321", "+5511987654321"},
      {"Telefone", "1\b", "+55"},    {"Telefone", "1a", "+551"},
      {"Telefone", "+11", "+5511"},  {"CPF/CNPJ", "123a45678901", "12345678901"},
      {"E-mail", "a@b", "A@B"},      {"Chave Aleatória", "abc-1", "ABC-1"},
  };
  for (const Caso& c : casos) {
    NaPaginaPix([&](TForm& f) {
      Tipo(c.Tipo);
      Digita(f, c.Teclas);
      Sai();
      EXPECT_EQ(Campo("CHAVE_PIX").AsString(), c.Espera) << c.Tipo << " " << c.Teclas;
    });
  }
}

TEST_F(PixTest, LeavingTheKeyChecksEmailAndDocumentLengthsOnly) {
  // Two refusals are queued for the whole script, the e-mail without "@" and the document of 12
  // digits. The empty key and the 11 digits typed in between and after have to pass without a
  // message.
  ui.ExpectMessage("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.").OfType(mtError);
  ui.ExpectMessage("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.").OfType(mtError);
  NaPaginaPix([&](TForm& f) {
    Tipo("E-mail");
    Digita(f, "financeiro");
    Sai();
    // After a refusal the focus is back in the key field, so the clerk can correct it there.
    EXPECT_EQ(f.ActiveControl(), &Chave());
    EXPECT_EQ(Chave().Text(), "financeiro") << "not upper-cased when refused";
    Digita(f, "");
    Sai();
    EXPECT_EQ(f.ActiveControl(), form->DBEdit1) << "an empty key passes";
    Tipo("CPF/CNPJ");
    Digita(f, "123456789012");
    Sai();
    EXPECT_EQ(f.ActiveControl(), &Chave());
    Digita(f, "12345678901");
    Sai();
    EXPECT_EQ(Campo("CHAVE_PIX").AsString(), "12345678901");
  });
}

TEST_F(PixTest, TheTypeSetsTheLengthAndItauEmptiesTheKey) {
  NaPaginaPix([&](TForm& f) {
    // The telephone limit of 14 is just enough for the prefix and a mobile number:
    // "+5511987654321" has 14 characters.
    const std::pair<const char*, int> tamanhos[] = {
        {"Telefone", 14}, {"E-mail", 77}, {"CPF/CNPJ", 14}, {"Chave Aleatória", 40}};
    for (const auto& [tipo, tamanho] : tamanhos) {
      Tipo(tipo);
      EXPECT_EQ(Chave().MaxLength(), tamanho) << tipo;
    }
    // The loop ended on the random key, whose limit is 40, so the last of these 41 letters is lost
    // and the rest is upper-cased on leaving.
    Digita(f, std::string(41, 'a'));
    Sai();
    EXPECT_EQ(Campo("CHAVE_PIX").AsString(), std::string(40, 'A'));
    Tipo("E-mail");
    EXPECT_EQ(Campo("CHAVE_PIX").AsString(), "") << "Itaú empties the key";
  });
}

TEST_F(PixTest, BanrisulLocksTheSupplierAccountForARealKey) {
  NovaLinha(40001, 41);
  ui.OnForm(kNome).Type("DBEdit2", "41").Focus("DBEdit1").Do([&](TForm& f) {
    // The launch form is chosen first, so that the key type is set on a PIX modality.
    ASSERT_TRUE(form->cmbBanrisulModalidade->ChooseItem("Transferências via PIX"));
    auto* conta = static_cast<TDBEdit*>(form->FindComponent("edtCONTA_CORRENTE_FORNECEDORBanrisul"));
    ASSERT_NE(conta, nullptr);
    UserInput::ChooseItem(*form->ckb_Banrisul_tipo_chave_pix, "Telefone");
    EXPECT_TRUE(conta->ReadOnly());
    UserInput::ChooseItem(*form->ckb_Banrisul_tipo_chave_pix, "Dados Bancários");
    EXPECT_FALSE(conta->ReadOnly());
    // Written to the row before the type changes, to show that here the change leaves the key
    // alone, unlike the bank 341 page in the test above.
    Campo("CHAVE_PIX").SetAsString("x@y");
    UserInput::ChooseItem(*form->ckb_Banrisul_tipo_chave_pix, "E-mail");
    EXPECT_EQ(Campo("CHAVE_PIX").AsString(), "x@y") << "Banrisul keeps the key";
    static_cast<Form&>(f).MainTable->Cancel();
    f.Close();
  });
  form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
}

}  // namespace
