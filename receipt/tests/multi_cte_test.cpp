// The unattended import of several CT-e: each picked file goes to the import form its layout
// needs, its outcome is written on its row and the run goes on.
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/tests/nota_entrada_lista_fixture.h"

#include "core/call_registry.h"
#include "core/nota_entrada_lista.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/ui/user_input.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Names under which the list looks up the import forms. The tests register their own functions
// under them, so no real import form opens.
constexpr const char* V3 = "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
constexpr const char* V2 = "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo";
constexpr const char* PrimeiraGeracao = "TF_Nota_Entrada_DE_PARA_Produtos";

// Each test works on the shown list, on its CT-e tab, with a folder of its own named after the
// test database. Files are written there, picked through the dialog and imported with the button;
// outcomes are read back from the rows.
class MultiCTeTest : public NotaEntradaListaDbTest {
protected:
  MultiCTeTest() {
    pasta = std::filesystem::temp_directory_path() / ("multi_cte_" + server.name());
    std::filesystem::create_directories(pasta);
    lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
    lista->Show();
    lista->PageControl1->SelectTab(lista->TabSheetMultiCTe);
  }
  ~MultiCTeTest() override {
    // The registered functions hold a pointer to this fixture, so they must go before it does; all
    // three names are removed, whichever the test used.
    for (const char* nome : {V3, V2, PrimeiraGeracao}) RemoveEntrada(nome);
    lista.reset();
    std::filesystem::remove_all(pasta);
  }
  // Writes a CT-e of that layout and number and picks it in the tab.
  void Escolhe(const std::string& versao, int numero) { EscolheVarios({{versao, numero}}); }
  // Writes the CT-e files and picks them all at once in the file dialog.
  void EscolheVarios(const std::vector<std::pair<std::string, int>>& ctes) {
    std::vector<std::string> arquivos;
    for (const auto& [versao, numero] : ctes) arquivos.push_back(Escreve(versao, numero));
    // The dialog's answer is laid down before the click that opens it.
    ui.ExpectDialog().Choose(arquivos);
    UserInput::Click(*lista->btnSelecionarCTe);
    ui.Verify();
  }
  // Writes a minimal CT-e and returns its path. Number and layout are all that vary, so two calls
  // with the same number write the same file and key.
  std::string Escreve(const std::string& versao, int numero) {
    // The prefix has 25 digits, then comes the number padded to nine, then ten more, 44 in all:
    // number 7 gives 000000007 at offset 25, where the tests read it back. A number may have at
    // most nine digits.
    const std::string chave = "5226120583201600018457001" + std::string(9 - std::to_string(numero).size(), '0') +
                              std::to_string(numero) + "1000000010";
    const std::filesystem::path arquivo = pasta / ("cte_" + std::to_string(numero) + ".xml");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before its path is returned.
    std::ofstream(arquivo) << "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"" << versao
                           << "\"><CTe><infCte Id=\"CTe" << chave << "\"><ide><nCT>" << numero
                           << "</nCT><dhEmi>2026-12-10T08:00:00-03:00</dhEmi></ide><emit><xNome>TRANSPORTADORA"
                              "</xNome></emit><vPrest><vTPrest>150.00</vTPrest></vPrest></infCte></CTe></cteProc>";
    return arquivo.string();
  }
  // The form each call reached, and whether ModoMultiCTe was on during it.
  void Registra(const char* nome, std::function<void(const TArgumentosChamada&)> efeito = {}) {
    RegistraEntrada(nome, [this, nome, efeito](const TArgumentosChamada& a) -> TForm* {
      // Recorded before efeito runs, so a call that throws is still counted. The entry reads like
      // "name:000000001:multi".
      chamadas.push_back(std::string(nome) + ":" + a.ChaveNota.substr(25, 9) + (ModoMultiCTe ? ":multi" : ""));
      // Every test that gets as far as a call must therefore type category 2003 first.
      EXPECT_EQ(F_Nota_Entrada_Novo->ParametrosMultiCTe().CategoriaEntrada, "2003");
      if (efeito) efeito(a);
      // No form is handed back; a call that returns without throwing counts as imported.
      return nullptr;
    });
  }
  // One "number:outcome" per row in dataset order, with nothing after the colon while the row has
  // no outcome. It leaves the cursor past the last row.
  std::vector<std::string> Resultados() {
    std::vector<std::string> r;
    TMemoryData& m = lista->M_MultiCTe;
    for (m.First(); !m.Eof(); m.Next())
      r.push_back(m.FieldByName("NUMERO").AsString() + ":" + m.FieldByName("RESULTADO").AsString());
    return r;
  }

