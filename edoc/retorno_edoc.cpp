#include "edoc/retorno_edoc.h"

#include "core/edoc_conexao.h"
#include "platform/base/text.h"

#include <pugixml.hpp>

#include <vector>

namespace {

bool Contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// The fields an answer line is read for: the twelve common ones, then the MDF-e page's two or
// the processed XML, which takes the rest of the line.
constexpr std::size_t kCamposLinha = 14;

std::string Campo(const TCamposEDoc& c, std::size_t numero) {
  return numero >= 1 && numero <= c.campos.size() ? std::string(c.campos[numero - 1]) : std::string();
}

std::string Limpo(std::string_view texto) {
  std::string s(texto);
  for (char& ch : s)
    if (ch == '|' || ch == ';') ch = ' ';
  return Trim(s);
}

// The text after `marcador` (plus `salto` characters) up to `fim`; nothing when either is missing.
std::optional<std::string> Trecho(std::string_view& resto, std::string_view marcador, std::size_t salto,
                                  std::string_view fim) {
  const std::size_t p = resto.find(marcador);
  if (p == std::string_view::npos) return std::nullopt;
  const std::size_t depois = p + marcador.size() + salto;
  resto = depois <= resto.size() ? resto.substr(depois) : std::string_view();
  const std::size_t f = resto.find(fim);
  if (f == std::string_view::npos) return std::nullopt;
  return Limpo(resto.substr(0, f));
}

}  // namespace

TRetornoManager LerLinhaRetorno(std::string_view linha, std::string_view delimitador, TAbaRetorno aba) {
  TRetornoManager r;
  const bool epecNaLinha = Contem(linha, " EPEC ");
  const TCamposEDoc c = CortaCamposEDoc(linha, delimitador, kCamposLinha);
  r.protocolo = Campo(c, 1);
  r.chaveAcesso = Campo(c, 2);
  if (!r.chaveAcesso.empty()) r.digitoChaveAcesso = r.chaveAcesso.substr(r.chaveAcesso.size() - 1);
  if (r.chaveAcesso.size() >= 35) r.formaEmissao = r.chaveAcesso.substr(34, 1);
  if (r.chaveAcesso.size() >= 22) r.modeloDocumento = r.chaveAcesso.substr(20, 2);
  r.EPEC = r.modeloDocumento == "55" && (epecNaLinha || r.formaEmissao == "4");
  r.codigoRetorno = Campo(c, 3);
  r.descricaoRetorno = Campo(c, 4);
  r.situacao = Campo(c, 5);
  r.eMailEnviado = Campo(c, 6);
  r.destinatariosEmail = Campo(c, 7);
  r.dataCancelamento = Campo(c, 8);
  r.dataAutorizacao = Campo(c, 9);
  r.numero_documento = Campo(c, 10);
  r.serie_documento = Campo(c, 11);
  r.protocoloCancelamento = Campo(c, 12);
  if (aba == TAbaRetorno::MDFe) {
    r.dataEncerramento = Campo(c, 13);
    r.protocoloEncerramento = Campo(c, 14);
  } else if (c.campos.size() >= 13) {
    const std::string_view resto = linha.substr(c.inicios[12]);
    if (!Trim(resto).empty()) {
      const std::string_view fim = aba == TAbaRetorno::CTe ? "</cteProc>" : "</nfeProc>";
      const std::string_view xml = resto.size() > 9 ? resto.substr(9) : std::string_view();
      const std::size_t p = xml.find(fim);
      if (p != std::string_view::npos) r.xmlDestinatario = std::string(xml.substr(0, p + fim.size()));
    }
  }
  const std::string bruta = MaiusculasAscii(r.situacao);
  const std::string texto = MaiusculasAscii(r.descricaoRetorno);
  const bool autorizado = Contem(texto, "AUTORIZADO") || r.EPEC;
  if (bruta == "ENCERRADA")
    r.situacao = "E";
  else if (bruta == "AUTORIZADA")
    r.situacao = "A";
  else if (bruta == "CANCELADA")
    r.situacao = "C";
  else if (bruta == "DENEGADA")
    r.situacao = "G";
  else if ((bruta == "REJEITADA" || bruta == "INUTILIZADA") && !autorizado)
    r.situacao = "D";
  else if ((bruta == "REJEITADA" || bruta == "RECEBIDA") && autorizado)
    r.situacao = "P";
  if (Contem(texto, "INDEVIDO") || Contem(texto, "EXISTE CT-E JA AUTORIZADO") ||
      Contem(texto, "LOTE EM PROCESSAMENTO") || Contem(texto, "DUPLICIDADE") ||
      (aba == TAbaRetorno::MDFe && Contem(texto, "POSTERIOR A DATA/HORA")))
    r.situacao = "P";
  return r;
}

