#pragma once
// The answers a hostile document server gives about one document, as one table every kind's
// tests walk: another document's key, an authorisation with code 0 or without its protocol, an
// XML that does not parse or nests without end, 10 MB of text or of delimiters, a 10 MB
// exception, an impossible date, a protocol too long for its column (the database's own English
// error), and XMLs that are not the document's own: another document that mentions the key,
// another document the server authorised under it, an authorisation of another key, another
// issuer, and a DOCTYPE with an external entity. Each case names the
// piece of the red line that tells the clerk what was refused.
#include <functional>
#include <string>
#include <vector>

// The element names of the kind the key's model names: NF-e and NFC-e, CT-e, MDF-e.
struct TNomesXml {
  std::string proc, doc, inf, prot, ch, prefixo, evento, procEvento;
};
inline TNomesXml NomesXml(const std::string& chave) {
  const std::string modelo = chave.size() >= 22 ? chave.substr(20, 2) : std::string();
  if (modelo == "57") return {"cteProc", "CTe", "infCte", "protCTe", "chCTe", "CTe", "eventoCTe", "procEventoCTe"};
  if (modelo == "58")
    return {"mdfeProc", "MDFe", "infMDFe", "protMDFe", "chMDFe", "MDFe", "eventoMDFe", "procEventoMDFe"};
  return {"nfeProc", "NFe", "infNFe", "protNFe", "chNFe", "NFe", "evento", "procEventoNFe"};
}

// The processed XML of the document keyed `chave` as the server keeps it: its information
// element with the key in its Id and the issuer the key carries, `corpo` inside it, and the
// authorisation naming the key. `idDe` and `protDe` put another key in those places.
inline std::string XmlProcessado(const std::string& chave, const std::string& corpo = {}, std::string idDe = {},
                                 std::string protDe = {}, std::string cnpj = {}) {
  const TNomesXml n = NomesXml(chave);
  if (idDe.empty()) idDe = chave;
  if (protDe.empty()) protDe = chave;
  if (cnpj.empty() && chave.size() >= 20) cnpj = chave.substr(6, 14);
  return "<" + n.proc + " versao=\"4.00\"><" + n.doc + "><" + n.inf + " Id=\"" + n.prefixo + idDe + "\"><emit><CNPJ>" +
         cnpj + "</CNPJ></emit>" + corpo + "</" + n.inf + "></" + n.doc + "><" + n.prot + "><infProt><" + n.ch + ">" +
         protDe + "</" + n.ch + "></infProt></" + n.prot + "></" + n.proc + ">";
}

// A cancellation event of the document keyed `chave` (`de` puts another key in its own place,
// `tipo` another event type).
inline std::string XmlEventoCancelamento(const std::string& chave, std::string de = {},
                                         const std::string& tipo = "110111", const std::string& corpo = {}) {
  const TNomesXml n = NomesXml(chave);
  if (de.empty()) de = chave;
  return "<" + n.procEvento + " versao=\"4.00\"><" + n.evento + "><infEvento Id=\"ID" + tipo + de + "01\"><CNPJ>" +
         chave.substr(6, 14) + "</CNPJ><" + n.ch + ">" + de + "</" + n.ch + "><tpEvento>" + tipo + "</tpEvento>" +
         corpo + "</infEvento></" + n.evento + "></" + n.procEvento + ">";
}

struct TRespostaHostil {
  const char* caso;
  // The answer's fields; "@" in `chave` stands for the document's own key. A `linha` replaces
  // the whole answer.
  std::string protocolo = {}, chave = "@", codigo = "100", data = {}, xml = {};
  std::string linha = {};
  const char* mensagem = "";
  // An XML built for the document's key, in place of `xml`.
  std::function<std::string(const std::string& chave)> fazXml = {};
  // The same shape in a cancellation's XML.
  std::function<std::string(const std::string& chave)> fazXmlCancelamento = {};
};

