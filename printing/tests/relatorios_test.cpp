// The single-note report dialog and report, and the material receipt, read back from their
// PDF text.
#include "printing/tests/impressao_fixture.h"
#include "printing/tests/lista_de_teste.h"

#include "core/call_registry.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/report/document_render.h"
#include "platform/report/testing/report_capture.h"
#include "platform/report/tests/pdf_text.h"
#include "printing/U_Rel_Nota_Entrada_Unica.h"
#include "printing/U_Relatorio_Nota_Entrada_Unica.h"
#include "printing/entradas_impressao.h"

#include "framework/C_Preview.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/report/rdprint.h"
#include "platform/ui/dialogs.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

bool Tem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

class RelatoriosTest : public ImpressaoDbTest {
protected:
  RelatoriosTest() {
    RegistraEntradasImpressao();
    server.exec(
        "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'FILIAL ANÁPOLIS')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (1, 'GERAL', 1);");
    Application->CreateForm(F_PesquisaGlobal2);
    lista = MakeComponent<TListaDeTeste>(nullptr, 88001);
  }
  ~RelatoriosTest() override {
    lista.reset();
    if (F_PesquisaGlobal2) F_PesquisaGlobal2->Free();
    F_PesquisaGlobal2 = nullptr;
  }
  ComponentPtr<TListaDeTeste> lista;
  TReportCapture captura;
};

TEST_F(RelatoriosTest, TheSingleNoteDialogWantsAnExistingDestination) {
  struct Caso {
    const char* destino;
    const char* mensagem;
  };
  for (const Caso& caso : {Caso{"", "A empresa destino deve ser informada!"}, Caso{"7", "A empresa 7 não existe."}}) {
    SCOPED_TRACE(caso.destino);
    ui.OnForm("F_Rel_Nota_Entrada_Unica")
        .Do([](TForm& f) {
          auto& d = dynamic_cast<TF_Rel_Nota_Entrada_Unica&>(f);
          EXPECT_EQ(d.NotaEntradaID->Text(), "5001");
          EXPECT_EQ(d.EmpresaOrigemID->Text(), "1");
          EXPECT_EQ(d.EmpresaOrigemRazaoSocial->Text(), "FRIGORÍFICO SERRA DOURADA LTDA");
        })
        .Type("EmpresaDestinoID", caso.destino)
        .Click("B_Visualiza")
        .Do([](TForm& f) {
          EXPECT_EQ(f.ActiveControl(), dynamic_cast<TF_Rel_Nota_Entrada_Unica&>(f).EmpresaDestinoID);
        })
        .Click("B_Sair");
    ui.ExpectMessage(caso.mensagem);
    ChamaEntrada("TF_Rel_Nota_Entrada_Unica", {.Owner = lista.get(), .Modal = true});
    ui.Verify();
  }
  EXPECT_TRUE(captura.Previews.empty());
  EXPECT_TRUE(captura.PrintJobs.empty());
}

