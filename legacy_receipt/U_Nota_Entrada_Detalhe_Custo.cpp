/*
 * Edits one row of a note's cost distribution: the commitment, cost object, ledger account and
 * value. The row and the note header belong to the detail form, and this dialog writes straight
 * into them through Linha(). FormShow reads the chart mode and the note's situation, which decide
 * what is enabled, and until it has run once the exit handlers do nothing. After that, leaving a
 * field or choosing from a lookup leads to the same exit handler, which checks the code and fills
 * the dependent fields. With the unified chart, verifica_conta_contabil derives the cost object
 * from the account; otherwise Q_ConsultaConta derives the account from the commitment and cost
 * object.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Custo.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Distribuicao.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

// The ledger account a commitment implies: the commitment's own account; without one, the
// account of its link to the company and cost object; and the account whose number is the
// commitment code.
constexpr const char* kSqlConsultaConta =
    "SELECT /*PRG# 7093*/ CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO\n"
    "  FROM NORVA_GER.EMPENHO E JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = "
    "E.CODIGO_CONTA_CONTABIL\n"
    " WHERE E.CODIGO_EMPENHO = :codigo_empenho\n"
    "UNION\n"
    "SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO\n"
    "  FROM NORVA_GER.EMPENHO E\n"
    "  JOIN NORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL\n"
    " WHERE E.CODIGO_EMPENHO = :codigo_empenho AND E.CODIGO_CONTA_CONTABIL IS NULL\n"
    "   AND EC.CODIGO_EMPRESA = :codigo_empresa AND EC.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo\n"
    "UNION\n"
    "SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO\n"
    "  FROM NORVA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = TO_CHAR(CAST(:codigo_empenho AS NUMERIC))";

// The same accounts, only those the referenced-note restriction of the note allows.
const std::string kSqlConsultaContaReferenciada =
    std::string("SELECT /*PRG# 7093*/ X.* FROM (") + kSqlConsultaConta +
    ") X\n"
    " WHERE (NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:sequencial_nota_entrada) = 1\n"
    "        AND X.CODIGO_CONTA_CONTABIL IN (SELECT NC.CODIGO_CONTA_CONTABIL FROM NORVA_MAT.NOTA_ENTRADA_CUSTO NC\n"
    "              JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.NOTA_ENTRADA_RELACIONADA = "
    "NC.SEQUENCIAL_NOTA_ENTRADA\n"
    "             WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada))\n"
    "    OR (NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:sequencial_nota_entrada) = 2\n"
    "        AND X.CODIGO_CONTA_CONTABIL IN (SELECT GC.CONTA_DESPESA_ESTOQUE FROM NORVA_MAT.ITEM_ENTRADA IE\n"
    "              JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
    "              JOIN NORVA_MAT.GRUPO_CONTA_CONTABIL GC ON GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
    "                                                    AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
    "             WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
    "               AND GC.CODIGO_EMPRESA = :codigo_empresa))";

}  // namespace

