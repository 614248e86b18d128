#pragma once
// The texts of a correction letter's requests to the document server and the readings of its
// replies: the cleaned correction text, the send's form fields, an e-mail's content line, the
// event's date and time, the send reply and the next sequence number. Pure routines.
#include "platform/base/datetime.h"

#include <string>
#include <string_view>
#include <vector>

// "ç"/"Ç" become "c"/"C"; letters (accented ones too), digits, blanks and the characters
// <>!@#$%¨&*()_-+={}[]?;:,.|/*"~^´` stay; a carriage return becomes two blanks; every other
// character (line feeds, tabs, other symbols) is dropped; the result trimmed.
std::string removeCaracteresEnter(std::string_view texto);

// "2024-03-05T14:07:09".
std::string DataHoraEventoCCe(TDateTime momento);

// The send's form fields in order: DOCUMENTO=CCE, chavenota, dhEvento, orgao, SeqEvento,
// correcao, lote=0, fuso and `arquivo`, the encoded text of the eight lines before it.
std::vector<std::string> CamposEnvioCCe(std::string_view chave, std::string_view dhEvento, std::string_view orgao,
                                        int seqEvento, std::string_view correcao, std::string_view fuso);

// The only content line of the e-mail request for one address: each value encoded, then the
// whole name=value text encoded once more, as the server reads it.
std::string ConteudoEmailCCe(std::string_view email, std::string_view chave);

// The send reply: field 1 the situation; authorised, field 2 the protocol; otherwise field 3
// (the authority's code, such as "573") replaces the situation. `Texto` is field 3 and `Resto`
// what follows it.
struct TRetornoEnvioCCe {
  std::string Situacao, Protocolo, Texto, Resto;
  bool Autorizada() const { return Situacao == "AUTORIZADA"; }
};
TRetornoEnvioCCe LeRetornoEnvioCCe(std::string_view resposta, std::string_view delimitador);

// The error text of an exception reply: what follows the second delimiter (each cut only
// where the delimiter is found).
std::string TextoExcecaoCCe(std::string_view resposta, std::string_view delimitador);

// The consultation reply: field 3 the motive, field 4 the situation.
struct TRetornoConsultaCCe {
  std::string Motivo, Situacao;
};
TRetornoConsultaCCe LeRetornoConsultaCCe(std::string_view resposta, std::string_view delimitador);

// The printer names of the company's list (";" between them), trimmed, empty ones left out.
std::vector<std::string> ImpressorasEDoc(std::string_view lista);

// The next letter's number: the stored maximum + 1, and past a number the authority already
// rejected as a duplicate ("573") during this opening of the list (0: none).
int ProximoEventoCCe(int maiorGravado, int rejeitadoDuplicado);
