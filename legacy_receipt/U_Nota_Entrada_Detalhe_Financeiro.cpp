// The note's financial links on the "Dados" tab: the settlement rule a return with occurrence
// reports must carry before it closes, the expense contract with the instalment title the
// note pays, and the commission or freight closing the note settles.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/module_query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// The contract's payable titles still open and not paid by another note; `nota` is the note
// key's bind name or, for a lookup, the key itself.
std::string TitulosAbertosContrato(const std::string& nota) {
  // The fragment starts at FROM, ends inside an open WHERE and uses the alias TP, so callers put
  // their SELECT before it and append AND conditions or a GROUP BY. The note's own link does not
  // count as taken: title 7 linked to note 50 is still offered to note 50, but not to note 51.
  return "  FROM NORVA_FIN.TITULO_PAGAR TP\n"
         " WHERE TP.DATA_BAIXA IS NULL\n"
         "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
         "                    WHERE N.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
         "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> " +
         nota + ")\n";
}

// Fields that are already empty are not touched, so calling this on a blank group changes nothing
// in the note.
void Limpa(TQuery& nota, std::initializer_list<const char*> campos) {
  for (const char* c : campos)
    if (!nota.FieldByName(c).IsNull()) nota.FieldByName(c).Clear();
}

}  // namespace

// Builds two code edits, each with a lookup button. The button's click stores the chosen code and
// then calls the edit's exit handler itself, so a picked code passes the same checks as a typed
// one. Both panels must exist before this runs, since they are the parents.
void TF_Nota_Entrada_Detalhe::CriaFinanceiro(TDataSource* DS) {
  DBE_ComissaoEntidade = Add<TDBEdit>(this, "DBE_ComissaoEntidade",
                                      {.Parent = Pnl_FechamentoComissaEntidade,
                                       .Bounds = {8, 20, 90, 22},
                                       .DataSource = DS,
                                       .DataField = "ID_CONTA_CORRENTE_ENTIDADE",
                                       .OnExit = Bind(this, &TF_Nota_Entrada_Detalhe::DBE_ComissaoEntidadeExit)});
  b_comissaoentidade = Add<TSpeedButton>(this, "b_comissaoentidade",
                                         {.Parent = Pnl_FechamentoComissaEntidade,
                                          .Bounds = {100, 20, 24, 22},
                                          .Caption = "...",
                                          .OnClick = Bind(this, &TF_Nota_Entrada_Detalhe::b_comissaoentidadeClick)});
  SbtContaCorrente = Add<TSpeedButton>(this, "SbtContaCorrente",
                                       {.Parent = PnlContaCorrente,
                                        .Bounds = {100, 20, 24, 22},
                                        .Caption = "...",
                                        .OnClick = Bind(this, &TF_Nota_Entrada_Detalhe::SbtContaCorrenteClick)});
  DBContaCorrente = Add<TDBEdit>(this, "DBContaCorrente",
                                 {.Parent = PnlContaCorrente,
                                  .Bounds = {8, 20, 90, 22},
                                  .DataSource = DS,
                                  .DataField = "ID_CONTA_CORRENTE_AGENTE",
                                  .OnExit = Bind(this, &TF_Nota_Entrada_Detalhe::DBContaCorrenteExit)});
}

// Asked only while the rule's group is shown: a return whose rule group is hidden closes
// without one.
void TF_Nota_Entrada_Detalhe::validaRegraFinanceira() {
  // Q_BO must be loaded first, because its emptiness tells whether the note has occurrence reports
  // at all.
  AbreBO();
  // An ItemIndex below zero means no rule is chosen, while index 0 is a valid choice. The click
  // calls this before saving pending edits and before its transaction, so the abort leaves nothing
  // to undo.
  if (Q_BO.IsEmpty() || !GRB_RegraFinanceira->Visible() || cxDB_RegraFinanceira->ItemIndex() >= 0) return;
  MessageDlg("Atenção! Para continuar escolha a Regra Financeira na aba Dados!", mtWarning, {mbOK});
  Abort();
}

