#include "edoc/testing/document_server_stub.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <thread>

// What the handler thread and the public methods share; `trava` must be held to read or change any
// other field.
struct TDocumentServerStub::TEstado {
  mutable std::mutex trava;
  // Empty means that a request is answered whatever its cookie.
  std::string cookie;
  // Holds the markers LerStatusNFCe looks for, with four filler characters after "SCAN=" and
  // "NORMAL=" for it to skip.
  std::string status =
      "AMBIENTE=2 - Homologação|MODOATUAL=Normal|SCAN=1234Inativo|NORMAL=1234Em operação|[Estatística]";
  std::string configuracao = "ModoOperacao=Normal\r\nNumeroAutomatico=0";
  std::string vencimento;
  // While empty, a print request is given the address of the stub's own PDF.
  std::string enderecoPdf;
  // Access key to the answer line a consult gives for it.
  std::map<std::string, std::string> documentos;
  // Keyed by the end of a path, such as "/nfe/cancela". The text replaces the default answer of
  // requests that no earlier branch of the handler takes.
  std::map<std::string, std::string> respostas;
  std::map<std::string, std::string> xmls;
  std::map<std::string, std::string> xmlsCancelamento;
  std::map<std::string, std::string> lotes;  // batch number -> the TX2 text
  // While off, consults give defined texts only. Sent batches and keys are stored either way, so
  // turning it on later also covers what came before.
  bool autorizaLotes = false;
  std::vector<std::string> enviadas;    // the keys of every document an "*/envia" brought
  std::vector<std::string> canceladas;  // the keys an "*/cancela" named (the demo's server)
  std::vector<std::string> encerradas;  // the manifests an "*/mdfe/encerra" named (the demo's server)
  // End of a path to its planned failure and the delay in milliseconds, which only Atraso uses.
  std::map<std::string, std::pair<TFalhaStub, int>> falhas;
  std::vector<TPedidoStub> pedidos;
};

struct TDocumentServerStub::TThread {
  std::thread t;
};

