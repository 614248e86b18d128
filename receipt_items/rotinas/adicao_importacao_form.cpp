/*
 * Builds the small dialog in which one addition is typed, its data controls bound to the item
 * form's Q_Adicao through DS_Adicao. Leaving the manufacturer field resolves the code through
 * adicao_importacao, while the search itself comes from the derived form.
 */
#include "receipt_items/rotinas/adicao_importacao_form.h"

#include "receipt_items/rotinas/adicao_importacao.h"
#include "receipt_items/rotinas/adicao_item.h"

#include "platform/ui/declare.h"
#include "platform/ui/keys.h"

// Keeps a reference to Item and hands its data source to the controls, so Item must outlive the
// dialog's use.
TF_Adicao_Importacao::TF_Adicao_Importacao(TComponent* AOwner, const std::string& Nome, TAdicaoItem& Item)
    : TF_DetailGrid5(AOwner), item_(Item) {
  using F = TF_Adicao_Importacao;
  SetName(Nome);
  SetCaption("Adição");
  SetWidth(480);
  SetHeight(200);
  TDataSource* ds = &Item.DS_Adicao;
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 50, 100, 16}, .Caption = "Número Adição"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Bounds = {120, 48, 60, 21}, .MaxLength = 3, .DataSource = ds, .DataField = "NUMERO_ADICAO"});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {8, 80, 110, 16}, .Caption = "Código Fabricante"});
  // Bound to the supplier code, which the addition doesn't store; the exit handler derives the
  // stored CODIGO_FABRICANTE from it.
  DBEdtCodFabricante = Add<TDBEdit>(this, "DBEdtCodFabricante",
                                    {.Bounds = {120, 78, 80, 21},
                                     .DataSource = ds,
                                     .DataField = "CODIGO_FORNECEDOR",
                                     .OnExit = Bind(this, &F::DBEdtCodFabricanteExit),
                                     .OnKeyDown = Bind(this, &F::DBEdtCodFabricanteKeyDown)});
  // The bound method is pure virtual here, so a click reaches the derived form's search.
  B_CodFabricante = Add<TSpeedButton>(
      this, "B_CodFabricante",
      {.Bounds = {202, 78, 21, 21}, .Caption = "...", .OnClick = Bind(this, &F::B_CodFabricanteClick)});
  DBText1 = Add<TDBText>(this, "DBText1",
                         {.Bounds = {228, 80, 240, 16}, .DataSource = ds, .DataField = "RAZAO_SOCIAL_FABRICANTE"});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {8, 110, 100, 16}, .Caption = "Desconto"});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3", {.Bounds = {120, 108, 100, 21}, .DataSource = ds, .DataField = "DESCONTO"});
  FirstTabField = DBEdit1;
}

// F3 follows the button's state, so disabling the button also blocks the key.
void TF_Adicao_Importacao::DBEdtCodFabricanteKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && B_CodFabricante->Enabled()) B_CodFabricanteClick(B_CodFabricante);
}

void TF_Adicao_Importacao::DBEdtCodFabricanteExit(TObject*) { adicao_importacao::SaiFabricante(item_.Q_Adicao); }
