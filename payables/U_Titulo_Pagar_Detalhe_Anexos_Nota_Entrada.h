#pragma once
// The attachments of a goods-receipt note and of the payable titles tied to it, read-only; a
// click on a file name opens it.
#include "framework/C_Single_Form.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
public:
  TQuery Q_NotaEntradaAnexos{"Q_NotaEntradaAnexos"};
  TDataSource DS_NotaEntradaAnexos{"DS_NotaEntradaAnexos", &Q_NotaEntradaAnexos};
  TDBGrid* cxGridAnexos;

  explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* AOwner);

  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TColumn* Column);
};
