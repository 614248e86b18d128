#pragma once
// " Nota Fiscal Eletrônica": turns notes into the import text file of the tax authority's NF-e
// emitter program (one file, "NOTA FISCAL|n|" and a block per note), keeps each note's copy
// of its text, and lists the notes that produced no text. The caller creates the form, shows
// it, calls gerarNFe and releases it; gerarNFe closes the form when it is done.
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report/subreport.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/progress_bar.h"
#include "printing/U_NFe_Msg.h"

#include <array>
#include <cstdint>
#include <string>

// 200 note keys, indexed from 1.
struct TNronf {
  std::array<std::int64_t, 200> Chaves{};
  std::int64_t& operator[](int Indice) { return Chaves.at(Indice - 1); }
  std::int64_t operator[](int Indice) const { return Chaves.at(Indice - 1); }
};

class TF_NFe : public TForm {
public:
  TQuery Q_NF{"Q_NF"};
  TQuery Q_NFItem{"Q_NFItem"};
  TQuery Q_NF_Referenciadas{"Q_NF_Referenciadas"};
  TQuery Q_infCpl{"Q_infCpl"};
  TQuery Q_Titulo{"Q_Titulo"};
  TQuery Q_TotalNFP{"Q_TotalNFP"};
  TQuery Q_NPR{"Q_NPR"};
  // The conference print: the NF-e rows of the notes registered in key 2, a page per note,
  // its instalments and items as sub-reports.
  TQuery Q_Relatorio{"Q_Relatorio"};
  TQuery Q_RelatorioItens{"Q_RelatorioItens"};
  TQuery Q_RelatorioFatura{"Q_RelatorioFatura"};
  TppReport Relatorio;
  TppImage* ppImage2;
  TppSubReport* ppSubReportFatura;
  TppSubReport* ppSubReportItens;
  TLabel* lblBuscandoNFs;
  TLabel* lblMontandoNFe;
  TLabel* lblGravandoNFe;
  TProgressBar* GaugeProgressao;

  explicit TF_NFe(TComponent* AOwner);

  // tpnf: "F", "A", "DE", "DS", "FE", "ES" or "EC"; nfini: the first number forced for kind F
  // in homologation, -1 for none; funcaoEmissor 1: an interactive run.
  void gerarNFe(const TNronf& nronf, int count, const std::string& tpnf, double nfini, int funcaoEmissor);

  void RelatorioBeforePrint();
  void ppGroupHeaderBand2BeforePrint();
  void ppDetailBand2BeforePrint();

private:
  void DeclaraRelatorio();
  // Steps 9 and 10 of a run: the conference print in the preview, then the question that
  // opens the emitter's web application.
  void ConferenciaETransmissao(const std::string& Ip, const std::string& Porta, int TipoEmissor, int ImprimeConferencia,
                               int funcaoEmissor);
};

// The unit's reference to the form gerarNFe closes: the caller sets it to the new instance.
inline TF_NFe* F_NFe = nullptr;

// The file's name without the characters a path would read: backslash, slash, colon,
// asterisk, question mark, double quote, less-than, greater-than and vertical bar.
std::string LimpaNomeArquivoNFe(const std::string& Texto);
