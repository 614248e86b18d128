// Which controls of the detail form the user may change, decided at every opening by the
// rules E1 to E19 in their order, and the right to change the cost allocation.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/U_Titulo_Pagar.h"
#include "payables/detalhe_comum.h"

#include "core/control_routines.h"
#include "core/module_query.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/ui/message_box.h"

#include <optional>
#include <string_view>

using namespace titulo_detalhe;

namespace {

using F = TF_Titulo_Pagar_Detalhe;

// Pairs a rule's name with the method that applies it. AplicaRegras walks the table from top to
// bottom and calls through the pointer, so a rule has to be a void method without parameters, and
// a later entry overrides what an earlier one did to the same control.
struct TRegra {
  std::string_view Nome;
  void (F::*Aplica)();
};

// The rules in the order the opening applies them.
constexpr TRegra kRegras[] = {
    {"E1", &F::RegraE1},
    {"E2", &F::RegraE2},
    {"E3", &F::AtivaDesativaControle},
    {"E4", &F::RegraE4},
    {"E5", &F::RegraE5},
    {"E6", &F::RegraE6},
    {"E7", &F::Preenche_Local_Cobranca},
    {"E8", &F::RegraE8},
    {"E9", &F::RegraE9},
    {"E10", &F::RegraE10},
    {"E11", &F::Verifica_Fechamento_Cambio},
    {"E12", &F::RegraE12},
    {"E13", &F::RegraE13},
    {"E14", &F::desabilita_origem_avulso},
    {"E15", &F::RegraE15},
    {"E16", &F::habilita_origem_previsao},
    {"E17", &F::RegraE17},
    {"E18", &F::RegraE18},
    {"E19", &F::habilita_data_emissao},
};

// The user's FUNCIONARIO column: none when there is no row.
std::optional<double> DireitoUsuario(const std::string& coluna) {
  // A column name cannot be a bound parameter, so it is joined into the text; the callers in this
  // code pass fixed names. USER is the database session's user, so the right belongs to whoever is
  // connected.
  auto q = NovaConsulta("SELECT /*PRG #4050*/ " + coluna + " VALOR FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = USER");
  q->Open();
  // No row is kept apart from a zero because the callers differ: DireitoDistribuicao changes
  // nothing without a row, while Verifica_Permissao_Distribuicao refuses.
  if (q->IsEmpty()) return std::nullopt;
  return Num(q->FieldByName("VALOR"));
}

// Touches only the enabled state. Read-only flags are set separately, and RegraE18 brings the
// colours of the main fields into line later.
void Ativa(std::initializer_list<TControl*> controles, bool ativa) {
  for (TControl* c : controles) c->SetEnabled(ativa);
}

}  // namespace

// Applies a stretch of the table, both ends included: "E4" to "E6" runs E4, E5 and E6, and the
// same name twice runs one rule. An unknown first name runs nothing, an unknown last name runs on
// to E19, and a last name that stands before the first stops the loop before any rule is applied.
void TF_Titulo_Pagar_Detalhe::AplicaRegras(const std::string& primeira, const std::string& ultima) {
  bool dentro = false;
  for (const TRegra& r : kRegras) {
    if (r.Nome == primeira) dentro = true;
    if (dentro) (this->*r.Aplica)();
    if (r.Nome == ultima) break;
  }
}

// Company by replication: with data replication only the server writes a title's company.
void TF_Titulo_Pagar_Detalhe::EmpresaPorReplicacao() {
  const bool livre = Config("UTILIZA_REPLICACAO_DADOS") != 1;
  DBEdit20->SetEnabled(livre);
  DBEdit20->SetReadOnly(!livre);
  b_Empresa->SetEnabled(livre);
}

