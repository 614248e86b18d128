/*
 * Checks the banded report engine from layout to output: tests build small reports over in-memory
 * rows, render them to a document and read back its text, box positions, PDF pages or pixels. Two
 * fixtures carry most cases: a flat listing whose page breaks can be worked out by hand, and notes
 * with a sub-report whose rows are refilled for each note. Expected positions are in millimetres
 * from the page's top left corner and follow from margins, band heights and element boxes, so
 * changing a fixture's measure means reworking the sums in its tests. Several tests render one
 * report more than once, which relies on Render starting again from the dataset's first row.
 * Device tests replace the global previewer and printer only while a capture object lives.
 */
#include "memory_rows.h"
#include "pdf_text.h"
#include "platform/report/document_render.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/report/subreport.h"
#include "platform/report/testing/report_capture.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Zero-pads to two digits, so row 7 gives "ROW 07". Up to row 99 all codes have the same length,
// so a search for one row cannot match the start of another, and the number can be cut out from
// position 4.
std::string Code(int row) {
  char text[16];
  std::snprintf(text, sizeof text, "ROW %02d", row);
  return text;
}

// A listing: A4, 10 mm margins; a 20 mm page header with the title and a rule, a 10 mm
// page footer with the page number of the page count, 8 mm detail lines: 30 rows a page.
struct Listing {
  // Declared before the report, so it is destroyed after it: the report holds only a raw pointer
  // to these rows.
  std::unique_ptr<TMemoryData> rows = MakeRows({"CODIGO"}, {});
  TppReport report;
  TppLabel* title = nullptr;
  TppDBText* code = nullptr;
  TppSystemVariable* pageNo = nullptr;

  // The 30 rows a page come from 297 - 20 of margins - 20 of header - 10 of footer = 247 mm, and
  // 247 / 8 = 30.9; the rest of a row does not fit. Changing any of these measures moves the page
  // breaks that the tests expect.
  explicit Listing(int rowCount) {
    for (int row = 1; row <= rowCount; ++row) AppendRow(*rows, {Code(row)});
    report.DataPipeline = rows.get();
    report.PrinterSetup.DocumentName = "Listagem de Teste";
    report.PrinterSetup.MarginTop = report.PrinterSetup.MarginBottom = 10;
    report.PrinterSetup.MarginLeft = report.PrinterSetup.MarginRight = 10;
    TppBand& header = report.HeaderBand();
    header.Height = 20;
    title = header.Add<TppLabel>("ppLabel1");
    title->Caption = "Listagem de Teste";
    title->Left = 0, title->Top = 2, title->Width = 190, title->Height = 8;
    title->Font.Size = 14;
    auto* rule = header.Add<TppLine>("ppLine1");
    rule->Top = 18, rule->Width = 190, rule->Height = 1;
    TppBand& detail = report.DetailBand();
    detail.Height = 8;
    // Gets no dataset of its own, so it reads the report's DataPipeline at the row being printed.
    code = detail.Add<TppDBText>("ppDBText1");
    code->DataField = "CODIGO";
    code->Left = 0, code->Top = 1, code->Width = 60, code->Height = 6;
    TppBand& footer = report.FooterBand();
    footer.Height = 10;
    pageNo = footer.Add<TppSystemVariable>("ppSystemVariable1");
    // Prints as "Página 1 de 2", so the first page's text depends on a total known only once all
    // rows are laid out.
    pageNo->VarType = TppVarType::PageNoDesc;
    // 130 + 60 = 190 mm, the width left between the side margins, so the right-aligned text ends
    // at the right margin.
    pageNo->Left = 130, pageNo->Top = 2, pageNo->Width = 60, pageNo->Height = 6;
    pageNo->Alignment = TTextAlign::Right;
  }
};