void TF_Nota_Entrada_Detalhe::edtDataVencimentoExit(TObject*) {
  // The date rule applies only while contrato_despesa is 1; the table is tested because the exit
  // can fire when there is none.
  if (contrato_despesa != 1 || !MainTable) return;
  const TField& vencimento = MainTable->FieldByName("VENCIMENTO_PARCELA");
  const TField& entrada = MainTable->FieldByName("DATA_ENTRADA");
  // A missing date is accepted, and so are equal dates: with an entry on 10 May, a due date of 10
  // May passes and 9 May is refused.
  if (vencimento.IsNull() || entrada.IsNull() || vencimento.AsDateTime() >= entrada.AsDateTime()) return;
  MessageDlg(
      "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título"
      " do contrato!",
      mtError, {mbOK});
  Abort();
}

// The contract can only be picked for a known supplier, since the search is limited to that
// supplier's contracts. Without one, the contract details are cleared so that none remain from an
// earlier choice.
void TF_Nota_Entrada_Detalhe::btnContratoClick(TObject*) {
  TQuery& nota = *MainTable;
  if (DBEditContrato->CanFocus()) DBEditContrato->SetFocus();
  if (nota.FieldByName("CODIGO_FORNECEDOR").IsNull()) {
    Limpa(nota, {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"});
    MessageDlg("É necessário informar o fornecedor!", mtWarning, {mbOK});
    Abort();
  }
  // The pending value adds up the open titles that no other note has taken. With titles of 100 and
  // 50, the second linked to another note, the contract shows 100. A contract whose titles are all
  // settled or taken has no row in the subquery and drops out of the list. TO_CHAR shapes the
  // display only; the filter compares the number.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", C.ID_TIPO_CONTRATO \"Tipo\",\n"
      "       TC.DESCRICAO \"Descrição Tipo\", TO_CHAR(P.PENDENTE, 'FM999G999G990D90') \"Valor Pendente\"\n"
      "  FROM NORVA_FIN.CONTRATO C\n"
      "  LEFT JOIN NORVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
      "  JOIN (SELECT TP.ID_CONTRATO, SUM(TP.VALOR) PENDENTE\n" +
          TitulosAbertosContrato(FormatFloat("0", ChaveNota())) +
          "        GROUP BY TP.ID_CONTRATO) P ON P.ID_CONTRATO = C.ID_CONTRATO\n"
          " WHERE P.PENDENTE > 0 AND C.CODIGO_FORNECEDOR = " +
          FormatFloat("0", nota.FieldByName("CODIGO_FORNECEDOR").AsFloat()) + "\n ORDER BY C.ID_CONTRATO",
      1, 1, 1, pgWordSearch, "");
  // Leaving the search without a choice keeps the contract as it was.
  if (escolhido.IsNull()) return;
  nota.FieldByName("ID_CONTRATO").SetValue(escolhido);
  // Assigning the field does not leave the edit, so the exit handler is called directly; it loads
  // the description and moves on to the instalment.
  edtContratoExit(DBEditContrato);
}

// Comes after the contract: the search lists that contract's open titles only, so without one the
// title number is cleared and the click aborts.
void TF_Nota_Entrada_Detalhe::btnParcelaClick(TObject*) {
  TQuery& nota = *MainTable;
  if (DBEditParcela->CanFocus()) DBEditParcela->SetFocus();
  if (nota.FieldByName("ID_CONTRATO").IsNull()) {
    Limpa(nota, {"NUMERO_TITULO"});
    MessageDlg("É necessário informar o contrato antes de pesquisar a parcela!", mtWarning, {mbOK});
    Abort();
  }
  // The same open-title condition as in the contract search, so an instalment taken by another
  // note is not offered, while the one this note already holds is. The latest due date comes
  // first.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ TP.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", TP.NUMERO_TITULO \"Número Título\",\n"
      "       TP.DATA_VENCIMENTO \"Data Vencimento\", TO_CHAR(TP.VALOR, 'FM999G999G990D90') \"Valor\"\n" +
          TitulosAbertosContrato(FormatFloat("0", ChaveNota())) + "   AND TP.ID_CONTRATO = " +
          FormatFloat("0", nota.FieldByName("ID_CONTRATO").AsFloat()) + "\n ORDER BY TP.DATA_VENCIMENTO DESC",
      1, 2, 1, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  // The title's key is stored before edtParcelaExit runs. The handler then finds the title by key,
  // which stays exact even if two instalments of the contract share a number.
  nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(escolhido);
  // The search returns only the key, so the number is read separately to fill the visible field.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ NUMERO_TITULO FROM NORVA_FIN.TITULO_PAGAR\n"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
  q->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(escolhido.AsFloat());
  q->Open();
  if (q->IsEmpty())
    nota.FieldByName("NUMERO_TITULO").Clear();
  else
    nota.FieldByName("NUMERO_TITULO").SetValue(q->FieldByName("NUMERO_TITULO").Value());
  edtParcelaExit(DBEditParcela);
}

void TF_Nota_Entrada_Detalhe::edtContratoExit(TObject*) {
  // Contract data is refreshed only in "A" and "D". In other situations, such as a closed note,
  // leaving the edit changes nothing.
  if (!MainTable || (Situacao() != "A" && Situacao() != "D")) return;
  TQuery& nota = *MainTable;
  const auto limpaContrato = [&] {
    Limpa(nota, {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"});
  };
  // Emptying the contract also drops the title's key, because an instalment has no meaning without
  // its contract and the key would otherwise still link the note to the title.
  if (nota.FieldByName("ID_CONTRATO").IsNull()) {
    limpaContrato();
    nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").Clear();
    return;
  }
  if (nota.FieldByName("CODIGO_FORNECEDOR").IsNull()) {
    limpaContrato();
    MessageDlg("É necessário informar o fornecedor!", mtWarning, {mbOK});
    Abort();
  }
  // A contract with nothing left to pay is not described.
  auto q =
      NovaConsulta(std::string("SELECT /*PRG #1754*/ C.DESCRICAO FROM NORVA_FIN.CONTRATO C\n"
                               " WHERE C.ID_CONTRATO = :ID_CONTRATO\n"
                               "   AND (SELECT NVL(SUM(TP.VALOR), 0)\n") +
                   TitulosAbertosContrato(":SEQUENCIAL_NOTA_ENTRADA") + "   AND TP.ID_CONTRATO = C.ID_CONTRATO) > 0");
  // The note's key is bound so that its own title counts as still payable; without that, a
  // contract whose last title is held by this note would lose its description.
  q->ParamByName("ID_CONTRATO").SetAsFloat(nota.FieldByName("ID_CONTRATO").AsFloat());
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  q->Open();
  // The contract code stays in the note in both cases; a blank description shows that nothing
  // payable was found under it.
  if (q->IsEmpty())
    nota.FieldByName("DESCRICAO_CONTRATO").Clear();
  else
    nota.FieldByName("DESCRICAO_CONTRATO").SetValue(q->FieldByName("DESCRICAO").Value());
  if (DBEditParcela->CanFocus()) DBEditParcela->SetFocus();
}

void TF_Nota_Entrada_Detalhe::edtParcelaExit(TObject*) {
  if (!MainTable || (Situacao() != "A" && Situacao() != "D")) return;
  TQuery& nota = *MainTable;
  const auto limpaParcela = [&] { Limpa(nota, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"}); };
  // Both must be empty to count as no instalment. A key alone, as the lookup may leave it, or a
  // number alone, as typing does, is enough to search.
  if (nota.FieldByName("NUMERO_TITULO").IsNull() && nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull()) {
    limpaParcela();
    return;
  }
  // A number identifies a title only within a contract, so an instalment without one is cleared
  // and refused.
  if (nota.FieldByName("ID_CONTRATO").IsNull()) {
    limpaParcela();
    MessageDlg("É necessário informar o contrato!", mtWarning, {mbOK});
    Abort();
  }
  // The key takes precedence over the number. With key 900 present, the query looks for title 900
  // whatever the number field holds, and the number is then rewritten from the row found.
  const bool porChave = !nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull();
  auto q = NovaConsulta(std::string("SELECT /*PRG #1754*/ TP.NUMERO_TITULO, TP.VALOR, TP.DATA_VENCIMENTO\n") +
                        TitulosAbertosContrato(":SEQUENCIAL_NOTA_ENTRADA") +
                        (porChave ? "   AND TP.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                                  : "   AND TP.ID_CONTRATO = :ID_CONTRATO AND TP.NUMERO_TITULO = :NUMERO_TITULO\n") +
                        " ORDER BY TP.DATA_VENCIMENTO, TP.NUMERO_TITULO DESC");
  // Only the parameters present in the chosen form of the SQL are set: the note's key in both,
  // then either the title's key or the contract with the number.
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  if (porChave) {
    q->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  } else {
    q->ParamByName("ID_CONTRATO").SetAsFloat(nota.FieldByName("ID_CONTRATO").AsFloat());
    q->ParamByName("NUMERO_TITULO").SetAsString(nota.FieldByName("NUMERO_TITULO").AsString());
  }
  q->Open();
  if (q->IsEmpty()) return;
  // Only the first row is used. When a number matches several open titles, the ordering makes it
  // the one due first: of 10 March and 10 April, the March title supplies the due date and the
  // value.
  nota.FieldByName("VENCIMENTO_PARCELA").SetValue(q->FieldByName("DATA_VENCIMENTO").Value());
  nota.FieldByName("NUMERO_TITULO").SetValue(q->FieldByName("NUMERO_TITULO").Value());
  nota.FieldByName("VALOR_TITULO").SetValue(q->FieldByName("VALOR").Value());
}

// Both lookups call this first, because their SQL filters by the supplier. It reports and returns
// false instead of aborting, so the click simply ends, with the focus on the supplier edit when
// that can take it.
bool TF_Nota_Entrada_Detalhe::FornecedorParaFechamento() {
  if (!MainTable->FieldByName("CODIGO_FORNECEDOR").IsNull()) return true;
  MessageDlg("Informe o Fornecedor!", mtWarning, {mbOK});
  if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
  return false;
}

// Both closing lookups offer the whole start day of the closing process; the exits compare
// with the start's time.
void TF_Nota_Entrada_Detalhe::b_comissaoentidadeClick(TObject*) {
  // With neither purchase setting active there is no closing to offer, and the click ends without
  // a message.
  if (!FornecedorParaFechamento() || !(valida_comissao_compra || valida_fechamento_frete_compra)) return;
  TQuery& nota = *MainTable;
  // Lists the closings of the entity behind the note's supplier that are still free. Commission
  // takes precedence: with both settings on, the type searched is "CG", and "FG" is used only when
  // the commission setting is off. DBE_ComissaoEntidadeExit makes the same choice, and the two
  // must stay in step or a listed closing would be rejected.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ CC.ID_ENTIDADE \"Código Entidade\", E.NOME \"Nome Fantasia\", CC.VALOR \"Valor\",\n"
      "       CC.ID_CONTA_CORRENTE_ENTIDADE \"Código Fechamento Comissão\"\n"
      "  FROM NORVA_VEN.CONTA_CORRENTE_ENTIDADE CC\n"
      "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CC.ID_ENTIDADE\n"
      "  JOIN NORVA_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = CC.ID_ESPECIE_COMISSAO\n"
      "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CC.ID_ENTIDADE\n"
      "  JOIN NORVA.CONFIG_NORVA CN ON CC.DATA_CRIACAO >= TRUNC(CN.INI_FECHAMENTO_COMISSAO_COMPRA)\n"
      " WHERE F.CODIGO_FORNECEDOR = " +
          FormatFloat("0", nota.FieldByName("CODIGO_FORNECEDOR").AsFloat()) +
          "\n"
          "   AND NVL(EC.GERAR_TITULO, 0) = 0 AND CC.SEQUENCIAL_TITULO_PAGAR IS NULL\n"
          "   AND CC.TIPO = '" +
          std::string(valida_comissao_compra ? "CG" : "FG") +
          "'\n"
          "   AND (CC.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL OR CC.ORIGEM = 'E')\n"
          "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
          "                    WHERE N.ID_CONTA_CORRENTE_ENTIDADE = CC.ID_CONTA_CORRENTE_ENTIDADE\n"
          "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> " +
          FormatFloat("0", ChaveNota()) + ")",
      4, 1, 1, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetValue(escolhido);
  // The choice is checked again at once by the exit handler, which may clear the code just
  // assigned.
  DBE_ComissaoEntidadeExit(DBE_ComissaoEntidade);
}

void TF_Nota_Entrada_Detalhe::SbtContaCorrenteClick(TObject*) {
  // This button depends on valida_comissao alone, not on the two purchase settings.
  if (!FornecedorParaFechamento() || !valida_comissao) return;
  TQuery& nota = *MainTable;
  // The supplier is matched through the representative's entity. Unlike the purchase search, this
  // one needs no type or species and accepts only calculated closings; there is no exception for
  // another origin.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ R.CODIGO_REPRESENTANTE \"Código Representante\", R.NOME_FANTASIA \"Nome Fantasia\",\n"
      "       CA.VALOR \"Valor\", CA.ID_CONTA_CORRENTE_AGENTE \"Código Fechamento Comissão\"\n"
      "  FROM NORVA_FIN.CONTA_CORRENTE_AGENTE CA\n"
      "  JOIN NORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CA.CODIGO_REPRESENTANTE\n"
      "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE\n"
      "  JOIN NORVA.CONFIG_NORVA CN ON CA.DATA_CRIACAO >= TRUNC(CN.INICIO_FECHAMENTO_COMISSAO)\n"
      " WHERE F.CODIGO_FORNECEDOR = " +
          FormatFloat("0", nota.FieldByName("CODIGO_FORNECEDOR").AsFloat()) +
          "\n"
          "   AND CA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL\n"
          "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
          "                    WHERE N.ID_CONTA_CORRENTE_AGENTE = CA.ID_CONTA_CORRENTE_AGENTE\n"
          "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> " +
          FormatFloat("0", ChaveNota()) + ")",
      4, 1, 1, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").SetValue(escolhido);
  DBContaCorrenteExit(DBContaCorrente);
}

// A purchase closing is open when its species makes no title of its own, no title was made
// for it, it was calculated (or typed in) after the closing process started, and no other
// note settles it. The start is compared with its time here, while the lookup offers the
// whole start day.
void TF_Nota_Entrada_Detalhe::DBE_ComissaoEntidadeExit(TObject*) {
  if (!MainTable || !(valida_comissao_compra || valida_fechamento_frete_compra)) return;
  TQuery& nota = *MainTable;
  // Held by reference, so the Clear at the end empties the note's own field.
  TField& codigo = nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE");
  // An empty code is accepted: the note then settles no closing.
  if (codigo.IsNull()) return;
  // Example of the start rule: the process starts on 10 May at 14:00 and a closing was created
  // that day at 09:00. The lookup truncates the start to midnight and lists it; here 09:00 is
  // before 14:00, so no row comes back and the code is cleared.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ F.CODIGO_FORNECEDOR\n"
      "  FROM NORVA_VEN.CONTA_CORRENTE_ENTIDADE CC\n"
      "  JOIN NORVA_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = CC.ID_ESPECIE_COMISSAO\n"
      "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CC.ID_ENTIDADE\n"
      "  JOIN NORVA.CONFIG_NORVA CN ON CC.DATA_CRIACAO >= CN.INI_FECHAMENTO_COMISSAO_COMPRA\n"
      " WHERE CC.ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE\n"
      "   AND NVL(EC.GERAR_TITULO, 0) = 0 AND CC.SEQUENCIAL_TITULO_PAGAR IS NULL AND CC.TIPO = :TIPO\n"
      "   AND (CC.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL OR CC.ORIGEM = 'E')\n"
      "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "                    WHERE N.ID_CONTA_CORRENTE_ENTIDADE = CC.ID_CONTA_CORRENTE_ENTIDADE\n"
      "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)");
  q->ParamByName("ID_CONTA_CORRENTE_ENTIDADE").SetAsFloat(codigo.AsFloat());
  q->ParamByName("TIPO").SetAsString(valida_comissao_compra ? "CG" : "FG");
  // Leaves this note out of the search for other users of the closing, so returning to a note that
  // already holds the code does not reject it.
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  q->Open();
  std::string aviso;
  // The supplier is not part of the WHERE clause, which keeps two failures apart: no row means the
  // closing is not available, while rows without the note's supplier mean it belongs to another
  // entity.
  if (q->IsEmpty()) {
    // The same setting that chose the type picks the wording, so the message speaks of commission
    // or freight to match what was searched.
    const bool comissao = valida_comissao_compra;
    aviso = std::string("Código de Fechamento não Localizado!\nVerifique se ") +
            (comissao ? "a Comissão Compra foi fechada ou " : "o Frete Compra foi fechado ou ") +
            "\nSe este fechamento já foi relacionado a um outra Nota Entrada ou "
            "\nSe está setado a Data de Início do Processo de Fechamento de " +
            (comissao ? "Comissão de Compra" : "Frete Compra") +
            " no Config do Sistema ou \nSe a Espécie de Comissão de Fechamento está configurada para gerar título a"
            " pagar!";
  } else if (!q->Locate("CODIGO_FORNECEDOR", nota.FieldByName("CODIGO_FORNECEDOR").Value())) {
    // An entity may hold several supplier codes: any of them is the note's supplier.
    aviso = "Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!";
  }
  // A rejected code is reported, removed and the focus put back for another try. No exception is
  // raised, so after calling this handler the lookup click ends normally.
  if (aviso.empty()) return;
  MessageDlg(aviso, mtWarning, {mbOK});
  codigo.Clear();
  if (DBE_ComissaoEntidade->CanFocus()) DBE_ComissaoEntidade->SetFocus();
}

// The counterpart of DBE_ComissaoEntidadeExit for representatives, run both on leaving the edit
// and after a pick in SbtContaCorrenteClick.
void TF_Nota_Entrada_Detalhe::DBContaCorrenteExit(TObject*) {
  if (!MainTable || !valida_comissao) return;
  TQuery& nota = *MainTable;
  TField& codigo = nota.FieldByName("ID_CONTA_CORRENTE_AGENTE");
  if (codigo.IsNull()) return;
  // Repeats the conditions of the lookup except for the supplier, which is compared afterwards,
  // and the start, which counts here with its time of day. A condition changed in one query has to
  // be changed in the other, or picked codes would be refused.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ F.CODIGO_FORNECEDOR\n"
      "  FROM NORVA_FIN.CONTA_CORRENTE_AGENTE CA\n"
      "  JOIN NORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CA.CODIGO_REPRESENTANTE\n"
      "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE\n"
      "  JOIN NORVA.CONFIG_NORVA CN ON CA.DATA_CRIACAO >= CN.INICIO_FECHAMENTO_COMISSAO\n"
      " WHERE CA.ID_CONTA_CORRENTE_AGENTE = :ID_CONTA_CORRENTE_AGENTE\n"
      "   AND CA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL\n"
      "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "                    WHERE N.ID_CONTA_CORRENTE_AGENTE = CA.ID_CONTA_CORRENTE_AGENTE\n"
      "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)");
  q->ParamByName("ID_CONTA_CORRENTE_AGENTE").SetAsFloat(codigo.AsFloat());
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  q->Open();
  std::string aviso;
  // As with purchases, an empty result and a foreign supplier get separate messages. Locate
  // searches all rows, since one representative's entity may be registered under several
  // suppliers: with codes 10 and 25 found, a note from 25 passes.
  if (q->IsEmpty())
    aviso = "Comissão de Fechamento inválida ou não foi fechada a comissão!";
  else if (!q->Locate("CODIGO_FORNECEDOR", nota.FieldByName("CODIGO_FORNECEDOR").Value()))
    aviso = "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!";
  if (aviso.empty()) return;
  MessageDlg(aviso, mtWarning, {mbOK});
  // The code is cleared before the focus returns, so leaving the edit again with nothing typed
  // passes the empty test above and does not repeat the message.
  codigo.Clear();
  if (DBContaCorrente->CanFocus()) DBContaCorrente->SetFocus();
}
