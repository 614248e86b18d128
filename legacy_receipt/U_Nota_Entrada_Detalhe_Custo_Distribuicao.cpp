// The note's financial cost distribution ("Distribuição Financeira" of the "Fin&anceiro" tab):
// rows by commitment or ledger account and cost object, added, changed and deleted through
// the row dialog under the user's rights, filled from an apportionment table, and the balance
// left to distribute, which locks the payable titles while it is not zero. Also the note's own
// ledger account and cost object lookups of the "Contábil" sub-tab.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Custo.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Distribuicao.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/ordena_grid.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

// The query is closed before its parameter changes, so Open runs the SELECT again with the new
// value. On Q_Total_Custo, each reopening also fires Q_Total_CustoAfterOpen, so refreshing the
// totals re-evaluates the buttons of the payable titles as well.
void Reabre(TQuery& q, const char* parametro, double valor) {
  q.Close();
  q.ParamByName(parametro).SetAsFloat(valor);
  q.Open();
}

}  // namespace

// Declares the queries with their events, then builds the controls of GrCusto from the outside in:
// button bar on top, totals at the foot, and the grid in the space left. DBEdit10 must already
// exist with its data source, because the footer borrows it for the note value.
void TF_Nota_Entrada_Detalhe::CriaDistribuicao() {
  using F = TF_Nota_Entrada_Detalhe;
  // The left joins keep a row in the list when it has no commitment, cost object or account, which
  // an inner join would hide. The joined descriptions and CONTA are there for display and entry;
  // none of the update statements writes them.
  Declara(Q_DistribuicaoCusto,
          {.Sql = "SELECT /*PRG #1754*/ C.*, E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
                  "       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, CC.CONTA\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA_CUSTO C\n"
                  "  LEFT JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
                  "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
                  "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
                  " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  " ORDER BY C.ID_NOTA_ENTRADA_CUSTO",
           .CachedUpdates = true,
           .Update = &Upd_DistribuicaoCusto,
           .AfterInsert = Bind(this, &F::Q_DistribuicaoCustoAfterInsert),
           .BeforePost = Bind(this, &F::Q_DistribuicaoCustoBeforePost),
           .AfterScroll = Bind(this, &F::Q_DistribuicaoCustoAfterScroll)});
  // CONTA, the account number the user types, is not stored. The row keeps CODIGO_CONTA_CONTABIL,
  // which Q_DistribuicaoCustoBeforePost looks up from CONTA before the row gets here.
  Upd_DistribuicaoCusto.InsertSQL.SetText(
      "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)\n"
      "VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO,\n"
      "  :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)");
  // ORIGEM and SEQUENCIAL_NOTA_ENTRADA are left out, so a change keeps the row's origin and its
  // note. The OLD_ parameter finds the row by the key it was loaded with.
  Upd_DistribuicaoCusto.ModifySQL.SetText(
      "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
      "       CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR\n"
      " WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO");
  Upd_DistribuicaoCusto.DeleteSQL.SetText(
      "DELETE /*PRG #1754*/ FROM NORVA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = "
      ":OLD_ID_NOTA_ENTRADA_CUSTO");
  AddFields(Q_DistribuicaoCusto, {{.Name = "ID_NOTA_ENTRADA_CUSTO", .Type = ftFloat},
                                  {.Name = "SEQUENCIAL_NOTA_ENTRADA", .Type = ftFloat},
                                  {.Name = "CODIGO_EMPENHO", .Type = ftFloat},
                                  {.Name = "CODIGO_OBJETO_CUSTO", .Type = ftFloat},
                                  {.Name = "CODIGO_CONTA_CONTABIL", .Type = ftFloat},
                                  {.Name = "VALOR", .Type = ftFloat, .DisplayFormat = ",0.00"},
                                  {.Name = "ORIGEM", .Type = ftString, .Size = 1},
                                  {.Name = "DESCRICAO_EMPENHO", .Type = ftString, .Size = 100},
                                  {.Name = "DESCRICAO_OBJETO_CUSTO", .Type = ftString, .Size = 100},
                                  {.Name = "DESCRICAO_CONTA_CONTABIL", .Type = ftString, .Size = 200},
                                  {.Name = "CONTA", .Type = ftString, .Size = 30}});
  // Both totals come from the database: a stored note of 1000.00 with rows of 600.00 and 150.00
  // gives 750.00 distributed and 250.00 left. The left join with NVL still returns a line when the
  // note has no rows, then with 0 distributed. Edits to the note value count only once the note is
  // stored, which is why callers save it before reopening this query.
  Declara(
      Q_Total_Custo,
      {.Sql = "SELECT /*PRG #1754*/ NVL(SUM(C.VALOR), 0) VALOR_DISTRIBUIDO,\n"
              "       NVL(N.VALOR_TOTAL, 0) - NVL(SUM(C.VALOR), 0) A_DISTRIBUIR\n"
              "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
              "  LEFT JOIN NORVA_MAT.NOTA_ENTRADA_CUSTO C ON C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
              " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
              " GROUP BY N.VALOR_TOTAL",
       .AfterOpen = Bind(this, &F::Q_Total_CustoAfterOpen)});
  AddFields(Q_Total_Custo, {{.Name = "VALOR_DISTRIBUIDO", .Type = ftFloat, .DisplayFormat = ",0.00"},
                            {.Name = "A_DISTRIBUIR", .Type = ftFloat, .DisplayFormat = ",0.00"}});
  // Finds a row when the note has an item distribution for the same commitment;
  // b_ModificaCustoClick then refuses the change. With a null commitment the comparison matches
  // nothing, so a row that carries only an account passes this test.
  Declara(Q_validaAlteracaoDistribuicao,
          {.Sql = "SELECT /*PRG #1754*/ C.ID_NOTA_ENTRADA_CUSTO FROM NORVA_MAT.NOTA_ENTRADA_CUSTO C\n"
                  " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
                  "   AND EXISTS (SELECT 1 FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
                  "                WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA\n"
                  "                  AND O.CODIGO_EMPENHO = C.CODIGO_EMPENHO)"});
  Declara(Q_ContaContabil, {.Sql = distribuicao::kSqlContaContabil});

  // Between the titles' group at the top and the compensated receivables at the foot.
  GrCusto->SetAlign(alClient);
  PanelCusto = Add<TPanel>(this, "PanelCusto", {.Parent = GrCusto, .Align = alTop, .Height = 40});
  b_AdicionaCusto = Add<TSpeedButton>(this, "b_AdicionaCusto",
                                      {.Parent = PanelCusto,
                                       .Bounds = {4, 4, 76, 32},
                                       .Caption = "Adiciona",
                                       .OnClick = Bind(this, &F::b_AdicionaCustoClick)});
  b_ModificaCusto = Add<TSpeedButton>(this, "b_ModificaCusto",
                                      {.Parent = PanelCusto,
                                       .Bounds = {82, 4, 76, 32},
                                       .Caption = "Modifica",
                                       .OnClick = Bind(this, &F::b_ModificaCustoClick)});
  b_ExcluiCusto = Add<TSpeedButton>(this, "b_ExcluiCusto",
                                    {.Parent = PanelCusto,
                                     .Bounds = {160, 4, 76, 32},
                                     .Caption = "Exclui",
                                     .OnClick = Bind(this, &F::b_ExcluiCustoClick)});
  Label38 = Add<TLabel>(this, "Label38", {.Parent = PanelCusto, .Bounds = {260, 12, 40, 16}, .Caption = "Tabela"});
  Edit2 = Add<TEdit>(this, "Edit2",
                     {.Parent = PanelCusto,
                      .Bounds = {304, 8, 60, 22},
                      .OnExit = Bind(this, &F::Edit2Exit),
                      .OnKeyDown = Bind(this, &F::Edit2KeyDown)});
  SpeedButton2 = Add<TSpeedButton>(this, "SpeedButton2",
                                   {.Parent = PanelCusto,
                                    .Bounds = {366, 8, 22, 22},
                                    .Caption = "...",
                                    .OnClick = Bind(this, &F::SpeedButton2Click)});
  SpeedButton3 = Add<TSpeedButton>(this, "SpeedButton3",
                                   {.Parent = PanelCusto,
                                    .Bounds = {390, 8, 22, 22},
                                    .Caption = "Ok",
                                    .OnClick = Bind(this, &F::SpeedButton3Click)});
  Label39 = Add<TLabel>(this, "Label39", {.Parent = PanelCusto, .Bounds = {418, 12, 300, 16}, .Caption = ""});
  PopupCusto = Add<TPopupMenu>(this, "PopupCusto");
  // The menu calls the same handlers as the buttons, with its own shortcuts. A handler can
  // therefore start while its button is disabled, so each one tests Enabled itself.
  AddMenuItems(this, PopupCusto->Items(),
               {{&MenuItem2, "MenuItem2", "Adiciona", "Ins", Bind(this, &F::b_AdicionaCustoClick)},
                {&MenuItem4, "MenuItem4", "Modifica", "Enter", Bind(this, &F::b_ModificaCustoClick)},
                {&MenuItem5, "MenuItem5", "Exclui", "Ctrl+Del", Bind(this, &F::b_ExcluiCustoClick)}});
  PanelTotalCusto = Add<TPanel>(this, "PanelTotalCusto", {.Parent = GrCusto, .Align = alBottom, .Height = 24});
  // The table holds the addresses of the label and text pointers, so the loop below can fill the
  // form's members. A null source stands for the note itself and is replaced by the data source of
  // DBEdit10; the other two read the totals query.
  const struct {
    TLabel** rotulo;
    const char* nomeRotulo;
    const char* legenda;
    TDBText** valor;
    const char* nomeValor;
    TDataSource* fonte;
    const char* campo;
  } rodape[] = {
      {&Label40, "Label40", "Valor Nota", &DBTextValorNota, "DBTextValorNota", nullptr, "VALOR_TOTAL"},
      {&Label41, "Label41", "Distribuído", &DBTextDistribuido, "DBTextDistribuido", &DS_Total_Custo,
       "VALOR_DISTRIBUIDO"},
      {&Label42, "Label42", "A Distribuir", &DBTextADistribuir, "DBTextADistribuir", &DS_Total_Custo, "A_DISTRIBUIR"},
  };
  // Each pair takes 190 pixels: the value starts 72 after its label and is 100 wide, leaving 18
  // before the next. The labels land at 4, 194 and 384, the values at 76, 266 and 456.
  int esquerda = 4;
  for (const auto& r : rodape) {
    *r.rotulo = Add<TLabel>(this, r.nomeRotulo,
                            {.Parent = PanelTotalCusto, .Bounds = {esquerda, 4, 70, 16}, .Caption = r.legenda});
    *r.valor = Add<TDBText>(this, r.nomeValor,
                            {.Parent = PanelTotalCusto,
                             .Bounds = {esquerda + 72, 4, 100, 16},
                             .DataSource = r.fonte ? r.fonte : DBEdit10->DataSource(),
                             .DataField = r.campo});
    esquerda += 190;
  }
  // The grid is read-only, so rows are edited in the row dialog, behind the checks of the
  // handlers. A double click goes through b_ModificaCustoClick and meets the same refusals as the
  // button.
  DBGrid8 = Add<TDBGrid>(this, "DBGrid8",
                         {.Parent = GrCusto,
                          .Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_DistribuicaoCusto,
                          .PopupMenu = PopupCusto,
                          .OnDblClick = [this](TObject* Sender) { b_ModificaCustoClick(Sender); },
                          .OnTitleClick = [this](TColumn* Coluna) { OrdenaGridPeloTitulo(DBGrid8, Coluna); }});
  SetColumns(DBGrid8,
             {{.FieldName = "CODIGO_EMPENHO", .Title = "Cód.", .Width = 60},
              {.FieldName = "DESCRICAO_EMPENHO", .Title = "Empenho", .Width = 180},
              {.FieldName = "CODIGO_OBJETO_CUSTO", .Title = "Cód.", .Width = 60},
              {.FieldName = "DESCRICAO_OBJETO_CUSTO", .Title = "Objeto Custo", .Width = 180},
              {.FieldName = "CONTA", .Title = "Cód.", .Width = 80, .Color = clInfoBk},
              {.FieldName = "DESCRICAO_CONTA_CONTABIL", .Title = "Conta Contábil", .Width = 180, .Color = clInfoBk},
              {.FieldName = "VALOR", .Title = "Valor", .Width = 90, .Alignment = taRightJustify}});
}

