// Report templates: a report with every kind of element, saved and loaded back, renders the
// same pages; its data texts find their pipelines by user name; a template that cannot be
// read is refused and leaves the report as it was.
#include "platform/report/report_template.h"

#include "memory_rows.h"
#include "platform/db/data_source.h"
#include "platform/report/report_error.h"
#include "platform/report/subreport.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdio>
#include <sstream>

namespace {

// A solid blue 12 x 6 picture as PNG bytes, made in memory so the tests need no image file.
std::string BluePng() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 12, 6);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string bytes;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        // Cairo takes a plain function pointer, so the lambda captures nothing and reaches the
        // string through the closure argument. It may be called several times, each call appending
        // a piece.
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

// Two fixed decimals make dumps comparable as text: 7.5 becomes "7.50", and differences too small
// to change the rounded value are ignored.
std::string N(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", v);
  return t;
}
std::string Box(const TRectMM& b) { return N(b.Left) + "," + N(b.Top) + " " + N(b.Width) + "x" + N(b.Height); }

// Everything a page draws, one item a line.
std::string Dump(const TReportDocument& document) {
  // Items are written in drawing order, so a changed order shows up as a difference too. Colours
  // come out as decimal numbers, and pictures by box, clip and pixel size only, so two pictures of
  // equal size but different content look the same here.
  std::ostringstream out;
  out << document.Title << "\n";
  for (const TDocPage& page : document.Pages) {
    out << "page " << N(page.Width) << "x" << N(page.Height) << "\n";
    for (const TDocItem& item : page.Items) {
      if (auto* t = std::get_if<TDocText>(&item))
        out << "text " << Box(t->Box) << " [" << t->Text << "] " << t->Font.Name << " " << N(t->Font.Size)
            << (t->Font.Bold ? " b" : "") << (t->Font.Italic ? " i" : "") << (t->Font.Underline ? " u" : "") << " "
            << t->Font.Color << " " << static_cast<int>(t->Align) << (t->WordWrap ? " wrap" : "") << "\n";
      else if (auto* l = std::get_if<TDocLine>(&item))
        out << "line " << N(l->X1) << "," << N(l->Y1) << "-" << N(l->X2) << "," << N(l->Y2) << " " << N(l->Weight)
            << " " << l->Color << "\n";
      else if (auto* b = std::get_if<TDocBox>(&item))
        out << "box " << Box(b->Box) << " " << N(b->PenWidth) << " " << b->PenColor << (b->Filled ? " filled " : " ")
            << b->FillColor << " r" << N(b->Radius) << "\n";
      else if (auto* i = std::get_if<TDocImage>(&item))
        out << "image " << Box(i->Box) << " clip " << Box(i->Clip) << " " << i->Bitmap->Width << "x"
            << i->Bitmap->Height << "\n";
    }
  }
  return out.str();
}

// An invoice-like listing: notes grouped by customer, each with its items in a sub-report.
struct Fixture {
  // The rows are already in customer order, so a break on CLIENTE yields two groups: ALFA with two
  // notes and BETA with one. Members are initialised in declaration order, so the tables must stay
  // above the data sources and pipelines that take their addresses.
  std::unique_ptr<TMemoryData> notas = MakeRows(
      {"CLIENTE", "NUMERO", "VALOR"}, {{"ALFA", "101", "10.5"}, {"ALFA", "102", "7"}, {"BETA", "103", "1234.5"}});
  std::unique_ptr<TMemoryData> itens = MakeRows({"CODIGO", "DESCRICAO"}, {{"7001", "Costela"}, {"7002", "Picanha"}});
  TDataSource RBds_NotaFiscal{"RBds_NotaFiscal", notas.get()};
  TDataSource RBds_ItemNota{"RBds_ItemNota", itens.get()};
  // Shares its dataset with RBds_ItemNota but lacks the RBds_ prefix, so it must not become a
  // pipeline.
  TDataSource DS_Outro{"DS_Outro", itens.get()};
  TppPipelines pipelines = TppPipelines::FromDataSources({&RBds_NotaFiscal, &RBds_ItemNota, &DS_Outro});