// Keeps a plain pointer to the detail form and binds the controls to data sources inside it, so
// that form must outlive this one.
TF_Nota_Entrada_Detalhe_Custo::TF_Nota_Entrada_Detalhe_Custo(TComponent* AOwner, TF_Nota_Entrada_Detalhe* Detalhe)
    : TF_DetailGrid2(AOwner), detalhe_(Detalhe) {
  using F = TF_Nota_Entrada_Detalhe_Custo;
  SetName("F_Nota_Entrada_Detalhe_Custo");
  SetCaption("Detalhes Distribuição Financeira");
  SetBounds(0, 0, 620, 330);
  Declara(Q_ConsultaConta, {.Sql = kSqlConsultaConta});
  // In the handlers below this query is a holder of SQL text: DBEdit2Exit copies its statement
  // into Q_ConsultaConta and opens that one.
  Declara(Q_ConsultaContaReferenciada, {.Sql = kSqlConsultaContaReferenciada});
  Declara(Q_ContaContabil, {.Sql = distribuicao::kSqlContaContabil});
  TDataSource* ds = &detalhe_->DS_DistribuicaoCusto;
  TDataSource* total = &detalhe_->DS_Total_Custo;
  // One key handler serves the three code fields and tells them apart by Sender.
  const TKeyEvent f3 = Bind(this, &F::CampoKeyDown);
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Bounds = {8, 48, 596, 170}, .Caption = "Destino"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = GroupBox1, .Bounds = {8, 18, 100, 16}, .Caption = "Empenho"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Parent = GroupBox1,
                          .Bounds = {8, 34, 90, 22},
                          .DataSource = ds,
                          .DataField = "CODIGO_EMPENHO",
                          .OnEnter = Bind(this, &F::DBEdit2Enter),
                          .OnExit = Bind(this, &F::DBEdit2Exit),
                          .OnKeyDown = f3});
  b_empenho = Add<TSpeedButton>(
      this, "b_empenho",
      {.Parent = GroupBox1, .Bounds = {100, 34, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_empenhoClick)});
  DBText2 = Add<TDBText>(
      this, "DBText2",
      {.Parent = GroupBox1, .Bounds = {128, 38, 460, 16}, .DataSource = ds, .DataField = "DESCRICAO_EMPENHO"});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = GroupBox1, .Bounds = {8, 60, 100, 16}, .Caption = "Objeto Custo"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Parent = GroupBox1,
                          .Bounds = {8, 76, 90, 22},
                          .DataSource = ds,
                          .DataField = "CODIGO_OBJETO_CUSTO",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = f3});
  b_ObjetoCusto = Add<TSpeedButton>(this, "b_ObjetoCusto",
                                    {.Parent = GroupBox1,
                                     .Bounds = {100, 76, 22, 22},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::b_ObjetoCustoClick)});
  DBText1 = Add<TDBText>(
      this, "DBText1",
      {.Parent = GroupBox1, .Bounds = {128, 80, 460, 16}, .DataSource = ds, .DataField = "DESCRICAO_OBJETO_CUSTO"});
  // The ledger account has its own panel so that FormShow can hide label, field, button and
  // description in one step under the unified chart.
  Panel1 = Add<TPanel>(this, "Panel1", {.Parent = GroupBox1, .Bounds = {4, 102, 588, 60}});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {4, 4, 100, 16}, .Caption = "Conta Contábil"});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3",
                         {.Parent = Panel1,
                          .Bounds = {4, 20, 120, 22},
                          .DataSource = ds,
                          .DataField = "CONTA",
                          .OnExit = Bind(this, &F::DBEdit3Exit),
                          .OnKeyDown = f3});
  b_ContaContabil = Add<TSpeedButton>(this, "b_ContaContabil",
                                      {.Parent = Panel1,
                                       .Bounds = {126, 20, 22, 22},
                                       .Caption = "...",
                                       .OnClick = Bind(this, &F::b_ContaContabilClick)});
  DBText3 = Add<TDBText>(
      this, "DBText3",
      {.Parent = Panel1, .Bounds = {154, 24, 420, 16}, .DataSource = ds, .DataField = "DESCRICAO_CONTA_CONTABIL"});
  Panel2 = Add<TPanel>(this, "Panel2", {.Bounds = {8, 224, 596, 56}});
  Label4 = Add<TLabel>(this, "Label4", {.Parent = Panel2, .Bounds = {8, 4, 60, 16}, .Caption = "Valor"});
  DBEdit4 = Add<TDBEdit>(this, "DBEdit4",
                         {.Parent = Panel2, .Bounds = {8, 20, 110, 22}, .DataSource = ds, .DataField = "VALOR"});
  Label5 = Add<TLabel>(this, "Label5", {.Parent = Panel2, .Bounds = {160, 24, 100, 16}, .Caption = "Distribuído R$ "});
  DBText4 = Add<TDBText>(
      this, "DBText4",
      {.Parent = Panel2, .Bounds = {262, 24, 100, 16}, .DataSource = total, .DataField = "VALOR_DISTRIBUIDO"});
  Label6 = Add<TLabel>(this, "Label6", {.Parent = Panel2, .Bounds = {380, 24, 100, 16}, .Caption = "A Distribuir R$ "});
  DBText5 =
      Add<TDBText>(this, "DBText5",
                   {.Parent = Panel2, .Bounds = {482, 24, 100, 16}, .DataSource = total, .DataField = "A_DISTRIBUIR"});
  FirstTabField = DBEdit4;
}