void TF_Nota_Entrada_Detalhe::CriaDialogoCusto() {
  // The dialog is created without an owner component and receives this form as its second
  // argument, through which it reaches the note and the distribution query. release() hands it
  // over to the plain pointer, so no smart pointer destroys it at the end of this line.
  F_Nota_Entrada_Detalhe_Custo = MakeComponent<TF_Nota_Entrada_Detalhe_Custo>(nullptr, this).release();
}

// The member is kept under a more general type, so the cast restores the row dialog's own. It
// gives null while CriaDialogoCusto has not run, and the callers use the result without testing
// it, so the dialog must exist before a row is added, changed, deleted or posted.
TF_Nota_Entrada_Detalhe_Custo* TF_Nota_Entrada_Detalhe::DialogoCusto() const {
  return dynamic_cast<TF_Nota_Entrada_Detalhe_Custo*>(F_Nota_Entrada_Detalhe_Custo);
}

// Loads the rows and then the totals of the current note. It must run again whenever the rows
// change outside Q_DistribuicaoCusto, as after the apportionment package in SpeedButton3Click.
void TF_Nota_Entrada_Detalhe::AbreDistribuicao() {
  Reabre(Q_DistribuicaoCusto, "SEQUENCIAL_NOTA_ENTRADA", ChaveNota());
  ReabreTotalCusto();
}

