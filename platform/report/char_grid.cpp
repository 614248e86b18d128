#include "platform/report/char_grid.h"

#include <algorithm>

namespace {

constexpr double MMPerInch = 25.4;

double LinesPerInch(TLinha spacing) { return spacing == Oito ? 8 : 6; }

// A text's own pitch: the condensed one it names, else the page's.
double TextPitch(const TFonte& style, TSize pagePitch) {
  if (style.Contains(comp12)) return 12;
  if (style.Contains(comp15)) return 15;
  if (style.Contains(comp17)) return 17;
  if (style.Contains(comp20)) return 20;
  return CharactersPerInch(pagePitch);
}

}  // namespace

double CharactersPerInch(TSize pitch) {
  switch (pitch) {
    case S05cpp: return 5;
    case S10cpp: return 10;
    case S12cpp: return 12;
    case S15cpp: return 15;
    case S17cpp: return 17;
    case S20cpp: return 20;
  }
  return 10;
}

TReportDocument LayoutCharGrid(const TCharGridDocument& grid) {
  const TCharGridSetup& setup = grid.Setup;
  const double cellWidth = MMPerInch / CharactersPerInch(setup.Pitch);
  const double lineHeight = MMPerInch / LinesPerInch(setup.LineSpacing);
  TReportDocument document;
  document.Title = grid.Title;
  for (const TCharGridPage& gridPage : grid.Pages) {
    TDocPage& page = document.Pages.emplace_back();
    page.Width = setup.Columns * cellWidth;
    page.Height = setup.Lines * lineHeight;
    for (const TCharGridText& text : gridPage.Texts) {
      TDocText docText;
      docText.Text = text.Text;
      docText.Pitch = MMPerInch / TextPitch(text.Style, setup.Pitch) * (text.Style.Contains(expandido) ? 2 : 1);
      const double left = (text.Column - 1) * cellWidth;
      docText.Box = {left, (text.Line - 1) * lineHeight, page.Width - left, lineHeight};
      docText.Font.Name = "DejaVu Sans Mono";
      // Glyphs at their natural width where the line's height allows it (condensed pitches),
      // else stretched to the pitch; 0.6 em is the font's advance.
      docText.Font.Size = std::min(lineHeight * 0.8, docText.Pitch / 0.6) * 72 / MMPerInch;
      docText.Font.Bold = text.Style.Contains(negrito);
      docText.Font.Italic = text.Style.Contains(italico);
      docText.Font.Underline = text.Style.Contains(sublinhado);
      docText.Clip = false;  // what runs past the paper's edge is lost there
      page.Items.emplace_back(std::move(docText));
    }
  }
  return document;
}