std::optional<std::string> ContingenciaAceita(std::string_view linha, std::string_view descricaoModo) {
  const std::string l = MaiusculasAscii(linha);
  std::string modo = UpperCase(descricaoModo);
  if (modo == "CONTINGÊNCIA") modo = "CONTINGENCIA";
  if (modo == "FS-DA" && Contem(l, "REGISTRADA") && Contem(l, "999")) return modo;
  if (modo == "CONTINGENCIA" && Contem(l, "REGISTRADA")) return modo;
  if (modo == "DPEC" && Contem(l, "DPEC") && Contem(l, "124") && Contem(l, "RECEBIDO")) return modo;
  if (modo == "EPEC" && Contem(l, "EPEC") && Contem(l, "124") && (Contem(l, "RECEBIDO") || Contem(l, "ENVIAD")))
    return modo;
  return std::nullopt;
}

TStatusServico LerStatusServico(std::string_view retorno, int salto) {
  std::string texto(retorno);
  for (std::size_t p = texto.find("\r\n"); p != std::string::npos; p = texto.find("\r\n", p + 1))
    texto.replace(p, 2, " ");
  texto = Trim(texto);
  std::string_view resto = texto;
  TStatusServico s;
  const std::size_t passo = salto > 0 ? static_cast<std::size_t>(salto) : 0;
  s.Ambiente = Trecho(resto, "AMBIENTE=", 0, "MODOATUAL");
  s.Modo = Trecho(resto, "MODOATUAL=", 0, "SCAN=");
  s.Scan = Trecho(resto, "SCAN=", passo, "NORMAL=");
  s.Sefaz = Trecho(resto, "NORMAL=", passo, "[Estatística]");
  return s;
}

std::string ValorConfiguracaoEDoc(std::string_view resposta, std::string_view nome) {
  const std::string procurado = MaiusculasAscii(nome) + "=";
  std::size_t inicio = 0;
  while (inicio <= resposta.size()) {
    std::size_t fim = resposta.find('\n', inicio);
    std::string_view linha =
        resposta.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    if (MaiusculasAscii(linha.substr(0, procurado.size())) == procurado)
      return std::string(linha.substr(procurado.size()));
    if (fim == std::string_view::npos) break;
    inicio = fim + 1;
  }
  return {};
}

int EntradaModoStatus(std::string_view texto) {
  if (texto == "Normal") return 0;
  if (texto == "FSDA" || texto == "FS") return 1;
  if (texto == "SVCAN" || texto == "SVCRS") return 2;
  if (texto == "EPEC") return 3;
  return -1;
}

int EntradaModoServidor(std::string_view modoOperacao) {
  const std::string m = MaiusculasAscii(modoOperacao);
  if (m == "NORMAL") return 0;
  if (m == "FSDA" || m == "FS") return 1;
  if (m == "SVCAN" || m == "SVCRS") return 2;
  if (m == "EPEC") return 3;
  return -1;
}

