// What runs around an NF-e send and resolve besides the send itself: the card checkout of the
// load page's notes (the payment consulted before, the transaction captured after), the
// traceability send of the loads and the send of the managed loads to the trip-monitoring
// provider with numbered states. The outside clients are the integrations subsystem's, reached
// through core (the checkout and traceability hooks, the monitoring form's registry entry).
#include "edoc/operacoes/operacoes_nfe.h"

#include "core/call_registry.h"
#include "core/cielo_checkout.h"
#include "core/clausula_in.h"
#include "core/integracao_safetrace.h"
#include "core/monitoramento_viagens_form.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/edits.h"

namespace {

// The selected notes (key 1) whose order is paid by a card of the checkout integration; the
// check before a send reads them whatever their situation, the capture after it only the
// authorised ones.
constexpr const char* kSqlVendasCartao =
    "SELECT /*PRG #8215*/ N.ID_NOTA_FISCAL, N.ESPECIE || ' ' || N.NUMERO_DOCUMENTO::TEXT DOCUMENTO,\n"
    "       PD.SEQUENCIAL_PEDIDO, EC.TIPO_INTEGRACAO_API, N.VALOR_TOTAL\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = CI.NUMERO\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA\n"
    "   AND EC.TIPO = 'CT' AND EC.TIPO_INTEGRACAO_API = 1\n"
    " WHERE CI.CHAVE = 1 AND (:TODAS = 1 OR N.SITUACAO = 'A')\n"
    " ORDER BY N.NUMERO_DOCUMENTO, N.ID_NOTA_FISCAL";

// Reads the order's latest history row with OPERACAO 'F'. Rows without DATA sort last and the
// higher id breaks a tie, so at most one row comes back. STATUS decides; DESCRICAO_STATUS only
// feeds the refusal text, where a null STATUS or one outside 1 to 7 reads as 'Chargeback'.
constexpr const char* kSqlHistoricoCartao =
    "SELECT /*PRG #8215*/ H.VIGENCIA_AUTORIZACAO, H.VALOR, H.STATUS,\n"
    "       CASE H.STATUS WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'\n"
    "            WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado' ELSE 'Chargeback' END\n"
    "       DESCRICAO_STATUS\n"
    "  FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
    " WHERE H.SEQUENCIAL_PEDIDO = :PEDIDO AND H.OPERACAO = 'F'\n"
    " ORDER BY H.DATA DESC NULLS LAST, H.ID_HISTORICO_TRANSACAO_CARTAO DESC\n"
    " LIMIT 1";

// The loads of the selected notes (key 1) issued to customers of the traceability partner.
constexpr const char* kSqlRomaneioSafeTrace =
    "SELECT /*PRG #8224*/ DISTINCT NS.SEQUENCIAL_ROMANEIO\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = CI.NUMERO\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    " WHERE CI.CHAVE = 1 AND NS.SITUACAO = 'I' AND C.ATIVO_SAFE_TRACE = 1 AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
    " ORDER BY NS.SEQUENCIAL_ROMANEIO";

// The managed loads (key 14) of companies monitored by the provider with numbered states, with
// their notes still pending ("G" or none) and their monitoring status ("P" when empty).
constexpr const char* kSqlRomaneioMonitoramentoViagem =
    "SELECT /*PRG #8224*/ R.SEQUENCIAL_ROMANEIO, COALESCE(PV.UTILIZA_MONITORAMENTO_VIAGEM, 0) "
    "UTILIZA_MONITORAMENTO_VIAGEM,\n"
    "       (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "           AND COALESCE(NS.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,\n"
    "       COALESCE(NULLIF(TRIM(R.STATUS_MONITORAMENTO), ''), 'P') STATUS_MONITORAMENTO\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = CI.NUMERO\n"
    "  JOIN NORVA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = :EMPRESA\n"
    " WHERE CI.CHAVE = 14 AND PV.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND PV.LAYOUT_INTEGRACAO = 'T'\n"
    " ORDER BY R.SEQUENCIAL_ROMANEIO";

std::string NumeroTexto(double v) { return FormatFloat("0", v); }

}  // namespace

// A note passes only when the consultation answers "OK", the stored authorisation is still valid,
// its status is 2 or 7 and its amount covers the note's total. Otherwise the note is set to "P"
// with a red log line and the loop goes on, so one refused card does not hold back the other
// notes.
void TOperacoesNFe::consultarPagamentoCartao() {
  // The client factory is a hook that may be unset; the whole check is then skipped and no note is
  // touched or logged.
  if (!CriaCieloCheckout) return;
  auto vendas = Consulta(kSqlVendasCartao, {{"TODAS", Variant(1.0)}});
  if (vendas->IsEmpty()) return;
  // One client serves the whole loop, and it is created only once there is a card note to consult.
  auto checkout = CriaCieloCheckout();
  for (vendas->First(); !vendas->Eof(); vendas->Next()) {
    const double id = Num(*vendas, "ID_NOTA_FISCAL");
    const std::string pedido = NumeroTexto(Num(*vendas, "SEQUENCIAL_PEDIDO"));
    try {
      contexto_.exibirLog("Integração Vendas Cartão - Consultando Pagamento ..." + Texto(*vendas, "DOCUMENTO"),
                          clBlack);
      std::string json;
      // The returned text tells only whether the call worked. The decision below rests on the
      // history row read after it; json is not looked at here.
      const std::string resultado = checkout->ConsultarPagamentoCheckoutOrderNumber(pedido, json);
      // Any other answer is thrown so that it takes the same path as a failed call: the general
      // catch sets the note to "P" and logs the text.
      if (resultado != "OK") throw Exception(resultado);
      auto historico = Consulta(kSqlHistoricoCartao, {{"PEDIDO", Variant(Num(*vendas, "SEQUENCIAL_PEDIDO"))}});
      // The reasons are tested in turn and only the first one found is reported. With a valid
      // authorisation of 1,000.00 in status 7, a note of 1,050.00 is refused by the last test,
      // while one of exactly 1,000.00 leaves this text empty and passes.
      std::string recusa;
      // The short-circuit order protects the reads: an empty history never reaches the fields, and
      // a null validity never reaches the date comparison. Both count as expired.
      if (historico->IsEmpty() || historico->FieldByName("VIGENCIA_AUTORIZACAO").IsNull() ||
          DataHoraServidor() > historico->FieldByName("VIGENCIA_AUTORIZACAO").AsDateTime())
        recusa = "A Pré Autorização do Cartão de Crédito do Pedido " + pedido + " expirou!";
      else if (const int status = static_cast<int>(Inteiro(*historico, "STATUS")); status != 2 && status != 7)
        recusa = "A Pré Autorização do Cartão de Crédito do Pedido " + pedido + " está com status (" +
                 Texto(*historico, "DESCRICAO_STATUS") + ")";
      else if (Num(*vendas, "VALOR_TOTAL") > Num(*historico, "VALOR"))
        recusa = "O Valor da Nota Fiscal (" + FormatFloat("#,##0.00", Num(*vendas, "VALOR_TOTAL")) +
                 ") ultrapassa o valor Pré Autorizado no Cartão de Crédito (" +
                 FormatFloat("#,##0.00", Num(*historico, "VALOR")) + ")";
      if (!recusa.empty()) {
        contexto_.setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
        contexto_.exibirLog(recusa, clRed);
      }
    } catch (const EAbort&) {
      // An abort ends the whole run instead of counting as one note's failure. This clause has to
      // stay ahead of the general one, because the first matching handler wins.
      throw;
    } catch (const std::exception& e) {
      contexto_.setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
      contexto_.exibirLog(MensagemServidor(e.what()), clRed);
    }
  }
}

// Works like consultarPagamentoCartao, but without the history table: the client's answer alone
// decides. Failures are handled note by note, so captures already made stand and the later notes
// still get their turn.
void TOperacoesNFe::capturarTransacaoCartao() {
  if (!CriaCieloCheckout) return;
  // With TODAS = 0 the statement keeps only SITUACAO 'A', so a note that the send left in another
  // situation is not captured.
  auto vendas = Consulta(kSqlVendasCartao, {{"TODAS", Variant(0.0)}});
  if (vendas->IsEmpty()) return;
  auto checkout = CriaCieloCheckout();
  for (vendas->First(); !vendas->Eof(); vendas->Next()) {
    const double id = Num(*vendas, "ID_NOTA_FISCAL");
    try {
      contexto_.exibirLog("Integração Vendas Cartão - Atualizando valor da transação ..." + Texto(*vendas, "DOCUMENTO"),
                          clBlack);
      std::string json;
      const std::string resultado = checkout->CapturarTransacao(NumeroTexto(Num(*vendas, "SEQUENCIAL_PEDIDO")), json);
      if (resultado != "OK") throw Exception(resultado);
      contexto_.exibirLog("Integração Vendas Cartão - Transação OK", clGreen);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      contexto_.setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
      contexto_.exibirLog(MensagemServidor(e.what()), clRed);
    }
  }
}

// The statement is DISTINCT, so a load is sent once however many of its notes are selected: three
// notes of load 70 make one call. An empty selection simply never enters the loop.
void TOperacoesNFe::enviarXMLSafeTrace() {
  auto romaneios = Consulta(kSqlRomaneioSafeTrace);
  const double empresa = contexto_.empresaAtual();
  for (romaneios->First(); !romaneios->Eof(); romaneios->Next()) {
    const double romaneio = Num(*romaneios, "SEQUENCIAL_ROMANEIO");
    try {
      contexto_.exibirLog(" ", clBlack);
      contexto_.exibirLog("Iniciando o envio do XML da Safe Trace... Romaneio: " + NumeroTexto(romaneio), clBlack);
      // The hook is tested inside the try, so an unset hook ends like any other failure here: the
      // starting line is in the log and the closing one is not.
      if (!EnviaRomaneioSafeTrace) throw Exception(std::string(MensagemFuncaoIndisponivel));
      std::string xml;
      EnviaRomaneioSafeTrace(xml, true, empresa, romaneio);
      // Reaching this line is the only sign of success, since the call reports failure by throwing
      // and xml is not read afterwards.
      contexto_.exibirLog("Envio do XML Concluído!", clGreen);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      // A traceability failure leaves no line; the next load follows.
    }
  }
}

// Creates the monitoring form once per load and reads the outcome from it straight away, so the
// form must have finished its work by the time CriaEntrada returns. A load fails alone: its error
// is logged and the next one follows.
void TOperacoesNFe::integrarMonitoramentoViagens() {
  const double empresa = contexto_.empresaAtual();
  // The company's settings are joined in by EMPRESA, so a company without the monitoring flag or
  // with another layout gives no rows, and the method ends before its first log line.
  auto romaneios = Consulta(kSqlRomaneioMonitoramentoViagem, {{"EMPRESA", Variant(empresa)}});
  if (romaneios->IsEmpty()) return;
  contexto_.exibirLog("Iniciando Integração Trafegus", clBlack);
  for (romaneios->First(); !romaneios->Eof(); romaneios->Next()) {
    const double romaneio = Num(*romaneios, "SEQUENCIAL_ROMANEIO");
    const std::string status = Trim(Texto(*romaneios, "STATUS_MONITORAMENTO"));
    // A single pending note holds the whole load back, because the load is skipped unless the
    // count is 0.
    if (Inteiro(*romaneios, "UTILIZA_MONITORAMENTO_VIAGEM") != 1 || Inteiro(*romaneios, "POSSUI_NOTA_PENDENTES") > 0)
      continue;
    // "P", or a numbered state that reads as 0; any other status skips the load.
    const bool zero = !status.empty() && status.find_first_not_of("0") == std::string::npos;
    // So "P", "0" and "00" go on, while "3" and "10" contain a character other than zero and are
    // skipped.
    if (status != "P" && !zero) continue;
    try {
      contexto_.exibirLog(" ", clBlack);
      // The form stays owned by the manager, alive until it closes.
      TForm* form = CriaEntrada("TF_IntegracaoMonitoramentoViagens", {.Owner = contexto_.formulario(),
                                                                      .Empresa = static_cast<int>(empresa),
                                                                      .ChaveNota = NumeroTexto(romaneio),
                                                                      .Modal = false});
      // A null form becomes an ordinary failure of this load, logged by the catch below, and the
      // loop continues.
      if (!form) throw Exception(std::string(MensagemFuncaoIndisponivel));
      // The cast gives null when the form does not implement the result interface; the load is
      // then logged as an error with an empty text instead of a null pointer being used.
      const auto* resultado = dynamic_cast<const IResultadoMonitoramentoViagens*>(form);
      const std::string texto = resultado ? resultado->TextoRetorno() : std::string();
      if (resultado && resultado->ViagemFaturada()) {
        contexto_.exibirLog("Envio da Integração da Viagem Concluída!", clGreen);
        contexto_.exibirLog(texto, clGreen);
      } else {
        contexto_.exibirLog("Erro: " + texto, clRed);
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      contexto_.exibirLog("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: " + NumeroTexto(romaneio) +
                              ". Erro: " + e.what(),
                          clRed);
    }
  }
}
