#pragma once
// The bank-slip side of the banking subsystem as the electronic-document manager uses it
// without linking it: the slip run (registry entry "TF_eDocImpressaoBoleto", whose form offers
// IImpressaoBoletoEDoc) and the slip-registration service's calls, which banking sets at module
// load; while banking is not in the module the entry is missing and the calls are empty.
#include "core/edoc_log.h"

#include <functional>
#include <string>

class TComponent;
class TDataSet;
class TQuery;
class TppReport;

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

class IImpressaoBoletoEDoc {
public:
  virtual ~IImpressaoBoletoEDoc() = default;
  // The company of the run's titles.
  virtual void DefineEmpresa(double Empresa) = 0;
  // 1: a slip is sent only when none exists yet; 0: always.
  virtual void DefineEnviaBoletoApenasSeNaoExistir(int Valor) = 0;
  // The slips of the notes under key 9 made (and, with Enviar, sent); True when made.
  virtual bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) = 0;
  // The standard duplicate of the notes under key 8: its query and its report.
  virtual TQuery& Duplicata() = 0;
  virtual TppReport& RelatorioDuplicata() = 0;
};

// The slip run's statement of its rows (one per open title of a collection species), with the
// switchable blocks "CRITERIO-00" (the titles under key 10) and "CRITERIO-01" (the outgoing
// notes under key 9) and the parameters OPCAO_VALOR and DATA_BASE.
inline std::string TextoDadosBoletoEDoc;

// (Form, Titulos, Dados, Log): registers the titles at the service, each outcome in the log.
inline std::function<void(TComponent* Form, TDataSet& Titulos, TQuery& Dados, IEDocLog* Log)>
    IncluiBoletosPlugBoletoEDoc;
// (Form, Titulos, Modulo, Origem, Justificativa): fetches the registered slips; False when
// the service reported one in failure.
inline std::function<bool(TComponent* Form, TDataSet& Titulos, const std::string& Modulo, const std::string& Origem,
                          const std::string& Justificativa)>
    ConsultaBoletoPlugBoletoEDoc;
// (Form, Titulos, Acao, Log, Pasta): the batch PDF saved and printed ("Print") or opened
// ("Open"); answers the file saved, empty on refusal.
inline std::function<std::string(TComponent* Form, TDataSet& Titulos, const std::string& Acao, IEDocLog* Log,
                                 const std::string& Pasta)>
    ImprimeBoletosPlugBoletoEDoc;
