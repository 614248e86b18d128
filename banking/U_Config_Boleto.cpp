#include "banking/U_Config_Boleto.h"

#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

TF_Config_Boleto::TF_Config_Boleto(TComponent* AOwner, TDataSource* DS_Config_Boleto)
    : TF_DetailGrid2(AOwner), DS_Config_Boleto(DS_Config_Boleto) {
  using F = TF_Config_Boleto;
  SetName("F_Config_Boleto");
  SetCaption("Detalhes Pagamento Eletrônico");
  SetBounds(0, 0, 460, 300);
  Add<TLabel>(this, "Label1", {.Bounds = {8, 48, 80, 16}, .Caption = "Ordem"});
  edtOrdem = Add<TDBEdit>(this, "edtOrdem",
                          {.Bounds = {96, 44, 60, 22}, .DataSource = DS_Config_Boleto, .DataField = "ORDEM"});
  Add<TLabel>(this, "Label2", {.Bounds = {8, 76, 80, 16}, .Caption = "Campo"});
  edtCampo = Add<TDBEdit>(this, "edtCampo",
                          {.Bounds = {96, 72, 240, 22},
                           .DataSource = DS_Config_Boleto,
                           .DataField = "NOME_CAMPO",
                           .OnExit = Bind(this, &F::edtCampoExit)});
  B_PesquisaCampo = Add<TSpeedButton>(this, "B_PesquisaCampo",
                                      {.Bounds = {340, 72, 22, 22},
                                       .Caption = "...",
                                       .Hint = "Pesquisa Proprietário",
                                       .OnClick = Bind(this, &F::B_PesquisaCampoClick)});
  edtCampo->SetSearchButton(B_PesquisaCampo);
  Add<TLabel>(this, "Label3", {.Bounds = {8, 104, 80, 16}, .Caption = "Descrição"});
  edtDescricao = Add<TDBEdit>(this, "edtDescricao",
                              {.Bounds = {96, 100, 340, 22}, .DataSource = DS_Config_Boleto, .DataField = "DESCRICAO"});
  Add<TLabel>(this, "Label4", {.Bounds = {8, 132, 80, 16}, .Caption = "Posição"});
  edtPosicao = Add<TDBEdit>(this, "edtPosicao",
                            {.Bounds = {96, 128, 60, 22}, .DataSource = DS_Config_Boleto, .DataField = "POSICAO"});
  Add<TLabel>(this, "Label5", {.Bounds = {8, 160, 80, 16}, .Caption = "Tamanho"});
  edtTamanho = Add<TDBEdit>(this, "edtTamanho",
                            {.Bounds = {96, 156, 60, 22}, .DataSource = DS_Config_Boleto, .DataField = "TAMANHO"});
  rgTipo = Add<TDBRadioGroup>(this, "rgTipo",
                              {.Bounds = {96, 186, 280, 60},
                               .Caption = " Tipo ",
                               .DataSource = DS_Config_Boleto,
                               .DataField = "TIPO",
                               .Items = {"Código Barra", "Linha Digitável"}});
  rgTipo->SetValues(TStringList{"0", "1"});
  FirstTabField = edtCampo;
}

bool TF_Config_Boleto::NomeCampoValido(const std::string& NomeCampo) {
  auto q = NovaConsulta(
      "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS"
      " WHERE OWNER = 'NORVA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' AND COLUMN_NAME = :NOME_CAMPO");
  q->ParamByName("NOME_CAMPO").SetAsString(NomeCampo);
  q->Open();
  return !q->IsEmpty();
}

// A valid name on a new row without a description names the row as well.
void TF_Config_Boleto::edtCampoExit(TObject*) {
  TDataSet& dados = *DS_Config_Boleto->DataSet();
  if (!Editando(dados)) return;
  const std::string nome = dados.FieldByName("NOME_CAMPO").AsString();
  if (Trim(nome).empty()) return;
  if (!NomeCampoValido(nome)) {
    MessageDlg("Nome de Campo Inválido!", mtError, {mbOK});
    return;
  }
  if (dados.State() == dsInsert && Trim(dados.FieldByName("DESCRICAO").AsString()).empty())
    dados.FieldByName("DESCRICAO").SetAsString(nome);
}

void TF_Config_Boleto::B_PesquisaCampoClick(TObject*) {
  TDataSet& dados = *DS_Config_Boleto->DataSet();
  if (!Editando(dados)) return;
  if (edtCampo->CanFocus()) edtCampo->SetFocus();
  TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
  const Variant nome = Pesquisa(pesquisa,
                                "SELECT COLUMN_NAME \"Nome do Campo\" FROM ALL_TAB_COLUMNS\n"
                                " WHERE OWNER = 'NORVA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'\n"
                                " ORDER BY COLUMN_NAME",
                                {.ResultField = 1, .WordSearch = false});
  if (nome.IsNull()) return;
  dados.FieldByName("NOME_CAMPO").SetAsString(nome.AsString());
}
