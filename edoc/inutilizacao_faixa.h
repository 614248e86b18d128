#pragma once
// What the two voiding dialogs (NF-e/NFS-e and CT-e number ranges) share: the checks of the
// typed range in their order, the document server's answer check and reading, the form
// lines of the request and the exchange itself, which takes the parameter row's login for
// the cookie line and nowhere else.
#include "core/servidor_edoc.h"
#include "platform/db/dataset.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TWinControl;

// The typed row's checks (first number, last number, series, [emitter,] the order of the
// numbers, the reason of 15 characters or more); each refusal shows its message and aborts.
// `motivo` is the reason's edit text. With `exigeEmitente` an empty ID_ENTIDADE_EMIT is
// refused after the series.
void ValidaFaixaInutilizacao(const TDataSet& faixa, const std::string& motivo, bool exigeEmitente);

// An answer that does not void: "EXCEPTION" in this case, "REJEICAO" in any case, or no
// "|102|".
bool FalhaInutilizacao(std::string_view retorno);
// The failure's text: the answer without everything up to the first ",", then without
// everything up to the next "," (where there is one).
std::string TextoFalhaInutilizacao(std::string_view retorno);

// Where the answer's message starts after the protocol: after the first "," (NF-e, NFS-e) or
// after the next blank-separated word (CT-e).
enum class TCorteRetorno { Virgula, Palavra };
struct TRetornoInutilizacao {
  std::string Protocolo;
  std::string Mensagem;
};
// The answer trimmed, "|" and ";" made blanks; the protocol is the text before the first blank.
TRetornoInutilizacao LeRetornoInutilizacao(std::string_view retorno, TCorteRetorno corte);

// The server's two-digit year as a number's text ("05" -> "5"; not a number -> "0").
std::string AnoInutilizacao(std::string_view ano);

using TCamposFormulario = std::vector<std::pair<std::string, std::string>>;
// "name=value" lines, names and values in the standard form encoding.
std::vector<std::string> LinhasFormulario(const TCamposFormulario& campos);
// The CT-e's "arquivo": each field as "name=value" ended by CR LF, in the server's "arquivo"
// encoding (the form encoding then applies once more).
std::string ArquivoInutilizacao(const TCamposFormulario& campos);

// The company's document server from the parameter row (its EDOC_ settings and CNPJ), with
// the range screens' 60 s time-out.
TServidorEDoc ServidorInutilizacao(const TDataSet& parametros);
// The form post of `campos` to the path named `caminho`; the answer's text.
std::string PostInutilizacao(const TServidorEDoc& servidor, std::string_view caminho, const TCamposFormulario& campos);

// The failure message of the request step: "Problemas ao inutilizar faixa de numeração!" + CR
// + the text.
void MostraFalhaInutilizacao(const std::string& texto);
// Around the request step: an exception it lets through becomes "Problemas ao Inutilizar
// numeração!" + CR + its text (an abort passes as it is).
template <class TPasso>
void ExecutaInutilizacao(TPasso&& passo);

#include "platform/base/exceptions.h"

template <class TPasso>
void ExecutaInutilizacao(TPasso&& passo) {
  try {
    passo();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao Inutilizar numeração!\r" + std::string(e.what()));
  }
}
