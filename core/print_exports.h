#pragma once
// The module's customer print routines, found by export name. The module publishes each one
// as an export and lists it in the table that its start unit hands over here, so the note
// lists' print buttons find the routine that the setting imprime_nota_entrada names.
#include <span>
#include <string_view>

class TComponent;
class TRDprint;

// (Owner, Impressora, Nota): passes the three on to its layout; every exception, the
// silent abort included, reaches the caller.
using TRotinaImpressao = void (*)(TComponent* Owner, TRDprint* Impressora, double Nota);

struct TExportacaoImpressao {
  std::string_view Nome;
  TRotinaImpressao Rotina;
};

// The module's table; a module without print exports leaves it empty.
void DefineExportacoesImpressao(std::span<const TExportacaoImpressao> Tabela);

// The routine exported under exactly that name; nullptr when the module has none.
TRotinaImpressao BuscaExportacaoImpressao(std::string_view Nome);

// The same, raising ErroCarregandoDll("erro tratado") for an empty or unknown name.
TRotinaImpressao ExportacaoImpressao(std::string_view Nome);

// The print routines that take the calling print dialog instead (the certificate and transit
// guide forms): the same lookup by exact name over a second table, which the module leaves
// empty; the routine prints through the dialog's printer and reads its fields.
using TRotinaImpressaoDialogo = void (*)(TComponent* Dialogo);

struct TExportacaoImpressaoDialogo {
  std::string_view Nome;
  TRotinaImpressaoDialogo Rotina;
};

void DefineExportacoesImpressaoDialogo(std::span<const TExportacaoImpressaoDialogo> Tabela);
TRotinaImpressaoDialogo BuscaExportacaoImpressaoDialogo(std::string_view Nome);
// Raises ErroCarregandoDll("erro tratado") for an empty or unknown name.
TRotinaImpressaoDialogo ExportacaoImpressaoDialogo(std::string_view Nome);
