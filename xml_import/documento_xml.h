#pragma once
// How the import reads a supplier document's values: texts as the document carries them,
// converted where they are used.
#include "platform/base/datetime.h"

#include <string>
#include <vector>

class IXMLNode;

// "DD/MM/AAAA" from the first ten characters of an ISO date or date-time; an empty text
// gives "//".
std::string DataDocumento(const std::string& Iso);
// The date of such a text; 0 when it is "//" or no date.
TDateTime DataDocumentoValor(const std::string& Texto);
// A document amount ("1500.00"): EConvertError when empty or not a number.
double ValorDocumento(const std::string& Texto);
// The first child element of `Pai` named `Nome` and every element after it, to the end of
// the parent; empty when there is none.
std::vector<IXMLNode*> ElementosIrmaos(IXMLNode* Pai, const std::string& Nome);
// The child elements of `Pai` named `Nome`, in document order.
std::vector<IXMLNode*> ElementosFilhos(IXMLNode* Pai, const std::string& Nome);
// The first child element named `Nome`, or nullptr (nothing is created).
IXMLNode* ElementoFilho(IXMLNode* Pai, const std::string& Nome);
// The text of a child element, empty when absent (nothing is created).
std::string TextoFilho(IXMLNode* No, const std::string& Nome);
// The access key of a CT-e's infCte Id: "CTe" and 44 digits give the digits; any other
// length stays whole.
std::string ChaveCTe(const std::string& Id);
