#pragma once
// The note header that a new title of a note takes its defaults from, of the older and of the
// unified note detail form, each while that form is open (nullptr otherwise). Each form's
// interface is read in a unit of its own: both interfaces bear the same name.
#include <string>

class TDataSet;

TDataSet* NotaDetalheAntiga();
TDataSet* NotaDetalheUnificada();

// A note form's hand-off to a title it is adding: its "flag" ("Adiciona" while adding) and
// its "InsereDataVencimentoTitulo" ("S" when it already put a due date into the title).
struct TAdicaoNota {
  std::string flag;
  std::string InsereDataVencimentoTitulo;
};
TAdicaoNota AdicaoNotaAntiga();
TAdicaoNota AdicaoNotaUnificada();