  std::filesystem::path pasta;
  ComponentPtr<TF_Nota_Entrada_Novo> lista;
  std::vector<std::string> chamadas;
};

TEST_F(MultiCTeTest, EachLayoutGoesToItsImportFormUnattended) {
  for (const char* nome : {V3, V2, PrimeiraGeracao}) Registra(nome);
  // The spelling of the version decides: "2.0" goes to the first-generation form, while "2.00",
  // picked below, goes to V2 like "4.00".
  EscolheVarios({{"3.00", 1}, {"4.00", 2}, {"2.0", 3}, {"1.04", 4}});
  // A second pick adds to the rows already there, which makes five.
  Escolhe("2.00", 5);
  const TMemoryData& m = lista->M_MultiCTe;
  ASSERT_EQ(m.RecordCount(), 5);
  lista->edtCategoriaEntrada->SetText("2003");
  UserInput::Click(*lista->btnImportarCTe);
  EXPECT_EQ(chamadas, (std::vector<std::string>{
                          std::string(V3) + ":000000001:multi", std::string(V2) + ":000000002:multi",
                          std::string(PrimeiraGeracao) + ":000000003:multi",
                          std::string(PrimeiraGeracao) + ":000000004:multi", std::string(V2) + ":000000005:multi"}));
  EXPECT_EQ(Resultados(),
            (std::vector<std::string>{"1:Importado", "2:Importado", "3:Importado", "4:Importado", "5:Importado"}));
  EXPECT_FALSE(ModoMultiCTe);
}

TEST_F(MultiCTeTest, AFailureIsRecordedWhileTheNextImportsAndADuplicateIsSkipped) {
  // Number 1 fails outright; number 2 raises the text that stands for an import with
  // inconsistencies, which gets an outcome of its own. Numbers 3 and 4 would pass.
  Registra(V3, [](const TArgumentosChamada& a) {
    if (a.ChaveNota.substr(25, 9) == "000000001") throw Exception("Categoria de entrada inválida!");
    if (a.ChaveNota.substr(25, 9) == "000000002")
      throw Exception("Erro ao importar nota 2 - Multi CTe importado com inconsistências");
  });
  Escolhe("3.00", 1);
  Escolhe("3.00", 2);
  Escolhe("3.00", 3);
  Escolhe("3.00", 4);
  Escolhe("4.00", 6);  // V2 is not in this module
  // From the last row, number 6, one step back reaches number 4. Its key is given to an existing
  // note only after the pick, so the duplicate has to be noticed at import time.
  lista->M_MultiCTe.Last();
  lista->M_MultiCTe.Prior();
  const std::string duplicada = lista->M_MultiCTe.FieldByName("CHAVE").AsString();
  server.exec("UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = '" + duplicada +
              "' WHERE sequencial_nota_entrada = 101");
  lista->edtCategoriaEntrada->SetText("2003");
  UserInput::Click(*lista->btnImportarCTe);
  EXPECT_EQ(Resultados(), (std::vector<std::string>{
                              "1:Categoria de entrada inválida!", "2:Importado com inconsistências", "3:Importado",
                              "4:Chave já importada nesta empresa.", "6:" + std::string(MensagemFuncaoIndisponivel)}));
  // Numbers 1, 2 and 3 reached the form; the duplicate and the layout without a registered form
  // did not.
  EXPECT_EQ(chamadas.size(), 3u);
  EXPECT_FALSE(ModoMultiCTe);
  EXPECT_TRUE(ui.Messages().empty()) << "unattended: no message box";

  chamadas.clear();
  // This covers the failed rows too: a second click does not retry them.
  UserInput::Click(*lista->btnImportarCTe);
  EXPECT_TRUE(chamadas.empty()) << "rows with an outcome are not imported again";
}

