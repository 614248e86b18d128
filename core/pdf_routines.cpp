#include "core/pdf_routines.h"

#include <filesystem>
#include <vector>

#include "platform/base/string_list.h"
#include "platform/office/pdf_merge.h"
#include "platform/os/dynamic_library.h"
#include "platform/os/errors.h"
#include "platform/os/system_info.h"
#include "platform/ui/message_box.h"

std::string MesclaPDF(const TStringList& Arquivos, const std::string& NomeSaida) {
  const std::vector<std::filesystem::path> arquivos(Arquivos.begin(), Arquivos.end());
  const std::string saida = os::TempFolder() + NomeSaida;
  office::MergePdfFiles(arquivos, saida);
  return saida;
}

bool DllDisponivel(const std::string& Arquivo) { return os::LibraryAvailable(Arquivo); }

const char* BibliotecaMesclaPDF() { return RECV_PDF_MERGE_LIBRARY; }

void InstalaDllPDF(bool Avisa) { InstalaDllPDF(Avisa, BibliotecaMesclaPDF()); }

void InstalaDllPDF(bool Avisa, const std::string& Biblioteca) {
  try {
    os::TDynamicLibrary carregada(Biblioteca);
  } catch (const os::EOSError& erro) {
    MessageDlg("Atenção não foi possível registrar a DLL " + Biblioteca + "\n" + erro.Message(), mtError, {mbOK});
    return;
  }
  if (Avisa) MessageDlg("DLL " + Biblioteca + " registrada com sucesso!", mtInformation, {mbOK});
}
