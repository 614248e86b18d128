// The supplier's bank on the credit and slip pages, the slip's default bar-code type, the tax
// payment parameter and the two fixed code lists.
#include "banking/tests/modalidade_fixture.h"

#include "platform/ui/user_input.h"

#include <functional>

namespace {

using Form = TF_Titulo_Pagar_Detalhe_Modalidade;
const char* const kNome = "F_Titulo_Pagar_Detalhe_Modalidade";

class BancosTest : public ModalidadeDbTest {
protected:
  void Novo(int banco, const std::function<void(TForm&)>& passos) {
    NovaLinha(40001, banco);
    ui.OnForm(kNome).Do([&](TForm& f) {
      UserInput::Type(*form->DBEdit2, std::to_string(banco));
      UserInput::Focus(*form->DBEdit1);
      passos(f);
      static_cast<Form&>(f).MainTable->Cancel();
      f.Close();
    });
    form->NovoRegistro(detalhe->Q_Titulo_Modalidade);
  }
  void Digita(const char* nome, const std::string& texto) {
    auto* edit = dynamic_cast<TWinControl*>(form->FindComponent(nome));
    ASSERT_NE(edit, nullptr) << nome;
    UserInput::Type(*edit, texto);
    UserInput::Focus(*form->DBEdit1);
  }
  std::string Texto(const char* c) { return Campo(c).AsString(); }
};

TEST_F(BancosTest, ASlipBankTakesItsDefaultTypeOnlyWhenItChanges) {
  Novo(1, [&](TForm&) {
    UserInput::ChooseItem(*form->dbFormaLancamento, "Liquidação de Títulos do próprio Banco");
    TPaginaBoleto& bb = form->PaginasBoleto[0];
    EXPECT_EQ(form->NovoCodBanco, 237) << "the show step takes the row's bank";
    Digita("dbtCodBancoFornBB", "33");
    EXPECT_EQ(Texto("ID_TIPO_CODBAR"), "5002");
    EXPECT_EQ(bb.LabelBanco->Caption(), "BANCO SANTANDER (BRASIL) S.A.");
    Campo("ID_TIPO_CODBAR").SetAsFloat(5001);
    Digita("dbtCodBancoFornBB", "33");
    EXPECT_EQ(Texto("ID_TIPO_CODBAR"), "5001") << "an unchanged bank keeps the chosen type";
    Digita("dbtCodBancoFornBB", "756");
    EXPECT_EQ(Texto("ID_TIPO_CODBAR"), "5001") << "a bank without a default keeps the type";
    EXPECT_EQ(bb.LabelTipo->Caption(), "") << "type 5001 is not Sicoob's";
    Digita("dbtCodBancoFornBB", "341");
    EXPECT_EQ(Texto("ID_TIPO_CODBAR"), "5004");
    EXPECT_EQ(bb.LabelTipo->Caption(), "PADRÃO");
  });
}

TEST_F(BancosTest, CreditBanksFollowTheirPagesRule) {
  Novo(1, [&](TForm&) {
    Campo("CODIGO_COMPENSACAO").SetAsString("700");
    Digita("edtCODIGO_BANCO_FORNECEDORBB", "1");
    EXPECT_EQ(Texto("BANCO_CREDITO"), "BANCO DO BRASIL S.A.");
    EXPECT_EQ(Texto("CODIGO_COMPENSACAO"), "");
    Digita("edtCODIGO_BANCO_FORNECEDORBB", "");
    EXPECT_TRUE(Campo("BANCO_CREDITO").IsNull()) << "rule C clears the name";
  });
  ui.ExpectMessage("Banco do Fornecedor não Localizado! Por favor, verifique!").OfType(mtError);
  Novo(756, [&](TForm& f) {
    Digita("edtCODIGO_BANCO_FORNECEDORSicoob", "998");
    EXPECT_EQ(f.ActiveControl()->Name(), "edtCODIGO_BANCO_FORNECEDORSicoob");
    EXPECT_TRUE(Campo("BANCO_CREDITO").IsNull());
    Digita("edtCODIGO_BANCO_FORNECEDORSicoob", "341");
    EXPECT_EQ(Texto("BANCO_CREDITO"), "ITAÚ UNIBANCO S.A.");
  });
  ui.ExpectMessage("Banco não encontrado. Verifique!").OfType(mtError);
  Novo(237, [&](TForm&) { Digita("edtCODIGO_BANCO_FORNECEDORBradescoCNAB240", "998"); });
}

TEST_F(BancosTest, TaxPaymentCodesFindTheirParameterOrClearIt) {
  ui.ExpectMessage("Atenção! \rCódigo de Pagamento não localizado!").OfType(mtError);
  Novo(341, [&](TForm&) {
    UserInput::ChooseItem(*form->dbFormaLancamentoItau, "DARF NORMAL");
    Digita("edtCODIGO_PARAMETRO_PAG_INSSItau", "2100");
    EXPECT_EQ(Texto("ID_PARAMETRO_PAGAMENTO_INSS"), "5001");
    EXPECT_EQ(Texto("DESCRICAO_PARAMETRO_PAG_INSS"), "EMPRESAS EM GERAL - CNPJ");
    // The code goes as an integer against the stored text "0561", as a number.
    Digita("edtCODIGO_PARAMETRO_PAG_INSSItau", "561");
    EXPECT_EQ(Texto("ID_PARAMETRO_PAGAMENTO_INSS"), "5003");
    Digita("edtCODIGO_PARAMETRO_PAG_INSSItau", "9999");
    EXPECT_TRUE(Campo("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
    EXPECT_TRUE(Campo("DESCRICAO_PARAMETRO_PAG_INSS").IsNull());
  });
  // HSBC: a code not found also leaves no key.
  Novo(399, [&](TForm&) {
    UserInput::ChooseItem(*form->DBComboBox2, "Arrecadação de Tributos Federais");
    Digita("DBEdit11", "2208");
    EXPECT_EQ(Texto("ID_PARAMETRO_PAGAMENTO_INSS"), "5002");
    Digita("DBEdit11", "9999");
    EXPECT_EQ(Texto("DESCRICAO_PARAMETRO_PAG_INSS"), "");
    EXPECT_TRUE(Campo("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
  });
}

TEST_F(BancosTest, TheGpsAndCitibankListsAndTheBranchName) {
  const auto linhas = [&](const std::string& sql) {
    TQuery q;
    q.DatabaseName = "Data_Base";
    q.SQL.SetText(sql);
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields(0).AsString() + "|" + q.Fields(q.FieldCount() - 1).AsString());
    return r;
  };
  const std::vector<std::string> gps = linhas(form->SQL_TipoDocUnb);
  ASSERT_EQ(gps.size(), 76u);
  EXPECT_EQ(gps.front().substr(gps.front().size() - 2), "|1");
  EXPECT_EQ(gps.back().substr(gps.back().size() - 2), "|9");
  const std::vector<std::string> filiais = linhas(form->SQL_FilialCitiBank);
  ASSERT_EQ(filiais.size(), 11u);
  EXPECT_EQ(filiais[9], "016|RIBEIRÃO PRETO");
  Novo(745, [&](TForm&) {
    UserInput::ChooseItem(*form->dbFormaLancamentoCtb, "Cheque administrativo");
    Digita("edtCODIGO_FILIALCtb", "003");
    auto* rotulo = static_cast<TLabel*>(form->FindComponent("lblFilialCitiBank"));
    EXPECT_EQ(rotulo->Caption(), "RIO DE JANEIRO");
    Digita("edtCODIGO_FILIALCtb", "999");
    EXPECT_EQ(rotulo->Caption(), "");
    EXPECT_EQ(Texto("CODIGO_FILIAL"), "999");
  });
}

}  // namespace

namespace {

TEST_F(BancosTest, PayeeAndDocTedDefaults) {
  Novo(41, [&](TForm&) {
    Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
    Digita("edtRAZAO_SOCIAL_FAVORECIDOBanrisul", "FRIGORÍFICO BOM BOI");
    EXPECT_EQ(Texto("TIPO_PESSOA_FAVORECIDO"), "F");
  });
  Novo(399, [&](TForm&) {
    Campo("FINALIDADE_DOC").Clear();
    Digita("edtCNPJ_CPF_FAVORECIDOHSBC", "07621438000136");
    EXPECT_EQ(Texto("FINALIDADE_DOC"), "20");
  });
  server.exec("UPDATE norva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
  Novo(237, [&](TForm&) {
    UserInput::ChooseItem(*form->DBComboBox1, "DOC - Documento Ordem de Crédito");
    UserInput::ChooseItem(*form->AdrockRadioGroup2, "D (Mesma Titularidade)");
    EXPECT_FALSE(form->AdrockRadioGroup3->Visible());
    EXPECT_TRUE(form->AdrockRadioGroup4->Visible());
    UserInput::ChooseItem(*form->AdrockRadioGroup2, "C (Outra Titularidade)");
    EXPECT_TRUE(form->AdrockRadioGroup3->Visible());
    for (const auto& [conta, espera] : {std::pair{"2", "01"}, std::pair{"02", "02"}}) {
      Campo("TIPO_CONTA").SetAsString(conta);
      form->AdrockRadioGroup3Exit(nullptr);
      EXPECT_EQ(Texto("TIPO_CONTA"), espera) << conta;
    }
    for (const auto& [tipo, espera] : {std::pair{"D", "D"}, std::pair{"", "C"}, std::pair{"X", "C"}}) {
      Campo("CAMPO_LIVRE").SetAsString(tipo);
      form->AdrockDBDateTimeEdit4Exit(nullptr);
      EXPECT_EQ(Texto("CAMPO_LIVRE"), espera) << tipo;
    }
  });
}

}  // namespace
