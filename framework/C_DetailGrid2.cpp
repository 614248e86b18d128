/*
 * Edits one row of a query borrowed from the caller in a modal form, and saves or deletes it
 * inside a database transaction. An entry point reads the user's rights, sets MainTable and its
 * state, and blocks in ShowModal; the buttons and the close event then lead to the save or to
 * dropping the changes. A snapshot of the row, taken at showing and after a save, tells the
 * clerk's changes from those the opening made. The form is reused between entries, so the controls
 * a read-only showing locked are given back when the next one begins.
 */
#include "framework/C_DetailGrid2.h"

#include "framework/record_rights.h"

#include "core/record_changes.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"

#include <optional>
#include <utility>

namespace {

bool EditandoOuInserindo(const TQuery* tabela) {
  return tabela && (tabela->State() == dsEdit || tabela->State() == dsInsert);
}

// Sets the read-only switch of a data-aware control (edits, memos, check boxes, combos,
// radio groups, lookups) and returns its former value; nothing for other components.
std::optional<bool> TrocaSomenteLeitura(TComponent* componente, bool valor) {
  // The caller must tell "not such a control" (nullopt) from "was not read-only" (false), since
  // only the second is recorded and restored.
  auto troca = [valor](auto* controle) {
    const bool antes = controle->ReadOnly();
    controle->SetReadOnly(valor);
    return antes;
  };
  // Tested first so that a plain edit not bound to data, which is also a TCustomEdit, stays
  // writable in a locked form.
  if (!dynamic_cast<TDataAwareControl*>(componente)) return std::nullopt;
  if (auto* c = dynamic_cast<TCustomEdit*>(componente)) return troca(c);
  if (auto* c = dynamic_cast<TDBCheckBox*>(componente)) return troca(c);
  if (auto* c = dynamic_cast<TDBComboBox*>(componente)) return troca(c);
  if (auto* c = dynamic_cast<TDBRadioGroup*>(componente)) return troca(c);
  if (auto* c = dynamic_cast<TDBLookupComboBox*>(componente)) return troca(c);
  return std::nullopt;
}

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(TComponent* owner) : TF_Global_Form(owner) {
  B_Novo = NovoBotao("B_Novo", "&Novo", 0);
  B_Grava = NovoBotao("B_Grava", "&Grava", 1);
  PosicionaBotao(B_Sair, 2);

  PopupMenu1 = NewNamed<TPopupMenu>(this, "PopupMenu1");
  Novo1 = NovoItem(PopupMenu1, "Novo1", "&Novo", "Ins");
  Grava1 = NovoItem(PopupMenu1, "Grava1", "&Grava", "Ctrl+S");
  N1 = NovoItem(PopupMenu1, "N1", "-", "");
  Sair1 = NovoItem(PopupMenu1, "Sair1", "&Sair", "Esc");
  SetPopupMenu(PopupMenu1);
  SetKeyPreview(true);

  // The handlers that are virtual are reached through these bindings in a descendant's version
  // too, so an override needs no binding of its own.
  OnCreate = Bind(this, &TF_DetailGrid2::FormCreate);
  OnShow = Bind(this, &TF_DetailGrid2::ShowStep);
  OnClose = Bind(this, &TF_DetailGrid2::FormClose);
  OnKeyPress = Bind(this, &TF_DetailGrid2::FormKeyPress);
  B_Novo->OnClick = Bind(this, &TF_DetailGrid2::B_NovoClick);
  B_Grava->OnClick = Bind(this, &TF_DetailGrid2::B_GravaClick);
  Novo1->OnClick = Bind(this, &TF_DetailGrid2::Novo1Click);
  Grava1->OnClick = Bind(this, &TF_DetailGrid2::Grava1Click);
  Sair1->OnClick = Bind(this, &TF_DetailGrid2::Sair1Click);
}

// ---------------------------------------------------------------- entry points

void TF_DetailGrid2::NovoRegistro(TQuery& MTable) { AbreRegistro(MTable, TEntrada::Novo); }

void TF_DetailGrid2::AlteraRegistro(TQuery& MTable) { AbreRegistro(MTable, TEntrada::Altera); }

void TF_DetailGrid2::ConsultaRegistro(TQuery& MTable) { AbreRegistro(MTable, TEntrada::Consulta); }

void TF_DetailGrid2::AbreRegistro(TQuery& MTable, TEntrada entrada) {
  LeDireitos();
  // Checked before MainTable and the lock are touched, so a refused insert leaves the form as it
  // was.
  if (entrada == TEntrada::Novo && NO_Insert) Abort();
  RestauraSomenteLeitura();
  MainTable = &MTable;
  if (entrada == TEntrada::Novo)
    Novo();
  else if (entrada == TEntrada::Altera)
    MainTable->Edit();
  // An Altera without the update right has still put the row in edit state; the lock keeps the
  // clerk out of it and the Cancel after ShowModal ends it.
  somenteLeituraAoMostrar_ = entrada == TEntrada::Consulta || (entrada == TEntrada::Altera && NO_Update);
  exibido_.reset();
  // Must be read before the form shows, because its opening may write into the cache;
  // DescartaAbertura uses it to spare changes that were there already.
  pendenteAoAbrir_ = MainTable->CachedUpdates && MainTable->UpdatesPending();
  try {
    ShowModal();
  } catch (...) {
    // However the form ends, the caller's query does not stay in edit or insert state.
    if (EditandoOuInserindo(MainTable)) MainTable->Cancel();
    throw;
  }
  if (EditandoOuInserindo(MainTable)) MainTable->Cancel();
}

void TF_DetailGrid2::ExcluiRegistro(TQuery& MTable) {
  LeDireitos();
  if (NO_Delete) Abort();
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  MainTable = &MTable;
  ExcluiNaTransacao();
}

void TF_DetailGrid2::LeDireitos() {
  TDireitosRegistro direitos = LeDireitosRegistro();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
}

// ---------------------------------------------------------------- saving

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Grava() {
  // Has to come before the post, or a value computed by the exit handler would miss the save.
  ExecutaOnExit();
  GravaNaTransacao();
}

void TF_DetailGrid2::GravaNaTransacao() {
  if (!MainTable) return;
  TDatabase& db = MainTable->Database();
  // A transaction already open is joined, yet it is committed or rolled back here all the same,
  // together with whatever the caller did in it.
  if (!db.InTransaction()) db.StartTransaction();
  try {
    MainTable->Post();
    MainTable->ApplyUpdates();
    // Still inside the transaction: an exception from OnCommit undoes the row's save as well.
    if (OnCommit) OnCommit(0);
    db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    try {
      // Back in edit, the clerk can correct the row and save again.
      MainTable->Edit();
    } catch (...) {
      // The save's own error is the one to report.
    }
    throw;
  }
  // The cache is cleared only after the database has committed, so a failed save keeps its changes
  // for the next try.
  MainTable->CommitUpdates();
  // What was saved is what a later close compares against.
  if (exibido_) MarcaExibicao();
}

void TF_DetailGrid2::ExcluiNaTransacao() {
  TDatabase& db = MainTable->Database();
  // The delete moves the cursor to the next row; a refused one puts the row back, and the list
  // stays on it, so the clerk's next command acts on the row still shown as current.
  const TBookmark linha = MainTable->GetBookmark();
  if (!db.InTransaction()) db.StartTransaction();
  try {
    MainTable->Delete();
    MainTable->ApplyUpdates();
    if (OnCommit) OnCommit(1);
    db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    // Comes before the bookmark is used, since it is what brings the deleted row back to the list.
    MainTable->CancelUpdates();
    if (linha && MainTable->BookmarkValid(linha)) MainTable->GotoBookmark(linha);
    throw;
  }
  MainTable->CommitUpdates();
}

void TF_DetailGrid2::Cancela() {
  if (!MainTable) return;
  MainTable->CancelUpdates();
  if (OnCancel) OnCancel();
}

void TF_DetailGrid2::ExecutaOnExit() {
  auto* edit = dynamic_cast<TCustomEdit*>(ActiveControl());
  if (!Visible() || !edit || !dynamic_cast<TDataAwareControl*>(edit)) return;
  // The focus leaves without the handler, so it runs once, here.
  edit->WithoutOnExit([this] { SetActiveControl(nullptr); });
  const TNotifyEvent handler = edit->OnExit;
  auto devolveFoco = [&] {
    // The handler may have disabled or hidden the edit, which then cannot take the focus back.
    if (edit->CanFocus()) edit->SetFocus();
  };
  try {
    if (handler) handler(edit);
  } catch (...) {
    devolveFoco();
    throw;
  }
  devolveFoco();
}

// ---------------------------------------------------------------- form events

void TF_DetailGrid2::FormCreate(TObject*) {
  // Resets both callbacks to do nothing, so a descendant that sets its own must do so after
  // calling this step.
  OnCommit = [](int) {};
  OnCancel = [] {};
  bloqueados_.clear();
}

void TF_DetailGrid2::ShowStep(TObject* Sender) {
  // The order matters: FormShow may still change controls and fields, so the lock comes after it
  // and the snapshot last, to count those changes as part of the opening.
  FormShow(Sender);
  if (somenteLeituraAoMostrar_) BloqueiaSomenteLeitura();
  MarcaExibicao();
}

void TF_DetailGrid2::FormShow(TObject*) {
  if (!FirstTabField || !FirstTabField->Enabled() || !FirstTabField->CanFocus()) return;
  try {
    FirstTabField->SetFocus();
  } catch (const Exception&) {
    // A field that refuses the focus leaves it where the form puts it.
  }
}

// Covers changes in the cache and those in the current row not yet posted. MainTable must be set.
bool TF_DetailGrid2::HaAlteracoes() const { return MainTable->UpdatesPending() || RegistroAlterado(MainTable); }

TF_DetailGrid2::TRetrato TF_DetailGrid2::Retrata() const {
  TRetrato retrato;
  if (!MainTable || !MainTable->Active()) return retrato;
  retrato.registro = MainTable->RecNo();
  retrato.registros = MainTable->RecordCount();
  for (int i = 0; i < MainTable->FieldCount(); ++i) {
    const TField& campo = MainTable->Fields(i);
    // Calculated and lookup columns are left out, so a change in them alone does not count as an
    // edit.
    if (campo.FieldKind() == fkData) retrato.valores.push_back(campo.Value().AsString());
  }
  return retrato;
}

void TF_DetailGrid2::MarcaExibicao() { exibido_ = Retrata(); }

bool TF_DetailGrid2::AlteradoDesdeExibicao() const {
  if (!HaAlteracoes()) return false;
  // With 5 changed to 7 and back to 5, changes may be pending but the snapshots match, so nothing
  // is asked. An inserted row differs by its count, such as 11 against 10. Without a snapshot,
  // pending changes count as the clerk's.
  return !exibido_ || !(Retrata() == *exibido_);
}

void TF_DetailGrid2::DescartaAbertura() {
  if (!MainTable || !MainTable->Active()) return;
  if (EditandoOuInserindo(MainTable)) MainTable->Cancel();
  // CancelUpdates drops the whole cache, so it is skipped when the caller had changes pending
  // before the opening.
  if (MainTable->CachedUpdates && !pendenteAoAbrir_ && MainTable->UpdatesPending()) MainTable->CancelUpdates();
}

void TF_DetailGrid2::FormClose(TObject*, TCloseAction& Action) {
  if (!MainTable || !MainTable->CachedUpdates || NO_Update || somenteLeituraAoMostrar_) return;
  if (AlteradoDesdeExibicao())
    PerguntaGravar(Action);
  else if (HaAlteracoes())
    DescartaAbertura();
}

void TF_DetailGrid2::PerguntaGravar(TCloseAction& Action) {
  switch (MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo, mbCancel})) {
    case mrYes: Grava(); break;
    case mrNo: Cancela(); break;
    // Cancel, or any answer other than Yes and No, keeps the form open with its changes.
    default: Action = caNone;
  }
}

