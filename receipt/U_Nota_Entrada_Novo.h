#pragma once
// The goods-receipt list of the unified screens (F_Nota_Entrada_Novo): the notes of the
// companies the user may see, by entry date and situation, coloured by situation; the
// supplier documents the document server delivered (XML intake and manifestation); the
// unattended import of several CT-e. It owns the note header query Q_Nota_Entrada, which the
// detail form and the import forms edit, and publishes what they read through
// core/nota_entrada_lista.h. The forms of the other subsystems are reached through core's
// registry of creation entries, never linked.
#include "framework/C_EntryGrid2.h"

#include "core/nota_entrada_lista.h"
#include "platform/db/data_source.h"
#include "platform/db/memory_data.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/report/rdprint.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"
#include "platform/ui/value_edits.h"

#include <string>
#include <vector>

class TF_Nota_Entrada_Novo : public TF_EntryGrid2 {
public:
  TUpdateSQL Upd_Nota_Entrada{"Upd_Nota_Entrada"};
  TQuery Q_Nota_Entrada{"Q_Nota_Entrada"};
  TDataSource DS_Nota_Entrada{"DS_Nota_Entrada", &Q_Nota_Entrada};
  TQuery Q_Empresa{"Q_Empresa"};
  TDataSource DS_Empresa{"DS_Empresa", &Q_Empresa};
  TQuery Q_ConfigNorva{"Q_ConfigNorva"};
  TQuery Q_NotaEntradaParametro{"Q_NotaEntradaParametro"};
  TQuery qryFluxoEntrada{"qryFluxoEntrada"};
  TQuery Q_ParametrosEDoc{"Q_ParametrosEDoc"};
  TQuery SP_DESCRICAO_SITUACAO_TELAS{"SP_DESCRICAO_SITUACAO_TELAS"};
  TQuery Q_XMLRecebidos{"Q_XMLRecebidos"};
  TMemoryData M_XMLRecebidos{"M_XMLRecebidos"};
  TDataSource DS_XMLRecebidos{"DS_XMLRecebidos", &M_XMLRecebidos};
  TMemoryData M_Resultado{"M_Resultado"};
  TDataSource DS_Resultado{"DS_Resultado", &M_Resultado};

  TMemoryData M_MultiCTe{"M_MultiCTe"};
  TDataSource DS_MultiCTe{"DS_MultiCTe", &M_MultiCTe};

  TPageControl* PageControl1;
  TTabSheet* TabSheetNotas;
  TTabSheet* TabSheetXML;
  TTabSheet* TabSheetMultiCTe;
  // Notas
  TPanel* PanelFiltro;
  TLabel* LabelEmpresa;
  TComboBox* Combo_Empresa;
  TCheckBox* CheckBox6;
  TDateEdit* DataInicialEd;
  TDateEdit* DataFinalEd;
  TCheckBox* CkbAbertas;
  TCheckBox* CkbAdvertencia;
  TCheckBox* CkbDivergentes;
  TCheckBox* CkbCanceladas;
  TCheckBox* CkbDenegadas;
  TCheckBox* CkbFechadas;
  TButton* b_executa;
  TDBGrid* DBGrid1;
  // Commands of the notes
  TSpeedButton* BtneDoc;
  TSpeedButton* b_imprime_nota;
  TSpeedButton* b_recibo;
  TSpeedButton* BtnImprime1;
  TSpeedButton* btnExportarXML;
  TSpeedButton* btnHistoricoMDe;
  TSpeedButton* btnCancelaNota;
  TMenuItem* N2;
  TMenuItem* ExecutaConsulta1;
  TMenuItem* eDoc1;
  TMenuItem* ImprimeNota1;
  TMenuItem* Recibo1;
  TMenuItem* RelatorioNota1;
  TMenuItem* ExportarXML1;
  TMenuItem* HistoricoMDe1;
  TMenuItem* CancelaNota1;
  TPrintDialog* PrintDialog1;
  // XML Recebidos
  TPanel* PanelXML;
  TLabel* LabelEmissaoXML;
  TDateEdit* DataInicialXMLEd;
  TDateEdit* DataFinalXMLEd;
  TButton* btnPesquisarXML;
  TButton* btnImportarXML;
  TButton* btnManifestar;
  TButton* btnHistoricoXML;
  TButton* btnSelecionarTodos;
  TButton* btnDesmarcarTodos;
  TDBGrid* grdXML;
  TPanel* pnlResultado;
  TDBGrid* grdResultado;
  // Multi CT-e
  TPanel* PanelMultiCTe;
  TLabel* LabelCategoria;
  TEdit* edtCategoriaEntrada;
  TButton* btnCategoriaEntrada;
  TLabel* LabelContaContabil;
  TEdit* edtContaContabil;
  TButton* btnContaContabil;
  TButton* btnObjetoCusto;
  TLabel* LabelObjetoCusto;
  TEdit* edtObjetoCusto;
  TButton* btnSelecionarCTe;
  TButton* btnImportarCTe;
  TDBGrid* grdMultiCTe;
  TOpenDialog* OpenDialogCTe;
  bool vAtivaCadNotaEntrada = false;
  std::string vCalculoFaturamento;
  std::string vFluxoEntrada;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  double id_propriedade = 0;
  int situacao_impressao = 0;
  std::string v_numero_titulo;
  std::optional<TServidorEDoc> ServidorXML;  // the company's document server
  TParametrosMultiCTe ParametrosMultiCTe;
  TRDprint RDprint;
  // The detail form (Unified notes 2) and the older-layout import dialog, created at start
  // when their subsystems are in this module.
  TForm* F_Nota_Entrada_Detalhe_Novo = nullptr;
  TForm* F_Dados_XML_Novo = nullptr;

