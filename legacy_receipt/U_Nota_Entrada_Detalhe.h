#pragma once
// The record form of one note of the older goods-receipt screens (F_Nota_Entrada_Detalhe).
// It has no header dataset of its own: its MainTable is the list's Q_Nota_Entrada, and its
// header controls are bound to the list's data source. Each area of the form (parties,
// category, closing, conference, return reports, items, taxes, payables ...) lives in a
// source file of its own (U_Nota_Entrada_Detalhe_<Area>.cpp) and declares its members
// here in a block of its own.
#include "framework/C_DetailGrid2.h"

#include "core/nota_entrada_antiga.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/report/report.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"
#include "platform/ui/timer.h"
#include "receipt/consulta_chave_acesso.h"

#include <memory>
#include <string>
#include <vector>

class TF_Nota_Entrada_Frete;
class TF_Nota_Entrada_Detalhe_Ordem;
class TF_Nota_Entrada_Detalhe_Item;
class TF_Nota_Entrada_Detalhe_Custo;
class TF_Nota_Entrada_Detalhe_Anexos;
class TF_Nota_entrada_Detalhe_Documento_Referenciados;
class ITituloPagarNota;

class TF_Nota_Entrada_Detalhe : public TF_DetailGrid2 {
public:
  // ---------------------------------------------------------------- frame
  // Read by the header rules of the list; the areas that own them fill them.
  TQuery Q_ContaContabil{"Q_ContaContabil"};
  TQuery qryOrdCompAnimais{"qryOrdCompAnimais"};
  TQuery Q_NumeroNFe{"Q_NumeroNFe"};
  // The note's items and payable titles, as far as the frame reads them; their areas add
  // the rest.
  TQuery Q_Item_Entrada{"Q_Item_Entrada"};
  TDataSource DS_Item_Entrada{"DS_Item_Entrada", &Q_Item_Entrada};
  TQuery Q_TituloPagar{"Q_TituloPagar"};
  // The company's sales parameters (series, species, numbering, weight-loss limit).
  TQuery Q_Parametros{"Q_Parametros"};
  // The default species and series of the note's document model.
  TQuery Q_EspecieSerie{"Q_EspecieSerie"};
  // Whether another note references this one.
  TQuery Q_NotaReferenciada{"Q_NotaReferenciada"};
  TSpeedButton* b_conferir_nota;
  TSpeedButton* b_baixar;
  TSpeedButton* b_reabrir;
  TSpeedButton* btnProtocolo;
  TMenuItem* N2;
  TMenuItem* FecharNota1;
  TMenuItem* BaixarDivergncias1;
  TMenuItem* ReabrirDivergncias1;
  TMenuItem* Protocolo1;
  TPanel* Panel1;
  TLabel* Label9;
  TDBEdit* DBEdit5;  // company
  TSpeedButton* b_empresa;
  TLabel* Label2;
  TDBEdit* DBEdit28;  // category
  TSpeedButton* b_categoria;
  TLabel* Label3;
  TDBEdit* DBEdit4;   // note number
  TLabel* Label29;    // "a", between document and complement number
  TDBEdit* DBEdit25;  // document
  TDBEdit* DBEdit30;  // complement number
  TLabel* Label6;
  TDBText* DBTextSituacao;
  TPageControl* PageControl1;
  TTabSheet* TabSheetDados;
  TTabSheet* TabSheetItens;
  TTabSheet* TabSheetImpostos;
  TTabSheet* TabSheetFrete;
  TTabSheet* TabSheetCusto;
  TTabSheet* TabSheetEquipamento;
  TTabSheet* TabInvoice;
  TTabSheet* tsDocumentosRelacionados;
  TTabSheet* tabAnexos;
  TTabSheet* TabSheetConferencia;
  TLabel* Label7;
  TDBDateEdit* DBDateEdit1;  // entry date
  TLabel* Label8;
  TDBDateEdit* DBDateEdit2;  // emission date
  TLabel* Label17;
  TDBEdit* DBEdit2;  // species
  TLabel* Label10;
  TDBEdit* DBEdit3;  // series
  TLabel* Label11;
  TDBEdit* DBEdtModeloDocumento;
  TLabel* Label12;
  TDBEdit* DBEdit_ChaveAcessoNFe;
  TLabel* Label19;
  TDBEdit* DBEdit31;  // currency index
  TSpeedButton* b_indice;
  TLabel* Label32;  // the CFOP combo's description
  TPanel* Panel24;  // header values
  TLabel* lblValorProdutos;
  TDBEdit* DBEdit7;  // products value
  TLabel* lblDescontos;
  TDBEdit* DBEdit8;  // discounts
  TLabel* lblDespesas;
  TDBEdit* DBEdit9;  // accessory expenses
  TLabel* lblServicos;
  TDBEdit* DBEdit29;  // services value
  TLabel* lblFrete;
  TDBEdit* DBEdit6;  // freight
  TLabel* lblSubstituicao;
  TDBEdit* DBEdit26;  // ICMS substitution
  TLabel* lblValorIPI;
  TDBEdit* DBEditValorIPI;
  TLabel* lblValorTotal;
  TDBEdit* DBEdit10;  // total
  TPanel* Panel13;
  TPageControl* PageControl2;
  TTabSheet* tbsTransporte;
  TTabSheet* tbsContabil;
  TTabSheet* tbsEnergia;
  TTimer* TimerSefaz;
  // The groups of the data tab that the category shows or hides; their areas fill them.
  TGroupBox* GroupBox1;  // purchase orders
  TSpeedButton* b_add_ordem;
  TSpeedButton* b_exclui_ordem;
  TGroupBox* gbOrdemAbastecimento;  // fuel-supply orders
  TSpeedButton* b_add_abastecimento;
  TSpeedButton* b_exclui_abastecimento;
  TPopupMenu* PopupAbastecimento;
  TMenuItem* MenuItem15;
  TGroupBox* groupOrdemCompraAnimais;  // livestock purchase orders
  TSpeedButton* b_add_ordem_animal;
  TSpeedButton* b_exclui_ordem_animal;
  TGroupBox* grbContratoDespesas;  // expense contract
  TDBEdit* DBEditContrato;
  TSpeedButton* b_contrato;
  TDBEdit* DBEditParcela;
  TSpeedButton* b_parcela;
  TDBDateEdit* DBDateVencimentoParcela;
  TGroupBox* gbCartaFrete;    // freight letter
  TPanel* panel_Solicitante;  // purchase-order requester
  TDBEdit* DBEditSolicitante;
  TPanel* PnlContaCorrente;  // agent's current account
  TPanel* Pnl_FechamentoComissaEntidade;
  TLabel* Lb_ComissaoEntidade;
  TPanel* PnRecepcao;  // reception number
  TPanel* Panel9;      // destination state of a freight note
  TLabel* Label63;
  TDBLookupComboBox* DBLookupComboBox1;
  TPanel* PnlQuantVol;              // volumes
  TGroupBox* GrCusto;               // financial distribution
  TGroupBox* GrTitulosCompensados;  // compensated receivables
  TGroupBox* GrIcmsIpi;
  TGroupBox* GrOutrosImpostos;
  TComboBox* Edit1;  // the note's CFOPs
  // Transport data (filled by the freight area).
  TPanel* PnlTransporte;
  TLabel* Label18;
  TDBEdit* DBEdit13;
  TDBEdit* DBEdit14;
  TDBEdit* DBEdit15;
  TLabel* Label16;
  TSpeedButton* b_transportadora;
  TDBEdit* DBEdit18;
  TLabel* Label20;
  TSpeedButton* b_modalidade;
  TDBText* DBText18;
  TDBText* DBText19;
  TDBEdit* DBEdit17;
  TLabel* lblPlaca;
  TDBEdit* DBEditPlaca;
  TDBEdit* DBEditUFPlaca;
  TPanel* PnlModalidadeFrete;
  TLabel* lblModalidadeFrete;
  TDBLookupComboBox* DBLookupModalidadeFrete;
  TPanel* PnlModalidadeTransporte;
  TLabel* lblModalidadeTransporte;
  TDBEdit* DBEditModalidadeTransporte;
  TQuery Q_ModalidadeFrete{"Q_ModalidadeFrete"};
  TDataSource DS_ModalidadeFrete{"DS_ModalidadeFrete", &Q_ModalidadeFrete};
  TQuery Q_UF{"Q_UF"};
  TDataSource DS_UF{"DS_UF", &Q_UF};
  // The items tab as far as the frame and the quick search use it.
  TPanel* PanelItens;  // items toolbar
  TSpeedButton* b_add_item;
  TSpeedButton* b_modifica_item;
  TSpeedButton* b_exclui_item;
  TSpeedButton* b_seleciona_tudo;
  TDBGrid* DBGrid1;  // items
  // Payables tab buttons (filled by the payables area).
  TPanel* PanelTitulos;
  TSpeedButton* b_add_vencimento;
  TSpeedButton* b_modifica_vencimento;
  TSpeedButton* b_exclui_vencimento;
  TDBGrid* DBGrid2;  // payable titles
  TPopupMenu* PopupMenu3;
  TMenuItem* Adiciona2;
  TMenuItem* Modifica2;
  TMenuItem* Exclui2;

