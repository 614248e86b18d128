// "Adiciona" of the note's payable titles: how much of the note is still unpaid, the
// supplier's settled advances and the customer's open receivables offered first, then either
// the carrier's freight instalments written at once or one title completed by the clerk in
// the payables forms.
//
// What is still unpaid takes off, besides the advances linked to the note, the titles made
// for the note (withheld-tax ones apart), so that a second add does not propose the whole
// value again. The freight rule's percentages apply to what is owed after the withheld
// taxes, the last instalment taking the rest, so the instalments add up to it.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "receipt/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_antiga.h"
#include "core/number_routines.h"
#include "core/parcelas_transportadora.h"
#include "core/session_routines.h"
#include "core/sql_blocks.h"
#include "core/titulo_pagar_nota.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <memory>

namespace {

// The first column of the first row of a query on the note (:NOTA), 0 when none or null.
double SomaDaNota(const std::string& sql, double nota) {
  // Each query given here must use the parameter :NOTA and put its figure in the first column. An
  // empty result and a null both come back as 0, so callers can add the results without testing
  // them.
  std::unique_ptr<TQuery> q = NovaConsulta(sql);
  q->ParamByName("NOTA").SetAsFloat(nota);
  q->Open();
  return q->IsEmpty() ? 0 : Num(q->Fields(0));
}

// The species of the note's category when the user may use it; Null otherwise.
Variant EspecieCategoriaPermitida(const Variant& categoria) {
  // The join to the user's species keeps the row only when the user is listed for the category's
  // species. Null therefore covers two cases that the callers cannot tell apart: a category
  // without a species and a species this user may not use.
  std::unique_ptr<TQuery> q = NovaConsulta(
      "SELECT /*PRG #1754*/ C.SEQUENCIAL_ESPECIE_TITULO FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
      "  JOIN NORVA_FIN.ESPECIE_TITULO_USUARIO U ON U.ID_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO\n"
      " WHERE U.USUARIO = :USUARIO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
  q->ParamByName("USUARIO").SetAsString(UpperCase(Trim(UsuarioBanco())));
  q->ParamByName("CATEGORIA").SetValue(categoria);
  q->Open();
  return q->IsEmpty() ? Variant::Null() : q->Fields(0).Value();
}

}  // namespace

Variant TF_Nota_Entrada_Detalhe::NumeroTituloNota() {
  // Asks the database function for the title's number, passing the note, the company's complement
  // setting and the note's complement number. The query is closed before and after, so each title
  // gets a fresh answer instead of the one from the call before.
  TQuery& nota = *MainTable;
  SP_ComplementoTitulo.Close();
  SP_ComplementoTitulo.ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  SP_ComplementoTitulo.ParamByName("P_COMPLEMENTO_TITULO")
      .SetValue(BuscaCampo("NORVA_MAT.PARAMETRO_MATERIAIS", "COMPLEMENTO_TITULO", "CODIGO_EMPRESA", "",
                           nota.FieldByName("CODIGO_EMPRESA").Value()));
  SP_ComplementoTitulo.ParamByName("P_NUMERO_COMPLEMENTO").SetValue(nota.FieldByName("NUMERO_COMPLEMENTO").Value());
  SP_ComplementoTitulo.Open();
  const Variant numero = SP_ComplementoTitulo.FieldByName("P_COMPLEMENTO_TITULO_NUMERO").Value();
  SP_ComplementoTitulo.Close();
  return numero;
}

// Adds titles for what the note still owes. Advances are offered first because they lower the
// unpaid part, which is measured right after; compensation and withheld taxes follow, then the
// title or instalments are made and the compensation is tied to them. An early exit has to put
// MainTable back itself.
void TF_Nota_Entrada_Detalhe::b_add_vencimentoClick(TObject*) {
  // 1.
  verificaDivergenciaRateioItem();
  // Cleared before the button is tested, so a due-date mark from an earlier title does not linger
  // even when this click does nothing.
  InsereDataVencimentoTitulo.clear();
  if (!b_add_vencimento->Enabled()) return;
  // 2.
  if (!Valida_GeracaoTitPagar_ImpostosRetidos(ChaveNota())) return;
  // 3.
  flag = "Adiciona";
  // Comes before the key and the total are read, so the figures below are those of the note as it
  // stands after this call.
  GravaEEdita();
  try {
    TQuery& nota = *MainTable;
    const double chave = ChaveNota();
    const double total = nota.FieldByName("VALOR_TOTAL").AsFloat();
    // 4.
    Q_Empenho.Close();
    Q_Empenho.ParamByName("CODIGO_FORNECEDOR").SetAsString(DBEdit1->Text());
    Q_Empenho.Open();
    // 5. The supplier's settled advances, while the advances do not cover the note.
    OfereceAdiantamentos(chave, total);
    // 6. What the linked advances and the note's own titles already pay (withheld-tax
    // titles apart).
    const double vinculado =
        SomaDaNota(
            "SELECT /*PRG #1754*/ NVL(SUM(VN.VALOR_PAGO), 0) FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
            "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR\n"
            " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL",
            chave) +
        SomaDaNota(
            "SELECT /*PRG #1754*/ NVL(SUM(T.VALOR), 0) FROM NORVA_FIN.TITULO_PAGAR T\n"
            " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL AND T.ORIGEM = 'M'\n"
            "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
            "                    WHERE VN.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
            "                      AND VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)",
            chave);
    // Both sums were read after the advances dialog closed, so whatever was linked there is
    // counted. This message is for a note worth 0 with no titles; one worth 0 that already has
    // titles falls through to the next test.
    if (vinculado == 0 && total == 0) {
      MessageDlg("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!", mtWarning,
                 {mbOK});
      // A plain return does not pass through the catch below, so MainTable is put back here as
      // well.
      VoltaNotaDaLista();
      return;
    }
    // Both sides are rounded to cents, so that a tiny binary difference between 1000 and a sum of
    // titles of 1000 does not refuse the click. Equal amounts pass: no new title is made, but the
    // compensation can still be linked.
    if (RedondaValores(total, 2) < RedondaValores(vinculado, 2)) {
      MessageDlg(
          "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da"
          " nota!",
          mtWarning, {mbOK});
      VoltaNotaDaLista();
      return;
    }
    // A note of 1000 with 200 in linked advances and 300 in its own titles leaves 500. Titles that
    // come from withheld taxes are in neither sum, since those taxes are taken off separately in
    // step 10.
    const double restante = total - vinculado;
    // 7.
    const int compensacao =
        static_cast<int>(BuscaCampo("NORVA_FIN.PARAMETROS", "NVL(UTILIZA_COMPENSACAO_FINANCEIRA, 0)", "CODIGO_EMPRESA",
                                    "", EmpresaAtual())
                             .AsFloat());
    // Reset on each add, because OfereceCompensacao may end without opening its dialog and would
    // otherwise leave the answer from the previous click.
    InseriuCompensacao = false;
    // 8. The customer's open receivables, offered for compensation.
    OfereceCompensacao(chave, compensacao);
    // 9. Withheld taxes the note's titles leave out.
    const double retido = SomaDaNota(
        "SELECT /*PRG #1754*/ NVL(SUM(T.IMPOSTO_CREDITADO), 0) FROM NORVA_MAT.TRIBUTACAO_ENTRADA T\n"
        "  JOIN NORVA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND TI.RETENCAO_FONTE = 1\n"
        "   AND ((TI.GERA_TITULO_PAGAR = 1 AND TI.CONSIDERA_VALOR_FINANCEIRO = 1) OR TI.GERA_TITULO_PAGAR = 0)",
        chave);
    // Stays 0 when nothing is left to pay, which tells VinculaCompensacao to use a title already
    // in the list. With 500 unpaid and 500 withheld, step 10 gives 0 and both ways of making a
    // title are skipped.
    double novoTitulo = 0;
    // 10.
    if (RedondaValores(restante, 2) - RedondaValores(retido, 2) > 0) {
      // 11. The collecting company and who is paid.
      const Variant empresaLocal = EmpresaCobranca();
      // Found before either way of making titles begins, because this call can stop the whole add
      // when the client is not a supplier.
      const Variant credor = CredorDaNota();
      // 12.
      Q_VerificaTransportadora.Close();
      // The instalment rows opened here are read again inside GeraParcelasFrete, so the query must
      // stay open and on this note until then.
      Q_VerificaTransportadora.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
      Q_VerificaTransportadora.Open();
      if (Q_VerificaTransportadora.FieldByName("GERA_TITULO_FRETE_AUTO").AsInteger() != 0)
        novoTitulo = GeraParcelasFrete(restante, retido, credor, empresaLocal);
      else
        novoTitulo = GeraTituloUnico(restante, retido, credor, empresaLocal);
    }
    // 15.
    VinculaCompensacao(compensacao, novoTitulo);
  } catch (...) {
    // An Abort from one of the helpers arrives here too, as an exception. MainTable is put back
    // before it goes on, so the screen does not stay on the wrong query.
    VoltaNotaDaLista();
    throw;
  }
  // 16.
  VoltaNotaDaLista();
  // Reloaded once the links are written, so that the list and the buttons reflect the finished
  // add.
  AbreTitulos();
  habilitaDesabilitaCampos();
}

// Step 5 of b_add_vencimentoClick.
void TF_Nota_Entrada_Detalhe::OfereceAdiantamentos(double chave, double total) {
  TQuery& nota = *MainTable;
  // This sum takes in all link rows of the note, including those of tax titles. On a note of 1000
  // with 1000 linked, the dialog is not offered.
  const double adiantado = SomaDaNota(
      "SELECT /*PRG #1754*/ NVL(SUM(VN.VALOR_PAGO), 0) FROM NORVA_MAT.VENCIMENTOS_NOTA VN"
      " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :NOTA",
      chave);
  if (total > adiantado) {
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> adiantamento(
        NewComponent<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(static_cast<TComponent*>(this)));
    // The dialog gets the note's key and a pointer to this form's title query, both set before it
    // is shown; it must not outlive the form, and the smart pointer ends it with the block.
    adiantamento->SequencialNotaEntrada = chave;
    adiantamento->Q_Titulo_Pagar = &Q_TituloPagar;
    TQuery& q = adiantamento->Q_Titulo_Adiantamento;
    q.Close();
    const std::string cgc = Trim(nota.FieldByName("CGC_FORNECEDOR").AsString());
    // A note may come from a client instead of a supplier, so the client's tax number is used when
    // the supplier's is blank. Trimming first makes a field filled with spaces count as blank.
    q.ParamByName("CGC_FORNECEDOR").SetAsString(cgc.empty() ? nota.FieldByName("CGC_CLIENTE").AsString() : cgc);
    q.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
    q.Open();
    // The dialog is shown only if the query found advances, so the clerk is not stopped by an
    // empty list.
    if (!q.IsEmpty()) adiantamento->ShowModal();
  }
}

// Step 8 of b_add_vencimentoClick.
void TF_Nota_Entrada_Detalhe::OfereceCompensacao(double chave, int compensacao) {
  TQuery& nota = *MainTable;
  // Notes that are returns skip the offer, and with it the clearing of key list 3.
  if (nota.FieldByName("DEVOLUCAO").AsInteger() == 0) {
    // VinculaCompensacao later reads the receivables chosen under list key 3. Clearing it first
    // keeps the choices of an earlier add out of this one.
    LimpaClausulaIn(3);
    if (compensacao == 1) {
      // Adds up the positive open amounts alone, so a negative balance cannot hide a receivable
      // that is really open. Balances of 100 and -100 give 100, and the question is asked.
      std::unique_ptr<TQuery> q = NovaConsulta(
          "SELECT /*PRG #1754*/ NVL(SUM(CASE WHEN A.ABERTO > 0 THEN A.ABERTO END), 0) ABERTO\n"
          "  FROM (SELECT NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) ABERTO\n"
          "          FROM NORVA_FIN.TITULO_RECEBER R\n"
          "         WHERE R.CODIGO_CLIENTE = :CODIGO_CLIENTE AND R.DATA_BAIXA IS NULL) A");
      q->ParamByName("CODIGO_CLIENTE").SetValue(nota.FieldByName("CODIGO_CLIENTE_FORNECEDOR").Value());
      q->Open();
      // The amount is tested first, so the question does not appear when the client has nothing
      // open.
      if (Num(q->Fields(0)) > 0 && MessageDlg("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?",
                                              mtConfirmation, {mbYes, mbNo}) == mrYes) {
        std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulos_Compensacao> dialogo(
            NewComponent<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(static_cast<TComponent*>(this)));
        dialogo->vSequencialNotaEntrada = chave;
        dialogo->Q_Titulo_Compensacao.Close();
        dialogo->Q_Titulo_Compensacao.ParamByName("CODIGO_CLIENTE")
            .SetValue(nota.FieldByName("CODIGO_CLIENTE_FORNECEDOR").Value());
        dialogo->Q_Titulo_Compensacao.Open();
        if (!dialogo->Q_Titulo_Compensacao.IsEmpty()) dialogo->ShowModal();
        // The answer is kept on the form because VinculaCompensacao runs later, when this dialog
        // is gone, and chooses between updating and inserting by it.
        InseriuCompensacao = dialogo->InseriuCompensacao;
      }
    }
  }
}

// The company the note's title is collected by (step 11 of b_add_vencimentoClick).
Variant TF_Nota_Entrada_Detalhe::EmpresaCobranca() {
  TQuery& nota = *MainTable;
  // Tries three sources in order: the financial parameters of the current company, the user's own
  // setting for the note's company, and last the current company itself.
  Variant empresaLocal =
      BuscaCampo("NORVA_FIN.PARAMETROS", "CODIGO_EMPRESA_LOCAL_TIT_PAGAR", "CODIGO_EMPRESA", "", EmpresaAtual());
  if (empresaLocal.IsNull()) {
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ CODIGO_EMPRESA_LOCAL FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA\n"
        " WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q->ParamByName("USUARIO").SetAsString(Trim(UsuarioBanco()));
    q->ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
    q->Open();
    empresaLocal = q->IsEmpty() ? EmpresaAtual() : q->Fields(0).Value();
  }
  return empresaLocal;
}

// Who the note's title pays: its supplier, or its client when that is a supplier too.
Variant TF_Nota_Entrada_Detalhe::CredorDaNota() {
  TQuery& nota = *MainTable;
  Variant credor = nota.FieldByName("CODIGO_FORNECEDOR").Value();
  // A supplier code of 0 counts as none, just like null; then the client is paid, provided the
  // query finds it registered under entity type 3.
  if (credor.IsNull() || credor.AsFloat() == 0) {
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_VEN.ENTIDADE E\n"
        "  JOIN NORVA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
        "  JOIN NORVA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
        " WHERE E.CODIGO_ENTIDADE = :CODIGO_CLIENTE AND T.CODIGO_TIPO_ENTIDADE = 3");
    q->ParamByName("CODIGO_CLIENTE").SetValue(nota.FieldByName("CODIGO_CLIENTE").Value());
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg("Atenção! Este cliente não é um fornecedor!", mtWarning, {mbOK});
      // Abort ends the whole add and not just this method: no title has been made yet, and the
      // catch in b_add_vencimentoClick puts MainTable back.
      Abort();
    }
    credor = nota.FieldByName("CODIGO_CLIENTE").Value();
  }
  return credor;
}

