#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"

#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent* AOwner, TDataSource* DS_HistConcBanco)
    : TF_DetailGrid2(AOwner), DS_HistConcBanco(DS_HistConcBanco) {
  using F = TF_Banco_Detalhe_Extrato_Bancario;
  SetName("F_Banco_Detalhe_Extrato_Bancario");
  SetCaption("Banco Extrato Bancário");
  SetBounds(0, 0, 560, 260);
  Add<TLabel>(this, "Label1", {.Bounds = {8, 44, 150, 16}, .Caption = "Descrição"});
  edtDescricao = Add<TDBEdit>(
      this, "edtDescricao",
      {.Bounds = {160, 40, 380, 22}, .DataSource = DS_HistConcBanco, .DataField = "HISTORICO_CORRESPONDENTE"});
  Add<TLabel>(this, "Label2", {.Bounds = {8, 72, 150, 16}, .Caption = "Histórico Bancário Crédito"});
  edtHistoricoCredito = Add<TDBEdit>(this, "edtHistoricoCredito",
                                     {.Bounds = {160, 68, 70, 22},
                                      .DataSource = DS_HistConcBanco,
                                      .DataField = "CODIGO_HISTORICO_BANCARIO",
                                      .OnExit = Bind(this, &F::edtHistoricoCreditoExit)});
  B_HistoricoCredito = Add<TSpeedButton>(
      this, "B_HistoricoCredito",
      {.Bounds = {232, 68, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::B_HistoricoCreditoClick)});
  edtHistoricoCredito->SetSearchButton(B_HistoricoCredito);
  edtDescricaoCredito = Add<TDBEdit>(
      this, "edtDescricaoCredito",
      {.Bounds = {258, 68, 282, 22}, .ReadOnly = true, .DataSource = DS_HistConcBanco, .DataField = "DESC_HIST_CRE"});
  Add<TLabel>(this, "Label3", {.Bounds = {8, 100, 150, 16}, .Caption = "Histórico Bancário Débito"});
  edtHistoricoDebito = Add<TDBEdit>(this, "edtHistoricoDebito",
                                    {.Bounds = {160, 96, 70, 22},
                                     .DataSource = DS_HistConcBanco,
                                     .DataField = "CODIGO_HISTORICO_BANCARIO_DEB",
                                     .OnExit = Bind(this, &F::edtHistoricoDebitoExit)});
  B_HistoricoDebito = Add<TSpeedButton>(
      this, "B_HistoricoDebito",
      {.Bounds = {232, 96, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::B_HistoricoDebitoClick)});
  edtHistoricoDebito->SetSearchButton(B_HistoricoDebito);
  edtDescricaoDebito = Add<TDBEdit>(
      this, "edtDescricaoDebito",
      {.Bounds = {258, 96, 282, 22}, .ReadOnly = true, .DataSource = DS_HistConcBanco, .DataField = "DESC_HIST_DEB"});
  chkAtualizaExtrato = Add<TDBCheckBox>(this, "chkAtualizaExtrato",
                                        {.Bounds = {160, 126, 200, 20},
                                         .Caption = "Atualiza Extrato",
                                         .DataSource = DS_HistConcBanco,
                                         .DataField = "ATUALIZA_EXTRATO",
                                         .ValueChecked = "1",
                                         .ValueUnchecked = "0"});
  rgFormaBusca = Add<TDBRadioGroup>(this, "rgFormaBusca",
                                    {.Bounds = {160, 150, 300, 60},
                                     .Caption = "Forma Busca",
                                     .DataSource = DS_HistConcBanco,
                                     .DataField = "FORMA_BUSCA_HIST_BANCARIO",
                                     .Items = {"Texto Exato", "Texto Iniciado Por"}});
  rgFormaBusca->SetValues(TStringList{"0", "1"});
  FirstTabField = edtDescricao;
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::Novo() {
  TF_DetailGrid2::Novo();
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::edtHistoricoCreditoExit(TObject*) {
  ConfereHistorico(edtHistoricoCredito, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", "C");
}

void TF_Banco_Detalhe_Extrato_Bancario::edtHistoricoDebitoExit(TObject*) {
  ConfereHistorico(edtHistoricoDebito, "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", "D");
}

void TF_Banco_Detalhe_Extrato_Bancario::B_HistoricoCreditoClick(TObject*) {
  PesquisaHistorico(edtHistoricoCredito, "CODIGO_HISTORICO_BANCARIO", "C");
}

void TF_Banco_Detalhe_Extrato_Bancario::B_HistoricoDebitoClick(TObject*) {
  PesquisaHistorico(edtHistoricoDebito, "CODIGO_HISTORICO_BANCARIO_DEB", "D");
}

void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(TDBEdit* Edit, const char* Campo, const char* Tipo) {
  TDataSet& dados = *DS_HistConcBanco->DataSet();
  if (!Editando(dados)) return;
  TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
  const Variant codigo =
      Pesquisa(pesquisa,
               std::string("SELECT H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\"") + "\n" +
                   "  FROM NORVA_FIN.HISTORICO_BANCARIO H" + "\n" +
                   "  JOIN NORVA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO" +
                   "\n" + std::string(" WHERE E.TIPO = '") + Tipo + "' AND H.DESCRICAO LIKE :WordSearch",
               {.ResultField = 2, .WordSearch = true});
  if (codigo.IsNull()) return;
  dados.FieldByName(Campo).SetAsFloat(codigo.AsFloat());
  if (Edit->OnExit) Edit->OnExit(Edit);
}

void TF_Banco_Detalhe_Extrato_Bancario::ConfereHistorico(TDBEdit* Edit, const char* Campo, const char* Descricao,
                                                         const char* Tipo) {
  TDataSet& dados = *DS_HistConcBanco->DataSet();
  if (!Editando(dados)) return;
  TField& codigo = dados.FieldByName(Campo);
  if (codigo.IsNull() || Trim(codigo.AsString()).empty()) {
    dados.FieldByName(Descricao).Clear();
    return;
  }
  auto q = NovaConsulta(
      "SELECT H.DESCRICAO, E.TIPO FROM NORVA_FIN.HISTORICO_BANCARIO H"
      "  LEFT JOIN NORVA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"
      " WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO");
  q->ParamByName("CODIGO").SetAsFloat(codigo.AsFloat());
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Histórico Bancário Inexistente.", mtInformation, {mbOK});
    Edit->SetFocus();
    Abort();
  }
  if (q->FieldByName("TIPO").AsString() != Tipo) {
    MessageDlg(std::string("Histórico Bancário não é do tipo '") + (Tipo[0] == 'C' ? "Crédito" : "Débito") + "'.",
               mtInformation, {mbOK});
    Edit->SetFocus();
    Abort();
  }
  dados.FieldByName(Descricao).SetAsString(q->FieldByName("DESCRICAO").AsString());
}
