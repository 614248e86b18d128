#pragma once
// Note-number confirmation (F_eDocValidaNumeroNota, "Formulário de Confirmação"): before the
// manager prints conventional notes on pre-printed forms the clerk types the number of the
// first selected note, as a check that the printer holds the right form; the manager prints
// only when the dialog closes with OK.
#include "framework/C_Filter5.h"

#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

class TF_eDocValidaNumeroNota : public TFilter5 {
public:
  TGroupBox* GroupBox1;
  TLabel* Label1;
  TEdit* Edit1;

  // The expected note number, set by the manager before showing.
  double v_numero_nota = 0;

  explicit TF_eDocValidaNumeroNota(TComponent* AOwner);

  void SpeedButton2Click(TObject* Sender) override;
};

// The manager's check before a conventional print: true when the clerk confirmed the number.
bool ConfirmaNumeroNota(TComponent* gerenciador, double numero);
