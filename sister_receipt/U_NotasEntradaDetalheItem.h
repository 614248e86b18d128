#pragma once
// The item form (F_NotasEntradaDetalheItem): edits the current row of the note detail's
// Q_Item_Entrada, opened by the detail's "Modifica" through AlteraRegistro. The material,
// warehouse, quantities and values are shown locked; the clerk reviews the item's fiscal
// classification. One source file per area:
//   U_NotasEntradaDetalheItem.cpp          declared part, creation, show, save, close
//   U_NotasEntradaDetalheItem_Valores.cpp  quantities, values and the average unit cost
//   U_NotasEntradaDetalheItem_Recalculo.cpp the tax recomputation, release and credit boxes
//   U_NotasEntradaDetalheItem_Tributacao.cpp situations, CFOP, credit, DIEF and IVA
//   U_NotasEntradaDetalheItem_Desoneracao.cpp the relieved ICMS
//   U_NotasEntradaDetalheItem_Difal.cpp     the rate difference and its split
#include "framework/C_DetailGrid2.h"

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
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"

#include <string>

class TF_NotasEntradaDetalheItemObjetoCustoDetalhe;

class TF_NotasEntradaDetalheItem : public TF_DetailGrid2 {
public:
  TUpdateSQL UPD_Objeto_Custo_Empenho{"UPD_Objeto_Custo_Empenho"};
  TQuery Q_Objeto_Custo_Empenho{"Q_Objeto_Custo_Empenho"};
  TDataSource DS_Objeto_Custo_Empenho{"DS_Objeto_Custo_Empenho", &Q_Objeto_Custo_Empenho};
  TQuery Q_Total_Custo{"Q_Total_Custo"};
  TDataSource DS_Total_Custo{"DS_Total_Custo", &Q_Total_Custo};
  TUpdateSQL Upd_LoteValidade{"Upd_LoteValidade"};
  TQuery Q_LoteValidade{"Q_LoteValidade"};
  TDataSource DS_LoteValidade{"DS_LoteValidade", &Q_LoteValidade};
  TQuery Q_Unidade{"Q_Unidade"};
  TDataSource DS_Unidade{"DS_Unidade", &Q_Unidade};
  TQuery Q_UndEquivalente{"Q_UndEquivalente"};
  TDataSource DS_UndEquivalente{"DS_UndEquivalente", &Q_UndEquivalente};
  TQuery Q_TotalLote{"Q_TotalLote"};
  TQuery Q_Verifica_Lote_Compra{"Q_Verifica_Lote_Compra"};
  TDataSource DS_TotalLote{"DS_TotalLote", &Q_TotalLote};
  TQuery Q_NF_Item{"Q_NF_Item"};
  TQuery Q_NF_Origem{"Q_NF_Origem"};
  TQuery Q_NF_Complementar{"Q_NF_Complementar"};
  TQuery Q_FormatoICMSSTRetido{"Q_FormatoICMSSTRetido"};
  TDataSource DS_FormatoICMSSTRetido{"DS_FormatoICMSSTRetido", &Q_FormatoICMSSTRetido};
  TQuery Q_BaseCreditoCFOP{"Q_BaseCreditoCFOP"};
  TQuery qryDief{"qryDief"};
  TDataSource dsDief{"dsDief", &qryDief};

  // Top panel: warehouse and material.
  TPanel* Panel1;
  TLabel* Label11;
  TDBEdit* DBEdit11;
  TSpeedButton* b_almoxarifado;
  TDBText* DBText11;
  TGroupBox* GroupBox3;
  TDBEdit* DBEdit1;
  TSpeedButton* b_fornecedor;
  TDBText* DBText1;
  TLabel* LabelCodigoFornecedor;
  TEdit* Edit1;
  TPanel* pnlNotaRemessa;
  TLabel* LabelNotaRemessa;
  TDBEdit* edtNotaRemessa;
  TSpeedButton* btnNotaRemessa;
  TCheckBox* CheckBox1;

