#pragma once
// A new occurrence of a payable title (F_Titulo_Pagar_Detalhe_Ocorrencia): its type, searched
// among the types the user may use, the complement the type asks for and an observation.
// Edits the detail form's Q_HistoricoOcorrencia.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/buttons.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
public:
  TLabel* Label1;
  TDBDateEdit* AdrockDBDateTimeEdit1;  // DATA, never typed
  TLabel* Label2;
  TDBEdit* DBEdit1;  // ID_OCORRENCIA_PAGAR
  TSpeedButton* b_ocorrencia;
  TDBText* DBText3;
  TLabel* Label3;
  TMaskEdit* AdrockMaskEdit1;  // the complement; each change goes to COMPLEMENTO
  TLabel* Label4;
  TDBMemo* DBMemo1;

  TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* AOwner, TF_Titulo_Pagar_Detalhe* Detalhe);

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void b_ocorrenciaClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void AdrockMaskEdit1Change(TObject* Sender);

private:
  TF_Titulo_Pagar_Detalhe* detalhe_;
};

// The permission message of an occurrence type the user may not use.
std::string MensagemPermissaoOcorrencia(const std::string& Usuario, const std::string& Descricao);