// Plain substring search: it shows that a text is present, not where or how often. Tests that care
// about order search for several lines joined by line breaks, or compare the whole page.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(BandedReport, ListingRunsOnTwoPagesWithHeaderFooterAndPageOfCount) {
  Listing listing(45);
  const TReportDocument document = listing.report.Render();
  // 45 rows make 30 on the first page and 15 on the second. This stops the test at once when it
  // fails, as the lines below index both pages.
  ASSERT_EQ(document.PageCount(), 2);
  EXPECT_EQ(listing.report.PageCount(), 2);

  const std::string first = PageText(document.Pages[0]), second = PageText(document.Pages[1]);
  EXPECT_TRUE(Has(first, "Listagem de Teste") && Has(second, "Listagem de Teste"));
  // Checking both sides of the break, rows 30 and 31, catches a row that is lost, repeated or
  // moved to the wrong page.
  EXPECT_TRUE(Has(first, "ROW 01") && Has(first, "ROW 30") && !Has(first, "ROW 31"));
  EXPECT_TRUE(Has(second, "ROW 31") && Has(second, "ROW 45") && !Has(second, "ROW 30"));
  EXPECT_TRUE(Has(first, "Página 1 de 2") && Has(second, "Página 2 de 2"));

  // Reads the texts again out of the finished PDF, so the drawing step is covered as well as the
  // layout.
  const std::vector<std::string> pdfPages = PdfPageTexts(RenderPdf(document));
  ASSERT_EQ(pdfPages.size(), 2u);
  EXPECT_TRUE(Has(pdfPages[0], "Listagem de Teste") && Has(pdfPages[0], "ROW 30") && Has(pdfPages[0], "Página 1 de 2"));
  EXPECT_TRUE(Has(pdfPages[1], "Listagem de Teste") && Has(pdfPages[1], "ROW 45") && Has(pdfPages[1], "Página 2 de 2"));
}

TEST(BandedReport, WalksTheDatasetFromItsFirstRowAndPutsItsRowBack) {
  Listing listing(0);
  // Without rows there is still one page, not an empty document.
  EXPECT_EQ(listing.report.Render().PageCount(), 1);
  AppendRow(*listing.rows, {"ROW 01"});
  AppendRow(*listing.rows, {"ROW 02"});
  AppendRow(*listing.rows, {"ROW 03"});
  // Leaves the dataset in the middle on purpose: a report that began at the current row would miss
  // ROW 01, and one that did not restore it would not end at record 2.
  listing.rows->SetRecNo(2);
  EXPECT_TRUE(Has(PageText(listing.report.Render().Pages[0]), "ROW 01\nROW 02\nROW 03\n"));
  EXPECT_EQ(listing.rows->RecNo(), 2);

  listing.rows->Close();  // a closed dataset prints no rows; its data texts stay empty
  EXPECT_FALSE(Has(PageText(listing.report.Render().Pages[0]), "ROW"));
}

TEST(BandedReport, BeforePrintEventsRunPerReportPerPageAndPerBand) {
  Listing listing(45);
  int reportEvents = 0, headerEvents = 0;
  listing.report.BeforePrint = [&] { ++reportEvents; };
  listing.report.HeaderBand().BeforePrint = [&] { ++headerEvents; };
  // Even rows are hidden: the band takes no room, so 23 rows fit on one page.
  TppBand& detail = listing.report.DetailBand();
  // Runs for each row before the band prints, hidden rows included, and must set Visible both
  // ways: the value stays on the band, so a single false would hide the rows after it too. "ROW
  // 07" gives "07", 7 % 2 is 1, and the row shows.
  detail.BeforePrint = [&] {
    detail.Visible = std::stoi(listing.rows->FieldByName("CODIGO").AsString().substr(4)) % 2 == 1;
  };
  // A page footer label rewritten per page, as a page counter kept by the form.
  int counter = 0;
  auto* counterLabel = listing.report.FooterBand().Add<TppLabel>("ppLabelPagina");
  counterLabel->Width = 40, counterLabel->Height = 6;
  // The caption is changed just before the footer prints, so the page must already show "folha 1".
  // The counter lives in the test, so another Render would go on from 2.
  listing.report.FooterBand().BeforePrint = [&] { counterLabel->Caption = "folha " + std::to_string(++counter); };

  const TReportDocument document = listing.report.Render();
  // The 23 odd rows take 23 * 8 = 184 mm of the 247 available. If hidden rows kept their room, the
  // 45 rows would need a second page.
  ASSERT_EQ(document.PageCount(), 1);
  const std::string text = PageText(document.Pages[0]);
  EXPECT_TRUE(Has(text, "ROW 01") && Has(text, "ROW 45"));
  EXPECT_FALSE(Has(text, "ROW 02") || Has(text, "ROW 44"));
  EXPECT_TRUE(Has(text, "folha 1"));
  EXPECT_EQ(reportEvents, 1);
  EXPECT_EQ(headerEvents, 1);

  // Replaces the counting handler. The band hides itself in its own event, so Visible has to be
  // read after the event has run, not before.
  listing.report.HeaderBand().BeforePrint = [&] { listing.report.HeaderBand().Visible = false; };
  EXPECT_FALSE(Has(PageText(listing.report.Render().Pages[0]), "Listagem de Teste"));
}

