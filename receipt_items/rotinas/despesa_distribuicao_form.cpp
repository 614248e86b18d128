/*
 * Builds the picker window and ties its search bar, tick buttons and grid to one dataset, leaving
 * the statement, the search predicate, the ticks and the import to the functions of
 * despesa_distribuicao. The caller constructs the window, binds company and supplier, opens the
 * list and only then shows it. A search keeps its value in valorPesquisa_ and passes the condition
 * to the inherited filter; at each open, BeforeOpen copies that value into the statement's
 * parameter. Posting a row refreshes the total of the ticked rows, and the Grava button hands the
 * list, item and note to the import and closes the window.
 */
#include "receipt_items/rotinas/despesa_distribuicao_form.h"

#include "receipt_items/rotinas/despesa_distribuicao.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// Creates the controls and binds the handlers but opens nothing, because the statement still lacks
// the company and supplier, which the caller sets on the finished object.
TF_Despesa_Distribuicao::TF_Despesa_Distribuicao(TComponent* AOwner, const std::string& nome) : TF_EntryGrid2(AOwner) {
  using F = TF_Despesa_Distribuicao;
  SetName(nome);
  SetCaption("Distribuição Financiera de Despesa");
  SetWidth(1000);
  SetHeight(560);
  // Gives the dataset its statement, and with it the parameters the caller looks up by name, so it
  // has to happen before the constructor returns.
  despesa_distribuicao::Declara(Q_ViagemDespesa, UpdateSQL1);
  Q_ViagemDespesa.BeforeOpen = Bind(this, &F::Q_ViagemDespesaBeforeOpen);
  Q_ViagemDespesa.AfterOpen = Bind(this, &F::Q_ViagemDespesaAfterOpen);
  // The total follows posted rows: a tick or an amount still being edited reaches the label once
  // its row is posted.
  Q_ViagemDespesa.AfterPost = [this](TDataSet&) { ds_ViagemDespesaUpdateData(ds_ViagemDespesa); };
  MainTable = &Q_ViagemDespesa;

  // The list's own toolbar is not used here.
  for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Filtro, B_Print, B_Sair}) b->SetVisible(false);
  ToolBar1->SetVisible(false);

  pnlPesquisa = Add<TPanel>(this, "pnlPesquisa", {.Align = alTop, .Height = 48});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = pnlPesquisa, .Bounds = {8, 4, 60, 16}, .Caption = "&Campo"});
  ComboCampo =
      Add<TComboBox>(this, "ComboCampo", {.Parent = pnlPesquisa, .Bounds = {8, 20, 180, 21}, .Style = csDropDownList});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = pnlPesquisa, .Bounds = {196, 4, 60, 16}, .Caption = "&Operador"});
  TStringList operadores;
  // These texts are also the keys that Predicado receives, so rewording one here means changing it
  // there too. The first one is what FormShow preselects.
  for (const char* o : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}) operadores.Add(o);
  ComboBox2 =
      Add<TComboBox>(this, "ComboBox2", {.Parent = pnlPesquisa, .Bounds = {196, 20, 100, 21}, .Style = csDropDownList});
  ComboBox2->SetItems(operadores);
  Label3 = Add<TLabel>(this, "Label3", {.Parent = pnlPesquisa, .Bounds = {304, 4, 60, 16}, .Caption = "Co&nteúdo"});
  edPesquisa =
      Add<TEdit>(this, "edPesquisa",
                 {.Parent = pnlPesquisa, .Bounds = {304, 20, 250, 21}, .OnExit = Bind(this, &F::edPesquisaExit)});
  btnLocalizar = Add<TButton>(this, "btnLocalizar",
                              {.Parent = pnlPesquisa,
                               .Bounds = {562, 18, 90, 25},
                               .Caption = "&Localizar",
                               .OnClick = Bind(this, &F::btnLocalizarClick)});
  btnGravar = Add<TButton>(this, "btnGravar",
                           {.Parent = pnlPesquisa,
                            .Bounds = {660, 18, 90, 25},
                            .Caption = "&Grava",
                            .OnClick = Bind(this, &F::btnGravarClick)});
  pnlRodape = Add<TPanel>(this, "pnlRodape", {.Align = alBottom, .Height = 34});
  btnMarcarTodosImportar = Add<TSpeedButton>(this, "btnMarcarTodosImportar",
                                             {.Parent = pnlRodape,
                                              .Bounds = {8, 4, 100, 25},
                                              .Caption = "Todos",
                                              .Hint = "Selecionar Todos",
                                              .OnClick = Bind(this, &F::btnMarcarTodosImportarClick)});
  btnDesmarcarTodosImportar = Add<TSpeedButton>(this, "btnDesmarcarTodosImportar",
                                                {.Parent = pnlRodape,
                                                 .Bounds = {112, 4, 100, 25},
                                                 .Caption = "Nenhum",
                                                 .Hint = "Desmarcar Todos",
                                                 .OnClick = Bind(this, &F::btnDesmarcarTodosImportarClick)});
  btnInverterTodosImportar = Add<TSpeedButton>(this, "btnInverterTodosImportar",
                                               {.Parent = pnlRodape,
                                                .Bounds = {216, 4, 100, 25},
                                                .Caption = "Inverter",
                                                .Hint = "Inverter Seleção",
                                                .OnClick = Bind(this, &F::btnInverterTodosImportarClick)});
  Label4 =
      Add<TLabel>(this, "Label4", {.Parent = pnlRodape, .Bounds = {600, 8, 120, 16}, .Caption = "Total Selecionado:"});
  lblTotal = Add<TLabel>(this, "lblTotal", {.Parent = pnlRodape, .Bounds = {724, 8, 150, 16}, .Caption = ""});
  grdClientes = Add<TDBGrid>(this, "grdClientes", {.Align = alClient});
  grdClientes->SetDataSource(&ds_ViagemDespesa);
  for (const char* banda : {"Veículo", "Conta contábil", "Objeto de Custo"}) grdClientes->AddBand(banda);
  // The titles become the entries of the search combo and are what Predicado matches to find the
  // column, and the position matters as well, since FormShow preselects index 2. The clerk can
  // change just the tick and the amount; the other columns are read only. The footer adds up the
  // amount column, while lblTotal counts ticked rows only.
  SetColumns(
      grdClientes,
      {{.FieldName = "SELECIONADO", .Title = "Selecionado", .Width = 70, .Editor = ceCheckBox},
       {.FieldName = "ID_CTE_VIAGEM", .Title = "Viagem", .Width = 70, .ReadOnly = true},
       {.FieldName = "ID_BEM", .Title = "Cód. Veiculo", .Width = 80, .ReadOnly = true, .Band = "Veículo"},
       {.FieldName = "DESCRICAO_BEM", .Title = "Descrição Veiculo", .Width = 160, .ReadOnly = true, .Band = "Veículo"},
       {.FieldName = "CONTA_CONTABIL", .Title = "Conta", .Width = 90, .ReadOnly = true, .Band = "Conta contábil"},
       {.FieldName = "DESCRICAO_CONTA",
        .Title = "Descrição Conta",
        .Width = 160,
        .ReadOnly = true,
        .Band = "Conta contábil"},
       {.FieldName = "CODIGO_OBJETO_CUSTO",
        .Title = "Cód. Obj. Custo",
        .Width = 90,
        .ReadOnly = true,
        .Band = "Objeto de Custo"},
       {.FieldName = "DESCRICAO_OBJ_CUSTO",
        .Title = "Descrição Objeto Custo",
        .Width = 160,
        .ReadOnly = true,
        .Band = "Objeto de Custo"},
       {.FieldName = "DESPESA_VALOR",
        .Title = "Valor Despesa",
        .Width = 100,
        .FooterSum = true,
        .FooterFormat = " ,0.00;- ,0.00"}});
  Grid = grdClientes;
}

