#pragma once
// Copies a bar-code type with its field map to another bank (or again to the same one).
#include "framework/C_Filter.h"

#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

class TF_Copia_Config_Boleto : public TFilter {
public:
  // Set by the caller before showing the dialog.
  double codigoBancoOrigem = 0;
  double idTipoCodBarOrigem = 0;
  TLabel* Label1;
  TLabel* L_BancoOrigem;
  TLabel* Label2;
  TLabel* L_TipoCodBarOrigem;
  TLabel* Label3;
  TEdit* edtBancoDestino;
  TSpeedButton* B_PesquisaBanco;
  TLabel* L_NomeBancoDestino;

  explicit TF_Copia_Config_Boleto(TComponent* AOwner);

  void B_OKClick(TObject* Sender) override;
  void B_PesquisaBancoClick(TObject* Sender);
  void edtBancoDestinoExit(TObject* Sender);
  void edtBancoDestinoKeyPress(TObject* Sender, char32_t& Key);
};
