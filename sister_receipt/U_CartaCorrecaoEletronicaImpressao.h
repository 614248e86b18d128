#pragma once
// The print of the current correction letter (F_CartaCorrecaoEletronicaImpressao): through the
// document server on one of the company's printers, or, without it, the letter's PDF on the
// desktop's default printer. The letter list creates it per command and releases it.
#include "framework/C_Single_Form5.h"

#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/labels.h"

class TF_CartaCorrecaoEletronica;

class TF_CartaCorrecaoEletronicaImpressao : public TF_Single_Form5 {
public:
  TSpeedButton* B_Imprime;
  TPanel* Panel1;
  TCheckBox* cbGerenciadorEdoc;  // "Utilizar Gerenciador eDoc"
  TLabel* lblImpressora;
  TComboBox* cbImpressora;

  TF_CartaCorrecaoEletronicaImpressao(TComponent* AOwner, TF_CartaCorrecaoEletronica& lista);

  void FormShow(TObject* Sender) override;
  void cbGerenciadorEdocClick(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);

private:
  TF_CartaCorrecaoEletronica& lista_;
};
