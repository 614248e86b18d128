// The payable titles of the note ("Fin&anceiro"): the payables subsystem's form edits them,
// reached through the registry.
#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "receipt/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "receipt/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/session_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"

// The offers of settled advances and of compensation come before the payables' form, and neither
// replaces it: whatever the user does in those two dialogs, the form for a new title still opens.
// When that form is not registered, the call goes out with empty arguments and the method returns
// before SalvaEEdita, so this click does not save the note.
void TF_Nota_Entrada_Detalhe_Novo::b_add_tituloClick(TObject*) {
  if (!b_add_titulo->Enabled()) return;
  // While the note is not paid by its own titles (withheld-tax ones apart), the supplier's
  // settled advances are offered first.
  if (!Q_Titulo_Pagar.Active()) AbreTitulos();
  double titulos = 0;
  // Titles carrying a SEQUENCIAL_TRIBUTACAO_ENTRADA are left out of the sum: own titles of 600.00
  // plus a withheld-tax title of 50.00 count as 600.00. The loop moves the titles' cursor to the
  // end, and the AbreTitulos at the end of the method reloads the list.
  for (Q_Titulo_Pagar.First(); !Q_Titulo_Pagar.Eof(); Q_Titulo_Pagar.Next())
    if (Q_Titulo_Pagar.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull())
      titulos += Q_Titulo_Pagar.FieldByName("VALOR_TITULO").AsFloat();
  // Half a cent absorbs the rounding of a sum of doubles. For a note of 100.00, titles adding to
  // 99.9999999 count as fully paid, while 99.99 does not, since 100.00 is above 99.995.
  if (MainTable->FieldByName("VALOR_TOTAL").AsFloat() > titulos + 0.005) {
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> adiantamento(
        NewComponent<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(static_cast<TComponent*>(this)));
    const std::string cgc = Trim(MainTable->FieldByName("CGC_FORNECEDOR").AsString());
    // The dialog writes this key into the advances and reopens the titles query through the
    // pointer, so both are set before ShowModal. The query is a member of this form and outlives
    // the dialog, which is destroyed at the end of the block.
    adiantamento->SequencialNotaEntrada = ChaveNota();
    adiantamento->Q_Titulo_Pagar = &Q_Titulo_Pagar;
    adiantamento->Q_Titulo_Adiantamento.Close();
    // A note without a supplier document searches by the customer's instead; the advances query
    // compares whichever arrives with the supplier's CGC.
    adiantamento->Q_Titulo_Adiantamento.ParamByName("CGC_FORNECEDOR")
        .SetAsString(cgc.empty() ? MainTable->FieldByName("CGC_CLIENTE").AsString() : cgc);
    adiantamento->Q_Titulo_Adiantamento.ParamByName("CODIGO_EMPRESA")
        .SetAsInteger(MainTable->FieldByName("CODIGO_EMPRESA").AsInteger());
    adiantamento->Q_Titulo_Adiantamento.Open();
    if (!adiantamento->Q_Titulo_Adiantamento.IsEmpty()) adiantamento->ShowModal();
  }
  OfereceCompensacao();
  if (!EntradaRegistrada("TF_Titulo_Pagar")) {
    ChamaEntrada("TF_Titulo_Pagar", {});
    return;
  }
  SalvaEEdita();
  // The flag holds "Adiciona" just while the modal call runs. It is cleared together with
  // InsereDataVencimentoTitulo on normal return and on an exception, so a failed add does not
  // leave its state for the next command.
  flag = "Adiciona";
  try {
    ChamaEntrada("TF_Titulo_Pagar", {.Owner = this,
                                     .Empresa = static_cast<int>(MainTable->FieldByName("CODIGO_EMPRESA").AsInteger()),
                                     .ChaveNota = FormatFloat("0", ChaveNota()),
                                     .Tipo = "NOVO",
                                     .Modal = true});
  } catch (...) {
    flag.clear();
    InsereDataVencimentoTitulo.clear();
    throw;
  }
  flag.clear();
  InsereDataVencimentoTitulo.clear();
  AbreTitulos();
  habilitaDesabilitaCampos();
}