double TF_Nota_Entrada_Detalhe::GeraParcelasFrete(double Restante, double Retido, const Variant& Credor,
                                                  const Variant& EmpresaLocal) {
  // Writes the instalments of the carrier's rule as one unit, so either all of them are stored or
  // none. It returns the key of the last one written, or 0 if the rule gave no instalment, and the
  // compensation is tied to that key.
  TQuery& nota = *MainTable;
  // 13.1
  if (EspecieCategoriaPermitida(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()).IsNull()) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtWarning, {mbOK});
    Abort();
  }
  // 13.2
  TDatabase& db = Q_GeraTituloPagar.Database();
  // A transaction that is already open is joined instead of starting a second one, and the commit
  // or rollback below then ends that one.
  if (!db.InTransaction()) db.StartTransaction();
  double chave = 0;
  try {
    // 13.3 What is owed after the withheld taxes, spread by the rule; the last takes the rest.
    const double devido = RedondaValores(Restante, 2) - RedondaValores(Retido, 2);
    const TDateTime entrada = nota.FieldByName("DATA_ENTRADA").AsDateTime();
    TQuery& regra = Q_VerificaTransportadora;
    std::vector<TParcelaTransportadora> linhas;
    // Turns the rows opened by the caller into plain lines, in the order of the instalment number.
    // With 1000 unpaid, 100 withheld and shares of 33.33, 33.33 and 33.34 percent, 900 is spread:
    // the first two get 299.97 each and the last takes the remaining 300.06.
    for (regra.First(); !regra.Eof(); regra.Next())
      linhas.push_back({static_cast<int>(regra.FieldByName("NUMERO").AsInteger()),
                        regra.FieldByName("PERCENTUAL").AsFloat(),
                        static_cast<int>(regra.FieldByName("DIAS_VENCIMENTO").AsFloat()),
                        static_cast<int>(regra.FieldByName("ULTIMA_PARCELA").AsInteger()),
                        regra.FieldByName("CRITERIO_APROVACAO_PARCELAS").AsString()});
    // Shares to the even cent, every instalment written (one of no value too), instalment 1
    // approved only under the rule's criterion "S".
    const TComoParcelar como{
        .Arredondamento = TArredondamentoParcela::Valores, .ComParcelasSemValor = true, .AprovacaoPeloCriterio = true};
    for (const TParcelaCalculada& parcela : ParcelasTransportadora(linhas, devido, entrada, como)) {
      // Drawn afresh for each instalment and used three times: in the insert, in the cost block
      // and, for the last one, as the method's result.
      chave = ProximaSequencia("NORVA_FIN.SQ_TITULO_PAGAR");
      TQuery& q = Q_GeraTituloPagar;
      q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(chave);
      q.ParamByName("CODIGO_FORNECEDOR").SetValue(Credor);
      // A TDateTime counts days with the time as a fraction, so floor keeps the date and drops the
      // hour of entry.
      q.ParamByName("DATA_EMISSAO").SetAsDateTime(std::floor(entrada));
      q.ParamByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(parcela.Vencimento);
      q.ParamByName("DATA_VENCIMENTO").SetAsDateTime(parcela.Vencimento);
      q.ParamByName("VALOR").SetAsFloat(parcela.Valor);
      q.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
      q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
      q.ParamByName("CODIGO_EMPRESA_LOCAL").SetValue(EmpresaLocal);
      // Asked inside the loop, once per instalment, after the ones before it have been inserted.
      q.ParamByName("NUMERO_TITULO").SetValue(NumeroTituloNota());
      q.ExecSQL();
      const bool aprova = parcela.Aprovada;
      // The cost routine needs the title's row, so this block runs after the insert. The approval
      // update is added to the text only for an approved instalment and sits between the two
      // replication calls; its condition leaves a title that is already 'A' untouched.
      std::unique_ptr<TQuery> custo = NovaConsulta(
          std::string("BEGIN\n"
                      " NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
                      " :SEQUENCIAL_TITULO_PAGAR);\n") +
          (aprova
               ? " NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                 " UPDATE NORVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'\n"
                 "  WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND NVL(SITUACAO_APROVACAO, ' ') <> 'A';\n"
                 " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
               : "") +
          "END;");
      custo->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
      custo->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(chave);
      custo->ExecSQL();
    }
    // 13.4
    db.Commit();
  } catch (...) {
    // The test avoids a rollback when no transaction is open any more, which would raise a second
    // error and hide the first.
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  AbreTitulos();
  // The list is ordered by due date, so the cursor ends on the title that falls due last.
  Q_TituloPagar.Last();
  return chave;
}

