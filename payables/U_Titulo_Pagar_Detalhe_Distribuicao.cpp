// The cost allocation tab: the buttons, the checks every saved share passes (C1 to C8), the
// delete refusal, the regeneration from the note's allocation, the completeness check and the
// apportionment table.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/detalhe_comum.h"

#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

using namespace titulo_detalhe;

namespace {

// True when the title's amount differs from the one it held before the pending changes. The
// handlers below use it to decide whether the title must be saved or its allocation generated
// again.
bool ValorMudou(TDataSet& t) {
  const TField& v = t.FieldByName("VALOR");
  return !(v.Value() == v.OldValue());
}

// The rows a check query returns for the share's commitment, cost object (0 when none) and
// company; the user is the connected one.
int Conta(const std::string& sql, double empenho, double objeto, const Variant& empresa) {
  auto q = NovaConsulta(sql);
  // Parameters are bound by name, ignoring case, because the queries spell them differently. A
  // name that is neither a company nor a commitment receives the cost object, so a new query with
  // another kind of parameter needs its own branch here.
  for (int i = 0; i < q->Params().Count(); ++i) {
    TParam& p = q->Params()[i];
    std::string nome = UpperCase(p.Name);
    if (nome == "EMPRESA" || nome == "CODIGO_EMPRESA")
      p.SetValue(empresa);
    else if (nome == "EMPENHO" || nome == "CODIGO_EMPENHO")
      p.SetAsFloat(empenho);
    else
      p.SetAsFloat(objeto);
  }
  q->Open();
  int n = 0;
  for (q->First(); !q->Eof(); q->Next()) ++n;
  // kQ1 to kQ4 return one row holding a count, while kQ5 to kQ8 return one row per match. With no
  // match, kQ3 gives one row with CONTADOR 0 and kQ5 gives no row, and both end as 0. Counting
  // rows alone would turn the first case into 1.
  if (n == 1 && q->FindField("CONTADOR")) return static_cast<int>(Num(q->FieldByName("CONTADOR")));
  return n;
}

// Q1 to Q8 of the share's checks.
constexpr const char* kQ1 =
    "SELECT /*PRG #4044*/ count(1) contador FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO o, NORVA_GER.EMPENHO_CONTA e,\n"
    "       NORVA_GER.EMPENHO p, NORVA_RH.FUNCIONARIO f\n"
    " WHERE o.codigo_objeto_custo = e.codigo_objeto_custo AND e.codigo_empresa = :empresa\n"
    "   AND e.codigo_empenho = p.codigo_empenho AND o.codigo_funcionario = f.codigo_funcionario\n"
    "   AND f.username = user AND e.codigo_empenho = :empenho";
// The outer joins and nvl let an object pass when it has no account, or an account without a
// commitment: the missing code is replaced by :Empenho itself. It checks the user's objects in
// general, not the one in the share.
constexpr const char* kQ2 =
    "SELECT /*PRG #4044*/ count(1) contador FROM NORVA_GER.OBJETO_CUSTO O\n"
    "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO\n"
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E ON E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL cc ON cc.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL\n"
    "  LEFT JOIN NORVA_GER.EMPENHO EM ON TO_CHAR(EM.CODIGO_EMPENHO) = cc.CONTA\n"
    " WHERE F.USERNAME = user AND O.ATIVO = 1 AND nvl(EM.Codigo_Empenho,:Empenho) = :Empenho";
// The strict form for one object: it must belong to the user and be linked to this commitment in
// this company.
constexpr const char* kQ3 =
    "SELECT /*PRG #4044*/ count(1) contador FROM NORVA_GER.OBJETO_CUSTO O, NORVA_GER.OBJETO_CUSTO_FUNCIONARIO C,\n"
    "       NORVA_RH.FUNCIONARIO F, NORVA_GER.EMPENHO_CONTA E\n"
    " WHERE O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO AND O.CODIGO_OBJETO_CUSTO = E.CODIGO_OBJETO_CUSTO\n"
    "   AND F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO AND F.USERNAME = user AND O.CODIGO_OBJETO_CUSTO = :objeto\n"
    "   AND E.CODIGO_EMPENHO = :Codigo_Empenho AND E.CODIGO_EMPRESA = :Codigo_Empresa";
// Unlike kQ2, the account is an inner join, so an object without an account is not counted. An
// account that matches no commitment still passes through nvl.
constexpr const char* kQ4 =
    "SELECT /*PRG #4044*/ count(1) contador FROM NORVA_GER.OBJETO_CUSTO O\n"
    "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO\n"
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E ON E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL cc ON cc.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL\n"
    "  LEFT JOIN NORVA_GER.EMPENHO EM ON TO_CHAR(EM.CODIGO_EMPENHO) = cc.CONTA\n"
    " WHERE F.USERNAME = user AND O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :Objeto\n"
    "   AND nvl(EM.Codigo_Empenho,:Codigo_Empenho) = :Codigo_Empenho";
// Looks at the link itself, whoever the user is, and requires the commitment to be active and
// financial.
constexpr const char* kQ5 =
    "SELECT /*PRG #4044*/ 1 FROM NORVA_GER.EMPENHO_CONTA EC, NORVA_GER.EMPENHO E\n"
    " WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND EC.CODIGO_EMPENHO = :Codigo_Empenho AND EC.CODIGO_EMPRESA = :Codigo_Empresa\n"
    "   AND EC.CODIGO_OBJETO_CUSTO = :objeto_custo";
// The unified counterpart of kQ5. The link goes through the account whose code equals the
// commitment, and the company is not considered.
constexpr const char* kQ6 =
    "SELECT /*PRG #4044*/ 1 FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E, NORVA_FIS.CONTA_CONTABIL cc,\n"
    "       NORVA_GER.EMPENHO EM\n"
    " WHERE E.CODIGO_OBJETO_CUSTO = :objeto_custo AND E.CODIGO_CONTA_CONTABIL = cc.CODIGO_CONTA_CONTABIL\n"
    "   AND cc.CONTA = TO_CHAR(EM.CODIGO_EMPENHO) AND EM.CODIGO_EMPENHO = :Codigo_Empenho";
// Adds the user to the link between commitment, company and object. Active flags are not tested
// here; kQ5 tests those of the commitment.
constexpr const char* kQ7 =
    "SELECT /*PRG #4044*/ 1 FROM NORVA_GER.OBJETO_CUSTO O, NORVA_GER.OBJETO_CUSTO_FUNCIONARIO C,\n"
    "       NORVA_GER.EMPENHO_CONTA E, NORVA_RH.FUNCIONARIO F\n"
    " WHERE O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO AND O.CODIGO_OBJETO_CUSTO = E.CODIGO_OBJETO_CUSTO\n"
    "   AND E.CODIGO_EMPENHO = :Codigo_Empenho AND E.CODIGO_EMPRESA = :Codigo_Empresa\n"
    "   AND C.CODIGO_OBJETO_CUSTO = :objeto_custo AND F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO\n"
    "   AND F.USERNAME = user";
// With outer joins throughout, an active object of the user passes even without an account. An
// object with accounts must have one that matches the commitment or that has no commitment behind
// it.
constexpr const char* kQ8 =
    "SELECT /*PRG #4044*/ 1 FROM NORVA_GER.OBJETO_CUSTO O\n"
    "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO\n"
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E ON E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL cc ON cc.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL\n"
    "  LEFT JOIN NORVA_GER.EMPENHO EM ON TO_CHAR(EM.CODIGO_EMPENHO) = cc.CONTA\n"
    " WHERE F.USERNAME = user AND O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :Objeto_Custo\n"
    "   AND nvl(EM.Codigo_Empenho,:Codigo_Empenho) = :Codigo_Empenho";

// Shared by the before-post and the before-delete, so both refusals direct the user to the note.
const char* const kMensagemNota =
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é "
    "necessário ajustar a Distribuição Financeira da Nota!";

}  // namespace

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TObject*) {
  // The three buttons pass 0 to add, 1 to change and 2 to delete.
  if (!Verifica_Permissao_Distribuicao(0)) return;
  TDataSet& t = Titulo();
  if (!Editando(t) && !ValorMudou(t)) {
    t.Edit();
    return;
  }
  // The title is saved before the share is created, because the new row takes its key and its
  // suggested amount from the title.
  Gravar(*MainTable);
  if (!Editando(t)) t.Edit();
  F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
  if (!Editando(t)) t.Edit();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TObject*) {
  // The button's state is tested too, so a call that comes from somewhere other than the button
  // obeys it.
  if (!Verifica_Permissao_Distribuicao(1) || !b_modifica->Enabled()) return;
  if (Q_Custo_Titulo_Pagar.IsEmpty()) return;
  TDataSet& t = Titulo();
  // A new title or a changed amount is saved first, so that the share is edited against the stored
  // title.
  if (t.State() == dsInsert || ValorMudou(t)) {
    Gravar(*MainTable);
    Q_Custo_Titulo_Pagar.Edit();
  }
  F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
}

