/*
 * Varies the record form's save, close and delete steps while leaving the transactions to the base
 * class. Since Grava here goes straight to the transaction, a caller must run ExecutaOnExit first,
 * as both buttons do.
 */
#include "framework/C_DetailGrid5.h"

#include "platform/db/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"

TF_DetailGrid5::TF_DetailGrid5(TComponent* owner) : TF_DetailGrid2(owner) {
  PopupMenu2 = NewNamed<TPopupMenu>(this, "PopupMenu2");
  Adiciona1 = NovoItem(PopupMenu2, "Adiciona1", "&Adiciona", "Ins");
  Modifica1 = NovoItem(PopupMenu2, "Modifica1", "&Modifica", "Enter");
  Exclui1 = NovoItem(PopupMenu2, "Exclui1", "&Exclui", "Ctrl+Del");
}

void TF_DetailGrid5::ExcluiRegistro(TQuery& MTable, bool Pergunta, int Retorno) {
  LeDireitos();
  if (NO_Delete) Abort();
  // Without the question, a Retorno other than mrYes leaves the row alone.
  int resposta = Pergunta ? MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) : Retorno;
  if (resposta != mrYes) return;
  MainTable = &MTable;
  ExcluiNaTransacao();
}

void TF_DetailGrid5::Grava() { GravaNaTransacao(); }

void TF_DetailGrid5::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormClose(TObject*, TCloseAction& Action) {
  if (!MainTable || NO_Update) return;
  // Runs before the comparison, so a value still being typed counts as a change and brings up the
  // question.
  if (MainTable->State() == dsEdit || MainTable->State() == dsInsert) ExecutaOnExit();
  if (AlteradoDesdeExibicao())
    PerguntaGravar(Action);
  else if (HaAlteracoes())
    DescartaAbertura();
}

void TF_DetailGrid5::FormKeyPress(TObject*, char32_t& Key) {
  // Leaves Enter to the grid instead of moving on to the next control.
  if (dynamic_cast<TDBGrid*>(ActiveControl())) return;
  EnterToNextControl(Key);
}

void TF_DetailGrid5::B_NovoClick(TObject*) {
  ExecutaOnExit();
  Grava();
  Novo();
  FormShow(this);
  MarcaExibicao();
}

void TF_DetailGrid5::B_GravaClick(TObject*) {
  ExecutaOnExit();
  Grava();
  Close();
}