void TF_Nota_Entrada_Detalhe::ReabreTotalCusto() { Reabre(Q_Total_Custo, "SEQUENCIAL_NOTA_ENTRADA", ChaveNota()); }

// A closed or empty totals query reads as 0, the same answer as a fully distributed note. Callers
// that decide on the balance therefore reopen the totals first.
double TF_Nota_Entrada_Detalhe::TotalCusto(const char* Campo) const {
  return Q_Total_Custo.Active() && !Q_Total_Custo.IsEmpty() ? Q_Total_Custo.FieldByName(Campo).AsFloat() : 0;
}

// The cost system takes notes from its start date on; an earlier note gets no distribution.
bool TF_Nota_Entrada_Detalhe::RecusaDataSistemaCusto() {
  // True means refused and already reported, so the caller just returns. Without a configured
  // start date or an entry date nothing is refused, and the start date itself is accepted: with a
  // start of day 45000, an entry on 45000 passes and one on 44999 is refused.
  const Variant inicio = RetornaConfig("Data_Sistema_Custo_NE");
  const TField& entrada = MainTable->FieldByName("Data_Entrada");
  if (inicio.IsNull() || entrada.IsNull() || inicio.AsFloat() <= entrada.AsDateTime()) return false;
  MessageDlg("Data de Entrada menor que a Data do Sistema de Custo!!!", mtWarning, {mbOK});
  return true;
}

// The balance is computed from the stored note, so a value still being edited has to be saved
// before it counts. A note that is not being edited has nothing pending and is left alone.
void TF_Nota_Entrada_Detalhe::GravaNotaAntesDaDistribuicao() {
  if (Editando()) GravaEEdita();
}

TQuery& TF_Nota_Entrada_Detalhe::TitulosDaNota() { return Q_TituloPagar; }

