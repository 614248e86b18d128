// The print helpers of the NF-e: the taxed-unit option the document server is given before it
// prints the selection, and the sales-order category's documents without fiscal validity.
#include "edoc/U_eDoc.h"
#include "edoc/testing/document_server_stub.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Variant N(double v) { return Variant(v); }

class ImpressaoNFeTest : public testing::Test {
protected:
  ImpressaoNFeTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    stub.Start();
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR, VERSAO_XML, IDENTIFICACAO_AMBIENTE_NFE)\n"
        "VALUES (1, '127.0.0.1', :PORTA, 'SERRADOURADA', 'serradourada', 's3gr3d0&x', '|', '4.00', 2)\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET EDOC_HOST = EXCLUDED.EDOC_HOST, EDOC_PORTA = EXCLUDED.EDOC_PORTA,\n"
        "  EDOC_GRUPO = EXCLUDED.EDOC_GRUPO, EDOC_USUARIO = EXCLUDED.EDOC_USUARIO, EDOC_SENHA = EXCLUDED.EDOC_SENHA,\n"
        "  EDOC_DELIMITADOR = '|', VERSAO_XML = '4.00', IDENTIFICACAO_AMBIENTE_NFE = 2",
        {{"PORTA", N(stub.Porta())}});
    form = MakeComponent<TF_eDoc>(nullptr);
    LimpaClausulaIn(1);
  }

  // A note of company 1 with one item sold in `unidade` and taxed in `tributavel`.
  void Nota(int id, const char* unidade, const char* tributavel) {
    Executa("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE)\n"
            "VALUES (:ID, 1, 'A', :ID, '1')",
            {{"ID", N(id)}});
    Executa("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, UNIDADE_MEDIDA, UNIDADE_TRIBUTAVEL) "
            "VALUES (:ID, :ID, :U, :T)",
            {{"ID", N(id)}, {"U", Variant(unidade)}, {"T", tributavel ? Variant(tributavel) : Variant()}});
    InsereClausulaIn(1, N(id));
  }
  void Conecta(int id) {
    form->Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id);
    form->Q_NFe.Open();
    form->carregarParametrosEDoc(Variant());
  }
  std::string Opcao() {
    std::string valor;
    for (const auto& p : stub.Pedidos()) {
      const std::string campo = "modo?ImprimirUnidadeTributada=";
      const auto pos = p.Alvo.find(campo);
      if (pos != std::string::npos) valor = p.Alvo.substr(pos + campo.size());
    }
    stub.LimpaPedidos();
    return valor;
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TDocumentServerStub stub;
  ComponentPtr<TF_eDoc> form;
};

}  // namespace

// The taxed unit is printed when an item of the selection is sold in another unit (boxes taxed
// in kilograms), or always for the one installation that asks for it; a server exception
// stops the print with its text.
TEST_F(ImpressaoNFeTest, TheServerPrintsTheTaxedUnitWhenAnItemIsSoldInAnother) {
  Nota(878801, "KG", "KG");
  Nota(878802, "UN", nullptr);
  Conecta(878801);
  form->definirImpressaoUnidadeTributada(nullptr);
  EXPECT_EQ(Opcao(), "0");

  Nota(878803, "CX", "KG");
  form->definirImpressaoUnidadeTributada(nullptr);
  EXPECT_EQ(Opcao(), "1");

  LimpaClausulaIn(1);
  InsereClausulaIn(1, N(878801));
  Executa("DELETE FROM NORVA.PARAMETERS");
  Executa("INSERT INTO NORVA.PARAMETERS (NAME) VALUES ('DrostelBeef')");
  form->definirImpressaoUnidadeTributada(nullptr);
  EXPECT_EQ(Opcao(), "1");

  stub.DefineResposta("/nfe/modo", "EXCEPTION|EspdManException|Impressora não configurada");
  try {
    form->definirImpressaoUnidadeTributada(nullptr);
    ADD_FAILURE() << "an exception answer stops the print";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Impressora não configurada"), std::string::npos) << e.what();
  }
}

// The note's outgoing note names the sales-order category that decides.
TEST_F(ImpressaoNFeTest, TheOrderCategoryDecidesANoteWithoutFiscalValidity) {
  Executa("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
          "GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (878801, 'VENDA BALCÃO', 1), (878802, 'VENDA', 0)");
  const struct {
    int nota;
    Variant categoria;
    bool esperado;
  } casos[] = {{878811, N(878801), true}, {878812, N(878802), false}, {878813, Variant(), false}, {878814, N(1), false}};
  for (const auto& c : casos) {
    Executa("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_CATEGORIA_PEDIDO) "
            "VALUES (:ID, :ID, :C)",
            {{"ID", N(c.nota)}, {"C", c.categoria}});
    EXPECT_EQ(form->notaSemValidadeFiscal(c.nota), c.esperado) << c.nota;
  }
  EXPECT_FALSE(form->notaSemValidadeFiscal(878819)) << "a note without outgoing note";
}
