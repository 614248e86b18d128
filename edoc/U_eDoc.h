#pragma once
// The electronic-document manager "Gerenciador e-Doc" (TF_eDoc): one page per document set
// (NF-e, CT-e, NFS-e, load, cattle purchase order, trip, MDF-e, imported supplier document),
// the command panel whose buttons act on the shown page's kind, the progress log, the server's
// service status and issue mode, the certificate-expiry notice and the clerk's print
// preferences. Every document operation is a request to the company's document server
// (Manager eDoc) through its client (servidorEDoc), authenticated by the cookie line built from the company's
// parameter row; the password goes nowhere else.
//
// The goods-receipt lists open it through core's registry ("TF_eDoc", EntradasEdoc): created,
// `vIdentificador` set, `gerenciarNFe` run, released. While it lives it is core's F_eDoc
// (IEDocLog), the log other libraries write to.
#include "edoc/arquivo_escolhido.h"
#include "edoc/contexto_edoc.h"
#include "edoc/fita_pdv.h"
#include "edoc/log_progresso.h"
#include "edoc/tipos_edoc.h"
#include "framework/C_Single_Form5.h"

#include "core/call_registry.h"
#include "core/edoc_log.h"
#include "core/rotinas_tela.h"
#include "core/servidor_edoc.h"
#include "core/shell_files.h"
#include "platform/base/variant.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/report/elements.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/report/subreport.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"
#include "platform/ui/timer.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TXMLAverbacao;  // the insurer's endorsement answer (edoc/U_Averbacao.h)
class TOperacoesNFCe;  // the point-of-sale coupons (edoc/operacoes/operacoes_nfce.h)
class TOperacoesNFSe;  // the service notes (edoc/operacoes/operacoes_nfse.h)
class TOperacoesMDFe;  // the manifests (edoc/operacoes/operacoes_mdfe.h)
class TOperacoesNFe;   // the electronic notes (edoc/operacoes/operacoes_nfe.h)

// The kinds' objects go with the manager; their classes stay out of this header.
struct TApagaOperacoesEDoc {
  void operator()(TOperacoesNFCe* operacoes) const;
  void operator()(TOperacoesNFSe* operacoes) const;
  void operator()(TOperacoesMDFe* operacoes) const;
  void operator()(TOperacoesNFe* operacoes) const;
};

class TF_eDoc : public TF_Single_Form5, public IEDocLog, public TContextoEDoc {
public:
  // Public state a caller may set before the entry operation.
  std::string vIdentificador;
  std::string vTipo;
  int vParametroDataFaturamento = 0;
  int vCodigoEmpresa = 0;
  std::string vDataFaturamento;
  // Connection state (set by carregarParametrosEDoc): the company's document server and its
  // answers' delimiter.
  TServidorEDoc servidorEDoc{TConfiguracaoEDoc{}};
  std::string delimitador;
  bool FSemControle = false;
  bool utilizaSistemaMonitoramento = false;
  bool utilizaIntegracaoSafeTrace = false;
  bool V_ValidaSigSifApuracaoFechamentoAbate = false;
  bool V_ExistGuiaRecolhimento = false;
  bool vPermiteContigenciaFSDA = false;
  int V_QtdeReentradaSelecionado = 0;
  std::string FSQLPlugBoleto;
  int v_id_viagem_romaneio = 0;
  int v_sequencial_romaneio_viagem = 0;
  // The CT-e voiding dialog's starting emitter; nothing assigns it.
  double FEmitente_CTe = 0;

  // Top panels.
  TPanel* pnlAlerta;
  TLabel* lblTextoDocumentosPendentes;
  TSpeedButton* btnContingencia;
  TPanel* pnlVerificaCertificado;
  TLabel* lblVerificaCertificado;
  // Pages.
  TPageControl* PageControl1;
  TTabSheet* TabSheetNFe;
  TTabSheet* TabSheetCTe;
  TTabSheet* TabSheetNFSe;
  TTabSheet* TabSheetRomaneio;
  TTabSheet* TabSheetOrdemCompra;
  TTabSheet* TabSheetViagem;
  TTabSheet* TabSheetMDFe;
  TTabSheet* TabSheetDFe;
  // NF-e page: captions and values of one note.
  TDBText* DBText1;   // ID
  TDBText* DBText2;   // Tipo
  TDBText* DBText3;   // Documento
  TDBText* DBText5;   // Entidade
  TDBText* DBText6;   // Razão Social
  TDBText* DBText7;   // Data Emissão
  TDBText* DBText8;   // Valor
  TDBText* DBText4;   // Chave de Acesso (click: copy menu)
  TDBText* DBText9;   // Situação
  TDBText* DBText10;  // Modo
  TDBText* DBText11;  // Protocolo
  TDBText* DBText12;  // Feito por
  TGroupBox* GroupBoxCancelamento;
  TDBText* DBText13;  // cancellation protocol
  TDBText* DBText14;  // cancellation user
  // DFe page: the imported document.
  TDBText* DBTextDFe1;
  TDBText* DBTextDFe2;
  TDBText* DBTextDFe3;
  TDBText* DBTextDFe5;
  TDBText* DBTextDFe6;
  TDBText* DBTextDFe7;
  TDBText* DBTextDFe8;
  TDBText* DBTextDFe4;
  TDBText* DBTextDFe9;
  TDBText* DBTextDFe10;
  TDBText* DBTextDFe11;
  // Grid pages' buttons.
  TButton* btnAverbarCTe;
  TButton* btnObservacoesRomaneio;
  TButton* btnDesfazerFaturamento;
  TButton* btnObservacoesOrdemCompra;
  TButton* btnDesfazerManifestacao;
  TButton* btnObservacoesViagem;
  TButton* btnAverbarViagem;
  TButton* btnObservacoesMDFe;
  TButton* btnInserirCondutor;
  // Command panel.
  TPanel* Panel1;
  TLabel* lblOperacoes;
  TLabel* LblDanfeDacte;
  TLabel* lblExtras;
  TButton* btnEnvia;
  TButton* btnResolve;
  TButton* btnCancela;
  TButton* btnImprime;
  TButton* btnPreview;
  TButton* btnReenvia;
  TButton* btnExporta;
  TButton* btnInutiliza;
  TButton* btnDocumentos;
  TButton* btnCertificados;
  TButton* btnComprovantes;
  TButton* btnEncerra;
  TButton* btnMonitoramento;
  TButton* btnTermoCompromisso;
  TPanel* pnlGerenciador;
  TPanel* pnlStatusComunicacaoManager;
  TMemo* MemoMensagemFalhaComunicacao;
  TGroupBox* GroupBoxProgresso;
  TMemo* RichProgresso;
  TGroupBox* GroupBoxEdoc;
  TLabel* lblAmbienteCaption;
  TLabel* lblAmbiente;
  TLabel* lblModoCaption;
  TComboBox* comboModo;
  TLabel* lblSefazCaption;
  TLabel* lblSefaz;
  TLabel* lblScanCaption;
  TLabel* lblScan;
  TSpeedButton* btnAtualizaStatus;
  TGroupBox* GroupBoxMotivoContingencia;
  TComboBox* ComboBoxMotivoContingencia;
  TLabel* lblImpressao;
  TCheckBox* CheckUtilizaImpressaoEdoc;
  TComboBox* ComboBoxImpressoras;
  // Selection buttons of the grid pages.
  TPanel* Panel4;
  TButton* b_InverterSelecao;
  TButton* b_DesmarcarTodos;
  TButton* b_SelecionarTodos;
  TButton* btnExportarExcel;
  // Conventional print (companies without NF-e).
  TPanel* Pnl_Impressao;
  TButton* btnImprimeConvencional;
  TButton* btnCancelaIntegral;
  TButton* btnCancelaFormulario;
  TButton* btnComprovanteConvencional;
  TButton* btnDocumentosConvencional;
  TLabel* lblDataCertificado;
  // Copy menu of the access key, timers, dialogs.
  TPopupMenu* PopupMenuChave;
  TMenuItem* CopiarChaveAcesso1;
  TTimer* TimerAtualizaStatus;
  TTimer* TimerStandBy;
  TOpenDialog* SelecionaPasta;  // the folder browser of the XML export
  TSaveDialog* SaveDialog1;     // the imported document's XML

