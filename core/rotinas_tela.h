#pragma once
// Routines every screen uses, under the names the screens give them:
//
//   auto q = Consulta("SELECT NOME FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F", {{"F", codigo}});
//   Executa("UPDATE NORVA_FIN.TITULO_PAGAR SET OBS = :O WHERE SEQUENCIAL_TITULO_PAGAR = :T", {{"O", obs}, {"T", t}});
//   RecusaSe(Vazio(Q_Titulo, "NUMERO_TITULO"), "Numero do Titulo Precisa Ser Preenchido !", {.Foco = DBEdit1});
//   if (!Editando(Q_Titulo)) Q_Titulo.Edit();
//   const Variant codigo = Pesquisa(*F_PesquisaGlobal, sql, {.ResultField = 2, .WordSearch = true});
//   Declara(Q_Titulo, {.Sql = kSqlTitulo, .CachedUpdates = true, .Update = &Upd_Titulo,
//                      .BeforePost = Bind(this, &F::Q_TituloBeforePost)});
//
// Consulta and Executa run on the module's database ("Data_Base"); values reach the
// statement only as bound parameters.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/module_query.h"
#include "platform/base/variant.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/message_box.h"

class TWinControl;
class TTabSheet;

// Parameters by name, each bound with its value's type (Null binds as Null).
using TParametros = std::vector<std::pair<std::string, Variant>>;

// The statement on "Data_Base" with its parameters bound, opened.
std::unique_ptr<TQuery> Consulta(const std::string& Sql, const TParametros& Parametros = {});

// Runs a statement that returns no rows (DML or an anonymous block) on "Data_Base".
void Executa(const std::string& Sql, const TParametros& Parametros = {});

// Executa committed at once: in its own transaction, or committing the one already open.
void ExecutaConfirmado(const std::string& Sql, const TParametros& Parametros = {});

// How a refusal is shown: the message box's type, or its caption when Titulo is given (a
// message box with the type's icon); the tab brought forward and the control focused after
// the message, when they can be; Detalhes, the reason or the row concerned, under the box's
// "Detalhes".
struct TRecusa {
  TMsgDlgType Tipo = mtError;
  TWinControl* Foco = nullptr;
  TTabSheet* Aba = nullptr;
  std::string Titulo{};
  std::string Detalhes{};
};

// Refuses what the clerk asked for: shows Texto, then raises the silent abort (EAbort) that
// stops the handler and keeps the form as it stands. In an unattended run (SemInteracao)
// nothing is shown: Exception(Texto) is raised for the run to record.
[[noreturn]] void Recusa(const std::string& Texto, const TRecusa& Como = {});
// Recusa when Condicao holds.
void RecusaSe(bool Condicao, const std::string& Texto, const TRecusa& Como = {});

// The one switch for unattended runs (a batch that drives a screen and answers its
// questions itself): while a TSemInteracao lives, SemInteracao() is true and Recusa shows
// nothing. Scopes nest.
bool SemInteracao();
class TSemInteracao {
public:
  TSemInteracao();
  ~TSemInteracao();
  TSemInteracao(const TSemInteracao&) = delete;
  TSemInteracao& operator=(const TSemInteracao&) = delete;

private:
  bool anterior_;
};
// The opposite scope, for a form that has no unattended mode: an unattended run that drives
// it shows its boxes as the clerk's run does (SemInteracao() is false while it lives).
class TComInteracao {
public:
  TComInteracao();
  ~TComInteracao();
  TComInteracao(const TComInteracao&) = delete;
  TComInteracao& operator=(const TComInteracao&) = delete;

private:
  bool anterior_;
};

// The dataset is being edited or inserted into (a pending row).
bool Editando(const TDataSet& DataSet);
bool Editando(const TDataSet* DataSet);

// A search through one of the global search dialogs that take their statement from fields
// set before the call (TF_PesquisaGlobal): closes its query, sets the statement and its
// parameters, the result column (1-based) and whether the clerk types a word (the statement
// then filters by :WordSearch), and opens it. The chosen row's column, or Null.
struct TPesquisa {
  int ResultField = 1;
  bool WordSearch = false;
  TParametros Parametros{};
};

template <class TDialogo>
Variant Pesquisa(TDialogo& Dialogo, const std::string& Sql, const TPesquisa& Como = {}) {
  Dialogo.Query.Close();
  Dialogo.Query.SQL.SetText(Sql);
  for (const auto& [nome, valor] : Como.Parametros) Dialogo.Query.ParamByName(nome).SetValue(valor);
  Dialogo.ResultField = Como.ResultField;
  Dialogo.WordSearch = Como.WordSearch;
  return Dialogo.Open();
}

// A dataset's declaration as one row: its statement and database, cached updates with their
// update object, and its events. The designators follow the order of the members.
struct TDeclaraDataset {
  std::string Sql{};
  std::string DatabaseName = NomeBaseDados;
  bool CachedUpdates = false;
  TUpdateSQL* Update = nullptr;
  TDataSetNotifyEvent BeforeOpen{}, AfterOpen{}, BeforeClose{}, AfterClose{};
  TDataSetNotifyEvent BeforeInsert{}, AfterInsert{}, OnNewRecord{};
  TDataSetNotifyEvent BeforeEdit{}, AfterEdit{}, BeforePost{}, AfterPost{};
  TDataSetNotifyEvent BeforeCancel{}, AfterCancel{}, BeforeDelete{}, AfterDelete{};
  TDataSetNotifyEvent BeforeScroll{}, AfterScroll{}, OnCalcFields{};
  TFilterRecordEvent OnFilterRecord{};
};

// Declares a query (statement, database, updates, events).
void Declara(TQuery& Query, TDeclaraDataset Declaracao);
// Declares a memory table or any other dataset: its updates and events (it has no statement
// and no database; giving it a statement is a mistake in the declaration and raises).
void Declara(TDataSet& DataSet, TDeclaraDataset Declaracao);
