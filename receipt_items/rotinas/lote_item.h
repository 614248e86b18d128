#pragma once
// The "Lote Validade" page both item forms carry: the item's lots, each row stored as soon as
// it is posted or deleted, and their total in the stock unit, which may not pass the item's
// stock quantity. The row rules are lote_validade's; this is the page around them.
//
// Each item form derives from TLoteItem, hands it one TVariacaoLote row (where the two forms'
// documents part ways) and answers the hooks below.
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/declare.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"

struct TVariacaoLote {
  const char* NomeMenu;                       // the grid's menu
  int AlturaBotoes;                           // the buttons' panel
  TBounds Adiciona, Modifica, Exclui, Total;  // the buttons' and the total's places
  const char* TituloExclui;                   // the delete button's caption
  int LarguraUnidade;                         // the grid's unit column
  bool FormataAoInserir;                      // a new row gets the list's formats again
  bool PesquisaSoEditando;                    // "Adiciona" offers products only while the item is edited
  bool CodigoSemAcentoFiltrado;               // the search's code column reads "Codigo" when the units are filtered
};

class TLoteItem {
public:
  TQuery Q_LoteValidade{"Q_LoteValidade"};
  TDataSource DS_LoteValidade{"DS_LoteValidade", &Q_LoteValidade};
  TUpdateSQL Upd_LoteValidade{"Upd_LoteValidade"};
  TQuery Q_TotalLote{"Q_TotalLote"};
  TDataSource DS_TotalLote{"DS_TotalLote", &Q_TotalLote};

  TPanel* pnlBotoesLote;
  TButton* b_AdicionaLote;
  TButton* b_ModificaLote;
  TButton* b_ExcluiLote;
  TLabel* lblTotalLote;  // "Total do Lote" in the item's unit
  TPopupMenu* MenuLote;
  TMenuItem* Adiciona2;
  TMenuItem* Exclui2;
  TDBGrid* DBGrid2;
  int Q_LoteValidadeTag = 0;  // 1 once a tab change or "Adiciona" has stored the item

  explicit TLoteItem(const TVariacaoLote& Variacao) : v_(Variacao) {}
  virtual ~TLoteItem() = default;

  void Q_LoteValidadeAfterOpen(TDataSet& DataSet);
  void Q_TotalLoteAfterOpen(TDataSet& DataSet);
  void Q_LoteValidadeBeforeInsert(TDataSet& DataSet);
  void Q_LoteValidadeBeforePost(TDataSet& DataSet);
  void Q_LoteValidadeAfterPost(TDataSet& DataSet);
  void Q_LoteValidadeAfterDelete(TDataSet& DataSet);
  void b_AdicionaLoteClick(TObject* Sender);
  void b_ModificaLoteClick(TObject* Sender);
  void b_ExcluiLoteClick(TObject* Sender);
  void Adiciona2Click(TObject* Sender);
  void Exclui2Click(TObject* Sender);
  // Leaving a column of the lot grid: the column left is the selected one.
  void DBGrid2ColExit(TObject* Sender);
  void AbreLoteValidade();
  void AbreTotalLote();
  void GravaLote();
  // The page by the note's origin (a note made outside these screens: validity only).
  void LayoutLote(bool OrigemExterna);

  // Only the validity column stays writable while Bloqueia holds.
  virtual void BloqueiaColunasLote(bool Bloqueia) = 0;

protected:
  // The datasets' statements and events, and the page's controls (owned by Dono) on Pagina.
  void CriaLote(TComponent* Dono, TTabSheet* Pagina);

  // The item row being edited (none before the form has its item list).
  virtual TDataSet* ItemDoLote() = 0;
  // The form's flag: on while "Adiciona" runs, off after "Modifica".
  virtual bool& AdicionandoLote() = 0;
  // The item stored (the form's save).
  virtual void GravaItemDoLote() = 0;
  // How many products of the material count for the search (more than one: other units only).
  virtual double ProdutosDoMaterial() = 0;

private:
  const TVariacaoLote& v_;
  TDataSet& Item() { return *ItemDoLote(); }
};
