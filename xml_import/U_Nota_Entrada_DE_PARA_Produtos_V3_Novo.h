#pragma once
// The import form of the unified goods-receipt screens (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo):
// one supplier NF-e 4.00 or CT-e 3.00 becomes one goods-receipt note. The supplier's side of
// every item ("DE") stands next to the firm's own side ("PARA"), which the clerk completes.
// A plain modal form: it has no master dataset, so its close asks nothing.
//
// The unit's files: this one and its .cpp (the declared part, creation, show, close and the
// automatic-tax switch), _Leitura (binding and header reading), _Carga (load and category),
// _Grade (item grid), _DePara (the lookup), _Salvar and _Lados (the save and its side
// writes), _Titulos (payables), _Distribuicao (cost distribution), _Vinculos (orders,
// contract, bulletins), _CustoMedio (unit costs), _Danfe (DANFE and divergence report).
#include "xml_import/titulos_documento.h"
#include "xml_import/variacao_importacao.h"

#include <map>
#include <set>

#include "core/rotinas_tela.h"
#include "framework/C_DetailGrid5.h"
#include "framework/NumEdit.h"

#include "core/servidor_edoc.h"
#include "nfe_binding/procCTe_v200/procCTe_v200.h"
#include "nfe_binding/procNFe_v400/procNFe_v400.h"
#include "platform/base/variant.h"
#include "platform/db/data_source.h"
#include "platform/db/memory_data.h"
#include "platform/db/query.h"
#include "platform/net/http_client.h"
#include "platform/report/report.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/value_edits.h"
#include "platform/xml/document.h"

#include <chrono>
#include <string>
#include <vector>

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;
class Mapeamento;

// The NF-e 3.10 / CT-e 2.00 form derives from this one: every difference between the two
// is a row of VariacaoImportacaoXml or one of the virtual steps below.
class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_DetailGrid5 {
public:
  // Where this form differs from its older sibling (see variacao_importacao.h).
  const VariacaoImportacaoXml& Variacao;

  // ---- datasets
  TQuery Q_FormatoST{"Q_FormatoST"};
  TDataSource DS_FormatoST{"DS_FormatoST", &Q_FormatoST};
  TQuery q_CategoriaEntrada{"q_CategoriaEntrada"};
  TQuery Q_ParametrosMateriais{"Q_ParametrosMateriais"};
  TQuery Q_Titulo_Adiantamento{"Q_Titulo_Adiantamento"};
  TDataSource DS_Titulo_Adiantamento{"DS_Titulo_Adiantamento", &Q_Titulo_Adiantamento};
  TQuery Q_VerificaTransportadora{"Q_VerificaTransportadora"};
  TQuery Q_BuscaNotaEntrada{"Q_BuscaNotaEntrada"};
  TQuery Q_SituacaoTributaria{"Q_SituacaoTributaria"};
  TQuery Q_RateioCusto{"Q_RateioCusto"};
  TQuery Q_ContaContabil{"Q_ContaContabil"};
  TQuery Q_Divergencia{"Q_Divergencia"};

  TMemoryData RxMemoryData{"RxMemoryData"};
  TDataSource DataSource1{"DataSource1", &RxMemoryData};
  TMemoryData RxMemoryDataAux{"RxMemoryDataAux"};
  TMemoryData RxMTitulos{"RxMTitulos"};
  TDataSource DS_Titulos{"DS_Titulos", &RxMTitulos};
  TMemoryData RxMemoryDocRelacionados{"RxMemoryDocRelacionados"};
  TDataSource DS_DocRelacionados{"DS_DocRelacionados", &RxMemoryDocRelacionados};
  TMemoryData RxMDistribuicaoCusto{"RxMDistribuicaoCusto"};
  TDataSource DS_DistribuicaoCusto{"DS_DistribuicaoCusto", &RxMDistribuicaoCusto};
  TMemoryData RxMDistribuicaoCustoAux{"RxMDistribuicaoCustoAux"};
  TMemoryData RxMemoryOrdemCompra{"RxMemoryOrdemCompra"};
  TDataSource DS_OrdemCompra{"DS_OrdemCompra", &RxMemoryOrdemCompra};
  TMemoryData RxMemoryBO{"RxMemoryBO"};
  TDataSource DS_BO{"DS_BO", &RxMemoryBO};
  TMemoryData RxMemoryOcAnimais{"RxMemoryOcAnimais"};
  TDataSource DS_OcAnimais{"DS_OcAnimais", &RxMemoryOcAnimais};

