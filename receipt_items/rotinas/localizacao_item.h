#pragma once
// The cost-object history both item forms carry on their asset tab ("Localização"): where the
// item's units go, each row stored as soon as it is posted or deleted, their sum held against
// the item's purchase quantity; on closing, each row gives its cost object to the next assets
// of the item, as many as its quantity.
//
// Each item form derives from TLocalizacaoItem, hands it one TVariacaoLocalizacao row (where the
// two forms' documents part ways) and answers the hooks below.
#include "core/rotinas_tela.h"
#include "platform/base/variant.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/declare.h"
#include "platform/ui/menus.h"

#include <string>

struct TVariacaoLocalizacao {
  int EsquerdaBotoes;            // the buttons' left edge
  TBounds Grade;                 // the history grid
  int LarguraDescricao;          // its description column
  const char* FormatoRodape;     // its quantity footer
  bool ChavesNoNovoRegistro;     // a new row takes its keys when made (else after the insert)
  bool DescricaoSoEditando;      // a typed cost object brings its description only while the row is edited
  bool SomaGravada;              // the sum is the stored rows' (else the grid's rows, walked again on each read)
  bool QuantidadeZeroTomaResto;  // a row of quantity 0 or less gives its cost object to all the assets left
};

class TLocalizacaoItem {
public:
  TQuery Q_Localizacao_Bem{"Q_Localizacao_Bem"};
  TDataSource DS_Localizacao_Bem{"DS_Localizacao_Bem", &Q_Localizacao_Bem};
  TUpdateSQL Upd_Localizacao_Bem{"Upd_Localizacao_Bem"};
  TButton* b_AdicionaHistorico;
  TButton* b_ExcluiHistorico;
  TDBGrid* cxGrid1;

  explicit TLocalizacaoItem(const TVariacaoLocalizacao& Variacao) : v_(Variacao) {}
  virtual ~TLocalizacaoItem() = default;

  void b_AdicionaHistoricoClick(TObject* Sender);
  void b_ExcluiHistoricoClick(TObject* Sender);
  void AbreLocalizacaoBem();
  // The sum shown and kept; above the item's purchase quantity it is refused.
  void TotalizaObjetoCusto();
  // The grid's button: the form's search, its code on the current row.
  void ObjetoCustoLocalizacaoClick(TObject* Sender);
  void Q_Localizacao_BemCODIGO_OBJETO_CUSTOChange(TField& Sender);

protected:
  // The dataset's statements and events, the buttons and the grid (owned by Dono) on Pagina.
  void CriaLocalizacao(TComponent* Dono, TWinControl* Pagina, TPopupMenu* Menu);
  // A sum other than the purchase quantity asks to go on (false: the clerk stays); then the
  // item's assets (Bens: ID_BEM by SEQUENCIAL_ITEM_ENTRADA) take the rows' cost objects.
  bool RepassaObjetoCusto(TQuery& Bens);

  // The item row being edited.
  virtual TDataSet& ItemLocalizado() = 0;
  // The item stored (the form's save).
  virtual void GravaItemLocalizado() = 0;
  // The history's sum, as the form keeps and shows it.
  virtual void GuardaSomaLocalizacao(double Soma) = 0;
  // The form's search of the active cost objects (null: none chosen).
  virtual Variant PesquisaObjetoCustoLocalizacao() = 0;
  // Writes one asset's cost object.
  virtual void ExecutaRepasse(const std::string& Sql, const TParametros& Parametros) { Executa(Sql, Parametros); }

private:
  const TVariacaoLocalizacao& v_;
  double SomaLocalizacao();
  void NovaLocalizacao(TDataSet& DataSet);
  void GravaLocalizacao(TDataSet& DataSet);
};
