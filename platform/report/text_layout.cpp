/*
 * Builds Pango layouts for report texts and measures them in millimetres. MeasureText sets up one
 * context per thread with ConfigureTextContext, lays the text out through MakeTextLayout and
 * converts the extents back from Pango units. A context has to be configured before a layout is
 * made on it, since the layout takes its resolution and font options from there.
 */
#include "platform/report/text_layout.h"

#include <pango/pangocairo.h>

void ConfigureTextContext(PangoContext* context) {
  pango_cairo_context_set_resolution(context, 72);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  // Pango keeps its own copy of the options, so this one can be released here.
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
}

GObjectPtr<PangoLayout> MakeTextLayout(PangoContext* context, std::string_view text, const TReportFont& font,
                                       double wrapWidth, TTextAlign align) {
  GObjectPtr<PangoLayout> layout(pango_layout_new(context));
  FontDescriptionPtr description(pango_font_description_new());
  pango_font_description_set_family(description.get(), font.Name.c_str());
  // Pango takes whole units of 1/PANGO_SCALE point: at a scale of 1024, size 10.5 becomes 10752.
  pango_font_description_set_size(description.get(), static_cast<gint>(font.Size * PANGO_SCALE));
  pango_font_description_set_weight(description.get(), font.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description.get(), font.Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  if (font.Underline) {
    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes ownership of the attribute, and the layout takes its own reference to the
    // list, so the unref below drops only the creating one.
    pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
  }
  if (wrapWidth > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(wrapWidth * PANGO_SCALE));
    // Breaks between words where possible, and inside a word too long for the line.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout.get(), align == TTextAlign::Right    ? PANGO_ALIGN_RIGHT
                                             : align == TTextAlign::Center ? PANGO_ALIGN_CENTER
                                                                           : PANGO_ALIGN_LEFT);
  }
  return layout;
}

TTextExtent MeasureText(std::string_view text, const TReportFont& font, double wrapWidthMM) {
  // One measuring context per thread: pango's font maps are not shared across threads.
  thread_local GObjectPtr<PangoContext> context = [] {
    GObjectPtr<PangoContext> created(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    ConfigureTextContext(created.get());
    return created;
  }();
  // A wrap width of 25.4 mm becomes 72 points, or 73728 Pango units; the return line divides by
  // the same two factors.
  auto layout = MakeTextLayout(context.get(), text, font, wrapWidthMM * PointsPerMM, TTextAlign::Left);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  return {logical.width / double(PANGO_SCALE) / PointsPerMM, logical.height / double(PANGO_SCALE) / PointsPerMM};
}
