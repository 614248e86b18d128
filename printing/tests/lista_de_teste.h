#pragma once
// A goods-receipt list as the print screens see it, for their tests: a form named as the
// older list ("F_Nota_Entrada") that publishes its note query over one note, with the update
// object writing what the print-data dialog stores.
#include "core/nota_entrada_antiga.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/report/rdprint.h"
#include "platform/ui/form.h"

#include <cstdint>

class TListaDeTeste : public TForm, public INotaEntrada {
public:
  TUpdateSQL Upd_Nota_Entrada{"Upd_Nota_Entrada"};
  TQuery Q_Nota{"Q_Nota_Entrada"};
  TDataSource DS_Nota{"DS_Nota_Entrada", &Q_Nota};
  TQuery Q_Config{"Q_ConfigNorva"};
  TRDprint Impressora;
  double propriedade = 0;
  std::string calculo, fluxo;
  int situacao = 0;
  bool chamada = false;

  TListaDeTeste(TComponent* AOwner, std::int64_t Nota);

  TQuery& Q_Nota_Entrada() override { return Q_Nota; }
  TDataSource& DS_Nota_Entrada() override { return DS_Nota; }
  TQuery& Q_ConfigNorva() override { return Q_Config; }
  TQuery& Q_NotaEntradaParametro() override { return Q_Config; }
  TRDprint* RDprint() override { return &Impressora; }
  std::string& vCalculoFaturamento() override { return calculo; }
  std::string& vFluxoEntrada() override { return fluxo; }
  int utiliza_nfe() override { return 1; }
  int tipo_ambiente() override { return 1; }
  double& id_propriedade() override { return propriedade; }
  int& situacao_impressao() override { return situacao; }
  bool& telaChamadaNotaEntrada() override { return chamada; }
  void b_imprime_notaClick(TObject*) override {}
  void b_reciboClick(TObject*) override {}
  void BtnImprime1Click(TObject*) override {}

private:
  TPublicaFormulario<INotaEntrada> publicada_{F_Nota_Entrada, this};
};
