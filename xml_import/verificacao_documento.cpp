/*
 * Refuses a supplier's NF-e or CT-e by throwing, from coarse checks to fine: raw bytes, root
 * element, access key, item count, then the elements below infNFe or infCte. The element checks
 * exist twice. Aceita goes over the pugixml tree and only answers yes or no; Percorre goes over
 * the node objects and throws a message naming the element, and runs when Aceita says no or the
 * pugixml node cannot be reached. Both take their limits from Limite, Data and kColunasTexto, but
 * a rule written inside one walk must be written in the other too. LeDocumentoLigado wraps the
 * later read and rewords its errors.
 */
#include "xml_import/verificacao_documento.h"

#include "xml_import/documento_xml.h"

#include "core/check_digits.h"
#include "core/module_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/xml/errors.h"
#include "platform/xml/names.h"
#include "platform/xml/node.h"
#include "platform/xml/xml_values.h"

#include <charconv>
#include <cmath>

namespace {

// Being noreturn, it lets callers go on without an else: VerificaDocumentoFiscal uses doc and inf
// right after the tests that refuse a null.
[[noreturn]] void Recusa(const std::string& Texto) { throw Exception(Texto); }

// An empty text is not a number here, so VerificaChave refuses a document whose model, series or
// number is empty.
bool SoDigitos(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// Pads with zeros on the left: "1" with n = 3 gives "001". A text already longer than n comes back
// uncut.
std::string Esquerda(std::string t, std::size_t n) {
  while (t.size() < n) t = "0" + t;
  return t;
}

// Where an element stands, for the messages: " do item N" inside a det, " da duplicata N"
// inside a dup.
std::string Onde(IXMLNode* no) {
  // The climb starts at the parent and the innermost det or dup wins. The result begins with a
  // space so that callers can append it straight to the element's name.
  for (IXMLNode* p = no->ParentNode(); p; p = p->ParentNode()) {
    // Above the root element stands the document node, which is not an element and ends the climb.
    if (p->NodeType() != ntElement) break;
    if (p->LocalName() == "det") return " do item " + p->GetAttribute("nItem");
    if (p->LocalName() == "dup") {
      const std::string n = TextoFilho(p, "nDup");
      return n.empty() ? " da duplicata" : " da duplicata " + n;
    }
  }
  return "";
}

// Decides whether an element is a group to descend into or a leaf to check; text and comments
// among the children do not make it a group.
bool TemElementos(IXMLNode* no) {
  IXMLNodeList* filhos = no->ChildNodes();
  for (int i = 0; i < filhos->Count(); ++i)
    if (filhos->Get(i)->NodeType() == ntElement) return true;
  return false;
}

bool Maiuscula(char c) { return c >= 'A' && c <= 'Z'; }

// The decimals of the layouts: amounts (v...), quantities (q...) and rates (p...), each with
// the largest value the note's columns hold.
double Limite(std::string_view nome) {
  // Tested ahead of the capital-letter rule below, which would give 0 for these names because
  // their second letter is small.
  if (nome == "pesoB" || nome == "pesoL") return 1e11;  // the volumes' weights, read as amounts too
  // The capital second letter tells a prefix from an ordinary word: "vProd" is an amount, while
  // "verProc" and "placa" return 0, meaning no numeric check.
  if (nome.size() < 2 || !Maiuscula(nome[1])) return 0;
  // Unit prices have a tighter limit than other amounts, so they must be caught before the switch
  // gives them 1e13.
  if (nome == "vUnCom" || nome == "vUnTrib") return 1e9;
  switch (nome[0]) {
    case 'v': return 1e13;
    case 'q': return 1e11;
    case 'p': return 1e5;
    default: return 0;
  }
}

// Matches whole names only; a date element not listed here goes on to the length check instead.
bool Data(std::string_view nome) {
  return nome == "dhEmi" || nome == "dEmi" || nome == "dhSaiEnt" || nome == "dSaiEnt" || nome == "dVenc";
}

// First and last accepted day, both inclusive and without a time of day.
struct TLimites {
  TDateTime Minima, Maxima;
};

void VerificaValor(IXMLNode* no, const std::string& nome, double limite) {
  const std::string texto = no->Text();
  double valor = 0;
  const std::string campo = nome + Onde(no);
  if (!TryXmlDecimal(texto, valor))
    Recusa("O valor de " + campo + " ('" + texto + "') não é um valor numérico válido.");
  if (valor < 0) Recusa("O valor de " + campo + " ('" + texto + "') não pode ser negativo.");
  // The limit itself is refused: a v... amount must stay below 1e13. Written as a negation so that
  // a NaN, for which every such comparison is false, is refused as well.
  if (!(std::fabs(valor) < limite))
    Recusa("O valor de " + campo + " ('" + texto + "') é maior que o aceito pela nota de entrada.");
}

void VerificaData(IXMLNode* no, const std::string& nome, const TLimites& limites) {
  const std::string texto = no->Text();
  // A blank date is accepted; only a filled one has to be valid and within the period.
  if (Trim(texto).empty()) return;
  const std::string campo = nome + Onde(no);
  TXmlDateTime partes;
  if (!TryXmlDateTime(texto, partes) && !TryXmlDate(texto, partes))
    Recusa("A data " + campo + " ('" + texto + "') não é uma data válida.");
  // Only the day is compared, so an emission at 23:59 on the last accepted day still passes.
  const TDateTime dia = EncodeDate(partes.Year, partes.Month, partes.Day);
  if (dia < limites.Minima || dia > limites.Maxima)
    Recusa("A data " + campo + " ('" + texto + "') está fora do período aceito (" +
           FormatDateTime("dd/mm/yyyy", limites.Minima) + " a " + FormatDateTime("dd/mm/yyyy", limites.Maxima) + ").");
}

// The texts the import writes as the document gives them, each bounded by the column it goes
// to: a tax code counts within its tax's group (`Imposto`), any other element wherever it
// stands.
struct TColunaTexto {
  // Empty for an element outside the four tax groups.
  const char* Imposto;
  const char* Elemento;
  std::size_t Tamanho;
};
constexpr TColunaTexto kColunasTexto[] = {
    {"", "cProd", 60},                           // MATERIAL_FORNECEDOR.CODIGO_MATERIAL_FORNECEDOR
    {"", "esp", 60},                             // NOTA_ENTRADA.ESPECIE_VOLUMES
    {"", "placa", 8},                            // NOTA_ENTRADA.PLACA_VEICULO
    {"", "CFOP", 4},                             // CODIGO_NATUREZA_OPERACAO(_DE) and the CT-e parameter's CFOP
    {"ICMS", "orig", 1},                         // orig and CST together: CODIGO_ST_DE, SITUACAO_TRIBUTARIA_ICMS (3)
    {"ICMS", "CST", 2},   {"ICMS", "CSOSN", 3},  // CODIGO_ST_DE (3)
    {"IPI", "CST", 3},                           // CODIGO_SITUACAO_IPI_DE, SITUACAO_TRIBUTARIA_IPI (3)
    {"PIS", "CST", 3},                           // CODIGO_ST_PIS_COFINS_DE, SITUACAO_TRIBUTARIA_PIS (3)
    {"COFINS", "CST", 3},                        // CODIGO_ST_PIS_COFINS_DE, SITUACAO_TRIBUTARIA_COFINS (3)
};

// The tax group an element stands in (ICMS/ICMS00/CST, IPI/IPINT/CST), with the group's own
// element for the messages; "" outside the tax groups.
std::string Imposto(IXMLNode* no, std::string& grupo) {
  // Two levels are enough: in ICMS/ICMS00/CST the parent is ICMS00 and the grandparent ICMS. The
  // parent is looked at first.
  IXMLNode* pai = no->ParentNode();
  IXMLNode* avo = pai && pai->NodeType() == ntElement ? pai->ParentNode() : nullptr;
  for (IXMLNode* p : {pai, avo}) {
    if (!p || p->NodeType() != ntElement) break;
    for (const char* imposto : {"ICMS", "IPI", "PIS", "COFINS"})
      if (p->LocalName() == imposto) {
        // Takes the parent even when the grandparent matched, so the message reads "ICMS00/CST"
        // rather than "ICMS/CST".
        grupo = pai->LocalName();
        return imposto;
      }
  }
  return "";
}

void VerificaComprimento(IXMLNode* no, const std::string& nome, const std::string& texto) {
  std::string grupo;
  const std::string imposto = Imposto(no, grupo);
  for (const TColunaTexto& c : kColunasTexto) {
    // Name and tax must both match: a CST of 3 characters is refused under ICMS, where the row
    // allows 2, but accepted under IPI. An element without a row has no length limit.
    if (nome != c.Elemento || imposto != c.Imposto) continue;
    if (Length(texto) > static_cast<int>(c.Tamanho))
      Recusa("O texto de " + (grupo.empty() ? nome : grupo + "/" + nome) + Onde(no) + " ('" + texto +
             "') tem mais de " + std::to_string(c.Tamanho) + (c.Tamanho == 1 ? " caractere." : " caracteres."));
    return;
  }
}

// Line breaks and indentation between tags are text nodes too; they do not count as content.
bool TextoVisivel(IXMLNode* no) {
  return (no->NodeType() == ntText || no->NodeType() == ntCData) && !Trim(no->Text()).empty();
}

// Every element of the layouts holds either elements or one text: a text beside elements, or a
// text cut by comments or CDATA sections, is refused here, before the binding reads it.
void VerificaConteudo(IXMLNode* no, const std::string& nome, bool elementos) {
  IXMLNodeList* filhos = no->ChildNodes();
  if (elementos) {
    // Comments beside elements are accepted here; only visible text is refused.
    for (int i = 0; i < filhos->Count(); ++i)
      if (TextoVisivel(filhos->Get(i)))
        Recusa("O elemento " + nome + Onde(no) +
               " tem texto misturado a outros elementos; o documento não segue o leiaute.");
    return;
  }
  // No child at all is an empty element and passes. A single child must be text or CDATA, so a
  // lone comment is refused, as is "12<!-- -->34", which gives three children.
  if (filhos->Count() > 1 ||
      (filhos->Count() == 1 && filhos->Get(0)->NodeType() != ntText && filhos->Get(0)->NodeType() != ntCData))
    Recusa("O elemento " + nome + Onde(no) +
           " não tem um texto único (há comentários ou seções CDATA no meio do texto);"
           " o documento não segue o leiaute.");
}

// Checks the descendants of `no`, not `no` itself. A group is only searched for mixed text and
// then descended into; a leaf gets exactly one check by name: amount, date or length, in that
// order. Returning without a throw means acceptance, even when Aceita said no.
void Percorre(IXMLNode* no, const TLimites& limites) {
  IXMLNodeList* filhos = no->ChildNodes();
  for (int i = 0; i < filhos->Count(); ++i) {
    IXMLNode* filho = filhos->Get(i);
    if (filho->NodeType() != ntElement) continue;
    const std::string nome = filho->LocalName();
    const bool elementos = TemElementos(filho);
    VerificaConteudo(filho, nome, elementos);
    if (elementos) {
      Percorre(filho, limites);
      continue;
    }
    if (const double limite = Limite(nome); limite > 0)
      VerificaValor(filho, nome, limite);
    else if (Data(nome))
      VerificaData(filho, nome, limites);
    else
      VerificaComprimento(filho, nome, filho->Text());
  }
}

// The walk above straight over the parsed tree, with no node object made: false at the first
// element it would refuse, and the walk above then runs to word the refusal. A document of
// hundreds of items is checked without a second walk through the node objects.
bool Texto(pugi::xml_node no) { return no.type() == pugi::node_pcdata || no.type() == pugi::node_cdata; }

// The yes-or-no twin of VerificaComprimento and Imposto: the nearest of parent and grandparent
// that names a tax decides the row.
bool AceitaComprimento(pugi::xml_node no, std::string_view nome, std::string_view texto) {
  std::string_view imposto;
  const pugi::xml_node pai = no.parent();
  // An empty pugixml node has a type other than element, so the loop below stops on it without a
  // null test.
  const pugi::xml_node avo = pai.type() == pugi::node_element ? pai.parent() : pugi::xml_node();
  for (pugi::xml_node p : {pai, avo}) {
    if (p.type() != pugi::node_element) break;
    const std::string_view local = xml_names::Local(p.name());
    for (const char* i : {"ICMS", "IPI", "PIS", "COFINS"})
      if (local == i) imposto = i;
    if (!imposto.empty()) break;
  }
  for (const TColunaTexto& c : kColunasTexto)
    if (nome == c.Elemento && imposto == c.Imposto) return Length(texto) <= static_cast<int>(c.Tamanho);
  return true;
}

// Must refuse at least whatever Percorre refuses: once this returns true Percorre is not run, so a
// rule kept only there would never be applied. Refusing too much costs only the second walk.
bool Aceita(pugi::xml_node no, const TLimites& limites) {
  for (pugi::xml_node filho = no.first_child(); filho; filho = filho.next_sibling()) {
    if (filho.type() != pugi::node_element) continue;
    bool elementos = false;
    for (pugi::xml_node f = filho.first_child(); f && !elementos; f = f.next_sibling())
      elementos = f.type() == pugi::node_element;
    if (elementos) {
      for (pugi::xml_node f = filho.first_child(); f; f = f.next_sibling())
        if (Texto(f) && !Trim(f.value()).empty()) return false;
      if (!Aceita(filho, limites)) return false;
      continue;
    }
    const pugi::xml_node unico = filho.first_child();
    // One test covers the leaf rule: an empty element passes, while a second child or a lone
    // comment fails.
    if (unico && (unico.next_sibling() || !Texto(unico))) return false;
    const std::string_view nome = xml_names::Local(filho.name());
    // A view into the parsed tree, valid while the tree stands; nothing is copied for it.
    const std::string_view texto = unico ? unico.value() : "";
    if (const double limite = Limite(nome); limite > 0) {
      double valor = 0;
      if (!TryXmlDecimal(texto, valor) || valor < 0 || !(std::fabs(valor) < limite)) return false;
    } else if (Data(nome)) {
      if (Trim(texto).empty()) continue;
      TXmlDateTime partes;
      if (!TryXmlDateTime(texto, partes) && !TryXmlDate(texto, partes)) return false;
      const TDateTime dia = EncodeDate(partes.Year, partes.Month, partes.Day);
      if (dia < limites.Minima || dia > limites.Maxima) return false;
    } else if (!AceitaComprimento(filho, nome, texto)) {
      return false;
    }
  }
  return true;
}

// The key of the Id ("NFe" or "CTe" and 44 digits), its check digit, and the model, series,
// number and issuer it carries against the document's own.
void VerificaChave(IXMLNode* inf, IXMLNode* ide, IXMLNode* emit, bool cte) {
  const std::string prefixo = cte ? "CTe" : "NFe";
  const std::string id = inf->GetAttribute("Id");
  const std::string elemento = cte ? "infCte" : "infNFe";
  // 47 is the 3-letter prefix plus 44 digits. Everything below relies on this test: the substrings
  // at fixed positions and the digit arithmetic on chave[43].
  if (id.size() != 47 || id.compare(0, 3, prefixo) != 0 || !SoDigitos(id.substr(3)))
    Recusa("A chave de acesso do atributo Id de " + elemento + " ('" + id + "') não é \"" + prefixo +
           "\" seguido de 44 dígitos.");
  const std::string chave = id.substr(3);
  // The check digit is computed over the first 43 digits and compared with the 44th.
  const int digito = DigitoModulo(chave.substr(0, 43), 11);
  if (chave[43] - '0' != digito)
    Recusa("A chave de acesso '" + chave + "' tem dígito verificador inválido (" + chave.substr(43) + "; o correto é " +
           std::to_string(digito) + ").");
  // An issuer without a CNPJ is identified by the CPF.
  std::string emitente = TextoFilho(emit, "CNPJ");
  if (emitente.empty()) emitente = TextoFilho(emit, "CPF");
  const std::string numero = TextoFilho(ide, cte ? "nCT" : "nNF");
  // Position (from 0) and width of each part within the key: the issuer takes 6 to 19, the model
  // 20 and 21, the series 22 to 24, the number 25 to 33.
  const struct {
    const char* nome;
    std::string documento;
    std::size_t inicio, tamanho;
  } partes[] = {
      {"mod", TextoFilho(ide, "mod"), 20, 2},
      {"serie", TextoFilho(ide, "serie"), 22, 3},
      {cte ? "nCT" : "nNF", numero, 25, 9},
      {emitente.size() == 11 ? "CPF" : "CNPJ", emitente, 6, 14},
  };
  for (const auto& p : partes) {
    const std::string naChave = chave.substr(p.inicio, p.tamanho);
    // The document writes numbers without leading zeros and the key with them: series "1" is
    // compared as "001", number "1234" as "000001234", and an 11-digit CPF gains three zeros to
    // fill 14.
    if (!SoDigitos(p.documento) || p.documento.size() > p.tamanho || Esquerda(p.documento, p.tamanho) != naChave)
      Recusa("A chave de acesso '" + chave + "' não confere com o documento: " + p.nome + " '" + p.documento +
             "' (na chave " + naChave + ").");
  }
}

}  // namespace

// Falls back to 20 MB (20,971,520 bytes) without complaint when the setting is blank or unusable.
std::size_t TamanhoMaximoDocumento() {
  const std::string texto = Trim(ConfiguracaoModulo(VariavelTamanhoMaximoXml));
  std::size_t megas = 20;
  if (!texto.empty()) {
    std::size_t lido = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), lido);
    // The whole text must be a number from 1 to 4095: "20MB" leaves characters unread and "0" is
    // out of range, so both give the default. Below 4096 the product in bytes also fits a 32-bit
    // size_t.
    if (erro == std::errc() && fim == texto.data() + texto.size() && lido > 0 && lido < 4096) megas = lido;
  }
  return megas * 1024 * 1024;
}

