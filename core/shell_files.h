#pragma once
// Handing a file to the desktop: opened in the user's application for its type, or printed
// on the default printer.
#include <filesystem>
#include <string>

// When the file exists, opens it with the desktop's "open" and answers True; False, without
// action, when it does not exist.
bool AbreArquivo(const std::string& Arquivo);

// When the file exists, sends it to the default printer and answers True; False, without
// action, when it does not exist.
bool ImprimeArquivo(const std::string& Arquivo);

// The last component of a stored file name (after "/" or "\\"); empty for a name that has none
// or that is "." or "..", which is never written.
std::string NomeArquivoAnexo(const std::string& NomeArquivo);

// The user's own folder under the temporary folder (created private); raises when it is a link,
// another user's or open to others.
std::filesystem::path PastaTemporariaPrivada();

// Writes the content to the user's private temporary folder under the stored name's last component
// (replacing a file of that name) and hands it to the desktop's "open". The written path.
std::string AbreAnexoTemporario(const std::string& NomeArquivo, const std::string& Conteudo);

// The attachments of a goods-receipt note and of its payable titles (parameter
// :SEQUENCIAL_NOTA_ENTRADA): TIPO ("N" the note's own, "T" a title's), ORIGEM, DESCRICAO,
// NOME_ARQUIVO, ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA and ID_ANEXO (the key in its
// own table). Programa is the statement's program tag.
std::string SqlAnexosNotaEntrada(const std::string& Programa);
