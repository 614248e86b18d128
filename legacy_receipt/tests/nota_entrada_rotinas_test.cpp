// Routines of the older note header: the origin-note lookup, the card-paid sale behind a
// return, a CT-e's carrier following its party and the start of the new financial returns.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include <set>
#include <string>

namespace {

class RotinasTest : public DetalheTest {
protected:
  RotinasTest() {
    server.exec(
        "UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = '5200' || sequencial_nota_entrada"
        " WHERE sequencial_nota_entrada IN (102, 103, 107);"
        "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao)"
        " VALUES (22, 12, 'FORNECEDOR DOIS', '38120576462', 'GO', 'A');"
        "UPDATE norva_mat.nota_entrada SET codigo_fornecedor = 22 WHERE sequencial_nota_entrada = 103");
  }
  // Runs the origin lookup and returns the listed numbers; picks the note of the key when given.
  std::string Origem(const std::string& chave) {
    std::set<std::string> numeros;
    ui.OnForm("F_PesquisaGlobal5")
        .Do([&](TForm&) {
          TQuery& q = F_PesquisaGlobal5->Query;
          for (q.First(); !q.Eof(); q.Next()) numeros.insert(q.FieldByName("N° NF").AsString());
          if (!chave.empty()) {
            ASSERT_TRUE(q.Locate("Chave NF", Variant(chave)));
          }
        })
        .Click(chave.empty() ? "B_Cancela" : "B_OK");
    detalhe->b_NF_OrigemClick(detalhe->b_NF_Origem);
    std::string lista;
    for (const std::string& n : numeros) lista += n + " ";
    return lista;
  }
};

TEST_F(RotinasTest, TheOriginLookupListsTheCompanysNotesOfTheParty) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    nota.Edit();
    // Supplier 21's notes of company 1 (103 is supplier 22's, 107 company 2's).
    EXPECT_EQ(Origem(""), "5001 5002 5004 5005 5006 5008 5009 ");
    EXPECT_TRUE(nota.FieldByName("NOTA_COMPLEMENTO").IsNull());

    // Without a supplier every note of the company; the choice brings the origin's party.
    nota.FieldByName("CODIGO_FORNECEDOR").Clear();
    EXPECT_EQ(Origem("5200103"), "5001 5002 5003 5004 5005 5006 5008 5009 ");
    EXPECT_EQ(nota.FieldByName("NOTA_COMPLEMENTO").AsString(), "5003");
    EXPECT_EQ(nota.FieldByName("SERIE_COMPLEMENTO").AsString(), "1");
    EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 22);
  });
}

TEST_F(RotinasTest, AReturnOfACardPaidSaleIsRecognised) {
  server.exec(
      "INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES"
      " (1, 'CARTÃO', 'CT'), (2, 'BOLETO', 'BO');"
      "INSERT INTO norva_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (71, 1), (72, 2);"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido,"
      " sequencial_nota_entrada) VALUES (81, 71, 102), (82, 72, 101)");
  Abre();
  for (const auto& [nota, cartao] : {std::pair{101, false}, {102, true}, {103, false}}) {
    Posiciona(nota);
    detalhe->MainTable = &lista->Q_Nota_Entrada;
    EXPECT_EQ(detalhe->verificaBOVendaCartao(), cartao) << nota;
  }
}

TEST_F(RotinasTest, ACteCarrierFollowsTheParty) {
  server.exec(
      "INSERT INTO norva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social)"
      " VALUES (52, 14, 'OUTRA TRANSPORTADORA');"
      "INSERT INTO norva_ven.entidade (id_entidade, nome, ativa) VALUES (14, 'OUTRA', 1)");
  Abre();
  NaNota(101, [&](TQuery& nota) {
    nota.Edit();
    detalhe->tbsTransporte->SetTabVisible(true);
    detalhe->b_transportadora->SetEnabled(true);
    nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("57");
    auto parte = [&](int codigo) {
      nota.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(codigo);
      detalhe->atualizaTransportadoraCTe();
      detalhe->v_codigo_fornecedor_old = codigo;
    };
    // No carrier yet: the party's carrier is taken without a question.
    parte(13);
    EXPECT_EQ(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 51);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL").AsString(), "TRANSPORTES TRÊS");
    // Another carrier: asked; No keeps it, Yes replaces it.
    ui.ExpectMessage("Deseja alterar a Transportadora da aba de Transporte ?").Answer(mrNo);
    parte(14);
    EXPECT_EQ(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 51);
    ui.ExpectMessage("Deseja alterar a Transportadora da aba de Transporte ?").Answer(mrYes);
    parte(13);
    parte(14);
    EXPECT_EQ(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 52);
    // A party that is no carrier clears it; an unchanged party or another model does nothing.
    parte(21);
    EXPECT_TRUE(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").IsNull());
    EXPECT_TRUE(nota.FieldByName("RAZAO_SOCIAL").IsNull());
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(52);
    parte(21);
    nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("55");
    parte(13);
    EXPECT_EQ(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 52);
    ui.Verify();
  });
}

TEST_F(RotinasTest, WithoutAStartDateNoReturnFollowsTheNewFinancialRule) {
  Abre();
  NaNota(101, [&](TQuery&) {
    EXPECT_FALSE(detalhe->verificaNovaDevolucaoFinanceira());
    server.exec("UPDATE norva.config_norva SET inicio_nova_dev_financeira = current_date - 5");
    EXPECT_TRUE(detalhe->verificaNovaDevolucaoFinanceira());
    server.exec("UPDATE norva.config_norva SET inicio_nova_dev_financeira = current_date - 4");
    EXPECT_FALSE(detalhe->verificaNovaDevolucaoFinanceira());
  });
}

}  // namespace
