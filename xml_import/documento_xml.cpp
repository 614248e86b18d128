#include "xml_import/documento_xml.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/xml/load_checks.h"
#include "platform/xml/names.h"
#include "platform/xml/node.h"
#include "platform/xml/xml_values.h"

#include <iconv.h>

#include <cstring>

TDateTime DataDocumento(const std::string& Iso) {
  if (Trim(Iso).empty()) return 0;
  TXmlDateTime partes;
  if (!TryXmlDateTime(Iso, partes) && !TryXmlDate(Iso, partes))
    throw EConvertError("'" + Iso + "' não é uma data válida");
  return EncodeDate(partes.Year, partes.Month, partes.Day);
}

double ValorDocumento(const std::string& Texto, const std::string& Elemento) {
  double valor = 0;
  if (!TryXmlDecimal(Texto, valor))
    throw EConvertError(Elemento.empty()
                            ? "'" + Texto + "' não é um valor numérico válido"
                            : "O valor de " + Elemento + " ('" + Texto + "') não é um valor numérico válido.");
  return valor;
}

namespace {

// The declaration's encoding pseudo-attribute set to UTF-8 (a declaration without one is
// UTF-8 already).
std::string DeclaracaoUtf8(std::string texto) {
  if (texto.rfind("<?xml", 0) != 0) return texto;
  const std::size_t fim = texto.find("?>");
  if (fim == std::string::npos) return texto;
  const std::size_t nome = texto.substr(0, fim).find("encoding");
  if (nome == std::string::npos) return texto;
  std::size_t aspas = texto.find_first_of("\"'", nome);
  if (aspas == std::string::npos || aspas > fim) return texto;
  const std::size_t fecha = texto.find(texto[aspas], aspas + 1);
  if (fecha == std::string::npos || fecha > fim) return texto;
  return texto.replace(aspas + 1, fecha - aspas - 1, "UTF-8");
}

// The iconv name of a file whose encoding its first bytes tell (byte order mark, or the
// zero bytes around the first "<"); empty when they tell nothing.
const char* CodificacaoLargura(const std::string& b) {
  const auto byte = [&](std::size_t i) { return i < b.size() ? static_cast<unsigned char>(b[i]) : 0x100u; };
  if (byte(0) == 0xFF && byte(1) == 0xFE && byte(2) == 0 && byte(3) == 0) return "UTF-32LE";
  if (byte(0) == 0 && byte(1) == 0 && byte(2) == 0xFE && byte(3) == 0xFF) return "UTF-32BE";
  if (byte(0) == 0xFF && byte(1) == 0xFE) return "UTF-16LE";
  if (byte(0) == 0xFE && byte(1) == 0xFF) return "UTF-16BE";
  if (byte(0) == '<' && byte(1) == 0 && byte(2) == 0 && byte(3) == 0) return "UTF-32LE";
  if (byte(0) == 0 && byte(1) == 0 && byte(2) == 0 && byte(3) == '<') return "UTF-32BE";
  if (byte(0) == '<' && byte(1) == 0) return "UTF-16LE";
  if (byte(0) == 0 && byte(1) == '<') return "UTF-16BE";
  return "";
}

std::string Converte(const std::string& bytes, const char* de) {
  iconv_t cd = iconv_open("UTF-8", de);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw Exception(std::string("Codificação não suportada: ") + de);
  std::string saida(bytes.size() * 2 + 16, '\0');
  char* entrada = const_cast<char*>(bytes.data());
  std::size_t resta = bytes.size();
  char* destino = saida.data();
  std::size_t livre = saida.size();
  const std::size_t r = iconv(cd, &entrada, &resta, &destino, &livre);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1))
    throw Exception("O arquivo XML não está na codificação que declara (" + std::string(de) + ").");
  saida.resize(saida.size() - livre);
  if (saida.rfind("\xEF\xBB\xBF", 0) == 0) saida.erase(0, 3);
  return saida;
}

// Whether bytes declared ISO-8859-1 are UTF-8 text after all (the file was edited and saved as
// text, its declaration kept): they hold a multi-byte sequence and every one is well formed.
// ISO-8859-1 prose almost never forms one (a capital with an accent followed by a symbol).
bool TextoUtf8ComoLatin1(const std::string& b) {
  bool multibyte = false;
  for (std::size_t i = 0; i < b.size();) {
    const auto c = static_cast<unsigned char>(b[i]);
    const std::size_t n = c < 0x80                          ? 1
                          : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 2
                          : (c & 0xF0) == 0xE0              ? 3
                          : (c & 0xF8) == 0xF0 && c <= 0xF4 ? 4
                                                            : 0;
    if (n == 0 || i + n > b.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return false;
    multibyte |= n > 1;
    i += n;
  }
  return multibyte;
}

}  // namespace

bool DocumentoEmUtf8(const std::string& Bytes) {
  return xml_load::EncodingOf(Bytes) == xml_load::TEncoding::Utf8 && Bytes.rfind("\xEF\xBB\xBF", 0) != 0;
}

