#include "sister_receipt/eventos_nfe_resposta.h"

#include "platform/base/exceptions.h"

#include <cctype>
#include <charconv>

std::vector<std::string> CamposEventoNFe(std::string_view linha, std::string_view delimitador) {
  std::vector<std::string> campos;
  if (delimitador.empty()) return campos;
  const char separador = delimitador.front();
  std::size_t i = 0;
  while (i < linha.size()) {
    while (i < linha.size() && (linha[i] == '\r' || linha[i] == '\n')) ++i;
    std::string campo;
    char aspas = 0;
    for (; i < linha.size() && (aspas != 0 || linha[i] != separador); ++i) {
      if (aspas != 0) {
        if (linha[i] == aspas) aspas = 0;
      } else if (linha[i] == '\'' || linha[i] == '"') {
        aspas = linha[i];
      }
      campo += linha[i];
    }
    if (!campo.empty()) campos.push_back(std::move(campo));
    ++i;  // the delimiter
  }
  return campos;
}

namespace {

int Numero(std::string_view texto, std::size_t inicio, std::size_t tamanho) {
  if (texto.size() < inicio + tamanho) return -1;
  int valor = 0;
  for (std::size_t i = inicio; i < inicio + tamanho; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(texto[i]))) return -1;
    valor = valor * 10 + (texto[i] - '0');
  }
  return valor;
}

std::string ParteNome(std::string_view texto) {
  std::string parte(texto);
  for (char& c : parte)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '-' && c != '_') c = '_';
  return parte;
}

}  // namespace

TDateTime DataEventoNFe(std::string_view texto) {
  TDateTime data = 0;
  if (!TryEncodeDate(Numero(texto, 0, 4), Numero(texto, 5, 2), Numero(texto, 8, 2), data))
    throw Exception("Data de evento inválida: \"" + std::string(texto.substr(0, 40)) + "\"");
  return data;
}

std::string SemCDataEventoNFe(std::string texto) {
  for (const std::string_view marca : {std::string_view("<![CDATA["), std::string_view("]]>")})
    for (std::size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p))
      texto.erase(p, marca.size());
  return texto;
}

TEventoNFe LeEventoNFe(std::string_view linha, std::string_view delimitador) {
  const std::vector<std::string> campos = CamposEventoNFe(linha, delimitador);
  if (campos.size() < 7)
    throw Exception("Resposta do servidor inválida: o evento tem " + std::to_string(campos.size()) +
                    " campos, são esperados 7.");
  TEventoNFe evento;
  const std::string& numero = campos[0];
  const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), evento.Handle);
  if (erro != std::errc() || fim != numero.data() + numero.size())
    throw Exception("Resposta do servidor inválida: \"" + numero.substr(0, 40) + "\" não é um número de evento.");
  evento.Data = DataEventoNFe(campos[1]);
  evento.Tipo = campos[2];
  evento.Protocolo = campos[3];
  evento.Situacao = campos[4];
  evento.Motivo = campos[5];
  evento.Xml = SemCDataEventoNFe(campos[6]);
  return evento;
}

std::filesystem::path ArquivoEventoNFe(const std::filesystem::path& pasta, std::string_view chave,
                                       std::string_view tipo, std::string_view id) {
  return pasta / (ParteNome(chave) + "_" + ParteNome(tipo) + "_" + ParteNome(id) + ".xml");
}
