// The note's financial links on the "Dados" tab: the settlement rule a return with occurrence
// reports must carry before it closes, and the expense contract with the instalment title the
// note pays.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "platform/base/exceptions.h"
#include "platform/ui/message_box.h"

namespace {

// The contract's payable titles still open and not paid by another note.
constexpr const char* kTitulosAbertosContrato =
    "  FROM NORVA_FIN.TITULO_PAGAR TP\n"
    " WHERE TP.DATA_BAIXA IS NULL\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
    "                    WHERE N.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
    "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)\n";

void Limpa(TQuery& nota, std::initializer_list<const char*> campos) {
  for (const char* c : campos)
    if (!nota.FieldByName(c).IsNull()) nota.FieldByName(c).Clear();
}

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaFinanceiro() {
  DBEditContrato->OnExit = Bind(this, &TF_Nota_Entrada_Detalhe::edtContratoExit);
  DBEditParcela->OnExit = Bind(this, &TF_Nota_Entrada_Detalhe::edtParcelaExit);
  DBDateVencimentoParcela->OnExit = Bind(this, &TF_Nota_Entrada_Detalhe::edtDataVencimentoExit);
}

// Asked only while the rule's group is shown: a return whose rule group is hidden closes
// without one.
void TF_Nota_Entrada_Detalhe::validaRegraFinanceira() {
  AbreBO();
  if (Q_BO.IsEmpty() || !GRB_RegraFinanceira->Visible() || cxDB_RegraFinanceira->ItemIndex() >= 0) return;
  MessageDlg("Atenção! Para continuar escolha a Regra Financeira na aba Dados!", mtWarning, {mbOK});
  Abort();
}

void TF_Nota_Entrada_Detalhe::edtDataVencimentoExit(TObject*) {
  if (contrato_despesa != 1 || !MainTable) return;
  const TField& vencimento = MainTable->FieldByName("VENCIMENTO_PARCELA");
  const TField& entrada = MainTable->FieldByName("DATA_ENTRADA");
  if (vencimento.IsNull() || entrada.IsNull() || vencimento.AsDateTime() >= entrada.AsDateTime()) return;
  MessageDlg("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título"
             " do contrato!",
             mtError, {mbOK});
  Abort();
}

void TF_Nota_Entrada_Detalhe::edtContratoExit(TObject*) {
  if (!MainTable || (Situacao() != "A" && Situacao() != "D")) return;
  TQuery& nota = *MainTable;
  const auto limpaContrato = [&] {
    Limpa(nota, {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"});
  };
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
  TQuery q("Q_Contrato");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(std::string("SELECT /*PRG #1754*/ C.DESCRICAO FROM NORVA_FIN.CONTRATO C\n"
                            " WHERE C.ID_CONTRATO = :ID_CONTRATO\n"
                            "   AND (SELECT NVL(SUM(TP.VALOR), 0)\n") +
                kTitulosAbertosContrato + "   AND TP.ID_CONTRATO = C.ID_CONTRATO) > 0");
  q.ParamByName("ID_CONTRATO").SetAsFloat(nota.FieldByName("ID_CONTRATO").AsFloat());
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  q.Open();
  if (q.IsEmpty())
    nota.FieldByName("DESCRICAO_CONTRATO").Clear();
  else
    nota.FieldByName("DESCRICAO_CONTRATO").SetValue(q.FieldByName("DESCRICAO").Value());
  if (DBEditParcela->CanFocus()) DBEditParcela->SetFocus();
}

void TF_Nota_Entrada_Detalhe::edtParcelaExit(TObject*) {
  if (!MainTable || (Situacao() != "A" && Situacao() != "D")) return;
  TQuery& nota = *MainTable;
  const auto limpaParcela = [&] { Limpa(nota, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"}); };
  if (nota.FieldByName("NUMERO_TITULO").IsNull() && nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull()) {
    limpaParcela();
    return;
  }
  if (nota.FieldByName("ID_CONTRATO").IsNull()) {
    limpaParcela();
    MessageDlg("É necessário informar o contrato!", mtWarning, {mbOK});
    Abort();
  }
  const bool porChave = !nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull();
  TQuery q("Q_Parcela");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(std::string("SELECT /*PRG #1754*/ TP.NUMERO_TITULO, TP.VALOR, TP.DATA_VENCIMENTO\n") +
                kTitulosAbertosContrato +
                (porChave ? "   AND TP.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                          : "   AND TP.ID_CONTRATO = :ID_CONTRATO AND TP.NUMERO_TITULO = :NUMERO_TITULO\n") +
                " ORDER BY TP.DATA_VENCIMENTO, TP.NUMERO_TITULO DESC");
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  if (porChave) {
    q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(nota.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  } else {
    q.ParamByName("ID_CONTRATO").SetAsFloat(nota.FieldByName("ID_CONTRATO").AsFloat());
    q.ParamByName("NUMERO_TITULO").SetAsString(nota.FieldByName("NUMERO_TITULO").AsString());
  }
  q.Open();
  if (q.IsEmpty()) return;
  nota.FieldByName("VENCIMENTO_PARCELA").SetValue(q.FieldByName("DATA_VENCIMENTO").Value());
  nota.FieldByName("NUMERO_TITULO").SetValue(q.FieldByName("NUMERO_TITULO").Value());
  nota.FieldByName("VALOR_TITULO").SetValue(q.FieldByName("VALOR").Value());
}