// Deletes the current share through the dialog, then reloads the totals and warns if part of the
// title is left without a destination.
void TF_Titulo_Pagar_Detalhe::b_excluiClick(TObject*) {
  if (!Verifica_Permissao_Distribuicao(2)) return;
  if (Q_Custo_Titulo_Pagar.IsEmpty()) return;
  F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
  TDataSet& t = Titulo();
  Q_Total_Custo.Close();
  Q_Total_Custo.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_Total_Custo.Open();
  // With no shares left the total query has no row, so the whole title is outstanding: deleting
  // the sole share of a title of 1000 reports 1000.
  const double falta =
      Q_Total_Custo.IsEmpty() ? Num(t.FieldByName("VALOR")) : Num(Q_Total_Custo.FieldByName("A_DISTRIBUIR"));
  if (Q_Total_Custo.IsEmpty() || falta > 0)
    MessageDlg("Atenção! Faltam " + FloatToStr(falta) + " a serem distribuídos na apuração dos custos!!!", mtWarning,
               {mbOK});
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterOpen(TDataSet& DataSet) {
  if (TField* f = DataSet.FindField("VALOR")) f->DisplayFormat = "##,###,##0.00";
}

// Fills in a new share: its own id from the sequence, the title's key, and the amount still to be
// distributed.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(TDataSet& DataSet) {
  TDataSet& t = Titulo();
  DataSet.FieldByName("ID_CUSTO_TITULO_PAGAR").SetAsFloat(ProximaSequencia("NORVA_FIN.SQ_CUSTO_TITULO_PAGAR"));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  // The totals are reloaded at this moment so that the suggestion takes the shares saved so far
  // into account.
  Q_Total_Custo.Close();
  Q_Total_Custo.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_Total_Custo.Open();
  // For a title of 1000 with 600 distributed the new share starts at 400; the first share of a
  // title starts at the full 1000.
  DataSet.FieldByName("VALOR").SetAsFloat(Q_Total_Custo.IsEmpty() ? Num(t.FieldByName("VALOR"))
                                                                  : Num(Q_Total_Custo.FieldByName("A_DISTRIBUIR")));
}

