#pragma once
// What the payable detail form uses of the payment-modality form, which lives in the banking
// library (that library links this one, not the reverse). The modality form implements it and
// registers its creation entry "TF_Titulo_Pagar_Detalhe_Modalidade" in core's registry; the
// detail form creates it through that entry with itself as owner.
#include <string>

class TWinControl;

class IModalidadeTitulo {
public:
  // With True copies the bar-code grid's values into the modality row being edited.
  virtual void SetaValorCampoBoleto(bool todosCampos) = 0;
  // The paying bank's payment-file layout ("CNAB 240" ...), taken when the form opened.
  virtual std::string leiaute_pagfor() const = 0;
  // The amount edit and the modality choice, which the detail form's checks focus.
  virtual TWinControl* DBEdit1() = 0;
  virtual TWinControl* DBComboBox1() = 0;

protected:
  ~IModalidadeTitulo() = default;
};
