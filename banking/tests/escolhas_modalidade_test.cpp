// The choices of the payment-modality form as the clerk makes them on a demo title: "Ad&iciona"
// on the title's "Modalidade Pagamento" tab, the paying bank typed, the launch form and then
// the bank's own choices picked with the mouse and left with the keyboard, "&Grava"; the columns are
// then read back from the database.
#include "banking/tests/titulo_demo_fixture.h"

#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/user_input.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using recv::testing::FormScript;
const char* const kNome = "F_Titulo_Pagar_Detalhe_Modalidade";
constexpr int kTitulo = 40006;  // an open demo title without modalities

class EscolhasModalidadeTest : public TituloDemoTest {
protected:
  // A new modality of the title on the paying bank, worked by `passos` and saved.
  void NovaModalidade(int banco, const std::function<void(FormScript&)>& passos) {
    server.exec("DELETE FROM norva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = " +
                std::to_string(kTitulo));
    ui.OnForm("F_Titulo_Pagar_Detalhe").SelectTab("PageControl1", "TabSheet4").Click("SpeedButton1").Close();
    FormScript& f = ui.OnForm(kNome).Type("DBEdit2", std::to_string(banco)).Focus("DBEdit1");
    passos(f);
    f.Click("B_Grava");
    AbreTitulo();
  }
  // The title's modality in row `posicao` of its grid, opened with "&Modifica", worked and saved.
  void AlteraModalidade(int posicao, const std::function<void(FormScript&)>& passos) {
    ui.OnForm("F_Titulo_Pagar_Detalhe")
        .SelectTab("PageControl1", "TabSheet4")
        .ClickRow("DBGrid3", posicao)
        .Click("SpeedButton2")
        .Close();
    FormScript& f = ui.OnForm(kNome);
    passos(f);
    f.Click("B_Grava");
    AbreTitulo();
  }
  void AbreTitulo() {
    ChamaEntrada("TF_Titulo_Pagar", {.ChaveNota = std::to_string(kTitulo), .Tipo = "ALTERA"});
    ui.Verify();
    Application->ProcessMessages();
  }
  // A column of the title's last modality, as text ("" for null).
  std::string Coluna(const std::string& coluna) {
    return server.scalar("SELECT coalesce(" + coluna +
                         "::text, '') FROM norva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = " +
                         std::to_string(kTitulo) + " ORDER BY id_titulo_pagar_modalidade DESC LIMIT 1");
  }
  static TF_Titulo_Pagar_Detalhe_Modalidade& Form(TForm& f) {
    return static_cast<TF_Titulo_Pagar_Detalhe_Modalidade&>(f);
  }
};

// An item of a lookup picked from its list, as the clerk drops it down and clicks.
void EscolheNaLista(FormScript& f, const std::string& lista, const std::string& item) {
  f.Do([=](TForm& form) {
    auto* lookup = dynamic_cast<TDBLookupComboBox*>(form.FindComponent(lista));
    ASSERT_NE(lookup, nullptr) << lista;
    ASSERT_TRUE(UserInput::Focus(*lookup)) << lista;
    EXPECT_TRUE(lookup->ChooseItem(item)) << lista << ": " << item;
  });
}

