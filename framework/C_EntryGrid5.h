#pragma once
// The list form of the grid-pack screens: owns its master query (MainTable, a
// cached-updates query on "Data_Base") and sets its buttons from the user's rights and the
// query's rows, again after every open, post and delete: "&Novo" unless inserting is
// denied; "&Altera", "&Exclui" and "&Imprime" (when visible) only with a current row,
// "&Exclui" also needs the delete right. Descendants may hide B_Localiza and B_Print.
// The form hears the query through a data link of its own: the query's events stay the
// screen's, whenever it assigns them.
#include "framework/C_Global_Form.h"

#include "platform/db/data_source.h"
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
  // Sets the buttons whenever the main table opens, closes, scrolls, posts or deletes.
  class TObservador : public TDataLink {
  public:
    explicit TObservador(TF_EntryGrid5& form) : form_(form) {}
    void DataChanged(TField* field) override {
      if (!field) form_.HabilitaBotoes();
    }

  private:
    TF_EntryGrid5& form_;
  };

  TObservador observador_{*this};
  TDataSource observada_{"DS_MainTable", nullptr};
};