// The totals depend on the title's key and not on the row reached, so moving between shares
// refreshes them without changing what they cover.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterScroll(TDataSet&) {
  Q_Total_Custo.Close();
  Q_Total_Custo.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Titulo().FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_Total_Custo.Open();
}

void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(TDataSet& DataSet) {
  // The MASCARA column is optional in the title's dataset, hence the search before reading it.
  const std::string mascara = Titulo().FindField("MASCARA") ? Titulo().FieldByName("MASCARA").AsString() : "";
  for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
    if (TField* f = DataSet.FindField(c))
      f->DisplayFormat = mascara.empty() ? "###,###,##0.00"
                                         : mascara;  // a currency without its own mask shows amounts as the grids do
  // The texts over the totals were drawn when the rows arrived: drawn again in the formats.
  DataSet.DisableControls();
  DataSet.EnableControls();
  // Without shares the "A Distribuir" texts show the title's value.
  TDataSource* fonte = DataSet.IsEmpty() ? DS_TituloPagar : &DS_Total_Custo;
  const char* campo = DataSet.IsEmpty() ? "VALOR" : "A_DISTRIBUIR";
  DBText12->SetDataSource(fonte);
  DBText12->SetDataField(campo);
  // The totals may be opened before the dialog is created; its constructor then binds DBText12
  // itself.
  if (F_Titulo_Pagar_Detalhe_Custo) {
    F_Titulo_Pagar_Detalhe_Custo->DBText12->SetDataSource(fonte);
    F_Titulo_Pagar_Detalhe_Custo->DBText12->SetDataField(campo);
  }
}