  // The divergence report (the hidden "&Imprimir Divergencias") over Q_Divergencia.
  TppReport ppRDivergencia;
  TppImage* ppImageLogo = nullptr;
  TppLabel* ppLabelUsuario = nullptr;

  // The caller puts the document's text here; ExecutaWS binds it.
  TXMLDocument XMLDocument1;
  procNFe_v400::IXMLTNfeProc* DocXML = nullptr;
  procCTe_v200::IXMLCteProc* DocXMLCTe = nullptr;

  // ---- header (Panel_Dados)
  TPanel* Panel_Dados;
  // The header's captions, each beside the label of its value.
  TLabel* lblNotaEntrada;
  TLabel* L_Documento;
  TLabel* lblRemetente;
  TLabel* L_Remetente;
  TLabel* lblValor;
  TLabel* L_Valor;
  TLabel* lblData;
  TDateEdit* edt_Data;
  TLabel* lblDataEmi;
  TDateEdit* edt_DataEmi;
  TLabel* lblCategoriaEntrada;
  TNumEdit* edt_CategoriaEntrada;
  TSpeedButton* b_Pesquisa;
  TLabel* lblCategoria;
  TButton* btnPreview;
  TLabel* Label8;
  TLabel* lbPreenchimento;
  // ---- right of the header (pnTopoDireito)
  TPanel* pnTopoDireito;
  TGroupBox* gbOrdemCompra;
  TDBGrid* view_OC;
  TSpeedButton* b_add_ordem;
  TSpeedButton* b_exclui_ordem;
  TMemo* Memo_OrdemCompra;
  TGroupBox* gbBoletimOcorrencia;
  TDBGrid* cxGridBO;
  TSpeedButton* btnAdicionaBO;
  TSpeedButton* btnExcluiBO;
  TGroupBox* GRB_RegraFinanceira;
  TRadioGroup* cxDB_RegraFinanceira;
  TGroupBox* gbOrdemCompraAnimais;
  TDBGrid* cxGridOcAnimais;
  TSpeedButton* btnAdicionaOcAnimais;
  TSpeedButton* btnExcluiOcAnimais;
  TGroupBox* gbContratoDespesas;
  TEdit* edtContrato;
  TSpeedButton* btnContrato;
  TLabel* txtContrato;
  TEdit* edtParcela;
  TSpeedButton* btnParcela;
  TLabel* txtValor;
  TDateEdit* edtDataVencimento;
  // ---- items (Panel3)
  TPanel* Panel3;
  TDBGrid* cxGrid1;
  TSpeedButton* btnVisualizaRegrasImpostos;
  // ---- bottom (pnlVencimentos)
  TPanel* pnlVencimentos;
  TGroupBox* grpTituloPagar;
  TDBGrid* cxGrid2;
  TPanel* pTituloPagar;
  TSpeedButton* sbInserirTitulo;
  TSpeedButton* sbExcluirTitulo;
  TGroupBox* grpDocReferenciados;
  TDBGrid* cxGrid3;
  TPanel* pnlDocRefNaoEncontrado;
  TLabel* lblDocRefNaoEncontrado;
  TGroupBox* GBDistribuicao;
  TDBGrid* cxGrid5;
  TSpeedButton* BIncluirDistribuicao;
  TSpeedButton* BExcluirDistribuicao;
  TPanel* pnlGerandoNota;
  TProgressBar* pbGerandoNota;

  // ---- fields the callers set
  double CodigoEmpresa = 0;
  std::string nEspecie;
  std::string nChaveAcesso;
  std::string UfEmpresa;
  double codigo_fornecedor = 0;
  std::string CNPJEmitente;
  std::string UfDestinatario;
  double MultiCte_CONTA = 0;
  double MultiCte_OBJETO_CUSTO = 0;
  std::string MultiCte_DESCR_CONTA_CONTABIL_MC;
  std::string MultiCte_DESCR_OBJETO_CUSTO_MC;
  // The chosen entry category (Null until one is applied).
  Variant SeqCategoriaEntrada;

