#pragma once
// The readings of the document server's MDF-e answers, as pure text routines: a missing marker
// or a short answer gives an empty piece, never a read past the text.
#include <string>

// The field `indice` (from 0) of a delimited line; empty past the last field.
std::string CampoMDFe(const std::string& linha, const std::string& delimitador, int indice);

// The send's consult lists no return code after the key; an empty one is put in its place, so
// the shared answer reader finds every field where a one-manifest consult has it.
std::string ComCodigoVazio(const std::string& linha, const std::string& delimitador);

// The access key an answer line of a batch send names: its first field after the first
// delimiter, or the line's own first field when it holds a rejection code 999 or a contingency
// ("CONTINGÊNCIA"); trimmed, empty when there is none.
std::string ChaveRespostaEnvioMDFe(const std::string& linha, const std::string& delimitador);

// The MDF-e status text: the environment (after "AMBIENTE=" up to "MODOATUAL"), whether the mode
// word after "MODOATUAL=" is exactly "Normal", and the SEFAZ text (after "NORMAL=" and the four
// characters behind it, up to "[Estatística]"); "|" and ";" read as blanks.
struct TStatusMDFe {
  std::string Ambiente;
  bool Normal = false;
  std::string Sefaz;
};
TStatusMDFe LerTextoStatusMDFe(const std::string& retorno);

// The MDF-e cancellation answer: the protocol, the return code and the message text, split as
// the CT-e's; only "135" accepts the cancellation.
struct TRetornoCancelamentoMDFe {
  std::string Protocolo;
  std::string Codigo;
  std::string Mensagem;
  bool Aceito() const { return Codigo == "135"; }
};
TRetornoCancelamentoMDFe LerRetornoCancelamentoMDFe(const std::string& retorno, const std::string& delimitador);

// The cancellation XML of the server's consult: the text after its first 9 characters up to
// and including "</procCancMDFe>"; empty without that tag.
std::string XmlCancelamentoMDFe(const std::string& resposta);
