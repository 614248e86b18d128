#pragma once
// The text printer the customer note layouts print through: a job of character-grid pages
// (char_grid.h) that goes to the installed printer, or to the preview, when it is closed.
//
//   Impressora.TamanhoQteLinhas = 66; Impressora.TamanhoQteColunas = 80;
//   Impressora.TamanhoQteLPP = Seis; Impressora.FonteTamanhoPadrao = S12cpp;
//   Impressora.Abrir();
//   Impressora.Imp(3, 10, "FORNECEDOR");
//   Impressora.ImpF(1, 60, "000123", {expandido});
//   Impressora.Novapagina(); ...
//   if (Impressora.Tag == 0) { Impressora.Setup(); Impressora.Tag = 1; }
//   Impressora.Fechar();
#include "platform/report/char_grid.h"

#include <optional>
#include <string>
#include <string_view>

struct TOpcoesPreview {
  bool Preview = false;  // Fechar shows the pages instead of printing them
};

class TRDprint {
public:
  std::string Name;
  long Tag = 0;

  // Page geometry: takes effect for the job opened next.
  TSize FonteTamanhoPadrao = S10cpp;
  int TamanhoQteColunas = 80;
  int TamanhoQteLinhas = 66;
  TLinha TamanhoQteLPP = Seis;
  // Kept for the layouts that set it; every job goes through the installed printer.
  bool UsaGerenciadorImpr = true;
  TOpcoesPreview OpcoesPreview;
  std::string Titulo;  // the print job's name

  // Opens a job on page 1, dropping a job still open (one a layout left unclosed).
  void Abrir();
  // Text at (line, column) of the current page; nothing when the column lies beyond
  // TamanhoQteColunas, or line or column is below 1. Lines are not checked against the
  // page's. EReportError without an open job.
  void Imp(int linha, int coluna, std::string_view texto);
  void ImpF(int linha, int coluna, std::string_view texto, TFonte fonte);
  // Ends the current page.
  void Novapagina();
  // The printer set-up dialog (printer or PDF file, copies, preview). Cancelled, it discards
  // the open job, so the next Fechar prints nothing; confirmed, its choice holds for this
  // component.
  bool Setup();
  // Ends the job: its pages go to the PDF file chosen in the set-up dialog, else to the
  // preview when OpcoesPreview.Preview, else to the printer. Blank pages at the end are not
  // sent, nor a job with nothing printed.
  void Fechar();

  bool JobOpen() const { return job_.has_value(); }

private:
  std::optional<TCharGridDocument> job_;
  std::string printerName_;
  std::string fileName_;
  bool fileChosen_ = false;  // the file came from the set-up dialog
  int copies_ = 1;
};
