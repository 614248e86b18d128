#pragma once
// What other subsystems use of the older goods-receipt screens (TF_Nota_Entrada and
// TF_Nota_Entrada_Detalhe, in legacy_receipt/) without linking them: payables, the imports
// and the print layouts read the list's note query and state and the detail form's record,
// through F_Nota_Entrada and F_Nota_Entrada_Detalhe, which each form sets while it lives.
#include "core/form_interface.h"

#include <string>

class TObject;
class TQuery;
class TDataSource;
class TRDprint;

class INotaEntrada {
public:
  virtual TQuery& Q_Nota_Entrada() = 0;
  virtual TDataSource& DS_Nota_Entrada() = 0;
  virtual TQuery& Q_ConfigNorva() = 0;
  virtual TQuery& Q_NotaEntradaParametro() = 0;
  virtual TRDprint* RDprint() = 0;
  virtual std::string& vCalculoFaturamento() = 0;
  virtual std::string& vFluxoEntrada() = 0;
  virtual int utiliza_nfe() = 0;
  virtual int tipo_ambiente() = 0;
  virtual double& id_propriedade() = 0;
  virtual int& situacao_impressao() = 0;
  virtual bool& telaChamadaNotaEntrada() = 0;
  // The print handlers of the list (no control of the list is bound to them).
  virtual void b_imprime_notaClick(TObject* Sender) = 0;
  virtual void b_reciboClick(TObject* Sender) = 0;
  virtual void BtnImprime1Click(TObject* Sender) = 0;

protected:
  ~INotaEntrada() = default;
};

class INotaEntradaDetalhe {
public:
  // The note being edited: the list's Q_Nota_Entrada while the form is open on it.
  virtual TQuery* MainTable() = 0;
  // Post, apply, commit hook and commit of the note in one transaction.
  virtual void Grava() = 0;
  virtual std::string& flag() = 0;
  // "S" when the title being added already carries the due date of a payment condition.
  virtual std::string InsereDataVencimentoTitulo() { return {}; }

protected:
  ~INotaEntradaDetalhe() = default;
};

inline TReferenciaFormulario<INotaEntrada> F_Nota_Entrada;
inline TReferenciaFormulario<INotaEntradaDetalhe> F_Nota_Entrada_Detalhe;