double TF_Nota_Entrada_Detalhe::GeraTituloUnico(double Restante, double Retido, const Variant& Credor,
                                                const Variant& EmpresaLocal) {
  // Builds one title in the payables form's own dataset, fills it from the note, stores it when
  // the setting asks for that, and leaves it open for the clerk. It returns the new title's key,
  // or 0 when the payables factory is not set.
  TQuery& nota = *MainTable;
  const Variant empresa = nota.FieldByName("CODIGO_EMPRESA").Value();
  // 14.1 A check only: the payables' insert gives the title its species.
  VerificaEspecieDoTitulo(empresa);
  if (!CriaTituloPagarNota) {
    ChamaEntrada("TF_Titulo_Pagar", {});
    return 0;
  }
  // 14.2 The due date of a payment condition: the return's sales orders, else the note's
  // purchase orders.
  const std::string vencimentoCondicao = VencimentoDaCondicao();
  // 14.3
  std::unique_ptr<ITituloPagarNota> lista = CriaTituloPagarNota();
  // The dataset must be open before Insert can add a row to it.
  lista->AbreTitulo(1);
  lista->titulo() = true;
  TQuery& t = lista->Q_TituloPagar();
  t.Insert();
  // Read straight after Insert, so the key has to be assigned while the row is being inserted; the
  // automatic storing and the caller both depend on it.
  const double chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
  // 14.4
  t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  t.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
  t.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(EmpresaLocal);
  // 14.5
  const TDateTime entrada = nota.FieldByName("DATA_ENTRADA").AsDateTime();
  // This query yields the company's minimum due date for the entry date, used in step 14.6, so it
  // has to be opened before that.
  Q_ParametrosFinanceiro.Close();
  Q_ParametrosFinanceiro.ParamByName("CODIGO_EMPRESA").SetValue(t.FieldByName("CODIGO_EMPRESA").Value());
  Q_ParametrosFinanceiro.ParamByName("DATA_ENTRADA").SetAsDateTime(entrada);
  Q_ParametrosFinanceiro.Open();
  double descontoContratual = 0, taxaContratual = 0;
  if (!Q_Parametros.Active()) {
    Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    Q_Parametros.Open();
  }
  if (!Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("GERA_DESC_TIT_ACORDO_COMERCIAL").AsInteger() == 1) {
    Q_TaxaDescontoContratual.Close();
    Q_TaxaDescontoContratual.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    Q_TaxaDescontoContratual.Open();
    if (!Q_TaxaDescontoContratual.IsEmpty()) {
      // The rate is what the title receives; the amount serves only to decide whether there is a
      // discount. A rate of 2 on a note of 1500 gives 30.00 and is used, while a rate so small
      // that the amount rounds to 0.00 gives no discount.
      taxaContratual = Q_TaxaDescontoContratual.FieldByName("DESCONTO_CONTRATUAL").AsFloat();
      descontoContratual = RedondaValores(nota.FieldByName("VALOR_TOTAL").AsFloat() * taxaContratual / 100, 2);
    }
  }
  // 14.6
  TDateTime vencimento = entrada;
  if (!Q_ParametrosFinanceiro.IsEmpty() && Q_ParametrosFinanceiro.FieldByName("DIAS_MINIMO_VENCIMENTO").AsFloat() > 0)
    vencimento = Q_ParametrosFinanceiro.FieldByName("DATA_VENCIMENTO").AsDateTime();
  if (!vencimentoCondicao.empty()) {
    // The mark "S" records that the due date came from a payment condition; the other branch
    // clears it.
    InsereDataVencimentoTitulo = "S";
    TDateTime condicao;
    if (!TryStrToDate(vencimentoCondicao, condicao)) condicao = Date();
    // The condition can move the due date later but not earlier. With a minimum date of 20 March,
    // a condition of 15 March is ignored and one of 5 April is taken. A text that does not read as
    // a date counts as today.
    if (condicao > vencimento) vencimento = condicao;
  } else {
    InsereDataVencimentoTitulo.clear();
  }
  // 14.7
  t.FieldByName("CODIGO_FORNECEDOR").SetValue(Credor);
  t.FieldByName("DATA_EMISSAO").SetAsDateTime(entrada);
  t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(vencimento);
  t.FieldByName("DATA_VENCIMENTO").SetAsDateTime(vencimento);
  t.FieldByName("ORIGEM").SetAsString("M");
  // The same difference that step 10 found to be above zero in cents, here without rounding.
  t.FieldByName("VALOR").SetAsFloat(Restante - Retido);
  t.FieldByName("NUMERO_TITULO_BANCO").SetAsString(".");
  // With no row for the supplier the commitment is stored as 0, not as null.
  t.FieldByName("CODIGO_EMPENHO").SetAsFloat(Q_Empenho.IsEmpty() ? 0 : Num(Q_Empenho, "CODIGO_EMPENHO"));
  t.FieldByName("CODIGO_INDICE").SetValue(nota.FieldByName("CODIGO_INDICE").Value());
  if (descontoContratual > 0) {
    t.FieldByName("DESCONTO").SetAsFloat(taxaContratual);
    // The cast to a whole number drops the time of day from the server's clock, so the comparison
    // with the due date is made from midnight.
    const TDateTime hoje = static_cast<double>(static_cast<long long>(DataHoraServidor()));
    // The discount holds until the due date, or until today when that date has already passed, so
    // it does not start out expired.
    t.FieldByName("DATA_DESCONTO").SetAsDateTime(hoje > vencimento ? hoje : vencimento);
    t.FieldByName("DESC_TIPO_DESCONTO").SetAsString("%");
  }
  t.FieldByName("DESCRICAO_INDICE").SetValue(nota.FieldByName("DESCRICAO_INDICE").Value());
  t.FieldByName("NUMERO_TITULO").SetValue(NumeroTituloNota());
  // Looked up because the supplier's name comes from another table, while the clerk sees it on the
  // new title before anything is read back.
  t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")
      .SetValue(BuscaCampo("NORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "",
                           t.FieldByName("CODIGO_FORNECEDOR").Value()));
  // 14.8
  lista->LimpaAtalhoNovo();
  // 14.9 Stored before the clerk sees it.
  if (RetornaConfig("INSERE_TITULO_AUTOMATICO_NF").AsFloat() == 1) GravaTituloAutomatico(*lista, chave);
  // 14.10
  lista->AtivaOuDesativa() = true;
  // Comes after the title is filled and perhaps stored and reopened, because the detail is
  // prepared from the dataset as it then stands.
  lista->PreparaDetalheNota();
  lista->MostraDetalhe();
  return chave;
}