  // The report keeps plain pointers to this fixture's tables, so the fixture must outlive any
  // report filled here; the tests declare it first for that reason.
  void Monta(TppReport& r) {
    r.Name = "ppNota";
    r.DataPipeline = notas.get();
    r.PrinterSetup.DocumentName = "Notas por Cliente";
    r.PrinterSetup.PaperWidth = 180;
    r.PrinterSetup.PaperHeight = 120;
    r.PrinterSetup.Orientation = TppOrientation::Landscape;
    r.PrinterSetup.MarginTop = 5, r.PrinterSetup.MarginLeft = 7.5;
    r.PrinterSetup.Copies = 2;
    r.TitleBand().Height = 12;
    auto* titulo = r.TitleBand().Add<TppLabel>("ppLabel1", 0, 0, 100, 8);
    // Ampersand, quotes and angle brackets have meaning in XML, and the accented letters take
    // several bytes in UTF-8; all must survive saving and loading.
    titulo->Caption = "Notas & \"Clientes\" <ação>";
    titulo->Font = {"DejaVu Sans", 14, true, true, true, 0x0000FF};
    titulo->Alignment = TTextAlign::Center;
    auto* logo = r.TitleBand().Add<TppImage>("ppImage1", 120, 0, 24, 12);
    logo->LoadFromBytes(BluePng());
    logo->Stretch = true;
    logo->MaintainAspectRatio = false;
    r.HeaderBand().Height = 8;
    auto* data = r.HeaderBand().Add<TppSystemVariable>("ppSystemVariable1", 0, 0, 60, 5);
    data->VarType = TppVarType::PrintDate;
    // Showing only the year keeps two renders made moments apart equal, where a full time would
    // differ.
    data->DisplayFormat = "yyyy";
    r.HeaderBand().Add<TppLine>("ppLine1", 0, 6, 160, 1)->Weight = 1.5;
    r.ColumnHeaderBand().Height = 6;
    r.ColumnHeaderBand().Add<TppLabel>("ppLabel2", 0, 0, 30, 5)->Caption = "Número";
    TppGroup& grupo = r.AddGroup("CLIENTE");
    grupo.HeaderBand().Height = 7;
    auto* cliente = grupo.HeaderBand().Add<TppDBText>("ppDBText1", 0, 0, 60, 6);
    cliente->DataPipeline = notas.get();
    cliente->DataField = "CLIENTE";
    auto* caixa = grupo.HeaderBand().Add<TppShape>("ppShape1", 0, 0, 160, 7);
    caixa->Shape = TppShapeType::RoundRect;
    caixa->Filled = true;
    caixa->BrushColor = 0xEEEEEE;
    caixa->PenColor = 0x336699;
    grupo.FooterBand().Height = 5;
    auto* fim = grupo.FooterBand().Add<TppLine>("ppLine2", 0, 0, 160, 5);
    fim->Position = TppLinePosition::Bottom;
    fim->Color = 0x808080;
    r.DetailBand().Height = 6;
    auto* numero = r.DetailBand().Add<TppDBText>("ppDBText2", 0, 0, 30, 5);
    numero->DataField = "NUMERO";  // the report's own pipeline
    auto* valor = r.DetailBand().Add<TppDBText>("ppDBText3", 40, 0, 30, 5);
    // Names the same dataset that the report uses by default, so the template has to carry both an
    // explicit pipeline and an inherited one.
    valor->DataPipeline = notas.get();
    valor->DataField = "VALOR";
    valor->DisplayFormat = "###,##0.00";
    valor->Alignment = TTextAlign::Right;
    auto* oculto = r.DetailBand().Add<TppLabel>("ppLabel3", 80, 0, 30, 5);
    oculto->Caption = "não sai";
    // An invisible label with a tag covers properties that drawn pages cannot reveal; the
    // comparison of the two saved texts notices when they are written but not read back.
    oculto->Visible = false;
    oculto->Tag = 7;
    auto* sub = r.DetailBand().Add<TppSubReport>("ppSubReport1", 0, 6, 160, 0);
    sub->DataPipeline = itens.get();
    sub->DetailBand().Height = 4;
    sub->DetailBand().Add<TppDBText>("ppDBText4", 10, 0, 40, 4)->DataField = "DESCRICAO";
    r.DetailBand().Height = 6;
    r.SummaryBand().Height = 20;
    auto* memo = r.SummaryBand().Add<TppMemo>("ppMemo1", 0, 0, 80, 12);
    memo->Lines.Add("Primeira linha");
    // The blank line must come back as a line of its own, or the third line would move up.
    memo->Lines.Add("");
    memo->Lines.Add("Terceira, após uma em branco");
    memo->Stretch = true;
    r.FooterBand().Height = 6;
    r.FooterBand().Add<TppSystemVariable>("ppSystemVariable2", 100, 0, 60, 5)->VarType = TppVarType::PageNoDesc;
    r.FooterBand().Visible = true;
  }
};

