#pragma once
// The goods-receipt detail form of the unified screens (F_Nota_Entrada_Detalhe_Novo): one
// note of the list, edited through the list's own Q_Nota_Entrada, with its items, its
// payable titles and its divergences; closing and reopening the note, writing its
// divergences off. The list creates it once; the imports run its close step while it is
// hidden. What other subsystems read of it is published through core/nota_entrada_detalhe.h.
#include "framework/C_DetailGrid2.h"

#include "core/nota_entrada_detalhe.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_box.h"
#include "platform/ui/page_control.h"
#include "platform/ui/timer.h"
#include "receipt/consulta_chave_acesso.h"

#include <memory>
#include <string>

class TF_Consulta_Divergencia_Detalhe;

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
public:
  TDataSource DS_Nota_Entrada;  // the list's Q_Nota_Entrada, the form's MainTable
  TUpdateSQL Upd_Item_Entrada{"Upd_Item_Entrada"};
  TQuery Q_Item_Entrada{"Q_Item_Entrada"};
  TDataSource DS_Item_Entrada{"DS_Item_Entrada", &Q_Item_Entrada};
  TQuery Q_Grid_Tributacao{"Q_Grid_Tributacao"};  // the note's tax lines ("Imp&ostos")
  TDataSource ds_grid_tributacao{"ds_grid_tributacao", &Q_Grid_Tributacao};
  TQuery Q_Titulo_Pagar{"Q_Titulo_Pagar"};
  TDataSource DS_Titulo_Pagar{"DS_Titulo_Pagar", &Q_Titulo_Pagar};
  TQuery Q_Compra{"Q_Compra"};  // the divergences of the note ("Conferência")
  TDataSource DS_Compra{"DS_Compra", &Q_Compra};
  TQuery Q_BO{"Q_BO"};  // the note's occurrence reports of returns
  TDataSource DS_BO{"DS_BO", &Q_BO};
  TQuery Q_ItemPedidoBO{"Q_ItemPedidoBO"};
  TQuery Q_Ordem_Compra_Entregue{"Q_Ordem_Compra_Entregue"};
  TQuery Q_Total_Custo{"Q_Total_Custo"};
  TQuery Q_VerificaNotasReferenciadas{"Q_VerificaNotasReferenciadas"};
  TQuery Q_ParametrosFinanceiro{"Q_ParametrosFinanceiro"};
  TQuery Q_Parametros{"Q_Parametros"};  // the company's sales parameters (weight-loss limit)
  TQuery Q_DivergenciaRecepcaoFisica{"Q_DivergenciaRecepcaoFisica"};  // the note against the gate
  TDataSource DS_DivergenciaRecepcaoFisica{"DS_DivergenciaRecepcaoFisica", &Q_DivergenciaRecepcaoFisica};
  TQuery Q_NumeroNFe{"Q_NumeroNFe"};
  TQuery qryOrdCompAnimais{"qryOrdCompAnimais"};  // the note's livestock purchase orders

  TSpeedButton* b_conferir_nota;
  TSpeedButton* b_baixar;
  TMenuItem* N2;
  TMenuItem* FecharNota1;
  TMenuItem* BaixarDivergncias1;
  // Header
  TPanel* Panel1;
  TLabel* Label1;
  TDBEdit* DBEdit2;  // company
  TLabel* Label2;
  TDBEdit* DBEdit3;  // category
  TLabel* Label3;
  TDBEdit* DBEdit4;  // note number
  TLabel* Label4;
  TDBEdit* DBEdit5;  // series
  TLabel* LabelFornecedor;
  TDBEdit* DBEdit1;   // partner code
  TDBEdit* DBEdit11;  // partner document
  TDBEdit* DBEdit12;  // partner name
  TLabel* Label6;
  TDBEdit* DBEdit6;  // situation
  // The access key and its tax-authority situation
  TPanel* PnChaveAcesso;
  TLabel* LabelChave;
  TDBEdit* DBEdit_ChaveAcessoNFe;
  TPanel* PnConsultaChaveAcesso;
  TButton* SBConsultaSEFAZ;
  TButton* SBSinconizaSEFAZ;
  TLabel* LblResultadoSefaz;  // the status line, cleared by TimerSefaz
  TPageControl* PageControl1;
  TTabSheet* TabSheetDados;
  TTabSheet* TabSheetItens;
  TTabSheet* TabSheetImpostos;
  TTabSheet* TabSheetCusto;
  TTabSheet* TabSheetConferencia;
  // Dados
  TPanel* Panel24;
  TLabel* Label7;
  TDBEdit* DBEdit7;  // products
  TLabel* Label8;
  TDBEdit* DBEdit8;  // discount
  TLabel* Label9;
  TDBEdit* DBEdit9;  // accessory expenses
  TLabel* Label10;
  TDBEdit* DBEdit10;  // total
  TLabel* Label13;
  TDBEdit* DBEdit13;  // emission date
  TLabel* Label14;
  TDBEdit* DBEdit14;     // entry date
  TGroupBox* GroupBox6;  // "Boletim Ocorrência": categories that ask for a return's report
  TDBGrid* DBGridBO;
  TGroupBox* GRB_RegraFinanceira;
  TDBRadioGroup* cxDB_RegraFinanceira;  // R reimbursement, C compensation
  // Itens
  TPanel* PanelItens;
  TButton* b_add_item;
  TButton* b_modifica_item;
  TButton* b_exclui_item;
  TDBGrid* DBGridItens;
  // Impostos
  TPanel* PanelTributacao;
  TLabel* Label31;
  TComboBox* Edit1;  // the CFOPs of the note's tax lines
  TLabel* Label32;   // the chosen CFOP's name
  TButton* b_gera_tributacao;
  TDBGrid* DBGrid4;
  // Financeiro
  TPanel* PanelTitulos;
  TButton* b_add_titulo;
  TButton* b_modifica_titulo;
  TButton* b_exclui_titulo;
  TDBGrid* DBGridTitulos;
  // Conferência
  TDBGrid* grdDivergencias;
  TGroupBox* GroupBoxRecepcaoFisica;  // "Detalhes da Recepção Física"
  TDBGrid* cxGridDBRecepcaoFisica;
  TGroupBox* GroupBoxResolucao;
  TDBMemo* mmResolucaoDivergecia;
  TTimer* TimerSefaz;

  // Read by the item, payable and import forms (core/nota_entrada_detalhe.h).
  int solicita_boletim_ocorrencia = 0;
  int FsolicitarBoletimOcorrencia = 0;
  int Estoque = 0;
  int vInformarQtdeAuxMovEstoque = 0;
  int vRealizaApontamentoRetornoNotaRemessa = 0;
  std::string flag;
  std::string InsereDataVencimentoTitulo;
  bool InseriuCompensacao = false;
  double SequenceNotaEntradaImportacao = 0;
  // Form state of the opening and the closing step.
  int vObrigatorioTituloPagar = 0;
  int v_credito_icms_ativo_permanente = 0;
  bool auxT = false;
  double numero_antigo = 0;
  std::string vNFE_Produtor_Rural;  // "1": the category issues a rural producer's NF-e
  int contrato_despesa = 0;
  bool valida_ordem_compra_animais = true;
  std::string ErroChaveAcessoSefaz = "N";
  std::string v_ChaveAcessoNfe;
  std::string Tipo_Operacao = "N";  // N nothing, I closed, D reopened (the commit hook reads it)
  std::string EnviaWebHooks = "N";
  TConsultaChaveAcesso ChaveSefaz;  // the client side of the key check
  TF_Consulta_Divergencia_Detalhe* F_Consulta_Divergencia_Detalhe = nullptr;
  TForm* F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

  TF_Nota_Entrada_Detalhe_Novo(TComponent* AOwner, TQuery& Q_Nota_Entrada);
  ~TF_Nota_Entrada_Detalhe_Novo() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender);
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void PageControl1Change(TObject* Sender);
  // Taxes: the automatic lines generated again from the items, and the grid refreshed.
  void b_gera_tributacaoClick(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void TimerSefazTimer(TObject* Sender);
  bool consultaChaveAcessoAtiva();
  void AtualizaPainelChave();
  void DBEdit_ChaveAcessoNFeExit(TObject* Sender);
  void SBConsultaSEFAZClick(TObject* Sender);
  void SBSinconizaSEFAZClick(TObject* Sender);
  void ativaDesativaTela(bool status);
  void habilitaDesabilitaCampos();
  void HabilitaFornecedorOuCliente(int Devolucao);
  // True when the setting INICIO_NOVA_DEV_FINANCEIRA is filled and the entry date is on or
  // after it: returns then choose their financial rule.
  bool verificaNovaDevolucaoFinanceira();
  void validaRegraFinanceira();
  // Closing and reopening
  void b_conferir_notaClick(TObject* Sender);
  void Verifica_Divergencia();
  bool verificaInventario(const std::string& Acao);
  bool verificaApuracaoFechada(double SequencialNota);
  void b_baixarClick(TObject* Sender);
  void verificaWorkflow();
  // The commit hook: announces a close ("I") or reopen ("D") of a note with reclassified
  // composite items inside the save's transaction; a failure fails the save.
  void enviaReclassificacaoNota(int op);
  bool existemItensEntradaComposto(double SequencialNota);
  // Items
  void b_add_itemClick(TObject* Sender);
  void b_modifica_itemClick(TObject* Sender);
  void b_exclui_itemClick(TObject* Sender);
  void Q_Item_EntradaAfterInsert(TDataSet& DataSet);
  void Q_Item_EntradaBeforePost(TDataSet& DataSet);
  void Q_Item_EntradaAfterPost(TDataSet& DataSet);
  void Q_Item_EntradaBeforeDelete(TDataSet& DataSet);
  void Q_Item_EntradaAfterScroll(TDataSet& DataSet);
  void BeforePostItemEntrada();
  bool Verifica_RateioItem();
  std::string ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material);
  // Payables
  void b_add_tituloClick(TObject* Sender);
  void b_modifica_tituloClick(TObject* Sender);
  void b_exclui_tituloClick(TObject* Sender);
  void OfereceCompensacao();

  // The module's detail form while it lives (the list creates one).
  static TF_Nota_Entrada_Detalhe_Novo* InstanciaAtual();
  void AbreOrdensCompraAnimais();
  // The key of the list's current note.
  double ChaveNota() const;

private:
  class TPublicacao;
  std::unique_ptr<TPublicacao> publicacao_;

  void AbreItens();
  void Q_Item_EntradaAfterOpen(TDataSet& DataSet);
  void AbreTitulos();
  void AbreDivergencias();
  void AbreRecepcaoFisica();
  void atualizaGridsTributacao();
  void PreencheNaturezasTributacao();
  void SalvaEEdita();
  bool ChamaTituloPagar(const std::string& Tipo, const std::string& Titulo);
  void ExecutaBloco(const std::string& Bloco);
  void MarcaLotesDevolucao(bool Fim);
  // Runs one step of the key check and shows its outcome.
  void ExecutaChaveSefaz(void (TConsultaChaveAcesso::*Passo)());
};

struct TArgumentosChamada;
// The registry's entry "TF_Nota_Entrada_Detalhe_Novo": created by the list into
// F_Nota_Entrada_Detalhe_Novo (kind empty), then a new note ("NOVO"), the current one
// ("ALTERA", items tab first) or its deletion ("EXCLUI") through the list's Q_Nota_Entrada.
TForm* ChamaNotaEntradaDetalheNovo(const TArgumentosChamada& Argumentos);
