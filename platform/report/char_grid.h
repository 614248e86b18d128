#pragma once
// The character-grid page of a fixed-pitch printer form: lines counted from 1 at the top,
// columns from 1 at the left, at the job's pitch and line spacing. Texts keep their own
// style: bold, italic, underlined, expanded (double width) or a condensed pitch.
#include "platform/report/document.h"

#include <initializer_list>
#include <string>
#include <vector>

// Characters per inch.
enum TSize { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };
// Lines per inch: six or eight.
enum TLinha { Seis, Oito };
enum TTipoFonte { negrito, italico, sublinhado, expandido, normal, comp12, comp17, comp20, comp15 };

// A set of styles: {negrito, comp12}.
class TFonte {
public:
  constexpr TFonte() = default;
  constexpr TFonte(std::initializer_list<TTipoFonte> styles) {
    for (TTipoFonte style : styles) bits_ |= 1u << style;
  }
  constexpr bool Contains(TTipoFonte style) const { return (bits_ >> style) & 1u; }
  friend constexpr bool operator==(TFonte, TFonte) = default;

private:
  unsigned bits_ = 0;
};

struct TCharGridSetup {
  int Lines = 66;
  int Columns = 80;
  TSize Pitch = S10cpp;
  TLinha LineSpacing = Seis;
};

struct TCharGridText {
  int Line = 1;
  int Column = 1;
  std::string Text;
  TFonte Style;
};

struct TCharGridPage {
  std::vector<TCharGridText> Texts;
};

struct TCharGridDocument {
  std::string Title;
  TCharGridSetup Setup;
  std::vector<TCharGridPage> Pages;
};

double CharactersPerInch(TSize pitch);

// Pages of Columns / pitch by Lines / spacing inches; each text starts at its cell and
// its characters take the width of its pitch (doubled when expanded), in DejaVu Sans Mono.
TReportDocument LayoutCharGrid(const TCharGridDocument& grid);
