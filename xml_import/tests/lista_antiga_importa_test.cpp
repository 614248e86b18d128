// The older goods-receipt list's "&Importa XML" road through core's registry: the list makes
// the dialog at its creation and keeps it; the button runs ImportaXML for the chosen company
// on it; the clerk types the key and imports; the NF-e 4.00 form shows over the demo
// document; the list reopens itself; closing the list releases the dialog.
#include "xml_import/tests/importacao_antiga_fixture.h"
#include "xml_import/tests/stub_servidor_edoc.h"

#include "xml_import/U_Dados_XML.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "xml_import/custo_medio_unitario.h"
#include "xml_import/entradas_importacao.h"

#include "legacy_receipt/U_Nota_Entrada.h"

#include "core/call_registry.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/user_input.h"

using namespace xml_import_testing;

namespace {

constexpr const char* ChaveNFe400 = "51261222904175000166550010001234561482130571";

class ListaAntigaImportaTest : public ImportacaoXmlTest {
protected:
  ListaAntigaImportaTest() {
    server.exec(
        "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0;"
        "UPDATE norva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " +
        std::to_string(stub.Porta()) + " WHERE codigo_empresa = 1");
    RegistraEntradasImportacaoXml();
  }
  ~ListaAntigaImportaTest() override {
    lista.reset();
    Application->ProcessMessages();
    for (const TEntradaRegistro& e : EntradasImportacaoXml()) RemoveEntrada(e.Nome);
  }
  void EscolheEmpresa(const std::string& inicio) {
    const TStringList& itens = lista->Combo_Empresa->Items();
    for (int i = 0; i < itens.Count(); ++i)
      if (itens[i].rfind(inicio, 0) == 0) {
        lista->Combo_Empresa->ChooseItem(i);
        return;
      }
    FAIL() << "no company " << inicio;
  }

  TStubServidorEdoc stub;
  ComponentPtr<TF_Nota_Entrada> lista;
};

TEST_F(ListaAntigaImportaTest, ImportaXmlOpensTheKeptDialogAndTheFormOfTheLayout) {
  lista = MakeComponent<TF_Nota_Entrada>(nullptr);
  lista->Show();
  Application->ProcessMessages();
  // Made at the list's creation, kept and not shown.
  ASSERT_NE(lista->F_Dados_XML, nullptr);
  EXPECT_EQ(lista->F_Dados_XML, F_Dados_XML);
  EXPECT_EQ(lista->F_Dados_XML->Name(), "F_Dados_XML");
  EXPECT_EQ(lista->F_Dados_XML->Owner(), lista.get());
  EXPECT_FALSE(lista->F_Dados_XML->Visible());

  EscolheEmpresa("(01)");
  stub.Responde(Documento(NFe));
  ui.OnForm("F_Dados_XML")
      .Do([](TForm& f) { EXPECT_EQ(f.Caption(), "Dados XML"); })
      .Type("edt_ChaveAcesso", ChaveNFe400)
      .Click("B_Importa")
      .Close();
  ui.ExpectMessage(
        "Por favor, informe a data de entrada e a categoria de entrada da nota para que os itens sejam "
        "exibidos!")
      .OfType(mtInformation);
  ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos_V3")
      .Do([](TForm& f) {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3&>(f);
        EXPECT_EQ(i.L_Documento->Caption(), "123456");
        EXPECT_DOUBLE_EQ(i.codigo_fornecedor, 2004);
        EXPECT_DOUBLE_EQ(i.CodigoEmpresa, 1);
        EXPECT_EQ(i.Contexto.Chave, ChaveNFe400);
        EXPECT_EQ(F_Dados_XML->CNPJDestinatario(), "03487152000159");
      })
      .Click("B_Sair");
  UserInput::Click(*lista->btnImportaXML);
  ui.Verify();
  Application->ProcessMessages();
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3, nullptr);
  EXPECT_EQ(stub.Parametro("ChaveNota"), ChaveNFe400);
  EXPECT_TRUE(lista->Q_Nota_Entrada.Active()) << "the list reopens itself";