  TQuery Q_Parametros{"Q_Parametros"};
  TQuery Q_ParametrosVendas{"Q_ParametrosVendas"};
  TQuery Q_NFe{"Q_NFe"};
  TDataSource DS_NFe{"DS_NFe", &Q_NFe};
  TQuery Q_NotasDestinadas{"Q_NotasDestinadas"};
  TDataSource DS_NotasDestinadas{"DS_NotasDestinadas", &Q_NotasDestinadas};
  TUpdateSQL Upd_UsuarioPreferencias{"Upd_UsuarioPreferencias"};
  TQuery Q_UsuarioPreferencias{"Q_UsuarioPreferencias"};
  TQuery Q_NFeSelecionada{"Q_NFeSelecionada"};
  // The observations of the current document, one row per kind (abrirObservacoes).
  TQuery Q_Observacoes{"Q_Observacoes"};
  TDataSource DS_Observacoes{"DS_Observacoes", &Q_Observacoes};
  TQuery Q_DanfeConferencia{"Q_DanfeConferencia"};
  // The slip rows of the shown tab's notes or titles (abrirParametrosPlugBoleto).
  TQuery Q_ParametrosPlugBoleto{"Q_ParametrosPlugBoleto"};
  // The checking document's items and instalments of its current note (declaraRelatorioConferencia).
  TQuery Q_DanfeConferenciaItem{"Q_DanfeConferenciaItem"};
  TQuery Q_DanfeConferenciaFatura{"Q_DanfeConferenciaFatura"};
  // The proofs (declaraComprovantes): the blocks of the delivery proof, a block's item lines,
  // the stub list's notes, and their reports.
  TQuery Q_ComprovanteQuebra{"Q_ComprovanteQuebra"};
  TQuery Q_Comprovante{"Q_Comprovante"};
  TQuery Q_Canhotos{"Q_Canhotos"};
  TppReport ppComprovante;
  TppReport ppCanhotos;
  TppDBText* ppLabel368 = nullptr;  // the block number
  TppDBText* ppLabel415 = nullptr;  // the note's number of blocks
  TQuery Q_ComprovanteTotal{"Q_ComprovanteTotal"};
  TQuery Q_ComprovanteTitulos{"Q_ComprovanteTitulos"};
  TppBand* ppFooterBand4 = nullptr;  // the proof's "RECIBO"
  // The proof's closing summary: the slaughter traceability of its orders, with the logo.
  TQuery Q_ComprovanteRastreabilidade{"Q_ComprovanteRastreabilidade"};
  TppImage* ppImage1SbrCompRast = nullptr;
  // The conventional print (operacoes/impressao_convencional.cpp): the note's header and items
  // through the layout screens' shared statements, the layout row its category names, and the
  // report of the note being printed with its pipelines (made anew for every note).
  TQuery Q_NotaFiscal{"Q_NotaFiscal"};
  TQuery Q_ItemNota{"Q_ItemNota"};
  TQuery ppQ_Reports{"ppQ_Reports"};
  std::unique_ptr<TppReport> reportNota_;
  std::unique_ptr<TppPipelines> pipelinesNota_;
  // The load page: its notes, checked in SEL (the update object writes nothing).
  TUpdateSQL Upd_Romaneio{"Upd_Romaneio"};
  TQuery Q_Romaneio{"Q_Romaneio"};
  TDataSource DS_Romaneio{"DS_Romaneio", &Q_Romaneio};
  TDBGrid* DBTVRomaneio = nullptr;
  // The CT-e and MDF-e pages.
  TUpdateSQL Upd_Cte{"Upd_Cte"};
  TQuery Q_Cte{"Q_Cte"};
  TDataSource DS_Cte{"DS_Cte", &Q_Cte};
  TDBGrid* DBTVCte = nullptr;
  TUpdateSQL Upd_MDFe{"Upd_MDFe"};
  TQuery Q_MDFe{"Q_MDFe"};
  TQuery Q_MDFeSelecionado{"Q_MDFeSelecionado"};
  TDataSource DS_MDFe{"DS_MDFe", &Q_MDFe};
  TDBGrid* DBTVMDFe = nullptr;
  // The NFS-e page: the notes under the key its entry names (:CHAVE).
  TUpdateSQL Upd_NFSe{"Upd_NFSe"};
  TQuery Q_NFSe{"Q_NFSe"};
  TDataSource DS_NFSe{"DS_NFSe", &Q_NFSe};
  TDBGrid* DBTVNFSe = nullptr;
  // The purchase-order page: the notes of the order's settlements.
  TUpdateSQL Upd_OrdemCompra{"Upd_OrdemCompra"};
  TQuery Q_OrdemCompra{"Q_OrdemCompra"};
  TDataSource DS_OrdemCompra{"DS_OrdemCompra", &Q_OrdemCompra};
  TDBGrid* DBTVOrdemCompra = nullptr;
  // The trip page: closed CT-e of the trips under key 14, or of a load's orders
  // (Q_ViagemCteNfe's statement); the load's or trip's MDF-e (Q_MDFeRomaneioViagem's).
  TUpdateSQL Upd_Viagem{"Upd_Viagem"};
  TQuery Q_Viagem{"Q_Viagem"};
  TDataSource DS_Viagem{"DS_Viagem", &Q_Viagem};
  TDBGrid* DBTVViagem = nullptr;
  TQuery Q_ViagemCteNfe{"Q_ViagemCteNfe"};
  TQuery Q_MDFeRomaneioViagem{"Q_MDFeRomaneioViagem"};

