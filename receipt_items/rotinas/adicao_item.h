#pragma once
// The "Adição" page both item forms carry on their import tab: the additions of the item's
// import declaration, each edited and stored by the addition dialog; the item is stored
// first so they have its key. The row rules are adicao_importacao's; this is the page.
//
// Each item form derives from TAdicaoItem, hands it one TVariacaoAdicao row and answers the
// hooks below.
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"

class TF_DetailGrid5;

struct TVariacaoAdicao {
  const char* TituloExclui;  // the delete button's caption
  bool ChavesAoInserir;      // a new addition takes its keys after the insert (else as a new record)
};

class TAdicaoItem {
public:
  TQuery Q_Adicao{"Q_Adicao"};
  TDataSource DS_Adicao{"DS_Adicao", &Q_Adicao};
  TUpdateSQL Upd_Adiciao{"Upd_Adiciao"};
  TButton* SpeedButton12;  // "Adiciona"
  TButton* SpeedButton13;  // "Modifica"
  TButton* SpeedButton14;  // "Exclui"
  TPopupMenu* PopupMenu5;
  TMenuItem* Adiciona4;
  TMenuItem* Modifica4;
  TMenuItem* Exclui4;
  TDBGrid* cxGrid2;

  explicit TAdicaoItem(const TVariacaoAdicao& Variacao) : v_(Variacao) {}
  virtual ~TAdicaoItem() = default;

  void AbreAdicao();
  void Q_AdicaoAfterOpen(TDataSet& DataSet);
  void Q_AdicaoNovaLinha(TDataSet& DataSet);
  void Q_AdicaoBeforePost(TDataSet& DataSet);
  // The item is stored first, so the addition has its key.
  void SpeedButton12Click(TObject* Sender);
  void SpeedButton13Click(TObject* Sender);
  void SpeedButton14Click(TObject* Sender);
  // The menu and the double click go to the buttons, which look at their own state.
  void cxGrid2DBTableView1DblClick(TObject* Sender);
  void Adiciona4Click(TObject* Sender);
  void Modifica4Click(TObject* Sender);
  void Exclui4Click(TObject* Sender);

protected:
  // The list's statement, updates and events, and the page's controls (owned by Dono) on Pagina.
  void CriaAdicao(TComponent* Dono, TTabSheet* Pagina);

  // The item row being edited.
  virtual TDataSet& ItemDaAdicao() = 0;
  // The form's addition dialog (made with the form).
  virtual TF_DetailGrid5* DialogoAdicao() = 0;
  // The item stored (the form's save).
  virtual void GravaItemDaAdicao() = 0;

private:
  const TVariacaoAdicao& v_;
};
