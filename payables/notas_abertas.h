#pragma once
// The note header that a new title of a note takes its defaults from, of the older and of the
// unified note detail form, each while that form is open (nullptr otherwise). Each form's
// interface is read in a unit of its own: both interfaces bear the same name.
class TDataSet;

TDataSet* NotaDetalheAntiga();
TDataSet* NotaDetalheUnificada();