  // The cancelled-stamp report of the notes under key 5 of the IN-list table.
  TppReport Relatorio;
  TppImage* ppImageLogo = nullptr;
  TppLabel* ppLabelTarja1 = nullptr;
  TppLabel* ppLabelTarja2 = nullptr;
  TppLabel* ppLabelTarja3 = nullptr;
  void RelatorioBeforePrint();
  // The NFS-e checking document (operacoes/impressao_nfse.cpp): a group per note of key 5 with
  // its services, its retained taxes, its ISS and the approximate taxes; the company logo once.
  TQuery Q_NFSeSelecionada{"Q_NFSeSelecionada"};
  TQuery Q_DanfeConferenciaNFSe{"Q_DanfeConferenciaNFSe"};
  TppReport RelatorioNFSe;
  TppImage* ppImage5 = nullptr;
  void RelatorioNFSeBeforePrint();

  // The progress log's lines with their colour and weight.
  TLogProgresso Log;

  explicit TF_eDoc(TComponent* AOwner);
  ~TF_eDoc() override;

  // Entry operations: each shows the form modally and returns when it closed.
  TNFe gerenciarNFe(int id_nota_fiscal);
  void gerenciarOrdemCompra(int id_ordem_compra);
  void gerenciarRomaneio();
  void gerenciarViagem();
  void gerenciarCTe();
  void gerenciarNFSe(int id_nota_fiscal);
  void gerenciarMDFe();
  void habilitaEdoc_Nfe_Cte(int sequencial_romaneio);
  void habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem);

  // IEDocLog.
  void exibirLog(const std::string& texto, TColor cor) override;
  bool Exibindo() const override { return Visible(); }
  bool AbaNFeVisivel() const override { return TabSheetNFe->TabVisible(); }
  bool AbaNFSeVisivel() const override { return TabSheetNFSe->TabVisible(); }

  // TContextoEDoc (the rest is declared with the connection below).
  TServidorEDoc& servidor() override { return servidorEDoc; }
  const std::string& delimitadorEDoc() const override { return delimitador; }
  TLogProgresso& logProgresso() override { return Log; }
  std::string ambienteExibido() const override { return lblAmbiente->Caption(); }
  std::string titulo() const override { return Caption(); }
  std::string pastaPrivada() const override { return GetNomeDiretorioTemp(); }
  void linhasTX2(TStringList& lista, const TDataSet& q) const override { adicionarCamposTX2(lista, q); }
  TComponent* formulario() override { return this; }
  TQuery& parametrosEmpresa() override;
  TQuery& consultaParametros() override { return Q_Parametros; }
  TQuery& consultaParametrosVendas() override { return Q_ParametrosVendas; }
  TDadosCancelamentoEDoc& dadosCancelamento() override { return cancelamento_; }

  void habilitarBotoes(bool Habilitar, bool ManterExtras) override;
  void carregarMotivosContingencia(const std::string& texto);
  void VerificaVencimentoCertificado(const std::string& tipo);
  std::string impressoraEDocSelecionada() const override;
  void Visi();
  bool existeGuiaRecolhimento(double ordem, double empresa);
  bool apuracaoAbateFechada(double ordem);
  TDateTime fDataServidor() override;
  TDateTime ServerDate();
  static std::string GetNomeDiretorioTemp();
  double tipoDocumentoNFe(double id_nota_fiscal);
  TQuery* datasetDocumentoAtual();

  // Connection (document server protocol).
  void carregarParametrosEDoc(const Variant& cnpj);
  // The company's server from its settings, with the manager's time-out; the answers'
  // delimiter goes with it.
  void configurarServidorEDoc(TConfiguracaoEDoc configuracao) override;
  // The server's exception in the answer raised as its message (the answer's own delimiter).
  void validaException(const TRespostaEDoc& resposta) override;
  // The same for one line of an answer already split (the NFS-e batch answers a line per RPS).
  void validaException(const std::string& linha) { validaException(TRespostaEDoc(linha, delimitador)); }
  // Throws, naming what the server said, when the answer may not change the document keyed
  // `chave`: the document then stays as it was.
  void conferirRetorno(const TRetornoManager& r, const std::string& chave) const override;
  bool validaExceptionSemRetornarExcecao(const TRespostaEDoc& resposta) override;
  bool verificarCertificadoVencido(const TRespostaEDoc& resposta) override;
  // The answer as the client read it, with the company's delimiter: every reading goes through it.
  TRespostaEDoc Get(const std::string& caminho) override;
  TRespostaEDoc Post(const std::string& caminho, const std::vector<std::string>& linhas) override;
  // The document's XML and PDF mailed by the server (caminho "nfe/email", "cte/email", ...),
  // one request per address of emails' column EMAIL; each answer is checked and its line,
  // made by linhaEnviado from the answer and the address, logged in green.
  void enviarEmailsEDoc(
      TQuery& emails, const std::string& caminho, const std::string& chave, const std::string& assunto,
      const std::string& texto,
      const std::function<std::string(const std::string& resposta, const std::string& email)>& linhaEnviado) override;

  // Answers shared by every kind.
  void interpretarRetorno(const std::string& linha, TRetornoManager& result, double id_nota) override;
  void montarRetornoNFe(double id_nota, const std::string& chave, TRetornoManager& result, bool consultar,
                        const std::string& descricaoModo, const std::string& linha) override;
  void exibirRetornoNFe(const TRetornoManager& r, const std::string& tipo) override;
  void consultarNFe(const std::string& chave, TRetornoManager& result, double id_nota);
  void lerModoOperacaoServidor();
  std::string numeracaoAutomaticaManager(const std::string& Tipo) override;
  // The row rule of the TX2 texts: one "COLUMN=value" line per column of the current row but
  // the last (the row's key); NULL and empty columns omitted; lines joined and trimmed.
  static void adicionarCamposTX2(TStringList& lista, const TDataSet& q);

  // What every kind takes besides the server (servicos_edoc.cpp): a note's FA addresses and the
  // stored copy of its text, a technical note's date, the environment's letter, the CSRT digest.
  TEmailsNFe buscarEmailsNFe(double id_nota) override;
  void gravarTX2NFe(const TNFe& nfe) override;
  Variant vigenciaNotaTecnica(const std::string& codigo, const std::string& modelo, const std::string& ambiente,
                              const std::string& versao, double empresa) override;
  // "P" or "H": the first letter of the environment the server reported ("P" when none).
  std::string ambienteEDoc() const override;
  // Base64 of the SHA-1 of the CSRT setting and the note's key; empty without the setting.
  std::string hashCSRTNFe(const std::string& chave) const override;
  // The NF-e operations (edoc/operacoes/operacoes_nfe.h), made on first use over this manager.
  TOperacoesNFe& NFe();

  // The MDF-e page (operacoes/mdfe_status.cpp): its checked manifests in Q_MDFeSelecionado (key 1
  // of the IN-list table), the issue form and contingency reason the panel shows, the page
  // reopened with the selection marked again, the service status and mode, the marks, and the
  // buttons that hand the selection to the manifests' operations.
  TQuery* selecionarMDFe() override;
  TFormaEmissao formaEmissaoMDFe() const override;
  std::string motivoContingencia() const override;
  void restaurarSelecaoMDFe(TQuery* selecao) override;
  void consultarStatusMDFe() override;
  void lerStatusMDFe(const std::string& retorno);
  void alterarModoMDFe(const std::string& descricao);
  void marcarTodosMDFe(int valor);
  void inverterSelecaoMDFe();
  void btnEncerraClick(TObject* Sender);
  void btnInserirCondutorClick(TObject* Sender);
  void btnObservacaoMDFeClick(TObject* Sender);
  // The manifests (edoc/operacoes/operacoes_mdfe.h), made on first use over this manager.
  TOperacoesMDFe& MDFe();
  // The NFS-e page's checked notes, in Q_NFeSelecionada (key 1 of the IN-list table).
  TQuery* selecionarNFSe() override;
  void ajustarStatusNFSe() override;
  // The service notes (edoc/operacoes/operacoes_nfse.h), made on first use over this manager.
  TOperacoesNFSe& NFSe();
  // The CT-e TX2 text (operacoes/cte_tx2.cpp).
  TFormaEmissao formaEmissaoCTe() const;
  void setarFormaEmissaoCTe(TCTe& cte);
  void setarCTeProcessamento(int id_cte);
  bool validarCTeEnvio(const std::string& documento, int id_cte);
  static bool ufValida(const std::string& uf);
  void gerarTX2CTe(TCTe& cte);
  double gerarLoteEnvioCTe(TStringList& lote);
  void gerarEmailTX2CTe(TCTe& cte);
  void gravarTX2CTe(const TCTe& cte);
  // 2, 3 or 4: the generation a CT-e's layout version is composed in (2 for any other version).
  int layoutCTe(int id_cte);
  std::unique_ptr<TQuery> abrirTagsCTe(int id_cte, const std::string& hash);
  void gerarDocAnteriorTX2CTe(TStringList& lista, const TParametros& parametros);
  void gerarComplementoTX2CTe(TStringList& lista, const TParametros& parametros);
  // One group block per row ("incluir" + group, the row rule, "salvar" + group).
  static void escreverGrupoTX2(TStringList& lista, const TDataSet& q, const std::string& grupo);
  static void escreverGruposTX2(TStringList& lista, const char* sql, const TParametros& parametros,
                                const std::string& grupo);
  // The row rule up to the column `ultimo` (the columns from it on are not the text's).
  static void adicionarCamposTX2Ate(TStringList& lista, const TDataSet& q, const std::string& ultimo);
  // The lines joined by CR LF, as the row keeps them.
  static std::string TextoTX2CTe(const TStringList& linhas);

  // The server's answers about one CT-e (operacoes/cte_retorno.cpp).
  void consultarCTe(const std::string& chave, TRetornoManager& result, double id_cte);
  std::string extrairXMLProcessado(const std::string& campo);
  static std::string extrairXMLEventoCTe(const std::string& campo);
  bool servicoParalisado(const std::string& resposta);
  void descartarCTe(const std::string& chave);
  void gravarXMLCTe(const TRetornoManager& r);
  void setarCTeAutorizada(const TRetornoManager& r);
  void setarSituacaoCTeDigitacao(double id_cte);
  void setarSituacaoCTeDenegado(double id_cte);
  void setarSituacaoCTeCancelado(double id_cte, const std::string& chave, const std::string& tipo);
  std::string buscarXMLCancelamentoCTe(const std::string& chave);
  void tratarRetornoCTe(TRetornoManager& r, bool descartar);
  void exibirRetornoCTe(const TRetornoManager& r);
  void resolverCTe(double id_cte, const std::string& chave, TRetornoManager& result);
  int validaRetornoCancelamentoCTe(const std::string& retorno, double id_cte, std::string& result);
  void cancelarCTeBanco(double id_cte, const std::string& dataCancelamento);
  bool cteEmitidoForaSistema(double id_cte);
  bool existeTituloRecebidoCTe(double id_cte);
  bool titulosReceberBaixados();
  // The CT-e service status and the server's CT-e mode (operacoes/cte_status.cpp).
  void consultarStatusCTe();
  void interpretarStatusCTe(const std::string& retorno);
  std::string retornaModoCTe();
  // Sending and resolving the marked CT-e (operacoes/cte_envio.cpp).
  TQuery Q_CTeSelecionado{"Q_CTeSelecionado"};
  void coletarSelecaoGradeCTe(TQuery& grade);
  void coletarSelecaoCTe();
  void coletarSelecaoViagem();
  // Key 1 filled with the marked CT-e of the shown grid; Q_CTeSelecionado reopened on it.
  TQuery* selecionarCTeMarcados();
  // Q_CTeSelecionado reopened on what key 1 holds.
  TQuery* selecionarCTeMarcadosSemColeta();
  bool verificarSelecaoEnvioCTe(const std::string& operacao, TQuery& selecao);
  void enviarSelecaoCTe(TQuery& selecao);
  void enviarLoteCTe(TQuery& selecao, TRetornoManager& result);
  void resolverSelecaoCTe(TQuery& selecao);
  void atualizarSelecaoCTe(TQuery& selecao);
  // The trips of the load's trip orders that have a CT-e; verificarViagemRomaneio leaves it
  // open and the send checks the NF-e of the load while it holds a row.
  TQuery Q_VerificaFat_NFe_CTe{"Q_VerificaFat_NFe_CTe"};
  // Trips and loads (operacoes/cte_viagem.cpp).
  int v_sequencial_romaneio_selecionado = 0;
  int v_sequencial_viagem_selecionada = 0;
  void verificarViagemRomaneio(int sequencial_romaneio);
  void verificarMDFeRomaneioViagem(int sequencial_romaneio, int id_cte_viagem);
  void Q_RomaneioAfterScroll(TDataSet& DataSet);
  void Q_ViagemAfterScroll(TDataSet& DataSet);
  void Q_ViagemAfterOpen(TDataSet& DataSet);
  void validarSelecaoObservacaoCTe(TQuery& selecao);
  void btnObservacoesViagemClick(TObject* Sender);
  void btnObservacoesRomaneioClick(TObject* Sender);
  void btnExportaRomaneioExcelClick(TObject* Sender);
  void btnTermoCompromissoClick(TObject* Sender);
  // Cancelling the marked CT-e (operacoes/cte_cancelamento.cpp).
  void verificarSelecaoCancelamentoCTe(TQuery& selecao);
  void gerenciarCancelamentoCTe(TQuery& selecao);
  void cancelarCTe(double id_cte);
  // The cargo-insurance endorsement (operacoes/cte_averbacao.cpp).
  void btnAverbarSeguroClick(TObject* Sender);
  void averbarSeguroCTe(TQuery& selecao);
  TQuery* selecionarCTeAverbacaoPendente();
  void processarAverbacaoCTe(TQuery& ctes);
  void gravarAverbacaoCTe(const TXMLAverbacao& r, bool cancela, double id_cte);
  // XML export, e-mail, DACTE preview and billing undo of CT-e (operacoes/cte_documentos.cpp).
  void verificaSelecaoExportaXMLCTe(TQuery& query);
  void gerenciaExportacaoCTe();
  void exportarXMLCTe(const std::string& chave, const std::string& caminho);
  void verificaSelecaoReenviarEmailCTe(TQuery& query);
  void gerenciaReenvioEmailsCte(TQuery& query);
  void enviarEmailCTe(const std::string& chave, const std::string& nome, const std::string& numero, double id_entidade);
  void btnDesfazerFaturamentoCTeClick(TObject* Sender);
  void desfazerFaturamentoCTe(double id_cte_viagem, double id_cte);
  // The DACTE conference prints (operacoes/cte_dacte.cpp): the CT-e of key 5 (manual 0) or of
  // key 25 (manual 1), one a page, declared on first use.
  TQuery Q_DacteConferencia{"Q_DacteConferencia"};
  TQuery Q_DocDacte{"Q_DocDacte"};
  TQuery Q_ServicoDacte{"Q_ServicoDacte"};
  TQuery Q_DacteTransportador{"Q_DacteTransportador"};
  TppReport DacteConferencia;
  TppReport ppRCT;
  TppImage* ppImageDacte = nullptr;
  TppImage* ppImageRCT = nullptr;
  TppLabel* ppLabelPagina = nullptr;
  TppLabel* ppLabelPaginaRCT = nullptr;
  void declararConferenciaDacte();
  void declararRelatorioDacte(TppReport& relatorio, const std::string& titulo, TppImage*& logo, TppLabel*& pagina);
  void mostrarConferenciaDacte(int manual);
  void carregarLogotipoDacte();
  void DacteConferenciaBeforePrint();
  void ppHeaderBand1BeforePrint();
  void ppDetailBand4BeforePrint();
  void Q_DacteConferenciaAfterOpen(TDataSet& DataSet);
  int paginaDacte_ = 0;  // the preview's page counter
  // The fuel orders of the marked CT-e's trips (operacoes/cte_abastecimento.cpp).
  TQuery Q_CTE_Viagem_Abastecimento{"Q_CTE_Viagem_Abastecimento"};
  TppReport ppRViagemAbastecimento;
  TppImage* ppImage1 = nullptr;
  void declararRelatorioAbastecimento();
  void previewAbastecimentoViagem(bool p_imprimir);
  void ppRViagemAbastecimentoBeforePrint();
  // Freight letters (operacoes/cte_carta_frete.cpp): Q_CartaFrete the letters never printed
  // (key 6), Q_CartaFreteImpressa those printed before (key 5); each counted print a row.
  TQuery Q_CartaFrete{"Q_CartaFrete"};
  TQuery Q_CartaFreteImpressa{"Q_CartaFreteImpressa"};
  TUpdateSQL updImpressaoCartaFrete{"updImpressaoCartaFrete"};
  TQuery qryImpressaocartaFrete{"qryImpressaocartaFrete"};
  TppReport ppCartaFrete;
  struct TViaCartaFrete {
    TppImage* logo = nullptr;
    std::vector<TppElement*> cabecalho;  // the issuer's name, CNPJ, registration, address, CEP
    TppMemo* memo = nullptr;
    TppLabel* semValor = nullptr;
  };
  TViaCartaFrete viasCartaFrete_[3];
  TppLabel* pplblcontrato = nullptr;
  TppLabel* ppLabel278 = nullptr;
  TppLabel* ppLabel153 = nullptr;
  TppLabel* ppLabel218 = nullptr;
  void declararCartaFrete();
  void Q_CartaFreteAfterOpen(TDataSet& DataSet);
  void abrirCartasFrete();
  void imprimeCartaFrete(bool p_imprimir);
  void registrarEmissaoCartaFrete(double sequencial_carta_frete);
  void confirmarReimpressaoCartaFrete(bool p_imprimir);
  void imprimirReimpressaoCartaFrete(bool p_imprimir, bool semValor);
  void saidaCartaFrete(TQuery& cartas, bool p_imprimir, bool semValor);
  void ppCartaFreteBeforePrint();
  void verificarCabecalhoCartaFrete(bool ciot);
  void exibirCabecalhoCartaFrete(bool exibir);
  void geraNotaEntradaCartaFrete();
  // A SEL box of the CT-e or trip grid changed (operacoes/cte_marcacao.cpp): the row posted
  // at once, the command buttons set by the species of the selection's last CT-e.
  void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TColumn* Sender);
  void cxGridDBTViagemSelPropertiesEditValueChanged(TColumn* Sender);
  void habilitarBotoesSelecaoCTe(TQuery& grade);

  // Issue modes, status and contingency.
  void btnAtualizaStatusClick(TObject* Sender);
  void atualizarStatusServico();
  void consultarStatusServicoNFe();
  std::string validarStatus(const std::string& retorno);
  void comboModoChange(TObject* Sender);
  void comboModoCloseUp(TObject* Sender);
  // The clerk picks a mode: the change, then the close-up, as the list runs them.
  void comboModoSelect(TObject* Sender);
  void alterarModoEmissao();
  void alterarModoNFe(const std::string& descricao);
  void alterarModoCTe(const std::string& descricao);
  void validarModo(const std::string& retorno);
  TFormaEmissao formaEmissaoAtual() const;
  void carregarModosNFe();
  void carregarModosCTe();
  void carregarModosMDFe();
  void carregarModosNFSe();
  void desabilitarItemModo(TComboBox* Combo, int Indice, bool Ativo);
  bool itemModoDesabilitado(int Indice) const;
  bool permiteContingenciaFSDA(double CodigoEmpresa);
  void exibirFalhaComunicacao(bool Exibir, const std::string& Texto);
  void HabilitarControleContingenciaEPEC(bool Habilitar);
  void TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao);
  void TimerAtualizaStatusTimer(TObject* Sender);
  void TimerStandByTimer(TObject* Sender);
  void btnContingenciaClick(TObject* Sender);
  void ConsultarStatusNFe(TMemo* mmFita, TStatusNFCe& result);
  void ConsultarStatusNFeParametros(std::string& result);
  void ValidarStatusNFeParametros(const std::string& retorno, TStatusNFCe& result);
  void ConsultaFormaEmissaoNFE(std::string& result);
  void ConsultaFormaEmissaoNFCE(std::string& result);
  void AlterarModoNFeParametros(const std::string& modo);

  // Command dispatch.
  bool paginaMDFeAtiva() const override;
  bool paginaCTeAtiva() const;
  bool paginaNFSeAtiva() const override;
  bool documentoImportado() const;
  void btnEnviaClick(TObject* Sender);
  void btnResolveClick(TObject* Sender);
  void btnCancelaClick(TObject* Sender);
  void btnInutilizaClick(TObject* Sender);
  void btnReenviaClick(TObject* Sender);
  void btnExportaClick(TObject* Sender);
  void btnPreviewClick(TObject* Sender);
  void btnImprimeClick(TObject* Sender);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);
  void enviarDocumentos();
  void resolverDocumentos();
  void cancelarFacade();
  void inutilizarFacade();
  void reenviarEmailFacade();
  void exportarXmlFacade();
  // The commands' shared steps: an e-mail resend asked and, on Yes, the log emptied and the
  // buttons off; the export asked, the folder chosen (empty: nothing to do) and its result line.
  bool confirmaReenvioEmail(const std::string& pergunta) override;
  std::string pastaExportacaoXml() override;
  void informarExportacaoXml(const std::string& pasta) override;
  void previewFacade();
  void imprimeFacade();
  TQuery* selecionarNFe() override;
  // The CT-e selection (field ID_CTE); its kind's issue fills it, until then it is not available.
  virtual TQuery* selecionarCTe();
  // Reopens Q_Observacoes on the document: the incoming and outgoing note of an NF-e, a CT-e,
  // an MDF-e (0 where the kind does not apply).
  void abrirObservacoes(double id_nota_fiscal, double id_cte, double id_mdfe);

  // The kind operations, one source file each, filled by the issues of their kinds; until
  // then each says the function is not available and changes nothing.
  void validarDatasFaturamento();
  // Billing dates and undo billing (operacoes/datas_faturamento.cpp, desfazer_faturamento.cpp).
  void validarDataFaturamento(const std::string& DataFaturamento, const std::string& DataSaida, double CodigoEmpresa);
  void verificaSelecaoFaturamento(TQuery& query);
  void btnDesfazerClick(TObject* Sender);
  void recalcularControleICMSST(const std::string& SequencialNotaSaida);
  void excluirControleICMSST(double SequencialNotaSaida);
  void enviarWebhookReclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao);
  // Whether an order of the load has an item drawn from a stock-account entry with a batch.
  bool romaneioPossuiItemLote(double romaneio);
  void enviarNFe(TQuery* selecao);
  virtual void resolverNFeFacade(TQuery* Q_Notas);
  // Told of each note the resolve hands to the document server (a caller's progress count).
  std::function<void(double id_nota)> AoResolverNota;
  // The buyer-financing steps of the selected notes (operacoes/supplier_pay.cpp): before a send
  // (raises), after it, and the note's billing cancelled (raises after setting it to "P").
  void validarPreAutorizacaoSupplier();
  void enviarFaturamentoSupplier();
  void solicitarBoletosSupplier();
  void cancelarFaturamentoSupplier(double id_nota);
  // The bank slips of the outgoing notes (operacoes/boletos_saida.cpp).
  void abrirParametrosPlugBoleto();
  std::string modoRemessaBoleto();
  bool verificarHomologacaoBoletos();
  void registrarBoletosPlugBoleto();
  void gerarBoletosNFe(TQuery* selecao, int operacao) override;
  void gerarBoletosAposEnvio(TQuery* selecao) override;
  // "Documentos" (operacoes/documentos_financeiros.cpp): the slips by mode, the duplicates and
  // slips of the selection, or the trip documents of the selected CT-e.
  void btnDocumentosClick(TObject* Sender);
  void documentosFinanceiros();
  // Its queries and reports (operacoes/relatorios_documentos.cpp): the notes' financial rows,
  // the four duplicate statements (same columns) and the one chosen for the load, kept for the
  // duplicate print; the card voucher of the current selected note; the company's list of the
  // selected notes. Each report's logo is loaded once.
  TQuery Q_Documentos_Financeiros{"Q_Documentos_Financeiros"};
  TQuery Q_VerificaMarchant{"Q_VerificaMarchant"};
  TQuery Q_Impressao_Duplicata{"Q_Impressao_Duplicata"};
  TQuery Q_Impressao_Duplicata_MetodoC{"Q_Impressao_Duplicata_MetodoC"};
  TQuery Q_DuplicataSemTitulo{"Q_DuplicataSemTitulo"};
  TQuery Q_Duplicata_Marchant{"Q_Duplicata_Marchant"};
  TQuery* duplicataEscolhida = nullptr;
  TQuery QVoucher{"QVoucher"};
  TppReport ppVoucher;
  TppImage* ppImage7 = nullptr;
  TQuery Q_Relatorio{"Q_Relatorio"};
  TppReport ppRelatorio;
  TppImage* ppImage3 = nullptr;
  void declaraDocumentosFinanceiros();
  // Step 5's duplicate statement for the company and the load of the first financial row.
  TQuery* escolherDuplicata();
  // The trips of the selected notes' loads at the fleet-tracking partner: sent, cancelled, and
  // the "Monitoramento" button (operacoes/monitoramento_viagem.cpp).
  void enviarXMLViagemMonitoramento();
  void cancelarIntegracaoViagem();
  void BtnMonitoramentoClick(TObject* Sender);
  // One line of the progress log in its colour, without exibirLog's warning box.
  void logMonitoramento(const std::string& texto, TColor cor);
  // The carrier's e-mail of the loads of the selection's authorised notes, queued per address
  // (operacoes/email_transportadora.cpp).
  void EnviarEmailTransportadora(TQuery* selecao);
  // The expedition file of the load page's notes in each customer's layout, queued by e-mail
  // (operacoes/arquivo_expedicao.cpp, the writers in arquivo_expedicao_escritores.cpp).
  void enviarArquivoExpedicao(TQuery* selecao);
  void gerarArquivoExpedicaoNota(TQuery& campos, const std::string& numero, double empresa,
                                 const std::string& nomeDestino, double idLayout, double idNota, double idEntidade);
  void formatoLayoutExpedicao(double idLayout, std::string& formato);
  void gravarArquivoTextoExpedicao(TQuery& dados, const std::string& formato, double idLayout,
                                   const std::string& arquivo);
  void gravarArquivoJsonExpedicao(TQuery& dados, double idLayout, const std::string& arquivo);
  void notificarArquivoExpedicao(const std::string& arquivo, const std::string& email, double empresa,
                                 const std::string& numero, const std::string& idNota);
  std::string formatarNumeroExpedicao(const std::string& formato, double valor);
  std::string formatarHoraExpedicao(const std::string& valor, const std::string& formato);
  std::string completarTextoExpedicao(const std::string& formato, const std::string& valor);
  // The run's state: 1 once the current note produced its file, the field being written
  // (position - description) and whether the last notification found its auto text.
  int vArquivoExpedicaoGerado = 0;
  std::string vCampoExpedicao;
  bool vAutoTextoExpedicao = false;
  // NF-e sending and resolving (operacoes/nfe_envio.cpp).
  bool verificarSelecaoEnvio(const std::string& operacao, TQuery* selecao) override;
  void enviarLoteNFe(TQuery* selecao, TRetornoManager& result);
  void reenviarNFeIgnorandoModo(const std::string& id_nota, const std::string& chave, TRetornoManager& result);
  void tratarRetornoNFe(TRetornoManager& r, bool reenviar);
  void descartarNFe(const std::string& chave);
  void setarFormaEmissaoNFe(double id_nota, int codigo);
  void resolverNFe(double id_nota, const std::string& chave, TRetornoManager& result);
  void atualizarSelecao(TQuery* selecao) override;
  // The note's situation, committed at once; a failure is raised as erro + the database's text.
  void setarSituacaoNFe(double id_nota, const std::string& situacao, const std::string& erro) override;
  void validarRegraTransportadora(double id_nota);
  // NF-e cancellation, e-mail and XML export (operacoes/nfe_cancelamento.cpp).
  // The cancellation dialog hands its data over here when the clerk confirms or closes it.
  void dadosCancelamento(const std::string& justificativa, const std::string& motivo, int reimprime,
                         int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota);
  bool VerificaBO(int AID_NFe);
  // The notes that may be cancelled (a note with a return occurrence is left out); refuses.
  std::vector<double> verificaSelecaoCancelamento(TQuery& selecao);
  // The cancellation dialog, through core's registry ("TF_eDocCancelamento").
  void abrirDialogoCancelamento() override;
  void gerenciaCancelamento(TQuery& selecao, const std::vector<double>& notas);
  void gravarCancelamentoNota(double id_nota, const Variant& data_cancelamento);
  // The conventional (printed) notes' cancellation (operacoes/cancelamento_convencional.cpp).
  void cancelaNotaConvencional(double id_nota);
  void cancelarImpressao(int pImprime);
  void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
  void BtnCancelaIntegralClick(TObject* Sender);
  void BtnCancelaFormularioClick(TObject* Sender);
  // The reprint flag the cancellation dialog is opened with (1 while "Formulário" runs).
  int vImprimeCancelamento = 0;
  void cancelarNFe(const std::string& chave, double id_nota);
  TRetornoManager validaRetornoCancelamento(const std::string& retorno, double id_nota, const std::string& chave);
  void setarSituacaoNFeCancelada(const std::string& chave, const std::string& protocolo, const std::string& data,
                                 double id_nota) override;
  // The received document of the imported page: "Exportar", "Visualizar" or "Imprimir" (vTipo).
  void gerenciarDocumentoDestinado();
  // The observations dialog ("TF_eDocObservacao", through core's registry) on Q_Observacoes.
  void verificaSelecaoObservacoes(TQuery& selecao);
  void observacoes();
  void btnObservacoesCompraGadoClick(TObject* Sender);
  // One inspection-certificate dialog per selected note (Empresa, ChaveNota = the note's id).
  void verificaSelecaoAutorizada(TQuery& selecao);
  void BtnCertificadosClick(TObject* Sender);
  void enviarCTe();
  void resolverCTe();
  void gerenciaCancelamentoNFe();
  void cancelarCTe();
  void reenviarEmailCTe();
  void gerenciaExportacao();
  void previewNFe();
  void previewCTe();
  void previewNFSe();
  void operacaoDocumentoImportado();
  void imprimeCTe();
  // The closing box of a print run: the documents left out (by number) and whether any printed.
  void informarResultadoImpressao(const std::vector<std::string>& naoImpressos, bool impresso) override;
  void definirImpressaoUnidadeTributada(TQuery* selecao);
  // Whether the note's sales-order category makes documents without fiscal validity.
  bool notaSemValidadeFiscal(double id_nota);
  // The proofs (operacoes/comprovantes.cpp): "Comprovantes", the delivery proof in blocks of
  // `linhas` item lines, the stub list.
  void btnComprovanteClick(TObject* Sender);
  void imprimeComprovante(int linhas, bool Visualiza);
  void imprimirCanhotos(bool previa);
  // The conventional print of the printing panel's "Imprime".
  void btnImprimeNotaClick(TObject* Sender);
  void imprimeNotaConvencional(TQuery& selecao);
  bool validaSelecaoImpressao();
  void AtribuiPropriedadesImpressora();
  void CriaNovoReport();
  void removeFontesDadosNota();
  void prepararDadosLayoutNota(double id_nota);
  void setarSituacaoNotaImpressa(double id_nota);
  void Q_NotaFiscalAfterScroll(TDataSet& DataSet);
  // The user's preferred printer as the row "IMPRESSORA=" of a document text.
  void adicionaImpressoraTX2(TNFe& rNFe) override;
  void marcarGrade(bool Marcar);
  void inverterGrade();
  void marcarRomaneio(int Valor);
  void inverterRomaneio();
  void marcarOrdemCompra(int Valor);
  void inverterOrdemCompra();
  void marcarViagem(int Valor);
  void inverterViagem();
  void marcarCTe(int Valor);
  void inverterCTe();
  void marcarPorNumero(TQuery& Dados, const char* CampoNumero, int Valor);
  void reabrirEMarcar(TQuery& Dados, const char* CampoNumero, int Valor);
  TDBGrid* gridAtiva();

  // Point-of-sale coupons: the NFC-e, model-55 and CF-e SAT operations a point-of-sale host
  // calls (edoc/operacoes/operacoes_nfce.h), made on first use over this manager.
  TOperacoesNFCe& NFCe();
  // Form events.
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);
  void PageControl1Change(TObject* Sender);
  void CheckUtilizaImpressaoEdocClick(TObject* Sender);
  void ComboBoxImpressorasCloseUp(TObject* Sender);
  void Q_UsuarioPreferenciasAfterInsert(TDataSet& DataSet);
  void CopiarChaveAcesso1Click(TObject* Sender);
  void DBText4Click(TObject* Sender);
  void Q_NFeAfterOpen(TDataSet& DataSet);
  void Q_RomaneioAfterOpen(TDataSet& DataSet);
  void Q_CteAfterOpen(TDataSet& DataSet);
  void Q_MDFeAfterOpen(TDataSet& DataSet);

  // The entity whose preference row the form keeps (0 without a staff row).
  double idEntidadeUsuario() const { return idEntidade_; }
  // The alignment the communication memo shows its text with.
  TAlignment alinhamentoFalhaComunicacao() const { return alinhamentoFalha_; }

