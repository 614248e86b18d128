#pragma once
// The NF-e issued in EPEC contingency still pending or rejected (F_eDocContingenciaEPEC): the
// clerk ticks the notes and hands them to the manager's resolve, which transmits them ("&Transmitir")
// or first generates their tax data again ("&Resolver"); the counters and a copy of the manager's
// log show the run.
#include "framework/C_DetailGrid5.h"

#include "edoc/log_progresso.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

#include <string>

class TF_eDoc;

class TF_eDocContingenciaEPEC : public TF_DetailGrid5 {
public:
  TQuery Q_Nota{"Q_Nota"};
  TDataSource DS_Nota{"DS_Nota", &Q_Nota};
  TSpeedButton* SpeedButton1;
  TSpeedButton* b_Resolver;
  TSpeedButton* b_localiza;
  TSpeedButton* SpeedButton2;
  TPanel* Panel1;
  TLabel* Label1;
  TLabel* lblTransmQTD;
  TLabel* Label2;
  TLabel* lblAutorizadosQTD;
  TLabel* Label3;
  TLabel* lblErrosQTD;
  TButton* b_SelecionarTodos;
  TButton* b_DesmarcarTodos;
  TButton* b_InverterSelecao;
  TButton* btnExportaRomaneioExcel;
  TDBGrid* cxGridNFe;
  TGroupBox* GroupBox1;  // "Progresso"
  TMemo* RichProgresso;
  TLogProgresso Progresso;

  bool vEnviandoSefaz = false;
  int qtdEnvio = 0;

  explicit TF_eDocContingenciaEPEC(TComponent* AOwner);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void b_ResolverClick(TObject* Sender);
  void b_localizaClick(TObject* Sender);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);
  void btnExportaRomaneioExcelClick(TObject* Sender);
  void Q_NotaAfterOpen(TDataSet& DataSet);
  void Q_NotaAfterScroll(TDataSet& DataSet);
  void Q_NotaFilterRecord(TDataSet& DataSet, bool& Accept);

  void AtualizaProgresso();
  void RegeraNotaFiscal(double id_nota_fiscal);
  void HabilitaBotoes(bool Habilitar);
  void EscreveProgresso(const std::string& texto, TColor cor);
  void MarcaNotas(int modo);
  void ProcessaNotas(bool regerar);

private:
  TF_eDoc& Gerenciador() const;
  void reabreLista();
  void mostraEnviados();
  void notaEntregue();
};

// The manager's "Visualizar e Transmitir Documentos EPEC não Autorizados": only in the normal
// issue mode; the dialog owned by the manager, shown modally and released.
void MostraContingenciaEPEC(TF_eDoc& gerenciador);
