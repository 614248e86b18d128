#pragma once
// The instalment generator: copies the list's current title into further instalments, each
// with its own key, number, due date and value and a copy of the title's cost allocation.
// Each instalment is written and committed with its costs before the next one starts, so an
// interruption keeps the instalments already made.
#include "framework/C_Single_Form.h"

#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/value_edits.h"

#include <string>

class TDataSource;

// The parts of a title number that the instalments keep: "1234/1/3" is prefix "1234",
// instalment "1" and suffix "3".
struct TNumeroParcela {
  std::string Prefixo;
  std::string Parcela;
  std::string Sufixo;
};
TNumeroParcela PartesNumeroTitulo(const std::string& Numero);

class TF_GerarParcelasContasPagar : public TF_Single_Form {
public:
  TLabel* Label1;
  TEdit* Edit1;
  TLabel* Label2;
  TEdit* Edit2;
  TRadioGroup* AdrockRadioGroup1;
  TDateEdit* cxDateEdit1;
  TEdit* edtDiaFixo;
  TLabel* Label4;
  TLabel* Label7;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label8;
  TDBText* DBText1;
  TRadioGroup* cxRadioGroup1;
  TPanel* Panel2;
  TLabel* Label9;
  TEdit* EditEmpresaLocal;
  TButton* B_Local;
  TLabel* Label10;
  TLabel* Label11;
  TDateEdit* cxDateEdit2;
  TButton* B_OK;

  std::string v_numero_titulo;
  double v_new_sequencial = 0;

  TF_GerarParcelasContasPagar(TComponent* AOwner, TDataSource* DS_TituloPagar);

  void FormShow(TObject* Sender) override;
  void AdrockRadioGroup1Click(TObject* Sender);
  void cxRadioGroup1Click(TObject* Sender);
  void B_LocalClick(TObject* Sender);
  void EditEmpresaLocalKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void EditEmpresaLocalExit(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void B_OKClick(TObject* Sender);
  void CopiaRateioParcela(double Origem, double Nova, double Valor);
};

inline TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;
