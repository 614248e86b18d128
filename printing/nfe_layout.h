#pragma once
// The NF-e text file's record layout: the pipe-separated import text of the tax authority's
// emitter program. A note block is a fixed sequence of records, each an identifier (or an
// identifier completed by a column, "N" + TAG_N), then its fields, each followed by "|", then
// a carriage return. The sequence is the table kRegistrosNFe (nfe_layout.cpp): per record
// its identifier, where its fields come from, when it is written and how often. The writer
// adds no formatting of its own: every value comes formatted from the kind's queries
// (nfe_fontes.h), except the NF-e number of the B record.
#include <functional>
#include <string>
#include <string_view>

// The line end of every record and of the frame line: a carriage return alone.
inline constexpr char FimLinhaNFe = '\r';

// One row of a query as the writer reads it: a column's text by name (any letter case),
// "" for NULL.
using TColunaNFe = std::function<std::string(std::string_view Coluna)>;

// What the writer needs of one note: its kind, its header row, its NF-e number, the
// observation text, and the rows of its items, referenced documents and instalments.
struct TNotaNFe {
  std::string Tipo{};        // "F", "A", "DE", "DS", "FE", "ES", "EC"
  TColunaNFe Nota{};         // the header query's row
  long long Numero = 0;      // the NF-e number chosen for the note
  std::string Observacao{};  // the tail of the Z record
  // Each walks its query's rows from the first, calling the row's reader once per row.
  std::function<void(const std::function<void(const TColunaNFe&)>&)> Itens{};
  std::function<void(const std::function<void(const TColunaNFe&)>&)> Referencias{};
  std::function<void(const std::function<void(const TColunaNFe&)>&)> Titulos{};
};

// The note's records, in the layout's order, each ending with FimLinhaNFe.
std::string EscreveNotaNFe(const TNotaNFe& Nota);

// The observation text once the referenced documents are read (kinds A, DE and DS): the heading
// of the kind and of the first row's TIPO, and for kinds A and DS each row's `observacao`, after
// the observation text; trimmed, at most 4344 characters.
std::string ObservacaoComReferencias(
    std::string_view Tipo, const std::string& Observacao,
    const std::function<void(const std::function<void(const TColunaNFe&)>&)>& Referencias);

// The frame line of a file of `Notas` notes: "NOTA FISCAL|" + Notas + "|" + line end.
std::string CabecalhoArquivoNFe(int Notas);
