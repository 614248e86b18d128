/*
 * Edits one row of an item's cost distribution (value, commitment and cost object) directly
 * through the item dialog's data source. FormShow reads plano_contas_unificado, which selects the
 * statements, the caption and the checks used afterwards, so it must run before any lookup or
 * exit. With the unified chart, verifica_conta_contabil loads Q_ContaContabil for the row's
 * commitment, and the cost object's search and check rely on that result. A searched code goes
 * through the same exit handler as a typed one, which either refuses it or fills in its
 * description. The totals belong to the item dialog and are reopened from here.
 */
#include "sister_receipt/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"

namespace {
using F = TF_NotasEntradaDetalheItemObjetoCustoDetalhe;

// Accepts an account of the company itself or of the company that owns the branch with that code:
// for 12, accounts of company 12 and those of the company to which branch 12 belongs. The outer
// parentheses keep the OR together when the text is appended after an AND.
constexpr const char* kContaDaEmpresa =
    "(C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI\n"
    "                                                     WHERE FI.CODIGO_FILIAL = :EMPRESA))";
// The statements differ by the chart of accounts; each takes only the parameters it names.
TParametros Presentes(const std::string& Sql, const TParametros& Parametros) {
  // The search is a plain substring match, so a short name also matches the start of a longer one:
  // ":E" is found in ":EMPRESA". The callers that pass E or O end their own statement with that
  // parameter, so it is present anyway.
  TParametros usados;
  for (const auto& p : Parametros)
    if (Sql.find(":" + p.first) != std::string::npos) usados.push_back(p);
  return usados;
}
}  // namespace

