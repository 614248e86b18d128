// The cheque dialogs of the bank register: each button opens its own dialog on its element's
// line and column, a number typed just before leaving reaches the bank row, and the year and
// due-date dialogs keep their extra field.
#include "banking/tests/modalidade_fixture.h"

#include "banking/U_Banco.h"
#include "banking/U_Detalhe_Banco_Cheque_Ano.h"
#include "platform/ui/user_input.h"

namespace {

class BancoChequeTest : public ModalidadeDbTest {
protected:
  BancoChequeTest() {
    lista = MakeComponent<TF_Banco>(nullptr);
    EXPECT_TRUE(lista->Q_Banco.Locate("CODIGO_BANCO", Variant(237.0)));
  }
  std::string Banco(const std::string& colunas) {
    return server.scalar("SELECT concat_ws('|', " + colunas + ") FROM norva_fin.banco WHERE codigo_banco = 237");
  }
  ComponentPtr<TF_Banco> lista;
};

TEST_F(BancoChequeTest, EachButtonOpensTheDialogOfItsElement) {
  struct Caso {
    const char* botao;
    const char* dialogo;
    const char* caption;
    const char* linha;
    const char* coluna;
  };
  const Caso casos[] = {
      {"B_Valor", "F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "LINHA_VALOR", "COLUNA_VALOR"},
      {"B_Extenso", "F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1"},
      {"B_Extenso2", "F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "LINHA_EXTENSO2",
       "COLUNA_EXTENSO2"},
      {"B_Nominal", "F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "LINHA_NOMINAL", "COLUNA_NOMINAL"},
      {"B_Data", "F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "LINHA_DATA", "COLUNA_DATA"},
      {"B_Ano", "F_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO"},
      {"B_Vencimento", "F_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "LINHA_VENCIMENTO",
       "COLUNA_VENCIMENTO"},
  };
  auto& detalhe = ui.OnForm("F_Banco_Detalhe").SelectTab("PageControl1", "TabCheque");
  for (const Caso& c : casos) {
    detalhe.Click(c.botao);
    ui.OnForm(c.dialogo)
        .Do([&](TForm& f) {
          auto& d = static_cast<TF_Detalhe_Banco_Cheque&>(f);
          EXPECT_EQ(d.Caption(), c.caption);
          EXPECT_EQ(d.ActiveControl(), d.edtLinha) << c.dialogo;
          EXPECT_EQ(d.edtLinha->DataField() + "/" + d.edtColuna->DataField(), std::string(c.linha) + "/" + c.coluna);
          EXPECT_EQ(d.edtLinha->DataSource(), &lista->DS_Banco);
        })
        .Click("B_Sair");
  }
  detalhe.Do([&](TForm& f) {
    EXPECT_EQ(f.FindComponent("F_Detalhe_Banco_Cheque_Ano"), nullptr) << "each dialog is released";
    lista->Q_Banco.Cancel();
    f.Close();
  });
  lista->F_Banco_Detalhe->AlteraRegistro(lista->Q_Banco);
}

TEST_F(BancoChequeTest, TheTypedPositionsReachTheBankRowAndAreStored) {
  ui.OnForm("F_Banco_Detalhe")
      .SelectTab("PageControl1", "TabCheque")
      .Click("B_Ano")
      .Click("B_Vencimento")
      .Click("B_Grava");
  ui.OnForm("F_Detalhe_Banco_Cheque_Ano")
      .Type("edtLinha", "1x2")
      .Do([](TForm& f) {
        auto& d = static_cast<TF_Detalhe_Banco_Cheque_Ano&>(f);
        EXPECT_EQ(d.cmbQuantidadeCasas->ListItems(), (std::vector<std::string>{"4 - AAAA", "2 - AA"}));
        EXPECT_TRUE(d.cmbQuantidadeCasas->ChooseItem("2 - AA"));
      })
      .Type("edtColuna", "40")
      .Click("B_Sair");
  ui.OnForm("F_Detalhe_Banco_Cheque_Vencimento")
      .Type("edtDescricao", "PARA O DIA ")
      .Type("edtColuna", "7")
      .Click("B_Sair");
  lista->F_Banco_Detalhe->AlteraRegistro(lista->Q_Banco);
  EXPECT_EQ(Banco("linha_ano, coluna_ano, ano_quantidade_casas, coluna_vencimento, '[' || descricao_vencimento || ']'"),
            "12|40|2|7|[PARA O DIA ]");
}

}  // namespace
