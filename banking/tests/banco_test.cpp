// The bank register opened from the modality form's "Cadastrar Bancos": a new bank's defaults
// and stored remittance number, the code's lookup, the identity lock of a homologated bank and
// the ISPB keys.
#include "banking/tests/modalidade_fixture.h"

#include "banking/U_Banco.h"
#include "platform/ui/user_input.h"

namespace {

class BancoTest : public ModalidadeDbTest {
protected:
  std::string Banco(const std::string& colunas, int codigo) {
    return server.scalar("SELECT concat_ws('|', " + colunas +
                         ") FROM norva_fin.banco WHERE codigo_banco = " + std::to_string(codigo));
  }
  // Opens the list from the modality form's button and runs the steps on it.
  void PelaModalidade(const std::function<void(TForm&)>& passos) {
    NovaLinha(40001, 0);
    ui.OnForm("F_Titulo_Pagar_Detalhe_Modalidade").Click("SpeedButton7").Do([&](TForm& f) {
      static_cast<TF_Titulo_Pagar_Detalhe_Modalidade&>(f).MainTable->Cancel();
      f.Close();
    });
    ui.OnForm("F_Banco").Do(passos).Click("B_Sair");
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  }
};

TEST_F(BancoTest, ANewBankTakesItsDefaultsAndStoresTheFirstRemittanceNumber) {
  ui.OnForm("F_Banco_Detalhe")
      .Type("DBEdit1", "748")
      .Type("DBEdit2", "SICREDI")
      .Do([&](TForm&) { F_Banco->Q_Banco.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR").SetAsFloat(0); })
      .Type("edtRemessa", "C:\\PAGFOR\\ENVIO")
      .Focus("edtRetorno")
      .Click("B_Grava");
  PelaModalidade([&](TForm&) { UserInput::Click(*F_Banco->B_Novo); });
  EXPECT_EQ(Banco("nome, banco_correspondente, tipo_numeracao_boleto, numero_documento_boleto, leiaute_pagfor,"
                  " numero_inicial_remessa_pagfor, ano_quantidade_casas, '[' || descricao_vencimento || ']',"
                  " remessa_pagamento_eletronico, coluna_valor_cheque2, coluna_ano_cheque3, impressao_oitavos,"
                  " coalesce(linha_vencimento::text, 'vazio')",
                  748),
            "SICREDI|0|B|T|CNAB 240|1|4|[BOM PARA ]|c:\\pagfor\\envio|0|0|0|vazio");
}

TEST_F(BancoTest, TheCodeBringsTheStoredBankAndAHomologatedBankIsLocked) {
  server.exec(
      "UPDATE norva_fin.banco SET home_page = 'www.bb.com.br' WHERE codigo_banco = 1;"
      "INSERT INTO norva_fin.agencia (codigo_banco, codigo_agencia, sequencial_agencia) VALUES (237, '9', 5101);"
      "INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, sequencial_agencia)"
      " VALUES (5101, 237, 5101);"
      "INSERT INTO norva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca)"
      " SELECT 5101, '1'");
  ComponentPtr<TF_Banco> lista = MakeComponent<TF_Banco>(nullptr);
  ASSERT_TRUE(lista->Q_Banco.Locate("CODIGO_BANCO", Variant(237.0)));
  ui.OnForm("F_Banco_Detalhe").Do([&](TForm& f) {
    EXPECT_TRUE(lista->F_Banco_Detalhe->DBEdit1->ReadOnly());
    EXPECT_FALSE(lista->F_Banco_Detalhe->DBCheckBox1->Enabled());
    EXPECT_FALSE(lista->F_Banco_Detalhe->DBEdit3->ReadOnly());
    lista->Q_Banco.Cancel();
    f.Close();
  });
  lista->F_Banco_Detalhe->AlteraRegistro(lista->Q_Banco);
  ASSERT_TRUE(lista->Q_Banco.Locate("CODIGO_BANCO", Variant(341.0)));
  ui.OnForm("F_Banco_Detalhe")
      .Do([&](TForm&) { EXPECT_FALSE(lista->F_Banco_Detalhe->DBEdit1->ReadOnly()); })
      .Type("DBEdit1", "1")
      .Focus("DBEdit3")
      .Do([&](TForm&) {
        EXPECT_EQ(lista->Q_Banco.FieldByName("NOME").AsString(), "BANCO DO BRASIL S.A.");
        EXPECT_EQ(lista->Q_Banco.FieldByName("HOME_PAGE").AsString(), "www.bb.com.br");
      })
      .Type("DBEdit1", "999")
      .Focus("DBEdit3")
      .Do([&](TForm& f) {
        EXPECT_EQ(lista->Q_Banco.FieldByName("NOME").AsString(), "");
        UserInput::Type(*lista->F_Banco_Detalhe->edtCodigoISPB, "12a345678901");
        EXPECT_EQ(lista->F_Banco_Detalhe->edtCodigoISPB->Text(), "12345678");
        lista->Q_Banco.Cancel();
        f.Close();
      });
  lista->F_Banco_Detalhe->AlteraRegistro(lista->Q_Banco);
}

}  // namespace
