// A bank's statement mappings: a new mapping's defaults and upper-cased text, the history
// codes checked against their movement kind, and an empty text refused.
#include "banking/tests/modalidade_fixture.h"

#include "banking/U_Banco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/keys.h"

namespace {

class BancoExtratoTest : public ModalidadeDbTest {
protected:
  BancoExtratoTest() {
    server.exec(
        "DELETE FROM norva_fin.historico_conciliacao_extrato; DELETE FROM norva_fin.banco_produto_financeiro;"
        "DELETE FROM norva_fin.produto_financeiro;"
        "INSERT INTO norva_fin.especie_movimento (codigo_especie_movimento, tipo) VALUES ('EC', 'C'), ('ED', 'D');"
        "INSERT INTO norva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)"
        " VALUES (10, 'DEPÓSITO', 'EC'), (11, 'TARIFA', 'ED')");
    lista = MakeComponent<TF_Banco>(nullptr);
    EXPECT_TRUE(lista->Q_Banco.Locate("CODIGO_BANCO", Variant(237.0)));
  }
  std::function<void(TForm&)> AbaExtrato() {
    return [&](TForm&) {
      lista->F_Banco_Detalhe->PageControl1->SetActivePage(lista->F_Banco_Detalhe->TabExtratoBancario);
    };
  }
  ComponentPtr<TF_Banco> lista;
};

TEST_F(BancoExtratoTest, ANewMappingChecksItsHistoryCodesAndIsStored) {
  ui.OnForm("F_Banco_Detalhe").Do(AbaExtrato()).Click("B_AdicionaExtrato").Do([&](TForm& f) {
    lista->Q_Banco.Cancel();
    f.Close();
  });
  ui.OnForm("F_Banco_Detalhe_Extrato_Bancario")
      .Type("edtDescricao", "tarifa doc")
      .Type("edtHistoricoCredito", "11")
      .Focus("edtHistoricoDebito")
      .Type("edtHistoricoCredito", "99")
      .Focus("edtHistoricoDebito")
      .Type("edtHistoricoCredito", "10")
      .Focus("edtHistoricoDebito")
      .Type("edtHistoricoDebito", "10")
      .Focus("edtDescricao")
      .Type("edtHistoricoDebito", "11")
      .Focus("edtDescricao")
      .Click("B_Grava");
  ui.ExpectMessage("Histórico Bancário não é do tipo 'Crédito'.");
  ui.ExpectMessage("Histórico Bancário Inexistente.");
  ui.ExpectMessage("Histórico Bancário não é do tipo 'Débito'.");
  lista->F_Banco_Detalhe->AlteraRegistro(lista->Q_Banco);
  EXPECT_EQ(server.scalar("SELECT concat_ws('|', codigo_banco, historico_correspondente, codigo_historico_bancario,"
                          " codigo_historico_bancario_deb, atualiza_extrato, forma_busca_hist_bancario)"
                          " FROM norva_fin.historico_conciliacao_extrato"),
            "237|TARIFA DOC|10|11|1|0");
  // Shown again with the descriptions of both codes.
  ui.OnForm("F_Banco_Detalhe").Do([&](TForm& f) {
    TQuery& q = lista->F_Banco_Detalhe->Q_HistConcBanco;
    EXPECT_EQ(q.FieldByName("DESC_HIST_CRE").AsString() + "/" + q.FieldByName("DESC_HIST_DEB").AsString(),
              "DEPÓSITO/TARIFA");
    lista->Q_Banco.Cancel();
    f.Close();
  });
  lista->F_Banco_Detalhe->AlteraRegistro(lista->Q_Banco);
}

TEST_F(BancoExtratoTest, AMappingWithoutTextIsRefused) {
  ui.OnForm("F_Banco_Detalhe").Do(AbaExtrato()).Click("B_AdicionaExtrato").Do([&](TForm& f) {
    lista->Q_Banco.Cancel();
    f.Close();
  });
  ui.OnForm("F_Banco_Detalhe_Extrato_Bancario").Click("B_Grava").Do([](TForm& f) {
    EXPECT_EQ(static_cast<TF_DetailGrid2&>(f).MainTable->State(), dsInsert);
    static_cast<TF_DetailGrid2&>(f).MainTable->Cancel();
    f.Close();
  });
  ui.ExpectMessage("Campo descrição precisa ser preenchido.");
  lista->F_Banco_Detalhe->AlteraRegistro(lista->Q_Banco);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.historico_conciliacao_extrato"), "0");
}

// F3 in a code field lists the histories of the field's kind only; the choice runs the
// field's check, which brings the description; a cancelled search changes nothing.
TEST_F(BancoExtratoTest, F3SearchesTheHistoriesOfTheFieldsKind) {
  server.exec(
      "INSERT INTO norva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)"
      " VALUES (12, 'DEPÓSITO EM CHEQUE', 'EC')");
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  const auto codigos = [](TForm&) {
    std::string lista;
    TQuery& q = F_PesquisaGlobal->Query;
    for (q.First(); !q.Eof(); q.Next()) lista += q.FieldByName("Código").AsString() + ";";
    return lista;
  };
  ui.OnForm("F_Banco_Detalhe").Do(AbaExtrato()).Click("B_AdicionaExtrato").Do([&](TForm& f) {
    lista->Q_Banco.Cancel();
    f.Close();
  });
  ui.OnForm("F_Banco_Detalhe_Extrato_Bancario")
      .Type("edtDescricao", "DEPOSITO")
      .Focus("edtHistoricoCredito")
      .PressKey(VK_F3)
      .Focus("edtHistoricoDebito")
      .PressKey(VK_F3)
      .Do([&](TForm& f) {
        TDataSet& q = *static_cast<TF_DetailGrid2&>(f).MainTable;
        EXPECT_EQ(
            q.FieldByName("CODIGO_HISTORICO_BANCARIO").AsString() + "/" + q.FieldByName("DESC_HIST_CRE").AsString(),
            "12/DEPÓSITO EM CHEQUE");
        EXPECT_TRUE(q.FieldByName("CODIGO_HISTORICO_BANCARIO_DEB").IsNull());
        q.Cancel();
        f.Close();
      });
  ui.OnForm("F_PesquisaGlobal")
      .Do([&](TForm& f) {
        EXPECT_EQ(codigos(f), "51001;10;12;");
        F_PesquisaGlobal->Query.Locate("Código", Variant(12.0));
      })
      .Click("B_OK");
  ui.OnForm("F_PesquisaGlobal").Do([&](TForm& f) { EXPECT_EQ(codigos(f), "51002;51003;11;"); }).Click("B_Cancela");
  lista->F_Banco_Detalhe->AlteraRegistro(lista->Q_Banco);
  F_PesquisaGlobal->Free();
}

}  // namespace