  // Form state (read by the areas).
  double codigo_fornecedor_pesquisa_lupa = 0;
  bool V_Carrega_CPF_CNPJ = false;
  int v_credito_icms_ativo_permanente = 0;
  bool nao_gravou_detalhe = false;
  int v_larguracoluna = 193;
  int vObrigatorioTituloPagar = 0;
  int vRealizaApontamentoRetornoNotaRemessa = 0;
  std::string vCGCFornecedorold;
  std::string quebraPeso, utilizaQuantidadeCaixa, vNFE_Produtor_Rural, vNF_Frete;
  bool auxT = true;
  double v_codigo_cliente_old = 0, v_codigo_fornecedor_old = 0;
  int GERAR_ITEM_ENTRADA = 0;
  double numero_antigo = 0;
  int plano_contas_unificado = 0;
  int obriga_ordem_compra = 1;
  int contrato_despesa = 0;
  int solicita_boletim_ocorrencia = 0;
  bool valida_comissao = false, valida_comissao_compra = false, valida_fechamento_frete_compra = false;
  int utiliza_workflow = 0;
  bool valida_ordem_compra_animais = true;
  double new_despesas_acessorias = 0, old_despesas_acessorias = 0, new_total_produtos = 0, old_total_produtos = 0,
         new_descontos = 0, old_descontos = 0;
  double v_codigo_modelo_documento_old = 0, v_sequencial_categoria_entrada_old = 0;
  std::string ErroChaveAcessoSefaz = "N";
  std::string v_ChaveAcessoNfe;
  int sincronizacao = 0;  // the key panel's synchronisation flag
  std::string Usuario;
  std::string Log_Norva;  // the audit text of a number change
  std::string flag;
  // The dialogs of the areas, made without owner at creation when their subsystem is in the
  // module; released with the form.
  TForm* F_Nota_Entrada_Frete = nullptr;
  TForm* F_Nota_Entrada_Detalhe_Ordem = nullptr;
  TForm* F_Nota_Entrada_Detalhe_Item = nullptr;
  // The older item form (it edits Q_Item_Entrada).
  TF_Nota_Entrada_Detalhe_Item* FormItem() const;
  TForm* F_Nota_Entrada_Detalhe_Outra_Tributacao = nullptr;
  TForm* F_Consulta_Divergencia_Detalhe = nullptr;
  TForm* F_Nota_Entrada_Detalhe_Custo = nullptr;
  TForm* F_Nota_Entrada_Detalhe_Historico_Equipamento = nullptr;
  TForm* F_Nota_Entrada_Detalhe_Tributacao = nullptr;
  TForm* F_Nota_Entrada_Detalhe_Anexos = nullptr;

