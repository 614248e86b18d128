#pragma once
// The sister module's note detail (F_NotasEntradaDetalhe): edits the list's current row in
// place (its controls are bound to F_NotasEntrada->DS_Nota_Entrada), holds the note's child
// grids on tabs that follow the note's category and origin, creates the dialogs those grids
// are edited in, and saves the header through the record form's Grava (the list's header
// checks run at the post). One source file per area:
//   U_NotasEntradaDetalhe.cpp            frame: controls, creation, show, tab rules, save, close
//   U_NotasEntradaDetalhe_Dados.cpp      the datasets the show opens
//   U_NotasEntradaDetalhe_Cabecalho.cpp  header lookups, exit checks, discount re-apportionment
//   U_NotasEntradaDetalhe_Financeiro.cpp the financial distribution
//   U_NotasEntradaDetalhe_Itens.cpp      the material items: statements, checks, "Modifica"
//   U_NotasEntradaDetalhe_OutrosItens.cpp described, species and return items: the same, and
//                                        the return's values carried into the note
// The taxes tab's commands are filled by the area that builds them.
#include "framework/C_DetailGrid2.h"

#include "core/form_interface.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

#include <string>

class TF_NotasEntradaDetalheItem;
class TF_NotasEntradaDetalheOutraTributacao;
class TF_NotasEntradaFrete;
class TF_NotasEntradaDetalheCusto;
class TF_NotasEntradaDetalheItemNota;
class TF_NotasEntradaDetalheItemEspecie;
class TF_NotasEntradaDetalheItemDevolucao;
class TF_NotasEntradaDetalheTributacao;

class TF_NotasEntradaDetalhe : public TF_DetailGrid2 {
public:
  // Datasets (U_NotasEntradaDetalhe_Dados.cpp).
  TQuery Q_Parametros{"Q_Parametros"};
  TQuery Q_UF{"Q_UF"};
  TDataSource DS_UF{"DS_UF", &Q_UF};
  TQuery Q_UF_Destino{"Q_UF_Destino"};
  TDataSource DS_UF_Destino{"DS_UF_Destino", &Q_UF_Destino};
  TQuery qryTipoLigacao{"qryTipoLigacao"};
  TDataSource DS_TipoLigacao{"DS_TipoLigacao", &qryTipoLigacao};
  TQuery qryGrupoTensao{"qryGrupoTensao"};
  TDataSource DS_GrupoTensao{"DS_GrupoTensao", &qryGrupoTensao};
  TQuery Q_ModalidadeFrete{"Q_ModalidadeFrete"};
  TDataSource DS_ModalidadeFrete{"DS_ModalidadeFrete", &Q_ModalidadeFrete};
  TQuery Q_ContaContabil{"Q_ContaContabil"};
  TQuery Q_Titulo_Pagar{"Q_Titulo_Pagar"};
  TQuery Q_Vencimentos_Nota{"Q_Vencimentos_Nota"};
  TDataSource DS_Vencimentos_Nota{"DS_Vencimentos_Nota", &Q_Vencimentos_Nota};
  TUpdateSQL Upd_Item_Entrada{"Upd_Item_Entrada"};
  TQuery Q_Item_Entrada{"Q_Item_Entrada"};
  TDataSource DS_Item_Entrada{"DS_Item_Entrada", &Q_Item_Entrada};
  TUpdateSQL Upd_ItemNota{"Upd_ItemNota"};
  TQuery Q_ItemNotaServico{"Q_ItemNotaServico"};
  TDataSource DS_ItemNotaServico{"DS_ItemNotaServico", &Q_ItemNotaServico};
  TUpdateSQL Upd_ItemEspecieNota{"Upd_ItemEspecieNota"};
  TQuery Q_ItemEspecieNota{"Q_ItemEspecieNota"};
  TDataSource DS_ItemEspecieNota{"DS_ItemEspecieNota", &Q_ItemEspecieNota};
  TUpdateSQL Upd_Item_Devolucao{"Upd_Item_Devolucao"};
  TQuery Q_Item_Devolucao{"Q_Item_Devolucao"};
  TDataSource DS_Item_Devolucao{"DS_Item_Devolucao", &Q_Item_Devolucao};
  TUpdateSQL UPD_grid_Tributacao{"UPD_grid_Tributacao"};
  TQuery Q_Grid_Tributacao{"Q_Grid_Tributacao"};
  TDataSource ds_grid_tributacao{"ds_grid_tributacao", &Q_Grid_Tributacao};
  TUpdateSQL Upd_Outra_Tributacao{"Upd_Outra_Tributacao"};
  TQuery Q_Outra_Tributacao{"Q_Outra_Tributacao"};
  TDataSource DS_Outra_Tributacao{"DS_Outra_Tributacao", &Q_Outra_Tributacao};
  TUpdateSQL Upd_Frete_Nota{"Upd_Frete_Nota"};
  TQuery Q_Frete_Nota{"Q_Frete_Nota"};
  TDataSource DS_Frete_Nota{"DS_Frete_Nota", &Q_Frete_Nota};
  TUpdateSQL Upd_DistribuicaoCusto{"Upd_DistribuicaoCusto"};
  TQuery Q_DistribuicaoCusto{"Q_DistribuicaoCusto"};
  TDataSource DS_DistribuicaoCusto{"DS_DistribuicaoCusto", &Q_DistribuicaoCusto};
  TQuery Q_Total_Custo{"Q_Total_Custo"};
  TDataSource DS_Total_Custo{"DS_Total_Custo", &Q_Total_Custo};
  TQuery Q_validaAlteracaoDistribuicao{"Q_validaAlteracaoDistribuicao"};