// Returns the detail form's live query, not a copy, so every SetValue made through it changes the
// row being edited there.
TQuery& TF_Nota_Entrada_Detalhe_Custo::Linha() const { return detalhe_->Q_DistribuicaoCusto; }

double TF_Nota_Entrada_Detalhe_Custo::Empresa() const {
  return detalhe_->MainTable->FieldByName("CODIGO_EMPRESA").AsFloat();
}

// Reduces the situation to its first character. An empty field gives an empty string, which
// matches none of C, F or R and so counts as editable.
std::string TF_Nota_Entrada_Detalhe_Custo::Situacao() const {
  return detalhe_->MainTable->FieldByName("SITUACAO").AsString().substr(0, 1);
}

// Gives 0 when the reference query is closed or has no row, so callers need no check of their own
// before building SQL.
int TF_Nota_Entrada_Detalhe_Custo::Referenciada() const {
  TQuery& r = detalhe_->Q_NotaReferenciada;
  return r.Active() && !r.IsEmpty() ? Inteiro(r.FieldByName("referenciada")) : 0;
}

// The order matters: the statement and the commitment are captured first, the base class then does
// its own showing, and the chart mode is read before anything that depends on it. The lock for
// situation F comes last, so no earlier step can undo it.
void TF_Nota_Entrada_Detalhe_Custo::FormShow(TObject* Sender) {
  TQuery& linha = Linha();
  const std::string situacao = Situacao();
  const bool somenteLeitura = situacao == "C" || situacao == "F" || situacao == "R";
  // 1.
  FirstTabField = DBEdit4;
  // Both start from the stored commitment. DBEdit2Enter later renews old_conta and DBEdit2Exit
  // renews new_conta.
  new_conta = old_conta = linha.FieldByName("CODIGO_EMPENHO").AsFloat();
  // Keeps the text the query holds at this point, because DBEdit2Exit may replace it with the
  // referenced-note statement and needs this one to switch back.
  v_ConsultaConta = Q_ConsultaConta.SQL.Text();
  // 2.
  if (!somenteLeitura) {
    HabilitaControles(Panel2, true);
    HabilitaControles(GroupBox1, true);
  }
  // 3.
  if (!vchecaFormShow) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    // Set after the focus move, so an exit handler triggered by that move still returns at once.
    // Nothing in these handlers resets it, so later showings leave the focus alone.
    vchecaFormShow = true;
  }
  // 4.
  TF_DetailGrid2::FormShow(Sender);
  // 5.
  plano_contas_unificado = RetornaConfig("PLANO_CONTAS_UNIFICADO").AsInteger();
  // An existing row needs its cost object field locked or opened to suit its account before the
  // user touches it. A row being inserted waits for DBEdit2Exit, when a commitment has been
  // entered.
  if (linha.State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  // 6.
  Label2->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  // With the unified chart the commitment field already stands for the ledger account, so the
  // separate account panel would ask for the same thing twice.
  Panel1->SetVisible(plano_contas_unificado != 1);
  // 7.
  const bool aberta = situacao != "F";
  if (!aberta) {
    HabilitaControles(Panel2, false);
    HabilitaControles(GroupBox1, false);
  }
  B_Novo->SetEnabled(aberta);
  B_Grava->SetEnabled(aberta);
}

