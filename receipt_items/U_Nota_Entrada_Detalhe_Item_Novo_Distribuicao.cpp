// The "Distribuição Financeira" page: the item's value split among accounts or commitments,
// cost objects, assets, fuel and service orders. Rows are written through the cost-object
// dialog, from an apportionment table, from trip expenses or by the server's recompute,
// always after the item itself is saved; the row checks run here when a row is posted.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/execucao_imediata.h"

#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& Dialogo() {
  return *F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaDistribuicao() {
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  for (TQuery* q : {&Q_Viagem_Despesa, &Q_VerificaOrdemServicoIndustrial}) q->DatabaseName = "Data_Base";
  Q_Objeto_Custo_Empenho.SQL.SetText(
      "SELECT /*PRG #1757*/ O.ID_OBJETO_CUSTO_ITEM_ENTRADA, O.CODIGO_MATERIAL, O.CODIGO_ALMOXARIFADO,\n"
      "       O.SEQUENCIAL_NOTA_ENTRADA, O.CODIGO_EMPENHO, O.CODIGO_OBJETO_CUSTO, O.VALOR, O.ID_BEM,\n"
      "       O.QUANTIDADE_COMBUSTIVEL, O.KM_ATUAL, O.NUM_OS_MANUTENCAO_INDUSTRIAL, O.QUANTIDADE_OS_MANUTENCAO,\n"
      "       O.NUM_OS_FROTAS, B.CODIGO_BEM, B.DESCRICAO DESCRICAO_BEM, E.DESCRICAO DESCRICAO_EMPENHO,\n"
      "       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
      "       SUBSTR(CASE WHEN O.NUM_OS_FROTAS IS NOT NULL THEN TO_CHAR(FO.DATA_ABERTURA, 'DD/MM/YYYY')\n"
      "                   ELSE MO.DESCRICAO_ORDEM_SERVICO END, 1, 255) DESC_ORDEM_SERVICO,\n"
      "       NVL(O.NUM_OS_FROTAS, O.NUM_OS_MANUTENCAO_INDUSTRIAL) NUM_OS_SERVICO\n"
      "  FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
      "  JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = O.CODIGO_EMPENHO\n"
      "  LEFT JOIN NORVA_FIS.BEM B ON B.ID_BEM = O.ID_BEM\n"
      "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
      "  LEFT JOIN NORVA_FRO.ORDEM_SERVICO FO ON FO.SEQUENCIAL_ORDEM_SERVICO = O.NUM_OS_FROTAS\n"
      "  LEFT JOIN NORVA_MAN.ORDEM_SERVICO MO ON MO.SEQUENCIAL_ORDEM_SERVICO = O.NUM_OS_MANUTENCAO_INDUSTRIAL\n"
      " WHERE O.CODIGO_MATERIAL = :MATERIAL AND O.CODIGO_ALMOXARIFADO = :ALMOXARIFADO\n"
      "   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      " ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA");
  UPD_Objeto_Custo_Empenho.InsertSQL.SetText(
      "INSERT /*PRG #1757*/ INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL,\n"
      "       CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ID_BEM,\n"
      "       QUANTIDADE_COMBUSTIVEL, KM_ATUAL, NUM_OS_MANUTENCAO_INDUSTRIAL, QUANTIDADE_OS_MANUTENCAO, NUM_OS_FROTAS)\n"
      "VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA,\n"
      "       :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL,\n"
      "       :NUM_OS_MANUTENCAO_INDUSTRIAL, :QUANTIDADE_OS_MANUTENCAO, :NUM_OS_FROTAS)");
  UPD_Objeto_Custo_Empenho.ModifySQL.SetText(
      "UPDATE /*PRG #1757*/ NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET\n"
      "       ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,\n"
      "       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "       CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, VALOR = :VALOR,\n"
      "       ID_BEM = :ID_BEM, QUANTIDADE_COMBUSTIVEL = :QUANTIDADE_COMBUSTIVEL, KM_ATUAL = :KM_ATUAL,\n"
      "       NUM_OS_MANUTENCAO_INDUSTRIAL = :NUM_OS_MANUTENCAO_INDUSTRIAL,\n"
      "       QUANTIDADE_OS_MANUTENCAO = :QUANTIDADE_OS_MANUTENCAO, NUM_OS_FROTAS = :NUM_OS_FROTAS\n"
      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA");
  UPD_Objeto_Custo_Empenho.DeleteSQL.SetText(
      "DELETE /*PRG #1757*/ FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA");
  Q_Objeto_Custo_Empenho.CachedUpdates = true;
  Q_Objeto_Custo_Empenho.UpdateObject = &UPD_Objeto_Custo_Empenho;
  Q_Objeto_Custo_Empenho.BeforeOpen = Bind(this, &F::Q_Objeto_Custo_EmpenhoBeforeOpen);
  Q_Objeto_Custo_Empenho.AfterOpen = Bind(this, &F::Q_Objeto_Custo_EmpenhoAfterOpen);
  Q_Objeto_Custo_Empenho.AfterInsert = Bind(this, &F::Q_Objeto_Custo_EmpenhoAfterInsert);
  Q_Objeto_Custo_Empenho.BeforePost = Bind(this, &F::Q_Objeto_Custo_EmpenhoBeforePost);
  Q_Objeto_Custo_Empenho.BeforeDelete = Bind(this, &F::Q_Objeto_Custo_EmpenhoBeforeDelete);
  Q_Objeto_Custo_Empenho.AfterScroll = Bind(this, &F::Q_Objeto_Custo_EmpenhoAfterScroll);

  // The item row of the material and warehouse being edited, with the note's discount share
  // when no item of the note carries a discount of its own.
  Q_Total_Custo.SQL.SetText(
      "SELECT /*PRG #1757*/ NVL(D.DISTRIBUIDO, 0) VALOR_DISTRIBUIDO,\n"
      "       NVL(ROUND(NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) + NVL(I.VALOR_FRETE, 0)\n"
      "             - CASE WHEN NVL((SELECT SUM(NVL(I2.VALOR_DESCONTO_ITEM, 0)) FROM NORVA_MAT.ITEM_ENTRADA I2\n"
      "                               WHERE I2.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
      "                                 AND I2.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA), 0)\n"
      "                        + :VALOR_DESCONTO_ITEM > 0\n"
      "                         OR NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 OR NVL(N.DESCONTOS, 0) = 0\n"
      "                    THEN 0\n"
      "                    ELSE ROUND(N.DESCONTOS * (NVL(I.VALOR_MERCADORIA, 0) * 100\n"
      "                               / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0))) / 100, 2) END, 2)\n"
      "           - NVL(D.DISTRIBUIDO, 0), 0) A_DISTRIBUIR\n"
      "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
      "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
      "  LEFT JOIN (SELECT SUM(O.VALOR) DISTRIBUIDO FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
      "              WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = :MATERIAL) D ON 1 = 1\n"
      " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = :MATERIAL\n"
      "   AND I.CODIGO_ALMOXARIFADO = :ALMOXARIFADO\n"
      " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
  Q_Total_Custo.BeforeOpen = Bind(this, &F::Q_Total_CustoBeforeOpen);
  Q_Total_Custo.AfterOpen = Bind(this, &F::Q_Total_CustoAfterOpen);

  Q_Viagem_Despesa.SQL.SetText(
      "SELECT /*PRG #1757*/ ID_CTE_VIAGEM, ID_CTE_VIAGEM_DESPESA FROM NORVA_FIS.CTE_VIAGEM_DESPESA\n"
      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA");
  Q_VerificaOrdemServicoIndustrial.SQL.SetText(
      "SELECT /*PRG #1757*/ DISTINCT S.SEQUENCIAL_ORDEM_SERVICO\n"
      "  FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OC, NORVA_MAT.PROCESSO_COMPRA P, NORVA_MAT.SOLICITACAO_COMPRA S\n"
      " WHERE OC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND P.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA AND P.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA\n"
      "   AND S.ID_PROCESSO_COMPRA = P.ID_PROCESSO_COMPRA AND S.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL\n"
      "   AND (:ORDEM_SERVICO = 0 OR S.SEQUENCIAL_ORDEM_SERVICO = :ORDEM_SERVICO)\n"
      " ORDER BY 1");

  Panel5 = Add<TPanel>(this, "Panel5", {.Parent = TabSheet2, .Align = alTop, .Height = 30, .Visible = false});
  Label28 = Add<TLabel>(this, "Label28", {.Parent = Panel5, .Bounds = {8, 8, 40, 16}, .Caption = "Tabela"});
  Edit2 = Add<TEdit>(this, "Edit2", {.Parent = Panel5, .Bounds = {50, 4, 60, 21}, .OnExit = Bind(this, &F::Edit2Exit),
                                     .OnKeyDown = Bind(this, &F::Edit2KeyDown)});
  SpeedButton1 = Add<TSpeedButton>(this, "SpeedButton1", {.Parent = Panel5, .Bounds = {112, 4, 21, 21}, .Caption = "...",
                                                         .OnClick = Bind(this, &F::SpeedButton1Click)});
  Label29 = Add<TLabel>(this, "Label29", {.Parent = Panel5, .Bounds = {140, 8, 300, 16}, .Caption = ""});
  SpeedButton2 = Add<TSpeedButton>(this, "SpeedButton2", {.Parent = Panel5, .Bounds = {450, 4, 120, 21},
                                                         .Caption = "Gerar Distribuição",
                                                         .OnClick = Bind(this, &F::SpeedButton2Click)});
  pnlBotoesDistribuicao = Add<TPanel>(this, "pnlBotoesDistribuicao", {.Parent = TabSheet2, .Align = alTop, .Height = 32});
  const auto Botao = [&](const char* nome, int left, const char* titulo, const char* dica, void (F::*clique)(TObject*)) {
    return Add<TButton>(this, nome, {.Parent = pnlBotoesDistribuicao, .Bounds = {left, 4, 80, 24}, .Caption = titulo,
                                     .Hint = dica, .OnClick = Bind(this, clique)});
  };
  b_add_obj_custo_empenho = Botao("b_add_obj_custo_empenho", 4, "Adiciona", "Adiciona um novo registro",
                                  &F::b_add_obj_custo_empenhoClick);
  b_modify_obj_custo_empenho = Botao("b_modify_obj_custo_empenho", 88, "Modifica", "Edita o registro corrente",
                                     &F::b_modify_obj_custo_empenhoClick);
  b_exc_obj_custo_empenho = Botao("b_exc_obj_custo_empenho", 172, "Exclui   ", "Exclui o registro corrente",
                                  &F::b_exc_obj_custo_empenhoClick);
  btnDespesa = Botao("btnDespesa", 256, "Despesa", "Incluir despesas de viagem", &F::btnDespesaClick);
  lblTotalDistribuicao = Add<TLabel>(this, "lblTotalDistribuicao", {.Parent = pnlBotoesDistribuicao,
                                                                   .Bounds = {360, 8, 250, 16}, .Caption = ""});
  PopupMenu2 = Add<TPopupMenu>(this, "PopupMenu2");
  AddMenuItems(this, PopupMenu2->Items(),
               {{&Adiciona1, "Adiciona1", "Adiciona", "", Bind(this, &F::Adiciona1Click)},
                {&Modifica1, "Modifica1", "Modifica", "", Bind(this, &F::Modifica1Click)},
                {&Exclui1, "Exclui1", "Exclui", "", Bind(this, &F::Exclui1Click)},
                {&Despesa1, "Despesa1", "Despesa", "", Bind(this, &F::Despesa1Click)}});
  cxGridDistribuicao = Add<TDBGrid>(this, "cxGridDistribuicao", {.Parent = TabSheet2, .Align = alClient,
                                                                .ReadOnly = true, .PopupMenu = PopupMenu2,
                                                                .OnDblClick = Bind(this, &F::cxGridDistribuicaoDBTableView1DblClick)});
  cxGridDistribuicao->SetDataSource(&DS_Objeto_Custo_Empenho);
  SetColumns(cxGridDistribuicao, {{.FieldName = "CODIGO_OBJETO_CUSTO", .Title = "Objeto Custo", .Width = 80},
                                  {.FieldName = "DESCRICAO_OBJETO_CUSTO", .Title = "Descrição", .Width = 200},
                                  {.FieldName = "CODIGO_EMPENHO", .Title = "Empenho", .Width = 80},
                                  {.FieldName = "DESCRICAO_EMPENHO", .Title = "Descrição", .Width = 200},
                                  {.FieldName = "CODIGO_BEM", .Title = "Bem", .Width = 70},
                                  {.FieldName = "VALOR", .Title = "Valor", .Width = 100, .FooterSum = true,
                                   .FooterFormat = ",0.00"},
                                  {.FieldName = "QUANTIDADE_COMBUSTIVEL", .Title = "Qtde. Comb", .Width = 80, .Visible = false},
                                  {.FieldName = "KM_ATUAL", .Title = "Km Atual", .Width = 70, .Visible = false},
                                  {.FieldName = "NUM_OS_SERVICO", .Title = "OS", .Width = 70, .Visible = false},
                                  {.FieldName = "QUANTIDADE_OS_MANUTENCAO", .Title = "Qtde. OS", .Width = 70, .Visible = false}});
}

// Datasets -----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforeOpen(TDataSet&) {
  TDataSet& item = *MainTable;
  Q_Objeto_Custo_Empenho.ParamByName("ALMOXARIFADO").SetAsFloat(Num(item, "CODIGO_ALMOXARIFADO"));
  Q_Objeto_Custo_Empenho.ParamByName("MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
  Q_Objeto_Custo_Empenho.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("VALOR").DisplayFormat = ",0.00";
  DataSet.FieldByName("QUANTIDADE_COMBUSTIVEL").DisplayFormat = "##,###,##0.00";
  DataSet.FieldByName("KM_ATUAL").DisplayFormat = "##,###,##0";
  DataSet.FieldByName("QUANTIDADE_OS_MANUTENCAO").DisplayFormat = "###,###,##0.00";
  double total = 0;
  TQuery q("Q_SomaDistribuicao");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText("SELECT /*PRG #1757*/ NVL(SUM(O.VALOR), 0) VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O"
                " JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = O.CODIGO_EMPENHO"
                " WHERE O.CODIGO_MATERIAL = :MATERIAL AND O.CODIGO_ALMOXARIFADO = :ALMOXARIFADO"
                " AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  for (const char* p : {"MATERIAL", "ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
    q.ParamByName(p).SetAsFloat(Q_Objeto_Custo_Empenho.ParamByName(p).AsFloat());
  q.Open();
  total = q.FieldByName("VALOR").AsFloat();
  lblTotalDistribuicao->SetCaption("Total: " + FormatFloat(",0.00", total));
  Q_Objeto_Custo_EmpenhoAfterScroll(DataSet);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterScroll(TDataSet& DataSet) {
  Q_Viagem_Despesa.Close();
  Q_Viagem_Despesa.ParamByName("ID_OBJETO_CUSTO_ITEM_ENTRADA").SetAsFloat(Num(DataSet, "ID_OBJETO_CUSTO_ITEM_ENTRADA"));
  Q_Viagem_Despesa.Open();
}

// A new row proposes what is left to distribute.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet& DataSet) {
  TDataSet& item = *MainTable;
  DataSet.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
      .SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
  DataSet.FieldByName("VALOR").SetAsFloat(
      Q_Total_Custo.Active() && !Q_Total_Custo.IsEmpty() ? Num(Q_Total_Custo, "A_DISTRIBUIR") : 0);
  DataSet.FieldByName("CODIGO_MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
  DataSet.FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(Num(item, "CODIGO_ALMOXARIFADO"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
  Q_Viagem_Despesa.Close();
}

// The trip expense the row came from is offered again.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforeDelete(TDataSet&) {
  if (!Q_Viagem_Despesa.Active() || Q_Viagem_Despesa.IsEmpty()) return;
  TQuery q("Q_LiberaDespesa");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(
      "BEGIN UPDATE NORVA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = NULL"
      " WHERE ID_CTE_VIAGEM_DESPESA = :ID_CTE_VIAGEM_DESPESA; END;");
  q.ParamByName("ID_CTE_VIAGEM_DESPESA").SetAsFloat(Num(Q_Viagem_Despesa, "ID_CTE_VIAGEM_DESPESA"));
  q.ExecSQL();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Total_CustoBeforeOpen(TDataSet&) {
  TDataSet& item = *MainTable;
  Q_Total_Custo.ParamByName("MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
  Q_Total_Custo.ParamByName("ALMOXARIFADO").SetAsFloat(Num(item, "CODIGO_ALMOXARIFADO"));
  Q_Total_Custo.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
  Q_Total_Custo.ParamByName("VALOR_DESCONTO_ITEM").SetAsFloat(Num(item, "VALOR_DESCONTO_ITEM"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Total_CustoAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("VALOR_DISTRIBUIDO").DisplayFormat = ",0.00";
  DataSet.FieldByName("A_DISTRIBUIR").DisplayFormat = ",0.00";
}

int TF_Nota_Entrada_Detalhe_Item_Novo::NotaReferenciada() {
  TQuery q("Q_Referenciada");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(
      "SELECT /*PRG #1757*/ NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA)"
      " REFERENCIADA FROM DUAL");
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
  q.Open();
  return q.FieldByName("REFERENCIADA").AsInteger();
}

// Row checks, in order; a refused row keeps the dialog open on it.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforePost(TDataSet& DataSet) {
  TDataSet& item = *MainTable;
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& dialogo = Dialogo();
  const auto Recusa = [](const std::string& mensagem, TMsgDlgType tipo) {
    MessageDlg(mensagem, tipo, {mbOK});
    Abort();
  };

  // 1. Balance: the item's value less the other rows of the same warehouse, at cents.
  {
    TQuery q("Q_OutrasLinhas");
    q.DatabaseName = "Data_Base";
    q.SQL.SetText(
        "SELECT /*PRG #1757*/ NVL(SUM(VALOR), 0) VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND CODIGO_MATERIAL = :CODIGO_MATERIAL"
        " AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"
        " AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> :ID_OBJETO_CUSTO_ITEM_ENTRADA");
    q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(DataSet, "SEQUENCIAL_NOTA_ENTRADA"));
    q.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(DataSet, "CODIGO_MATERIAL"));
    q.ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(Num(DataSet, "CODIGO_ALMOXARIFADO"));
    q.ParamByName("ID_OBJETO_CUSTO_ITEM_ENTRADA").SetAsFloat(Num(DataSet, "ID_OBJETO_CUSTO_ITEM_ENTRADA"));
    q.Open();
    const double saldo = Num(item, "VALOR_MERCADORIA") + Num(item, "DESPESAS_ACESSORIAS") + Num(item, "VALOR_IPI") +
                         Num(item, "VALOR_FRETE") + Num(item, "VALOR_ICMS_ST") - Num(q, "VALOR");
    if (RedondaValores(Num(DataSet, "VALOR"), 2) > RedondaValores(saldo, 2))
      Recusa("Valor maior que saldo a ser Distribuído!!!", mtWarning);
  }

  // 2. Asset.
  if (dialogo.DBEdit4->Visible()) {
    TField& idBem = DataSet.FieldByName("ID_BEM");
    if (DataSet.FieldByName("CODIGO_BEM").IsNull())
      idBem.Clear();
    else
      idBem.SetValue(BuscaCampo("NORVA_FIS.BEM", "ID_BEM", "CODIGO_BEM", "", DataSet.FieldByName("CODIGO_BEM").Value()));
    if (idBem.IsNull()) {
      MessageDlg("É obrigatório a escolha um patrimônio.!", mtWarning, {mbOK});
      if (dialogo.DBEdit4->CanFocus()) dialogo.DBEdit4->SetFocus();
      Abort();
    }
    if (!BuscaCampo("NORVA_FIS.BEM", "DATA_BAIXA", "ID_BEM", "", idBem.Value()).IsNull())
      Recusa("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.", mtError);
    if (!DataSet.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) {
      TQuery q("Q_BemObjeto");
      q.DatabaseName = "Data_Base";
      q.SQL.SetText(
          "SELECT /*PRG #1757*/ DATA_BAIXA FROM NORVA_FIS.BEM WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"
          " ORDER BY ID_BEM");
      q.ParamByName("CODIGO_OBJETO_CUSTO").SetAsFloat(Num(DataSet, "CODIGO_OBJETO_CUSTO"));
      q.Open();
      if (!q.IsEmpty() && !q.FieldByName("DATA_BAIXA").IsNull())
        Recusa("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por "
               "favor verifique.",
               mtError);
    }
  }

  // 3. Account and cost object under the unified chart.
  if (dialogo.plano_contas_unificado == 1) {
    dialogo.verifica_conta_contabil(Num(DataSet, "CODIGO_EMPENHO"));
    TQuery& conta = dialogo.Q_ContaContabil;
    const bool achou = !conta.IsEmpty();
    if (achou && Num(conta, "POSSUI_OBJETO_CUSTO") >= 1) {
      TQuery q("Q_ObjetoDaConta");
      q.DatabaseName = "Data_Base";
      q.SQL.SetText(
          "SELECT /*PRG #1757*/ 1 FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, NORVA_GER.OBJETO_CUSTO O"
          " WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"
          " AND O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1");
      q.ParamByName("CODIGO_CONTA_CONTABIL").SetAsFloat(Num(conta, "CODIGO_CONTA_CONTABIL"));
      if (DataSet.FieldByName("CODIGO_OBJETO_CUSTO").IsNull())
        q.ParamByName("CODIGO_OBJETO_CUSTO").Clear();
      else
        q.ParamByName("CODIGO_OBJETO_CUSTO").SetAsFloat(Num(DataSet, "CODIGO_OBJETO_CUSTO"));
      q.Open();
      if (q.IsEmpty()) Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", mtError);
    }
    if (!achou || Num(conta, "POSSUI_CENTRO_CUSTO") == 0) DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    if (!DataSet.FieldByName("CODIGO_EMPENHO").IsNull()) {
      TQuery q("Q_ContaValida");
      q.DatabaseName = "Data_Base";
      q.SQL.SetText(TF_Objeto_Custo_Detalhe::SqlContaPlanoUnificado(NotaReferenciada(), false, true));
      for (const auto& [nome, valor] : {std::pair<const char*, double>{"CODIGO_EMPRESA", Num(Nota(), "CODIGO_EMPRESA")},
                                        {"SEQUENCIAL_NOTA_ENTRADA", Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA")},
                                        {"CODIGO_MATERIAL", Num(item, "CODIGO_MATERIAL")},
                                        {"CODIGO_EMPENHO", Num(DataSet, "CODIGO_EMPENHO")}})
        if (TParam* p = q.Params().FindParam(nome)) p->SetAsFloat(valor);
      q.Open();
      if (q.IsEmpty())
        Recusa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
               "configurá-la no cadastro de Plano de Contas! ",
               mtError);
    }
  }

  // 4. Fuel.
  if (dialogo.gpbFrotas->Visible() && !(Num(DataSet, "QUANTIDADE_COMBUSTIVEL") > 0 && Num(DataSet, "KM_ATUAL") >= 1))
    Recusa("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!",
           mtWarning);

  // 5. Industrial maintenance, on a note not yet closed.
  if (dialogo.grpManutencaoIndustrial->Visible() && Copy(Nota().FieldByName("SITUACAO").AsString(), 1, 1) != "F") {
    if (Num(DataSet, "NUM_OS_MANUTENCAO_INDUSTRIAL") == 0)
      Recusa("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!",
             mtWarning);
    if (Num(DataSet, "QUANTIDADE_OS_MANUTENCAO") == 0)
      Recusa(
          "Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição "
          "financeira do item!",
          mtWarning);
    Q_VerificaOrdemServicoIndustrial.Close();
    Q_VerificaOrdemServicoIndustrial.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
        .SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
    Q_VerificaOrdemServicoIndustrial.ParamByName("ORDEM_SERVICO").SetAsFloat(0);
    Q_VerificaOrdemServicoIndustrial.Open();
    if (!Q_VerificaOrdemServicoIndustrial.IsEmpty() &&
        !Q_VerificaOrdemServicoIndustrial.Locate("SEQUENCIAL_ORDEM_SERVICO",
                                                 Variant(Num(DataSet, "NUM_OS_MANUTENCAO_INDUSTRIAL"))))
      Recusa(
          "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que "
          "esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!",
          mtWarning);
  }
}

// Actions -----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::SalvaItemDistribuicao(bool EditaAntes) {
  TDataSet& item = *MainTable;
  if (EditaAntes && !Editando(item)) item.Edit();
  eventoBefore = item.BeforePost;
  item.BeforePost = nullptr;
  const auto Restaura = [&] {
    item.BeforePost = eventoBefore;
    if (!Editando(item)) item.Edit();
  };
  try {
    if (TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual())
      detalhe->BeforePostItemEntrada();
    if (Editando(item)) Grava();
  } catch (...) {
    Restaura();
    throw;
  }
  Restaura();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreDistribuicao() {
  Q_Objeto_Custo_Empenho.Close();
  Q_Objeto_Custo_Empenho.Open();
  const bool semLinhas = Q_Objeto_Custo_Empenho.IsEmpty();
  DBEdit1->SetEnabled(semLinhas);
  b_fornecedor->SetEnabled(semLinhas);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_add_obj_custo_empenhoClick(TObject*) {
  if (!b_add_obj_custo_empenho->Enabled()) return;
  TDataSet& item = *MainTable;
  TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
  if (Num(item, "CODIGO_ALMOXARIFADO") > 0 && detalhe &&
      detalhe
          ->ValidaAlmoxarifado(Num(item, "CODIGO_ALMOXARIFADO"), Num(Nota(), "CODIGO_EMPRESA"),
                               Num(item, "CODIGO_MATERIAL"))
          .empty()) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (Editando(item)) item.FieldByName("APLICACAO_DIRETA").SetAsInteger(0);
    return;
  }
  SalvaItemDistribuicao(true);
  Q_Total_Custo.Close();
  Q_Total_Custo.Open();
  if (Num(Q_Total_Custo, "A_DISTRIBUIR") == 0 && Num(Q_Total_Custo, "VALOR_DISTRIBUIDO") > 0) {
    MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
    return;
  }
  if (!ValidaNotaAlmoxarifado()) return;
  if (!Q_Objeto_Custo_Empenho.Active()) Q_Objeto_Custo_Empenho.Open();
  Dialogo().NovoRegistro(Q_Objeto_Custo_Empenho);
  AbreDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_modify_obj_custo_empenhoClick(TObject*) {
  if (!b_modify_obj_custo_empenho->Enabled()) return;
  SalvaItemDistribuicao(true);
  if (!b_modify_obj_custo_empenho->Enabled() || !Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty())
    return;
  Dialogo().AlteraRegistro(Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_exc_obj_custo_empenhoClick(TObject*) {
  if (!b_exc_obj_custo_empenho->Enabled() || !Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty()) return;
  Dialogo().ExcluiRegistro(Q_Objeto_Custo_Empenho);
  AbreDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Adiciona1Click(TObject* Sender) { b_add_obj_custo_empenhoClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Modifica1Click(TObject* Sender) { b_modify_obj_custo_empenhoClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Exclui1Click(TObject* Sender) { b_exc_obj_custo_empenhoClick(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Despesa1Click(TObject* Sender) {
  if (btnDespesa->Enabled()) btnDespesaClick(Sender);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::cxGridDistribuicaoDBTableView1DblClick(TObject* Sender) {
  b_modify_obj_custo_empenhoClick(Sender);
}

// The trip-expense picker, created for the occasion and released whatever happens.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnDespesaClick(TObject*) {
  SalvaItemDistribuicao(false);
  auto* picker = NewComponent<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>(static_cast<TComponent*>(this));
  try {
    picker->Q_ViagemDespesa.ParamByName("codigo_empresa").SetAsFloat(Num(Nota(), "CODIGO_EMPRESA"));
    picker->Q_ViagemDespesa.ParamByName("codigo_fornecedor").SetAsFloat(Num(Nota(), "CODIGO_FORNECEDOR"));
    picker->Q_ViagemDespesa.Open();
    picker->ShowModal();
  } catch (...) {
    picker->Free();
    AbreDistribuicao();
    throw;
  }
  picker->Free();
  AbreDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizarDistribuicaoFinanceira() {
  SalvaItemDistribuicao(false);
  ExecutaImediato("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC(:SEQUENCIAL_ITEM_ENTRADA); END;",
                  {{"SEQUENCIAL_ITEM_ENTRADA", Num(*MainTable, "SEQUENCIAL_ITEM_ENTRADA")}});
  AbreDistribuicao();
}

// Apportionment tables --------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton1Click(TObject*) {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const Variant tabela = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM NORVA_GER.TABELA_RATEIO WHERE 1 = 1",
      1, 2, 1, pgWordSearch);
  if (tabela.IsNull()) return;
  Edit2->SetText(tabela.AsString());
  Edit2Exit(Edit2);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2Exit(TObject*) {
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  Label29->SetCaption(BuscaCampo("NORVA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", Variant(tabela)).AsString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && SpeedButton1->Enabled()) SpeedButton1Click(SpeedButton1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton2Click(TObject*) {
  SalvaItemDistribuicao(true);
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label29->Caption() + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  TDataSet& item = *MainTable;
  ExecutaImediato(
      "BEGIN NORVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA(:P_ID_TABELA_RATEIO,"
      " :P_CODIGO_ALMOXARIFADO, :P_CODIGO_MATERIAL, :P_SEQUENCIAL_NOTA_ENTRADA); END;",
      {{"P_ID_TABELA_RATEIO", StrToFloat(tabela)},
       {"P_CODIGO_ALMOXARIFADO", Num(item, "CODIGO_ALMOXARIFADO")},
       {"P_CODIGO_MATERIAL", Num(item, "CODIGO_MATERIAL")},
       {"P_SEQUENCIAL_NOTA_ENTRADA", Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA")}});
  Q_Objeto_Custo_Empenho.Close();
  Q_Objeto_Custo_Empenho.Open();
}
