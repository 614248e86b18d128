#pragma once
// "Impressão": completes the current note's client, rural property and carrier before the note
// is printed, stores them in the note and hands the property chosen back to the list. Its
// data-aware controls are bound to the calling list's note data source; the mode comes from
// the setting calculo_faturamento ("METODO_A", "METODO_C" or any other).
#include "framework/C_Filter.h"
#include "platform/ui/buttons.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "printing/nota_chamadora.h"

#include <string>

class TF_Nota_Entrada_Impressao : public TFilter {
public:
  TLabel* Label1;
  TDBEdit* DBEdit1;
  TSpeedButton* b_Cliente;
  TDBText* DBText1;
  TLabel* Label2;
  TEdit* Edit_Propriedade;
  TSpeedButton* b_propriedade;
  TLabel* Lb_Propriedade;
  TLabel* Label3;
  TDBEdit* DBEdit2;
  TSpeedButton* b_transportadora;
  TLabel* Lb_Transportadora;

  // Owner: the list whose current note the dialog completes.
  explicit TF_Nota_Entrada_Impressao(TComponent* AOwner);

  void FormShow(TObject* Sender);
  void b_ClienteClick(TObject* Sender);
  void b_propriedadeClick(TObject* Sender);
  void b_transportadoraClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void Edit_PropriedadeExit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit_PropriedadeKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;

  std::string calculo_faturamento;

private:
  TQuery& Nota() { return *nota_.Q_Nota_Entrada; }
  TNotaChamadora nota_;
};
