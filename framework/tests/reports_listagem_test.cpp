// The printed listing of a list's grid, rendered to PDF and shown in the preview window
// through the driver, printed from there; the report base's logo; and the module's
// previewer, which opens reports sent to the screen in the same window.
#include "dialogs_fixture.h"

#include "framework/C_Listagem.h"
#include "framework/C_Listagem5.h"
#include "framework/C_Preview.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/report/document_render.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/db_grid.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The text of a PDF as pdftotext reads it.
std::string TextoDoPdf(const std::string& pdf) {
  const std::filesystem::path arquivo =
      std::filesystem::temp_directory_path() / ("listagem_" + std::to_string(::getpid()) + ".pdf");
  std::ofstream(arquivo, std::ios::binary) << pdf;
  std::string texto;
  std::unique_ptr<FILE, int (*)(FILE*)> saida(::popen(("pdftotext -layout " + arquivo.string() + " -").c_str(), "r"),
                                              ::pclose);
  std::array<char, 4096> bloco{};
  while (saida && std::fgets(bloco.data(), bloco.size(), saida.get())) texto += bloco.data();
  std::filesystem::remove(arquivo);
  return texto;
}

class Listagem : public DialogsDbTest {
protected:
  Listagem() {
    materiais.DatabaseName = "Data_Base";
    materiais.SQL.SetText("SELECT CODIGO, DESCRICAO, PRECO FROM TST_PESQUISA.MATERIAL ORDER BY CODIGO");
    materiais.Open();
    grade = NewControl<TDBGrid>(lista.get(), "DBGrid1", lista.get());
    grade->SetDataSource(&fonte);
  }

  TQuery materiais;
  TDataSource fonte{&materiais};
  ComponentPtr<TForm> lista = MakeComponent<TForm>(nullptr);
  TDBGrid* grade;
  TReportCapture capture;
};

TEST_F(Listagem, PrintsTheGridsVisibleColumnsToPdf) {
  grade->ColumnByFieldName("PRECO")->SetVisible(false);
  grade->ColumnByFieldName("DESCRICAO")->SetTitleCaption("Descrição");
  materiais.Locate("CODIGO", Variant(3));
  ComponentPtr<TF_Listagem> listagem = MakeComponent<TF_Listagem>(lista.get());
  listagem->PreparaListagem(*grade, "Listagem Materiais");
  const TReportDocument documento = listagem->QuickRep1.Render();

  const std::string texto = TextoDoPdf(RenderPdf(documento));
  EXPECT_TRUE(Has(texto, "Listagem Materiais")) << texto;
  EXPECT_TRUE(Has(texto, "Descrição")) << texto;
  for (const char* linha : {"PARAFUSO SEXTAVADO", "PORCA D'AGUA", "ARRUELA LISA", "PARAFUSO PHILLIPS"})
    EXPECT_TRUE(Has(texto, linha)) << linha;
  EXPECT_FALSE(Has(texto, "PRECO"));
  EXPECT_FALSE(Has(texto, "2,50"));
  EXPECT_TRUE(Has(texto, "Emissão:") && Has(texto, "Página")) << texto;
  EXPECT_LT(texto.find("PARAFUSO SEXTAVADO"), texto.find("PARAFUSO PHILLIPS"));
  EXPECT_EQ(materiais.FieldByName("CODIGO").AsInteger(), 3);  // the list keeps its row
}

