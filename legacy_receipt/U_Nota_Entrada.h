#pragma once
// The older goods-receipt list (F_Nota_Entrada), for firms that have not switched the unified
// screens on: the notes of the companies the user may see, by entry date and situation,
// coloured by situation. It owns the note header query Q_Nota_Entrada, which the detail form
// edits in place, with the header rules that fire on insert, post and delete; other
// subsystems read it through core/nota_entrada_antiga.h and are reached through core's
// registry, never linked.
#include "framework/C_EntryGrid2.h"

#include "core/nota_entrada_antiga.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/report/rdprint.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/value_edits.h"

#include <memory>
#include <string>
#include <vector>

class TF_Nota_Entrada_Detalhe;

// A note's identity and the origin note it references (complements and returns).
struct TRetornoNFOrigem {
  int codigo_empresa = 0;
  double sequencial_nota_entrada = 0;
  double cod_cli_for = 0;
  int devolucao = 0;
  double Nota_Entrada = 0;
  std::string Serie;
  double Nota_Complemento = 0;
  std::string Serie_Complemento;
};

class TF_Nota_Entrada : public TF_EntryGrid2 {
public:
  TUpdateSQL Upd_Nota_Entrada{"Upd_Nota_Entrada"};
  TQuery Q_Nota_Entrada{"Q_Nota_Entrada"};
  TDataSource DS_Nota_Entrada{"DS_Nota_Entrada", &Q_Nota_Entrada};
  TQuery Q_Empresa{"Q_Empresa"};
  TDataSource DS_Empresa{"DS_Empresa", &Q_Empresa};
  TQuery Q_ConfigNorva{"Q_ConfigNorva"};
  TQuery Q_NotaEntradaParametro{"Q_NotaEntradaParametro"};
  TQuery qryFluxoEntrada{"qryFluxoEntrada"};
  TQuery SP_DESCRICAO_SITUACAO_TELAS{"SP_DESCRICAO_SITUACAO_TELAS"};
  TPanel* Panel1;
  TLabel* Label1;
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
  TSpeedButton* BtneDoc;
  TSpeedButton* btnImportaXML;
  TMenuItem* N2;
  TMenuItem* ExecutaConsulta1;
  TMenuItem* eDoc1;
  TMenuItem* ImportaXML1;
  TRDprint RDprint;

  bool vAtivaCadNotaEntrada = false;
  bool telaChamadaNotaEntrada = false;
  std::string vFluxoEntrada;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  std::string vCalculoFaturamento;
  double id_propriedade = 0;
  int situacao_impressao = 0;
  // Made at creation when the gate passes; released with the list.
  TF_Nota_Entrada_Detalhe* F_Nota_Entrada_Detalhe = nullptr;
  TForm* F_Dados_XML = nullptr;

  explicit TF_Nota_Entrada(TComponent* AOwner);
  ~TF_Nota_Entrada() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void DBGrid1DblClick(TObject* Sender);
  void DBGrid1TitleClick(TColumn* Column);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void b_executaClick(TObject* Sender);
  void ExecutaConsulta1Click(TObject* Sender);
  void Combo_EmpresaCloseUp(TObject* Sender);
  void CheckBox6Click(TObject* Sender);
  void BtneDocClick(TObject* Sender);
  void btnImportaXMLClick(TObject* Sender);
  void b_imprime_notaClick(TObject* Sender);
  void b_reciboClick(TObject* Sender);
  void BtnImprime1Click(TObject* Sender);
  void Q_Nota_EntradaBeforeOpen(TDataSet& DataSet);
  void Q_Nota_EntradaAfterOpen(TDataSet& DataSet);
  // Header row rules (defaults, after a post, delete guard).
  void Q_Nota_EntradaAfterInsert(TDataSet& DataSet);
  void Q_Nota_EntradaAfterPost(TDataSet& DataSet);
  void Q_Nota_EntradaBeforeDelete(TDataSet& DataSet);
  // Header validation before save.
  void Q_Nota_EntradaBeforePost(TDataSet& DataSet);
  // Follows a complement's or return's reference back to the first note of the chain.
  // A note already visited ends the search.
  TRetornoNFOrigem BuscaNFOrigem(TRetornoNFOrigem NF);
  // Whether the note's access key applies: the key field is enabled and the note's document
  // model is electronic.
  bool verificaModeloEletronico();

  // The company chosen in the combo; 0 for "<Todas>".
  int EmpresaSelecionada() const;

private:
  class TPublicacao;
  std::unique_ptr<TPublicacao> publicacao_;
  std::vector<int> empresas_;  // the combo's company codes, item by item

  void PreencheEmpresas();
  bool NotaAtual();
  void DefineDatas(TDateTime Inicial, TDateTime Final);
};
