#include "xml_import/verificacao_documento.h"

#include "xml_import/documento_xml.h"

#include "core/check_digits.h"
#include "core/module_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/xml/node.h"
#include "platform/xml/xml_values.h"

#include <charconv>
#include <cmath>

namespace {

[[noreturn]] void Recusa(const std::string& Texto) { throw Exception(Texto); }

bool SoDigitos(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Esquerda(std::string t, std::size_t n) {
  while (t.size() < n) t = "0" + t;
  return t;
}

// Where an element stands, for the messages: " do item N" inside a det, " da duplicata N"
// inside a dup.
std::string Onde(IXMLNode* no) {
  for (IXMLNode* p = no->ParentNode(); p; p = p->ParentNode()) {
    if (p->NodeType() != ntElement) break;
    if (p->LocalName() == "det") return " do item " + p->GetAttribute("nItem");
    if (p->LocalName() == "dup") {
      const std::string n = TextoFilho(p, "nDup");
      return n.empty() ? " da duplicata" : " da duplicata " + n;
    }
  }
  return "";
}

bool TemElementos(IXMLNode* no) {
  IXMLNodeList* filhos = no->ChildNodes();
  for (int i = 0; i < filhos->Count(); ++i)
    if (filhos->Get(i)->NodeType() == ntElement) return true;
  return false;
}

bool Maiuscula(char c) { return c >= 'A' && c <= 'Z'; }

// The decimals of the layouts: amounts (v...), quantities (q...) and rates (p...), each with
// the largest value the note's columns hold.
double Limite(const std::string& nome) {
  if (nome.size() < 2 || !Maiuscula(nome[1])) return 0;
  if (nome == "vUnCom" || nome == "vUnTrib") return 1e9;
  switch (nome[0]) {
    case 'v': return 1e13;
    case 'q': return 1e11;
    case 'p': return 1e5;
    default: return 0;
  }
}

bool Data(const std::string& nome) {
  return nome == "dhEmi" || nome == "dEmi" || nome == "dhSaiEnt" || nome == "dSaiEnt" || nome == "dVenc";
}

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
  if (!(std::fabs(valor) < limite))
    Recusa("O valor de " + campo + " ('" + texto + "') é maior que o aceito pela nota de entrada.");
}

void VerificaData(IXMLNode* no, const std::string& nome, const TLimites& limites) {
  const std::string texto = no->Text();
  if (Trim(texto).empty()) return;
  const std::string campo = nome + Onde(no);
  TXmlDateTime partes;
  if (!TryXmlDateTime(texto, partes) && !TryXmlDate(texto, partes))
    Recusa("A data " + campo + " ('" + texto + "') não é uma data válida.");
  const TDateTime dia = EncodeDate(partes.Year, partes.Month, partes.Day);
  if (dia < limites.Minima || dia > limites.Maxima)
    Recusa("A data " + campo + " ('" + texto + "') está fora do período aceito (" +
           FormatDateTime("dd/mm/yyyy", limites.Minima) + " a " + FormatDateTime("dd/mm/yyyy", limites.Maxima) + ").");
}

// Texts that go into columns of a bounded length.
std::size_t Comprimento(const std::string& nome) {
  if (nome == "cProd" || nome == "esp") return 60;
  if (nome == "placa") return 8;
  return 0;
}

void Percorre(IXMLNode* no, const TLimites& limites) {
  IXMLNodeList* filhos = no->ChildNodes();
  for (int i = 0; i < filhos->Count(); ++i) {
    IXMLNode* filho = filhos->Get(i);
    if (filho->NodeType() != ntElement) continue;
    const std::string nome = filho->LocalName();
    if (TemElementos(filho)) {
      Percorre(filho, limites);
      continue;
    }
    if (const double limite = Limite(nome); limite > 0)
      VerificaValor(filho, nome, limite);
    else if (Data(nome))
      VerificaData(filho, nome, limites);
    else if (const std::size_t maximo = Comprimento(nome); maximo > 0 && Length(filho->Text()) > static_cast<int>(maximo))
      Recusa("O texto de " + nome + Onde(filho) + " ('" + filho->Text() + "') tem mais de " + std::to_string(maximo) +
             " caracteres.");
  }
}

// The key of the Id ("NFe" or "CTe" and 44 digits), its check digit, and the model, series,
// number and issuer it carries against the document's own.
void VerificaChave(IXMLNode* inf, IXMLNode* ide, IXMLNode* emit, bool cte) {
  const std::string prefixo = cte ? "CTe" : "NFe";
  const std::string id = inf->GetAttribute("Id");
  const std::string elemento = cte ? "infCte" : "infNFe";
  if (id.size() != 47 || id.compare(0, 3, prefixo) != 0 || !SoDigitos(id.substr(3)))
    Recusa("A chave de acesso do atributo Id de " + elemento + " ('" + id + "') não é \"" + prefixo +
           "\" seguido de 44 dígitos.");
  const std::string chave = id.substr(3);
  const int digito = DigitoModulo(chave.substr(0, 43), 11);
  if (chave[43] - '0' != digito)
    Recusa("A chave de acesso '" + chave + "' tem dígito verificador inválido (" + chave.substr(43) +
           "; o correto é " + std::to_string(digito) + ").");
  std::string emitente = TextoFilho(emit, "CNPJ");
  if (emitente.empty()) emitente = TextoFilho(emit, "CPF");
  const std::string numero = TextoFilho(ide, cte ? "nCT" : "nNF");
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
    if (!SoDigitos(p.documento) || p.documento.size() > p.tamanho || Esquerda(p.documento, p.tamanho) != naChave)
      Recusa("A chave de acesso '" + chave + "' não confere com o documento: " + p.nome + " '" + p.documento +
             "' (na chave " + naChave + ").");
  }
}

}  // namespace

std::size_t TamanhoMaximoDocumento() {
  const std::string texto = Trim(ConfiguracaoModulo(VariavelTamanhoMaximoXml));
  std::size_t megas = 20;
  if (!texto.empty()) {
    std::size_t lido = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), lido);
    if (erro == std::errc() && fim == texto.data() + texto.size() && lido > 0 && lido < 4096) megas = lido;
  }
  return megas * 1024 * 1024;
}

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

void VerificaDocumentoFiscal(IXMLNode* Raiz, bool Cte, TDateTime Hoje) {
  if (!Raiz) Recusa("O arquivo XML está vazio.");
  const std::string raiz = Raiz->LocalName();
  const std::string proc = Cte ? "cteProc" : "nfeProc";
  const std::string documento = Cte ? "CTe" : "NFe";
  IXMLNode* doc = raiz == proc ? ElementoFilho(Raiz, documento) : raiz == documento ? Raiz : nullptr;
  if (!doc) {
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
  const TLimites limites{EncodeDate(2000, 1, 1), IncMonth(std::floor(Hoje), 12)};
  Percorre(inf, limites);
}
