#include "edoc/documento_office.h"

#include "core/module_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/office/document_merge.h"
#include "platform/office/errors.h"
#include "platform/os/errors.h"
#include "platform/os/process.h"
#include "platform/ui/application.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// The program as PATH finds it (or as given, when it names a path).
bool Encontra(const std::string& programa) {
  if (programa.empty()) return false;
  if (programa.find('/') != std::string::npos) return ::access(programa.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::istringstream pastas(path ? path : "");
  std::string pasta;
  while (std::getline(pastas, pasta, ':'))
    if (!pasta.empty() && ::access((pasta + "/" + programa).c_str(), X_OK) == 0) return true;
  return false;
}

}  // namespace

std::string ProgramaOffice() {
  const std::string configurado = Trim(ConfiguracaoModulo(VariavelProgramaOffice));
  return configurado.empty() ? "soffice" : configurado;
}

std::string VerificaSoftware() { return Encontra(ProgramaOffice()) ? "OPENOFFICE" : "NENHUM"; }

std::vector<std::filesystem::path> MesclaCopias(
    const std::filesystem::path& modelo, const std::vector<std::vector<std::pair<std::string, std::string>>>& linhas) {
  if (linhas.empty()) return {modelo};
  // The filled copies are written beside the model first, the model itself (the last copy's
  // name) last, so each copy reads the untouched model.
  std::vector<std::filesystem::path> copias;
  const std::filesystem::path base = modelo.parent_path() / modelo.stem();
  for (std::size_t n = 0; n + 1 < linhas.size(); ++n) {
    copias.push_back(base.string() + std::to_string(n) + modelo.extension().string());
    office::MergeDocument(modelo, copias.back(), linhas[n]);
  }
  office::MergeDocument(modelo, modelo, linhas.back());
  copias.push_back(modelo);
  return copias;
}

void GravaArquivoModelo(const std::filesystem::path& arquivo, const std::string& bytes) {
  std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw office::EOfficeError("Não foi possível gravar " + arquivo.string());
}

std::filesystem::path ConvertePdf(const std::filesystem::path& copia) {
  const std::filesystem::path pdf = copia.parent_path() / (copia.stem().string() + ".pdf");
  std::error_code erro;
  std::filesystem::remove(pdf, erro);
  const int codigo = os::RunAndWait({ProgramaOffice(), "--headless", "--convert-to", "pdf", "--outdir",
                                     copia.parent_path().string(), copia.string()});
  if (codigo != 0 || !std::filesystem::exists(pdf))
    throw os::EOSError("O programa de escritório não converteu " + copia.filename().string() + " em PDF");
  return pdf;
}

int TrabalhosNaFila(const std::string& impressora) {
  std::string saida;
  try {
    if (os::RunAndRead({"lpstat", "-o", impressora}, saida) != 0) return 0;
  } catch (const Exception&) {
    return 0;
  }
  int trabalhos = 0;
  std::istringstream linhas(saida);
  std::string linha;
  while (std::getline(linhas, linha))
    if (!Trim(linha).empty()) ++trabalhos;
  return trabalhos;
}

bool AguardaFilaImpressao(const std::string& impressora) {
  const std::string configurado = Trim(ConfiguracaoModulo(VariavelEsperaFilaImpressao));
  char* fim = nullptr;
  long segundos = configurado.empty() ? 120 : std::strtol(configurado.c_str(), &fim, 10);
  if (!configurado.empty() && (*fim != '\0' || segundos < 0)) segundos = 120;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  for (;;) {
    if (TrabalhosNaFila(impressora) < 1) return true;
    if (std::chrono::steady_clock::now() >= limite) return false;
    Application->ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
}
