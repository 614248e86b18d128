#pragma once
// The document server's answers about a point-of-sale coupon, read as pure text: the consult
// line (fields in order, the situation words made letters, the "in processing" words), the
// contingency marks of a send, the service status, the cancellation and voiding answers, and
// the CDATA markers around an XML.
#include "edoc/tipos_edoc.h"

#include <optional>
#include <string>
#include <string_view>

// The consult line; descricaoSituacao is left to the caller (a database routine gives it).
TRetornoManager LerRetornoConsultaNFCe(std::string_view retorno, std::string_view delimitador, double idCupom);
// The consult line read after a send in the form `forma` (its text), with the form's marks.
TRetornoManager LerRetornoContingenciaNFCe(std::string_view retorno, std::string_view forma, bool nfe,
                                           std::string_view delimitador, double idCupom);
// The status answer: environment, SCAN, SEFAZ and mode (0 normal, 1 FS-DA, 2 DPEC, 3 SCAN);
// a mode text outside those leaves Modo as `modo`.
TStatusNFCe LerStatusNFCe(std::string_view retorno, int modo = 0);
// The first two fields of an answer and the rest.
void CamposRetornoNFCe(std::string_view retorno, std::string_view delimitador, std::string& primeiro,
                       std::string& segundo, std::string& resto);
// The error text of a voiding answer that reports an exception or a rejection (the answer
// without its first two fields); none otherwise.
std::optional<std::string> RejeicaoInutilizacaoNFCe(std::string_view retorno, std::string_view delimitador);
std::string RemoverCDATA(std::string_view texto);
