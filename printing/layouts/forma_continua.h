#pragma once
// The continuous (fan-fold) note forms: the note's company looked up (a failure warns and reads
// as none) and the plants' notes sent to their layouts, then, with the job's end guarded (the
// printer chosen on first use and the job closed also when an error stops the print), the
// header on every page, the items with their sum carried from page to page ("A TRANSPORTAR" /
// "DE TRANSPORTE"), the last item kept with the observations, the asterisk fillers of every
// page but the last, the last page's totals and the mark before the job ends. Each form's unit
// gives its positions as tables.
#include <span>
#include <string_view>

#include "platform/db/dataset.h"
#include "printing/layouts/layouts_comum.h"

struct TFormaContinua {
  std::string_view Tag;
  TGeometriaPagina Geometria;
  std::span<const TDespachoEmpresa> Plantas;  // empty: no dispatch
  int LinhaAntesDosItens;                     // the line counter after the page header
  int ItensPorPagina;
  int ColunaObservacao;
  std::span<const TCampoLayout> Cabecalho;      // every page
  std::span<const TCampoLayout> Item;           // lines relative to the item's line
  std::span<const TCampoLayout> Preenchimento;  // a page that continues
  std::span<const TCampoLayout> UltimaPagina;   // totals, carrier, volumes
  // What a form prints under its last page from the note row besides its table; none: null.
  void (*Rodape)(TRDprint& Impressora, const TDataSet& Nota) = nullptr;
};

// The job's end whatever happens once it is open: the printer set-up on first use, Fechar; when
// an error is on its way, the end's own failure is dropped so the first error reaches the caller.
struct TFimDoTrabalho {
  TRDprint& Impressora;
  ~TFimDoTrabalho() noexcept(false);
};

// The company of the note; a failing look-up shows "Nota Fiscal não encontrada para
// impressão." (".:: Advertência ::.", warning) and reads as 0, as does a note not found.
double EmpresaDaNotaOuAviso(std::string_view Tag, double Nota);

// For a company of the table, its routine with the same three arguments and then the silent
// abort; any other company returns.
void DespachaEmpresa(std::span<const TDespachoEmpresa> Tabela, double Empresa, TComponent* Owner, TRDprint* Impressora,
                     double Nota);

void ImprimeNotaFormaContinua(const TFormaContinua& Forma, TComponent* Owner, TRDprint& Impressora, double Nota);