// Each bank's new choices, picked and left with Shift+Tab, land in their columns. (Tab past the
// page's last control reaches the paying bank, whose exit sets the page up again.)
TEST_F(EscolhasModalidadeTest, EachBanksChoicesAreWrittenToTheirColumns) {
  struct Caso {
    int banco;
    std::string lancamento, item;  // the launch-form chooser and its item
    std::vector<std::pair<std::string, std::string>> listas, grupos;
    std::map<std::string, std::string> colunas;
  };
  const auto listas = [](const std::string& doc, const std::string& comp, const std::string& ted) {
    return std::vector<std::pair<std::string, std::string>>{
        {doc, "Pagamento de Títulos"}, {comp, "Pagamento de Aluguel"}, {ted, "Crédito em Conta"}};
  };
  const std::map<std::string, std::string> daLista{
      {"FINALIDADE_DOC", "3"}, {"COMP_TIPO_SERVICO", "02"}, {"FINALIDADE_TED", "10"}};
  const auto com = [&](std::map<std::string, std::string> mais) {
    mais.insert(daLista.begin(), daLista.end());
    return mais;
  };
  const std::vector<Caso> casos{
      {41,
       "cmbBanrisulModalidade",
       "DOC/TED",
       listas("cmbBanrisulFinalidadeDoc", "cmbBanrisulCompTipoServico", "cmbBanrisulFinalidadeTed"),
       {},
       com({{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_COMPENSACAO", "700"}})},
      {422,
       "cmbSafraModalidade",
       "TED",
       listas("cmbSafraFinalidadeDoc", "cmbSafraCompTipoServico", "cmbSafraFinalidadeTed"),
       {{"rgSafraCodigoOcorrencia", "Desbloqueio"}, {"rgSafraTipoDocumento", "NFF"}},
       com({{"MODALIDADE_PAGAMENTO", "TED"}, {"INDICATIVO_FORMA_PAGAMENTO", "06"}, {"TIPO_DOCUMENTO", "NFF"}})},
      {637,
       "cmbSofisaModalidade",
       "TED - Outra Titularidade",
       listas("cmbSofisaFinalidadeDoc", "cmbSofisaCompTipoServico", "cmbSofisaFinalidadeTed"),
       {{"rgSofisaIndicativoFormaPagamento", "Débito Cartão de Crédito"}},
       com({{"MODALIDADE_PAGAMENTO", "41"}, {"INDICATIVO_FORMA_PAGAMENTO", "03"}, {"CODIGO_COMPENSACAO", "018"}})},
      {756,
       "DBLkC_ModalidadeSicoob",
       "Crédito em Conta Corrente",
       listas("DBLkC_FinalidadeDocSicoob", "DBLkC_CompTipoServicoSicoob", "DBLkC_FinalidadeTedSicoob"),
       {{"rgSicoobIndicativoFormaPagamento", "Débito Empréstimo/Financiamento"}},
       com({{"MODALIDADE_PAGAMENTO", "01"}, {"INDICATIVO_FORMA_PAGAMENTO", "02"}})},
      {409,
       "dbFormaLancamentoUnb",
       "Crédito em Conta Corrente de Outros Bancos (DOC / TED)",
       {},
       {{"rgCamaraCompensacaoUnb", "TED Especial"}},
       {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_COMPENSACAO", "8"}}},
      // Bradesco in the PagFor layout: a purpose without a text of its own shows its code, and
      // leaving the purposes turns the account type "1" into "01".
      {237,
       "DBComboBox1",
       "DOC - Documento Ordem de Crédito",
       {},
       {{"AdrockRadioGroup2", "C (Outra Titularidade)"}, {"AdrockRadioGroup3", "12"}},
       {{"MODALIDADE_PAGAMENTO", "03"}, {"FINALIDADE_DOC", "12"}, {"CAMPO_LIVRE", "C"}, {"TIPO_CONTA", "01"}}},
      {237,
       "DBComboBox1",
       "DOC - Documento Ordem de Crédito",
       {},
       {{"AdrockRadioGroup2", "C (Outra Titularidade)"}, {"AdrockRadioGroup3", "Outros"}},
       {{"FINALIDADE_DOC", "99"}}},
  };
  server.exec("UPDATE norva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.banco) + " " + c.item);
    NovaModalidade(c.banco, [&](FormScript& f) {
      if (c.lancamento.rfind("cmb", 0) == 0 || c.lancamento.rfind("DBLkC", 0) == 0)
        EscolheNaLista(f, c.lancamento, c.item);
      else
        f.Choose(c.lancamento, c.item);
      for (const auto& [lista, item] : c.listas) EscolheNaLista(f, lista, item);
      for (const auto& [grupo, item] : c.grupos) f.Focus(grupo).Choose(grupo, item).PressKey(VK_TAB, {ssShift});
    });
    for (const auto& [coluna, valor] : c.colunas) EXPECT_EQ(Coluna(coluna), valor) << coluna;
  }
}

// "TED Especial" is a choice of Unibanco's chamber only for its launch form "01": for any other
// its button is greyed out and the clerk cannot pick it.
TEST_F(EscolhasModalidadeTest, UnibancoTedEspecialOnlyForLaunchFormOne) {
  NovaModalidade(409, [&](FormScript& f) {
    const std::vector<std::pair<std::string, bool>> itens{
        {"Crédito em Conta Corrente do Unibanco", false},
        {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", false},
        {"Ordem Pagamento/Cheque Administrativo", false},
        {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", true}};
    for (const auto& [item, especial] : itens) {
      f.Choose("dbFormaLancamentoUnb", item).Do([item, especial](TForm& form) {
        auto* camara = dynamic_cast<TRadioGroup*>(form.FindComponent("rgCamaraCompensacaoUnb"));
        ASSERT_NE(camara, nullptr);
        EXPECT_EQ(camara->ItemEnabled(2), especial) << item;
        EXPECT_TRUE(camara->ItemEnabled(0) && camara->ItemEnabled(1)) << item;
        if (!especial) {
          EXPECT_THROW(UserInput::ChooseItem(*camara, "TED Especial"), EUiInputRefused) << item;
        }
      });
    }
    f.Choose("rgCamaraCompensacaoUnb", "TED Especial").PressKey(VK_TAB, {ssShift});
  });
  EXPECT_EQ(Coluna("CODIGO_COMPENSACAO"), "8");
}

// Safra's credit page gives "Outros" and "Inclusão" every time it shows; its slip page only to
// groups still without a choice.
TEST_F(EscolhasModalidadeTest, SafraCreditPageResetsItsGroupsTheSlipPageKeepsThem) {
  NovaModalidade(422, [&](FormScript& f) {
    EscolheNaLista(f, "cmbSafraModalidade", "Cobrança Safra");
    f.Choose("rgSafraTipoDocumentoTT", "DUP").Choose("rgSafraCodigoOcorrenciaTT", "04").PressKey(VK_TAB, {ssShift});
  });
  EXPECT_EQ(Coluna("TIPO_DOCUMENTO"), "DUP");
  EXPECT_EQ(Coluna("INDICATIVO_FORMA_PAGAMENTO"), "04");
  // Shown again on the slip page the choices stay; moved to a transfer they are given again.
  AlteraModalidade(1, [&](FormScript& f) {
    f.Do([](TForm& form) {
      EXPECT_EQ(Form(form).rgSafraTipoDocumentoTT->ItemIndex(), 0);
      EXPECT_EQ(Form(form).rgSafraCodigoOcorrenciaTT->ItemIndex(), 3);
    });
    EscolheNaLista(f, "cmbSafraModalidade", "DOC");
  });
  EXPECT_EQ(Coluna("MODALIDADE_PAGAMENTO"), "DOC");
  EXPECT_EQ(Coluna("TIPO_DOCUMENTO"), "OUT");
  EXPECT_EQ(Coluna("INDICATIVO_FORMA_PAGAMENTO"), "01");
  AlteraModalidade(1, [&](FormScript& f) {
    f.Choose("rgSafraTipoDocumento", "NP").PressKey(VK_TAB, {ssShift});
    EscolheNaLista(f, "cmbSafraModalidade", "Cobrança Outros Bancos");
  });
  EXPECT_EQ(Coluna("TIPO_DOCUMENTO"), "NP") << "the slip page keeps a type already chosen";
}

// Leaving the DDA page's account type backwards: without a document type the row gets "01" and
// the focus goes to the document type; with one, or with the group hidden, nothing changes.
TEST_F(EscolhasModalidadeTest, DdaAccountTypeGivesTheFirstDocumentType) {
  server.exec("UPDATE norva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
  struct Caso {
    const char* nome;
    bool vazio, oculto;
    const char* tipo;
    bool focoNoTipo;
  };
  for (const Caso& c : {Caso{"empty", true, false, "01", true}, Caso{"chosen", false, false, "05", false},
                        Caso{"hidden", true, true, "", false}}) {
    SCOPED_TRACE(c.nome);
    NovaModalidade(237, [&](FormScript& f) {
      f.Choose("DBComboBox1", "Rastreamento de Titulo (DDA)").Do([c](TForm& form) {
        auto& m = Form(form);
        if (c.vazio) m.MainTable->FieldByName("TIPO_DOCUMENTO").Clear();
        m.cxDBRadioGroup18->SetVisible(!c.oculto);
      });
      f.Focus("cxDBRadioGroup10")
          .Choose("cxDBRadioGroup10", "Poupança")
          .PressKey(VK_TAB, {ssShift})
          .Do([c](TForm& form) {
            auto& m = Form(form);
            EXPECT_EQ(m.MainTable->FieldByName("TIPO_DOCUMENTO").AsString(), c.tipo);
            EXPECT_EQ(form.ActiveControl() == m.cxDBRadioGroup18, c.focoNoTipo);
          });
    });
    EXPECT_EQ(Coluna("TIPO_CONTA"), "2");
    EXPECT_EQ(Coluna("TIPO_DOCUMENTO"), c.tipo);
  }
}

}  // namespace