// Keeps the answer in altera_distribuicao, which AtivaDesativaControle reads when it closes the
// form; E1 therefore has to come before E3. Without a row both the flag and the buttons keep their
// state.
void TF_Titulo_Pagar_Detalhe::DireitoDistribuicao() {
  const std::optional<double> altera = DireitoUsuario("ALTERAR_DISTRIBUICAO");
  if (!altera) return;
  altera_distribuicao = *altera != 0;
  Ativa({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
}

void TF_Titulo_Pagar_Detalhe::RegraE1() {
  TDataSet& t = Titulo();
  // While a note form exists the origin group is not touched here, nor in E2 and E3.
  const bool semNota = !FormularioNotaExiste();
  const std::string origem = t.FieldByName("ORIGEM").AsString();
  const bool abaNota = origem == "M" || origem == "T" || origem == "A";
  const std::string situacao = t.FieldByName("SITUACAO_APROVACAO").AsString();
  const bool aprovadoOuVisto = situacao == "A" || situacao == "V";
  if (t.State() == dsInsert) {
    // A new title gets its fields open whatever the approval setting. For an existing title with
    // approval control off, the empty branch below leaves the controls as they were.
    if (semNota) RG_Origem->SetEnabled(true);
    Ativa({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
           DBEdit2, b_Fornecedor},
          true);
    Label32->SetVisible(abaNota);
    TabSheet6->SetTabVisible(abaNota);
  } else if (Config("APROVACAO_PAGAMENTO") != 1) {
  } else if (!aprovadoOuVisto) {
    if (semNota) RG_Origem->SetEnabled(true);
    Ativa({DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor,
           AdrockDBCalcEdit4, DBDateEdit4},
          true);
    Habilita(DBComboBox1, true);
    Label32->SetVisible(abaNota);
    TabSheet6->SetTabVisible(abaNota);
    EmpresaPorReplicacao();
  } else if (origem != "P") {
    // An approved or seen title that is no forecast is closed, except for its number and both
    // observations; the allocation buttons then depend on the user's own right.
    if (semNota) RG_Origem->SetEnabled(false);
    Ativa({DBEdit13, B_Local, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
           DBEdit2, b_Fornecedor, AdrockDBCalcEdit4, DBDateEdit4},
          false);
    Habilita(DBComboBox1, false, clMenu);
    DBEdit1->SetEnabled(true);
    TabSheet6->SetTabVisible(true);
    edmObservacao->SetReadOnly(false);
    edmObservacaoPagEletronico->SetReadOnly(false);
    EmpresaPorReplicacao();
    DireitoDistribuicao();
  } else {
    // An approved or seen forecast keeps its dates, value and currency open, but shows no note
    // tab.
    if (semNota) RG_Origem->SetEnabled(true);
    Ativa({DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7}, true);
    TabSheet6->SetTabVisible(false);
    EmpresaPorReplicacao();
    DireitoDistribuicao();
  }
}

void TF_Titulo_Pagar_Detalhe::RegraE2() {
  TDataSet& t = Titulo();
  // A title with an integration date and a nonzero record number gets its origin back, even where
  // E1 has just closed the group.
  if (!Vazio(t.FieldByName("DATA_INTEGRACAO")) && Num(t.FieldByName("NUMERO_RECNO_DATAFLEX")) != 0 &&
      !FormularioNotaExiste())
    RG_Origem->SetEnabled(true);
}

// E3.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
  const bool semNota = !FormularioNotaExiste();
  EmpresaPorReplicacao();
  // AtivaOuDesativa decides between opening and closing the whole form. The closing side covers
  // more fields than the opening side, since E1 has already opened some of them.
  if (AtivaOuDesativa) {
    Ativa({DBEdit13, B_Local}, true);
    if (semNota) {
      RG_Origem->SetReadOnly(false);
      B_Novo->Show();
      Novo1->SetEnabled(true);
    }
    Ativa({b_parcela,  b_adiciona,  b_modifica,      b_exclui,    DBEdit4,          dbMultaPerc,
           dbMoraPerc, DBEdit12,    DBEdit8,         DBEdit9,     DBEdit16,         DBEdit10,
           DBEdit11,   DBEdit14,    b_indice,        b_Banco,     b_add_ocorrencia, b_del_ocorrencia,
           DBEdit1,    b_Matricula, dbEdtTaxaBoleto, cxGridAnexos},
          true);
    for (TMenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(true);
    edmObservacao->SetReadOnly(false);
    edmObservacaoPagEletronico->SetReadOnly(false);
  } else {
    Ativa({DBEdit13, B_Local}, false);
    // Read-only, not disabled: the enabled state that E1 and E2 gave the group stays as it is.
    if (semNota) RG_Origem->SetReadOnly(true);
    b_parcela->SetEnabled(true);
    // With the right to change the allocation, the three buttons keep the state E1 gave them, but
    // the menu items below are closed either way.
    if (!altera_distribuicao) Ativa({b_adiciona, b_modifica, b_exclui}, false);
    for (TMenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
    Ativa({B_Novo, DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14,
           b_indice, b_Banco, dbEdtTaxaBoleto},
          false);
    EmpresaPorReplicacao();
    Ativa({DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit7,
           AdrockDBCalcEdit4, DBDateEdit4, DBEdit1, b_Matricula},
          false);
    Habilita(DBComboBox1, false, clMenu);
    edmObservacao->SetReadOnly(true);
    edmObservacaoPagEletronico->SetReadOnly(true);
  }
}

// E4. The movement-date rules.
void TF_Titulo_Pagar_Detalhe::RegraE4() {
  if (ConfigTexto("CALCULO_FATURAMENTO") != "METODO_C") return;
  TDataSet& t = Titulo();
  // Reads the saved row, not the record on screen, so unsaved changes to the due date or approval
  // do not count. A title not yet saved finds no row.
  auto q = NovaConsulta(
      "SELECT /*PRG #4044*/ NUMERO_RECNO_DATAFLEX, SITUACAO_APROVACAO,\n"
      "       TRUNC(DATA_VENCIMENTO_ORIGINAL) - TRUNC(SYSDATE) DIAS\n"
      "  FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE");
  q->ParamByName("CHAVE").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  q->Open();
  const bool comRecno = !q->IsEmpty() && !Vazio(q->FieldByName("NUMERO_RECNO_DATAFLEX"));
  if (comRecno) {
    // Done before the test for editing, so a title with a record number has its collection place
    // and supplier open while it is only being viewed.
    Ativa({DBEdit13, B_Local, b_Fornecedor}, true);
    Habilita(DBEdit2, true);
  }
  if (!Editando(t)) return;
  const bool edicao = t.State() == dsEdit;
  if (comRecno) {
    Ativa({DBEdit13, B_Local}, true);
  } else if (edicao && !q->IsEmpty()) {
    // Whole days from today to the original due date, and more than one is needed: on the 10th, a
    // title due on the 12th gives 2 and opens the fields, one due on the 11th gives 1 and closes
    // them.
    Ativa({DBEdit13, B_Local}, Num(q->FieldByName("DIAS")) > 1);
  }
  // This and the next test only open the fields, so they have to follow the day count, whose
  // closing they may undo.
  if (edicao && F_Titulo_Pagar && F_Titulo_Pagar->titulo) Ativa({DBEdit13, B_Local}, true);
  if (edicao && !q->IsEmpty() && q->FieldByName("SITUACAO_APROVACAO").AsString() == "N")
    Ativa({DBEdit13, B_Local}, true);
}

// E5. A title with payments keeps its currency.
void TF_Titulo_Pagar_Detalhe::RegraE5() {
  // A payments query that is not open counts as no payments, so it has to be opened before the
  // rules run for the lock to work. An unpaid title has its currency opened here, after E3; E10
  // and E15 can still close it.
  const bool pago = Q_Baixa.Active() && !Q_Baixa.IsEmpty();
  if (DBEdit4->Enabled() && pago) {
    Habilita(DBEdit4, false);
    b_indice->SetEnabled(false);
  } else if (!pago) {
    Habilita(DBEdit4, true);
    b_indice->SetEnabled(true);
  }
}

void TF_Titulo_Pagar_Detalhe::RegraE6() {
  // A new title needs a company, so this undoes the replication lock that E3 applied through
  // EmpresaPorReplicacao. It has to stay behind E3.
  if (Titulo().State() != dsInsert) return;
  DBEdit20->SetEnabled(true);
  DBEdit20->SetReadOnly(false);
  b_Empresa->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::RegraE8() {
  const bool unificado = plano_contas_unificado == 1;
  Panel12->SetVisible(unificado);
  // Index 2 is the third column as DeclaraAbas lists them; a column inserted before it would
  // receive this caption instead.
  if (DBGrid2->ColumnCount() >= 3) DBGrid2->Columns(2)->SetTitleCaption(unificado ? "Conta Contábil" : "Empenho");
}

// E9. "Conversão" and "Folha Pagamento" by the layout's own index.
void TF_Titulo_Pagar_Detalhe::RegraE9() {
  TDataSet& t = Titulo();
  // The academic layout has one more choice ahead of these two: they stand at 6 and 7 there, at 5
  // and 6 otherwise.
  const std::size_t conversao = academico_ ? 6 : 5;
  // An ordinary title cannot be turned into a conversion, and a title that is one ("O") cannot
  // leave that origin, as its whole group is locked.
  if (t.FieldByName("ORIGEM").AsString() != "O")
    OrigemHabilitada[conversao] = false;
  else
    RG_Origem->SetEnabled(false);
  if (Editando(t)) OrigemHabilitada[conversao + 1] = false;
}

// E10. Payroll titles: only the electronic-payment observation stays.
void TF_Titulo_Pagar_Detalhe::RegraE10() {
  if (Titulo().FieldByName("ORIGEM").AsString() != "L") return;
  Ativa({DBEdit1,     DBEdit2,      DBEdit13,    DBEdit15,        DBEdit18,      DBEdit20,          DBEdit4,
         DBEdit7,     dbMultaPerc,  dbMoraPerc,  DBEdit12,        DBEdit8,       DBEdit9,           DBEdit14,
         DBEdit11,    DBEdit16,     DBEdit10,    dbEdtTaxaBoleto, dbdtDocumento, B_Local,           b_Empresa,
         B_Especie,   b_Fornecedor, B_Contrato,  b_Matricula,     b_indice,      b_Banco,           DBDateEdit1,
         DBDateEdit2, DBDateEdit3,  DBDateEdit4, edmObservacao,   DBComboBox1,   AdrockDBCalcEdit4, RG_Origem},
        false);
  edmObservacaoPagEletronico->SetEnabled(true);
  edmObservacaoPagEletronico->SetReadOnly(false);
}

// Must stay ahead of E14 and E16, which clear the same entry for typed titles and forecasts;
// placed after them it could open index 2 again.
void TF_Titulo_Pagar_Detalhe::RegraE12() { OrigemHabilitada[2] = AdiantamentoFornecedorDetalhe; }

void TF_Titulo_Pagar_Detalhe::RegraE13() {
  if (Titulo().FieldByName("ORIGEM").AsString() == "A") Ativa({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
}

// E15. A closed note's title, or a tax line's: only what the Part leaves open.
void TF_Titulo_Pagar_Detalhe::RegraE15() {
  const bool tributo = !Titulo().FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull();
  if (!v_nota_entrada_fechado && !tributo) return;
  // Closes everything first and then opens the exceptions, so the order of these calls cannot be
  // turned round.
  HabilitaControles(Panel1, false);
  HabilitaControles(PageControl1, false);
  Ativa({b_modifica, SpeedButton2}, true);
  Ativa({b_adiciona, b_parcela, SpeedButton3, b_exclui}, false);
  // The closed note wins when both conditions hold. Only a tax line on an open note gets the
  // observations, the removal of payment modes and the occurrences back.
  if (v_nota_entrada_fechado) {
    Ativa({AdrockDBCalcEdit4, DBComboBox1}, false);
  } else {
    for (TDBMemo* m : {edmObservacao, edmObservacaoPagEletronico}) {
      m->SetEnabled(true);
      m->SetReadOnly(false);
    }
    Ativa({SpeedButton3, TabSheet5, b_add_ocorrencia, b_del_ocorrencia}, true);
  }
}

void TF_Titulo_Pagar_Detalhe::RegraE17() {
  // Closes company and supplier again after E3 and E6 may have opened them for a title of origin
  // "M".
  if (Titulo().FieldByName("ORIGEM").AsString() == "M") Ativa({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);
}

void TF_Titulo_Pagar_Detalhe::RegraE18() {
  // Colours follow the final enabled state, so this has to come after the rules that use Ativa,
  // which leaves colours alone.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2,
                                                      DBDateEdit3, DBEdit7, DBEdit2, DBEdit4})
    c->SetColor(c->Enabled() ? clWindow : clBtnFace);
}

// E19.
void TF_Titulo_Pagar_Detalhe::habilita_data_emissao() {
  // Has the last word on the issue date. Without the title form there is nobody to ask, and the
  // date stays closed.
  const bool habilita = F_Titulo_Pagar && F_Titulo_Pagar->habilitarDataEmissao(Titulo());
  Habilita(DBDateEdit1, habilita);
}

// 0 "adicionar", 1 "alterar", 2 "excluir". An employee without a row, or with the column
// empty, may not change the allocation at all.
bool TF_Titulo_Pagar_Detalhe::Verifica_Permissao_Distribuicao(int Operacao) {
  static const char* const kOperacao[] = {"adicionar", "alterar", "excluir"};
  // The operation changes only the word in the message; an unknown number such as 5 falls back to
  // "adicionar" and so never reads past the array.
  const std::string palavra = kOperacao[Operacao >= 0 && Operacao <= 2 ? Operacao : 0];
  const std::optional<double> permite = DireitoUsuario("PERMITE_EXCLUIR_DISTRIB_FIN");
  if (!permite || *permite == 0) {
    MessageDlg("Usuário não possui permissão para " + palavra + " a Distribuição Financeira !", mtInformation, {mbOK});
    Abort();
  }
  if (Config("APROVACAO_PAGAMENTO") != 1) return true;
  TDataSet& t = Titulo();
  const std::string situacao = t.FieldByName("SITUACAO_APROVACAO").AsString();
  if (situacao != "A" && situacao != "V") return true;
  if (t.FieldByName("ORIGEM").AsString() != "P") {
    // Here only an explicit zero refuses. This second right is asked for approved or seen titles
    // under approval control, and forecasts skip it.
    const std::optional<double> altera = DireitoUsuario("ALTERAR_DISTRIBUICAO");
    if (altera && *altera == 0) {
      MessageDlg("Usuário não possui permissão para " + palavra +
                     " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
                 mtInformation, {mbOK});
      Abort();
    }
  }
  // A refusal leaves through Abort(), so callers never receive false and the code after their call
  // runs only with permission.
  return true;
}