void TF_DetailGrid2::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }

void TF_DetailGrid2::B_NovoClick(TObject*) {
  // A failed save raises here, so no new row is inserted over the one still to be corrected.
  Grava();
  Novo();
  FormShow(this);
  MarcaExibicao();
}

void TF_DetailGrid2::B_GravaClick(TObject*) {
  Grava();
  Close();
}

// The menu items reach only what their buttons allow: a button a form hid (the voiding dialogs'
// "Novo") is not there to press.
void TF_DetailGrid2::Novo1Click(TObject*) {
  if (B_Novo->Visible() && B_Novo->Enabled()) B_Novo->Click();
}

void TF_DetailGrid2::Grava1Click(TObject*) {
  if (B_Grava->Visible() && B_Grava->Enabled()) B_Grava->Click();
}

void TF_DetailGrid2::Sair1Click(TObject*) {
  if (B_Sair->Enabled()) B_Sair->Click();
}

// ---------------------------------------------------------------- read-only lock

void TF_DetailGrid2::BloqueiaSomenteLeitura() {
  // Undoes an earlier lock first; otherwise the locked state would be recorded as the former one
  // and the controls would stay locked.
  RestauraSomenteLeitura();
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* componente = Components(i);
    if (auto* item = dynamic_cast<TMenuItem*>(componente)) {
      if (item == Sair1 || item->IsLine()) continue;
      bloqueados_.push_back({item, item->Enabled()});
      item->SetEnabled(false);
    } else if (auto* grade = dynamic_cast<TDBGrid*>(componente)) {
      bloqueados_.push_back({grade, grade->ReadOnly()});
      grade->SetReadOnly(true);
    } else if (const std::optional<bool> antes = TrocaSomenteLeitura(componente, true)) {
      bloqueados_.push_back({componente, *antes});
    } else if (auto* botao = dynamic_cast<TControl*>(componente)) {
      // Of the remaining controls only those placed directly on the toolbar are disabled, and
      // B_Sair stays usable so the clerk can leave.
      if (botao->Parent() != ToolBar1 || botao == B_Sair) continue;
      bloqueados_.push_back({botao, botao->Enabled()});
      botao->SetEnabled(false);
    }
  }
}

void TF_DetailGrid2::RestauraSomenteLeitura() {
  // Puts back the recorded value rather than enabling everything: a button disabled before the
  // lock stays disabled.
  for (const TControleBloqueado& bloqueado : bloqueados_) {
    if (auto* item = dynamic_cast<TMenuItem*>(bloqueado.componente))
      item->SetEnabled(bloqueado.valor);
    else if (auto* grade = dynamic_cast<TDBGrid*>(bloqueado.componente))
      grade->SetReadOnly(bloqueado.valor);
    else if (TrocaSomenteLeitura(bloqueado.componente, bloqueado.valor))
      continue;
    else if (auto* controle = dynamic_cast<TControl*>(bloqueado.componente))
      controle->SetEnabled(bloqueado.valor);
  }
  bloqueados_.clear();
}