// Works on raw bytes, so it needs no parsed tree. Blankness is tested first: a file of nothing but
// spaces or zero bytes is reported as empty whatever its size. A file exactly at the cap passes.
void VerificaTamanhoDocumento(const std::string& Bytes) {
  bool vazio = true;
  for (char c : Bytes)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0') {
      vazio = false;
      break;
    }
  if (vazio) Recusa("O arquivo XML está vazio.");
  const std::size_t maximo = TamanhoMaximoDocumento();
  if (Bytes.size() > maximo)
    Recusa("O arquivo XML tem " + FormatFloat("#,##0", static_cast<double>(Bytes.size())) +
           " bytes; o limite para importação é de " + FormatFloat("#,##0", static_cast<double>(maximo)) + " bytes.");
}

// The order matters for the messages: a file of the wrong kind is told so before its key or its
// values are examined.
void VerificaDocumentoFiscal(IXMLNode* Raiz, bool Cte, TDateTime Hoje) {
  if (!Raiz) Recusa("O arquivo XML está vazio.");
  const std::string raiz = Raiz->LocalName();
  const std::string proc = Cte ? "cteProc" : "nfeProc";
  const std::string documento = Cte ? "CTe" : "NFe";
  // Accepts the processed form, going down to the document inside it, or the bare document. A
  // cteProc or nfeProc lacking its inner document leaves doc null and is refused below like a
  // foreign root.
  IXMLNode* doc = raiz == proc ? ElementoFilho(Raiz, documento) : raiz == documento ? Raiz : nullptr;
  if (!doc) {
    // True when the root belongs to the other kind, so the message can add what the file really
    // is.
    const bool outro = raiz == (Cte ? "nfeProc" : "cteProc") || raiz == (Cte ? "NFe" : "CTe");
    Recusa(std::string("O arquivo não é ") + (Cte ? "um CT-e" : "uma NF-e") + " (elemento raiz " + raiz + ")" +
           (outro ? std::string(": é ") + (Cte ? "uma NF-e." : "um CT-e.") : "."));
  }
  IXMLNode* inf = ElementoFilho(doc, Cte ? "infCte" : "infNFe");
  if (!inf) Recusa("O documento não tem o elemento " + std::string(Cte ? "infCte" : "infNFe") + ".");
  IXMLNode* ide = ElementoFilho(inf, "ide");
  VerificaChave(inf, ide, ElementoFilho(inf, "emit"), Cte);
  if (!Cte) {
    const std::size_t itens = ElementosFilhos(inf, "det").size();
    if (itens > static_cast<std::size_t>(MaximoItensNFe))
      Recusa("O documento tem " + std::to_string(itens) + " itens; uma NF-e tem no máximo " +
             std::to_string(MaximoItensNFe) + ".");
  }
  // The time is cut from Hoje before the twelve months are added: 10/05/2024 14:30 gives
  // 10/05/2025 as the last accepted day.
  const TLimites limites{EncodeDate(2000, 1, 1), IncMonth(std::floor(Hoje), 12)};
  auto* objeto = static_cast<TXMLNode*>(inf->QueryInterface(&IID_TXMLNode));
  // Percorre has the final word: it throws the worded refusal, or does the whole check when there
  // is no node object to take the pugixml element from.
  if (!objeto || !Aceita(objeto->Element(), limites)) Percorre(inf, limites);
}

