/*
 * Cuts the document server's delimited answers about a coupon into a TRetornoManager, a
 * TStatusNFCe or plain text. Campo eats the answer from the left one field at a time, so the order
 * of its calls is the field order. LerRetornoContingenciaNFCe starts from the result of
 * LerRetornoConsultaNFCe and overwrites it with the marks of the contingency form, and the voiding
 * check takes its error text through CamposRetornoNFCe. The functions keep no state between calls.
 */
#include "edoc/retorno_nfce.h"

#include "platform/base/text.h"

#include <algorithm>
#include <array>

namespace {

bool Contem(std::string_view texto, std::string_view parte) {
  return UpperCase(std::string(texto)).find(UpperCase(std::string(parte))) != std::string::npos;
}

// The next field: the text up to the delimiter, removed with it (all of it when none follows).
std::string Campo(std::string& resto, std::string_view delimitador) {
  // An empty delimiter counts as not found, so the whole text becomes one field. Once the text is
  // used up, further calls give empty fields: "a|b" read three times with "|" gives "a", "b" and
  // "".
  const auto pos = delimitador.empty() ? std::string::npos : resto.find(delimitador);
  std::string campo;
  if (pos == std::string::npos) {
    campo.swap(resto);
  } else {
    campo = resto.substr(0, pos);
    resto.erase(0, pos + delimitador.size());
  }
  return campo;
}

}  // namespace

TRetornoManager LerRetornoConsultaNFCe(std::string_view retorno, std::string_view delimitador, double idCupom) {
  TRetornoManager r;
  std::string resto(retorno);
  r.protocolo = Campo(resto, delimitador);
  r.chaveAcesso = Campo(resto, delimitador);
  // The last character of the key is its check digit. The empty test is needed because size() - 1
  // would wrap around on an empty key and substr would throw.
  r.digitoChaveAcesso = r.chaveAcesso.empty() ? std::string() : r.chaveAcesso.substr(r.chaveAcesso.size() - 1);
  r.codigoRetorno = Campo(resto, delimitador);
  r.descricaoRetorno = Campo(resto, delimitador);
  r.situacao = Campo(resto, delimitador);
  r.eMailEnviado = Campo(resto, delimitador);
  r.destinatariosEmail = Campo(resto, delimitador);
  r.dataCancelamento = Campo(resto, delimitador);
  r.dataAutorizacao = Campo(resto, delimitador);
  r.numero_documento = Campo(resto, delimitador);
  r.serie_documento = Campo(resto, delimitador);
  r.protocoloCancelamento = Campo(resto, delimitador);
  // Whatever follows the twelfth field is kept whole, delimiters included and untrimmed; a blank
  // remainder leaves xmlDestinatario untouched.
  if (!Trim(resto).empty()) r.xmlDestinatario = resto;
  r.id_documento = idCupom;
  const std::string situacao = UpperCase(r.situacao);
  if (situacao == "AUTORIZADA")
    r.situacao = "A";
  else if (situacao == "CANCELADA")
    r.situacao = "C";
  else if (situacao == "DENEGADA")
    r.situacao = "G";
  else if (situacao == "REJEITADA" || situacao == "INUTILIZADA")
    r.situacao = "D";
  // Pieces looked for anywhere in the return text, whatever the letter case.
  static constexpr std::array<std::string_view, 10> emProcessamento{"INDEVIDO",
                                                                    "EXISTE NFe JA AUTORIZADO",
                                                                    "LOTE EM PROCESSAMENTO",
                                                                    "DUPLICIDADE",
                                                                    "INVALIDCONTENTTYPE",
                                                                    "OPERATION TIMED OUT",
                                                                    "NAO CONSTA NA BASE DE DADOS DA SEFAZ",
                                                                    "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
                                                                    "ENVIADA",
                                                                    "ENVIADO"};
  // These words win over the situation letter just worked out: AUTORIZADA with a text holding
  // "DUPLICIDADE" ends as "P". "NULL" is weaker and leaves a situation beginning with A, C or G
  // alone, though it turns "D" or an empty one into "P".
  const bool processando = std::any_of(emProcessamento.begin(), emProcessamento.end(),
                                       [&](std::string_view p) { return Contem(r.descricaoRetorno, p); });
  if (processando)
    r.situacao = "P";
  else if (Contem(r.descricaoRetorno, "NULL") &&
           (r.situacao.empty() || (r.situacao[0] != 'A' && r.situacao[0] != 'C' && r.situacao[0] != 'G')))
    r.situacao = "P";
  return r;
}

