// The range check of an account's nosso números: when it warns, with what text, and its result.
#include "banking/nosso_numero.h"

#include "banking/U_MensagemNossoNumero.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

namespace {

// Works on one account, 51 of bank 1, whose range ends at 1000. Faixa sets the numbers that a case
// needs, Verifica runs the check when the notice is expected, and cases without a notice call the
// check directly.
class NossoNumeroTest : public testing::Test {
protected:
  NossoNumeroTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    server.exec(
        "INSERT INTO norva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL S.A.');"
        "INSERT INTO norva_fin.agencia (codigo_banco, codigo_agencia) VALUES (1, '3381');"
        "INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco,"
        " codigo_agencia, numero_conta, digito_conta, nome, nosso_numero_fim, flag_mensagem)"
        " VALUES (51, 1, 1, '3381', '12345', '6', 'COBRANÇA', 1000, 1)");
  }
  // The arguments are pasted in as SQL, so a text brings its own quotes ("'B'") and "NULL" means
  // null. The number goes to the bank and to the account alike, so it is the same whichever of the
  // two the numbering type selects.
  void Faixa(const char* tipo, const char* numero, const char* distancia, int aviso) {
    server.exec(std::string("UPDATE norva_fin.banco SET tipo_numeracao_boleto = ") + tipo +
                ", numero_boleto = " + numero + "; UPDATE norva_fin.conta_corrente SET numero_boleto = " + numero +
                ", quantidade_resta_msg = " + distancia + ", flag_mensagem = " + std::to_string(aviso));
  }
  // Runs the check, which shows the notice; its text lands in `mensagem`.
  bool Verifica() {
    mensagem.clear();
    // The script has to be queued before the check, because the notice is shown and closed inside
    // the call. The caption is copied while the form is open.
    ui.OnForm("F_MensagemNossoNumero")
        .Do([&](TForm&) {
          mensagem = F_MensagemNossoNumero->lblMensagem->Caption();
          EXPECT_EQ(F_MensagemNossoNumero->Caption(), "Limite da Faixa de Nosso Número atingido ...");
        })
        .Click("B_Sair");
    return VerificaFaixaNossoNumero(Variant(1.0), Variant(51.0));
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  std::string mensagem;
};

TEST_F(NossoNumeroTest, TheEndOfTheRangeAndTheEarlyWarning) {
  const std::string fim = "\r\rEntre em contato com o Banco BANCO DO BRASIL S.A., para obter uma nova faixa.";
  // The notice shows the next number: 999 gives 1000, which reaches the limit but still returns
  // false. From 1000 it gives 1001, past the limit, and the result is true, with the notice shown
  // even though the switch is 0.
  Faixa("'B'", "999", "0", 1);
  EXPECT_FALSE(Verifica());
  EXPECT_EQ(mensagem, "A faixa de nosso-número acabou!\rNosso-Número: \r Atual  -> 1000\r Limite -> 1000" + fim);
  Faixa("'B'", "1000", "0", 0);
  EXPECT_TRUE(Verifica());
  EXPECT_NE(mensagem.find(" Atual  -> 1001"), std::string::npos);
  // From 990 there are 10 numbers left to 1000, so a distance of 10 brings the early warning; the
  // next test shows that 9 does not.
  Faixa("'C'", "990", "10", 1);
  EXPECT_FALSE(Verifica());
  EXPECT_EQ(mensagem,
            "A faixa de nosso-número atual da conta corrente 12345-6(COBRANÇA) está acabando!!\r"
            "Nosso-Número: \r Atual  -> 991\r Limite -> 1000" +
                fim);
}

TEST_F(NossoNumeroTest, NoWarningBeforeTheDistanceWithoutTheSwitchOrWithoutARange) {
  // One reason for silence per case: the distance not yet reached, the switch off, and a number of
  // 0.
  const std::tuple<const char*, const char*, int> casos[] = {{"990", "9", 1}, {"990", "10", 0}, {"0", "0", 1}};
  for (const auto& [numero, distancia, aviso] : casos) {
    Faixa("NULL", numero, distancia, aviso);
    EXPECT_FALSE(VerificaFaixaNossoNumero(Variant(1.0), Variant(51.0))) << numero << " " << distancia;
  }
  // Without an end the range has no limit to compare with, so even 5000 gives no notice.
  server.exec("UPDATE norva_fin.conta_corrente SET nosso_numero_fim = NULL, numero_boleto = 5000");
  EXPECT_FALSE(VerificaFaixaNossoNumero(Variant(1.0), Variant(51.0)));
  EXPECT_FALSE(VerificaFaixaNossoNumero(Variant(2.0), Variant(51.0))) << "no row";
}

}  // namespace

namespace {

// Banco do Brasil's numbers have 17 digits: no digit is lost on the way.
TEST_F(NossoNumeroTest, SeventeenDigitNumbersKeepEveryDigit) {
  // A double holds whole numbers exactly up to 2^53, about 9.0e15. Near 2.95e16 its steps are 4
  // wide, so 29547120000012345 would turn into 29547120000012344 if it passed through one.
  server.exec("UPDATE norva_fin.conta_corrente SET nosso_numero_fim = 29547120000012345");
  Faixa("'B'", "29547120000012344", "0", 1);
  EXPECT_FALSE(Verifica());
  EXPECT_NE(mensagem.find(" Atual  -> 29547120000012345\r Limite -> 29547120000012345"), std::string::npos) << mensagem;
}

}  // namespace
