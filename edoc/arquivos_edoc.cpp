#include "edoc/arquivo_escolhido.h"

#include "platform/base/exceptions.h"
#include "platform/os/replacing_file.h"

void GravaArquivoEscolhido(const std::filesystem::path& arquivo, std::string_view conteudo) {
  try {
    os::TReplacingFile saida(arquivo);
    saida.Write(conteudo);
    saida.Commit();
  } catch (const std::exception&) {
    throw Exception("Não foi possível gravar o arquivo " + arquivo.string());
  }
}