  // ---- working state
  bool Confere = false;
  bool ExisteRegraNFE = false;
  std::string SQLRegraCFOPNFE;
  bool vImpostoEntradaAutomatico = false;
  Variant vDataImpostoEntradaAutomatico;
  double codFornec = 0;
  double codFornecNf = 0;
  double IdEntidade = 0;
  std::string UF;
  TDateTime DataEmissao = 0;  // the document's issue day; 0 when it has none
  std::string ChaveAcessoNFe, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos, TotalProdutos,
      valorServico, ValorFrete, ValorIPINota, SubstituicaoICMS, PesoBruto, PesoLiquido, EspVol, PlacaTransporte,
      UFTransportadora, cMunicipioOrigem, cMunicipioDestino;
  double nValotTotalNF = 0;
  int NaturezaEstabelecimento = 0;
  int EnquadramentoFornecedor = 0;
  int EnquadramentoCliente = 0;
  std::string EnquadramentoFornecedorDescricao, EnquadramentoClienteDescricao;
  double old_Categoria = 0;
  // The DE-PARA lookup ran to its end (a refused value or an error stops it midway, for good).
  bool BuscaDeParaConcluida = false;
  bool permiteAlterarAliqPISCOFINS = false;
  int vRealizaApontamentoRetornoNotaRemessa = 0;
  int vCategoriaServico = 0;
  int vIdModalidadeTransporte = 0;
  int vPermiteTrasporteInterestadual = 0;
  int solicita_boletim_ocorrencia = 0;
  int contrato_despesa = 0;
  int ordem_compra_animais = 0;
  int ordemCompraDireta = 0;
  std::string NumeroTitulo;
  double SeqTituloPagar = 0;
  double ClienteBOCodigo = 0;
  std::string ClienteBOCnpj;
  Variant FormatoIcmsStRetido;
  bool geraCustoMedio = false;
  // Work values of the save and of the DE-PARA lookup (one item at a time).
  std::string CodigoProdutoAux;
  int IdClassificacaoFiscal = 0;
  std::string CstICMS, CstIPI, CstCOFINS, CstPIS;
  std::string AliquotaICMS, AliquotaICMSST, AliquotaICMSReducao, AliquotaICMSReducaoST, AliquotaIPI, AliquotaCOFINS,
      AliquotaPIS;
  std::string BaseICMS, BaseICMSST, BaseIPI, BaseCOFINS, BasePIS;
  std::string ValorICMS, ValorICMSST, ValorIPI, ValorCOFINS, ValorPIS;
  std::string ValorICMSSTItem, AliquotaICMSSTItem, AliquotaICMSReducaoSTItem, BaseICMSSTItem;

  // The entry-tax rule viewer made at creation and kept while the form lives.
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto* RegrasImposto = nullptr;

  explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* AOwner);
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* AOwner, const VariacaoImportacaoXml& Variacao);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

  // ---- creation, show, close, switch
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void HabilitaDesabilitaImpostoEntradaAutomatico();
  void HabilitaDesabilitaColunasImpostoAuto();
  // Whether the form follows the company's entry-tax rules once they are in force.
  virtual bool SegueRegrasImpostoEntrada() const { return true; }
  // The hidden divergence print.
  void B_NovoClick(TObject* Sender) override;

  // ---- reading
  virtual void ExecutaWS(const std::string& sEspecie);
  // The checks of the document before it is bound (both forms' ExecutaWS).
  void VerificaDocumento(const std::string& sEspecie);
  // The issuer's CNPJ of a bound document's main element (infNFe or infCte), an NF-e's CPF
  // when it has none; read without creating an element (the note stores the text as received).
  static std::string LeEmitente(IXMLNode* Principal, bool CpfNaFalta);
  // The bound NF-e's infNFe element (through the form's own NF-e binding).
  virtual IXMLNode* InfNFe();
  // The element of the NF-e's ide that holds its issue date (layout 2.00 has its own).
  virtual const char* ElementoDataEmissaoNFe() const { return "dhEmi"; }
  // No clerk answers the boxes: an unattended run (SemInteracao, the multi-CT-e import) of a
  // form that has the mode.
  bool SemAtendente() const;
  // The document kind ("NFe" or "CTe") of the form's unit, set by the load.
  virtual std::string& TipoDocumento();
  // The header fields of the bound document (the NF-e or the CT-e reading by nEspecie).
  void LeCabecalhoDocumento();

  // ---- load and category
  void CarregaDadosNotaFiscal();
  double SomaTitulosAdiantamento();
  virtual void edt_CategoriaEntradaExit(TObject* Sender);
  void edt_CategoriaEntradaChange(TObject* Sender);
  void edt_DataPropertiesChange(TObject* Sender);
  void edt_DataPropertiesEditValueChanged(TObject* Sender);
  void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_PesquisaClick(TObject* Sender);
  void LimpaDadosCategoria();
  void ConfiguraGruposCategoria();
  bool UsaRegraFinanceiraDevolucao();
  void AtualizaColunaNotaRemessa();

  // ---- item grid
  std::string montaSqlPesquisaColuna(int Lista);
  // Lookup 1 finds the issuer's supplier through its entity's CPF_CNPJ (else by its own CGC).
  virtual bool CfopPorEntidade() const { return true; }
  std::string AbrePesquisaColuna(const std::string& SQL, int CampoPadrao);
  virtual void DefineRegraCFOP();
  // The column buttons: the column's button runs the action of its lookup list.
  void cxGrid1DBBandedTableView1PropertiesButtonClick(TColumn* Column, int ButtonIndex);
  void cxGrid1DBBandedTableView1PropertiesButtonClick(int Lista);
  // F3 in an edited cell.
  void cxGrid1DBBandedTableView1EditKeyDown(TColumn* Column, Word& Key, TShiftState Shift);
  // The editors' validations of "Código" (material) and "% Redução", with the typed text.
  void cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(TColumn* Column, std::string& Text,
                                                              std::string& ErrorText, bool& Error);
  void cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(TColumn* Column, std::string& Text,
                                                              std::string& ErrorText, bool& Error);
  void RxMemoryDataAfterScroll(TDataSet& DataSet);
  void RxMemoryDataNewRecord(TDataSet& DataSet);
  void RxMemoryDataBeforeInsert(TDataSet& DataSet);
  void RxMemoryDataBeforeEdit(TDataSet& DataSet);
  void RxMemoryDataBeforeDelete(TDataSet& DataSet);
  void RxMemoryDataAfterOpen(TDataSet& DataSet);
  // The direct-application flag and distribution panel of the material about to be stored
  // (MarcaAplicacaoDireta); the older NF-e 3.10 form's does nothing.
  virtual void RxMemoryDataProdutoParaValidate(TField& Sender);
  void rxmDataProdutoChange(TField& Sender);
  void RxMemoryDataCfopParaValidate(TField& Sender);
  void RxMemoryDataIcmsParaValidate(TField& Sender);
  void RxMemoryDataIcmsParaChange(TField& Sender);
  void RxMemoryDataIpiParaValidate(TField& Sender);
  void RxMemoryDataIpiParaChange(TField& Sender);
  void RxMemoryDataCofinsParaValidate(TField& Sender);
  void RxMemoryDataCofinsParaChange(TField& Sender);
  void RxMemoryDataUnidadeMaterialValidate(TField& Sender);
  void RxMemoryDataFatorConversaoChange(TField& Sender);
  void RxMemoryDataNotaRemessaValidate(TField& Sender);
  void AtualizaFatorConversao(const std::string& CodigoMaterial, const std::string& UnidadeDANFE);
  void AtualizaDadosMateriais();
  void AtualizaListaOrdensCompra();
  void DistribuiCustoOrdemCompra(const std::string& CodigoMaterial);
  // The order-cost share of the current item row (IPI and retained ST where the form has them).
  double ValorRateado(double Rateio);
  std::string RetornaNumeroOrdem(const std::string& Ordem);
  void btnVisualizaRegrasImpostosClick(TObject* Sender);
  // The CFOP direction of the current row; raises on a wrong first digit.
  virtual void validaCfopPara();
  // The own CFOP's validator found no row for the code: the direction's refusal, then the
  // unknown CFOP's.
  virtual void RecusaCfopInvalido();
  // The refusal text of an own CFOP whose first digit is not `Exigido` ('1' within the state,
  // '2' between states, '3' export), after "O CFOP informado " and the CFOP.
  static const char* FimCfopInvalido(char Exigido);

  // ---- the save (B_GravaClick) and its private checks
  void B_GravaClick(TObject* Sender) override;
  bool categoriaExigeOrdemCompra(double Categoria);
  bool validaAlmoxarifadoMaterial(double Almoxarifado, double Material);
  virtual void validaUnidadeMedida(const std::string& unidade_medida);
  // ---- side writes of the save
  void rateiaCustoOrdensCompra();
  void distribuiCustoMultiCte();
  void distribuiCustoFrete();
  bool boletimPedidoCartao(double SequencialNotaEntrada);
  void gravaParametrosCte();
  // The module-wide "a CT-e parameter row was learned" of the form's unit.
  virtual bool& ParametroCteDaUnidade();
  void gravaDocumentosReferenciados();
  // The document's text on the note, inside the save's transaction.
  virtual void gravaArquivoXml();
  // Re-posts the note's items through the item form's unit-value routine when the save
  // credited a tax (geraCustoMedio).
  void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada);
  // ---- DE-PARA lookup
  void buscaDeParaCategoria();
  void retornaIcmsItemNFe(IXMLNode* ICMS, std::string& AliquotaICMS, std::string& AliquotaICMSST, std::string& BaseICMS,
                          std::string& BaseICMSST, std::string& ValorICMS, std::string& ValorICMSST,
                          std::string& AliquotaICMSReducao, std::string& AliquotaICMSReducaoST, std::string& CST);
  void retornaIcmsCTe(procCTe_v200::IXMLImp* Imp, std::string& AliquotaICMS, std::string& AliquotaICMSST,
                      std::string& BaseICMS, std::string& BaseICMSST, std::string& ValorICMS, std::string& ValorICMSST,
                      std::string& CST);
  void retornaIpiItemNFe(IXMLNode* IPI, std::string& AliquotaIPI, std::string& BaseIPI, std::string& ValorIPI,
                         std::string& CST);
  void retornaCofinsItemNFe(IXMLNode* COFINS, std::string& AliquotaCOFINS, std::string& BaseCOFINS,
                            std::string& ValorCOFINS, std::string& CST);
  void retornaPisItemNFe(IXMLNode* PIS, std::string& AliquotaPIS, std::string& BasePIS, std::string& ValorPIS,
                         std::string& CST);
  // ---- purchase orders, cattle orders, contract, bulletins
  void verificaOrdemCompraDireta();
  void atualizaMemoOrdemCompra();
  void b_add_ordemClick(TObject* Sender);
  // The open orders of the issuer's supplier family for the entry date (global search, width
  // 750, no word search): the chosen order's document number (NUMERO_ORDEM), Null on cancel.
  Variant PesquisaOrdemCompra();
  void b_exclui_ordemClick(TObject* Sender);
  void RxMemoryOrdemCompraAfterPost(TDataSet& DataSet);
  void RxMemoryOrdemCompraAfterDelete(TDataSet& DataSet);
  void btnAdicionaOcAnimaisClick(TObject* Sender);
  void btnExcluiOcAnimaisClick(TObject* Sender);
  void btnContratoClick(TObject* Sender);
  void btnParcelaClick(TObject* Sender);
  void edtContratoExit(TObject* Sender);
  void edtContratoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtParcelaExit(TObject* Sender);
  void edtParcelaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void edtDataVencimentoExit(TObject* Sender);
  void btnAdicionaBOClick(TObject* Sender);
  void btnExcluiBOClick(TObject* Sender);
  void cxGridDBTableView1CustomDrawCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                        TGridDrawState State);
  // ---- payables
  void geraTitulosAutomaticos();
  void sbInserirTituloClick(TObject* Sender);
  void sbExcluirTituloClick(TObject* Sender);
  void Adiciona1Click(TObject* Sender);
  void Exclui1Click(TObject* Sender);
  void cxGrid2DBTableView1FornedeorPropertiesButtonClick(TColumn* Column, int ButtonIndex);
  void RxMTitulosfornecedorChange(TField& Sender);
  void RxMTitulosNewRecord(TDataSet& DataSet);
  void RxMTitulosCalcFields(TDataSet& DataSet);
  void cxGrid2DBTableView1InitEdit(TColumn* Column);
  void cxGrid2DBTableView1CustomDrawCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                         TGridDrawState State);
  void RxMTitulosBeforeInsert(TDataSet& DataSet);
  void RxMTitulosBeforeEdit(TDataSet& DataSet);
  void RxMTitulosBeforeDelete(TDataSet& DataSet);
  void RxMemoryDocRelacionadosBeforeInsert(TDataSet& DataSet);
  void RxMemoryDocRelacionadosBeforeEdit(TDataSet& DataSet);
  void RxMemoryDocRelacionadosBeforeDelete(TDataSet& DataSet);
  // ---- cost distribution, DANFE, divergence report
  void BIncluirDistribuicaoClick(TObject* Sender);
  void BExcluirDistribuicaoClick(TObject* Sender);
  void cxGrid5DBCodigoContaContabilPropertiesButtonClick(TColumn* Column, int ButtonIndex);
  void cxGrid5DBCodObjetoCustoPropertiesButtonClick(TColumn* Column, int ButtonIndex);
  void RxMDistribuicaoCustoCodigoContaContabilChange(TField& Sender);
  void RxMDistribuicaoCustoCodigoObjetoCustoChange(TField& Sender);
  void RxMDistribuicaoCustoBeforePost(TDataSet& DataSet);
  void RxMDistribuicaoCustoFilterRecord(TDataSet& DataSet, bool& Accept);
  void RxMDistribuicaoCustoAuxFilterRecord(TDataSet& DataSet, bool& Accept);
  void RxMDistribuicaoCustoAfterOpen(TDataSet& DataSet);
  void RxMDistribuicaoCustoBeforeInsert(TDataSet& DataSet);
  void RxMDistribuicaoCustoBeforeEdit(TDataSet& DataSet);
  void RxMDistribuicaoCustoBeforeDelete(TDataSet& DataSet);
  void btnPreviewClick(TObject* Sender);
  // The document server as the caller prepared it; none without one.
  virtual const TServidorEDoc* ServidorDocumentos();
  void ppRDivergenciaBeforePrint(TObject* Sender);
  // The layout of ppRDivergencia (called once, at creation).
  void DeclaraRelatorioDivergencia();

  // The material the cost distribution shows ("ProdutoPara = <material>"), empty for all.
  std::string FiltroDistribuicao;

  // A refusal, the forms' one difference over the kit's Recusa: where the form shows its
  // refusals, the kit's box (the caption for an information box, mtCustom) and silent stop;
  // the newer form raises the text in every run, the focus on `Foco` first. Detalhes go under
  // the box's "Detalhes".
  [[noreturn]] void Recusa(const std::string& Texto, const std::string& Titulo, TWinControl* Foco = nullptr,
                           TMsgDlgType Tipo = mtCustom, const std::string& Detalhes = {});
  // A refusal of the item grid's current row: the grid on that row and on the cell of
  // `Campo`, the row named under "Detalhes".
  [[noreturn]] void RecusaLinha(const std::string& Texto, const std::string& Titulo, const char* Campo);
  // A refusal of the grids: the newer form raises the text; the older one shows it, an
  // information box's text after " - ".
  [[noreturn]] void RecusaGrade(const std::string& Texto, const std::string& Titulo, TMsgDlgType Tipo = mtCustom);
  // A refusal's or a material box's text as this form shows it (the first generation drops
  // the older forms' leading " - ").
  virtual std::string TextoRecusa(const std::string& Texto) const { return Texto; }

