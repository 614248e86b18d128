#pragma once
// The record form of a payable title (F_Titulo_Pagar_Detalhe): edits the list form's current
// title (Q_TituloPagar of TF_Titulo_Pagar, through its DS_TituloPagar) with its tabs: the
// document's dates and amounts, the cost allocation, the favoured party, the payment
// modalities, the payment history, the occurrences, the attachments, the notes paid (or the
// compensation of an advance), the cancelled electronic payments, the conversion, the
// advances used and the cancelled settlements. The list form creates it once; the
// goods-receipt note forms reach it through that list.
#include "framework/C_DetailGrid2.h"

#include "core/titulo_pagar_modalidade.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/report/elements.h"
#include "platform/report/report.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

#include <array>
#include <string>

class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_GerarParcelasContasPagar;

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2, public ITituloPagarDetalheFontes {
public:
  TDataSource* DS_TituloPagar;  // the list form's, the source of every title field
  // Compensation of an advance title.
  TQuery Q_Total{"Q_Total"};
  TDataSource DS_Total{"DS_Total", &Q_Total};
  // Cost allocation.
  TUpdateSQL Upd_Custo_Titulo_Pagar{"Upd_Custo_Titulo_Pagar"};
  TQuery Q_Custo_Titulo_Pagar{"Q_Custo_Titulo_Pagar"};
  TDataSource DS_Custo_Titulo_Pagar{"DS_Custo_Titulo_Pagar", &Q_Custo_Titulo_Pagar};
  TQuery Q_Total_Custo{"Q_Total_Custo"};
  TDataSource DS_Total_Custo{"DS_Total_Custo", &Q_Total_Custo};
  // Payment history and its summaries.
  TQuery Q_Baixa{"Q_Baixa"};
  TDataSource DS_Baixa{"DS_Baixa", &Q_Baixa};
  TQuery Q_ConfigNorva{"Q_ConfigNorva"};
  TQuery Q_Resumo{"Q_Resumo"};
  TDataSource DS_Resumo{"DS_Resumo", &Q_Resumo};
  TQuery Q_Cotacao{"Q_Cotacao"};
  TDataSource DS_Cotacao{"DS_Cotacao", &Q_Cotacao};
  TQuery Q_ValorAtualizado{"Q_ValorAtualizado"};
  TQuery Q_CotacaoDia{"Q_CotacaoDia"};
  // Payment modalities.
  TUpdateSQL Upd_Titulo_Modalidade{"Upd_Titulo_Modalidade"};
  TQuery Q_Titulo_Modalidade{"Q_Titulo_Modalidade"};
  TDataSource DS_Titulo_Modalidade{"DS_Titulo_Modalidade", &Q_Titulo_Modalidade};
  TQuery Q_Total_Modalidade{"Q_Total_Modalidade"};
  TDataSource DS_Total_Modalidade{"DS_Total_Modalidade", &Q_Total_Modalidade};
  TQuery Q_Aux{"Q_Aux"};
  // Occurrences and attachments.
  TUpdateSQL Upd_HistoricoOcorrencia{"Upd_HistoricoOcorrencia"};
  TQuery Q_HistoricoOcorrencia{"Q_HistoricoOcorrencia"};
  TDataSource DS_HistoricoOcorrencia{"DS_HistoricoOcorrencia", &Q_HistoricoOcorrencia};
  TUpdateSQL Upd_TituloPagarAnexos{"Upd_TituloPagarAnexos"};
  TQuery Q_TituloPagarAnexos{"Q_TituloPagarAnexos"};
  TDataSource DS_TituloPagarAnexos{"DS_TituloPagarAnexos", &Q_TituloPagarAnexos};
  // The notes a title pays; the advances; conversions; cancellations.
  TQuery Q_NotaEntrada{"Q_NotaEntrada"};
  TDataSource DS_NotaEntrada{"DS_NotaEntrada", &Q_NotaEntrada};
  TQuery Q_TipoBaixa{"Q_TipoBaixa"};
  TDataSource DS_TipoBaixa{"DS_TipoBaixa", &Q_TipoBaixa};
  TQuery Q_TitulosAdiantamento{"Q_TitulosAdiantamento"};
  TDataSource DS_TitulosAdiantamento{"DS_TitulosAdiantamento", &Q_TitulosAdiantamento};
  TQuery Q_Conversao{"Q_Conversao"};
  TQuery Q_ConversaoOrigem{"Q_ConversaoOrigem"};
  TDataSource DS_ConversaoOrigem{"DS_ConversaoOrigem", &Q_ConversaoOrigem};
  TQuery Q_ConversaoDestino{"Q_ConversaoDestino"};
  TDataSource DS_ConversaoDestino{"DS_ConversaoDestino", &Q_ConversaoDestino};
  TQuery Q_HistoricoCancelamentoPagFor{"Q_HistoricoCancelamentoPagFor"};
  TDataSource DS_HistoricoCancelamentoPagFor{"DS_HistoricoCancelamentoPagFor", &Q_HistoricoCancelamentoPagFor};
  TQuery Q_HistoricoCancelamento{"Q_HistoricoCancelamento"};
  TDataSource DS_HistoricoCancelamento{"DS_HistoricoCancelamento", &Q_HistoricoCancelamento};

  TSpeedButton* b_parcela;
  TSpeedButton* ToolButton1;  // the divider before the instalment button
  // Header
  TPanel* Panel1;
  TLabel* Label31;
  TDBEdit* DBEdit6;  // key
  TLabel* Label1;
  TDBEdit* DBEdit20;  // company
  TSpeedButton* b_Empresa;
  TDBText* DBText20;
  TLabel* Label2;
  TDBEdit* DBEdit13;  // local company
  TSpeedButton* B_Local;
  TDBText* DBText13;
  TLabel* Label3;
  TDBEdit* DBEdit15;  // species
  TSpeedButton* B_Especie;
  TDBText* DBText15;
  TLabel* Label4;
  TDBEdit* DBEdit1;  // number
  TLabel* Label5;
  TDBEdit* DBEdit2;  // supplier
  TSpeedButton* b_Fornecedor;
  TDBText* DBText2;  // supplier's name
  TLabel* Label33;
  TDBText* DBText3;  // supplier's CNPJ
  TLabel* Label40;
  TDBEdit* DBEdit18;  // contract
  TSpeedButton* B_Contrato;
  TLabel* lblDocumento;
  TDBEdit* dbdtDocumento;  // enrolment document
  TSpeedButton* b_Matricula;
  TDBRadioGroup* RG_Origem;
  TPageControl* PageControl1;
  // Documento
  TTabSheet* TabSheet1;
  TLabel* Label32;  // "Emissão" (or "Movimento")
  TDBDateEdit* DBDateEdit1;
  TLabel* Label7;
  TDBDateEdit* DBDateEdit2;
  TLabel* Label8;
  TDBDateEdit* DBDateEdit3;
  TLabel* Label12;
  TDBEdit* DBEdit4;  // currency
  TSpeedButton* b_indice;
  TDBText* DBText4;
  TLabel* Label45;  // "Cotação Dia"
  TDBText* DBText28;
  TLabel* Label9;
  TDBEdit* DBEdit7;  // value
  TLabel* Label13;
  TDBEdit* dbMultaPerc;
  TDBEdit* DBEdit8;  // fine
  TLabel* Label14;
  TDBEdit* dbMoraPerc;
  TDBEdit* DBEdit9;  // daily interest
  TLabel* Label15;
  TDBEdit* DBEdit12;  // fixed interest
  TLabel* Label10;
  TDBEdit* AdrockDBCalcEdit4;  // discount
  TDBComboBox* DBComboBox1;    // its kind, "%" or "$"
  TLabel* Label11;
  TDBDateEdit* DBDateEdit4;
  TLabel* Label16;
  TDBEdit* DBEdit16;  // daily discount
  TLabel* Label17;
  TDBEdit* DBEdit14;  // expenses
  TLabel* Label18;
  TDBEdit* dbEdtTaxaBoleto;
  TLabel* Label19;
  TDBText* DBText26;  // abatement
  TLabel* Label20;
  TDBText* DBText7;  // updated value
  TLabel* Label21;
  TDBEdit* DBEdit10;  // bearer bank
  TSpeedButton* b_Banco;
  TDBText* DBText10;
  TLabel* Label22;
  TDBEdit* DBEdit11;  // the bank's title number
  TPanel* pnlFechamentoCambio;
  TDBDateEdit* DBDateEdit5;
  TDBEdit* DBEdit3;      // exchange-closing value
  TGroupBox* GroupBox1;  // "Usuários"
  TDBText* DBText30;
  TDBText* DBText31;
  TDBText* DBText32;
  TDBText* DBText33;
  TDBText* DBText34;
  TDBText* DBText35;
  TDBText* DBText36;
  TDBText* DBText37;
  TPageControl* pgcObservacao;
  TTabSheet* tsObservacao;
  TDBMemo* edmObservacao;
  TTabSheet* tsObservacaoPagEletronico;
  TDBMemo* edmObservacaoPagEletronico;
  // Distribuição Financeira
  TTabSheet* TabSheet2;
  TPanel* Panel12;  // apportionment table
  TLabel* Label43;
  TEdit* Edit2;
  TLabel* Label44;
  TSpeedButton* SpeedButton4;
  TSpeedButton* SpeedButton5;
  TPanel* Panel2;
  TButton* b_adiciona;
  TButton* b_modifica;
  TButton* b_exclui;
  TPopupMenu* PopupMenu2;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;
  TDBGrid* DBGrid2;
  TLabel* Label46;
  TDBText* DBText11;  // distributed
  TDBText* DBText12;  // to distribute
  // Favorecido
  TTabSheet* tbFavorecido;
  TDBEdit* edtFavorecido;
  TSpeedButton* btnFavorecido;
  TDBText* DBText40;
  TLabel* lblCNPJ;
  TDBEdit* DBEdit40;  // CGC_FAVORECIDO, with the configured mask
  TDBText* DBText41;
  TDBText* DBText42;
  TDBText* DBText43;
  // Modalidade Pagamento
  TTabSheet* TabSheet4;
  TLabel* Label47;
  TDBText* DBText44;  // VALOR_CARTEIRA
  TSpeedButton* SpeedButton1;
  TSpeedButton* SpeedButton2;
  TSpeedButton* SpeedButton3;
  TPopupMenu* PopupMenu3;
  TMenuItem* MenuItem1;
  TMenuItem* MenuItem2;
  TMenuItem* MenuItem3;
  TDBGrid* DBGrid3;
  // Histórico Pagamento
  TTabSheet* TabSheet3;
  TDBGrid* DBGrid1;
  TButton* b_imprimir;
  TPopupMenu* PopupMenu4;
  TMenuItem* MenuItem6;
  TPanel* pLegenda;
  TPanel* pMoedaNacional;
  TLabel* lbMoedaNacional;
  TLabel* LbOriginal;
  TDBText* DBText50;
  TLabel* LbAtualizado;
  TDBText* DBText51;
  TLabel* LbNacional;
  TDBText* DBText52;
  TLabel* LbEstrangeira1;
  TDBText* DBText53;
  TLabel* LbEstrangeira2;
  TDBText* DBText54;
  TLabel* LbAberto;
  TLabel* LbValorAberto;
  TPanel* pCotacao;
  TDBText* DBText55;
  TDBText* DBText56;
  TPanel* pMoedaEstrangeira;
  TLabel* lbMoedaEstrangeira;
  TDBText* DBText57;
  TDBText* DBText58;
  TDBText* DBText59;
  // Ocorrências
  TTabSheet* TabSheet5;
  TButton* b_add_ocorrencia;
  TButton* b_del_ocorrencia;
  TPopupMenu* PopupMenu6;
  TMenuItem* Adiciona2;
  TMenuItem* Exclui2;
  TDBGrid* DBGrid4;
  // Anexos
  TTabSheet* tabAnexos;
  TButton* B_AdicionaAnexos;
  TButton* B_ModificaAnexos;
  TButton* B_ExcluiAnexos;
  TPopupMenu* PopupMenu7;
  TMenuItem* AdicionaAnexo1;
  TMenuItem* ModificaAnexo1;
  TMenuItem* ExcluiAnexo1;
  TDBGrid* cxGridAnexos;
  // Nota Entrada / Compensação
  TTabSheet* TabSheet6;
  TPanel* p_Total;
  TDBText* DBText60;
  TDBText* DBText61;
  TDBText* DBText62;
  TDBText* DBText63;
  TGroupBox* gbTipoBaixa;
  TDBGrid* DBGrid6;
  TGroupBox* gbNotaEntrada;
  TSpeedButton* SpeedButton6;
  TSpeedButton* B_AnexosNotaEntrada;
  TPopupMenu* PopupMenu5;
  TMenuItem* Vencimentos1;
  TDBGrid* cxGridDBTableView2;
  // Histórico Cancelamento PagFor
  TTabSheet* TabSheet7;
  TDBGrid* DBGrid5;
  // Conversão
  TTabSheet* tbs_Conversao;
  TDBText* DBText70;
  TDBText* DBText71;
  TDBText* DBText72;
  TGroupBox* GroupBox3;
  TDBGrid* dbg_Origem;
  TGroupBox* GroupBox4;
  TDBGrid* dbg_Destino;
  // Títulos de Adiantamento
  TTabSheet* tabTitulosAdiantamento;
  TDBGrid* DBGrid7;
  // Hist. Cancelamento Baixa
  TTabSheet* tbHistoricoCancelamentoBaixa;
  TDBGrid* DBGrid8;

  // The payment-history print.
  TppReport RB_Relatorio;
  TppImage* ppLogo;
  TppLabel* ppLiquidado2;
  TppDBText* ppLiquidado2Valor;
  TppLabel* ppEmAberto;
  TppDBText* ppEmAbertoValor;

  // The dialogs, one each for the life of the form.
  TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;
  TForm* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;  // from the banking library, when linked
  TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
  TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

  // Set by the list form before each opening: True = the title may be edited.
  bool AtivaOuDesativa = false;
  // Set by the note forms: the title's note is closed (or its titles came from freight).
  bool v_nota_entrada_fechado = false;
  // Enables the "Adiantamento" origin; nothing in the system sets it.
  bool AdiantamentoFornecedorDetalhe = false;
  int gerou_parcela = 0;
  bool altera_distribuicao = false;
  int plano_contas_unificado = 0;
  bool nao_gravou = false;
  int oldOrigem = 0;
  std::string sql_baixa;
  // The origin choices by position that may be chosen (the group's buttons).
  std::array<bool, 8> OrigemHabilitada{true, true, true, true, true, true, true, true};

  TF_Titulo_Pagar_Detalhe(TComponent* AOwner, TDataSource* DS_TituloPagar);
  ~TF_Titulo_Pagar_Detalhe() override;

  // Life cycle
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender);
  void Gravar(TQuery& Tabela);
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void b_parcelaClick(TObject* Sender);
  void PageControl1Change(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void DBGrid3DblClick(TObject* Sender);
  void DBGrid4CellClick(TColumn* Column);
  // Enabling rules
  void AtivaDesativaControle();
  void habilita_data_emissao();
  bool Verifica_Permissao_Distribuicao(int Operacao);
  // Runs the rules from `primeira` to `ultima` ("E1" ... "E19") in their order.
  void AplicaRegras(const std::string& primeira, const std::string& ultima);
  bool FormularioNotaExiste() const;
  // Header fields
  void b_EmpresaClick(TObject* Sender);
  void B_LocalClick(TObject* Sender);
  void B_EspecieClick(TObject* Sender);
  void b_FornecedorClick(TObject* Sender);
  void b_BancoClick(TObject* Sender);
  void b_indiceClick(TObject* Sender);
  void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit20Exit(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit10Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void Verifica_Empresa_Permitida(double Empresa, TWinControl* Controle);
  void Preenche_Local_Cobranca();
  // Due dates and amounts
  double Valor_Liquido_Hoje();
  void Calcula_Valor_Liquido();
  double Valor_Indice_Hoje(double Indice);
  double Valor_Pago_Sem_Modalidade();
  void Verifica_Fechamento_Cambio();
  void CotacaoDia(bool atualiza);
  void dbMultaPercExit(TObject* Sender);
  void DBEdit8Exit(TObject* Sender);
  void dbMoraPercExit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit16Exit(TObject* Sender);
  void AdrockDBCalcEdit4Exit(TObject* Sender);
  void DBComboBox1Exit(TObject* Sender);
  void dbEdtTaxaBoletoExit(TObject* Sender);
  void DBDateEdit2Exit(TObject* Sender);
  void DBDateEdit3Exit(TObject* Sender);
  void DBDateEdit4Exit(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  // Origin
  void RG_OrigemEnter(TObject* Sender);
  void RG_OrigemChange(TObject* Sender);
  void RG_OrigemClick(TObject* Sender);
  void RG_OrigemExit(TObject* Sender);
  void B_ContratoClick(TObject* Sender);
  void DBEdit18Exit(TObject* Sender);
  void b_MatriculaClick(TObject* Sender);
  void desabilita_origem_avulso();
  void habilita_origem_previsao();
  void SpeedButton6Click(TObject* Sender);
  void Q_NotaEntradaAfterOpen(TDataSet& DataSet);
  // Payment history, conversions, advances, print
  std::string Cifra_Moeda(double Indice);
  void Exibe_Paineis_Moeda(bool Estrangeira);
  void LegendasMoeda();
  void Q_BaixaAfterOpen(TDataSet& DataSet);
  void Q_ResumoAfterOpen(TDataSet& DataSet);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void DBGridConversaoDrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                     TGridDrawState State);
  void b_imprimirClick(TObject* Sender);
  void AbreConversao();
  // Cost allocation
  void b_adicionaClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void Q_Custo_Titulo_PagarAfterOpen(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarAfterInsert(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarBeforePost(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarAfterPost(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarBeforeDelete(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarAfterScroll(TDataSet& DataSet);
  void Q_Total_CustoAfterOpen(TDataSet& DataSet);
  void GeraCustoTituloPagar();
  bool Verifica_Rateio();
  // Payment modalities and the favoured party
  void Q_Titulo_ModalidadeAfterOpen(TDataSet& DataSet);
  void Q_Titulo_ModalidadeAfterInsert(TDataSet& DataSet);
  void Q_Titulo_ModalidadeBeforePost(TDataSet& DataSet);
  void btnFavorecidoClick(TObject* Sender);
  void edtFavorecidoExit(TObject* Sender);
  void MascaraFavorecido(const std::string& TipoPessoa);
  // Occurrences
  void b_add_ocorrenciaClick(TObject* Sender);
  void b_del_ocorrenciaClick(TObject* Sender);
  void Adiciona2Click(TObject* Sender);
  void Exclui2Click(TObject* Sender);
  void Q_HistoricoOcorrenciaAfterInsert(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaBeforePost(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaAfterPost(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaBeforeDelete(TDataSet& DataSet);
  void Recarrega_Titulo();
  // Attachments
  void B_AdicionaAnexosClick(TObject* Sender);
  void B_ModificaAnexosClick(TObject* Sender);
  void B_ExcluiAnexosClick(TObject* Sender);
  void tabAnexosShow(TObject* Sender);
  void Q_TituloPagarAnexosAfterOpen(TDataSet& DataSet);
  void Q_TituloPagarAnexosAfterInsert(TDataSet& DataSet);
  void Q_TituloPagarAnexosBeforePost(TDataSet& DataSet);
  void GravaConteudoAnexo(int Operacao);
  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TColumn* Column);
  void B_AnexosNotaEntradaClick(TObject* Sender);

  // The title row being edited (the list form's).
  TDataSet& Titulo() const { return *DS_TituloPagar->DataSet(); }
  // What the banking library's modality form reads of this form (core/titulo_pagar_modalidade.h).
  TQuery& ModalidadeQuery() override { return Q_Titulo_Modalidade; }
  TDataSource& ModalidadeFonte() override { return DS_Titulo_Modalidade; }
  bool NotaEntradaFechada() override { return v_nota_entrada_fechado; }

private:
  void DeclaraConsultas();
  void DeclaraCabecalho();
  void DeclaraDocumento();
  void DeclaraAbas();
  void DeclaraRelatorio();
  void ReabreBaixa(const std::string& sql);

public:
  // The rules' bodies, one member each, applied by AplicaRegras in their order.
  void RegraE1();
  void RegraE2();
  void RegraE4();
  void RegraE5();
  void RegraE6();
  void RegraE8();
  void RegraE9();
  void RegraE10();
  void RegraE12();
  void RegraE13();
  void RegraE15();
  void RegraE17();
  void RegraE18();
  void EmpresaPorReplicacao();
  void DireitoDistribuicao();
  void ChecaDataDesconto();
  void RegraMultaPerc();
  void RegraMoraPerc();

private:
  // The origin choices include "Acadêmico" (utiliza_academico 1).
  bool academico_ = false;
  TPublicaFormulario<ITituloPagarDetalheFontes> publicada_{F_Titulo_Pagar_Detalhe_Fontes, this};
};

// The day "today" is for the amounts of a title (the workstation's Date); tests set it.
using TDataHoje = TDateTime (*)();
void DefineDataHojeTitulo(TDataHoje Hoje);
TDateTime DataHojeTitulo();

// A title number with the accented vowels and the symbols the bank files refuse replaced.
std::string NormalizaNumeroTitulo(const std::string& Numero);
