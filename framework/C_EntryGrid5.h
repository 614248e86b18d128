#pragma once
// The list form of the grid-pack screens: owns its master query (MainTable, a
// cached-updates query on "Data_Base") and sets its buttons from the user's rights and the
// query's rows, again after every open, post and delete: "&Novo" unless inserting is
// denied; "&Altera", "&Exclui" and "&Imprime" (when visible) only with a current row,
// "&Exclui" also needs the delete right. Descendants may hide B_Localiza and B_Print.
#include "framework/C_Global_Form.h"

#include "platform/db/dataset.h"
#include "platform/ui/menus.h"

#include <string>

class TQuery;

class TF_EntryGrid5 : public TF_Global_Form {
public:
  TSpeedButton* B_Novo;
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TSpeedButton* B_Localiza;
  TSpeedButton* B_Print;
  TPopupMenu* PopupMenu1;
  TMenuItem* Novo1;
  TMenuItem* Altera1;
  TMenuItem* Exclui1;
  TMenuItem* Imprime1;
  TMenuItem* N1;
  TMenuItem* Sair1;

  TQuery* MainTable = nullptr;
  TQuery* MainTableFiltro = nullptr;  // MainTable by default
  std::string SQL_INICIAL_Filtro;
  bool NO_Insert = false;  // the user's rights, read on show; true = denied
  bool NO_Update = false;
  bool NO_Delete = false;

  explicit TF_EntryGrid5(TComponent* owner);

  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormDestroy(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, char32_t& Key);
  virtual void B_NovoClick(TObject* Sender);
  virtual void B_AlteraClick(TObject* Sender);
  virtual void B_ExcluiClick(TObject* Sender);

  // Sets the buttons and their menu items from the rights and the current row.
  void HabilitaBotoes();

private:
  void ObservaMainTable();
  void DeixaMainTable();

  // The query whose open, post and delete set the buttons, with its own handlers of those
  // events, given back when the form goes.
  TQuery* observada_ = nullptr;
  TDataSetNotifyEvent afterOpen_, afterPost_, afterDelete_;
};
