#pragma once
// What other subsystems use of the goods-receipt detail form of the unified screens
// (TF_Nota_Entrada_Detalhe_Novo, in receipt/) without linking it: the payable titles read the
// note being edited. The form sets F_Nota_Entrada_Detalhe_Novo while it lives.
#include "core/form_interface.h"

class TQuery;

class INotaEntradaDetalhe {
public:
  // The note being edited: the note list's Q_Nota_Entrada.
  virtual TQuery* MainTable() = 0;

protected:
  ~INotaEntradaDetalhe() = default;
};

inline TReferenciaFormulario<INotaEntradaDetalhe> F_Nota_Entrada_Detalhe_Novo;
