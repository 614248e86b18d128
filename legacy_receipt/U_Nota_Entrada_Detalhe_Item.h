#pragma once
// The older item form (F_Nota_Entrada_Detalhe_Item): the modal editor of the current row of
// the note detail form's Q_Item_Entrada. The note detail form makes it once, without owner,
// enters it with NovoRegistro and AlteraRegistro, and drives its routines from its own item
// handlers while it is hidden: the unit stock cost, the tax fields by situation, the asset
// records and CIAP instalments, the note discount against the items' discounts and the CFOP
// exit. Every control is bound to the detail form's DS_Item_Entrada. Other libraries reach
// the form through core (INotaEntradaDetalheItemAntigo, F_Nota_Entrada_Detalhe_Item).
//
// The source is split by area: _Tela (the declared part), _Exibicao (show, size, layout),
// _Gravacao (save, new, exit, close, tab changes), _Material (the code row), _Valores
// (quantities, values, stock cost), _Impostos (CFOP and tax situations), _Patrimonio (assets
// and CIAP).
// The distribution, lot, withholding, addition and CIAP pages are the pages the newer item
// form carries too (receipt_items/rotinas: TDistribuicaoItem, TLoteItem, TPrevidenciaItem,
// TAdicaoItem, TCiapItem); this form's row of each and its hooks are in the area's file.
#include "framework/C_DetailGrid2.h"

#include "core/nota_entrada_antiga.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/form_sizing.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"
#include "receipt_items/rotinas/partes_item.h"

#include <memory>
#include <string>

class TDataSource;
class TF_Nota_Entrada_Detalhe;
class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe;
class TF_NotaEntradaDetalheItemAdicao;

// This form's row of the shared distribution page (_Distribuicao).
extern const TVariacaoDistribuicao kVariacaoDistribuicaoAntiga;
// And of the shared lot page (_Lote).
extern const TVariacaoLote kVariacaoLoteAntiga;
// And of the shared withholding page (_Previdencia).
extern const TVariacaoPrevidencia kVariacaoPrevidenciaAntiga;
// And of the shared addition page (_Adicao).
extern const TVariacaoAdicao kVariacaoAdicaoAntiga;
// And of the shared CIAP rules (_Ciap).
extern const TVariacaoCiap kVariacaoCiapAntiga;
// And of the shared cost-object history (_Ciap).
extern const TVariacaoLocalizacao kVariacaoLocalizacaoAntiga;
// And of the shared series and plates page (_Bem).
extern const TVariacaoSeriePlaca kVariacaoSeriePlacaAntiga;

class TF_Nota_Entrada_Detalhe_Item : public TF_DetailGrid2, public TPartesItem {
public:
  // Datasets (all on "Data_Base").
  TQuery Q_Categoria{"Q_Categoria"};
  TQuery Q_Unidade{"Q_Unidade"};
  TDataSource DS_Unidade{"DS_Unidade", &Q_Unidade};
  TQuery Q_NF_Complementar{"Q_NF_Complementar"};
  TQuery Q_NF_Origem{"Q_NF_Origem"};
  TQuery Q_NF_Item{"Q_NF_Item"};
  TQuery Q_ValidaNotaAlmoxarifado{"Q_ValidaNotaAlmoxarifado"};
  TQuery Q_Bem{"Q_Bem"};
  TQuery Q_Bens{"Q_Bens"};
  TQuery Q_FormatoICMSSTRetido{"Q_FormatoICMSSTRetido"};
  TDataSource DS_FormatoICMSSTRetido{"DS_FormatoICMSSTRetido", &Q_FormatoICMSSTRetido};
  TQuery Q_BaseCreditoCFOP{"Q_BaseCreditoCFOP"};

