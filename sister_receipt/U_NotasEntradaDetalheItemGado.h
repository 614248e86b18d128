#pragma once
// The dialog of one livestock item (the unit is named after the cattle it holds). Created by the note detail
// with the form and released with it; its fields, checks and commands come with the area
// that builds it. Until then the detail's command that would open it says the function is
// not available yet.
#include "framework/C_DetailGrid2.h"

class TF_NotasEntradaDetalheItemEspecie : public TF_DetailGrid2 {
public:
  explicit TF_NotasEntradaDetalheItemEspecie(TComponent* AOwner);
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheItemEspecie* F_NotasEntradaDetalheItemEspecie = nullptr;
