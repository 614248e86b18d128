// The loads of the selected notes at the fleet-tracking partner: their trips sent after an NF-e
// send (and from "Monitoramento"), cancelled after an NF-e cancellation. The partner's client is
// the integrations subsystem's, reached through core's hooks; each load's outcome goes into the
// progress log and the run goes on with the next load.
#include "edoc/U_eDoc.h"

#include "core/monitoramento_viagem.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace {

// Q_RomaneioEnvioXMLMonitoramento: one row per load holding a note under key 1, under its master
// load's number when it is a transshipment, with its carrier's monitoring flag, its pending ("G"
// or none) and issued ("I") notes, and the monitoring status ("P" when empty) and protocol of
// the load the trip is kept on.
constexpr const char* kSqlRomaneioEnvioXMLMonitoramento =
    "SELECT /*PRG #8224*/ X.*, COALESCE(NULLIF(TRIM(M.STATUS_MONITORAMENTO), ''), 'P') STATUS_MONITORAMENTO,\n"
    "       M.PROTOCOLO_ENVIO_MONI\n"
    "  FROM (SELECT R.SEQUENCIAL_ROMANEIO SEQUENCIAL_ROMANEIO_CARGA,\n"
    "               CASE WHEN COALESCE(R.TRANSBORDO_CARGA, 0) = 1\n"
    "                    THEN COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)\n"
    "                    ELSE R.SEQUENCIAL_ROMANEIO END SEQUENCIAL_ROMANEIO,\n"
    "               COALESCE(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO,\n"
    "               COALESCE(R.POSSUI_ROMANEIO_TRANSBORDO, 0) POSSUI_ROMANEIO_TRANSBORDO,\n"
    "               (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                   AND COALESCE(NULLIF(TRIM(P.SITUACAO), ''), 'G') = 'G') POSSUI_NOTA_PENDENTES,\n"
    "               (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                   AND P.SITUACAO = 'I') POSSUI_NOTA_APROVADAS\n"
    "          FROM NORVA_VEN.ROMANEIO R\n"
    "          LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "         WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NS.SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "                                           JOIN NORVA.CLAUSULA_IN CI ON CI.NUMERO = NS.ID_NOTA_FISCAL\n"
    "                                          WHERE CI.CHAVE = 1)) X\n"
    "  JOIN NORVA_VEN.ROMANEIO M ON M.SEQUENCIAL_ROMANEIO = X.SEQUENCIAL_ROMANEIO\n"
    " ORDER BY X.SEQUENCIAL_ROMANEIO_CARGA";

std::string NumeroTexto(double v) { return FormatFloat("0", v); }

}  // namespace

void TF_eDoc::logMonitoramento(const std::string& texto, TColor cor) {
  // The same coloured line as exibirLog, without its warning box.
  Log.Adiciona(texto, cor);
  if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
  Application->ProcessMessages();
}

void TF_eDoc::enviarXMLViagemMonitoramento() {
  auto romaneios = Consulta(kSqlRomaneioEnvioXMLMonitoramento);
  const double empresa = empresaAtual();
  for (romaneios->First(); !romaneios->Eof(); romaneios->Next()) {
    if (Inteiro(*romaneios, "UTILIZA_SISTEMA_MONITORAMENTO") != 1 || Inteiro(*romaneios, "POSSUI_NOTA_PENDENTES") > 0 ||
        Trim(Texto(*romaneios, "STATUS_MONITORAMENTO")) != "P")
      continue;
    const std::string romaneio = NumeroTexto(Num(*romaneios, "SEQUENCIAL_ROMANEIO"));
    try {
      logMonitoramento(" ", clBlack);
      logMonitoramento("Iniciando o envio do XML da Viagem... Romaneio: " + romaneio, clBlack);
      if (!EnviaViagemMonitoramentoSoap) throw Exception(std::string(MensagemFuncaoIndisponivel));
      const TResultadoMonitoramento r =
          EnviaViagemMonitoramentoSoap(empresa, Num(*romaneios, "SEQUENCIAL_ROMANEIO"), true);
      if (r.Codigo <= 0) {
        logMonitoramento("Erro: " + r.Mensagem, clRed);
      } else {
        logMonitoramento("Envio do XML Concluído!", clGreen);
        logMonitoramento(r.Mensagem, clGreen);
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      logMonitoramento("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " + romaneio + ". Erro: " + e.what(),
                       clRed);
    }
  }
}

void TF_eDoc::cancelarIntegracaoViagem() {
  auto romaneios = Consulta(kSqlRomaneioEnvioXMLMonitoramento);
  const double empresa = empresaAtual();
  for (romaneios->First(); !romaneios->Eof(); romaneios->Next()) {
    const std::string status = Trim(Texto(*romaneios, "STATUS_MONITORAMENTO"));
    if (Inteiro(*romaneios, "UTILIZA_SISTEMA_MONITORAMENTO") != 1 || Inteiro(*romaneios, "POSSUI_NOTA_PENDENTES") > 0 ||
        (status != "A" && status != "M") || Inteiro(*romaneios, "POSSUI_NOTA_APROVADAS") > 0)
      continue;
    const std::string romaneio = NumeroTexto(Num(*romaneios, "SEQUENCIAL_ROMANEIO"));
    try {
      logMonitoramento("", clBlack);
      logMonitoramento("Iniciando o cancelamento da Integração da Viagem...", clBlack);
      if (!CancelaViagemMonitoramentoSoap) throw Exception(std::string(MensagemFuncaoIndisponivel));
      const TResultadoMonitoramento r = CancelaViagemMonitoramentoSoap(
          static_cast<int>(Num(*romaneios, "PROTOCOLO_ENVIO_MONI")), romaneio, "", empresa, true);
      if (r.Codigo <= 0) {
        logMonitoramento("Erro: " + r.Mensagem, clRed);
      } else {
        logMonitoramento("Integração Viagem Cancelada! " + r.Mensagem, clGreen);
        logMonitoramento(r.Mensagem, clGreen);
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      logMonitoramento("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " + romaneio + ". Erro: " + e.what(),
                       clRed);
    }
  }
}

void TF_eDoc::BtnMonitoramentoClick(TObject*) {
  if (!btnMonitoramento->Enabled()) return;
  if (MessageDlg("Confirma o envio do XML Viagem para Monitoramento?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  enviarXMLViagemMonitoramento();
}