void TF_Despesa_Distribuicao::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  // Set again after the inherited FormCreate, so that the picker's dataset is the main table
  // whatever that call left there.
  MainTable = &Q_ViagemDespesa;
}

// Fills the search combo from the grid's own titles, so a column added to the grid can be searched
// without touching this method. Index 2 is the third column, "Cód. Veiculo", and index 0 of the
// operators is "Contendo".
void TF_Despesa_Distribuicao::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  TStringList campos;
  for (int i = 0; i < grdClientes->ColumnCount(); ++i) campos.Add(grdClientes->Columns(i)->TitleCaption());
  ComboCampo->SetItems(campos);
  ComboCampo->SetItemIndex(2);
  ComboBox2->SetItemIndex(0);
  // The label starts at a fixed zero; the rows are not summed until one is posted.
  lblTotal->SetCaption(FormatFloat("###,###,##0.00", 0));
}

// The company and supplier the caller gave stay bound, as does the search value.
void TF_Despesa_Distribuicao::Q_ViagemDespesaBeforeOpen(TDataSet&) {
  // The parameter exists only while the statement carries a search condition, so not finding it is
  // the normal case for an unfiltered list.
  if (TParam* p = Q_ViagemDespesa.Params().FindParam("VALOR_PESQUISA")) p->SetValue(valorPesquisa_);
}

