#pragma once
// The tax-rule viewer: the ICMS, IPI and PIS/COFINS entry rules applied to one item, side by
// side in read-only vertical grids.
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/form_sizing.h"
#include "platform/ui/vertical_grid.h"

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public TForm {
public:
  explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;

  // Shows the module-wide viewer modally on the three rule keys (one is made when there is
  // none), and closes it afterwards.
  static void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS);

  double vID_ParametroICMS = 0;
  double vID_ParametroIPI = 0;
  double vID_ParametroPISCOFINS = 0;

  TQuery Q_ICMS, Q_IPI, Q_PISCOFINS;
  TDataSource DS_ICMS{&Q_ICMS}, DS_IPI{&Q_IPI}, DS_PISCOFINS{&Q_PISCOFINS};
  TFormSizing* Sizing;
  TPanel* PanelBotoes;
  TButton* B_Sair;
  TGroupBox* GroupBoxICMS;
  TGroupBox* GroupBoxIPI;
  TGroupBox* GroupBoxPISCOFINS;
  TDBVerticalGrid* GridICMS;
  TDBVerticalGrid* GridIPI;
  TDBVerticalGrid* GridPISCOFINS;

  void FormShow(TObject* Sender);
  void FormResize(TObject* Sender);
  void B_SairClick(TObject* Sender);
  void Q_ICMSAfterOpen(TDataSet& DataSet);
  void Q_IPIAfterOpen(TDataSet& DataSet);
  void Q_PISCOFINSAfterOpen(TDataSet& DataSet);
};

// The module-wide viewer; later creations replace it, and it clears itself when destroyed.
extern TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto;
