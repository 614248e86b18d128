#pragma once
// The payment-modality form of a payable title: edits one row of the payable detail form's
// modality query. A paying-bank field at the top and one tab per paying bank; only the tab of
// the row's paying bank shows, and within it the launch form decides which page and fields
// show. Slip pages split a typed bar code or digitable line into the row through the
// bar-code type's field map; bills pages decode a utility or tax bill's bar code.
//
// The controls bind to the detail form's modality data source and to the list form's title
// data source; the form works only while both forms live. The per-bank controls are made
// from tables (the tabs, the field groups, the slip and bills pages), so each bank's
// components carry their own names.
#include "banking/codigo_barras.h"
#include "core/mascara_documento.h"
#include "core/titulo_pagar_modalidade.h"
#include "framework/C_DetailGrid2.h"

#include "platform/db/data_source.h"
#include "platform/db/memory_data.h"
#include "platform/db/query.h"
#include "platform/os/serial_port.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

// The field groups of a bank tab that the launch form shows or hides.
enum class TGrupoCampos {
  Favorecido,           // payee name (with its document group inside)
  DocumentoFavorecido,  // payee person type and document
  Conta,                // branch, branch digit, account, account digit
  BancoFornecedor,      // the credit page's supplier bank and its search button
  Periodo,              // EXERCICIO
  Parcela,              // NUMERO_PARCELA_NOTIFICACAO
  ReceitaBruta,         // VALOR_RECEITA_BRUTA_ACUMULADA
  OutrasEntidades,      // VALOR_OUTRAS_ENTIDADES
  InscricaoEstadual,    // INSCRICAO_ESTADUAL
  DividaAtiva,          // CODIGO_DIVIDA_ATIVA
  Honorario,            // VALOR_HONORARIO
  CodigoINSS,           // the tax payment parameter
  Referencia,           // NUMERO_REFERENCIA_TRIBUTO
  TipoServicoTributo,   // FINALIDADE_DOC on the tax page
  TipoServico,          // FINALIDADE_DOC on the credit page
  TipoConta,            // TIPO_CONTA
  Camara,               // CODIGO_COMPENSACAO
  TipoDocumento,        // TIPO_DOCUMENTO
  BuscaGPS,             // the GPS payment-code search
  Filial,               // CODIGO_FILIAL
  FGTS,                 // ID_FGTS and the social-connectivity seal
  FlagFGTS,             // the PAGAMENTO_FGTS check box
  PagadorSacador,       // payer and drawer (Itaú)
  Quantidade
};

// The inner pages of a bank tab.
enum class TPagina { Nenhuma, Credito, Boleto, Tributo, Ipva, Contas, Pix, Quantidade };

// One bank tab with its pages and groups (absent ones are null).
struct TAbaBanco {
  int Banco = 0;
  bool Cnab240 = false;  // bank 237's CNAB 240 tab
  TTabSheet* Aba = nullptr;
  std::string Sufixo;      // the end of its components' names
  TPanel* Topo = nullptr;  // the launch-form chooser
  TPageControl* Paginas = nullptr;
  std::array<TTabSheet*, static_cast<size_t>(TPagina::Quantidade)> Pagina{};
  std::array<TWinControl*, static_cast<size_t>(TGrupoCampos::Quantidade)> Grupo{};
  TDBRadioGroup* ServicoCredito = nullptr;  // FINALIDADE_DOC of the credit page
  TDBRadioGroup* ServicoBoleto = nullptr;   // FINALIDADE_DOC of the slip page
  TLabel* LabelExercicio = nullptr;
  TDBEdit* Exercicio = nullptr;
  TDBEdit* Referencia = nullptr;
  TDBEdit* BancoFornecedorCredito = nullptr;
  TSpeedButton* BuscaBancoCredito = nullptr;
};