  TPageControl* PageControl1;
  TTabSheet* TabSheet1;  // "Entrada"
  TTabSheet* TabSheet2;  // "Distribuição Financeira"
  TTabSheet* TabSheet3;  // "Lote Validade"

  // "Distribuição Financeira".
  TPanel* pnlCusto;
  TSpeedButton* b_modify_obj_custo_empenho;
  TLabel* LabelDistribuido;
  TDBText* DBTextDistribuido;
  TLabel* LabelADistribuir;
  TDBText* DBTextADistribuir;
  TDBGrid* DBGrid1;
  TPopupMenu* PopupMenu2;
  TMenuItem* Modifica1;

  // "Lote Validade".
  TPanel* pnlLote;
  TSpeedButton* b_ModificaLote;
  TLabel* LabelTotalLote;
  TDBText* DBTextTotalLote;
  TDBGrid* DBGrid2;
  TPopupMenu* PopupMenu3;
  TMenuItem* Adiciona1;
  TMenuItem* Exclui1;

  // "Entrada": quantities and values.
  TPanel* Panel5;
  TLabel* Label19;
  TDBEdit* DBEdit19;  // QUANTIDADE_CAIXA
  TLabel* Label13;
  TDBEdit* DBEdit13;  // QUANTIDADE_CONVERSAO
  TDBLookupComboBox* DBLookupComboBox1;
  TLabel* Label2;
  TDBEdit* DBEdit2;  // QUANTIDADE_UND
  TDBLookupComboBox* DBLookupComboBox2;
  TLabel* Label3;
  TDBEdit* DBEdit3;  // VALOR_UNITARIO_ITEM
  TLabel* Label12;
  TDBEdit* DBEdit12;  // PERCENTUAL_DESCONTO_ITEM
  TLabel* Label17;
  TDBEdit* DBEdit17;  // VALOR_DESCONTO_ITEM
  TLabel* Label14;
  TDBEdit* DBEdit14;  // VALOR_MERCADORIA
  TLabel* Label15;
  TDBEdit* DBEdit15;  // VALOR_IPI
  TLabel* Label16;
  TDBEdit* DBEdit16;  // VALOR_FRETE
  TLabel* Label10;
  TDBEdit* DBEdit10;  // VALOR_TOTAL

  // "Estoque".
  TGroupBox* GroupBox1;
  TDBCheckBox* cbIcms;          // ICMS(-)
  TDBCheckBox* cbIpi;           // IPI(+)
  TDBCheckBox* cbPis;           // PIS(-)
  TDBCheckBox* cbCofins;        // COFINS(-)
  TDBCheckBox* CBICMSST;        // ICMS ST(+)
  TDBCheckBox* cbxDifAliquota;  // DIF(+)
  TLabel* Label6;
  TDBEdit* DBEdit6;  // PERCENTUAL_DESCONTO
  TLabel* Label7;
  TDBEdit* DBEdit7;  // VALOR_DESCONTO
  TLabel* Label8;
  TDBEdit* DBEdit8;  // PERCENTUAL_ACRESCIMO
  TLabel* Label9;
  TDBEdit* DBEdit9;  // VALOR_ACRESCIMO
  TLabel* Label26;
  TDBEdit* DBEditCustoMedio;  // VALOR_UNITARIO

