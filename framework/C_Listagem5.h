#pragma once
// The printed listing of a grid-pack list form's grid; the same layout as TF_Listagem.
#include "framework/C_Listagem.h"

class TF_Listagem5 : public TF_Listagem {
public:
  explicit TF_Listagem5(TComponent* AOwner);
};