private:
  void declaraRelatorio();
  // The checking document's items and instalments as sub-reports (operacoes/impressao_nfe.cpp).
  void declaraRelatorioConferencia();
  void declaraRelatorioNFSe();
  // The preview's shared steps (operacoes/impressao_nfe.cpp): the selection's notes never
  // authorised go under key 5, the others are fetched as PDFs, merged and opened; a failed
  // fetch ends the fetching quietly. `registra` writes the log lines and lets the screen paint.
  void baixarDocumentosPreview(TQuery& selecao, bool nfse, bool registra);
  // Shows a checking report on screen with the buttons locked.
  void mostrarConferencia(TppReport& relatorio);
  void declaraComprovantes();
  void declaraRastreabilidadeComprovante();
  void declaraImpressaoConvencional();
  int alturaSemNFe();
  void carregarPreferenciasUsuario();
  void salvarPreferenciasUsuario();
  void carregarImpressorasEDoc();
  void abrirParametrosVendas(double empresa) override;
  void abrirParametros(double empresa);
  double empresaAtual() override;
  void escondeTodasAsAbas();
  void configuraDocumentoImportado();
  // Shows only that page, as the list entries do.
  void mostraSomente(TTabSheet* pagina);
  std::string descricaoSituacaoNFe(const std::string& letra);

  // The pending cancellation data, from the dialog's close to the next dialog.
  using TDadosCancelamento = TDadosCancelamentoEDoc;
  TDadosCancelamento cancelamento_;

