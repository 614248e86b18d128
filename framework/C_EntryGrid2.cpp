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
  using F = TF_EntryGrid2;
  PopupMenu1 = BotoesComMenu(
      {
          {&B_Novo, "B_Novo", "&Novo", Bind(this, &F::B_NovoClick), &Novo1, "Novo1", "Ins"},
          {&B_Altera, "B_Altera", "&Altera", Bind(this, &F::B_AlteraClick), &Altera1, "Altera1", "Ctrl+Enter"},
          {&B_Exclui, "B_Exclui", "&Exclui", Bind(this, &F::B_ExcluiClick), &Exclui1, "Exclui1", "Ctrl+Del"},
          {&B_Localiza, "B_Localiza", "&Localiza", nullptr, nullptr, "", ""},
          {&B_Filtro, "B_Filtro", "&Filtro", Bind(this, &F::B_FiltroClick), &Filtro1, "Filtro1", "Ctrl+F"},
          {&B_Print, "B_Print", "&Imprimir", Bind(this, &F::B_PrintClick), &Imprime1, "Imprime1", "Ctrl+P"},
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
