/*
 * Merges small generated PDFs and checks the order of their pages, the place of the output and the
 * behaviour on failure, then the check and report of the library behind the merge. Every source
 * page gets its own width, and reading the widths back from the result tells which file each page
 * came from. The temporary folder is redirected for each test, so outputs do not outlive it or
 * meet those of another. The messages of the installation routine are answered by a scripted
 * driver instead of a screen.
 */
#include "core/pdf_routines.h"
#include "core/shell_files.h"

#include "platform/base/exceptions.h"
#include "platform/base/string_list.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/ui/testing/scripted_driver.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {

class PdfRoutinesTest : public ::testing::Test {
protected:
  // A PDF of one page per width given, so the merged pages tell where they came from.
  std::string MakePdf(const std::string& name, const std::vector<int>& widths) {
    // The list must not be empty, since the first width also creates the surface.
    const auto file = folder_ / name;
    cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), widths.front(), 200);
    cairo_t* cr = cairo_create(surface);
    for (const int width : widths) {
      // The size has to be set before the page is emitted; afterwards it would apply to the next
      // one.
      cairo_pdf_surface_set_size(surface, width, 200);
      cairo_show_page(cr);
    }
    // The context holds a reference to the surface, so both must be released before the file is
    // complete and can be read.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return file.string();
  }

  // Item 2 of the media box is the right edge, which equals the width because these pages start at
  // 0.
  static std::vector<int> PageWidths(const std::string& file) {
    QPDF pdf;
    pdf.processFile(file.c_str());
    std::vector<int> widths;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
      widths.push_back(static_cast<int>(page.getMediaBox().getArrayItem(2).getNumericValue()));
    return widths;
  }

  TTestFolder folder_;
  TTestFolder temp_;
  // Declared after temp_ because it uses its path; it is also destroyed first, so the variable is
  // restored before the folder goes.
  TScopedEnv tmpdir_{"TMPDIR", temp_.Path().string()};
};

TEST_F(PdfRoutinesTest, MergesInListOrderIntoThePrivateTemporaryFolder) {
  const std::string a = MakePdf("a.pdf", {100, 110});
  const std::string b = MakePdf("b com espaço.pdf", {300});
  // A link someone planted under the name is replaced, the file it points at left alone.
  WriteFile(folder_ / "vitima.txt", "intacta");
  std::filesystem::create_symlink(folder_ / "vitima.txt", PastaTemporariaPrivada() / "Danfe25032024140530.pdf");
  // b is listed before a, so an output sorted by name would give 100, 110, 300 and fail below.
  const std::string saida = MesclaPDF(TStringList{b, a}, "Danfe25032024140530.pdf");
  EXPECT_EQ(saida, (PastaTemporariaPrivada() / "Danfe25032024140530.pdf").string());
  EXPECT_FALSE(std::filesystem::is_symlink(saida));
  EXPECT_EQ(ReadFile(folder_ / "vitima.txt"), "intacta");
  EXPECT_EQ(PageWidths(saida), (std::vector<int>{300, 100, 110}));

  // A second merge under the same name replaces the first.
  EXPECT_EQ(MesclaPDF(TStringList{a}, "Danfe25032024140530.pdf"), saida);
  EXPECT_EQ(PageWidths(saida), (std::vector<int>{100, 110}));
}

TEST_F(PdfRoutinesTest, AFailedMergeRaises) {
  const std::string a = MakePdf("a.pdf", {100});
  WriteFile(folder_ / "texto.pdf", "isto não é um PDF");
  // An empty list, a missing file and a file that is not a PDF all raise, and none leaves an
  // output behind, even when the first source was good.
  for (const TStringList& arquivos : {TStringList{}, TStringList{a, (folder_ / "ausente.pdf").string()},
                                      TStringList{a, (folder_ / "texto.pdf").string()}}) {
    EXPECT_THROW(MesclaPDF(arquivos, "Merge.pdf"), Exception) << arquivos.Text();
    EXPECT_FALSE(std::filesystem::exists(PastaTemporariaPrivada() / "Merge.pdf"));
  }
}

TEST_F(PdfRoutinesTest, LibrariesAreCheckedByLoadingThem) {
  EXPECT_TRUE(DllDisponivel(BibliotecaMesclaPDF()));
  EXPECT_TRUE(DllDisponivel("libc.so.6"));
  EXPECT_FALSE(DllDisponivel("PDFSplitMerge.DLL"));
  EXPECT_FALSE(DllDisponivel((folder_ / "a.pdf").string()));
}

TEST_F(PdfRoutinesTest, InstallingTheMergerOnlyReports) {
  recv::testing::ScriptedDriver ui;
  const std::string biblioteca = BibliotecaMesclaPDF();
  // No message is scripted yet, so this call has to stay silent.
  InstalaDllPDF(false);  // available: nothing to say
  ui.ExpectMessage("DLL " + biblioteca + " registrada com sucesso!").OfType(mtInformation);
  InstalaDllPDF(true);
  ui.Verify();

  // A library that does not load is reported, with or without Avisa, and nothing raises.
  for (const bool avisa : {false, true}) {
    ui.ExpectMessageContaining("Atenção não foi possível registrar a DLL libpdfausente.so.1\n").OfType(mtError);
    EXPECT_NO_THROW(InstalaDllPDF(avisa, "libpdfausente.so.1"));
    ui.Verify();
  }
  // The last message must also carry the loader's reason, not just the library's name.
  EXPECT_NE(ui.Messages().back().request.Text.find("\"libpdfausente.so.1\": arquivo não encontrado"), std::string::npos)
      << ui.Messages().back().request.Text;
}

}  // namespace