  // Closing the list releases its dialog.
  lista.reset();
  Application->ProcessMessages();
  EXPECT_EQ(F_Dados_XML, nullptr);
}

// The first generation's "Itens Compra" as the clerk works it on the demo NF-e 2.00: the
// document's items show first; each order picked in the search lists its items in the tab
// (ordered by order and material, with their formats); a cancelled search changes nothing;
// "X" empties the list and the tab.
TEST_F(ListaAntigaImportaTest, ThePickedOrdersListTheirItemsInTheirTab) {
  const bool criouPesquisa = !F_PesquisaGlobal;
  if (criouPesquisa) Application->CreateForm(F_PesquisaGlobal);
  lista = MakeComponent<TF_Nota_Entrada>(nullptr);
  lista->Show();
  Application->ProcessMessages();
  EscolheEmpresa("(01)");
  stub.Responde(Documento("nfe200_quimica_mt.xml"));
  auto escolhe = [this](const std::string& ordem) {
    ui.OnForm("F_PesquisaGlobal")
        .Do([ordem](TForm&) {
          TQuery& q = F_PesquisaGlobal->Query;
          for (q.First(); !q.Eof(); q.Next())
            if (q.Fields(1).AsString() == ordem) return;
          FAIL() << ordem;
        })
        .Click("B_OK");
  };
  // Each row of the tab: order, material, unit, quantity and total as shown.
  auto linhas = [](TForm& f) {
    TQuery& q = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(f).qryItensCompra;
    std::string texto;
    if (!q.Active()) return texto;
    for (q.First(); !q.Eof(); q.Next())
      for (const char* c : {"ORDEM_COMPRA", "CODIGO_MATERIAL", "DESCRICAO_MATERIAL", "CODIGO_UNIDADE_MEDIDA",
                            "QUANTIDADE", "VALOR_TOTAL"})
        texto += q.FieldByName(c).DisplayText() + (std::string(c) == "VALOR_TOTAL" ? ";" : "|");
    return texto;
  };
  ui.OnForm("F_Dados_XML")
      .Type("edt_ChaveAcesso", "51150622904175000166550020000654321654321091")
      .Click("B_Importa")
      .Close();
  ui.ExpectMessage(
        "Por favor, informe a data de entrada e a categoria de entrada da nota para que os itens sejam "
        "exibidos!")
      .OfType(mtInformation);
  ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos")
      .Do([&](TForm& f) {
        auto& i = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(f);
        EXPECT_EQ(i.pgcItens->ActivePage(), i.tabItensNota);
        EXPECT_EQ(i.tabItensCompra->Caption(), "Itens Compra");
        EXPECT_EQ(i.grdItensCompra->Parent(), i.tabItensCompra);
        EXPECT_EQ(linhas(f), "");
        i.edt_Data->SetDate(Date());
        escolhe("2026/63002");
      })
      .SelectTab("pgcItens", "tabItensCompra")
      .Click("B_OrdemCompra")
      .Do([&](TForm& f) {
        EXPECT_EQ(linhas(f), "2026/63002|1401|FILME STRETCH PARA PALETES|KG|60,00|900,00;");
        escolhe("2026/63001");
      })
      .Click("B_OrdemCompra")
      .Do([&](TForm& f) {
        EXPECT_EQ(linhas(f),
                  "2026/63001|1403|DETERGENTE ALCALINO CLORADO 5L|UN|100,00|1.500,00;"
                  "2026/63002|1401|FILME STRETCH PARA PALETES|KG|60,00|900,00;");
        ui.OnForm("F_PesquisaGlobal").Close();
      })
      .Click("B_OrdemCompra")
      .Do([&](TForm& f) {
        EXPECT_EQ(dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(f).Memo_OrdemCompra->Lines().Count(), 2);
        EXPECT_NE(linhas(f), "");
      })
      .Click("B_LimpaOC")
      .Do([&](TForm& f) {
        EXPECT_EQ(dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(f).Memo_OrdemCompra->Lines().Count(), 0);
        EXPECT_EQ(linhas(f), "");
      })
      .Click("B_Sair");
  UserInput::Click(*lista->btnImportaXML);
  ui.Verify();
  lista.reset();
  Application->ProcessMessages();
  if (criouPesquisa && F_PesquisaGlobal) {
    F_PesquisaGlobal->Free();
    F_PesquisaGlobal = nullptr;
  }
}

