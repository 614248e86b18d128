#pragma once
// "Impressão Comprovantes": which proofs of the selected notes print (the delivery proof, the
// stub list, both ticked when it opens) and whether on screen.
#include "framework/C_Print_Form5.h"
#include "platform/ui/check_controls.h"

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
public:
  TCheckBox* cbxComprovanteEntrega;
  TCheckBox* cbxRelacaoCanhotos;
  bool vVisualiza = false;  // "&Visualiza" closed it: on screen, not printed

  explicit TF_eDoc_Impressao_Comprovantes(TComponent* AOwner);

  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
};