protected:
  // Filters the cost distribution to a material and shows GBDistribuicao for direct application.
  void MostraDistribuicao(const std::string& Material, int AplicacaoDireta);
  // The row's AplicacaoDireta from the material's own flag, and the panel by it.
  void MarcaAplicacaoDireta(const std::string& Material);
  // The title of the unknown PIS/COFINS situation's box.
  virtual const char* TituloPisCofins() const { return "PIS/COFINS"; }
  // Steps 3.1 and 3.3 to 3.6 of the material data for the current row; false when the
  // material is not active (the caller decides what that means).
  bool CarregaMaterialLinha(bool TodasLinhas);
  void CarregaAlmoxarifadoLinha(bool TodasLinhas);
  void LePagaveisDocumento(double Adiantamentos);
  // A CT-e's titles (LePagaveisDocumento appends them), and what a generation does its own way
  // there: how the carrier's rule spreads the total, and whether the CT-e's invoice alone
  // (one title per fat, valued vOrig) stands for its billing.
  std::vector<TTituloGerado> TitulosCTe(double Adiantamentos);
  virtual TComoParcelar ComoParcelarFrete() const { return {}; }
  virtual bool CobrancaPelaFatura() const { return false; }
  // A line without a stock quantity is refused even where a quantity of 0 passes (a
  // complementary category).
  virtual bool QuantidadeVaziaSempreRecusada() const { return false; }
  void OfereceAdiantamentos(const std::string& nome);
  // The header's purchase-order list and its buttons, shown for an NF-e only.
  virtual void MostraOrdensCabecalho(bool Nfe);
  // The module-wide reference to the open form of this class (set at creation).
  virtual void GuardaReferencia();
  virtual void LeDocumentosReferenciados();
  void AdicionaDocumentoReferenciado(const std::string& Chave, const std::string& EspecieNaoEncontrado);
  void lbPreenchimentoVisivel();
  bool TemOrdensCompra();
  // S7 to S23 of the save, inside its transaction; the note's key comes back.
  void GravaNota(double& ChaveNota);
  // The access key the note stores; the refusal of a key a note of the company not cancelled
  // holds already (the check waits for a save of the same key in progress).
  std::string ChaveGravacao() const;
  void VerificaChaveDuplicada();
  void RecusaChaveDuplicada();
  void VerificaLinhas();
  virtual void VerificaDistribuicao();
  void AgrupaItens();
  void AprendeCodigos();
  // A unit held for a material: the default one, and its factor (Null when none; Diversos
  // when rows of the unit in other cases hold different factors).
  struct TUnidadeGuardada {
    bool Padrao = false;
    bool Diversos = false;
    Variant Fator;
    bool MesmoFator(const Variant& Novo) const;
  };
  // By material and unit in upper case.
  using TUnidadesGuardadas = std::map<std::pair<double, std::string>, TUnidadeGuardada>;
  void AprendeConversoesEDePara(const TUnidadesGuardadas& Unidades);
  void AprendeConversao(const Variant& Material, const std::string& Unidade, const Variant& Fator);
  TUnidadesGuardadas UnidadesGuardadas();
  std::string MateriaisDaGrade();
  // The inactive-entity refusal of the note's (S12) or a title's supplier (S22).
  [[noreturn]] void RecusaEntidadeInativa(bool Titulo);
  // QUANTIDADE_UND of an item row: its quantity here; the older form converts it.
  virtual double QuantidadeUnidade(double Material, double QuantidadeDocumento, double Quantidade,
                                   const std::string& Unidade);
  // The company that owns the payables (S22).
  virtual Variant EmpresaCobranca();
  void GravaItens(double ChaveNota, double ValorTotalNota);
  // The progress of a long save or lookup on pnlGerandoNota (never without a clerk): shown
  // with its range, advanced one step at a time, repainted at most every 1 % or 100 ms.
  void MostraProgresso(int Total);
  void AvancaProgresso();
  void EscondeProgresso();
  // S25 to S27, after the commit.
  virtual void EntregaNota(TObject* Sender, double ChaveNota);
  // The text of a failed save, around the caught message.
  virtual std::string TextoFalhaGravacao(const std::string& Mensagem);
  // What a failed save raises once it has rolled back (called inside its handler): that text.
  [[noreturn]] virtual void FalhaGravacao(const std::exception& Falha);
  // A title's cost rows (the server's package) and, pre-approved, its approval (S22).
  virtual void GravaCustoTitulo(double Titulo, const Variant& Vencimento, bool Aprovado);
  // S3 to S5: what the category links require before the transaction.
  virtual void VerificaVinculos();
  // A code the DE-PARA lookup reads from the document (an item's cProd, uCom and CFOP, a
  // CT-e's CFOP and component names) as the grid takes it: unchanged here.
  virtual std::string TextoCodigo(const std::string& Texto) const { return Texto; }
  // The IPI situation a CT-e row without parameter takes as its supplier's side (IpiDe) and
  // looks its own one up by; none here: the form's current one, looked up before it becomes
  // "053".
  virtual const char* IpiDeCteSemParametro() const { return nullptr; }
  // The NF-e and CT-e branches of the DE-PARA lookup.
  void buscaDeParaNFe(double Categoria);
  void buscaDeParaCTe(double Categoria);
  void LinhaCTe(double Categoria, const std::string& Descricao, const std::string& Valor, int Item,
                Mapeamento& parametroCte, Mapeamento& cfop, Mapeamento& icms, Mapeamento& ipi);
  void AplicaParametroCte(const std::vector<Variant>& parametro);
  TColumn* Coluna(const char* Campo) const;
  int contadorTitulos_ = 1;
  // Set once the note is committed: the form never writes it a second time.
  bool Gravada = false;
  // The save's current note and item row (the CT-e parameter row learns from the item).
  double chaveNotaGravacao_ = 0;
  double chaveItemGravado_ = 0;
  // The save's warehouse permissions by (warehouse, material), read in one batch.
  std::map<std::pair<double, double>, bool> estoquesLidos_;
  // The grid's reads of codes and situations within one note (LeituraNota); emptied at each load.
  std::map<std::string, std::unique_ptr<TQuery>> leiturasNota_;
  TQuery& LeituraNota(const std::string& sql, const TParametros& params);

