#pragma once
// The events of an own-issued NF-e (F_Consultar_Eventos_NFe), created by the list per command
// and released after it. The query to the document server comes with the area that builds
// it; until then ConsultaEventosNFe says the function is not available yet.
#include "framework/C_Single_Form.h"

class TF_Consultar_Eventos_NFe : public TF_Single_Form {
public:
  explicit TF_Consultar_Eventos_NFe(TComponent* AOwner);

  void ConsultaEventosNFe(int id_nota_fiscal);
};