// The slip page of a paying bank.
struct TPaginaBoleto {
  int Banco = 0;
  bool Cnab240 = false;
  TTabSheet* Pagina = nullptr;
  TEdit* CodigoBarra = nullptr;  // typed bar code or line, not bound
  TLabel* LabelCodigo = nullptr;
  TRadioGroup* Layout = nullptr;  // "Código de Barra", "Linha Digitável"
  TDBEdit* TipoCodBar = nullptr;  // ID_TIPO_CODBAR
  TLabel* LabelTipo = nullptr;
  TSpeedButton* BuscaTipo = nullptr;
  TDBEdit* BancoFornecedor = nullptr;  // CODIGO_BANCO_FORNECEDOR
  TSpeedButton* BuscaBanco = nullptr;
  TLabel* LabelBanco = nullptr;
  TDBGrid* Grade = nullptr;         // the field grid
  std::set<std::string> Validados;  // launch forms whose typed code is checked
  bool ValidaPorTexto = false;      // the code is looked up within a text ("30, 31")
  std::string TextoValidados;
  bool ExigeBanco = false;  // the supplier bank comes first (41, 422, 637, 756)
};

// The bills page ("Contas e Tributos com Código de Barras") of a paying bank.
struct TPaginaContas {
  int Banco = 0;
  TDBEdit* CodigoBarra = nullptr;
  std::array<TDBEdit*, 4> Blocos{};
  TRadioGroup* Layout = nullptr;
  TDBDateEdit* Vencimento = nullptr;
  TDBDateEdit* Pagamento = nullptr;
  TDBEdit* Valor = nullptr;
  TSpeedButton* LimpaCodigo = nullptr;
  TSpeedButton* LimpaBlocos = nullptr;
  bool FocoNoCodigo = false;  // banks 41 and 637 send the focus back to the code or block 1
};

