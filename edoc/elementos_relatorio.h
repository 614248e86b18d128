#pragma once
// The few element kinds the manager's own reports place in code: a field of the band's data,
// a fixed text, and the company logo of a report image.
#include "platform/report/band.h"

#include <string>

// A field of the band's data in mm from the band's corner, 5 mm high; the format, when given,
// formats a number or a date.
TppDBText* CampoRelatorio(TppBand& banda, const char* campo, double esquerda, double topo, double largura,
                          const char* formato = "");
// A fixed text in mm from the band's corner, 5 mm high.
TppLabel* RotuloRelatorio(TppBand& banda, const std::string& texto, double esquerda, double topo, double largura);
// Puts the company logo into a visible image the first time it prints in the form's life (the
// image's tag marks it); a logo that cannot be read leaves the image empty without a message.
void CarregaLogotipoRelatorio(TppImage* imagem);
