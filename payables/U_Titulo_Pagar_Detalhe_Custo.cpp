/*
 * Runs the dialog that edits one share of a title's costs in the title form's
 * Q_Custo_Titulo_Pagar, so the row belongs to detalhe_ and not to this form. FormShow reads
 * plano_contas_unificado, which then picks the SQL, the messages and the captions. A code picked
 * with a search button goes through the same exit handler as a typed one; for a commitment or cost
 * object, that handler validates it, fills in the description and aborts on a bad value. With the
 * unified chart, verifica_conta_contabil must run before SqlObjetos, because it loads the
 * Q_ContaContabil row that SqlObjetos reads. FormClose reloads the totals shown in both forms.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/detalhe_comum.h"

#include "core/control_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

using namespace titulo_detalhe;

namespace {

// The accounts of the company (or of the companies it is a branch of) whose code is the
// commitment, leaves only, of active financial commitments of an expense group.
constexpr const char* kSqlContasUnificado =
    "SELECT /*PRG #4046*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"\n"
    "  FROM NORVA_GER.EMPENHO E\n"
    "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = TO_CHAR(E.CODIGO_EMPENHO)\n"
    " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')\n"
    "   AND (CC.CODIGO_EMPRESA = %EMPRESA%\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_FILIAL = "
    "%EMPRESA%))\n"
    "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n";

// The user's commitments in the company.
constexpr const char* kSqlEmpenhosUsuario =
    "SELECT /*PRG #4046*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
    "  FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO O\n"
    "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = O.CODIGO_FUNCIONARIO\n"
    "  JOIN NORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO\n"
    "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    " WHERE FU.USERNAME = USER AND EC.CODIGO_EMPRESA = %EMPRESA%\n"
    "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')\n";

// The user's active cost objects; %FILTRO% narrows them to the row's commitment.
constexpr const char* kSqlObjetosUsuario =
    "SELECT /*PRG #4046*/ DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
    "  FROM NORVA_GER.OBJETO_CUSTO O\n"
    "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO\n"
    " WHERE FU.USERNAME = USER AND O.ATIVO = 1\n";

// Formats a numeric code with no decimals or separators, so 1234.0 becomes "1234" and can be
// placed in SQL text or in a description.
std::string Numero0(double v) { return FormatFloat("0", v); }

// Replaces each occurrence of marca; kSqlContasUnificado, for one, holds %EMPRESA% twice. marca
// must not be empty, or the loop would find a match at each position and never end.
std::string Substitui(std::string sql, const std::string& marca, const std::string& valor) {
  // The search resumes after the inserted text, so a valor that itself contains marca is not
  // expanded again.
  for (std::size_t p = sql.find(marca); p != std::string::npos; p = sql.find(marca, p + valor.size()))
    sql.replace(p, marca.size(), valor);
  return sql;
}

}  // namespace