namespace {

// A one-page PDF (with its cross-reference table) the print addresses serve.
std::string Pdf() {
  const std::vector<std::string> objetos = {"<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[3 0 R]/Count 1>>",
                                            "<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]/Contents 4 0 R>>",
                                            "<</Length 0>>\nstream\n\nendstream"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> posicoes;
  for (std::size_t i = 0; i < objetos.size(); ++i) {
    // The cross-reference table needs the byte offset of each object, so it is noted just before
    // the object is written.
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  // The table counts the free entry 0 as well: four objects give "0 5", and the trailer's Size is
  // also 5.
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t p : posicoes) {
    char linha[32];
    // An entry of the table must be exactly 20 bytes: ten digits, a blank, five digits, a blank,
    // "n", a blank and the line feed. Changing the blanks breaks the file.
    std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
    pdf += linha;
  }
  pdf += "trailer\n<</Size " + std::to_string(objetos.size() + 1) + "/Root 1 0 R>>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// Endings are compared on the path alone, as a query string would hide them. Without "?" find
// gives npos and the whole target is returned.
std::string Caminho(const std::string& alvo) { return alvo.substr(0, alvo.find('?')); }

// The keys of the NF-e, CT-e and MDF-e a TX2 text carries, in order.
std::vector<std::string> ChavesDoTexto(const std::string& texto) {
  // The result is grouped by marker, NF-e first, then CT-e, then MDF-e, whatever their order in
  // the text.
  std::vector<std::string> chaves;
  for (const std::string marca : {"ID_A03=NFe", "ID_3=CTe", "ID_3=MDFe"})
    for (auto pos = texto.find(marca); pos != std::string::npos; pos = texto.find(marca, pos + 1)) {
      // A key cut short by the end of the text has fewer than 44 characters and is left out.
      const std::string chave = texto.substr(pos + marca.size(), 44);
      if (chave.size() == 44 && std::isdigit(static_cast<unsigned char>(chave[0]))) chaves.push_back(chave);
    }
  return chaves;
}

// The demo server's answer for an authorised document: the fields a consult's "Campos" list asks,
// in its order, joined by "|".
std::string LinhaAutorizada(const std::string& alvo, const std::string& chave, bool cancelada = false,
                            bool encerrada = false) {
  const auto inicio = alvo.find("Campos=");
  if (inicio == std::string::npos) return "";
  // Seven is the length of "Campos=". The list ends at the next "&" or, without one, at the end of
  // the target: "Campos=chave,cstat&Filtro=x" gives "chave,cstat".
  const std::string lista = alvo.substr(inicio + 7, alvo.find('&', inicio) - inicio - 7);
  // The key holds the series in 3 digits from position 22 and the number in 9 from position 25.
  // Converting drops the zeros on the left, "000000123" becoming "123"; a piece that does not
  // begin with a number would throw, so the key must have digits there.
  const std::string numero = std::to_string(std::stoll(chave.substr(25, 9)));
  const std::string serie = std::to_string(std::stoi(chave.substr(22, 3)));
  char agora[32];
  const std::time_t t = std::time(nullptr);
  std::strftime(agora, sizeof agora, "%d/%m/%Y %H:%M:%S", std::localtime(&t));
  std::string linha;
  std::size_t de = 0;
  for (bool primeiro = true; de <= lista.size(); primeiro = false) {
    const auto ate = std::min(lista.find(',', de), lista.size());
    const std::string campo = lista.substr(de, ate - de);
    // A name not known below leaves this empty but still takes its place, so the values stay
    // aligned with the names asked: "chave,abc,serie" gives the key, nothing and the series.
    std::string valor;
    if (campo == "nprotenvio" || campo == "nprotocolo")
      valor = "1" + chave.substr(25, 9);
    else if (campo == "chave" || campo == "idintegracao")
      valor = chave;
    else if (campo == "cstat")
      valor = encerrada ? "132" : "100";
    else if (campo == "xmotivo" || campo == "motivo")
      valor = encerrada ? "Encerramento de MDF-e homologado" : "Autorizado o uso";
    else if (campo == "situacao")
      valor = cancelada ? "CANCELADA" : encerrada ? "ENCERRADA" : "AUTORIZADA";
    else if (campo == "dtencerramento" && encerrada)
      valor = agora;
    else if (campo == "nprotenc" && encerrada)
      valor = "3" + chave.substr(25, 9);
    else if (campo == "dtCancelamento" && cancelada)
      valor = agora;
    else if (campo == "nprotcanc" && cancelada)
      valor = "2" + chave.substr(25, 9);
    else if (campo == "envemail")
      valor = "N";
    else if (campo == "dtAutorizacao")
      valor = agora;
    else if (campo == "nnf" || campo == "nct" || campo == "nmdf" || campo == "numero" || campo == "nrps")
      valor = numero;
    else if (campo == "serie")
      valor = serie;
    linha += (primeiro ? "" : "|") + valor;
    de = ate + 1;
  }
  return linha;
}

}  // namespace

TDocumentServerStub::TDocumentServerStub()
    : estado_(std::make_unique<TEstado>()), servidor_(std::make_unique<httplib::Server>()) {
  // Both routes hold a copy of this function, which uses the stub through `this`; the server
  // thread must therefore end before the stub's members do.
  auto trata = [this](const httplib::Request& req, const std::string& corpo, httplib::Response& res) {
    TPedidoStub p;
    p.Metodo = req.method;
    p.Alvo = req.target;
    p.Corpo = corpo;
    p.Cookie = req.get_header_value("Cookie");
    p.TipoConteudo = req.get_header_value("Content-Type");
    if (req.method == "POST") {
      httplib::Params campos;
      // Decodes the form so that "arquivo" and "ChaveNota" can be looked up by name, while Corpo
      // keeps the body as it came. The function belongs to the library's internal namespace, so a
      // library update may change it.
      httplib::detail::parse_query_text(corpo, campos);
      for (const auto& [k, v] : campos) p.Campos.emplace(k, v);
    }
    TFalhaStub falha = TFalhaStub::Nenhuma;
    int atraso = 0;
    std::string resposta;
    {
      // Held while the answer is put together and released before it is sent, so a planned delay
      // does not block the other requests or the Define methods.
      std::lock_guard<std::mutex> lock(estado_->trava);
      // Recorded before the cookie check, so refused requests show up in Pedidos() too.
      estado_->pedidos.push_back(p);
      const std::string caminho = Caminho(req.target);
      // The loop goes on after a match, so the last fitting ending in map order decides: with
      // "/envia" and "/nfe/envia" both defined, an NF-e send takes the second. An empty ending
      // fits every path and sorts first, which makes it a default.
      for (const auto& [fim, f] : estado_->falhas)
        if (caminho.size() >= fim.size() && caminho.compare(caminho.size() - fim.size(), fim.size(), fim) == 0) {
          falha = f.first;
          atraso = f.second;
        }
      // The PDF addresses it hands out are fetched without the cookie.
      if (caminho == "/pdf/documento.pdf") {
        // Returning here also keeps the planned failures away from the PDF.
        res.set_content(Pdf(), "application/pdf");
        return;
      }
      if (!estado_->cookie.empty() && p.Cookie != estado_->cookie) {
        // The refusal is an ordinary answer whose text begins with EXCEPTION, not an HTTP error
        // status, and it comes before any planned failure.
        res.set_content("EXCEPTION|EspdAPIWebAuthenticationException|Usuário ou senha inválidos", "text/plain");
        return;
      }
      const std::string alvo = req.target;
      // The first test that fits gives the answer, so the order counts: the batch and XML consults
      // must stay ahead of the general "/consulta" test, which would take them too.
      if (alvo.find("/status") != std::string::npos)
        resposta = estado_->status;
      else if (alvo.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
        resposta = estado_->vencimento;
      else if (alvo.find("modo?getconfig") != std::string::npos || alvo.find("modo?GetConfig=1") != std::string::npos)
        resposta = estado_->configuracao;
      else if (alvo.find("/imprime") != std::string::npos)
        resposta =
            (alvo.find("url=1") != std::string::npos || alvo.find("Url=1") != std::string::npos)
                ? (estado_->enderecoPdf.empty() ? "http://127.0.0.1:" + std::to_string(porta_) + "/pdf/documento.pdf"
                                                : estado_->enderecoPdf)
                : "";
      else if (alvo.find("/consulta") != std::string::npos && alvo.find("Filtro=lote=") != std::string::npos) {
        // A batch consult answers the defined lines of the keys its batch carried (NF-e or CT-e).
        const std::string numero = alvo.substr(alvo.find("Filtro=lote=") + 12);
        const auto lote = estado_->lotes.find(numero);
        if (lote != estado_->lotes.end()) {
          // Lines come in key order, not in the order of the batch, because the map is sorted.
          for (const auto& [chave, linha] : estado_->documentos)
            if (lote->second.find("ID_A03=NFe" + chave) != std::string::npos ||
                lote->second.find("ID_3=CTe" + chave) != std::string::npos)
              resposta += (resposta.empty() ? "" : "\r\n") + linha;
          // A CT-e of the batch: authorised, in the consult's fields, when no line is defined.
          for (std::size_t pos = lote->second.find("ID_3=CTe"); estado_->autorizaLotes && pos != std::string::npos;
               pos = lote->second.find("ID_3=CTe", pos + 1)) {
            const std::string chave = lote->second.substr(pos + 8, 44);
            // A defined line wins over the made-up one. LinhaAutorizada gives an empty text when
            // the target has no "Campos=" list.
            if (chave.size() == 44 && !estado_->documentos.count(chave))
              resposta += (resposta.empty() ? "" : "\r\n") + LinhaAutorizada(alvo, chave);
          }
          // Each document of the batch: its key and number; authorised when no line is defined.
          for (std::size_t pos = lote->second.find("ID_A03=NFe"); estado_->autorizaLotes && pos != std::string::npos;
               pos = lote->second.find("ID_A03=NFe", pos + 1)) {
            const std::string chave = lote->second.substr(pos + 10, 44);
            if (estado_->documentos.count(chave)) continue;
            // Searched from this note's own position; a search from the start of the text would
            // give every note the number of the first.
            const auto n = lote->second.find("nNF_B08=", pos);
            const std::string numero =
                n == std::string::npos ? "" : lote->second.substr(n + 8, lote->second.find_first_of("\r\n", n) - n - 8);
            // A fixed line in the field order LerRetornoConsultaNFCe reads, whatever "Campos"
            // asks: after "N" come three empty fields, the number, series 1 and an empty
            // cancellation protocol.
            resposta += std::string(resposta.empty() ? "" : "\r\n") + "1" + chave.substr(25, 9) + "|" + chave +
                        "|100|Autorizado o uso da NF-e|AUTORIZADA|N||||" + numero + "|1||";
          }
        }
      } else if (alvo.find("/consulta") != std::string::npos &&
                 (alvo.find("Campos=xmlcanc") != std::string::npos ||
                  alvo.find("Campos=xmlctecancelamento") != std::string::npos)) {
        // A cancellation XML consult by key (the CT-e's field has its own name) answers the
        // defined text of that key.
        const auto pos = alvo.find("chave=");
        // The 44 characters after "chave=" are the key; a target without it, or a key with no text
        // defined, gets an empty answer.
        const auto x = pos == std::string::npos ? estado_->xmlsCancelamento.end()
                                                : estado_->xmlsCancelamento.find(alvo.substr(pos + 6, 44));
        resposta = x == estado_->xmlsCancelamento.end() ? "" : x->second;
      } else if (alvo.find("/consulta") != std::string::npos && alvo.find("Campos=xml&") != std::string::npos) {
        // An XML consult by key (the MDF-e's) answers the defined XML of that key.
        const auto pos = alvo.find("chave=");
        // The "&" in this branch's test keeps longer field names such as "Campos=xmlcanc" out.
        const auto x = pos == std::string::npos ? estado_->xmls.end() : estado_->xmls.find(alvo.substr(pos + 6, 44));
        resposta = x == estado_->xmls.end() ? "" : x->second;
      } else if (alvo.find("/consulta") != std::string::npos) {
        // A key counts wherever it stands in the target, so a consult that names several keys gets
        // one line for each that is defined.
        for (const auto& [chave, linha] : estado_->documentos)
          if (alvo.find(chave) != std::string::npos) resposta += (resposta.empty() ? "" : "\r\n") + linha;
        // The demo's server: a point-of-sale coupon ("ID_A03=NFCE" or "ID_A03=NFE" and its key) a
        // batch brought is authorised when no line is defined for its key.
        for (const auto& [numero, texto] : estado_->lotes) {
          // Defined lines win, and the first coupon that fits ends the search because the answer
          // is then no longer empty.
          if (!resposta.empty() || !estado_->autorizaLotes) break;
          for (const std::string marca : {"ID_A03=NFCE", "ID_A03=NFE"}) {
            // Only the first place of each marker in a batch is looked at. The search minds letter
            // case, so a note marked "ID_A03=NFe" is not taken here and falls to the block below.
            const auto pos = texto.find(marca);
            const std::string chave = pos == std::string::npos ? "" : texto.substr(pos + marca.size(), 44);
            if (chave.size() == 44 && std::isdigit(static_cast<unsigned char>(chave[0])) &&
                alvo.find(chave) != std::string::npos)
              resposta = "1" + chave.substr(25, 9) + "|" + chave + "|100|Autorizado o uso da NF-e|AUTORIZADA|N||||" +
                         chave.substr(25, 9) + "|1||";
          }
        }
        // The demo's server: any other document it was sent, or that a consult names by its key
        // (the demo's own authorised notes and manifests), is authorised, cancelled or closed.
        const auto consta = [](const std::vector<std::string>& chaves, const std::string& chave) {
          return std::find(chaves.begin(), chaves.end(), chave) != chaves.end();
        };
        std::string chave;
        // A key that was sent comes before one merely named in the filter; if several sent keys
        // stand in the target, the last one sent is used.
        for (const std::string& enviada : estado_->enviadas)
          if (alvo.find(enviada) != std::string::npos) chave = enviada;
        if (const auto filtro = alvo.find("Filtro=chave="); chave.empty() && filtro != std::string::npos) {
          const std::string nomeada = alvo.substr(filtro + 13, 44);
          // Only 44 digits are accepted, since LinhaAutorizada turns parts of the key into
          // numbers.
          if (nomeada.size() == 44 && nomeada.find_first_not_of("0123456789") == std::string::npos) chave = nomeada;
        }
        if (resposta.empty() && estado_->autorizaLotes && !chave.empty())
          resposta =
              LinhaAutorizada(alvo, chave, consta(estado_->canceladas, chave), consta(estado_->encerradas, chave));
        // An NFS-e the server does not hold: its query answers so, as the server does.
        if (resposta.empty() && caminho.size() >= 14 && caminho.compare(caminho.size() - 14, 14, "/nfse/consulta") == 0)
          resposta = "Nenhum registro encontrado";
      } else if (caminho.size() >= 14 && caminho.compare(caminho.size() - 14, 14, "/nfe/xml/grupo") == 0) {
        // The XML server's document by its key ("chave="): nothing when it does not hold it.
        const auto pos = alvo.find("chave=");
        const auto x = pos == std::string::npos ? estado_->xmls.end() : estado_->xmls.find(alvo.substr(pos + 6, 44));
        resposta = x == estado_->xmls.end() ? "" : x->second;
      } else if (caminho.size() >= 4 && caminho.compare(caminho.size() - 4, 4, "/xml") == 0) {
        // "ChaveNota=" or, in the grouped form, "chavenota=".
        auto pos = alvo.find("ChaveNota=");
        if (pos == std::string::npos) pos = alvo.find("chavenota=");
        // Both spellings are ten characters long, so one offset serves either.
        const auto x = pos == std::string::npos ? estado_->xmls.end() : estado_->xmls.find(alvo.substr(pos + 10, 44));
        resposta = x == estado_->xmls.end() ? "" : x->second;
      } else if (alvo.find("/modo?Modo=") != std::string::npos) {
        // The new mode is only echoed; the status and configuration texts stay as they were until
        // they are defined again.
        resposta = "0|Modo alterado para " + alvo.substr(alvo.find("Modo=") + 5);
      } else {
        const bool inutiliza = caminho.size() >= 10 && caminho.compare(caminho.size() - 10, 10, "/inutiliza") == 0;
        resposta = inutiliza ? "152260000990001|102|Inutilizacao de numero homologado" : "0|OK";
        // As with the failures, the last fitting ending in map order wins over the default.
        for (const auto& [fim, texto] : estado_->respostas)
          if (caminho.size() >= fim.size() && caminho.compare(caminho.size() - fim.size(), fim.size(), fim) == 0)
            resposta = texto;
      }
      // The demo's server cancels what it is asked to: its consult answers the key cancelled,
      // and an NF-e's, a CT-e's or a manifest's cancellation is confirmed with the event's
      // protocol and text.
      if (estado_->autorizaLotes && caminho.size() >= 8 && caminho.compare(caminho.size() - 8, 8, "/cancela") == 0)
        if (const auto chave = p.Campos.find("ChaveNota"); chave != p.Campos.end()) {
          // Noted even when the answer itself is a defined one, so later consults report the key
          // as cancelled.
          estado_->canceladas.push_back(chave->second);
          static const std::pair<const char*, const char*> confirmados[] = {
              {"/nfe/cancela", "Cancelamento de NF-e homologado"},
              {"/cte/cancela", "Cancelamento de CT-e homologado"},
              {"/mdfe/cancela", "Cancelamento de MDF-e homologado"}};
          for (const auto& [fim, texto] : confirmados) {
            // The built-in confirmation gives way only to an answer defined for exactly this
            // ending. One defined for the shorter "/cancela" is overwritten for NF-e, CT-e and
            // MDF-e keys of 44 characters, but holds for the other kinds.
            const std::string f(fim);
            if (caminho.size() >= f.size() && caminho.compare(caminho.size() - f.size(), f.size(), f) == 0 &&
                !estado_->respostas.count(f) && chave->second.size() == 44)
              resposta = "2" + chave->second.substr(25, 9) + "|135|" + texto;
          }
        }
      // And closes the manifests it is asked to.
      if (estado_->autorizaLotes && caminho.size() >= 13 &&
          caminho.compare(caminho.size() - 13, 13, "/mdfe/encerra") == 0)
        if (const auto chave = p.Campos.find("ChaveNota"); chave != p.Campos.end()) {
          // From here on consults answer this manifest with ENCERRADA, code 132, and the closing
          // date and protocol if they ask for them.
          estado_->encerradas.push_back(chave->second);
          if (!estado_->respostas.count("/mdfe/encerra") && chave->second.size() == 44)
            resposta = "3" + chave->second.substr(25, 9) + "|132|Encerramento de MDF-e homologado";
        }
      if (caminho.size() >= 6 && caminho.compare(caminho.size() - 6, 6, "/envia") == 0) {
        const auto arquivo = p.Campos.find("arquivo");
        if (arquivo != p.Campos.end()) {
          // Keys are kept for every send with an "arquivo" field, even with AutorizaLotes off, as
          // the consult is what checks the switch.
          const std::vector<std::string> chaves = ChavesDoTexto(arquivo->second);
          estado_->enviadas.insert(estado_->enviadas.end(), chaves.begin(), chaves.end());
          // The demo's server receives a manifest batch with one line per manifest and its key.
          if (estado_->autorizaLotes && caminho.size() >= 11 &&
              caminho.compare(caminho.size() - 11, 11, "/mdfe/envia") == 0 &&
              !estado_->respostas.count("/mdfe/envia")) {
            // Replaces the "0|OK" default: two manifests give two lines such as "0|<key>|Lote
            // recebido", and a text without manifest keys gives an empty answer.
            resposta.clear();
            for (const std::string& chave : chaves)
              resposta += (resposta.empty() ? "" : "\r\n") + ("0|" + chave + "|Lote recebido");
          }
          // The batch number: "NumLote=" of an NF-e batch, the header's "idLote=" of a CT-e one.
          for (const std::string marca : {"NumLote=", "idLote="}) {
            // The first marker found names the batch and ends the loop; a text with neither is not
            // stored, so no batch consult can find it.
            const auto inicio = arquivo->second.find(marca);
            if (inicio == std::string::npos) continue;
            const auto fim = arquivo->second.find_first_of("\r\n", inicio);
            // Without a line break after the number, the rest of the text is taken as the number.
            // Sending a number again replaces the earlier text.
            estado_->lotes[arquivo->second.substr(inicio + marca.size(), fim - inicio - marca.size())] =
                arquivo->second;
            break;
          }
        }
      }
    }
    // The failure comes after the request took effect: a send answered with Excecao has still
    // stored its batch, so a later consult can find documents whose sending seemed to fail.
    switch (falha) {
      case TFalhaStub::Excecao:
        res.set_content("EXCEPTION|EspdManException|Falha programada no servidor", "text/plain");
        return;
      case TFalhaStub::Http500:
        res.status = 500;
        res.set_content("erro", "text/plain");
        return;
      case TFalhaStub::ConexaoFechada:
        // A provider that returns false makes the library give up the transfer, so the client sees
        // a broken connection instead of an error status.
        res.set_content_provider("text/plain", [](size_t, httplib::DataSink&) { return false; });
        return;
      // Only this request waits; afterwards its normal answer is sent.
      case TFalhaStub::Atraso: std::this_thread::sleep_for(std::chrono::milliseconds(atraso)); break;
      case TFalhaStub::CertificadoVencido:
        // Replaces the whole answer, whichever branch built it, and is sent with the usual status.
        resposta = "Erro: Certificado vencido em 31/01/2026 23:59:59 - renove o certificado";
        break;
      case TFalhaStub::Nenhuma: break;
    }
    res.set_content(resposta, "text/plain; charset=utf-8");
  };
  // The pattern fits every path, so unknown addresses also reach the handler and get its default
  // answer.
  servidor_->Get(".*", [trata](const httplib::Request& req, httplib::Response& res) { trata(req, req.body, res); });
  // Posts are read through a content reader: a batch of fifty notes is larger than the
  // library's limit for form bodies read whole.
  servidor_->Post(".*",
                  [trata](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& leitor) {
                    std::string corpo;
                    // The library hands over the body in pieces; returning true asks for the next
                    // one, and the handler runs once the body is complete.
                    leitor([&](const char* dados, size_t tamanho) {
                      corpo.append(dados, tamanho);
                      return true;
                    });
                    trata(req, corpo, res);
                  });
}

TDocumentServerStub::~TDocumentServerStub() {
  // Stopping makes the listening call return, without which the join would wait forever. If Start
  // was never called or failed to bind, there is no thread to join.
  servidor_->stop();
  if (thread_ && thread_->t.joinable()) thread_->t.join();
}

// A positive port is used as given and throws when it cannot be bound; zero or less takes any free
// port. Binding happens before the thread starts, so `porta_` is set by the time the handler reads
// it.
void TDocumentServerStub::Start(int porta) {
  if (porta > 0) {
    if (!servidor_->bind_to_port("127.0.0.1", porta)) throw std::runtime_error("edoc stub: port in use");
    porta_ = porta;
  } else {
    porta_ = servidor_->bind_to_any_port("127.0.0.1");
  }
  if (porta_ <= 0) throw std::runtime_error("edoc stub: no free port on 127.0.0.1");
  thread_ = std::make_unique<TThread>();
  // The listening call blocks until the server stops, so it needs its own thread. The wait below
  // lets Start return only once the server is running, so a request sent right after it is not
  // refused.
  thread_->t = std::thread([this] { servidor_->listen_after_bind(); });
  while (!servidor_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TDocumentServerStub::EsperaCookie(std::string cookie) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->cookie = std::move(cookie);
}
void TDocumentServerStub::DefineStatus(std::string texto) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->status = std::move(texto);
}
void TDocumentServerStub::DefineConfiguracao(std::string texto) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->configuracao = std::move(texto);
}
void TDocumentServerStub::DefineVencimentoCertificado(std::string texto) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->vencimento = std::move(texto);
}
void TDocumentServerStub::DefineEnderecoPdf(std::string endereco) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->enderecoPdf = std::move(endereco);
}
void TDocumentServerStub::DefineDocumento(const std::string& chave, std::string linha) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->documentos[chave] = std::move(linha);
}
// Stays in force for every later request with that ending until LimpaFalhas or a new definition
// for the same ending.
void TDocumentServerStub::DefineFalha(const std::string& caminho, TFalhaStub falha, int atrasoMs) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->falhas[caminho] = {falha, atrasoMs};
}
void TDocumentServerStub::LimpaFalhas() {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->falhas.clear();
}
// Has no effect on status, configuration, consult, print, XML or mode requests, which earlier
// branches of the handler answer.
void TDocumentServerStub::DefineResposta(const std::string& caminho, std::string texto) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->respostas[caminho] = std::move(texto);
}
// Serves the XML consult, the grouped XML address and the "/xml" address alike.
void TDocumentServerStub::DefineXml(const std::string& chave, std::string texto) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->xmls[chave] = std::move(texto);
}

