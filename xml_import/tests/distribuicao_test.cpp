// The clerk's shares of a direct-application item: added for the current item, named from
// their codes (the company's or a branch's account), refused without a value.
#include "xml_import/tests/importacao_fixture.h"

using namespace xml_import_testing;

namespace {

// Runs f and returns the text of the std::exception it throws, or "" when it returns normally, so
// one EXPECT_EQ covers both an accepted and a refused input.
std::string Erro(const std::function<void()>& f) {
  try {
    f();
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

TEST_F(ImportacaoXmlTest, TheClerksSharesAreNamedFromTheirCodesAndNeedAValue) {
  // Account 701 belongs to company 2, tied to company 1 by the filial row; 702 belongs to company
  // 3, which gets no such row here, so its code must be refused.
  server.exec(
      "INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa)"
      " VALUES (62101, '701', 'CONTA DA FILIAL', 2), (62102, '702', 'CONTA DE OUTRA EMPRESA', 3);"
      "INSERT INTO norva_fis.filial (codigo_empresa, codigo_filial) VALUES (2, 1) ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (78, 'CALDEIRA', 1)");
  TImportacao& f = Carrega(Documento(NFe), "NFE");
  Item("DAC-5L", 10, "PAR");
  TMemoryData& i = f.RxMemoryData;
  // The material is posted first because the new share takes ProdutoPara and id_item from the
  // current item.
  i.Edit();
  i.FieldByName("ProdutoPara").SetAsString("1403");
  i.Post();
  TMemoryData& d = f.RxMDistribuicaoCusto;
  f.BIncluirDistribuicaoClick(nullptr);
  ASSERT_EQ(d.RecordCount(), 1);
  EXPECT_EQ(d.FieldByName("ProdutoPara").AsString(), "1403");
  EXPECT_EQ(d.FieldByName("id_item").AsInteger(), i.FieldByName("id_item").AsInteger());
  EXPECT_EQ(d.FieldByName("Valor").AsFloat(), 0);

  struct Caso {
    const char* campo;
    const char* codigo;
    const char* erro;
    const char* nome;
    const char* campoNome;
  } casos[] = {
      {"CodigoContaContabil", "101", "", "MATERIAL DE CONSUMO", "ContaContabil"},
      {"CodigoContaContabil", "701", "", "CONTA DA FILIAL", "ContaContabil"},
      {"CodigoContaContabil", "702", "Conta Contábil não existe!", "", ""},
      {"CodigoObjetoCusto", "78", "", "CALDEIRA", "ObjetoCusto"},
      {"CodigoObjetoCusto", "79", "Objeto de Custo não existe!", "", ""},
  };
  for (const Caso& c : casos) {
    d.Edit();
    // The refusal is raised by the assignment itself, before any Post.
    EXPECT_EQ(Erro([&] { d.FieldByName(c.campo).SetAsString(c.codigo); }), c.erro) << c.codigo;
    if (*c.campoNome) {
      EXPECT_EQ(d.FieldByName(c.campoNome).AsString(), c.nome) << c.codigo;
    }
    // Dropping the edit keeps one case's code and name out of the next, and leaves the share
    // without an account for the checks below.
    d.Cancel();
  }
  // An account without a value is refused; with one it posts.
  d.Edit();
  d.FieldByName("CodigoContaContabil").SetAsString("101");
  // Valor is still 0 here. The refused Post leaves the row in edit, so the next line sets Valor
  // without another Edit.
  EXPECT_EQ(Erro([&] { d.Post(); }), "É necessário informar o Valor! ");
  d.FieldByName("Valor").SetAsFloat(-5);
  EXPECT_EQ(Erro([&] { d.Post(); }), "") << "a negative share passes";
  f.BExcluirDistribuicaoClick(nullptr);
  EXPECT_EQ(d.RecordCount(), 0);
}

}  // namespace