TEST_F(RelatoriosTest, TheSingleNoteReportListsItsMaterialsWithTheirMasks) {
  // An item of warehouse 0 and one of material 0 stay out.
  server.exec(
      "INSERT INTO norva_mat.material (codigo_material, nome) VALUES (0, 'SEM MATERIAL');"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
      " codigo_almoxarifado, unidade_entrada, quantidade_und, valor_total) VALUES"
      " (4, 88001, 501, 0, 'SC', 1, 1), (5, 88001, 0, 1, 'SC', 1, 1)");
  ui.OnForm("F_Rel_Nota_Entrada_Unica")
      .Click("BtnPesquisaEmpresaDestino")
      .Do([](TForm& f) {
        EXPECT_EQ(dynamic_cast<TF_Rel_Nota_Entrada_Unica&>(f).EmpresaDestinoRazaoSocial->Text(), "FILIAL ANÁPOLIS");
      })
      .Click("B_Imprime")
      .Click("B_Sair");
  ui.OnForm("F_PesquisaGlobal2").Type("EditValor", "ANÁPOLIS").Click("B_Pesquisa").Click("B_OK");
  ui.ExpectDialog().Do([](TCommonDialog& d) {
    dynamic_cast<TPrintDialog&>(d).SetCopies(2);
    return true;
  });
  ChamaEntrada("TF_Rel_Nota_Entrada_Unica", {.Owner = lista.get(), .Modal = true});
  ui.Verify();
  ASSERT_EQ(captura.PrintJobs.size(), 1u);
  EXPECT_EQ(captura.PrintJobs[0].Copies, 2);
  EXPECT_EQ(captura.PrintJobs[0].Title, "Nota de Entrada");
  const std::string texto = PdfToText(captura.PrintJobs[0].Pdf, "-layout");
  // The heading "M A T E R I A I S": pdftotext reads its spaced letters as one word.
  EXPECT_TRUE(Tem(texto, "MATERIAIS"));
  for (const char* trecho :
       {"Nota de Entrada", "Número", "5001", "Empresa Destino", "Total dos Itens", "1.500,00", "C.Médio (R$)", "00501",
        "SAL MINERAL", "001", "10,00", "1.000,00", "00502", "ÓLEO DIESEL S10", "200,00", "500,00"})
    EXPECT_TRUE(Tem(texto, trecho)) << trecho << "\n" << texto;
  EXPECT_FALSE(Tem(texto, "SEM MATERIAL")) << texto;
  EXPECT_EQ(PdfPageTexts(captura.PrintJobs[0].Pdf).size(), 1u);
  // Cancelling the print dialog prints nothing.
  ui.OnForm("F_Rel_Nota_Entrada_Unica").Type("EmpresaDestinoID", "2").Click("B_Imprime").Click("B_Sair");
  ui.ExpectDialog().Cancel();
  ChamaEntrada("TF_Rel_Nota_Entrada_Unica", {.Owner = lista.get(), .Modal = true});
  ui.Verify();
  EXPECT_EQ(captura.PrintJobs.size(), 1u);
}

TEST_F(RelatoriosTest, TheReceiptNamesOrdersApproversExecutorsAndTheReceiver) {
  const std::string usuario = server.scalar("SELECT upper(current_user)");
  const std::string id = server.scalar("SELECT oid FROM pg_roles WHERE rolname = current_user");
  // Without orders: the three lists empty.
  ChamaEntrada("TF_Relatorio_Recibo_Nota",
               {.Owner = lista.get(), .ChaveNota = "88001", .Tipo = "1", .Documento = "MARIA"});
  ASSERT_EQ(captura.PrintJobs.size(), 1u);
  std::string texto = PdfToText(captura.PrintJobs[0].Pdf, "-layout");
  for (const char* trecho : {"Recibo Materiais", "Nota:", "5001", "Fornecedor:", "AGROPECUÁRIA VALE D'OURO LTDA",
                             "Receptor Compra:", "MARIA", "Qtd. Conferida", "198,00", "ÓLEO DIESEL S10", "SAL MINERAL"})
    EXPECT_TRUE(Tem(texto, trecho)) << trecho << "\n" << texto;
  EXPECT_FALSE(Tem(texto, ";")) << texto;
  // Two delivered orders, one approved at a special level, one at a normal level.
  server.exec(
      "INSERT INTO norva_mat.ordem_compra (numero_ordem_compra, ano_ordem_compra, codigo_empresa, tipo_alcada,"
      " sequencial_alcada) VALUES (15, 2026, 1, 'E', 7), (16, 2026, 1, 'N', 8);"
      "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra,"
      " ano_ordem_compra, codigo_empresa) VALUES (88001, 16, 2026, 1), (88001, 15, 2026, 1);"
      "INSERT INTO norva_mat.usuario_alcada_especial (sequencial_alcada_especial, codigo_usuario) VALUES (7, " +
      id +
      ");"
      "INSERT INTO norva_mat.usuario_alcada (sequencial_alcada, codigo_usuario) VALUES (8, " +
      id +
      "), (7, 1);"
      "INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra, usuario) VALUES"
      " (1, 15, 2026, 'JOAO'), (2, 16, 2026, 'ANA'), (3, 16, 2026, 'JOAO')");
  ChamaEntrada("TF_Relatorio_Recibo_Nota",
               {.Owner = lista.get(), .ChaveNota = "88001", .Tipo = "3", .Documento = "MARIA"});
  ASSERT_EQ(captura.PrintJobs.size(), 2u);
  EXPECT_EQ(captura.PrintJobs[1].Copies, 3);
  texto = PdfToText(captura.PrintJobs[1].Pdf, "-layout");
  for (const std::string& trecho : {std::string("15/2026; 16/2026;"), usuario + ";", std::string("ANA; JOAO;")})
    EXPECT_TRUE(Tem(texto, trecho)) << trecho << "\n" << texto;
}

