/*
 * Edits one row of a note's financial distribution: a commitment, a cost object, an account and an
 * amount. The controls are bound to the caller's data source, so each choice lands directly in the
 * current row. A search button writes the chosen code and then runs the field's exit handler, so
 * picked and typed codes pass the same lookup and fill the same description. The setting
 * plano_contas_unificado splits the flow: at 1 the commitment code doubles as the account number
 * and decides whether a cost object applies; otherwise the account is looked up from the
 * commitment, company and cost object.
 */
#include "sister_receipt/U_NotasEntradaDetalheCusto.h"

#include "sister_receipt/U_NotasEntrada.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"

namespace {

// Accepts accounts of the company itself or of the company that owns the branch with the same
// code. The text names the alias C, so a statement using it must call CONTA_CONTABIL by that
// alias.
constexpr const char* kContaDaEmpresa =
    "(C.CODIGO_EMPRESA = %E OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n"
    "                                               WHERE F.CODIGO_FILIAL = %E))";

// The company condition with the company's code in place of %E (a number read from the row).
std::string ContaDaEmpresa(const Variant& empresa) {
  // A null company becomes 0, which keeps the SQL well formed. For company 12 both placeholders
  // turn into 12 and the third search ends the loop; it can restart from the beginning each time
  // because the inserted digits never contain %E.
  std::string texto = kContaDaEmpresa;
  const std::string codigo = FormatFloat("0", empresa.IsNull() ? 0.0 : empresa.AsFloat());
  for (std::size_t p; (p = texto.find("%E")) != std::string::npos;) texto.replace(p, 2, codigo);
  return texto;
}

}  // namespace