// Reads the rights from the employee row whose USERNAME matches the database session user. If
// there is no such row, the defaults of TDireitosDistribuicao apply.
TF_Nota_Entrada_Detalhe::TDireitosDistribuicao TF_Nota_Entrada_Detalhe::DireitosDistribuicao() {
  std::unique_ptr<TQuery> direitos;
  TQuery* q = AbreConsulta(direitos,
                           "SELECT /*PRG #1754*/ NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0) PERMITE_EXCLUIR_DISTRIB_FIN,\n"
                           "       ALTERAR_DISTRIBUICAO\n"
                           "  FROM NORVA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = USER");
  TDireitosDistribuicao d;
  if (q->IsEmpty()) return d;
  // The two rights treat null in opposite ways. A null PERMITE_EXCLUIR_DISTRIB_FIN counts as 0 and
  // denies, whereas a null ALTERAR_DISTRIBUICAO allows; only an explicit 0 there takes away the
  // right over approved titles.
  d.permiteExcluir = Inteiro(q->FieldByName("PERMITE_EXCLUIR_DISTRIB_FIN")) != 0;
  d.alteraAprovados =
      q->FieldByName("ALTERAR_DISTRIBUICAO").IsNull() || Inteiro(q->FieldByName("ALTERAR_DISTRIBUICAO")) != 0;
  return d;
}

namespace {

// Situations "A" and "V" block, except on titles of origin "P". An "A" title of another origin
// blocks, the same title with origin "P" does not, and any other situation leaves the distribution
// open.
bool TituloAprovadoQueBloqueia(TDataSet& t) {
  const std::string situacao = t.FieldByName("SITUACAO_APROVACAO").AsString();
  return (situacao == "A" || situacao == "V") && t.FieldByName("ORIGEM").AsString() != "P";
}

}  // namespace

void TF_Nota_Entrada_Detalhe::b_AdicionaCustoClick(TObject*) {
  if (!b_AdicionaCusto->Enabled()) return;
  // 1. and 2.
  if (RecusaDataSistemaCusto()) return;
  // The order matters: the note is stored, then the totals are read from the stored value. Read
  // the other way round, a note just raised from 1000.00 to 1500.00 with 1000.00 distributed would
  // still show no balance, and the new row would be refused.
  GravaNotaAntesDaDistribuicao();
  ReabreTotalCusto();
  // 3. A note of value 0 with nothing distributed may still get rows.
  if (TotalCusto("A_DISTRIBUIR") == 0 && TotalCusto("VALOR_DISTRIBUIDO") > 0) {
    MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
    return;
  }
  // 4. and 5.
  if (!Q_DistribuicaoCusto.Active()) AbreDistribuicao();
  DialogoCusto()->NovoRegistro(Q_DistribuicaoCusto);
  // Runs after the dialog whether or not a row was stored, so the footer and the title buttons
  // follow the current balance.
  ReabreTotalCusto();
}

// The refusals based on the row's origin come before the test of the button. A double click or the
// Enter shortcut thus explains why such a row is closed, even when the button is disabled.
void TF_Nota_Entrada_Detalhe::b_ModificaCustoClick(TObject*) {
  TQuery& linha = Q_DistribuicaoCusto;
  if (!linha.Active() || linha.IsEmpty()) return;
  // 1.
  Q_validaAlteracaoDistribuicao.Close();
  Q_validaAlteracaoDistribuicao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // The value is passed on as it is, so a null commitment stays null. Reading it with AsFloat
  // would turn it into 0 and search for a commitment with that code.
  Q_validaAlteracaoDistribuicao.ParamByName("CODIGO_EMPENHO").SetValue(linha.FieldByName("CODIGO_EMPENHO").Value());
  Q_validaAlteracaoDistribuicao.Open();
  if (!Q_validaAlteracaoDistribuicao.IsEmpty()) {
    MessageDlg(
        "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item."
        " Por favor, altere a distribuição pelo item !",
        mtInformation, {mbOK});
    return;
  }
  // 2.
  if (linha.FieldByName("ORIGEM").AsString() == "A") {
    MessageDlg(
        "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item."
        "\r\nCaso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!",
        mtInformation, {mbOK});
    return;
  }
  // 3.
  if (!b_ModificaCusto->Enabled()) return;
  // 4.
  const TDireitosDistribuicao direitos = DireitosDistribuicao();
  // Changing a row needs the same right as deleting one; there is no separate flag for it.
  if (!direitos.permiteExcluir) {
    MessageDlg("Usuário não possui permissão para alterar a Distribuição Financeira !", mtInformation, {mbOK});
    return;
  }
  // 5. From the current title to the last; titles of origin "P" never block.
  if (RetornaConfig("APROVACAO_PAGAMENTO").AsInteger() == 1 && !direitos.alteraAprovados && TitulosDaNota().Active() &&
      !TitulosDaNota().IsEmpty()) {
    TQuery& t = TitulosDaNota();
    // The scan moves the cursor of the titles query, so the position is kept and restored before
    // the message or the dialog appears. Without that, the user's current title would change and
    // later checks, such as the one for deletion, would look at another title.
    const TBookmark atual = t.GetBookmark();
    bool bloqueia = false;
    for (; !t.Eof() && !bloqueia; t.Next()) bloqueia = TituloAprovadoQueBloqueia(t);
    t.GotoBookmark(atual);
    if (bloqueia) {
      MessageDlg(
          "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !",
          mtInformation, {mbOK});
      return;
    }
  }
  // 6. to 8. A refused note save is shown, its changes dropped, and the row opens all the same.
  auto altera = [&] {
    DialogoCusto()->vchecaFormShow = false;
    DialogoCusto()->AlteraRegistro(Q_DistribuicaoCusto);
    ReabreTotalCusto();
  };
  try {
    // A note in situation "F" is not saved here even while it is in edit mode; its row goes
    // straight to the dialog.
    if (Editando() && Situacao() != "F") GravaEEdita();
    altera();
  } catch (const Exception& e) {
    Application->MessageBox(e.Message(), "Atenção", MB_OK | MB_ICONWARNING);
    // Cancel drops the refused changes but also leaves edit mode. Edit puts the note back into it,
    // now with the values from before the changes, so the user can go on working on it.
    MainTable->Cancel();
    MainTable->Edit();
    altera();
  }
}