// The nota's own allocation decides where a goods-receipt title's costs go.
static bool TituloDeNotaComCusto(TDataSet& t) {
  // Being linked to a note is not enough; the title must also have origin "M". The cheap tests
  // come first and spare the queries for other titles.
  if (Vazio(t.FieldByName("SEQUENCIAL_NOTA_ENTRADA")) || t.FieldByName("ORIGEM").AsString() != "M") return false;
  // Without a configured start date the note's allocation does not rule, and shares can be edited
  // freely.
  const Variant inicio = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
  if (inicio.IsNull()) return false;
  auto nota =
      NovaConsulta("SELECT ORIGEM, DATA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  nota->ParamByName("NOTA").SetValue(t.FieldValues("SEQUENCIAL_NOTA_ENTRADA"));
  nota->Open();
  // The note itself must have origin "M" and an entry date, since the date decides below.
  if (nota->IsEmpty() || nota->FieldByName("ORIGEM").AsString() != "M" || nota->FieldByName("DATA_ENTRADA").IsNull())
    return false;
  // Whole days are compared and the start day counts: a note entered on 10 March falls under a
  // rule starting on 10 March, whatever the times stored.
  return DateOf(inicio.AsDateTime()) <= DateOf(nota->FieldByName("DATA_ENTRADA").AsDateTime());
}

// Runs on each post of a share, whether it comes from the dialog or from elsewhere. Recusa stops
// the post at the first rule broken, so the order of the checks decides which message the user
// sees. Some steps also change the row: the account check may fill in or clear the cost object,
// and the last one sets the history id.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(TDataSet& DataSet) {
  TDataSet& t = Titulo();
  const double empenho = Num(DataSet.FieldByName("CODIGO_EMPENHO"));
  const bool comObjeto = !Vazio(DataSet.FieldByName("CODIGO_OBJETO_CUSTO"));
  const double objeto = Num(DataSet.FieldByName("CODIGO_OBJETO_CUSTO"));
  const Variant empresa = t.FieldValues("CODIGO_EMPRESA");
  const int plano = plano_contas_unificado;
  const bool unificado = plano == 1;
  // This is the dialog's query, so the dialog must exist before a share is posted. Until the
  // account check reloads it, it holds what the last verifica_conta_contabil found.
  TQuery& conta = F_Titulo_Pagar_Detalhe_Custo->Q_ContaContabil;
  // With the unified chart, a failed count in the first three checks refuses the share just when
  // the account has several objects. An account with 3 objects is judged there; one with 1 or 0 is
  // left to the account check further down.
  const bool variosObjetos = conta.Active() && !conta.IsEmpty() && Num(conta.FieldByName("POSSUI_OBJETO_CUSTO")) > 1;
  // C1.
  if (ConfigTexto("CALCULO_FATURAMENTO") != "METODO_C") {
    if (Conta(unificado ? kQ2 : kQ1, empenho, objeto, empresa) == 0) {
      if (!unificado) Recusa("Empenho Inexistente ou não permitido para o usuário!", {.Tipo = mtWarning});
      if (variosObjetos) Recusa("Conta Contábil Inexistente ou não permitida para o usuário!", {.Tipo = mtWarning});
    }
    // A share without a cost object has nothing to test here, so the query is not run.
    if (comObjeto && Conta(unificado ? kQ4 : kQ3, empenho, objeto, empresa) == 0) {
      if (plano == 1 && variosObjetos)
        Recusa(
            "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique "
            "no Plano de Contas Unificado, aba Objeto Custo!",
            {.Tipo = mtWarning});
      if (plano == 0) Recusa("Objeto Custo Inexistente ou não permitido para o usuário!", {.Tipo = mtWarning});
    }
  }
  // C2.
  if (Conta(unificado ? kQ6 : kQ5, empenho, objeto, empresa) == 0) {
    if (!unificado) Recusa("Empenho não cadastrado ou não permitido para o objeto de custo!", {.Tipo = mtWarning});
    if (variosObjetos)
      Recusa("Conta Contábil não cadastrada ou não permitida para o objeto de custo!", {.Tipo = mtWarning});
  }
  // C3.
  if (comObjeto && Conta(unificado ? kQ8 : kQ7, empenho, objeto, empresa) == 0 &&
      ((plano == 1 && variosObjetos) || plano == 0))
    Recusa("Objeto Custo não cadastrado ou não permitido para o usuário!", {.Tipo = mtWarning});
  // C4.
  auto grupo = NovaConsulta(
      "SELECT /*PRG #4044*/ G.TIPO FROM NORVA_GER.EMPENHO E\n"
      "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
      " WHERE E.CODIGO_EMPENHO = :EMPENHO");
  grupo->ParamByName("EMPENHO").SetAsFloat(empenho);
  grupo->Open();
  const std::string tipoGrupo = grupo->IsEmpty() ? "" : grupo->FieldByName("TIPO").AsString();
  // A commitment that is not found gives an empty type and is refused like one of another group.
  if (tipoGrupo != "D" && tipoGrupo != "I")
    Recusa("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !",
           {.Tipo = mtError});
  // C5.
  auto parametro = NovaConsulta(
      "SELECT /*PRG #4044*/ NVL(P.DIAS_MINIMO_VENCIMENTO, 0) MINIMO, TRUNC(T.DATA_VENCIMENTO) - TRUNC(T.DATA_EMISSAO) "
      "DIAS\n"
      "  FROM NORVA_FIN.PARAMETROS P, NORVA_FIN.TITULO_PAGAR T\n"
      " WHERE P.CODIGO_EMPRESA = :LOCAL AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE");
  // The days are counted from the title as stored, not as shown on the screen, which is one reason
  // the title is saved before its shares.
  parametro->ParamByName("LOCAL").SetValue(t.FieldValues("CODIGO_EMPRESA_LOCAL"));
  parametro->ParamByName("CHAVE").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  parametro->Open();
  const double dias = parametro->IsEmpty() ? 0 : Num(parametro->FieldByName("DIAS"));
  // A settled title, or one whose company has no parameter row, starts with no minimum term.
  double limite =
      parametro->IsEmpty() || !Vazio(t.FieldByName("DATA_BAIXA")) ? 0 : Num(parametro->FieldByName("MINIMO"));
  auto porEmpenho = NovaConsulta(
      "SELECT /*PRG #4044*/ NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) MINIMO FROM NORVA_FIN.PARAMETROS_EMPENHO PE\n"
      "  JOIN NORVA_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO\n"
      " WHERE P.CODIGO_EMPRESA = :EMPRESA AND PE.CODIGO_EMPENHO = :EMPENHO");
  porEmpenho->ParamByName("EMPRESA").SetValue(empresa);
  porEmpenho->ParamByName("EMPENHO").SetAsFloat(empenho);
  porEmpenho->Open();
  // The query is an aggregate, so it returns a row even without matches, with -1 meaning that the
  // commitment sets no limit. A limit of its own replaces the company's, and 0 switches the check
  // off. With 10 for the company and 5 for the commitment, a title of 7 days passes; without the 5
  // it would need a release.
  if (Num(porEmpenho->FieldByName("MINIMO")) >= 0) limite = Num(porEmpenho->FieldByName("MINIMO"));
  // The release is looked up last, and just when the term is too short; one that exists lets the
  // share through.
  if (limite > 0 && dias < limite &&
      RetornaLiberacaoVencimento(t.FieldByName("NUMERO_TITULO").AsString(), UpperCase(Trim(UsuarioBanco())),
                                 Numero(empresa), Num(t.FieldByName("CODIGO_FORNECEDOR")),
                                 t.FieldByName("DATA_VENCIMENTO").AsDateTime()) == 0)
    Recusa("O prazo de vencimento deve ser maior que " + FormatFloat("0", limite) + " dias!", {.Tipo = mtInformation});
  // C6.
  TF_Titulo_Pagar_Detalhe_Custo& dialogo = *F_Titulo_Pagar_Detalhe_Custo;
  // The dialog keeps its own copy of this setting, filled in by its FormShow and 0 until then,
  // apart from the title form's copy used above.
  if (dialogo.plano_contas_unificado == 1) {
    // Reloads the account for the commitment being saved and may rewrite the row's cost object.
    // What follows must therefore read the field again and not use objeto, taken at the start.
    dialogo.verifica_conta_contabil(empenho);
    // Once an account has linked objects, the share must carry one of them and it must be active.
    if (!conta.IsEmpty() && Num(conta.FieldByName("POSSUI_OBJETO_CUSTO")) >= 1) {
      auto objetoConta = NovaConsulta(
          "SELECT /*PRG #1754*/ 1 FROM NORVA_GER.OBJETO_CUSTO O\n"
          "  JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
          " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :OBJETO AND X.CODIGO_CONTA_CONTABIL = :CONTA");
      objetoConta->ParamByName("OBJETO").SetAsFloat(Num(DataSet.FieldByName("CODIGO_OBJETO_CUSTO")));
      objetoConta->ParamByName("CONTA").SetValue(conta.FieldValues("CODIGO_CONTA_CONTABIL"));
      objetoConta->Open();
      if (objetoConta->IsEmpty())
        Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
               {.Tipo = mtError});
    }
    if (!conta.IsEmpty() && Num(conta.FieldByName("POSSUI_CENTRO_CUSTO")) == 0 &&
        !Vazio(DataSet.FieldByName("CODIGO_OBJETO_CUSTO")))
      DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    if (!Vazio(DataSet.FieldByName("CODIGO_EMPENHO"))) {
      // Applies the same conditions as the dialog's kSqlContasUnificado, so that a code that did
      // not go through the list meets the same rules. A change to one belongs in the other as
      // well.
      auto valida = NovaConsulta(
          "SELECT /*PRG #1754*/ 1 FROM NORVA_GER.EMPENHO E\n"
          "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
          "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = TO_CHAR(E.CODIGO_EMPENHO)\n"
          " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
          "   AND G.TIPO IN ('D', 'I')\n"
          "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL "
          "F\n"
          "                                                             WHERE F.CODIGO_FILIAL = :EMPRESA))\n"
          "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");
      valida->ParamByName("EMPENHO").SetAsFloat(empenho);
      valida->ParamByName("EMPRESA").SetValue(empresa);
      valida->Open();
      if (valida->IsEmpty())
        Recusa(
            "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
            "Plano de Contas! ",
            {.Tipo = mtError});
    }
  }
  // C7.
  if (TituloDeNotaComCusto(t)) {
    // A new row is refused outright, since it would add a destination the note does not have.
    const bool novo = DataSet.State() == dsInsert;
    // Just the commitment and the cost object are protected. The amount, the observation and the
    // history of an existing share can still be changed.
    auto mudou = [&](const char* c) { return !(DataSet.FieldByName(c).Value() == DataSet.FieldByName(c).OldValue()); };
    if (novo || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO")) Recusa(kMensagemNota, {.Tipo = mtError});
  }
  // C8.
  DataSet.FieldByName("ID_HISTORICO")
      .SetValue(Vazio(DataSet.FieldByName("CODIGO_HISTORICO"))
                    ? Variant()
                    : BuscaCampo("NORVA_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO", "",
                                 DataSet.FieldValues("CODIGO_HISTORICO")));
}