// A file that is not a readable CT-e gets its reason in Portuguese on its row, and is not
// imported.
TEST_F(MultiCTeTest, AnUnreadableFileIsRecordedInPortuguese) {
  Registra(V3);
  const std::string misturado = Escreve("3.00", 7);
  {
    // The whole text is in memory before the same path is opened for writing, which empties the
    // file.
    std::ifstream in(misturado);
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Replaces the 14 letters of the name with text broken by a child element, so the file is
    // still well-formed XML but xNome has no single text.
    xml.replace(xml.find("TRANSPORTADORA"), 14, "TRANS<b>PORTADORA</b>");
    std::ofstream(misturado) << xml;
  }
  const std::string vazio = (pasta / "vazio.xml").string();
  // Opening the stream is enough to create a file of zero bytes.
  std::ofstream(vazio).flush();
  ui.ExpectDialog().Choose({misturado, vazio});
  UserInput::Click(*lista->btnSelecionarCTe);
  ui.Verify();
  lista->edtCategoriaEntrada->SetText("2003");
  UserInput::Click(*lista->btnImportarCTe);
  // The first file still yields its number, 7; the empty one has none, so its line starts with the
  // colon.
  EXPECT_EQ(Resultados(), (std::vector<std::string>{
                              "7:o elemento xNome do arquivo não tem um texto único; o documento não segue o leiaute",
                              ":O arquivo \"" + vazio + "\" está vazio"}));
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(MultiCTeTest, TheParametersAreSearched) {
  // One account for company 1 and one for company 2; only the first may show up in the search.
  server.exec(
      "INSERT INTO norva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa)"
      " VALUES (71, '3.1.01', 'FRETES SOBRE COMPRAS', 1), (72, '3.1.02', 'FRETES DA FILIAL', 2)");
  // One search form serves all three searches and is freed at the end of the test.
  Application->CreateForm(F_PesquisaGlobal2);
  // The steps are queued before the click, since the search opens and closes within it.
  ui.OnForm("F_PesquisaGlobal2").Type("EditValor", "DEVOL").Click("B_Pesquisa").Click("B_OK");
  UserInput::Click(*lista->btnCategoriaEntrada);
  EXPECT_EQ(lista->edtCategoriaEntrada->Text(), "42");
  ui.OnForm("F_PesquisaGlobal2")
      .Do([](TForm& f) {
        // No value was typed and no search clicked: the form opens with the accounts already
        // listed.
        EXPECT_EQ(static_cast<TF_PesquisaGlobal2&>(f).Query.RecordCount(), 1) << "the company's accounts";
      })
      .Click("B_OK");
  UserInput::Click(*lista->btnContaContabil);
  EXPECT_EQ(lista->edtContaContabil->Text(), "71");
  server.exec("INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (81, 'FRETE DE GADO')");
  // The search's columns carry the clerk's titles.
  ui.OnForm("F_PesquisaGlobal2")
      .Type("EditValor", "GADO")
      .Click("B_Pesquisa")
      .Do([](TForm& f) {
        const TQuery& q = static_cast<TF_PesquisaGlobal2&>(f).Query;
        EXPECT_EQ(q.Fields(0).DisplayLabel() + "/" + q.Fields(1).DisplayLabel(), "Código/Descrição");
      })
      .Click("B_OK");
  UserInput::Click(*lista->btnObjetoCusto);
  EXPECT_EQ(lista->edtObjetoCusto->Text(), "81");
  ui.Verify();
  F_PesquisaGlobal2->Free();
}

TEST_F(MultiCTeTest, NeedsACompany) {
  Escolhe("3.00", 1);
  // The file is picked while a company is still chosen; only then is the choice widened to all of
  // them.
  lista->Combo_Empresa->ChooseItem(lista->Combo_Empresa->Items().IndexOf("<Todas>"));
  ui.ExpectMessage("Empresa não foi selecionada.").WithCaption("Informação");
  UserInput::Click(*lista->btnImportarCTe);
  ui.Verify();
  // The refusal leaves the outcome blank, so the row is not marked as done.
  EXPECT_EQ(Resultados(), (std::vector<std::string>{"1:"}));
}

}  // namespace