void TF_Nota_Entrada_Detalhe::b_ExcluiCustoClick(TObject*) {
  // Q_DistribuicaoCustoAfterScroll disables the button on rows of origin "A", so testing it here
  // also stops the Ctrl+Del shortcut on them.
  if (!b_ExcluiCusto->Enabled() || !Q_DistribuicaoCusto.Active() || Q_DistribuicaoCusto.IsEmpty()) return;
  // 1.
  const TDireitosDistribuicao direitos = DireitosDistribuicao();
  if (!direitos.permiteExcluir) {
    MessageDlg("Usuário não possui permissão para excluir a Distribuição Financeira !", mtInformation, {mbOK});
    return;
  }
  // 2. Only the current title is looked at here.
  if (RetornaConfig("APROVACAO_PAGAMENTO").AsInteger() == 1 && !direitos.alteraAprovados && TitulosDaNota().Active() &&
      !TitulosDaNota().IsEmpty() && TituloAprovadoQueBloqueia(TitulosDaNota())) {
    MessageDlg("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !",
               mtInformation, {mbOK});
    return;
  }
  // 3. and 4.
  DialogoCusto()->ExcluiRegistro(Q_DistribuicaoCusto);
  ReabreTotalCusto();
}

// Completes a new row before the user sees it: its key from the sequence, the current note, origin
// "M" and a proposed value. The key is set here because the INSERT statement takes it as a
// parameter.
void TF_Nota_Entrada_Detalhe::Q_DistribuicaoCustoAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_NOTA_ENTRADA_CUSTO").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_NOTA_ENTRADA_CUSTO"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  DataSet.FieldByName("ORIGEM").SetAsString("M");
  // The new row is not in the table yet, so the balance read here leaves it out and can serve as
  // its value. With 1000.00 on the note and 750.00 distributed, the row opens with 250.00, and
  // accepting it closes the distribution.
  ReabreTotalCusto();
  DataSet.FieldByName("VALOR").SetAsFloat(TotalCusto("A_DISTRIBUIR"));
}

// Runs on each move between rows, so the delete button and its menu item fit the current one. An
// empty list counts as manual and leaves them enabled; the delete handler tests for emptiness
// itself. For a note in situation "F" the controls stay as they were set elsewhere.
void TF_Nota_Entrada_Detalhe::Q_DistribuicaoCustoAfterScroll(TDataSet& DataSet) {
  if (!MainTable || Situacao() == "F") return;
  ReabreTotalCusto();
  const bool manual = DataSet.IsEmpty() || DataSet.FieldByName("ORIGEM").AsString() != "A";
  b_ExcluiCusto->SetEnabled(manual);
  MenuItem5->SetEnabled(manual);
}

void TF_Nota_Entrada_Detalhe::Q_Total_CustoAfterOpen(TDataSet& DataSet) {
  for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
    if (TField* f = DataSet.FindField(c)) f->DisplayFormat = ",0.00";
  if (!MainTable) return;
  const Variant inicio = RetornaConfig("Data_Sistema_Custo_NE");
  const TField& entrada = MainTable->FieldByName("Data_Entrada");
  // Without both dates, or for a note entered before the cost system's start, the title buttons
  // are left untouched. Such a note gets no distribution, so its balance would stay open and lock
  // the titles for good.
  if (inicio.IsNull() || entrada.IsNull() || inicio.AsFloat() > entrada.AsDateTime()) return;
  const bool livres = v_credito_icms_ativo_permanente == 0;
  // Sets each button together with its menu item, so that the menu does not offer what the button
  // refuses. The grid stays enabled in all three cases, so the titles can still be looked through
  // while locked.
  auto ajusta = [&](bool adiciona, bool modifica, bool exclui) {
    DBGrid2->SetEnabled(true);
    b_add_vencimento->SetEnabled(adiciona);
    Adiciona2->SetEnabled(adiciona);
    b_modifica_vencimento->SetEnabled(modifica);
    Modifica2->SetEnabled(modifica);
    b_exclui_vencimento->SetEnabled(exclui);
    Exclui2->SetEnabled(exclui);
  };
  // Any balance other than 0, a negative one included, locks adding, changing and deleting titles.
  // At 0 all three open if the note is not "F" and vObrigatorioTituloPagar is not 2; otherwise
  // changing alone remains. In both cases v_credito_icms_ativo_permanente must be 0 for anything
  // to open.
  if (TotalCusto("A_DISTRIBUIR") != 0)
    ajusta(false, false, false);
  else if (Situacao() != "F" && vObrigatorioTituloPagar != 2)
    ajusta(livres, livres, livres);
  else
    ajusta(false, livres, false);
}

