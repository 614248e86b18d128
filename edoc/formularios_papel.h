#pragma once
// Paper forms of the printers on CUPS: named sizes kept per printer in the user's settings
// (key "Software\Zentrova\Impressoras\<printer>"), numbered in the order they were added as
// the spooler numbers its forms. The selected form reaches the jobs as the CUPS option
// media=Custom.<w>x<h>mm.
#include <optional>
#include <string>
#include <vector>

struct TFormularioPapel {
  std::string Nome;
  long Largura = 0;  // thousandths of a millimetre
  long Altura = 0;
};

// The printers CUPS lists (lpstat -e), and the current one: the default (lpstat -d), else
// the first listed; none when CUPS lists none or cannot be asked.
std::vector<std::string> ImpressorasCups();
std::optional<std::string> ImpressoraAtual();

// The printer's forms, in their order.
std::vector<TFormularioPapel> FormulariosImpressora(const std::string& impressora);
// Replaces the form of that name (or adds it last) and selects it for the printer's jobs;
// answers the paper number selected: the forms left after the replaced one went, plus one.
int DefineFormularioPapel(const std::string& impressora, const TFormularioPapel& formulario);
// The form selected for the printer's jobs, and its paper number (0 when none).
std::optional<TFormularioPapel> FormularioSelecionado(const std::string& impressora, int* numeroPapel = nullptr);
// The invoice-layout screen's printer routine: the current printer gets, and is set to, the
// form of that name of ax by ay centimetres; nothing when CUPS lists no printer.
void DefineFormularioImpressoraAtual(const std::string& nome, int ax, int ay);
// The CUPS media option of a form: "Custom.180x180mm".
std::string MidiaCups(const TFormularioPapel& formulario);
