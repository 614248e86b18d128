#pragma once
// The older goods-receipt note detail form as the payable titles read it: the note header
// row a new title of the note takes its defaults from. Set once the older note list creates
// the form; a set reference also means that a note form of the main module is open.
#include "core/form_interface.h"

class TDataSet;

class INotaEntradaDetalhe {
public:
  virtual ~INotaEntradaDetalhe() = default;
  // The form's MainTable: the current note header.
  virtual TDataSet& NotaMainTable() = 0;
};

inline TReferenciaFormulario<INotaEntradaDetalhe> F_Nota_Entrada_Detalhe;