// Reloads the account behind a commitment and sets the cost object by two values. With
// possui_centro_custo = 1 and possui_objeto_custo = 1 the single object is filled in and locked;
// with 1 and 3 the user chooses; with a centre of 0 the object is cleared and locked.
// Q_ContaContabil stays open afterwards because SqlObjetos reads it.
void TF_Nota_Entrada_Detalhe_Custo::verifica_conta_contabil(double codigo_empenho) {
  TQuery& linha = Linha();
  // 1.
  Q_ContaContabil.Close();
  // Parameters are set while the query is closed; the new values take effect when it is opened
  // again.
  Q_ContaContabil.ParamByName("codigo_empenho").SetAsFloat(codigo_empenho);
  Q_ContaContabil.ParamByName("codigo_empresa").SetAsFloat(Empresa());
  Q_ContaContabil.Open();
  // 2. A closed, cancelled or denied note only reloads the account.
  const std::string situacao = Situacao();
  if (situacao == "C" || situacao == "F" || situacao == "R") return;
  // A commitment without an account gives 0 for both values and so ends in the last branch, with
  // the cost object locked.
  const bool achou = !Q_ContaContabil.IsEmpty();
  const int centro = achou ? Inteiro(Q_ContaContabil.FieldByName("possui_centro_custo")) : 0;
  const int objetos = achou ? Inteiro(Q_ContaContabil.FieldByName("possui_objeto_custo")) : 0;
  // 3. Only a new row or a changed commitment takes the account's cost object.
  const bool muda = linha.State() == dsInsert || (linha.State() == dsEdit && Alterou());
  if (muda && achou) linha.FieldByName("CONTA").SetValue(Q_ContaContabil.FieldByName("conta").Value());
  // 4.
  if (centro == 1 && objetos == 1) {
    // A stored row whose commitment did not change keeps its cost object; just the lock is
    // applied.
    if (muda) {
      linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("codigo_objeto_custo").Value());
      linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("descricao").Value());
    }
    b_ObjetoCusto->SetEnabled(false);
    // The field is made read-only rather than disabled on purpose of the flow: DBEdit2Exit and
    // DBEdit1Exit both stop when DBEdit1 is disabled, and would then skip their checks.
    DBEdit1->SetReadOnly(true);
    return;
  }
  // 5.
  if (centro != 0) {
    // Reached with a cost centre but not exactly one object, for example 1 and 3. It must also
    // undo the lock that a previous account may have left.
    b_ObjetoCusto->SetEnabled(true);
    DBEdit1->SetReadOnly(false);
    return;
  }
  // 6.
  if (muda) {
    // Without a cost centre an object left from the former commitment would no longer belong to
    // the row, so code and description go together.
    linha.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
  }
  // Disabling the button also blocks F3, because CampoKeyDown tests the same property.
  b_ObjetoCusto->SetEnabled(false);
  DBEdit1->SetReadOnly(true);
}

// Remembers the commitment as it was on entry, so that an edit can be told from merely passing
// through the field.
void TF_Nota_Entrada_Detalhe_Custo::DBEdit2Enter(TObject*) {
  old_conta = Linha().FieldByName("CODIGO_EMPENHO").AsFloat();
}

// Serves both the lookup and the check in DBEdit2Exit. Two things must hold in both variants: the
// text ends inside the WHERE clause, since the check appends an AND, and the description is the
// first column, since it is read as Fields(0).
std::string TF_Nota_Entrada_Detalhe_Custo::SqlEmpenhos() const {
  // The company goes into the SQL as text, so the format drops any decimals: 12 becomes "12".
  const std::string empresa = FormatFloat("0", Empresa());
  // Under the unified chart a commitment is matched to its account by number: commitment 1234
  // needs an account whose CONTA is '1234'. That account must have no children, so totals-level
  // accounts cannot be chosen.
  if (plano_contas_unificado == 1)
    return "SELECT /*PRG# 7093*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"\n"
           "  FROM NORVA_GER.EMPENHO E\n"
           "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
           "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = TO_CHAR(E.CODIGO_EMPENHO)\n"
           " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')\n"
           "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
           "   AND " +
           distribuicao::EmpresaOuFilial("CC.CODIGO_EMPRESA", empresa) + "\n" +
           distribuicao::RestricaoReferenciada(Referenciada(), "CC.CODIGO_CONTA_CONTABIL",
                                               detalhe_->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(),
                                               Empresa());
  // Without the unified chart the list depends on the database user, through the cost objects
  // linked to that employee. DISTINCT is needed because a commitment linked to three of the user's
  // objects would otherwise appear three times.
  return "SELECT /*PRG# 7093*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
         "  FROM NORVA_GER.EMPENHO E\n"
         "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
         "  JOIN NORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"
         "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO\n"
         "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
         " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')\n"
         "   AND UPPER(FU.USERNAME) = USER AND EC.CODIGO_EMPRESA = " +
         empresa + "\n";
}