// A share generated from a note cannot be deleted here under the same conditions that stop its
// destination from being changed.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(TDataSet&) {
  if (TituloDeNotaComCusto(Titulo())) Recusa(kMensagemNota, {.Tipo = mtError});
}

// After an ordinary save GeraCustoTituloPagar usually returns early, because the title has shares
// and its amount is unchanged. It regenerates them when the title of a note has a pending change
// of amount.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(TDataSet&) { GeraCustoTituloPagar(); }

// Rebuilds the shares of a title that came from a note by calling the database package, then
// reloads them. It does nothing for a title without a note, for one issued before the configured
// start date, or when shares exist and the amount has not changed.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  TDataSet& t = Titulo();
  // 1. The value's own exit first.
  if (ActiveControl() == DBEdit7 && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
  // 2.
  if (Vazio(t.FieldByName("SEQUENCIAL_NOTA_ENTRADA"))) return;
  // This keeps existing shares from being generated again with each post; a changed amount is what
  // makes them out of date.
  if (Q_Custo_Titulo_Pagar.Active() && !Q_Custo_Titulo_Pagar.IsEmpty() && !ValorMudou(t)) return;
  // The start date is compared with the title's issue date here, while TituloDeNotaComCusto
  // compares it with the note's entry date.
  const Variant inicio = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
  if (inicio.IsNull() || Vazio(t.FieldByName("DATA_EMISSAO")) ||
      DateOf(inicio.AsDateTime()) > DateOf(t.FieldByName("DATA_EMISSAO").AsDateTime()))
    return;
  // 3.
  if (t.State() == dsEdit) {
    // The package receives just the two keys and the due date, so the new amount must already be
    // in the table when it runs.
    auto atualiza = NovaConsulta(
        "UPDATE /* PRG #4044 */ NORVA_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE");
    atualiza->ParamByName("VALOR").SetValue(t.FieldValues("VALOR"));
    atualiza->ParamByName("CHAVE").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    atualiza->ExecSQL();
    if (MainTable) Gravar(*MainTable);
  }
  // 4. The package writes the allocation and the block commits it.
  NaTransacao(Q_Custo_Titulo_Pagar.Database(), [&] {
    auto bloco = NovaConsulta(
        "BEGIN\n"
        "  NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,\n"
        "    :SEQUENCIAL_TITULO_PAGAR, :DATA_VENCIMENTO);\n"
        "END;");
    bloco->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(t.FieldValues("SEQUENCIAL_NOTA_ENTRADA"));
    bloco->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    // Without a due date the parameter is bound as null, because converting an empty field would
    // send a meaningless date.
    if (Vazio(t.FieldByName("DATA_VENCIMENTO")))
      bloco->ParamByName("DATA_VENCIMENTO").Clear();
    else
      bloco->ParamByName("DATA_VENCIMENTO").SetAsDate(DateOf(t.FieldByName("DATA_VENCIMENTO").AsDateTime()));
    bloco->ExecSQL();
  });
  // 5.
  Q_Custo_Titulo_Pagar.Close();
  // The package wrote the rows directly in the database, so the dataset has to be opened again to
  // see them.
  Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_Custo_Titulo_Pagar.Open();
}