// The average-cost pass of an older import: the older list reopened on the imported note
// alone (it showed another one), the note's items posted again through the older detail and
// item forms, whose save regenerates the note's automatic tax lines; without a credited tax
// it does not run.
class CustoMedioAntigoTest : public GravacaoAntigaTest {
protected:
  CustoMedioAntigoTest() { server.exec("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0"); }
  ~CustoMedioAntigoTest() override {
    form.reset();
    lista.reset();
    Application->ProcessMessages();
  }
  std::string Linhas(const std::string& nota) {
    return Valor("SELECT count(*) FROM norva_mat.tributacao_entrada WHERE sequencial_nota_entrada = " + nota +
                 " AND coalesce(origem, 'A') = 'A'");
  }
  ComponentPtr<TF_Nota_Entrada> lista;
};

TEST_F(CustoMedioAntigoTest, ThePassPostsTheImportedNotesItemsThroughTheOlderScreens) {
  lista = MakeComponent<TF_Nota_Entrada>(nullptr);
  lista->Show();
  Application->ProcessMessages();
  ASSERT_TRUE(F_Nota_Entrada_Detalhe);
  for (const bool credita : {true, false}) {
    SCOPED_TRACE(credita ? "credited ICMS" : "no credited tax");
    TFormaAntiga& f = Pronta(kNFeV3);
    dynamic_cast<IImportacaoXmlAntiga&>(f).Contexto.AtualizaCustoMedio = [](double nota) {
      AtualizaCustoMedioUnitarioAntigo(nota, 1);
    };
    TMemoryData& t = f.RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      t.FieldByName("IcmsPara").SetAsString(credita ? "000" : "040");
      if (credita) {
        // A taxed ICMS with its rate, as the older item checks ask.
        t.FieldByName("AliquotaIcms").SetAsFloat(12);
        t.FieldByName("BaseCalculoIcms").SetAsFloat(t.FieldByName("ProdutoValor").AsFloat());
        t.FieldByName("ValorIcms").SetAsFloat(t.FieldByName("ProdutoValor").AsFloat() * 0.12);
      }
      t.FieldByName("IpiPara").SetAsString("049");
      t.FieldByName("CofinsPara").SetAsString("070");
      t.Post();
    }
    const double antes = lista->Q_Nota_Entrada.Active() && !lista->Q_Nota_Entrada.IsEmpty()
                             ? lista->Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()
                             : 0;
    ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    const std::string nota = Valor("SELECT sequencial_nota_entrada FROM norva_mat.nota_entrada WHERE nota_entrada = '" +
                                   f.NumeroNota + "' AND situacao = 'A'");
    EXPECT_EQ(f.geraCustoMedio, credita);
    if (credita) {
      EXPECT_NE(Linhas(nota), "0");
      ASSERT_TRUE(lista->Q_Nota_Entrada.Active());
      EXPECT_EQ(lista->Q_Nota_Entrada.RecordCount(), 1);
      EXPECT_EQ(FormatFloat("0", lista->Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()), nota);
    } else {
      EXPECT_EQ(Linhas(nota), "0");
      const double depois = lista->Q_Nota_Entrada.Active() && !lista->Q_Nota_Entrada.IsEmpty()
                                ? lista->Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()
                                : 0;
      EXPECT_EQ(depois, antes) << "the list is left as it was";
    }
    Cancela();
  }
}

}  // namespace
