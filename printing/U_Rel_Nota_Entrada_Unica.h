#pragma once
// "Nota de Entrada": asks for the destination company of the current note and previews or
// prints the single-note report.
#include "framework/C_Print_Form.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "printing/nota_chamadora.h"

class TF_Rel_Nota_Entrada_Unica : public TF_Print_Form {
public:
  TQuery BuscaEmpresa{"BuscaEmpresa"};
  TLabel* Label1;
  TEdit* NotaEntradaID;
  TGroupBox* GroupBox1;
  TLabel* Label2;
  TEdit* EmpresaOrigemID;
  TEdit* EmpresaOrigemRazaoSocial;
  TLabel* Label3;
  TEdit* EmpresaDestinoID;
  TSpeedButton* BtnPesquisaEmpresaDestino;
  TEdit* EmpresaDestinoRazaoSocial;

  // Owner: the list whose current note is reported.
  explicit TF_Rel_Nota_Entrada_Unica(TComponent* AOwner);

  void FormShow(TObject* Sender) override;
  void EmpresaDestinoIDExit(TObject* Sender);
  void BtnPesquisaEmpresaDestinoClick(TObject* Sender);
  void B_VisualizaClick(TObject* Sender) override;

  bool EmpresaDestinoOK = false;

private:
  TNotaChamadora nota_;
};
