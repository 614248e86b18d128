#pragma once
// The readings of the document server's NFS-e answers, as pure text routines: a missing marker
// or a short answer gives an empty piece, never a read past the text.
#include "edoc/tipos_edoc.h"

#include <optional>
#include <string>
#include <vector>

// One NFS-e answer line by its own field list (protocol, integration id, reason, situation,
// e-mail sent, addresses, cancellation and authorisation dates, RPS number, series, cancellation
// protocol): the reason is the description with an empty return code; a numeric integration id
// is the note key; "REGISTRADA" and "PENDENTE" (any case) count as "D"; an empty description
// takes the situation.
TRetornoManager LerRetornoNFSe(const std::string& linha, const std::string& delimitador);

// False when the answer (upper-cased) holds "NENHUM": the server has no such NFS-e.
bool NfseEncontrada(const std::string& resposta);

// The RPS number and series an "already exists" answer names: the text after the first "rps("
// up to the next ")", then after "série(" up to the next ")" (markers in lower case, as sent).
struct TRpsNFSe {
  std::string Numero;
  std::string Serie;
};
TRpsNFSe RpsNFSeExistente(const std::string& linha);

// Whether the answer line says the server already holds an NFS-e for the RPS
// ("EspdManNFSeJaExiste", any case).
bool NFSeJaExiste(const std::string& linha);

// Why an NFS-e answer may not change a note, or nothing when it may: it names no note of
// `notas` (another's, or none while it moves a situation), it authorises without a protocol, or
// it carries an XML (an NFS-e answer brings none).
std::optional<std::string> MotivoRetornoNFSeRecusado(const TRetornoManager& r, const std::vector<double>& notas);