// Step 14.1 of GeraTituloUnico: without a species of its category, the user must be allowed the
// company's default one.
void TF_Nota_Entrada_Detalhe::VerificaEspecieDoTitulo(const Variant& empresa) {
  TQuery& nota = *MainTable;
  const Variant especie = EspecieCategoriaPermitida(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  // A category species of 0 is treated like none and leads to the company's default, which must
  // also be allowed for the user. When both fail, Abort ends the add before a title is inserted.
  if (especie.IsNull() || especie.AsFloat() == 0) {
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.PARAMETRO_MATERIAIS P\n"
        "  JOIN NORVA_FIN.ESPECIE_TITULO_USUARIO U ON U.ID_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_DEFAULT\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND U.USUARIO = :USUARIO");
    q->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    q->ParamByName("USUARIO").SetAsString(UpperCase(Trim(UsuarioBanco())));
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg("Espécie de Título não permitida para o usuário! Verifique!", mtError, {mbOK});
      Abort();
    }
  }
}

// Step 14.2 of GeraTituloUnico: the due date of a payment condition, the return's sales orders
// first, else the note's purchase orders; empty when none.
std::string TF_Nota_Entrada_Detalhe::VencimentoDaCondicao() {
  std::string vencimentoCondicao;
  // List 70 is emptied first, since the date query reads every key in it and rows from an earlier
  // note would bring in their payment terms.
  LimpaClausulaIn(70);
  AbreBO();
  if (!Q_BO.IsEmpty()) {
    // The sales orders are handed over through the key list, and 0 tells the date search to read
    // it. The purchase orders need no list, as that query finds them by the note.
    for (Q_BO.First(); !Q_BO.Eof(); Q_BO.Next()) InsereClausulaIn(70, Q_BO.FieldByName("SEQUENCIAL_PEDIDO").Value());
    buscaVencimentoCondicaoPagamento(0, vencimentoCondicao);
  } else {
    if (!Q_Ordem_Compra_Entregue.Active()) AbreOrdensCompra();
    // If the note has no orders of either kind the text stays empty, and the due date then comes
    // from the entry date or the company's minimum.
    if (!Q_Ordem_Compra_Entregue.IsEmpty()) buscaVencimentoCondicaoPagamento(1, vencimentoCondicao);
  }
  return vencimentoCondicao;
}

