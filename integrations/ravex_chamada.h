#pragma once
// One Ravex resource call as a row: what a member of the trip-monitoring form adds to the
// common frame (progress line, resource checks, URL, JSON body, success test "success" ==
// "true" with status 200, reply field, write-back, green line, log row, failure fields and
// red line). TRavexMonitoramento::Chama runs the rows.
#include <functional>
#include <string>

#include "platform/net/rest_client.h"

// What a failure does once its fields and lines are written.
enum class TModoFalhaRavex {
  Aborta,   // the silent abort the button handlers turn into an empty line and a log row
  Falso,    // returns False
  Erro,     // vErro := True, returns False
  Propaga,  // the exception reaches the caller (only for exceptions)
};

// A reply that is no success (another status, or "success" not exactly "true").
enum class TRecusaRavex {
  Falha,                // a failure like an exception (TChamadaRavex::Falha)
  NaoEncontrado,        // TChamadaRavex::NaoEncontrado in the highlight colour (when given), True
  RespostaCrua,         // the raw reply in red, True
  RespostaCruaErro,     // the raw reply in red, vErro := True, True
  RespostaCruaSeFalso,  // the raw reply in red only when "success" is "false", True
  Silencio,             // False, nothing written
};

struct TChamadaRavex {
  std::string Nome;       // vRecurso after a failure
  std::string Progresso;  // black line before the checks; empty: none
  // Both checks run (both lines can appear), then vErro := True and False; otherwise the
  // first failing check aborts silently.
  bool ConfiguracaoComErro = false;
  // No request once vErro is set (the checks still run): True.
  bool SemChamadaComErro = false;
  // The progress line only once the checks passed.
  bool ProgressoAposVerificar = false;
  TRESTRequestMethod Metodo = TRESTRequestMethod::rmPOST;
  // The request address from the resource's URL; empty: the URL itself.
  std::function<std::string(const std::string& Url)> Endereco;
  std::string Corpo = "{}";
  std::string Campo;                                  // reply field read on success; empty: none
  std::function<void(const std::string& Id)> Grava;   // the write-back with the field's text
  std::function<void()> AoAceitar;                    // before the write-back
  std::string Sucesso;                                // green line; empty: none
  std::string IdentificadorLog, ChaveLog;             // the log row's identifier and key
  bool IdentificadorEhId = false, ChaveEhId = false;  // ... or the reply's field
  std::function<bool()> Depois;                       // after the log row; its result is the call's
  std::string Pendente;                               // vIdentificador after a failure
  std::string Falha, FalhaFim;                        // red line: Falha + reply + FalhaFim
  bool FalhaSemResposta = false;                      // red line without the reply
  TRecusaRavex Recusa = TRecusaRavex::Falha;
  std::function<void()> AoRecusar;                        // before a refusal's outcome
  std::string NaoEncontrado;                              // TRecusaRavex::NaoEncontrado's line
  TModoFalhaRavex Modo = TModoFalhaRavex::Aborta;         // a refusal's (Falha) and an exception's
  TModoFalhaRavex ModoExcecao = TModoFalhaRavex::Aborta;  // an exception's when it differs (Propaga)
  bool ExcecaoPropria = false;                            // ModoExcecao applies
};

// The frame's checks: the request is ready, the checks refused it (vErro set), or no request
// is made because the run has already failed.
enum class TPreparoRavex { Pronto, Recusado, SemChamada };

// ", verifique no console de integração", the end of most red lines.
inline const std::string kVerifiqueConsole = ", verifique no console de integração";
// The end of the order, trip, delivery and invoice sends' red lines, as their texts have it.
inline const std::string kVeriqueConsole = ", verique no console de integração";