TEST(ReportTemplate, EveryElementKindRoundTripsToTheSamePages) {
  Fixture f;
  TppReport original;
  f.Monta(original);
  // The expected pages are taken from the original report before any saving, so they do not depend
  // on the template code.
  const std::string paginas = Dump(original.Render());
  const std::string texto = SaveReportTemplate(original, f.pipelines);
  EXPECT_NE(texto.find("<recvReport version=\"1\" name=\"ppNota\" pipeline=\"NotaFiscal\">"), std::string::npos)
      << texto;
  EXPECT_NE(texto.find("pipeline=\"ItemNota\""), std::string::npos);

  TppReport lido;
  // The target starts with content of its own, so a load that added to the report instead of
  // replacing it would show in the pages and give two groups instead of one.
  lido.HeaderBand().Add<TppLabel>("antigo")->Caption = "some";
  lido.AddGroup("OUTRO");
  LoadReportTemplate(lido, texto, f.pipelines);
  EXPECT_EQ(Dump(lido.Render()), paginas);
  EXPECT_EQ(lido.GroupCount(), 1);
  // The dump does not include the number of copies, so it is checked separately.
  EXPECT_EQ(lido.PrinterSetup.Copies, 2);
  // Catches values that load wrongly without changing the drawn pages, since they would be written
  // differently the second time.
  EXPECT_EQ(SaveReportTemplate(lido, f.pipelines), texto) << "saving again writes the same text";
  EXPECT_GE(lido.PageCount(), 1);
}

TEST(ReportTemplate, PipelinesAreFoundByUserName) {
  Fixture f;
  // Names follow the order of the data sources, with the RBds_ prefix removed.
  EXPECT_EQ(f.pipelines.Names(), (std::vector<std::string>{"NotaFiscal", "ItemNota"}));
  // The lookup ignores case; a name that is not registered gives null, not an exception.
  EXPECT_EQ(f.pipelines.Find("notafiscal"), f.notas.get());
  EXPECT_EQ(f.pipelines.Find("Outro"), nullptr);
  EXPECT_EQ(TppPipelines::PipelineName("ItemNota"), "RBpp_ItemNota");
  // The table sits behind two data sources, but only one of them is a pipeline, so the name is
  // unambiguous.
  EXPECT_EQ(f.pipelines.NameOf(f.itens.get()), "ItemNota");

  // A data text on a dataset the template cannot name is refused when saving.
  TppReport r;
  // This table belongs to no data source in the fixture, so there is no name to write for it.
  auto estranho = MakeRows({"X"}, {{"1"}});
  r.DetailBand().Add<TppDBText>("ppDBText1")->DataPipeline = estranho.get();
  EXPECT_THROW(SaveReportTemplate(r, f.pipelines), EReportError);
}

// LEVELS sub-reports each in the detail band of the one before.
std::string SubRelatorios(int niveis) {
  std::string texto;
  // Each level opens two elements, a band and a sub-report, so 20000 levels nest 40000 elements
  // deep. The second loop closes them in reverse order, which keeps the XML well formed and leaves
  // depth as the only reason to refuse it.
  for (int i = 0; i < niveis; ++i) texto += "<band kind=\"detail\"><subReport name=\"s\">";
  for (int i = 0; i < niveis; ++i) texto += "</subReport></band>";
  return texto;
}