TRetornoManager LerRetornoContingenciaNFCe(std::string_view retorno, std::string_view forma, bool nfe,
                                           std::string_view delimitador, double idCupom) {
  const auto tem = [&](std::string_view parte) { return Contem(retorno, parte); };
  // FS-DA, DPEC and OFFLINE need their words in the answer, while "FSDA" and "Contingencia
  // Offline" are marked whatever it says. A form not listed here stays unmarked.
  bool marca = false;
  if (forma == "FS-DA")
    marca = tem("REGISTRADA") && tem("999");
  else if (forma == "DPEC")
    marca = tem("DPEC") && tem("124") && tem("RECEBIDO");
  else if (forma == "OFFLINE")
    marca = tem("REGISTRADA");
  else if (forma == "FSDA" || forma == "Contingencia Offline")
    marca = true;
  // Read first because the marks below overwrite its fields; without a mark the plain consult
  // result is returned unchanged.
  TRetornoManager r = LerRetornoConsultaNFCe(retorno, delimitador, idCupom);
  if (!marca) return r;
  if (forma == "FS-DA") {
    r.codigoRetorno = "999";
  } else if (forma == "DPEC") {
    r.codigoRetorno = "124";
  } else if (forma == "OFFLINE") {
    r.situacao = "R";
    r.descricaoSituacao = "Em Digitação";
  } else if (r.situacao != "REGISTRADA") {
    r.situacao = "P";
    r.descricaoSituacao = "Processamento";
  }
  r.descricaoRetorno = (nfe ? "NFe emitida em Contingência " : "NFCe emitida em Contingência ") + std::string(forma);
  r.descricaoFormaEmissao = forma;
  return r;
}

TStatusNFCe LerStatusNFCe(std::string_view retorno, int modo) {
  TStatusNFCe s;
  s.Modo = modo;
  // Line breaks become blanks so that a break inside the answer does not end up in a piece.
  std::string t = StringReplace(StringReplace(retorno, "\r", " ", rfReplaceAll), "\n", " ", rfReplaceAll);
  t = Trim(t);
  const auto antes = [](const std::string& texto, std::string_view marca) {
    const auto p = texto.find(marca);
    return p == std::string::npos ? texto : texto.substr(0, p);
  };
  // Drops everything through the marker and `extra` characters more; a missing marker leaves the
  // text as it was. As the text before a marker is lost, the pieces must be read in the answer's
  // order.
  const auto corta = [](std::string& texto, std::string_view marca, std::size_t extra) {
    const auto p = texto.find(marca);
    if (p != std::string::npos) texto.erase(0, std::min(texto.size(), p + marca.size() + extra));
  };
  const auto limpa = [](const std::string& peca) {
    return Trim(StringReplace(StringReplace(peca, "|", " ", rfReplaceAll), ";", " ", rfReplaceAll));
  };
  corta(t, "AMBIENTE=", 0);
  s.Ambiente = limpa(antes(t, "MODOATUAL"));
  corta(t, "MODOATUAL=", 0);
  const std::string textoModo = limpa(antes(t, "NORMAL="));
  // The four characters after the marker are skipped: "SCAN=1234Inativo|NORMAL=" gives "Inativo".
  corta(t, "SCAN=", 4);
  s.SitScan = limpa(antes(t, "NORMAL="));
  corta(t, "NORMAL=", 4);
  s.SitSefaz = limpa(antes(t, "[Estatística]"));
  if (textoModo == "Normal")
    s.Modo = 0;
  else if (textoModo == "FSDA" || textoModo == "FS")
    s.Modo = 1;
  else if (textoModo == "DPEC")
    s.Modo = 2;
  else if (textoModo == "SCAN")
    s.Modo = 3;
  return s;
}

void CamposRetornoNFCe(std::string_view retorno, std::string_view delimitador, std::string& primeiro,
                       std::string& segundo, std::string& resto) {
  resto = std::string(retorno);
  primeiro = Campo(resto, delimitador);
  segundo = Campo(resto, delimitador);
}

std::optional<std::string> RejeicaoInutilizacaoNFCe(std::string_view retorno, std::string_view delimitador) {
  if (!Contem(retorno, "EXCEPTION") && !Contem(retorno, "REJEICAO") && !Contem(retorno, "Rejeição") &&
      !Contem(retorno, "REJEIÇÃO") && retorno.find("|102|") == std::string_view::npos)
    return std::nullopt;
  // With "|", "EXCEPTION|X|Falha" gives "Falha". An answer of two fields or fewer gives an empty
  // string, which still counts as a rejection, so callers must test for a value and not for text.
  std::string primeiro, segundo, resto;
  CamposRetornoNFCe(retorno, delimitador, primeiro, segundo, resto);
  return resto;
}

std::string RemoverCDATA(std::string_view texto) {
  std::string s(texto);
  // Nine is the length of "<![CDATA["; the "<" matched after it is the first character of the XML
  // and stays.
  if (UpperCase(s).find("<![CDATA[<") != std::string::npos) s.erase(0, std::min<std::size_t>(9, s.size()));
  const std::string marcador = "\\\\linedelimiter]]>";
  // This longer ending must go before the plain "]]>", whose removal would otherwise take its tail
  // and leave the rest of it in the text.
  if (const auto p = s.find(marcador); p != std::string::npos) s.erase(p, marcador.size());
  if (const auto p = s.find("]]>"); p != std::string::npos) s.erase(p, 3);
  return s;
}