// Distribuicao supplies the row that the bound controls edit, while the code below reaches the row
// through MainTable; both have to lead to the same dataset, or the handlers would change a row the
// user does not see.
TF_NotasEntradaDetalheCusto::TF_NotasEntradaDetalheCusto(TComponent* AOwner, TDataSource* Distribuicao)
    : TF_DetailGrid2(AOwner) {
  using F = TF_NotasEntradaDetalheCusto;
  SetName("F_NotasEntradaDetalheCusto");
  SetCaption("Detalhes Distribuição Financeira");
  SetBounds(0, 0, 640, 300);

  // Finds the account whose number is the commitment code written as text, within the note's
  // company. CODIGO_OBJETO_CUSTO is filled only when exactly one cost object is linked; with two
  // or more it is null, while DESCRICAO still describes the highest linked code. So the
  // description may be used only together with a count of 1.
  Declara(
      Q_ContaContabil,
      {.Sql = "SELECT /*PRG# 8781*/ E.CODIGO_EMPENHO, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
              "       (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
              "         WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
              "       CASE WHEN (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
              "                   WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1\n"
              "            THEN (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
              "                   WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,\n"
              "       C.CODIGO_CONTA_CONTABIL, C.CONTA, OC.DESCRICAO\n"
              "  FROM NORVA_FIS.CONTA_CONTABIL C\n"
              "  JOIN NORVA_GER.EMPENHO E ON C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30))\n"
              "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO =\n"
              "       (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
              "         WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)\n"
              " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
              "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
              "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n"
              "                                 WHERE F.CODIGO_FILIAL = :CODIGO_EMPRESA))"});
  // The account of a destination: the commitment's own, else the company's link for the
  // commitment and cost object, else an account numbered as the commitment; in that order.
  Declara(Q_ConsultaConta,
          {.Sql = "SELECT CONTA, CODIGO_CONTA_CONTABIL, DESCRICAO FROM (\n"
                  "  SELECT /*PRG# 8781*/ 1 FONTE, C.CONTA, C.CODIGO_CONTA_CONTABIL, C.DESCRICAO\n"
                  "    FROM NORVA_GER.EMPENHO E JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = "
                  "E.CODIGO_CONTA_CONTABIL\n"
                  "   WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.CODIGO_CONTA_CONTABIL IS NOT NULL\n"
                  "  UNION ALL\n"
                  "  SELECT 2, C.CONTA, C.CODIGO_CONTA_CONTABIL, C.DESCRICAO\n"
                  "    FROM NORVA_GER.EMPENHO_CONTA EC JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = "
                  "EC.CODIGO_CONTA_CONTABIL\n"
                  "   WHERE EC.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
                  "     AND EC.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\n"
                  "     AND NOT EXISTS (SELECT 1 FROM NORVA_GER.EMPENHO E2 WHERE E2.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
                  "                                                        AND E2.CODIGO_CONTA_CONTABIL IS NOT NULL)\n"
                  "  UNION ALL\n"
                  "  SELECT DISTINCT 3, C.CONTA, C.CODIGO_CONTA_CONTABIL, C.DESCRICAO\n"
                  "    FROM NORVA_FIS.CONTA_CONTABIL C WHERE C.CONTA = CAST(:CODIGO_EMPENHO AS VARCHAR(30))) X\n"
                  " ORDER BY FONTE, CODIGO_CONTA_CONTABIL"});

  TDataSource* DS = Distribuicao;
  TGroupBox* destino = Add<TGroupBox>(this, "GroupBox1", {.Align = alTop, .Height = 170, .Caption = "Destino"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = destino, .Bounds = {8, 18, 120, 16}, .Caption = "Empenho"});
  // Leaving this field starts the account lookup as well as the description, so it has to run
  // before the cost object is judged in unified mode.
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Parent = destino,
                          .Bounds = {8, 34, 80, 23},
                          .DataSource = DS,
                          .DataField = "CODIGO_EMPENHO",
                          .OnExit = Bind(this, &F::DBEdit2Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit2KeyDown)});
  b_empenho = Add<TSpeedButton>(
      this, "b_empenho",
      {.Parent = destino, .Bounds = {90, 34, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::b_empenhoClick)});
  DBText2 = Add<TDBText>(
      this, "DBText2",
      {.Parent = destino, .Bounds = {118, 38, 480, 17}, .DataSource = DS, .DataField = "DESCRICAO_EMPENHO"});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = destino, .Bounds = {8, 62, 120, 16}, .Caption = "Objeto Custo"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Parent = destino,
                          .Bounds = {8, 78, 80, 23},
                          .DataSource = DS,
                          .DataField = "CODIGO_OBJETO_CUSTO",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  b_ObjetoCusto = Add<TSpeedButton>(
      this, "b_ObjetoCusto",
      {.Parent = destino, .Bounds = {90, 78, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::b_ObjetoCustoClick)});
  DBText1 = Add<TDBText>(
      this, "DBText1",
      {.Parent = destino, .Bounds = {118, 82, 480, 17}, .DataSource = DS, .DataField = "DESCRICAO_OBJETO_CUSTO"});
  // The account controls sit on their own panel so that FormShow can hide them together in unified
  // mode, where the account follows from the commitment.
  pnlConta = Add<TPanel>(this, "pnlConta", {.Parent = destino, .Bounds = {4, 104, 620, 56}});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = pnlConta, .Bounds = {4, 4, 120, 16}, .Caption = "Conta Contábil"});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3",
                         {.Parent = pnlConta,
                          .Bounds = {4, 20, 110, 23},
                          .DataSource = DS,
                          .DataField = "CONTA",
                          .OnExit = Bind(this, &F::DBEdit3Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit3KeyDown)});
  b_ContaContabil = Add<TSpeedButton>(this, "b_ContaContabil",
                                      {.Parent = pnlConta,
                                       .Bounds = {116, 20, 23, 23},
                                       .Caption = "...",
                                       .OnClick = Bind(this, &F::b_ContaContabilClick)});
  DBText3 = Add<TDBText>(
      this, "DBText3",
      {.Parent = pnlConta, .Bounds = {144, 24, 460, 17}, .DataSource = DS, .DataField = "DESCRICAO_CONTA_CONTABIL"});
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {8, 178, 60, 16}, .Caption = "Valor"});
  // The amount has no exit handler, so this form makes no check of it when the user leaves the
  // field.
  DBEdit4 = Add<TDBEdit>(this, "DBEdit4", {.Bounds = {8, 194, 120, 23}, .DataSource = DS, .DataField = "VALOR"});
  FirstTabField = DBEdit4;
}

// Needs MainTable to be assigned: the pointer is dereferenced without a test, and almost every
// handler goes through here.
TQuery& TF_NotasEntradaDetalheCusto::Custo() const { return *MainTable; }

// The company comes from the note in the list form, not from the distribution row. Without that
// form the result is null, which the SQL builders turn into 0 and the parameters pass on as null,
// matching no company.
Variant TF_NotasEntradaDetalheCusto::Empresa() const {
  return F_NotasEntrada ? F_NotasEntrada->Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").Value() : Variant::Null();
}

