#pragma once
// What other subsystems use of the goods-receipt list of the unified screens
// (TF_Nota_Entrada_Novo, in receipt/) without linking it: the import forms, the payables,
// the print layouts and the document manager read its queries and fields and call its show
// handler through F_Nota_Entrada_Novo, which the list sets while it lives.
#include "core/form_interface.h"
#include "core/servidor_edoc.h"

#include <string>

class TObject;
class TQuery;
class TRDprint;
class TDataSource;

// What the unattended import of several CT-e hands each import form besides the document:
// the parameters the clerk typed on the list's tab.
struct TParametrosMultiCTe {
  std::string CategoriaEntrada;
  std::string ContaContabil;
  std::string ObjetoCusto;
};

class INotaEntradaLista {
public:
  virtual TQuery& Q_Nota_Entrada() = 0;
  // The note query's data source, which the print-data dialog's controls are bound to (none
  // for a stand-in list without one).
  virtual TDataSource* DS_Nota_Entrada() { return nullptr; }
  virtual TQuery& Q_ConfigNorva() = 0;
  virtual TQuery& Q_Empresa() = 0;
  // The current company's document-server parameters, with its CNPJ digits, state and
  // time zone.
  virtual TQuery& Q_ParametrosEDoc() = 0;
  virtual std::string& vCalculoFaturamento() = 0;
  // The title number an import chose for the note's expense-contract instalment.
  virtual std::string& v_numero_titulo() = 0;
  // The company's document server (the XML_ settings, Basic authentication), once the list
  // set it up; none before.
  virtual const TServidorEDoc* ServidorXML() = 0;
  virtual void FormShow(TObject* Sender) = 0;
  virtual double& id_propriedade() = 0;
  virtual TRDprint* RDprint() = 0;
  virtual int utiliza_nfe() = 0;
  virtual int tipo_ambiente() = 0;
  virtual const TParametrosMultiCTe& ParametrosMultiCTe() = 0;

protected:
  ~INotaEntradaLista() = default;
};

inline TReferenciaFormulario<INotaEntradaLista> F_Nota_Entrada_Novo;

// The recipient-manifestation dialog (TF_Notas_Destinadas_Mde) as the list reads it after
// its modal run: how it closed, the event chosen (0 awareness ... 3 not performed,
// 4 disagreement) and the justification typed.
class IManifestacaoDestinatario {
public:
  virtual int ModalResultado() = 0;
  virtual int Evento() = 0;
  virtual std::string Justificativa() = 0;

protected:
  ~IManifestacaoDestinatario() = default;
};

inline TReferenciaFormulario<IManifestacaoDestinatario> F_Notas_Destinadas_Mde;

// Set by the import saves after their commit; cleared by the list's B_AlteraClick.
inline bool NotaImportadaXML = false;
// True only while the list's unattended import of several CT-e drives an import form.
inline bool ModoMultiCTe = false;
