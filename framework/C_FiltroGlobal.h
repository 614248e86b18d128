#pragma once
// The filter builder of the list forms. Its criterion is built from the list's columns, the
// search operators and typed values: each term goes into MemoWhere with a parameter of its
// own, and the typed value into ParametersValues, so no typed text is ever part of the SQL.
// Filtro wraps the list's starting SQL with the criterion and the extra condition, adds the
// ordering, tests the statement on the server and returns it:
//
//   F->SQL_MAINTABLE = SQL_INICIAL_Filtro;
//   F->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);      // with the values kept from before
//   F->ParametersValues = parametros;
//   F->CONDICAO_EXTRA = Condicao;
//   F->SetOrdem(ULTIMO_ORDER_BY_Filtro);
//   std::string sql = F->Filtro(MainTable, true);      // true: without showing the window
//   ... when it differs: MainTable.SQL.SetText(sql); bind each of F->ParametersValues
//
// A statement the server refuses shows "Erro no filtro!" with the server's text; the SQL
// returned is then the list's current one, as it is when the user cancels.
#include "platform/base/variant.h"
#include "platform/db/db_types.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"

#include <string>
#include <vector>

class TQuery;

struct TParametroFiltro {
  Variant Value;
  std::string Name;
  TFieldType DataType = ftUnknown;
};

class TF_FiltroGlobal : public TForm {
public:
  // The list's starting SQL; the list query's own text when left empty.
  std::string SQL_MAINTABLE;
  // The criterion, one term a line; the user builds it with the pickers below.
  TMemo* MemoWhere;
  // The caller's extra condition, joined to the criterion with AND.
  std::string CONDICAO_EXTRA;
  // The ordering terms, one a line ("DESCRICAO", "CODIGO DESC").
  TMemo* ListFieldOrderSelect;
  // The criterion's parameters: value, name and type of each.
  std::vector<TParametroFiltro> ParametersValues;
  int ParametersCount = 0;

  TPanel* PanelCriterio;
  TLabel* LabelCampo;
  TComboBox* ComboCampo;
  TLabel* LabelOperador;
  TComboBox* ComboOperador;
  TLabel* LabelValor;
  TEdit* EditValor;
  TButton* B_Adiciona;
  TButton* B_Limpa;
  TPanel* PanelOrdem;
  TComboBox* ComboOrdem;
  TCheckBox* CheckDecrescente;
  TButton* B_AdicionaOrdem;
  TButton* B_LimpaOrdem;
  TPanel* Panel2;
  TButton* B_OK;
  TButton* B_Cancela;

  explicit TF_FiltroGlobal(TComponent* AOwner);

  // The final SQL for MainTable (see above). Oculto: built and tested without the window.
  std::string Filtro(TQuery& MainTable, bool Oculto);

  // The ordering as one text ("A, B DESC"), and setting it from one.
  std::string Ordem() const;
  void SetOrdem(const std::string& Ordem);
  // The statement Filtro returns for the current fields.
  std::string MontaSQL() const;

  void B_AdicionaClick(TObject* Sender);
  void B_LimpaClick(TObject* Sender);
  void B_AdicionaOrdemClick(TObject* Sender);
  void B_LimpaOrdemClick(TObject* Sender);
  void B_OKClick(TObject* Sender);

private:
  struct Coluna {
    std::string nome;
    std::string nomeSQL;  // as the statement must write it (a quoted lower-case alias kept)
    TFieldType tipo;
  };
  void PreparaColunas(TQuery& MainTable);
  // Drops the parameters the statement does not use; the caller binds every one kept.
  void MantemParametrosUsados(const std::string& sql);
  // Opens the statement on the server without reading rows; shows "Erro no filtro!" and
  // answers false when the server refuses it.
  bool Testa(const std::string& sql) const;

  TQuery* mainTable_ = nullptr;
  std::vector<Coluna> colunas_;
  std::string aprovado_;  // the SQL that passed the test in the window
};
