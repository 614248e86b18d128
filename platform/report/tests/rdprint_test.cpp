#include "platform/report/rdprint.h"
#include "pdf_text.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/report/document_render.h"
#include "platform/report/report_error.h"
#include "platform/report/testing/report_capture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Where a text starts on the page: 0-based line and column of pdftotext's fixed-pitch
// reading, one character cell of the job's pitch per column.
std::pair<int, int> FindCell(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t line = 0; line < lines.size(); ++line)
    if (const auto column = lines[line].find(text); column != std::string::npos)
      return {static_cast<int>(line), static_cast<int>(column)};
  return {-1, -1};
}

TEST(RDprint, PlacesTextsAtTheirLineAndColumn) {
  TReportCapture capture;
  TRDprint printer;
  printer.TamanhoQteLinhas = 66;
  printer.TamanhoQteColunas = 80;
  printer.TamanhoQteLPP = Seis;
  printer.FonteTamanhoPadrao = S10cpp;
  printer.Abrir();
  printer.Imp(1, 1, "NOTA");
  printer.Imp(3, 11, "FORNECEDOR");
  printer.Imp(3, 40, "CNPJ");
  printer.ImpF(5, 21, "000123", {negrito});
  printer.Imp(7, 80, "Z");     // the last column
  printer.Imp(7, 81, "FORA");  // beyond the declared columns: not printed
  printer.Fechar();

  ASSERT_EQ(capture.PrintJobs.size(), 1u);
  const std::vector<std::string> pages = PdfPageTexts(capture.PrintJobs[0].Pdf, "-fixed 7.2");  // 10 cpi
  ASSERT_EQ(pages.size(), 1u);
  const auto lines = Lines(pages[0]);
  EXPECT_EQ(FindCell(lines, "NOTA"), std::make_pair(0, 0));
  EXPECT_EQ(FindCell(lines, "FORNECEDOR"), std::make_pair(2, 10));
  EXPECT_EQ(FindCell(lines, "CNPJ"), std::make_pair(2, 39));
  EXPECT_EQ(FindCell(lines, "000123"), std::make_pair(4, 20));
  EXPECT_EQ(FindCell(lines, "Z"), std::make_pair(6, 79));
  EXPECT_EQ(pages[0].find("FORA"), std::string::npos);
}

TEST(RDprint, PageTakesTheGeometryAndStylesTheirPitch) {
  TReportCapture capture;
  TRDprint printer;
  printer.TamanhoQteLinhas = 96;
  printer.TamanhoQteColunas = 150;
  printer.TamanhoQteLPP = Oito;
  printer.FonteTamanhoPadrao = S20cpp;
  printer.OpcoesPreview.Preview = true;
  printer.Abrir();
  printer.ImpF(2, 11, "0123456789", {expandido});
  printer.ImpF(3, 21, "0123456789", {comp12});
  printer.Imp(4, 1, "0123456789");
  printer.Fechar();

  ASSERT_EQ(capture.Previews.size(), 1u);
  EXPECT_TRUE(capture.PrintJobs.empty());
  const TReportDocument& document = capture.Previews[0];
  ASSERT_EQ(document.PageCount(), 1);
  EXPECT_NEAR(document.Pages[0].Width, 150 * 25.4 / 20, 1e-9);  // 7.5 inches
  EXPECT_NEAR(document.Pages[0].Height, 96 * 25.4 / 8, 1e-9);   // 12 inches

  // Drawn at 200 dpi (10 pixels a character at 20 cpi, 25 pixels a line at 8 lpi): where
  // each line's ink starts and ends.
  const TDecodedPng page = DecodePng(RenderPng(document, 0, 200));
  auto inkSpan = [&](int line) {
    int first = page.Width, last = -1;
    for (int y = (line - 1) * 25; y < line * 25; ++y)
      for (int x = 0; x < page.Width; ++x)
        if (page.At(x, y) != 0xFFFFFF) first = std::min(first, x), last = std::max(last, x);
    return std::make_pair(first, last);
  };
  struct Case {
    int line;
    int start, end;  // pixels: column start and start + characters x width
  } cases[] = {
      {2, 100, 100 + 10 * 20},        // expanded: twice the 20 cpi width
      {3, 200, 200 + 10 * 200 / 12},  // 12 cpi
      {4, 0, 100},
  };
  for (const Case& c : cases) {
    const auto [first, last] = inkSpan(c.line);
    EXPECT_NEAR(first, c.start, 6) << "line " << c.line;
    EXPECT_NEAR(last, c.end, 8) << "line " << c.line;
  }
}