  // "Tributação".
  TGroupBox* GroupBox2;
  TLabel* Label22;
  TDBEdit* DBEdit22;  // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* b_cfop;
  TDBText* DBText22;
  TLabel* Label24;
  TDBEdit* DBEdit24;  // NCM_ITEM
  TPageControl* PageControl2;
  TTabSheet* TabSheet5;   // ICMS
  TTabSheet* TabSheet4;   // ICMS ST
  TTabSheet* TabSheet6;   // IPI
  TTabSheet* TabSheet7;   // PIS/COFINS
  TTabSheet* TabSheet8;   // ISS
  TTabSheet* TabSheet9;   // IVA
  TTabSheet* TabSheet10;  // DIFAL
  // ICMS.
  TLabel* Label23;
  TDBEdit* DBEdit23;  // CODIGO_SITUACAO_TRIBUTARIA
  TSpeedButton* b_STributaria;
  TLabel* Label4;
  TDBEdit* DBEdit4;  // BASE_CALCULO_ICMS
  TLabel* Label20;
  TDBEdit* DBEdit20;  // REDUCAO_ICMS
  TLabel* Label18;
  TDBEdit* DBEdit18;  // ICMS
  TLabel* Label5;
  TDBEdit* DBEdit5;  // VALOR_ICMS_NFE
  TLabel* LabelDiferido;
  TDBEdit* edtIcmsDiferido;  // ICMS_DIFERIDO
  TLabel* Label25;
  TDBEdit* DBEdit25;  // ALIQUOTA_DESONERACAO
  TLabel* LabelValorDesoneracao;
  TDBEdit* DBEdit26;  // VALOR_DESONERACAO
  TLabel* LabelIcmsDestacado;
  TDBEdit* Edt_ValorIcmsDestacadoNfe;  // VALOR_ICMS_DESTACADO_NFE
  // The manual-release boxes: ticked, the clerk's value stands and recomputation leaves it.
  TDBCheckBox* chkLiberadaBaseICMS;          // TRIBUTACAO_ALTERADA_MANUAL
  TDBCheckBox* chkLiberadoICMS;              // LIBERADO_VALOR_ICMS_NFE
  TDBCheckBox* chkLiberadaValorDesoneracao;  // LIBERA_VALOR_DESONERACAO
  // ICMS ST: with credit ("Aproveitamento de Crédito") and without it (the retained ST).
  TGroupBox* GroupBoxAproveitamento;
  TGroupBox* GroupBoxSemAproveitamento;
  TLabel* LabelReducaoST;
  TDBEdit* DbEdtReducaoAproveitamentoICMSST;  // ALIQUOTA_REDUCAO_ICMS_ST
  TLabel* LabelReducaoSTRetido;
  TDBEdit* DbEdtReducaoSAproveitamentoICMSST;  // ALIQUOTA_RED_ICMS_ST_RETIDO
  TLabel* LabelBaseST;
  TDBEdit* DbEdtBaseCalculoAproveitamentoICMSST;
  TLabel* LabelAliquotaST;
  TDBEdit* DbEdtAliquotaAproveitamentoICMSST;
  TLabel* LabelValorST;
  TDBEdit* DbEdtValorAproveitamentoICMSST;
  TLabel* LabelAnulacaoST;
  TDBEdit* DbEdtAnulacaoAproveitamentoICMSST;  // ANULACAO_PROPORCIONAL
  TLabel* LabelFormatoST;
  TDBLookupComboBox* DBLCBFormatoICMSST;
  TLabel* LabelBaseSTRetido;
  TDBEdit* DbEdtBaseSAproveitamentoICMSST;
  TLabel* LabelAliquotaSTRetido;
  TDBEdit* DbEdtAliquotaSAproveitamentoICMSST;
  TLabel* LabelValorSTRetido;
  TDBEdit* DbEdtValorSAproveitamentoICMSST;
  TLabel* LabelOperacaoDief;
  TDBLookupComboBox* DBLCBOperacaoDief;  // OPERACAO_ST_DIEF
  // IPI.
  TLabel* Label38;
  TDBEdit* DBEdit38;  // SITUACAO_TRIBUTARIA_IPI
  TSpeedButton* SpeedButton11;
  TLabel* Label47;
  TDBEdit* DBEdit47;  // BASE_CALCULO_IPI
  TLabel* Label21;
  TDBEdit* DBEdit21;  // IPI
  TLabel* LabelValorIpiNfe;
  TDBEdit* DBEditValorIpiNfe;   // VALOR_IPI_NFE
  TDBCheckBox* chkLiberadoIPI;  // LIBERADO_VALOR_IPI_NFE
  // PIS/COFINS.
  TLabel* Label51;
  TDBEdit* DBEdit51;  // SITUACAO_TRIBUTARIA_PIS
  TSpeedButton* b_sit_pis_cofins;
  TLabel* Label49;
  TDBEdit* DBEdit49;  // CODIGO_BASE_CREDITO
  TSpeedButton* b_base_credito;
  TDBText* DBText14;
  TLabel* Label50;
  TDBEdit* DBEdit50;  // CODIGO_TIPO_CREDITO
  TSpeedButton* b_tipo_credito;
  TDBText* DBText15;
  TLabel* Label52;
  TDBEdit* DBEdit52;  // BASE_CALCULO_PIS
  TLabel* Label53;
  TDBEdit* DBEdit53;  // ALIQUOTA_PERCENTUAL_PIS
  TLabel* LabelValorPis;
  TDBEdit* DBEditValorPis;  // VALOR_PIS_NFE
  TLabel* LabelBaseCofins;
  TDBEdit* Edt_BaseCalculoCofins;
  TLabel* Label54;
  TDBEdit* DBEdit54;  // ALIQUOTA_PERCENTUAL_COFINS
  TLabel* LabelValorCofins;
  TDBEdit* DBEditValorCofins;      // VALOR_COFINS_NFE
  TDBCheckBox* chkLiberadoPIS;     // LIBERADO_VALOR_PIS_NFE
  TDBCheckBox* chkLiberadoCOFINS;  // LIBERADO_VALOR_COFINS_NFE
  // ISS.
  TLabel* Label58;
  TDBEdit* DBEdit58;  // BASE_CALCULO_ISS
  TLabel* Label59;
  TDBEdit* DBEdit59;  // ALIQUOTA_ISS
  TLabel* LabelValorIss;
  TDBEdit* DBEditValorIss;      // VALOR_ISS
  TDBCheckBox* chkLiberadoISS;  // LIBERADO_VALOR_ISS
  // IVA.
  TLabel* LabelRubro;
  TDBEdit* DBEditRubro;
  TSpeedButton* B_Rubro;
  TLabel* LabelBaseIVA;
  TDBEdit* DBEditBaseIVA;
  TLabel* LabelAliquotaIVA;
  TDBEdit* DBEditAliquotaIVA;
  TLabel* LabelImpostoIVA;
  TDBEdit* DBEditImpostoIVA;
  // ICMS: "Diferencial de Alíquota".
  TGroupBox* GroupBoxDifAliquota;
  TLabel* LabelEstadoOrigem;
  TDBEdit* Edt_AliquotaEstadoOrigem;
  TLabel* Label37;
  TDBEdit* DBEdit37;  // ALIQUOTA_ICMS_INTERNO
  TLabel* Label45;
  TDBEdit* DBEdit45;  // DIFERENCIAL_ALIQUOTA
  TLabel* LabelValorDifal;
  TDBEdit* Edt_ValorDiferencialAliquota;
  TLabel* LabelBaseDif;
  TDBEdit* DBEditbasedif;         // BASE_DIFERENCIAL_ALIQUOTA
  TDBCheckBox* chkliberadifaliq;  // LIBERA_BASE_DIF_ALIQUOTA
  // DIFAL: the split between the states.
  TLabel* LabelDifaBase;
  TDBEdit* edtDifaBaseCalcUFTermino;  // DIFAL_BASE_ICMS_DESTINO
  TLabel* LabelDifaAliquotaDestino;
  TDBEdit* edtDifaAliquotaUFDestino;  // DIFAL_ALIQUOTA_ICMS_DESTINO
  TLabel* LabelDifaReducao;
  TDBEdit* edtDifaAliquotaReducaoDestino;  // DIFAL_ALIQUOTA_REDUCAO_DESTINO
  TLabel* LabelDifaPartilha;
  TDBEdit* edtDifaPercentualPartilha;  // DIFAL_PERCENTUAL_PARTILHA
  TLabel* LabelDifaInterestadual;
  TDBEdit* edtDifaAliquotaInterestadual;  // DIFAL_ALIQUOTA_INTERESTADUAL
  TLabel* LabelDifaInicio;
  TDBEdit* edtDifaValorIcmsInicio;  // DIFAL_VALOR_ICMS_INICIO
  TLabel* LabelDifaDestino;
  TDBEdit* edtDifaValorIcmsDestino;  // DIFAL_VALOR_ICMS_DESTINO
  TLabel* LabelDifaPobreza;
  TDBEdit* edtDifaPercentualPobreza;  // DIFAL_PERCENTUAL_POBREZA
  TLabel* LabelCombatePobreza;
  TDBEdit* edtDifaValorCombatePobreza;  // DIFAL_VALOR_COMBATE_POBREZA
  TButton* btnCalculoDifal;

