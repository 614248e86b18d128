#pragma once
// The readings of the document server's event list of an NF-e: a record line cut into its
// fields, the event's date, its XML without CDATA markers and the file an event's XML is
// saved to. Pure routines; a line that cannot be read raises Exception with a clear text.
#include "platform/base/datetime.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The fields of a line cut at the delimiter's first character: empty fields are dropped,
// line breaks opening a field are skipped (blanks stay) and a run between matching single or
// double quotation marks is not cut (the marks stay in the field).
std::vector<std::string> CamposEventoNFe(std::string_view linha, std::string_view delimitador);

// One event of the list: server number, date (the time dropped), name, protocol,
// situation, the authority's motive and XML (CDATA markers removed).
struct TEventoNFe {
  double Handle = 0;
  TDateTime Data = 0;
  std::string Tipo, Protocolo, Situacao, Motivo, Xml;
};

// The event of one record line; raises when it has fewer than seven fields, when the first
// is not a number or when the second holds no date.
TEventoNFe LeEventoNFe(std::string_view linha, std::string_view delimitador);

// The date made of characters 9-10 (day), 6-7 (month) and 1-4 (year): "2024-03-05T14:07:09"
// is 5 March 2024. Raises when they are no date.
TDateTime DataEventoNFe(std::string_view texto);

// Every "<![CDATA[" and every "]]>" removed.
std::string SemCDataEventoNFe(std::string texto);

// The file of an event's XML inside `pasta`: key + "_" + event name + "_" + key of the row
// + ".xml". In each name part every character other than a letter, a digit, a blank, "-" or
// "_" becomes "_", so a name from the server never leaves the folder.
std::filesystem::path ArquivoEventoNFe(const std::filesystem::path& pasta, std::string_view chave,
                                       std::string_view tipo, std::string_view id);