TEST_F(Listagem, PreviewShowsThePagesAndPrintsTheChosenCopies) {
  ComponentPtr<TF_Listagem5> listagem = MakeComponent<TF_Listagem5>(lista.get());
  ui.OnForm("F_Preview")
      .Do([](TForm& f) {
        auto& preview = static_cast<TF_Preview&>(f);
        ASSERT_EQ(preview.Documento().PageCount(), 1);
        EXPECT_EQ(preview.PaginaAtual(), 1);
        EXPECT_EQ(preview.LabelPaginas->Caption(), "de 1");
        EXPECT_EQ(preview.Zoom(), 100);
        EXPECT_FALSE(preview.B_Proxima->Enabled());
        const std::string pagina = PageText(preview.Documento().Pages[0]);
        EXPECT_TRUE(Has(pagina, "Listagem Materiais\n")) << pagina;
        EXPECT_TRUE(Has(pagina, "12\nPARAFUSO PHILLIPS\n3\n")) << pagina;
      })
      .Choose("ComboZoom", "150%")
      .Do([](TForm& f) { EXPECT_EQ(static_cast<TF_Preview&>(f).Zoom(), 150); })
      .Click("B_Imprime")
      .Click("B_Sair");
  ui.ExpectDialog().Do([](TCommonDialog& dialogo) {
    static_cast<TPrintDialog&>(dialogo).SetCopies(2);
    return true;
  });
  listagem->Visualiza(*grade, "Listagem Materiais");
  ASSERT_EQ(capture.PrintJobs.size(), 1u);
  EXPECT_EQ(capture.PrintJobs[0].Copies, 2);
  EXPECT_EQ(capture.PrintJobs[0].Title, "Listagem Materiais");
  EXPECT_TRUE(Has(TextoDoPdf(capture.PrintJobs[0].Pdf), "PORCA D'AGUA"));
}

// The print dialog offers a PDF file beside the printers: the pages chosen are written there
// (an older file of that name replaced) and no printer is asked.
TEST_F(Listagem, PreviewPrintsToThePdfFileChosenInThePrintDialog) {
  TTestFolder pasta;
  const std::string arquivo = (pasta / "listagem.pdf").string();
  WriteFile(arquivo, "antigo");
  ComponentPtr<TF_Listagem5> listagem = MakeComponent<TF_Listagem5>(lista.get());
  ui.OnForm("F_Preview").Click("B_Imprime").Click("B_Sair");
  ui.ExpectDialog().Choose(arquivo);
  ui.ExpectMessage("Impressão gravada no arquivo " + arquivo + ".").OfType(mtInformation);
  listagem->Visualiza(*grade, "Listagem Materiais");
  ui.Verify();
  EXPECT_TRUE(capture.PrintJobs.empty());
  const std::string texto = TextoDoPdf(ReadFile(arquivo));
  EXPECT_TRUE(Has(texto, "Listagem Materiais")) << texto;
  EXPECT_TRUE(Has(texto, "PORCA D'AGUA")) << texto;
}

TEST_F(Listagem, ReportBaseLoadsTheCompanysLogoOnceAndIgnoresAMissingOne) {
  ComponentPtr<TF_Relatorio_Default> relatorio = MakeComponent<TF_Relatorio_Default>(nullptr);
  relatorio->QuickRep1.Render();  // company 1 has no logo
  EXPECT_TRUE(relatorio->QRImage1->Empty());
  EXPECT_EQ(relatorio->QRImage1->Tag, 1);

  TReportDocument branco;
  branco.Pages.push_back({10, 10, {}});
  std::string hex;
  for (unsigned char c : RenderPng(branco, 0, 25.4)) {
    static const char* digitos = "0123456789abcdef";
    hex += digitos[c >> 4];
    hex += digitos[c & 15];
  }
  server.exec("UPDATE norva_fis.empresa SET logotipo = decode('" + hex + "', 'hex') WHERE codigo_empresa = 1");
  relatorio->QuickRep1.Render();
  EXPECT_TRUE(relatorio->QRImage1->Empty());  // once per report
  ComponentPtr<TF_Relatorio_Default> outro = MakeComponent<TF_Relatorio_Default>(nullptr);
  outro->QuickRep1.Render();
  EXPECT_FALSE(outro->QRImage1->Empty());
}

TEST_F(Listagem, ModulePreviewerOpensScreenReportsInThePreviewWindow) {
  TReportPreviewer* anterior = InstalaVisualizadorRelatorio();
  ComponentPtr<TF_Relatorio_Default> relatorio = MakeComponent<TF_Relatorio_Default>(nullptr);
  relatorio->QRLabel1->Caption = "Relatório de Teste";
  relatorio->QuickRep1.DeviceType = TppDeviceType::Screen;
  ui.OnForm("F_Preview")
      .Do([](TForm& f) {
        EXPECT_TRUE(Has(PageText(static_cast<TF_Preview&>(f).Documento().Pages.at(0)), "Relatório de Teste"));
      })
      .Click("B_Sair");
  relatorio->QuickRep1.Print();
  EXPECT_TRUE(capture.Previews.empty());
  SetReportPreviewer(anterior);
}

}  // namespace
