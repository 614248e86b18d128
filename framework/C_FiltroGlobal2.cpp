#include "framework/C_FiltroGlobal2.h"

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* AOwner) : TF_FiltroGlobal(AOwner) { SetName("F_FiltroGlobal2"); }