public:
  // The items' materials as one read gives them (LeMateriais) while a pass over every row
  // runs (the document's lookup, the refresh of all rows): the row handlers take them from
  // here instead of reading each row; outside a pass they read as before.
  struct TMaterialLido {
    bool Cadastrado = false;  // a row of NORVA_MAT.MATERIAL
    bool Ativo = false;       // shown as active (V_MATERIAL, situation 'D')
    std::string Nome, UnidadePrincipal;
    Variant AplicacaoDireta, Almoxarifado;      // as the no-order warehouse reads give them
    std::map<std::string, Variant> Fatores;     // conversion unit -> factor
    std::set<std::string> UnidadesCadastradas;  // conversion units that are registered units
  };
  void LeMateriais(const std::string& Materiais);
  void EsqueceMateriais();
  const TMaterialLido* MaterialLido(const std::string& Material) const;
  // A pass over every row: the materials read on creation, forgotten on leaving.
  class TPassagemMateriais {
  public:
    TPassagemMateriais(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Form, const std::string& Materiais) : form_(Form) {
      form_.LeMateriais(Materiais);
    }
    ~TPassagemMateriais() { form_.EsqueceMateriais(); }
    TPassagemMateriais(const TPassagemMateriais&) = delete;
    TPassagemMateriais& operator=(const TPassagemMateriais&) = delete;

  private:
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& form_;
  };