TEST(BandedReport, GroupsPrintHeaderAndFooterAroundTheirRowsWithTheLastRowCurrent) {
  auto rows = MakeRows({"G", "N"}, {{"A", "a1"}, {"A", "a2"}, {"B", "b1"}});
  TppReport report;
  report.DataPipeline = rows.get();
  // Gives a band a fixed label and a field beside it, so each printed band leaves two lines in the
  // page text: which band it was, and which row was current.
  auto text = [](TppBand& band, const std::string& prefix, const std::string& field) {
    band.Height = 6;
    auto* label = band.Add<TppLabel>();
    label->Caption = prefix, label->Width = 20, label->Height = 5;
    auto* data = band.Add<TppDBText>();
    data->DataField = field, data->Left = 30, data->Width = 20, data->Height = 5;
  };
  TppGroup& group = report.AddGroup("G");
  text(group.HeaderBand(), "grupo", "G");
  // The footer shows N, which differs from row to row, to reveal the current row. The break is
  // noticed only on reaching b1, yet group A's footer must print a2.
  text(group.FooterBand(), "fim", "N");
  text(report.DetailBand(), "linha", "N");
  report.SummaryBand().Height = 6;
  report.SummaryBand().Add<TppLabel>()->Caption = "total";

  EXPECT_EQ(PageText(report.Render().Pages[0]),
            "grupo\nA\nlinha\na1\nlinha\na2\nfim\na2\ngrupo\nB\nlinha\nb1\nfim\nb1\ntotal\n");

  // Applies between groups only: the first one starts on page 1 without a blank page before it,
  // which would make three pages. Group A's footer stays on page 1 with its rows.
  group.NewPage = true;
  const TReportDocument paged = report.Render();
  ASSERT_EQ(paged.PageCount(), 2);
  EXPECT_EQ(PageText(paged.Pages[1]), "grupo\nB\nlinha\nb1\nfim\nb1\ntotal\n");
}

// The report has no dataset, so its detail band prints exactly once.
TEST(BandedReport, StretchingMemoPushesTheNextBandDown) {
  TppReport report;
  report.DetailBand().Height = 5;
  auto* memo = report.DetailBand().Add<TppMemo>("ppMemo1");
  memo->Lines = {"A T E N Ç Ã O", "linha 2", "linha 3", "linha 4"};
  memo->Width = 100, memo->Height = 5, memo->Stretch = true;
  report.SummaryBand().Height = 5;
  report.SummaryBand().Add<TppLabel>()->Caption = "depois";

  const TReportDocument document = report.Render();
  const auto& items = document.Pages[0].Items;
  ASSERT_EQ(items.size(), 2u);
  const auto& memoText = std::get<TDocText>(items[0]);
  const auto& after = std::get<TDocText>(items[1]);
  EXPECT_EQ(memoText.Text, "A T E N Ç Ã O\nlinha 2\nlinha 3\nlinha 4");
  // A deliberately loose bound: 10 pt is about 3.5 mm, so four lines need some 14 mm whatever the
  // font's exact line spacing, well over the memo's designed 5 mm.
  EXPECT_GT(memoText.Box.Height, 4 * 3.0);  // four lines of a 10 pt font
  // The memo fills its 5 mm band from top to bottom, so the grown band ends where the memo ends
  // and the summary starts right there.
  EXPECT_NEAR(after.Box.Top, memoText.Box.Bottom(), 1e-9);
}

TEST(BandedReport, DataTextsFormatNumbersAndDatesByTheirDisplayFormat) {
  TMemoryData rows;
  rows.AddField("VALOR", ftFloat, 0);
  rows.AddField("DATA", ftDateTime, 0);
  rows.AddField("NOME", ftString, 20);
  rows.Open();
  rows.Append();
  rows.FieldByName("VALOR").SetAsFloat(1500.5);
  rows.FieldByName("DATA").SetAsDateTime(EncodeDate(2026, 12, 19));
  rows.FieldByName("NOME").SetAsString("12,5");
  rows.Post();
  rows.Append();  // a row of NULLs
  rows.Post();
  rows.First();
  TppDBText text;
  // The text stands in no band or report here, so it needs its own dataset and simply shows
  // whatever row that dataset is on.
  text.DataPipeline = &rows;
  struct Case {
    const char* field;
    const char* format;
    const char* first;
  };
  // An empty format leaves the number as it is, with a decimal comma and no thousands point. The
  // string "12,5" comes out unchanged even under a numeric format: the field's type decides, not
  // the look of its content.
  for (const Case& c : {Case{"VALOR", "###,###,##0.00", "1.500,50"}, Case{"VALOR", "", "1500,5"},
                        Case{"DATA", "dd/mm/yyyy", "19/12/2026"}, Case{"NOME", "###,##0.00", "12,5"}}) {
    SCOPED_TRACE(std::string(c.field) + " " + c.format);
    text.DataField = c.field;
    text.DisplayFormat = c.format;
    // The previous case left the dataset on the second row.
    rows.First();
    EXPECT_EQ(text.DisplayText({}), c.first);
    rows.Next();
    // A NULL prints as nothing, not as "0,00" or a zero date.
    EXPECT_EQ(text.DisplayText({}), "");
  }
}

