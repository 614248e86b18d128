// The cargo-insurance endorsement of CT-e after a send, a resolve or a cancellation and on the
// "Averbar Seguro" buttons: each CT-e, or its cancellation, goes to the insurer's service
// through the endorsement client; the outcome is logged and written into the CT-e's insurance
// rows, its trip orders' insurance and the endorsement list of the MDF-e that carry it.
#include "edoc/U_eDoc.h"

#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "edoc/U_Averbacao.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"

#include <vector>

namespace {

// Cancelled CT-e whose first insurance row of the carrier's own is pending with a stored
// answer, at an insurer that sends pending cancellations within its day limit.
constexpr const char* kSqlCtePendenteAverbacaoSeguro =
    "SELECT /*PRG #8223*/ C.ID_CTE\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  JOIN NORVA_FIS.CTE_SEGURO CS ON CS.ID_CTE_SEGURO = (SELECT MIN(X.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO X\n"
    "                                                       WHERE X.ID_CTE = C.ID_CTE AND X.RESPONSAVEL_SEGURO = 4)\n"
    "  JOIN NORVA_FIS.SEGURADORA S ON S.ID_SEGURADORA = CS.ID_SEGURADORA\n"
    " WHERE C.SITUACAO = 'C'\n"
    "   AND CS.SITUACAO_AVERBACAO = 'P' AND CS.XML_RETORNO_AVERBACAO IS NOT NULL\n"
    "   AND S.BO_ENVIAR_AVERBACAO_PENDENTE = 1\n"
    "   AND S.NUMERO_DIA_ENVIO >= TRUNC(CAST(LOCALTIMESTAMP AS DATE)) - TRUNC(CAST(C.DATA_EMISSAO AS DATE))\n"
    " ORDER BY C.ID_CTE";

// The MDF-e endorsement row of this number under an MDF-e that lists the CT-e.
constexpr const char* kSqlAverbacaoMDFe =
    "SELECT /*PRG #8223*/ A.ID_MDFE_SEGURO_AVERBACAO\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  JOIN NORVA_FIS.MDFE_DOCUMENTO D ON D.CHAVE_ACESSO = C.CHAVE_ACESSO\n"
    "  JOIN NORVA_FIS.MDFE_SEGURO MS ON MS.ID_MDFE = D.ID_MDFE\n"
    "  JOIN NORVA_FIS.MDFE_SEGURO_AVERBACAO A ON A.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO\n"
    " WHERE C.ID_CTE = :ID_CTE AND A.NUMERO_AVERBACAO = :NUMERO\n"
    " ORDER BY A.ID_MDFE_SEGURO_AVERBACAO";

// The first MDF-e insurance row of an MDF-e that lists the CT-e without this endorsement yet.
constexpr const char* kSqlSeguroMDFeSemAverbacao =
    "SELECT /*PRG #8223*/ MS.ID_MDFE_SEGURO\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  JOIN NORVA_FIS.MDFE_DOCUMENTO D ON D.CHAVE_ACESSO = C.CHAVE_ACESSO\n"
    "  JOIN NORVA_FIS.MDFE_SEGURO MS ON MS.ID_MDFE = D.ID_MDFE\n"
    " WHERE C.ID_CTE = :ID_CTE\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO A\n"
    "                    WHERE A.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO AND A.NUMERO_AVERBACAO = :NUMERO)\n"
    " ORDER BY MS.ID_MDFE_SEGURO\n"
    " LIMIT 1";

}  // namespace

void TF_eDoc::btnAverbarSeguroClick(TObject*) {
  if (FSemControle)
    Recusa("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.",
           {.Tipo = mtWarning});
  // Cleared here and not in averbarSeguroCTe, because cancelarCTe calls that method too and its
  // own progress lines must stay in the log above those of the endorsement.
  Log.Limpa();
  exibirLog("Iniciando processo de Averbação Seguro CTe...", clBlack);
  try {
    averbarSeguroCTe(*selecionarCTe());
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    // A failure outside the run's own (the selection) is told in the log as the run's are.
    exibirLog(e.what(), clRed);
  }
}

// Runs two passes, the given CT-e and then the pending cancellations, and refreshes the selection
// afterwards. Apart from an abort, a standard exception from these steps is logged and not passed
// on. cancelarCTe depends on that: it calls this method inside its handlers and then rethrows its
// own error.
void TF_eDoc::averbarSeguroCTe(TQuery& selecao) {
  try {
    // 1.
    if (!selecao.IsEmpty()) consultarStatusCTe();
    // 2.
    processarAverbacaoCTe(selecao);
    // 3.
    processarAverbacaoCTe(*selecionarCTeAverbacaoPendente());
    // 4.
    atualizarSelecaoCTe(selecao);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 5.
    atualizarSelecaoCTe(selecao);
    exibirLog(e.what(), clRed);
  }
}

