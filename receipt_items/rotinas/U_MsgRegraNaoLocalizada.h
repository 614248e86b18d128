#pragma once
// The rule-not-found dialog: which entry tax rules the material entry of an item did not
// find, with the item and note data the search was made with. The item form creates it
// (as its owner) and sets the two data sources before ChamaTela: the item row and the note
// row (whose query carries NOME_CATEGORIA and RAZAO_SOCIAL_FORNECEDOR). Closing frees it.
#include "platform/db/data_source.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/form.h"
#include "platform/ui/form_sizing.h"
#include "platform/ui/labels.h"

class TF_MsgRegraNaoLocalizada : public TForm {
public:
  explicit TF_MsgRegraNaoLocalizada(TComponent* owner);
  ~TF_MsgRegraNaoLocalizada() override;

  // The item row and the note row the texts are bound to.
  TDataSource* DS_Item = nullptr;
  TDataSource* DS_Nota = nullptr;

  void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);

  TFormSizing* Sizing;
  TPanel* PanelTopo;
  TLabel* LabelMensagem;
  TGroupBox* GroupBoxItem;
  TGroupBox* GroupBoxICMS;
  TGroupBox* GroupBoxIPI;
  TGroupBox* GroupBoxPISCOFINS;
  TPanel* PanelBotoes;
  TButton* cxButton1;
  // Item box
  TDBText* DBTextCodigoMaterial;
  TDBText* DBTextNomeMaterial;
  TDBText* DBTextCategoria;
  TDBText* DBTextNomeCategoria;
  TLabel* LabelDataEntrada;
  // ICMS box
  TDBText* DBTextUfOrigem;
  TDBText* DBTextUfDestino;
  TLabel* LabelNatureza;
  TLabel* LabelEnquadramentoICMS;
  TDBText* DBTextNcmICMS;
  // IPI box
  TDBText* DBTextFornecedorIPI;
  TDBText* DBTextRazaoSocialIPI;
  TDBText* DBTextNcmIPI;
  // PIS/COFINS box
  TDBText* DBTextFornecedorPISCOFINS;
  TDBText* DBTextRazaoSocialPISCOFINS;
  TDBText* DBTextNcmPISCOFINS;
  TLabel* LabelEnquadramentoPISCOFINS;

  void cxButton1Click(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormCanResize(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);
};

// The not-found dialog being shown, set by its caller.
extern TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada;