  TF_Nota_Entrada_Detalhe(TComponent* AOwner, TDataSource* DS_Nota_Entrada);
  ~TF_Nota_Entrada_Detalhe() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender);
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  // Locks (False) or unlocks (True) the areas by the note's situation.
  void ativaDesativaTela(bool status);
  void habilitaDesabilitaCampos();
  void exibePageControlInferior();
  void configuraModalidadeFrete();
  void PageControl1Change(TObject* Sender);
  void DBDateEdit1Enter(TObject* Sender);
  void DBDateEdit2Enter(TObject* Sender);
  void DBDateEdit1Exit(TObject* Sender);
  void DBDateEdit1PropertiesCloseUp(TObject* Sender);
  void DBEdit7Enter(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void DBEdit9Enter(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit10Enter(TObject* Sender);
  void Panel24Exit(TObject* Sender);
  void DBEdit1Enter(TObject* Sender);
  void DBEdit1Change(TObject* Sender);
  void MenuItem15Click(TObject* Sender);
  // What the list sets before a new note or a change: the company, its button and the dates.
  void PreparaNovo();
  void PreparaAltera();

  // ---------------------------------------------------------------- parties
  TLabel* Label1;    // "Fornecedor" or "Cliente"
  TDBEdit* DBEdit1;  // party code
  TLabel* Label5;
  TDBEdit* DBEdtCNPJPessoa;
  TDBText* DBText1;  // party name
  TSpeedButton* b_fornecedor;
  TEdit* edtCodTransparente;
  TEdit* edtCNPJTransparente;
  TPanel* panel_propriedade;
  TDBEdit* DBEdit32;
  TSpeedButton* b_propriedade;
  TDBText* DBTextPropriedade;
  TPanel* PnlControleTimbrado;
  TLabel* lblNFOrigem;
  TDBEdit* dbNFOrigem;
  TSpeedButton* b_NF_Origem;
  TLabel* lblSerieOrigem;
  TDBEdit* dbSerieOrigem;
  TWinControl* ctrl = nullptr;  // the party edit whose exit is running
  void DBEdit1Exit(TObject* Sender);
  void DBEdtCNPJPessoaExit(TObject* Sender);
  void buscaFornecedor();
  void buscaCliente();
  void escolheFornecedorCNPJ(const std::string& CNPJ, Variant& Codigo, Variant& UF, Variant& RazaoSocial);
  void exibePropriedadeRural(bool Exibe);
  void verificaPropriedadeRuralFornecedor();
  void verificaPropriedadeRuralCliente();
  void verificaPropriedadeRural();
  void b_fornecedorClick(TObject* Sender);
  void b_empresaClick(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit5KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtCodTransparenteEnter(TObject* Sender);
  void edtCNPJTransparenteEnter(TObject* Sender);
  void edtCodTransparenteExit(TObject* Sender);

  // ---------------------------------------------------------------- entry category
  TQuery Q_Categoria{"Q_Categoria"};
  bool v_atualiza_boletim = false;
  int NFE_transferenciaICMS = 0;
  int NFeEstorno = 0;
  int vInformarQtdeAuxMovEstoque = 0;
  int Estoque = 0;
  int utiliza_registroc100 = 0;
  int exige_ordem_abastecimento = 0;
  int credito_icms_ativo_permanente = 0;
  bool v_nf_importacao_cat108 = false;
  double solicitarBoletimOcorrencia() const { return FsolicitarBoletimOcorrencia; }
  void SetsolicitarBoletimOcorrencia(double Valor) { FsolicitarBoletimOcorrencia = Valor; }
  void DBEdit28Exit(TObject* Sender);
  void b_categoriaClick(TObject* Sender);
  void DBEdit28KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // ---------------------------------------------------------------- closing and reopening
  TQuery Q_ParametrosFinanceiro{"Q_ParametrosFinanceiro"};
  std::string Tipo_Operacao = "N";
  std::string EnviaWebHooks = "N";
  virtual void b_conferir_notaClick(TObject* Sender);
  void Verifica_Divergencia();
  bool verificaInventario(const std::string& Acao);
  bool verificaApuracaoFechada(double SequencialNota);
  bool existemItensEntradaComposto(double SequencialNota);

  // ---------------------------------------------------------------- write-off and workflow
  TPanel* Panel14;
  TDBText* DBTextDataBaixa;
  TDBText* DBTextUsuarioBaixa;
  TDBMemo* DBMemoJustificativa;
  TPanel* pnlWorkflow;
  TQuery qryWorkflow{"qryWorkflow"};
  TDataSource dsWorkflow{"dsWorkflow", &qryWorkflow};
  TDBText* DBTextWorkflowData;
  TDBText* DBTextWorkflowUsuario;
  TDBText* DBTextWorkflowSituacao;
  TDBMemo* DBMemoWorkflowJustificativa;
  void verificaAdvertenciaObrigatoria();
  void verificaAdvertencia();
  void verificaWorkflow();
  void b_reabrirClick(TObject* Sender);

  // ---------------------------------------------------------------- conference
  TQuery Q_Compra{"Q_Compra"};
  TDataSource DS_Compra{"DS_Compra", &Q_Compra};
  TQuery Q_DivergenciaRecepcaoFisica{"Q_DivergenciaRecepcaoFisica"};
  TDataSource DS_DivergenciaRecepcaoFisica{"DS_DivergenciaRecepcaoFisica", &Q_DivergenciaRecepcaoFisica};
  TQuery Q_DivergenciaRecepcaoFisicaDet{"Q_DivergenciaRecepcaoFisicaDet"};
  TDataSource DS_DivergenciaRecepcaoFisicaDet{"DS_DivergenciaRecepcaoFisicaDet", &Q_DivergenciaRecepcaoFisicaDet};
  TQuery Q_Divergencias{"Q_Divergencias"};
  TDBGrid* cxGrdConferencia;
  TGroupBox* grpRecepcaoFisica;
  TDBGrid* cxGridDBRecepcaoFisica;
  TDBGrid* cxGridDBRecepcaoFisicaDet;  // the detail level of the reception grid
  bool cxGridLevel2Visible = false;
  TGroupBox* grpResolucao;
  TDBMemo* mmResolucaoDivergecia;
  void Q_DivergenciasBeforeOpen(TDataSet& DataSet);
  void Q_DivergenciaRecepcaoFisicaAfterOpen(TDataSet& DataSet);
  void Q_DivergenciaRecepcaoFisicaDetAfterOpen(TDataSet& DataSet);
  void cxGrdConferenciaDBTableView1CustomDrawCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                                  TGridDrawState State);
  void RecepcaoFisicaDBDifPesoCustomDrawCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                             TGridDrawState State);
  void RecepcaoFisicaDBDifQtdeCustomDrawCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                             TGridDrawState State);
  bool existemItensCompostos();
  // Reopens the conference's datasets for the note.
  void AbreConferencia();

  // ---------------------------------------------------------------- return occurrence reports
  TGroupBox* GroupBox6;
  TQuery Q_BO{"Q_BO"};
  TDataSource DS_BO{"DS_BO", &Q_BO};
  TDBGrid* DBGrid10;
  TSpeedButton* SpeedButton8;
  TSpeedButton* SpeedButton9;
  TPopupMenu* PopupBO;
  TMenuItem* MenuItem9;
  TMenuItem* MenuItem11;
  TGroupBox* GRB_RegraFinanceira;
  TDBRadioGroup* cxDB_RegraFinanceira;
  void SpeedButton8Click(TObject* Sender);
  void SpeedButton9Click(TObject* Sender);
  void PreencherDados(double BO, bool Adiciona);
  void PesquisaBO(double BO);
  void AbreBO();

  // ---------------------------------------------------------------- item distribution and search
  TQuery Q_ItemNota{"Q_ItemNota"};
  TGroupBox* gbPesquisa;
  TComboBox* cbCampoPesq;
  TEdit* edtPesq;
  void verificaDivergenciaRateioItem();
  void ajustaDiferencaRateioNota(double Descontos, double DespesasAcessorias, double SequencialNota);
  void cbCampoPesqClick(TObject* Sender);
  void cbCampoPesqKeyPress(TObject* Sender, char32_t& Key);
  void edtPesqChange(TObject* Sender);

  // ---------------------------------------------------------------- freight and transport
  TUpdateSQL Upd_Frete_Nota{"Upd_Frete_Nota"};
  TQuery Q_Frete_Nota{"Q_Frete_Nota"};
  TDataSource DS_Frete_Nota{"DS_Frete_Nota", &Q_Frete_Nota};
  TQuery Q_ModalidadeTransporte{"Q_ModalidadeTransporte"};
  TPanel* PanelFrete;
  TSpeedButton* B_Adiciona_Nota;
  TSpeedButton* B_Exclui_Nota;
  TPopupMenu* PopupFrete;
  TMenuItem* MenuAdicionaFrete;
  TMenuItem* MenuExcluiFrete;
  TDBGrid* DBGrid6;
  TLabel* lblCidadeOrigem;
  TDBEdit* DBEdit19;  // city of origin
  TSpeedButton* btnCidadeOrigem;
  TDBEdit* DBEditCidOrig;
  TLabel* lblCidadeDestino;
  TDBEdit* DBEdit22;  // destination city
  TSpeedButton* btnCidadeDestino;
  TDBEdit* DBEditCidDest;
  TLabel* lblRecepcao;
  TDBEdit* DBEdit16;  // product reception
  TSpeedButton* SpeedButton7;
  TSpeedButton* SpeedButton5;  // the same lookup at the top of the form
  void B_Adiciona_NotaClick(TObject* Sender);
  void B_Exclui_NotaClick(TObject* Sender);
  void Q_Frete_NotaNewRecord(TDataSet& DataSet);
  void Q_Frete_NotaBeforePost(TDataSet& DataSet);
  void b_transportadoraClick(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void b_modalidadeClick(TObject* Sender);
  void DBEditModalidadeTransporteExit(TObject* Sender);
  void btnCidadeOrigemClick(TObject* Sender);
  void btnCidadeDestinoClick(TObject* Sender);
  void DBEdit19Exit(TObject* Sender);
  void DBEdit22Exit(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void DBEdit16Exit(TObject* Sender);
  void CampoTransporteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void AbreFrete();
  TF_Nota_Entrada_Frete* FreteDialogo();

  // ---------------------------------------------------------------- access key at SEFAZ
  TPanel* PnConsultaChaveAcesso;
  TSpeedButton* SBConsultaSEFAZ;
  TSpeedButton* SBSinconizaSEFAZ;
  TLabel* LblResultadoSefaz;  // the status line, cleared by TimerSefaz
  TPanel* PnIconesSefaz;
  TSpeedButton* SBResultadoSefazOk;
  TSpeedButton* SBResultadoSefazErro;
  TConsultaChaveAcesso ChaveSefaz;  // the client side of the key check
  bool consultaChaveAcessoAtiva();
  void ExibeChaveAcesso();
  // The key panel's refresh: shown for a note being entered whose company checks its keys.
  void AtualizaPainelChaveAcesso();
  void DBEdit_ChaveAcessoNFeExit(TObject* Sender);
  void SBConsultaSEFAZClick(TObject* Sender);
  void SBSinconizaSEFAZClick(TObject* Sender);
  void TimerSefazTimer(TObject* Sender);
  // SITUACAO of the NF-e the note refers to; "D" when it has none.
  std::string retornaSituacaoNfe(double sequencial_nota);

  // ---------------------------------------------------------------- header fields
  TSpeedButton* B_ModeloDocumento;
  TLabel* lblTimbrado;
  TDBEdit* DBETimbrado;
  TSpeedButton* b_solicitante;
  void DBEdtModeloDocumentoExit(TObject* Sender);
  void B_ModeloDocumentoClick(TObject* Sender);
  void configuraNotaEnergia();
  void DBEdit3Exit(TObject* Sender);
  void DBETimbradoExit(TObject* Sender);
  void DBEdit32Exit(TObject* Sender);
  void b_propriedadeClick(TObject* Sender);
  void DBEdit31Exit(TObject* Sender);
  void b_indiceClick(TObject* Sender);
  void DBEditSolicitanteExit(TObject* Sender);
  void b_solicitanteClick(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void CampoCabecalhoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  double arredondaDecimais(unsigned char casas, double valor);

  // ---------------------------------------------------------------- import data
  // The current item's import declaration (Q_Item_Entrada); the first gap is refused.
  void validaDadosImportacao();
  TUpdateSQL Upd_NotaEntradaInvoice{"Upd_NotaEntradaInvoice"};
  TQuery Q_NotaEntradaInvoice{"Q_NotaEntradaInvoice"};
  TDataSource DS_NotaEntradaInvoice{"DS_NotaEntradaInvoice", &Q_NotaEntradaInvoice};
  TQuery Q_Invoice{"Q_Invoice"};
  TPanel* PanelInvoice;
  TSpeedButton* SpeedButton4;
  TSpeedButton* SpeedButton6;
  TPopupMenu* PopupInvoice;
  TMenuItem* MenuItem12;
  TMenuItem* MenuItem14;
  TDBGrid* cxGrid1;
  Variant vValorTotalInvoice;  // the latest footer sum of the invoices' expenses
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void NUMERO_INVOICEButtonClick(TColumn* Column, int ButtonIndex);
  void cxGrid1GetFooterText(TColumn* Column, std::string& Text);
  void Q_NotaEntradaInvoiceNewRecord(TDataSet& DataSet);
  void Q_NotaEntradaInvoiceBeforePost(TDataSet& DataSet);
  void Q_NotaEntradaInvoiceAfterPost(TDataSet& DataSet);
  void AbreInvoices();

  // ---------------------------------------------------------------- items
  TUpdateSQL Upd_Item_Entrada{"Upd_Item_Entrada"};
  TQuery Q_VerificaLoteValidade{"Q_VerificaLoteValidade"};
  TQuery Q_Total_Custo{"Q_Total_Custo"};
  TPopupMenu* PopupItens;
  TMenuItem* Adiciona3;
  TMenuItem* Modifica3;
  TMenuItem* Exclui3;
  TMenuItem* Seleciona3;
  void b_add_itemClick(TObject* Sender);
  void b_modifica_itemClick(TObject* Sender);
  void b_exclui_itemClick(TObject* Sender);
  void Q_Item_EntradaAfterOpen(TDataSet& DataSet);
  void Q_Item_EntradaAfterInsert(TDataSet& DataSet);
  void Q_Item_EntradaAfterEdit(TDataSet& DataSet);
  void Q_Item_EntradaAfterPost(TDataSet& DataSet);
  void Q_Item_EntradaBeforeDelete(TDataSet& DataSet);
  void Q_Item_EntradaAfterDelete(TDataSet& DataSet);
  void Q_Item_EntradaAfterScroll(TDataSet& DataSet);
  // Deletes the note's rate-difference payable titles when the company generates them.
  void excluiTitulosPagarDifal(double CodigoEmpresa, double SequencialNota);

  // ---------------------------------------------------------------- tax lines
  TQuery Q_Grid_Tributacao{"Q_Grid_Tributacao"};
  TUpdateSQL UpdateSQL1{"UpdateSQL1"};
  TDataSource ds_grid_tributacao{"ds_grid_tributacao", &Q_Grid_Tributacao};
  TPanel* PanelTributacao;
  TDBGrid* DBGrid4;
  TSpeedButton* b_adiciona_tributacao;
  TSpeedButton* b_exclui_tributacao;
  TPopupMenu* PopupTributacao;
  TMenuItem* Adiciona4;
  TMenuItem* Exclui4;
  // The remark of a CFOP, tax and taxation kind for the company (a row without company
  // serves all); an empty text when none.
  Variant Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao, double Codigo_empresa);
  void atualizaGridsTributacao();
  void b_adiciona_tributacaoClick(TObject* Sender);
  void b_exclui_tributacaoClick(TObject* Sender);
  void Q_Grid_TributacaoAfterOpen(TDataSet& DataSet);
  void Q_Grid_TributacaoAfterInsert(TDataSet& DataSet);
  void Q_Grid_TributacaoBeforePost(TDataSet& DataSet);
  void ds_grid_tributacaoDataChange(TObject* Sender, TField* Field);
  void DBGrid4CellClick(TObject* Sender);
  void DBGrid4KeyPress(TObject* Sender, char32_t& Key);

  // ---------------------------------------------------------------- other and withheld taxes
  TQuery Q_Outra_Tributacao{"Q_Outra_Tributacao"};
  TUpdateSQL Upd_Outra_Tributacao{"Upd_Outra_Tributacao"};
  TDataSource DS_Outra_Tributacao{"DS_Outra_Tributacao", &Q_Outra_Tributacao};
  TPanel* PanelOutrosImpostos;
  TDBGrid* DBGrid5;
  TSpeedButton* b_add_tributacao;
  TSpeedButton* b_modifica_tributacao;
  TSpeedButton* b_del_tributacao;
  TPopupMenu* PopupOutrosImpostos;
  TMenuItem* Adiciona5;
  TMenuItem* Modifica5;
  TMenuItem* Exclui5;
  // Reopens the other taxes for the note, its company's country and its freight flag.
  void AbreOutrasTributacoes();
  void b_add_tributacaoClick(TObject* Sender);
  void b_modifica_tributacaoClick(TObject* Sender);
  void b_del_tributacaoClick(TObject* Sender);
  void Q_Outra_TributacaoAfterScroll(TDataSet& DataSet);
  void Q_Outra_TributacaoAfterInsert(TDataSet& DataSet);
  void Q_Outra_TributacaoBeforePost(TDataSet& DataSet);
  void Q_Outra_TributacaoAfterPost(TDataSet& DataSet);
  // False, after listing them, when a withheld tax of the note that generates a title has no
  // title parameters for the note's company.
  bool Valida_GeracaoTitPagar_ImpostosRetidos(double Sequencial_Nota_Entrada);

  // ---------------------------------------------------------------- accounting fields
  TLabel* LabelEmpenho;
  TDBEdit* DBEdit23;  // commitment, or ledger account with the unified chart
  TSpeedButton* b_empenho;
  TDBText* DBTextEmpenho;
  TLabel* LabelObjetoCusto;
  TDBEdit* DBEdit24;  // cost object
  TSpeedButton* b_objeto_custo;
  TDBText* DBTextObjetoCusto;
  void DBEdit23Exit(TObject* Sender);
  void DBEdit24Exit(TObject* Sender);
  void DBEdit23KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit24KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // ---------------------------------------------------------------- item checks
  // Completes the current item's derived columns; aborts after its message when one is wrong.
  void BeforePostItemEntrada();
  // True when the item's cost distribution adds up to its value, or only a warning was due.
  bool Verifica_RateioItem();
  // The warehouse's name when it belongs to the company, holds the material and is active for
  // it; empty after an error message otherwise.
  std::string ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material);
  void Q_Item_EntradaBeforePost(TDataSet& DataSet);
  // Whether the note's return report has order items shipped loose.
  TQuery Q_ItemPedidoBO{"Q_ItemPedidoBO"};

  // ---------------------------------------------------------------- equipment history
  TQuery Q_HistoricoEquip{"Q_HistoricoEquip"};
  TUpdateSQL Upd_HistoricoEquip{"Upd_HistoricoEquip"};
  TDataSource DS_HistoricoEquip{"DS_HistoricoEquip", &Q_HistoricoEquip};
  TPanel* PanelEquipamento;
  TSpeedButton* b_AdicionaHistorico;
  TSpeedButton* b_ModificaHist;
  TSpeedButton* b_ExcluiHistorico;
  TPopupMenu* PopupEquipamento;
  TMenuItem* Adiciona9;
  TMenuItem* Modifica9;
  TMenuItem* Exclui9;
  TDBGrid* DBGrid9;
  void AbreHistoricoEquipamento();
  void b_AdicionaHistoricoClick(TObject* Sender);
  void b_ModificaHistClick(TObject* Sender);
  void b_ExcluiHistoricoClick(TObject* Sender);
  void Q_HistoricoEquipAfterInsert(TDataSet& DataSet);
  void Q_HistoricoEquipBeforePost(TDataSet& DataSet);

  // ---------------------------------------------------------------- totals
  TSpeedButton* b_gera_tributacao;  // "Processar" of the taxes tab
  // The note total from its amounts; never raises (a failed sum leaves 0).
  void Valor_Total();
  // The item sums of ICMS substitution, freight and import tax into the note, saved.
  void AtualizaValorNota();
  // Spreads a changed note discount or expenses over the items.
  void RecalculaImpostoItens();
  void PesoNota();
  void b_gera_tributacaoClick(TObject* Sender);
  void DBEdit8Exit(TObject* Sender);
  void DBEdit26Exit(TObject* Sender);
  void DBEdit27Exit(TObject* Sender);
  void DBEdit29Exit(TObject* Sender);
  // Replaces the note's automatic tax lines by the server's (typed lines stay); commits.
  void RegeneraTributacaoAutomatica();

  // ---------------------------------------------------------------- financial links
  void CriaFinanceiro(TDataSource* DS);
  TDBEdit* DBE_ComissaoEntidade;  // purchase commission or freight closing
  TDBEdit* DBContaCorrente;       // sales agent's closing
  TSpeedButton* b_comissaoentidade;
  TSpeedButton* SbtContaCorrente;
  // A return with occurrence reports needs its settlement rule before it closes.
  virtual void validaRegraFinanceira();
  void edtDataVencimentoExit(TObject* Sender);
  // The supplier's contracts with something left to pay, and their open instalments.
  void btnContratoClick(TObject* Sender);
  void btnParcelaClick(TObject* Sender);
  // The contract's description, and the instalment title's number, value and due date.
  void edtContratoExit(TObject* Sender);
  void edtParcelaExit(TObject* Sender);
  // A closing must be open and belong to the note's supplier; a refused one is cleared.
  void DBE_ComissaoEntidadeExit(TObject* Sender);
  // The supplier's open closings; without a supplier the clerk is sent to it.
  bool FornecedorParaFechamento();
  void b_comissaoentidadeClick(TObject* Sender);
  void SbtContaCorrenteClick(TObject* Sender);
  void DBContaCorrenteExit(TObject* Sender);

  // ---------------------------------------------------------------- payable titles
  // Q_TituloPagar (the frame's) lists the note's titles: its own and those linked to it.
  TUpdateSQL Upd_Titulo_Pagar{"Upd_Titulo_Pagar"};
  TDataSource DS_Titulo_Pagar{"DS_Titulo_Pagar", &Q_TituloPagar};
  TQuery Q_Empenho{"Q_Empenho"};
  TQuery Q_VerificaTransportadora{"Q_VerificaTransportadora"};
  TQuery Q_GeraTituloPagar{"Q_GeraTituloPagar"};
  TQuery Q_TaxaDescontoContratual{"Q_TaxaDescontoContratual"};
  TQuery SP_ComplementoTitulo{"SP_ComplementoTitulo"};
  TQuery Q_ExcluirTitulos{"Q_ExcluirTitulos"};
  TGroupBox* GrTitulo;
  TLabel* LabelValorTotalTitulos;
  TDBText* DBTextValorTotalTitulos;
  // "S" when the title being added carries the due date of a payment condition.
  std::string InsereDataVencimentoTitulo;
  // The compensation dialog marked receivables during this add.
  bool InseriuCompensacao = false;
  void b_add_vencimentoClick(TObject* Sender);
  void b_modifica_vencimentoClick(TObject* Sender);
  void b_exclui_vencimentoClick(TObject* Sender);
  void DBGrid2DblClick(TObject* Sender);
  void Q_TituloPagarAfterOpen(TDataSet& DataSet);
  void Q_TituloPagarAfterInsert(TDataSet& DataSet);
  void Q_TituloPagarBeforePost(TDataSet& DataSet);
  void Q_TituloPagarAfterScroll(TDataSet& DataSet);
  void AbreTitulos();

  // ---------------------------------------------------------------- other areas
  // Routines the frame and the areas above call whose bodies belong to other areas; each
  // does nothing until its area is in the form.
  virtual void controlaBotoesTitulosPagar();
  virtual void alternaCamposTransparentes();
  virtual bool verificaNovaDevolucaoFinanceira();
  // The commit hook: announces a close ("I") or reopen ("D") to the reclassification
  // webhook once; a failed announcement fails the save.
  void enviaReclassificacaoNota(int op);
  // The invoices' footer sum as last drawn; the note's own total before that.
  double valor_total_invoice();
  // The child datasets each area opens when the form shows (documents, costs, invoices,
  // taxes, fuel and livestock orders, freight letter, compensated titles).
  void AbreDadosDasAreas();

  // ---------------------------------------------------------------- header routines
  // On a CT-e note, the carrier of the transport page follows a changed party.
  virtual void atualizaTransportadoraCTe();
  // Whether a return occurrence report of the note has a sales order charged by card.
  virtual bool verificaBOVendaCartao();
  void b_NF_OrigemClick(TObject* Sender);
  void dbNFOrigemKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // ---------------------------------------------------------------- related documents
  // The kinds of reference a note may hold (one kind per note).
  TQuery Q_TipoDocRelacionados{"Q_TipoDocRelacionados"};
  TDataSource DS_TipoDocRelacionados{"DS_TipoDocRelacionados", &Q_TipoDocRelacionados};
  // The note's references; written by the reference dialog's save, deleted by their own
  // statement (the update object has no delete).
  TUpdateSQL UPD_DocumentosRelacionados{"UPD_DocumentosRelacionados"};
  TQuery q_DocumentosRelacionados{"q_DocumentosRelacionados"};
  TDataSource ds_DocumentosRelacionados{"ds_DocumentosRelacionados", &q_DocumentosRelacionados};
  // One reference to an outbound note of a load list, inside the dialog's save.
  TQuery Q_InsereNotasRomaneioRef{"Q_InsereNotasRomaneioRef"};
  TPanel* pnlDocumentosRelacionados;
  TLabel* lblTipoDocRelacionados;
  TDBLookupComboBox* dbcomboTipo;
  TDBCheckBox* checkRateioManual;
  TSpeedButton* b_addDocumentosRelacionados;
  TSpeedButton* b_delDocumentosRelacionados;
  TSpeedButton* B_modificaRef;
  TPopupMenu* PopupMenu13;
  TMenuItem* AdicionaRef;
  TMenuItem* ModificaRef;
  TMenuItem* ExcluiRef;
  TDBGrid* cxGridDocRelacionadosDBTableView1;
  // The reference dialog while one add or modify runs; nil otherwise.
  TF_Nota_entrada_Detalhe_Documento_Referenciados* F_Nota_entrada_Detalhe_Documento_Referenciados = nullptr;
  enum TTipo_Nota { tn_Entrada, tn_Saida };
  void b_addDocumentosRelacionadosClick(TObject* Sender);
  void B_modificaRefClick(TObject* Sender);
  void b_delDocumentosRelacionadosClick(TObject* Sender);
  void dbcomboTipoCloseUp(TObject* Sender);
  void checkRateioManualClick(TObject* Sender);
  void q_DocumentosRelacionadosAfterOpen(TDataSet& DataSet);
  void q_DocumentosRelacionadosAfterInsert(TDataSet& DataSet);
  void q_DocumentosRelacionadosBeforePost(TDataSet& DataSet);
  // Reopens the references; the kind and the apportionment mode change only while none.
  void atualizaDocumentosRelacionados();
  // What the form's show does for the page (the references opened, the chooser's rule).
  void AbreDocumentosRelacionados();
  // The page made active: kind chooser, freight and date columns.
  void ativaDocumentosRelacionados();
  // Key of the one note the row names; -1 after a message when none, several, this note
  // itself, or a cancelled or denied one.
  double sequencial_nota(TTipo_Nota tipo_nota);
  // False after "Documento já relacionado!" when the note already references that key.
  bool verificaNotaRelacionada(const Variant& nota_relacionada);
  // The stored note total less what its stored references already apportion; never below 0.
  double retornaValorPendenteRel();
  // Refuses (aborts) a reference whose apportioned value takes the note's references above
  // the note's total.
  void validaValorRateioDocRel(TDataSet& Referencia);

  // ---------------------------------------------------------------- purchase-order links
  TQuery Q_Ordem_Compra_Entregue{"Q_Ordem_Compra_Entregue"};
  TUpdateSQL Upd_Ordem_Compra_Entregue{"Upd_Ordem_Compra_Entregue"};
  TDataSource DS_Ordem_Compra_Entregue{"DS_Ordem_Compra_Entregue", &Q_Ordem_Compra_Entregue};
  TDBGrid* DBGridOrdemCompra;
  TPopupMenu* PopupMenu2;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;
  void AbreOrdensCompra();
  void Q_Ordem_Compra_EntregueAfterOpen(TDataSet& DataSet);
  void Q_Ordem_Compra_EntregueAfterInsert(TDataSet& DataSet);
  void Q_Ordem_Compra_EntregueBeforePost(TDataSet& DataSet);
  void Q_Ordem_Compra_EntregueAfterPost(TDataSet& DataSet);
  void Q_Ordem_Compra_EntregueAfterDelete(TDataSet& DataSet);
  // True when the note's category demands an order issued no later than the note.
  bool validar_emissao_compra();
  void b_add_ordemClick(TObject* Sender);
  void b_exclui_ordemClick(TObject* Sender);
  // The CNPJ that names the note supplier's family: its head office's, else its own.
  std::string CnpjFamiliaFornecedor() const;
  TF_Nota_Entrada_Detalhe_Ordem* OrdemDialogo();

  // ---------------------------------------------------------------- livestock and fuel orders
  TUpdateSQL updOrdCompAnimais{"updOrdCompAnimais"};
  TDataSource dsOrdCompAnimais{"dsOrdCompAnimais", &qryOrdCompAnimais};
  TDBGrid* grdOrdCompAnimais;
  TPopupMenu* PopupMenu15;
  TMenuItem* MenuAdicionaAnimais;
  TMenuItem* MenuModificaAnimais;
  TMenuItem* MenuExcluiAnimais;
  TQuery Q_OrdemAbastecimento{"Q_OrdemAbastecimento"};
  TDataSource DS_OrdemAbastecimento{"DS_OrdemAbastecimento", &Q_OrdemAbastecimento};
  TDBGrid* gridOrdemAbastecimento;
  TMenuItem* MenuAdicionaAbastecimento;
  void AbreOrdensAnimais();
  void AbreOrdensAbastecimento();
  void qryOrdCompAnimaisAfterInsert(TDataSet& DataSet);
  void qryOrdCompAnimaisAfterOpen(TDataSet& DataSet);
  void btnAdicionaOcClick(TObject* Sender);
  void btnExcluiOcClick(TObject* Sender);
  void Q_OrdemAbastecimentoAfterOpen(TDataSet& DataSet);
  void btnAdicionaOrdemAbastecimentoClick(TObject* Sender);
  void btnExcluiOrdemAbastecimentoClick(TObject* Sender);

  // ---------------------------------------------------------------- divergence write-off
  TQuery Q_PermissaoBaixarDivergencias{"Q_PermissaoBaixarDivergencias"};
  void b_baixarClick(TObject* Sender);
  void B_SelecionarTodosClick(TObject* Sender);

  // ---------------------------------------------------------------- compensated receivables and freight letter
  void CriaCompensacao();
  TUpdateSQL Up_Titulo_Compensacao{"Up_Titulo_Compensacao"};
  TQuery Q_Titulo_Compensacao{"Q_Titulo_Compensacao"};
  TDataSource DS_Titulo_Compensacao{"DS_Titulo_Compensacao", &Q_Titulo_Compensacao};
  TDBGrid* view_TitulosCompensados;
  TQuery Q_CartaFrete{"Q_CartaFrete"};
  TDataSource DS_CartaFrete{"DS_CartaFrete", &Q_CartaFrete};
  TDBText* DBTextChaveCte;
  TDBText* DBTextNumeroCte;
  TDBText* DBTextValorCte;
  TDBText* DBTextChaveCartaFrete;
  TDBText* DBTextNumeroCartaFrete;
  TDBText* DBTextValorCartaFrete;
  TDBText* DBTextEmpresaCte;
  void Q_Titulo_CompensacaoAfterOpen(TDataSet& DataSet);
  void Q_CartaFreteAfterOpen(TDataSet& DataSet);
  // The compensated receivables of the note, and its freight letter when it has one.
  void AbreCompensacaoCartaFrete();
  void AbreCompensados();

  // ---------------------------------------------------------------- cost distribution
  void CriaDistribuicao();
  void CriaDialogoCusto();
  TF_Nota_Entrada_Detalhe_Custo* DialogoCusto() const;
  TUpdateSQL Upd_DistribuicaoCusto{"Upd_DistribuicaoCusto"};
  TQuery Q_DistribuicaoCusto{"Q_DistribuicaoCusto"};
  TDataSource DS_DistribuicaoCusto{"DS_DistribuicaoCusto", &Q_DistribuicaoCusto};
  TDataSource DS_Total_Custo{"DS_Total_Custo", &Q_Total_Custo};
  TQuery Q_validaAlteracaoDistribuicao{"Q_validaAlteracaoDistribuicao"};
  TPanel* PanelCusto;
  TSpeedButton* b_AdicionaCusto;
  TSpeedButton* b_ModificaCusto;
  TSpeedButton* b_ExcluiCusto;
  TLabel* Label38;
  TEdit* Edit2;  // apportionment table
  TSpeedButton* SpeedButton2;
  TSpeedButton* SpeedButton3;
  TLabel* Label39;  // the table's description
  TPopupMenu* PopupCusto;
  TMenuItem* MenuItem2;
  TMenuItem* MenuItem4;
  TMenuItem* MenuItem5;
  TPanel* PanelTotalCusto;
  TLabel* Label40;
  TLabel* Label41;
  TLabel* Label42;
  TDBText* DBTextValorNota;
  TDBText* DBTextDistribuido;
  TDBText* DBTextADistribuir;
  TDBGrid* DBGrid8;
  void AbreDistribuicao();
  void ReabreTotalCusto();
  // The account a commitment code names for the note's company, and the note's cost object
  // it implies; without an argument, the note's own commitment.
  void verifica_conta_contabil(double codigo_empenho);
  void verifica_conta_contabil();
  void b_AdicionaCustoClick(TObject* Sender);
  void b_ModificaCustoClick(TObject* Sender);
  void b_ExcluiCustoClick(TObject* Sender);
  void Q_DistribuicaoCustoAfterInsert(TDataSet& DataSet);
  void Q_DistribuicaoCustoAfterScroll(TDataSet& DataSet);
  void Q_DistribuicaoCustoBeforePost(TDataSet& DataSet);
  void Q_Total_CustoAfterOpen(TDataSet& DataSet);
  void Edit2Exit(TObject* Sender);
  void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void b_empenhoClick(TObject* Sender);
  void b_objeto_custoClick(TObject* Sender);
  // Whether the note holds a related document.
  bool TemDocumentosRelacionados();
  // The user's rights on distribution rows: change and delete at all, and while titles are
  // approved or visaed (no employee row: neither right, no restriction on approved titles).
  struct TDireitosDistribuicao {
    bool permiteExcluir = false;
    bool alteraAprovados = true;
  };
  TDireitosDistribuicao DireitosDistribuicao();
  double TotalCusto(const char* Campo) const;
  // The payable titles' query the approval walk reads, current title first.
  TQuery& TitulosDaNota();
  // Shows the warning and answers True when the note predates the cost system.
  bool RecusaDataSistemaCusto();
  void GravaNotaAntesDaDistribuicao();

  // ---------------------------------------------------------------- attachments
  void CriaAnexos();
  void CriaDialogoAnexos();
  TF_Nota_Entrada_Detalhe_Anexos* DialogoAnexos() const;
  TUpdateSQL UPD_NotaEntradaAnexos{"UPD_NotaEntradaAnexos"};
  TQuery Q_NotaEntradaAnexos{"Q_NotaEntradaAnexos"};
  TDataSource DS_NotaEntradaAnexos{"DS_NotaEntradaAnexos", &Q_NotaEntradaAnexos};
  TPanel* PanelAnexos;
  TSpeedButton* B_AdicionaAnexos;
  TSpeedButton* B_ExcluiAnexos;
  TSpeedButton* B_ModificaAnexos;
  TPopupMenu* PopupMenu14;
  TMenuItem* Adiciona14;
  TMenuItem* Modifica14;
  TMenuItem* Exclui14;
  TDBGrid* cxGridAnexosDBTV;
  void AbreAnexos();
  void B_AdicionaAnexosClick(TObject* Sender);
  void B_ModificaAnexosClick(TObject* Sender);
  void B_ExcluiAnexosClick(TObject* Sender);
  void cxGridAnexosDBTVDblClick(TObject* Sender);
  // A click on a file name: its bytes go to the temporary folder and to the desktop's "open".
  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TColumn* Column);
  void Q_NotaEntradaAnexosAfterScroll(TDataSet& DataSet);
  void Q_NotaEntradaAnexosAfterInsert(TDataSet& DataSet);
  void Q_NotaEntradaAnexosBeforePost(TDataSet& DataSet);
  // The dialog's commit step: the chosen file's bytes into the saved row.
  void GravaArquivoAnexo(int Operacao);

  // ---------------------------------------------------------------- payment protocol
  void CriaProtocolo();
  TQuery Q_Protocolo{"Q_Protocolo"};
  TDataSource DS_Protocolo{"DS_Protocolo", &Q_Protocolo};
  TppReport ppProtocolo;
  TppLine* ppLine1;  // the cut line under a protocol
  TppLabel* ppLabelVendedor;
  TppDBText* ppDBVendedor;
  TppDBText* ppDBTitulo;
  TppDBText* ppDBNotaEntrada;
  std::vector<TppElement*> RegiaoBancoFavorecido;  // the paid supplier's bank data
  int ProtocolosImpressos = 0;                     // detail bands printed in this rendering
  void btnProtocoloClick(TObject* Sender);
  void ppProtocoloBeforePrint();
  void ppDetailBand1BeforePrint();