TQuery* TF_eDoc::selecionarCTeAverbacaoPendente() {
  // The list is emptied first, so with no pending CT-e key 1 stays empty instead of keeping the
  // ids of an earlier use.
  LimpaClausulaIn(1);
  // The day limit counts whole calendar days and includes the last one: with NUMERO_DIA_ENVIO 7, a
  // CT-e issued on day 1 is still taken on day 8 (8 - 1 = 7) and left out on day 9.
  auto pendentes = Consulta(kSqlCtePendenteAverbacaoSeguro);
  for (pendentes->First(); !pendentes->Eof(); pendentes->Next())
    InsereClausulaIn(1, Variant(Num(*pendentes, "ID_CTE")));
  return selecionarCTeMarcadosSemColeta();
}

// Sends the CT-e one by one and handles each outcome before the next is sent. There is no handler
// inside the loop, so an exception on one CT-e ends the pass and leaves the remaining ones unsent;
// the outcomes handled before it are not undone here.
void TF_eDoc::processarAverbacaoCTe(TQuery& ctes) {
  // The rows first: writing the outcome may reopen the selection.
  struct TLinha {
    double id;
    // True for situation "C": the endorsement is then cancelled at the insurer. A CT-e in another
    // situation is sent to be endorsed.
    bool cancela;
    std::string numero;
  };
  std::vector<TLinha> linhas;
  for (ctes.First(); !ctes.Eof(); ctes.Next())
    linhas.push_back({Num(ctes, "ID_CTE"), Texto(ctes, "SITUACAO") == "C", Texto(ctes, "NUMERO_DOCUMENTO")});
  for (const TLinha& l : linhas) {
    // 1.
    const std::string rotulo = l.cancela ? "Cancelamento Averbação" : "Averbado";
    // 2.
    TXMLAverbacao r;
    // r is created anew for each row, so no protocol or error code of the previous CT-e can carry
    // over into this one.
    enviaAverbacao(l.cancela, r, l.id);
    // 3.
    switch (r.tipoRetorno) {
      case trAverbado:
        exibirLog("", clGreen);
        // Written before the success line, so the log does not report a protocol whose writing
        // raised an exception.
        gravarAverbacaoCTe(r, l.cancela, l.id);
        exibirLog("Averbação Seguro. CTe " + r.NumDoc + " " + rotulo +
                      " com Sucesso! Protocolo Averbação: " + r.ProtocoloAverbacao,
                  clGreen);
        break;
      case trErroAverbacao:
        exibirLog("", clRed);
        // Code 001 is only logged and the insurance rows keep their state. Any other code also
        // goes through gravarAverbacaoCTe, which marks them pending.
        if (r.CodigoErro != "001") {
          gravarAverbacaoCTe(r, l.cancela, l.id);
          exibirLog("Averbação Seguro. CTe " + l.numero + ". Erro: " + r.CodigoErro + " | " + r.DescCompletaErro,
                    clRed);
        } else {
          exibirLog("Averbação Seguro. CTe " + r.NumDoc + ". Erro: " + r.CodigoErro + " | " + r.DescCompletaErro,
                    clRed);
        }
        break;
      case trTeste:
        exibirLog("", clGreen);
        gravarAverbacaoCTe(r, l.cancela, l.id);
        exibirLog(
            "Averbação Seguro. CTe " + r.NumDoc + " Averbado com Sucesso! Protocolo Averbação: " + r.ProtocoloAverbacao,
            clGreen);
        break;
      // With no web service or no insurer there is nothing to record: neither the log nor the
      // database is touched.
      case trNaoUtilizaWebService:
      case trNaoPossuiSeguradora: break;
    }
  }
}