void TDocumentServerStub::DefineXmlCancelamento(const std::string& chave, std::string texto) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->xmlsCancelamento[chave] = std::move(texto);
}
void TDocumentServerStub::AutorizaLotes(bool autoriza) {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->autorizaLotes = autoriza;
}
std::map<std::string, std::string> TDocumentServerStub::Lotes() const {
  // The copy is made under the lock, so the caller can go through it while requests keep arriving.
  std::lock_guard<std::mutex> lock(estado_->trava);
  return estado_->lotes;
}
std::vector<TPedidoStub> TDocumentServerStub::Pedidos() const {
  std::lock_guard<std::mutex> lock(estado_->trava);
  return estado_->pedidos;
}
void TDocumentServerStub::LimpaPedidos() {
  std::lock_guard<std::mutex> lock(estado_->trava);
  estado_->pedidos.clear();
}

std::string SqlPortasDemo(int porta) {
  return "DO $$ DECLARE c record; BEGIN FOR c IN SELECT table_schema, table_name, column_name FROM "
         "information_schema.columns WHERE table_schema LIKE 'norva%' AND column_name ~ '(^|_)porta$' AND data_type "
         "IN ('numeric', 'integer', 'bigint', 'smallint') LOOP EXECUTE format('UPDATE %I.%I SET %I = " +
         std::to_string(porta) +
         " WHERE %I IN (8080, 8091)', c.table_schema, c.table_name, c.column_name, c.column_name); END LOOP; END $$";
}