// Every kind of print reaches "Arquivo PDF" with no printer behind it: the file the clerk chose
// in the print dialog holds the PDF, the clerk is told where it went, and nothing goes to the
// printer (none would take it).
TEST_F(RelatoriosTest, EveryReportKindPrintsToTheArquivoPdfChosen) {
  TTestFolder pasta;
  struct Caso {
    const char* relatorio;
    std::function<void()> imprime;
  };
  const auto dialogoDaLista = [this] {
    // The list's own print dialog, then the report (the list's "Recibo").
    ComponentPtr<TPrintDialog> dialogo = MakeComponent<TPrintDialog>(lista.get());
    ASSERT_TRUE(dialogo->Execute());
    ChamaEntrada(
        "TF_Relatorio_Recibo_Nota",
        {.Owner = lista.get(), .ChaveNota = "88001", .Tipo = std::to_string(dialogo->Copies()), .Documento = "MARIA"});
  };
  const Caso casos[] = {
      {"nota única (Imprime)",
       [this] {
         ui.OnForm("F_Rel_Nota_Entrada_Unica").Type("EmpresaDestinoID", "2").Click("B_Imprime").Click("B_Sair");
         ChamaEntrada("TF_Rel_Nota_Entrada_Unica", {.Owner = lista.get(), .Modal = true});
       }},
      {"recibo", dialogoDaLista},
      {"visualização (Imprime)",
       [] {
         TReportDocument documento;
         documento.Title = "Listagem";
         documento.Pages.push_back({210, 297, {}});
         ComponentPtr<TPrintDialog> dialogo = MakeComponent<TPrintDialog>(nullptr);
         EXPECT_TRUE(ImprimeComDialogo(documento, *dialogo));
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.relatorio);
    const std::string arquivo = (pasta / (std::string(caso.relatorio).substr(0, 4) + ".pdf")).string();
    ui.ExpectDialog().Choose(arquivo);
    ui.ExpectMessage("Impressão gravada no arquivo " + arquivo + ".").OfType(mtInformation);
    caso.imprime();
    ui.Verify();
    std::ifstream lido(arquivo, std::ios::binary);
    std::stringstream bytes;
    bytes << lido.rdbuf();
    EXPECT_EQ(bytes.str().rfind("%PDF", 0), 0u) << arquivo;
  }
  // The character grid's set-up dialog names its file the same way.
  const std::string grade = (pasta / "grade.pdf").string();
  captura.OnSetup = [&](TPrinterSetupChoice& c) {
    c.FileName = grade;
    return true;
  };
  ui.ExpectMessage("Impressão gravada no arquivo " + grade + ".").OfType(mtInformation);
  TRDprint rd;
  ASSERT_TRUE(rd.Setup());
  rd.Abrir();
  rd.Imp(1, 1, "NOTA 5001");
  rd.Fechar();
  ui.Verify();
  EXPECT_TRUE(std::filesystem::exists(grade));
  EXPECT_TRUE(captura.PrintJobs.empty()) << "nothing reached a printer";
}

}  // namespace
