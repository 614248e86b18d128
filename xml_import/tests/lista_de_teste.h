#pragma once
// What the import form reads of the goods-receipt list, without the list: the document
// server's address and request, and the instalment number it hands to the detail form.
#include "core/form_interface.h"
#include "core/nota_entrada_lista.h"
#include "platform/db/query.h"

#include <optional>
#include <string>

namespace xml_import_testing {

class ListaDeTeste final : public INotaEntradaLista {
public:
  TQuery& Q_Nota_Entrada() override { return q_; }
  TQuery& Q_ConfigNorva() override { return q_; }
  TQuery& Q_Empresa() override { return q_; }
  TQuery& Q_ParametrosEDoc() override { return q_; }
  std::string& vCalculoFaturamento() override { return texto_; }
  std::string& v_numero_titulo() override { return numeroTitulo; }
  const TServidorEDoc* ServidorXML() override { return servidor ? &*servidor : nullptr; }
  void FormShow(TObject*) override {}
  double& id_propriedade() override { return propriedade_; }
  TRDprint* RDprint() override { return nullptr; }
  int utiliza_nfe() override { return 1; }
  int tipo_ambiente() override { return 2; }
  const TParametrosMultiCTe& ParametrosMultiCTe() override { return multi_; }

  std::optional<TServidorEDoc> servidor;
  std::string numeroTitulo;

private:
  TQuery q_{"Q_Lista"};
  std::string texto_;
  double propriedade_ = 0;
  TParametrosMultiCTe multi_;
  TPublicaFormulario<INotaEntradaLista> publicada_{F_Nota_Entrada_Novo, this};
};

}  // namespace xml_import_testing