// Shows the description of the typed table. An empty or unknown code clears the label, which
// matters because SpeedButton3Click quotes the label in its question.
void TF_Nota_Entrada_Detalhe::Edit2Exit(TObject*) {
  const std::string tabela = Trim(Edit2->Text());
  Variant descricao;
  if (!tabela.empty()) descricao = BuscaCampo("NORVA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", tabela);
  Label39->SetCaption(descricao.IsNull() ? std::string() : descricao.AsString());
}

void TF_Nota_Entrada_Detalhe::Edit2KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && SpeedButton2->Enabled()) SpeedButton2->Click();
}

void TF_Nota_Entrada_Detalhe::SpeedButton2Click(TObject*) {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const Variant escolhida = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\"\n"
      "  FROM NORVA_GER.TABELA_RATEIO",
      1, 2, 1, pgWordSearch, "");
  if (escolhida.IsNull()) return;
  Edit2->SetText(escolhida.AsString());
  // Setting the text from code does not count as leaving the field, so the exit handler is called
  // directly to refresh the description.
  Edit2Exit(Edit2);
}

void TF_Nota_Entrada_Detalhe::SpeedButton3Click(TObject*) {
  if (RecusaDataSistemaCusto()) return;
  // The note is saved before the table is tested and the question asked, so it stays stored even
  // if the user answers no.
  GravaNotaAntesDaDistribuicao();
  if (Trim(Edit2->Text()).empty()) return;
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label39->Caption() + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // A text that is not a number fails here, before the package is called.
  const double tabela = StrToFloat(Trim(Edit2->Text()));
  // The package writes the rows in the database and the block commits there, which also makes
  // permanent whatever else the session has pending. These rows bypass the cached updates of
  // Q_DistribuicaoCusto, hence the reload at the end.
  auto bloco = NovaConsulta(
      "BEGIN\n"
      "  norva_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo(p_id_tabela_rateio => :p_id_tabela_rateio,\n"
      "                                                              p_sequencial_nota_entrada => "
      ":p_sequencial_nota_entrada);\n"
      "  commit;\n"
      "END;");
  bloco->ParamByName("p_id_tabela_rateio").SetAsFloat(tabela);
  bloco->ParamByName("p_sequencial_nota_entrada").SetAsFloat(ChaveNota());
  bloco->ExecSQL();
  AbreDistribuicao();
}

void TF_Nota_Entrada_Detalhe::verifica_conta_contabil() {
  verifica_conta_contabil(MainTable ? MainTable->FieldByName("CODIGO_EMPENHO").AsFloat() : 0);
}

// Applies the commitment's account to the note's cost object. With possui_centro_custo 1 and one
// allowed object, that object is filled in and locked. With 1 and three objects, the field opens
// for a choice. With 0, or with no account found, the field is emptied and locked.
void TF_Nota_Entrada_Detalhe::verifica_conta_contabil(double codigo_empenho) {
  TQuery& nota = *MainTable;
  // 1.
  Q_ContaContabil.Close();
  Q_ContaContabil.ParamByName("codigo_empenho").SetAsFloat(codigo_empenho);
  Q_ContaContabil.ParamByName("codigo_empresa").SetAsFloat(nota.FieldByName("CODIGO_EMPRESA").AsFloat());
  Q_ContaContabil.Open();
  // 2.
  if (!Editando()) nota.Edit();
  const int centro = Q_ContaContabil.IsEmpty() ? 0 : Inteiro(Q_ContaContabil.FieldByName("possui_centro_custo"));
  const int objetos = Q_ContaContabil.IsEmpty() ? 0 : Inteiro(Q_ContaContabil.FieldByName("possui_objeto_custo"));
  // 3. One allowed cost object: it is the note's.
  if (centro == 1 && objetos == 1) {
    // Code and description are written together, so the screen shows the matching name without a
    // further lookup.
    nota.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("codigo_objeto_custo").Value());
    nota.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("descricao").Value());
    b_objeto_custo->SetEnabled(false);
    DBEdit24->SetReadOnly(true);
    return;
  }
  // 4.
  if (centro != 0) {
    if (Situacao() != "F") {
      b_objeto_custo->SetEnabled(true);
      DBEdit24->SetReadOnly(false);
    }
    return;
  }
  // 5. The account takes no cost object (an empty field is left alone, so that showing a note
  // does not mark it changed).
  for (const char* campo : {"CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO"})
    if (!nota.FieldByName(campo).IsNull()) nota.FieldByName(campo).Clear();
  b_objeto_custo->SetEnabled(false);
  DBEdit24->SetReadOnly(true);
}