  // The controls only this form has (the shared ones are TControlesItem's), by area.
  // Upper panel: the note's shares, taxes, code row, values and stock credits.
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label17;
  TDBText* DBTextNCM;  // CODIGO_NCM
  TLabel* Label18;
  TDBText* DBText2;  // DESCRICAO_NATUREZA_OPERACAO
  // "ICMS".
  TLabel* Label4;
  TGroupBox* GroupBox5;  // "Diferencial de Alíquota"
  // "ICMS ST".
  TDBEdit* DbEdtBaseCalculoSAproveitamentoICMSST;
  TDBEdit* DbEdtBaseCalculoAproveitamentoICMSST;
  // "IPI".
  TLabel* Label5;
  TDBEdit* DBEdit48;  // VALOR_IPI_NFE
  // "PIS/COFINS".
  TLabel* Label53;
  TDBEdit* DBEdit56;  // VALOR_PIS_NFE
  TDBEdit* DBEdit57;  // VALOR_COFINS_NFE
  // "IVA" (_PisCofins).
  TDBText* DBText20;  // DESCRICAO_SITUACAO_TRIBUTARIA
  // "Previdência" (_Previdencia): the page's panels; the rest is the shared page's.
  TPanel* pnlPrevClient;
  TPanel* pnlTotalPrev;
  // "DIFAL" (_Difal).
  TDBEdit* edtDifaAliquotaInterestadual;   // DIFAL_ALIQUOTA_INTERESTADUAL
  TDBEdit* edtDifaAliquotaReducaoDestino;  // DIFAL_ALIQUOTA_REDUCAO_DESTINO
  TDBEdit* edtDifaPercentualPartilha;      // DIFAL_PERCENTUAL_PARTILHA
  TDBEdit* edtDifaPercentualPobreza;       // DIFAL_PERCENTUAL_POBREZA
  TDBEdit* edtDifaValorCombatePobreza;     // DIFAL_VALOR_COMBATE_POBREZA
  TDBEdit* edtDifaValorIcmsInicio;         // DIFAL_VALOR_ICMS_INICIO
  TDBEdit* edtDifaValorIcmsDestino;        // DIFAL_VALOR_ICMS_DESTINO
  // The ICMS situation's description (_Icms).
  TDBText* DBText19;  // DESCRICAO_SITUACAO_TRIBUTARIA
  // Code row.
  TLabel* LabelNotaRemessa;
  TLabel* Label6;
  // Values panel.
  TLabel* Label19;
  // "Estoque".
  TLabel* Label9;
  TDBEdit* DBEdit9;  // VALOR_ACRESCIMO
  TLabel* Label20;   // "(Para uso exclusivo do módulo de custos)"

  // The cost-object dialog, made with the form and released with it.
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe = nullptr;
  // Assets.
  TLabel* LabelBem;
  TPopupMenu* PopupMenuLocalizacao;
  TMenuItem* AdicionaLocalizacao;
  TMenuItem* ExcluiLocalizacao;
  // The asset data of the "Patrimônio" tab (_Bem).
  TPanel* PnlBem;
  TLabel* LabelDescricaoBem;
  TLabel* LabelAcumulada;
  // Assets and CIAP (_Ciap).
  TLabel* LabelCodigoBem;
  TLabel* LabelCategoria;
  TDBEdit* DBEditBaseDepreciacao;  // VALOR_BASE_DEPRECIACAO_BEM
  TPanel* pnlCiap;
  TComboBox* cbNumeroParcela;  // NUMERO_PARCELA_CIAP_BEM: empty, 1 to 48
  TEdit* edtValorParcela;
  TLabel* lblValorOriginal;
  TDBEdit* DBValorOriginal;  // VALOR_ORIGINAL_CIAP_BEM
  TDBGrid* grdCiap;
  // Import (_Importacao).
  TLabel* LabelUfDesembaraco;
  TDBRadioGroup* cxDBRadioGroup2;  // TIPO_DI
  TDBDateEdit* cxDBDateEdit1;      // DATA_REGISTRO_DI
  TDBDateEdit* cxDBDateEdit2;      // DATA_DESEMBARACO
  TDBEdit* DBEdit26;               // BASE_CALCULO_IMPORTACAO
  TDBEdit* DBEdit36;               // DESPESAS_ADUANEIRAS
  TLabel* lblValorAdicionalRenovacao;
  TDBEdit* edtValorAdicionalRenovacao;  // IMPORT_VALOR_ADICIONAL_RENOV
  TDBText* DBTxtIntermediador;          // NOME_INTERMEDIADOR
  // The addition dialog, made with the form and released with it.
  TF_NotaEntradaDetalheItemAdicao* F_NotaEntradaDetalheItemAdicao = nullptr;
  // Active suppliers by name (the exporter's and the manufacturer's search).
  static const char* const SqlExportadores;

