/*
 * Checks MergePdfFiles on small PDFs drawn with cairo and read back with qpdf. MakePdf gives each
 * page a width of its own choosing and PageWidths lists the widths of a file, so the order of
 * merged pages can be compared as a list of numbers. The failure test also counts the files in the
 * folder, to catch leftovers.
 */
#include "platform/office/pdf_merge.h"

#include "platform/office/errors.h"
#include "platform/os/tests/temp_folder.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <fstream>

namespace {

class PdfMergeTest : public ::testing::Test {
protected:
  // A PDF with one page per width given, so the merged pages tell where they came from.
  std::filesystem::path MakePdf(const std::string& name, const std::vector<int>& widths) {
    const auto file = folder_ / name;
    cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), widths.front(), 200);
    cairo_t* cr = cairo_create(surface);
    for (const int width : widths) {
      // The size applies to the page about to be drawn, so it has to be set before any drawing on
      // it.
      cairo_pdf_surface_set_size(surface, width, 200);
      cairo_move_to(cr, 10, 100);
      cairo_show_text(cr, name.c_str());
      cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // The PDF is completed when the last reference to the surface goes, hence the context is
    // destroyed before it and the path is returned only afterwards.
    cairo_surface_destroy(surface);
    return file;
  }

  static std::vector<int> PageWidths(const std::filesystem::path& file) {
    QPDF pdf;
    pdf.processFile(file.c_str());
    std::vector<int> widths;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
      widths.push_back(static_cast<int>(page.getMediaBox().getArrayItem(2).getNumericValue()));
    return widths;
  }

  TTestFolder folder_;
};

TEST_F(PdfMergeTest, PagesFollowTheListOrder) {
  const auto a = MakePdf("a.pdf", {100, 110});
  const auto b = MakePdf("b com espaço.pdf", {300});
  const auto output = folder_ / "Danfe25032024140530.pdf";
  office::MergePdfFiles({b, a, b}, output);
  // The same file may be listed twice: 300 from b, then 100 and 110 from a, then 300 from b again.
  EXPECT_EQ(PageWidths(output), (std::vector<int>{300, 100, 110, 300}));
  EXPECT_EQ(PageWidths(a), (std::vector<int>{100, 110}));  // inputs untouched

  office::MergePdfFiles({a}, a);  // the output may be one of the inputs
  EXPECT_EQ(PageWidths(a), (std::vector<int>{100, 110}));
}

TEST_F(PdfMergeTest, FailuresRaiseAndWriteNothing) {
  const auto a = MakePdf("a.pdf", {100});
  const auto notPdf = folder_ / "texto.pdf";
  std::ofstream(notPdf) << "isto não é um PDF";
  const auto output = folder_ / "saida.pdf";
  // No files at all, a missing second file and a second file that is no PDF; the last two fail
  // after a good first input.
  const std::vector<std::vector<std::filesystem::path>> cases = {{}, {a, folder_ / "ausente.pdf"}, {a, notPdf}};
  for (const auto& files : cases) {
    EXPECT_THROW(office::MergePdfFiles(files, output), office::EOfficeError) << files.size();
    EXPECT_FALSE(std::filesystem::exists(output));
  }
  try {
    office::MergePdfFiles({a, notPdf}, output);
  } catch (const office::EOfficeError& error) {
    EXPECT_NE(error.Message().find("texto.pdf"), std::string::npos) << error.Message();
  }
  EXPECT_THROW(office::MergePdfFiles({a}, folder_ / "sem-pasta" / "x.pdf"), office::EOfficeError);
  // Only a.pdf and texto.pdf remain, so the failed merges left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 2);
}

}  // namespace