// The bound controls point at data sources that live inside Detalhe, so the title form must exist
// before this dialog and outlive its use.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent* AOwner, TF_Titulo_Pagar_Detalhe* Detalhe)
    : TF_DetailGrid2(AOwner), detalhe_(Detalhe) {
  using F = TF_Titulo_Pagar_Detalhe_Custo;
  SetName("F_Titulo_Pagar_Detalhe_Custo");
  SetCaption("Distribuição Financeira");
  SetWidth(620);
  SetHeight(400);
  // Loads the account behind a commitment together with the number of cost objects linked to it.
  // The object code comes back just when there is a single link: an account linked to object 7
  // gives quantity 1 and code 7, while one linked to 7 and 9 gives quantity 2 and a null code. MAX
  // merely turns that single linked row into a value. verifica_conta_contabil binds the parameters
  // and reads the result.
  Declara(
      Q_ContaContabil,
      {.Sql = "SELECT /*PRG #4046*/ E.CODIGO_EMPENHO, CC.CODIGO_CONTA_CONTABIL, CC.CONTA,\n"
              "       NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, NVL(X.QUANTIDADE, 0) POSSUI_OBJETO_CUSTO,\n"
              "       CASE WHEN X.QUANTIDADE = 1 THEN X.OBJETO END CODIGO_OBJETO_CUSTO, O.DESCRICAO\n"
              "  FROM NORVA_GER.EMPENHO E\n"
              "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = TO_CHAR(E.CODIGO_EMPENHO)\n"
              "  LEFT JOIN (SELECT CO.CODIGO_CONTA_CONTABIL, COUNT(*) QUANTIDADE, MAX(CO.CODIGO_OBJETO_CUSTO) OBJETO\n"
              "               FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO GROUP BY CO.CODIGO_CONTA_CONTABIL) X\n"
              "    ON X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL\n"
              "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CASE WHEN X.QUANTIDADE = 1 THEN "
              "X.OBJETO END\n"
              " WHERE E.CODIGO_EMPENHO = :codigo_empenho\n"
              "   AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
              "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n"
              "                                  WHERE F.CODIGO_FILIAL = :codigo_empresa))"});
  TDataSource* ds = &detalhe_->DS_Custo_Titulo_Pagar;
  // One handler serves the three code fields; CampoKeyDown tells them apart by Sender.
  const TKeyEvent f3 = Bind(this, &F::CampoKeyDown);
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 48, 60, 16}, .Caption = "Valor"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1", {.Bounds = {8, 64, 110, 22}, .DataSource = ds, .DataField = "VALOR"});
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Bounds = {8, 92, 600, 230}, .Caption = "Destino"});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = GroupBox1, .Bounds = {8, 18, 90, 16}, .Caption = "Empenho"});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3",
                         {.Parent = GroupBox1,
                          .Bounds = {8, 34, 80, 22},
                          .DataSource = ds,
                          .DataField = "CODIGO_EMPENHO",
                          .OnExit = Bind(this, &F::DBEdit3Exit),
                          .OnKeyDown = f3});
  b_empenho = Add<TSpeedButton>(
      this, "b_empenho",
      {.Parent = GroupBox1, .Bounds = {89, 34, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_empenhoClick)});
  DBText2 = Add<TDBText>(
      this, "DBText2",
      {.Parent = GroupBox1, .Bounds = {116, 38, 470, 16}, .DataSource = ds, .DataField = "DESCRICAO_EMPENHO"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = GroupBox1, .Bounds = {8, 60, 90, 16}, .Caption = "Objeto Custo"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Parent = GroupBox1,
                          .Bounds = {8, 76, 80, 22},
                          .DataSource = ds,
                          .DataField = "CODIGO_OBJETO_CUSTO",
                          .OnExit = Bind(this, &F::DBEdit2Exit),
                          .OnKeyDown = f3});
  b_objeto = Add<TSpeedButton>(
      this, "b_objeto",
      {.Parent = GroupBox1, .Bounds = {89, 76, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_objetoClick)});
  DBText1 = Add<TDBText>(
      this, "DBText1",
      {.Parent = GroupBox1, .Bounds = {116, 80, 470, 16}, .DataSource = ds, .DataField = "DESCRICAO_OBJETO_CUSTO"});
  // Starts empty and is filled by DBEdit2Exit, since the account depends on the commitment, the
  // company and the cost object together.
  L_Conta_Contabil =
      Add<TLabel>(this, "L_Conta_Contabil", {.Parent = GroupBox1, .Bounds = {8, 102, 580, 16}, .Caption = ""});
  Label4 = Add<TLabel>(this, "Label4", {.Parent = GroupBox1, .Bounds = {8, 120, 90, 16}, .Caption = "Observaçâo"});
  DBMemo1 = Add<TDBMemo>(this, "DBMemo1",
                         {.Parent = GroupBox1,
                          .Bounds = {8, 136, 580, 40},
                          .MaxLength = 500,
                          .DataSource = ds,
                          .DataField = "OBSERVACAO"});
  Panelhistorico = Add<TPanel>(this, "Panelhistorico",
                               {.Parent = GroupBox1, .Bounds = {8, 180, 580, 44}, .Caption = "Histórico Contábil"});
  DBEdit4 = Add<TDBEdit>(this, "DBEdit4",
                         {.Parent = Panelhistorico,
                          .Bounds = {4, 18, 80, 22},
                          .DataSource = ds,
                          .DataField = "CODIGO_HISTORICO",
                          .OnExit = Bind(this, &F::DBEdit4Exit),
                          .OnKeyDown = f3});
  btn_historico = Add<TSpeedButton>(this, "btn_historico",
                                    {.Parent = Panelhistorico,
                                     .Bounds = {85, 18, 22, 22},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::btn_historicoClick)});
  DBText4 = Add<TDBText>(
      this, "DBText4",
      {.Parent = Panelhistorico, .Bounds = {112, 22, 460, 16}, .DataSource = ds, .DataField = "DESCRICAO_HISTORICO"});
  Label5 = Add<TLabel>(this, "Label5", {.Bounds = {8, 330, 70, 16}, .Caption = "Distribuído"});
  DBText13 = Add<TDBText>(
      this, "DBText13",
      {.Bounds = {80, 330, 100, 16}, .DataSource = &detalhe_->DS_Total_Custo, .DataField = "VALOR_DISTRIBUIDO"});
  Label6 = Add<TLabel>(this, "Label6", {.Bounds = {200, 330, 70, 16}, .Caption = "A Distribuir"});
  // The title form's Q_Total_CustoAfterOpen redirects this text to the title's VALOR while there
  // are no shares, so the binding given here is just the initial one.
  DBText12 = Add<TDBText>(
      this, "DBText12",
      {.Bounds = {272, 330, 100, 16}, .DataSource = &detalhe_->DS_Total_Custo, .DataField = "A_DISTRIBUIR"});
  FirstTabField = DBEdit1;
}

