// After the save: the items' unit costs recomputed through the goods-receipt screens, and the
// save's working copy of the distribution, which names each share's cost object again.
#include "xml_import/tests/gravacao_fixture.h"

#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/entradas_recepcao.h"
#include "receipt_items/entradas_itens.h"

#include "core/call_registry.h"

using namespace xml_import_testing;

namespace {

constexpr const char* kNota =
    "(SELECT sequencial_nota_entrada FROM norva_mat.nota_entrada WHERE nota_entrada = '123456')";

TEST_F(GravacaoXmlTest, TheUnitCostsOfTheSavedItemsAreRecomputedOnlyWhenTheSaveCreditedATax) {
  Pronta();
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  form.reset();
  const double nota = std::stod(Conta(std::string("SELECT ") + kNota));
  const std::string custos =
      "SELECT string_agg(coalesce(valor_unitario, 0)::text, ',' ORDER BY sequencial_item_entrada)"
      " FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " +
      FormatFloat("0", nota);
  const std::string gravados = Conta(custos);

  // The goods-receipt list on the new note, with its detail and item forms.
  RegistraEntradas(EntradasRecepcao());
  RegistraEntradas(EntradasItens());
  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  Application->ProcessMessages();
  TQuery& notas = lista->Q_Nota_Entrada;
  notas.Close();
  notas.ParamByName("eliminar_filtro_data").SetAsInteger(1);
  for (const char* situacao : {"aberta", "divergente", "fechada", "advertencia", "cancelada", "denegada"})
    notas.ParamByName(situacao).SetAsString("S");
  notas.ParamByName("codigo_empresa").SetAsFloat(1);
  notas.ParamByName("sequencial_nota_entrada").SetAsFloat(nota);
  notas.Open();
  ASSERT_FALSE(notas.IsEmpty());

  server.exec("UPDATE norva_mat.item_entrada SET valor_unitario = 0 WHERE sequencial_nota_entrada = " +
              FormatFloat("0", nota));
  Carrega(Documento(NFe), "NFE");
  form->geraCustoMedio = false;
  form->atualizaDadosCustoMedioUnitario(nota);
  EXPECT_EQ(Conta(custos).find_first_not_of("0,."), std::string::npos) << "nothing credited: nothing recomputed";
  form->geraCustoMedio = true;
  form->atualizaDadosCustoMedioUnitario(nota);
  // The item form's unit cost: the value less the credited taxes, over the quantity.
  EXPECT_EQ(Conta(custos), "5.432226,27.382583") << "written by the save: " << gravados;
  form->atualizaDadosCustoMedioUnitario(nota);
  EXPECT_EQ(Conta(custos), "5.432226,27.382583") << "a second run changes nothing";
  form.reset();
  lista.reset();
  Application->ProcessMessages();
}

TEST_F(GravacaoXmlTest, TheWorkingCopyNamesEachCostObjectAgainAndAnUnknownOneStopsTheSave) {
  server.exec(
      "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (63001, 'CALDEIRA', 1)");
  Pronta();
  TMemoryData& t = form->RxMemoryData;
  double valor = 0;
  for (t.First(); !t.Eof(); t.Next())
    if (t.FieldByName("ProdutoPara").AsString() == "1403") {
      t.Edit();
      t.FieldByName("AplicacaoDireta").SetAsInteger(1);
      t.Post();
      valor += t.FieldByName("ProdutoValorLiquido").AsFloat() + t.FieldByName("ValorIcmsST").AsFloat();
    }
  ASSERT_GT(valor, 0);
  TMemoryData& d = form->RxMDistribuicaoCusto;
  if (!d.Active()) d.Open();
  // Material 1403's value in two shares (one written "01403"), and one of another material.
  const std::tuple<const char*, double, const char*> partes[] = {
      {"1403", valor - 1, "63001"}, {"01403", 1, ""}, {"1401", 5, ""}};
  for (const auto& [material, parte, objeto] : partes) {
    d.Append();
    d.FieldByName("ProdutoPara").SetAsString(material);
    d.FieldByName("CodigoContaContabil").SetAsFloat(101);
    d.FieldByName("Valor").SetAsFloat(parte);
    if (*objeto) d.FieldByName("CodigoObjetoCusto").SetAsString(objeto);
    d.Post();
  }
  // The cost object is gone by the time of the save.
  server.exec("DELETE FROM norva_ger.objeto_custo WHERE codigo_objeto_custo = 63001");
  EXPECT_EQ(Gravar(), "Erro ao importar nota 123456 - Objeto de Custo não existe!");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "0");
  EXPECT_EQ(d.RecordCount(), 3);

  // Back again under a new name: the copy renames the share; the material's shares, "01403"
  // among them, make its value.
  server.exec(
      "INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (63001, 'CALDEIRA 2', 1)");
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  EXPECT_EQ(form->RxMDistribuicaoCustoAux.RecordCount(), 3);
  d.First();
  EXPECT_EQ(d.FieldByName("ObjetoCusto").AsString(), "CALDEIRA 2");
  EXPECT_EQ(
      Conta(std::string("SELECT count(*) FROM norva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = ") +
            kNota),
      "3");
}

}  // namespace