  // Header panel.
  TPanel* Panel1;
  TLabel* Label9;
  TDBEdit* DBEdit5;
  TSpeedButton* b_empresa;
  TDBText* DBText5;
  TLabel* Label2;
  TDBEdit* DBEdit28;
  TSpeedButton* b_categoria;
  TDBText* DBText28;
  TLabel* Label3;
  TDBEdit* DBEdit4;
  TLabel* Label25;
  TDBEdit* DBEdit25;
  TLabel* Label30;
  TDBEdit* DBEdit30;
  TLabel* Label1;
  TDBEdit* DBEdit1;
  TSpeedButton* b_fornecedor;
  TDBText* DBText1;
  TLabel* Label6;
  TDBText* DBTextSituacao;

  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheet2;
  TTabSheet* TabSheet10;
  TTabSheet* TabSheet7;
  TTabSheet* TabSheet8;
  TTabSheet* TabSheet4;
  TTabSheet* TabSheet3;
  TTabSheet* TabSheet5;
  TTabSheet* TabSheet9;

  // "Dados".
  TLabel* Label7;
  TDBDateEdit* DBDateEdit3;  // entry date
  TLabel* Label8;
  TDBDateEdit* DBDateEdit1;  // emission date
  TLabel* Label43;
  TDBEdit* DBEdit43;  // species
  TLabel* Label44;
  TDBEdit* DBEdit44;  // series
  TLabel* Label11;
  TDBEdit* DBEdtModeloDocumento;
  TSpeedButton* B_ModeloDocumento;
  TDBText* DBTextModelo;
  TLabel* Label12;
  TDBEdit* DBEdit_ChaveAcessoNFe;
  TLabel* Label50;
  TDBEdit* DBEdit50;
  TSpeedButton* SpeedButton8;
  TDBText* DBText50;
  TLabel* Label14;
  TDBComboBox* DBComboBoxUF;
  TLabel* LabelUFDestino;
  TDBLookupComboBox* DBLookupUFDestino;
  TLabel* Label32;
  TDBEdit* DBEdit32;
  TSpeedButton* SpeedButton5;
  TDBText* DBText32;
  TPanel* pnlEmpenho;
  TLabel* Label52;
  TDBEdit* DBEdit46;
  TSpeedButton* SpeedButton6;
  TDBText* DBText46;
  TLabel* Label47;
  TDBEdit* DBEdit47;
  TSpeedButton* SpeedButton7;
  TDBText* DBText47;
  TPanel* pnlNotaEnergiaEletrica;
  TLabel* LabelTipoLigacao;
  TDBLookupComboBox* DBLookupTipoLigacao;
  TLabel* LabelGrupoTensao;
  TDBLookupComboBox* DBLookupGrupoTensao;
  TPanel* PnlControleTimbrado;
  TLabel* LabelTimbrado;
  TDBEdit* DBETimbrado;
  TDBText* DBTextValidadeTimbrado;
  TDBComboBox* DBComboFormaPagamento;
  TLabel* LabelObservacao;
  TDBMemo* DBMemo1;
  TLabel* LabelObsLivro;
  TDBMemo* DBMemoOBSLivro;
  TGroupBox* GroupBox2;
  TPanel* PnlTransportadora;
  TLabel* LabelTipoFrete;
  TDBLookupComboBox* DBLookupComboBox1;  // TIPO_FRETE
  TLabel* Label52Transp;
  TDBEdit* DBEdit52;
  TSpeedButton* SpeedButton10;
  TDBText* DBText52;
  TLabel* Label17;
  TDBEdit* DBEdit17;
  TSpeedButton* b_modalidade;
  TDBText* DBText17;
  TLabel* LabelPlaca;
  TDBEdit* DBEditPlaca;
  TDBEdit* DBEditUFPlaca;
  TLabel* LabelPesoBruto;
  TDBEdit* DBEditPesoBruto;
  TLabel* LabelPesoLiquido;
  TDBEdit* DBEditPesoLiquido;
  TLabel* LabelEspecieVolumes;
  TDBEdit* DBEditEspecieVolumes;
  TLabel* Label19;
  TDBEdit* DBEdit19;
  TSpeedButton* btnCidadeOrigem;
  TDBText* DBText19;
  TLabel* Label22;
  TDBEdit* DBEdit22;
  TSpeedButton* btnCidadeDestino;
  TDBText* DBText22;
  TPanel* PnlComplemento;
  TLabel* Label51;
  TDBEdit* DBEdit51;
  TSpeedButton* SpeedButton9;

