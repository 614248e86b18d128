// The payment receipts from the list's receipt button: the selection check, the layout by
// the installation's setting, the payment-date prompt, the phrase of the payment history,
// the amounts in words, and the stop when there is no payment.
#include "payables/U_Titulo_Pagar.h"
#include "payables/tests/titulo_pagar_fixture.h"

#include "framework/C_Preview.h"
#include "platform/base/datetime.h"
#include "platform/ui/user_input.h"

namespace {

// Prints payment receipts through the real list and preview and checks their text. The fixture
// stores a title paid in two parts and one never paid; a test picks the layout in the
// configuration, selects rows and clicks the receipt button, and the preview's pages come back as
// one string. Modal forms are scripted before the click that opens them, from inside the script of
// the list that is already showing. Tests that expect no preview drive the list themselves instead
// of using the helper.
class RecibosTest : public TituloPagarDbTest {
protected:
  RecibosTest() {
    Funcionario("1");
    // Title 1 of supplier 10: 1000.00 paid 600.00 by movement on 10/03/2024 and 400.00 by
    // invoice on 20/03/2024, settled then. Title 2 of supplier 11: open, never paid.
    server.exec(R"SQL(
      UPDATE norva.config_norva SET recibo_titulo_pagar = 1;
      UPDATE norva_fis.empresa SET cidade = 'GOIÂNIA', cgc = '03487152000159', inscricao_estadual = '104821137';
      UPDATE norva_mat.fornecedor SET endereco = 'RUA 7, 45', cidade = 'RIO VERDE', uf = 'GO', cgc = '07621438000136',
             tipo_pessoa = 'J' WHERE codigo_fornecedor = 10;
      INSERT INTO norva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO');
      INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_banco) VALUES (1, 237);
      INSERT INTO norva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES (1, 'PAGAMENTO', 1, 'B');
      INSERT INTO norva_fin.movimento_bancario (sequencial_movimento, sequencial_conta_corrente, codigo_especie_movimento,
             documento) VALUES (1, 1, 'TED', '777');
    )SQL");
    Titulo(1, "NF-1", -30, "-20", 1000);
    Titulo(2, "NF-2", 10, nullptr, 500);
    // The settlement date equals the day of the second payment, 400.00, the one layout C words as
    // final; the 600.00 ten days earlier is worded as partial.
    server.exec(R"SQL(
      UPDATE norva_fin.titulo_pagar SET data_baixa = '2024-03-20', observacao = 'GADO DE CORTE' WHERE sequencial_titulo_pagar = 1;
      UPDATE norva_fin.titulo_pagar SET codigo_fornecedor = 11 WHERE sequencial_titulo_pagar = 2;
      INSERT INTO norva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento,
             codigo_tipo_baixa, data_pagamento, valor) VALUES (1, 1, 1, 1, '2024-03-10', 600);
      INSERT INTO norva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, numero_fatura,
             codigo_tipo_baixa, data_pagamento, valor) VALUES (1, 1, 'FAT-9', 1, '2024-03-20', 400);
    )SQL");
    lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
  }
  // An empty name stores NULL, not an empty string. The list already exists when the tests call
  // this, so the setting has to be read after the list is created.
  void Layout(const std::string& layout) {
    server.exec("UPDATE norva.config_norva SET imprime_recibo_pagar = " +
                (layout.empty() ? "NULL" : "'" + layout + "'"));
  }
  // Selects the titles, clicks the receipt button with `antes` scripted, and returns the
  // preview's pages ("" when none showed).
  std::string Recibo(std::vector<double> chaves, std::function<void()> antes = {}) {
    std::string texto;
    // The outer script runs while ShowModal holds the list open. By the time ShowModal returns,
    // `texto` has been filled, or is still empty if no preview came.
    ui.OnForm("F_Titulo_Pagar")
        .Do([&](TForm&) {
          EXPECT_TRUE(lista->B_Recibo->Visible());
          TQuery& q = lista->Q_TituloPagar;
          // Each title is made current and then marked, so the last key given is both current and
          // selected, as the receipt button requires.
          for (double chave : chaves) {
            EXPECT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(chave)));
            lista->DBGrid1->SetCurrentRowSelected(true);
          }
          // `antes` runs ahead of the preview's script because the date prompt opens before the
          // preview.
          if (antes) antes();
          ui.OnForm("F_Preview")
              .Do([&](TForm& f) {
                // The form feed after each page lets a test count pages by counting "\f". The
                // reference cast throws if the form is not a TF_Preview.
                for (const TDocPage& pagina : dynamic_cast<TF_Preview&>(f).Documento().Pages)
                  texto += PageText(pagina) + "\f";
              })
              .Close();
          UserInput::Click(*lista->B_Recibo);
          ui.Verify();
        })
        .Close();
    lista->ShowModal();
    return texto;
  }
  // The search resumes one character after a hit, so overlapping matches count too.
  static int Conta(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
  }

  ComponentPtr<TF_Titulo_Pagar> lista;
};

