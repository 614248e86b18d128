#include "core/shell_files.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/exceptions.h"

#include "platform/os/shell.h"

namespace {

bool ArquivoExiste(const std::string& arquivo) {
  std::error_code erro;
  const auto estado = std::filesystem::status(arquivo, erro);
  return !erro && std::filesystem::exists(estado) && !std::filesystem::is_directory(estado);
}

}  // namespace

// The callers go on whatever the desktop makes of the file, so only a missing file answers
// False.
bool AbreArquivo(const std::string& Arquivo) {
  if (!ArquivoExiste(Arquivo)) return false;
  os::ShellOpen(Arquivo);
  return true;
}

bool ImprimeArquivo(const std::string& Arquivo) {
  if (!ArquivoExiste(Arquivo)) return false;
  os::ShellPrint(Arquivo);
  return true;
}

std::string NomeArquivoAnexo(const std::string& NomeArquivo) {
  const std::size_t barra = NomeArquivo.find_last_of("/\\");
  std::string nome = barra == std::string::npos ? NomeArquivo : NomeArquivo.substr(barra + 1);
  if (nome == "." || nome == "..") nome.clear();
  return nome;
}

// The shared temporary folder is writable by every user: a name there could already be a link
// another user left to redirect the copy. The user's own folder inside it is created private
// and used only while it is a real folder of this user that no one else may write.
std::filesystem::path PastaTemporariaPrivada() {
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("recvdesk-" + std::to_string(::getuid()));
  ::mkdir(pasta.c_str(), 0700);  // an existing one is checked below
  struct stat estado {};
  if (::lstat(pasta.c_str(), &estado) != 0 || !S_ISDIR(estado.st_mode) || estado.st_uid != ::getuid() ||
      (estado.st_mode & 077) != 0)
    throw Exception("A pasta temporária \"" + pasta.string() + "\" não é do usuário ou está aberta a outros.");
  return pasta;
}

// The stored name is outside input: only its last component is used, inside the user's private
// temporary folder.
std::string AbreAnexoTemporario(const std::string& NomeArquivo, const std::string& Conteudo) {
  const std::string nome = NomeArquivoAnexo(NomeArquivo);
  if (nome.empty()) throw Exception("Nome de arquivo inválido: \"" + NomeArquivo + "\"");
  const std::filesystem::path caminho = PastaTemporariaPrivada() / nome;
  {
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida.write(Conteudo.data(), static_cast<std::streamsize>(Conteudo.size()));
    if (!saida) throw Exception("Não foi possível gravar o arquivo \"" + caminho.string() + "\"");
  }
  os::ShellOpen(caminho);  // the desktop's own failure is not reported
  return caminho.string();
}

// The note's own attachments, then those of its titles: named by the note (when no due-date
// row lists titles for it and the title is not paid through a livestock settlement), listed
// among its due dates, or payment forms of a livestock settlement that includes the note.
std::string SqlAnexosNotaEntrada(const std::string& Programa) {
  return "SELECT /*PRG #" + Programa + R"SQL(*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,
       A.ID_NOTA_ENTRADA_ANEXOS, A.SEQUENCIAL_NOTA_ENTRADA, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO
  FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS A
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS
  FROM NORVA_FIN.TITULO_PAGAR_ANEXOS A
  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM NORVA_PEC.ACERTO_FORMA_PAGAMENTO AF
                    WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS
  FROM NORVA_MAT.VENCIMENTOS_NOTA VN
  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR
  JOIN NORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS
  FROM NORVA_PEC.ACERTO_NOTA_FISCAL AN
  JOIN NORVA_PEC.ACERTO_FORMA_PAGAMENTO AF ON AF.ID_ACERTO = AN.ID_ACERTO
  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = AF.SEQUENCIAL_TITULO_PAGAR
  JOIN NORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL";
}