// The current record of the title form's dataset. Edits made through it are seen at once by that
// form's grid and events.
TDataSet& TF_Titulo_Pagar_Detalhe_Custo::Linha() const { return detalhe_->Q_Custo_Titulo_Pagar; }

// Prepares the dialog for the current row each time it is shown. The order matters: the base class
// and the general enabling come first, the restrictions by row origin, account and closed note
// follow, and a later step overrides an earlier one.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TObject* Sender) {
  TDataSet& c = Linha();
  // 1.
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  // 2.
  for (TControl* b : std::initializer_list<TControl*>{B_Grava, B_Novo, DBEdit1}) b->SetEnabled(true);
  // A previous showing may have left the buttons disabled, for example for a closed note, so they
  // are enabled again before the restrictions are applied.
  Grava1->SetEnabled(true);
  // Must be read before the row is examined, because DBEdit2Exit chooses its SQL by this value and
  // the caption and visibility steps depend on it.
  plano_contas_unificado = static_cast<int>(Config("PLANO_CONTAS_UNIFICADO"));
  // 3.
  const bool livre = c.FieldByName("ORIGEM").AsString() != "A";
  // A row with origin "A" keeps its commitment and cost object locked. The disabled state also
  // steers the exit handlers: DBEdit3Exit returns at once and DBEdit2Exit just refreshes the
  // account label.
  for (TControl* b : std::initializer_list<TControl*>{DBEdit3, DBEdit2, b_objeto, b_empenho}) b->SetEnabled(livre);
  // 4.
  if (c.State() == dsInsert)
    L_Conta_Contabil->SetCaption("");
  else
    DBEdit2Exit(DBEdit2);
  // 5.
  if (c.State() == dsEdit && plano_contas_unificado == 1) verifica_conta_contabil(Num(c.FieldByName("CODIGO_EMPENHO")));
  // 6.
  Label3->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  // With the unified chart the commitment code is itself the account code, so a label naming the
  // derived account would add nothing.
  L_Conta_Contabil->SetVisible(plano_contas_unificado != 1);
  // 7.
  auto historico = NovaConsulta(
      "SELECT /*PRG #6101*/ VALOR_N FROM NORVA_FIS.PARAMETRO_CONTABIL\n"
      " WHERE NOME = 'p$_visualiza_historico_titulo_pagar'");
  historico->Open();
  // The accounting history shows up when the parameter row exists and holds 1; a missing row hides
  // the panel.
  Panelhistorico->SetVisible(!historico->IsEmpty() && Num(historico->FieldByName("VALOR_N")) == 1);
  // 8.
  if (detalhe_->v_nota_entrada_fechado) {
    // This has to stay last, because the steps above enable the same controls.
    HabilitaControles(GroupBox1, false);
    // The amount and these buttons are not in GroupBox1, so disabling the group does not reach
    // them.
    for (TControl* b : std::initializer_list<TControl*>{DBEdit1, B_Novo, B_Grava}) b->SetEnabled(false);
  }
}

// Makes F3 in a code field do the same as the search button beside it; other keys pass through
// untouched.
void TF_Titulo_Pagar_Detalhe_Custo::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  if (Sender == DBEdit3) b_empenhoClick(b_empenho);
  // DBEdit2 can hold the focus while it is merely read-only, with b_objeto disabled by
  // verifica_conta_contabil. Without this test F3 would open a search for an object the account
  // does not let the user choose.
  if (Sender == DBEdit2 && b_objeto->Enabled()) b_objetoClick(b_objeto);
  if (Sender == DBEdit4 && btn_historico->Enabled()) btn_historicoClick(btn_historico);
}

