#include "framework/C_EntryGrid5.h"

#include "framework/record_rights.h"

#include "core/module_state.h"
#include "platform/db/query.h"

TF_EntryGrid5::TF_EntryGrid5(TComponent* owner) : TF_Global_Form(owner) {
  using F = TF_EntryGrid5;
  PopupMenu1 = BotoesComMenu(
      {
          {&B_Novo, "B_Novo", "&Novo", Bind(this, &F::B_NovoClick), &Novo1, "Novo1", "Ins"},
          {&B_Altera, "B_Altera", "&Altera", Bind(this, &F::B_AlteraClick), &Altera1, "Altera1", "Ctrl+Enter"},
          {&B_Exclui, "B_Exclui", "&Exclui", Bind(this, &F::B_ExcluiClick), &Exclui1, "Exclui1", "Ctrl+Del"},
          {&B_Localiza, "B_Localiza", "&Localiza", nullptr, nullptr, "", ""},
          {&B_Print, "B_Print", "&Imprime", nullptr, &Imprime1, "Imprime1", "Ctrl+P"},
      },
      N1, Sair1);
  // The list bases offer no search of their own: the button shows, but offers nothing.
  B_Localiza->SetEnabled(false);
  SetKeyPreview(true);
  OnCreate = Bind(this, &F::FormCreate);
  OnShow = Bind(this, &F::FormShow);
  OnDestroy = Bind(this, &F::FormDestroy);
  OnKeyPress = Bind(this, &F::FormKeyPress);
}

void TF_EntryGrid5::FormCreate(TObject*) { EstadoModulo().FormularioListaCriado = true; }

void TF_EntryGrid5::FormShow(TObject*) {
  if (!MainTableFiltro) MainTableFiltro = MainTable;
  if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
  TDireitosRegistro direitos = LeDireitosRegistro();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
  observada_.AddLink(&observador_);
  observada_.SetDataSet(MainTable);
  if (MainTable) MainTable->Open();
  HabilitaBotoes();
}

void TF_EntryGrid5::HabilitaBotoes() {
  bool temRegistro = MainTable && MainTable->Active() && !MainTable->IsEmpty();
  B_Novo->SetEnabled(!NO_Insert);
  B_Altera->SetEnabled(temRegistro);
  B_Exclui->SetEnabled(temRegistro && !NO_Delete);
  if (B_Print->Visible()) B_Print->SetEnabled(temRegistro);
  Novo1->SetEnabled(B_Novo->Enabled());
  Altera1->SetEnabled(B_Altera->Enabled());
  Exclui1->SetEnabled(B_Exclui->Enabled());
  Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::FormDestroy(TObject*) {
  if (MainTable) MainTable->Close();
  observada_.SetDataSet(nullptr);
}

void TF_EntryGrid5::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }

void TF_EntryGrid5::B_NovoClick(TObject*) {}

void TF_EntryGrid5::B_AlteraClick(TObject*) {}

void TF_EntryGrid5::B_ExcluiClick(TObject*) {}
