#pragma once
// The record form of the grid-pack screens: the contract of TF_DetailGrid2, with these
// differences. Its save does not run the pending exit of the focused edit itself: the
// "&Grava" and "&Novo" buttons and the close do it first. The close asks nothing while no
// MainTable is set, so the form also serves as a plain modal dialog (whose own
// B_GravaClick replaces the save). The delete question can be answered by the caller.
// Enter moves to the next control outside grids and memos. PopupMenu2 is the detail-grid
// popup that descendants give to their grids and bind.
#include "framework/C_DetailGrid2.h"

class TF_DetailGrid5 : public TF_DetailGrid2 {
public:
  TPopupMenu* PopupMenu2;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;

  explicit TF_DetailGrid5(TComponent* owner);

  using TF_DetailGrid2::ExcluiRegistro;
  // With Pergunta asks "Deseja excluir registro?"; otherwise Retorno is the answer (mrYes
  // = 6 deletes).
  void ExcluiRegistro(TQuery& MTable, bool Pergunta, int Retorno);

  void Grava() override;

  // Also takes the control active at creation as FirstTabField.
  void FormCreate(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormKeyPress(TObject* Sender, char32_t& Key) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
};
