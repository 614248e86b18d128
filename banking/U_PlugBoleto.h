#pragma once
// The slip-registration service client: registers receivable titles as bank slips, keeps the
// service's integration id on each title, stores a registered slip's PDF on its title and
// prints or opens the PDF of a batch of slips.
//
// The service's addresses, the software-house CNPJ and token and the beneficiary CNPJ are
// installation settings read from the environment; the token and the request headers never
// reach a log line, a message or a file.
#include "core/edoc_log.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/net/http_client.h"
#include "platform/ui/component.h"

#include <memory>
#include <string>

// Settings (environment of the host process).
inline constexpr const char* VariavelPlugBoletoUrlApi = "RECV_SLIP_API_URL";          // scheme and host
inline constexpr const char* VariavelPlugBoletoUrlImpressao = "RECV_SLIP_PRINT_URL";  // batch downloads
inline constexpr const char* VariavelPlugBoletoCnpjSh = "RECV_SLIP_SH_CNPJ";
inline constexpr const char* VariavelPlugBoletoTokenSh = "RECV_SLIP_SH_TOKEN";  // secret
inline constexpr const char* VariavelPlugBoletoCnpjCedente = "RECV_SLIP_BENEFICIARY_CNPJ";
// Waits that give the service time to render a batch before it is downloaded (ms).
inline constexpr const char* VariavelPlugBoletoEsperaConsulta = "RECV_SLIP_QUERY_WAIT_MS";   // 5000
inline constexpr const char* VariavelPlugBoletoEsperaImpressao = "RECV_SLIP_PRINT_WAIT_MS";  // 6000

// A client for one use with the service's JSON content type and its three headers.
struct THttpPlugBoleto {
  THttpClient Cliente;
  THttpRequest Modelo;  // headers of every request
  std::string UrlApi, UrlImpressao;

  THttpResponse Envia(const std::string& Metodo, const std::string& Url, const std::string& Corpo = {}) const;
};
std::unique_ptr<THttpPlugBoleto> CriaHttpPlugBoleto();

// A stored slip handed to GravaBoletoTituloReceber.
struct TDadosBoleto {
  double sequencialTitulo = 0;
  double valorBoleto = 0;
  std::string nomeArquivo;
  std::string origem;  // "M", "A" or empty
  std::string justificativa;
  std::string arquivoBoleto;  // the PDF's bytes
};

// Registers every title of Titulos (one request each) and logs each one's outcome as it
// comes, failures in red and successes in green (every failed status, also those not shown).
// A registered title keeps the service's integration id (letters, digits, ".", "_" and "-",
// at most 100; another id is logged, never stored) and its account's TIPO_REMESSA at once.
// Without a log, refusals (HTTP 400 and 403) are shown in message boxes, the service's own
// text in the error window (its start, the whole behind Detalhes). Replies nested deeper than
// 64 levels are refused. Dados: the slip observation query (OBSERVACAO_BOLETO), whose
// parameters named like a column of Titulos are bound to the current title before it opens.
void IncluiBoletosPlugBoleto(TComponent* Form, TDataSet& Titulos, TQuery& Dados, IEDocLog* Log);

// For every title of Titulos with an integration id, fetches its slip PDF and stores it on
// the title. Modulo: "FINANCEIRO" (origin "M") or "GESTAO_VENDAS" (origin "A"); Origem
// "E-DOC" stores only for titles without a stored slip, "TITULOS_RECEBER" always. A slip the
// service reports in failure ends the whole run after telling the user why (the service's
// reason in the error window); the answer then is false. A download that is not a PDF ends the
// run with an error.
bool ConsultaBoletoPlugBoleto(TComponent* Form, TDataSet& Titulos, const std::string& Modulo, const std::string& Origem,
                              const std::string& Justificativa);

// Fetches one PDF with the slips of every title of Titulos that has an integration id and
// saves it as Pasta + "ZENTROVAPlugBoleto.pdf" (the program's folder when Pasta is empty),
// replacing an older file; Acao "Print" prints it, "Open" opens it, anything else only saves.
// Answers the file saved, empty when the service refused the batch (every refusal logged);
// a download that is not a PDF is never saved.
std::string ImprimeBoletosPlugBoleto(TComponent* Form, TDataSet& Titulos, const std::string& Acao, IEDocLog* Log,
                                     const std::string& Pasta);

// Stores the slip PDF on its title as "pb_<dd-mm-yyyy>_<integration id>.pdf" (today's date,
// characters a file name cannot hold in the id as "-"; the name is set in Dados) in one transaction; a database failure
// is shown and the run goes on. Answers whether it stored.
bool GravaBoletoTituloReceber(TDadosBoleto& Dados, const std::string& IdIntegracao);
// Whether the title has no stored slip yet.
bool BoletoNaoArmazenado(double SequencialTitulo);
// The title's integration id and its account's TIPO_REMESSA (empty when the account has none).
void AtualizaIntegracaoTituloReceber(double SequencialTitulo, const std::string& IdIntegracao,
                                     double SequencialContaCorrente);
// One coloured log line, bold unless black.
void RegistraLogPlugBoleto(IEDocLog* Log, const std::string& Linha, TColor Cor);
