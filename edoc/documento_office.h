#pragma once
// Word-processor models outside the dialogs: which office program there is, the copies of a
// model filled row by row, their conversion to PDF, and a printer's queue on CUPS.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// "OPENOFFICE" when the office program (RECV_OFFICE_PROGRAM, default soffice) is found, else
// "NENHUM".
std::string VerificaSoftware();
// The office program to start: the setting, or soffice.
std::string ProgramaOffice();

// The copies of `modelo`, one per row (field, value pairs), each with its tags filled: copy n
// of N (from 0) is the model's path followed by n and its extension, the last one keeps the
// model's name. Without rows, the model itself, unchanged. EOfficeError as MergeDocument.
std::vector<std::filesystem::path> MesclaCopias(
    const std::filesystem::path& modelo, const std::vector<std::vector<std::pair<std::string, std::string>>>& linhas);

// Writes a model's bytes to its file in the temporary folder; office::EOfficeError when it
// cannot.
void GravaArquivoModelo(const std::filesystem::path& arquivo, const std::string& bytes);

// The PDF of a copy, written by the office program beside it; os::EOSError when it writes none.
std::filesystem::path ConvertePdf(const std::filesystem::path& copia);

// The printer's jobs waiting in the CUPS queue (lpstat -o); 0 when it cannot be asked.
int TrabalhosNaFila(const std::string& impressora);
// Waits, processing the application's messages every half second, while the printer has jobs,
// at most RECV_PRINT_QUEUE_WAIT_S seconds (default 120). Whether the queue emptied.
bool AguardaFilaImpressao(const std::string& impressora);