// Exceptions from Leitura of kinds not caught here pass through unchanged. VerificaDocumentoFiscal
// accepts a bare NFe or CTe, so when the read fails its cast on such a root, the request for the
// authorised XML comes from here.
void LeDocumentoLigado(IXMLNode* Raiz, bool Cte, const std::function<void()>& Leitura) {
  const std::string documento = Cte ? "O CT-e não pôde ser lido" : "A NF-e não pôde ser lida";
  try {
    Leitura();
  } catch (const EIntfCastError& e) {
    const std::string raiz = Raiz ? Raiz->LocalName() : std::string();
    const std::string espaco = Raiz ? Raiz->NamespaceURI() : std::string();
    // The document alone, without the authorisation that wraps it, is not in the wrong space of
    // names: what is missing is its processed form.
    if (raiz == (Cte ? "CTe" : "NFe"))
      throw EDetailedError(documento + ": o arquivo traz o " + raiz + " sem o " + (Cte ? "cteProc" : "nfeProc") +
                               " que o envolve com o protocolo de autorização; importe o XML autorizado.",
                           e.Message());
    throw EDetailedError(
        documento + ": o elemento raiz " + raiz + " está no espaço de nomes '" + espaco + "', que não é o do leiaute.",
        e.Message());
  } catch (const EDOMParseError&) {
    // Handlers are tried in order; standing before EXMLDocError, this one lets a parse error
    // through unchanged, with its own text.
    throw;
  } catch (const EXMLDocError& e) {
    // Without an element's name the message below would have nothing to point at, so the original
    // error goes on.
    if (e.Element().empty()) throw;
    throw EDetailedError(
        documento + ": o elemento " + e.Element() + " não tem um texto único; o documento não segue o leiaute.",
        e.Message());
  }
}
