// edoc_stub: the document-server stand-in the demo talks to, on 127.0.0.1 and the port given
// (default 8091), until it is stopped. Every NF-e sent to it is authorised.
#include "edoc/testing/document_server_stub.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

int main(int argc, char** argv) {
  const int porta = argc > 1 ? std::atoi(argv[1]) : 8091;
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
