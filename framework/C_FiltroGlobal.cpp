#include "framework/C_FiltroGlobal.h"

#include "framework/pesquisa_sql.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "platform/db/sql_params.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <algorithm>

namespace {

// Copies the values of `origem`'s parameters into the parameters of the same names.
void CopiaParametros(TQuery& origem, TQuery& destino) {
  for (int i = 0; i < destino.ParamCount(); ++i) {
    TParam& parametro = destino.Params()[i];
    if (const TParam* valor = origem.Params().FindParam(parametro.Name)) {
      parametro.DataType = valor->DataType;
      parametro.SetValue(valor->Value());
    }
  }
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_FiltroGlobal");
  SetCaption("Filtro");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 600, 420);

  using F = TF_FiltroGlobal;
  PanelCriterio = Add<TPanel>(this, "PanelCriterio", {.Align = alTop, .Height = 56});
  LabelCampo =
      Add<TLabel>(this, "LabelCampo", {.Parent = PanelCriterio, .Bounds = {8, 4, 120, 14}, .Caption = "Campo"});
  ComboCampo = Add<TComboBox>(this, "ComboCampo",
                              {.Parent = PanelCriterio, .Bounds = {8, 20, 160, 21}, .Style = csDropDownList});
  LabelOperador =
      Add<TLabel>(this, "LabelOperador", {.Parent = PanelCriterio, .Bounds = {176, 4, 80, 14}, .Caption = "Operador"});
  ComboOperador = Add<TComboBox>(this, "ComboOperador",
                                 {.Parent = PanelCriterio,
                                  .Bounds = {176, 20, 96, 21},
                                  .Items = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"},
                                  .ItemIndex = 0,
                                  .Style = csDropDownList});
  LabelValor =
      Add<TLabel>(this, "LabelValor", {.Parent = PanelCriterio, .Bounds = {280, 4, 80, 14}, .Caption = "Valor"});
  EditValor = Add<TEdit>(this, "EditValor", {.Parent = PanelCriterio, .Bounds = {280, 20, 160, 21}});
  B_Adiciona = Add<TButton>(this, "B_Adiciona",
                            {.Parent = PanelCriterio,
                             .Bounds = {448, 18, 68, 25},
                             .Caption = "&Adiciona",
                             .OnClick = Bind(this, &F::B_AdicionaClick)});
  B_Limpa = Add<TButton>(this, "B_Limpa",
                         {.Parent = PanelCriterio,
                          .Bounds = {520, 18, 68, 25},
                          .Caption = "&Limpa",
                          .OnClick = Bind(this, &F::B_LimpaClick)});

  MemoWhere = Add<TMemo>(this, "MemoWhere", {.Align = alClient, .ReadOnly = true});

  PanelOrdem = Add<TPanel>(this, "PanelOrdem", {.Align = alBottom, .Height = 100});
  ComboOrdem =
      Add<TComboBox>(this, "ComboOrdem", {.Parent = PanelOrdem, .Bounds = {8, 8, 160, 21}, .Style = csDropDownList});
  CheckDecrescente = Add<TCheckBox>(this, "CheckDecrescente",
                                    {.Parent = PanelOrdem, .Bounds = {176, 10, 96, 17}, .Caption = "Decrescente"});
  B_AdicionaOrdem = Add<TButton>(this, "B_AdicionaOrdem",
                                 {.Parent = PanelOrdem,
                                  .Bounds = {280, 6, 68, 25},
                                  .Caption = "Or&dena",  // Alt+O is the OK's
                                  .OnClick = Bind(this, &F::B_AdicionaOrdemClick)});
  B_LimpaOrdem = Add<TButton>(this, "B_LimpaOrdem",
                              {.Parent = PanelOrdem,
                               .Bounds = {352, 6, 88, 25},
                               .Caption = "Limpa o&rdem",
                               .OnClick = Bind(this, &F::B_LimpaOrdemClick)});
  ListFieldOrderSelect =
      Add<TMemo>(this, "ListFieldOrderSelect", {.Parent = PanelOrdem, .Bounds = {8, 36, 432, 58}, .ReadOnly = true});