// The item dialog is kept as a plain pointer and its data sources are wired to the controls here,
// so it must not be null and must exist for as long as this dialog is used.
TF_NotasEntradaDetalheItemObjetoCustoDetalhe::TF_NotasEntradaDetalheItemObjetoCustoDetalhe(
    TComponent* AOwner, TF_NotasEntradaDetalheItem* Item)
    : TF_DetailGrid2(AOwner), item_(Item) {
  SetName("F_NotasEntradaDetalheItemObjetoCustoDetalhe");
  SetCaption("Detalhes da Distribuição Financeira");
  SetBounds(0, 0, 620, 240);
  // The button and the menu entry are hidden together, so neither offers a new row in this dialog.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  // An account is matched to a commitment by text, so commitment 4101 finds the account whose
  // CONTA is '4101'. POSSUI_OBJETO_CUSTO is a count, not a flag. CODIGO_OBJETO_CUSTO is null
  // unless that count is 1, whereas DESCRICAO comes from the highest code whatever the count, so
  // it should be read only when the count is 1.
  Declara(
      Q_ContaContabil,
      {.Sql = "SELECT /*PRG# 6776*/ E.CODIGO_EMPENHO, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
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

  // The row edited here is the item dialog's own, not a copy, so what is typed is seen there too.
  TDataSource* DS = &Item->DS_Objeto_Custo_Empenho;
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {8, 44, 60, 16}, .Caption = "Valor"});
  DBEdit3 = Add<TDBEdit>(
      this, "DBEdit3",
      {.Bounds = {8, 60, 120, 23}, .DataSource = DS, .DataField = "VALOR", .OnExit = Bind(this, &F::DBEdit3Exit)});
  LabelDistribuido =
      Add<TLabel>(this, "LabelDistribuido", {.Bounds = {150, 64, 100, 16}, .Caption = "Distribuído R$ "});
  DBTextDistribuido = Add<TDBText>(
      this, "DBTextDistribuido",
      {.Bounds = {250, 64, 100, 16}, .DataSource = &Item->DS_Total_Custo, .DataField = "VALOR_DISTRIBUIDO"});
  LabelADistribuir =
      Add<TLabel>(this, "LabelADistribuir", {.Bounds = {370, 64, 110, 16}, .Caption = "A Distribuir R$ "});
  DBTextADistribuir =
      Add<TDBText>(this, "DBTextADistribuir",
                   {.Bounds = {480, 64, 100, 16}, .DataSource = &Item->DS_Total_Custo, .DataField = "A_DISTRIBUIR"});
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Bounds = {4, 90, 600, 100}, .Caption = "Destino"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = GroupBox1, .Bounds = {8, 18, 120, 16}, .Caption = "Empenho"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Parent = GroupBox1,
                          .Bounds = {8, 34, 80, 23},
                          .DataSource = DS,
                          .DataField = "CODIGO_EMPENHO",
                          .OnExit = Bind(this, &F::DBEdit2Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit2KeyDown)});
  b_empenho = Add<TSpeedButton>(
      this, "b_empenho",
      {.Parent = GroupBox1, .Bounds = {90, 34, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::b_empenhoClick)});
  DBText2 = Add<TDBText>(
      this, "DBText2",
      {.Parent = GroupBox1, .Bounds = {118, 38, 470, 17}, .DataSource = DS, .DataField = "DESCRICAO_EMPENHO"});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = GroupBox1, .Bounds = {8, 60, 120, 16}, .Caption = "Objeto Custo"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Parent = GroupBox1,
                          .Bounds = {8, 74, 80, 23},
                          .DataSource = DS,
                          .DataField = "CODIGO_OBJETO_CUSTO",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  b_objeto_custo = Add<TSpeedButton>(this, "b_objeto_custo",
                                     {.Parent = GroupBox1,
                                      .Bounds = {90, 74, 23, 23},
                                      .Caption = "...",
                                      .OnClick = Bind(this, &F::b_objeto_custoClick)});
  DBText1 = Add<TDBText>(
      this, "DBText1",
      {.Parent = GroupBox1, .Bounds = {118, 78, 470, 17}, .DataSource = DS, .DataField = "DESCRICAO_OBJETO_CUSTO"});
  GroupBox2 = Add<TGroupBox>(this, "GroupBox2", {.Bounds = {4, 196, 600, 80}, .Caption = "Frotas"});
  Label5 = Add<TLabel>(this, "Label5", {.Parent = GroupBox2, .Bounds = {8, 18, 90, 16}, .Caption = "Quantidade"});
  DBEdit5 = Add<TDBEdit>(this, "DBEdit5",
                         {.Parent = GroupBox2,
                          .Bounds = {8, 34, 110, 23},
                          .ReadOnly = true,
                          .DataSource = DS,
                          .DataField = "QUANTIDADE_COMBUSTIVEL"});
  Label6 = Add<TLabel>(this, "Label6", {.Parent = GroupBox2, .Bounds = {130, 18, 90, 16}, .Caption = "KM Atual"});
  // Leaving the KM edit runs the value edit's handler, so it reopens the totals as well.
  DBEdit6 = Add<TDBEdit>(this, "DBEdit6",
                         {.Parent = GroupBox2,
                          .Bounds = {130, 34, 110, 23},
                          .DataSource = DS,
                          .DataField = "KM_ATUAL",
                          .OnExit = Bind(this, &F::DBEdit3Exit)});
  FirstTabField = DBEdit3;
}

TQuery& TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Custo() const { return *MainTable; }

// Without the note's form the company is null. A comparison with null is not true in SQL, so
// statements that filter by company then return no rows.
Variant TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Empresa() const {
  return F_NotasEntrada ? F_NotasEntrada->MainTable->FieldByName("CODIGO_EMPRESA").Value() : Variant::Null();
}