// The PIX controls of a bank: key type, key, QR code, account type and purpose.
struct TPaginaPix {
  int Banco = 0;
  TDBRadioGroup* TipoChave = nullptr;
  TDBMemo* Chave = nullptr;
  TDBMemo* QRCode = nullptr;  // none on Banrisul
  TDBRadioGroup* TipoConta = nullptr;
  TDBRadioGroup* Finalidade = nullptr;  // none on Banrisul
  bool LimpaAoTrocarTipo = false;       // Itaú empties the key when the type changes
};

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2, public IModalidadePagamento {
public:
  TQuery Q_ModalidadePagFor{"Q_ModalidadePagFor"};
  TDataSource DS_ModalidadePagFor{"DS_ModalidadePagFor", &Q_ModalidadePagFor};
  TQuery Q_FinalidadeDocPagto{"Q_FinalidadeDocPagto"};
  TDataSource DS_FinalidadeDocPagto{"DS_FinalidadeDocPagto", &Q_FinalidadeDocPagto};
  TQuery Q_CompTipoServicoPagto{"Q_CompTipoServicoPagto"};
  TDataSource DS_CompTipoServicoPagto{"DS_CompTipoServicoPagto", &Q_CompTipoServicoPagto};
  TQuery Q_FinalidadeTedPagto{"Q_FinalidadeTedPagto"};
  TDataSource DS_FinalidadeTedPagto{"DS_FinalidadeTedPagto", &Q_FinalidadeTedPagto};
  TQuery Q_EmpresaLocal{"Q_EmpresaLocal"};
  TQuery Q_ParametroPerifericos{"Q_ParametroPerifericos"};
  // The serial bar-code reader and the labels that show its state on the bar-code pages.
  os::TSerialPort ComPortLeitor;
  std::vector<TLabel*> RotulosLeitor;
  // The bar-code field grid: label, value and target column of each mapped field.
  TMemoryData Q_Grid{"Q_Grid"};
  TDataSource DS_Grid{"DS_Grid", &Q_Grid};

  TDataSource* DS_Titulo_Modalidade;  // F_Titulo_Pagar_Detalhe.DS_Titulo_Modalidade
  TDataSource* DS_TituloPagar;        // F_Titulo_Pagar.DS_TituloPagar
  // The payee's, payer's and drawer's CNPJ or CPF shown with their punctuation.
  TMascarasDocumento MascarasDocumento;

  TPanel* Panel1;
  TLabel* Label1;
  TDBEdit* DBEdit2;  // paying bank
  TSpeedButton* SpeedButton6;
  TSpeedButton* SpeedButton7;
  TDBText* DBText1;  // paying bank's name
  TLabel* Label2;
  TDBEdit* DBEdit1;  // VALOR
  TSpeedButton* B_AtualizaCadForn;
  TSpeedButton* B_Leitor;
  TPageControl* PageControl1;
  TTabSheet* TabBrasil;
  TTabSheet* TabSantander;
  TTabSheet* tabBanrisul;
  TTabSheet* TabBradesco;
  TTabSheet* TabBradescoCNAB240;
  TTabSheet* TabItau;
  TTabSheet* TabReal;
  TTabSheet* TabHSBC;
  TTabSheet* TabUnibanco;
  TTabSheet* tabSafra;
  TTabSheet* tabSofisa;
  TTabSheet* TabCitibank;
  TTabSheet* TbSSicoob;
  TPanel* pnlPagadorItau;
  TPanel* pnlObservacaoSantander;
  TDBRadioGroup* rgpBanrisulCamaraCompensacao;
  TPanel* pnlBanrisulPix;
  TDBRadioGroup* ckb_Banrisul_tipo_chave_pix;
  TDBMemo* edt_Banrisul_chave_pix;
  TDBRadioGroup* ckb_Banrisul_tipo_conta_pix;
  TPanel* pnlSafraCamaraCompensacao;
  TDBRadioGroup* rgpSafraCamaraCompensacao;
  // Safra's occurrence code and document type, on the credit page and on the slip page.
  TDBRadioGroup* rgSafraCodigoOcorrencia;
  TDBRadioGroup* rgSafraTipoDocumento;
  TDBRadioGroup* rgSafraCodigoOcorrenciaTT;
  TDBRadioGroup* rgSafraTipoDocumentoTT;
  TDBRadioGroup* rgCamaraCompensacaoUnb;  // Unibanco's chamber

  // Bradesco, PagFor layout: its five pages and their own controls.
  TPageControl* PageControl2;
  TTabSheet* TabSheet_cc;
  TTabSheet* TabSheet_doc;
  TTabSheet* TabSheet_terceiro;
  TTabSheet* TabSheet_ChequeOp;
  TTabSheet* TabDDA;
  TPanel* Panel14;  // the DDA slip data
  TDBRadioGroup* rgTipoDocumentoPagFor;
  TDBEdit* edtHoraConsultaSaldoCC;  // the balance-check time of the credit page
  TLabel* lblHoraConsultaSaldoCC;
  TDBEdit* AdrockDBDateTimeEdit4;  // the balance-check time of the DOC page
  TLabel* lblHoraConsultaSaldoDOC;
  TDBRadioGroup* AdrockRadioGroup2;    // DOC/TED type (CAMPO_LIVRE)
  TDBRadioGroup* AdrockRadioGroup3;    // the row's purpose
  TDBRadioGroup* AdrockRadioGroup4;    // the title's purpose
  TDBRadioGroup* AdrockDBRadioGroup1;  // account type of the DOC page
  TDBRadioGroup* cxDBRadioGroup10;     // account type of the DDA page
  TDBRadioGroup* cxDBRadioGroup18;     // document type of the DDA page
  // HSBC: the credit and slip pages and the credit page's own edits.
  TPageControl* PageControl3;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheet2;
  TDBEdit* DBEdit6;
  TDBEdit* DBEdit7;
  TDBEdit* DBEdit9;
  TDBEdit* DBEdit8;
  TDBEdit* DBEdit10;
  TDBEdit* DBEdit3;
  TDBEdit* DBEdit11;
  TDBRadioGroup* AdrockDBRadioGroup12;
  TDBRadioGroup* AdrockDBRadioGroup6;  // HSBC account type
  TPanel* GrupoINSSHSBC;

  // The launch-form choosers of the fixed-list banks.
  TDBComboBox* DBComboBox1;  // Bradesco, PagFor layout
  TDBComboBox* DBComboBox2;  // HSBC
  TDBComboBox* dbFormaLancamento;
  TDBComboBox* dbFormaLancamentoReal;
  TDBComboBox* dbFormaLancamentoUnb;
  TDBComboBox* dbFormaLancamentoCtb;
  TDBComboBox* dbFormaLancamentoItau;
  TDBComboBox* dbFormaLancamentoSantander;
  TDBComboBox* DBCBFormaLancamentoBradesco;
  // The launch-form lookups of the banks whose lists the database holds.
  TDBLookupComboBox* cmbBanrisulModalidade;
  TDBLookupComboBox* cmbSafraModalidade;
  TDBLookupComboBox* cmbSofisaModalidade;
  TDBLookupComboBox* DBLkC_ModalidadeSicoob;

  std::vector<TAbaBanco> Abas;
  std::vector<TPaginaBoleto> PaginasBoleto;
  std::vector<TPaginaContas> PaginasContas;
  std::vector<TPaginaPix> PaginasPix;

  std::string SQL_TipoDocUnb;
  std::string SQL_FilialCitiBank;
  std::string SQL_Boleto;
  std::string V_ModalidadePagamento;
  std::string leiaute_pagfor;
  double NovoCodBanco = 0;

  TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* AOwner, TDataSource* DS_Titulo_Modalidade,
                                     TDataSource* DS_TituloPagar);
  ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void MostraTabBanco();
  void ConfiguraCamposModalidade();
  void AplicaFormaLancamentoBB();
  void DBEdit2Exit(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void PageControl1Change(TObject* Sender);
  // A tab or a credit page showing keeps its payee-type and service choices in plain captions.
  void TabBrasilShow(TObject* Sender);
  void TabRealShow(TObject* Sender);
  void TabCreditoCCBBShow(TObject* Sender);
  void CaptionsSimples(const TAbaBanco& Aba);
  void B_GravaClick(TObject* Sender) override;
  void Grava() override;
  void B_AtualizaCadFornClick(TObject* Sender);
  void AtualizaContaFornecedor();

  // Launch forms of the fixed-list banks.
  void DBComboBox1Change(TObject* Sender);
  void DBComboBox2Change(TObject* Sender);
  void dbFormaLancamentoChange(TObject* Sender);
  void dbFormaLancamentoRealChange(TObject* Sender);
  void dbFormaLancamentoUnbChange(TObject* Sender);
  void dbFormaLancamentoCtbChange(TObject* Sender);
  void dbFormaLancamentoItauChange(TObject* Sender);
  void dbFormaLancamentoSantanderChange(TObject* Sender);
  void DBCBFormaLancamentoBradescoChange(TObject* Sender);
  void DBComboBox1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBComboBox1KeyPress(TObject* Sender, char32_t& Key);

  // Listed launch forms.
  void AbreListasBanco();
  void MostraCamposBanrisul();
  void MostraCamposSafra();
  void MostraCamposSofisa();
  void MostraCamposSicoob();
  void LimpaCamposBanrisul();
  void LimpaCamposSafra();
  void LimpaCamposSofisa();
  void LimpaCamposSicoob();
  void ModalidadeListadaChange(TObject* Sender);
  void MostraCamposListados();
  void LimpaCamposListados();
  void ConfiguraLayoutContasTributos(const std::string& Layout);
  void rgpBanrisulCamaraCompensacaoClick(TObject* Sender);
  void CkBPgtoFGTSSicoobPropertiesChange(TObject* Sender);

  // Serial bar-code reader.
  void ConfiguraLeitorCodBar();
  void ComDataPacketLeitorPacket(TObject* Sender, const std::string& Str);
  void ComLedLeitorChange(TObject* Sender, bool Ligado);
  void B_LeitorClick(TObject* Sender);

  // PIX keys: one family of handlers for the four banks' key fields and key type groups.
  void ChavePixKeyPress(TObject* Sender, char32_t& Key);
  void ChavePixExit(TObject* Sender);
  void TipoChavePixChange(TObject* Sender);
  void ckb_Banrisul_tipo_chave_pixClick(TObject* Sender);
  TPaginaPix* PaginaPixDe(TObject* Controle);

  // Bar code and digitable line.
  void SetarCodBarraBoleto();
  void SetaValorCampoBoleto(bool todosCampos) override;
  const std::string& LeiautePagfor() const override { return leiaute_pagfor; }
  void SlipEditExit(TObject* Sender);
  void SlipEditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void TipoCodBarExit(TObject* Sender);
  void TipoCodBarKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void TipoCodBarBuscaClick(TObject* Sender);
  void LayoutBoletoClick(TObject* Sender);
  void rg_Linha_BarraClick(TObject* Sender);
  void LayoutContasClick(TObject* Sender);
  void CodigoContasExit(TObject* Sender);
  void BlocoContasExit(TObject* Sender);
  void LimpaCodigoBoletoClick(TObject* Sender);
  void LimpaCodigoContasClick(TObject* Sender);
  void LimpaBlocosContasClick(TObject* Sender);
  void Q_GridBeforeInsert(TDataSet& DataSet);
  void Q_GridBeforeScroll(TDataSet& DataSet);
  void Q_GridAfterScroll(TDataSet& DataSet);
  void DecodificaCodBarFEBRABAN(const std::string& Codigo, TCodBarFEBRABAN& Resultado);
  bool CodBarTemVencimento(const std::string& Codigo);

  // The tab, slip page and bills page of the row's paying bank (null when it has none).
  TAbaBanco* AbaAtual();
  TPaginaBoleto* PaginaBoletoAtual();
  TPaginaContas* PaginaContasAtual();
  // The enabled items of each service-type radio group (by value).
  std::map<TDBRadioGroup*, std::set<std::string>> ServicosHabilitados;

  // The supplier-bank exit steps of the slip and credit pages: the bank's name.
  void BancoFornecedorBoletoExit(TPaginaBoleto* Pagina);
  void BancoFornecedorCreditoExit(TDBEdit* Edit);
  // Supplier bank, payee and payment codes.
  void BancoCreditoExit(TObject* Sender);
  void BancoBoletoExit(TObject* Sender);
  void BancoFornecedorKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void BuscaBancoFornecedorClick(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void CodigoPagamentoExit(TObject* Sender);
  void dbeFilialCitiBankExit(TObject* Sender);
  void FavorecidoExit(TObject* Sender);
  void FinalidadeHSBCExit(TObject* Sender);
  void AdrockRadioGroup2Click(TObject* Sender);
  void AdrockRadioGroup2Exit(TObject* Sender);
  void AdrockRadioGroup3Exit(TObject* Sender);
  void AdrockDBDateTimeEdit4Exit(TObject* Sender);
  void cxDBRadioGroup10Exit(TObject* Sender);
  // A choice the launch form has switched off goes back to the row's value.
  void EscolhaHabilitadaClick(TObject* Sender);
  // Greys out the items of each service-type group that the launch form switches off.
  void MostraEscolhasHabilitadas();
  double TipoCodBarPadraoBanco(double Banco);
  static std::string MontaSQLTipoDocUnb();
  static std::string MontaSQLFilialCitiBank();

  // The chooser items, in the order the choosers show them.
  static std::vector<std::string> ItensBradescoPagFor();
  static std::vector<std::string> ItensHSBC();
  static std::vector<std::string> ItensBB();
  static std::vector<std::string> ItensReal();
  static std::vector<std::string> ItensUnibanco();
  static std::vector<std::string> ItensCitibank();
  static std::vector<std::string> ItensItau();
  static std::vector<std::string> ItensSantander();
  static std::vector<std::string> ItensBradescoCnab240();

private:
  TPublicaFormulario<IModalidadePagamento> publicada_{F_Titulo_Pagar_Detalhe_Modalidade, this};
  void MontaGradeCamposBoleto();
  void CriaControlesPagForHSBC();
  void CriaControlesListados();
  void MostraPaginaPagFor(TTabSheet* Pagina, const char* Caption);
  void MostraHoraConsultaSaldo(TDBEdit* Hora, bool Mostra);
  void ConfiguraPagFor();
  void TabsAoMostrar();
  void GravaDescricao(TDBComboBox* Chooser);
  bool EscolhaDoClerk(TDBComboBox* Chooser);
  void BloqueiaFavorecido(bool Bloqueia);
  bool montando_ = false;
  bool mostrando_ = false;  // the show step resets the layout radios: their clicks wait
  // True when a click comes from the clerk on an open row, not from the form's own set-up.
  bool RespondeAoClerk() const;  // the grid is being filled or walked by the form itself
  void CriaAbas();
  void CriaPaginaBoleto(TAbaBanco& aba, const char* sufixo);
  void CriaPaginaContas(TAbaBanco& aba, const char* sufixo);
  void CriaServicos(TAbaBanco& aba);
  void CriaControlesPix();
  void LigaBancosFornecedor();
  void LigaLeitor();
  void LigaFavorecidos();
  TField& Campo(const char* nome) const;
  Variant CampoTitulo(const char* nome) const;
  bool Editando() const;
  bool Inserindo() const;
  int BancoModalidade() const;
  std::string Modalidade() const;
  void ChaveFornecedorPix();
  void PropoeBancoFornecedor(bool substitui);
  void LimpaCodigoINSS();
  void LimpaConta();
  void AplicaRegrasCampos(TAbaBanco& aba);
  void UltimosPassos();
};