  // Form state.
  double Qtde_Conv = 0;
  double Qtde_Old = 0;
  double valor_total_Old = 0, valor_total_New = 0;
  double desconto_Old = 0, desconto_New = 0;
  double qtde_caixas_Old = 0, qtde_caixas_New = 0;
  double base_Old = 0, base_New = 0;
  double aliq_Old = 0, aliq_New = 0;
  double aliq_red_Old = 0, aliq_red_New = 0;
  double aliq_IPI_Old = 0, aliq_IPI_New = 0;
  double base_ipi_old = 0, base_ipi_New = 0;
  double base_pis_cofins_old = 0, base_pis_cofins_new = 0;
  double aliq_pis_old = 0, aliq_pis_new = 0;
  double aliq_cofins_old = 0, aliq_cofins_new = 0;
  double Base_Calculo_Cofins_old = 0, Base_Calculo_Cofins_new = 0;
  double base_iss_old = 0, base_iss_new = 0;
  double aliq_iss_old = 0, aliq_iss_new = 0;
  double aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0;
  double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
  double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
  double Valor_Icms_Destacado_Nfe_Old = 0, Valor_Icms_Destacado_Nfe_New = 0;
  double Cfop_Old = 0;
  std::string sit_trib_Old, sit_trib_New, sitTribIPIOld, sitTribIPINew, sit_trib_pis_cofins_old,
      sit_trib_pis_cofins_new;
  int V_CodigoTipoTributacao = -1;
  // What the recomputation last read of the ICMS situation, and the relief it computed.
  int V_Codigo_TipoTributacao = 0, V_Diferimento = 0, V_CodigoTipoReducao = 0;
  std::string V_CodigoSituacaoTributaria;
  double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;
  int LoteValidadeCompra = 0;
  bool ClickAdiciona = false;
  double ValorAntigo = 0;
  int plano_contas_unificado = 0;

