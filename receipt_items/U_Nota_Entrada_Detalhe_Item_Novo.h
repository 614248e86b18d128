#pragma once
// The item form of the unified goods-receipt screens: the modal editor of the current item
// of the note detail form's Q_Item_Entrada. The detail form creates the one instance through
// the registry ("TF_Nota_Entrada_Detalhe_Item_Novo") and enters it with NovoRegistro and
// AlteraRegistro; the methods the detail's item events call (INotaEntradaDetalheItem) work
// on the datasets only, so they hold while the form is hidden.
//
// The distribution, lot, withholding, addition and CIAP pages are the pages the older item
// form carries too (rotinas/: TDistribuicaoItem, TLoteItem, TPrevidenciaItem, TAdicaoItem,
// TCiapItem); this form's row of each and its hooks are in the area's file.
#include "framework/C_DetailGrid2.h"

#include "core/call_registry.h"
#include "core/nota_entrada_detalhe.h"
#include "framework/NumEdit.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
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

// This form's row of the shared distribution page (_Distribuicao).
extern const TVariacaoDistribuicao kVariacaoDistribuicaoNova;
// And of the shared lot page (_Lote).
extern const TVariacaoLote kVariacaoLoteNova;
// And of the shared withholding page (_Previdencia).
extern const TVariacaoPrevidencia kVariacaoPrevidenciaNova;
// And of the shared addition page (_Adicao).
extern const TVariacaoAdicao kVariacaoAdicaoNova;
// And of the shared CIAP rules (_Ciap).
extern const TVariacaoCiap kVariacaoCiapNova;
// And of the shared cost-object history (_Patrimonio).
extern const TVariacaoLocalizacao kVariacaoLocalizacaoNova;
// And of the shared series and plates page (_Patrimonio).
extern const TVariacaoSeriePlaca kVariacaoSeriePlacaNova;

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2, public INotaEntradaDetalheItem, public TPartesItem {
public:
  // The item dataset of the note detail form.
  TDataSource DS_Item_Entrada{"DS_Item_Entrada", nullptr};
  TQuery Q_Unidade{"Q_Unidade"};
  TDataSource DS_Unidade{"DS_Unidade", &Q_Unidade};
  TQuery Q_Categoria{"Q_Categoria"};
  TQuery Q_FormatoICMSSTRetido{"Q_FormatoICMSSTRetido"};
  TDataSource DS_FormatoICMSSTRetido{"DS_FormatoICMSSTRetido", &Q_FormatoICMSSTRetido};
  TQuery Q_NF_Complementar{"Q_NF_Complementar"};
  TQuery Q_NF_Origem{"Q_NF_Origem"};
  TQuery Q_NF_Item{"Q_NF_Item"};
  TQuery Q_ValidaNotaAlmoxarifado{"Q_ValidaNotaAlmoxarifado"};

  // The controls only this form has (the shared ones are TControlesItem's), by area.
  // Taxes.
  TSpeedButton* btnVisualizaRegrasImpostos;
  // ICMS relief.
  TDBEdit* Edt_AliquotaDesoneracao;
  TDBEdit* Edt_ValorDesoneracao;
  TDBCheckBox* chkLiberadaValorDesoneracao;
  // IVA page (country 5860): the rubric is the ICMS situation.
  TDBText* DBTextRubro;

  // Values only this form remembers when it is shown and refreshes by the field handlers (the
  // rest are TEstadoItem's).
  double aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0;
  double old_total_item = 0, new_total_item = 0;
  double ValorUnitarioAntigo = 0;
  std::string UNIDADE_MEDIDA_OLD;
  double Qtde_Old = 0;
  double ValorAntigo = 0;
  // Flags.
  bool Novo = false;
  bool ClickAdicionaFlag = false;
  bool vImpostoEntradaAutomatico = false;
  Variant vDataImpostoEntradaAutomatico;
  int V_Diferimento = 0;
  int V_CodigoTipoReducao = 0;
  std::string V_CodigoSituacaoTributaria;

  // Assets ("Patrimônio"): the item's assets, their serial and plate rows, the spread of the
  // item over cost objects, and the ICMS asset credit (CIAP) instalments.
  TQuery Q_Bem{"Q_Bem"};
  TQuery Q_Bens{"Q_Bens"};
  TLabel* Label34;
  TLabel* Label36;
  TLabel* Label21;
  TPanel* PnlPatrimonioDepreciacao;
  TDBEdit* DBEdit27;
  TLabel* Label43;
  TPopupMenu* PopupMenu3;  // the spread grid's
  TMenuItem* MenuItem1;
  TMenuItem* MenuItem2;
  TLabel* lblTotalObjeto;
  // CIAP block.
  TPanel* PnlPatrimonioCiap;
  TDBComboBox* cbNumeroParcela;
  TNumEdit* edtValorParcela;
  TLabel* lblValorOriginalCiap;
  TDBEdit* dbeValorOriginalCiap;
  TDBGrid* cxgCiap;
  TLabel* lblTotalCiap;
  // Last footer sum of the cost-object spread.
  Variant qtde_objeto;

  void DBEdit34Enter(TObject* Sender);
  void DBEdit34Exit(TObject* Sender);
  void DBEdit29Exit(TObject* Sender);
  void DBEdit22Exit(TObject* Sender);
  void DBEdit25Exit(TObject* Sender);
  void DBEdit24Exit(TObject* Sender);
  void DBEdit31Exit(TObject* Sender);
  void DBEdit23Exit(TObject* Sender);
  void DBEdit28Exit(TObject* Sender);
  void DBEdit35Exit(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void B_MarcaClick(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton9Click(TObject* Sender);
  void PatrimonioKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void TabSheet1Show(TObject* Sender);
  void pcPatrimonioChange(TObject* Sender);
  // The close's hand-over of the spread's cost objects to the item's assets.
  bool RepassaObjetoCustoBens();
  // CIAP.
  void cbGerarCIAPClick(TObject* Sender);
  void cbNumeroParcelaChange(TObject* Sender) override;
  void cbNumeroParcelaExit(TObject* Sender);
  void tsCiapShow(TObject* Sender);
  double buscaIdBem(double CodigoEmpresa, double CodigoBem);
  // The next asset code of the whole register.
  double ProximoCodigoBem();
  // Lays the asset tab out for the category's operation (when the form is shown).
  void LayoutPatrimonio();

  // Cost distribution ("Distribuição Financeira") of the item: the shared page, and the
  // server's recompute.
  void AtualizarDistribuicaoFinanceira();

  // Import data ("Importação") and the declaration's additions; the remittance note.
  TDBRadioGroup* rgTipoDI;
  TDBEdit* DBEdit63;
  TDBEdit* DBEdit68;
  TDBEdit* DBEdit70;
  TLabel* lblValorRenovacao;
  TDBEdit* DBEdtValorRenovacao;
  TDBText* DBTextIntermediador;

  void B_UF_DesembaracaoClick(TObject* Sender);
  void DBEdit66Exit(TObject* Sender);
  void B_exportadorClick(TObject* Sender);
  void DBEdtExportadorExit(TObject* Sender);
  void b_IntermediadorClick(TObject* Sender);
  void DBIntermediadorExit(TObject* Sender);
  void ImportacaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void rgTipoIntermediadorClick(TObject* Sender);
  void rgViaTransporteIntermediadorClick(TObject* Sender);
  // The intermediary and renewal-value lines by the two radio groups; Limpa clears what a
  // hidden line held.
  void LayoutImportacao(bool Limpa);
  void btnNotaRemessaClick(TObject* Sender);
  void edtNotaRemessaExit(TObject* Sender);
  void edtNotaRemessaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // The issued storage remittances to the note's supplier that carry the item's material.
  std::string SqlNotasRemessa();

  // Social-security retention ("Previdência"): the shared page, laid out here.
  TDBText* DBTextTipoImposto;
  TDBText* DBTextTipoServico;
  // The totals under the name this form's document gives them.
  void totalizaRetencaoPrevidencia() { TotalizaPrevidencia(); }
  void PrevidenciaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // The entry tax types with social-security retention offered to the note's category.
  std::string SqlTiposImposto(bool Pesquisa);
  // FormShow: totals, the principal page, the box's state and the "Detalhes" links.
  void LayoutPrevidencia();

  explicit TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* AOwner);
  ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender);
  void HabilitaIcmsDestacado(int TipoTributacao);
  void VerificaImpostoEntradaAutomatico();

  // Material, supplier code, unit and warehouse.
  void DBEdit1Exit(TObject* Sender);
  void b_fornecedorClick(TObject* Sender);
  void b_almoxarifadoClick(TObject* Sender);
  // The material search's statement, by the supplier-code setting and the category.
  std::string SqlPesquisaMaterial();
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit11KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit1Exit(TObject* Sender);
  void DBEdit13Enter(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void DBLookupComboBox1KeyUp(TObject* Sender, Word& Key, TShiftState Shift);
  void DBLookupComboBox1Click(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  bool ValidaNotaAlmoxarifado() override;
  void VerificaAplicacaoDireta();
  bool ExisteOrdemCompraMaterial(double CodigoMaterial, double SequencialNota);
  void SituacaoMaterial(const std::string& CodigoMaterial, std::string& Situacao);
  double ContaProdutosMaterial();
  void LimpaImpostosEntrada();
  void BloqueiaImpostosEntrada();
  void CorCamposImpostoEntrada(TColor Cor);

  // Saving, closing and the lower tabs.
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void PageControl1Change(TObject* Sender);
  void cbTipoAplicacaoClick(TObject* Sender);
  void AjustaForm();
  // With the flag, the lot grid keeps only the validity date writable (filled with the lot page).
  void BloqueiaColunasLote(bool Bloqueia) override;
  // Keeps the window on the screen as it is moved.
  void AoMoverJanela(TObject* Sender);
  bool MaterialFamiliaCombustivel() override;
  void Verifica_Insercao_Automatica();

  // The tax pages' handlers and methods (relief, ICMS base and ST, IVA, rate difference,
  // PIS/COFINS credit, books observation), filled by their own work.
  virtual void B_RubroClick(TObject* Sender);
  virtual void CBICMSSTClick(TObject* Sender);
  virtual void DBEdit15Enter(TObject* Sender);
  // The ICMS base, reduction and value, the freight and the box quantity: each exit compares
  // with the value remembered on enter (an empty edit counting as 0).
  void DBEdit43Enter(TObject* Sender);
  void DBEdit43Exit(TObject* Sender);
  void DBEdit16Exit(TObject* Sender);
  void DBEdit44Enter(TObject* Sender);
  void DBEdit44Exit(TObject* Sender);
  void DBEdit46Enter(TObject* Sender);
  void DBEdit46Exit(TObject* Sender);
  void DBEdit19Exit(TObject* Sender);
  virtual void DBEditAliquotaIVAEnter(TObject* Sender);
  virtual void DBEditAliquotaIVAExit(TObject* Sender);
  virtual void DBEditBaseIVAEnter(TObject* Sender);
  virtual void DBEditBaseIVAExit(TObject* Sender);
  virtual void DBEditImpostoIVAEnter(TObject* Sender);
  virtual void DBEditImpostoIVAExit(TObject* Sender);
  virtual void DBEditRubroEnter(TObject* Sender);
  virtual void DBEditRubroExit(TObject* Sender);
  void DBEditRubroKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void DBLCBFormatoICMSSTCloseUp(TObject* Sender);
  virtual void DbEdtValorSAproveitamentoICMSSTExit(TObject* Sender);
  virtual void CKLIBERABASEDIFClick(TObject* Sender);
  virtual void DBEdit45Exit(TObject* Sender);
  virtual void DBEditBASEDIFERENCIALExit(TObject* Sender);
  virtual void btnCalculoDifalClick(TObject* Sender);
  virtual void cbxDifAliquotaClick(TObject* Sender);
  virtual void edtDifaValorCombatePobrezaExit(TObject* Sender);
  virtual void tbDifalShow(TObject* Sender);
  virtual void DBEdit49Exit(TObject* Sender);
  virtual void DBEdit50Exit(TObject* Sender);
  virtual void b_base_creditoClick(TObject* Sender);
  virtual void b_tipo_creditoClick(TObject* Sender);
  void DBEdit49KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit50KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit51KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void DBEditCSTOBSExit(TObject* Sender);
  virtual void b_cst_obsicmsClick(TObject* Sender);
  virtual void dbCheckImprimeObsLivrosClick(TObject* Sender);
  virtual void btnVisualizaRegrasImpostosClick(TObject* Sender);
  // The relief edits open by the occurrence report, the item's reason, the company's benefit
  // requirement or the category's special regime; reset when relief cannot apply.
  virtual void HabilitaCamposDesoneracao(TDBEdit* Aliquota, TDBEdit* Valor, double RegimeEspecial, TDBCheckBox* Libera);
  virtual void CalculaDesoneracaoItem();
  // False when the note's category is an import or a complement: the row's base stays.
  virtual bool BuscaBaseICMS();
  virtual void CopiaIcmsDestacado();
  virtual void CalculaPartilhaDifal();
  virtual void HabilitaAbaDifal();
  // True when the company ticks "DIF (+)" itself.
  virtual bool MarcaAutoDifal(double CodigoEmpresa);
  virtual void MarcaCreditoDifal();
  virtual void VerificaCalculoDifal();
  virtual void CalculaBasePisCofinsSemIcms(double ValorMercadoria, double DespesasAcessorias, double DescontoNota,
                                           double ValorFrete);
  virtual void HabilitaObservacaoLivros(bool Habilita);
  void DBEditCSTOBSKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void PosicionaPainelNotaRemessa();
  // 1 when the supplier holds an injunction excluding the ICMS from the PIS/COFINS base.
  virtual int FornecedorExcluiIcmsBasePis(double CodigoFornecedor);

  // Filled by the tax, lot and asset pages.
  virtual void CalculaDiferencialAliquota();
  virtual void chkLiberadoICMSClick(TObject* Sender);

  // The note (the list's current row) and the detail's switches.
  TQuery& Nota() override;
  std::string SituacaoNota() override;

  // INotaEntradaDetalheItem: the item's checks the note detail runs before and after a post.
  void DBEdit18Exit(TObject* Sender) override;
  void ChecagensImpostoItem(TDataSet& Item) override;
  bool validaSomaParcelaCIAPBem() override;
  void GerarBem() override;
  void atualizaDadosBemPatrimonio() override;
  void Valor_Unitario() override;
  void verifica_situacao(const std::string& Icms, const std::string& Ipi, const std::string& PisCofins) override;
  double BuscaAliquotaPisCofins(TDataSet& Item, int Imposto) override;
  void configurarCampoDesconto(double Item, double Desconto, const std::string& Atualiza) override;
  void excluirCiapItem(double SequencialItem) override;

  // Values and unit stock cost.
  void Valor_Unitario_Item(TObject* Sender);
  void Valor_Total_Item(TObject* Sender);
  void Valor_Total(TObject* Sender);
  // Rounded by the database: halves away from zero.
  double Redonda(double VR, int casasDecimais);
  // Rounded in memory: halves to even.
  static double RedondaValores(double Vr, int Casas);
  void verificaBoletimNotaEntrada();
  void DBEdit3Enter(TObject* Sender);
  void DBEdit14Enter(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void DBEdit8Exit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);

  // Filled by the tax pages (rate difference, asset depreciation base).
  virtual void CalculaDifalItem();
  void Base_Depreciacao_Bem() override;
  bool ClickAdiciona() override { return ClickAdicionaFlag; }

  // CFOP and tax situations, tax recomputation, tax field handlers, release flags and the
  // ICMS value tracking: their controls, dataset, remembered values and handlers.
  TQuery Q_BaseCreditoCFOP{"Q_BaseCreditoCFOP"};
  TDBText* DBTextCfop;
  TDBText* DBTextSituacaoIcms;
  TDBEdit* DbEdtBaseAproveitamentoICMSST;
  TDBEdit* DbEdtBaseSAproveitamentoICMSST;
  TDBEdit* DBEditValorIpi;
  TDBEdit* DBEditValorPis;
  TDBEdit* DBEditValorCofins;
  TDBEdit* DBEditValorIss;
  bool vHabilitaCheck = false;  // a transfer or special-regime item in situation 090
  double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;

  void CriaTributacao();
  // The category's NOTA_TRANSFERENCIA_ICMS or POSSUI_REGIME_ESPECIAL, for the note's category.
  bool TransferenciaOuRegimeEspecial();
  double FlagCategoria(const char* Campo);
  void b_cfopClick(TObject* Sender);
  void b_STributariaClick(TObject* Sender);
  void SpeedButton11Click(TObject* Sender);
  void b_sit_pis_cofinsClick(TObject* Sender);
  void DBEdit18KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit20KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit38KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit20KeyPress(TObject* Sender, char32_t& Key);
  void DBEdit18Enter(TObject* Sender);
  void DBEdit20Enter(TObject* Sender);
  void DBEdit38Enter(TObject* Sender);
  void DBEdit51Enter(TObject* Sender);
  void DBEdit20Exit(TObject* Sender);
  void DBEdit38Exit(TObject* Sender);
  void DBEdit51Exit(TObject* Sender);
  void PageControl4Change(TObject* Sender);
  double BuscaAliquotaObservacaoImposto(double CodigoEmpresa, double CodigoNatureza, double TipoImposto);
  // The tax fields brought in line with the three situations; each flag asks for one base or
  // value to be recomputed (pergunta is accepted and changes nothing).
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                         bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                         bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                         bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao);
  // The tax field handlers: each pair remembers the value on enter and runs the common exit.
  void DBEdit3Exit(TObject* Sender);
  void DBEdit4Enter(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void DBEdit5Enter(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit12Enter(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit14Exit(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void DBEdit16Enter(TObject* Sender);
  void DBEdit17Enter(TObject* Sender);
  void DBEdit17Exit(TObject* Sender);
  void DBEdit19Enter(TObject* Sender);
  void Edt_AliquotaDesoneracaoEnter(TObject* Sender);
  void Edt_AliquotaDesoneracaoExit(TObject* Sender);
  void Edt_AliquotaEstadoOrigemEnter(TObject* Sender);
  void Edt_AliquotaEstadoOrigemExit(TObject* Sender);
  void Edt_BaseCalculoCofinsEnter(TObject* Sender);
  void Edt_BaseCalculoCofinsExit(TObject* Sender);
  void Edt_ValorIcmsDestacadoNfeEnter(TObject* Sender);
  void Edt_ValorIcmsDestacadoNfeExit(TObject* Sender);
  void DBEdit47Enter(TObject* Sender);
  void DBEdit47Exit(TObject* Sender);
  void DBEdit52Enter(TObject* Sender);
  void DBEdit52Exit(TObject* Sender);
  void DBEdit53Enter(TObject* Sender);
  void DBEdit53Exit(TObject* Sender);
  void DBEdit54Enter(TObject* Sender);
  void DBEdit54Exit(TObject* Sender);
  void DBEdit58Enter(TObject* Sender);
  void DBEdit58Exit(TObject* Sender);
  void DBEdit59Enter(TObject* Sender);
  void DBEdit59Exit(TObject* Sender);
  void edtIcmsDiferidoExit(TObject* Sender);
  void cbIcmsClick(TObject* Sender);
  void cbIpiClick(TObject* Sender);
  void cbPisClick(TObject* Sender);
  void cbCofinsClick(TObject* Sender);
  void cbNaoConsideraDescontoClick(TObject* Sender);
  // A release cleared when ticked, else its handler run for the look: never a recomputation.
  void ReiniciaLiberacao(TDBCheckBox* Liberacao);
  // The release boxes and the situation exits as the form's show runs them.
  void ExibeLiberacoesESituacoes();
  void DBEdit44Change(TObject* Sender);
  void DBEdit37Enter(TObject* Sender);
  void DBEdit37Exit(TObject* Sender);

private:
  void SugereCreditosImpostos(int TipoIcms, int SubstituicaoTributaria, int TipoIpi, int TipoPisCofins,
                              int IncideCustoMedio);
  // The common exit of the tax field table's row for the edit, and its enter.
  void EntraCampoImposto(TDBEdit* Campo);
  void SaiCampoImposto(TDBEdit* Campo);
  // The books-observation box after an ICMS situation or rubric change.
  void AtualizaObsLivrosPorSituacao(bool Mudou, bool Habilita);
  // The item's DIFAL calculation form: the stored one when the category asks for an occurrence
  // report, else the one the rules give.
  std::string FormaCalculoDifalItem();
  bool EditandoItem();
  bool AplicaRegrasImpostoEntrada(int Entidade);
  // The cost of one note's item of the material: goods, IPI, the shares of the note's
  // discount and expenses, freight and the taxes entering the cost, less the credits taken.
  double CustoItemNota(TDataSet& Item, double& Quantidade);
  void CriaLayout();
  void CriaDatasets();
  void CriaPatrimonio();
  void CriaCiap();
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
  // The shared addition page's hooks (_Adicao).
  TDataSet& ItemDaAdicao() override;
  TF_DetailGrid5* DialogoAdicao() override;
  void GravaItemDaAdicao() override;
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
  void ExecutaBlocoCiap(const std::string& Sql, const TParametros& Parametros) override;
  // The shared series and plates page's hooks (_Patrimonio).
  TDataSet& ItemSeriePlaca() override;
  void GravaItemSeriePlaca() override;
  // The shared cost-object history's hooks (_Patrimonio).
  TDataSet& ItemLocalizado() override;
  void GravaItemLocalizado() override;
  void GuardaSomaLocalizacao(double Soma) override;
  Variant PesquisaObjetoCustoLocalizacao() override;
  void ExecutaRepasse(const std::string& Sql, const TParametros& Parametros) override;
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
  void ExecutaGeracaoDaTabela(const std::string& Sql, const TParametros& Parametros) override;
  void CriaImportacao();
  void CriaPrevidencia();
  std::unique_ptr<TPublicaFormulario<INotaEntradaDetalheItem>> publicacao_;
};

// The item form's creation entry, for the module's registry.
TForm* CriaNotaEntradaDetalheItemNovo(const TArgumentosChamada& Argumentos);
