/*
 * Paints page items through cairo and returns the PDF or PNG as bytes in a string, or writes those
 * bytes to a file. Both outputs share PaintPage, which visits the items in order, so later ones
 * cover earlier ones. Coordinates arrive in millimetres and are multiplied by PointsPerMM, while
 * pen widths are already in points. cairo hands over its output through AppendBytes, and failures
 * surface as EReportError.
 */
#include "platform/report/document_render.h"

#include "platform/report/report_error.h"
#include "platform/report/text_layout.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128/255 and blue 1.
void SetColor(cairo_t* cr, TReportColor color) {
  cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
}

void ClipTo(cairo_t* cr, const TRectMM& box) {
  cairo_rectangle(cr, box.Left * PointsPerMM, box.Top * PointsPerMM, box.Width * PointsPerMM, box.Height * PointsPerMM);
  cairo_clip(cr);
}

// Draws in points; the caller has scaled the target so that one unit is one point.
class PagePainter {
public:
  // The painter borrows cr, which must outlive it, but owns the Pango context made from it.
  explicit PagePainter(cairo_t* cr) : cr_(cr), context_(pango_cairo_create_context(cr)) {
    ConfigureTextContext(context_.get());
  }

  void operator()(const TDocText& text) {
    cairo_save(cr_);
    // The clip is set before the translate and scale below, so the box is still in page
    // coordinates.
    if (text.Clip) ClipTo(cr_, text.Box);
    const double boxWidth = text.Box.Width * PointsPerMM;
    auto layout = MakeTextLayout(context_.get(), text.Text, text.Font, text.WordWrap ? boxWidth : 0, text.Align);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const double naturalWidth = logical.width / double(PANGO_SCALE);
    double scaleX = 1;
    if (text.Pitch > 0 && naturalWidth > 0) {
      // Counts UTF-8 characters, not bytes, so an accented letter takes one cell. Ten characters
      // at 2.54 mm need 72 points; if the font sets them in 60, scaleX is 1.2. Only the width is
      // stretched, never the height.
      const long characters = g_utf8_strlen(text.Text.c_str(), static_cast<gssize>(text.Text.size()));
      scaleX = characters * text.Pitch * PointsPerMM / naturalWidth;
    }
    double x = text.Box.Left * PointsPerMM;
    // Without wrapping the layout is given width 0, so the alignment is worked out here from the
    // scaled width. A 60-point text in a 100-point box moves right by 40, or by 20 when centred. A
    // text wider than its box gives a negative slack and starts left of it.
    if (!text.WordWrap && text.Align != TTextAlign::Left) {
      const double slack = boxWidth - naturalWidth * scaleX;
      x += text.Align == TTextAlign::Right ? slack : slack / 2;
    }
    cairo_translate(cr_, x, text.Box.Top * PointsPerMM);
    cairo_scale(cr_, scaleX, 1);
    SetColor(cr_, text.Font.Color);
    pango_cairo_show_layout(cr_, layout.get());
    cairo_restore(cr_);
  }

  void operator()(const TDocLine& line) {
    if (line.Weight <= 0) return;
    cairo_save(cr_);
    cairo_set_line_width(cr_, line.Weight);
    SetColor(cr_, line.Color);
    cairo_move_to(cr_, line.X1 * PointsPerMM, line.Y1 * PointsPerMM);
    cairo_line_to(cr_, line.X2 * PointsPerMM, line.Y2 * PointsPerMM);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  void operator()(const TDocBox& box) {
    cairo_save(cr_);
    const double x = box.Box.Left * PointsPerMM, y = box.Box.Top * PointsPerMM;
    const double w = box.Box.Width * PointsPerMM, h = box.Box.Height * PointsPerMM;
    // The radius is held to half the shorter side so that the corner arcs can't overlap: 5 mm on a
    // box 8 mm high becomes 4 mm.
    const double r = std::min({box.Radius * PointsPerMM, w / 2, h / 2});
    if (r > 0) {
      // Starts without a current point, so no stray line leads into the first arc. cairo joins the
      // following arcs with straight edges, clockwise from the top right corner.
      cairo_new_sub_path(cr_);
      cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
      cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
      cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
      cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
      cairo_close_path(cr_);
    } else {
      cairo_rectangle(cr_, x, y, w, h);
    }
    if (box.Filled) {
      SetColor(cr_, box.FillColor);
      // Keeps the path for the outline, which is drawn second so that the fill doesn't cover the
      // inner half of the pen.
      cairo_fill_preserve(cr_);
    }
    if (box.PenWidth > 0) {
      SetColor(cr_, box.PenColor);
      cairo_set_line_width(cr_, box.PenWidth);
      cairo_stroke(cr_);
    }
    // With no outline the path is still there, and cairo_restore doesn't bring back an earlier
    // path, so it would leak into the next item.
    cairo_new_path(cr_);
    cairo_restore(cr_);
  }

  void operator()(const TDocImage& image) {
    const TReportBitmap* bitmap = image.Bitmap.get();
    // A zero size would also give cairo_scale a matrix it can't invert, which puts the whole
    // context into an error state and stops later drawing.
    if (!bitmap || bitmap->Width <= 0 || bitmap->Height <= 0 || image.Box.Width <= 0 || image.Box.Height <= 0) return;
    // cairo only reads a source surface's pixels.
    CairoSurfacePtr surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap->Pixels.data())), CAIRO_FORMAT_ARGB32,
        bitmap->Width, bitmap->Height, bitmap->Width * 4));
    // The surface reads the bitmap's pixels in place, so the bitmap has to stay alive while it is
    // painted. Its stride of Width * 4 counts on rows without padding.
    cairo_save(cr_);
    ClipTo(cr_, image.Clip);
    cairo_translate(cr_, image.Box.Left * PointsPerMM, image.Box.Top * PointsPerMM);
    // From here one unit is one bitmap pixel: 200 pixels across a 50 mm box make each 0.25 mm
    // wide.
    cairo_scale(cr_, image.Box.Width * PointsPerMM / bitmap->Width, image.Box.Height * PointsPerMM / bitmap->Height);
    cairo_set_source_surface(cr_, surface.get(), 0, 0);
    // The filter belongs to the current source pattern, so it can only be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint(cr_);
    cairo_restore(cr_);
  }

