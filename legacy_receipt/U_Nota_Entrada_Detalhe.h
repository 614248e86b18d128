#pragma once
// The record form of one note of the older goods-receipt screens (F_Nota_Entrada_Detalhe).
// It has no header dataset of its own: its MainTable is the list's Q_Nota_Entrada, and its
// header controls are bound to the list's data source. Each area of the form (parties,
// items, taxes, payables, costs, related documents ...) lives in a source file of its own.
#include "framework/C_DetailGrid2.h"

#include "core/nota_entrada_antiga.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"
#include "platform/ui/timer.h"

#include <memory>
#include <string>

class TF_Nota_Entrada_Detalhe : public TF_DetailGrid2 {
public:
  // Read by the header rules of the list; the areas that own them fill them.
  TQuery Q_ContaContabil{"Q_ContaContabil"};
  TQuery qryOrdCompAnimais{"qryOrdCompAnimais"};
  TQuery Q_NumeroNFe{"Q_NumeroNFe"};
  // The note's items and payable titles, as far as locking the header reads them; their
  // areas add the rest.
  TQuery Q_Item_Entrada{"Q_Item_Entrada"};
  TQuery Q_TituloPagar{"Q_TituloPagar"};
  TSpeedButton* b_conferir_nota;
  TSpeedButton* b_baixar;
  TSpeedButton* b_reabrir;
  TSpeedButton* btnProtocolo;
  TPanel* Panel1;
  TLabel* Label9;
  TDBEdit* DBEdit5;   // company
  TSpeedButton* b_empresa;
  TLabel* Label2;
  TDBEdit* DBEdit28;  // category
  TSpeedButton* b_categoria;
  TLabel* Label3;
  TDBEdit* DBEdit4;   // note number
  TLabel* Label1;     // "Fornecedor" or "Cliente"
  TDBEdit* DBEdit1;   // partner code
  TLabel* Label5;
  TDBEdit* DBEdit2;   // partner document
  TLabel* Label6;
  TDBText* DBText1;   // situation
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
  TLabel* Label10;
  TDBEdit* DBEdit3;          // series
  TLabel* Label11;
  TDBEdit* DBEdtModeloDocumento;
  TLabel* Label12;
  TDBEdit* DBEdit_ChaveAcessoNFe;
  TPanel* Panel24;  // header values
  TLabel* Label13;
  TDBEdit* DBEdit7;   // products value
  TLabel* Label14;
  TDBEdit* DBEdit9;   // accessory expenses
  TLabel* Label15;
  TDBEdit* DBEdit6;   // freight
  TLabel* Label16;
  TDBEdit* DBEdit10;  // total
  TPageControl* PageControl2;
  TTabSheet* tbsTransporte;
  TTabSheet* tbsContabil;
  TTabSheet* tbsEnergia;
  TTimer* TimerSefaz;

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
  std::string Usuario;
  std::string Log_Norva;  // the audit text of a number change
  std::string flag;
  int FsolicitarBoletimOcorrencia = 0;
  // The dialogs of the areas, made without owner at creation when their subsystem is in the
  // module; released with the form.
  TForm* F_Nota_Entrada_Frete = nullptr;
  TForm* F_Nota_Entrada_Detalhe_Ordem = nullptr;
  TForm* F_Nota_Entrada_Detalhe_Item = nullptr;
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
  // Closing and reopening the note; the closing area gives its body.
  virtual void b_conferir_notaClick(TObject* Sender);
  // Locks (False) or unlocks (True) the areas by the note's situation.
  void ativaDesativaTela(bool status);
  void habilitaDesabilitaCampos();
  void exibePageControlInferior();
  void configuraModalidadeFrete();
  void PageControl1Change(TObject* Sender);
  void DBDateEdit1Enter(TObject* Sender);
  void DBDateEdit2Enter(TObject* Sender);
  void DBEdit7Enter(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void DBEdit9Enter(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit10Enter(TObject* Sender);
  void Panel24Exit(TObject* Sender);
  void DBEdit1Enter(TObject* Sender);
  // The note's total and its items' taxes; the totals area gives their bodies.
  virtual void Valor_Total() {}
  virtual void RecalculaImpostoItens() {}
  // What the list sets before a new note or a change: the company, its button and the dates.
  void PreparaNovo();
  void PreparaAltera();
  // Loads the account of the note's commitment into Q_ContaContabil; the accounting area
  // fills it.
  virtual void verifica_conta_contabil() {}

private:
  class TPublicacao;
  std::string Situacao() const;
  bool Fechada() const;  // F, C or R: the note is read-only
  std::unique_ptr<TPublicacao> publicacao_;
};
