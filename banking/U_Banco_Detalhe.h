#pragma once
// A bank's record form: identity (locked while one of its accounts has a homologated slip
// configuration), electronic-payment file settings and cheque page, over the list's row.
#include "banking/U_Banco_Detalhe_Extrato_Bancario.h"
#include "banking/U_TipoCodBar.h"
#include "framework/C_DetailGrid2.h"

#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/db_grid.h"

#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"

class TF_Banco_Detalhe : public TF_DetailGrid2 {
public:
  TDataSource* DS_Banco;
  TPanel* Panel1;
  TDBEdit* DBEdit1;          // CODIGO_BANCO
  TDBEdit* DBEdit2;          // NOME
  TDBEdit* DBEdit3;          // HOME_PAGE
  TDBCheckBox* DBCheckBox1;  // BANCO_CORRESPONDENTE
  TPageControl* PageControl1;
  TTabSheet* TabPagamentoEletronico;
  TTabSheet* TabCheque;
  TPanel* PanelCheque;
  TButton* B_Valor;
  TButton* B_Extenso;
  TButton* B_Extenso2;
  TButton* B_Nominal;
  TButton* B_Data;
  TButton* B_Ano;
  TButton* B_Vencimento;
  TDBEdit* edtRemessa;
  TDBEdit* edtRetorno;
  TDBComboBox* cmbLeiaute;
  TDBEdit* edtCodigoISPB;
  TDBEdit* edtVersaoLeiaute;
  TDBEdit* edtDensidade;
  TDBEdit* edtNumeroInicialRemessa;
  // The bank's bar-code types, the default one drawn in blue, each with its field map.
  TTabSheet* TabTiposCodBar;
  TUpdateSQL Upd_TipoCodBar{"Upd_TipoCodBar"};
  TQuery Q_TipoCodBar{"Q_TipoCodBar"};
  TDataSource DS_TipoCodBar{"DS_TipoCodBar", &Q_TipoCodBar};
  TDBGrid* GridTipoCodBar;
  TLabel* lblTipoPadrao;
  TButton* B_AdicionaTipo;
  TButton* B_ModificaTipo;
  TButton* B_ExcluiTipo;
  TButton* B_CopiaTipo;
  TPopupMenu* PopupTipoCodBar;
  TMenuItem* AdicionaTipo1;
  TMenuItem* ModificaTipo1;
  TMenuItem* ExcluiTipo1;
  TMenuItem* CopiaTipo1;
  TF_TipoCodBar* F_TipoCodBar = nullptr;
  // The bank's statement mappings: statement text to the bank-history codes of credits and debits.
  TTabSheet* TabExtratoBancario;
  TUpdateSQL Upd_HistConcBanco{"Upd_HistConcBanco"};
  TQuery Q_HistConcBanco{"Q_HistConcBanco"};
  TDataSource DS_HistConcBanco{"DS_HistConcBanco", &Q_HistConcBanco};
  TDBGrid* GridExtrato;
  TButton* B_AdicionaExtrato;
  TButton* B_ModificaExtrato;
  TButton* B_ExcluiExtrato;
  TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario = nullptr;
  // The financial products the bank offers: linked or unlinked at once, never modified.
  TTabSheet* TabProdutosFinanceiros;
  TUpdateSQL Upd_BancoProduto{"Upd_BancoProduto"};
  TQuery Q_BancoProduto{"Q_BancoProduto"};
  TDataSource DS_BancoProduto{"DS_BancoProduto", &Q_BancoProduto};
  TDBGrid* GridProdutos;
  TButton* B_AdicionaProduto;
  TButton* B_ExcluiProduto;

  TF_Banco_Detalhe(TComponent* AOwner, TDataSource* DS_Banco);

  void FormShow(TObject* Sender) override;
  void DBEdit1Exit(TObject* Sender);
  void edtCodigoISPBKeyPress(TObject* Sender, char32_t& Key);
  void MinusculaExit(TObject* Sender);
  bool BancoPossuiContaHomologada(double CodigoBanco);
  void HabilitaIdentificacaoBanco(bool Habilita);
  void B_ValorClick(TObject* Sender);
  void B_ExtensoClick(TObject* Sender);
  void B_Extenso2Click(TObject* Sender);
  void B_NominalClick(TObject* Sender);
  void B_DataClick(TObject* Sender);
  void B_AnoClick(TObject* Sender);
  void B_VencimentoClick(TObject* Sender);
  void B_AdicionaTipoClick(TObject* Sender);
  void B_ModificaTipoClick(TObject* Sender);
  void B_ExcluiTipoClick(TObject* Sender);
  void B_CopiaTipoClick(TObject* Sender);
  void GridTipoCodBarDrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                    TGridDrawState State);
  void GridTipoCodBarTitleClick(TColumn* Column);
  void Q_TipoCodBarAfterInsert(TDataSet& DataSet);
  void Q_TipoCodBarBeforePost(TDataSet& DataSet);
  // Whether another type of the bank than IdTipoCodBar is its default.
  bool ExisteOutroTipoCodBarPadrao(double CodigoBanco, double IdTipoCodBar);
  void B_AdicionaExtratoClick(TObject* Sender);
  void B_ModificaExtratoClick(TObject* Sender);
  void B_ExcluiExtratoClick(TObject* Sender);
  void B_AdicionaProdutoClick(TObject* Sender);
  void B_ExcluiProdutoClick(TObject* Sender);
  void Q_HistConcBancoAfterInsert(TDataSet& DataSet);
  void Q_HistConcBancoBeforePost(TDataSet& DataSet);

private:
  template <class TDialogo>
  void MostraDialogoCheque();
  // A bank row being edited is saved first, so that its types and mappings refer to a stored
  // bank.
  void GravaBancoPendente();
  // Writes the product link's pending change in a transaction of its own.
  void AplicaProduto();
};
