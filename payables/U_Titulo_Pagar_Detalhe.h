#pragma once
// The record form of a payable title: edits the list form's current title (Q_TituloPagar of
// TF_Titulo_Pagar) and keeps the title's cost allocation. Here with the members the list
// form's dataset rules call: the editable flag, the instalment button, the totals and cost
// queries, the cost regeneration and its check, the origin choice and the fields the checks
// focus.
#include "framework/C_DetailGrid2.h"

#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <array>

class TDataSource;

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
public:
  TQuery Q_Total{"Q_Total"};
  TQuery Q_Custo_Titulo_Pagar{"Q_Custo_Titulo_Pagar"};
  TDataSource* DS_TituloPagar;
  TLabel* Label1;
  TDBEdit* DBEdit20;      // company
  TButton* b_Empresa;
  TLabel* Label2;
  TDBEdit* DBEdit13;      // paying company
  TButton* B_Local;
  TLabel* Label3;
  TDBEdit* DBEdit15;      // species
  TLabel* Label4;
  TDBEdit* DBEdit1;       // title number
  TLabel* Label5;
  TDBEdit* DBEdit2;       // supplier
  TDBText* DBText2;       // supplier's name
  TLabel* Label6;
  TDBDateEdit* DBDateEdit1;  // issue date
  TLabel* Label7;
  TDBDateEdit* DBDateEdit2;  // original due date
  TLabel* Label8;
  TDBDateEdit* DBDateEdit3;  // due date
  TLabel* Label9;
  TDBEdit* DBEdit7;       // value
  TLabel* Label10;
  TDBEdit* AdrockDBCalcEdit4;  // discount
  TLabel* Label11;
  TDBDateEdit* DBDateEdit4;  // discount limit date
  TDBRadioGroup* RG_Origem;
  TButton* b_parcela;

  // True = the title may be edited (set by the list form before each opening).
  bool AtivaOuDesativa = true;
  // Enables the "Adiantamento" origin; nothing in the system sets it.
  bool AdiantamentoFornecedorDetalhe = false;
  // The origin choices by position (M T A D P C O L) that may be chosen.
  std::array<bool, 8> OrigemHabilitada{true, true, true, true, true, true, true, true};

  // Creates the instalment generator, owned by this form.
  TF_Titulo_Pagar_Detalhe(TComponent* AOwner, TDataSource* DS_TituloPagar);
  ~TF_Titulo_Pagar_Detalhe() override;

  // Regenerates a goods-receipt title's cost allocation from its note's.
  void GeraCustoTituloPagar();
  // The stored allocation must add up to the title's value when its species requires it.
  bool Verifica_Rateio();
  // While the list is on screen, a typed title or a forecast may only stay "Outras Despesas".
  void desabilita_origem_avulso();
};