  Panel2 = Add<TPanel>(this, "Panel2", {.Align = alBottom, .Height = 40});
  B_OK = Add<TButton>(
      this, "B_OK",
      {.Parent = Panel2, .Bounds = {416, 8, 80, 25}, .Caption = "&OK", .OnClick = Bind(this, &F::B_OKClick)});
  B_Cancela =
      Add<TButton>(this, "B_Cancela",
                   {.Parent = Panel2, .Bounds = {504, 8, 80, 25}, .Caption = "&Cancela", .ModalResult = mrCancel});
}

std::string TF_FiltroGlobal::Filtro(TQuery& MainTable, bool Oculto) {
  mainTable_ = &MainTable;
  const std::string atual = MainTable.SQL.Text();
  if (Oculto) {
    const std::string sql = MontaSQL();
    MantemParametrosUsados(sql);
    return Testa(sql) ? sql : atual;
  }

  // Cancelling leaves the builder as the caller gave it.
  const std::string criterio = MemoWhere->Text();
  const std::vector<TParametroFiltro> parametros = ParametersValues;
  const std::string ordem = ListFieldOrderSelect->Text();
  PreparaColunas(MainTable);
  aprovado_.clear();
  if (ShowModal() == mrOk && !aprovado_.empty()) {
    ParametersCount = static_cast<int>(ParametersValues.size());
    return aprovado_;
  }
  MemoWhere->SetText(criterio);
  ParametersValues = parametros;
  ParametersCount = static_cast<int>(ParametersValues.size());
  ListFieldOrderSelect->SetText(ordem);
  return atual;
}

std::string TF_FiltroGlobal::Ordem() const {
  std::string ordem;
  for (const std::string& linha : ListFieldOrderSelect->Lines().Lines()) {
    const std::string termo = Trim(linha);
    if (termo.empty()) continue;
    if (!ordem.empty()) ordem += ", ";
    ordem += termo;
  }
  return ordem;
}

void TF_FiltroGlobal::SetOrdem(const std::string& Ordem) { ListFieldOrderSelect->SetText(Trim(Ordem)); }

std::string TF_FiltroGlobal::MontaSQL() const {
  const std::string base = SQL_MAINTABLE.empty() && mainTable_ ? mainTable_->SQL.Text() : SQL_MAINTABLE;
  const std::string criterio = Trim(MemoWhere->Text());
  const std::string extra = Trim(CONDICAO_EXTRA);
  std::string condicao;
  if (!criterio.empty() && !extra.empty())
    condicao = "(" + criterio + ") AND (" + extra + ")";
  else if (!criterio.empty() || !extra.empty())
    condicao = "(" + (criterio.empty() ? extra : criterio) + ")";

  std::string sql = "SELECT * FROM ( " + TrimRight(base) + ") X";
  if (!condicao.empty()) sql += "\n where " + condicao;
  sql += "\n";
  sql += MarcaClausulaOrderBy;
  const std::string ordem = Ordem();
  if (!ordem.empty()) sql += "\n order by " + ordem;
  return sql;
}

void TF_FiltroGlobal::PreparaColunas(TQuery& MainTable) {
  colunas_.clear();
  TQuery vazia;
  TQuery* origem = &MainTable;
  if (!MainTable.Active()) {
    vazia.SetDatabase(&MainTable.Database());
    const std::string base = SQL_MAINTABLE.empty() ? MainTable.SQL.Text() : SQL_MAINTABLE;
    vazia.SQL.SetText("SELECT * FROM ( " + TrimRight(base) + ") X WHERE 1 = 0");
    CopiaParametros(MainTable, vazia);
    vazia.Open();
    origem = &vazia;
  }
  TStringList nomes;
  for (int i = 0; i < origem->FieldCount(); ++i) {
    const TField& campo = origem->Fields(i);
    if (!campo.Visible) continue;
    colunas_.push_back({campo.FieldName(), NomeColunaSQL(campo), campo.DataType()});
    nomes.Add(campo.FieldName());
  }
  ComboCampo->SetItems(nomes);
  ComboCampo->SetItemIndex(nomes.Empty() ? -1 : 0);
  ComboOrdem->SetItems(nomes);
  ComboOrdem->SetItemIndex(nomes.Empty() ? -1 : 0);
  EditValor->SetText("");
}