// With Verificacao the active filter is dropped and ATIVO is returned instead, so DBEdit1Exit can
// tell an inactive object from one that is unknown or not permitted. As in SqlEmpenhos, the text
// must stay open for an appended AND and keep the description first.
std::string TF_Nota_Entrada_Detalhe_Custo::SqlObjetos(bool Verificacao) const {
  TQuery& linha = Linha();
  std::string sql =
      std::string("SELECT /*PRG# 7093*/ DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"") +
      (Verificacao ? ", O.ATIVO\n" : "\n") +
      "  FROM NORVA_GER.OBJETO_CUSTO O\n"
      "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
      "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
      " WHERE UPPER(FU.USERNAME) = USER\n" +
      (Verificacao ? "" : "   AND O.ATIVO = 1\n");
  // Here the objects are limited to those linked to the row's commitment in the note's company, so
  // the commitment has to be in the row before this text is built.
  if (plano_contas_unificado != 1)
    return sql +
           "   AND EXISTS (SELECT 1 FROM NORVA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = "
           "O.CODIGO_OBJETO_CUSTO\n"
           "                  AND EC.CODIGO_EMPENHO = " +
           FormatFloat("0", linha.FieldByName("CODIGO_EMPENHO").AsFloat()) +
           " AND EC.CODIGO_EMPRESA = " + FormatFloat("0", Empresa()) + ")\n";
  // Relies on the account last loaded by verifica_conta_contabil, which is why callers run that
  // first under the unified chart. With more than one linked object the list is cut to those; with
  // a count of 1 or 0 no such condition is added.
  if (Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() &&
      Inteiro(Q_ContaContabil.FieldByName("possui_objeto_custo")) > 1)
    sql +=
        "   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
        "                                  WHERE CO.CODIGO_CONTA_CONTABIL = " +
        FormatFloat("0", Q_ContaContabil.FieldByName("codigo_conta_contabil").AsFloat()) + ")\n";
  return sql;
}

// Ends in ORDER BY, so unlike the other two lists it cannot take an appended condition;
// DBEdit3Exit therefore has a query of its own.
std::string TF_Nota_Entrada_Detalhe_Custo::SqlContas() const {
  return "SELECT /*PRG# 7093*/ CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO \"Descrição\"\n"
         "  FROM NORVA_FIS.CONTA_CONTABIL CC\n"
         " WHERE CC.ATIVA = 1 AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
         "   AND " +
         distribuicao::EmpresaOuFilial("CC.CODIGO_EMPRESA", FormatFloat("0", Empresa())) + "\n" +
         distribuicao::RestricaoReferenciada(Referenciada(), "CC.CODIGO_CONTA_CONTABIL",
                                             detalhe_->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(),
                                             Empresa(), true) +
         " ORDER BY CC.CLASSIFICACAO";
}

// First derives what depends on the commitment, then checks that the user may use it. Leaving the
// field and choosing from the lookup both come through here.
void TF_Nota_Entrada_Detalhe_Custo::DBEdit2Exit(TObject*) {
  if (!vchecaFormShow) return;
  TQuery& linha = Linha();
  // 1.
  new_conta = linha.FieldByName("CODIGO_EMPENHO").AsFloat();
  // 2.
  if (DBEdit2->Text().empty() || !DBEdit1->Enabled()) return;
  // 3.
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  } else {
    // The restricted statement is used when the related documents tab is visible and has
    // documents; otherwise the text kept by FormShow goes back in.
    const bool referencias = detalhe_->tsDocumentosRelacionados->TabVisible() && detalhe_->TemDocumentosRelacionados();
    Q_ConsultaConta.Close();
    // The text is replaced before any parameter is set, because the parameter list follows from
    // the statement.
    Q_ConsultaConta.SQL.SetText(referencias ? Q_ConsultaContaReferenciada.SQL.Text() : v_ConsultaConta);
    Q_ConsultaConta.ParamByName("codigo_empenho").SetAsFloat(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
    Q_ConsultaConta.ParamByName("codigo_empresa").SetAsFloat(Empresa());
    Q_ConsultaConta.ParamByName("codigo_objeto_custo").SetAsFloat(linha.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat());
    // This parameter exists just in the restricted statement, and asking for an unknown name
    // raises an error.
    if (referencias)
      Q_ConsultaConta.ParamByName("sequencial_nota_entrada")
          .SetAsFloat(detalhe_->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    Q_ConsultaConta.Open();
    // The first account found is taken. When there is none, CONTA keeps what it had and the user
    // can fill it in by hand.
    if (!Q_ConsultaConta.IsEmpty()) {
      linha.FieldByName("CONTA").SetValue(Q_ConsultaConta.FieldByName("conta").Value());
      // Setting a field in code fires no exit event, so the handler is called directly to check
      // the account and fill its code and description.
      DBEdit3Exit(DBEdit3);
    }
  }
  // 4.
  std::unique_ptr<TQuery> q = NovaConsulta(SqlEmpenhos() + "   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO");
  q->ParamByName("CODIGO_EMPENHO").SetAsFloat(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  q->Open();
  // One message has to name several causes, since an empty result does not show which condition of
  // the list failed.
  if (q->IsEmpty())
    Recusa(plano_contas_unificado == 1
               ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                 "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
               : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo "
                 "ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
           {.Tipo = mtWarning, .Foco = DBEdit2});
  linha.FieldByName("DESCRICAO_EMPENHO").SetValue(q->Fields(0).Value());
}

// Checks the cost object against the user's list and then looks up the account again, because that
// account can depend on the object.
void TF_Nota_Entrada_Detalhe_Custo::DBEdit1Exit(TObject*) {
  if (!vchecaFormShow || DBEdit1->Text().empty() || !DBEdit1->Enabled()) return;
  TQuery& linha = Linha();
  // 1.
  if (plano_contas_unificado == 1) verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  // 2. and 3. Inactive objects pass the user's list and are named for what they are.
  std::unique_ptr<TQuery> q = NovaConsulta(SqlObjetos(true) + "   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO");
  q->ParamByName("CODIGO_OBJETO_CUSTO").SetAsFloat(linha.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat());
  q->Open();
  // The empty case has to come before ATIVO is read, as there is no row to read it from.
  if (q->IsEmpty())
    Recusa("Objeto Custo não cadastrado ou não permitido para o usuário!", {.Tipo = mtWarning, .Foco = DBEdit1});
  if (Inteiro(q->FieldByName("ATIVO")) == 0)
    Recusa("Objeto de Custo não esta Ativo!!", {.Tipo = mtWarning, .Foco = DBEdit1});
  // 4.
  linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(q->Fields(0).Value());
  // 5.
  if (plano_contas_unificado == 1) return;
  // A commitment without its own account takes one from its link to company and object: object 10
  // may lead to one account and object 20 to another. The query keeps whichever statement
  // DBEdit2Exit last loaded.
  Q_ConsultaConta.Close();
  Q_ConsultaConta.ParamByName("codigo_empenho").SetAsFloat(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  Q_ConsultaConta.ParamByName("codigo_empresa").SetAsFloat(Empresa());
  Q_ConsultaConta.ParamByName("codigo_objeto_custo").SetAsFloat(linha.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat());
  // A text that differs from the kept one is the restricted statement, which needs the note number
  // as well.
  if (Q_ConsultaConta.SQL.Text() != v_ConsultaConta)
    Q_ConsultaConta.ParamByName("sequencial_nota_entrada")
        .SetAsFloat(detalhe_->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  Q_ConsultaConta.Open();
  if (!Q_ConsultaConta.IsEmpty()) {
    linha.FieldByName("CONTA").SetValue(Q_ConsultaConta.FieldByName("conta").Value());
    DBEdit3Exit(DBEdit3);
  }
}

// Turns the account number into the stored account code and description. It accepts an active
// account without children that passes the company filter, and also runs when another handler has
// just set CONTA.
void TF_Nota_Entrada_Detalhe_Custo::DBEdit3Exit(TObject*) {
  TQuery& linha = Linha();
  // Tests the field rather than the edit's text, since callers write the field directly before
  // calling.
  if (!vchecaFormShow || linha.FieldByName("CONTA").AsString().empty()) return;
  std::unique_ptr<TQuery> q = NovaConsulta(
      "SELECT /*PRG# 7093*/ CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO FROM NORVA_FIS.CONTA_CONTABIL CC\n"
      " WHERE CC.CONTA = :CONTA AND CC.ATIVA = 1\n"
      "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
      "   AND " +
      distribuicao::EmpresaOuFilial("CC.CODIGO_EMPRESA", FormatFloat("0", Empresa())));
  q->ParamByName("CONTA").SetAsString(linha.FieldByName("CONTA").AsString());
  q->Open();
  // Refusing before the two writes below means a rejected number does not overwrite the account
  // code and description already in the row.
  if (q->IsEmpty()) Recusa("Conta contábil não cadastrada ou inativa!", {.Tipo = mtWarning, .Foco = DBEdit3});
  linha.FieldByName("CODIGO_CONTA_CONTABIL").SetValue(q->FieldByName("CODIGO_CONTA_CONTABIL").Value());
  linha.FieldByName("DESCRICAO_CONTA_CONTABIL").SetValue(q->FieldByName("DESCRICAO").Value());
}

void TF_Nota_Entrada_Detalhe_Custo::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  if (Sender == DBEdit2 && b_empenho->Enabled()) b_empenho->Click();
  if (Sender == DBEdit1 && b_ObjetoCusto->Enabled()) b_ObjetoCusto->Click();
  if (Sender == DBEdit3 && b_ContaContabil->Enabled()) b_ContaContabil->Click();
}

namespace {

// Writes the chosen value into the row (in edit) and runs the field's exit check.
template <class Exit>
void Escolhe(TQuery& linha, const char* campo, const Variant& valor, Exit exit) {
  // A null value means nothing was chosen: the row is not put into edit and no check runs.
  if (valor.IsNull()) return;
  // Writing a field raises an error unless the dataset is in edit or insert, and a row already
  // being inserted must not be switched.
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName(campo).SetValue(valor);
  exit();
}

}  // namespace

// A speed button takes no focus when clicked, so focus is moved by hand. Any exit handler of the
// field being left then runs before the list is built from the row.
void TF_Nota_Entrada_Detalhe_Custo::b_empenhoClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  Escolhe(Linha(), "CODIGO_EMPENHO", F_PesquisaGlobal2->Open(SqlEmpenhos(), 2, 1, 1, pgWordSearch),
          [&] { DBEdit2Exit(DBEdit2); });
}

void TF_Nota_Entrada_Detalhe_Custo::b_ObjetoCustoClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // Reloads the account first, because SqlObjetos narrows the list by what Q_ContaContabil holds
  // and the commitment may have changed since.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Linha().FieldByName("CODIGO_EMPENHO").AsFloat());
  // Called without Verificacao, so just active objects are offered; DBEdit1Exit still checks the
  // choice and derives the account.
  Escolhe(Linha(), "CODIGO_OBJETO_CUSTO", F_PesquisaGlobal2->Open(SqlObjetos(), 2, 1, 1, pgWordSearch),
          [&] { DBEdit1Exit(DBEdit1); });
}

// The chosen number goes through DBEdit3Exit like a typed one, which is what fills the account
// code, as the list itself returns no such column.
void TF_Nota_Entrada_Detalhe_Custo::b_ContaContabilClick(TObject*) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  Escolhe(Linha(), "CONTA", F_PesquisaGlobal2->Open(SqlContas(), 1, 3, 1, pgWordSearch), [&] { DBEdit3Exit(DBEdit3); });
}
