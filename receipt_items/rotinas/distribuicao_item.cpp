/*
 * Runs the financial distribution page of a note item: it builds the controls and datasets, lists
 * the item's distribution rows, and creates, edits or removes them through the detail dialog, the
 * trip-expense picker or an apportionment table. The form behind it supplies the item, the note,
 * the dialogs and the saving of the item, while v_ holds the texts, statements and switches that
 * vary. Adding, editing, importing and generating save the item first, since the rows are tied to
 * it by material, warehouse and note. Q_Total_Custo gives the amount proposed to a new row, and
 * BeforePost works the balance out again from the stored rows. Q_Viagem_Despesa follows the
 * current row, so that a delete can release the expense behind it.
 */
#include "receipt_items/rotinas/distribuicao_item.h"

#include "receipt_items/rotinas/despesa_distribuicao_form.h"
#include "receipt_items/rotinas/objeto_custo_detalhe_form.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/number_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// Must run once before any other method, and with v_ already filled in: captions, widths,
// statements and the total label are taken from it here and not looked at again later.
void TDistribuicaoItem::CriaDistribuicao(TComponent* Dono, TTabSheet* Pagina) {
  using F = TDistribuicaoItem;
  for (TQuery* q : {&Q_Objeto_Custo_Empenho, &Q_Total_Custo, &Q_Viagem_Despesa, &Q_VerificaOrdemServicoIndustrial})
    q->DatabaseName = "Data_Base";
  // The commitment is joined without outer join: a row whose commitment is gone is not listed.
  Declara(
      Q_Objeto_Custo_Empenho,
      {.Sql =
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
           " ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA",
       .CachedUpdates = true,
       .Update = &UPD_Objeto_Custo_Empenho,
       .BeforeOpen = Bind(this, &F::Q_Objeto_Custo_EmpenhoBeforeOpen),
       .AfterOpen = Bind(this, &F::Q_Objeto_Custo_EmpenhoAfterOpen),
       .AfterInsert = Bind(this, &F::Q_Objeto_Custo_EmpenhoAfterInsert),
       .BeforePost = Bind(this, &F::Q_Objeto_Custo_EmpenhoBeforePost),
       .BeforeDelete = Bind(this, &F::Q_Objeto_Custo_EmpenhoBeforeDelete),
       .AfterScroll = Bind(this, &F::Q_Objeto_Custo_EmpenhoAfterScroll)});
  // Writes the table's own columns only; the descriptions and the asset code in the list come from
  // joins. A new stored column has to be added to the select, to this statement and to the update
  // below.
  UPD_Objeto_Custo_Empenho.InsertSQL.SetText(
      "INSERT /*PRG #1757*/ INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL,\n"
      "       CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ID_BEM,\n"
      "       QUANTIDADE_COMBUSTIVEL, KM_ATUAL, NUM_OS_MANUTENCAO_INDUSTRIAL, QUANTIDADE_OS_MANUTENCAO, "
      "NUM_OS_FROTAS)\n"
      "VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA,\n"
      "       :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL,\n"
      "       :NUM_OS_MANUTENCAO_INDUSTRIAL, :QUANTIDADE_OS_MANUTENCAO, :NUM_OS_FROTAS)");
  // The row is found by the OLD_ value, the key as it was before the edit, because the SET list
  // writes the key as well.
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
  // Whatever statement v_ supplies must have the parameters MATERIAL and ALMOXARIFADO plus the two
  // named in v_, and must return VALOR_DISTRIBUIDO and A_DISTRIBUIR, which are read by name.
  Declara(Q_Total_Custo, {.Sql = v_.SqlTotais,
                          .BeforeOpen = Bind(this, &F::Q_Total_CustoBeforeOpen),
                          .AfterOpen = Bind(this, &F::Q_Total_CustoAfterOpen)});
  Q_Viagem_Despesa.SQL.SetText(
      "SELECT /*PRG #1757*/ ID_CTE_VIAGEM, ID_CTE_VIAGEM_DESPESA FROM NORVA_FIS.CTE_VIAGEM_DESPESA\n"
      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA");
  // This statement must return SEQUENCIAL_ORDEM_SERVICO, which BeforePost searches, and take the
  // note and the order parameter named in v_.
  Q_VerificaOrdemServicoIndustrial.SQL.SetText(v_.SqlOrdensServico);

  Pagina->OnShow = Bind(this, &F::TabSheet2Show);
  // Created hidden: the apportionment controls inside it stay out of sight until the panel is made
  // visible.
  Panel5 = Add<TPanel>(Dono, "Panel5", {.Parent = Pagina, .Align = alTop, .Height = 30, .Visible = false});
  Label28 = Add<TLabel>(Dono, "Label28", {.Parent = Panel5, .Bounds = {8, 8, 40, 16}, .Caption = "Tabela"});
  Edit2 = Add<TEdit>(Dono, "Edit2",
                     {.Parent = Panel5,
                      .Bounds = {50, 4, 60, 21},
                      .OnExit = Bind(this, &F::Edit2Exit),
                      .OnKeyDown = Bind(this, &F::Edit2KeyDown)});
  SpeedButton1 = Add<TSpeedButton>(
      Dono, "SpeedButton1",
      {.Parent = Panel5, .Bounds = {112, 4, 21, 21}, .Caption = "...", .OnClick = Bind(this, &F::SpeedButton1Click)});
  Label29 = Add<TLabel>(Dono, "Label29", {.Parent = Panel5, .Bounds = {140, 8, 300, 16}, .Caption = ""});
  SpeedButton2 = Add<TSpeedButton>(Dono, "SpeedButton2",
                                   {.Parent = Panel5,
                                    .Bounds = {450, 4, 120, 21},
                                    .Caption = "Gerar Distribuição",
                                    .OnClick = Bind(this, &F::SpeedButton2Click)});
  pnlBotoesDistribuicao = Add<TPanel>(Dono, "pnlBotoesDistribuicao", {.Parent = Pagina, .Align = alTop, .Height = 32});
  // Each button is 80 wide and the next starts 84 further on (4, 88, 172, 256), which leaves a gap
  // of 4. A fifth button would start at 340 and run into the total label at 360.
  const auto Botao = [&](const char* nome, int left, const char* titulo, const char* dica,
                         void (F::*clique)(TObject*)) {
    return Add<TButton>(Dono, nome,
                        {.Parent = pnlBotoesDistribuicao,
                         .Bounds = {left, 4, 80, 24},
                         .Caption = titulo,
                         .Hint = dica,
                         .OnClick = Bind(this, clique)});
  };
  b_add_obj_custo_empenho =
      Botao("b_add_obj_custo_empenho", 4, "Adiciona", "Adiciona um novo registro", &F::b_add_obj_custo_empenhoClick);
  b_modify_obj_custo_empenho = Botao("b_modify_obj_custo_empenho", 88, "Modifica", "Edita o registro corrente",
                                     &F::b_modify_obj_custo_empenhoClick);
  b_exc_obj_custo_empenho = Botao("b_exc_obj_custo_empenho", 172, v_.TituloExclui, "Exclui o registro corrente",
                                  &F::b_exc_obj_custo_empenhoClick);
  btnDespesa = Botao("btnDespesa", 256, "Despesa", "Incluir despesas de viagem", &F::btnDespesaClick);
  // The label exists only for forms that want it, and its presence is what makes AfterOpen run the
  // sum.
  if (v_.TotalNoRodape)
    lblTotalDistribuicao = Add<TLabel>(Dono, "lblTotalDistribuicao",
                                       {.Parent = pnlBotoesDistribuicao, .Bounds = {360, 8, 250, 16}, .Caption = ""});
  PopupMenu2 = Add<TPopupMenu>(Dono, "PopupMenu2");
  AddMenuItems(Dono, PopupMenu2->Items(),
               {{&Adiciona1, "Adiciona1", "Adiciona", "", Bind(this, &F::Adiciona1Click)},
                {&Modifica1, "Modifica1", "Modifica", "", Bind(this, &F::Modifica1Click)},
                {&Exclui1, "Exclui1", "Exclui", "", Bind(this, &F::Exclui1Click)},
                {&Despesa1, "Despesa1", "Despesa", "", Bind(this, &F::Despesa1Click)}});
  // Read only, because rows are changed in the detail dialog; a double click goes there.
  cxGridDistribuicao = Add<TDBGrid>(Dono, "cxGridDistribuicao",
                                    {.Parent = Pagina,
                                     .Align = alClient,
                                     .ReadOnly = true,
                                     .PopupMenu = PopupMenu2,
                                     .OnDblClick = Bind(this, &F::cxGridDistribuicaoDBTableView1DblClick)});
  cxGridDistribuicao->SetDataSource(&DS_Objeto_Custo_Empenho);
  // The last four columns start hidden. TabSheet2Show finds them by field name and decides on them
  // each time the page is shown, so renaming a field here means changing it there.
  SetColumns(
      cxGridDistribuicao,
      {{.FieldName = "CODIGO_OBJETO_CUSTO", .Title = "Objeto Custo", .Width = 80},
       {.FieldName = "DESCRICAO_OBJETO_CUSTO", .Title = "Descrição", .Width = v_.LarguraDescricao},
       {.FieldName = "CODIGO_EMPENHO", .Title = "Empenho", .Width = v_.LarguraEmpenho},
       {.FieldName = "DESCRICAO_EMPENHO", .Title = "Descrição", .Width = v_.LarguraDescricao},
       {.FieldName = "CODIGO_BEM", .Title = "Bem", .Width = 70},
       {.FieldName = "VALOR", .Title = "Valor", .Width = v_.LarguraValor, .FooterSum = true, .FooterFormat = ",0.00"},
       {.FieldName = "QUANTIDADE_COMBUSTIVEL", .Title = "Qtde. Comb", .Width = 80, .Visible = false},
       {.FieldName = "KM_ATUAL", .Title = "Km Atual", .Width = 70, .Visible = false},
       {.FieldName = "NUM_OS_SERVICO", .Title = "OS", .Width = 70, .Visible = false},
       {.FieldName = "QUANTIDADE_OS_MANUTENCAO", .Title = "Qtde. OS", .Width = 70, .Visible = false}});
}

// Datasets -----------------------------------------------------------------------------------

void TDistribuicaoItem::Q_Objeto_Custo_EmpenhoBeforeOpen(TDataSet&) {
  // The keys are read at every open, so closing and opening the list is enough to move it to the
  // current item. The note's key comes from the note and not from the item.
  TDataSet& item = ItemDistribuido();
  Q_Objeto_Custo_Empenho.ParamByName("MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
  Q_Objeto_Custo_Empenho.ParamByName("ALMOXARIFADO").SetAsFloat(Num(item, "CODIGO_ALMOXARIFADO"));
  Q_Objeto_Custo_Empenho.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
}

void TDistribuicaoItem::Q_Objeto_Custo_EmpenhoAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("VALOR").DisplayFormat = ",0.00";
  DataSet.FieldByName("QUANTIDADE_COMBUSTIVEL").DisplayFormat = "##,###,##0.00";
  DataSet.FieldByName("KM_ATUAL").DisplayFormat = "##,###,##0";
  DataSet.FieldByName("QUANTIDADE_OS_MANUTENCAO").DisplayFormat = "###,###,##0.00";
  // The sum uses the values just bound to the list and the same join to the commitment, so it
  // covers exactly the rows shown. Without the join it would also count rows whose commitment is
  // gone.
  if (lblTotalDistribuicao) {
    TParametros chaves;
    for (const char* p : {"MATERIAL", "ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
      chaves.emplace_back(p, Variant(Q_Objeto_Custo_Empenho.ParamByName(p).AsFloat()));
    auto soma = Consulta(
        "SELECT /*PRG #1757*/ NVL(SUM(O.VALOR), 0) VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O"
        " JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = O.CODIGO_EMPENHO"
        " WHERE O.CODIGO_MATERIAL = :MATERIAL AND O.CODIGO_ALMOXARIFADO = :ALMOXARIFADO"
        " AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
        chaves);
    lblTotalDistribuicao->SetCaption("Total: " + FormatFloat(",0.00", soma->FieldByName("VALOR").AsFloat()));
  }
  // Called directly so that the expense query matches the first row as soon as the list is open.
  Q_Objeto_Custo_EmpenhoAfterScroll(DataSet);
}

// The trip expense behind the current row, if it came from one.
void TDistribuicaoItem::Q_Objeto_Custo_EmpenhoAfterScroll(TDataSet& DataSet) {
  // Closed first so that the query runs again with the new key. It comes back empty for a row that
  // no expense is linked to, which is how BeforeDelete tells the two kinds apart.
  Q_Viagem_Despesa.Close();
  Q_Viagem_Despesa.ParamByName("ID_OBJETO_CUSTO_ITEM_ENTRADA").SetAsFloat(Num(DataSet, "ID_OBJETO_CUSTO_ITEM_ENTRADA"));
  Q_Viagem_Despesa.Open();
}

// A new row proposes what is left to distribute.
void TDistribuicaoItem::Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet& DataSet) {
  TDataSet& item = ItemDistribuido();
  // The key is drawn at insertion, not at posting, because BeforePost needs it to leave the row
  // out of the sum of the others. A cancelled row leaves a gap in the sequence.
  DataSet.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
      .SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
  // With 400.00 left according to the totals, the row starts at 400.00; with the totals closed or
  // empty it starts at 0. The add button reopens them just before, so the figure is current there.
  DataSet.FieldByName("VALOR").SetAsFloat(
      Q_Total_Custo.Active() && !Q_Total_Custo.IsEmpty() ? Num(Q_Total_Custo, "A_DISTRIBUIR") : 0);
  DataSet.FieldByName("CODIGO_MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
  DataSet.FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(Num(item, "CODIGO_ALMOXARIFADO"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
  // Closed so that the new row is not paired with the expense of the row that was current before
  // it.
  Q_Viagem_Despesa.Close();
}

// The trip expense the row came from is offered again.
void TDistribuicaoItem::Q_Objeto_Custo_EmpenhoBeforeDelete(TDataSet&) {
  // Relies on AfterScroll having left the query on the row being deleted. Closed or empty means
  // there is no expense to release.
  if (!Q_Viagem_Despesa.Active() || Q_Viagem_Despesa.IsEmpty()) return;
  // Done before the delete, since afterwards another row is current and the query would show that
  // row's expense.
  Executa(
      "BEGIN UPDATE /*PRG #1757*/ NORVA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = NULL"
      " WHERE ID_CTE_VIAGEM_DESPESA = :ID_CTE_VIAGEM_DESPESA; END;",
      {{"ID_CTE_VIAGEM_DESPESA", Q_Viagem_Despesa.FieldByName("ID_CTE_VIAGEM_DESPESA").Value()}});
}

void TDistribuicaoItem::Q_Total_CustoBeforeOpen(TDataSet&) {
  TDataSet& item = ItemDistribuido();
  // This name and the note's below come from v_ because the statement does too; a mismatch between
  // them shows up when the query is opened.
  Q_Total_Custo.ParamByName(v_.ParametroDescontoTotais).SetAsFloat(Num(item, "VALOR_DESCONTO_ITEM"));
  Q_Total_Custo.ParamByName("MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
  Q_Total_Custo.ParamByName("ALMOXARIFADO").SetAsFloat(Num(item, "CODIGO_ALMOXARIFADO"));
  Q_Total_Custo.ParamByName(v_.ParametroNotaTotais).SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
}

void TDistribuicaoItem::Q_Total_CustoAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("VALOR_DISTRIBUIDO").DisplayFormat = ",0.00";
  DataSet.FieldByName("A_DISTRIBUIR").DisplayFormat = ",0.00";
}

// Asks the server anew on each call. The answer goes into SqlContaPlanoUnificado, which builds the
// account statement from it.
int TDistribuicaoItem::NotaReferenciada() {
  auto q = Consulta(
      "SELECT /*PRG #1757*/ NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA)"
      " REFERENCIADA FROM DUAL",
      {{"SEQUENCIAL_NOTA_ENTRADA", Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA")}});
  return q->FieldByName("REFERENCIADA").AsInteger();
}

// Returns the shared query itself, freshly opened for the current note, so a result is good only
// until the next call.
TQuery& TDistribuicaoItem::OrdensServicoDaNota() {
  TQuery& ordens = Q_VerificaOrdemServicoIndustrial;
  ordens.Close();
  ordens.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
  // The order parameter is given 0, and the caller looks for its order in the result with Locate.
  ordens.ParamByName(v_.ParametroOrdemServico).SetAsFloat(0);
  ordens.Open();
  return ordens;
}

// Row checks, in order; the first refusal keeps the dialog open on the row.
void TDistribuicaoItem::Q_Objeto_Custo_EmpenhoBeforePost(TDataSet& DataSet) {
  // The order of the checks matters: the cost object is tested against written-off assets in step
  // 2, before step 3 may clear it.
  TDataSet& item = ItemDistribuido();
  TQuery& nota = Nota();
  TF_Objeto_Custo_Detalhe& dialogo = DialogoDistribuicao();
  // Abort raises, so nothing after a call to Recusa runs and the checks below need no return of
  // their own. The post is cancelled silently, as the message has already been shown.
  const auto Recusa = [](const std::string& mensagem, TMsgDlgType tipo) {
    MessageDlg(mensagem, tipo, {mbOK});
    Abort();
  };

  // 1. Balance: the item's value with IPI, freight and ICMS ST, less the other stored rows of
  // the same warehouse, both at cents.
  {
    // The row's own key is left out of the sum. Otherwise, raising a stored row from 300.00 to
    // 350.00 would count the old 300.00 against it.
    auto outras = Consulta(
        "SELECT /*PRG #1757*/ NVL(SUM(VALOR), 0) VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
        " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO\n"
        "   AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> :ID_OBJETO_CUSTO_ITEM_ENTRADA",
        {{"CODIGO_MATERIAL", Num(DataSet, "CODIGO_MATERIAL")},
         {"CODIGO_ALMOXARIFADO", Num(DataSet, "CODIGO_ALMOXARIFADO")},
         {"SEQUENCIAL_NOTA_ENTRADA", Num(DataSet, "SEQUENCIAL_NOTA_ENTRADA")},
         {"ID_OBJETO_CUSTO_ITEM_ENTRADA", Num(DataSet, "ID_OBJETO_CUSTO_ITEM_ENTRADA")}});
    // Goods 1000.00, accessory expenses 50.00, IPI 100.00, freight 30.00 and ICMS ST 20.00 make
    // 1200.00; with 700.00 in the other rows, 500.00 is left. The item's discount does not enter
    // this sum.
    const double saldo = Num(item, "VALOR_MERCADORIA") + Num(item, "DESPESAS_ACESSORIAS") + Num(item, "VALOR_IPI") +
                         Num(item, "VALOR_FRETE") + Num(item, "VALOR_ICMS_ST") - Num(*outras, "VALOR");
    // Continuing that example, 500.00 passes and 500.01 is refused. Both sides are rounded because
    // sums of doubles can be off in the last digits, which would refuse a row that uses up the
    // balance exactly.
    if (RedondaValores(Num(DataSet, "VALOR"), 2) > RedondaValores(saldo, 2))
      Recusa("Valor maior que saldo a ser Distribuído!!!", mtWarning);
  }

  // 2. Asset, when the dialog asks for one.
  if (dialogo.DBEdit4->Visible()) {
    // The clerk gives the asset's code, while the row stores its ID, so the ID is looked up again
    // at each post. An empty code and a lookup that finds nothing both end in the refusal below.
    TField& idBem = DataSet.FieldByName("ID_BEM");
    if (Vazio(DataSet, "CODIGO_BEM"))
      idBem.Clear();
    else
      idBem.SetValue(
          BuscaCampo("NORVA_FIS.BEM", "ID_BEM", "CODIGO_BEM", "", DataSet.FieldByName("CODIGO_BEM").Value()));
    if (idBem.IsNull()) {
      // Written out in place of Recusa because the focus has to go to the asset field before Abort
      // leaves the method.
      MessageDlg("É obrigatório a escolha um patrimônio.!", mtWarning, {mbOK});
      if (dialogo.DBEdit4->CanFocus()) dialogo.DBEdit4->SetFocus();
      Abort();
    }
    // A write-off date that is filled in is what marks the asset as written off.
    if (!BuscaCampo("NORVA_FIS.BEM", "DATA_BAIXA", "ID_BEM", "", idBem.Value()).IsNull())
      Recusa("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.", mtError);
    if (!DataSet.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) {
      // The cost object is checked through the asset tied to it. When several assets share it, the
      // one with the lowest ID_BEM decides.
      auto bens = Consulta(
          "SELECT /*PRG #1757*/ DATA_BAIXA FROM NORVA_FIS.BEM WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"
          " ORDER BY ID_BEM",
          {{"CODIGO_OBJETO_CUSTO", Num(DataSet, "CODIGO_OBJETO_CUSTO")}});
      if (!bens->IsEmpty() && !bens->FieldByName("DATA_BAIXA").IsNull())
        Recusa(
            "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por "
            "favor verifique.",
            mtError);
    }
  }

  // 3. Account and cost object under the unified chart.
  if (dialogo.plano_contas_unificado == 1) {
    // This call loads the account of the row's commitment into the dialog's query, so it must come
    // before conta is read.
    dialogo.verifica_conta_contabil(Num(DataSet, "CODIGO_EMPENHO"));
    TQuery& conta = dialogo.Q_ContaContabil;
    const bool achou = !conta.IsEmpty();
    if (achou && Num(conta, "POSSUI_OBJETO_CUSTO") >= 1) {
      // The pair of account and cost object must be registered and the object active. An empty
      // cost object matches nothing in SQL, so for such an account it is refused as well.
      auto permitido = Consulta(
          "SELECT /*PRG #1757*/ 1 FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, NORVA_GER.OBJETO_CUSTO O\n"
          " WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\n"
          "   AND O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1",
          {{"CODIGO_CONTA_CONTABIL", Num(conta, "CODIGO_CONTA_CONTABIL")},
           {"CODIGO_OBJETO_CUSTO", DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Value()}});
      if (permitido->IsEmpty())
        Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", mtError);
    }
    // An account without cost centre, or no account found, stores no cost object whatever the
    // clerk chose. This comes after the check above, which needs the chosen value.
    if (!achou || Num(conta, "POSSUI_CENTRO_CUSTO") == 0) DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    // Without a commitment there is no account to validate, so this query is skipped.
    if (!DataSet.FieldByName("CODIGO_EMPENHO").IsNull()) {
      TQuery valida("Q_ContaValida");
      valida.DatabaseName = "Data_Base";
      valida.SQL.SetText(TF_Objeto_Custo_Detalhe::SqlContaPlanoUnificado(NotaReferenciada(), false, true));
      // The statement is built to suit the note and need not contain all four parameters, so each
      // is set only if it is there.
      for (const auto& [nome, valor] : {std::pair<const char*, double>{"CODIGO_EMPRESA", Num(nota, "CODIGO_EMPRESA")},
                                        {"SEQUENCIAL_NOTA_ENTRADA", Num(nota, "SEQUENCIAL_NOTA_ENTRADA")},
                                        {"CODIGO_MATERIAL", Num(item, "CODIGO_MATERIAL")},
                                        {"CODIGO_EMPENHO", Num(DataSet, "CODIGO_EMPENHO")}})
        if (TParam* p = valida.Params().FindParam(nome)) p->SetAsFloat(valor);
      valida.Open();
      // Any row returned means the account is accepted.
      if (valida.IsEmpty())
        Recusa(
            "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
            "configurá-la no cadastro de Plano de Contas! ",
            mtError);
    }
  }

  // 4. Fuel.
  if (dialogo.gpbFrotas->Visible() && !(Num(DataSet, "QUANTIDADE_COMBUSTIVEL") > 0 && Num(DataSet, "KM_ATUAL") >= 1))
    Recusa("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!",
           mtWarning);

  // 5-7. Industrial maintenance, on a note not yet closed.
  if (dialogo.grpManutencaoIndustrial->Visible() && SituacaoNota() != "F") {
    // An order number of 0 counts as not given, and so does a quantity of 0 below.
    if (Num(DataSet, "NUM_OS_MANUTENCAO_INDUSTRIAL") == 0)
      Recusa("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!",
             mtWarning);
    if (Num(DataSet, "QUANTIDADE_OS_MANUTENCAO") == 0)
      Recusa(
          "Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição "
          "financeira do item!",
          mtWarning);
    TQuery& ordens = OrdensServicoDaNota();
    // The order must be one of the note's own, but only when the note has orders at all; with an
    // empty result any order number passes.
    if (!ordens.IsEmpty() &&
        !ordens.Locate("SEQUENCIAL_ORDEM_SERVICO", Variant(Num(DataSet, "NUM_OS_MANUTENCAO_INDUSTRIAL"))))
      Recusa(
          "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que "
          "esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!",
          mtWarning);
  }
}

// Actions ------------------------------------------------------------------------------------

void TDistribuicaoItem::SalvaItemDistribuicao(bool EditaAntes) {
  // Saves the item between two steps of the clerk's work and leaves it in edit mode, so typing can
  // go on. With EditaAntes false, the item is not put into edit before the save, though it still
  // is afterwards.
  TDataSet& item = ItemDistribuido();
  if (EditaAntes && !Editando(item)) item.Edit();
  // The item's BeforePost is detached for this save, so its checks do not run on an item that is
  // still being filled in.
  const TDataSetNotifyEvent antesDeGravar = item.BeforePost;
  item.BeforePost = nullptr;
  // Needed on success and on failure alike: a handler left detached would let later posts of the
  // item through without its checks.
  const auto Restaura = [&] {
    item.BeforePost = antesDeGravar;
    if (!Editando(item)) item.Edit();
  };
  try {
    GravaItemDistribuido();
  } catch (...) {
    Restaura();
    throw;
  }
  Restaura();
}

void TDistribuicaoItem::AbreDistribuicao() {
  // Closing first makes BeforeOpen bind the keys of the current item.
  Q_Objeto_Custo_Empenho.Close();
  Q_Objeto_Custo_Empenho.Open();
  // The rows carry the material's code, so the material is reported as editable only while the
  // list is empty; changing it later would leave them under the old one.
  MaterialEditavel(Q_Objeto_Custo_Empenho.IsEmpty());
}

void TDistribuicaoItem::b_add_obj_custo_empenhoClick(TObject*) {
  // The popup menu calls this method directly, so the button's state has to be tested here.
  if (!b_add_obj_custo_empenho->Enabled()) return;
  // A refusal either raises Abort, which also stops the caller, or simply returns, depending on
  // v_. The message is shown beforehand in both cases.
  const auto Para = [&] {
    if (v_.RecusaAborta) Abort();
  };
  if (Num(ItemDistribuido(), "CODIGO_ALMOXARIFADO") > 0 && AlmoxarifadoRecusado()) {
    RecusaAlmoxarifado();
    return Para();
  }
  // Saved before the totals are reopened, so that they are worked out for the item as it now
  // stands.
  SalvaItemDistribuicao(true);
  Q_Total_Custo.Close();
  Q_Total_Custo.Open();
  // Both conditions are needed: 0.00 left with 1000.00 distributed is used up, while 0.00 left
  // with nothing distributed is not and goes on to the dialog.
  if (Num(Q_Total_Custo, "A_DISTRIBUIR") == 0 && Num(Q_Total_Custo, "VALOR_DISTRIBUIDO") > 0) {
    MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
    return Para();
  }
  if (!ValidaNotaAlmoxarifado()) return Para();
  // The dialog works on this dataset, so it must be open; it can still be closed if the page has
  // not loaded its rows.
  if (!Q_Objeto_Custo_Empenho.Active()) Q_Objeto_Custo_Empenho.Open();
  DialogoDistribuicao().NovoRegistro(Q_Objeto_Custo_Empenho);
  AbreDistribuicao();
}

// There is no balance check before editing a row.
void TDistribuicaoItem::b_modify_obj_custo_empenhoClick(TObject*) {
  // As with adding, the menu and the double click arrive here without looking at the button.
  if (!b_modify_obj_custo_empenho->Enabled()) return;
  SalvaItemDistribuicao(true);
  // Saving the item can change the button's state, so forms that ask for it have it tested a
  // second time.
  if (v_.ModificaReconfereBotao && !b_modify_obj_custo_empenho->Enabled()) return;
  if (!Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty()) return;
  // The list is not reopened here, so the material's editable state is not set again either,
  // unlike after adding or deleting.
  DialogoDistribuicao().AlteraRegistro(Q_Objeto_Custo_Empenho);
}

void TDistribuicaoItem::b_exc_obj_custo_empenhoClick(TObject*) {
  // The item is not saved before a delete. The test for an empty list keeps the dialog from being
  // opened without a row.
  if (!b_exc_obj_custo_empenho->Enabled() || !Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty())
    return;
  DialogoDistribuicao().ExcluiRegistro(Q_Objeto_Custo_Empenho);
  // Once the last row is gone, this makes the material editable again.
  AbreDistribuicao();
}

// The menu and the double click go to the buttons, which look at their own state.
void TDistribuicaoItem::Adiciona1Click(TObject* Sender) { b_add_obj_custo_empenhoClick(Sender); }
void TDistribuicaoItem::Modifica1Click(TObject* Sender) { b_modify_obj_custo_empenhoClick(Sender); }
void TDistribuicaoItem::Exclui1Click(TObject* Sender) { b_exc_obj_custo_empenhoClick(Sender); }
void TDistribuicaoItem::Despesa1Click(TObject* Sender) {
  // btnDespesaClick does not test its own button, so the test is made here, and only if v_ asks
  // for it; otherwise the menu entry works even while the button is disabled.
  if (!v_.DespesaPeloMenuConfereBotao || btnDespesa->Enabled()) btnDespesaClick(Sender);
}
void TDistribuicaoItem::cxGridDistribuicaoDBTableView1DblClick(TObject* Sender) {
  b_modify_obj_custo_empenhoClick(Sender);
}

// The trip-expense picker, made for the occasion and released whatever happens.
void TDistribuicaoItem::btnDespesaClick(TObject*) {
  // Saved without first forcing edit mode; the item is in edit mode when the picker opens.
  SalvaItemDistribuicao(false);
  TF_Despesa_Distribuicao* picker = NovoSeletorDespesas();
  // Shared by both ways out. Reopening the list shows the rows the picker wrote, and on failure it
  // runs before the exception goes on.
  const auto Fim = [&] {
    picker->Free();
    AbreDistribuicao();
  };
  try {
    // Both parameters must be set before Open, as the picker's own BeforeOpen binds nothing but
    // the search value.
    picker->Q_ViagemDespesa.ParamByName("codigo_empresa").SetAsFloat(Num(Nota(), "CODIGO_EMPRESA"));
    picker->Q_ViagemDespesa.ParamByName("codigo_fornecedor").SetAsFloat(Num(Nota(), "CODIGO_FORNECEDOR"));
    picker->Q_ViagemDespesa.Open();
    picker->ShowModal();
  } catch (...) {
    Fim();
    throw;
  }
  Fim();
}

// Fuel columns for a fuel material of a category that names equipment; service-order
// columns when the note's category requires an order for direct application.
void TDistribuicaoItem::TabSheet2Show(TObject*) {
  // With the note closed there is no category to read, so the columns stay as they are.
  if (!Nota().Active()) return;
  const bool equipamento =
      BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(INFORMAR_EQUIPAMENTO_ITEM, 0)",
                 "SEQUENCIAL_CATEGORIA_ENTRADA", "", Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
          .AsInteger() == 1;
  // The material's family is looked up only when the category names equipment, which saves the
  // lookup for the other notes.
  const bool combustivel = equipamento && MaterialFamiliaCombustivel();
  for (const char* campo : {"QUANTIDADE_COMBUSTIVEL", "KM_ATUAL"})
    cxGridDistribuicao->ColumnByFieldName(campo)->SetVisible(combustivel);
  const bool ordemServico = Num(Nota(), "EXIGE_OS_MNT_APLICACAO_DIRETA") == 1;
  for (const char* campo : {"NUM_OS_SERVICO", "QUANTIDADE_OS_MANUTENCAO"})
    cxGridDistribuicao->ColumnByFieldName(campo)->SetVisible(ordemServico);
}

// Apportionment tables ---------------------------------------------------------------------------

void TDistribuicaoItem::SpeedButton1Click(TObject*) {
  // The focus goes to the table field first, so after the choice the clerk is on the field that
  // receives it.
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const Variant tabela = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM NORVA_GER.TABELA_RATEIO WHERE 1 "
      "= 1",
      1, 2, 1, pgWordSearch);
  // No choice was made, so the field keeps what it had.
  if (tabela.IsNull()) return;
  Edit2->SetText(tabela.AsString());
  // Setting the text does not leave the field, so the exit handler is called directly to fetch the
  // description.
  Edit2Exit(Edit2);
}

void TDistribuicaoItem::Edit2KeyDown(TObject*, Word& Key, TShiftState) {
  // F3 stands in for the button and respects its enabled state.
  if (Key == VK_F3 && SpeedButton1->Enabled()) SpeedButton1Click(SpeedButton1);
}

void TDistribuicaoItem::Edit2Exit(TObject*) {
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  // SpeedButton2Click puts this caption into its question, so the clerk confirms the description
  // found for the typed code.
  Label29->SetCaption(
      BuscaCampo("NORVA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", Variant(tabela)).AsString());
}

// The server makes the rows from the table; the form does not check them.
void TDistribuicaoItem::SpeedButton2Click(TObject*) {
  // Comes before the question, so the item stays saved even when the table is blank or the clerk
  // answers no.
  SalvaItemDistribuicao(true);
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label29->Caption() + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  TDataSet& item = ItemDistribuido();
  // StrToFloat raises on a text that is not a number, before anything is sent to the server.
  ExecutaGeracaoDaTabela(v_.SqlGeraDaTabela, {{"P_ID_TABELA_RATEIO", StrToFloat(tabela)},
                                              {"P_CODIGO_ALMOXARIFADO", Num(item, "CODIGO_ALMOXARIFADO")},
                                              {"P_CODIGO_MATERIAL", Num(item, "CODIGO_MATERIAL")},
                                              {"P_SEQUENCIAL_NOTA_ENTRADA", Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA")}});
  // The rows were made on the server, so the list has to be read again to show them.
  Q_Objeto_Custo_Empenho.Close();
  Q_Objeto_Custo_Empenho.Open();
}

// With PorItem set, the page is shown and Memo is left alone; otherwise the check box decides
// about both together.
void TDistribuicaoItem::MostraDistribuicaoPorAplicacao(bool PorItem, TTabSheet* Pagina, TWinControl* Memo) {
  if (PorItem || cbTipoAplicacao->Checked()) {
    Pagina->SetTabVisible(true);
    // Called directly so that the optional columns are right even if the page was already on
    // display and its OnShow does not fire.
    TabSheet2Show(Pagina);
    if (PorItem) return;
    Memo->SetEnabled(true);
    Memo->SetColor(clWindow);
    return;
  }
  Pagina->SetTabVisible(false);
  Memo->SetEnabled(false);
  Memo->SetColor(clMenu);
  // Runs on every call that ends up hiding the page, not only when the box changes, so this method
  // cannot be used just to refresh the display. The list is read again afterwards to match.
  ExcluiDistribuicaoItem();
  Q_Objeto_Custo_Empenho.Close();
  Q_Objeto_Custo_Empenho.Open();
}