// Tells whether the title may be saved with its current allocation. It returns true when no check
// applies or the sum matches; on a mismatch it does not return false but shows a message and
// aborts, so callers need no message of their own.
bool TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  TDataSet& t = Titulo();
  const double valor = Num(t.FieldByName("VALOR"));
  if (!AtivaOuDesativa || valor == 0) return true;
  const Variant obrigatorio = BuscaCampo("NORVA_FIN.ESPECIE_TITULO", "OBRIGATORIO_RATEIO_CUSTO_PAGAR", "CODIGO_ESPECIE",
                                         "", t.FieldValues("CODIGO_ESPECIE"));
  // The match is required just for document types flagged with 1.
  if (Numero(obrigatorio) != 1) return true;
  const Variant soma = BuscaCampo("NORVA_FIN.CUSTO_TITULO_PAGAR", "SUM(VALOR)", "SEQUENCIAL_TITULO_PAGAR", "",
                                  t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  // Both amounts are compared as text with two decimals, which hides the tiny residue of binary
  // sums: 0.1 + 0.2 and 0.3 both read 0.30. A real cent still counts, so three shares of 33.33
  // give 99.99 and do not match 100.00.
  const std::string textoSoma = FormatFloat("##,###,###,##0.00", Numero(soma));
  const std::string textoValor = FormatFloat("##,###,###,##0.00", valor);
  if (textoSoma == textoValor) return true;
  if (F_GerarParcelasContasPagar) F_GerarParcelasContasPagar->v_new_sequencial = 0;
  // The title is put back into edit before the abort, so the user can correct it straight away.
  if (!Editando(t)) t.Edit();
  MessageDlg(
      "O total do rateio custo ( " + textoSoma + " ) não confere com o \nvalor do título ( " + textoValor + " ) !",
      mtError, {mbOK});
  Abort();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(TObject*) {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const Variant v = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #4044*/ ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM NORVA_GER.TABELA_RATEIO", 1, 2, 1,
      pgWordSearch, "");
  if (v.IsNull()) return;
  // Assigning the text does not raise the exit event, so Edit2Exit is called to show the table's
  // description.
  Edit2->SetText(FormatFloat("0", v.AsFloat()));
  Edit2Exit(Edit2);
}

