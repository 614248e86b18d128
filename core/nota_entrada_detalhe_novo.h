#pragma once
// The unified goods-receipt note detail form as the payable titles read it: the note header
// row a new title of the note takes its defaults from (after the older form's, so its values
// win). Set when the note list creates the form.
#include "core/form_interface.h"

class TDataSet;

class INotaEntradaDetalheNovo {
public:
  virtual ~INotaEntradaDetalheNovo() = default;
  // The form's MainTable: the note list's current note.
  virtual TDataSet& NotaMainTable() = 0;
};

inline TReferenciaFormulario<INotaEntradaDetalheNovo> F_Nota_Entrada_Detalhe_Novo;
