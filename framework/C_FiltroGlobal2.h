#pragma once
// The second filter builder: the same builder under a name of its own.
#include "framework/C_FiltroGlobal.h"

class TF_FiltroGlobal2 : public TF_FiltroGlobal {
public:
  explicit TF_FiltroGlobal2(TComponent* AOwner);
};