void TF_Nota_Entrada_Detalhe::b_empenhoClick(TObject*) {
  TQuery& nota = *MainTable;
  if (DBEdit23->CanFocus()) DBEdit23->SetFocus();
  const std::string empresa = FormatFloat("0", nota.FieldByName("CODIGO_EMPRESA").AsFloat());
  std::string sql =
      "SELECT /*PRG #1754*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM NORVA_GER.EMPENHO E\n"
      " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n";
  // With the unified chart a commitment is tied to the account whose CONTA is the commitment code
  // as text, so 3101 pairs with account "3101". The list then keeps only commitments whose account
  // has no child accounts and fits the note's company.
  if (plano_contas_unificado == 1)
    sql +=
        "   AND EXISTS (SELECT 1 FROM NORVA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = TO_CHAR(E.CODIGO_EMPENHO)\n"
        "                  AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
        "                  AND " +
        distribuicao::EmpresaOuFilial("CC.CODIGO_EMPRESA", empresa) + ")\n";
  const Variant escolhido = Pesquisa(*F_PesquisaGlobal, sql, {.ResultField = 2});
  if (escolhido.IsNull()) return;
  if (!Editando()) nota.Edit();
  nota.FieldByName("Codigo_Empenho").SetValue(escolhido);
  // The exit handler is called directly so that a chosen code goes through the same steps as a
  // typed one.
  DBEdit23Exit(DBEdit23);
}

void TF_Nota_Entrada_Detalhe::b_objeto_custoClick(TObject*) {
  TQuery& nota = *MainTable;
  if (DBEdit24->CanFocus()) DBEdit24->SetFocus();
  // Refreshes Q_ContaContabil for the note's present commitment, because the restriction below
  // reads its count and account code. Without this call the list could follow the account of an
  // earlier commitment.
  if (plano_contas_unificado == 1) verifica_conta_contabil();
  std::string sql =
      "SELECT /*PRG #1754*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
      "  FROM NORVA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1\n";
  // The list is narrowed only when the account allows more than one object. With three allowed,
  // the user sees those among them that are active; otherwise the list holds every active cost
  // object.
  if (plano_contas_unificado == 1 && Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() &&
      Inteiro(Q_ContaContabil.FieldByName("possui_objeto_custo")) > 1)
    sql +=
        "   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
        "                                  WHERE CO.CODIGO_CONTA_CONTABIL = " +
        FormatFloat("0", Q_ContaContabil.FieldByName("codigo_conta_contabil").AsFloat()) + ")\n";
  const Variant escolhido = Pesquisa(*F_PesquisaGlobal, sql, {.ResultField = 2});
  if (escolhido.IsNull()) return;
  if (!Editando()) nota.Edit();
  nota.FieldByName("Codigo_Objeto_Custo").SetValue(escolhido);
  DBEdit24Exit(DBEdit24);
}

