#include "receipt_items/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/adicao_importacao.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/ui/declare.h"

TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo = nullptr;

extern const char* const SqlFornecedoresAtivos;

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* AOwner,
                                                                           TF_Nota_Entrada_Detalhe_Item_Novo* AItem)
    : TF_DetailGrid5(AOwner), item_(AItem) {
  using F = TF_NotaEntradaDetalheItemAdicao_Novo;
  SetName("F_NotaEntradaDetalheItemAdicao_Novo");
  SetCaption("Adição");
  SetWidth(480);
  SetHeight(200);
  TDataSource* ds = &AItem->DS_Adicao;
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 50, 100, 16}, .Caption = "Número Adição"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1", {.Bounds = {120, 48, 60, 21}, .MaxLength = 3, .DataSource = ds,
                                           .DataField = "NUMERO_ADICAO"});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {8, 80, 110, 16}, .Caption = "Código Fabricante"});
  DBEdtCodFabricante = Add<TDBEdit>(this, "DBEdtCodFabricante",
                                    {.Bounds = {120, 78, 80, 21}, .DataSource = ds, .DataField = "CODIGO_FORNECEDOR",
                                     .OnExit = Bind(this, &F::DBEdtCodFabricanteExit),
                                     .OnKeyDown = Bind(this, &F::DBEdtCodFabricanteKeyDown)});
  B_CodFabricante = Add<TSpeedButton>(this, "B_CodFabricante", {.Bounds = {202, 78, 21, 21}, .Caption = "...",
                                                               .OnClick = Bind(this, &F::B_CodFabricanteClick)});
  DBText1 = Add<TDBText>(this, "DBText1", {.Bounds = {228, 80, 240, 16}, .DataSource = ds,
                                           .DataField = "RAZAO_SOCIAL_FABRICANTE"});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {8, 110, 100, 16}, .Caption = "Desconto"});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3", {.Bounds = {120, 108, 100, 21}, .DataSource = ds, .DataField = "DESCONTO"});
  FirstTabField = DBEdit1;
}

TF_NotaEntradaDetalheItemAdicao_Novo::~TF_NotaEntradaDetalheItemAdicao_Novo() {
  if (F_NotaEntradaDetalheItemAdicao_Novo == this) F_NotaEntradaDetalheItemAdicao_Novo = nullptr;
}

void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick(TObject*) {
  const Variant codigo = Pesquisa(*F_PesquisaGlobal, SqlFornecedoresAtivos, {.ResultField = 1, .WordSearch = true});
  if (codigo.IsNull() || !MainTable) return;
  adicao_importacao::ApontaFabricante(*MainTable, codigo);
  DBEdtCodFabricanteExit(DBEdtCodFabricante);
}

void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && B_CodFabricante->Enabled()) B_CodFabricanteClick(B_CodFabricante);
}

// Only an active supplier is a manufacturer; anything else clears it.
void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit(TObject*) { adicao_importacao::SaiFabricante(item_->Q_Adicao); }
