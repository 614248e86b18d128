#pragma once
// The justification of a cancellation in the document manager (F_eDocCancelamento,
// "Cancelamento"). For outgoing notes of a load whose orders were shipped with the bar-code
// reader it also asks the motive: "Desistência da Venda" (a closed physical reception may be
// required) or "Novo Faturamento" (the shipped boxes move to a destination order through the
// box transfer form). It works on the manager's selection Q_NFeSelecionada, leaves the
// per-note choices in its rows and hands the rest over through the manager's
// dadosCancelamento.
#include "framework/C_Single_Form5.h"

#include "platform/db/data_source.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

#include <set>
#include <string>
#include <utility>

class TF_eDoc;
class TQuery;

class TF_eDocCancelamento : public TF_Single_Form5 {
public:
  TDataSource dtsDocumentosComLeitor{"dtsDocumentosComLeitor", nullptr};

  TSpeedButton* SpeedButton3;  // "&Sair"
  TPanel* pnlJustificativa;
  TLabel* lblJustificativa;
  TMemo* MemoJustificativaCancelamento;
  TPanel* pnlMotivoCancelamento;
  TLabel* lblMotivo;
  TRadioButton* rdbDesistenciaVenda;
  TRadioButton* rdbNovoFaturamento;
  TPanel* pnlRecepcaoFisica;
  TLabel* lblRecepcaoFisica;
  TEdit* edtRecepcaoFisica;
  TSpeedButton* spBtnPesquisaRecepFisica;
  TPanel* pnlPedidoDestino;
  TLabel* lblPedidoDestino;
  TEdit* edtPedidoDestino;
  TSpeedButton* spBtnPesquisaPedidoDestino;
  TButton* btnTranferenciaExpedicao;
  TPanel* pnlDocumentosItensLeitor;
  TGroupBox* grpBoxVariasNotasSelecionadas;
  TDBGrid* cxGrid2Level1NotasFat;
  TPanel* pnlRealizouTransferencia;
  TCheckBox* ckbRealizaTransferencia;

  std::string vMotivoCancelamento;
  int vRecepcaoFisica = 0;
  int vPedidoDestino = 0;
  int vQtdNfeSelecComLeitor = 0;
  bool vExistePedidoItensLeitor = false;
  bool vConfirma = false;
  double oldPedido = 0;
  double newPedido = 0;
  bool vExigeRecepcaoFisicaDesistencia = false;
  bool vNotaFaturamento = false;
  bool vRecepcaoAutomatica = false;
  bool vVariosDocumentosComLeitor = false;
  int imprime = 0;

  explicit TF_eDocCancelamento(TComponent* AOwner);
  ~TF_eDocCancelamento() override;

  void validaReimpressao(const std::string& tipo);
  void validaJustificativa(const std::string& justificativa);
  void ValidarRecepcaoFisica();
  void ValidaPedidoDestino();
  bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);
  void SpeedButton3Click(TObject* Sender);
  void B_SairClick(TObject* Sender) override;
  void rdbDesistenciaVendaClick(TObject* Sender);
  void rdbNovoFaturamentoClick(TObject* Sender);
  void edtRecepcaoFisicaExit(TObject* Sender);
  void edtPedidoDestinoExit(TObject* Sender);
  void edtRecepcaoFisicaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtPedidoDestinoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void spBtnPesquisaRecepFisicaClick(TObject* Sender);
  void spBtnPesquisaPedidoDestinoClick(TObject* Sender);
  void btnTranferenciaExpedicaoClick(TObject* Sender);
  void cxGrid2Level1NotasFatRecepcaoFisicaButtonClick(TColumn* Column, int AButtonIndex);
  void cxGrid2Level1NotasFatPedidoDestinoButtonClick(TColumn* Column, int AButtonIndex);
  void cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoButtonClick(TColumn* Column, int AButtonIndex);
  void cxGrid2Level1NotasFatInitEdit(TColumn* Column);
  void cxGrid2Level1NotasFatEditKeyDown(TColumn* Column, Word& Key, TShiftState Shift);
  void dtsDocumentosComLeitorDataChange(TDataSource& Sender, TField* Field);

private:
  TF_eDoc& Gerenciador() const;
  TQuery& Documentos() const;
  void VerificaItensLeitor();
  void ContaDocumentosComLeitor();
  void ConfiguraPaineis();
  void AjustaControlesMotivo();
  void AjustaControlesTransferencia();
  void ColetaDados();
  bool DesfazTransferencias();
  bool DesfazTransferenciaPedido(double destino, double origem);
  bool TransferenciaConcluida();
  std::string SQLPesquisaRecepcao();
  std::string SQLPesquisaPedidoDestino();
  // The destination's state on its load (TOTAL, EXPEDIDO, EXPEDIDO_PEDIDO, EXPEDIDO_PEDIDO_ATUAL).
  std::unique_ptr<TQuery> SituacaoPedido(double pedido);
  // The transfer form for one transfer (shown) or one undo; released afterwards.
  bool Transfere(double origem, double destino);
  bool Desfaz(double origem, double destino);
  void AjustaAltura();

  // The transfers this dialog made and has not undone (origin, destination): an undo
  // reverses exactly those.
  std::set<std::pair<double, double>> transferidos_;
  double destinoAntesDaEdicao_ = 0;  // the row's destination when its cell edit began
  bool mudandoMotivo_ = false;
};

// The manager's cancellation: the dialog owned by the manager, its memo cleared, shown
// modally and released (registry entry "TF_eDocCancelamento").
void MostraCancelamentoEDoc(TF_eDoc& gerenciador, int imprime = 0);
