#pragma once
// The transfer of shipped boxes between sales orders (F_ExportacaoProdutosExpedidos,
// "Exportação de Produtos Expedidos"): the labelled boxes read into the items of an origin
// order move to the matching items of a destination order, in the local database or in the
// master one behind the link MASTER; the items' shipped quantities follow, and each box away
// from its order is recorded in NORVA_VEN.CONTROLE_ETIQUETA so that moving it back cancels
// the record. The cancellation dialog is its one caller: it creates the form per transfer or
// undo and releases it.
#include "framework/C_Single_Form.h"
#include "framework/NumEdit.h"

#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"

#include <string>
#include <vector>

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
public:
  TQuery Q_Pedido_Normal{"Q_Pedido_Normal"};
  TQuery Q_Pedido_DBLink{"Q_Pedido_DBLink"};
  TQuery Q_Origem{"Q_Origem"};
  TDataSource DS_Origem{"DS_Origem", &Q_Origem};
  TQuery Q_Destino{"Q_Destino"};
  TDataSource DS_Destino{"DS_Destino", &Q_Destino};
  TQuery Q_Item_Pedido_DestinoLocal{"Q_Item_Pedido_DestinoLocal"};
  TQuery Q_Item_Pedido_DestinoRemoto{"Q_Item_Pedido_DestinoRemoto"};
  TQuery Q_Item_Pedido_Destino{"Q_Item_Pedido_Destino"};
  TQuery Q_Verifica_Composto{"Q_Verifica_Composto"};
  TQuery Q_Verifica_Composto_DBLink{"Q_Verifica_Composto_DBLink"};
  TQuery Q_Verifica_Similar{"Q_Verifica_Similar"};
  TQuery Q_Verifica_Similar_DBLink{"Q_Verifica_Similar_DBLink"};
  TQuery Q_Controle{"Q_Controle"};
  TQuery Query2{"Query2"};
  TQuery Query3{"Query3"};

  TGroupBox* GroupBoxOrigem;  // " Origem "
  TLabel* LabelPedOrigem;
  TNumEdit* nedtPedOrigem;
  TSpeedButton* btnPsqPedOrigem;
  TLabel* lblPedidoOrigem;
  TLabel* LabelItemOrigem;
  TNumEdit* Edt_ItemOrigem;
  TSpeedButton* b_item_origem;
  TLabel* lb_ItemOrigem;
  TDBGrid* cxGridOrigem;
  TPanel* PanelMeio;
  TButton* btnOrigemDestino;
  TButton* btnOrigemDestinoTodos;
  TButton* btnDestinoOrigem;
  TButton* btnDestinoOrigemTodos;
  TGroupBox* GroupBoxDestino;  // " Destino "
  TLabel* LabelPedDestino;
  TNumEdit* nedtPedDestino;
  TSpeedButton* btnPsqPedDestino;
  TLabel* lblPedidoDestino;
  TLabel* LabelItemDestino;
  TNumEdit* Edt_ItemDestino;
  TSpeedButton* b_item_destino;
  TLabel* Lb_ItemDestino;
  TDBGrid* cxGridDestino;

  double pedidoOrigemAntigo = 0;
  double pedidoDestinoAntigo = 0;
  double nSeqItemPedidoDestino = 0;
  double nSeqItemPedidoOrigem = 0;
  double nTodos = 0;
  std::string link_PedidoOrigem;
  std::string link_PedidoDestino;
  bool vSimilarComposicao = true;
  bool vDesfazerTransferenciaPedido = false;
  bool executandoDevolucao = false;
  bool executandoCancelamentoNFe = false;
  bool vFinalizadaTransferencia = false;

  explicit TF_ExportacaoProdutosExpedidos(TComponent* AOwner);
  ~TF_ExportacaoProdutosExpedidos() override;

  void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
  bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);
  void nedtPedOrigemExit(TObject* Sender);
  void nedtPedDestinoExit(TObject* Sender);
  void Edt_ItemOrigemExit(TObject* Sender);
  void Edt_ItemDestinoExit(TObject* Sender);
  void btnPsqPedOrigemClick(TObject* Sender);
  void btnPsqPedDestinoClick(TObject* Sender);
  void b_item_origemClick(TObject* Sender);
  void b_item_destinoClick(TObject* Sender);
  void EdicaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void btnOrigemDestinoClick(TObject* Sender);
  void btnOrigemDestinoTodosClick(TObject* Sender);
  void btnDestinoOrigemClick(TObject* Sender);
  void btnDestinoOrigemTodosClick(TObject* Sender);
  void Q_OrigemAfterOpen(TDataSet& DataSet);
  void Q_DestinoAfterOpen(TDataSet& DataSet);
  void Q_OrigemAfterScroll(TDataSet& DataSet);
  void Q_DestinoAfterScroll(TDataSet& DataSet);

private:
  void AtualizaBotoesTransferencia();
  void TransferirCaixas(TDBGrid* Origem, TDBGrid* Destino, double PedidoOrigem, double PedidoDestino,
                        double ItemDestino, const std::string& LinkOrigem, const std::string& LinkDestino, bool Todos);
  bool DesfazerControleEtiqueta(const std::string& NumeroCaixa, double PedidoOrigem, double PedidoDestino);
  // The order edits' and item edits' shared steps (origin or destination side).
  void SaiPedido(bool origem);
  void SaiItem(bool origem);
  // The origin order has composite ("C") or similar ("S") products, or neither ("").
  std::string ComposicaoOuSimilar(double pedido, const std::string& link);
  void CarregaLista(TQuery& lista, const std::string& link, double pedido, double codigoProduto);
  // ">", ">>", "<", "<<": the question, then the move.
  void Transfere(bool paraDestino, bool todos);
};

// The module-wide instance the cancellation dialog creates and the form's own code works through.
extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;
