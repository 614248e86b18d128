// edoc_stub: the document-server stand-in the demo talks to, on 127.0.0.1 and the port given
// (default 8091), until it is stopped. Every NF-e sent to it is authorised.
#include "edoc/testing/document_server_stub.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <string_view>
#include <thread>

namespace {

constexpr const char* kUso =
    "uso: edoc_stub [PORTA]\n"
    "  Servidor de documentos substituto em 127.0.0.1, na PORTA dada (8091 se omitida),\n"
    "  até ser encerrado. Toda NF-e enviada é autorizada.\n";

}  // namespace

int main(int argc, char** argv) {
  int porta = 8091;
  if (argc > 2) {
    std::cerr << kUso;
    return 2;
  }
  if (argc == 2) {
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
