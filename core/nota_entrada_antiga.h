#pragma once
// What other subsystems use of the older goods-receipt screens (TF_Nota_Entrada,
// TF_Nota_Entrada_Detalhe and its item form, in legacy_receipt/) without linking them:
// payables, the imports and the print layouts read the list's note query and state and the
// detail form's record and items, through F_Nota_Entrada, F_Nota_Entrada_Detalhe and
// F_Nota_Entrada_Detalhe_Item, which each form sets while it lives.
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
  // The note's items (NORVA_MAT.ITEM_ENTRADA, cached updates), edited by the item form.
  virtual TQuery* Q_Item_Entrada() { return nullptr; }
  // The older XML imports' average-cost pass points the form at the list's note query and
  // clears the category's police-report flag before it posts the imported items again.
  virtual void DefineMainTable(TQuery*) {}
  virtual void DefineBoletimOcorrencia(int) {}
  // Post, apply, commit hook and commit of the note in one transaction.
  virtual void Grava() = 0;
  virtual std::string& flag() = 0;
  // "S" when the title being added already carries the due date of a payment condition.
  virtual std::string InsereDataVencimentoTitulo() { return {}; }

protected:
  ~INotaEntradaDetalhe() = default;
};

// The older item form, made by the detail form without owner: the older XML imports point its
// MainTable at the detail form's Q_Item_Entrada, put the imported item in edit state and
// have it compute the item's unit stock cost.
class INotaEntradaDetalheItemAntigo {
public:
  virtual TQuery*& MainTable() = 0;
  // The unit stock cost (VALOR_UNITARIO) of MainTable's row over its chain of complementary
  // notes; nothing unless the row is in edit or insert state.
  virtual void Valor_Unitario(TObject* Sender) = 0;

protected:
  ~INotaEntradaDetalheItemAntigo() = default;
};

inline TReferenciaFormulario<INotaEntrada> F_Nota_Entrada;
inline TReferenciaFormulario<INotaEntradaDetalhe> F_Nota_Entrada_Detalhe;
inline TReferenciaFormulario<INotaEntradaDetalheItemAntigo> F_Nota_Entrada_Detalhe_Item;