protected:
  std::map<double, TMaterialLido> materiaisLidos_;
  bool parametroCteAprendido_ = false;
  // The last warehouse the grouping met: the cost rows' warehouse when theirs is 0.
  double almoxarifadoReserva_ = 0;
  void GravaOrdensCompraGado();
  void GravaBoletins();
  void GravaTitulos();
  void LinhaDistribuicao(const Variant& Conta, const std::string& DescricaoConta, double ObjetoCusto,
                         const std::string& DescricaoObjeto, double Valor);
  void GravaCustos();
  void GravaEntregasOrdensCompra();
  int progressoPintado_ = 0;
  std::chrono::steady_clock::time_point progressoQuando_{};
};

// The open instance (the callers and the advance picker reach it here; cleared when it goes).
extern TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
// The close step of the last import failed (the note stays written).
extern bool ImportadoComInconsistencia;
// A CT-e parameter row was learned in this module's life.
extern bool ParametroCteGravado;
// "NFe" or "CTe", set at the start of each load from nEspecie.
extern std::string TipoDocumentoXML;
// Stores the supplier's document on the note: its UTF-8 text in ARQUIVO_XML and, when the
// file came in another encoding, its bytes as sent in ARQUIVO_XML_ORIGINAL.
void GravaDocumento(const std::string& Original, double ChaveNota);