// Notes and their items: a note's line, its items as a sub-report (reopened per note by the
// sub-report's event, as a detail query is) and its total below them.
struct NotesWithItems {
  std::unique_ptr<TMemoryData> notes = MakeRows({"NOTA", "TOTAL"}, {{"N1", "10,00"}, {"N2", "0,00"}, {"N3", "7,50"}});
  std::unique_ptr<TMemoryData> items = MakeRows({"NOTA", "ITEM"}, {});
  // N2 is left out on purpose, to give a note without items.
  std::map<std::string, std::vector<std::string>> itemsOf{{"N1", {"i1", "i2", "i3"}}, {"N3", {"i4"}}};
  TppReport report;
  TppSubReport* sub = nullptr;

  NotesWithItems() {
    report.DataPipeline = notes.get();
    // Only top and bottom are set; the left margin keeps its default of 6.35 mm, which the
    // position checks add in.
    report.PrinterSetup.MarginTop = report.PrinterSetup.MarginBottom = 10;
    TppBand& header = report.HeaderBand();
    header.Height = 10;
    header.Add<TppDBText>("cabecalho", 0, 0, 40, 6)->DataField = "NOTA";  // the report's row
    TppBand& detail = report.DetailBand();
    detail.Height = 20;
    detail.Add<TppDBText>("nota", 0, 0, 40, 5)->DataField = "NOTA";
    // Starts at 6 mm, level with the sub-report's box and not below it, so it must stay in place
    // however many items print.
    detail.Add<TppLabel>("ao_lado", 120, 6, 40, 5)->Caption = "ao lado";
    sub = detail.Add<TppSubReport>("itens", 10, 6, 100, 6);
    // At 14 mm it lies below the box, which ends at 6 + 6 = 12 mm, so it moves down by whatever
    // the sub-report takes beyond those 6 mm.
    detail.Add<TppDBText>("total", 0, 14, 40, 5)->DataField = "TOTAL";
    sub->DataPipeline = items.get();
    sub->DetailBand().Height = 6;
    sub->DetailBand().Add<TppDBText>("item", 0, 0, 40, 5)->DataField = "ITEM";
    // Reopening drops the previous note's items; otherwise N3 would also list those of N1. The
    // handler keeps a pointer to this object, so the fixture must stay where it was built.
    sub->BeforePrint = [this] {
      items->Close();
      items->Open();
      // Looking up a note that is not in the map adds an empty list for it, so N2 simply yields no
      // rows.
      for (const std::string& item : itemsOf[notes->FieldByName("NOTA").AsString()]) AppendRow(*items, {"", item});
      items->First();
    };
  }
};

// Returns the first item whose whole text matches, so for "N1" on the first page that is the page
// header and not the note's line. The reference points into the page, so the document must outlive
// it. A missing text throws and fails the test instead of giving a false position.
const TDocText& TextAt(const TDocPage& page, const std::string& text) {
  for (const TDocItem& item : page.Items)
    if (const auto* found = std::get_if<TDocText>(&item); found && found->Text == text) return *found;
  throw std::runtime_error("no text " + text);
}