// Step 14.9 of GeraTituloUnico: the title stored before the clerk sees it, with its cost share.
void TF_Nota_Entrada_Detalhe::GravaTituloAutomatico(ITituloPagarNota& lista, double chave) {
  TQuery& nota = *MainTable;
  TQuery& t = lista.Q_TituloPagar();
  // A title without a positive value is not stored: the pending row is dropped and no cost share
  // is written.
  if (t.FieldByName("VALOR").AsFloat() <= 0) {
    t.Cancel();
  } else {
    // The order is fixed: Post closes the edit, ApplyUpdates writes it to the database and
    // CommitUpdates empties the cache. The dataset is then reopened on the new key alone, with the
    // key criterion switched on before Open, and put in edit so the clerk carries on with the
    // stored row.
    t.Post();
    t.ApplyUpdates();
    t.CommitUpdates();
    t.Close();
    t.ParamByName("CHAVE").SetAsFloat(chave);
    lista.AtivaCriterioChave();
    t.Open();
    t.Edit();
    const Variant inicioCusto = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
    // The cost share is written from the configured start date onwards. The test on the note's
    // total also protects the statement, which divides by it.
    if (!inicioCusto.IsNull() && !nota.FieldByName("DATA_ENTRADA").IsNull() &&
        inicioCusto.AsFloat() <= nota.FieldByName("DATA_ENTRADA").AsDateTime() &&
        nota.FieldByName("VALOR_TOTAL").AsFloat() > 0) {
      // The share is the purchase order's part of the note applied to the title. An order of 500
      // on a note of 1000, with a title of 400, gives 500 / 1000 * 400 = 200.00. An index value of
      // null or 0 counts as 1, and ROWNUM limits the insert to one order. The title must already
      // be stored, as the SELECT reads it.
      std::unique_ptr<TQuery> custo = NovaConsulta(
          "INSERT /*+RULE*/ INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,\n"
          "  CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)\n"
          "SELECT NORVA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, X.* FROM (\n"
          "SELECT T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_OBJETO_CUSTO, OC.CODIGO_EMPENHO,\n"
          "       ROUND(OC.VALOR_TOTAL * NVL(NULLIF(NORVA_FIN.VALOR_INDICE(OC.CODIGO_INDICE, N.DATA_EMISSAO), 0), "
          "1)\n"
          "             / N.VALOR_TOTAL * T.VALOR, 2)\n"
          "  FROM NORVA_FIN.TITULO_PAGAR T\n"
          "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
          "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
          "  JOIN NORVA_MAT.ORDEM_COMPRA_ENTREGUE OE ON OE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
          "  JOIN NORVA_MAT.ORDEM_COMPRA OC ON OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA\n"
          "                                AND OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA\n"
          " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
          "   AND E.CODIGO_OBJETO_CUSTO IS NOT NULL AND OC.CODIGO_EMPENHO IS NOT NULL\n"
          "   AND ROWNUM = 1) X");
      custo->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
      custo->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(chave);
      custo->ExecSQL();
    }
  }
}