// Lets the user pick a commitment, or an account with the unified chart, writes the code into the
// row and then validates it as if it had been typed.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(TObject*) {
  // Focus moves to the field first, so that the exit handler of the field being left runs before
  // the search opens.
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  const std::string empresa = Numero0(Num(detalhe_->Titulo().FieldByName("CODIGO_EMPRESA")));
  const std::string sql =
      Substitui(plano_contas_unificado != 0 ? kSqlContasUnificado : kSqlEmpenhosUsuario, "%EMPRESA%", empresa);
  // The first number follows the position of the code in the select list: it is second in both
  // queries used here and first in the one of btn_historicoClick. Reordering the columns means
  // changing this call too.
  const Variant v = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
  // A null result means nothing was chosen, and the row is left without being put into edit.
  if (v.IsNull()) return;
  TDataSet& c = Linha();
  if (!Editando(c)) c.Edit();
  c.FieldByName("CODIGO_EMPENHO").SetValue(v);
  // Setting the field from code raises no exit event, so the handler is called by hand to check
  // the code and fill in the description.
  DBEdit3Exit(DBEdit3);
}

// Checks the commitment against the list offered by b_empenhoClick and writes its description. An
// empty field may be left freely here; B_GravaClick refuses it on saving.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(TObject*) {
  if (!DBEdit3->Enabled() || DBEdit3->Text().empty()) return;
  TDataSet& c = Linha();
  const double empenho = Num(c.FieldByName("CODIGO_EMPENHO"));
  // Runs before the cost object is visited, because the account decides whether the object is
  // filled in, open to choice or cleared.
  if (plano_contas_unificado == 1) verifica_conta_contabil(empenho);
  const std::string empresa = Numero0(Num(detalhe_->Titulo().FieldByName("CODIGO_EMPRESA")));
  // The extra condition can be appended because both constants end inside their WHERE clause. An
  // ORDER BY or GROUP BY added to either of them would break this statement.
  auto q = NovaConsulta(
      Substitui(plano_contas_unificado != 0 ? kSqlContasUnificado : kSqlEmpenhosUsuario, "%EMPRESA%", empresa) +
      "   AND E.CODIGO_EMPENHO = :EMPENHO");
  q->ParamByName("EMPENHO").SetAsFloat(empenho);
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg(
        plano_contas_unificado != 0
            ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
              "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
            : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo "
              "ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
        mtWarning, {mbOK});
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    // Abort raises a silent exception, so the description below is not written and a calling
    // handler stops too. The message and the focus change must therefore come before it.
    Abort();
  }
  const Variant descricao = BuscaCampo("NORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", Variant(empenho));
  if (!Editando(c)) c.Edit();
  // Stores the code and the name together: commitment 1234 named "Energia" becomes "(1234)
  // Energia", and a null name leaves just the code in brackets.
  c.FieldByName("DESCRICAO_EMPENHO")
      .SetAsString("(" + Numero0(empenho) + ") " + Trim(descricao.IsNull() ? std::string() : descricao.AsString()));
}

// The user's active cost objects that may go with the row's commitment (and account).
static std::string SqlObjetos(int unificado, const TQuery& conta, double empenho, const std::string& empresa) {
  // The result must stay open to further AND conditions, as DBEdit2Exit appends one.
  std::string sql = kSqlObjetosUsuario;
  if (unificado == 1) {
    // The list is narrowed to the account's own objects when more than one is linked. With none,
    // one, or conta not yet opened, the user's whole list is returned, so callers run
    // verifica_conta_contabil first to have the right account loaded.
    if (conta.Active() && !conta.IsEmpty() && Num(conta.FieldByName("POSSUI_OBJETO_CUSTO")) > 1)
      sql +=
          "   AND EXISTS (SELECT 1 FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
          "                 JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL\n"
          "                WHERE X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
          "                  AND X.CODIGO_CONTA_CONTABIL = " +
          Numero0(Num(conta.FieldByName("CODIGO_CONTA_CONTABIL"))) + "\n                  AND CC.CONTA = '" +
          Numero0(empenho) + "')\n";
  } else {
    // Without the unified chart, EMPENHO_CONTA says which objects go with a commitment in a
    // company.
    sql +=
        "   AND EXISTS (SELECT 1 FROM NORVA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
        "                  AND EC.CODIGO_EMPENHO = " +
        Numero0(empenho) + " AND EC.CODIGO_EMPRESA = " + empresa + ")\n";
  }
  return sql;
}