int CodigoModoStatus(std::string_view palavra) {
  if (palavra == "Normal") return 0;
  if (palavra == "FSDA" || palavra == "FS") return 1;
  if (palavra == "DPEC") return 2;
  if (palavra == "SCAN") return 3;
  if (palavra == "SVCAN" || palavra == "EPEC") return 4;
  if (palavra == "SVCRS") return 5;
  return -1;
}

std::string TextoRetornoCancelamento(std::string_view retorno, std::string_view delimitador) {
  ExigeDelimitadorEDoc(delimitador);
  std::size_t p = retorno.find(delimitador);
  if (p != std::string_view::npos) p = retorno.find(delimitador, p + delimitador.size());
  if (p == std::string_view::npos) return {};
  return Trim(std::string(retorno.substr(p + delimitador.size())));
}

std::string XmlCancelamentoNFe(std::string_view resposta) {
  if (resposta.size() <= 9) return {};
  std::string_view xml = resposta.substr(9);
  constexpr std::string_view fim = "</procCancNFe>";
  const auto f = xml.find(fim);
  if (f != std::string_view::npos) xml = xml.substr(0, f + fim.size());
  return std::string(xml);
}

bool ChaveAcessoValida(std::string_view chave) {
  if (chave.size() != 44) return false;
  for (const char c : chave)
    if (c < '0' || c > '9') return false;
  return true;
}