void TF_Nota_Entrada_Detalhe::VinculaCompensacao(int UtilizaCompensacao, double NovoTitulo) {
  // With any setting other than 1 no compensation row is touched.
  if (UtilizaCompensacao != 1) return;
  double chave = NovoTitulo;
  // When no title was made in this add, the current row of the list stands in; a list opened just
  // now stands on the title that falls due first.
  if (chave == 0) {
    if (!Q_TituloPagar.Active()) AbreTitulos();
    if (!Q_TituloPagar.IsEmpty()) chave = Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
  }
  std::unique_ptr<TQuery> q;
  // If the dialog has just added rows, they are updated with the title's key, limited to the
  // receivables in list 3. Otherwise the note's existing receivables are copied for this title,
  // once each because of the DISTINCT, unless the title already has rows for the note.
  if (InseriuCompensacao) {
    q = NovaConsulta(
        "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_COMPENSACAO SET SEQUENCIAL_TITULO_PAGAR = :TITULO\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
        "   AND SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 3)");
  } else {
    // The rows' keys come from the database.
    q = NovaConsulta(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_COMPENSACAO (SEQUENCIAL_NOTA_ENTRADA,\n"
        "  SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)\n"
        "SELECT DISTINCT C.SEQUENCIAL_NOTA_ENTRADA, C.SEQUENCIAL_TITULO_RECEBER, :TITULO\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_COMPENSACAO C\n"
        " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_COMPENSACAO K\n"
        "                    WHERE K.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND K.SEQUENCIAL_TITULO_PAGAR = :TITULO)");
  }
  q->ParamByName("TITULO").SetAsFloat(chave);
  q->ParamByName("NOTA").SetAsFloat(ChaveNota());
  q->ExecSQL();
  AbreCompensacaoCartaFrete();
}

void TF_Nota_Entrada_Detalhe::buscaVencimentoCondicaoPagamento(int Origem, std::string& DataVencimento) {
  // Cleared at the start, so an empty text means that no date was found and a value left by the
  // caller cannot pass for a result.
  DataVencimento.clear();
  TQuery& nota = *MainTable;
  std::unique_ptr<TQuery> q;
  // Origin 1 uses the purchase orders of the note; any other value uses the sales orders in key
  // list 70.
  if (Origem == 1) {
    // Each due date is the note's issue date plus the days of the payment form. The condition on
    // X.VENCIMENTO drops dates before the issue, and the first row by the date agreed in the
    // purchase wins, which need not be the earliest due date.
    q = NovaConsulta(
        "SELECT /*PRG #1754*/ X.VENCIMENTO FROM (\n"
        "  SELECT CAST(:DATA_VENCIMENTO AS TIMESTAMP) + NVL(FP.DIAS, 0) VENCIMENTO, PC.DATA_VENCIMENTO ORDEM\n"
        "    FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OE\n"
        "    JOIN NORVA_MAT.ORDEM_COMPRA OC ON OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA\n"
        "                                 AND OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA\n"
        "    JOIN NORVA_MAT.PAGAMENTO_COMPRA PC ON PC.ANO_PROCESSO = OC.ANO_PROCESSO\n"
        "                                     AND PC.NUMERO_PROCESSO = OC.NUMERO_PROCESSO\n"
        "                                     AND PC.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"
        "    JOIN NORVA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = PC.CODIGO_FORMA_PAGAMENTO\n"
        "   WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X\n"
        " WHERE X.VENCIMENTO >= CAST(:DATA_VENCIMENTO AS TIMESTAMP)\n"
        " ORDER BY X.ORDEM");
    q->ParamByName("DATA_VENCIMENTO").SetValue(nota.FieldByName("DATA_EMISSAO").Value());
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    q->Open();
    if (!q->IsEmpty()) {
      DataVencimento = FormatDateTime("dd/mm/yyyy", q->Fields(0).AsDateTime());
      return;
    }
    // Reached when the purchase orders gave no date. The company's minimum number of days is added
    // instead: an issue on 10 March with 15 days gives 25 March. A minimum of 0 or null returns no
    // row, and the text stays empty.
    std::unique_ptr<TQuery> minimo = NovaConsulta(
        "SELECT /*PRG #1754*/ CAST(:DATA_VENCIMENTO AS TIMESTAMP) + NVL(DIAS_MINIMO_VENCIMENTO, 0) VENCIMENTO\n"
        "  FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(DIAS_MINIMO_VENCIMENTO, 0) > 0");
    minimo->ParamByName("DATA_VENCIMENTO").SetValue(nota.FieldByName("DATA_EMISSAO").Value());
    minimo->ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
    minimo->Open();
    if (!minimo->IsEmpty() && !minimo->Fields(0).IsNull())
      DataVencimento = FormatDateTime("dd/mm/yyyy", minimo->Fields(0).AsDateTime());
    return;
  }
  q = NovaConsulta(
      "SELECT /*PRG #1754*/ CAST(:DATA_EMISSAO AS TIMESTAMP) + PC.QUANTIDADE_DIAS VENCIMENTO\n"
      "  FROM NORVA_VEN.PEDIDO P\n"
      "  JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.CODIGO_CONDICAO_PAGAMENTO = P.CODIGO_CONDICAO_PAGAMENTO\n"
      "  JOIN NORVA_VEN.PARCELA_CONDICAO PC ON PC.CODIGO_CONDICAO_PAGAMENTO = CP.CODIGO_CONDICAO_PAGAMENTO\n"
      " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 70)\n"
      " ORDER BY PC.QUANTIDADE_DIAS");
  // The rows are ordered by number of days, so the shortest term among all the orders decides.
  // Terms of 30, 60 and 90 days on an issue of 1 June give 1 July.
  q->ParamByName("DATA_EMISSAO").SetValue(nota.FieldByName("DATA_EMISSAO").Value());
  q->Open();
  // A note without an issue date makes the sum null; the test keeps that from being turned into a
  // date.
  if (!q->IsEmpty() && !q->Fields(0).IsNull()) DataVencimento = FormatDateTime("dd/mm/yyyy", q->Fields(0).AsDateTime());
}