void TF_NotasEntradaDetalheCusto::FormShow(TObject* Sender) {
  FirstTabField = DBEdit4;
  // Focus moves before the flag is set. The exit handlers return at once while vchecaFormShow is
  // false, so this first focus change triggers no lookups or messages.
  if (!vchecaFormShow) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    vchecaFormShow = true;
  }
  TF_DetailGrid2::FormShow(Sender);
  plano_contas_unificado = static_cast<int>(RetornaConfig("plano_contas_unificado").AsInteger());
  // An existing row needs its cost object field enabled or locked to suit the stored commitment. A
  // row being inserted gets this later, when the commitment field is left.
  if (MainTable && MainTable->State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(Num(Custo(), "CODIGO_EMPENHO"));
  // The same field carries either meaning, so the label follows the setting; the bound column
  // stays CODIGO_EMPENHO in both modes.
  Label2->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  pnlConta->SetVisible(plano_contas_unificado != 1);
}

// Applies the unified-mode rules to the row and leaves Q_ContaContabil open on this commitment,
// because SqlObjetos reads its link count afterwards. It puts the row in edit state if needed and
// may replace or clear the cost object, so calling it is more than a check.
void TF_NotasEntradaDetalheCusto::verifica_conta_contabil(double codigo_empenho) {
  TQuery& custo = Custo();
  Q_ContaContabil.Close();
  Q_ContaContabil.ParamByName("CODIGO_EMPENHO").SetAsFloat(codigo_empenho);
  Q_ContaContabil.ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_ContaContabil.Open();
  if (!Editando(custo)) custo.Edit();
  // The number is written even when the query found no account. Commitment 4521 gives the text
  // "4521", without decimals or separators, the same form the query compares with CONTA.
  custo.FieldByName("CONTA").SetAsString(FormatFloat("0", codigo_empenho));
  // No matching account counts as no cost centre and no linked objects, which leads to the last
  // branch below: object cleared and field locked.
  const double centro = Q_ContaContabil.IsEmpty() ? 0 : Num(Q_ContaContabil, "POSSUI_CENTRO_CUSTO");
  const double objetos = Q_ContaContabil.IsEmpty() ? 0 : Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO");
  // Field and button change together, since the F3 handler tests the button and not the field.
  const auto habilita = [this](bool sim) {
    DBEdit1->SetEnabled(sim);
    DBEdit1->SetColor(sim ? clWindow : clMenu);
    b_ObjetoCusto->SetEnabled(sim);
  };
  // With centre 1 and one linked object there is nothing to choose, so it is filled in and locked.
  // With centre 1 and three objects the field opens and keeps its present value. With centre 0 the
  // object is cleared and locked, even if one is linked.
  if (centro == 1 && objetos == 1) {
    custo.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    custo.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
    habilita(false);
  } else if (centro != 0) {
    habilita(true);
  } else {
    custo.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    custo.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    habilita(false);
  }
}

// Builds the list of selectable commitments for both the search and the exit check, so a typed
// code is accepted only if the search could offer it. The code column's heading differs by mode,
// and DBEdit2Exit filters on that heading: change both together.
std::string TF_NotasEntradaDetalheCusto::SqlEmpenhos() const {
  // Unified mode takes only accounts without children, and lets the account's own group override
  // the commitment's when it has one.
  if (plano_contas_unificado == 1)
    return "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"\n"
           "  FROM NORVA_GER.EMPENHO E\n"
           "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30))\n"
           "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = NVL(C.CODIGO_GRUPO_EMPENHO, "
           "E.CODIGO_GRUPO_EMPENHO)\n"
           " WHERE G.TIPO IN ('D', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
           "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
           "   AND " +
           ContaDaEmpresa(Empresa());
  // Here a commitment must be linked, for the note's company, to a cost object assigned to the
  // database user. DISTINCT matters because a commitment linked to three such objects would
  // otherwise appear three times.
  return "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
         "  FROM NORVA_GER.EMPENHO E\n"
         "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
         "  JOIN NORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"
         "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO\n"
         "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO\n"
         " WHERE UPPER(FU.USERNAME) = USER AND EC.CODIGO_EMPRESA = " +
         FormatFloat("0", Empresa().IsNull() ? 0.0 : Empresa().AsFloat()) +
         "\n   AND G.TIPO IN ('D', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
}