// Works as b_empenhoClick does, for the cost object, with the list limited by the commitment
// already in the row.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  TDataSet& c = Linha();
  const double empenho = Num(c.FieldByName("CODIGO_EMPENHO"));
  // Reloads Q_ContaContabil for this commitment before SqlObjetos reads it; otherwise the list
  // could be narrowed by the account of an earlier row.
  if (plano_contas_unificado == 1) verifica_conta_contabil(empenho);
  const std::string empresa = Numero0(Num(detalhe_->Titulo().FieldByName("CODIGO_EMPRESA")));
  const Variant v = F_PesquisaGlobal2->Open(SqlObjetos(plano_contas_unificado, Q_ContaContabil, empenho, empresa), 2, 1,
                                            1, pgWordSearch);
  if (v.IsNull()) return;
  if (!Editando(c)) c.Edit();
  c.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(v);
  DBEdit2Exit(DBEdit2);
}

// Plays two parts. While the field is disabled it just refreshes the account label, with no
// message and no edit of the row; while enabled it validates the object, writes its description
// and then refreshes the label. FormShow calls it for rows that already exist.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(TObject*) {
  TDataSet& c = Linha();
  const double empenho = Num(c.FieldByName("CODIGO_EMPENHO"));
  const double objeto = Num(c.FieldByName("CODIGO_OBJETO_CUSTO"));
  const std::string empresa = Numero0(Num(detalhe_->Titulo().FieldByName("CODIGO_EMPRESA")));
  // Asks the database function for the account of this commitment, company and object and returns
  // it as "code - description", or empty text when there is none. It captures the locals by
  // reference, so it must not outlive this call.
  auto contaTexto = [&]() {
    auto q = NovaConsulta(
        "SELECT /*PRG #4046*/ CONTA || ' - ' || DESCRICAO TEXTO FROM NORVA_FIS.CONTA_CONTABIL\n"
        " WHERE CONTA = TO_CHAR(NORVA_FIN.PROCURA_CONTA_EMPENHO(:EMPENHO, :EMPRESA, :OBJETO))\n"
        " FETCH FIRST 1 ROWS ONLY");
    q->ParamByName("EMPENHO").SetAsFloat(empenho);
    q->ParamByName("EMPRESA").SetValue(detalhe_->Titulo().FieldValues("CODIGO_EMPRESA"));
    q->ParamByName("OBJETO").SetAsFloat(objeto);
    q->Open();
    return q->IsEmpty() ? std::string() : q->FieldByName("TEXTO").AsString();
  };
  if (!DBEdit2->Enabled()) {
    auto ec = NovaConsulta(
        "SELECT 1 FROM NORVA_GER.EMPENHO_CONTA WHERE CODIGO_OBJETO_CUSTO = :OBJETO AND CODIGO_EMPENHO = :EMPENHO\n"
        "   AND CODIGO_EMPRESA = :EMPRESA");
    ec->ParamByName("OBJETO").SetAsFloat(objeto);
    ec->ParamByName("EMPENHO").SetAsFloat(empenho);
    ec->ParamByName("EMPRESA").SetValue(detalhe_->Titulo().FieldValues("CODIGO_EMPRESA"));
    ec->Open();
    // The label is filled if the commitment, object and company are linked in EMPENHO_CONTA, and
    // emptied otherwise so that no text from another row remains.
    L_Conta_Contabil->SetCaption(ec->IsEmpty() ? std::string() : contaTexto());
    return;
  }
  // A share may be left without a cost object at this point; the rules about when one is required
  // are applied when the row is posted.
  if (DBEdit2->Text().empty()) return;
  if (plano_contas_unificado == 1) verifica_conta_contabil(empenho);
  auto q = NovaConsulta(SqlObjetos(plano_contas_unificado, Q_ContaContabil, empenho, empresa) +
                        "   AND O.CODIGO_OBJETO_CUSTO = :OBJETO");
  // Read again instead of using objeto, because verifica_conta_contabil may just have replaced or
  // cleared the object in the row.
  q->ParamByName("OBJETO").SetAsFloat(Num(c.FieldByName("CODIGO_OBJETO_CUSTO")));
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg(plano_contas_unificado == 1
                   ? "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não "
                     "estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!"
                   : "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não "
                     "estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!",
               mtWarning, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Abort();
  }
  if (!Editando(c)) c.Edit();
  // The field name is the column heading in kSqlObjetosUsuario, accents included, so renaming the
  // heading there breaks this line.
  c.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(q->FieldValues("Descrição"));
  L_Conta_Contabil->SetCaption(contaTexto());
}

