/*
 * Turns a short lookup name and a set of values into a request path for the document server. The
 * table pairs each name with a template, and CaminhoEDoc finds the template, then copies it while
 * replacing its {name} parts. Nothing is sent from here: the result is a path with its query,
 * without host or scheme. The table is constant and the function keeps no state between calls, so
 * calls need no particular order.
 */
#include "core/caminhos_edoc.h"

#include "platform/base/exceptions.h"
#include "platform/net/url_encode.h"

namespace {

// Nome is only a lookup label and need not resemble the path sent: "nfce/modo/ativo" yields
// "nfce/modo", while "nfce/modo" yields "nfce/modo?modo={modo}". Suffixes tell apart variants of
// one query, as "nfe/consulta/chave/visao" adds a Visao to "nfe/consulta/chave". Fixed text is
// copied without encoding, so blanks in it must already be written as "+" or "%20". A brace always
// opens a variable, so a template cannot carry a literal "{". Renaming a variable here means
// changing the callers that pass it, since the match is by exact text.
constexpr TCaminhoEDoc kCaminhos[] = {
    // NF-e
    {"nfe/envia", "nfe/envia"},
    {"nfe/consulta/lote", "nfe/consulta?Campos={campos}&Visao=TspdNFe&Filtro=lote={lote}"},
    {"nfe/consulta/chave", "nfe/consulta?limite=1&Campos={campos}&Filtro=chave={chave}"},
    {"nfe/consulta/chave/visao", "nfe/consulta?limite=1&Campos={campos}&Visao=TspdNFe&Filtro=chave={chave}"},
    {"nfe/consulta/chave/todos", "nfe/consulta?&Campos={campos}&Visao=TspdNFe&Filtro=chave={chave}"},
    {"nfe/consulta/xmlcancelamento",
     "nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave={chave}"},
    {"nfe/consulta/xmldestinatario", "nfe/consulta?&Campos=xmldestinatario&Visao=TspdNFe&Filtro=chave={chave}"},
    {"nfe/consulta/chave/recente",
     "nfe/consulta?&Campos={campos}&Visao=TspdNFe&Filtro=chave={chave}&Ordem=handle%20desc"},
    {"nfe/consulta/xmlautorizado",
     "nfe/"
     "consulta?&Campos=xmldestinatario&Visao=TspdNFe&Filtro=chave={chave}+and+situacao=AUTORIZADA&Limite=100&Inicio=0"
     "&Ordem=handle%20desc"},
    {"nfe/resolve", "nfe/resolve"},
    {"nfe/descarta", "nfe/descarta"},
    {"nfe/cancela", "nfe/cancela"},
    {"nfe/inutiliza", "nfe/inutiliza"},
    {"nfe/email", "nfe/email"},
    {"nfe/xml", "nfe/xml?ChaveNota={chave}"},
    {"nfe/xml/grupo", "nfe/xml?ChaveNota={chave}&encode=true&grupo={grupo}&cnpj={cnpj}"},
    {"nfe/imprime/impressora",
     "nfe/imprime?ChaveNota={chave}&Impressora={impressora}&ModoImpressao=Impressora&quantidade=1&Url=0"},
    {"nfe/imprime/pdf", "nfe/imprime?ChaveNota={chave}&url=1&ModoImpressao=PDF"},
    {"nfe/imprime/pdf/pdv", "nfe/imprime?chavenota={chave}&url=1&ModoImpressao=PDF"},
    {"nfe/imprime/danfe", "nfe/imprime?ChaveNota={chave}&Url=1"},
    {"nfe/consulta/eventos",
     "nfe/consulta?Campos=handle,datahoraevento,tipo,protocolo,situacao,motivo,xmldestinatario&Visao=TspdVWEventos"
     "&Filtro=chavenota={chave}"},
    {"nfe/imprime/cce/pdf", "nfe/imprime?DOCUMENTO=CCE&ChaveNota={chave}&url=1&ModoImpressao=PDF"},
    {"nfe/imprime/cce/impressora",
     "nfe/imprime?DOCUMENTO=CCE&ChaveNota={chave}&Impressora={impressora}&ModoImpressao=Impressora&quantidade=1&Url=0"},
    {"nfe/status", "nfe/status"},
    {"nfe/modo", "nfe/modo?Modo={modo}"},
    {"nfe/modo/getconfig", "nfe/modo?getconfig"},
    {"nfe/modo/config", "nfe/modo?GetConfig=1"},
    {"nfe/modo/unidadetributada", "nfe/modo?ImprimirUnidadeTributada={valor}"},
    // NFC-e
    {"nfce/envia", "nfce/envia"},
    {"nfce/consulta/chave", "nfce/consulta?limite=1&Campos={campos}&Visao=TspdNFCe&Filtro=chave={chave}"},
    {"nfce/consulta/chave/todos", "nfce/consulta?&Campos={campos}&Visao=TspdNFCe&Filtro=chave={chave}"},
    {"nfce/consulta/xmldestinatario", "nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave={chave}"},
    {"nfce/consulta/chave/recente",
     "nfce/consulta?&Campos={campos}&Visao=TspdNFCe&Filtro=chave={chave}&Ordem=handle%20desc"},
    {"nfce/consulta/xmlautorizado",
     "nfce/consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave={chave}+and+situacao=AUTORIZADA&Limite=100"
     "&Inicio=0&Ordem=handle%20desc"},
    {"nfce/consultaoffline/sat", "nfce/consultaoffline?consulta=sat&filtro=idintegracao={id}"},
    {"nfce/resolve", "nfce/resolve"},
    {"nfce/descarta", "nfce/descarta"},
    {"nfce/cancela", "nfce/cancela"},
    {"nfce/inutiliza", "nfce/inutiliza"},
    {"nfce/email", "nfce/email"},
    {"nfce/imprime", "nfce/imprime?ChaveNota={chave}"},
    {"nfce/imprime/pdv", "nfce/imprime?chavenota={chave}"},
    {"nfce/imprime/pdf", "nfce/imprime?chavenota={chave}&url=1"},
    {"nfce/imprime/pdf/segundavia", "nfce/imprime?chavenota={chave}&url=1&TextoLivre=SEGUNDA%20VIA"},
    {"nfce/imprime/segundavia",
     "nfce/imprime?ChaveNota={chave}&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%20VIA"},
    {"nfce/imprime/segundavia/impressora",
     "nfce/imprime?ChaveNota={chave}&Url=0&ModoImpressao=impressora&Impressora={impressora}&quantidade=1"
     "&TextoLivre=SEGUNDA%20VIA"},
    {"nfce/imprime/sat", "nfce/imprime?ChaveNota={chave}&Url=0&ModoImpressao=impressora&quantidade=1"},
    {"nfce/imprime/sat/impressora",
     "nfce/imprime?ChaveNota={chave}&Url=0&ModoImpressao=impressora&Impressora={impressora}&quantidade=1"},
    {"nfce/imprime/sat/pdf", "nfce/imprime?ChaveNota={chave}&Url=1&ModoImpressao=PDF"},
    {"printmanager", "printmanager"},
    {"nfce/status", "nfce/status"},
    {"nfce/modo/ativo", "nfce/modo"},
    {"nfce/modo", "nfce/modo?modo={modo}"},
    {"nfce/modo/config", "nfce/modo?GetConfig=1"},
    // CT-e
    {"cte/envia", "cte/envia"},
    {"cte/consulta/lote", "cte/consulta?Campos={campos}&Visao=TspdCTe&Filtro=lote={lote}"},
    {"cte/consulta/chave", "cte/consulta?limite=1&Campos={campos}&Filtro=chave={chave}"},
    {"cte/consulta/xmlcancelamento",
     "cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave={chave}"},
    {"cte/resolve", "cte/resolve"},
    {"cte/descarta", "cte/descarta"},
    {"cte/cancela", "cte/cancela"},
    {"cte/inutiliza", "cte/inutiliza"},
    {"cte/email", "cte/email"},
    {"cte/xml", "cte/xml?ChaveNota={chave}"},
    {"cte/xml/grupo", "cte/xml?Grupo={grupo}&CNPJ={cnpj}&chavenota={chave}"},
    {"cte/imprime/impressora", "cte/imprime?ChaveNota={chave}&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"},
    {"cte/imprime/pdf", "cte/imprime?ChaveNota={chave}&url=1"},
    {"cte/status", "cte/status"},
    {"cte/modo", "cte/modo?Modo={modo}"},
    {"cte/modo/getconfig", "cte/modo?getconfig"},
    {"cte/modo/config", "cte/modo?GetConfig=1"},
    // MDF-e
    {"mdfe/envia", "mdfe/envia"},
    {"mdfe/consulta/chave", "mdfe/consulta?Campos={campos}&Filtro=chave={chave}"},
    {"mdfe/consulta/chave/limite", "mdfe/consulta?limite=1&Campos={campos}&Filtro=chave={chave}"},
    {"mdfe/consulta/xml", "mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave={chave}"},
    {"mdfe/consulta/xmlcancelamento",
     "mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave={chave}"},
    {"mdfe/resolve", "mdfe/resolve"},
    {"mdfe/descarta", "mdfe/descarta"},
    {"mdfe/cancela", "mdfe/cancela"},
    {"mdfe/encerra", "mdfe/encerra"},
    {"mdfe/inccond", "mdfe/inccond"},
    {"mdfe/email", "mdfe/email"},
    {"mdfe/xml", "mdfe/xml?ChaveNota={chave}"},
    {"mdfe/imprime/impressora",
     "mdfe/imprime?ChaveNota={chave}&Impressora={impressora}&ModoImpressao=Impressora&quantidade=1&Url=0"},
    {"mdfe/imprime/pdf", "mdfe/imprime?ChaveNota={chave}&Url=1"},
    {"mdfe/status", "mdfe/status"},
    {"mdfe/modo", "mdfe/modo?Modo={modo}"},
    {"mdfe/modo/getconfig", "mdfe/modo?getconfig"},
    {"mdfe/modo/config", "mdfe/modo?GetConfig=1"},
    // NFS-e
    {"nfse/envia", "nfse/envia"},
    {"nfse/resolve", "nfse/resolve"},
    {"nfse/consulta/handle/idintegracao",
     "nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj={cnpj}+and+idintegracao={idintegracao}"},
    {"nfse/consulta/rps",
     "nfse/consulta?Campos={campos}&Visao=TspdNFSe&Filtro=cnpj={cnpj}+and+nrps={numero}+and+serie={serie}"},
    {"nfse/consulta/handle", "nfse/consulta?Campos={campos}&visao=TspdNFSe&Filtro=handle={handle}"},
    {"nfse/consulta/idintegracao", "nfse/consulta?Campos={campos}&visao=TspdNFSe&Filtro=idintegracao={idintegracao}"},
    {"nfse/descarta", "nfse/descarta"},
    {"nfse/cancela", "nfse/cancela"},
    {"nfse/inutiliza", "nfse/inutiliza"},
    {"nfse/exportaxml", "nfse/exportaxml"},
    {"nfse/email", "nfse/email"},
    {"nfse/exportaxml", "nfse/exportaxml"},
    {"nfse/imprime/impressora",
     "nfse/imprime?NomeCidade={cidade}&NumRPS={numero}&SerieRPS={serie}&ChaveNota={chave}&Impressora={impressora}"
     "&ModoImpressao=Impressora&quantidade=1&Url=0"},
    {"nfse/imprime/pdf", "nfse/imprime?NomeCidade={cidade}&NumRPS={numero}&SerieRPS={serie}&ChaveNota={chave}&url=1"},
    // Certificate expiry, every kind.
    {"certificado", "{tipo}/modo?GETVENCIMENTOCERTIFICADO&Grupo={grupo}&CNPJ={cnpj}"},
    {"certificado/nfse", "nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade={cidade}&Grupo={grupo}&CNPJ={cnpj}"},
};

}  // namespace