std::string TextoUtf8Documento(const std::string& Bytes) {
  switch (xml_load::EncodingOf(Bytes)) {
    case xml_load::TEncoding::Utf8: return Bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? Bytes.substr(3) : Bytes;
    case xml_load::TEncoding::Latin1:
      return DeclaracaoUtf8(TextoUtf8ComoLatin1(Bytes) ? Bytes : xml_load::Latin1ToUtf8(Bytes));
    case xml_load::TEncoding::Other: break;
  }
  const char* de = CodificacaoLargura(Bytes);
  if (*de == 0) throw Exception("A codificação do arquivo XML não foi reconhecida.");
  return DeclaracaoUtf8(Converte(Bytes, de));
}

namespace {

// The node object of an element (none for a node not in the document).
TXMLNode* Objeto(IXMLNode* No) { return No ? static_cast<TXMLNode*>(No->QueryInterface(&IID_TXMLNode)) : nullptr; }

pugi::xml_node Elemento(TXMLNode* Objeto) { return Objeto ? Objeto->Element() : pugi::xml_node(); }

// Whether a node is an element of local name `Nome`, in one pass over its name.
bool ENomeado(pugi::xml_node No, std::string_view Nome) {
  if (No.type() != pugi::node_element) return false;
  const char* nome = No.name();
  if (const char* doisPontos = std::strchr(nome, ':')) nome = doisPontos + 1;
  return xml_names::Equals(nome, Nome);
}

// A child element's text: a single text read off the tree; anything else through the node
// object, whose refusal names the element.
std::string TextoDoFilho(TXMLNode* Pai, pugi::xml_node Filho) {
  if (!Filho) return {};
  const pugi::xml_node texto = Filho.first_child();
  if (!texto) return {};
  if (!texto.next_sibling() && (texto.type() == pugi::node_pcdata || texto.type() == pugi::node_cdata))
    return texto.value();
  return Pai->ObjectOfChildNode(Filho)->Text();
}

// The first child element of `Pai` named `Nome`, read off the parsed tree, so that no node
// object is made for the children passed over.
pugi::xml_node PrimeiroFilho(TXMLNode* Pai, std::string_view Nome) {
  for (pugi::xml_node filho = Elemento(Pai).first_child(); filho; filho = filho.next_sibling())
    if (ENomeado(filho, Nome)) return filho;
  return {};
}

}  // namespace

std::vector<IXMLNode*> ElementosIrmaos(IXMLNode* Pai, const std::string& Nome) {
  std::vector<IXMLNode*> elementos;
  TXMLNode* pai = Objeto(Pai);
  const pugi::xml_node primeiro = PrimeiroFilho(pai, Nome);
  for (IXMLNode* no = primeiro ? pai->ObjectOfChildNode(primeiro) : nullptr; no; no = no->NextSibling())
    if (no->NodeType() == ntElement) elementos.push_back(no);
  return elementos;
}

std::vector<IXMLNode*> ElementosFilhos(IXMLNode* Pai, const std::string& Nome) {
  std::vector<IXMLNode*> elementos;
  TXMLNode* pai = Objeto(Pai);
  for (pugi::xml_node filho = Elemento(pai).first_child(); filho; filho = filho.next_sibling())
    if (ENomeado(filho, Nome)) elementos.push_back(pai->ObjectOfChildNode(filho));
  return elementos;
}

IXMLNode* ElementoFilho(IXMLNode* Pai, const std::string& Nome) {
  TXMLNode* pai = Objeto(Pai);
  const pugi::xml_node filho = PrimeiroFilho(pai, Nome);
  return filho ? pai->ObjectOfChildNode(filho) : nullptr;
}

std::string TextoFilho(IXMLNode* No, const std::string& Nome) {
  TXMLNode* no = Objeto(No);
  return TextoDoFilho(no, PrimeiroFilho(no, Nome));
}

TFilhosXml::TFilhosXml(IXMLNode* Pai) : pai_(Objeto(Pai)) {
  for (pugi::xml_node filho = Elemento(pai_).first_child(); filho; filho = filho.next_sibling()) {
    if (filho.type() != pugi::node_element) continue;
    const std::string_view nome = xml_names::Local(filho.name());
    if (!Primeiro(nome)) filhos_.emplace_back(nome, filho.internal_object());
  }
}

pugi::xml_node_struct* TFilhosXml::Primeiro(std::string_view Nome) const {
  for (const auto& [nome, filho] : filhos_)
    if (nome == Nome) return filho;
  return nullptr;
}

IXMLNode* TFilhosXml::ElementoFilho(std::string_view Nome) const {
  pugi::xml_node_struct* filho = Primeiro(Nome);
  return filho ? pai_->ObjectOfChildNode(pugi::xml_node(filho)) : nullptr;
}

bool TFilhosXml::TemElementoFilho(std::string_view Nome) const { return Primeiro(Nome) != nullptr; }

std::string TFilhosXml::TextoFilho(std::string_view Nome) const {
  return TextoDoFilho(pai_, pugi::xml_node(Primeiro(Nome)));
}

std::string ChaveCTe(const std::string& Id) { return Id.size() == 47 ? Id.substr(3, 44) : Id; }