// Adjusts the row and the cost object controls to the account of codigo_empenho. One linked object
// with a cost centre is filled in and locked; a cost centre with another number of objects leaves
// the choice to the user; no cost centre clears and locks the object. The title form's before-post
// calls it as well, so it may change the row during a save.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(double codigo_empenho) {
  TDataSet& c = Linha();
  // The query is closed first so that it is executed again with the new parameters.
  Q_ContaContabil.Close();
  Q_ContaContabil.ParamByName("codigo_empenho").SetAsFloat(codigo_empenho);
  Q_ContaContabil.ParamByName("codigo_empresa").SetAsFloat(Num(detalhe_->Titulo().FieldByName("CODIGO_EMPRESA")));
  Q_ContaContabil.Open();
  // The row goes into edit whatever the outcome, since two of the three cases below write to it.
  if (!Editando(c)) c.Edit();
  // A commitment without an account counts as 0 and 0, and so takes the last case, where the
  // object is cleared.
  const double centro = Q_ContaContabil.IsEmpty() ? 0 : Num(Q_ContaContabil.FieldByName("POSSUI_CENTRO_CUSTO"));
  const double objetos = Q_ContaContabil.IsEmpty() ? 0 : Num(Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO"));
  if (centro == 1 && objetos == 1) {
    c.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldValues("CODIGO_OBJETO_CUSTO"));
    c.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldValues("DESCRICAO"));
    b_objeto->SetEnabled(false);
    // Read-only rather than disabled: DBEdit2Exit tests Enabled, and a read-only field still goes
    // through its full validation.
    DBEdit2->SetReadOnly(true);
    return;
  }
  if (centro != 0) {
    // The object already in the row is kept. With a cost centre and 3 objects the field opens for
    // choice, unless the row has origin "A", whose lock from FormShow must hold.
    if (c.FieldByName("ORIGEM").AsString() != "A") {
      b_objeto->SetEnabled(true);
      DBEdit2->SetReadOnly(false);
    }
    return;
  }
  // Code and description are cleared together, so the row cannot show the name of an object it no
  // longer has.
  c.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
  c.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
  b_objeto->SetEnabled(false);
  DBEdit2->SetReadOnly(true);
}

// Picks an accounting history and sets its code, its internal id and, through DBEdit4Exit, its
// description.
void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(TObject*) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  const Variant v = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #6101*/ H.CODIGO_HISTORICO \"Código\", H.DESCRICAO \"Descrição\"\n"
      "  FROM NORVA_FIS.HISTORICO H ORDER BY H.DESCRICAO",
      1, 2, 3, pgWordSearch);
  if (v.IsNull()) return;
  TDataSet& c = Linha();
  if (!Editando(c)) c.Edit();
  c.FieldByName("CODIGO_HISTORICO").SetValue(v);
  // A typed code does not pass here; the before-post derives the id again from the code, which
  // covers both ways of entry.
  c.FieldByName("ID_HISTORICO").SetValue(BuscaCampo("NORVA_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO", "", v));
  DBEdit4Exit(DBEdit4);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(TObject*) {
  TDataSet& c = Linha();
  // Merely tabbing through the field must not put the row into edit, so nothing happens unless an
  // edit is already under way.
  if (!Editando(c)) return;
  // An emptied code also empties the description; a code is looked up again, so the two stay in
  // step.
  c.FieldByName("DESCRICAO_HISTORICO")
      .SetValue(c.FieldByName("CODIGO_HISTORICO").IsNull()
                    ? Variant()
                    : BuscaCampo("NORVA_FIS.HISTORICO", "DESCRICAO", "CODIGO_HISTORICO", "",
                                 c.FieldValues("CODIGO_HISTORICO")));
}

// Stops a save without a commitment before the base class acts. The remaining rules run in the
// title form's Q_Custo_Titulo_PagarBeforePost.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TObject* Sender) {
  if (DBEdit3->Text().empty()) {
    MessageDlg("Cadastre um empenho válido!", mtInformation, {mbOK});
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    Abort();
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

// The base class runs first because it may refuse to close by setting caNone; the dialog then
// stays open and the totals are left alone.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  TQuery& total = detalhe_->Q_Total_Custo;
  // Reopening also fires Q_Total_CustoAfterOpen, which points the "A Distribuir" texts of both
  // forms at the right source.
  total.Close();
  total.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(detalhe_->Titulo().FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  total.Open();
}
