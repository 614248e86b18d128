#pragma once
// The sister module's goods-receipt list (F_NotasEntrada): the finished notes (closed,
// cancelled, denied) of the companies the user may see, by book date and situation,
// coloured by situation, with the number of correction letters of each note's NF-e. It owns
// the note header query Q_Nota_Entrada, which the detail form edits in place, and the
// header checks that run on every post of that row. It neither creates nor deletes notes.
#include "framework/C_EntryGrid2.h"

#include "core/form_interface.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/value_edits.h"

#include <string>
#include <vector>

class TF_NotasEntradaDetalhe;

class TF_NotasEntrada : public TF_EntryGrid2 {
public:
  TUpdateSQL Upd_Nota_Entrada{"Upd_Nota_Entrada"};
  TQuery Q_Nota_Entrada{"Q_Nota_Entrada"};
  TDataSource DS_Nota_Entrada{"DS_Nota_Entrada", &Q_Nota_Entrada};
  TQuery Q_Empresa{"Q_Empresa"};
  TDataSource DS_Empresa{"DS_Empresa", &Q_Empresa};
  TQuery Q_Categoria{"Q_Categoria"};
  TQuery SP_DESCRICAO_SITUACAO_TELAS{"SP_DESCRICAO_SITUACAO_TELAS"};
  TQuery Q_ConfigNorva{"Q_ConfigNorva"};
  TQuery Q_NotaEntradaParametro{"Q_NotaEntradaParametro"};

  TPanel* Panel1;
  TLabel* Label1;
  TComboBox* Combo_Empresa;
  TLabel* Label2;
  TDateEdit* AdrockDateTimeEdit1;
  TDateEdit* AdrockDateTimeEdit2;
  TCheckBox* CkbCanceladas;
  TCheckBox* CkbDenegadas;
  TCheckBox* CkbFechadas;
  TButton* b_executa;
  TDBGrid* DBGrid1;
  TSpeedButton* BtneDoc;
  TSpeedButton* btnCartaCorrecao;
  TSpeedButton* btnHistorico;
  TSpeedButton* btnEventos;
  TMenuItem* Permisses1;
  TMenuItem* N2;
  TMenuItem* ExecutaConsulta1;
  TMenuItem* eDoc1;
  TMenuItem* CartaCorreo1;
  TMenuItem* Histrico1;

  explicit TF_NotasEntrada(TComponent* AOwner);
  ~TF_NotasEntrada() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void b_executaClick(TObject* Sender);
  void ExecutaConsulta1Click(TObject* Sender);
  void Combo_EmpresaChange(TObject* Sender);
  void DBGrid1DblClick(TObject* Sender);
  void DBGrid1TitleClick(TColumn* Column);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void BtneDocClick(TObject* Sender);
  void btnCartaCorrecaoClick(TObject* Sender);
  void btnEventosClick(TObject* Sender);
  void btnHistoricoClick(TObject* Sender);

  void Q_Nota_EntradaBeforeOpen(TDataSet& DataSet);
  void Q_Nota_EntradaAfterOpen(TDataSet& DataSet);
  void Q_Nota_EntradaAfterScroll(TDataSet& DataSet);
  // The header checks, in order; a failing one shows its message and aborts the post.
  void Q_Nota_EntradaBeforePost(TDataSet& DataSet);
  void Q_Nota_EntradaAfterPost(TDataSet& DataSet);

  // The company chosen in the combo; 0 for "<Todas>".
  int EmpresaSelecionada() const;

  // Created with the list, released with it.
  TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe = nullptr;

private:
  std::vector<int> empresas_;  // the combo's company codes, item by item
  TPublicaFormulario<TF_NotasEntrada> publicada_;

  void PreencheEmpresas();
  bool NotaAtual();
  // Header check rules (U_NotasEntrada_Cabecalho.cpp), in the order the post runs them.
  void ChecaRenumeracao(TDataSet& Nota);
  void PreencheCodigosPeloCnpj(TDataSet& Nota);
  void ChecaEmissaoOrdemCompra(TDataSet& Nota);
  void ChecaPedidosDevolvidos(TDataSet& Nota);
  void ChecaContabil(TDataSet& Nota);
  void ChecaCategoria(TDataSet& Nota);
  void ChecaChaveAcesso(TDataSet& Nota);
};

// The list while it lives (set at creation, cleared at destruction).
inline TReferenciaFormulario<TF_NotasEntrada> F_NotasEntrada;