  // Values panel.
  TPanel* Panel3;
  TLabel* Label37;
  TDBEdit* DBEdit37;  // TOTAL_PRODUTOS
  TLabel* Label39Descontos;
  TDBEdit* DBEdit39;  // DESCONTOS
  TLabel* Label40;
  TDBEdit* DBEdit40;  // FRETE
  TLabel* Label41;
  TDBEdit* DBEdit41;  // DESPESAS_ACESSORIAS
  TLabel* Label45;
  TDBEdit* DBEdit45;  // VALOR_IPI
  TLabel* Label48;
  TDBEdit* DBEdit48;  // SUBSTITUICAO_ICMS
  TLabel* Label49;
  TDBEdit* DBEdit49;  // VALOR_SERVICO
  TLabel* Label42;
  TDBEdit* DBEdit42;  // VALOR_TOTAL

  // Item tabs.
  TDBGrid* DBGrid3;
  TSpeedButton* b_modifica_item;
  TDBGrid* DBGrid10;
  TSpeedButton* SpeedButton1;
  TDBGrid* DBGrid1;
  TSpeedButton* SpeedButton2;
  TDBGrid* DBGrid2;
  TSpeedButton* SpeedButton3;
  TDBGrid* DBGrid8;
  TSpeedButton* b_modifica_item_devolucao;
  TPopupMenu* PopupMenuItens;
  TMenuItem* Adiciona3;
  TMenuItem* Modifica3;
  TMenuItem* Exclui3;
  TPopupMenu* PopupMenuEspecie;
  TMenuItem* Modifica6;
  TPopupMenu* PopupMenuDevolucao;
  TMenuItem* MenuItem4;

  // "Impostos".
  TGroupBox* GrIcmsIpi;
  TDBGrid* DBGrid4;
  TSpeedButton* b_update_tributacao;
  TGroupBox* GrOutrosImpostos;
  TDBGrid* DBGrid5;
  TSpeedButton* b_adiciona_outros_impostos;
  TSpeedButton* b_modifica_outros_impostos;
  TSpeedButton* b_del_tributacao;
  TPopupMenu* PopupMenuTributacao;
  TMenuItem* Modificar1;
  TPopupMenu* PopupMenuOutros;
  TMenuItem* Adiciona5;
  TMenuItem* Modifica5;
  TMenuItem* Exclui5;

  // "Rateio de Frete".
  TDBGrid* DBGrid6;