TEST_F(RecibosTest, WithoutALayoutEachSelectedTitleGetsItsOwnReceiptPage) {
  Layout("");
  // Title 2 has no payment and still gets its page: without a layout the receipt states the
  // title's own value, 1000 and 500.
  const std::string texto = Recibo({1, 2});
  EXPECT_EQ(Conta(texto, "R E C I B O"), 2);
  EXPECT_EQ(Conta(texto, "\f"), 2) << "one page per title";
  EXPECT_NE(texto.find("(mil reais)"), std::string::npos) << texto;
  EXPECT_NE(texto.find("(quinhentos reais)"), std::string::npos);
  EXPECT_NE(texto.find("Recebemos de EMPRESA 1"), std::string::npos);
  EXPECT_NE(texto.find("07.621.438/0001-36"), std::string::npos);
}

TEST_F(RecibosTest, LayoutBGivesThePayeeTwoCopiesOfWhatWasPaid) {
  Layout("LAYOUT_B");
  const std::string texto = Recibo({1});
  EXPECT_EQ(Conta(texto, "  Recibo"), 2);
  EXPECT_NE(texto.find("1ª Via"), std::string::npos);
  EXPECT_NE(texto.find("2ª Via"), std::string::npos);
  // The amount appears twice on each of the two copies; the payments of 600.00 and 400.00 together
  // make 1.000,00.
  EXPECT_EQ(Conta(texto, "1.000,00"), 4) << texto;
  EXPECT_EQ(Conta(texto, "(mil reais)"), 2);
  EXPECT_NE(texto.find("referente ao pagamento do(s):"), std::string::npos);
  EXPECT_NE(texto.find("NF-1"), std::string::npos);
  EXPECT_NE(texto.find("RIO VERDE"), std::string::npos);
  EXPECT_EQ(texto.find("Vencimento(s):"), std::string::npos);

  // The same list is shown a second time and follows the new layout, which prints the due dates
  // once per copy.
  Layout("LAYOUT_E");
  EXPECT_EQ(Conta(Recibo({1}), "Vencimento(s):"), 2);
}