  // `Itens` is the detail's DS_Item_Entrada, which every control shows.
  TF_NotasEntradaDetalheItem(TComponent* AOwner, TDataSource* Itens);

  ~TF_NotasEntradaDetalheItem() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender);
  void B_GravaClick(TObject* Sender) override;
  // The distribution must add up to the item's value; refuses the close (EAbort) otherwise.
  void Verifica_Rateio();
  void CheckBox1Click(TObject* Sender);
  void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // Values (U_NotasEntradaDetalheItem_Valores.cpp).
  void Valor_Total_Item(TObject* Sender);
  void Valor_Total(TObject* Sender);
  void Valor_Unitario_Item(TObject* Sender);
  void Valor_Unitario(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBLookupComboBox2Exit(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit14Exit(TObject* Sender);

  // Lookups (U_NotasEntradaDetalheItem_Pesquisas.cpp).
  void b_fornecedorClick(TObject* Sender);
  void CorGridPesquisa(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void DBEdit1Exit(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void b_almoxarifadoClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void PosicionaPainelNotaRemessa();
  void btnNotaRemessaClick(TObject* Sender);
  void edtNotaRemessaExit(TObject* Sender);

  // Batches (U_NotasEntradaDetalheItem_Lote.cpp).
  void PageControl1Change(TObject* Sender);
  void Q_LoteValidadeAfterOpen(TDataSet& DataSet);
  void Q_LoteValidadeBeforePost(TDataSet& DataSet);
  void Q_LoteValidadeAfterPost(TDataSet& DataSet);
  void Q_TotalLoteAfterOpen(TDataSet& DataSet);
  void DBGrid2ColExit(TObject* Sender);
  void b_ModificaLoteClick(TObject* Sender);
  void Adiciona1Click(TObject* Sender);
  void Exclui1Click(TObject* Sender);
  void AbreLoteValidade();
  void AbreTotalLote();
  // How many products of the material come in the material's own unit, one to the box.
  int ContaProdutosEmbalagemUnitaria(const Variant& CodigoMaterial);

  // Cost distribution (U_NotasEntradaDetalheItem_Custo.cpp).
  void Q_Objeto_Custo_EmpenhoAfterOpen(TDataSet& DataSet);
  void Q_Objeto_Custo_EmpenhoBeforePost(TDataSet& DataSet);
  void Q_Total_CustoAfterOpen(TDataSet& DataSet);
  void b_modify_obj_custo_empenhoClick(TObject* Sender);
  void Modifica1Click(TObject* Sender);
  void DBGrid1DblClick(TObject* Sender);
  void AbreObjetoCusto();
  void AbreTotalCusto();

  // The tax recomputation (U_NotasEntradaDetalheItem_Recalculo.cpp): rewrites the bases and
  // values the flags allow, unrounded; asks first (pergunta) before reprocessing a typed base.
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                         bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                         bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                         bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao);
  // The flags by name, for the callers: Recalcula({.atualiza_valor_imposto = true}).
  struct TRecalculo {
    bool pergunta = false, atualiza_base = false, atualiza_valor_imposto = false, atualiza_base_ipi = false,
         atualiza_valor_ipi = false, atualiza_base_pis_cofins = false, atualiza_base_iss = false,
         atualiza_valor_pis = false, atualiza_valor_cofins = false, atualiza_valor_iss = false,
         atualiza_valor_desoneracao = false;
  };
  void Recalcula(const TRecalculo& Flags);
  // Enter family: the edit's field value (Null as 0) kept in its old-value field.
  void CampoEnter(TObject* Sender);
  // Release box X: unticked when ticked (its click runs), else its click run once.
  void Libera(TDBCheckBox* Marca);
  // The six value boxes in their order.
  void LiberaTodos();
  // Credit boxes: cbIcms, cbIpi, CBICMSST, cbxDifAliquota, cbPis, cbCofins.
  void cbIcmsClick(TObject* Sender);
  // PIS/COFINS credit boxes by the PIS situation's type and average-cost incidence.
  void MarcaCreditoPisCofins();
  void edtIcmsDiferidoExit(TObject* Sender);
  void DBEdit47Exit(TObject* Sender);
  void DBEdit59Exit(TObject* Sender);
  void DBEdit19Exit(TObject* Sender);
  void Edt_BaseCalculoCofinsExit(TObject* Sender);
  void Edt_ValorIcmsDestacadoNfeExit(TObject* Sender);
  void edtDifaValorCombatePobrezaExit(TObject* Sender);
  void DBLCBFormatoICMSSTCloseUp(TObject* Sender);
  void DBEdit5Change(TObject* Sender);
  void HabilitaIcmsDestacado();
  void CopiaIcmsDestacado();
  void HabilitaCamposDesoneracao();
  void CalculaDesoneracao();
  void HabilitaAbaDifal();
  void AtualizaDiferencialAliquota();
  // A court order keeps ICMS (and the poverty fund) out of the PIS/COFINS bases: Total less
  // them, as the PIS/COFINS situation's exception or else the company deducts them.
  void AtualizaBasePisCofins(double Total);
  void CalculaPartilhaDifal();
  void RecalculaDifalSeCompleto();
  void b_STributariaClick(TObject* Sender);
  void DBEdit23Exit(TObject* Sender);
  void SpeedButton11Click(TObject* Sender);
  void DBEdit38Exit(TObject* Sender);
  void b_sit_pis_cofinsClick(TObject* Sender);
  void DBEdit51Exit(TObject* Sender);
  void b_cfopClick(TObject* Sender);
  void DBEdit22Exit(TObject* Sender);
  void b_base_creditoClick(TObject* Sender);
  void DBEdit49Exit(TObject* Sender);
  void b_tipo_creditoClick(TObject* Sender);
  void DBEdit50Exit(TObject* Sender);
  void B_RubroClick(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void DBEdit18Exit(TObject* Sender);
  void DBEdit20Exit(TObject* Sender);
  void DBEdit21Exit(TObject* Sender);
  void DBEdit52Exit(TObject* Sender);
  void DBEdit53Exit(TObject* Sender);
  void DBEdit54Exit(TObject* Sender);
  void DBEdit58Exit(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit25Enter(TObject* Sender);
  void DBEdit25Exit(TObject* Sender);
  void DBEdit37Enter(TObject* Sender);
  void DBEdit37Exit(TObject* Sender);
  void Edt_AliquotaEstadoOrigemEnter(TObject* Sender);
  void Edt_AliquotaEstadoOrigemExit(TObject* Sender);
  void DBEditbasedifExit(TObject* Sender);
  void chkLiberadoICMSClick(TObject* Sender);
  void chkliberadifaliqClick(TObject* Sender);
  void btnCalculoDifalClick(TObject* Sender);
  void tbDifalShow(TObject* Sender);
  void configurarDief(const std::string& p_operacao, const std::string& p_localOperacao, double p_valorImposto);
  void CalculaDiferencialAliquota();
  // The CFOP's DIEF operation for an item with ST (OPERACAO_ST_DIEF) or without (_SEM).
  Variant OperacaoStDiefPadrao();
  bool ExisteObservacaoImposto(int TipoImposto, const Variant& Cfop, const Variant& Empresa);
  bool PossuiBeneficioIcms(const std::string& Cst, const Variant& Empresa);
  std::string BuscaAjusteIcmsDesonerado(const std::string& Uf, const Variant& Categoria);
  // The ST values' exit: a retained format copies the retained value, then the CFOP check.
  void DbEdtValorAproveitamentoICMSSTExit(TObject* Sender);
  // Bound to no control: the recomputation with every flag false.
  void DBLCBFormatoICMSSTExit(TObject* Sender);
  void DBEditRubroExit(TObject* Sender);
  void DBEditBaseIVAExit(TObject* Sender);
  void DBEditAliquotaIVAExit(TObject* Sender);

  TF_NotasEntradaDetalheItemObjetoCustoDetalhe* F_ObjetoCusto = nullptr;

private:
  TQuery& Item() const;
  void DeclaraLote(TDataSource* Itens);
  void DeclaraCusto();
  void UnidadeCompra();
  void AbreUnidades();
  void FocaQuantidade();
  // Adds one item row's cost to `Total` and its stock quantity to `Quantidade`.
  void CustoItemNota(TDataSet& Linha, double& Total, double& Quantidade);
  // The edit's field differs from the value kept on entering it (Null as 0).
  bool Mudou(const TDBEdit* Campo, double Antigo) const;
  // The recomputation after a goods value, discount or box-count change (Mudou: it changed).
  void RecalculaTudo(bool Mudou);
  bool EditandoNaTela() const;
  // The PIS/COFINS rates and credit boxes of a chosen situation (classification or company).
  void AliquotasPisCofins(bool Mudou);
  void DeclaraDifal(TDataSource* Itens);
  bool copiandoIcms_ = false;
  bool abrindo_ = false;  // FormShow is running: the tax area shows, it does not rewrite
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheItem* F_NotasEntradaDetalheItem = nullptr;
