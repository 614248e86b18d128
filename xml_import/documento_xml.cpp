#include "xml_import/documento_xml.h"

#include "platform/base/text.h"
#include "platform/xml/node.h"

std::string DataDocumento(const std::string& Iso) {
  auto parte = [&](std::size_t inicio, std::size_t tamanho) {
    return inicio < Iso.size() ? Iso.substr(inicio, tamanho) : std::string();
  };
  return parte(8, 2) + "/" + parte(5, 2) + "/" + parte(0, 4);
}

TDateTime DataDocumentoValor(const std::string& Texto) {
  if (Texto.empty() || Texto == "//") return 0;
  return StrToDateDef(Texto, 0);
}

double ValorDocumento(const std::string& Texto) {
  std::string virgula = Texto;
  for (char& c : virgula)
    if (c == '.') c = ',';
  return StrToFloat(virgula);
}

std::vector<IXMLNode*> ElementosIrmaos(IXMLNode* Pai, const std::string& Nome) {
  std::vector<IXMLNode*> elementos;
  if (!Pai) return elementos;
  IXMLNodeList* filhos = Pai->ChildNodes();
  IXMLNode* no = nullptr;
  for (int i = 0; i < filhos->Count(); ++i) {
    IXMLNode* filho = filhos->Get(i);
    if (filho->NodeType() == ntElement && filho->LocalName() == Nome) {
      no = filho;
      break;
    }
  }
  for (; no; no = no->NextSibling())
    if (no->NodeType() == ntElement) elementos.push_back(no);
  return elementos;
}

std::vector<IXMLNode*> ElementosFilhos(IXMLNode* Pai, const std::string& Nome) {
  std::vector<IXMLNode*> elementos;
  if (!Pai) return elementos;
  IXMLNodeList* filhos = Pai->ChildNodes();
  for (int i = 0; i < filhos->Count(); ++i) {
    IXMLNode* filho = filhos->Get(i);
    if (filho->NodeType() == ntElement && filho->LocalName() == Nome) elementos.push_back(filho);
  }
  return elementos;
}

IXMLNode* ElementoFilho(IXMLNode* Pai, const std::string& Nome) {
  if (!Pai) return nullptr;
  IXMLNodeList* filhos = Pai->ChildNodes();
  for (int i = 0; i < filhos->Count(); ++i) {
    IXMLNode* filho = filhos->Get(i);
    if (filho->NodeType() == ntElement && filho->LocalName() == Nome) return filho;
  }
  return nullptr;
}

std::string TextoFilho(IXMLNode* No, const std::string& Nome) {
  if (!No) return {};
  IXMLNodeList* filhos = No->ChildNodes();
  for (int i = 0; i < filhos->Count(); ++i) {
    IXMLNode* filho = filhos->Get(i);
    if (filho->NodeType() == ntElement && filho->LocalName() == Nome) return filho->Text();
  }
  return {};
}

std::string ChaveCTe(const std::string& Id) { return Id.size() == 47 ? Id.substr(3, 44) : Id; }