bool TF_FiltroGlobal::Testa(const std::string& sql) const {
  TQuery teste;
  teste.SetDatabase(&mainTable_->Database());
  teste.SQL.SetText("SELECT * FROM (" + sql + "\n) T WHERE 1 = 0");
  CopiaParametros(*mainTable_, teste);
  for (const TParametroFiltro& valor : ParametersValues)
    if (TParam* parametro = teste.Params().FindParam(valor.Name)) {
      parametro->DataType = valor.DataType;
      parametro->SetValue(valor.Value);
    }
  try {
    teste.Open();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    MessageDlg("Erro no filtro!\n" + e.Message(), mtError, {mbOK});
    return false;
  }
  return true;
}

void TF_FiltroGlobal::B_AdicionaClick(TObject*) {
  const int indice = ComboCampo->ItemIndex();
  const std::string valor = Trim(EditValor->Text());
  if (indice < 0 || ComboOperador->ItemIndex() < 0 || valor.empty()) Abort();
  const Coluna& coluna = colunas_.at(static_cast<std::size_t>(indice));
  const TOperadorPesquisa operador = OperadorPesquisa(ComboOperador->Text());

  std::string nome;
  for (std::size_t n = ParametersValues.size() + 1;; ++n) {
    nome = "FILTRO_" + std::to_string(n);
    bool livre = true;
    for (const TParametroFiltro& p : ParametersValues) livre = livre && !SameText(p.Name, nome);
    if (livre) break;
  }
  TParam parametro(nome);
  AtribuiValorPesquisa(parametro, coluna.tipo, operador, valor);
  ParametersValues.push_back({parametro.Value(), nome, parametro.DataType});
  ParametersCount = static_cast<int>(ParametersValues.size());

  const std::string termo = CondicaoPesquisa(coluna.nomeSQL, operador, nome);
  MemoWhere->Lines().Add(Trim(MemoWhere->Text()).empty() ? termo : "AND " + termo);
  EditValor->SetText("");
}

void TF_FiltroGlobal::B_LimpaClick(TObject*) {
  MemoWhere->Lines().Clear();
  ParametersValues.clear();
  ParametersCount = 0;
}

void TF_FiltroGlobal::B_AdicionaOrdemClick(TObject*) {
  const int indice = ComboOrdem->ItemIndex();
  if (indice < 0) Abort();
  const std::string termo = colunas_.at(static_cast<std::size_t>(indice)).nomeSQL;
  ListFieldOrderSelect->Lines().Add(CheckDecrescente->Checked() ? termo + " DESC" : termo);
}

void TF_FiltroGlobal::B_LimpaOrdemClick(TObject*) { ListFieldOrderSelect->Lines().Clear(); }

void TF_FiltroGlobal::MantemParametrosUsados(const std::string& sql) {
  const std::vector<std::string> usados = sql::BindNames(sql);
  std::erase_if(ParametersValues, [&](const TParametroFiltro& p) {
    return std::none_of(usados.begin(), usados.end(), [&](const std::string& nome) { return SameText(nome, p.Name); });
  });
  ParametersCount = static_cast<int>(ParametersValues.size());
}

void TF_FiltroGlobal::B_OKClick(TObject*) {
  const std::string sql = MontaSQL();
  MantemParametrosUsados(sql);
  if (!Testa(sql)) return;
  aprovado_ = sql;
  SetModalResult(mrOk);
}