// Builds the cost objects the database user may use, inactive ones included. ATIVO is returned
// rather than filtered so that the search can hide inactive objects while the exit check can tell
// "inactive" from "not found or not allowed".
std::string TF_NotasEntradaDetalheCusto::SqlObjetos() const {
  std::string sql =
      "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\", O.ATIVO\n"
      "  FROM NORVA_GER.OBJETO_CUSTO O\n"
      "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
      "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO\n"
      " WHERE UPPER(FU.USERNAME) = USER";
  const std::string empenho = FormatFloat("0", Num(Custo(), "CODIGO_EMPENHO"));
  if (plano_contas_unificado == 1) {
    // Relies on Q_ContaContabil describing the current commitment, so the callers run
    // verifica_conta_contabil first. The restriction applies from two linked objects up: with 3
    // links only those 3 qualify, while with none the user's whole list stays available.
    if (!Q_ContaContabil.IsEmpty() && Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") > 1)
      sql +=
          "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO "
          "CO\n"
          "                                  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = "
          "CO.CODIGO_CONTA_CONTABIL\n"
          "                                 WHERE C.CONTA = '" +
          empenho + "')";
  } else {
    // Outside unified mode the restriction always applies: the object must be linked to the row's
    // commitment in the note's company.
    sql +=
        "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM NORVA_GER.EMPENHO_CONTA EC\n"
        "                                  WHERE EC.CODIGO_EMPENHO = " +
        empenho + " AND EC.CODIGO_EMPRESA = " + FormatFloat("0", Empresa().IsNull() ? 0.0 : Empresa().AsFloat()) + ")";
  }
  return sql;
}

void TF_NotasEntradaDetalheCusto::b_empenhoClick(TObject* Sender) {
  // A null result leaves the row untouched. Otherwise the code goes into the field first, because
  // the exit handler reads the bound control and the row, not this value.
  const Variant valor = F_PesquisaGlobal2->Open(SqlEmpenhos(), 2, 1, 1, pgWordSearch);
  if (valor.IsNull()) return;
  if (!Editando(Custo())) Custo().Edit();
  Custo().FieldByName("CODIGO_EMPENHO").SetValue(valor);
  DBEdit2Exit(Sender);
}

void TF_NotasEntradaDetalheCusto::b_ObjetoCustoClick(TObject* Sender) {
  // Refreshes the link count that SqlObjetos uses. This can already fill or clear the row's cost
  // object before the search opens, and that change stays even if nothing is picked.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Num(Custo(), "CODIGO_EMPENHO"));
  // The outer SELECT applies the active filter and keeps ATIVO out of the columns shown.
  const Variant valor = F_PesquisaGlobal2->Open(
      "SELECT \"Descrição\", \"Código\" FROM (" + SqlObjetos() + ") X WHERE ATIVO = 1", 2, 1, 1, pgWordSearch);
  if (valor.IsNull()) return;
  if (!Editando(Custo())) Custo().Edit();
  Custo().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(valor);
  DBEdit1Exit(Sender);
}

// Offers active accounts without children that belong to the note's company, the same conditions
// DBEdit3Exit checks, so a picked account also passes there.
void TF_NotasEntradaDetalheCusto::b_ContaContabilClick(TObject* Sender) {
  const Variant valor = F_PesquisaGlobal2->Open(
      "SELECT /*PRG# 8781*/ C.CONTA \"Conta\", C.CLASSIFICACAO \"Classificação\", C.DESCRICAO \"Descrição\"\n"
      "  FROM NORVA_FIS.CONTA_CONTABIL C\n"
      " WHERE C.ATIVA = 1 AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
      "   AND " +
          ContaDaEmpresa(Empresa()) + "\n ORDER BY C.CLASSIFICACAO",
      1, 3, 1, pgWordSearch);
  if (valor.IsNull()) return;
  if (!Editando(Custo())) Custo().Edit();
  Custo().FieldByName("CONTA").SetValue(valor);
  DBEdit3Exit(Sender);
}

// Proposes the account for the row's commitment and cost object. Rows arrive ordered by FONTE and
// only the first is used, so a commitment's own account wins over one merely numbered like it.
// While the cost object is null the company link cannot match, which is why DBEdit1Exit asks again
// once an object is known.
void TF_NotasEntradaDetalheCusto::ContaDaConsulta() {
  TQuery& custo = Custo();
  Q_ConsultaConta.Close();
  Q_ConsultaConta.ParamByName("CODIGO_EMPENHO").SetValue(custo.FieldByName("CODIGO_EMPENHO").Value());
  Q_ConsultaConta.ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_ConsultaConta.ParamByName("CODIGO_OBJETO_CUSTO").SetValue(custo.FieldByName("CODIGO_OBJETO_CUSTO").Value());
  Q_ConsultaConta.Open();
  // Finding nothing keeps the account already in the row, including one the user typed.
  if (Q_ConsultaConta.IsEmpty()) return;
  custo.FieldByName("CONTA").SetValue(Q_ConsultaConta.FieldByName("CONTA").Value());
  // Setting CONTA alone would leave the account's code and description behind; this handler
  // validates the number and fills both.
  DBEdit3Exit(DBEdit3);
}

// An empty field is let through without a message and leaves the old description in place. The
// account step comes before the permission check, so a commitment refused below may already have
// changed the row's account.
void TF_NotasEntradaDetalheCusto::DBEdit2Exit(TObject*) {
  if (!vchecaFormShow || Trim(DBEdit2->Text()).empty()) return;
  TQuery& custo = Custo();
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(Num(custo, "CODIGO_EMPENHO"));
  else
    ContaDaConsulta();
  auto q = Consulta("SELECT \"Descrição\" DESCRICAO FROM (" + SqlEmpenhos() + ") X WHERE X.\"" +
                        (plano_contas_unificado == 1 ? "Conta Contábil" : "Código Empenho") + "\" = :EMPENHO",
                    {{"EMPENHO", Variant(Num(custo, "CODIGO_EMPENHO"))}});
  RecusaSe(
      q->IsEmpty(),
      plano_contas_unificado == 1
          ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível "
            "para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
          : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
            "não ser um empenho financeiro! Verifique no cadastro de empenho!",
      {.Tipo = mtWarning, .Foco = DBEdit2});
  // Edit state is tested again here because the account lookup may have found nothing and left the
  // row as it was.
  if (!Editando(custo)) custo.Edit();
  custo.FieldByName("DESCRICAO_EMPENHO").SetValue(q->FieldByName("DESCRICAO").Value());
}

void TF_NotasEntradaDetalheCusto::DBEdit1Exit(TObject*) {
  if (!vchecaFormShow || Trim(DBEdit1->Text()).empty()) return;
  TQuery& custo = Custo();
  // In unified mode this may overwrite the typed object with the account's single linked one, or
  // clear it, so the lookup below reads the code from the row and not from the control's earlier
  // text.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Num(custo, "CODIGO_EMPENHO"));
  auto q = Consulta("SELECT \"Descrição\" DESCRICAO, ATIVO FROM (" + SqlObjetos() + ") X WHERE X.\"Código\" = :OBJETO",
                    {{"OBJETO", Variant(Num(custo, "CODIGO_OBJETO_CUSTO"))}});
  RecusaSe(q->IsEmpty(), "Objeto Custo não cadastrado ou não permitido para o usuário!",
           {.Tipo = mtWarning, .Foco = DBEdit1});
  // Comes after the empty check because ATIVO is read from the row found.
  RecusaSe(Num(*q, "ATIVO") == 0, "Objeto de Custo não esta Ativo!!", {.Tipo = mtWarning, .Foco = DBEdit1});
  if (!Editando(custo)) custo.Edit();
  custo.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(q->FieldByName("DESCRICAO").Value());
  // Now that the object is known, the company's link for commitment and object can match, so the
  // account is looked up again and may replace the one proposed when the commitment was entered.
  if (plano_contas_unificado != 1) ContaDaConsulta();
}

// Resolves the typed number to CODIGO_CONTA_CONTABIL, the account's key, and writes it with the
// description. It calls no other handler, so the commitment and object handlers can end here
// without looping.
void TF_NotasEntradaDetalheCusto::DBEdit3Exit(TObject*) {
  if (!vchecaFormShow || Trim(DBEdit3->Text()).empty()) return;
  TQuery& custo = Custo();
  auto q = Consulta(
      "SELECT /*PRG# 8781*/ C.CODIGO_CONTA_CONTABIL, C.DESCRICAO FROM NORVA_FIS.CONTA_CONTABIL C\n"
      " WHERE C.CONTA = :CONTA AND C.ATIVA = 1\n"
      "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
      "   AND " +
          ContaDaEmpresa(Empresa()),
      {{"CONTA", Variant(Texto(custo, "CONTA"))}});
  RecusaSe(q->IsEmpty(), "Conta contábil não cadastrada ou inativa!", {.Tipo = mtWarning, .Foco = DBEdit3});
  if (!Editando(custo)) custo.Edit();
  custo.FieldByName("CODIGO_CONTA_CONTABIL").SetValue(q->FieldByName("CODIGO_CONTA_CONTABIL").Value());
  custo.FieldByName("DESCRICAO_CONTA_CONTABIL").SetValue(q->FieldByName("DESCRICAO").Value());
}

void TF_NotasEntradaDetalheCusto::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  // The Enabled test keeps F3 from opening the search when verifica_conta_contabil has locked the
  // cost object.
  if (Key == VK_F3 && b_ObjetoCusto->Enabled()) b_ObjetoCusto->Click();
}

void TF_NotasEntradaDetalheCusto::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_empenho->Enabled()) b_empenho->Click();
}

void TF_NotasEntradaDetalheCusto::DBEdit3KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_ContaContabil->Enabled()) b_ContaContabil->Click();
}
