#pragma once
// The readings of the document server's answers that the document manager and its kinds
// share: one delimited answer line into a TRetornoManager, the contingency acceptance of a
// send answer, the service status text, configuration lines and the mode words. Pure text
// routines: a missing marker or a short line gives an empty piece, never a read past the text.
#include "edoc/tipos_edoc.h"

#include <optional>
#include <string>
#include <string_view>

// The page the answer is read for: the MDF-e page reads closing date and protocol after the
// common fields; the CT-e page cuts the processed XML at "</cteProc>", the others at "</nfeProc>".
enum class TAbaRetorno { Outra, CTe, MDFe, NFSe };

// One answer line (fields: protocol, key, code, text, situation, e-mail sent, recipients,
// cancellation date, authorisation date, number, series, cancellation protocol, then the
// closing date and protocol on the MDF-e page or else the processed XML), with the situation
// letter worked out. descricaoSituacao is left for the caller (a database description).
TRetornoManager LerLinhaRetorno(std::string_view linha, std::string_view delimitador, TAbaRetorno aba);

// The contingency acceptance of a send answer for the issue mode's description: "FS-DA" (line
// holds REGISTRADA and 999), "CONTINGENCIA" (REGISTRADA), "DPEC" (DPEC, 124, RECEBIDO), "EPEC"
// (EPEC, 124 and RECEBIDO or ENVIAD); nothing when the answer does not accept it.
std::optional<std::string> ContingenciaAceita(std::string_view linha, std::string_view descricaoModo);

// The service status answer's pieces: environment, mode text, SCAN and SEFAZ situations, each
// cleaned ("|" and ";" as blanks, trimmed); a piece whose markers are missing is absent. The
// status form skips `salto` characters after "SCAN=" and "NORMAL=" (4 on the form, 13 for
// other screens).
struct TStatusServico {
  std::optional<std::string> Ambiente;
  std::optional<std::string> Modo;
  std::optional<std::string> Scan;
  std::optional<std::string> Sefaz;
};
TStatusServico LerStatusServico(std::string_view retorno, int salto);

// The value of `nome` (ignoring case) in name=value lines; empty when absent.
std::string ValorConfiguracaoEDoc(std::string_view resposta, std::string_view nome);

// The mode list entry of a status answer's mode text ("Normal" 0, "FSDA"/"FS" 1,
// "SVCAN"/"SVCRS" 2, "EPEC" 3), compared as written ("NORMAL" matches nothing); -1 for any other.
int EntradaModoStatus(std::string_view texto);
// The entry of the configuration's "ModoOperacao", upper-cased ("NORMAL" 0, "FSDA"/"FS" 1,
// "SVCAN"/"SVCRS" 2, "EPEC" 3); -1 for any other.
int EntradaModoServidor(std::string_view modoOperacao);
// The TStatusNFCe code of a mode text ("Normal" 0, "FSDA"/"FS" 1, "DPEC" 2, "SCAN" 3,
// "SVCAN"/"EPEC" 4, "SVCRS" 5); -1 for any other.
int CodigoModoStatus(std::string_view palavra);

// The text of a cancellation answer for the log: what follows its first two delimited fields,
// trimmed; empty when the answer has fewer fields or the delimiter is empty.
std::string TextoRetornoCancelamento(std::string_view retorno, std::string_view delimitador);
// The cancellation XML of a consult answer: its first 9 characters dropped, cut after the
// closing "</procCancNFe>" when present; empty for an answer of 9 characters or fewer.
std::string XmlCancelamentoNFe(std::string_view resposta);

// Why the answer `r` may not change the document keyed `chave` (its key as the database holds
// it): the answer names another key, or no key for a state it would set; an authorisation
// without a protocol of digits or with a return code of 0; an XML that does not parse or does
// not carry the key. Nothing when the answer may be applied.
std::optional<std::string> MotivoRetornoRecusado(const TRetornoManager& r, std::string_view chave);
// Why `xml` is not the processed XML of the document keyed `chave` (its model tells NF-e and
// NFC-e, CT-e or MDF-e apart): it must parse, carry no DOCTYPE, be the kind's processed or bare
// document whose information element's Id is the kind's prefix and the key, whose authorisation
// (when there) names the key, and whose issuer is the CNPJ the key carries. A document that only
// mentions the key (a referenced note, an observation, another issuer's authorisation of it) is
// not this one. Nothing when it is this document's.
std::optional<std::string> MotivoXmlRecusado(std::string_view xml, std::string_view chave);
// The same for a cancellation's XML: the kind's cancellation ("procCanc" + kind, its request's
// and answer's key) or a cancellation event (event type 110111 with its own key and issuer).
std::optional<std::string> MotivoXmlCancelamentoRecusado(std::string_view xml, std::string_view chave);
bool XmlDoDocumento(std::string_view xml, std::string_view chave);
// A cancellation's XML or date as a follow-up consult gave it, kept only when it is this
// document's: stored beside the key and later sent on (the insurer's endorsement), a stray
// answer would speak for another document. Empty otherwise, as when the server gives none;
// `motivo`, when given, then gets the red line that says why.
std::string XmlCancelamentoDoDocumento(std::string xml, std::string_view chave, std::string* motivo = nullptr);
std::string DataCancelamentoDoDocumento(const TRetornoManager& consulta, std::string_view chave);
// What the server said, for the log: code, text and situation (or, for a line without fields,
// the line), cut at 300 characters.
std::string ResumoRetorno(const TRetornoManager& r);
// A text of 44 digits: the only thing taken from an answer as an access key in a file name.
bool ChaveAcessoValida(std::string_view chave);