public:
  // What the cancellation dialog handed over last.
  const TDadosCancelamento& dadosCancelamentoRecebidos() const { return cancelamento_; }

private:
  std::string mensagemCancelamento_;  // the server's cancellation answer for the log
  bool escolhaRecusada_ = false;      // the last pick was a disabled entry
  std::string ultimaConsulta_;        // the last one-document query answer
  std::vector<int> marcadoresModo_;   // per mode entry: 1 = disabled
  double idEntidade_ = 0;
  TAlignment alinhamentoFalha_ = taCenter;
  bool relatorioComLogotipo_ = false;
  TPublicaFormulario<IEDocLog> publicacao_{F_eDoc, this};
  std::unique_ptr<TOperacoesNFCe, TApagaOperacoesEDoc> nfce_;
  std::unique_ptr<TOperacoesNFSe, TApagaOperacoesEDoc> nfse_;
  std::unique_ptr<TOperacoesMDFe, TApagaOperacoesEDoc> mdfe_;
  std::unique_ptr<TOperacoesNFe, TApagaOperacoesEDoc> nfe_;
};

// "TF_eDoc" for core's registry: creates the manager, sets vIdentificador from Documento,
// runs the entry the kind names (the lists: gerenciarNFe with the note key) and releases it.
std::span<const TEntradaRegistro> EntradasEdoc();
void RegistraEntradasEdoc();
extern "C" void RecvEntradasEdoc();