// The payables' form changes or deletes a title the user may see; it answers nullptr for
// one the user's rights hide.
bool TF_Nota_Entrada_Detalhe_Novo::ChamaTituloPagar(const std::string& Tipo, const std::string& Titulo) {
  // With the form unregistered the answer is true, because both callers read false as a refusal of
  // rights and would show that message for a form that is simply not there.
  if (!EntradaRegistrada("TF_Titulo_Pagar")) {
    ChamaEntrada("TF_Titulo_Pagar", {});
    return true;
  }
  // ChaveNota carries the key of the title here, not that of the note as it does when a title is
  // added.
  return ChamaEntrada("TF_Titulo_Pagar",
                      {.Owner = this,
                       .Empresa = static_cast<int>(MainTable->FieldByName("CODIGO_EMPRESA").AsInteger()),
                       .ChaveNota = Titulo,
                       .Tipo = Tipo,
                       .Modal = true}) != nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tituloClick(TObject*) {
  if (!b_modifica_titulo->Enabled() || !Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty()) return;
  flag = "Modifica";
  if (!ChamaTituloPagar("ALTERA", FormatFloat("0", Q_Titulo_Pagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat())))
    MessageDlg("Usuário não possui direitos para alterar este vencimento !", mtInformation, {mbOK});
  AbreTitulos();
}

// A title made elsewhere (origin A or T) is only unlinked from the note; one made for the
// note is deleted by the payables' form, under its rights and approval rules.
void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tituloClick(TObject*) {
  if (!b_exclui_titulo->Enabled() || !Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty()) return;
  const std::string titulo = FormatFloat("0", Q_Titulo_Pagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  const std::string origem = Q_Titulo_Pagar.FieldByName("ORIGEM").AsString();
  if (origem != "A" && origem != "T") {
    if (!ChamaTituloPagar("EXCLUI", titulo))
      MessageDlg("Usuário não possui direitos para excluir este vencimento !", mtInformation, {mbOK});
  } else {
    // Both statements travel in one block, so a single ExecSQL unlinks the title and removes its
    // due-date row. The delete names the note and the title, which leaves the note's other due
    // dates in place.
    std::unique_ptr<TQuery> q = NovaConsulta(
        "BEGIN\n UPDATE NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = " +
        titulo + ";\n DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
        FormatFloat("0", ChaveNota()) + " AND SEQUENCIAL_TITULO_PAGAR = " + titulo + ";\nEND;");
    GravaConfirmado(MainTable->Database(), [&] { q->ExecSQL(); });
  }
  AbreTitulos();
  habilitaDesabilitaCampos();
}

// A supplier that is also a customer may settle the note against its open receivables (the
// customer of the supplier's entity; the note's own customer for a return).
void TF_Nota_Entrada_Detalhe_Novo::OfereceCompensacao() {
  // Reset before the first early return, so a true from an earlier offer does not survive a call
  // that offers nothing.
  InseriuCompensacao = false;
  if (MainTable->FieldByName("DEVOLUCAO").AsInteger() != 0) return;
  LimpaClausulaIn(3);
  if (BuscaCampo("NORVA_FIN.PARAMETROS", "NVL(UTILIZA_COMPENSACAO_FINANCEIRA, 0)", "CODIGO_EMPRESA", "", EmpresaAtual())
          .AsFloat() != 1)
    return;
  // One row per customer of the supplier's entity, largest open amount first. The outer join keeps
  // a customer with nothing open, as 0. With customers owing 300 and 0, the first row is the 300
  // one, and the code below reads no other; a first row of 0 therefore means that no customer has
  // anything to compensate.
  std::unique_ptr<TQuery> q = NovaConsulta(
      "SELECT /*PRG #1754*/ C.CODIGO_CLIENTE,\n"
      "       NVL(SUM(CASE WHEN T.ABERTO > 0 THEN T.ABERTO END), 0) ABERTO\n"
      "  FROM NORVA_MAT.FORNECEDOR F JOIN NORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = F.ID_ENTIDADE\n"
      "  LEFT JOIN (SELECT R.CODIGO_CLIENTE,\n"
      "                    NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) ABERTO\n"
      "               FROM NORVA_FIN.TITULO_RECEBER R WHERE R.DATA_BAIXA IS NULL) T\n"
      "    ON T.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
      " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
      " GROUP BY C.CODIGO_CLIENTE ORDER BY 2 DESC");
  q->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(MainTable->FieldByName("CODIGO_FORNECEDOR").AsFloat());
  q->Open();
  if (q->IsEmpty() || q->FieldByName("ABERTO").AsFloat() <= 0) return;
  if (MessageDlg("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulos_Compensacao> compensacao(
      NewComponent<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(static_cast<TComponent*>(this)));
  compensacao->vSequencialNotaEntrada = ChaveNota();
  compensacao->Q_Titulo_Compensacao.ParamByName("CODIGO_CLIENTE")
      .SetAsFloat(q->FieldByName("CODIGO_CLIENTE").AsFloat());
  compensacao->Q_Titulo_Compensacao.Open();
  if (!compensacao->Q_Titulo_Compensacao.IsEmpty()) compensacao->ShowModal();
  // Read after the dialog closes. If the dialog was not shown for lack of rows, its initial false
  // is what arrives here.
  InseriuCompensacao = compensacao->InseriuCompensacao;
}
