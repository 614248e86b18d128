#pragma once
// Pango layouts of report texts. The page layout measures with them and the renderer draws
// with them, on contexts set up alike (72 units per inch, metrics not hinted), so a text
// measures the same in the layout, the PDF and every PNG resolution.
#include "platform/report/cairo_handles.h"
#include "platform/report/document.h"

#include <string_view>

constexpr double PointsPerMM = 72.0 / 25.4;

// Sets a context (fresh or made for a cairo target) to the report's units and metrics.
void ConfigureTextContext(PangoContext* context);

// The layout of a text in its font; wrapWidth > 0 (points) wraps it at that width with the
// alignment applied.
GObjectPtr<PangoLayout> MakeTextLayout(PangoContext* context, std::string_view text, const TReportFont& font,
                                       double wrapWidth, TTextAlign align);

struct TTextExtent {
  double Width = 0, Height = 0;  // mm
};

// The size a text takes in its font, unwrapped when wrapWidthMM <= 0.
TTextExtent MeasureText(std::string_view text, const TReportFont& font, double wrapWidthMM = 0);
