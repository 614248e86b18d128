#include "framework/C_Listagem5.h"

TF_Listagem5::TF_Listagem5(TComponent* AOwner) : TF_Listagem(AOwner) { SetName("F_Listagem5"); }
