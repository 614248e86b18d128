/*
 * Places data fields and fixed labels on a report band, both 5 high, and fills a report image with
 * the company logo.
 */
#include "edoc/elementos_relatorio.h"

#include "core/lookup_routines.h"

#include <memory>

TppDBText* CampoRelatorio(TppBand& banda, const char* campo, double esquerda, double topo, double largura,
                          const char* formato) {
  TppDBText* t = banda.Add<TppDBText>(campo, esquerda, topo, largura, 5);
  t->DataField = campo;
  t->DisplayFormat = formato;
  return t;
}

TppLabel* RotuloRelatorio(TppBand& banda, const std::string& texto, double esquerda, double topo, double largura) {
  TppLabel* l = banda.Add<TppLabel>("", esquerda, topo, largura, 5);
  l->Caption = texto;
  return l;
}

void CarregaLogotipoRelatorio(TppImage* imagem) {
  if (!imagem || !imagem->Visible || imagem->Tag != 0) return;
  // Marked before the load is tried, so a missing or unreadable logo is not looked up again on
  // later prints.
  imagem->Tag = 1;
  try {
    if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) imagem->LoadFromBytes(logo->Data());
  } catch (...) {
    // An unreadable logo leaves the image empty.
  }
}
