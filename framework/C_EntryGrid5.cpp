#include "framework/C_EntryGrid5.h"

#include "framework/record_rights.h"

#include "core/module_state.h"
#include "platform/db/query.h"

namespace {

// `evento` runs `antes` (the query's own handler) and then `depois`.
void Encadeia(TDataSetNotifyEvent& evento, const TDataSetNotifyEvent& antes, std::function<void()> depois) {
  evento = [antes, depois = std::move(depois)](TDataSet& ds) {
    if (antes) antes(ds);
    depois();
  };
}

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(TComponent* owner) : TF_Global_Form(owner) {
  B_Novo = NovoBotao("B_Novo", "&Novo", 0);
  B_Altera = NovoBotao("B_Altera", "&Altera", 1);
  B_Exclui = NovoBotao("B_Exclui", "&Exclui", 2);
  B_Localiza = NovoBotao("B_Localiza", "&Localiza", 3);
  B_Print = NovoBotao("B_Print", "&Imprime", 4);
  PosicionaBotao(B_Sair, 5);

  PopupMenu1 = NewNamed<TPopupMenu>(this, "PopupMenu1");
  Novo1 = NovoItem(PopupMenu1, "Novo1", "&Novo", "Ins");
  Altera1 = NovoItem(PopupMenu1, "Altera1", "&Altera", "Ctrl+Enter");
  Exclui1 = NovoItem(PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
  Imprime1 = NovoItem(PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
  N1 = NovoItem(PopupMenu1, "N1", "-", "");
  Sair1 = NovoItem(PopupMenu1, "Sair1", "&Sair", "Alt+F4");
  SetPopupMenu(PopupMenu1);
  SetKeyPreview(true);

  OnCreate = Bind(this, &TF_EntryGrid5::FormCreate);
  OnShow = Bind(this, &TF_EntryGrid5::FormShow);
  OnDestroy = Bind(this, &TF_EntryGrid5::FormDestroy);
  OnKeyPress = Bind(this, &TF_EntryGrid5::FormKeyPress);
  B_Novo->OnClick = Bind(this, &TF_EntryGrid5::B_NovoClick);
  B_Altera->OnClick = Bind(this, &TF_EntryGrid5::B_AlteraClick);
  B_Exclui->OnClick = Bind(this, &TF_EntryGrid5::B_ExcluiClick);
  ItemDoBotao(Novo1, B_Novo);
  ItemDoBotao(Altera1, B_Altera);
  ItemDoBotao(Exclui1, B_Exclui);
  ItemDoBotao(Imprime1, B_Print);
  ItemDoBotao(Sair1, B_Sair);
}


void TF_EntryGrid5::FormCreate(TObject*) { EstadoModulo().FormularioListaCriado = true; }

void TF_EntryGrid5::FormShow(TObject*) {
  if (!MainTableFiltro) MainTableFiltro = MainTable;
  if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
  TDireitosRegistro direitos = LeDireitosRegistro();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
  ObservaMainTable();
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

void TF_EntryGrid5::ObservaMainTable() {
  if (observada_ == MainTable) return;
  DeixaMainTable();
  if (!MainTable) return;
  observada_ = MainTable;
  afterOpen_ = MainTable->AfterOpen;
  afterPost_ = MainTable->AfterPost;
  afterDelete_ = MainTable->AfterDelete;
  Encadeia(MainTable->AfterOpen, afterOpen_, [this] { HabilitaBotoes(); });
  Encadeia(MainTable->AfterPost, afterPost_, [this] { HabilitaBotoes(); });
  Encadeia(MainTable->AfterDelete, afterDelete_, [this] { HabilitaBotoes(); });
}

void TF_EntryGrid5::DeixaMainTable() {
  if (!observada_) return;
  observada_->AfterOpen = std::move(afterOpen_);
  observada_->AfterPost = std::move(afterPost_);
  observada_->AfterDelete = std::move(afterDelete_);
  observada_ = nullptr;
}

void TF_EntryGrid5::FormDestroy(TObject*) {
  if (MainTable) MainTable->Close();
  DeixaMainTable();
}

void TF_EntryGrid5::FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }

void TF_EntryGrid5::B_NovoClick(TObject*) {}

void TF_EntryGrid5::B_AlteraClick(TObject*) {}

void TF_EntryGrid5::B_ExcluiClick(TObject*) {}