// `protocolo` and `data` are the kind's good ones, `raiz` its processed XML's root element and
// `outraChave` a key of no document under test.
inline std::vector<TRespostaHostil> RespostasHostis(const std::string& protocolo, const std::string& data,
                                                    const std::string& raiz, const std::string& outraChave) {
  std::string ninho;
  for (int i = 0; i < 20000; ++i) ninho += "<a>";
  for (int i = 0; i < 20000; ++i) ninho += "</a>";
  const auto Xml = [&](const std::string& corpo) { return "<" + raiz + ">" + corpo + "</" + raiz + ">"; };
  std::string dataRuim = data;
  dataRuim.replace(0, 2, "31");
  dataRuim.replace(3, 2, "02");
  return {
      {.caso = "other key",
       .protocolo = protocolo,
       .chave = outraChave,
       .data = data,
       .mensagem = "outra chave de acesso"},
      {.caso = "code 0", .protocolo = protocolo, .codigo = "0", .data = data, .mensagem = "código de retorno 0"},
      {.caso = "no protocol", .protocolo = "", .data = data, .mensagem = "número do protocolo"},
      {.caso = "garbage XML",
       .protocolo = protocolo,
       .data = data,
       .xml = Xml("<" + raiz + "x>"),
       .mensagem = "XML do retorno"},
      {.caso = "a nest", .protocolo = protocolo, .data = data, .xml = Xml(ninho), .mensagem = "XML do retorno"},
      {.caso = "10 MB text", .linha = std::string(10 << 20, 'x'), .mensagem = "não retornou a situação"},
      {.caso = "4 MB of delimiters", .linha = std::string(4 << 20, '|'), .mensagem = "não retornou a situação"},
      {.caso = "10 MB exception", .linha = "EXCEPTION|" + std::string(10 << 20, 'x'), .mensagem = "xxx…"},
      // XMLs that only mention the key, or are of another issuer, or carry a DOCTYPE.
      {.caso = "XML of another document mentioning the key",
       .protocolo = protocolo,
       .data = data,
       .mensagem = "XML do retorno é de outro documento",
       .fazXml =
           [outraChave](const std::string& chave) {
             return XmlProcessado(outraChave, "<xObs>" + chave + "</xObs><ref>" + chave + "</ref>", outraChave,
                                  outraChave);
           },
       .fazXmlCancelamento =
           [outraChave](const std::string& chave) {
             return XmlEventoCancelamento(chave, outraChave, "110112", "<chNFeRef>" + chave + "</chNFeRef>");
           }},
      {.caso = "another document authorised under the key",
       .protocolo = protocolo,
       .data = data,
       .mensagem = "XML do retorno é de outro documento",
       .fazXml = [outraChave](const std::string& chave) { return XmlProcessado(outraChave, {}, outraChave, chave); },
       .fazXmlCancelamento =
           [outraChave](const std::string& chave) { return XmlEventoCancelamento(chave, outraChave); }},
      {.caso = "authorisation of another key",
       .protocolo = protocolo,
       .data = data,
       .mensagem = "autorização do XML do retorno é de outra chave",
       .fazXml = [outraChave](const std::string& chave) { return XmlProcessado(chave, {}, {}, outraChave); },
       .fazXmlCancelamento = [](const std::string& chave) { return XmlEventoCancelamento(chave, {}, "110110"); }},
      {.caso = "another issuer",
       .protocolo = protocolo,
       .data = data,
       .mensagem = "XML do retorno é de outro emitente",
       .fazXml = [](const std::string& chave) { return XmlProcessado(chave, {}, {}, {}, "11222333000181"); },
       .fazXmlCancelamento =
           [](const std::string& chave) {
             std::string xml = XmlEventoCancelamento(chave);
             const std::size_t p = xml.find("<CNPJ>") + 6;
             return xml.replace(p, 14, "11222333000181");
           }},
      {.caso = "DOCTYPE",
       .protocolo = protocolo,
       .data = data,
       .mensagem = "declaração DOCTYPE",
       .fazXml =
           [](const std::string& chave) {
             return "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" +
                    XmlProcessado(chave, "<xObs>&e;</xObs>");
           },
       .fazXmlCancelamento =
           [](const std::string& chave) {
             return "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + XmlEventoCancelamento(chave);
           }},
      {.caso = "bad date",
       .protocolo = protocolo,
       .data = dataRuim,
       .mensagem = "Data ou hora fora dos limites válidos"},
      {.caso = "database error in English",
       .protocolo = protocolo + std::string(30 - protocolo.size(), '9'),
       .data = data,
       .mensagem = "maior do que o campo permite"},
  };
}

// The XML the case's server hands out for the document keyed `chave`: its own when the case
// names none.
inline std::string XmlDoCaso(const TRespostaHostil& c, const std::string& chave) {
  if (c.fazXml) return c.fazXml(chave);
  return c.xml.empty() ? XmlProcessado(chave) : c.xml;
}

// The case's piece of the answer with the document's key in place of "@".
inline std::string ChaveDoCaso(const TRespostaHostil& c, const std::string& chave) {
  return c.chave == "@" ? chave : c.chave;
}