  // "Financeiro".
  TGroupBox* GroupBoxDistribuicao;
  TDBGrid* DBGrid9;
  TSpeedButton* b_AdicionaCusto;
  TSpeedButton* b_ModificaCusto;
  TSpeedButton* b_ExcluiCusto;
  TPopupMenu* PopupMenuCusto;
  TMenuItem* MenuItem6;
  TMenuItem* MenuItem7;
  TMenuItem* MenuItem8;
  TPanel* Panel19;
  TLabel* LabelTabela;
  TEdit* Edit2;
  TSpeedButton* SpeedButton11;
  TSpeedButton* SpeedButton12;
  TLabel* Label39;
  TPanel* PanelTotais;
  TLabel* LabelValorNota;
  TDBText* DBTextValorNota;
  TLabel* LabelDistribuido;
  TDBText* DBTextDistribuido;
  TLabel* LabelADistribuir;
  TDBText* DBTextADistribuir;

  // Form fields other forms read and write.
  bool v_AlterouQuery = false;
  bool v_ConfirmaAlteracao = false;
  int GERAR_ITEM_ENTRADA = 0;
  bool alterou_tributacao = false;
  long long numero_antigo = 0;
  std::string Log_Norva;
  std::string Usuario;
  std::string SQL;
  Variant Result;
  double new_descontos = 0;
  double old_descontos = 0;
  double vnotaTransferenciaICMS = 0;
  double V_PossuiRegimeEspecial = 0;
  int plano_contas_unificado = 0;
  int vRealizaApontamentoRetornoNotaRemessa = 0;

