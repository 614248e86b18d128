// edoc_stub: the document-server stand-in the demo talks to, on 127.0.0.1 and the port given
// (default 8091), until it is stopped. Every NF-e sent to it is authorised; the XML server
// answers with the documents of the folder given after the port.
#include "edoc/testing/document_server_stub.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <thread>

namespace {

constexpr const char* kUso =
    "uso: edoc_stub [PORTA [PASTA_XML]]\n"
    "  Servidor de documentos substituto em 127.0.0.1, na PORTA dada (8091 se omitida),\n"
    "  até ser encerrado. Toda NF-e enviada é autorizada. Com PASTA_XML, o servidor de XML\n"
    "  responde por cada arquivo <chave>.xml da pasta (chave de 44 dígitos).\n";

// The XML server's documents: every "<44-digit key>.xml" of the folder, by its key.
int CarregaXmls(TDocumentServerStub& stub, const std::filesystem::path& pasta) {
  int lidos = 0;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    const std::string chave = entrada.path().stem().string();
    if (!entrada.is_regular_file() || entrada.path().extension() != ".xml" || chave.size() != 44 ||
        chave.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::ifstream arquivo(entrada.path(), std::ios::binary);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    stub.DefineXml(chave, texto.str());
    ++lidos;
  }
  return lidos;
}

}  // namespace

int main(int argc, char** argv) {
  int porta = 8091;
  if (argc > 3) {
    std::cerr << kUso;
    return 2;
  }
  if (argc >= 2) {
    const std::string_view arg = argv[1];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUso;
      return 0;
    }
    // Anything but a port number is a mistake: a stub on a random port would go unnoticed.
    const auto [fim, erro] = std::from_chars(arg.data(), arg.data() + arg.size(), porta);
    if (erro != std::errc() || fim != arg.data() + arg.size() || porta <= 0 || porta > 65535) {
      std::cerr << "edoc_stub: porta inválida: " << arg << "\n" << kUso;
      return 2;
    }
  }
  TDocumentServerStub stub;
  if (argc == 3) {
    std::error_code erro;
    if (!std::filesystem::is_directory(argv[2], erro)) {
      std::cerr << "edoc_stub: pasta de XML inexistente: " << argv[2] << "\n" << kUso;
      return 2;
    }
    std::cout << "edoc_stub: " << CarregaXmls(stub, argv[2]) << " XML de " << argv[2] << std::endl;
  }
  stub.DefineVencimentoCertificado("15/12/2027 23:59:59");
  stub.AutorizaLotes(true);
  try {
    stub.Start(porta);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::cout << "edoc_stub em 127.0.0.1:" << stub.Porta() << std::endl;
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