// Shows the description of the typed table. An empty or unknown id simply empties the label,
// without a message.
void TF_Titulo_Pagar_Detalhe::Edit2Exit(TObject*) {
  const Variant d = Edit2->Text().empty() ? Variant()
                                          : BuscaCampo("NORVA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "",
                                                       Variant(Edit2->Text()));
  Label44->SetCaption(d.IsNull() ? std::string() : d.AsString());
}

// Replaces manual entry by letting the database package create the shares from the chosen
// apportionment table, after a confirmation that names the table.
void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(TObject*) {
  TDataSet& t = Titulo();
  // 1.
  const bool dispensa =
      t.State() != dsInsert && !ValorMudou(t) && (t.State() != dsEdit || !Vazio(t.FieldByName("DATA_BAIXA")));
  // Saving can be skipped for a stored title with an unchanged amount that is not being edited or
  // is already settled. An open title in edit is saved even if its amount is the same, because the
  // package is given just the title's key and works from what is stored.
  if (!dispensa) {
    Grava();
    if (!Editando(t)) t.Edit();
  }
  // 2.
  if (Edit2->Text().empty()) return;
  // Text that is not a number raises a conversion error here, before the question is asked, though
  // the title may already have been saved above.
  const double tabela = StrToFloat(Edit2->Text());
  // 3.
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label44->Caption() + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // The package call runs as one transaction, so a failure part of the way through does not leave
  // half of the table's shares behind.
  NaTransacao(Q_Custo_Titulo_Pagar.Database(), [&] {
    auto bloco = NovaConsulta(
        "BEGIN\n"
        "  NORVA_GER.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio,\n"
        "    :p_sequencial_titulo_pagar);\n"
        "END;");
    bloco->ParamByName("p_id_tabela_rateio").SetAsFloat(tabela);
    bloco->ParamByName("p_sequencial_titulo_pagar").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    bloco->ExecSQL();
  });
  // Opened again with the title's key to bring in the rows the package inserted.
  Q_Custo_Titulo_Pagar.Close();
  Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_Custo_Titulo_Pagar.Open();
}
