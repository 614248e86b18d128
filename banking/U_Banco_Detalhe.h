#pragma once
// A bank's record form: identity (locked while one of its accounts has a homologated slip
// configuration), electronic-payment file settings and cheque page, over the list's row.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

class TDataSource;

class TF_Banco_Detalhe : public TF_DetailGrid2 {
public:
  TDataSource* DS_Banco;
  TPanel* Panel1;
  TDBEdit* DBEdit1;  // CODIGO_BANCO
  TDBEdit* DBEdit2;  // NOME
  TDBEdit* DBEdit3;  // HOME_PAGE
  TDBCheckBox* DBCheckBox1;  // BANCO_CORRESPONDENTE
  TPageControl* PageControl1;
  TTabSheet* TabPagamentoEletronico;
  TTabSheet* TabCheque;
  TDBEdit* edtRemessa;
  TDBEdit* edtRetorno;
  TDBComboBox* cmbLeiaute;
  TDBEdit* edtCodigoISPB;
  TDBEdit* edtVersaoLeiaute;
  TDBEdit* edtDensidade;
  TDBEdit* edtNumeroInicialRemessa;

  TF_Banco_Detalhe(TComponent* AOwner, TDataSource* DS_Banco);

  void FormShow(TObject* Sender) override;
  void DBEdit1Exit(TObject* Sender);
  void edtCodigoISPBKeyPress(TObject* Sender, char32_t& Key);
  void MinusculaExit(TObject* Sender);
  bool BancoPossuiContaHomologada(double CodigoBanco);
  void HabilitaIdentificacaoBanco(bool Habilita);
};