TEST(ReportTemplate, AnUnreadableTemplateIsRefusedAndTheReportStays) {
  Fixture f;
  // A valid opening, so each template built on it fails only for the fault in its own body.
  const std::string cabeca = "<recvReport version=\"1\" name=\"r\">";
  // Each pair holds a template and a phrase its error must contain. Similar cases reach different
  // checks: "00ff" is valid hexadecimal but its two bytes are no picture, while "0g" already fails
  // as hexadecimal. In "a\xC3(" the byte C3 announces a two-byte character, and the bracket cannot
  // be its second byte.
  const std::pair<std::string, std::string> casos[] = {
      {"", "o texto não é XML"},
      {"<recvReport version=\"1\"", "o texto não é XML"},
      {"<relatorio version=\"1\"/>", "a raiz não é <recvReport>"},
      {"<recvReport version=\"2\"/>", "versão \"2\" não suportada"},
      {"<recvReport/>", "versão \"\" não suportada"},
      {cabeca + "<band kind=\"rodape\"/></recvReport>", "tipo de banda \"rodape\" desconhecido"},
      {cabeca + "<band kind=\"groupHeader\"/></recvReport>", "banda \"groupHeader\" fora de um grupo"},
      {cabeca + "<group breakField=\"A\"><band kind=\"detail\"/></group></recvReport>",
       "banda \"detail\" dentro de um grupo"},
      {cabeca + "<band kind=\"detail\"><barcode name=\"x\"/></band></recvReport>", "elemento <barcode> desconhecido"},
      {cabeca + "<band kind=\"detail\"><dbText name=\"x\" pipeline=\"Pedido\" field=\"A\"/></band></recvReport>",
       "pipeline \"Pedido\" não encontrado"},
      {cabeca + "<band kind=\"detail\" height=\"5mm\"/></recvReport>", "valor \"5mm\" de height em <band>"},
      {cabeca + "<band kind=\"detail\"><line name=\"l\" color=\"red\"/></band></recvReport>", "cor \"red\" em <line>"},
      {cabeca + "<band kind=\"detail\"><image name=\"i\">00ff</image></band></recvReport>", "imagem i: "},
      {cabeca + "<band kind=\"detail\"><image name=\"i\">0g</image></band></recvReport>", "fora do hexadecimal"},
      {cabeca + "<band kind=\"detail\"><label name=\"l\" visible=\"sim\"/></band></recvReport>",
       "valor \"sim\" de visible"},
      // hostile templates: numbers no conversion may take, text the page cannot draw, nesting
      // that would exhaust the stack of every print using the template
      {cabeca + "<page copies=\"1e308\"/></recvReport>", "valor \"1e308\" de copies em <page>"},
      {cabeca + "<page copies=\"2.5\"/></recvReport>", "valor \"2.5\" de copies em <page>"},
      {cabeca + "<band kind=\"detail\"><label name=\"l\" tag=\"1e308\"/></band></recvReport>",
       "valor \"1e308\" de tag"},
      {cabeca + "<band kind=\"detail\"><label name=\"l\" width=\"inf\"/></band></recvReport>",
       "valor \"inf\" de width"},
      {cabeca + "<band kind=\"detail\"><label name=\"l\" caption=\"a\xC3(\"/></band></recvReport>",
       "texto que não é UTF-8 em caption de <label>"},
      {cabeca + "<band kind=\"detail\"><memo name=\"m\"><line>\xFF</line></memo></band></recvReport>",
       "texto que não é UTF-8 em <line>"},
      {cabeca + SubRelatorios(20000) + "</recvReport>", "mais de 256 níveis de elementos aninhados"},
  };
  // One fully built report serves all the cases, so a change left behind by any failed load still
  // shows in the final comparison.
  TppReport r;
  f.Monta(r);
  const std::string antes = Dump(r.Render());
  for (const auto& [texto, motivo] : casos) {
    try {
      LoadReportTemplate(r, texto, f.pipelines);
      ADD_FAILURE() << "accepted: " << texto;
    } catch (const EReportError& e) {
      // rfind with position 0 matches only at the start, so this requires the message to begin
      // with the common prefix.
      EXPECT_EQ(e.Message().rfind("Modelo de relatório inválido: ", 0), 0u) << e.Message();
      EXPECT_NE(e.Message().find(motivo), std::string::npos) << e.Message();
    }
  }
  // Many faults come after a valid root or band has been read, so equal pages here mean that a
  // failed load applied none of what it had already parsed to the drawn result.
  EXPECT_EQ(Dump(r.Render()), antes);
}

}  // namespace
