#pragma once
// The dialog of one customer-return item. Created by the note detail
// with the form and released with it; its fields, checks and commands come with the area
// that builds it. Until then the detail's command that would open it says the function is
// not available yet.
#include "framework/C_DetailGrid2.h"

class TF_NotasEntradaDetalheItemDevolucao : public TF_DetailGrid2 {
public:
  explicit TF_NotasEntradaDetalheItemDevolucao(TComponent* AOwner);
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheItemDevolucao* F_NotasEntradaDetalheItemDevolucao = nullptr;