TEST_F(RecibosTest, LayoutCAsksTheDateAndPhrasesThePaymentsOfThatDay) {
  Layout("LAYOUT_C");
  struct Caso {
    const char* data;  // "" = the date proposed
    const char* frase;
    const char* valor;
    const char* linha;
  };
  // The first case keeps the proposed 20/03/2024 and prints the 400,00 invoice payment; the second
  // types 10/03/2024 and prints the 600,00 bank movement with its bank.
  for (const Caso& c : {Caso{"", "referente ao pagamento final do(s):", "400,00", "PAGAMENTO Nº FAT-9 do Banco"},
                        Caso{"10/03/2024", "referente ao pagamento parcial do(s):", "600,00",
                             "PAGAMENTO Nº 777 do Banco 237 - BRADESCO"}}) {
    // A new list for each case starts without the previous case's selection.
    lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    const std::string texto = Recibo({1}, [&] {
      ui.OnForm("F_Titulo_Pagar_DataPagamento")
          .Do([&](TForm&) { EXPECT_EQ(F_Titulo_Pagar_DataPagamento->data_pagamento->Text(), "20/03/2024"); })
          .Type("data_pagamento", *c.data ? c.data : "20/03/2024")
          .Click("B_OK");
    });
    EXPECT_EQ(Conta(texto, c.frase), 2) << texto;
    EXPECT_NE(texto.find(c.valor), std::string::npos) << c.data;
    EXPECT_NE(texto.find(c.linha), std::string::npos) << texto;
    EXPECT_NE(texto.find("Através das formas de pagamento:"), std::string::npos);
    EXPECT_NE(texto.find("GADO DE CORTE"), std::string::npos) << "the observation of the title";
  }
}

TEST_F(RecibosTest, TheDatePromptRefusesAnEmptyDateAndCancelPrintsNothing) {
  Layout("LAYOUT_D");
  ui.OnForm("F_Titulo_Pagar")
      .Do([&](TForm&) {
        ASSERT_TRUE(lista->Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(1.0)));
        lista->DBGrid1->SetCurrentRowSelected(true);
        // The prompt stays open after the refusal and puts the focus back on the date, so the same
        // script can go on to cancel it.
        ui.OnForm("F_Titulo_Pagar_DataPagamento")
            .Type("data_pagamento", "")
            .Click("B_OK")
            .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl(), F_Titulo_Pagar_DataPagamento->data_pagamento); })
            .Click("B_Cancela");
        // Queued before the click, because the click returns only after the prompt has closed.
        ui.ExpectMessage("Informe uma data válida !");
        UserInput::Click(*lista->B_Recibo);  // no preview follows
      })
      .Close();
  lista->ShowModal();
}

TEST_F(RecibosTest, ReceiptsNeedASelectedCurrentRowAndAPayment) {
  Layout("LAYOUT_B");
  ui.OnForm("F_Titulo_Pagar")
      .Do([&](TForm&) {
        TQuery& q = lista->Q_TituloPagar;
        ui.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) Título(s) !");
        UserInput::Click(*lista->B_Recibo);
        ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(1.0)));
        lista->DBGrid1->SetCurrentRowSelected(true);
        // Title 1 stays selected while the unselected title 2 becomes current, and the button
        // refuses: a selection elsewhere in the grid is not enough.
        ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(2.0)));
        ui.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) Título(s) !");
        UserInput::Click(*lista->B_Recibo);
        // Now title 2 is the selected current row, so the selection check passes and the check for
        // a payment is reached.
        lista->DBGrid1->ClearSelectedRows();
        lista->DBGrid1->SetCurrentRowSelected(true);
        ui.ExpectMessage("Não existe pagamento para o título NF-2!");
        UserInput::Click(*lista->B_Recibo);
      })
      .Close();
  lista->ShowModal();
}

TEST_F(RecibosTest, LayoutFListsEveryPaymentAndClosesBySettlement) {
  Layout("LAYOUT_F");
  const std::string texto = Recibo({1});
  // Two payments on each of two copies make four lines, while the settlement sentence appears once
  // per copy.
  EXPECT_EQ(Conta(texto, "Tipo: PAGAMENTO"), 4) << texto;
  EXPECT_NE(texto.find("Documento: (TED) 777"), std::string::npos);
  EXPECT_NE(texto.find("Data: 20/03/2024 Valor : 400,00"), std::string::npos);
  EXPECT_EQ(Conta(texto, "dando ampla, geral e irrevogável quitação"), 2);
  EXPECT_NE(texto.find("03.487.152/0001-59"), std::string::npos);
  // The state registration 104821137 is printed with its mask as 10.482.113-7.
  EXPECT_NE(texto.find("10.482.113-7"), std::string::npos);
}

}  // namespace