  // `Lista` is the list's data source, which every header control shows.
  TF_NotasEntradaDetalhe(TComponent* AOwner, TDataSource* Lista);
  ~TF_NotasEntradaDetalhe() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender);
  void B_GravaClick(TObject* Sender) override;

  // Marks the connection's note as a supplies note (1) or not (0); the block commits.
  void SetarNotaSuprimento(int Valor);
  void ExibeChaveAcesso();
  void ConfiguraNotaEnergia();
  void MostraFolders();
  void Valida_UF_Destino();
  bool usuario_autorizado_alterar_notas();
  bool validar_emissao_compra();
  void verifica_conta_contabil(double codigo_empenho);
  // The save a command runs before a server routine that reads the stored note: the row in
  // edit state, Grava, the row in edit state again; the form stays open.
  void GravaIntermediaria();
  // The distribution must add up to the note total while "Financeiro" is shown; refuses
  // (EAbort) after its message otherwise.
  void VerificaTotalDistribuicao();
  void PageControl1Change(TObject* Sender);
  void DS_Vencimentos_NotaStateChange(TDataSource& Sender);

  // Taxes tab (U_NotasEntradaDetalhe_Impostos.cpp).
  void b_update_tributacaoClick(TObject* Sender);
  void Q_Grid_TributacaoBeforePost(TDataSet& DataSet);
  // "A&diciona" and "Modifica" of the other taxes, told apart by the sender.
  void b_adiciona_outros_impostosClick(TObject* Sender);
  void b_del_tributacaoClick(TObject* Sender);
  void Q_Outra_TributacaoAfterOpen(TDataSet& DataSet);
  void Q_Outra_TributacaoAfterInsert(TDataSet& DataSet);
  void Q_Outra_TributacaoBeforePost(TDataSet& DataSet);
  void DeclaraImpostos();

  // Header (U_NotasEntradaDetalhe_Cabecalho.cpp).
  void b_fornecedorClick(TObject* Sender);
  void b_empresaClick(TObject* Sender);
  void b_categoriaClick(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton9Click(TObject* Sender);
  void SpeedButton10Click(TObject* Sender);
  void b_modalidadeClick(TObject* Sender);
  void btnCidadeOrigemClick(TObject* Sender);
  void btnCidadeDestinoClick(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void B_ModeloDocumentoClick(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdtModeloDocumentoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void MemoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit28Exit(TObject* Sender);
  void DBEdit32Exit(TObject* Sender);
  void DBEdit52Exit(TObject* Sender);
  void DBEdit17Exit(TObject* Sender);
  void DBEdit19Exit(TObject* Sender);
  void DBEdit22Exit(TObject* Sender);
  void DBEdit50Exit(TObject* Sender);
  void DBEdtModeloDocumentoExit(TObject* Sender);
  void DBEdit46Exit(TObject* Sender);
  void DBEdit47Exit(TObject* Sender);
  void DBETimbradoExit(TObject* Sender);
  void DBEdit39Exit(TObject* Sender);
  void rateioValor();
  void MostraPlaca(bool Mostra);

  // Financial distribution (U_NotasEntradaDetalhe_Financeiro.cpp).
  void b_AdicionaCustoClick(TObject* Sender);
  void b_ModificaCustoClick(TObject* Sender);
  void b_ExcluiCustoClick(TObject* Sender);
  void SpeedButton11Click(TObject* Sender);
  void SpeedButton12Click(TObject* Sender);
  void DBGrid9TitleClick(TColumn* Column);
  void Q_DistribuicaoCustoAfterInsert(TDataSet& DataSet);
  void Q_DistribuicaoCustoBeforePost(TDataSet& DataSet);
  void Q_DistribuicaoCustoAfterScroll(TDataSet& DataSet);
  void AbreTotais();

  // Material and service items (U_NotasEntradaDetalhe_Itens.cpp).
  void b_modifica_itemClick(TObject* Sender);
  void Q_Item_EntradaAfterOpen(TDataSet& DataSet);
  void Q_Item_EntradaBeforePost(TDataSet& DataSet);
  void Q_Item_EntradaAfterPost(TDataSet& DataSet);
  void Q_Item_EntradaAfterScroll(TDataSet& DataSet);
  void DS_Item_EntradaDataChange(TDataSource& Sender, TField* Field);
  void TabSheet2Show(TObject* Sender);
  // Accepts an NCM starting "99" or registered in the fiscal classification; refuses otherwise.
  void validaNcm(const std::string& ncm);
  // The note's ST total from the stored items.
  void SOMAICMSST();

  // Described, species and customer-return items (U_NotasEntradaDetalhe_OutrosItens.cpp);
  // their dialogs edit the rows.
  void Q_ItemNotaServicoBeforePost(TDataSet& DataSet);
  void Q_ItemEspecieNotaBeforePost(TDataSet& DataSet);
  void Q_Item_DevolucaoBeforePost(TDataSet& DataSet);
  // The ICMS deferral percentage lies between 0 and 100.
  void ChecaDiferido(const TDataSet& DataSet);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void b_modifica_item_devolucaoClick(TObject* Sender);
  // The described item dialog's commit hook: the note's tax lines from its described items.
  void GeraTributacaoGadoAvulsa(int Operacao);
  // The note's tax lines from its species items; Confirma commits them.
  void GeraTributacaoResumida(bool Confirma);
  // A return's freight and insurance from its items into the note and the return.
  void AtualizaValorNota();
  // After the return dialog, saved or not: the return's values carried into the note, the
  // list read again and the tax lines rebuilt.
  void CalculaValores();

private:
  TDataSource* lista_;
  bool emRateio_ = false;         // the discount's own save runs the pending exit, which is this field's
  bool notaForaDaLista_ = false;  // the reopened list no longer holds the note: closing checks nothing
  TPublicaFormulario<TF_NotasEntradaDetalhe> publicada_;

  void CriaCabecalho();
  void CriaAbaDados();
  void CriaAbasItens();
  void CriaAbaImpostos();
  void CriaAbaFinanceiro();
  void DeclaraDados();
  void DeclaraItens();
  void DeclaraOutrosItens();
  TQuery& Nota() const;
  bool ParteCliente() const;
  void DefineParte(bool Cliente);
  // The longer steps of FormShow.
  void AbreDadosDaNota(const Variant& Chave);
  bool MostraAbasDeItens(bool Devolucao, bool Pecuaria, const Variant& Chave);
  void HabilitaValoresPelaOrigem(bool Devolucao, bool Pecuaria, const std::string& Origem);
  void MostraTransporte(TQuery& Categoria, bool Editando, bool Pecuaria, const std::string& Origem);
  // Step 10 of Q_Item_EntradaBeforePost.
  void VerificaSubstituicaoIcms(TDataSet& Item, TF_NotasEntradaDetalheItem& Form);
  // The entry-date rule of the cost system; refuses adding and generating rows before it.
  void ChecaDataSistemaCusto();
  // The rights to change (Excluir false) or delete (true) a distribution row.
  void ChecaDireitosDistribuicao(bool Excluir);
};

// The detail form while it lives.
inline TReferenciaFormulario<TF_NotasEntradaDetalhe> F_NotasEntradaDetalhe;