// Under this method the exits check only that a code exists in its table; the lists offered by the
// searches stay filtered as before.
bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::MetodoC() const {
  return RetornaConfig("CALCULO_FATURAMENTO").AsString() == "METODO_C";
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::FormShow(TObject* Sender) {
  TQuery& custo = Custo();
  // The value is recorded before the inherited FormShow runs and before the user can change it,
  // with an empty value counted as 0. It is stored in the item dialog, not here.
  item_->ValorAntigo = Vazio(custo, "VALOR") ? 0 : Num(custo, "VALOR");
  TF_DetailGrid2::FormShow(Sender);
  item_->AbreTotalCusto();
  // This must come before the account check and the caption below, and before any search or exit,
  // since they all branch on it.
  plano_contas_unificado = static_cast<int>(RetornaConfig("PLANO_CONTAS_UNIFICADO").AsFloat());
  // Only a row under edit is checked on opening, because a row being inserted gets its check when
  // the commitment edit is left. The call also sets whether the cost object can be changed.
  if (custo.State() == dsEdit && plano_contas_unificado == 1) verifica_conta_contabil(Num(custo, "CODIGO_EMPENHO"));
  Label2->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  // The row concerns fuel when its material has both the group and the family set in the company's
  // fleet parameters. The company comes from the item, not from Empresa().
  auto combustivel = Consulta(
      "SELECT /*PRG #1757 */ 1 FROM NORVA_MAT.MATERIAL M, NORVA_FRO.PARAMETRO_EMPRESA P\n"
      " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL\n"
      "   AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_MATERIAL", custo.FieldByName("CODIGO_MATERIAL").Value()},
       {"CODIGO_EMPRESA", item_->MainTable->FieldByName("CODIGO_EMPRESA").Value()}});
  GroupBox2->SetVisible(!combustivel->IsEmpty());
  // The fleet group ends at 196 + 80 = 276, so it needs the taller form; without it the form goes
  // back to 240.
  SetHeight(combustivel->IsEmpty() ? 240 : 325);
}

// Loads the account of a commitment and decides who sets the cost object. With a cost centre flag
// of 1 and one linked object, the object is filled in and locked; with 1 and three objects, the
// user chooses; with 0, the object is cleared and locked. It writes to the row, so calling it is
// more than a check.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::verifica_conta_contabil(double codigo_empenho) {
  TQuery& custo = Custo();
  // The query has to be closed and reopened for the new parameters to take effect; otherwise the
  // previous commitment's account would stay loaded.
  Q_ContaContabil.Close();
  Q_ContaContabil.ParamByName("CODIGO_EMPENHO").SetAsFloat(codigo_empenho);
  Q_ContaContabil.ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_ContaContabil.Open();
  // The branches below write to fields, which requires the row to be in edit or insert state.
  if (!Editando(custo)) custo.Edit();
  // No matching account counts as 0 for both figures, which leads to the last branch: the cost
  // object is cleared and locked.
  const double centro = Q_ContaContabil.IsEmpty() ? 0 : Num(Q_ContaContabil, "POSSUI_CENTRO_CUSTO");
  const double objetos = Q_ContaContabil.IsEmpty() ? 0 : Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO");
  // Both controls must change together: the read-only edit stops typing, while the disabled button
  // stops the click and also F3, which tests the button.
  const auto libera = [this](bool sim) {
    b_objeto_custo->SetEnabled(sim);
    DBEdit1->SetReadOnly(!sim);
  };
  if (centro == 1 && objetos == 1) {
    custo.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    custo.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
    libera(false);
  } else if (centro != 0) {
    // This covers a linked count of 0 as well as several. With 0, SqlObjetos does not narrow its
    // list to the account.
    libera(true);
  } else {
    // The description is cleared along with the code because DBEdit1Exit returns at once on an
    // empty edit and would leave the old text in place.
    custo.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    custo.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    libera(false);
  }
}

// The commitments the connected user may use, with their codes in the second column.
std::string TF_NotasEntradaDetalheItemObjetoCustoDetalhe::SqlEmpenhos() const {
  // The unified list is limited by company, by group type and to accounts without children; unlike
  // the other list, it does not filter by the connected user. The title of the second column
  // differs between the two, and DBEdit2Exit filters on that title, so they must change together.
  if (plano_contas_unificado == 1)
    return std::string(
               "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"\n"
               "  FROM NORVA_GER.EMPENHO E\n"
               "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30))\n"
               "  LEFT JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = C.CODIGO_GRUPO_EMPENHO\n"
               " WHERE G.TIPO IN ('D', 'I') AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = "
               "0\n"
               "   AND ") +
           kContaDaEmpresa;
  // The joins give one row per cost object the user shares with the commitment; DISTINCT reduces
  // them, so a commitment reached through three objects is listed once.
  return "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
         "  FROM NORVA_GER.EMPENHO E\n"
         "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
         "  JOIN NORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"
         "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO\n"
         "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO\n"
         " WHERE UPPER(FU.USERNAME) = USER AND EC.CODIGO_EMPRESA = :EMPRESA\n"
         "   AND G.TIPO IN ('D', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
}