  // Form state.
  bool Novo = false;             // while "&Novo" saves and inserts (hides the grid's Novo())
  bool ClickAdiciona = false;    // on while the lot tab's own add path runs
  bool semItensPedidoBO = true;  // show step 3: the note has no bulletin order items
  double qtde_objeto = 0;

  // A snapshot pair of TEstadoItem's by its column.
  struct TPar {
    const char* Coluna;
    double TF_Nota_Entrada_Detalhe_Item::*Antigo;
    double TF_Nota_Entrada_Detalhe_Item::*Novo;
  };

  TF_Nota_Entrada_Detalhe_Item(TComponent* AOwner, TF_Nota_Entrada_Detalhe* Detalhe);
  ~TF_Nota_Entrada_Detalhe_Item() override;

  // Life cycle (_Gravacao, _Exibicao).
  void FormCreate(TObject* Sender) override;
  void FormDestroy(TObject* Sender);
  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void PageControl1Change(TObject* Sender);
  void PageControl4Change(TObject* Sender);
  void AjustaForm();
  void WMMove(TObject* Sender);
  void AtualizaCreditosEstoque(bool creditaIcms, bool substituicao, bool creditaIpi, bool creditaPisCofins);
  void PosicionaPaineisCodigo();

  // Material entry (_Material).
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_fornecedorClick(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void b_almoxarifadoClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void DBEdit11KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void cbTipoAplicacaoClick(TObject* Sender);
  void btnNotaRemessaClick(TObject* Sender);
  void edtNotaRemessaExit(TObject* Sender);
  void edtNotaRemessaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void verificaBoletimNotaEntrada();
  void VerificaAplicacaoDireta();
  bool ExisteItemCompraAprovado(double material, double notaEntrada);
  std::string SituacaoMaterial(const std::string& codigoMaterial);
  bool ValidaNotaAlmoxarifado() override;
  bool MaterialFamiliaCombustivel() override;
  double ContaProdutosCaixaUnitaria();
  void BloqueiaColunasLote(bool bloqueia) override;

  // Quantities, values and stock cost (_Valores).
  void DBEdit13Enter(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void DBLookupComboBox1KeyUp(TObject* Sender, Word& Key, TShiftState Shift);
  void DBLookupComboBox1CloseUp(TObject* Sender);
  void DBEdit3Enter(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit12Enter(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit17Enter(TObject* Sender);
  void DBEdit17Exit(TObject* Sender);
  void DBEdit14Enter(TObject* Sender);
  void DBEdit14Exit(TObject* Sender);
  void DBEdit46Enter(TObject* Sender);
  void DBEdit46Exit(TObject* Sender);
  void DBEdit15Enter(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void DBEdit19Enter(TObject* Sender);
  void DBEdit19Exit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void cbNaoConsideraDescontoClick(TObject* Sender);
  void Valor_Total_Item(TObject* Sender);
  void Valor_Total(TObject* Sender);
  void Valor_Unitario_Item(TObject* Sender);
  void Valor_Unitario(TObject* Sender);
  bool configurarCampoDesconto(double sequencial_item_entrada, double desconto_item, const std::string& gravar_valor);

  // CFOP and tax situations (_Impostos); the tax Parts fill the handlers declared empty.
  void DBEdit18Exit(TObject* Sender);
  void DBEdit18Enter(TObject* Sender);
  void DBEdit18KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_cfopClick(TObject* Sender);
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                         bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                         bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                         bool atualiza_valor_cofins, bool atualiza_valor_iss);
  void chkLiberadoICMSClick(TObject* Sender);
  void CKLIBERABASEDIFClick(TObject* Sender);
  void DBEdit20Exit(TObject* Sender);
  void DBEdit38Exit(TObject* Sender);
  void DBEdit51Exit(TObject* Sender);
  void DBEdit51Enter(TObject* Sender);
  void DBEdit51KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_sit_pis_cofinsClick(TObject* Sender);
  void DBEdit49Exit(TObject* Sender);
  void DBEdit49KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_base_creditoClick(TObject* Sender);
  void DBEdit50Exit(TObject* Sender);
  void DBEdit50KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_tipo_creditoClick(TObject* Sender);
  // Every field whose change recomputes a tax keeps its pair through one enter and one exit
  // over one table (_Saidas): the pair, the release boxes a change resets, the recomputation's
  // flags and what follows. The IVA fields' named handlers below are those two for them.
  void EntraImposto(TObject* Sender);
  void SaiImposto(TObject* Sender);
  // verifica_situacao with the item's three situations and the flags named.
  struct TFlags {
    bool base = false, valorIcms = false, baseIpi = false, valorIpi = false, basePisCofins = false, baseIss = false,
         valorPis = false, valorCofins = false, valorIss = false;
  };
  void Recalcula(const TFlags& f);
  // The end of the ICMS rate's exit: a transfer note's "090" keeps rate, base and the ICMS
  // release box open whatever the recomputation locked.
  void RegraTransferenciaIcms();
  // The differential's guard: an open note's item in edit with material, classification,
  // CFOP and situation all given.
  void VerificaCalculoDiferencial();
  void DBEditRubroExit(TObject* Sender);
  void DBEditRubroEnter(TObject* Sender);
  void DBEditRubroKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void B_RubroClick(TObject* Sender);
  void DBEditAliquotaIVAEnter(TObject* Sender);
  void DBEditAliquotaIVAExit(TObject* Sender);
  void DBEditBaseIVAEnter(TObject* Sender);
  void DBEditBaseIVAExit(TObject* Sender);
  void DBEditImpostoIVAEnter(TObject* Sender);
  void DBEditImpostoIVAExit(TObject* Sender);
  // The rate of the PIS (Imposto 3) or COFINS (4) stock credit, as a fraction.
  double BuscaAliquotaPisCofins(TDataSet& QueryItem, int Imposto);
  void dbCheckImprimeObsLivrosClick(TObject* Sender);
  void HabilitaIcmsDestacado(int CodigoTipoTributacao);
  void edtIcmsDiferidoExit(TObject* Sender);
  void DBEdit38Enter(TObject* Sender);
  void DBEdit38KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SpeedButton11Click(TObject* Sender);
  void DBEdit20Enter(TObject* Sender);
  void DBEdit20KeyPress(TObject* Sender, char32_t& Key);
  void DBEdit20KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_STributariaClick(TObject* Sender);
  void DBEdit44Change(TObject* Sender);
  void DBLCBFormatoICMSSTCloseUp(TObject* Sender);
  void DbEdtValorSAproveitamentoICMSSTExit(TObject* Sender);
  void cbIcmsClick(TObject* Sender);
  void cbIpiClick(TObject* Sender);
  void cbPisClick(TObject* Sender);
  void cbCofinsClick(TObject* Sender);
  void CBICMSSTClick(TObject* Sender);
  void b_cst_obsicmsClick(TObject* Sender);
  void DBEditCSTOBSKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEditCSTOBSExit(TObject* Sender);
  int BuscaCreditaIcmsCategoria(double Sequencial);
  bool BuscaBaseICMS();
  int BuscaLiminarFornecedor(double CodigoFornecedor);
  void HabilitaObservacaoLivros(bool Habilita);
  void HabilitaAbaDifal();
  void AtualizaIcmsDestacado();
  void edtTipoImpostoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtTipoServicoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // The show step's part of the page: totals, the principal sub-page, the contribution box.
  void MostraPrevidencia();
  void FormataPrevidencia();
  void AtualizaDiferencialAliquota();
  void MarcaDifAutomatico();
  void CalculaDiferencialAliquota();
  bool MarcarAutoDifal(double CodigoEmpresa);
  void cbxDifAliquotaClick(TObject* Sender);
  std::string FormaCalculoDifal();
  void DBEditBASEDIFERENCIALExit(TObject* Sender);
  void DBEdit45Exit(TObject* Sender);
  void CalculaDifalItem();
  void btnCalculoDifalClick(TObject* Sender);
  void edtDifaValorCombatePobrezaExit(TObject* Sender);
  void tbDifalShow(TObject* Sender);
  void Base_Depreciacao_Bem() override;

  // Financial distribution (the shared page's hooks are in _Distribuicao).
  // The show step's part: the apportionment panel and the account column's title.
  void LayoutDistribuicao();

  // Lots and validity (the shared page's hooks are in _Lote).
  // The tab's opening on a page change: grid and buttons, the lots generated when there are
  // none yet.
  void AtivaLoteValidade();

  // Import declaration and intermediary (_Importacao).
  void B_UF_DesembaracaoClick(TObject* Sender);
  void DBEdit66Exit(TObject* Sender);
  void DBEdit66KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void B_exportadorClick(TObject* Sender);
  void DBEdtExportadorExit(TObject* Sender);
  void DBEdtExportadorKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_IntermediadorClick(TObject* Sender);
  void DBIntermediadorExit(TObject* Sender);
  void DBIntermediadorKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void rgTipoIntermediadorClick(TObject* Sender);
  void rgViaTransporteIntermediadorClick(TObject* Sender);
  // The intermediary's and the surcharge's visibility by the two radio groups; with Limpa the
  // hidden values are cleared (the clicks), without it only shown or hidden (the show step).
  void LayoutImportacao(bool Limpa);

  // The asset data's lookups, exits and layout (_Bem).
  void CriaBem();
  // The tab's layout by the category's asset operation (A, T or R), run by the show.
  void LayoutPatrimonio();
  void SpeedButton8Click(TObject* Sender);
  void SpeedButton9Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void B_MarcaClick(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void DBEdit29KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit23KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit28KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit33KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit22KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit25KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit24KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit35KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit23Exit(TObject* Sender);
  void DBEdit28Exit(TObject* Sender);
  void DBEdit25Exit(TObject* Sender);
  void DBEdit24Exit(TObject* Sender);
  void DBEdit35Exit(TObject* Sender);
  void TabSheet1Enter(TObject* Sender);
  void pcPatrimonioChange(TObject* Sender);

  // Assets and CIAP (_Patrimonio, _Ciap).
  void DBEdit29Exit(TObject* Sender);
  void DBEdit34Enter(TObject* Sender);
  void DBEdit34Exit(TObject* Sender);
  void DBEdit22Exit(TObject* Sender);
  void DBEdit31Exit(TObject* Sender);
  void cbGerarCIAPClick(TObject* Sender);
  void cbNumeroParcelaChange(TObject* Sender) override;
  void cbNumeroParcelaExit(TObject* Sender);
  // The close's asset steps: the CIAP check, the history against the purchase quantity, and
  // the history's cost objects handed to the item's assets in key order. False keeps the form.
  bool FechaPatrimonio();
  // Saves the item row in place with the detail's item check, without its own events.
  void GravaItemPatrimonio();
  double RetornaIdBem(double CodigoEmpresa, double CodigoBem);
  // The show step's part of the tab: the CIAP box set up (clearing nothing) and the pairs kept.
  void MostraPatrimonio();
  bool validaSomaParcelaCIAPBem();
  bool GerarBem();
  void atualizaDadosBemPatrimonio();
  void excluirCiapItem(double sequencialItemEntrada);

  // The detail form's item query and the note row.
  TQuery& Item();
  TQuery& Nota() override;
  // The detail form's flag: the note's category moves stock.
  int Estoque() const;
  // A column of the note's category as read on show; 0 when the category is not found.
  double Categoria(const char* campo);

private:
  class TPublicacao;
  TF_Nota_Entrada_Detalhe* Detalhe;
  std::unique_ptr<TPublicacao> publicacao_;
  bool ehVisivel() const;
  void CriaDatasets();
  void CriaLayout();
  void CriaCiap();
  // The shared CIAP rules' hooks (_Ciap).
  TQuery& ItemCiap() override;
  void Q_CiapBemAfterOpen(TDataSet& DataSet) override;
  void ContaParcelasCiap(double& Parcelas, double& Total) override;
  bool ParcelasInformadas() override;
  void MostraParcelas(int Indice) override;
  double ValorParcelaMostrado() override;
  void MostraValorParcela(double Valor) override;
  bool ValorParcelaVisivel() override;
  void PreparaItemCiap() override;
  // The shared series and plates page's hooks (_Bem).
  TDataSet& ItemSeriePlaca() override;
  void GravaItemSeriePlaca() override;
  // The shared cost-object history's hooks (_Ciap).
  TDataSet& ItemLocalizado() override;
  void GravaItemLocalizado() override;
  void GuardaSomaLocalizacao(double Soma) override;
  Variant PesquisaObjetoCustoLocalizacao() override;
  // The shared addition page's hooks (_Adicao).
  TDataSet& ItemDaAdicao() override;
  TF_DetailGrid5* DialogoAdicao() override;
  void GravaItemDaAdicao() override;
  // The shared withholding page's hooks (_Previdencia).
  TDataSet& ItemRetido() override;
  Variant PesquisaTipoImposto() override;
  Variant PesquisaTipoServico() override;
  std::unique_ptr<TQuery> TipoImposto(double Codigo) override;
  std::vector<TWinControl*> PaineisPrevidencia() override;
  bool DescontoDesconsiderado() override;
  void GravaItemRetido() override;
  TDBEdit* EditRetencao(TWinControl* Pai, const char* Nome, const TCampoRetencao& Posicao, const char* DataField,
                        long Tag, TNotifyEvent Saida) override;
  // The shared lot page's hooks (_Lote).
  TDataSet* ItemDoLote() override;
  bool& AdicionandoLote() override;
  void GravaItemDoLote() override;
  double ProdutosDoMaterial() override;
  // The shared distribution page's hooks (_Distribuicao).
  TDataSet& ItemDistribuido() override;
  TF_Objeto_Custo_Detalhe& DialogoDistribuicao() override;
  TF_Despesa_Distribuicao* NovoSeletorDespesas() override;
  void GravaItemDistribuido() override;
  bool AlmoxarifadoRecusado() override;
  void RecusaAlmoxarifado() override;
  void MaterialEditavel(bool Editavel) override;
  void ExcluiDistribuicaoItem() override;
  void CriaImportacao();
  void AbreCategoria();
  std::string SituacaoNota() override;
  void VerificaRetencao();
  // The tax controls the constructor adds to the tax tabs (_Icms).
  void DeclaraImpostos();
  void DeclaraDifal();
  void DeclaraPisCofins();
  void DeclaraPrevidencia();
  std::string SqlTiposImposto(bool Pesquisa);
  double BuscaAliquotaObservacao(double CodigoEmpresa, double CodigoNatureza, double TipoImposto);
  // The PIS/COFINS bases again for a court-order supplier with a highlighted ICMS (the DIFAL
  // page's poverty fund leaves them).
  void RecalculaPisCofinsLiminar();
  Variant PesquisaSituacaoIcms();
  void AjustaObservacaoLivros(bool mudou, const std::string& anterior, TDBEdit* Aliquota);
  void CreditoEstoqueClick(TObject* Sender);
  void RecalculaIpi(bool base);
  void DeduzIcmsBasePisCofins(double ValorMercadoria, double Despesas, double Desconto, double Frete);
  // Resets a release box: unchecks it (its click runs) or runs its click when unchecked.
  void ReiniciaLiberacao(TDBCheckBox* Liberacao);
  // The value fields' common enter and exit (the family's table is in _Valores): the enter
  // keeps the old half of the field's pair; the exit compares the halves, recomputes, resets
  // the release boxes and recomputes the taxes.
  void EntraValor(TObject* Sender);
  void SaiValor(TObject* Sender);
  // The stock cost of one item row (the form's row or a complemented note's); Divisor gets
  // the row's stock quantity.
  double CustoItemEstoque(TDataSet& Linha, double& Divisor);
};
