#pragma once
// How the import reads a supplier document's values: decimals and dates by the XML value
// readers (platform/xml/xml_values.h), never through display text.
#include "platform/base/datetime.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IXMLNode;
class TXMLNode;
namespace pugi {
struct xml_node_struct;
}

// The day of an xs:dateTime or xs:date as written (its own wall clock, the zone not applied);
// 0 for an empty text. EConvertError "'<text>' não é uma data válida" otherwise.
TDateTime DataDocumento(const std::string& Iso);
// A document amount ("1500.00", decimal point) of the element `Elemento`: EConvertError "O valor
// de <Elemento> ('<text>') não é um valor numérico válido.", the text quoted as written, when
// empty (the element absent) or not a decimal; without an element, "'<text>' não é ...".
double ValorDocumento(const std::string& Texto, const std::string& Elemento = "");
// The supplier's file as UTF-8 text, its declaration saying so: UTF-8 stays as it is (a byte
// order mark dropped), ISO-8859-1, UTF-16 and UTF-32 are converted; a file declared ISO-8859-1
// whose bytes are UTF-8 text already keeps them (converting again would encode it twice).
std::string TextoUtf8Documento(const std::string& Bytes);
// Whether the file is UTF-8 already (the text stored is then the file itself).
bool DocumentoEmUtf8(const std::string& Bytes);
// The first child element of `Pai` named `Nome` and every element after it, to the end of
// the parent; empty when there is none.
std::vector<IXMLNode*> ElementosIrmaos(IXMLNode* Pai, const std::string& Nome);
// The child elements of `Pai` named `Nome`, in document order.
std::vector<IXMLNode*> ElementosFilhos(IXMLNode* Pai, const std::string& Nome);
// The first child element named `Nome`, or nullptr (nothing is created).
IXMLNode* ElementoFilho(IXMLNode* Pai, const std::string& Nome);
// The text of a child element, empty when absent (nothing is created).
std::string TextoFilho(IXMLNode* No, const std::string& Nome);
// The child elements of one element, read in one walk over the parsed tree: a reader of many
// of them (an item's prod) finds each without walking the children again. ElementoFilho and
// TextoFilho answer as the functions above; TemElementoFilho makes no object.
class TFilhosXml {
public:
  explicit TFilhosXml(IXMLNode* Pai);
  IXMLNode* ElementoFilho(std::string_view Nome) const;
  bool TemElementoFilho(std::string_view Nome) const;
  std::string TextoFilho(std::string_view Nome) const;

private:
  pugi::xml_node_struct* Primeiro(std::string_view Nome) const;
  TXMLNode* pai_;
  // The first child element of each local name, in document order.
  std::vector<std::pair<std::string_view, pugi::xml_node_struct*>> filhos_;
};
// The access key of a CT-e's infCte Id: "CTe" and 44 digits give the digits; any other
// length stays whole.
std::string ChaveCTe(const std::string& Id);