void TF_Despesa_Distribuicao::Q_ViagemDespesaAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("DESPESA_VALOR").DisplayFormat = "0.00";
}

// Besides returning the condition, this stores the value to bind in valorPesquisa_, so it must run
// before the list is reopened with that condition.
std::string TF_Despesa_Distribuicao::Predicado(const std::string& operador, const std::string& valor) {
  return despesa_distribuicao::Predicado(*grdClientes, ComboCampo->Text(), operador, valor, valorPesquisa_);
}

// Reopens also when only the bound value changed (the text of the condition is the same).
void TF_Despesa_Distribuicao::AplicaFiltro(const std::string& Condicao) {
  // Statement and bound value are noted before the inherited call, which may change both.
  // Searching "AB" and then "CD" in the same column with the same operator gives the same text
  // twice, and only the value tells the two searches apart.
  const std::string antes = Q_ViagemDespesa.SQL.Text();
  const Variant valorAntes = Q_ViagemDespesa.Params().FindParam("VALOR_PESQUISA")
                                 ? Q_ViagemDespesa.ParamByName("VALOR_PESQUISA").Value()
                                 : Variant();
  TF_EntryGrid2::AplicaFiltro(Condicao);
  if (Q_ViagemDespesa.SQL.Text() == antes && Q_ViagemDespesa.Params().FindParam("VALOR_PESQUISA") &&
      valorAntes.AsString() != valorPesquisa_.AsString()) {
    // Opening again is what runs BeforeOpen, which binds the new value.
    Q_ViagemDespesa.Close();
    Q_ViagemDespesa.Open();
  }
}

// Leaving the box with text in it runs the search. Leaving it empty does nothing, so an earlier
// filter is lifted through the Localizar button.
void TF_Despesa_Distribuicao::edPesquisaExit(TObject* Sender) {
  if (!Trim(edPesquisa->Text()).empty()) btnLocalizarClick(Sender);
}

void TF_Despesa_Distribuicao::btnLocalizarClick(TObject*) {
  THourGlass ampulheta;
  const std::string texto = Trim(edPesquisa->Text());
  // An empty text drops the stored value together with the condition, so no old value lingers for
  // a later open.
  if (texto.empty()) {
    valorPesquisa_ = Variant();
    AplicaFiltro("");
    return;
  }
  // A text that is no number, typed for a column that is not text, aborts here, before the filter
  // or the stored value is touched.
  const std::string valor =
      despesa_distribuicao::ValorDaPesquisa(*grdClientes, Q_ViagemDespesa, ComboCampo->Text(), texto);
  // The value is upper-cased because the predicate upper-cases the column: "abc" is compared as
  // "ABC". Predicado, being the argument, has stored its value before AplicaFiltro starts.
  AplicaFiltro(Predicado(ComboBox2->Text(), UpperCase(valor)));
}

// Takes a plain function pointer from old tick to new tick, so the lambdas passed in cannot
// capture anything.
void TF_Despesa_Distribuicao::MarcaLinhas(int (*novo)(int)) {
  despesa_distribuicao::MarcaLinhas(Q_ViagemDespesa, novo);
}

void TF_Despesa_Distribuicao::btnMarcarTodosImportarClick(TObject*) {
  MarcaLinhas([](int) { return 1; });
}
void TF_Despesa_Distribuicao::btnDesmarcarTodosImportarClick(TObject*) {
  MarcaLinhas([](int) { return 0; });
}
void TF_Despesa_Distribuicao::btnInverterTodosImportarClick(TObject*) {
  // 1 becomes 0 and everything else becomes 1, so any tick value other than 1 counts as not
  // ticked.
  MarcaLinhas([](int m) { return m == 1 ? 0 : 1; });
}

// Ignores its sender and sums the whole list afresh, which lets the AfterPost handler call it
// directly.
void TF_Despesa_Distribuicao::ds_ViagemDespesaUpdateData(TDataSource&) {
  lblTotal->SetCaption(FormatFloat("###,###,##0.00", despesa_distribuicao::TotalSelecionado(Q_ViagemDespesa)));
}

// The import is one transaction; the picker closes whether it went through or not.
void TF_Despesa_Distribuicao::btnGravarClick(TObject*) {
  try {
    // Item and note are asked for at the moment of the click, from the derived form. After a
    // failure nothing was written, and another try means opening the picker again and ticking
    // anew.
    despesa_distribuicao::Grava(Q_ViagemDespesa, ItemEditado(), NotaEditada());
  } catch (...) {
    Close();
    throw;
  }
  Close();
}