TEST(SubReport, PrintsItsRowsInTheBandAndPushesWhatLiesBelowItsBox) {
  NotesWithItems r;
  const TReportDocument document = r.report.Render();
  ASSERT_EQ(document.PageCount(), 1);
  const TDocPage& page = document.Pages[0];
  // The first N1 is the page header, the second the note's own line.
  EXPECT_EQ(PageText(page), "N1\nN1\nao lado\ni1\ni2\ni3\n10,00\nN2\nao lado\n0,00\nN3\nao lado\ni4\n7,50\n");

  // N1 starts below the 10 mm header; its items from the box's top, 6 mm apart, 10 mm in.
  EXPECT_NEAR(TextAt(page, "i1").Box.Top, 10 + 10 + 6, 1e-9);
  EXPECT_NEAR(TextAt(page, "i1").Box.Left, 6.35 + 10, 1e-9);
  EXPECT_NEAR(TextAt(page, "i3").Box.Top, 10 + 10 + 6 + 12, 1e-9);
  // Three rows took 18 mm of a 6 mm box: the total moves 12 mm down, the band grows with it.
  EXPECT_NEAR(TextAt(page, "10,00").Box.Top, 20 + 14 + 12, 1e-9);
  // N1's band starts at 20 mm and is 20 + 12 = 32 mm tall, so N2 starts at 52, the base for the
  // checks below.
  EXPECT_NEAR(TextAt(page, "N2").Box.Top, 20 + 20 + 12, 1e-9);
  // No items: the box keeps its room, the band its height.
  EXPECT_NEAR(TextAt(page, "0,00").Box.Top, 52 + 14, 1e-9);
  EXPECT_NEAR(TextAt(page, "N3").Box.Top, 52 + 20, 1e-9);
  // The main rows are walked once and the sub-report's row put back.
  EXPECT_EQ(r.notes->RecNo(), 1);
}

TEST(SubReport, BreaksThePageInsideItsRowsAndTheRestFollowsOnTheNewPage) {
  NotesWithItems r;
  // A reference, so the changes reach the list that the sub-report's event reads during Render.
  std::vector<std::string>& many = r.itemsOf["N1"];
  many.clear();
  for (int i = 1; i <= 50; ++i) many.push_back("item " + std::to_string(i));
  const TReportDocument document = r.report.Render();
  // Item 43 ends at 26 + 43 * 6 = 284 mm; item 44 would end at 290, past 287, and opens the second
  // page.
  ASSERT_EQ(document.PageCount(), 2);
  const std::string first = PageText(document.Pages[0]), second = PageText(document.Pages[1]);
  // A4 with 10 mm margins: the body runs from 20 to 287 mm; the items from 26, 6 mm each.
  EXPECT_TRUE(Has(first, "item 43\n") && !Has(first, "item 44\n"));
  EXPECT_TRUE(Has(second, "item 44\n") && Has(second, "item 50\n"));
  // The page header reads the report's row, not the sub-report's.
  EXPECT_EQ(second.substr(0, 3), "N1\n");
  // The note's total follows its last item on the new page; the next note comes after it.
  const TDocPage& page = document.Pages[1];
  // 6 mm is the last item's row and 2 mm the designed gap between the box's end at 12 and the
  // total at 14. Item 50 is the seventh on this page, at 20 + 36 = 56 mm, so the total stands at
  // 64.
  EXPECT_NEAR(TextAt(page, "10,00").Box.Top, TextAt(page, "item 50").Box.Top + 6 + 2, 1e-9);
  // The 6 mm left of the 20 mm band below the total's top at 14 are kept after the break, which
  // puts N2 at 70 mm.
  EXPECT_NEAR(TextAt(page, "N2").Box.Top, TextAt(page, "10,00").Box.Top + 6, 1e-9);
  EXPECT_FALSE(Has(second, "ao lado\nitem"));  // the side label stayed with the first rows
}

TEST(SubReport, TitleAndSummaryAroundItsRowsAndHiddenSubReportsPrintNothing) {
  NotesWithItems r;
  r.sub->TitleBand().Height = 5;
  r.sub->TitleBand().Add<TppLabel>("titulo", 0, 0, 40, 5)->Caption = "Itens";
  r.sub->SummaryBand().Height = 5;
  r.sub->SummaryBand().Add<TppLabel>("fim", 0, 0, 40, 5)->Caption = "fim dos itens";
  const std::string text = PageText(r.report.Render().Pages[0]);
  EXPECT_TRUE(Has(text, "N1\nN1\nao lado\nItens\ni1\ni2\ni3\nfim dos itens\n10,00\n"));
  // Title and summary print even when there are no rows between them.
  EXPECT_TRUE(Has(text, "N2\nao lado\nItens\nfim dos itens\n0,00\n"));

  // Hiding it takes away its title and summary as well as its rows, while the note's other
  // elements still print.
  r.sub->Visible = false;
  EXPECT_EQ(PageText(r.report.Render().Pages[0]), "N1\nN1\nao lado\n10,00\nN2\nao lado\n0,00\nN3\nao lado\n7,50\n");
}

