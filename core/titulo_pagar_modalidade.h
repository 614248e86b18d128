#pragma once
// The payment-modality form of a payable title (TF_Titulo_Pagar_Detalhe_Modalidade, in
// banking/) and the payable detail form that owns it (in payables/) meet here, since
// payables/ does not link banking/:
// - the detail form publishes what the modality form reads of it through
//   F_Titulo_Pagar_Detalhe_Fontes while it lives, and creates the modality form at its own
//   creation with CriaEntrada("TF_Titulo_Pagar_Detalhe_Modalidade", {.Owner = this});
// - the modality form publishes F_Titulo_Pagar_Detalhe_Modalidade, whose
//   SetaValorCampoBoleto(true) the detail form calls before it posts a modality row.
#include "core/form_interface.h"

#include <string>

class TDataSource;
class TQuery;

class ITituloPagarDetalheFontes {
public:
  // The title's modality rows (cached updates) and their data source.
  virtual TQuery& ModalidadeQuery() = 0;
  virtual TDataSource& ModalidadeFonte() = 0;
  // True while the title's goods-receipt note is closed (v_nota_entrada_fechado).
  virtual bool NotaEntradaFechada() = 0;

protected:
  ~ITituloPagarDetalheFontes() = default;
};

inline TReferenciaFormulario<ITituloPagarDetalheFontes> F_Titulo_Pagar_Detalhe_Fontes;

class IModalidadePagamento {
public:
  // Writes the bar-code field grid's values into the modality row: every row when
  // todosCampos, else the current one. Nothing unless the row is being edited and the grid
  // has rows.
  virtual void SetaValorCampoBoleto(bool todosCampos) = 0;
  // The paying bank's file layout ("CNAB 240" marks Bradesco's newer one).
  virtual const std::string& LeiautePagfor() const = 0;

protected:
  ~IModalidadePagamento() = default;
};

inline TReferenciaFormulario<IModalidadePagamento> F_Titulo_Pagar_Detalhe_Modalidade;