TEST(RDprint, JobRunsFromAbrirToFechar) {
  TReportCapture capture;
  TRDprint printer;
  EXPECT_THROW(printer.Imp(1, 1, "sem job"), EReportError);

  // Pages end at Novapagina; the blank page a layout leaves at the end is not sent.
  printer.Abrir();
  printer.Imp(1, 1, "PAGINA 1");
  printer.Novapagina();
  printer.Imp(1, 1, "PAGINA 2");
  printer.Novapagina();
  printer.Fechar();
  ASSERT_EQ(capture.PrintJobs.size(), 1u);
  const auto pages = PdfPageTexts(capture.PrintJobs[0].Pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(pages[1].find("PAGINA 2"), std::string::npos);
  EXPECT_FALSE(printer.JobOpen());

  // A job left open (a layout that stopped with an abort) is dropped by the next Abrir.
  printer.Abrir();
  printer.Imp(1, 1, "ABANDONADO");
  printer.Abrir();
  printer.Imp(1, 1, "NOVO");
  printer.Fechar();
  ASSERT_EQ(capture.PrintJobs.size(), 2u);
  EXPECT_EQ(PdfToText(capture.PrintJobs[1].Pdf).find("ABANDONADO"), std::string::npos);

  // Set-up confirmed: its copies hold for this printer; cancelled: the job prints nothing.
  capture.OnSetup = [](TPrinterSetupChoice& choice) {
    choice.Copies = 3;
    return true;
  };
  printer.Abrir();
  printer.Imp(1, 1, "COPIAS");
  EXPECT_TRUE(printer.Setup());
  printer.Fechar();
  ASSERT_EQ(capture.PrintJobs.size(), 3u);
  EXPECT_EQ(capture.PrintJobs[2].Copies, 3);

  capture.OnSetup = [](TPrinterSetupChoice&) { return false; };
  printer.Abrir();
  printer.Imp(1, 1, "CANCELADO");
  EXPECT_FALSE(printer.Setup());
  printer.Fechar();
  EXPECT_EQ(capture.PrintJobs.size(), 3u);
  ASSERT_EQ(capture.SetupsShown.size(), 2u);
  EXPECT_EQ(capture.SetupsShown[1].Copies, 3);
}

// A PDF file chosen in the set-up dialog takes the job, preview or not, and stays chosen for
// the next set-up; a file that cannot be written says so, naming it.
TEST(RDprint, AFileChosenInTheSetUpTakesTheJobsPdf) {
  TReportCapture capture;
  TTestFolder pasta;
  const std::string arquivo = (pasta / "nota.pdf").string();
  WriteFile(arquivo, "conteúdo anterior");
  capture.OnSetup = [&](TPrinterSetupChoice& choice) {
    choice.FileName = arquivo;
    return true;
  };
  TRDprint printer;
  printer.OpcoesPreview.Preview = true;
  printer.Abrir();
  printer.Imp(2, 5, "FORNECEDOR LTDA");
  ASSERT_TRUE(printer.Setup());
  printer.Fechar();
  EXPECT_TRUE(capture.PrintJobs.empty());
  EXPECT_TRUE(capture.Previews.empty());
  const std::string pdf = ReadFile(arquivo);
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(PdfToText(pdf).find("FORNECEDOR LTDA"), std::string::npos);

  capture.OnSetup = [&](TPrinterSetupChoice& choice) {
    EXPECT_EQ(choice.FileName, arquivo);
    choice.FileName = (pasta / "falta" / "nota.pdf").string();
    return true;
  };
  printer.Abrir();
  printer.Imp(1, 1, "OUTRA");
  ASSERT_TRUE(printer.Setup());
  try {
    printer.Fechar();
    ADD_FAILURE() << "a file in a missing folder was written";
  } catch (const EReportError& e) {
    EXPECT_NE(
        std::string(e.what()).find("Não foi possível criar o arquivo \"" + (pasta / "falta" / "nota.pdf").string()),
        std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(capture.PrintJobs.empty());
}

}  // namespace