// Builds the picture in memory, so the test needs no image file. The string holds raw PNG bytes,
// zeros included, and must be handled by its length.
std::string RedPng(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string bytes;
  // The picture may arrive in several pieces, so the callback appends each one to the string
  // passed through the closure pointer.
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

TEST(BandedReport, LogoLoadsOnceWhenVisibleAndUntaggedAndPrintsOnlyWhenVisible) {
  TppReport report;
  // Without margins, the logo's Left and Top are also its position on the page, which keeps the
  // pixel sums below simple.
  report.PrinterSetup.MarginLeft = report.PrinterSetup.MarginTop = 0;
  report.HeaderBand().Height = 30;
  auto* logo = report.HeaderBand().Add<TppImage>("QRImage1");
  logo->Left = 10, logo->Top = 10, logo->Width = 40, logo->Height = 20;
  logo->Stretch = true;
  int loads = 0;
  const std::string png = RedPng(40, 10);
  // Runs on every Render, so Tag serves as the mark that the picture is already loaded; without it
  // the second Render would load it again.
  report.BeforePrint = [&] {
    if (logo->Visible && logo->Tag == 0) {
      logo->Tag = 1;
      logo->LoadFromBytes(png);
      ++loads;
    }
  };

  TReportDocument document = report.Render();
  report.Render();
  EXPECT_EQ(loads, 1);
  // 72 dpi: one pixel is 25.4/72 mm. The 4:1 picture fills the frame's width: 40 x 10 mm.
  TDecodedPng page = DecodePng(RenderPng(document, 0, 72));
  EXPECT_EQ(page.At(57, 31), 0xFF0000u);   // inside (20 mm, 11 mm)
  EXPECT_EQ(page.At(57, 71), 0xFFFFFFu);   // (20 mm, 25 mm): below the picture, inside the frame
  // Pixel 150 is about 53 mm, past the frame's right edge at 10 + 40 = 50 mm.
  EXPECT_EQ(page.At(150, 31), 0xFFFFFFu);  // right of the frame

  logo->Visible = false;
  document = report.Render();
  // A hidden image leaves no item in the document at all, even though its picture is still loaded.
  EXPECT_TRUE(document.Pages[0].Items.empty());
  EXPECT_EQ(DecodePng(RenderPng(document, 0, 72)).At(57, 31), 0xFFFFFFu);
}

TEST(BandedReport, PrintSendsThePagesToTheChosenDevice) {
  Listing listing(45);
  TppReport& report = listing.report;
  {
    // The inner block limits its life: its destructor puts the earlier devices back, which the
    // missing-previewer check after the block depends on.
    TReportCapture capture;
    report.DeviceType = TppDeviceType::Screen;
    report.Print();
    ASSERT_EQ(capture.Previews.size(), 1u);
    EXPECT_EQ(capture.Previews[0].PageCount(), 2);
    EXPECT_EQ(capture.Previews[0].Title, "Listagem de Teste");

    report.DeviceType = TppDeviceType::Printer;
    report.PrinterSetup.Copies = 2;
    report.PrinterSetup.Orientation = TppOrientation::Landscape;
    report.Print();
    ASSERT_EQ(capture.PrintJobs.size(), 1u);
    EXPECT_EQ(capture.PrintJobs[0].Copies, 2);
    EXPECT_EQ(capture.PrintJobs[0].Title, "Listagem de Teste");
    // 210 - 20 of margins - 30 of header and footer = 160 mm, or 20 rows of 8 mm, so 45 rows fall
    // into 20, 20 and 5.
    EXPECT_EQ(PdfPageTexts(capture.PrintJobs[0].Pdf).size(), 3u);  // landscape: 20 rows a page
  }
  report.DeviceType = TppDeviceType::Screen;
  EXPECT_THROW(report.Print(), EReportError);  // no previewer installed

  report.DeviceType = TppDeviceType::File;
  EXPECT_THROW(report.Print(), EReportError);  // no file name
  report.FileName = ::testing::TempDir() + "listing.pdf";
  report.Print();
  // Opened as binary and read whole, since a PDF is not text and changed line ends would spoil it.
  // The report is still in landscape, hence three pages again.
  std::ifstream file(report.FileName, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(PdfPageTexts(bytes.str()).size(), 3u);
  std::remove(report.FileName.c_str());
}

}  // namespace
