// The NF-e run's conference print and the question that opens the web emitter: what the
// preview shows of the notes' NF-e rows (a page per note, instalments and items under it),
// and what each emitter type and answer does.
#include "printing/tests/impressao_fixture.h"

#include "framework/C_Preview.h"
#include "platform/report/report.h"
#include "printing/U_NFe.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

bool Has(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

class NFeConferenciaTest : public ImpressaoDbTest {
protected:
  NFeConferenciaTest() {
    server.exec(SqlNFeConferencia());
    server.exec(
        "UPDATE norva_ven.parametros SET imprime_danfe_conferencia = 1, tipo_emissor = 1,"
        " ip_nfe = '10.1.2.3', porta_nfe = 8085");
    // A stand-in browser on PATH that records the address it was given.
    const fs::path programa = pasta / "bin" / "xdg-open";
    fs::create_directories(programa.parent_path());
    std::ofstream(programa) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << Registro().string() << ".part'\n"
                            << "mv '" << Registro().string() << ".part' '" << Registro().string() << "'\n";
    fs::permissions(programa, fs::perms::owner_all);
    setenv("PATH", (programa.parent_path().string() + ":" + caminho).c_str(), 1);
  }
  ~NFeConferenciaTest() override { setenv("PATH", caminho.c_str(), 1); }

  fs::path Registro() const { return pasta / "xdg-open.log"; }
  std::string Navegador() const {
    for (int i = 0; i < 300 && !fs::exists(Registro()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(Registro());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The lists' run: the form shown, one call, the form released; the preview's pages kept.
  std::vector<std::string> Gera(std::vector<std::int64_t> notas) {
    std::vector<std::string> paginas;
    ui.OnForm("F_Preview")
        .Do([&](TForm& f) {
          for (const TDocPage& pagina : static_cast<TF_Preview&>(f).Documento().Pages)
            paginas.push_back(PageText(pagina));
        })
        .Click("B_Sair");
    ComponentPtr<TF_NFe> form = MakeComponent<TF_NFe>(nullptr);
    F_NFe = form.get();
    form->Show();
    TNronf nronf;
    for (std::size_t i = 0; i < notas.size(); ++i) nronf[static_cast<int>(i + 1)] = notas[i];
    form->gerarNFe(nronf, static_cast<int>(notas.size()), "ES", -1, 1);
    F_NFe = nullptr;
    return paginas;
  }

  const std::string caminho = getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin";
};

TEST_F(NFeConferenciaTest, ShowsAPagePerNoteWithItsInstalmentsAndItemsAndOpensTheEmitterOnYes) {
  ui.ExpectMessage("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?").Answer(mrYes);
  const std::vector<std::string> paginas = Gera({88001, 88002});
  ui.Verify();
  ASSERT_EQ(paginas.size(), 2u);
  const std::string& primeira = paginas[0];
  // The issuer in the page header; entry note: the indicator reads 2.
  EXPECT_TRUE(Has(primeira, "FRIGORÍFICO SERRA DOURADA LTDA\n")) << primeira;
  EXPECT_TRUE(Has(primeira, "FONE: 6436214455\n")) << primeira;
  EXPECT_TRUE(Has(primeira, "Entrada: 2\n2\n")) << primeira;
  EXPECT_TRUE(Has(primeira, "Nº\n00005001\n")) << primeira;
  EXPECT_TRUE(Has(primeira, "03.487.152/0001-59")) << primeira;
  // The recipient, its dates, the instalments in their order, the taxes formatted.
  EXPECT_TRUE(Has(primeira, "07.621.438/0001-36")) << primeira;
  EXPECT_TRUE(Has(primeira, "10/12/2026") && Has(primeira, "11/12/2026")) << primeira;
  EXPECT_TRUE(Has(primeira, "5001-1\n10/01/2027\n750,00\n5001-2\n10/02/2027\n750,00\n")) << primeira;
  EXPECT_TRUE(Has(primeira, "Valor do ICMS\n180,00\n")) << primeira;
  EXPECT_TRUE(Has(primeira, "Peso Bruto\n1.250,000\n")) << primeira;
  // The items under their titles, then the complementary information.
  EXPECT_TRUE(Has(primeira, "501\nSAL MINERAL\n25010090\n00\n1101\nSC\n10,0000\n100,0000\n1.000,00\n")) << primeira;
  EXPECT_TRUE(Has(primeira, "502\nOLEO DIESEL S10\n")) << primeira;
  EXPECT_LT(primeira.find("OLEO DIESEL S10"), primeira.find("Entrega conferida"));
  const std::string& segunda = paginas[1];
  EXPECT_TRUE(
      Has(segunda, "JOSE CARLOS PEREIRA\nCNPJ / CPF\n" + server.scalar("SELECT norva.formata_cnpj('38120576462')")))
      << segunda;
  EXPECT_FALSE(Has(segunda, "5001-1")) << segunda;
  EXPECT_FALSE(Has(segunda, "OLEO DIESEL")) << segunda;
  EXPECT_EQ(Navegador(), "http://10.1.2.3:8085/norva-nfe/\n");
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.clausula_in WHERE chave = 2"), "0");
}

// An NF-e row without transport of its own shows its goods-receipt note's, as the note's text
// file writes it: the note's carrier with its CNPJ and plate (the carrier's), the net weight.
TEST_F(NFeConferenciaTest, TheCarrierPlateAndNetWeightAreTheNotesAsInItsTextFile) {
  server.exec("UPDATE norva_mat.nota_entrada SET sequencial_transportadora = 31 WHERE sequencial_nota_entrada = 88001");
  ui.ExpectMessage("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?").Answer(mrNo);
  const std::vector<std::string> paginas = Gera({88001});
  ui.Verify();
  ASSERT_EQ(paginas.size(), 1u);
  for (const char* trecho : {"Razão Social\nTRANSPORTADORA RIO VERDE LTDA\n", "05.832.016/0001-84", "KDJ4521",
                             "Peso Líquido\n1.234,500\n", "Peso Bruto\n1.250,000\n"})
    EXPECT_TRUE(Has(paginas[0], trecho)) << trecho << "\n" << paginas[0];
}

TEST_F(NFeConferenciaTest, WhatEachEmitterTypeAndAnswerDoes) {
  // No: nothing more.
  ui.ExpectMessage("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?").Answer(mrNo);
  EXPECT_EQ(Gera({88001}).size(), 1u);
  ui.Verify();
  EXPECT_FALSE(fs::exists(Registro()));
  // Another emitter type: the preview, no question.
  server.exec("UPDATE norva_ven.parametros SET tipo_emissor = 0");
  EXPECT_EQ(Gera({88001}).size(), 1u);
  ui.Verify();
  // A note without an NF-e row: an empty preview, no question.
  server.exec(
      "UPDATE norva_ven.parametros SET tipo_emissor = 1; UPDATE norva_mat.nota_entrada SET id_nota_fiscal = NULL");
  EXPECT_TRUE(Gera({88001}).size() <= 1u);
  ui.Verify();
  // Without a browser the address is told.
  server.exec("UPDATE norva_mat.nota_entrada SET id_nota_fiscal = 7001");
  fs::remove(pasta / "bin" / "xdg-open");
  setenv("PATH", (pasta / "bin").c_str(), 1);
  ui.ExpectMessage("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?").Answer(mrYes);
  ui.ExpectMessage("Não foi possível abrir o navegador. Acesse o emissor em http://10.1.2.3:8085/norva-nfe/");
  Gera({88001});
  ui.Verify();
}

}  // namespace
