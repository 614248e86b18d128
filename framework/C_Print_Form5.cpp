/*
 * Adds a page range choice to the inherited print dialog and replaces the inherited enabling of
 * buttons on show with an empty step.
 */
#include "framework/C_Print_Form5.h"

TF_Print_Form5::TF_Print_Form5(TComponent* AOwner) : TF_Print_Form(AOwner) {
  SetName("F_Print_Form5");
  PrintDialog1->SetOptions(PrintDialog1->Options() + poPageNums);
}

void TF_Print_Form5::FormShow(TObject*) {}