namespace {

// The element names of one kind of document, as the access key's model names it.
struct TFormaDocumento {
  std::string_view prefixoId;  // before the key in the Id of the information element
  std::string_view proc, doc, inf, prot, chave;
  std::string_view procCanc, canc, procEvento, evento, retEvento;
};

const TFormaDocumento* FormaDaChave(std::string_view chave) {
  static constexpr TFormaDocumento nfe{"NFe",         "nfeProc", "NFe",           "infNFe", "protNFe",  "chNFe",
                                       "procCancNFe", "cancNFe", "procEventoNFe", "evento", "retEvento"};
  static constexpr TFormaDocumento cte{"CTe",         "cteProc", "CTe",           "infCte",    "protCTe",     "chCTe",
                                       "procCancCTe", "cancCTe", "procEventoCTe", "eventoCTe", "retEventoCTe"};
  static constexpr TFormaDocumento mdfe{"MDFe",           "mdfeProc",   "MDFe",         "infMDFe",
                                        "protMDFe",       "chMDFe",     "procCancMDFe", "cancMDFe",
                                        "procEventoMDFe", "eventoMDFe", "retEventoMDFe"};
  const std::string_view modelo = chave.substr(20, 2);
  if (modelo == "55" || modelo == "65") return &nfe;
  if (modelo == "57") return &cte;
  if (modelo == "58") return &mdfe;
  return nullptr;
}

// The element's name without its namespace prefix.
std::string_view Nome(const pugi::xml_node& no) {
  const std::string_view nome = no.name();
  const std::size_t p = nome.find(':');
  return p == std::string_view::npos ? nome : nome.substr(p + 1);
}

// The first child element named `nome` (any prefix); an empty node when there is none.
pugi::xml_node Filho(const pugi::xml_node& pai, std::string_view nome) {
  for (pugi::xml_node f = pai.first_child(); f; f = f.next_sibling())
    if (f.type() == pugi::node_element && Nome(f) == nome) return f;
  return {};
}

std::string TextoDe(const pugi::xml_node& pai, std::string_view nome) {
  const pugi::xml_node f = Filho(pai, nome);
  return f ? Trim(f.child_value()) : std::string();
}

// No fiscal document carries a DOCTYPE: its entities would reach every parser the XML is
// handed to after it is stored.
bool TemDoctype(std::string_view xml) {
  for (std::size_t p = xml.find("<!"); p != std::string_view::npos; p = xml.find("<!", p + 2))
    if (MaiusculasAscii(xml.substr(p, 9)) == "<!DOCTYPE") return true;
  return false;
}

// The issuer named inside (its CNPJ, or the CPF the key carries with three leading zeros) is
// the one the key carries.
std::optional<std::string> MotivoEmitente(const pugi::xml_node& emitente, std::string_view chave) {
  const std::string_view daChave = chave.substr(6, 14);
  const std::string cnpj = TextoDe(emitente, "CNPJ");
  const std::string cpf = TextoDe(emitente, "CPF");
  if (!cnpj.empty() ? cnpj == daChave : !cpf.empty() && "000" + cpf == daChave) return std::nullopt;
  const std::string doXml = !cnpj.empty() ? cnpj : cpf;
  return doXml.empty() ? "o XML do retorno não traz o CNPJ do emitente"
                       : "o XML do retorno é de outro emitente (" + doXml.substr(0, 20) + ")";
}

struct TXmlLido {
  pugi::xml_document documento;
  std::optional<std::string> motivo;
};

void Carrega(TXmlLido& x, std::string_view xml, std::string_view chave) {
  if (!ChaveAcessoValida(chave) || !FormaDaChave(chave))
    x.motivo = "a chave de acesso do documento não é de NF-e, CT-e ou MDF-e";
  else if (TemDoctype(xml))
    x.motivo = "o XML do retorno traz uma declaração DOCTYPE";
  else if (!x.documento.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
    x.motivo = "o XML do retorno não é um XML válido";
}

}  // namespace

std::optional<std::string> MotivoXmlRecusado(std::string_view xml, std::string_view chave) {
  TXmlLido x;
  Carrega(x, xml, chave);
  if (x.motivo) return x.motivo;
  const TFormaDocumento& f = *FormaDaChave(chave);
  pugi::xml_node raiz = x.documento.document_element();
  pugi::xml_node doc = Nome(raiz) == f.proc ? Filho(raiz, f.doc) : Nome(raiz) == f.doc ? raiz : pugi::xml_node();
  if (!doc)
    return "o XML do retorno não é um " + std::string(f.proc) + " (a raiz é <" + std::string(Nome(raiz)).substr(0, 40) +
           ">)";
  const pugi::xml_node inf = Filho(doc, f.inf);
  if (!inf) return "o XML do retorno não traz o " + std::string(f.inf);
  if (std::string_view(inf.attribute("Id").value()) != std::string(f.prefixoId) + std::string(chave))
    return "o XML do retorno é de outro documento (Id " + std::string(inf.attribute("Id").value()).substr(0, 60) + ")";
  if (const pugi::xml_node prot = Nome(raiz) == f.proc ? Filho(raiz, f.prot) : pugi::xml_node()) {
    if (TextoDe(Filho(prot, "infProt"), f.chave) != chave)
      return "a autorização do XML do retorno é de outra chave de acesso";
  }
  return MotivoEmitente(Filho(inf, "emit"), chave);
}

namespace {

// A cancellation event inside `pai` (its event and, when there, the answer to it): the event's
// own key, the cancellation's type and the key's issuer.
std::optional<std::string> MotivoEventoCancelamento(const pugi::xml_node& pai, const TFormaDocumento& f,
                                                    std::string_view chave) {
  const pugi::xml_node inf = Filho(Filho(pai, f.evento), "infEvento");
  if (!inf) return "o XML do cancelamento não traz o evento";
  if (TextoDe(inf, f.chave) != chave) return "o XML do cancelamento é de outra chave de acesso";
  if (TextoDe(inf, "tpEvento") != "110111") return "o evento do XML do retorno não é um cancelamento";
  if (const pugi::xml_node ret = Filho(Filho(pai, f.retEvento), "infEvento"))
    if (const std::string daResposta = TextoDe(ret, f.chave); !daResposta.empty() && daResposta != chave)
      return "a resposta ao evento do XML do cancelamento é de outra chave de acesso";
  return MotivoEmitente(inf, chave);
}

}  // namespace

std::optional<std::string> MotivoXmlCancelamentoRecusado(std::string_view xml, std::string_view chave) {
  TXmlLido x;
  Carrega(x, xml, chave);
  if (x.motivo) return x.motivo;
  const TFormaDocumento& f = *FormaDaChave(chave);
  const pugi::xml_node raiz = x.documento.document_element();
  if (Nome(raiz) == f.procEvento) return MotivoEventoCancelamento(raiz, f, chave);
  if (Nome(raiz) != f.procCanc)
    return "o XML do cancelamento não é um " + std::string(f.procCanc) + " nem um " + std::string(f.procEvento);
  // The cancellation request and, when there, its answer each name the key; or the event the
  // cancellation wraps.
  const pugi::xml_node canc = Filho(raiz, f.canc);
  if (!canc) {
    const pugi::xml_node procEvento = Filho(raiz, f.procEvento);
    return MotivoEventoCancelamento(procEvento ? procEvento : raiz, f, chave);
  }
  const std::string outra = "o XML do cancelamento é de outra chave de acesso";
  if (TextoDe(Filho(canc, "infCanc"), f.chave) != chave) return outra;
  if (const pugi::xml_node ret = Filho(raiz, "retC" + std::string(f.canc.substr(1))))
    if (TextoDe(Filho(ret, "infCanc"), f.chave) != chave) return outra;
  return std::nullopt;
}

bool XmlDoDocumento(std::string_view xml, std::string_view chave) { return !MotivoXmlRecusado(xml, chave); }

std::optional<std::string> MotivoRetornoRecusado(const TRetornoManager& r, std::string_view chave) {
  const std::string doDocumento = Trim(std::string(chave));
  const std::string doRetorno = Trim(r.chaveAcesso);
  const bool mudaSituacao =
      r.situacao == "A" || r.situacao == "C" || r.situacao == "G" || r.situacao == "D" || r.situacao == "E";
  if (!doRetorno.empty() && doRetorno != doDocumento)
    return "o retorno é de outra chave de acesso (" + doRetorno.substr(0, 60) + ")";
  if (doRetorno.empty() && mudaSituacao) return "o retorno não traz a chave de acesso do documento";
  if (r.situacao == "A") {
    const std::string protocolo = Trim(r.protocolo);
    const std::string codigo = Trim(r.codigoRetorno);
    if (protocolo.empty() || protocolo.find_first_not_of("0123456789") != std::string::npos)
      return "a autorização não traz o número do protocolo";
    // The MDF-e's batch consult has no code field: only a code that is there is judged.
    if (!codigo.empty() && codigo.find_first_not_of('0') == std::string::npos)
      return "a autorização traz o código de retorno " + codigo;
  }
  if (!r.xmlDestinatario.empty()) return MotivoXmlRecusado(r.xmlDestinatario, doDocumento);
  return std::nullopt;
}

std::string XmlCancelamentoDoDocumento(std::string xml, std::string_view chave, std::string* motivo) {
  if (xml.empty()) return xml;
  if (auto recusa = MotivoXmlCancelamentoRecusado(xml, Trim(std::string(chave)))) {
    if (motivo) *motivo = "Atenção! O XML do cancelamento não foi gravado: " + *recusa + ".";
    xml.clear();
  }
  return xml;
}

std::string DataCancelamentoDoDocumento(const TRetornoManager& consulta, std::string_view chave) {
  const std::string doRetorno = Trim(consulta.chaveAcesso);
  if (doRetorno.empty() || doRetorno != Trim(std::string(chave))) return {};
  return Trim(consulta.dataCancelamento);
}

std::string ResumoRetorno(const TRetornoManager& r) {
  std::string texto = Trim(Trim(r.codigoRetorno) + " " + r.descricaoRetorno + " " + r.situacao);
  if (texto.empty()) texto = Trim(r.protocolo);  // a line without fields is all in the first
  if (texto.size() > 300) {
    std::size_t corte = 300;
    while (corte > 0 && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80) --corte;
    texto = texto.substr(0, corte) + "...";
  }
  return texto.empty() ? "(resposta vazia)" : texto;
}