// The row check before a distribution row is stored; each refusal keeps the dialog open.
void TF_Nota_Entrada_Detalhe::Q_DistribuicaoCustoBeforePost(TDataSet& DataSet) {
  TQuery& nota = *MainTable;
  TF_Nota_Entrada_Detalhe_Custo* dialogo = DialogoCusto();
  const bool unificado = dialogo->plano_contas_unificado == 1;
  const double chave = ChaveNota();
  const double empresaNota = nota.FieldByName("CODIGO_EMPRESA").AsFloat();
  const std::string empresa = FormatFloat("0", empresaNota);
  const int referenciada = Q_NotaReferenciada.Active() && !Q_NotaReferenciada.IsEmpty()
                               ? Inteiro(Q_NotaReferenciada.FieldByName("referenciada"))
                               : 0;
  TField& empenho = DataSet.FieldByName("CODIGO_EMPENHO");
  TField& objeto = DataSet.FieldByName("CODIGO_OBJETO_CUSTO");
  // Abort raises the silent exception that cancels the post, so recusa never returns to its
  // caller. The steps below rely on this: after a refusal for an empty query, the next line reads
  // a field of that query.
  auto recusa = [&](const std::string& texto, TMsgDlgType tipo, TWinControl* foco) {
    MessageDlg(texto, tipo, {mbOK});
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
  };
  auto existe = [](const std::string& sql) {
    std::unique_ptr<TQuery> q;
    return !AbreConsulta(q, sql)->IsEmpty();
  };
  // 1.
  if (!empenho.IsNull() && !objeto.IsNull()) {
    // The codes go into the SQL as text without decimals, so 3101 is written as "3101". The pair
    // is tested only when both fields are filled; rows with one of them empty are left to the
    // later steps.
    const std::string codigoEmpenho = FormatFloat("0", empenho.AsFloat()),
                      codigoObjeto = FormatFloat("0", objeto.AsFloat());
    // Without the unified chart, the user must be linked to the cost object, and the object must
    // be registered with the commitment for the note's company. One matching line is enough.
    if (!unificado) {
      if (!existe("SELECT /*PRG #1754*/ 1 FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
                  "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
                  "  JOIN NORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO\n"
                  " WHERE UPPER(FU.USERNAME) = USER AND OCF.CODIGO_OBJETO_CUSTO = " +
                  codigoObjeto + "\n   AND EC.CODIGO_EMPENHO = " + codigoEmpenho +
                  " AND EC.CODIGO_EMPRESA = " + empresa))
        recusa("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!", mtWarning, dialogo->DBEdit1);
    } else if (!existe(
                   "SELECT /*PRG #1754*/ 1 FROM NORVA_GER.OBJETO_CUSTO O\n"
                   "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                   "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
                   " WHERE UPPER(FU.USERNAME) = USER AND O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = " +
                   codigoObjeto +
                   "\n   AND EXISTS (SELECT 1 FROM NORVA_FIS.CONTA_CONTABIL CC\n"
                   "                JOIN NORVA_GER.EMPENHO E ON TO_CHAR(E.CODIGO_EMPENHO) = CC.CONTA\n"
                   "               WHERE CC.CONTA = '" +
                   codigoEmpenho +
                   "'\n"
                   "                 AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
                   "                 AND " +
                   distribuicao::EmpresaOuFilial("CC.CODIGO_EMPRESA", empresa) + "\n" +
                   distribuicao::RestricaoReferenciada(referenciada, "CC.CODIGO_CONTA_CONTABIL", chave, empresaNota) +
                   ")") &&
               Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() &&
               Inteiro(Q_ContaContabil.FieldByName("possui_objeto_custo")) > 1) {
      recusa("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!", mtWarning,
             dialogo->DBEdit1);
    }
  }
  // 2.
  if (!empenho.IsNull() &&
      !existe("SELECT /*PRG #1754*/ 1 FROM NORVA_GER.EMPENHO E\n"
              "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
              " WHERE E.CODIGO_EMPENHO = " +
              FormatFloat("0", empenho.AsFloat()) + " AND G.TIPO IN ('D', 'I')"))
    recusa("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", mtError,
           nullptr);
  // 3.
  const std::string conta = DataSet.FieldByName("CONTA").AsString();
  if (!conta.empty()) {
    // Turns the typed account number into its internal code within the note's company. If several
    // accounts carry the number, the ordering makes the lowest code the one used.
    std::unique_ptr<TQuery> consulta = NovaConsulta(
        "SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL,\n"
        "       NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS\n"
        "  FROM NORVA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :CONTA\n"
        "   AND " +
        distribuicao::EmpresaOuFilial("CC.CODIGO_EMPRESA", empresa) + "\n ORDER BY CC.CODIGO_CONTA_CONTABIL");
    TQuery& q = *consulta;
    q.ParamByName("CONTA").SetAsString(conta);
    q.Open();
    if (q.IsEmpty()) recusa("Conta Contábil inválida !", mtError, dialogo->DBEdit3);
    // Values go to accounts at the last level only; an account with children is refused.
    if (Inteiro(q.FieldByName("POSSUI_FILHOS")) == 1)
      recusa("Conta Contábil não é do último nível !", mtError, dialogo->DBEdit3);
    // This is what links the typed number to the stored row: the code set here, still before the
    // post, is the one the INSERT and UPDATE statements write.
    DataSet.FieldByName("CODIGO_CONTA_CONTABIL").SetValue(q.FieldByName("CODIGO_CONTA_CONTABIL").Value());
  }
  // 4. The unified chart: the row's account decides about its cost object.
  if (!unificado) return;
  // The counts below come from the dialog's own account query, not from this form's, so the call
  // stands before they are read. A null commitment is passed as 0.
  dialogo->verifica_conta_contabil(empenho.AsFloat());
  TQuery& contaRow = dialogo->Q_ContaContabil;
  const bool achou = contaRow.Active() && !contaRow.IsEmpty();
  const int objetos = achou ? Inteiro(contaRow.FieldByName("possui_objeto_custo")) : 0;
  const int centro = achou ? Inteiro(contaRow.FieldByName("possui_centro_custo")) : 0;
  // When the account has a list of objects, the row needs an active one from it. An empty object
  // is refused at once, without running the query.
  if (objetos >= 1 &&
      (objeto.IsNull() || !existe("SELECT /*PRG #1754*/ 1 FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                                  "  JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO\n"
                                  " WHERE O.ATIVO = 1 AND CO.CODIGO_OBJETO_CUSTO = " +
                                  FormatFloat("0", objeto.AsFloat()) + " AND CO.CODIGO_CONTA_CONTABIL = " +
                                  FormatFloat("0", contaRow.FieldByName("codigo_conta_contabil").AsFloat()))))
    recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", mtError, nullptr);
  // An account that was not found also counts as 0 here, so a row with a cost object is refused in
  // that case too.
  if (centro == 0 && !objeto.IsNull())
    recusa("Objeto de Custo não Permitido! A Conta Contábil " + empenho.AsString() +
               " não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !",
           mtError, nullptr);
  // The last test repeats for the stored row what the commitment search demands: active, of the
  // financial type, with a last-level account in the company. It adds the restriction for a
  // referenced note, since a code can be typed without passing through the search.
  if (!empenho.IsNull() &&
      !existe("SELECT /*PRG #1754*/ 1 FROM NORVA_GER.EMPENHO E\n"
              "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = TO_CHAR(E.CODIGO_EMPENHO)\n"
              " WHERE E.CODIGO_EMPENHO = " +
              FormatFloat("0", empenho.AsFloat()) +
              " AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
              "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
              "   AND " +
              distribuicao::EmpresaOuFilial("CC.CODIGO_EMPRESA", empresa) + "\n" +
              distribuicao::RestricaoReferenciada(referenciada, "CC.CODIGO_CONTA_CONTABIL", chave, empresaNota)))
    recusa(
        "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
        "configurá-la no cadastro de Plano de Contas! ",
        mtError, nullptr);
}

// Asks only whether the note has at least one related document; the rows themselves are not read.
bool TF_Nota_Entrada_Detalhe::TemDocumentosRelacionados() {
  std::unique_ptr<TQuery> q = NovaConsulta(
      "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = "
      ":SEQUENCIAL_NOTA_ENTRADA");
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  q->Open();
  return !q->IsEmpty();
}
