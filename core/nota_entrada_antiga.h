#pragma once
// What other subsystems use of the older goods-receipt detail form (TF_Nota_Entrada_Detalhe,
// in legacy_receipt/) without linking it: the payable titles read the note being edited. The
// form sets F_Nota_Entrada_Detalhe while it lives.
#include "core/form_interface.h"

class TQuery;

class INotaEntradaDetalhe {
public:
  // The note being edited: the list's Q_Nota_Entrada while the form is open on it.
  virtual TQuery* MainTable() = 0;

protected:
  ~INotaEntradaDetalhe() = default;
};

inline TReferenciaFormulario<INotaEntradaDetalhe> F_Nota_Entrada_Detalhe;