#include "framework/C_PesquisaGlobal5.h"

namespace {

class BancoProdutoTest : public BancoExtratoTest {
protected:
  BancoProdutoTest() {
    server.exec(
        "INSERT INTO norva_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES"
        " (1, 'CAPITAL DE GIRO'), (2, 'DESCONTO DE DUPLICATAS'), (3, 'FIANÇA');"
        "INSERT INTO norva_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro,"
        " codigo_banco) VALUES (900, 1, 237), (901, 3, 1)");
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  }
  ~BancoProdutoTest() override {
    if (F_PesquisaGlobal5) {
      F_PesquisaGlobal5->Free();
      F_PesquisaGlobal5 = nullptr;
    }
  }
  std::string Produtos() {
    return server.scalar(
        "SELECT coalesce(string_agg(id_produto_financeiro::text, ',' ORDER BY 1), '')"
        " FROM norva_fin.banco_produto_financeiro WHERE codigo_banco = 237");
  }
};

TEST_F(BancoProdutoTest, AProductIsLinkedOnceAndUnlinkedAtOnce) {
  ui.OnForm("F_Banco_Detalhe")
      .Do([&](TForm&) {
        lista->F_Banco_Detalhe->PageControl1->SetActivePage(lista->F_Banco_Detalhe->TabProdutosFinanceiros);
      })
      .Click("B_AdicionaProduto")
      .Do([&](TForm&) { EXPECT_EQ(Produtos(), "1,2") << "stored at once"; })
      .Click("B_ExcluiProduto")
      .Do([&](TForm&) { EXPECT_EQ(Produtos(), "1,2") << "kept on No"; })
      .Click("B_ExcluiProduto")
      .Do([&](TForm& f) {
        lista->Q_Banco.Cancel();
        f.Close();
      });
  ui.OnForm("F_PesquisaGlobal5")
      .Do([&](TForm&) {
        TQuery& q = F_PesquisaGlobal5->Query;
        std::string ids;
        for (q.First(); !q.Eof(); q.Next()) ids += q.Fields(0).AsString() + ";";
        EXPECT_EQ(ids, "2;3;") << "products not yet linked to this bank";
        q.First();
      })
      .Click("B_OK");
  ui.ExpectMessage("Deseja excluir o registro ?").Answer(mrNo);
  ui.ExpectMessage("Deseja excluir o registro ?").Answer(mrYes);
  lista->F_Banco_Detalhe->AlteraRegistro(lista->Q_Banco);
  EXPECT_EQ(Produtos(), "1") << "the new link, the current row, was unlinked";
}

}  // namespace