// The active cost objects of the connected user the row's commitment allows.
std::string TF_NotasEntradaDetalheItemObjetoCustoDetalhe::SqlObjetos() const {
  // The callers wrap this statement and refer to its columns as "Descrição" and "Código", so those
  // titles are part of the contract, as is the code being second.
  std::string sql =
      "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
      "  FROM NORVA_GER.OBJETO_CUSTO O\n"
      "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
      "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO\n"
      " WHERE UPPER(FU.USERNAME) = USER AND O.ATIVO = 1";
  if (plano_contas_unificado == 1) {
    // The list is narrowed only when the account has more than one linked object. The account
    // parameter is named only in this branch, and Presentes drops it in the others.
    if (!Q_ContaContabil.IsEmpty() && Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") > 1)
      sql +=
          "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO "
          "CO\n"
          "                                  WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";
  } else {
    // The object must be linked to this commitment in this company, so a row without a commitment
    // gets an empty list.
    sql +=
        "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM NORVA_GER.EMPENHO_CONTA EC\n"
        "                                  WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)";
  }
  return sql;
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_empenhoClick(TObject* Sender) {
  const std::string sql = "SELECT * FROM (" + SqlEmpenhos() + ") X WHERE UPPER(X.\"Descrição\") LIKE :wordsearch";
  const Variant valor =
      Pesquisa(*F_PesquisaGlobal, sql,
               {.ResultField = 2, .WordSearch = true, .Parametros = Presentes(sql, {{"EMPRESA", Empresa()}})});
  // A null result means nothing was chosen, and the row is left as it was, without being put into
  // edit.
  if (valor.IsNull()) return;
  if (!Editando(Custo())) Custo().Edit();
  Custo().FieldByName("CODIGO_EMPENHO").SetValue(valor);
  // The exit runs by hand to check the code and fill the description. It must follow the write to
  // the field, since it reads the commitment back from the row.
  DBEdit2Exit(Sender);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_objeto_custoClick(TObject* Sender) {
  // The account is reloaded first so that SqlObjetos reads the count for the row's present
  // commitment. This can also fill, clear or lock the cost object before the search opens.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Num(Custo(), "CODIGO_EMPENHO"));
  // The parameters for every form of the statement are collected here, and Presentes keeps those
  // the chosen form names.
  TParametros parametros{{"EMPENHO", Custo().FieldByName("CODIGO_EMPENHO").Value()}, {"EMPRESA", Empresa()}};
  if (Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty())
    parametros.push_back({"CODIGO_CONTA_CONTABIL", Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value()});
  const std::string sql = "SELECT * FROM (" + SqlObjetos() + ") X WHERE UPPER(X.\"Descrição\") LIKE :wordsearch";
  const Variant valor = Pesquisa(*F_PesquisaGlobal, sql,
                                 {.ResultField = 2, .WordSearch = true, .Parametros = Presentes(sql, parametros)});
  if (valor.IsNull()) return;
  if (!Editando(Custo())) Custo().Edit();
  Custo().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(valor);
  DBEdit1Exit(Sender);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit(TObject*) {
  // An empty edit is not checked, so the user can leave it without a refusal.
  if (Trim(DBEdit2->Text()).empty()) return;
  TQuery& custo = Custo();
  const Variant empenho = custo.FieldByName("CODIGO_EMPENHO").Value();
  const TRecusa aviso{.Tipo = mtWarning, .Foco = DBEdit2};
  const char* naoPermitido = "Empenho não cadastrado ou não permitido para o usuário!";
  // This has to precede the permission test, which reads the linked object count from
  // Q_ContaContabil. The cost object may therefore change even if the commitment is then refused.
  if (plano_contas_unificado == 1) verifica_conta_contabil(empenho.AsFloat());
  if (MetodoC()) {
    RecusaSe(Consulta("SELECT 1 FROM NORVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :E", {{"E", empenho}})->IsEmpty(),
             naoPermitido, aviso);
  } else {
    TParametros parametros{{"E", empenho}, {"EMPRESA", Empresa()}};
    // The title compared here must match the second column of SqlEmpenhos for the same chart, or
    // the statement fails.
    const std::string sql = "SELECT 1 FROM (" + SqlEmpenhos() + ") X WHERE X.\"" +
                            (plano_contas_unificado == 1 ? "Conta Contábil" : "Código Empenho") + "\" = :E";
    const bool achou = !Consulta(sql, Presentes(sql, parametros))->IsEmpty();
    const bool variosObjetos =
        !Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty() || Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") > 1;
    // Without the unified chart, absence from the list is enough to refuse. With it, an unlisted
    // commitment is refused only if it has no account or its account has several objects: a count
    // of 3 refuses, a count of 1 passes.
    RecusaSe(!achou && (plano_contas_unificado != 1 || variosObjetos), naoPermitido, aviso);
  }
  if (!Editando(custo)) custo.Edit();
  custo.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(BuscaCampo("NORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", empenho));
  // The non-unified list already demands both flags, but the unified list and the METODO_C test do
  // not look at them, so they are read again here, each with its own message.
  auto e = Consulta("SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM NORVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :E",
                    {{"E", empenho}});
  if (!e->IsEmpty()) {
    RecusaSe(Num(*e, "ATIVO") == 0, "Empenho Desativado!!", aviso);
    RecusaSe(Num(*e, "TIPO_EMPENHO_FINANCEIRO") == 0, "Empenho não ativado para Financeiro!!", aviso);
  }
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit(TObject*) {
  // An empty cost object must be accepted, because verifica_conta_contabil clears it for accounts
  // without a cost centre.
  if (Trim(DBEdit1->Text()).empty()) return;
  TQuery& custo = Custo();
  const Variant objeto = custo.FieldByName("CODIGO_OBJETO_CUSTO").Value();
  const TRecusa aviso{.Tipo = mtWarning, .Foco = DBEdit1};
  const char* naoPermitido = "Objeto Custo não cadastrado ou não permitido para o usuário!";
  if (MetodoC()) {
    RecusaSe(
        Consulta("SELECT 1 FROM NORVA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :O", {{"O", objeto}})->IsEmpty(),
        naoPermitido, aviso);
  } else {
    TParametros parametros{
        {"O", objeto}, {"EMPENHO", custo.FieldByName("CODIGO_EMPENHO").Value()}, {"EMPRESA", Empresa()}};
    // The account is not reloaded here; the one used is whatever the last check of the commitment
    // left open.
    if (Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty())
      parametros.push_back({"CODIGO_CONTA_CONTABIL", Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value()});
    const std::string sql = "SELECT 1 FROM (" + SqlObjetos() + ") X WHERE X.\"Código\" = :O";
    const bool achou = !Consulta(sql, Presentes(sql, parametros))->IsEmpty();
    const bool variosObjetos =
        !Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty() || Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") > 1;
    // The rule is the one used for the commitment: with the unified chart, an account with a count
    // of 0 or 1 lets an unlisted object through.
    RecusaSe(!achou && (plano_contas_unificado != 1 || variosObjetos), naoPermitido, aviso);
  }
  if (!Editando(custo)) custo.Edit();
  custo.FieldByName("DESCRICAO_OBJETO_CUSTO")
      .SetValue(BuscaCampo("NORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", objeto));
  // SqlObjetos lists only active objects, so this test matters for codes accepted without being in
  // that list. Any value other than 1 is refused.
  RecusaSe(BuscaCampo("NORVA_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", "", objeto).AsFloat() != 1,
           "Objeto de Custo não esta Ativo!!", aviso);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit3Exit(TObject*) { Atualiza_Valores(); }

// The totals come from the item dialog's query, so the figures shown here change only when it is
// reopened.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores() { item_->AbreTotalCusto(); }

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  // The button is tested because verifica_conta_contabil disables it when the account settles the
  // cost object. The commitment's button is not disabled in this class, so its handler has no such
  // test.
  if (Key == VK_F3 && b_objeto_custo->Enabled()) b_objeto_custo->Click();
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_empenho->Click();
}
