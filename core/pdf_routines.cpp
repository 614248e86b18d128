/*
 * Merges PDF files into the user's private temporary folder and checks whether a shared library
 * loads. The merge goes to a temporary path first and takes the final name only on Commit, while
 * the library check reports through message boxes.
 */
#include "core/pdf_routines.h"

#include <filesystem>
#include <vector>

#include "core/shell_files.h"
#include "platform/base/string_list.h"
#include "platform/office/pdf_merge.h"
#include "platform/os/dynamic_library.h"
#include "platform/os/errors.h"
#include "platform/os/replacing_file.h"
#include "platform/os/system_info.h"
#include "platform/ui/message_box.h"

std::string MesclaPDF(const TStringList& Arquivos, const std::string& NomeSaida) {
  const std::vector<std::filesystem::path> arquivos(Arquivos.begin(), Arquivos.end());
  // The user's own folder, and a fresh file renamed over the name: a link planted there is
  // replaced, never written through.
  const std::filesystem::path saida = PastaTemporariaPrivada() / NomeSaida;
  // 0600 lets only the owner read and write the file.
  os::TReplacingFile arquivo(saida, 0600);
  office::MergePdfFiles(arquivos, arquivo.TempPath());
  // Runs only after the merge succeeded; an exception before it leaves the final name without the
  // new content.
  arquivo.Commit();
  return saida.string();
}

bool DllDisponivel(const std::string& Arquivo) { return os::LibraryAvailable(Arquivo); }

const char* BibliotecaMesclaPDF() { return RECV_PDF_MERGE_LIBRARY; }

void InstalaDllPDF(bool Avisa) { InstalaDllPDF(Avisa, BibliotecaMesclaPDF()); }

void InstalaDllPDF(bool Avisa, const std::string& Biblioteca) {
  try {
    // Constructing the object is the whole test: it raises EOSError when the loader refuses, and
    // the library is released at the end of the try block.
    os::TDynamicLibrary carregada(Biblioteca);
  } catch (const os::EOSError& erro) {
    MessageDlg("Atenção não foi possível registrar a DLL " + Biblioteca + "\n" + erro.Message(), mtError, {mbOK});
    return;
  }
  if (Avisa) MessageDlg("DLL " + Biblioteca + " registrada com sucesso!", mtInformation, {mbOK});
}
