#pragma once
// The answers a hostile document server gives about one document, as one table every kind's
// tests walk: another document's key, an authorisation with code 0 or without its protocol, an
// XML that does not parse or nests without end, 10 MB of text, an impossible date and a
// protocol too long for its column (the database's own English error). Each case names the
// piece of the red line that tells the clerk what was refused.
#include <string>
#include <vector>

struct TRespostaHostil {
  const char* caso;
  // The answer's fields; "@" in `chave` stands for the document's own key. A `linha` replaces
  // the whole answer.
  std::string protocolo = {}, chave = "@", codigo = "100", data = {}, xml = {};
  std::string linha = {};
  const char* mensagem = "";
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

// The case's piece of the answer with the document's key in place of "@".
inline std::string ChaveDoCaso(const TRespostaHostil& c, const std::string& chave) {
  return c.chave == "@" ? chave : c.chave;
}