// Takes one of three ways: a refusal only marks the insurance pending, an accepted cancellation
// also removes the number from an MDF-e, and an accepted endorsement spreads the number to the
// trip orders and an MDF-e. A test answer counts as accepted.
void TF_eDoc::gravarAverbacaoCTe(const TXMLAverbacao& r, bool cancela, double id_cte) {
  const bool aceito = r.tipoRetorno == trAverbado || r.tipoRetorno == trTeste;
  // The insurer's own date and time win; a blank date falls back to the server's clock. Both forms
  // must match the DD/MM/YYYY HH24:MI:SS mask of the updates below, where a different layout would
  // make TO_TIMESTAMP fail.
  const std::string momento = !Trim(r.DataAverbacao).empty()
                                  ? r.DataAverbacao + " " + r.HoraAverbacao
                                  : FormatDateTime("dd/mm/yyyy hh:nn:ss", DataHoraServidor());
  const Variant id(id_cte);
  const Variant numero(r.ProtocoloAverbacao);
  const Variant usuario(Trim(UsuarioBanco()));
  if (!aceito) {
    // Only the state changes, so an answer stored earlier stays. That decides the retry: a
    // cancelled CT-e that was endorsed before has XML_RETORNO_AVERBACAO filled and can be picked
    // up by kSqlCtePendenteAverbacaoSeguro, while one never endorsed has none and is not.
    ExecutaConfirmado("UPDATE /*PRG #8223*/ NORVA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P' WHERE ID_CTE = :ID_CTE",
                      {{"ID_CTE", id}});
    return;
  }
  if (cancela) {
    ExecutaConfirmado(
        "UPDATE /*PRG #8223*/ NORVA_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = :XML, NUMERO_AVERBACAO = :NUMERO,\n"
        "       USUARIO_CANCELAMENTO = :USUARIO, DATA_CANCELAMENTO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'),\n"
        "       SITUACAO_AVERBACAO = 'C'\n"
        " WHERE ID_CTE = :ID_CTE",
        {{"XML", Variant(r.XML)},
         {"NUMERO", numero},
         {"USUARIO", usuario},
         {"DATA", Variant(momento)},
         {"ID_CTE", id}});
    // The MDF-e row is looked up by the number in this answer. When several match, the one with
    // the lowest id is deleted; when none does, the MDF-e is left alone.
    auto mdfe = Consulta(kSqlAverbacaoMDFe, {{"ID_CTE", id}, {"NUMERO", numero}});
    if (!mdfe->IsEmpty())
      ExecutaConfirmado(
          "DELETE /*PRG #8223*/ FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO_AVERBACAO = :ID",
          {{"ID", mdfe->FieldByName("ID_MDFE_SEGURO_AVERBACAO").Value()}});
    return;
  }
  // State 'A' also takes the CT-e out of the pending search, which asks for 'P'.
  ExecutaConfirmado(
      "UPDATE /*PRG #8223*/ NORVA_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = :XML,\n"
      "       NUMERO_AVERBACAO = :NUMERO, USUARIO_AVERBACAO = :USUARIO,\n"
      "       DATA_AVERBACAO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_AVERBACAO = 'A'\n"
      " WHERE ID_CTE = :ID_CTE",
      {{"XML", Variant(r.XML)}, {"NUMERO", numero}, {"USUARIO", usuario}, {"DATA", Variant(momento)}, {"ID_CTE", id}});
  // Only insurance rows of an insurer the CT-e itself has receive the number; a trip order's cover
  // with another insurer keeps its own.
  ExecutaConfirmado(
      "UPDATE /*PRG #8223*/ NORVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO S SET NUMERO_AVERBACAO = :NUMERO\n"
      " WHERE S.ID_CTE_VIAGEM_PEDIDO IN (SELECT VP.ID_CTE_VIAGEM_PEDIDO FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
      "                                   WHERE VP.ID_CTE = :ID_CTE)\n"
      "   AND S.ID_SEGURADORA IN (SELECT CS.ID_SEGURADORA FROM NORVA_FIS.CTE_SEGURO CS WHERE CS.ID_CTE = :ID_CTE)",
      {{"NUMERO", numero}, {"ID_CTE", id}});
  // At most one row is added per call, under the first MDF-e insurance still without this number.
  // With insurances 10 and 11 and neither holding it, this call fills 10 and a repeat with the
  // same number fills 11; after that the result is empty and nothing is inserted.
  auto seguro = Consulta(kSqlSeguroMDFeSemAverbacao, {{"ID_CTE", id}, {"NUMERO", numero}});
  if (!seguro->IsEmpty())
    ExecutaConfirmado(
        "INSERT /*PRG #8223*/ INTO NORVA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO,\n"
        "  NUMERO_AVERBACAO) VALUES (:ID, :ID_MDFE_SEGURO, :NUMERO)",
        {{"ID", Variant(static_cast<double>(ProximaSequencia("NORVA_FIS.SQ_MDFE_SEGURO_AVERBACAO")))},
         {"ID_MDFE_SEGURO", seguro->FieldByName("ID_MDFE_SEGURO").Value()},
         {"NUMERO", numero}});
}