private:
  cairo_t* cr_;
  GObjectPtr<PangoContext> context_;
};

void PaintPage(cairo_t* cr, const TDocPage& page) {
  PagePainter painter(cr);
  for (const auto& item : page.Items) std::visit(painter, item);
}

// The closure is the std::string that collects the output; it must outlive the surface writing to
// it.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void WriteFile(const std::string& fileName, const std::string& bytes) {
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk shows up in the check that follows.
  file.close();
  if (!file) throw EReportError("Não foi possível gravar o arquivo " + fileName);
}

// The reference points into the document and is valid only as long as its Pages are unchanged.
const TDocPage& PageAt(const TReportDocument& document, int pageIndex) {
  if (pageIndex < 0 || pageIndex >= document.PageCount()) throw EReportError("Página inexistente no relatório");
  return document.Pages[static_cast<std::size_t>(pageIndex)];
}

}  // namespace

std::string RenderPdf(const TReportDocument& document) {
  if (document.Pages.empty()) throw EReportError("O relatório não tem páginas");
  // Declared outside the block so that the surface, which writes into it, is destroyed first.
  std::string bytes;
  {
    const TDocPage& first = document.Pages.front();
    CairoSurfacePtr surface(cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, first.Width * PointsPerMM,
                                                                first.Height * PointsPerMM));
    if (!document.Title.empty())
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, document.Title.c_str());
    CairoPtr cr(cairo_create(surface.get()));
    for (const auto& page : document.Pages) {
      // The size applies to the page about to be drawn, so it must be set before painting; pages
      // may differ in size.
      cairo_pdf_surface_set_size(surface.get(), page.Width * PointsPerMM, page.Height * PointsPerMM);
      PaintPage(cr.get(), page);
      cairo_show_page(cr.get());
    }
    cr.reset();
    // Finishing writes the rest of the PDF into bytes. The status is read afterwards because cairo
    // keeps the first error on the surface, so one check also covers the earlier steps.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
      throw EReportError(std::string("Falha ao gerar o PDF: ") +
                         cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  return bytes;
}

void SavePdf(const TReportDocument& document, const std::string& fileName) { WriteFile(fileName, RenderPdf(document)); }

std::string RenderPng(const TReportDocument& document, int pageIndex, double dpi) {
  const TDocPage& page = PageAt(document, pageIndex);
  // An A4 page at 96 dpi becomes 794 by 1123 pixels.
  const int width = static_cast<int>(std::lround(page.Width / 25.4 * dpi));
  const int height = static_cast<int>(std::lround(page.Height / 25.4 * dpi));
  CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw EReportError("Página grande demais para imagem");
  {
    CairoPtr cr(cairo_create(surface.get()));
    // A new RGB24 surface starts black, so white is painted first, before the scale that turns
    // points into pixels.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), dpi / 72.0, dpi / 72.0);
    PaintPage(cr.get(), page);
  }
  std::string bytes;
  if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
    throw EReportError("Falha ao gerar a imagem da página");
  return bytes;
}

void SavePng(const TReportDocument& document, int pageIndex, double dpi, const std::string& fileName) {
  WriteFile(fileName, RenderPng(document, pageIndex, dpi));
}