// The span points at the static table itself, so it stays valid for the whole run and the caller
// owns nothing.
std::span<const TCaminhoEDoc> CaminhosEDoc() { return kCaminhos; }

// Makes one pass over the template, copying plain characters and swapping each {name} for its
// value. For "nfe/xml" with chave "123", the template "nfe/xml?ChaveNota={chave}" has its "{" at
// index 18 and its "}" at 24, so the variable is the 5 characters from index 19 and copying
// resumes at 25, the end. The result is "/ManagerAPIWeb/nfe/xml?ChaveNota=123". A template without
// variables needs no values, hence the empty default in the declaration.
std::string CaminhoEDoc(std::string_view nome,
                        std::initializer_list<std::pair<std::string_view, std::string>> valores) {
  const TCaminhoEDoc* achado = nullptr;
  // The scan has no early exit, so when a name is listed more than once its last row is the one
  // used. The comparison is exact, including letter case.
  for (const TCaminhoEDoc& c : kCaminhos)
    if (c.Nome == nome) achado = &c;
  // Raised before any text is built; the message carries the requested name, which tells a
  // mistyped label from a missing value below.
  if (!achado) throw Exception("Caminho do Manager eDoc desconhecido: " + std::string(nome));
  // Templates start without a slash, so this prefix must keep its final one.
  std::string caminho = "/ManagerAPIWeb/";
  const std::string_view modelo = achado->Modelo;
  for (std::size_t i = 0; i < modelo.size();) {
    if (modelo[i] != '{') {
      caminho += modelo[i++];
      continue;
    }
    // Each "{" in the table must have its "}": the search result is used unchecked, both for the
    // length of the name and for the position where copying resumes.
    const std::size_t fim = modelo.find('}', i);
    const std::string_view variavel = modelo.substr(i + 1, fim - i - 1);
    bool preenchida = false;
    // The first pair with a matching name wins, and pairs the template does not mention are
    // ignored, so a caller may pass more values than one template uses. A variable that occurs
    // twice would be filled both times.
    for (const auto& [n, v] : valores)
      if (n == variavel) {
        // A field list goes out raw to keep its separating commas as written; the caller must
        // therefore pass text already fit for a query string.
        caminho += variavel == "campos" ? v : UrlEncode(v);
        preenchida = true;
        break;
      }
    // The flag records that a pair was given, not that it had text: an empty impressora is
    // accepted and leaves "&Impressora=" in the path. Only a variable with no pair at all raises,
    // and the partly built path is dropped.
    if (!preenchida) throw Exception("Caminho " + std::string(nome) + " sem o valor de " + std::string(variavel));
    // Continues after the closing brace in the template, not in the output, so braces inside a
    // supplied value are never expanded in turn.
    i = fim + 1;
  }
  return caminho;
}