protected:
  double FsolicitarBoletimOcorrencia = 0;
  std::string Situacao() const;
  bool Fechada() const;  // F, C or R: the note is read-only
  bool Editando() const;
  double ChaveNota() const;
  // Saves the note through the record form's save and puts it back into edit.
  void GravaEEdita();
  // Runs an anonymous block with the note key bound as :SEQUENCIAL_NOTA.
  void ExecutaBlocoNota(const std::string& Bloco);

private:
  class TPublicacao;
  // The steps of FormShow, in its order.
  void ReiniciaEstadoDaExibicao();
  void LembraValoresIniciais(bool Inserindo);
  void AbreDadosDaNota();
  void MostraComplementoEDocumento();
  void HabilitaCompraPelaOrigem();
  void HabilitaCategoriaEIndice(bool Inserindo);
  void HabilitaBarraPelaSituacao();
  void MostraDistribuicaoFinanceira(bool Inserindo);
  void LeChavesDaCategoria();
  void AplicaPaisDaEmpresa();
  void DivideAbaFinanceira();
  void MostraSolicitante();
  void LembraModeloECategoria();
  // The steps of b_conferir_notaClick: a report's weight loss not resolved in the conference,
  // a note an issued return NF-e holds closed, and the reopening.
  void RecusaQuebraPesoPendente(double Chave);
  void VerificaNotaDevolucao(double Chave);
  void ReabreNota(double Chave);
  // The steps of b_add_vencimentoClick: the advances and the receivables offered, the
  // collecting company and who is paid.
  void OfereceAdiantamentos(double Chave, double Total);
  void OfereceCompensacao(double Chave, int Compensacao);
  Variant EmpresaCobranca();
  Variant CredorDaNota();
  // The steps of GeraTituloUnico: the title's species, the payment condition's due date and
  // the automatic save.
  void VerificaEspecieDoTitulo(const Variant& Empresa);
  std::string VencimentoDaCondicao();
  void GravaTituloAutomatico(ITituloPagarNota& Lista, double Chave);
  // The steps of PageControl1Change: the taxes, the items, the reception grid and the costs.
  void MostraImpostosDaNota();
  void MostraItensDaNota(const std::string& Situacao);
  void ArrumaGradeRecepcao(TTabSheet* Aba);
  void MostraCustosDaNota(const std::string& Situacao);
  // The steps of DBEdit28Exit, in its order: the category's flags, its defaults for the note,
  // the producer's series, the fixed-asset credit, the tabs, the transport, the party kind with
  // the numbering, the reception comparison and the commission panels.
  void LeMarcasDaCategoria(const Variant& Categoria);
  void LeCategoria(TQuery& Categoria, bool Inserindo);
  void AplicaSerieProdutorRural(TQuery& Categoria);
  void AplicaAtivoPermanente();
  void MostraAbasDaCategoria(TQuery& Categoria);
  void MostraTransporteDaCategoria(TQuery& Categoria);
  void DefineParteENumeracao(TQuery& Categoria, bool Inserindo);
  void AplicaPadroesDoModelo(TQuery& Categoria, bool Inserindo, bool NaNumeracao);
  void MostraRecepcaoDaCategoria(TQuery& Categoria);
  void MostraPaineisComissao();
  void CriaTitulos();
  // The due date a payment condition gives: 1 = the note's purchase orders, 0 = the sales
  // orders under key 70; empty when none.
  void buscaVencimentoCondicaoPagamento(int Origem, std::string& DataVencimento);
  // The number a title of the note carries.
  Variant NumeroTituloNota();
  // The freight instalments of the carrier's rule, in one transaction; the last key made.
  double GeraParcelasFrete(double Restante, double Retido, const Variant& Credor, const Variant& EmpresaLocal);
  // The note's title made through the payables forms; its key (0 when none was made).
  double GeraTituloUnico(double Restante, double Retido, const Variant& Credor, const Variant& EmpresaLocal);
  void VinculaCompensacao(int UtilizaCompensacao, double NovoTitulo);
  void VoltaNotaDaLista();
  void CriaOrdensCompra();
  void CriaOrdensAnimaisAbastecimento();
  void CriaBaixa();
  void ApplyOrdensAnimais();
  // PERMITE_VARIAS_ORDENS_COMPRA of the note's company: 0 = one order per note.
  bool PermiteVariasOrdens() const;
  void ApplyOrdensCompra();
  void reprocessaItens();
  void CriaItens();
  void CriaTotais();
  void CriaItemChecagem();
  void CriaContabil(TDataSource* DS);
  void CriaImpostos();
  void CriaDialogoTributacao();
  void CriaOutrosImpostos();
  void CriaEquipamento();
  void CriaDialogoEquipamento();
  void CriaBotoesOutrosImpostos();
  TF_DetailGrid2* DialogoOutraTributacao() const;
  void CriaDialogoOutraTributacao();
  // Whether the other-tax dialog asks for a retention code.
  bool PainelCodigoRetencaoVisivel() const;
  void AbreGridTributacao();
  void ReabreItens();
  // The keys of the grid's selected items, in the dataset's order.
  std::vector<double> ItensSelecionados();
  void ExcluiItemAtual();
  bool PaisSemIpiProprio() const;
  void CriaPartes(TDataSource* DS);
  void CriaConferencia();
  void CriaBoletim(TDataSource* DS);
  void CriaPesquisaItens();
  void CriaWorkflow(TDataSource* DS);
  void CriaFrete(TDataSource* DS);
  void CriaInvoices();
  void CriaChaveSefaz();
  void CriaCabecalho();
  void CriaDocumentosRelacionados(TDataSource* DS);
  void expandeRomaneio(TDataSet& Referencia);
  void validaNotaProdutor(TDataSet& Referencia);
  void ExecutaChaveSefaz(void (TConsultaChaveAcesso::*Passo)());
  std::unique_ptr<TPublicacao> publicacao_;
};