  explicit TF_Nota_Entrada_Novo(TComponent* AOwner);
  ~TF_Nota_Entrada_Novo() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void DBGrid1TitleClick(TColumn* Column);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void b_executaClick(TObject* Sender);
  void ExecutaConsulta1Click(TObject* Sender);
  void Combo_EmpresaCloseUp(TObject* Sender);
  void CheckBox6Click(TObject* Sender);
  void Q_Nota_EntradaAfterOpen(TDataSet& DataSet);
  void Q_Nota_EntradaAfterInsert(TDataSet& DataSet);
  void Q_Nota_EntradaBeforeDelete(TDataSet& DataSet);
  void BtneDocClick(TObject* Sender);
  void b_imprime_notaClick(TObject* Sender);
  void b_reciboClick(TObject* Sender);
  void BtnImprime1Click(TObject* Sender);
  void btnExportarXMLClick(TObject* Sender);
  void btnHistoricoMDeClick(TObject* Sender);
  void btnCancelaNotaClick(TObject* Sender);
  void PageControl1Change(TObject* Sender);
  void btnPesquisarXMLClick(TObject* Sender);
  void grdXMLDblClick(TObject* Sender);
  void btnImportarXMLClick(TObject* Sender);
  void btnManifestarClick(TObject* Sender);
  void btnHistoricoXMLClick(TObject* Sender);
  void btnSelecionarTodosClick(TObject* Sender);
  void btnDesmarcarTodosClick(TObject* Sender);
  void btnCategoriaEntradaClick(TObject* Sender);
  void btnContaContabilClick(TObject* Sender);
  void btnObjetoCustoClick(TObject* Sender);
  void btnSelecionarCTeClick(TObject* Sender);
  // One picked file as a row of the multi CT-e list, or the reason it cannot be read.
  void ListaArquivoCTe(const std::string& arquivo);
  void btnImportarCTeClick(TObject* Sender);
  void grdResultadoDrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                  TGridDrawState State);
  // The document server of the company (ServidorXML).
  // A company without host or port stops with "Atenção! Host não configurado para CNPJ ".
  void ConfiguraServidorXML(int Empresa);
  // The company chosen in the combo; 0 for "<Todas>".
  int EmpresaSelecionada() const;

private:
  class TPublicacao;
  TPublicacao* publicacao_ = nullptr;
  std::vector<int> empresas_;  // the combo's company codes, item by item

  void PreencheEmpresas();
  void AbreNotas();
  // False, with "Empresa não foi selecionada." and the combo focused, under "<Todas>".
  bool EmpresaInformada();
  void MarcaTodos(int Valor);
  void AnotaResultado(const std::string& Chave, const std::string& Texto, bool Sucesso);
  // Runs one registered entry on the current note; false when the list has no row.
  bool NotaAtual();
  // True when the detail's key field is on and the note's model is an electronic one.
  bool verificaModeloEletronico();

public:
  // Cleared when a note is opened for editing.
  bool vNotaDivergente = false;
  bool vAtualizaCustoMedio = false;
  // The note's save through the detail form (U_Nota_Entrada_Novo_Edicao.cpp).
  void Q_Nota_EntradaBeforePost(TDataSet& DataSet);
  void Q_Nota_EntradaAfterPost(TDataSet& DataSet);
};
