#pragma once
// The record form: a modal editor of the current row of a caller's cached-updates query.
// The list form that owns the query creates its record form once and enters it through
// NovoRegistro, AlteraRegistro, ConsultaRegistro and ExcluiRegistro.
//
// A record form derives from this class, creates its data-aware controls in its constructor
// bound to the list's data source, sets FirstTabField, and overrides the handlers it
// changes (FormCreate, FormShow, B_GravaClick ...) calling these first where the base step
// comes first. Saving is Grava: post, apply and commit in one transaction, with OnCommit
// inside it.
#include "framework/C_Global_Form.h"

#include "platform/ui/menus.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TQuery;

class TF_DetailGrid2 : public TF_Global_Form {
public:
  TSpeedButton* B_Novo;
  TSpeedButton* B_Grava;
  TPopupMenu* PopupMenu1;
  TMenuItem* Novo1;
  TMenuItem* Grava1;
  TMenuItem* N1;
  TMenuItem* Sair1;

  TQuery* MainTable = nullptr;  // the row being edited, set by the entry points
  TWinControl* FirstTabField = nullptr;
  bool NO_Insert = false;  // the user's rights, read on entry; true = denied
  bool NO_Update = false;
  bool NO_Delete = false;
  // Run inside the save's (0) and the delete's (1) transaction, before the commit.
  std::function<void(int)> OnCommit;
  // Run after Cancela has dropped the cached changes.
  std::function<void()> OnCancel;

  explicit TF_DetailGrid2(TComponent* owner);

  // Inserts a row (Novo) and shows the form; a row left in insert or edit state when it
  // closes is cancelled. Without the insert right nothing happens (silent abort).
  void NovoRegistro(TQuery& MTable);
  // The current row in edit state; without the update right the form opens read-only.
  void AlteraRegistro(TQuery& MTable);
  // The current row, read-only.
  void ConsultaRegistro(TQuery& MTable);
  // Asks "Deseja excluir registro?" and deletes the row in its own transaction. Without
  // the delete right nothing happens (silent abort).
  void ExcluiRegistro(TQuery& MTable);

  virtual void Novo();
  // Runs the pending exit of the focused data-aware edit, then saves (GravaNaTransacao).
  virtual void Grava();
  // Drops the cached changes of MainTable.
  void Cancela();
  // Runs once the exit handler of the focused data-aware edit, so that a value typed just
  // before saving is processed: the focus leaves the edit without its handler (the typed
  // text reaches the field), the handler runs with the edit as Sender, and the focus comes
  // back. An exception of the handler goes on to the caller.
  void ExecutaOnExit();

  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormClose(TObject* Sender, TCloseAction& Action);
  virtual void FormKeyPress(TObject* Sender, char32_t& Key);
  virtual void B_NovoClick(TObject* Sender);
  virtual void B_GravaClick(TObject* Sender);
  void Novo1Click(TObject* Sender);
  void Grava1Click(TObject* Sender);
  void Sair1Click(TObject* Sender);

protected:
  enum class TEntrada { Novo, Altera, Consulta };
  // The common body of the entry points that show the form.
  void AbreRegistro(TQuery& MTable, TEntrada entrada);
  void LeDireitos();
  // Post, apply, OnCommit(0) and commit in one transaction (its own unless one is open);
  // on failure rolls back, puts the row back into edit and raises again.
  void GravaNaTransacao();
  // Delete, apply, OnCommit(1) and commit; on failure rolls back, drops the cached changes
  // and raises again.
  void ExcluiNaTransacao();
  // The close question: Yes saves, No drops the changes, Cancel keeps the form open.
  void PerguntaGravar(TCloseAction& Action);
  // Whether MainTable holds changes not yet saved, against what was read.
  bool HaAlteracoes() const;
  // The close question's test: changes not yet saved (HaAlteracoes) and the current row differs
  // from the row as it stood once the form was shown or last saved (after OnShow and its own
  // recomputation), or rows were added or removed since.
  bool AlteradoDesdeExibicao() const;
  // Closing a row the clerk left untouched: drops what the form's own opening wrote into
  // MainTable's cached changes (those pending before the form opened stay).
  void DescartaAbertura();
  // Takes the row as it stands now as the one the close compares against.
  void MarcaExibicao();

  // The read-only lock: every toolbar button but B_Sair and every menu item but Sair1
  // disabled, every grid and data-aware control read-only; what was changed is kept to be
  // restored. A locked form never asks to save.
  void BloqueiaSomenteLeitura();
  void RestauraSomenteLeitura();

private:
  void ShowStep(TObject* Sender);

  struct TControleBloqueado {
    TComponent* componente;
    bool valor;  // Enabled of a button or item, ReadOnly of a grid or data-aware control, before the lock
  };
  std::vector<TControleBloqueado> bloqueados_;
  bool somenteLeituraAoMostrar_ = false;

  // The row as shown: each data column's value as text, the position and the row count.
  struct TRetrato {
    std::vector<std::string> valores;
    int registro = 0;
    int registros = 0;
    bool operator==(const TRetrato&) const = default;
  };
  TRetrato Retrata() const;
  std::optional<TRetrato> exibido_;
  bool pendenteAoAbrir_ = false;
};
