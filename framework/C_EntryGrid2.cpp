#include "framework/C_EntryGrid2.h"

#include "framework/C_FiltroGlobal.h"
#include "framework/C_Listagem.h"
#include "framework/record_rights.h"

#include "core/module_state.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/db_grid.h"

TF_EntryGrid2::TF_EntryGrid2(TComponent* owner) : TF_Global_Form(owner) {
  B_Novo = NovoBotao("B_Novo", "&Novo", 0);
  B_Altera = NovoBotao("B_Altera", "&Altera", 1);
  B_Exclui = NovoBotao("B_Exclui", "&Exclui", 2);
  B_Localiza = NovoBotao("B_Localiza", "&Localiza", 3);
  B_Filtro = NovoBotao("B_Filtro", "&Filtro", 4);
  B_Print = NovoBotao("B_Print", "&Imprimir", 5);
  PosicionaBotao(B_Sair, 6);

  PopupMenu1 = NewNamed<TPopupMenu>(this, "PopupMenu1");
  Novo1 = NovoItem(PopupMenu1, "Novo1", "&Novo", "Ins");
  Altera1 = NovoItem(PopupMenu1, "Altera1", "&Altera", "Ctrl+Enter");
  Exclui1 = NovoItem(PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
  Filtro1 = NovoItem(PopupMenu1, "Filtro1", "&Filtro", "Ctrl+F");
  Imprime1 = NovoItem(PopupMenu1, "Imprime1", "&Imprimir", "Ctrl+P");
  N1 = NovoItem(PopupMenu1, "N1", "-", "");
  Sair1 = NovoItem(PopupMenu1, "Sair1", "&Sair", "Alt+F4");
  SetPopupMenu(PopupMenu1);
  SetKeyPreview(true);

  OnCreate = Bind(this, &TF_EntryGrid2::FormCreate);
  OnShow = Bind(this, &TF_EntryGrid2::FormShow);
  OnDestroy = Bind(this, &TF_EntryGrid2::FormDestroy);
  OnKeyPress = Bind(this, &TF_EntryGrid2::FormKeyPress);
  B_Novo->OnClick = Bind(this, &TF_EntryGrid2::B_NovoClick);
  B_Altera->OnClick = Bind(this, &TF_EntryGrid2::B_AlteraClick);
  B_Exclui->OnClick = Bind(this, &TF_EntryGrid2::B_ExcluiClick);
  B_Filtro->OnClick = Bind(this, &TF_EntryGrid2::B_FiltroClick);
  B_Print->OnClick = Bind(this, &TF_EntryGrid2::B_PrintClick);
  // The menu items reach only what their buttons allow.
  ItemDoBotao(Novo1, B_Novo);
  ItemDoBotao(Altera1, B_Altera);
  ItemDoBotao(Exclui1, B_Exclui);
  ItemDoBotao(Filtro1, B_Filtro);
  ItemDoBotao(Imprime1, B_Print);
  ItemDoBotao(Sair1, B_Sair);
}


void TF_EntryGrid2::FormCreate(TObject*) {
  EstadoModulo().FormularioCriado = true;
  EstadoModulo().FormularioListaCriado = true;
}

void TF_EntryGrid2::FormShow(TObject*) {
  if (!MainTableFiltro) MainTableFiltro = MainTable;
  if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
  TDireitosRegistro direitos = LeDireitosRegistro();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
  B_Novo->SetEnabled(!NO_Insert);
  Novo1->SetEnabled(!NO_Insert);
  B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
  Altera1->SetCaption(B_Altera->Caption());
  B_Exclui->SetEnabled(!NO_Delete);
  Exclui1->SetEnabled(!NO_Delete);
  if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TObject*) {
  if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TObject*, char32_t& Key) {
  if (Key != U'\r') return;
  Key = 0;
  SelectNext(ActiveControl());
}

void TF_EntryGrid2::B_NovoClick(TObject*) {}

void TF_EntryGrid2::B_AlteraClick(TObject*) {}

void TF_EntryGrid2::B_ExcluiClick(TObject*) {}

std::string TF_EntryGrid2::GetSQLPrincipal() const { return MainTable ? MainTable->SQL.Text() : std::string(); }

TF_FiltroGlobal& TF_EntryGrid2::FiltroGlobal() {
  if (!filtroGlobal_) filtroGlobal_ = NewComponent<TF_FiltroGlobal>(this);
  return *filtroGlobal_;
}

void TF_EntryGrid2::B_FiltroClick(TObject*) {
  TQuery* query = QueryFiltro();
  if (!query) return;
  TF_FiltroGlobal& filtro = FiltroGlobal();
  filtro.SQL_MAINTABLE = SQL_INICIAL_Filtro;
  filtro.MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
  filtro.CONDICAO_EXTRA = ULTIMA_CONDICAO_EXTRA;
  filtro.SetOrdem(ULTIMO_ORDER_BY_Filtro);
  const std::string sql = filtro.Filtro(*query, false);
  if (!FiltroMudou(*query, sql)) return;
  ULTIMO_CRITERIO_Filtro = Trim(filtro.MemoWhere->Text());
  ULTIMO_ORDER_BY_Filtro = filtro.Ordem();
  TrocaSQL(*query, sql);
}

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) {
  TQuery* query = QueryFiltro();
  if (!query) return;
  TF_FiltroGlobal& filtro = FiltroGlobal();
  filtro.SQL_MAINTABLE = SQL_INICIAL_Filtro;
  filtro.MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
  filtro.CONDICAO_EXTRA = Condicao;
  filtro.SetOrdem(ULTIMO_ORDER_BY_Filtro);
  const std::string sql = filtro.Filtro(*query, true);
  if (!FiltroMudou(*query, sql)) return;
  ULTIMO_CRITERIO_Filtro = Trim(filtro.MemoWhere->Text());
  ULTIMO_ORDER_BY_Filtro = filtro.Ordem();
  ULTIMA_CONDICAO_EXTRA = Condicao;
  TrocaSQL(*query, sql);
}

// A new text, or the same criterion with other values (a criterion typed anew has the
// same parameter names).
bool TF_EntryGrid2::FiltroMudou(TQuery& query, const std::string& sql) const {
  if (!SameText(Trim(sql), Trim(query.SQL.Text()))) return true;
  for (const TParametroFiltro& valor : filtroGlobal_->ParametersValues) {
    const TParam* parametro = query.Params().FindParam(valor.Name);
    if (parametro && (parametro->IsNull() != valor.Value.IsNull() || parametro->AsString() != valor.Value.AsString()))
      return true;
  }
  return false;
}

void TF_EntryGrid2::TrocaSQL(TQuery& query, const std::string& sql) {
  THourGlass ampulheta;
  query.Close();
  query.SQL.SetText(sql);
  for (const TParametroFiltro& valor : filtroGlobal_->ParametersValues)
    if (TParam* parametro = query.Params().FindParam(valor.Name)) {
      parametro->DataType = valor.DataType;
      parametro->SetValue(valor.Value);
    }
  query.Open();
}

void TF_EntryGrid2::B_PrintClick(TObject*) {
  if (!Grid) return;
  ComponentPtr<TF_Listagem> listagem = MakeComponent<TF_Listagem>(this);
  listagem->Visualiza(*Grid, "Listagem " + Caption());
}
